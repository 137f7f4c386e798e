// The restaurant's food, put into the scene as it is built: the food manager with its draggers,
// shadows and sounds; a table on every station the foods lie on; the tray along the bottom of the
// view; the fridge at its station, a tap on which puts a food on the tray; and the frying pan on
// the hot plate. A food dropped on one of the bench's select-station buttons goes into that
// sub-station with the view; coming back out to the row puts every food on the tray. The built
// models are used when the game's content is there; without it each piece keeps its shape.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class CondimentsTray;
class FoodAudioController;
class HeatManager;
class TrayTrashCan;
class FoodManager;
class FoodDraggerController;
class Fridge;
class FoodBoxManager;
class FryingPan;
class StationManager;
class TrayButton;
class TrayManager;

struct FoodParts {
    FoodManager* foodManager = nullptr;
    FoodDraggerController* draggers = nullptr;
    TrayManager* tray = nullptr;
    Fridge* fridge = nullptr;
    FoodBoxManager* fridgeShelf = nullptr;
    FryingPan* pan = nullptr;
    engine::WeakRef<FoodAudioController> audio;
    TrayButton* trayButton = nullptr;
    CondimentsTray* condiments = nullptr;
    HeatManager* heat = nullptr;
    TrayTrashCan* trashCan = nullptr;
};

// The height above a station's own origin where its table's top is: on the row's counters, and
// on the sub-stations' counters, which are built larger and are seen from above.
inline constexpr float kFoodTableTop = -0.7f;
inline constexpr float kFoodSubStationTableTop = 0.9f;
// The top of the frying pan's floor above the hot plate's origin, inside the pan the kitchen
// places on its plate.
inline constexpr float kFoodPanFloorTop = 1.67f;
// How far in front of a station's origin the foods move.
inline constexpr float kFoodPlaneZ = 0.3f;

GAMES_SUSHI_API FoodParts AssembleFood(const engine::Ref<engine::GameObject>& root,
                                       const engine::Ref<engine::Camera>& mainCamera, StationManager& stationManager);

} // namespace Maroki
