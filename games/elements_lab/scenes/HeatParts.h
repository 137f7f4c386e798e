// The pieces the burner, freezer and spinner scenes are built from, beside the ones every scene
// places (SceneKit): the tool scene's frame (physics, camera, touches, veil, tracker and a light),
// its way back, drawn props from the game's models, solid and unseen boxes of the creature's
// physics, looping players of the game's sounds and plain particle effects. Each missing model or
// sound is logged and the scene goes on without it.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Material;
class ParticleSystem;
} // namespace engine

namespace Zintra::HeatParts {

// The back control's object (tests and scripted sessions find it by name), and the tags scripted
// fingers find the gas slider and the nozzle by.
inline constexpr const char* kBackControl = "BackControl";
inline constexpr const char* kGasSliderTag = "GasSlider";
inline constexpr const char* kNozzleTag = "Nozzle";

// What a tool scene's frame gives its builder.
struct ToolFrame {
    engine::Ref<engine::Camera> camera;
};

// The scene's physics world, its main camera looking along +z at `centre` of the creature's plane
// from as near as shows the whole of `size` on the screen's shape (the game plays upright: the
// width decides there), its background, the lab's touch dispatcher converting through it, the
// scene switch fading in on it, the progress tracker and a light from above left.
GAMES_ELEMENTS_LAB_API ToolFrame PlaceToolFrame(const engine::Ref<engine::GameObject>& root, engine::Vector2 centre,
                                                engine::Vector2 size, float fieldOfView, engine::Color background);
// How far from the plane a camera of that field of view (vertical, degrees) and aspect shows the
// whole of `size`.
GAMES_ELEMENTS_LAB_API float FittingDistance(engine::Vector2 size, float fieldOfView, float aspect);
// The way back, top left of an interface camera of its own: the back button, whose press calls
// `onBack` once (the scene's controller leaves for the lab, or for the congratulations); it hints
// at `hint`, the evolution the scene offers, while the creature's element has not had it.
GAMES_ELEMENTS_LAB_API void PlaceBackControl(const engine::Ref<engine::GameObject>& root, BlobEvoCondition hint,
                                             std::function<void()> onBack);
// A material of the game's vertex-colour shader tinted `tint` (one per call, so each prop may
// write its own values).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Material> PropMaterial(engine::Color tint = engine::Color::white());
// A material of the named shader (the vertex-colour one when the name is unknown) tinted `tint`.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Material> ShaderMaterial(const char* shader,
                                                                    engine::Color tint = engine::Color::white());
// Draws `go`'s renderer with a material of the named shader instead.
GAMES_ELEMENTS_LAB_API void Shade(const engine::Ref<engine::GameObject>& go, const char* shader,
                                  engine::Color tint = engine::Color::white());
// A child drawing the game's model "Models/<model>.mesh" with its own material; without the model
// it is an empty object (logged).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> Prop(const engine::Ref<engine::GameObject>& parent,
                                                            const std::string& name, const std::string& model,
                                                            engine::Vector3 at, float scale = 1.0f,
                                                            engine::Color tint = engine::Color::white());
// A drawn box that is a static body of the creature's physics with the collision value.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> Solid(const engine::Ref<engine::GameObject>& parent,
                                                             const std::string& name, engine::Vector3 at,
                                                             engine::Vector3 size, engine::Color colour,
                                                             int collisionValue);
// A static body of the creature's physics that is not drawn (a beaker's glass, a wheel's rim).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> Wall(const engine::Ref<engine::GameObject>& parent,
                                                            const std::string& name, engine::Vector3 at,
                                                            engine::Vector2 size, int collisionValue);
// A looping, silent-at-start player of the game's sound `sound` on `go`.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::AudioSource> Loop(const engine::Ref<engine::GameObject>& go,
                                                             const std::string& sound);
// A particle system on a new child: soft discs of `colour`, `size` across, living `life` seconds,
// flying at `speed` in a cone of `angle` degrees about the child's +y, in the world; playing from
// its first frame (at no rate: its owner sets the rate) when `play`.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::ParticleSystem> Particles(const engine::Ref<engine::GameObject>& parent,
                                                                     const std::string& name, engine::Vector3 at,
                                                                     engine::Color colour, float size, float life,
                                                                     float speed, float angle, bool play);

} // namespace Zintra::HeatParts
