// MixParts: what the mixer and oscillator scenes are built from besides their tools (a room the
// creature cannot leave, glass, round faces, the interface camera and the way back), and the lab's
// clock and gauges (PlaceGauges, LabParts.h).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace Zintra {

class STColliderButton;

namespace MixParts {

// The rooms of the two tools, laid out for the game's upright screen: the floor's top, the walls'
// inner faces, the roof's underside, each a static physics body with its collision value and drawn
// as a box.
inline constexpr float kFloorY = -3.2f;
inline constexpr float kRoofY = 10.6f;
inline constexpr float kWallX = 4.6f;
// The camera the tools share: in front of the room's middle, looking straight in; an upright 9:16
// screen sees the room from wall to wall, a wide one sees more of the walls.
inline constexpr engine::Vector3 kCameraAt{0.0f, 3.0f, -20.0f};
inline constexpr float kCameraFov = 40.0f;

// The names the scenes' objects go by (tests and scripted sessions find them; the tag is the name).
inline constexpr const char* kBackButton = "ToolBackButton";

GAMES_ELEMENTS_LAB_API void PlaceRoom(const engine::Ref<engine::GameObject>& root, engine::Color floor,
                                      engine::Color walls, engine::Color back);
// A see-through box (alpha kept) drawn after the solid ones.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> GlassBox(const engine::Ref<engine::GameObject>& parent,
                                                                const std::string& name, engine::Vector3 at,
                                                                engine::Vector3 size, engine::Color colour);
// A flat round face towards the camera (-z), `segments` around, in one colour.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Mesh> DiscMesh(float radius, engine::Color colour, int segments = 32);
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> Disc(const engine::Ref<engine::GameObject>& parent,
                                                            const std::string& name, engine::Vector3 at, float radius,
                                                            engine::Color colour);
// A box whose colour its own material tints (the vertex colours white): liquids, flashes.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> TintedBox(const engine::Ref<engine::GameObject>& parent,
                                                                 const std::string& name, engine::Vector3 at,
                                                                 engine::Vector3 size, engine::Color colour,
                                                                 bool transparent);
// The orthographic interface camera, 10 units tall, drawing the interface layer over the scene.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Camera> PlaceGuiCamera(const engine::Ref<engine::GameObject>& root);
// The back button in the interface's top left corner, hinting at `hint`: a press and release on
// it calls `onBack`. The returned object is the button's (switched off to hide it).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> PlaceBackButton(const engine::Ref<engine::Camera>& gui,
                                                                       BlobEvoCondition hint,
                                                                       std::function<void()> onBack);
// A tool scene's closing: the scene switch on `camera` (fading in as the scene starts), the
// progress tracker, the interface camera and the back button on it (PlaceBackButton), returned.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> PlaceToolClosing(const engine::Ref<engine::GameObject>& root,
                                                                        const engine::Ref<engine::Camera>& camera,
                                                                        BlobEvoCondition hint,
                                                                        std::function<void()> onBack);

} // namespace MixParts
} // namespace Zintra
