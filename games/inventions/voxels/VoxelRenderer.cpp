// A chunk's block mesh: the face and corner pass over the chunk's 800 blocks (reading the
// neighbouring chunks' blocks through the store's global index), then one quad per drawn face.
// Also the block and ground shader, and the shared block material.
#include "games/inventions/voxels/VoxelRenderer.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/internal/ChunkMesh.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

#include <array>

namespace Tinkra::Scripts::Voxels {

engine::Ref<engine::Material> VoxelRenderer::material;

namespace {

const bool kVoxelMaterialReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets, "voxels: the block material",
                                   [] { VoxelRenderer::material = nullptr; });

// Vertex colour times the texture, opaque; the faces are wound for a camera outside the blocks,
// and both sides are drawn as the engine's unlit shaders do.
const char* kVoxelFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() { o_Color = vec4((texture(_MainTex, v_UV) * v_Color * _Color).rgb, 1.0); }
)";

// One corner of a face: the cells beside the face's outer layer that touch it, as offsets from
// the block (the cell straight in front is not counted).
struct CornerCells {
    std::array<std::array<int, 3>, 3> cells;
};

constexpr std::array<int, 3> AddCells(std::array<int, 3> a, std::array<int, 3> b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
constexpr CornerCells MakeCorner(std::array<int, 3> front, std::array<int, 3> u, std::array<int, 3> v) {
    return CornerCells{{AddCells(front, u), AddCells(front, v), AddCells(AddCells(front, u), v)}};
}
constexpr std::array<int, 3> AlongX(int d) { return {d, 0, 0}; }
constexpr std::array<int, 3> AlongY(int d) { return {0, d, 0}; }
constexpr std::array<int, 3> AlongZ(int d) { return {0, 0, d}; }

// The corners of each face in the order BlockHelper lays its vertices, faces in the order of the
// occlusion bytes: top, +x, -x, -z, +z.
constexpr std::array<std::array<CornerCells, 4>, 5> kCorners = {{
    // top: P1 (-x, -z), P2 (-x, +z), P3 (+x, +z), P4 (+x, -z), in the layer above
    {MakeCorner(AlongY(1), AlongX(-1), AlongZ(-1)), MakeCorner(AlongY(1), AlongX(-1), AlongZ(1)),
     MakeCorner(AlongY(1), AlongX(1), AlongZ(1)), MakeCorner(AlongY(1), AlongX(1), AlongZ(-1))},
    // +x: P1 (-y, -z), P2 (+y, -z), P3 (+y, +z), P4 (-y, +z)
    {MakeCorner(AlongX(1), AlongY(-1), AlongZ(-1)), MakeCorner(AlongX(1), AlongY(1), AlongZ(-1)),
     MakeCorner(AlongX(1), AlongY(1), AlongZ(1)), MakeCorner(AlongX(1), AlongY(-1), AlongZ(1))},
    // -x: P1 (-y, +z), P2 (+y, +z), P3 (+y, -z), P4 (-y, -z)
    {MakeCorner(AlongX(-1), AlongY(-1), AlongZ(1)), MakeCorner(AlongX(-1), AlongY(1), AlongZ(1)),
     MakeCorner(AlongX(-1), AlongY(1), AlongZ(-1)), MakeCorner(AlongX(-1), AlongY(-1), AlongZ(-1))},
    // -z: P1 (-x, -y), P2 (-x, +y), P3 (+x, +y), P4 (+x, -y)
    {MakeCorner(AlongZ(-1), AlongX(-1), AlongY(-1)), MakeCorner(AlongZ(-1), AlongX(-1), AlongY(1)),
     MakeCorner(AlongZ(-1), AlongX(1), AlongY(1)), MakeCorner(AlongZ(-1), AlongX(1), AlongY(-1))},
    // +z: P1 (+x, -y), P2 (+x, +y), P3 (-x, +y), P4 (-x, -y)
    {MakeCorner(AlongZ(1), AlongX(1), AlongY(-1)), MakeCorner(AlongZ(1), AlongX(1), AlongY(1)),
     MakeCorner(AlongZ(1), AlongX(-1), AlongY(1)), MakeCorner(AlongZ(1), AlongX(-1), AlongY(-1))},
}};

} // namespace

void VoxelRenderer::RegisterShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc d;
    d.name = shaderName;
    d.vertexSource = engine::ShaderSources::kTexturedVertex;
    d.fragmentSource = kVoxelFragment;
    d.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                    {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""}};
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    engine::Shader::Register(std::move(d));
}

void VoxelRenderer::UpdateNeighbors(VoxelChunks& store, int offsetX, int offsetZ) {
    auto occ = [&store](int X, int Y, int Z) -> int { return store.occupied(X, Y, Z) ? 1 : 0; };
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int y = 0; y < VoxelChunks::height; ++y) {
            for (int z = 0; z < VoxelChunks::side; ++z) {
                const int X = x + offsetX, Z = z + offsetZ;
                const int index = VoxelChunks::blockIndex(X, y, Z);
                uint8_t* n = &store.neighbors[static_cast<size_t>(index) * VoxelChunks::neighborsPerBlock];
                std::fill(n, n + VoxelChunks::neighborsPerBlock, uint8_t(0));
                Block& b = store.blocks[index];
                if (b.type == 0) continue;

                int display = 0;
                if (X == 0 || !occ(X - 1, y, Z)) display |= BlockDisplay::showLeft;
                if (X == VoxelChunks::rowLength - 1 || !occ(X + 1, y, Z)) display |= BlockDisplay::showRight;
                if (Z == 0 || !occ(X, y, Z - 1)) display |= BlockDisplay::showFront;
                if (Z == VoxelChunks::rowLength - 1 || !occ(X, y, Z + 1)) display |= BlockDisplay::showBack;
                if (y == VoxelChunks::height - 1 || !occ(X, y + 1, Z)) display |= BlockDisplay::showTop;
                if (y > 0 && !occ(X, y - 1, Z)) display |= BlockDisplay::showBottom;
                b.display = display;

                for (int face = 0; face < 5; ++face) {
                    for (int corner = 0; corner < 4; ++corner) {
                        int count = 0;
                        for (const auto& c : kCorners[face][corner].cells) count += occ(X + c[0], y + c[1], Z + c[2]);
                        n[face * 4 + corner] = static_cast<uint8_t>(2 * count);
                    }
                }
                // Shade from above on the top face.
                const int above = occ(X, y + 2, Z) ? 3 : occ(X, y + 3, Z) ? 2 : 0;
                for (int i = 0; i < 4; ++i) n[i] = static_cast<uint8_t>(n[i] + above);
                // Contact with the ground darkens the lower corners of the side faces.
                if (y == 0)
                    for (int i : {4, 7, 8, 11, 12, 15, 16, 19}) n[i] = static_cast<uint8_t>(n[i] + 4);
            }
        }
    }
}

void VoxelRenderer::BuildMesh(const VoxelChunks& store, int offsetX, int offsetZ, MeshLists& m) {
    m.Clear();
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int y = 0; y < VoxelChunks::height; ++y) {
            for (int z = 0; z < VoxelChunks::side; ++z) {
                const int index = VoxelChunks::blockIndex(x + offsetX, y, z + offsetZ);
                const Block& b = store.blocks[index];
                if (b.type == 0) continue;
                const uint8_t* n = &store.neighbors[static_cast<size_t>(index) * VoxelChunks::neighborsPerBlock];
                const engine::Color color = store.colorForBlockType(b.type - 1);
                const int d = b.display;
                if (d & BlockDisplay::showTop) BlockHelper::AddTopSide(m, x, y, z, color, n);
                if (d & BlockDisplay::showBottom) BlockHelper::AddBottomSide(m, x, y, z, color);
                if (d & BlockDisplay::showRight) BlockHelper::AddRightSide(m, x, y, z, color, n + 4);
                if (d & BlockDisplay::showLeft) BlockHelper::AddLeftSide(m, x, y, z, color, n + 8);
                if (d & BlockDisplay::showBack) BlockHelper::AddBackSide(m, x, y, z, color, n + 16);
                if (d & BlockDisplay::showFront) BlockHelper::AddFrontSide(m, x, y, z, color, n + 12);
            }
        }
    }
}

namespace {

// The scoped material at `path`, or null when the scope has none (or it is not a material).
engine::Ref<engine::Material> LoadScopedMaterial(const char* path) {
    VoxelRenderer::RegisterShaders();
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Material>(reference);
    return request ? request->asset().As<engine::Material>() : nullptr;
}

// The object's mesh filter and renderer (added when missing) and its mesh (made when missing).
engine::Ref<engine::Mesh> PrepareMesh(engine::GameObject& go, const engine::Ref<engine::Material>& material) {
    auto filter = go.GetComponent<engine::MeshFilter>();
    if (!filter) filter = go.AddComponent<engine::MeshFilter>();
    auto renderer = go.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = go.AddComponent<engine::MeshRenderer>();
    if (material && renderer->sharedMaterial() != material) renderer->SetSharedMaterial(material);
    auto mesh = filter->sharedMesh();
    if (!mesh) {
        mesh = engine::MakeRef<engine::Mesh>();
        mesh->MarkDynamic();
        filter->SetSharedMesh(mesh);
    }
    return mesh;
}

} // namespace

void ApplyMeshLists(engine::Mesh& mesh, const MeshLists& lists) {
    mesh.Clear();
    mesh.SetVertices(lists.vertices);
    mesh.SetTriangles(lists.triangles);
    mesh.SetUVs(lists.uvs);
    mesh.SetColors32(lists.colors);
}

engine::Ref<engine::Mesh> PrepareChunkMesh(engine::GameObject& go, engine::Ref<engine::Material>& material,
                                           const char* materialPath) {
    if (!material) material = LoadScopedMaterial(materialPath);
    return PrepareMesh(go, material);
}

void VoxelRenderer::Start() {
    if (auto go = gameObject()) PrepareChunkMesh(*go, material, materialPath);
}

void VoxelRenderer::OnDestroy() { voxelChunks = nullptr; }

void VoxelRenderer::RenderChunk(bool) {
    if (!voxelChunks) return;
    UpdateNeighbors();
    BuildMesh(*voxelChunks, groundOffsetX, groundOffsetZ, m_Lists);
    auto go = gameObject();
    if (!go) return;
    ApplyMeshLists(*PrepareChunkMesh(*go, material, materialPath), m_Lists);
}

void VoxelRenderer::UpdateNeighbors() {
    if (voxelChunks) UpdateNeighbors(*voxelChunks, groundOffsetX, groundOffsetZ);
}

int VoxelRenderer::keyForIndex(int x, int y, int z) const {
    return y + VoxelChunks::height * ((z + groundOffsetZ) * VoxelChunks::rowLength + x + groundOffsetX);
}

Block VoxelRenderer::voxelForPosition(int x, int y, int z) const {
    Block b;
    b.x = x;
    b.y = y;
    b.z = z;
    return b;
}

void VoxelRenderer::createVoxels() {
    if (!voxelChunks) return;
    if (VoxelChunk* chunk = voxelChunks->chunkAt(groundOffsetX / VoxelChunks::side, groundOffsetZ / VoxelChunks::side))
        chunk->CreateVoxels();
}

} // namespace Tinkra::Scripts::Voxels
