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

engine::Transform* Station::GetFoodSpawnTransform() const {
    return foodSpawnTransform ? foodSpawnTransform.get() : physicsPlaneTransform.get();
}

engine::Plane Station::GetFoodSpawnPlane(float offset) const {
    auto* t = physicsPlaneTransform ? physicsPlaneTransform.get() : transform().get();
    engine::Vector3 normal = t->forward();
    const float length = glm::length(normal);
    normal = length > 0.00001f ? normal / length : engine::Vector3(0.0f);
    const engine::Vector3 point = offset == 0.0f ? t->position() : t->position() + t->forward() * offset;
    engine::Plane plane; // (its constructor would normalize a zero normal into not-a-number)
    plane.normal = normal;
    plane.distance = -glm::dot(normal, point);
    return plane;
}

bool Station::SelectToolFromTouchRay(const engine::Ray&, GamesKit::Zuduze::STTouch&,
                                     bool& decreaseSensitivityToStartDrag) {
    decreaseSensitivityToStartDrag = false;
    return false;
}

void Station::ReleaseToolFromTouchRay(const engine::Ray&, GamesKit::Zuduze::STTouch&) {}

void Station::Setup() {
    MasterBehaviour::Setup();
    _stationStarted = false;
}

void Station::OnStationStart() {
    _stationStarted = true;
    if (!_stationVisited && stationIntroSound) stationIntroSound();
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
