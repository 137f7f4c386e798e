// The eater's place in the kitchen's main scene.
#pragma once

#include "games/cooking/Export.h"

namespace engine {
class GameObject;
}

namespace Brasko {

// The character loader behind the character view's table, facing the camera: it builds the chosen
// character with its eater as the scene wakes.
GAMES_COOKING_API void PlaceCharacter(engine::GameObject& gameRoot);

} // namespace Brasko
