// The walking test's routine (see the header) and its two hooks.
#include "games/plant_lab/kit/RunSimmulator.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/kit/Lane.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

namespace Gruvio {

namespace {

// Walks a test plant along a lane by moving a target point toward the current waypoint each frame.
// The two hooks live in one function-local static, are read by the Run coroutine when needed, and
// are emptied by the process state reset. Run ends for good when the plant, the lane or a waypoint
// is missing.
struct SimulatorHooks {
    RunSimmulator::MakePlant make;
    RunSimmulator::FollowPosition follow;
};

SimulatorHooks& SimulatorHooksNow() {
    static SimulatorHooks hooks;
    return hooks;
}

// The constant exists for its initialiser, which registers the reset as the program loads.
const bool kSimulatorHooksReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "walking test: its hooks", [] { SimulatorHooksNow() = {}; });

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float len = glm::length(d);
    // Arriving returns the exact waypoint, so the point never overshoots; the zero-length test
    // also keeps the division below valid. With 10 units to go and a step of 0.1, the point moves
    // 0.1.
    if (len <= maxStep || len <= 0.0f) return to;
    return from + d / len * maxStep;
}

} // namespace

void RunSimmulator::SetMakePlant(MakePlant make) { SimulatorHooksNow().make = std::move(make); }
void RunSimmulator::SetFollowPosition(FollowPosition follow) { SimulatorHooksNow().follow = std::move(follow); }

void RunSimmulator::Start() { StartCoroutine(Run()); }

engine::Routine RunSimmulator::Run() {
    co_await engine::NextFrame();
    _plant = SimulatorHooksNow().make ? SimulatorHooksNow().make() : nullptr;
    _lane = GetComponent<Lane>();
    if (!_plant) {
        engine::Debug::LogWarning(kNoPlantLog);
        co_return;
    }
    auto first = _lane ? _lane->Play(*_plant->transform()) : nullptr;
    if (!first) {
        engine::Debug::LogWarning(kNoLaneLog);
        co_return;
    }
    _plant->transform()->SetPosition(first->position());
    // The target starts where the plant stands, so the first step begins at the waypoint.
    _target = _plant->transform()->position();
    co_await engine::NextFrame();
    for (;;) {
        if (!_plant || !_lane) co_return; // the plant or the lane went with its scene
        auto w = _lane->Play(*_plant->transform());
        if (!w) co_return;
        _target = MoveTowards(_target, w->position(), maxSpeed * engine::Time::deltaTime());
        if (SimulatorHooksNow().follow) SimulatorHooksNow().follow(*_plant, _target);
        else _plant->transform()->SetPosition(_target);
        co_await engine::NextFrame();
    }
}

} // namespace Gruvio
