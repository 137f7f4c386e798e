// StationManager: the one master that owns the stations. It keeps the current and the previous
// station and the current group, switches stations (Select), steps along the row of main
// stations (SelectStationWithDeltaIndex: from the door a step of +1 moves two, past the door's
// empty corner), hands the presses that reach the station level to StationDragging, enters and
// leaves the restaurant, and tells listeners of each change of station (onStationSelect).
//
// The screen-wide fade of a transition and of the way out is the scene's FadeQuad; the touch
// dispatcher is switched off while leaving.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationDragging.h"

#include "games/kit/STTouch.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API StationManager : public MasterBehaviour {
public:
    StationManager() = default;
    StationManager(const StationManager& o) : MasterBehaviour(o), startingStation(o.startingStation) {}

    StationType startingStation = StationType::Door;
    // Authored with every station; split at set-up into the groups, then the current group's.
    std::vector<Station*> stations;
    // Two at least: 0 takes the main stations, 1 the sub-stations.
    std::vector<std::shared_ptr<StationGroup>> stationGroups;
    std::shared_ptr<StationDragging> stationDragging;
    // Colours of the fades (the transitions' colour table is authored data).
    engine::Color departureColor{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color transitionColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::vector<std::function<void()>> onStationSelect;

    void SetStationSetup();
    // Refused (logged) for a type no station carries; nothing while transitioning or locked.
    bool Select(StationType type, bool animateTransition);
    void SelectStationWithDeltaIndex(int deltaIndex, float speedFactor);
    void PressLeftButton() { SelectStationWithDeltaIndex(-1, 1.0f); }
    Station* GetStation(StationType type) const;
    StationGroup* StationTypeToStationGroup(StationType type) const;

    Station* station() const { return _station; }
    Station* prevStation() const { return _prevStation; }
    StationGroup* stationGroup() const { return _stationGroup; }
    StationType type() const { return _station ? _station->type : StationType::None; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool IsExitingRestaurant() const { return _exitRestaurant; }
    bool IsEnteredRestaurant() const { return _enteredRestaurant; }
    void LockStationChange() { _isStationLocked = true; }
    void UnlockStationChange() { _isStationLocked = false; }

    void EnterRestaurant();
    // Once: the fade to the departure colour, touch off, the current station ended.
    void ExitRestaurant();
    // The way out was refused: the restaurant shows again with touch on.
    void ResumeAfterRefusedExit();

    void OnStationStart();
    void OnStationUpdate();
    void OnStationEnd();

    // The touch dispatcher's callback at the station level.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);

    void Init() override;
    void Setup() override;
    void LateSetup() override;
    void Unsetup() override;

private:
    Station* _station = nullptr;
    Station* _prevStation = nullptr;
    StationGroup* _stationGroup = nullptr;
    bool _exitRestaurant = false;
    bool _enteredRestaurant = false;
    bool _isTransitioning = false;
    bool _isStationLocked = false;
    bool _isDraggingEnabled = true;
    bool _subscribed = false;
    GamesKit::Zuduze::STTouchRef _touch;
};

} // namespace Maroki
