// MeshExtensions: scaling a mesh's vertices in place, and a copy of a mesh with every channel and
// each sub-mesh's own triangles.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
}

namespace GamesKit::Zuduze {

struct GAMES_KIT_SCENE_API MeshExtensions {
    // Every vertex multiplied component-wise by the scale.
    static void Scale(engine::Mesh& mesh, const engine::Vector3& scale);
    // Vertices, texture coordinates, normals, colours, each sub-mesh's triangles, bind poses and
    // bone weights (the engine's meshes keep no tangents), then recomputed bounds.
    static engine::Ref<engine::Mesh> Clone(const engine::Mesh& mesh);
};

} // namespace GamesKit::Zuduze
