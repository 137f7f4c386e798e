// The plant's look-at part.
#include "games/plant_lab/character/CharacterLookAt.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Gruvio {

// Turns look requests into one world point and a weight that drive a list of bone solvers. A
// request only records its target, weight and start time; Tick later resolves the point, handles
// the timeouts and steps the solvers. Setup has to fill and prepare the solver list first. The
// last resolved point outlives the request, so the solvers still have something to aim at while
// the look is held or fades.
engine::Vector3 OffsetTransform::GetOffsetPosition() const {
    if (!transform) {
        engine::Debug::LogWarning("Missing tranform");
        return offset;
    }
    return transform->position() + offset;
}

namespace {

// The head and the flower of a plant whose template names no solvers: the head turns furthest, the
// flower follows more softly. Neither wanders when idle: a wandering solver never settles, and the
// reactor waits for the look to settle before it reacts.
struct CharacterLookAtDefaultSolver {
    const char* bone;
    float lerpSpeed, clampAngle;
};
constexpr CharacterLookAtDefaultSolver kCharacterLookAtDefaults[] = {
    {"head_jnt_anim", 1.2f, 25.0f},
    {"flower_jnt_anim", 0.8f, 12.0f},
};

} // namespace

void CharacterLookAt::Setup() {
    if (lookAtTransforms.empty() && character) {
        for (const auto& d : kCharacterLookAtDefaults) {
            // A missing bone is skipped, so a plant may end up with one default solver or none.
            auto bone = TransformExtensions::FindRecursively(character->transform(), d.bone, false);
            if (!bone) continue;
            // The namespace is needed: inside this class the plain name finds the LookAtTransform
            // method, not the solver type.
            auto solver = std::make_shared<Gruvio::LookAtTransform>();
            solver->transform = bone;
            solver->lerpSpeed = d.lerpSpeed;
            solver->clampAngle = d.clampAngle;
            lookAtTransforms.push_back(solver);
        }
    }
    for (const auto& s : lookAtTransforms)
        if (s) s->Setup();
}

std::optional<engine::Vector3> CharacterLookAt::GetLookAtPosition() const {
    switch (state) {
    case State::Collider:
        if (colliderToLookAt) return colliderToLookAt->bounds().center;
        return std::nullopt;
    case State::Position: return positionToLookAt;
    case State::Transform: return transformToLookAt.GetOffsetPosition();
    case State::None: break;
    }
    return std::nullopt;
}

// Leaves the caller's value untouched when there is no point.
bool CharacterLookAt::GetLookAtPosition(engine::Vector3& position) const {
    auto p = GetLookAtPosition();
    if (p) position = *p;
    return p.has_value();
}

void CharacterLookAt::LookAtPosition(const engine::Vector3& position, float weight, float autoStop) {
    _setLookAtTime = engine::Time::time();
    _autoStopLookingAfterXSeconds = autoStop;
    positionToLookAt = position;
    state = State::Position;
    _lookAtWeight = weight;
}

// The zero hold time makes Tick skip the hold and start lowering the weight in the same tick.
void CharacterLookAt::StopAtOnce() {
    colliderToLookAt = nullptr;
    transformToLookAt.transform = nullptr;
    _timeToContinueLookAtAfterStop = 0;
    state = State::None;
}

void CharacterLookAt::LookAtTransform(const engine::Ref<engine::Transform>& transform, const engine::Vector3& offset,
                                      float weight, float autoStop) {
    _setLookAtTime = engine::Time::time();
    _autoStopLookingAfterXSeconds = autoStop;
    // A null target counts as a stop without a hold, not as a look at the bare offset.
    if (!transform) {
        StopAtOnce();
    } else {
        transformToLookAt.transform = transform;
        transformToLookAt.offset = offset;
        state = State::Transform;
    }
    _lookAtWeight = weight;
}

void CharacterLookAt::LookAtCollider(const engine::Ref<engine::Collider>& collider, float weight, float autoStop) {
    _setLookAtTime = engine::Time::time();
    _autoStopLookingAfterXSeconds = autoStop;
    if (!collider) {
        StopAtOnce();
    } else {
        colliderToLookAt = collider;
        state = State::Collider;
    }
    _lookAtWeight = weight;
}

// Keeps the weight and the last point, which Tick goes on using during the hold.
void CharacterLookAt::Stop(float timeToContinueLookAtAfterStop) {
    colliderToLookAt = nullptr;
    transformToLookAt.transform = nullptr;
    _timeToContinueLookAtAfterStop = timeToContinueLookAtAfterStop;
    state = State::None;
}

void CharacterLookAt::Tick() {
    if (!shouldUpdate) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // A negative limit disables the timeout. It is tested before the state is read, so an expired
    // request no longer refreshes the last point in this tick.
    if (_autoStopLookingAfterXSeconds >= 0 && now - _setLookAtTime > _autoStopLookingAfterXSeconds) StopAtOnce();
    float target = 0, rate = 0.05f;
    if (state != State::None) {
        // Stamped on each tick with an active request, so the hold is counted from the last such
        // tick, not from when the request was made.
        _lastLookAtTime = now;
        // If the collider is gone, the previous point stays in use.
        if (auto p = GetLookAtPosition()) _lastLookAtPosition = *p;
        target = 1;
        // At a dt of 0.02 the solvers get a step of 0.002 here, against 0.001 when fading.
        rate = 0.1f;
    } else if (now - _lastLookAtTime < _timeToContinueLookAtAfterStop) {
        target = 1;
        rate = 0.1f;
    }
    // The loop has no early exit, because each solver must step even after another reports
    // unsettled. With no solvers the look counts as settled at once.
    bool settled = true;
    for (const auto& s : lookAtTransforms)
        if (s && !s->LookAt(_lastLookAtPosition, target * _lookAtWeight, rate * dt, upVector)) settled = false;
    doingLookAt = !settled;
}

} // namespace Gruvio
