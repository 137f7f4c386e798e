// FPSMeter: the games' developer gauge needle for the frame rate. The component turns its own object
// about z: 30 frames a second points it at its start angle, 60 or more 71 degrees one way, none
// 71 degrees the other, and it trembles faster and wider as the rate rises. The rate is measured
// every `frequency` seconds of game time as the mean of the frames' rates since the last
// measurement; until the first measurement with frames in it the needle stands still.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <limits>

namespace engine {
class Transform;
}

namespace GamesKit {

class GAMES_KIT_SCENE_API FPSMeter : public engine::Component {
public:
    float frequency = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    engine::Ref<engine::Transform> trans;
    float fps = std::numeric_limits<float>::quiet_NaN();
    engine::Vector3 org{0.0f};

    void Start() override;
    void Update() override;

    // The needle's target angle for a rate at game time t.
    static float TargetAngle(float orgZ, float fps, float t);
    // An angle difference brought into (-180, 180].
    static float WrapDegrees(float d);

private:
    engine::Routine Measure();
};

} // namespace GamesKit
