// The evolution cut-scene's steps (see the header).
#include "games/plant_lab/plants/EvolutionFlow.h"

#include "engine/core/Debug.h"

#include <cmath>

namespace Gruvio {

// Runs a timed state machine moved from two sides: Step lets time carry it on, while Evolve,
// OnSeedShouldSpawn, SeedWasClicked and SeedWasOpened move it when the scene reports something.
// State changes go through SetState, which restarts the timer, so a wait counts from entry to its
// state. Evolve starts only from None and locks input; the lock lifts once the seed idles, returns
// with the tap, and lifts again when the fade ends.
bool EvolutionFlow::Evolve(SeedType seed) {
    if (_state != FlowState::None) return false;
    _seedType = seed;
    _lockInput = true;
    _opened = false;
    SetState(FlowState::ZoomIn);
    Sound("evoStartAnticipation");
    return true;
}

bool EvolutionFlow::OnSeedShouldSpawn(int spawnType) {
    if (_hasSeed) return false;
    if (spawnType != static_cast<int>(EvoSeedSpawnType::Spit) &&
        spawnType != static_cast<int>(EvoSeedSpawnType::Fart)) {
        engine::Debug::LogWarning("[Evolution] A seed spawn of type " + std::to_string(spawnType) +
                                  " is neither a spit nor a fart: ignored");
        return false;
    }
    Spawn(static_cast<EvoSeedSpawnType>(spawnType));
    return true;
}

// Shared by the scene's request and the timeout in SeedSpawning. Setting _hasSeed here makes later
// requests fail until the fade back clears it.
void EvolutionFlow::Spawn(EvoSeedSpawnType type) {
    _hasSeed = true;
    _spawnType = type;
    Sound("evoAnticipation");
    SetState(FlowState::SeedFlyingIn);
}

void EvolutionFlow::SeedWasClicked() {
    if (_state != FlowState::SeedIdle) return;
    _lockInput = true;
    Sound("evoSeedClicked");
    Sound("evoSequence");
    SetState(FlowState::SeedFlyingDown);
}

void EvolutionFlow::SeedWasOpened() {
    if (_state != FlowState::SeedFlyingDown || !_opened) return;
    Sound("evoTransform");
    SetState(FlowState::PlantScaling);
}

void EvolutionFlow::SetState(FlowState s) {
    _state = s;
    _stateTimer = 0.0f;
}

void EvolutionFlow::Step(float dt) { StepAs(static_cast<int>(_state), dt); }

bool EvolutionFlow::StepAs(int rawState, float dt) {
    if (rawState < 0 || rawState > static_cast<int>(FlowState::Complete)) {
        engine::Debug::LogWarning("[Evolution] The flow was stepped in state " + std::to_string(rawState) +
                                  ", which it does not have: ignored");
        return false;
    }
    // A negative or non-finite step would turn the timer back or spoil it for good, so it adds
    // nothing.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    _stateTimer += dt;
    switch (static_cast<FlowState>(rawState)) {
    case FlowState::None:
    case FlowState::SeedIdle:
    case FlowState::Complete: break;
    case FlowState::ZoomIn:
        if (_stateTimer > zoomInTime) SetState(FlowState::SeedSpawning);
        break;
    case FlowState::SeedSpawning:
        if (_stateTimer > WAIT_AFTER_ZOOM_TIME && !_hasSeed) Spawn(EvoSeedSpawnType::Spit);
        break;
    case FlowState::SeedFlyingIn:
        if (_stateTimer > (_spawnType == EvoSeedSpawnType::Fart ? fartSplineTime : spitSplineTime)) {
            SetState(FlowState::SeedIdle);
            _lockInput = false;
            Sound("evoSeedAppears");
        }
        break;
    case FlowState::SeedFlyingDown:
        if (_stateTimer > flyDownSplineTime + waitAfterFlyDown && !_opened) {
            // Set before the hook runs: it stops the trigger repeating on the next step, and lets
            // SeedWasOpened succeed even when openSeed calls it directly.
            _opened = true;
            // Without a random hook the draw is 0, which gives "open2".
            if (openSeed) openSeed((random ? random() : 0.0f) > 0.5f ? "open1" : "open2");
        }
        break;
    case FlowState::PlantScaling:
        // An unset hook counts as a new type. By default the fade starts after 1.7 + 0.5 = 2.2 s,
        // the chart after 3.2 s.
        if (evolvedIsUnlocked && evolvedIsUnlocked()) {
            if (_stateTimer > plantScaleUpTime + PAUSE_BEFORE_SCALING_UP_TIME) {
                _hasSeed = false;
                SetState(FlowState::FadeOut);
            }
        } else if (_stateTimer > plantScaleUpTime + PAUSE_BEFORE_SCALING_UP_TIME + WAIT_FOR_JINGLE_TIME) {
            Sound("evoEvolveJingle");
            Sound("evoAddToChart");
            // The state changes before dropChart, so the hook already sees Complete.
            SetState(FlowState::Complete);
            if (dropChart) dropChart();
        }
        break;
    case FlowState::FadeOut:
        if (_stateTimer > FADE_OUT_TIME) {
            _lockInput = false;
            SetState(FlowState::None);
        }
        break;
    }
    return true;
}

} // namespace Gruvio
