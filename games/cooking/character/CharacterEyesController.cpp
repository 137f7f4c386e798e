// The eater's gaze (see the header).
#include "games/cooking/character/CharacterEyesController.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/CookingMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

namespace {

// Clamps the weight, so a long frame lands on b instead of swinging past it: at 12 per second a
// 0.1 s frame gives 1.2, taken as 1.
engine::Quaternion SlerpTo(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return engine::Quat::Slerp(a, b, Clamp01(t));
}

// The rotation that turns +z onto v, up towards the world's up; none for a vector of no length.
engine::Quaternion Look(const engine::Vector3& v) {
    // The length test is negated so that a NaN length fails it too. One NaN or infinite component
    // makes the sum non-finite, so the single isfinite call covers all three.
    if (!(glm::length(v) > 1e-5f) || !std::isfinite(v.x + v.y + v.z)) return engine::Quat::identity;
    return engine::Quat::LookRotation(glm::normalize(v), {0.0f, 1.0f, 0.0f});
}

// v's direction at least `least` long (zero when v has no length).
engine::Vector3 AtLeast(const engine::Vector3& v, float least) {
    const float len = glm::length(v);
    if (len >= least) return v;
    if (len <= 0.00001f) return engine::Vector3(0.0f);
    return v / len * least;
}

// The turn is multiplied on the left, so it goes about the world's vertical and not about the
// bone's own, possibly tilted, axis.
void TurnAboutVertical(const engine::Ref<engine::Transform>& t, float degrees) {
    if (!t || !std::isfinite(degrees)) return;
    t->SetRotation(engine::Quat::Euler(0.0f, degrees, 0.0f) * t->rotation());
}

} // namespace

// Must run before the first Gaze: the bones' rotations are taken here as the rest pose, and a bone
// already turned by a look would put that turn into its correction for good.
void CharacterEyesController::Start() {
    if (!cc) cc = GetComponent<CharacterController>();
    // The rest corrections: each bone's turn at rest, as the look rotation towards the camera
    // (straight ahead, -z) would leave it.
    if (LeftEye) li = LeftEye->rotation();
    if (RightEye) ri = RightEye->rotation();
    if (NeckBone) ni = NeckBone->rotation();
    if (HeadBone) hi = HeadBone->rotation();
    // The running rotations begin at rest, so the first look eases out of the model's own pose and
    // not out of identity.
    lr = li, rr = ri, nr = ni, hr = hi;
    if (EyeLookCurve.keys().empty()) EyeLookCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Ten units along -z, the rest direction, so both targets start where the rest pose already
    // looks.
    const engine::Vector3 ahead = transform()->position() + engine::Vector3(0.0f, 0.0f, -10.0f);
    lookTarget = neckTarget = ahead;
    MouthCenter = ComputeMouthCenter();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &CharacterEyesController::OnTouch}, TouchPriority::LAST);
        // Remembers that the delegate was added, so that OnDestroy takes it off only in that case.
        registered_ = true;
    }
}

void CharacterEyesController::OnDestroy() {
    cc = nullptr;
    if (!registered_) return;
    if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &CharacterEyesController::OnTouch});
    registered_ = false;
}

// Replaces any earlier food look. A negative or non-finite time becomes 0, which IsLooking counts
// as no look at all. With overRide the food keeps the gaze even while a finger is held.
void CharacterEyesController::LookAtFood(FoodGameObject* fgo, float time, bool overRide) {
    if (!isActive) return;
    lookFood = fgo;
    lookAtFoodTimer = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
    lookFoodOverRide = overRide;
}

void CharacterEyesController::LookAtTransform(const engine::Ref<engine::Transform>& t, float time) {
    if (!isActive) return;
    lookTransform = t;
    lookAtTransformTime = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
}

// Lets go of the finger at once, but leaves the food and transform looks with their timers, which
// Gaze goes on counting down.
void CharacterEyesController::Disable() {
    touch = nullptr;
    isActive = false;
}

void CharacterEyesController::OnTouch(const STTouchList& touches) {
    if (!isActive) return;
    if (!touch) {
        // The first held finger is taken and kept until its release or cancel; other fingers are
        // ignored meanwhile.
        for (const auto& t : touches) {
            if (t && t->State == STTouchState::Hold) {
                touch = t;
                touchTime = engine::Time::time();
                t->Used = true;
                break;
            }
        }
    } else if (touch->State == STTouchState::Release || touch->State == STTouchState::Cancel) {
        touch = nullptr;
    }
}

// A look whose timer has reached 0 no longer counts, even though its pointer is still set. A
// finger counts only once it has been held for more than 0.1 s, so a quick tap does not move the
// head.
bool CharacterEyesController::IsLooking() const {
    const float now = engine::Time::time();
    return (touch && now - touchTime > 0.1f) || (lookFood && lookAtFoodTimer > 0.0f) ||
           (lookTransform && lookAtTransformTime > 0.0f);
}

engine::Vector3 CharacterEyesController::ComputeMouthCenter() const {
    const auto* eater = cc ? cc.get() : nullptr;
    engine::Vector3 sum(0.0f);
    int n = 0;
    if (eater)
        for (const auto& t : eater->DrinkTargets)
            if (t) sum += t->position(), ++n;
    // Divides by the targets found, not by the list's size: with three entries of which one is
    // null, the sum is halved.
    if (n > 0) return sum / static_cast<float>(n);
    if (HeadBone) return HeadBone->position();
    return transform()->position();
}

void CharacterEyesController::LateUpdate() { Gaze(engine::Time::deltaTime()); }

// Works in a fixed order: read the weights from touchTimer, run the timers down, add the extra
// turn, ease the targets, ease the wanted rotations (lr, rr, nr, hr), then turn the bones towards
// those by a bounded step. The weights are read before touchTimer moves, so they follow it one
// call later.
void CharacterEyesController::Gaze(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // A followed food that has gone is dropped.
    if (lookFood && !lookFood->gameObject()) lookFood = nullptr;
    if (lookFood && lookFood->destroying) lookFood = nullptr;
    // OnTouch returns early while the gaze is off and would miss the finger's end, so it is
    // noticed here.
    if (touch && (touch->State == STTouchState::Release || touch->State == STTouchState::Cancel) && !isActive)
        touch = nullptr;

    // Nothing moves until touchTimer passes 0.2. The eyes lead: at 0.32 eyeBlend is already 1,
    // while the curve is only read at 0.12 / 0.48 = 0.25. At 0.48, where the looking branch stops
    // the timer, the curve is read at about 0.58.
    const float e = EyeLookCurve.Evaluate(Clamp01((touchTimer - 0.2f) / 0.48f));
    const float eyeBlend = Clamp01((touchTimer - 0.2f) / 0.12f);
    lookAtFoodTimer = std::max(0.0f, lookAtFoodTimer - dt);
    lookAtTransformTime = std::max(0.0f, lookAtTransformTime - dt);

    // The head takes the whole extra turn, then 40% of it is kept for the next call, and the eyes
    // use that reduced value. From 10 degrees the head turns 10, ExtraRotation becomes 4, and the
    // eyes turn 1.6 while eyeBlend is 0.
    TurnAboutVertical(HeadBone, ExtraRotation);
    ExtraRotation = std::isfinite(ExtraRotation) ? ExtraRotation * 0.4f : 0.0f;
    TurnAboutVertical(LeftEye, (1.0f - eyeBlend) * 0.4f * ExtraRotation);
    TurnAboutVertical(RightEye, (1.0f - eyeBlend) * 0.4f * ExtraRotation);

    const float P = 10.0f * e;
    if (IsLooking()) {
        touchTimer = std::clamp(touchTimer + dt, 0.0f, 0.48f);
        const float now = engine::Time::time();
        engine::Vector3 target = lookTarget;
        // A held finger comes first unless an overriding food is set; after it the transform goes
        // before the food. Following the finger forgets the other looks, so the gaze does not
        // return to them when the finger lifts.
        if (touch && now - touchTime > 0.1f && (!lookFoodOverRide || !lookFood)) {
            target = touch->ScreenPositionAtDepthOnPlane(0.0f);
            if (!lookFoodOverRide) lookFood = nullptr;
            lookTransform = nullptr;
        } else if (lookTransform) {
            target = lookTransform->position();
        } else if (lookFood) {
            target = lookFood->GetCenterInWorld();
        }
        // The targets build on their own last values, so one non-finite target would spoil them
        // for every later frame.
        if (std::isfinite(target.x + target.y + target.z)) {
            // The eyes' target closes in four times as fast as the neck's: in a 0.02 s frame it
            // covers 0.4 of its gap, the neck's 0.1.
            lookTarget += (target - lookTarget) * Clamp01(dt * 20.0f);
            neckTarget += (target - neckTarget) * Clamp01(dt * 5.0f);
        }
        // The vector runs from the target to the bone because rest looks along -z. A target
        // straight ahead gives +z, Look gives identity, and the goal is li, the rest pose itself.
        if (LeftEye) lr = SlerpTo(lr, Look(LeftEye->position() - lookTarget) * li, dt * 12.0f);
        if (RightEye) rr = SlerpTo(rr, Look(RightEye->position() - lookTarget) * ri, dt * 12.0f);
        engine::Quaternion headGoal = hr;
        if (!ReverseBending) {
            if (NeckBone) nr = SlerpTo(nr, Look(NeckBone->position() - neckTarget) * ni, dt * 6.0f);
            if (HeadBone) headGoal = Look(HeadBone->position() - neckTarget) * hi;
        } else {
            // Turned away: the neck and head look along the mirrored line, each by its own vector.
            const engine::Vector3 n =
                NeckBone ? AtLeast(NeckBone->position() - neckTarget, 10.0f) : engine::Vector3(0.0f);
            const engine::Vector3 h =
                HeadBone ? AtLeast(HeadBone->position() - neckTarget, 10.0f) : engine::Vector3(0.0f);
            // The inverse mirrors the turn: a target that would turn the neck 30 degrees to one
            // side turns it 30 to the other. The eyes above are not mirrored and stay on the
            // target.
            if (NeckBone) nr = SlerpTo(nr, glm::inverse(Look(n)) * ni, dt * 6.0f);
            if (HeadBone) headGoal = glm::inverse(Look(h)) * hi;
        }
        if (NeckBone) {
            NeckBone->SetRotation(engine::Quat::RotateTowards(NeckBone->rotation(), nr, P));
            // Reads back what the bone really reached, so the next easing starts from the visible
            // pose and not from a goal that the bounded step fell short of.
            nr = NeckBone->rotation();
        }
        hr = SlerpTo(hr, headGoal, dt * 12.0f);
    } else {
        // Counting down takes the weights back through the same ramps, so a look fades out instead
        // of stopping.
        touchTimer = std::clamp(touchTimer - dt, 0.0f, lookBackDelay + 0.48f);
        // With the weight gone the bones are left as the animation posed them; only the mouth's
        // centre is still refreshed.
        if (e < 0.001f) {
            MouthCenter = ComputeMouthCenter();
            return;
        }
        // The wanted rotation stays at the last look while P shrinks with e, at most 5 degrees for
        // e = 0.5, so the neck is held less and less away from its animated pose.
        if (NeckBone) {
            NeckBone->SetRotation(engine::Quat::RotateTowards(NeckBone->rotation(), nr, P));
            nr = NeckBone->rotation();
        }
    }
    // Shared by looking and fading out. The limit grows with the extra turn left over: at e = 1
    // with 4 degrees left it is 14 degrees.
    if (HeadBone) {
        HeadBone->SetRotation(
            engine::Quat::RotateTowards(HeadBone->rotation(), hr, e * (std::abs(ExtraRotation) + 10.0f)));
        hr = HeadBone->rotation();
    }
    // Below this weight the eyes are not turned and lr and rr are not read back, so during a
    // look's first 0.2 s they already ease towards the target unseen.
    if (e >= 0.001f) {
        if (LeftEye) {
            LeftEye->SetRotation(engine::Quat::RotateTowards(LeftEye->rotation(), lr, 8.0f * eyeBlend));
            lr = LeftEye->rotation();
        }
        if (RightEye) {
            RightEye->SetRotation(engine::Quat::RotateTowards(RightEye->rotation(), rr, 8.0f * eyeBlend));
            rr = RightEye->rotation();
        }
    }
    // Worked out last, after the bones have turned, so that it fits the pose of this frame.
    MouthCenter = ComputeMouthCenter();
}

} // namespace Brasko
