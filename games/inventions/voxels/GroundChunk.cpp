// A chunk's ground mesh: 100 cells, each a quarter of the ground texture in its cell's colour,
// darkened by the shadow under it and by the shadows of the cells around it.
#include "games/inventions/voxels/GroundChunk.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/VoxelRenderer.h"
#include "games/inventions/voxels/internal/ChunkMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tinkra::Scripts::Voxels {

engine::Ref<engine::Material> GroundChunk::material;

namespace {

// Held in a constant only so that the registration runs during static initialisation; the callback
// drops the material that the ground chunks share.
const bool kGroundMaterialReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets, "voxels: the ground material",
                                   [] { GroundChunk::material = nullptr; });

constexpr int kRow = VoxelChunks::rowLength;

int GroundIndex(int X, int Z) { return Z * kRow + X; }

} // namespace

// Each corner starts from the cell's own shadow and gains 2 for each shadowed cell among the three
// others that meet at it. With no own shadow and shadows at (X - 1, Z) and (X - 1, Z - 1), the
// counts are 4, 2, 0, 0.
void GroundChunk::createNeighbours(const VoxelChunks& store, int offsetX, int offsetZ, std::array<uint8_t, 400>& out) {
    out.fill(0);
    // Takes whole-world cells, so a chunk's border cells also see the shadows of the chunk next
    // door; beyond the world's edge there is no shadow.
    auto shadow = [&store](int X, int Z) -> int {
        if (X < 0 || X >= kRow || Z < 0 || Z >= kRow) return 0;
        return store.shadows[static_cast<size_t>(GroundIndex(X, Z))];
    };
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int z = 0; z < VoxelChunks::side; ++z) {
            const int X = x + offsetX, Z = z + offsetZ;
            uint8_t* c = &out[static_cast<size_t>((z * VoxelChunks::side + x) * 4)];
            // P1 (x, z), P2 (x, z + 1), P3 (x + 1, z + 1), P4 (x + 1, z)
            const int own = shadow(X, Z);
            int p[4] = {own, own, own, own};
            if (shadow(X - 1, Z)) p[0] += 2, p[1] += 2;
            if (shadow(X + 1, Z)) p[2] += 2, p[3] += 2;
            if (shadow(X, Z - 1)) p[0] += 2, p[3] += 2;
            if (shadow(X, Z + 1)) p[1] += 2, p[2] += 2;
            if (shadow(X + 1, Z + 1)) p[2] += 2;
            if (shadow(X - 1, Z + 1)) p[1] += 2;
            if (shadow(X + 1, Z - 1)) p[3] += 2;
            if (shadow(X - 1, Z - 1)) p[0] += 2;
            for (int i = 0; i < 4; ++i) c[i] = static_cast<uint8_t>(p[i]);
        }
    }
}

// Picks one of four texture quarters per cell at random: u = 0.5, v = 0 gives the corners (0.5,
// 0), (0.5, 0.5), (1, 0.5), (1, 0). The loops must run in the same order as in CreateMesh, x
// outside and z inside.
void GroundChunk::CreateUVS() {
    uvs.clear();
    uvs.reserve(400);
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int z = 0; z < VoxelChunks::side; ++z) {
            const float u = engine::Random::value() > 0.5f ? 0.5f : 0.0f;
            const float v = engine::Random::value() > 0.5f ? 0.5f : 0.0f;
            uvs.insert(uvs.end(), {{u, v}, {u, v + 0.5f}, {u + 0.5f, v + 0.5f}, {u + 0.5f, v}});
        }
    }
}

void GroundChunk::CreateMesh() {
    if (!voxelChunks) return;
    // The quarters are drawn once and kept, so repainting or shading a cell does not reshuffle the
    // ground's pattern.
    if (uvs.size() != 400) CreateUVS();
    createNeighbours(*voxelChunks, groundOffsetX, groundOffsetY, ground);
    m_Lists.Clear();
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int z = 0; z < VoxelChunks::side; ++z) {
            const int type =
                voxelChunks->groundColors[static_cast<size_t>(GroundIndex(x + groundOffsetX, z + groundOffsetY))];
            // Ground values are the colour entry + 1, hence type - 1: value 33 draws entry 32. The
            // -1 for y puts the face at height 0.
            BlockHelper::AddGroundSide(m_Lists, x, -1, z, voxelChunks->colorForBlockType(type - 1),
                                       &ground[static_cast<size_t>((z * VoxelChunks::side + x) * 4)]);
        }
    }
    // AddGroundSide leaves this list empty, so the kept coordinates are copied in to match the 400
    // vertices.
    m_Lists.uvs = uvs;
    auto go = gameObject();
    if (!go) return;
    ApplyMeshLists(*PrepareChunkMesh(*go, material, materialPath), m_Lists);
}

// Takes a cell local to this chunk and ignores one outside it; type is the colour entry + 1.
void GroundChunk::paint(int x, int z, int type) {
    if (!voxelChunks || x < 0 || x >= VoxelChunks::side || z < 0 || z >= VoxelChunks::side) return;
    voxelChunks->groundColors[static_cast<size_t>(GroundIndex(x + groundOffsetX, z + groundOffsetY))] =
        static_cast<uint8_t>(type);
    CreateMesh();
}

void GroundChunk::shade(int x, int z, int height) {
    if (!voxelChunks || x < 0 || x >= VoxelChunks::side || z < 0 || z >= VoxelChunks::side) return;
    voxelChunks->shadows[static_cast<size_t>(GroundIndex(x + groundOffsetX, z + groundOffsetY))] =
        static_cast<uint8_t>(8 - height);
    CreateMesh();
}

// The height is ignored: the cell's shadow goes to 0 whatever cast it.
void GroundChunk::removeShade(int x, int z, int) {
    if (!voxelChunks || x < 0 || x >= VoxelChunks::side || z < 0 || z >= VoxelChunks::side) return;
    voxelChunks->shadows[static_cast<size_t>(GroundIndex(x + groundOffsetX, z + groundOffsetY))] = 0;
    CreateMesh();
}

// CreateMesh returns early without a store, so the mesh objects and texture quarters are prepared
// here first.
void GroundChunk::Start() {
    if (auto go = gameObject()) PrepareChunkMesh(*go, material, materialPath);
    if (uvs.size() != 400) CreateUVS();
    CreateMesh();
}

// With the store pointer cleared, a later CreateMesh, paint, shade or removeShade returns without
// doing anything.
void GroundChunk::OnDestroy() { voxelChunks = nullptr; }

} // namespace Tinkra::Scripts::Voxels
