// The limb solver: the rest pose is taken once when it starts; each solve puts the limb back into
// it, lines three helper objects up with the bones, turns the helpers at the target (the first
// lifted by the bend angle) and hands the bones their new rotations.
#include "games/inventions/kit/IKLimb_Tolvane.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <string>

namespace Tinkra::IK::Scripts::ik {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

float SquaredDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A bone's place under its parent, put back after the solve borrowed it.
struct SavedBone {
    engine::Ref<Transform> parent;
    Vector3 localScale{1.0f};
    Vector3 localPosition{0.0f};
    Quaternion rotation = engine::Quat::identity;
    Quaternion localRotation = engine::Quat::identity;

    explicit SavedBone(const Transform& t)
        : parent(t.parent()), localScale(t.localScale()), localPosition(t.localPosition()), rotation(t.rotation()),
          localRotation(t.localRotation()) {}

    void Restore(Transform& t) const {
        t.SetParent(parent, true);
        t.SetLocalScale(localScale);
        t.SetLocalPosition(localPosition);
    }
};

} // namespace

bool IKLimb_Tolvane::BendAngle(float u, float l, float m, float& adjacent, float& degrees) {
    // Lengths this short give no direction to bend in, and the division below would be by zero.
    constexpr float kShortest = 1e-5f;
    if (!(u > kShortest) || !(l > kShortest) || !(m > kShortest)) return false;
    adjacent = (u * u - l * l + m * m) / (2.0f * m);
    const float cosine = adjacent / u;
    if (!std::isfinite(cosine) || cosine > 1.0f || cosine < -1.0f) return false;
    degrees = std::acos(cosine) * engine::Mathf::Rad2Deg;
    return true;
}

void IKLimb_Tolvane::Start() {
    if (m_Started || !upperArm || !forearm || !hand) return;
    m_Started = true;
    upperArmStartRotation = upperArm->rotation();
    forearmStartRotation = forearm->rotation();
    handStartRotation = hand->rotation();
    if (elbowTarget) elbowTargetRelativeStartPosition = elbowTarget->position() - upperArm->position();
    upperArmAxisCorrection = VumoNavigation::SceneObjectUtil::CreateGameObject("upperArmAxisCorrection");
    forearmAxisCorrection = VumoNavigation::SceneObjectUtil::CreateGameObject("forearmAxisCorrection");
    handAxisCorrection = VumoNavigation::SceneObjectUtil::CreateGameObject("handAxisCorrection");
    upperArmAxisCorrection->transform()->SetParent(transform(), true);
    forearmAxisCorrection->transform()->SetParent(upperArmAxisCorrection->transform(), true);
    handAxisCorrection->transform()->SetParent(forearmAxisCorrection->transform(), true);
    lastUpperArmPosition = upperArm->position() + Vector3(0.0f, 5.0f, 0.0f);
}

void IKLimb_Tolvane::LateUpdate() {
    if (!IsEnabled) return;
    if (!m_Started) Start();
    if (!m_Started) return;
    if (!target) {
        targetRelativeStartPosition = Vector3(0.0f);
        return;
    }
    Solve();
}

void IKLimb_Tolvane::Solve() {
    if (!elbowTarget) return;
    const Vector3 upperAt = upperArm->position();
    const Vector3 targetAt = target->position();
    const Vector3 elbowAt = elbowTarget->position();
    if (!Finite(upperAt) || !Finite(targetAt) || !Finite(elbowAt)) {
        ++refusedSolves;
        return;
    }
    if (glm::dot(targetRelativeStartPosition, targetRelativeStartPosition) < 1e-10f)
        targetRelativeStartPosition = targetAt - upperAt;
    if (idleOptimization && SquaredDistance(upperAt, lastUpperArmPosition) < 1e-10f &&
        SquaredDistance(targetAt, lastTargetPosition) < 1e-10f &&
        SquaredDistance(elbowAt, lastElbowTargetPosition) < 1e-10f)
        return;
    lastUpperArmPosition = upperAt;
    lastTargetPosition = targetAt;
    lastElbowTargetPosition = elbowAt;

    const float u = glm::length(upperAt - forearm->position());
    const float l = glm::length(forearm->position() - hand->position());
    const float m = std::min(glm::length(upperAt - targetAt), u + l - 0.0001f);
    float a = 0.0f, alpha = 0.0f;
    if (!BendAngle(u, l, m, a, alpha)) {
        // No triangle to bend into: the limb keeps its pose until the target moves to one.
        ++refusedSolves;
        return;
    }

    const SavedBone upperSaved(*upperArm), foreSaved(*forearm), handSaved(*hand);

    // The rest pose, with the targets where they stood against the upper bone at the start (a
    // target hung under a bone would otherwise ride along).
    target->SetPosition(upperAt + targetRelativeStartPosition);
    elbowTarget->SetPosition(upperAt + elbowTargetRelativeStartPosition);
    upperArm->SetRotation(upperArmStartRotation);
    forearm->SetRotation(forearmStartRotation);
    hand->SetRotation(handStartRotation);

    const auto self = transform();
    self->SetPosition(upperArm->position());
    self->LookAt(targetAt, elbowAt - self->position());

    const auto c1 = upperArmAxisCorrection->transform();
    const auto c2 = forearmAxisCorrection->transform();
    const auto c3 = handAxisCorrection->transform();
    c1->SetPosition(upperArm->position());
    c1->LookAt(forearm->position(), upperArm->up());
    upperArm->SetParent(c1, true);
    c2->SetPosition(forearm->position());
    c2->LookAt(hand->position(), forearm->up());
    forearm->SetParent(c2, true);
    c3->SetPosition(hand->position());
    hand->SetParent(c3, true);

    target->SetPosition(targetAt);
    elbowTarget->SetPosition(elbowAt);

    const Vector3 up = elbowAt - c1->position();
    c1->LookAt(targetAt, up);
    Vector3 euler = c1->localEulerAngles();
    euler.x -= alpha;
    c1->SetLocalEulerAngles(euler);
    c2->LookAt(targetAt, up);
    c3->SetRotation(target->rotation());

    upperSaved.Restore(*upperArm);
    foreSaved.Restore(*forearm);
    handSaved.Restore(*hand);
    const Quaternion upperSolved = upperArm->rotation();
    const Quaternion foreSolved = forearm->rotation();

    transition = engine::Mathf::Clamp01(transition);
    upperArm->SetRotation(engine::Quat::Slerp(upperSaved.rotation, upperSolved, transition));
    forearm->SetRotation(engine::Quat::Slerp(foreSaved.rotation, foreSolved, transition));
    switch (handRotationPolicy) {
    case HandRotations::UseTargetRotation: hand->SetRotation(target->rotation()); break;
    case HandRotations::KeepGlobalRotation: hand->SetRotation(handSaved.rotation); break;
    case HandRotations::KeepLocalRotation: hand->SetLocalRotation(handSaved.localRotation); break;
    }

    if (debug) engine::Debug::Log("[IK Limb] adjacent: " + std::to_string(a));
}

} // namespace Tinkra::IK::Scripts::ik
