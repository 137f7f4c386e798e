// BugEyes: a bug's googly eyes (the lab's fly; the spider toy's too): lids that blink now and
// then (a random 2 to 3 s apart, each blink at a random speed), that stay shut while it sleeps
// and fly wide open when it is surprised; and a pupil that wobbles idly and turns towards what the
// bug was last told to look at (for half a second after LookAt, weighted by the distance across
// the floor). The pupil slides inside its eye rather than turning. One of the lid configurations,
// picked at random at the start, gives each lid how far it opens (a factor of its shut y scale).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API BugEyes : public engine::Component {
public:
    struct EyeLidConfiguration {
        std::vector<float> openEyeLidScales;
    };
    struct Pupil {
        engine::Ref<engine::Transform> transform;
        float lerpSpeed = 1.0f;
        float clampAngle = 40.0f;
        bool randomizeIdle = true;
        float radius = 0.02f;
        float randomizeIdleAngleFactor = 1.0f;

        engine::Quaternion _initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 _initialLocalPosition{0.0f};
        engine::Vector3 _initialLocalScale{1.0f};
        float _weight = 0.0f;
        float _idleLookAtTime = -10.0f;
        engine::Quaternion _randomIdleTarget{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Quaternion _randomIdleRot{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct EyeLid {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 closedEyeScale{1.0f};
        float openEye = 1.0f;
    };

    std::vector<engine::Ref<engine::Transform>> eyeLids;
    std::vector<EyeLidConfiguration> eyeLidConfigurations;
    Pupil pupil;
    // Further pupils that slide and shrink with the pupil (the other eye's).
    std::vector<engine::Ref<engine::Transform>> pupilTwins;
    // The look's weight by the distance across the floor to what is looked at.
    engine::AnimationCurve distanceToLookAtWeightCurve{{{0.0f, 1.0f}, {6.0f, 0.8f}, {15.0f, 0.0f}}};
    // The lids over a blink: 1 open, 0 shut.
    engine::AnimationCurve blinkAnimationCurve{{{0.0f, 1.0f}, {0.06f, 0.0f}, {0.12f, 0.0f}, {0.22f, 1.0f}}};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LookAt(const engine::Vector3& position);
    void Surprise();
    void Sleep();
    bool IsSleeping() const { return _isSleeping; }
    bool IsSurprised() const { return _isSurprised; }
    float lookAtWeight() const { return _lookAtWeight; }
    float blinkTimer() const { return _blinkTimer; }
    const std::vector<EyeLid>& lids() const { return _eyeLids; }

private:
    void UpdateBlink(float dt);
    void UpdatePupil(float dt, float wantedWeight, float weightSpeed);

    void SetPupilScale(float factor);

    std::vector<EyeLid> _eyeLids;
    std::vector<engine::Vector3> _twinPositions, _twinScales;
    float _blinkAnimationTime = 0.0f, _blinkAnimationDuration = 0.0f;
    float _blinkTimer = 0.0f, _blinkSpeed = 1.0f;
    float _lastLookAtTime = -1000.0f, _lookAtWeight = 0.0f;
    engine::Vector3 _lookAtPosition{0.0f};
    engine::Vector3 _restDirection{0.0f, 0.0f, 1.0f};
    engine::Quaternion _pupilLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isSurprised = false, _isSleeping = false, _started = false;
};

} // namespace Gruvio
