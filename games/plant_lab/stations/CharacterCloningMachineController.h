// CharacterCloningMachineController: what the plant does at the cloning machine. Five states, the
// highest first: ExitingScene (the station loads another scene), AllSeedlingsOut (every patch has
// popped: it looks up happily, then watches the wheel with the seedlings), LookingAtSeedling (a
// seedling grew lately: it looks and likes it), LookingAtWheel (the wheel turns faster than 30
// degrees per second: it follows the spokes, and eats the sight when it stops) and Idle (never
// wanted). A running state is ended first when a higher one wants to run; the higher one starts on
// the tick after.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSceneController.h"
#include "games/plant_lab/stations/CloningMachine.h"
#include "games/plant_lab/stations/CloningSeedlingPatch.h"

#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterCloningMachineController : public CharacterSceneController {
public:
    enum class CloningState {
        Idle = 0,
        LookingAtWheel = 1,
        LookingAtSeedling = 2,
        AllSeedlingsOut = 3,
        ExitingScene = 4
    };

    struct MachineState {
        explicit MachineState(CloningState s) : state(s) {}
        virtual ~MachineState() = default;
        float startTime = 0.0f;
        CharacterCloningMachineController* controller = nullptr;
        CloningState state;
        bool _calledEnd = false;
        virtual bool IsInterestedInBeingActive() { return false; }
        virtual void Start() {}
        virtual void Update() {}
        virtual void End(bool) {}
        bool HasEnded() const { return _calledEnd; }
    };

    engine::Ref<CloningMachineSeedlingPatchManager> patchManager;
    engine::Ref<CloningMachineWheel> wheel;
    CloningStationHooks hooks;
    // The station is loading another scene.
    std::function<bool()> isLoadingScene;

    void Setup() override;
    void Tick() override;
    void CheckStateChange();
    // The current state (Idle when none runs).
    CloningState currentState() const { return _state ? _state->state : CloningState::Idle; }
    bool stateRunning() const { return _state && !_state->HasEnded(); }

private:
    std::array<std::unique_ptr<MachineState>, 5> _statePriorityOrder;
    MachineState* _state = nullptr;
};

} // namespace Gruvio
