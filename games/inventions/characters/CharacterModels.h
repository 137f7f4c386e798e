// The characters' 3-D models from the game's asset scope ("Models/<name>.mesh", made by the
// Blender scripts in art/models/), each as a new object tree drawn in its vertex colours.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Tinkra::Scripts::Characters {

// A new tree of the model named `name`, or an empty object of that name (logged) when the scope
// has no such model, so that a character still works without its looks.
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> InstantiateCharacterModel(const std::string& name);

// The lit material the game's models are drawn with, white so that they show their own vertex
// colours (the engine's standard shader ignores them).
GAMES_INVENTIONS_API const engine::Ref<engine::Material>& SharedModelMaterial();

} // namespace Tinkra::Scripts::Characters
