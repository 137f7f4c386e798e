// SceneBuilding: the small pieces the games build their scenes in code from: an object under a
// parent, the shared vertex-colour material, and plain coloured boxes drawn with it (rooms, counters,
// shelves) that read without lights of their own.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace GamesKit::SceneBuilding {

// A new object named `name` under `parent` (a root when there is none) at the local place `at`.
GAMES_KIT_SCENE_API engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& parent,
                                                          const std::string& name,
                                                          engine::Vector3 at = engine::Vector3(0.0f));
// The one opaque vertex-colour material every game's built meshes share (made on first use, kept
// for the program's life).
GAMES_KIT_SCENE_API engine::Ref<engine::Material> VertexColourMaterial();
// A box of `size` around its middle, four corners and two triangles a face, each face in `colour`
// shaded a little by the way it faces: the top lightest, then the front, the sides, the back and
// the bottom darkest; alpha is kept.
GAMES_KIT_SCENE_API engine::Ref<engine::Mesh> BoxMesh(engine::Vector3 size, engine::Color colour);
// A drawn box: a child `name` of `parent` at `at` with the box mesh and the shared material.
GAMES_KIT_SCENE_API engine::Ref<engine::GameObject> Box(const engine::Ref<engine::GameObject>& parent,
                                                        const std::string& name, engine::Vector3 at,
                                                        engine::Vector3 size, engine::Color colour);

} // namespace GamesKit::SceneBuilding
