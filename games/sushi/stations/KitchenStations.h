// The kitchen's own stations, refining the plain Station for their places:
//   DoorStation             the door, where the first visits' tutorial runs: the home button comes
//                           after a while, then the tray opens by itself; later visits remind the
//                           child of the fridge's foods now and then. Opening the tray at the door
//                           always moves the view on to the fridge.
//   FoodPreparationStation  the bench, with its ways into the sub-stations (StationEntrance: the
//                           point the zoom flies into, chosen by the bench's select-station
//                           buttons); arriving from another main station with the tray open closes
//                           the tray soon
//   FryingStation           the hot plate: its pan lights as the station starts and goes out as the
//                           child zooms out
//   RollingStation, PlatingStation, ServingStation, ShapingStation: their tables' looks; what they
//                           do with foods and tools comes with those
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/stations/Station.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

class GAMES_SUSHI_API DoorStation : public Station {
public:
    DoorStation() = default;
    DoorStation(const DoorStation& o)
        : Station(o), tutorialShowCount(o.tutorialShowCount), delayToShowHomeButton(o.delayToShowHomeButton),
          delayToOpenFridge(o.delayToOpenFridge), fridgeFoodReminder(o.fridgeFoodReminder) {}

    int tutorialShowCount = 3;
    float delayToShowHomeButton = 10.0f;
    float delayToOpenFridge = 20.0f;
    float fridgeFoodReminder = 15.0f;

    static bool IsTutorialPending() { return s_isTutorialPending; }
    bool isPendingToShowHomeButton() const { return _isPendingToShowHomeButton; }
    float timeAtStation() const { return _timeAtStation; }
    int foodReminderCount() const { return _foodReminderCount; }

    void OnStationSelect();
    // Leaving the game: the next visit reads the tutorial anew.
    static void ClearStaticVariables() { s_isTutorialPending = false; }

    void Setup() override;
    void OnStationUpdate() override;

private:
    static inline bool s_isTutorialPending = false;
    bool _isPendingToShowHomeButton = false;
    float _timeAtStation = 0.0f;
    int _foodReminderCount = 0;
};

// A way from the bench into a sub-station.
struct GAMES_SUSHI_API StationEntrance {
    StationType stationType = StationType::None;
    // The point the camera flies into.
    engine::Ref<engine::Transform> zoomTargetPivot;
    // Where the sub-station's foods appear.
    engine::Ref<engine::Transform> foodSpawnTransform;
    // The button that chose it reminds the child of itself as the bench starts again.
    std::function<void()> remind;
};

class GAMES_SUSHI_API FoodPreparationStation : public Station {
public:
    static constexpr float kTrayCloseDelay = 0.15f;

    FoodPreparationStation() = default;
    FoodPreparationStation(const FoodPreparationStation& o) : Station(o), entrances(o.entrances) {}

    std::vector<StationEntrance> entrances;
    // The two shared materials whose shine runs (their "_CustomTime" goes 0 up to 4).
    engine::Ref<engine::Material> toolMaterial, fridgeWheelMaterial;

    // Into the entrance's sub-station by a zoom.
    void SelectStation(const StationEntrance& entrance);
    const StationEntrance* StationTypeToSelectStationTool(StationType type) const;
    const StationEntrance* selectedStation() const { return _selectedStation; }
    float checkTrayCloseTimer() const { return _checkTrayCloseTimer; }

    void OnStationSelect();
    void Setup() override;
    void Tick() override;
    void Unsetup() override;
    void OnStationStart() override;

private:
    const StationEntrance* _selectedStation = nullptr;
    float _checkTrayCloseTimer = -1.0f;
    float _shineTime = 0.0f;
};

class GAMES_SUSHI_API FryingStation : public Station {
public:
    FryingStation() = default;
    FryingStation(const FryingStation& o) : Station(o) {}

    engine::Ref<engine::Renderer> tableRenderer;
    // The pan's fire, on and off.
    std::function<void(bool on)> turnPan;
    bool panOn() const { return _panOn; }

    void Setup() override;
    void OnStationStart() override;
    void OnStationTransitionOut() override;

private:
    void TurnPan(bool on);
    bool _panOn = false;
};

class GAMES_SUSHI_API RollingStation : public Station {
public:
    RollingStation() = default;
    RollingStation(const RollingStation& o) : Station(o) {}
    std::vector<engine::Ref<engine::Renderer>> tableRenderers;
    void Setup() override;
};

class GAMES_SUSHI_API PlatingStation : public Station {
public:
    PlatingStation() = default;
    PlatingStation(const PlatingStation& o) : Station(o) {}
};

class GAMES_SUSHI_API ServingStation : public Station {
public:
    ServingStation() = default;
    ServingStation(const ServingStation& o) : Station(o) {}
};

class GAMES_SUSHI_API ShapingStation : public Station {
public:
    ShapingStation() = default;
    ShapingStation(const ShapingStation& o) : Station(o) {}
};

// Pushes a table's own materials a little towards the view, so foods on it draw above it.
GAMES_SUSHI_API void PushTableTowardsView(engine::Material& material, int renderQueue = -1);

} // namespace Maroki
