// The turtle, its grab handles and its wiggling legs (Heal_Turtle.h).
#include "games/animal_doctor/treatments/Heal_Turtle.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Pawlo {

namespace {
// Couples a physics body to touch handles through a few shared values. A GrabJoint turns touch
// events into a target for each leg and poses the legs from those targets in LateUpdate, while its
// spring pulls the body. Heal_Turtle samples the body every frame into myCurAngDot, which drives
// the shell clip, the mood, the fail sound and the win test here, and the strength of the leg
// wiggle in GrabJoint. AddGrabbed and SubGrabbed count the handles held, and that count decides
// drag, edge push and idling. A win sets isBusy and runs FinishScene, whose callbacks, registered
// by the handles in Start, release them for good.
constexpr float kTurtleIdleGap = 2.5f;
constexpr const char* kTurtleLegsBack = "LegsGoBack";
// Shorter than this, a leg has no direction.
constexpr float kTurtleShortLeg = 0.00001f;

// A NaN would pass straight through std::clamp, so anything not finite becomes 0 first.
float TurtleClamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float TurtleLengthSqr(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
} // namespace

// [SECTION] Heal_Turtle ----------------------------------------------------------------------------

float Heal_Turtle::TurnMeasure(const engine::Vector3& up) {
    const float len = std::sqrt(TurtleLengthSqr(up));
    // Written as a negated test so that a NaN length lands here too; the answer then is 1, "not
    // turned", which can never win.
    if (!(len > 0.0f)) return 1.0f;
    // Upright gives (1 + 1) / 2 = 1, lying on the side 0.5, upside down 0.
    return (up.y / len + 1.0f) * 0.5f;
}

bool Heal_Turtle::Wins(float angularSpeedSqr, float linearSpeedSqr, float turn, float height) {
    // A turn below 0.01 needs an up.y under -0.98, so the shell must be within about 11 degrees of
    // exactly upside down.
    return angularSpeedSqr < kWinSpeedSqr && linearSpeedSqr < kWinSpeedSqr && turn < kWinTurn && height < kWinHeight;
}

float Heal_Turtle::RotDrag(bool held, float viewportY) const {
    if (held) return grabbedRotDrag;
    // The higher a free turtle flies, the more its spin is braked: with the default values, half
    // way up the screen gives 0.05 + 0.5 * 9.95 = 5.025.
    return grabbedRotDrag + TurtleClamp01(viewportY) * (notGrabbedMaxRotDrag - grabbedRotDrag);
}

engine::Vector3 Heal_Turtle::EdgePush(float viewportX) {
    // Maps 0..1 to -1..1, so the push starts beyond 0.875 or below 0.125 of the width. A turtle
    // past the edge is clamped to it and is still pushed back.
    const float x = (TurtleClamp01(viewportX) - 0.5f) * 2.0f;
    if (x > kEdge) return {-kEdgeForce, 0.0f, 0.0f};
    if (x < -kEdge) return {kEdgeForce, 0.0f, 0.0f};
    return {0.0f, 0.0f, 0.0f};
}

engine::Vector3 Heal_Turtle::Viewport() const {
    // The middle of the screen is the neutral answer: no edge push, and drag half way between its
    // limits.
    if (!mainCamera || !MyTransform) return {0.5f, 0.5f, 0.0f};
    return mainCamera->WorldToViewportPoint(MyTransform->position());
}

void Heal_Turtle::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    rigidBody = GetComponent<engine::Rigidbody>();
    mainCamera = engine::Camera::main();
    MyAnim = GetComponentInChildren<engine::Animation>();
    if (MyAnim) {
        // (the shell's clip is only scrubbed by the turn, never played)
        if (auto* shell = MyAnim->GetState(kShellTurn)) {
            shell->SetEnabled(true);
            shell->SetSpeed(0.0f);
        }
    }
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>();
    // Started under a key, because AddGrabbed and SubGrabbed stop the loop by that name.
    StartCoroutine(kIdle, Idle());
    MyTransform = transform();
}

void Heal_Turtle::Update() {
    // Once the win is found nothing here may run again, or it would start a second finish and work
    // against the glide.
    if (isBusy || !MyTransform) return;
    myCurAngDot = TurnMeasure(MyTransform->up());
    const float v2 = rigidBody ? TurtleLengthSqr(rigidBody->velocity()) : 0.0f;
    // v2 and w2 are squared, so the thresholds they meet are squared speeds as well: a threshold
    // of 4 means faster than 2. The flag stays set until a release spends it on a fail sound.
    if (v2 > speedTForFailSound) mayFailSound = true;
    const float w2 = rigidBody ? TurtleLengthSqr(rigidBody->angularVelocity()) : 0.0f;
    if (audioSource && !audioSource->isPlaying() && (w2 > angSpeedThreshold || v2 > linearSpeedThreshold) &&
        !SpeedClips.empty())
        ToolSupport::PlayClip(audioSource, ToolSupport::RandomClip(SpeedClips));
    // A held turtle can win too, as the grab count is not asked; the callbacks in FinishScene then
    // let the handles go.
    if (Wins(w2, v2, myCurAngDot, MyTransform->position().y)) {
        isBusy = true;
        StartCoroutine(FinishScene());
        return;
    }
    // Runs the clip against the measure: 1 on its back shows the start, 0.25 shows three quarters,
    // 0 the end.
    if (MyAnim)
        if (auto* shell = MyAnim->GetState(kShellTurn)) shell->SetNormalizedTime(1.0f - myCurAngDot);
    // isHappy remembers the side of the half-way mark, so a reaction starts once per crossing
    // instead of restarting every frame. Falling back while free plays nothing here; the Idle loop
    // picks up again by itself.
    if (myCurAngDot < 0.5f && !isHappy) {
        isHappy = true;
        if (MySpriteAnim) MySpriteAnim->Play(kHappy);
    } else if (myCurAngDot >= 0.5f && isHappy) {
        isHappy = false;
        if (grabbed >= 1 && MySpriteAnim) MySpriteAnim->Play(kPickUp);
    }
    if (rigidBody) rigidBody->SetAngularDrag(RotDrag(grabbed >= 1, Viewport().y));
}

void Heal_Turtle::FixedUpdate() {
    if (grabbed >= 1 || isBusy || !rigidBody) return;
    const engine::Vector3 push = EdgePush(Viewport().x);
    if (push.x != 0.0f) rigidBody->AddForce(push);
}

void Heal_Turtle::OnCollisionEnter(const engine::Collision& collision) {
    if (!OtherAudio) return;
    // kThumpSpeed is a plain speed, unlike the squared limits in Update, hence the root.
    const float speed = std::sqrt(TurtleLengthSqr(collision.relativeVelocity()));
    if (speed > kThumpSpeed) ToolSupport::PlayClip(OtherAudio, ToolSupport::RandomClip(ThumpClips));
}

void Heal_Turtle::AddGrabbed() {
    if (MySpriteAnim) MySpriteAnim->Play(kPickUp);
    // A count and not a flag, since several handles can hold the turtle at once.
    ++grabbed;
    // Otherwise the loop's next idle clip would replace the pick-up one while the turtle is held.
    StopCoroutine(kIdle);
}

void Heal_Turtle::SubGrabbed() {
    if (grabbed <= 0) return;
    --grabbed;
    // Letting go of one handle of two changes nothing else; the fail sound and the idling belong
    // to the last release.
    if (grabbed != 0) return;
    // Needs both a turtle still mostly on its back and a fast move since the last fail sound, so a
    // gentle pick up and put down stays silent.
    if (myCurAngDot > kFailTurn && mayFailSound) {
        mayFailSound = false;
        ToolSupport::PlayClip(audioSource, ToolSupport::RandomClip(FailClip));
    }
    // Stopped before it is started, so that two idle loops never run side by side.
    StopCoroutine(kIdle);
    StartCoroutine(kIdle, Idle());
}

engine::Routine Heal_Turtle::Idle() {
    while (true) {
        // While happy the loop goes on waiting without playing, which leaves the happy clip alone
        // and lets idling resume without a restart.
        if (!isHappy && MySpriteAnim)
            MySpriteAnim->Play(std::string(kIdle) + std::to_string(engine::Random::Range(0, 3)));
        const float length = MySpriteAnim ? MySpriteAnim->GetLengthSeconds() : 0.0f;
        // A clip of 1 second is followed by the next one 1 to 3.5 seconds after it began.
        co_await Treatments::Wait(length + engine::Random::Range(0.0f, kTurtleIdleGap));
    }
}

engine::Routine Heal_Turtle::FinishScene() {
    Treatments::BlockInput();
    // Runs over a copy, so a callback that changes CorrectCallback cannot invalidate the loop.
    const auto handlers = CorrectCallback;
    for (const auto& h : handlers)
        if (h) h();
    isBusy = true;
    // Must come before the glide: a body left to the physics would fall or be pulled while its
    // transform is written below.
    for (const auto& body : GetComponentsInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(true);
    const engine::Ref<engine::Transform> t = MyTransform;
    if (!t) co_return;
    const engine::Quaternion fromRot = t->rotation();
    // Half a turn about z is the exact upside-down pose, so the glide also removes the tilt the
    // win test tolerated.
    const engine::Quaternion toRot = engine::Quat::Euler(0.0f, 0.0f, 180.0f);
    const engine::Vector3 fromPos = t->position();
    const float start = engine::Time::time();
    for (;;) {
        const float eased = GamesKit::CubicEasing::Progress(GamesKit::CubicEasing::Kind::InOut,
                                                            engine::Time::time() - start, kFinishGlide);
        const float k = std::clamp(eased, 0.0f, 1.0f);
        t->SetRotation(engine::Quat::Slerp(fromRot, toRot, k));
        // Moves sideways only: from x = -1.5, k = 0.5 gives -0.5, and height and depth stay as
        // they were at the win.
        t->SetPosition({fromPos.x + (kFinishX - fromPos.x) * k, fromPos.y, fromPos.z});
        if (eased >= 1.0f) break;
        co_await engine::NextFrame();
    }
    if (MyAnim) MyAnim->Play(kBounche);
    // Adds half a turn to the half turn just reached, which brings the up axis upright again in
    // one step as the bounce starts.
    t->SetRotation(engine::Quat::AngleAxis(180.0f, engine::Vec3::forward) * t->rotation());
    if (MySpriteAnim) MySpriteAnim->Play(kHappyTurnAround);
    if (OtherAudio) ToolSupport::PlayClip(OtherAudio, DoneClip, kDoneDelay);
    ToolSupport::PlayClip(audioSource, JumpClip);
    const float length = MyAnim && MyAnim->clip() ? MyAnim->clip()->length() : 0.0f;
    co_await Treatments::Wait(length + 1.0f);
    Treatments::GoToFeeding();
}

// [SECTION] GrabJoint ------------------------------------------------------------------------------

engine::Vector3 GrabJoint::ClampedOffset(const engine::Vector3& offset) {
    // An offset of (3, 4, 0) has length 5 and is scaled by 2.5 / 5 to (1.5, 2, 0), keeping its
    // direction. One that is not finite leaves the handle on the grip.
    const float sqr = TurtleLengthSqr(offset);
    if (!std::isfinite(sqr)) return {0.0f, 0.0f, 0.0f};
    if (sqr <= kReach * kReach) return offset;
    return offset * (kReach / std::sqrt(sqr));
}

engine::Vector3 GrabJoint::KeepAboveRoot(const engine::Vector3& target, const engine::Vector3& root,
                                         const engine::Vector3& turtleUp) {
    const float len = std::sqrt(TurtleLengthSqr(turtleUp));
    if (!(len > 0.0f)) return target;
    const engine::Vector3 up = turtleUp / len;
    const engine::Vector3 n = -up;
    const engine::Vector3 p = root + up * kLegLift;
    // How far the target lies below the plane kLegLift above the root, measured along the turtle's
    // own up axis. With the root at the origin, up = +y and a target of (1, -0.5, 0), over is 0.8
    // and the target moves to (1, 0.3, 0). Targets above the plane are untouched.
    const float over = glm::dot(n, target) - glm::dot(n, p);
    return over > 0.0f ? target + up * over : target;
}

engine::Quaternion GrabJoint::LegLook(const engine::Vector3& root, const engine::Vector3& target) {
    engine::Vector3 d = target - root;
    const float len = std::sqrt(TurtleLengthSqr(d));
    d = len < kTurtleShortLeg ? engine::Vector3(0.0f) : d / len;
    // Perpendicular to both the leg and the back axis, so the root turns about that axis alone and
    // always faces the same way.
    engine::Vector3 up = glm::cross(d, engine::Vec3::back);
    // The cross product vanishes for a leg too short or parallel to back, and LookRotation needs a
    // usable up.
    if (TurtleLengthSqr(up) < 1e-12f) up = engine::Vec3::up;
    return engine::Quat::LookRotation(engine::Vec3::back, up);
}

void GrabJoint::Start() {
    Touchable_Abstract::Start();
    MyJoint = GetComponent<engine::SpringJoint>();
    // Depth is taken once, and HandleFeet aims the handle at this depth however the turtle rolls.
    if (grabPos) TestDepth = grabPos->position().z;
    TestDistSqr = ToolSupport::PickRadiusSqr(sizeToPick, 0.0f);
    MyRagdollTurtle = turtle ? turtle->GetComponentInChildren<Heal_Turtle>() : engine::Ref<Heal_Turtle>{};
    if (!MyRagdollTurtle || !grabPos) {
        ToolSupport::LogOnce(m_NoTurtleLogged, "GrabJoint " + gameObject()->name() +
                                                   " has no turtle with Heal_Turtle or no grip: it takes no touch");
        // The touch methods use MyRagdollTurtle without testing it; busy is what keeps them from
        // reaching it.
        busy = true;
        AllowedTouches = 0;
        MyTouchIndexes.clear();
        return;
    }
    // A weak reference, so the turtle's callback list neither keeps the handle alive nor calls one
    // that is gone.
    const engine::WeakRef<GrabJoint> self = SelfRef<GrabJoint>();
    MyRagdollTurtle->CorrectCallback.emplace_back([self] {
        if (auto handle = self.Lock()) handle->ForceReleaseFoot();
    });
    for (auto& foot : MyFeetObjects) {
        if (!foot.EndTransform) continue;
        foot.savePos = foot.EndTransform->localPosition();
        const auto body = foot.RootTransform ? foot.RootTransform->parent() : nullptr;
        foot.restPos =
            body ? body->InverseTransformPoint(foot.EndTransform->position()) : foot.EndTransform->position();
    }
    MyAudio = GetComponent<engine::AudioSource>();
}

void GrabJoint::MyTouchTest(const VTouchPtr& touch) {
    if (busy || !grabPos) return;
    // Worked out anew for each test, because the grip moves with the turtle.
    TestPos = ToolSupport::WorldToScreen(grabPos->position());
    Touchable_Abstract::MyTouchTest(touch);
}

void GrabJoint::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || grabbed) return;
    grabbed = true;
    if (MyAudio) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(PickSounds));
    MyRagdollTurtle->AddGrabbed();
    // The handle goes to the grip before the spring takes the body, so the pull starts there and
    // not from where the last drag left it.
    transform()->SetPosition(grabPos->position());
    if (MyJoint) MyJoint->SetConnectedBody(turtle);
    // Sets the targets at once, as LateUpdate poses the legs from them as soon as grabbed is true.
    HandleFeet(touch);
}

void GrabJoint::OnTouchMove(const VTouchPtr& touch) {
    if (grabbed && !busy) HandleFeet(touch);
}

void GrabJoint::OnTouchHold(const VTouchPtr& touch) {
    // Under a finger that rests, the turtle still swings, so grip, roots and targets must be
    // followed.
    if (grabbed && !busy) HandleFeet(touch);
}

void GrabJoint::OnTouchFinish(const VTouchPtr&) {
    // After a forced release busy is set, so the finger lifting later does not count the handle
    // down.
    if (!grabbed || busy) return;
    MyRagdollTurtle->SubGrabbed();
    ReleaseFoot();
}

void GrabJoint::HandleFeet(const VTouchPtr& touch) {
    if (!touch || !grabPos) return;
    const engine::Vector3 grip = grabPos->position();
    const engine::Vector3 world = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    const engine::Vector3 offset = ClampedOffset({world.x - grip.x, world.y - grip.y, TestDepth - grip.z});
    const engine::Vector3 handle = grip + offset;
    transform()->SetPosition(handle);
    const engine::Vector3 up = turtle ? turtle->transform()->up() : engine::Vec3::up;
    for (auto& foot : MyFeetObjects) {
        if (!foot.RootTransform) continue;
        const engine::Vector3 root = foot.RootTransform->position();
        // The target takes the finger's x and y but its own root's depth, so legs sharing a handle
        // keep apart in z.
        foot.targPos = KeepAboveRoot({handle.x, handle.y, root.z}, root, up);
        foot.targRot = LegLook(root, foot.targPos);
    }
}

void GrabJoint::ReleaseFoot() {
    // A return still running from an earlier release would write legsSmoothedT alongside the new
    // one.
    StopCoroutine(kTurtleLegsBack);
    StartCoroutine(kTurtleLegsBack, LegsGoBack());
    grabbed = false;
    if (MyJoint) MyJoint->SetConnectedBody(nullptr);
}

void GrabJoint::ForceReleaseFoot() {
    // Nothing clears busy again, so the handle takes no more touches. SubGrabbed is not called,
    // which keeps the fail sound and the idle loop out of the finish.
    busy = true;
    ReleaseFoot();
}

engine::Routine GrabJoint::LegsGoBack() {
    legsSmoothedT = 0.0f;
    for (auto& foot : MyFeetObjects)
        if (foot.EndTransform) foot.releasedLocPos = foot.EndTransform->position();
    const float start = engine::Time::time();
    for (;;) {
        legsSmoothedT = std::min(
            GamesKit::CubicEasing::Progress(GamesKit::CubicEasing::Kind::In, engine::Time::time() - start, kLegsBack),
            1.0f);
        // Leaves with exactly 1, at which LateUpdate places the legs wholly at rest.
        if (legsSmoothedT >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

void GrabJoint::LateUpdate() {
    if (grabbed) {
        for (auto& foot : MyFeetObjects) {
            if (foot.RootTransform) foot.RootTransform->SetRotation(foot.targRot);
            // Placed after the root is turned, since that turn can carry the end along with it.
            if (foot.EndTransform) foot.EndTransform->SetPosition(foot.targPos);
        }
        return;
    }
    const float turn = TurtleClamp01(MyRagdollTurtle ? MyRagdollTurtle->myCurAngDot : 1.0f);
    const float back = TurtleClamp01(legsSmoothedT);
    for (auto& foot : MyFeetObjects) {
        if (!foot.RootTransform || !foot.EndTransform) continue;
        // (the rest place in the body, not along the root as the handle last turned it)
        const auto body = foot.RootTransform->parent();
        const engine::Vector3 still =
            body ? body->TransformPoint(foot.restPos) : foot.RootTransform->TransformPoint(foot.savePos);
        const engine::Vector3 wiggle = foot.FootAnim ? foot.FootAnim->position() : still;
        // On its back (turn 1) the foot follows FootAnim fully, at 0.25 by a quarter, and turned
        // over it keeps still.
        const engine::Vector3 rest = still + (wiggle - still) * turn;
        // Goes from the release point at 0 to the resting place at 1. legsSmoothedT begins at 1,
        // so a leg never yet grabbed is simply at rest.
        const engine::Vector3 target = foot.releasedLocPos + (rest - foot.releasedLocPos) * back;
        foot.RootTransform->SetRotation(LegLook(foot.RootTransform->position(), target));
        foot.EndTransform->SetPosition(target);
    }
}

// [SECTION] TurtleFoot -----------------------------------------------------------------------------

void TurtleFoot::Start() { StartCoroutine(Idle()); }

engine::Routine TurtleFoot::Idle() {
    while (true) {
        auto anim = GetComponent<engine::Animation>();
        const float length = anim && anim->clip() ? anim->clip()->length() : 0.0f;
        co_await Treatments::Wait(length + engine::Random::Range(0.0f, kTurtleIdleGap));
        // Looked up again after the wait, so an Animation removed or replaced meanwhile is
        // respected.
        anim = GetComponent<engine::Animation>();
        if (anim) anim->Play();
    }
}

} // namespace Pawlo
