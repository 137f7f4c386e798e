// The camera that draws an object: the main camera when it draws the object's layer, else the
// first enabled camera (nearest the top of the draw order) that does. Screen controls on a layer
// of their own are drawn by a camera at the rest view, which the zooms and pans leave alone; their
// touches and their screen-edge placement go through that camera, so that they stay where the
// child sees them while the room's camera moves.
#pragma once

#include "games/ghost_house/Export.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Wispen {

GAMES_GHOST_HOUSE_API engine::Camera* DrawingCamera(const engine::GameObject* object);

} // namespace Wispen
