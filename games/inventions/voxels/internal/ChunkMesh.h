// What the block and ground drawers share: making a chunk object's mesh, filter and renderer
// ready with its shared material, and handing a mesh the lists a rebuild made.
#pragma once

#include "games/inventions/voxels/BlockHelper.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace Tinkra::Scripts::Voxels {

// The object's mesh (made, with its filter and renderer, when missing); loads the shared
// material from the game's scope into `material` while it is empty.
engine::Ref<engine::Mesh> PrepareChunkMesh(engine::GameObject& go, engine::Ref<engine::Material>& material,
                                           const char* materialPath);
// Replaces the mesh's vertices, triangles, texture coordinates and colours by the lists.
void ApplyMeshLists(engine::Mesh& mesh, const MeshLists& lists);

} // namespace Tinkra::Scripts::Voxels
