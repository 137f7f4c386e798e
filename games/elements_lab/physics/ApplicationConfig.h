// ApplicationConfig: acts once per visit of the game, in the first scene that holds one: it reports the
// anti-aliasing device filter's answer in the log and warms the shaders up one frame later. Later
// ones do nothing.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ApplicationConfig : public engine::Component {
public:
    // Authored; none passes, as every filter does here.
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> MSAAFilter;

    void Awake() override;

    static bool hasRun();
    // Shader programs compiled by the warm-up: -1 before it ran, 0 without a drawing context.
    static int warmedUp();
};

} // namespace Zintra
