// The developer floor in the restaurant, in a developer run only (the app's --developer): the
// widget panels, the HUD with its controls, the frame-rate counter and the food counters, the log
// viewer and the marketing panel. In a child's run nothing of it is made.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class FoodManager;

// False (nothing made) outside a developer run.
GAMES_SUSHI_API bool PlaceDeveloper(const engine::Ref<engine::GameObject>& root,
                                    const engine::Ref<engine::Camera>& mainCamera, FoodManager* foods);

} // namespace Maroki
