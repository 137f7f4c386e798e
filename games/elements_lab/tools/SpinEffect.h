// The spinner's small moving parts: SpinEffect switches the wheel's sparks (its children: those
// with a particle system play, the others show and play their animation) while the wheel turns
// faster than VelocityLimit, with the spark sounds; SpinSparkSounds crackles at the loop's burst
// times while on; SmallSpinWheel, the gear, turns 1.2 times the wheel's shown angle; SpinStrap
// shakes more the faster the wheel goes.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zintra {

class SpinWheel;
class SpinSparkSounds;

class GAMES_ELEMENTS_LAB_API SpinEffect : public engine::Component {
public:
    engine::Ref<SpinWheel> spinWheel;
    float VelocityLimit = 10.0f;
    bool cActive = false;
    engine::Ref<SpinSparkSounds> sounds;

    void Start() override;
    void Update() override;
};

class GAMES_ELEMENTS_LAB_API SpinSparkSounds : public engine::Component {
public:
    static constexpr const char* kSparks[] = {"spark1", "spark2", "spark3"};
    float loopDuration = 4.0f;
    std::vector<float> burstTimes;
    float timer = 0.0f;
    int currentBurst = 0;
    int played = 0;

    void Start() override;
    void Update() override;
    void Begin();
    void Stop();
};

class GAMES_ELEMENTS_LAB_API SmallSpinWheel : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Ref<SpinWheel> spinWheel;
    void Start() override;
    void Update() override;
};

class GAMES_ELEMENTS_LAB_API SpinStrap : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Ref<SpinWheel> spinWheel;
    engine::Vector3 orgPos{0.0f};
    void Start() override;
    void Update() override;
};

GAMES_ELEMENTS_LAB_API void RegisterSpinEffect();

} // namespace Zintra
