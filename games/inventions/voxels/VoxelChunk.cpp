// A chunk's column work in its own frame, and the scene objects that draw it.
#include "games/inventions/voxels/VoxelChunk.h"

#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tinkra::Scripts::Voxels {

using engine::Vector3;

namespace {

constexpr int kChunkLayer = 15;

// The scene object the chunks stand under; made at the origin under the scene root when the
// scene has none, so that the store's world coordinates stay the chunks' too.
engine::Ref<engine::Transform> FindWorldHolder() {
    // With a scene root, the holder is looked for only under that root; the search by name through
    // the scene is for when there is no root.
    if (auto root = VumoNavigation::SceneObjectUtil::RootTransform()) {
        if (auto holder = root->Find("WorldHolder")) return holder;
    } else if (auto holder = engine::GameObject::Find("WorldHolder")) {
        return holder->transform();
    }
    auto holder = VumoNavigation::SceneObjectUtil::CreateGameObject("WorldHolder");
    return holder ? holder->transform() : nullptr;
}

} // namespace

// Only works out numbers; the scene objects come with initialize. Chunk (3, 0) has its corner at x
// = 10 * 3 - 29.5 = 0.5 and its first cell in column 30 of the world. In offset cz runs fastest,
// 800 blocks to a chunk: (1, 2) gives (2 + 6) * 800 = 6400.
VoxelChunk::VoxelChunk(VoxelChunks& store, int cx, int cz)
    : position(10.0f * cx - 29.5f, 0, 10.0f * cz - 29.5f),
      name("Chunk " + std::to_string(cx) + "-" + std::to_string(cz)), voxelChunks(&store), offset((cz + 6 * cx) * 800),
      groundOffsetX(VoxelChunks::side * cx), groundOffsetY(VoxelChunks::side * cz),
      voxelOffsetX(VoxelChunks::side * cx), voxelOffsetY(0), voxelOffsetZ(VoxelChunks::side * cz), m_Cx(cx), m_Cz(cz) {}

// Takes over a game object and renderer that are already there and makes them otherwise. Nothing
// is drawn from here directly.
void VoxelChunk::initialize() {
    if (!gameObject) gameObject = engine::GameObject::Create(name);
    voxelRenderer = gameObject->GetComponent<VoxelRenderer>();
    if (!voxelRenderer) voxelRenderer = gameObject->AddComponent<VoxelRenderer>();
    if (auto holder = FindWorldHolder()) gameObject->transform()->SetParent(holder, false);
    voxelRenderer->voxelChunks = voxelChunks;
    voxelRenderer->groundOffsetX = voxelOffsetX;
    voxelRenderer->groundOffsetY = voxelOffsetY;
    voxelRenderer->groundOffsetZ = voxelOffsetZ;
    gameObject->SetName(name);
    // Set after the parenting, which keeps the local and not the world position.
    gameObject->transform()->SetPosition(position);
    gameObject->SetLayer(kChunkLayer);

    auto ground = engine::GameObject::Create("Ground Chunk");
    ground->transform()->SetParent(gameObject->transform(), false);
    // The same world position as the chunk's object, so the ground cells line up with the block
    // columns.
    ground->transform()->SetPosition(position);
    groundChunk = ground->AddComponent<GroundChunk>();
    groundChunk->groundOffsetX = groundOffsetX;
    groundChunk->groundOffsetY = groundOffsetY;
    groundChunk->voxelChunks = voxelChunks;
}

// The layer runs fastest, then x, then z along the whole world's rows, so a column's blocks have
// consecutive keys. In chunk (0, 0), the cell x = 2, y = 3, z = 0 has the key 3 + 2 * height.
int VoxelChunk::keyForIndex(int x, int y, int z) const {
    return y + VoxelChunks::height *
                   ((z + VoxelChunks::side * m_Cz) * VoxelChunks::rowLength + x + VoxelChunks::side * m_Cx);
}

// Turns a world position into this chunk's column and ignores p.y. With the corner at 0.5, p.x =
// 4.7 gives 4.2 and so x = 4, while 0.4 lies outside. On false x and z stay unwritten, so callers
// must return or have set them beforehand.
bool VoxelChunk::LocalColumn(const Vector3& p, int& x, int& z) const {
    const float lx = p.x - position.x, lz = p.z - position.z;
    // Written as a negated test so that a NaN coordinate is refused too.
    if (!(lx >= 0 && lx < VoxelChunks::side && lz >= 0 && lz < VoxelChunks::side)) return false;
    x = static_cast<int>(std::trunc(lx));
    z = static_cast<int>(std::trunc(lz));
    return x < VoxelChunks::side && z < VoxelChunks::side;
}

// Scans down from the top, so gaps count: blocks in layers 0 and 3 give 4. An empty column and a
// position outside the chunk both give 0.
int VoxelChunk::heightAtPosition(const Vector3& p) const {
    int x, z;
    if (!LocalColumn(p, x, z)) return 0;
    for (int y = VoxelChunks::height - 1; y >= 0; --y)
        if (voxelChunks->blocks[Index(x, y, z)].type != 0) return y + 1;
    return 0;
}

// Scans upwards and returns the layer found + 1. Callers must tell 0, a position outside the
// chunk, from -1, no block found.
int VoxelChunk::lowestBlockHeight(const Vector3& p) const {
    int x, z;
    if (!LocalColumn(p, x, z)) return 0;
    for (int y = 0; y < VoxelChunks::height - 1; ++y)
        if (voxelChunks->blocks[Index(x, y, z)].type != 0) return y + 1;
    return -1;
}

// Snaps to the column's corner at the height of its first free layer above the blocks. In chunk
// (3, 3), x = 4.7 and z = 2.5 become 4.5 and 2.5; a position outside gives the chunk's own corner.
Vector3 VoxelChunk::blockCoordinatesForWorldPosition(const Vector3& p) const {
    int x = 0, z = 0;
    const int h = LocalColumn(p, x, z) ? heightAtPosition(p) : 0;
    return position + Vector3(float(x), float(h), float(z));
}

// Height counts from 1 here, so height 1 asks about layer 0.
bool VoxelChunk::hasBlockAtPosition(const Vector3& p, int height) const {
    int x, z;
    if (height < 1 || height > VoxelChunks::height || !LocalColumn(p, x, z)) return false;
    return voxelChunks->blocks[Index(x, height - 1, z)].type != 0;
}

// Copies the whole block, with the position it carries, but not its faces, which belonged to the
// place it came from. Shadow and redraw are left to the caller.
void VoxelChunk::WriteBlock(int x, int z, int layer, const Block& block) {
    Block& b = voxelChunks->blocks[Index(x, layer, z)];
    b = block;
    b.display = BlockDisplay::all;
}

// Takes the topmost block. An empty Block comes back when the column has none or lies outside.
Block VoxelChunk::removeBlockAtPosition(const Vector3& p) {
    int x, z;
    if (!LocalColumn(p, x, z)) return {};
    for (int y = VoxelChunks::height - 1; y >= 0; --y) {
        Block& b = voxelChunks->blocks[Index(x, y, z)];
        if (b.type == 0) continue;
        // Copied before the type is cleared, so the caller gets the block with its colour and
        // carried position.
        Block removed = b;
        b.type = 0;
        // Must come before RenderChunk, because the ground mesh takes its corner counts from the
        // stored shadows.
        SetShadow(x, z);
        RenderChunk();
        return removed;
    }
    return {};
}

// Takes the block at a height counted from 1. Blocks above it stay where they are, so this can
// leave a gap.
Block VoxelChunk::removeBlockAtPosition(const Vector3& p, int height) {
    int x, z;
    if (height < 1 || height > VoxelChunks::height || !LocalColumn(p, x, z)) return {};
    Block& b = voxelChunks->blocks[Index(x, height - 1, z)];
    if (b.type == 0) return {};
    Block removed = b;
    b.type = 0;
    SetShadow(x, z);
    RenderChunk();
    return removed;
}

// Clears layer 0 only and lets the blocks above hang; the result tells whether there was a block
// to break.
bool VoxelChunk::BreakBottomBlock(const Vector3& p) {
    int x, z;
    if (!LocalColumn(p, x, z)) return false;
    Block& b = voxelChunks->blocks[Index(x, 0, z)];
    if (b.type == 0) return false;
    b.type = 0;
    RenderChunk();
    return true;
}

void VoxelChunk::BreakBottomThree(const Vector3& p) {
    int x, z;
    if (!LocalColumn(p, x, z)) return;
    for (int y = 0; y < 3; ++y) voxelChunks->blocks[Index(x, y, z)].type = 0;
    RenderChunk();
}

// The height of the column, read as a layer from 0, is the first free one: a top block in layer 3
// gives height 4 and so layer 4. A column filled to the top is left alone. Type 1 is colour index
// 0.
void VoxelChunk::addBlock(const Vector3& p) {
    int x, z;
    if (!LocalColumn(p, x, z)) return;
    const int layer = heightAtPosition(p);
    if (layer >= VoxelChunks::height) return;
    Block& b = voxelChunks->blocks[Index(x, layer, z)];
    b.type = 1;
    b.display = BlockDisplay::all;
    RenderChunk();
}

// Stacks a carried block on top of the column and keeps its colour; if the column is full, the
// block is not stored and the caller is not told.
void VoxelChunk::addBlock(const Vector3& p, const Block& block) {
    int x, z;
    if (!LocalColumn(p, x, z)) return;
    const int layer = heightAtPosition(p);
    if (layer >= VoxelChunks::height) return;
    WriteBlock(x, z, layer, block);
    SetShadow(x, z);
    RenderChunk();
}

// Height is a layer counted from 0 here, unlike in removeBlockAtPosition and hasBlockAtPosition.
// Whatever is in that cell is overwritten.
void VoxelChunk::addBlock(const Vector3& p, int type, int height) {
    int x, z;
    if (height < 0 || height >= VoxelChunks::height || !LocalColumn(p, x, z)) return;
    Block& b = voxelChunks->blocks[Index(x, height, z)];
    b.type = static_cast<uint8_t>(type);
    b.display = BlockDisplay::all;
    SetShadow(x, z);
    RenderChunk();
}

void VoxelChunk::addBlock(const Vector3& p, const Block& block, int yPosition) {
    int x, z;
    if (yPosition < 0 || yPosition >= VoxelChunks::height || !LocalColumn(p, x, z)) return;
    Block placed = block;
    placed.type = 3; // a landed single block always takes colour index 2
    WriteBlock(x, z, yPosition, placed);
    SetShadow(x, z);
    RenderChunk();
}

// Paints one block per call: the highest one that does not have the colour yet. With types 5, 5, 7
// from the top, painting 5 changes the 7, and the next call reaches the ground. Colour casts no
// shadow, so the ground mesh is not rebuilt for a block.
void VoxelChunk::updateBlockType(const Vector3& p, int type) {
    int x, z;
    if (!LocalColumn(p, x, z)) return;
    const uint8_t t = static_cast<uint8_t>(type);
    for (int y = VoxelChunks::height - 1; y >= 0; --y) {
        Block& b = voxelChunks->blocks[Index(x, y, z)];
        if (b.type == 0 || b.type == t) continue;
        b.type = t;
        RenderChunkBlocks();
        return;
    }
    paintGroundAtPosition(p, type);
}

void VoxelChunk::paintAtPosition(const Vector3& p, int type) { paintGroundAtPosition(p, type); }

// The cell index must match GroundIndex, world row z times rowLength plus world column x, because
// the ground mesh reads the same array.
void VoxelChunk::paintGroundAtPosition(const Vector3& p, int type) {
    int x, z;
    if (!LocalColumn(p, x, z)) return;
    uint8_t& cell =
        voxelChunks
            ->groundColors[(z + VoxelChunks::side * m_Cz) * VoxelChunks::rowLength + x + VoxelChunks::side * m_Cx];
    const uint8_t t = static_cast<uint8_t>(type);
    if (cell == t) return; // nothing to redraw
    cell = t;
    RenderGround();
}

// Takes a cell local to the chunk, not a world position, and rebuilds the ground mesh alone.
void VoxelChunk::UpdateShadowAtPosition(int x, int z) {
    SetShadow(x, z);
    RenderGround();
}

// Stores height minus the layer of the lowest block found, so a low block shades more than a high
// one. Starting lowest at height makes an empty column come out as 0.
void VoxelChunk::SetShadow(int x, int z) {
    int lowest = VoxelChunks::height;
    for (int y = 0; y < VoxelChunks::height - 1; ++y) {
        if (voxelChunks->blocks[Index(x, y, z)].type != 0) {
            lowest = y;
            break;
        }
    }
    uint8_t& shadow =
        voxelChunks->shadows[(z + VoxelChunks::side * m_Cz) * VoxelChunks::rowLength + x + VoxelChunks::side * m_Cx];
    shadow = static_cast<uint8_t>(VoxelChunks::height - lowest);
}

void VoxelChunk::RenderChunk() {
    RenderChunkBlocks();
    RenderGround();
}

// Without a renderer the blocks' neighbours are still updated in the store, so a chunk can be
// edited before initialize has made its scene objects.
void VoxelChunk::RenderChunkBlocks() {
    if (voxelRenderer) voxelRenderer->RenderChunk();
    else VoxelRenderer::UpdateNeighbors(*voxelChunks, voxelOffsetX, voxelOffsetZ);
}

void VoxelChunk::RenderGround() {
    if (groundChunk) groundChunk->CreateMesh();
}

// Fills the six lowest layers at random, about 53% of the cells empty, and leaves the layers above
// as they are. The mesh is built once at the end and not per block.
void VoxelChunk::CreateVoxels() {
    for (int x = 0; x < VoxelChunks::side; ++x) {
        for (int y = 0; y < 6; ++y) {
            for (int z = 0; z < VoxelChunks::side; ++z) {
                Block& b = voxelChunks->blocks[Index(x, y, z)];
                if (engine::Random::value() < 0.53f) {
                    b = Block{};
                } else {
                    // The cast cuts off the fraction: a random 0.5 gives 0.5 * 6 + 1 = 4. Type 0
                    // cannot come out, as it would mean an empty cell.
                    b.type = static_cast<uint8_t>(engine::Random::value() * 6 + 1);
                    b.display = BlockDisplay::all;
                    b.x = x;
                    b.y = y;
                    b.z = z;
                }
            }
        }
    }
    RenderChunk();
}

// Lets go of the references but does not destroy the scene objects. It has to be the last call on
// a chunk, since the column methods read voxelChunks without checking it.
void VoxelChunk::DestroyChunk() {
    voxelRenderer = nullptr;
    groundChunk = nullptr;
    voxelChunks = nullptr;
}

} // namespace Tinkra::Scripts::Voxels
