// The customers placed in the restaurant: three of them behind the serving counter, the manager
// that sends them in turn, their routes from the back door past the fridge to the seat and out
// again, and the ties to the counter, the change-customer button and the poke button.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Maroki {

class Game;
class GUIManager;
class StationManager;
class CharacterManager;
struct CounterParts;

// The counter's stool: seated, a customer is this far above the floor and looks over the counter.
inline constexpr float kCustomerSeatHeight = 1.3f;

// `serving` is the serving station's object; `counter` the counter's furniture the customers eat at,
// sit on and pile their plates on; `resources` the game's resource folder. Returns the manager (also
// set on the game).
GAMES_SUSHI_API CharacterManager* PlaceCustomers(const engine::Ref<engine::GameObject>& root, Game& game,
                                                 StationManager& stations, GUIManager* gui,
                                                 const engine::Ref<engine::GameObject>& serving,
                                                 const CounterParts& counter,
                                                 const engine::Ref<engine::Material>& material,
                                                 const std::string& resources);

} // namespace Maroki
