// The attachment point kinds (AttachmentPoint.h):
//   EyeAttachmentPoint    after the frame's updates its eye looks at the plant's look-at target,
//                         or, without one, follows the plant's walk: 2 ahead of the point along
//                         the walk plus the velocity (at most 2 long), followed while the plant
//                         moves and for 3 s after it stops (a new eye waits for the first move).
//   FloatyAttachmentPoint the accessory, halved, orbits the point's parent and bobs on the idle
//                         up-and-down curve: heavier ones (blueprint weight 0 to 100) orbit faster
//                         and bob slower.
//   JigglyAttachmentPoint an accessory stiffer than 1 stands still; softer ones jiggle on the
//                         point's spring bone (mass from its weight, target distance 4 - 2 x
//                         stiffness), stepped by the point's tick.
//   MouthAttachmentPoint  keeps its mouth for feeding.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/AttachmentPoint.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Gruvio {

class EyeAccessory;
class JiggleBone;
class MouthAccessory;

class GAMES_PLANT_LAB_API EyeAttachmentPoint : public AttachmentPoint {
public:
    void OnDestroy() override;
    engine::Ref<EyeAccessory> eyeAccessory;
    engine::Vector3 _walkBasedLookAtPos{0.0f};
    float _idlingTime = 666.0f;

    void OnAttach() override;
    void LateTick() override;
};

class GAMES_PLANT_LAB_API FloatyAttachmentPoint : public AttachmentPoint {
public:
    void OnDestroy() override;
    engine::Ref<engine::Transform> _rotationPivot;
    engine::Vector3 _rotationAxis{0.0f, 1.0f, 0.0f};
    float _rotationSpeed = 0.0f;
    engine::Ref<engine::Transform> _accessoryRotationPivot;
    engine::Vector3 _accessoryScale{1.0f};
    engine::AnimationCurve _upAndDownCurve;
    float _upAndDownAnimationSpeed = 0.0f;
    float _upAndDownDuration = 0.0f;
    float _upAndDownAnimationTime = 0.0f;
    engine::Vector3 _originalLocalPosition{0.0f};
    engine::Vector3 _upAndDownOffset{0.0f};

    void OnAttach() override;
    void Setup() override;
    void Tick() override;
};

class GAMES_PLANT_LAB_API JigglyAttachmentPoint : public AttachmentPoint {
public:
    void OnDestroy() override;
    engine::Ref<JiggleBone> jiggleBone;
    bool _jiggleEnabled = false;
    // What the accessory asks of the spring: mass (blueprint weight times the point's local x
    // scale), stiffness on each axis and the distance the spring aims for.
    float _boneMass = 0.0f;
    engine::Vector3 _axisStiffness{1.0f};
    float _targetDistance = 4.0f;

    void Config() override;
    void OnAttach() override;
    void Setup() override;
    void Tick() override;
};

class GAMES_PLANT_LAB_API MouthAttachmentPoint : public AttachmentPoint {
public:
    void OnDestroy() override;
    engine::Ref<MouthAccessory> mouthAccessory;
    void OnAttach() override;
};

} // namespace Gruvio
