// The plant's behaviour at the cloning machine (see the header).
#include "games/plant_lab/stations/CharacterCloningMachineController.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Vector3;
using State = CharacterCloningMachineController::CloningState;

namespace {

using Base = CharacterCloningMachineController::MachineState;

// The result is null without a plant or without its reactor. The pointer is borrowed from the
// plant, so callers fetch it again at each use and test it first.
CharacterReactor* Reactor(CharacterCloningMachineController& c) {
    const auto& plant = c.character();
    return plant && plant->characterReactor ? plant->characterReactor.get() : nullptr;
}

Vector3 Turned(float degrees) { return engine::Quat::AngleAxis(degrees, engine::Vec3::forward) * engine::Vec3::right; }

struct ExitingScene : Base {
    ExitingScene() : Base(State::ExitingScene) {}
    bool IsInterestedInBeingActive() override { return controller->isLoadingScene && controller->isLoadingScene(); }
};

struct AllSeedlingsOut : Base {
    AllSeedlingsOut() : Base(State::AllSeedlingsOut) {}
    bool _happy = false;
    float _lastTouchTime = 0.0f;
    // Any value below 0 means that no finger is on the wheel. Update writes the time only while
    // this is negative, so it keeps the moment the touch began, while _lastTouchTime moves on each
    // tick of the touch.
    float _touchStartTime = -42.0f;
    bool IsInterestedInBeingActive() override {
        return controller->patchManager && !controller->patchManager->patches().empty() &&
               controller->patchManager->AllSeedlingsPopped();
    }
    void Start() override {
        _happy = false;
        if (auto r = Reactor(*controller); r && controller->character())
            r->LookAtThenReact(controller->character()->transform()->position() + Vector3(4.0f, 0.0f, 2.0f),
                               ReactionEnum::SpawnSeed, 1.0f, 2.0f, 1.0f, -1.0f, false);
    }
    void Update() override {
        auto& c = *controller;
        const float now = c.hooks.Now();
        if (c.wheel && c.wheel->HasTouch()) {
            if (_touchStartTime < 0.0f) _touchStartTime = now;
            _lastTouchTime = now;
        } else {
            _touchStartTime = -42.0f;
        }
        const float t = now - startTime;
        if (!c.character()) return;
        // This branch runs once per start, and _happy then opens the way to the wheel branch. If a
        // long frame jumps from 4.9 to 7.5 seconds, the happy reaction still comes first and the
        // wheel follows on the next tick.
        if (t > 5.0f && !_happy) {
            if (auto r = Reactor(c))
                r->LookAtThenReact(r->currentReaction.GetLookAt(), ReactionEnum::StationLike, 0, 0, 0, -1, false);
            if (c.patchManager)
                c.patchManager->LookAt(c.character()->transform()->position() +
                                           c.character()->transform()->forward() * 5.0f,
                                       -1.0f, -1.0f);
            _happy = true;
        } else if (t > 7.0f && c.wheel && c.patchManager) {
            const Vector3 w = c.wheel->transform()->position();
            // Only the x part of the turned vector is used, so the target swings from side to
            // side: at 0 spins it is 2 to the right of the wheel, at half a spin 2 to the left.
            const Vector3 v = Turned(360.0f * c.wheel->wheelSpins);
            c.patchManager->LookAt({w.x + 2.0f * v.x, w.y, w.z + 3.0f}, _lastTouchTime, _touchStartTime);
        }
    }
};

struct LookingAtSeedling : Base {
    LookingAtSeedling() : Base(State::LookingAtSeedling) {}
    engine::Ref<CloningMachineSeedlingPatch> _patchLookingAt;
    bool IsInterestedInBeingActive() override {
        const float now = controller->hooks.Now();
        // Without a held patch the question is whether to start: a seedling was touched within the
        // last 4 seconds. Once Start has taken a patch, the question is whether to go on, which
        // holds for 5 seconds from the start.
        if (!_patchLookingAt)
            return controller->patchManager && now - controller->patchManager->GetSeedlingLastInteractionTime() < 4.0f;
        return now - startTime < 5.0f;
    }
    void Start() override {
        _patchLookingAt = controller->patchManager ? controller->patchManager->GetLastInteractedSeedling() : nullptr;
        if (auto r = Reactor(*controller); r && _patchLookingAt)
            r->LookAtThenReact(_patchLookingAt->transform()->position(), ReactionEnum::StationLike, 0.0f, 1.0f, 0.5f,
                               3.0f, false);
    }
    // The patch has to be dropped here. If it stayed, the test above would keep measuring from the
    // old startTime and the state could not start again.
    void End(bool) override { _patchLookingAt = nullptr; }
};

struct LookingAtWheel : Base {
    LookingAtWheel() : Base(State::LookingAtWheel) {}
    bool IsInterestedInBeingActive() override {
        return controller->wheel && std::abs(controller->wheel->GetAngularSpeed()) > 30.0f;
    }
    void Update() override {
        auto& c = *controller;
        auto r = Reactor(c);
        if (!r || !c.wheel) return;
        // The target circles at radius 2 around a point offset from the wheel, half a turn against
        // the spin for each full turn of the wheel.
        const Vector3 at = c.wheel->transform()->position() + Vector3(-1.0f, 4.0f, 4.0f) +
                           2.0f * Turned(-180.0f * c.wheel->wheelSpins);
        const float weight = 0.2f + 0.8f * std::clamp(4.0f * c.wheel->GetAngularSpeed(), 0.0f, 1.0f);
        r->LookAt(at, 0.5f, weight, 0.5f, false);
    }
    void End(bool) override {
        if (auto r = Reactor(*controller))
            r->LookAtThenReact(r->currentReaction.GetLookAt(), ReactionEnum::Eat, 1.0f, 0.0f, 0.0f, 4.0f, false);
    }
};

} // namespace

void CharacterCloningMachineController::Setup() {
    // The order in this array is the priority, since CheckStateChange takes the first state that
    // wants to run. Idle is the plain base state, whose interest is always false, so it never
    // becomes _state.
    _statePriorityOrder = {std::make_unique<ExitingScene>(), std::make_unique<AllSeedlingsOut>(),
                           std::make_unique<LookingAtSeedling>(), std::make_unique<LookingAtWheel>(),
                           std::make_unique<MachineState>(CloningState::Idle)};
    for (auto& s : _statePriorityOrder) s->controller = this;
    _state = nullptr;
}

void CharacterCloningMachineController::Tick() {
    if (_state) {
        if (!_state->IsInterestedInBeingActive()) {
            // A state that CheckStateChange ended for a higher one is still in _state on the next
            // tick. The old flag is read first so that End is not called a second time.
            const bool ended = _state->_calledEnd;
            _state->_calledEnd = true;
            if (!ended) _state->End(false);
        } else if (!_state->HasEnded()) {
            _state->Update();
        }
    }
    CheckStateChange();
}

void CharacterCloningMachineController::CheckStateChange() {
    const bool running = _state && !_state->HasEnded();
    for (auto& s : _statePriorityOrder) {
        // Reaching the running state means that none above it wants to run. The states below it
        // are not asked.
        if (running && s.get() == _state) return;
        if (!s->IsInterestedInBeingActive()) continue;
        if (running) {
            // Only the old state is ended here. It stays in _state with its flag set, so the next
            // check sees nothing running and starts the first state that wants to run at that
            // time.
            _state->_calledEnd = true;
            _state->End(false);
            return;
        }
        _state = s.get();
        _state->startTime = hooks.Now();
        _state->_calledEnd = false;
        _state->Start();
        return;
    }
    // This is reached only when nothing is running and no state wants to start.
    _state = nullptr;
}

} // namespace Gruvio
