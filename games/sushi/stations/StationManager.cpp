// The station manager: the groups, Select, the steps along the row, touch routing, entering and
// leaving.
#include "games/sushi/stations/StationManager.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/Decorations.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/KitchenStations.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Maroki {

using GamesKit::Zuduze::DedozaZazad;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchState;

// Decides which station is current and which press is being followed. A step along the row calls
// Select directly, while a zoom goes from TransitionTo through Tick, which waits for the fade, to
// FinishTransitionAfterFade, which then calls Select. Select ends the old station but does not
// start the new one: OnStationUpdate does that when it finds the station not started. The groups
// must be filled by SetStationSetup before the first Select, because stations are looked up
// through them.
void StationManager::SetStationSetup() {
    while (stationGroups.size() < 2) stationGroups.push_back(std::make_shared<StationGroup>());
    std::vector<Station*> main, sub;
    for (auto* s : stations) {
        s->stationManager = this;
        (s->setupType == StationSetupType::SubStation ? sub : main).push_back(s);
    }
    stationGroups[0]->SetStations(main);
    stationGroups[1]->SetStations(sub);
    // From here on the list holds the row alone, and the sub-stations are reached through group 1.
    // The split therefore needs the full list: run again straight away, it would hand group 1 no
    // stations.
    stations = main;
}

void StationManager::Init() {
    MasterBehaviour::Init();
    InitSubComponent(stationDragging);
    if (stations.empty())
        for (auto& s : engine::Object::FindObjectsOfType<Station>()) stations.push_back(s.get());
    // SelectStationWithDeltaIndex adds its step to arrayIndex and uses the sum as a position in
    // `stations`, so the two must agree for the row.
    for (size_t i = 0; i < stations.size(); ++i) {
        stations[i]->arrayIndex = static_cast<int>(i);
        stations[i]->stationManager = this;
    }
    stationDragging->SetDraggingLimitations(stations);
}

void StationManager::Setup() {
    MasterBehaviour::Setup();
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &StationManager::OnTouch), STTouchPriority::STATION);
        _subscribed = true;
    }
}

// Removes the touch callback only if Setup managed to add it, then drops the listeners of both
// events.
void StationManager::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &StationManager::OnTouch));
    _subscribed = false;
    onStationSelect.Clear();
    onStationTransition.Clear();
    MasterBehaviour::Unsetup();
}

void StationManager::LateSetup() {
    MasterBehaviour::LateSetup();
    // The selection comes before OnStationStart, which does nothing without a current station.
    Select(startingStation, true);
    // The entries are applied in order, so of two for the same station the later one stands.
    // GetStation also searches the groups, so sub-stations get their limits although `stations`
    // now holds one group.
    for (const auto& limit : stationLimits)
        if (auto* s = GetStation(limit.station)) {
            s->sceneFoodAreaLimit = limit.maxSceneFoodAreaCoverage;
            s->sceneFoodCountLimit = limit.maxSceneFoodCount;
        }
    _enteredRestaurant = true;
    OnStationStart();
}

// Looks in the current list first and then in each group, because after a Select `stations` covers
// only the chosen group.
Station* StationManager::GetStation(StationType type) const {
    for (auto* s : stations)
        if (s->type == type) return s;
    for (auto& g : stationGroups)
        for (auto* s : g->stations)
            if (s->type == type) return s;
    return nullptr;
}

StationGroup* StationManager::StationTypeToStationGroup(StationType type) const {
    if (type == StationType::None) return nullptr;
    for (auto& g : stationGroups)
        if (g->Holds(type)) return g.get();
    return nullptr;
}

// Refusals come before anything is changed, so a false from them leaves the view, the press and
// the stations as they were. Selecting the current type again aims the dragging at it once more,
// but neither ends the station, replaces the previous one, nor raises onStationSelect.
bool StationManager::Select(StationType type, bool animateTransition) {
    if (_isTransitioning || _isStationLocked) return false;
    auto* newGroup = StationTypeToStationGroup(type);
    if (!newGroup) {
        engine::Debug::LogError(std::string("[StationManager] No station of type ") + ToString(type) +
                                " to select; the view stays where it is");
        return false;
    }
    // The followed press ends here, before every finger is let go, so its release does not step
    // again inside this selection.
    if (_touch) {
        _touch.reset();
        stationDragging->PassedTouchToStation();
    }
    if (auto touch = DedozaZazad::Instance()) touch->ReleaseAll();
    // Kept now because type() reads _station, which is replaced further down.
    const StationType oldType = this->type();
    if (_station && _station->stationStarted() && type != oldType) EndCurrentStation();
    if (_station && type != oldType) _prevStation = _station;
    auto* oldGroup = _station && type != oldType ? StationTypeToStationGroup(oldType) : nullptr;
    for (auto& g : stationGroups) g->SetEnabled(g.get() == newGroup, type);
    // Steps and their clamping now work within the new group.
    stations = newGroup->stations;
    // Behind the row the wall widens at the bench and narrows elsewhere; from a sub-station's
    // zoom it changes at once, under the fade.
    if (!newGroup->showBackButton && magicBackgroundWall)
        magicBackgroundWall->ExtendWall(type == StationType::FoodPreparation, !oldGroup || !oldGroup->showBackButton);
    _station = GetStation(type);
    if (_station && hooks.showTrayButton) hooks.showTrayButton(_station->showTrayButton);
    _stationGroup = newGroup;
    if (hooks.showBackButton) hooks.showBackButton(newGroup->showBackButton);
    if (hooks.showNavigationBar) hooks.showNavigationBar(newGroup->navigationBarEnabled);
    // The view can be dragged only in a group without a back button, which is how OnTouch tells
    // the row from a zoomed station.
    _isDraggingEnabled = !newGroup->showBackButton;
    if (!_station) return false;
    stationDragging->SetDraggingTargetFromStation(*_station, animateTransition);
    // Raised last, so a listener that asks for station(), prevStation() or stationGroup() gets the
    // new state.
    if (type != oldType) onStationSelect.Invoke();
    return true;
}

void StationManager::SelectStationWithDeltaIndex(int deltaIndex, float) {
    stationDragging->speedFactor = 1.0f;
    if (stations.empty() || !_station) return;
    int step = deltaIndex;
    if (_station->type == StationType::Door && step == 1) step = 2;
    // The clamp keeps the step inside the row: with five stations, +1 from index 4 gives 4 again,
    // and -1 from index 0 gives 0. Select then runs on the same type, which brings the view back
    // to that station.
    const int index = std::clamp(_station->arrayIndex + step, 0, static_cast<int>(stations.size()) - 1);
    Select(stations[static_cast<size_t>(index)]->type, true);
}

void StationManager::EnterRestaurant() {
    _enteredRestaurant = true;
    OnStationStart();
}

void StationManager::ExitRestaurant() {
    if (_exitRestaurant) return;
    // Set before the rest, since OnTouch, Tick and OnStationUpdate all stop on it. Without it the
    // next OnStationUpdate could start the station that is ended below.
    _exitRestaurant = true;
    if (hooks.selectNoTool) hooks.selectNoTool();
    if (auto* fade = FadeQuad::Instance()) fade->FadeInColor(departureColor, false);
    if (hooks.fadeOutMusic) hooks.fadeOutMusic(1.0f);
    if (auto touch = DedozaZazad::Instance()) touch->Deactivate();
    if (_station) EndCurrentStation();
}

// Does not start the station itself: with the flag cleared, OnStationUpdate runs again and starts
// it if it is no longer started.
void StationManager::ResumeAfterRefusedExit() {
    if (!_exitRestaurant) return;
    _exitRestaurant = false;
    if (auto* fade = FadeQuad::Instance()) fade->FadeOutColor(FadeQuad::lastFadeColor, true);
    if (auto touch = DedozaZazad::Instance()) touch->Reactivate();
}

void StationManager::OnStationStart() {
    if (!_enteredRestaurant || !_station) return;
    StartCurrentStation();
    // A sub-station with an empty table opens the tray at once, for the foods to come from.
    if (_station->setupType == StationSetupType::SubStation && hooks.openTray &&
        (!hooks.tableFoodCount || hooks.tableFoodCount() == 0))
        hooks.openTray(false);
}

// [SECTION] Zoom transitions -------------------------------------------------------------------

engine::Color StationManager::GetStationColor(StationType type) const {
    for (const auto& [t, color] : stationColors)
        if (t == type) return color;
    return transitionColor;
}

// A station without vertical gravity, or no station at all, gets a y of -0.3 on the way in and
// -0.5 on the way out; with gravity y is 0. The transitions below use the same numbers.
engine::Vector3 StationManager::GetCameraOffset(bool zoomingIn) const {
    float y = 0.0f;
    if (!_station || _station->gravity.y == 0.0f) y = zoomingIn ? -0.3f : -0.5f;
    return {0.0f, y, 0.5f};
}

float StationManager::GetInteractionPlaneZ() const {
    if (_station && _station->physicsPlaneTransform) return _station->physicsPlaneTransform->position().z;
    return transform()->position().z;
}

engine::Vector3 StationManager::GetInteractionOffset() const {
    return _station && std::abs(_station->gravity.y) > 0.5f ? engine::Vector3(0.0f, 1.0f, 0.0f) : engine::Vector3(0.0f);
}

// Only x matters. On a screen 1000 wide, x = 40 and x = 960 are over the border and x = 500 is
// not.
bool StationManager::IsScreenPositionOverBorder(engine::Vector3 screenPos, float screenWidth) {
    return screenPos.x < screenWidth * 0.05f || screenPos.x > screenWidth * 0.95f;
}

void StationManager::SelectStationFromHoveringTouch(const GamesKit::Zuduze::STTouch& touch, float speedFactor) {
    const float now = engine::Time::time();
    // After a step at 10.0 s, a call at 10.15 s is ignored and one at 10.25 s steps again. The
    // start value of -1000 lets the first call through.
    if (now - _lastHoverChangeTime <= 0.2f) return;
    _lastHoverChangeTime = now;
    const float half = static_cast<float>(engine::Screen::width()) * 0.5f;
    SelectStationWithDeltaIndex(touch.Position.x < half ? -1 : 1, speedFactor);
}

namespace {
engine::Vector3 MainCameraPosition() {
    auto* cameras = CameraManager::Instance();
    auto camera = cameras && cameras->mainCamera ? cameras->mainCamera : engine::Camera::main();
    return camera ? camera->transform()->position() : engine::Vector3(0.0f);
}
} // namespace

// Only begins the zoom: the old station stays current until the fade has covered the screen and
// Tick finishes the change. The target is used when zooming in and ignored when zooming out.
void StationManager::TransitionTo(StationType type, const engine::Ref<engine::Transform>& targetTransform,
                                  bool zoomIn) {
    if (_isTransitioning) return;
    // Set before the station and the hooks are called, so a Select or a second TransitionTo made
    // from one of them is refused.
    _isTransitioning = true;
    _isZoomingIn = zoomIn;
    engine::Vector3 offset{0.0f};
    if (zoomIn) {
        if (_station) _station->OnStationTransitionIn();
        if (hooks.playTransitionSound) hooks.playTransitionSound(true);
        // Remembered beyond this zoom, because the later way out starts the camera from the same
        // point.
        _transitionPivot = targetTransform;
        if (targetTransform) offset = targetTransform->position() - MainCameraPosition();
    } else {
        if (_station) _station->OnStationTransitionOut();
        if (hooks.playTransitionSound) hooks.playTransitionSound(false);
        offset = {0.0f, _station && _station->gravity.y != 0.0f ? 0.0f : -0.5f, 0.5f};
    }
    _transitionStation = type;
    if (auto* fade = FadeQuad::Instance()) fade->FadeInColor(GetStationColor(type), false);
    if (auto* cameras = CameraManager::Instance()) cameras->ZoomTo(offset, zoomIn, true);
    // Listeners still see the old station as current here, and the one being entered in
    // transitionStation().
    onStationTransition.Invoke();
    if (auto touch = DedozaZazad::Instance()) touch->Deactivate();
}

void StationManager::TransitionToPreviousStation() {
    if (_isTransitioning) return;
    // There is no previous station when the restaurant started in a sub-station. The bench then
    // stands in, and its entrance for the current type supplies the pivot that an earlier zoom in
    // would have left.
    if (!_prevStation) {
        _prevStation = GetStation(StationType::FoodPreparation);
        if (auto* bench = dynamic_cast<FoodPreparationStation*>(_prevStation))
            if (const auto* entrance = bench->StationTypeToSelectStationTool(type()))
                _transitionPivot = entrance->zoomTargetPivot;
    }
    if (!_prevStation) {
        engine::Debug::LogError("[StationManager] No station to go back to from a sub-station");
        return;
    }
    if (auto touch = DedozaZazad::Instance()) touch->ReleaseAll();
    TransitionTo(_prevStation->type, nullptr, false);
    // The station has not changed yet, so _station is still the sub-station being left. It deals
    // with its own scene foods before the table's foods are moved to the tray.
    if (hooks.tableFoodCount && hooks.tableFoodCount() > 0) {
        if (hooks.selectNoTool) hooks.selectNoTool();
        if (hooks.openTray && hooks.trayIsOpen && !hooks.trayIsOpen()) hooks.openTray(true);
        if (_station) _station->OnMoveSceneFoodToTray();
        if (hooks.moveTableFoodToTray) hooks.moveTableFoodToTray();
    }
}

// Without a FadeQuad there is nothing to wait for, and the change finishes on the next Tick. While
// the restaurant is being left, a running transition is held where it is.
void StationManager::Tick() {
    MasterBehaviour::Tick();
    if (_exitRestaurant || !_isTransitioning) return;
    auto* fade = FadeQuad::Instance();
    if (fade && fade->IsFading()) return;
    FinishTransitionAfterFade();
}

void StationManager::FinishTransitionAfterFade() {
    // Must be cleared before Select below, which refuses while a transition runs.
    _isTransitioning = false;
    // The screen is covered: a good moment to let go of what the last station held.
    engine::Resources::UnloadUnusedAssets();
    if (auto* fade = FadeQuad::Instance()) fade->FadeOutColor(FadeQuad::lastFadeColor, true);
    if (auto* shadows = ShadowManager::Instance()) shadows->FinishFreeingAnimations();
    // Not animated, so the view does not slide along behind the clearing fade.
    Select(_transitionStation, false);
    // The reverse of OnStationStart's rule: foods already on the table mean that the tray is
    // closed.
    if (_station && _station->setupType == StationSetupType::SubStation && hooks.closeTray && hooks.tableFoodCount &&
        hooks.tableFoodCount() > 0)
        hooks.closeTray(false);
    if (auto* cameras = CameraManager::Instance()) {
        engine::Vector3 offset;
        if (_isZoomingIn) {
            offset = {0.0f, _station && _station->gravity.y != 0.0f ? 0.0f : -0.3f, 0.5f};
        } else {
            // Coming out, the camera starts towards the entrance it once flew into, but at most
            // 0.8 away. An offset of (0, 1.2, 1.6) has length 2, is scaled by 0.4 and becomes (0,
            // 0.48, 0.64).
            offset = _transitionPivot ? _transitionPivot->position() - MainCameraPosition() : engine::Vector3(0.0f);
            const float length = glm::length(offset);
            if (length > 0.8f) offset *= 0.8f / length;
        }
        cameras->ZoomFrom(offset, _isZoomingIn, false);
    }
    _transitionStation = StationType::None;
    if (auto touch = DedozaZazad::Instance()) touch->Reactivate();
}

// Starts whichever station is current and not yet started, which is how a station chosen by Select
// gets its start.
void StationManager::OnStationUpdate() {
    if (!_enteredRestaurant || !_station || _exitRestaurant) return;
    if (!_station->stationStarted()) StartCurrentStation();
    _station->OnStationUpdate();
}

void StationManager::OnStationEnd() {
    if (_station) EndCurrentStation();
}

// Every start and end of a station goes through these two, so its listeners (the play
// statistics' visits) hear each one.
void StationManager::StartCurrentStation() {
    _station->OnStationStart();
    if (hooks.onStationStarted) hooks.onStationStarted(_station->type);
}

void StationManager::EndCurrentStation() {
    _station->OnStationEnd();
    if (hooks.onStationEnded) hooks.onStationEnded(_station->type);
}

// Follows one press at a time. While one is followed the list is ignored and only that touch is
// looked at; otherwise the list is searched for a new, unused press.
void StationManager::OnTouch(const STTouchList& touches) {
    if (_exitRestaurant || !_enteredRestaurant) return;
    if (_touch) {
        // The local copy keeps the touch usable after _touch is reset below.
        auto touch = _touch;
        if (touch->State == STTouchState::Hold) {
            if (_waitingToPassTouchToTool && UpdateWaitToPassTouchToTool(touch)) return;
            stationDragging->OnTouchUpdate(*touch);
        } else {
            // Let go before the calls that follow, because ending a drag may select a station, and
            // Select would treat a press still held here as one to hand over.
            _touch.reset();
            if (_station) _station->ReleaseToolFromTouchRay(touch->ToRay(), *touch);
            stationDragging->OnTouchEnd(*touch);
        }
        return;
    }
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        bool decrease = false;
        bool taken = _station && _station->SelectToolFromTouchRay(touch->ToRay(), *touch, decrease);
        // A button may have started a transition (or a selection) and let every finger go.
        if (_isTransitioning || _exitRestaurant) return;
        if (taken) {
            touch->Used = true;
            _touch = touch;
        }
        // Also asked for a press that a tool has just taken, so one press can both hold a tool and
        // drag the view; `decrease` carries the tool's answer to the dragging.
        if (_isDraggingEnabled && stationDragging->IsInterestedInTouch(*touch)) {
            FollowPress(touch, decrease);
            touch->Used = true;
        }
        if (_touch) {
            // While held, a used press is offered to the selected tool each time, until the tool
            // takes it or the view starts to move.
            _waitingToPassTouchToTool = touch->Used;
            return;
        }
    }
}

void StationManager::FollowPress(const GamesKit::Zuduze::STTouchRef& touch, bool decrease) {
    stationDragging->OnTouchStart(*touch, decrease);
    _touch = touch;
}

// Lets a station hand over a press it received itself. It is ignored while another is followed,
// and it does not begin the wait for the tool; StartWaitToPassTouchToTool does that.
void StationManager::PassTouchFromStation(const GamesKit::Zuduze::STTouchRef& touch) {
    if (_touch || !touch) return;
    FollowPress(touch, false);
}

bool StationManager::UpdateWaitToPassTouchToTool(const GamesKit::Zuduze::STTouchRef& touch) {
    if (!touch) return false;
    // Once the view is being dragged the tool has lost its chance for this press, so the flag is
    // cleared for good and not merely skipped this time.
    if (stationDragging->IsDragging()) {
        _waitingToPassTouchToTool = false;
        return false;
    }
    // Not wanted yet: asked again next frame.
    if (!hooks.toolWantsTouchFromStation || !hooks.toolWantsTouchFromStation(*touch)) return false;
    // The selected tool takes the press; the view stays.
    if (hooks.passTouchToTool) hooks.passTouchToTool(touch);
    // The dragging is told to give up the press and _touch is emptied, so its later release goes
    // to the tool's side and does not step the row.
    stationDragging->PassedTouchToStation();
    _touch.reset();
    _waitingToPassTouchToTool = false;
    return true;
}

// Drops the followed press along with the wait, so OnTouch no longer acts on its hold or release.
void StationManager::StopWaitToPassTouchToTool() {
    _touch.reset();
    _waitingToPassTouchToTool = false;
}

} // namespace Maroki
