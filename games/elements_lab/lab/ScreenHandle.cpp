// ScreenHandle: the handle's drag, bumps and reminders (ScreenHandle.h).
#include "games/elements_lab/lab/ScreenHandle.h"

#include "games/elements_lab/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Zintra {
namespace {

// Moves the hanging handle in two ways that share one rigidbody: Drag makes the body kinematic and
// writes the transform itself, while GiveBumb and the reminder in Update push it with forces.
// Awake has to run before Drag, because it measures the rope length that limits the reach. Drag
// leaves the body kinematic, so whoever ends the drag hands it back to physics through
// SetIsKinematic. The time of leaving the table is one static shared by all handles, so the quiet
// period outlasts the handle and its scene.
float& LeftTableTime() {
    static float time = 0.0f;
    return time;
}

// Initialising this constant is what performs the registration; its value is not needed
// afterwards.
const bool kScreenHandleStaticsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "chart: when the periodic table was left", [] { LeftTableTime() = 0.0f; });

// The angle in degrees between two vectors; 0 when either has no length.
float ScreenHandleAngle(const engine::Vector3& a, const engine::Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    // Rounding can push the cosine of two parallel vectors just past 1, where acos returns NaN.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 57.2957795f;
}

} // namespace

float& ScreenHandle::LeftPeriodicTableTime() { return LeftTableTime(); }

void ScreenHandle::Awake() {
    if (!HandleStartTransform || !HandleEnd) return;
    const engine::Vector3 end = HandleEnd->transform()->position();
    // Only the height difference counts, so the handle is taken to hang straight down here. With
    // the start at y 5 and the end at y 3 the length is 2.1.
    handleLength = HandleStartTransform->position().y - end.y + 0.1f;
    targetPosition = end;
    nextBumpTime = -1.0f;
}

void ScreenHandle::Start() { m_SceneStart = engine::Time::time(); }

engine::Ref<engine::Rigidbody> ScreenHandle::Body() {
    if (!handleEndRigidBody && HandleEnd) handleEndRigidBody = HandleEnd->GetComponent<engine::Rigidbody>();
    return handleEndRigidBody;
}

void ScreenHandle::SetIsKinematic(bool kinematic) {
    if (auto body = Body()) body->SetIsKinematic(kinematic);
}

void ScreenHandle::Drag(const engine::Vector3& toPosition) {
    if (!HandleStartTransform || !HandleEnd) return;
    SetIsKinematic(true);
    const engine::Vector3 start = HandleStartTransform->position();
    engine::Vector3 target = toPosition;
    const engine::Vector3 reach = toPosition - start;
    const float distance = glm::length(reach);
    // Keeps the direction and shortens the reach: (3, 4, 0) is 5 long, so with a handleLength of 2
    // it becomes (1.2, 1.6, 0). The test for a distance above 0 prevents a division by zero.
    if (distance >= handleLength && distance > 0.0f) target = start + reach / distance * handleLength;
    target.y = std::min(target.y, start.y - kLowestBelowStart);
    targetPosition = target;
    auto handle = HandleEnd->transform();
    const engine::Vector3 at = handle->position();
    // At 60 frames a second this covers a third of the remaining way each frame. From 0.05 s per
    // frame on, the clamp lands the handle on the target instead of beyond it.
    const float step = std::clamp(engine::Time::deltaTime() * kFollow, 0.0f, 1.0f);
    const engine::Vector3 now = at + (target - at) * step;
    handle->SetPosition(now);
    float angle = ScreenHandleAngle(start - now, engine::Vec3::up);
    // The angle from acos has no sign, so the side decides it: a rope direction of (1, 1) gives
    // -45 degrees, (-1, 1) gives 45.
    if (start.x > now.x) angle = -angle;
    handle->SetRotation(engine::Quat::AngleAxis(angle, engine::Vec3::forward));
}

void ScreenHandle::GiveBumb() {
    if (auto body = Body()) body->AddForce(kBump);
}

void ScreenHandle::Update() {
    const float now = engine::Time::time();
    // The shared time starts at 0, so by default the first 120 s of game time are quiet even if
    // the table was never opened.
    if (now < LeftPeriodicTableTime() + waitForBumpAfterPeriodicTableSceneDuration) return;
    if (now - m_SceneStart < waitInSceneBeforeRecurringBumpStarts) return;
    // The first pass finds -1 and only sets the timer, without a push. If the scene starts at 200
    // s and the table wait is long over, the timer is set at about 220 s and the first push
    // follows at about 230 s.
    if (now > nextBumpTime) {
        if (nextBumpTime > 0.0f) {
            if (auto body = Body()) body->AddForce(kReminder);
        }
        nextBumpTime = now + waitForRecurringBumpDuration;
    }
}

} // namespace Zintra
