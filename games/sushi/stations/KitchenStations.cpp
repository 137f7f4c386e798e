// The kitchen's own stations (see the header).
#include "games/sushi/stations/KitchenStations.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Maroki {

namespace {
bool TrayOpen(const StationManager* m) { return m && m->hooks.trayIsOpen && m->hooks.trayIsOpen(); }
float GameDelta() { return FrameTimes::Current().deltaTime; }
} // namespace

void PushTableTowardsView(engine::Material& material, int renderQueue) {
    if (renderQueue >= 0) material.SetRenderQueue(renderQueue);
    material.SetFloat("_PushZ", -0.1f);
    material.EnableKeyword("PUSH_Z");
    material.DisableKeyword("PUSH_Z_OFF");
}

// [SECTION] Door -----------------------------------------------------------------------------------

void DoorStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.push_back([this] { OnStationSelect(); });
    const int count = stationManager && stationManager->hooks.tutorialCount ? stationManager->hooks.tutorialCount() : 0;
    s_isTutorialPending = count < tutorialShowCount;
    _isPendingToShowHomeButton = s_isTutorialPending;
    // In a tutorial visit the home button waits, hidden, until its time at the door has come.
    if (_isPendingToShowHomeButton && stationManager && stationManager->hooks.showHomeButton)
        stationManager->hooks.showHomeButton(false, 0.0f);
}

void DoorStation::OnStationSelect() {
    auto* m = stationManager;
    if (!m) return;
    auto& hooks = m->hooks;
    if (m->type() != type) {
        if (!_isPendingToShowHomeButton && hooks.showHomeButton) hooks.showHomeButton(false, 1.0f);
        // A visit counts towards the tutorial when the child first leaves the door.
        if (s_isTutorialPending) {
            s_isTutorialPending = false;
            _isPendingToShowHomeButton = false;
            if (hooks.increaseTutorialCount) hooks.increaseTutorialCount();
        }
        return;
    }
    if (TrayOpen(m) && hooks.closeTray) hooks.closeTray(true);
    _timeAtStation = 0.0f;
    _foodReminderCount = 0;
    if (!_isPendingToShowHomeButton && hooks.showHomeButton) hooks.showHomeButton(true, 1.0f);
}

void DoorStation::OnStationUpdate() {
    Station::OnStationUpdate();
    auto* m = stationManager;
    if (!m) return;
    auto& hooks = m->hooks;
    if (s_isTutorialPending) {
        if (_isPendingToShowHomeButton && _timeAtStation > delayToShowHomeButton) {
            _isPendingToShowHomeButton = false;
            if (hooks.showHomeButton) hooks.showHomeButton(true, 0.0f);
        }
        _timeAtStation += GameDelta();
        if (_timeAtStation > delayToOpenFridge && !TrayOpen(m) && hooks.openTray) hooks.openTray(true);
    } else {
        _timeAtStation += GameDelta();
        if (_timeAtStation > fridgeFoodReminder * static_cast<float>(_foodReminderCount + 1)) {
            if (_foodReminderCount <= 1) ++_foodReminderCount;
            _timeAtStation = 0.0f;
            if (hooks.highlightFridgeFoods) hooks.highlightFridgeFoods();
        }
    }
    // An open tray at the door moves the view on to the fridge.
    if (TrayOpen(m)) m->Select(StationType::Fridge, true);
}

// [SECTION] Bench ----------------------------------------------------------------------------------

void FoodPreparationStation::Setup() {
    Station::Setup();
    if (stationManager) stationManager->onStationSelect.push_back([this] { OnStationSelect(); });
}

void FoodPreparationStation::Tick() {
    Station::Tick();
    _shineTime = std::fmod(_shineTime + engine::Time::deltaTime(), 4.0f);
    if (toolMaterial) toolMaterial->SetFloat("_CustomTime", _shineTime);
    if (fridgeWheelMaterial) fridgeWheelMaterial->SetFloat("_CustomTime", _shineTime);
    while (_checkTrayCloseTimer >= 0.0f) {
        if (TrayOpen(stationManager)) {
            _checkTrayCloseTimer -= FrameTimes::Current().deltaTime;
            if (_checkTrayCloseTimer < 0.0f && stationManager->hooks.closeTray) stationManager->hooks.closeTray(true);
            break;
        }
        _checkTrayCloseTimer = -1.0f;
    }
}

void FoodPreparationStation::Unsetup() {
    // (the base's is not run: the materials are shared, only their shine is put back)
    if (toolMaterial) toolMaterial->SetFloat("_CustomTime", 0.0f);
    if (fridgeWheelMaterial) fridgeWheelMaterial->SetFloat("_CustomTime", 0.0f);
}

void FoodPreparationStation::OnStationSelect() {
    _checkTrayCloseTimer = -1.0f;
    auto* m = stationManager;
    if (m && m->prevStation() && m->type() == StationType::FoodPreparation &&
        m->prevStation()->setupType != StationSetupType::SubStation && TrayOpen(m))
        _checkTrayCloseTimer = kTrayCloseDelay;
}

void FoodPreparationStation::OnStationStart() {
    Station::OnStationStart();
    if (_selectedStation && _selectedStation->remind) _selectedStation->remind();
    _selectedStation = nullptr;
    if (_checkTrayCloseTimer > 0.0f) _checkTrayCloseTimer = 0.0f;
}

void FoodPreparationStation::SelectStation(const StationEntrance& entrance) {
    if (entrance.foodSpawnTransform) foodSpawnTransform = entrance.foodSpawnTransform;
    if (stationManager) stationManager->TransitionTo(entrance.stationType, entrance.zoomTargetPivot, true);
    _selectedStation = &entrance;
}

const StationEntrance* FoodPreparationStation::StationTypeToSelectStationTool(StationType t) const {
    for (const auto& e : entrances)
        if (e.stationType == t) return &e;
    return nullptr;
}

// [SECTION] Hot plate, mat and the others ----------------------------------------------------------

void FryingStation::Setup() {
    Station::Setup();
    if (tableRenderer)
        if (auto m = tableRenderer->material()) PushTableTowardsView(*m);
}

void FryingStation::TurnPan(bool on) {
    _panOn = on;
    if (turnPan) turnPan(on);
}

void FryingStation::OnStationStart() {
    Station::OnStationStart();
    TurnPan(true);
}

void FryingStation::OnStationTransitionOut() {
    Station::OnStationTransitionOut();
    TurnPan(false);
}

void RollingStation::Setup() {
    Station::Setup();
    // Each table renderer gets its own copy of its material, drawn just before the foods.
    for (auto& r : tableRenderers)
        if (auto m = r ? r->material() : nullptr) PushTableTowardsView(*m, 1997);
}

} // namespace Maroki
