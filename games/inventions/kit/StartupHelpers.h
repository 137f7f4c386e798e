// The workshop's start-up settings and its components without behaviour: the 60 frames a second
// target, the device questions (always "no" here), the engine analytics switched off before the
// first scene, and the empty components its scenes carry.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API FPSHelper {
public:
    static constexpr int kTargetFPS = 60;
    static void SetTargetFPS();
};

// Sets the 60 frames a second target when it starts.
class GAMES_INVENTIONS_API SetTargetFPS : public engine::Component {
public:
    void Start() override { FPSHelper::SetTargetFPS(); }
};

class GAMES_INVENTIONS_API DeviceHelper {
public:
    static bool IsOldDevice() { return false; }
    static bool PreventAntialiasing() { return false; }
};

// The engine's analytics stay off: nothing about the child's device or play leaves it.
class GAMES_INVENTIONS_API MoviePlayer : public engine::Component {
public:
    // Analytics, device statistics, tracking and performance reporting off: the games' shared
    // step, which the front door registers to run once before the app's first scene.
    static void DisableEngineAnalytics();
    void Start() override {}
};

class GAMES_INVENTIONS_API Framework : public engine::Component {};
class GAMES_INVENTIONS_API HUDFPS : public engine::Component {};
class GAMES_INVENTIONS_API PromoArtHelper : public engine::Component {};

} // namespace Tinkra::Scripts::Utilities
