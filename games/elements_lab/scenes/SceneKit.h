// SceneKit: the pieces every scene of the elements lab is built from, so that each scene's builder
// places them alike: the physics world (with the game's settings), the main camera, the touch
// dispatcher, the creature (its element and status kept across scenes), the scene switch on the
// camera, the progress tracker, and the placeholder a scene shows until it is built.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

class BlobController;
class DedozaZazad;
class EvolutionTracker;
class SceneSwitch;

namespace SceneKit {

// The layers: the interface's own, the creature's.
inline constexpr int kUiLayer = 5;
inline constexpr int kElementLayer = 8;
// The element a first visit meets when the progress names none.
inline constexpr const char* kFirstElement = "Li";

// "ApplicationConfig" (the game's settings, once per process) and "Physics" (the creature's
// world, contacts dispatched by the bodies' collision values).
GAMES_ELEMENTS_LAB_API void PlacePhysics(const engine::Ref<engine::GameObject>& root);
// "Main Camera" (tagged MainCamera): a perspective camera at `at` looking along +z.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Camera> PlaceMainCamera(const engine::Ref<engine::GameObject>& root,
                                                                   engine::Vector3 at, float fieldOfView,
                                                                   engine::Color background);
// "Touches": the scene's touch dispatcher converting through `camera`.
GAMES_ELEMENTS_LAB_API engine::Ref<DedozaZazad> PlaceTouches(const engine::Ref<engine::GameObject>& root,
                                                             const engine::Ref<engine::Camera>& camera);
// "Blob": the creature at `position` (z = 0 is its plane): its mesh, ring, mesh and gas bodies,
// drag, face and controller; its element the one kept across scenes, else the progress's last
// used, else kFirstElement. The scene needs a physics world (PlacePhysics) first.
GAMES_ELEMENTS_LAB_API engine::Ref<BlobController> PlaceCreature(const engine::Ref<engine::GameObject>& root,
                                                                 engine::Vector3 position);
// The scene switch on the camera's object (its veil, fade-in as the scene starts).
GAMES_ELEMENTS_LAB_API engine::Ref<SceneSwitch> PlaceSceneSwitch(const engine::Ref<engine::Camera>& camera,
                                                                 bool introZoomsOut);
// "EvolutionTracker": the scene's progress tracker.
GAMES_ELEMENTS_LAB_API engine::Ref<EvolutionTracker> PlaceEvolutionTracker(const engine::Ref<engine::GameObject>& root);
// "GuiCamera": the orthographic interface camera, 10 units tall, drawing `layer` (the interface's
// by default) over the scene's cameras; its object is on that layer, so that what is placed under
// it is drawn by it.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Camera> PlaceGuiCamera(const engine::Ref<engine::GameObject>& root,
                                                                  int layer = kUiLayer);
// "Sun": a warm directional light from above left, and the scene's ambient light.
GAMES_ELEMENTS_LAB_API void PlaceSun(const engine::Ref<engine::GameObject>& root);
// A tool scene's opening: its physics world, its main camera at `at` (looking along +z, clearing
// to `sky`), the touch dispatcher converting through it and the sun. Returns the camera.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Camera> PlaceToolScene(const engine::Ref<engine::GameObject>& root,
                                                                  engine::Vector3 at, float fieldOfView,
                                                                  engine::Color sky);
// A static box of the physics `size` on `piece`, its middle at `inner` from the piece's place, with
// the collision value `collisionValue`, and a surface the creature's shadow falls on.
GAMES_ELEMENTS_LAB_API void PlaceSolid(const engine::Ref<engine::GameObject>& piece, engine::Vector2 size,
                                       engine::Vector2 inner, int collisionValue);
// A scene not built yet: a camera and the scene's name on a plain background, so that the scene
// loads and can be seen.
GAMES_ELEMENTS_LAB_API void PlacePlaceholder(const engine::Ref<engine::GameObject>& root, const std::string& name);

} // namespace SceneKit
} // namespace Zintra
