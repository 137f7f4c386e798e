// The pieces the burner, freezer and spinner scenes are built from: the scene's physics world, its
// camera with the lab's touch dispatcher and a light, drawn props from the game's models, solid
// boxes of the creature's physics, looping players of the game's sounds and plain particle
// effects. Each missing model or sound is logged and the scene goes on without it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Material;
class ParticleSystem;
} // namespace engine

namespace Zintra::HeatParts {

// The drawn layer of the creature (its own, as in the lab).
inline constexpr int kElementLayer = 8;

// The creature's physics world under the root (contacts dispatched by collision values), with the
// game's physics policy in place.
GAMES_ELEMENTS_LAB_API void AddPhysics(const engine::Ref<engine::GameObject>& root);
// The perspective main camera at `at` looking along +z, its background, a light from above left and
// the lab's touch dispatcher converting through it.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Camera> AddCamera(const engine::Ref<engine::GameObject>& root,
                                                             engine::Vector3 at, float fieldOfView,
                                                             engine::Color background);
// A material of the game's vertex-colour shader tinted `tint` (one per call, so each prop may
// write its own values).
GAMES_ELEMENTS_LAB_API engine::Ref<engine::Material> PropMaterial(engine::Color tint = engine::Color::white());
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
// A looping, silent-at-start player of the game's sound `sound` on `go`.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::AudioSource> Loop(const engine::Ref<engine::GameObject>& go,
                                                             const std::string& sound);
// A particle system on a new child: soft discs of `colour`, `size` across, living `life` seconds,
// flying at `speed` in a cone of `angle` degrees about the child's +y; not playing on wake.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::ParticleSystem> Particles(const engine::Ref<engine::GameObject>& parent,
                                                                     const std::string& name, engine::Vector3 at,
                                                                     engine::Color colour, float size, float life,
                                                                     float speed, float angle);

} // namespace Zintra::HeatParts
