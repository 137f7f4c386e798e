// The bones' after-frame adjustments: legs, head and tail against the slope in both views, and in
// the close-up view the head's turn toward its look point.
//
// [SECTION] Helpers
// [SECTION] Settings and start
// [SECTION] Slope
// [SECTION] Head turn
#include "games/nature/behaviour/Bones.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviours.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

using engine::Vector3;
namespace Mathf = engine::Mathf;

// [SECTION] Helpers --------------------------------------------------------------------------------

constexpr float kBoneRadToDeg = 57.29577951308232f;

float LengthOf(const Vector3& v) { return glm::length(v); }

// The angle between two vectors in degrees; 0 when either is zero.
float AngleBetween(const Vector3& a, const Vector3& b) {
    const float la = LengthOf(a), lb = LengthOf(b);
    if (la < 1e-15f || lb < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kBoneRadToDeg;
}

Vector3 Normalised(const Vector3& v) {
    const float l = LengthOf(v);
    return l > 1e-5f ? v / l : Vector3(0.0f);
}

// Spherical interpolation of two vectors: the direction turns by the share of the angle between
// them, the length moves in a straight line.
Vector3 SlerpVector(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float la = LengthOf(a), lb = LengthOf(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const Vector3 da = a / la, db = b / lb;
    const float angle = std::acos(Mathf::Clamp(glm::dot(da, db), -1.0f, 1.0f));
    const float length = la + (lb - la) * t;
    if (angle < 1e-5f) return Normalised(da + (db - da) * t) * length;
    Vector3 axis = glm::cross(da, db);
    if (LengthOf(axis) < 1e-6f)
        axis = std::fabs(da.x) < 0.9f ? glm::cross(da, Vector3(1, 0, 0)) : glm::cross(da, Vector3(0, 1, 0));
    return engine::Quat::AngleAxis(angle * t * kBoneRadToDeg, Normalised(axis)) * da * length;
}

// Turns a direction toward another by at most maxRadians, keeping its length.
Vector3 RotateTowardsVector(const Vector3& current, const Vector3& target, float maxRadians) {
    const float angle = AngleBetween(current, target) / kBoneRadToDeg;
    if (angle <= maxRadians || angle < 1e-6f) return Normalised(target) * LengthOf(current);
    return SlerpVector(current, Normalised(target) * LengthOf(current), maxRadians / angle);
}

bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// The local z angle, and the rotation with the local z angle moved by delta degrees (Euler angles
// apply z first, so the turn about the bone's own z comes after the rotation).
float LocalZ(const engine::Transform& t) { return t.localEulerAngles().z; }
void TurnLocalZ(engine::Transform& t, float delta) {
    t.SetLocalRotation(t.localRotation() * engine::Quat::AngleAxis(delta, engine::Vec3::forward));
}

bool SeenByMainCamera(const engine::Bounds& bounds) {
    auto* cameras = Runtime::Camera::CameraController::Instance();
    if (!cameras) return false;
    if (auto culling = cameras->MainCullableCamera()) return culling->CullTestBounds(bounds);
    auto camera = cameras->MainCamera();
    if (!camera) return false;
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    return engine::GeometryUtility::TestPlanesAABB(planes, bounds);
}

} // namespace

// [SECTION] Settings and start ---------------------------------------------------------------------

void Bones::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    using namespace AnimalSettings;
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("bones: not an object; the defaults are kept");
        return;
    }
    ReadBoneNames(section, problems);
    ReadFloat(section, "MaxVerticalHeadRotation", MaxVerticalHeadRotation, problems, 0.0f, 180.0f);
    ReadFloat(section, "MaxHorizontalHeadRotation", MaxHorizontalHeadRotation, problems, 0.0f, 180.0f);
    ReadFloat(section, "NeckForwardAngleCorrector", NeckForwardAngleCorrector, problems, -180.0f, 180.0f);
    ReadRange(section, "HeadBoneClamping", HeadBoneClamping, problems, -180.0f, 180.0f);
    ReadRange(section, "TailBoneClamping", TailBoneClamping, problems, -180.0f, 180.0f);
    ReadFloat(section, "MAX_SURFACE_ROTATION", MAX_SURFACE_ROTATION, problems, 1.0f, 90.0f);
}

void Bones::Start() {
    FillDrippleBones();
    if (HeadBone) headRotation = LocalZ(*HeadBone);
    if (TailBone) tailRotation = LocalZ(*TailBone);
    cameraController = Runtime::Camera::CameraController::Instance();
    natureController = NatureController::Instance();
    trans = transform();
}

void Bones::OnDestroy() { ReleaseLinks(); }

void Bones::ReleaseLinks() {
    behaviour.reset();
    movement.reset();
}

void Bones::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimalBones::OnAfterInstantiate(map);
    map.Remap(behaviour);
    map.Remap(movement);
    map.Remap(meshRenderer);
    map.Remap(trans);
}

void Bones::LateUpdate() {
    if (!natureController) return;
    const float dt = engine::Time::deltaTime();
    if (natureController->ViewMode == NatureViewMode::ZoomView) {
        if (meshRenderer && SeenByMainCamera(meshRenderer->bounds())) {
            FixBones(dt);
            LookAtFood(rotationBlend, dt);
        }
    } else {
        FixBones(dt);
    }
}

// [SECTION] Slope ----------------------------------------------------------------------------------

float Bones::LerpAngle(float min, float max, float angle) const {
    const float m = MAX_SURFACE_ROTATION;
    // Without a range of slopes every uphill slope is the steepest and every downhill one too.
    const float t = m > 0 ? Mathf::Clamp01((m + Mathf::Clamp(angle, -m, m)) / (2 * m)) : (angle >= 0 ? 1.0f : 0.0f);
    return min + (max - min) * t;
}

namespace {

const TerrestrialBehaviour* Ground(const engine::Ref<AnimalBehaviour>& b) {
    return b ? dynamic_cast<const TerrestrialBehaviour*>(b.get()) : nullptr;
}

} // namespace

bool Bones::Swimming() const {
    const auto* ground = Ground(behaviour);
    return ground && ground->swiming();
}

bool Bones::EatingWithoutReaction() const {
    const auto* ground = Ground(behaviour);
    return ground && ground->terrestrialState() == TerrestrialState::EAT && ground->eatingBehaviour &&
           !ground->eatingBehaviour->IsEating();
}

bool Bones::FoodSurprise() const {
    return EatingWithoutReaction() && !behaviour->lookAroundAnimationName.empty() &&
           behaviour->activeAnimationName == behaviour->lookAroundAnimationName;
}

float Bones::RotationBlendGoal() const {
    if (Swimming()) return 0.0f;
    const bool asleep = behaviour && behaviour->state() == AnimationState::SLEEP;
    if ((behaviour && behaviour->foodTarget) || asleep) return EatingWithoutReaction() ? 1.0f : 0.0f;
    return 1.0f;
}

void Bones::TiltWithSlope(const engine::Ref<engine::Transform>& bone, float& last, float& lastOffset,
                          engine::Vector2 clamping, float c) {
    if (!bone) return;
    // The animated angle: what the clip wrote this frame, or (when nothing wrote it since our last
    // write) ours without the offset we added, so a bone no clip moves does not creep.
    const float now = LocalZ(*bone);
    const float animated = std::fabs(Mathf::DeltaAngle(now, last)) < 1e-3f ? now - lastOffset : now;
    const float offset = rotationBlend * LerpAngle(clamping.x, clamping.y, c);
    const float goal = animated + offset;
    if (std::fabs(Mathf::DeltaAngle(goal, last)) < 1e-4f) return;
    TurnLocalZ(*bone, goal - now);
    last = LocalZ(*bone);
    lastOffset = offset;
}

void Bones::FixBones(float dt) {
    const bool swimOrSleep = Swimming() || (behaviour && behaviour->state() == AnimationState::SLEEP);
    swimingMultiplier = Mathf::MoveTowards(swimingMultiplier, swimOrSleep ? 0.0f : 1.0f, dt);
    const float speed = movement ? movement->velocityMagnitude : 0.0f;
    runningMultiplier = Mathf::MoveTowards(runningMultiplier, speed > 0.05f ? 0.0f : 1.0f, dt);
    const float c = swimingMultiplier * (movement ? movement->surfaceRotation : 0.0f);
    const float m = MAX_SURFACE_ROTATION > 0 ? MAX_SURFACE_ROTATION : 1.0f;
    const float k = runningMultiplier * kLegLean * Mathf::Clamp01(std::fabs(c) / m);
    if (k > 0)
        for (const auto& leg : extremities)
            if (leg) TurnLocalZ(*leg, -c * k);
    rotationBlend = Mathf::MoveTowards(rotationBlend, RotationBlendGoal(), dt);
    if (rotationBlend > 0) {
        TiltWithSlope(HeadBone, headRotation, headOffset, HeadBoneClamping, c);
        TiltWithSlope(TailBone, tailRotation, tailOffset, TailBoneClamping, c);
    }
}

// [SECTION] Head turn ------------------------------------------------------------------------------

Vector3 Bones::AngleClamp(Vector3 t, Vector3 f, engine::Vector2 limits) {
    const Vector3 a(f.z, f.y, -f.x);
    const Vector3 flat(t.x, f.y, t.z);
    float yaw = std::min(AngleBetween(flat, f), limits.x);
    float pitch = std::min(AngleBetween(t, flat), limits.y);
    if (glm::dot(flat, a) < 0) yaw = -yaw;
    if (glm::dot(t, glm::cross(f, a)) > 0) pitch = -pitch;
    const Vector3 axis = Normalised(a);
    const engine::Quaternion pitchTurn = IsZero(axis) ? engine::Quat::identity : engine::Quat::AngleAxis(pitch, axis);
    return engine::Quat::AngleAxis(yaw, engine::Vec3::up) * (pitchTurn * f);
}

void Bones::LookAtFood(float weight, float dt) {
    if (!TopHeadBone || !behaviour) return;
    auto root = behaviour->transform();
    if (!root) return;
    const Vector3 pos = root->position();
    const Vector3 fwd = root->forward();
    // 1. The food surprise: the eating behaviour's look-around before its first bite.
    const bool surprise = FoodSurprise();
    // 2. The look point and its reach.
    Vector3 P(0.0f);
    float strength = 1.0f;
    float reach = 0.0f;
    auto camera = cameraController ? cameraController->MainCamera() : nullptr;
    if (behaviour->foodTarget) {
        P = behaviour->foodTarget->transform()->position();
        reach = 20.0f;
    } else if (camera && glm::distance(camera->transform()->position(), pos) < 7.0f &&
               camera->transform()->InverseTransformDirection(fwd).z < 0) {
        P = camera->transform()->position();
        reach = 7.0f;
    } else if (movement && movement->velocityMagnitude < 0.5f) {
        P = movement->flockPosition;
        reach = 7.0f;
    }
    if (reach > 0) strength = Mathf::Clamp01(1.0f - glm::distance(P, pos) / reach);
    distanceBlend = Mathf::MoveTowards(distanceBlend, strength, dt);
    // 3. Nothing behind the animal.
    if (!IsZero(P) && glm::dot(P - pos, fwd) < 0) P = Vector3(0.0f);
    // 4. The smoothed look point; the rest point lies to the left at the top of the head's height.
    const Vector3 h = TopHeadBone->position();
    Vector3 rest = pos - 2.0f * TopHeadBone->right();
    rest.y = h.y;
    if (IsZero(target)) target = rest;
    const Vector3 q = IsZero(P) ? rest : P;
    target = SlerpVector(target, h + kRestDistance * Normalised(q - h), kLookRate * dt);
    // 5. How much a one-shot clip leaves to the turn.
    currentAnimationPriorityBlend =
        Mathf::MoveTowards(currentAnimationPriorityBlend, surprise && !IsZero(P) ? 0.5f : 1.0f, kLookRate * dt);
    const float w = distanceBlend * weight * (1.0f - behaviour->currentAnimationBlend * currentAnimationPriorityBlend);
    // 6. The look direction turns toward the point.
    toTarget = RotateTowardsVector(toTarget, Normalised(target - h), kLookRate * dt);
    // 7. The head, within its limits.
    if (w <= 0) return;
    toTargetClamped = AngleClamp(toTarget, fwd, {MaxVerticalHeadRotation, MaxHorizontalHeadRotation});
    if (IsZero(toTargetClamped)) return;
    const engine::Quaternion r = engine::Quat::LookRotation(toTargetClamped, engine::Vec3::up);
    engine::Quaternion goal = engine::Quat::AngleAxis(90.0f, r * engine::Vec3::up) * r;
    goal = engine::Quat::AngleAxis(NeckForwardAngleCorrector, goal * engine::Vec3::forward) * goal;
    goal = engine::Quat::AngleAxis(TopHeadBone->localEulerAngles().x, goal * engine::Vec3::right) * goal;
    lookAtTargetHead = engine::Quat::Slerp(lookAtTargetHead, goal, Mathf::Clamp01(kLookRate * dt));
    TopHeadBone->SetRotation(engine::Quat::Slerp(TopHeadBone->rotation(), lookAtTargetHead, Mathf::Clamp01(w)));
}

} // namespace Feldra::Runtime::Nature
