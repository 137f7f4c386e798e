// RollingToolRattleObject: a sub-component that shakes a pivot for a moment (and slides its shadow
// along): the pivot turns back and forth about x and z on a sine, its size following the roll
// tool's rattle intensity curve over the shake's time. A shake started while another runs takes the
// displaced pose as its rest, which comes back at its end.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API RollingToolRattleObject : public SubComponent {
public:
    engine::Ref<engine::Transform> rattlePivot;
    engine::Ref<engine::Transform> rattleShadowPivot; // may be absent
    float rattleDefaultIntenisty = 1.0f;
    float rattleDefaultFrequency = 20.0f; // radians per second of the sine
    float rattleDefaultAngle = 5.0f;      // degrees
    float rattleDefaultDuration = 0.2f;   // seconds
    float shadowDefaultDistance = 0.005f;
    // The roll tool's rattle intensity curve (the shake's envelope over its normalised time).
    engine::AnimationCurve rattleIntensityCurve;

    // Starts a shake; each negative value takes its default.
    void Rattle(float intensity = -1.0f, float frequency = -1.0f, float angle = -1.0f, float duration = -1.0f,
                float shadowDistance = -1.0f);
    bool IsRattling() const { return _rattleTime >= 0.0f; }

    void Setup() override;
    void Tick() override;

    float rattleIntensity() const { return _rattleIntensity; }
    float rattleFrequency() const { return _rattleFrequency; }
    float rattleAngle() const { return _rattleAngle; }
    float rattleDuration() const { return _rattleDuration; }
    float shadowDistance() const { return _shadowDistance; }
    const engine::Quaternion& restRotation() const { return _origLocalRotation; }

private:
    engine::Quaternion _origLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _oriShadowLocalPosition{0.0f};
    float _rattleTime = -1.0f;
    float _rattleIntensity = 1.0f, _rattleFrequency = 20.0f, _rattleAngle = 5.0f, _rattleDuration = 0.2f,
          _shadowDistance = 0.005f;
    float _rattleInstensityDuration = 0.0f;
    float _randomOffset = 0.0f;
};

} // namespace Maroki
