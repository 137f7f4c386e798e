// The serving counter's furniture placed in the restaurant: the conveyor belt from the plating
// table to the counter with its turntable, the plate on the plating table's stand, the meal, the
// pile of eaten plates on its tray, the serving chair with the customers' chair rigs, the
// chopstick holder, the daruma and the wall clock; and the play statistics' station hooks.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Maroki {

class ConveyorBelt;
class FoodManager;
class Game;
class Meal;
class PlateStack;
class PlateSwitching;
class ServingChair;
class SpinningPlate;
class ChopStickHolder;
class StationManager;

struct CounterParts {
    ConveyorBelt* belt = nullptr;
    Meal* meal = nullptr;
    PlateStack* plateStack = nullptr;
    ServingChair* chair = nullptr;
    ChopStickHolder* chopSticks = nullptr;
    // The plating table's plates.
    PlateSwitching* plateSwitching = nullptr;
    // The turntable's spinning plate the main plate rests on.
    SpinningPlate* spinningPlate = nullptr;
};

GAMES_SUSHI_API CounterParts PlaceCounter(const engine::Ref<engine::GameObject>& root,
                                          const engine::Ref<engine::GameObject>& serving,
                                          const engine::Ref<engine::GameObject>& plating, Game& game,
                                          StationManager& stations, FoodManager* foods,
                                          const engine::Ref<engine::Material>& art);

} // namespace Maroki
