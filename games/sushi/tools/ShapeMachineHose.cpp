// The rice hose, at the roll mat and on the shape machine (see the header).
#include "games/sushi/tools/ShapeMachineHose.h"

#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/kit/touch/STTouch.h"
#include "games/kit/tween/CurveExtensions.h"
#include "games/kit/tween/SoftClamp.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

// The switch picks one of two separate set-ups. With the machine's hose the return leaves the roll
// mat durations at zero, which is harmless because Tick splits on the same switch before it reads
// them.
void ShapeMachineHose::Setup() {
    ShapeToolGUI::Setup();
    if (interactWithShapeMachine) {
        MachineSetup();
        return;
    }
    using GamesKit::AnimationCurveExtensions;
    _spawnRiceThroughAnimationDownDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationDownCurve);
    _spawnRiceThroughAnimationLoopDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationLoopCurve);
    _spawnRiceThroughAnimationUpDuration = AnimationCurveExtensions::Duration(spawnRiceThroughAnimationUpCurve);
    _spawnRiceThroughAnimationDownEndHeight = AnimationCurveExtensions::EndValue(spawnRiceThroughAnimationDownCurve);
    // Tick writes this world position plus an offset, so the hose must already stand at its rest
    // place when Setup runs.
    _spawnRiceOriginalPosition = transform()->position();
}

// Each phase has its own clock and a negative one is idle. Between calls at most one of the three
// is zero or more, since each hand-over resets the old clock as it starts the next.
bool ShapeMachineHose::IsUsedByRollingTool() const {
    return _spawnRiceDownTime >= 0.0f || _spawnRiceLoopTime >= 0.0f || _spawnRiceUpTime >= 0.0f;
}

void ShapeMachineHose::SpawnRiceStart(OnSpawnRice onSpawnRice) {
    if (!IsUsedByRollingTool()) {
        _spawnRiceDownTime = 0.0f;
        _onSpawnRiceDelegate = std::move(onSpawnRice);
        return;
    }
    // The callback passed in is dropped here as well; the one from the first start stays in use.
    if (_spawnRiceUpTime < 0.0f) return; // going down or looping: nothing changes
    const float height = spawnRiceThroughAnimationUpCurve.Evaluate(_spawnRiceUpTime);
    float time = 0.0f;
    // Looking the present height up on the down curve lets the hose turn round without a jump. If
    // that curve does not reach the height, the hose goes on rising and the new callback is not
    // kept.
    if (GamesKit::AnimationCurveExtensions::FindFirstTimeOfValue(spawnRiceThroughAnimationDownCurve, height, time)) {
        _spawnRiceDownTime = time;
        _spawnRiceLoopTime = -1.0f;
        _spawnRiceUpTime = -1.0f;
        _onSpawnRiceDelegate = std::move(onSpawnRice);
    }
}

// Only raises a flag that Tick reads at the end of a loop and then clears, so it has to come again
// before each Tick. The callback passed in is ignored in favour of the one kept at the start.
void ShapeMachineHose::SpawnRiceUpdate(const OnSpawnRice&) { _riceButtonHold = true; }

void ShapeMachineHose::Tick() {
    ShapeToolGUI::Tick();
    const float raw = FrameTimes::Current().deltaTime;
    if (interactWithShapeMachine) {
        // A long frame swings the chain no further than a quarter second would.
        MachineTick(std::isfinite(raw) ? std::clamp(raw, 0.0f, 0.25f) : 0.0f);
        return;
    }
    // A frame time that is not finite, or is below zero, counts as no time, so the clocks cannot
    // run backwards or turn into NaN.
    const float dt = std::isfinite(raw) ? std::max(raw, 0.0f) : 0.0f;
    bool ran = false;
    float offset = 0.0f;
    // The three phases are tested in order, so one that ends hands over within the same Tick. With
    // a down curve of 0.5 s, a clock at 0.49 and a frame of 0.02, down ends at 0.51, the loop
    // starts at 0 and at once moves to 0.02, and its offset replaces the down one.
    if (_spawnRiceDownTime >= 0.0f) {
        ran = true;
        _spawnRiceDownTime += dt;
        offset = spawnRiceThroughAnimationDownCurve.Evaluate(_spawnRiceDownTime);
        if (_spawnRiceDownTime >= _spawnRiceThroughAnimationDownDuration) {
            _spawnRiceDownTime = -1.0f;
            _spawnRiceLoopTime = 0.0f;
        }
    }
    if (_spawnRiceLoopTime >= 0.0f) {
        ran = true;
        const float previous = _spawnRiceLoopTime;
        _spawnRiceLoopTime += dt;
        offset =
            _spawnRiceThroughAnimationDownEndHeight + spawnRiceThroughAnimationLoopCurve.Evaluate(_spawnRiceLoopTime);
        const float quarter = 0.25f * _spawnRiceThroughAnimationLoopDuration;
        // Compares the clock before and after the step so that the call comes on the one frame
        // that crosses the mark. In a loop of 1 s, a step from 0.24 to 0.26 calls and the next,
        // from 0.26, does not.
        if (previous < quarter && quarter <= _spawnRiceLoopTime && _onSpawnRiceDelegate) {
            auto call = _onSpawnRiceDelegate; // the callback may start the hose again
            call();
        }
        if (_spawnRiceLoopTime >= _spawnRiceThroughAnimationLoopDuration) {
            // The length check keeps fmod from dividing by zero; a loop curve without length goes
            // straight to coming up.
            if (_riceButtonHold && _spawnRiceThroughAnimationLoopDuration > 0.0f) {
                // Keeps the part of the frame that ran past the end, so the bobbing stays even:
                // 1.03 s in a loop of 1 s goes on from 0.03.
                _spawnRiceLoopTime = std::fmod(_spawnRiceLoopTime, _spawnRiceThroughAnimationLoopDuration);
            } else {
                _spawnRiceLoopTime = -1.0f;
                _spawnRiceUpTime = 0.0f;
            }
        }
    }
    // Cleared after the loop has read it and on idle frames too, so an old press cannot buy
    // another loop. Letting go in the middle of a loop still lets that loop finish.
    _riceButtonHold = false;
    if (_spawnRiceUpTime >= 0.0f) {
        ran = true;
        _spawnRiceUpTime += dt;
        offset = spawnRiceThroughAnimationUpCurve.Evaluate(_spawnRiceUpTime);
        if (_spawnRiceUpTime >= _spawnRiceThroughAnimationUpDuration) _spawnRiceUpTime = -1.0f;
    }
    // While idle the transform is left alone. On the frame a phase ends this still runs, so the
    // last offset of the up curve is applied.
    if (ran) transform()->SetPosition(_spawnRiceOriginalPosition + engine::Vector3(0.0f, offset, 0.0f));
}

// [SECTION] The shape machine's own hose ---------------------------------------------------------

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
// The end hangs on springs: softly towards its rest, firmly towards a finger or the squeeze.
constexpr float kRestStiffness = 40.0f, kTargetStiffness = 90.0f, kEndDamping = 9.0f;
// The chain's links: pulled down, slowed, and held at their length in a few passes.
constexpr float kGravity = 9.0f, kChainDamping = 4.0f;
constexpr int kChainPasses = 6;
// ChainTick cuts a frame into steps of at most this length, which keeps the springs steady at low
// frame rates. The longest frame let through, 0.25 s, takes about 30 steps.
constexpr float kStep = 1.0f / 120.0f;
// The squeeze pulls the end this far below its mouth; a finger keeps it within about this of its rest x.
constexpr float kPressedDrop = 0.8f;
constexpr float kSideReach = 0.7f, kSideGive = 0.2f;
// A finger takes the end within this (squared) distance of it.
constexpr float kTouchSqrReach = 0.08f;
// Let go more than this below its rest, the end spits on its own.
constexpr float kPulledDown = 0.5f;

bool IsFinitePoint(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// Takes the present pose as the one the turns and offsets start from, so it must run before the
// first Pose; run again in mid-animation, it would make the moved pose the new start.
void ShapeMachineHose::Limb::Setup() {
    if (!transform) return;
    startPos = transform->localPosition();
    startRot = transform->localRotation();
}

// Works from the stored start, not from the present pose, so repeated calls do not add up. An
// offset of 0.2 in x moves the limb with sign 1 by 0.2 and its partner with sign -1 by -0.2.
void ShapeMachineHose::Limb::Pose(Vector3 offset, float degrees) {
    if (!transform) return;
    transform->SetLocalPosition(startPos + Vector3(offset.x * sign, offset.y, offset.z));
    Pose(degrees);
}

void ShapeMachineHose::Limb::Pose(float degrees) {
    if (!transform) return;
    // The turn is multiplied on the right, so it goes about the limb's own forward axis as it
    // stood at set-up.
    transform->SetLocalRotation(startRot * engine::Quat::AngleAxis(sign * degrees, kForward));
}

void ShapeMachineHose::MachineSetup() {
    using GamesKit::AnimationCurveExtensions;
    _legsAppearAnimationDuration = curves.legsAppear.Duration();
    _legsDisappearAnimationDuration = curves.legsDisappear.Duration();
    _armsPoopAnimationDuration = AnimationCurveExtensions::Duration(curves.armsSpawnFood);
    _suctionPosAnimationDuration = AnimationCurveExtensions::Duration(curves.suctionBulge);
    for (Limb& limb : legs) limb.Setup();
    for (Limb& limb : arms) limb.Setup();
    _legsAppearY = transform()->position().y;
    // Without an end transform the hose's own place serves as the rest, and the simulation still
    // runs.
    _originalPosition = end ? end->position() : transform()->position();
    _endPos = _originalPosition;
    _endVelocity = Vector3(0.0f);
    _target = _originalPosition;
    const Vector3 mouth = holePivot ? holePivot->position() : _originalPosition;
    // Worked out once in world space, so the button's target does not follow the mouth as the end
    // moves.
    _pressedButtonTarget = mouth - Vector3(0.0f, kPressedDrop, 0.0f);
    // The body starts turned away from the front; the squeeze turns it round.
    if (bodyPivot) {
        const float faced = AnimationCurveExtensions::EndValue(curves.bodyAppearRotation);
        // Turning back by the curve's last value makes the full appear turn land on the pose the
        // body was set up in. If the curve ends at 180, the body starts at -180 and the squeeze
        // brings it to 0.
        bodyPivot->SetLocalRotation(bodyPivot->localRotation() * engine::Quat::AngleAxis(-faced, kUp));
        _bodyStartRotation = bodyPivot->localRotation();
    }
    // The chain: from the panel's point down to the end, a little longer than the way between
    // them so that it sags.
    const Vector3 anchor = chainAnchor ? chainAnchor->position() : transform()->position();
    // Kept in the panel part's own space so that ChainTick can turn it back into a world point
    // each frame and follow the wobble.
    _anchorLocal = attachmentPivot ? attachmentPivot->InverseTransformPoint(anchor) : Vector3(0.0f);
    // Counts at least one link, so there are at least two points, the anchor and the end, even
    // when nothing is drawn.
    const int n = std::max(1, static_cast<int>(links.size()));
    _points.assign(n + 1, Vector3(0.0f));
    _pointVelocities.assign(n + 1, Vector3(0.0f));
    for (int i = 0; i <= n; ++i) _points[i] = anchor + (_originalPosition - anchor) * (float(i) / float(n));
    // The 8 percent of slack is shared between the links: over a way of 2.7 with 9 links each may
    // reach 0.324, where a straight chain would need 0.3.
    _linkLength = 1.08f * glm::length(_originalPosition - anchor) / float(n);
    // Until this is set MachineTick does nothing and the end takes no touches, as the points and
    // the rest place are not there yet.
    _machineSetUp = true;
    LayLinks();
}

// Leaves only a mark for the next EndTick, which compares it with the last frame's to tell a
// press, a hold and a release apart.
bool ShapeMachineHose::PressButton() {
    _isPressingButton = true;
    return true;
}

void ShapeMachineHose::ReactToSpawnFood() {
    _spawnRiceDuration = engine::Random::Range(0.5f, 0.8f);
    // Refilling the timer is what ends the readiness for a piece. Until this is called, a held
    // squeeze keeps the timer below zero and asks again on each update.
    _spawnRiceTimer = _spawnRiceDuration;
    // The end kicks back along its up.
    const Vector3 up = end ? end->up() : kUp;
    // The kick has no depth part, so the end stays in its plane. It adds to what is left of an
    // earlier kick.
    _force += 2.0f * Vector3(up.x, up.y, 0.0f);
    // Whoever asked for the piece (the button's press or the end's own squeeze), the arms pump.
    if (_armsPoopAnimationTime < 0.0f) _armsPoopAnimationTime = 0.0f;
}

void ShapeMachineHose::SpawnFoodThroughHole() {
    // An unset stationTransitioning counts as a view at rest; testing it first matters because
    // calling an empty std::function throws. The arms pump below even when no piece was asked for.
    if (interactWithShapeMachine && shaperTool && !(stationTransitioning && stationTransitioning()))
        shaperTool->SpawnFoodThroughHose(foodToSpawnBlueprint);
    if (_armsPoopAnimationTime < 0.0f) _armsPoopAnimationTime = 0.0f;
}

// Marks this frame as squeezed, for MachineTick to count down the timer. A bulge already on its
// way is left to finish, so a long squeeze sends one after another.
void ShapeMachineHose::PressShape() {
    _isPressing = true;
    if (_suctionPosAnimationTime < 0.0f) _suctionPosAnimationTime = 0.0f;
}

// A release asks for a piece only if the timer has already run out; a shorter squeeze gives
// nothing here.
void ShapeMachineHose::UnpressShape() {
    if (_spawnRiceTimer < 0.0f) SpawnFoodThroughHole();
}

Vector3 ShapeMachineHose::TouchToPosition(const STTouch* touch) const {
    if (!touch) return _pressedButtonTarget;
    Vector3 p = touch->ScreenPositionAtDepthOnPlane(transform()->position().z);
    // With no usable point the end's present place becomes the target, so the spring does not tug
    // it anywhere.
    if (!IsFinitePoint(p)) return _endPos;
    const float x0 = _originalPosition.x;
    // The side is split off so that the clamp works on a plain distance and both sides give alike.
    // Only x is limited; the finger's height is taken as it is.
    const float s = p.x < x0 ? -1.0f : 1.0f;
    p.x = x0 + s * GamesKit::SoftClampPositional(std::abs(p.x - x0), {-kSideReach, kSideReach}, kSideGive);
    return p;
}

bool ShapeMachineHose::IsInterestedInTouch(const STTouch& touch) const {
    if (!interactWithShapeMachine) return ShapeToolGUI::IsInterestedInTouch(touch);
    if (!_machineSetUp) return false;
    const Vector3 p = touch.ScreenPositionAtDepthOnPlane(_endPos.z);
    if (!IsFinitePoint(p)) return false;
    const engine::Vector2 d{p.x - _endPos.x, p.y - _endPos.y};
    // The reach is about 0.28, the root of 0.08. A touch 0.2 across and 0.1 up gives 0.05 and is
    // taken; one 0.3 across gives 0.09 and is not.
    return glm::dot(d, d) < kTouchSqrReach;
}

void ShapeMachineHose::OnTouchStart(STTouch& touch) {
    if (!interactWithShapeMachine) return;
    _touchHeld = true;
    EndTouchStart(&touch);
}

// Without a start that set the held flag, updates and ends are ignored.
void ShapeMachineHose::OnTouchUpdate(STTouch& touch) {
    if (!interactWithShapeMachine || !_touchHeld) return;
    const float raw = FrameTimes::Current().deltaTime;
    EndTouchUpdate(&touch, std::isfinite(raw) ? std::clamp(raw, 0.0f, 0.25f) : 0.0f);
}

void ShapeMachineHose::OnTouchEnd(STTouch& touch) {
    if (!interactWithShapeMachine || !_touchHeld) return;
    EndTouchEnd(&touch);
}

void ShapeMachineHose::OnStationEnd() {
    ShapeToolGUI::OnStationEnd();
    if (interactWithShapeMachine && shaperTool) shaperTool->CancelRiceSpawn();
}

void ShapeMachineHose::EndTouchStart(const STTouch* touch) {
    _targetJointEnabled = true;
    _target = TouchToPosition(touch);
    // A new grip calls off a squeeze still running on its own from an earlier tap or pull.
    _forceSpawnOfPiece = false;
}

void ShapeMachineHose::EndTouchUpdate(const STTouch* touch, float dt) {
    _targetJointEnabled = true;
    // The kick shifts the target rather than the end, so the spring carries it out smoothly. A
    // force of 2 at a frame of 1/60 s moves the target by about 0.03.
    _target = TouchToPosition(touch) + _force * dt;
    // Fades the kick by five times the frame's length, about 8 percent at 1/60 s. The clamp stops
    // a frame over 0.2 s from turning it the other way.
    _force -= _force * engine::Mathf::Clamp01(5.0f * dt);
    PressShape();
    // The timer runs in MachineTick, so the piece is asked for on an update after the one in which
    // it fell below zero.
    if (_spawnRiceTimer < 0.0f) SpawnFoodThroughHole();
}

void ShapeMachineHose::EndTouchEnd(const STTouch* touch) {
    _touchHeld = false;
    _targetJointEnabled = false;
    if (_force != Vector3(0.0f)) {
        // What is left of the kick becomes speed, since the target it was shifting no longer pulls
        // the end.
        _endVelocity += Vector3(_force.x, _force.y, 0.0f);
        _force = Vector3(0.0f);
    }
    // The button's release comes without a touch and so does not start a squeeze of its own. With
    // a rest height of 3, a finger letting go at 2.4 does.
    if (touch && (touch->Tapped() || _endPos.y < _originalPosition.y - kPulledDown)) _forceSpawnOfPiece = true;
    UnpressShape();
}

void ShapeMachineHose::EndTick(float dt) {
    // The button's squeeze works the end like a finger without a touch.
    if (_touchHeld) {
        // A finger takes over from the button. With both marks cleared, a button still held
        // afterwards begins again with a fresh start.
        _isPressingButton = _prevIsPressingButton = false;
    } else {
        // Two marks give three cases: only the new one is a press, both are a hold, only the old
        // one is a release. The press frame sets the target but does not squeeze; the countdown
        // begins with the first hold.
        if (_prevIsPressingButton && _isPressingButton) {
            EndTouchUpdate(nullptr, dt);
        } else if (_prevIsPressingButton) {
            EndTouchEnd(nullptr);
            if (_bodyDisappearAnimationTime < 0.0f) {
                _bodyDisappearAnimationTime = 0.0f;
                _bodyAppearAnimationTime = -1.0f;
            }
        } else if (_isPressingButton) {
            EndTouchStart(nullptr);
            _bodyAppearAnimationTime = 0.0f;
            _bodyDisappearAnimationTime = -1.0f;
        }
        _prevIsPressingButton = _isPressingButton;
        // Cleared once copied, so a frame without PressButton reads as a release.
        _isPressingButton = false;
    }
    // A tap, or a pull let go: the end squeezes on its own until it spits.
    if (_forceSpawnOfPiece) {
        PressShape();
        if (stationTransitioning && stationTransitioning()) {
            // The view is moving, so the squeeze is given up and the timer refilled, rather than
            // leaving a piece due on arrival.
            _spawnRiceTimer = _spawnRiceDuration;
            _forceSpawnOfPiece = false;
        } else if (_spawnRiceTimer < 0.0f) {
            // The timer is below zero here, so this does ask for a piece. The wish is dropped
            // after one request, whatever comes of it.
            UnpressShape();
            _forceSpawnOfPiece = false;
        }
    }
    // The body turns to the front and back.
    using GamesKit::AnimationCurveExtensions;
    if (_bodyAppearAnimationTime >= 0.0f) {
        _bodyAppearAnimationTime += dt;
        _bodyAppearRotation = curves.bodyAppearRotation.Evaluate(_bodyAppearAnimationTime);
        if (bodyPivot)
            bodyPivot->SetLocalRotation(_bodyStartRotation * engine::Quat::AngleAxis(_bodyAppearRotation, kUp));
    }
    if (_bodyDisappearAnimationTime >= 0.0f) {
        _bodyDisappearAnimationTime += dt;
        // The curve gives a share of the angle the body had reached, so a short squeeze turns back
        // from where it got to: at 90 degrees, a value of 0.5 gives 45.
        const float angle = curves.bodyDisappearRotation.Evaluate(_bodyDisappearAnimationTime) * _bodyAppearRotation;
        if (bodyPivot) bodyPivot->SetLocalRotation(_bodyStartRotation * engine::Quat::AngleAxis(angle, kUp));
        if (_bodyDisappearAnimationTime >= AnimationCurveExtensions::Duration(curves.bodyDisappearRotation))
            _bodyDisappearAnimationTime = -1.0f;
    }
    // The next rice ball grows inside as the squeeze goes on.
    if (foodPivot) {
        // Timer 0.125 of 0.5 gives a share of 0.75. Past zero the share goes over 1 and is clamped
        // below, so the rice ball stays at its full-grown pose while it waits.
        const float share = _spawnRiceDuration > 0.0f ? 1.0f - _spawnRiceTimer / _spawnRiceDuration : 1.0f;
        const Vector3 v = curves.spawnRiceTransition.Evaluate(engine::Mathf::Clamp01(share));
        if (IsFinitePoint(v)) {
            // The curve's x is the height of the rice ball along its parent's up, its y the width
            // on both sides and its z the scale upwards.
            foodPivot->SetLocalPosition(kUp * v.x);
            foodPivot->SetLocalScale({v.y, v.z, v.y});
        }
    }
}

// The order matters: EndTick decides whether this frame squeezes, the timer follows, then the
// chain moves, and only then are the bulge and the drawn parts placed on its new points.
void ShapeMachineHose::MachineTick(float dt) {
    if (!_machineSetUp) return;
    EndTick(dt);
    // The squeeze counts down; let go, the timer winds back up.
    if (_isPressing) _spawnRiceTimer -= dt;
    else _spawnRiceTimer = engine::Mathf::MoveTowards(_spawnRiceTimer, _spawnRiceDuration, dt);
    // Cleared after the timer has used it, so each frame has to earn its countdown with a new
    // PressShape.
    _isPressing = false;
    // Legs out below the hose's height, tucked in above it.
    const float endY = _endPos.y;
    // The legs count as tucked in only once that animation has ended, so an end that dips again in
    // the middle of a tuck waits for it to finish.
    if (endY < _legsAppearY && _legsDisappeared && _legsAppearAnimationTime < 0.0f) {
        _legsAppearAnimationTime = 0.0f;
        _legsDisappearAnimationTime = -1.0f;
        _legsDisappeared = false;
    } else if (endY >= _legsAppearY && !_legsDisappeared && _legsDisappearAnimationTime < 0.0f) {
        _legsDisappearAnimationTime = 0.0f;
        _legsAppearAnimationTime = -1.0f;
    }
    if (_legsAppearAnimationTime >= 0.0f) {
        _legsAppearAnimationTime += dt;
        const Vector3 v = curves.legsAppear.Evaluate(_legsAppearAnimationTime);
        // The pose reached is kept because the tuck scales it down. Legs called back halfway out
        // thus start from where they are: a height of 0.3 at a curve value of 0.5 is 0.15.
        _legsAppearOffset = {v.x, v.y, 0.0f};
        _legsAppearRot = v.z;
        for (Limb& leg : legs) leg.Pose(_legsAppearOffset, _legsAppearRot);
        if (_legsAppearAnimationTime >= _legsAppearAnimationDuration) _legsAppearAnimationTime = -1.0f;
    }
    if (_legsDisappearAnimationTime >= 0.0f) {
        _legsDisappearAnimationTime += dt;
        const Vector3 v = curves.legsDisappear.Evaluate(_legsDisappearAnimationTime);
        for (Limb& leg : legs) leg.Pose(_legsAppearOffset * v, _legsAppearRot * v.z);
        if (_legsDisappearAnimationTime >= _legsDisappearAnimationDuration) {
            _legsDisappearAnimationTime = -1.0f;
            _legsDisappeared = true;
        }
    }
    if (_armsPoopAnimationTime >= 0.0f) {
        _armsPoopAnimationTime += dt;
        for (Limb& arm : arms) arm.Pose(curves.armsSpawnFood.Evaluate(_armsPoopAnimationTime));
        if (_armsPoopAnimationTime >= _armsPoopAnimationDuration) _armsPoopAnimationTime = -1.0f;
    }
    ChainTick(dt);
    // The bulge runs down the chain.
    if (_suctionPosAnimationTime >= 0.0f) {
        _suctionPosAnimationTime += dt;
        _bulgePosition = GetSuctionPosition(curves.suctionBulge.Evaluate(_suctionPosAnimationTime));
        if (_suctionPosAnimationTime >= _suctionPosAnimationDuration) _suctionPosAnimationTime = -1.0f;
    }
    LayLinks();
}

void ShapeMachineHose::ChainTick(float dt) {
    const int n = static_cast<int>(_points.size()) - 1;
    if (n < 1) return;
    const Vector3 anchor = attachmentPivot ? attachmentPivot->TransformPoint(_anchorLocal) : transform()->position();
    // A frame of 0.02 s runs as two full steps and a rest of about 0.0033. A frame of no time runs
    // none, so the division by h below does not meet zero.
    for (float left = dt; left > 0.0f; left -= kStep) {
        const float h = std::min(left, kStep);
        // The end: on a spring towards its target (or its rest), slowed.
        const Vector3 goal = _targetJointEnabled ? _target : _originalPosition;
        const float k = _targetJointEnabled ? kTargetStiffness : kRestStiffness;
        // The damping is below the critical value for both stiffnesses (about 12.6 for 40 and 19
        // for 90), so the end overshoots and swings before it settles.
        Vector3 pull = k * (goal - _endPos) - kEndDamping * _endVelocity;
        pull.z = 0.0f;
        // Speed is changed before place, and the place uses the new speed; this order keeps a
        // spring from gaining energy step by step as the reverse would.
        _endVelocity += pull * h;
        _endPos += _endVelocity * h;
        // The links between: falling, slowed, then held at their length.
        std::vector<Vector3> before = _points;
        for (int i = 1; i < n; ++i) {
            _pointVelocities[i] += (Vector3(0.0f, -kGravity, 0.0f) - kChainDamping * _pointVelocities[i]) * h;
            _points[i] += _pointVelocities[i] * h;
        }
        // Both ends are set outright and the passes below leave them there; only the points
        // between them give way.
        _points[0] = anchor;
        _points[n] = _endPos;
        for (int pass = 0; pass < kChainPasses; ++pass)
            for (int i = 0; i < n; ++i) {
                const Vector3 d = _points[i + 1] - _points[i];
                const float len = glm::length(d);
                if (len <= 1e-6f || len <= _linkLength) continue; // a hose bends, it does not push
                // The part of the link beyond its length: at 0.30 with a limit of 0.24 it is 0.06.
                // Two free points take 0.03 each; beside a fixed end the free one takes it all.
                const Vector3 fix = d * ((len - _linkLength) / len);
                const bool fixedA = i == 0, fixedB = i + 1 == n;
                // A single link has no free point, so it simply stretches between the anchor and
                // the end.
                if (fixedA && fixedB) continue;
                if (fixedA) _points[i + 1] -= fix;
                else if (fixedB) _points[i] += fix;
                else {
                    _points[i] += 0.5f * fix;
                    _points[i + 1] -= 0.5f * fix;
                }
            }
        for (int i = 1; i < n; ++i) {
            // Depth is laid out evenly from anchor to end, so the chain swings in one sheet and
            // cannot drift towards or away from the view.
            _points[i].z = anchor.z + (_endPos.z - anchor.z) * (float(i) / float(n));
            // Speed is read back from the way really travelled, so motion taken away by the length
            // limit does not build up as hidden speed.
            _pointVelocities[i] = (_points[i] - before[i]) / h;
        }
    }
    // The end is mended first, because the broken points below are laid out afresh on the line to
    // it.
    if (!IsFinitePoint(_endPos)) {
        _endPos = _originalPosition;
        _endVelocity = Vector3(0.0f);
    }
    for (int i = 0; i <= n; ++i)
        if (!IsFinitePoint(_points[i])) {
            _points[i] = anchor + (_endPos - anchor) * (float(i) / float(n));
            _pointVelocities[i] = Vector3(0.0f);
        }
}

void ShapeMachineHose::LayLinks() {
    const int n = static_cast<int>(_points.size()) - 1;
    if (end) {
        end->SetPosition(_endPos);
        // The end hangs from the chain: its up leans along the last link, half way.
        if (n >= 1) {
            // Points from the end up to the point before it, the way its up should lean. A link 30
            // degrees off upright tilts the end by 15.
            const Vector3 d = _points[n - 1] - _points[n];
            const float len = glm::length(d);
            if (len > 1e-4f)
                end->SetRotation(
                    engine::Quat::Slerp(engine::Quat::identity, engine::Quat::FromToRotation(kUp, d / len), 0.5f));
        }
    }
    // Bound by both counts, since the points always hold at least one link even when links is
    // empty.
    for (int i = 0; i < static_cast<int>(links.size()) && i < n; ++i) {
        const Vector3 a = _points[i], b = _points[i + 1];
        const Vector3 d = b - a;
        const float len = glm::length(d);
        const Quaternion r = len > 1e-4f ? engine::Quat::FromToRotation(kUp, d / len) : engine::Quat::identity;
        // Swollen where the bulge runs.
        float swell = 1.0f;
        if (_suctionPosAnimationTime >= 0.0f) {
            const float away = glm::length((a + b) * 0.5f - _bulgePosition);
            // Full at the bulge and gone one and a half links away. With links of 0.2 the reach is
            // 0.3: a middle 0.15 off swells to 1.3, one right on it to 1.6.
            swell = 1.0f + 0.6f * engine::Mathf::Clamp01(1.0f - away / std::max(_linkLength * 1.5f, 1e-3f));
        }
        if (const auto& m = links[i].middle) {
            m->SetPositionAndRotation((a + b) * 0.5f, r);
            // The segment's model is one unit long in its parent's units.
            const auto parent = m->parent();
            const float unit = parent ? std::max(parent->lossyScale().y, 1e-4f) : 1.0f;
            // Dividing by the parent's scale makes the drawn length right in the world: a link of
            // 0.3 under a parent scaled 0.5 needs 0.6. The floor keeps the scale from reaching
            // zero.
            m->SetLocalScale({swell, std::max(len / unit, 1e-3f), swell});
        }
        if (const auto& j = links[i].joint) j->SetPositionAndRotation(a, r);
    }
}

Vector3 ShapeMachineHose::GetSuctionPosition(float u) const {
    const int n = static_cast<int>(_points.size()) - 1;
    if (n < 1) return _endPos;
    const float at = std::isfinite(u) ? engine::Mathf::Clamp01(u) * float(n) : 0.0f;
    // Stops at the last link so that k + 1 stays a valid point. With 5 links, u of 0.5 gives 2.5,
    // halfway between points 2 and 3; u of 1 gives link 4 and a full share, which is point 5.
    const int k = std::clamp(static_cast<int>(std::floor(at)), 0, n - 1);
    return _points[k] + (_points[k + 1] - _points[k]) * engine::Mathf::Clamp01(at - float(k));
}

} // namespace Maroki
