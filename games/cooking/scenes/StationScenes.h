// What the deep fryer's, the oven's and the juicer's scenes share: the tool scene (through the
// kitchen's tool-scene builder), models with a drawn stand-in where the model is missing, walls,
// a touch box and small particle systems.
#pragma once

#include "games/cooking/kit/ToolType.h"
#include "games/cooking/scenes/ToolSceneKit.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko::StationScene {

inline constexpr const char* DeepFryer = "Tools/DeepFryer";
inline constexpr const char* Oven = "Tools/Oven";
inline constexpr const char* Juicer = "Tools/Juicer";
inline constexpr int kUiLayer = 5;

// The tool scene `name` through the kitchen's tool-scene builder: its root, game camera (10 tall
// at z -10 before the wall colour), tool root of `tool`, the markers and the spawner of the food
// brought along.
ToolSceneParts Root(const char* name, ToolType tool, engine::Color wall, const ToolSceneMarkers& markers,
                    engine::Vector3 selectedFood);
// The rigged model (or, `rigged` false, the mesh) "Models/<model>.mesh"; a box of `standIn` size
// and colour when the content has none.
engine::Ref<engine::GameObject> ModelOrBox(const engine::Ref<engine::GameObject>& parent, const std::string& model,
                                           const std::string& name, engine::Vector3 at, float scale, bool rigged,
                                           engine::Vector3 standIn, engine::Color colour);
// A transform of the model's tree by name, or a new child at `fallback` (local) when missing.
engine::Ref<engine::Transform> Bone(const engine::Ref<engine::GameObject>& model, const std::string& name,
                                    engine::Vector3 fallback);
// A 3-D box collider for finger rays on `go`, of `size` around its centre.
void TouchBox(const engine::Ref<engine::GameObject>& go, engine::Vector3 size);
// A soft disc particle system on a new child: `rate` per second (0: bursts only), colour, size and
// speed ranges, life; not playing until told.
engine::Ref<engine::ParticleSystem> Particles(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                              engine::Vector3 at, float rate, engine::Color colour,
                                              engine::Vector2 size, engine::Vector2 speed, float life, float gravity);
// A static body of layer `layer` with a box `half` wide and high at `at` under `parent`.
engine::Ref<engine::GameObject> Wall(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                     engine::Vector3 at, engine::Vector2 half, int layer, float angle = 0.0f,
                                     bool kinematic = false);

} // namespace Brasko::StationScene
