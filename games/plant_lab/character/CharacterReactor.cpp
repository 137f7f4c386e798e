// The plant's reactor: its requests and its frame step.
#include "games/plant_lab/character/CharacterReactor.h"

#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Gruvio {

namespace {

// Turns a toward b by the fraction t (clamped), the length going linearly from |a| to |b|.
engine::Vector3 CharacterReactorSlerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    // Both points are taken as vectors from the origin: the angle between them is swept evenly
    // while the length changes on its own. Half way from (2, 0, 0) to (0, 4, 0) the result points
    // 45 degrees between the two and has length 3, where a plain lerp would give the shorter (1,
    // 2, 0).
    t = engine::Mathf::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    // A point at the origin has no direction, and dividing by its length would give NaN, so it is
    // approached in a straight line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const engine::Vector3 da = a / la, db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosAngle = engine::Mathf::Clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle < 1e-5f) return a + (b - a) * t;
    engine::Vector3 axis = glm::cross(da, db);
    // Opposite directions have a zero cross product, which cannot be normalized. Any axis
    // perpendicular to da will do then: up gives one unless da is itself vertical, and right
    // covers that case.
    if (glm::length(axis) < 1e-6f) {
        axis = glm::cross(da, engine::Vec3::up);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(da, engine::Vec3::right);
    }
    axis = glm::normalize(axis);
    const engine::Vector3 dir = glm::angleAxis(angle * t, axis) * da;
    return dir * (la + (lb - la) * t);
}

bool CharacterReactorIsIdleReaction(ReactionEnum r) { return r == ReactionEnum::Idle || r == ReactionEnum::IdleLoop; }

} // namespace

void ReactionParams::Set(const engine::Vector3& lookAt_, const engine::Ref<engine::Transform>& lookAtTransform_,
                         ReactionEnum reaction_, float initialDelay_, float totalTimeToLookAtTarget_,
                         float totalLookAtWeight_, float autoStopAfterXSeconds_, bool lockMovement_) {
    lookAt = lookAt_;
    lookAtTransform = lookAtTransform_;
    reaction = reaction_;
    initialDelay = initialDelay_;
    totalTimeToLookAtTarget = totalTimeToLookAtTarget_;
    totalLookAtWeight = totalLookAtWeight_;
    autoStopAfterXSeconds = autoStopAfterXSeconds_;
    lockMovement = lockMovement_;
    callTime = engine::Time::time();
    // Repeating a request on an active record moves callTime but keeps startCallTime. The initial
    // delay thus counts from the first request, while the auto stop counts from the latest: calls
    // every 0.5 s with a delay of 1 s still start after 1 s.
    if (!active) startCallTime = callTime;
    active = true;
}

// Set stamps the target with the current time, so a request that waited as pending has its delay
// and auto stop counted from the hand-over. The target must be inactive beforehand, or it keeps
// its old startCallTime.
void ReactionParams::CopyParamsTo(ReactionParams& target) {
    active = false;
    target.Set(lookAt, lookAtTransform, reaction, initialDelay, totalTimeToLookAtTarget, totalLookAtWeight,
               autoStopAfterXSeconds, lockMovement);
}

CharacterReactor::CharacterReactor(engine::Ref<CharacterPlant> plant_) : plant(std::move(plant_)) {}

void CharacterReactor::LookAtThenReact(const engine::Vector3& lookAt,
                                       const engine::Ref<engine::Transform>& lookAtTransform, ReactionEnum reaction,
                                       float initialDelay, float totalTimeToLookAtTarget, float totalLookAtWeight,
                                       float autoStopAfterXSeconds, bool lockMovement) {
    // An evolution in progress would take every request here; the lab has no evolution flow yet.
    // An idle breaker over the running idle loop is the animator's alone and fills no record, so it
    // leaves the state as it is: a reactor going to look at with no reaction would look on forever.
    CharacterAnimator* animator = plant ? plant->characterAnimator.get() : nullptr;
    if (reaction == ReactionEnum::Idle && animator && animator->IsPlaying() && animator->IsLoopingIdle()) {
        animator->AnimateIdleBreaker();
        return;
    }
    if (_state == State::None) {
        _state = State::GoingToLookAt;
        _lookAtTargetTime = 0;
    }
    ReactionParams* record = &currentReaction;
    // While something is stopping, the current record still describes it, so the new request goes
    // to the pending slot. There is one slot: a later request overwrites an earlier one.
    if (_state == State::StoppingReaction || _state == State::StoppingLookAt || _state == State::FinishedStopping) {
        record = &pendingReaction;
    } else if (_state == State::Reacting && currentReaction.reaction != reaction) {
        StopReaction();
        record = &pendingReaction;
    }
    record->Set(lookAt, lookAtTransform, reaction, initialDelay, totalTimeToLookAtTarget, totalLookAtWeight,
                autoStopAfterXSeconds, lockMovement);
}

void CharacterReactor::React(ReactionEnum reaction, float initialDelay, float autoStopAfterXSeconds,
                             bool lockMovement) {
    // Passing the smoothed point back in leaves the look where it is. With a look time of 0 the
    // first tick after the delay already moves on to LookAtToIdle.
    LookAtThenReact(_lookAtPos, nullptr, reaction, initialDelay, 0, 0, autoStopAfterXSeconds, lockMovement);
}

void CharacterReactor::LookAt(const engine::Vector3& point, float initialDelay, float totalLookAtWeight,
                              float autoStopAfterXSeconds, bool lockMovement) {
    // A plain look may replace another plain look, but it must not overwrite the target of a
    // reaction still on its way.
    if ((_state != State::None && _state != State::GoingToLookAt) || currentReaction.reaction != ReactionEnum::None)
        return;
    LookAtThenReact(point, nullptr, ReactionEnum::None, initialDelay, 0.5f, totalLookAtWeight, autoStopAfterXSeconds,
                    lockMovement);
}

void CharacterReactor::StopReaction() {
    // -1 switches the auto stop off, otherwise Tick would ask for the same stop again on every
    // frame until the state is left. In the None and stopping states this is the call's sole
    // effect.
    currentReaction.autoStopAfterXSeconds = -1;
    if (_state == State::GoingToLookAt || _state == State::LookAtToIdle) {
        _state = State::StoppingLookAt;
    } else if (_state == State::Reacting) {
        if (plant && plant->characterAnimator) plant->characterAnimator->FadeOut();
        TransitionToState(State::StoppingReaction);
    }
}

// The delay counts from callTime, not from now: for a request made at 10 s, a call with 3 at 12 s
// stops it just after 13 s. A negative delay cancels the auto stop.
void CharacterReactor::StopReaction(float delay) { currentReaction.autoStopAfterXSeconds = delay; }

bool CharacterReactor::CanIdle() const {
    CharacterAnimator* animator = plant ? plant->characterAnimator.get() : nullptr;
    if (animator && !(animator->IsIdling() || !animator->IsPlaying())) return false;
    const ReactionEnum current = currentReaction.reaction;
    // A plain look on its way blocks idling although its reaction is None, hence the extra test of
    // the state.
    if (!(CharacterReactorIsIdleReaction(current) || (current == ReactionEnum::None && _state != State::GoingToLookAt)))
        return false;
    return !pendingReaction.active || CharacterReactorIsIdleReaction(pendingReaction.reaction);
}

void CharacterReactor::TransitionToState(State next) {
    _state = next;
    CharacterAnimator* animator = plant ? plant->characterAnimator.get() : nullptr;
    if (next == State::Reacting && currentReaction.lockMovement && animator) {
        // The mask has to be read before it is replaced, since StoppingReaction puts this saved
        // value back.
        _savedMaskType = static_cast<int>(animator->GetMaskType());
        animator->SetMaskType(CharacterMaskType::None);
    } else if (next == State::StoppingReaction && currentReaction.lockMovement && animator) {
        animator->SetMaskType(static_cast<CharacterMaskType>(_savedMaskType));
    } else if (next == State::GoingToLookAt) {
        _lookAtTargetTime = 0;
    }
}

void CharacterReactor::Tick() {
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    CharacterAnimator* animator = plant ? plant->characterAnimator.get() : nullptr;
    CharacterLookAt* lookAt = plant ? plant->lookAt.get() : nullptr;
    // Read once before the switch, so an animation started during this tick is first seen by the
    // Reacting case on the next one.
    const bool animating = animator && animator->IsPlaying();
    bool checkAutoStop = true;
    switch (_state) {
    case State::None: break;
    case State::GoingToLookAt: {
        if (now - currentReaction.startCallTime < currentReaction.initialDelay) {
            // The auto stop waits for the delay, yet its clock already runs from the call. With a
            // delay of 3 s and an auto stop of 2 s, the look is stopped on the first tick after
            // the delay.
            checkAutoStop = false;
            break;
        }
        // At 7 per second a full weight of 1 takes about 0.14 s. MoveTowards ends exactly on its
        // target, which the equality test below relies on.
        _lookAtWeight = engine::Mathf::MoveTowards(_lookAtWeight, currentReaction.totalLookAtWeight, 7.0f * dt);
        const engine::Vector3 target = currentReaction.GetLookAt();
        // The fraction is of the distance that remains: at 60 frames per second a third of it each
        // frame, and from 0.05 s per frame the whole of it at once.
        _lookAtPos = CharacterReactorSlerp(_lookAtPos, target, 20.0f * dt);
        // The look time counts only near the target, so a fast moving one holds the reaction back
        // until the look has caught up to within 1 unit.
        if (glm::length(_lookAtPos - target) > 1.0f) _lookAtTargetTime = 0;
        // With no reaction to go on to, a plain look stays in this branch until it is stopped,
        // whatever its look time.
        if (currentReaction.reaction == ReactionEnum::None ||
            _lookAtTargetTime < currentReaction.totalTimeToLookAtTarget) {
            if (_lookAtWeight == currentReaction.totalLookAtWeight) _lookAtTargetTime += dt;
            if (lookAt) lookAt->LookAtPosition(_lookAtPos, _lookAtWeight, -1);
        } else {
            _state = State::LookAtToIdle;
        }
        break;
    }
    case State::LookAtToIdle: {
        _lookAtWeight = engine::Mathf::MoveTowards(_lookAtWeight, 0.0f, 10.0f * dt);
        // The look-at part may still be busy after the weight has reached 0. It keeps being driven
        // with that weight until it reports that it is done, so that the animation does not start
        // over a look.
        if (_lookAtWeight != 0 || (lookAt && lookAt->doingLookAt)) {
            if (lookAt) lookAt->LookAtPosition(_lookAtPos, _lookAtWeight, -1);
            break;
        }
        TransitionToState(State::Reacting);
        if (lookAt) lookAt->Stop(0);
        if (animator) animator->Play(currentReaction.reaction);
        if ((currentReaction.reaction == ReactionEnum::Hello || currentReaction.reaction == ReactionEnum::HelloJump) &&
            plant && plant->characterVoice)
            plant->characterVoice->PlayVoice(CharacterVoice::VoiceEffect::uniqueCall, false);
        break;
    }
    case State::Reacting:
        // An animation that ended by itself ends its reaction too, as a stopped one does, so that the
        // plant may idle and look again.
        if (!animating) {
            _state = State::None;
            currentReaction.active = false;
            currentReaction.reaction = ReactionEnum::None;
            pendingReaction.active = false;
            pendingReaction.reaction = ReactionEnum::None;
        }
        break;
    case State::StoppingReaction:
        // The idle loop counts as stopped, because the animator goes on playing it and waiting for
        // silence would hold the state here. The order of the tests also covers a missing
        // animator, for which animating is false.
        if (!animating || animator->IsLoopingIdle()) _state = State::FinishedStopping;
        break;
    case State::StoppingLookAt:
        _lookAtWeight = engine::Mathf::MoveTowards(_lookAtWeight, 0.0f, 20.0f * dt);
        if (lookAt) lookAt->LookAtPosition(_lookAtPos, _lookAtWeight, -1);
        if (_lookAtWeight == 0) {
            if (lookAt) lookAt->Stop(0);
            _state = State::FinishedStopping;
        }
        break;
    case State::FinishedStopping:
        // Cleared before the copy below, so that Set takes the request as new and starts its
        // initial delay now.
        currentReaction.active = false;
        if (pendingReaction.active) {
            pendingReaction.CopyParamsTo(currentReaction);
            pendingReaction.reaction = ReactionEnum::None;
            // The state is assigned directly here, without TransitionToState, so the look time
            // must be reset by hand.
            _lookAtTargetTime = 0;
            _state = State::GoingToLookAt;
        } else {
            _state = State::None;
            currentReaction.reaction = ReactionEnum::None;
        }
        break;
    }
    // The state is tested after the switch, so a reaction that ended in this tick is not stopped
    // again. An auto stop of 0 fires as soon as the clock has moved past the call, a negative one
    // not at all.
    if (checkAutoStop && _state != State::None && currentReaction.autoStopAfterXSeconds >= 0 &&
        now - currentReaction.callTime > currentReaction.autoStopAfterXSeconds)
        StopReaction();
}

} // namespace Gruvio
