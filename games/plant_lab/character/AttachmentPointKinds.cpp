// The attachment point kinds (AttachmentPointKinds.h).
#include "games/plant_lab/character/AttachmentPointKinds.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/game/AnimationCurveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;

// [SECTION] Eyes

void EyeAttachmentPoint::OnAttach() {
    // The cast gives null for an accessory that is not an eye, and LateTick then does nothing.
    eyeAccessory = GetAccessory<EyeAccessory>();
    if (eyeAccessory) eyeAccessory->Setup();
}

void EyeAttachmentPoint::LateTick() {
    if (!character || !eyeAccessory) return;
    Vector3 target(0.0f);
    if (character->lookAt && character->lookAt->GetLookAtPosition(target)) {
        // The real target is stored as well, so that when it goes away the walking gaze starts
        // from where the eye was looking instead of jumping.
        _walkBasedLookAtPos = target;
        eyeAccessory->UpdateLookAtPosition(true, target);
        return;
    }
    const float dt = engine::Time::deltaTime();
    Vector3 ahead = character->velocity;
    const float length = glm::length(ahead);
    // The lead from walking is capped at 2 units: a velocity of length 5 is multiplied by 0.4. The
    // aim is then 2 units ahead of the point plus at most 2 more along the movement.
    if (length > 2.0f) ahead *= 2.0f / length;
    const Vector3 aim = transform()->position() + 2.0f * character->GetMovementForward() + ahead;
    // The share of the way covered depends on the frame time: at 140 frames a second it is 0.5,
    // and at 60 it would be 1.17, so it is clamped to 1 and the aim is reached in one frame.
    const float t = engine::Mathf::Clamp01(70.0f * dt);
    // A spherical step between the two points (as directions from the origin, lengths blended).
    const float la = glm::length(_walkBasedLookAtPos), lb = glm::length(aim);
    // Both lengths are divided by below, so a point at the origin takes the straight blend
    // instead.
    if (la > 1e-5f && lb > 1e-5f) {
        const Vector3 dir = engine::Quat::Slerp(engine::Quaternion(1, 0, 0, 0),
                                                engine::Quat::FromToRotation(_walkBasedLookAtPos / la, aim / lb), t) *
                            (_walkBasedLookAtPos / la);
        // The direction turns by t of the angle while the length is blended separately: from
        // length 2 to 4 with t at 0.5 gives 3 at half the turn.
        _walkBasedLookAtPos = dir * (la + (lb - la) * t);
    } else {
        _walkBasedLookAtPos += (aim - _walkBasedLookAtPos) * t;
    }
    // The flag turns false once the plant has stood still for 3 seconds. The time is read before
    // this frame's share is added, and any nonzero speed sets it back to 0.
    eyeAccessory->UpdateLookAtPosition(_idlingTime < 3.0f, _walkBasedLookAtPos);
    if (character->speed != 0.0f) _idlingTime = 0.0f;
    else _idlingTime += dt;
}

// [SECTION] Floaty accessories

void FloatyAttachmentPoint::Setup() {
    auto self = transform();
    // Setup runs from Awake, before anything is attached, so the parent taken here is the centre
    // of the later orbit and the pivot created below is ready for OnAttach.
    _rotationPivot = self->parent();
    _rotationAxis = engine::Random::onUnitSphere();
    auto pivot = engine::GameObject::Create("AccessoryRotationPivot");
    pivot->transform()->SetParent(self, false);
    TransformExtensions::ResetToPivot(*pivot->transform());
    _accessoryRotationPivot = pivot->transform();
    if (auto curves = AnimationCurveManager::Instance()) {
        _upAndDownCurve = curves->upAndDownIdle;
        _upAndDownDuration = AnimationCurveExtensions::Duration(_upAndDownCurve);
    }
}

void FloatyAttachmentPoint::OnAttach() {
    if (!_accessory || !_accessoryRotationPivot) return;
    auto at = _accessory->transform();
    // Attach has just set the scale to 1 and the position to 0, so this gives a scale of 0.5 and
    // then lowers the accessory by 0.5 along its own up axis. The scale comes first because the
    // drop is measured from it.
    at->SetLocalScale(at->localScale() * 0.5f);
    at->SetPosition(at->position() - at->up() * at->localScale().x);
    at->SetParent(_accessoryRotationPivot, true);
    // Position and scale are recorded after the move under the pivot, as Tick builds the bobbing
    // on these values.
    _originalLocalPosition = at->localPosition();
    _accessoryScale = at->lossyScale();
    const float weight = _accessory->blueprint ? _accessory->blueprint->weight : 0.0f;
    const float w = engine::Mathf::Clamp01(weight / 100.0f);
    const float q = engine::Random::Range(0.8f, 1.0f);
    // Heavier accessories orbit faster and bob more slowly. Before the random factor, weight 0
    // gives 0.2 and 1.1, weight 50 gives 1.1 and 0.95, and weight 100 or more gives 2.0 and 0.8.
    // Both speeds share the same factor, so their ratio depends on weight alone.
    _rotationSpeed = q * (0.2f + 1.8f * w);
    _upAndDownAnimationSpeed = q * (1.1f - 0.3f * w);
}

void FloatyAttachmentPoint::Tick() {
    if (!_accessory || !_accessoryRotationPivot) return;
    auto at = _accessory->transform();
    const float dt = engine::Time::deltaTime();
    // The orbit pauses while the world scale differs from the one at attach time: recorded at 0.5,
    // a scale of 0.52 stops it. The spin and the bobbing below carry on.
    if (std::fabs(at->lossyScale().x - _accessoryScale.x) < 0.01f && _rotationPivot)
        _accessoryRotationPivot->RotateAround(_rotationPivot->position(), _rotationAxis, _rotationSpeed);
    _accessoryRotationPivot->SetLocalRotation(_accessoryRotationPivot->localRotation() *
                                              engine::Quat::AngleAxis(30.0f * dt, _rotationAxis));
    _upAndDownAnimationTime += _upAndDownAnimationSpeed * dt;
    // Wrapping keeps the time within the curve: with a duration of 2, a time of 2.1 becomes 0.1. A
    // zero duration is skipped, since fmod by zero gives NaN.
    if (_upAndDownDuration > 0.0f) _upAndDownAnimationTime = std::fmod(_upAndDownAnimationTime, _upAndDownDuration);
    _upAndDownOffset.y = _accessoryScale.y * _upAndDownCurve.Evaluate(_upAndDownAnimationTime);
    // The offset is added to the recorded position, not to the current one, so the bobbing cannot
    // drift.
    at->SetLocalPosition(_originalLocalPosition + _upAndDownOffset);
}

// [SECTION] Jiggly accessories

void JigglyAttachmentPoint::Config() {
    jiggleBone = GetComponent<JiggleBone>();
    if (!jiggleBone) return;
    // The bone is disabled and set to manual stepping because Tick steps it itself, at the moment
    // the point's owner chooses.
    jiggleBone->SetEnabled(false);
    jiggleBone->SetManualStepping(true);
}

void JigglyAttachmentPoint::Setup() {
    // Setup does not depend on Config having run: it looks for the bone itself and repeats the
    // manual, disabled settings at the end.
    if (!jiggleBone) jiggleBone = GetComponent<JiggleBone>();
    if (!jiggleBone) return;
    // The spring hangs along the point: its axis the point's forward, its up the point's up, both
    // in the parent's space, with no fix-up turn.
    auto t = transform();
    auto parent = t->parent();
    const Vector3 forward = t->rotation() * engine::Vec3::forward;
    const Vector3 up = t->rotation() * engine::Vec3::up;
    jiggleBone->boneAxis = parent ? parent->InverseTransformDirection(forward) : forward;
    jiggleBone->boneUpAxis = parent ? parent->InverseTransformDirection(up) : up;
    jiggleBone->boneFixRotation = Vector3(0.0f);
    // The restart comes after the axes are written so that the spring starts from the new ones.
    jiggleBone->Restart();
    jiggleBone->SetManualStepping(true);
    jiggleBone->SetEnabled(false);
}

void JigglyAttachmentPoint::OnAttach() {
    // Cleared first, so that a stiff accessory attached after a springy one is no longer stepped.
    _jiggleEnabled = false;
    if (!_accessory || !_accessory->blueprint) return;
    const float stiffness = _accessory->blueprint->stiffness;
    // A stiffness of 1 or more means a rigid accessory. Written as a negation, the test also turns
    // away NaN.
    if (!(stiffness < 1.0f)) return;
    _jiggleEnabled = true;
    // The mass follows the point's size: weight 10 at a local x scale of 0.5 gives 5.
    _boneMass = _accessory->blueprint->weight * transform()->localScale().x;
    _axisStiffness = Vector3(1.0f) * stiffness;
    // Softer accessories get a longer target distance: stiffness 0 gives 4, 0.5 gives 3, and
    // values close to 1 approach 2.
    _targetDistance = 4.0f - 2.0f * engine::Mathf::Clamp01(stiffness);
    if (jiggleBone) {
        jiggleBone->bMass = _boneMass;
        jiggleBone->axisStiffness = _axisStiffness;
        jiggleBone->targetDistance = _targetDistance;
        jiggleBone->Restart();
    }
}

void JigglyAttachmentPoint::Tick() {
    if (_jiggleEnabled && jiggleBone) jiggleBone->Step();
}

// [SECTION] Mouths

void MouthAttachmentPoint::OnAttach() { mouthAccessory = GetAccessory<MouthAccessory>(); }

// The kinds clear their own references and then call the base, which drops the accessory, the
// character and the transform; an override that left out the base call would keep those links
// alive.
void EyeAttachmentPoint::OnDestroy() {
    eyeAccessory = nullptr;
    AttachmentPoint::OnDestroy();
}

void FloatyAttachmentPoint::OnDestroy() {
    _rotationPivot = nullptr;
    // Only the reference is dropped here; the pivot object itself is not destroyed by this method.
    _accessoryRotationPivot = nullptr;
    AttachmentPoint::OnDestroy();
}

void JigglyAttachmentPoint::OnDestroy() {
    jiggleBone = nullptr;
    AttachmentPoint::OnDestroy();
}

void MouthAttachmentPoint::OnDestroy() {
    // This is a second reference to the same accessory the base holds, so clearing only one of
    // them would still keep it alive.
    mouthAccessory = nullptr;
    AttachmentPoint::OnDestroy();
}

} // namespace Gruvio
