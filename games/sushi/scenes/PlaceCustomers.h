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

// `serving` is the serving station's object; `resources` the game's resource folder. Returns the
// manager (also set on the game).
GAMES_SUSHI_API CharacterManager* PlaceCustomers(const engine::Ref<engine::GameObject>& root, Game& game,
                                                 StationManager& stations, GUIManager* gui,
                                                 const engine::Ref<engine::GameObject>& serving,
                                                 const engine::Ref<engine::Material>& material,
                                                 const std::string& resources);

} // namespace Maroki
