// The cut-scene script (see the header).
#include "games/plant_lab/character/CutSceneLocomotion.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/character/LocomotionIdle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

// Runs a list of scripted actions on the plant one at a time, steering it through the locomotion
// order's position. SetCutscene selects the first action, and each Tick works on the current one
// in a fixed order: delay, look, walk, wait for the end, reaction. NextAction resets the timer and
// steps the index, and Finish hands the plant to the successor once the index passes the list.
void CutSceneLocomotion::SetCutscene(std::shared_ptr<CharacterLocomotionController> nextLocomotion,
                                     std::vector<std::shared_ptr<CutsceneSubSet>> actions) {
    _nextLocomotion = std::move(nextLocomotion);
    _actions = std::move(actions);
    _curActionIndex = -1;
    NextAction();
}

// Height is ignored and no root is taken, so the reach is about 0.32 units: offsets 0.3 and 0 give
// 0.09 and pass, 0.3 and 0.2 give 0.13 and fail.
bool CutSceneLocomotion::HasReachedEnd(const engine::Vector3& splineEnd, const engine::Vector3& plantPos) {
    const float dx = splineEnd.x - plantPos.x, dz = splineEnd.z - plantPos.z;
    return dx * dx + dz * dz < 0.1f;
}

bool CutSceneLocomotion::IsHeightAboveGround(const engine::Vector3& position, float height) {
    auto manager = CollisionManager::Instance();
    if (!manager) return false;
    const FloorInfo floor = manager->GetFloorInfoBelowPosition(position);
    return position.y - floor.point.y > height;
}

// Smooth step starts and ends at zero speed; t = 0.25 gives 0.1875 - 0.03125 = 0.156.
float CutSceneLocomotion::SplineParameterAt(const CutsceneSubSet& action, float t) {
    if (action.timeToSplineCurve) return action.timeToSplineCurve->Evaluate(t);
    return 3.0f * t * t - 2.0f * t * t * t;
}

void CutSceneLocomotion::NextAction() {
    _curTimer = 0.0f;
    ++_curActionIndex;
    // An empty list finishes at once, as index 0 already equals its size.
    if (_curActionIndex >= static_cast<int>(_actions.size())) Finish();
}

void CutSceneLocomotion::Finish() {
    // Before it belongs to a plant a script cannot hand over; its first tick does.
    if (!plant) return;
    // The successor takes the plant, which ends this controller: keep it alive to the end.
    auto self = weak_from_this().lock();
    // Plant, listeners and successor are copied to locals because SetLocomotion ends this
    // controller. Listeners run last, so they find the successor installed.
    auto keep = plant;
    auto listeners = OnComplete;
    auto next = _nextLocomotion ? _nextLocomotion : std::make_shared<LocomotionIdle>();
    keep->SetLocomotion(next);
    for (auto& listener : listeners)
        if (listener) listener();
}

void CutSceneLocomotion::Tick() {
    if (!plant || _curActionIndex < 0) return;
    if (_curActionIndex >= static_cast<int>(_actions.size())) return Finish();
    auto action = _actions[static_cast<size_t>(_curActionIndex)];
    // A null entry is skipped at the cost of one tick.
    if (!action) return NextAction();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = plant->transform()->position();
    // Ordering the plant to its own position holds it still while the delay runs.
    if (action->delay > 0.0f) {
        if (_locomotionOrder) {
            _locomotionOrder->position = p;
            _locomotionOrder->localMovementDirection = {0.0f, 0.0f, 1.0f};
        }
        // The tick that uses up the delay still returns, so walking starts on the next one.
        action->delay -= dt;
        return;
    }
    if (action->lookAt && plant->characterReactor)
        plant->characterReactor->LookAtThenReact(action->lookAt->position() + action->lookAtOffset, nullptr,
                                                 ReactionEnum::None, 0.0f, 200.0f, action->lookAtWeight, -1.0f, false);
    // Without a spline the walking time is ignored and the action goes straight to its reaction.
    if (_curTimer < action->walkingTime && action->spline) {
        _curTimer += dt;
        // A walking time of 0 never gets here, so the fraction is finite.
        const float t = engine::Mathf::Clamp01(_curTimer / action->walkingTime);
        // The second clamp keeps an authored curve that overshoots from leaving the path.
        const float u = engine::Mathf::Clamp01(SplineParameterAt(*action, t));
        if (action->splineToScaleCurve)
            plant->transform()->SetLocalScale(engine::Vector3(action->splineToScaleCurve->Evaluate(u)));
        if (_locomotionOrder) {
            _locomotionOrder->position = action->spline->GetPoint(u * kSplineEnd);
            _locomotionOrder->localMovementDirection = {0.0f, 0.0f, 1.0f};
        }
        return;
    }
    // The plant follows its order and may lag behind the timer, so this test repeats each tick
    // until it arrives.
    if (action->reachEndBeforeNext && action->spline && !HasReachedEnd(action->spline->GetPoint(kSplineEnd), p)) return;
    if (action->reaction != ReactionEnum::None && plant->characterReactor)
        plant->characterReactor->React(action->reaction, 0.0f, action->reactionTime, false);
    // Comes last because after the final action it ends this controller.
    NextAction();
}

void CutSceneLocomotion::UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) {
    if (!canFly || !plant) return;
    const engine::Vector3 p = plant->transform()->position();
    // Either an order that calls for flight or standing over 0.5 above the floor is enough.
    UpdateFlyingState(flyingState, ShouldFlyBasedOnOrder(p) || IsHeightAboveGround(p, 0.5f), p);
}

} // namespace Gruvio
