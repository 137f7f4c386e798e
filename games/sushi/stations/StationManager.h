// StationManager: the one master that owns the stations. It keeps the current and the previous
// station and the current group, switches stations (Select), steps along the row of main
// stations (SelectStationWithDeltaIndex: from the door a step of +1 moves two, past the door's
// empty corner), hands the presses that reach the station level to StationDragging, enters and
// leaves the restaurant, and tells listeners of each change of station (onStationSelect).
//
// Sub-stations are entered by a zoom (TransitionTo): the camera flies towards the point chosen on
// the bench while the scene's FadeQuad covers the screen in the station's colour; once covered,
// the view jumps to the new station and the camera comes back from an offset as the fade clears.
// The touch dispatcher is off while a transition runs and while leaving.
//
// What lies above the stations (the tray, the tools, the interface's buttons, the sounds) is
// reached through `hooks`, which the scene's assembly fills; an empty hook does nothing.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationDragging.h"
#include "games/sushi/stations/StationHubs.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class MagicBackgroundWall;

// The parts above the stations that the stations ask for.
struct GAMES_SUSHI_API StationHooks {
    std::function<bool()> trayIsOpen;
    std::function<void(bool animate)> openTray, closeTray;
    std::function<void(bool show)> showTrayButton;
    std::function<int()> tableFoodCount;
    std::function<void()> moveTableFoodToTray;
    std::function<void()> selectNoTool;
    // Fades the current song out over that many seconds and stops it.
    std::function<void(float seconds)> fadeOutMusic;
    std::function<void(bool show)> showBackButton, showNavigationBar;
    std::function<void(bool show, float startDelay)> showHomeButton;
    std::function<void()> highlightFridgeFoods;
    // The selected tool wants the followed press, and takes it.
    std::function<bool(const GamesKit::Zuduze::STTouch&)> toolWantsTouchFromStation;
    std::function<void(const GamesKit::Zuduze::STTouchRef&)> passTouchToTool;
    std::function<void(bool zoomIn)> playTransitionSound;
    std::function<int()> tutorialCount;
    std::function<void()> increaseTutorialCount;
    // The foods take this station's physics (its plane, gravity and drags) again.
    std::function<void(Station&)> applyPhysics;
    // A station started (the view rests on it) and ended: the play statistics' visit.
    std::function<void(StationType)> onStationStarted, onStationEnded;
};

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
    // The fade's colour per station of a zoom; transitionColor for the others.
    std::vector<std::pair<StationType, engine::Color>> stationColors;
    MagicBackgroundWall* magicBackgroundWall = nullptr;
    // The limits hub's entries: each overwrites the food limits of the station of its type as the
    // restaurant starts.
    std::vector<StationLimit> stationLimits;
    // The summed table food area that covers the whole screen (the limits hub's).
    float fullScreenAreaCoverage = 2.0f;
    StationHooks hooks;

    // Raised after each change of station. A listener that goes before the manager removes its
    // handler in its own Unsetup (a member handler removes with Remove(this, &T::Method)).
    engine::Event<> onStationSelect;
    // Raised as a zoom transition begins.
    engine::Event<> onStationTransition;

    engine::Color GetStationColor(StationType type) const;
    // A zoom to the station, into `targetTransform` (zoomIn) or out; nothing while one runs.
    void TransitionTo(StationType type, const engine::Ref<engine::Transform>& targetTransform, bool zoomIn);
    // The back button of a sub-station: out to the previous station (the bench when none).
    void TransitionToPreviousStation();
    StationType transitionStation() const { return _transitionStation; }
    bool IsZoomingIn() const { return _isZoomingIn; }
    engine::Vector3 GetCameraOffset(bool zoomingIn) const;
    float GetInteractionPlaneZ() const;
    engine::Vector3 GetInteractionOffset() const;
    // Below 5 % or above 95 % of the screen's width.
    static bool IsScreenPositionOverBorder(engine::Vector3 screenPos, float screenWidth);
    // A dragged food held at the border: a step towards its side, at most once per 0.2 s.
    void SelectStationFromHoveringTouch(const GamesKit::Zuduze::STTouch& touch, float speedFactor);
    void PassTouchFromStation(const GamesKit::Zuduze::STTouchRef& touch);
    // A press followed on the station waits, while held, to see whether the selected tool wants it
    // (the view not being dragged meanwhile): true when it was handed to the tool, the view staying.
    bool UpdateWaitToPassTouchToTool(const GamesKit::Zuduze::STTouchRef& touch);
    void StartWaitToPassTouchToTool() { _waitingToPassTouchToTool = true; }
    void StopWaitToPassTouchToTool();
    bool IsWaitingToPassTouchToTool() const { return _waitingToPassTouchToTool; }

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
    void Tick() override;
    void Unsetup() override;

private:
    void StartCurrentStation();
    void EndCurrentStation();
    void FinishTransitionAfterFade();
    void FollowPress(const GamesKit::Zuduze::STTouchRef& touch, bool decrease);
    Station* _station = nullptr;
    Station* _prevStation = nullptr;
    StationGroup* _stationGroup = nullptr;
    bool _exitRestaurant = false;
    bool _enteredRestaurant = false;
    bool _isTransitioning = false;
    bool _isStationLocked = false;
    bool _isDraggingEnabled = true;
    bool _subscribed = false;
    bool _isZoomingIn = false;
    bool _waitingToPassTouchToTool = false;
    StationType _transitionStation = StationType::None;
    engine::Ref<engine::Transform> _transitionPivot;
    float _lastHoverChangeTime = -1000.0f;
    GamesKit::Zuduze::STTouchRef _touch;
};

} // namespace Maroki
