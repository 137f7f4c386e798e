// The station manager: the groups, Select, the steps along the row, touch routing, entering and
// leaving.
#include "games/sushi/stations/StationManager.h"

#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/stations/FadeQuad.h"

#include "games/kit/DedozaZazad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Maroki {

using GamesKit::Zuduze::DedozaZazad;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchState;

void StationManager::SetStationSetup() {
    while (stationGroups.size() < 2) stationGroups.push_back(std::make_shared<StationGroup>());
    std::vector<Station*> main, sub;
    for (auto* s : stations) (s->setupType == StationSetupType::SubStation ? sub : main).push_back(s);
    stationGroups[0]->SetStations(main);
    stationGroups[1]->SetStations(sub);
    stations = main;
}

void StationManager::Init() {
    MasterBehaviour::Init();
    InitSubComponent(stationDragging);
    if (stations.empty())
        for (auto& s : engine::Object::FindObjectsOfType<Station>()) stations.push_back(s.get());
    for (size_t i = 0; i < stations.size(); ++i) stations[i]->arrayIndex = static_cast<int>(i);
    stationDragging->SetDraggingLimitations(stations);
}

void StationManager::Setup() {
    MasterBehaviour::Setup();
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &StationManager::OnTouch), STTouchPriority::STATION);
        _subscribed = true;
    }
}

void StationManager::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &StationManager::OnTouch));
    _subscribed = false;
    onStationSelect.clear();
    MasterBehaviour::Unsetup();
}

void StationManager::LateSetup() {
    MasterBehaviour::LateSetup();
    Select(startingStation, true);
    _enteredRestaurant = true;
    OnStationStart();
}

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
    const StationType oldType = this->type();
    if (_station && _station->stationStarted() && type != oldType) _station->OnStationEnd();
    if (_station && type != oldType) _prevStation = _station;
    for (auto& g : stationGroups) g->SetEnabled(g.get() == newGroup, type);
    stations = newGroup->stations;
    _station = GetStation(type);
    _stationGroup = newGroup;
    _isDraggingEnabled = !newGroup->showBackButton;
    if (!_station) return false;
    stationDragging->SetDraggingTargetFromStation(*_station, animateTransition);
    if (type != oldType)
        for (size_t i = 0; i < onStationSelect.size(); ++i) onStationSelect[i]();
    return true;
}

void StationManager::SelectStationWithDeltaIndex(int deltaIndex, float) {
    stationDragging->speedFactor = 1.0f;
    if (stations.empty() || !_station) return;
    int step = deltaIndex;
    if (_station->type == StationType::Door && step == 1) step = 2;
    const int index = std::clamp(_station->arrayIndex + step, 0, static_cast<int>(stations.size()) - 1);
    Select(stations[static_cast<size_t>(index)]->type, true);
}

void StationManager::EnterRestaurant() {
    _enteredRestaurant = true;
    OnStationStart();
}

void StationManager::ExitRestaurant() {
    if (_exitRestaurant) return;
    _exitRestaurant = true;
    if (auto* fade = FadeQuad::Instance()) fade->FadeInColor(departureColor, false);
    if (auto touch = DedozaZazad::Instance()) touch->Deactivate();
    if (_station) _station->OnStationEnd();
}

void StationManager::ResumeAfterRefusedExit() {
    if (!_exitRestaurant) return;
    _exitRestaurant = false;
    if (auto* fade = FadeQuad::Instance()) fade->FadeOutColor(FadeQuad::lastFadeColor, true);
    if (auto touch = DedozaZazad::Instance()) touch->Reactivate();
}

void StationManager::OnStationStart() {
    if (!_enteredRestaurant || !_station) return;
    _station->OnStationStart();
}

void StationManager::OnStationUpdate() {
    if (!_enteredRestaurant || !_station || _exitRestaurant) return;
    if (!_station->stationStarted()) _station->OnStationStart();
    _station->OnStationUpdate();
}

void StationManager::OnStationEnd() {
    if (_station) _station->OnStationEnd();
}

void StationManager::OnTouch(const STTouchList& touches) {
    if (_exitRestaurant || !_enteredRestaurant) return;
    if (_touch) {
        auto touch = _touch;
        if (touch->State == STTouchState::Hold) {
            stationDragging->OnTouchUpdate(*touch);
        } else {
            _touch.reset();
            stationDragging->OnTouchEnd(*touch);
        }
        return;
    }
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (_isDraggingEnabled && stationDragging->IsInterestedInTouch(*touch)) {
            stationDragging->OnTouchStart(*touch, false);
            touch->Used = true;
            _touch = touch;
            return;
        }
    }
}

} // namespace Maroki
