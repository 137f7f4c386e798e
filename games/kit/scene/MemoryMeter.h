// MemoryMeter: the games' developer gauge needle for the heap. Every `frequency` seconds of game time it
// reads the share of the object heap's reserved bytes in use (engine::HeapStatistics); every
// frame it turns its own object about z toward its start angle plus that share of 180 degrees,
// with a slow wobble that quickens as the heap fills, falling back slower than it rises.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <limits>

namespace engine {
class Transform;
}

namespace GamesKit {

class GAMES_KIT_SCENE_API MemoryMeter : public engine::Component {
public:
    float frequency = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    engine::Ref<engine::Transform> trans;
    float memoryPercent = std::numeric_limits<float>::quiet_NaN();
    engine::Vector3 org{0.0f};
    // The share measured; the heap's used / reserved bytes unless replaced (tests).
    std::function<float()> readShare;

    void Start() override;
    void Update() override;

    static float TargetAngle(float orgZ, float share, float t);

private:
    engine::Routine Measure();
};

} // namespace GamesKit
