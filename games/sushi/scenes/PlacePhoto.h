// The restaurant's photo: the controller with its four cameras (serving, plating, the plating
// photo's backdrop and its drop shadow), the backdrop behind the plate, the polaroid in front of the
// interface camera, the three sounds and the photo button's wiring (the button itself stands with
// the interface's buttons). The game holds the controller (Game::photoCaptureController).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class Game;
class GUIManager;
class PhotoCaptureController;
class StationManager;
class TrayManager;

GAMES_SUSHI_API engine::Ref<PhotoCaptureController> PlacePhoto(const engine::Ref<engine::GameObject>& root, Game& game,
                                                               const engine::Ref<engine::Camera>& mainCamera,
                                                               StationManager& stations, GUIManager& gui,
                                                               TrayManager* tray);

} // namespace Maroki
