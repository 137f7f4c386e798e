// IKLimb_Tolvane: a two-bone limb solver. After each frame's animation it bends the upper and
// lower bone so that the end bone reaches `target`, in the plane that `elbowTarget` sets, blended
// with the animated pose by `transition`. The crane's legs stand on it (its IK holder switches the
// solvers off while the crane rests).
//
// A limb that cannot be solved stays as it was for that frame: a target on the upper bone, a bone
// of no length, or a target nearer than the bones' difference of lengths (the bend's cosine past
// 1) would give no angle at all.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Tinkra::IK::Scripts::ik {

class GAMES_INVENTIONS_API IKLimb_Tolvane : public engine::Component {
public:
    enum class HandRotations : int { KeepLocalRotation = 0, KeepGlobalRotation = 1, UseTargetRotation = 2 };

    engine::Ref<engine::Transform> upperArm;
    engine::Ref<engine::Transform> forearm;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> elbowTarget;
    bool IsEnabled = true;
    bool debug = false;
    // 0 keeps the animated pose, 1 the solved one.
    float transition = 1.0f;
    // Skips a frame in which the upper bone and both targets stand where they stood at the last solve.
    bool idleOptimization = false;
    HandRotations handRotationPolicy = HandRotations::KeepLocalRotation;

    // The solver's own state.
    engine::Quaternion upperArmStartRotation = engine::Quat::identity;
    engine::Quaternion forearmStartRotation = engine::Quat::identity;
    engine::Quaternion handStartRotation = engine::Quat::identity;
    engine::Vector3 targetRelativeStartPosition{0.0f};
    engine::Vector3 elbowTargetRelativeStartPosition{0.0f};
    engine::Ref<engine::GameObject> upperArmAxisCorrection;
    engine::Ref<engine::GameObject> forearmAxisCorrection;
    engine::Ref<engine::GameObject> handAxisCorrection;
    engine::Vector3 lastUpperArmPosition{0.0f};
    engine::Vector3 lastTargetPosition{0.0f};
    engine::Vector3 lastElbowTargetPosition{0.0f};

    // The bend at the upper bone for bones u and l reaching m away (degrees), with the adjacent
    // side a; false when the triangle has no such angle (m or u zero, the cosine past 1).
    static bool BendAngle(float u, float l, float m, float& adjacent, float& degrees);

    // How many solves were refused because the limb could not be solved (the limb stayed).
    int refusedSolves = 0;

    void Start() override;
    void LateUpdate() override;

private:
    void Solve();
    bool m_Started = false;
};

} // namespace Tinkra::IK::Scripts::ik
