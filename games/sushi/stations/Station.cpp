// A station's start and end, and its group's switching.
#include "games/sushi/stations/Station.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Maroki {

const char* ToString(StationType type) {
    switch (type) {
    case StationType::None: return "None";
    case StationType::Door: return "Door";
    case StationType::Cutting: return "Cutting";
    case StationType::HotPlate: return "HotPlate";
    case StationType::RollMat: return "RollMat";
    case StationType::PlatePresentation: return "PlatePresentation";
    case StationType::Fridge: return "Fridge";
    case StationType::RiceShaping: return "RiceShaping";
    case StationType::Serving: return "Serving";
    case StationType::FoodShaping: return "FoodShaping";
    case StationType::FoodPreparation: return "FoodPreparation";
    }
    return "?";
}

bool Station::showBackButton() const { return stationGroup && stationGroup->showBackButton; }

engine::Transform* Station::GetTargetTransform() const { return cameraSetup ? cameraSetup.get() : transform().get(); }

void Station::Setup() {
    MasterBehaviour::Setup();
    _stationStarted = false;
}

void Station::OnStationStart() {
    _stationStarted = true;
    _stationVisited = true;
    ++_timesStarted;
}

void Station::OnStationEnd() {
    if (!_stationStarted) return;
    _stationStarted = false;
}

void StationGroup::SetStations(std::vector<Station*> list) {
    stations = std::move(list);
    for (auto* s : stations) s->stationGroup = this;
}

bool StationGroup::Holds(StationType type) const {
    for (auto* s : stations)
        if (s->type == type) return true;
    return false;
}

void StationGroup::SetEnabled(bool enabled, StationType stationType) {
    if (enabled == _isEnabled) return;
    for (auto* s : stations) {
        const bool wanted = enabled && matchStation ? s->type == stationType : enabled;
        auto* go = s->gameObjectPtr();
        if (!go || go->activeSelf() == wanted) continue;
        if (enabled) s->OnStationEnable();
        else s->OnStationDisable();
        go->SetActive(wanted);
    }
    _isEnabled = enabled;
}

} // namespace Maroki
