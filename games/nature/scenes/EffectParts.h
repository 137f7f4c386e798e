// The "Main" scene's effects: one object per effect kind under "Effects", each with its particle
// systems; the trail template the habitat spheres fly to a new animal (AnimalController's
// TrailPrefab) and the popup pool with its popup template.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

namespace Feldra::Scenes {

// Adds the effects under root; returns the inactive trail template.
engine::Ref<engine::GameObject> AddEffectParts(const engine::Ref<engine::GameObject>& root);
// The thought bubble's mesh (AnimalController's ThoughtModel).
engine::Ref<engine::Mesh> ThoughtModel();

} // namespace Feldra::Scenes
