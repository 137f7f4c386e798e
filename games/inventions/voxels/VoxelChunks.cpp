// The voxel store: the flat arrays, the chunk lookup by world position, the edits that route to
// a chunk, the border re-render, the serialization hooks and the random test fill.
#include "games/inventions/voxels/VoxelChunks.h"

#include "games/inventions/voxels/ColorSettings.h"
#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::Voxels {

using engine::Vector3;

// Sizes shadows and blockSave and fills the colour table. blocks, neighbors and groundColors stay
// empty until initChunks, so occupied must not be asked about an in-world cell before then.
VoxelChunks::VoxelChunks()
    : shadows(groundCount, 0), blockSave(blockCount, 0), colors(Map::ColorSettings::DefaultColors()) {}

VoxelChunks::~VoxelChunks() { DestroyChunks(); }

// Calling this again starts from an empty world: assign overwrites old contents where resize would
// keep them. The colour table and blockSave are left alone.
void VoxelChunks::initChunks(bool sceneObjects) {
    blocks.assign(blockCount, Block{});
    neighbors.assign(neighborCount, 0);
    shadows.assign(groundCount, 0);
    groundColors.assign(groundCount, 0);
    newChunks.clear();
    for (int cx = 0; cx < width; ++cx) {
        for (int cz = 0; cz < width; ++cz) {
            auto chunk = std::make_unique<VoxelChunk>(*this, cx, cz);
            VoxelChunk* raw = chunk.get();
            newChunks[cz + 100 * cx] = std::move(chunk);
            // A chunk's ground starts in random ground colours (33 to 41); a level loaded later
            // paints over them.
            for (int x = 0; x < side; ++x)
                for (int z = 0; z < side; ++z)
                    groundColors[(z + side * cz) * rowLength + x + side * cx] =
                        static_cast<uint8_t>(engine::Random::value() * 9 + 33);
            // Comes last so that the chunk is already in newChunks and its ground colours are
            // written. Chunks later in the loop do not exist yet.
            if (sceneObjects) raw->initialize();
        }
    }
}

VoxelChunk* VoxelChunks::chunkAt(int cx, int cz) const {
    // The range test must come before the key is formed, because keys overlap outside it: cx 0, cz
    // 100 gives key 100, which belongs to cx 1, cz 0.
    if (cx < 0 || cx >= width || cz < 0 || cz >= width) return nullptr;
    auto it = newChunks.find(cz + 100 * cx);
    return it == newChunks.end() ? nullptr : it->second.get();
}

// Ignores y. On x, -29.5 gives chunk 0, 30.4 gives 5 and 30.5 gives 6, which is refused. The test
// is made on the floats because converting NaN or a huge value to int is undefined.
VoxelChunk* VoxelChunks::chunkForPosition(const Vector3& position) const {
    const float fx = std::floor((position.x + 29.5f) / 10.0f), fz = std::floor((position.z + 29.5f) / 10.0f);
    if (!(fx >= 0 && fx < width && fz >= 0 && fz < width)) return nullptr; // also refuses NaN
    return chunkAt(static_cast<int>(fx), static_cast<int>(fz));
}

// Makes no range check, so a key does not prove that the chunk exists. Position x 0, z 12 gives
// chunk 2, 4 and key 204.
int32_t VoxelChunks::keyForPosition(const Vector3& position) {
    const int cx = static_cast<int>(std::floor((position.x + 29.5f) / 10.0f));
    const int cz = static_cast<int>(std::floor((position.z + 29.5f) / 10.0f));
    return cz + 100 * cx;
}

// Truncates towards zero, so -0.9 and 0.9 share a key; x 3.7, z -2.4 gives 298. Inside the world z
// truncates to -29 to 30, a span narrower than the factor 100, so different truncated pairs keep
// different keys.
int32_t VoxelChunks::worldKey(const Vector3& position) {
    return static_cast<int32_t>(std::trunc(position.z)) + 100 * static_cast<int32_t>(std::trunc(position.x));
}

int VoxelChunks::blockHeightForPosition(const Vector3& position) const {
    VoxelChunk* c = chunkForPosition(position);
    return c ? c->heightAtPosition(position) : 0;
}

int VoxelChunks::lowestBlockHeight(const Vector3& position) const {
    VoxelChunk* c = chunkForPosition(position);
    return c ? c->lowestBlockHeight(position) : 0;
}

bool VoxelChunks::hasBlockAtPosition(const Vector3& position, int height) const {
    VoxelChunk* c = chunkForPosition(position);
    return c && c->hasBlockAtPosition(position, height);
}

Vector3 VoxelChunks::blockCoordinatesForWorldPosition(const Vector3& position) const {
    VoxelChunk* c = chunkForPosition(position);
    return c ? c->blockCoordinatesForWorldPosition(position) : Vector3(0);
}

Block VoxelChunks::removeBlockAtPosition(const Vector3& position) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c) return {};
    Block removed = c->removeBlockAtPosition(position);
    // Blocks across a chunk border take their visible faces and corner shading from this column,
    // so the neighbours are redrawn after the removal, once the store holds the new state.
    UpdateVoxelChunk(position);
    return removed;
}

Block VoxelChunks::removeBlockAtPosition(const Vector3& position, int height) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c) return {};
    Block removed = c->removeBlockAtPosition(position, height);
    UpdateVoxelChunk(position);
    return removed;
}

void VoxelChunks::BreakBottomBlock(const Vector3& position) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c) return;
    c->BreakBottomBlock(position);
    UpdateVoxelChunk(position);
}

void VoxelChunks::BreakBottomThree(const Vector3& position) {
    if (VoxelChunk* c = chunkForPosition(position)) c->BreakBottomThree(position);
}

void VoxelChunks::addBlockAtPosition(const Vector3& position) {
    if (VoxelChunk* c = chunkForPosition(position)) c->addBlock(position);
}

void VoxelChunks::addBlockAtPosition(const Vector3& position, const Block& block) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c) return;
    // Read before the add: afterwards, a column that had just gone from 7 to 8 layers would look
    // as if it had been full from the start, and its borders would be skipped.
    const int layer = c->heightAtPosition(position);
    c->addBlock(position, block);
    if (layer < height) UpdateVoxelChunk(position);
}

void VoxelChunks::addBlockAtPosition(const Vector3& position, int type, int layer) {
    VoxelChunk* c = chunkForPosition(position);
    // Layers run from 0 to 7. In the flat array layer 8 of one column is the same index as layer 0
    // of the next, so a layer out of range would reach another column.
    if (!c || layer < 0 || layer >= height) return;
    c->addBlock(position, type, layer);
    UpdateVoxelChunk(position);
}

void VoxelChunks::addBlockAtPosition(const Vector3& position, const Block& block, int yPosition) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c || yPosition < 0 || yPosition >= height) return;
    c->addBlock(position, block, yPosition);
    UpdateVoxelChunk(position);
}

// True means that the position lies in a chunk, not that a block changed. Neighbouring meshes
// depend only on whether a type is zero, so a change between non-zero types leaves their faces and
// shading valid.
bool VoxelChunks::updateBlockTypeAtPosition(const Vector3& position, int type) {
    VoxelChunk* c = chunkForPosition(position);
    if (!c) return false;
    c->updateBlockType(position, type);
    return true;
}

void VoxelChunks::paintAtPosition(const Vector3& position, int type) { updateBlockTypeAtPosition(position, type); }

void VoxelChunks::paintGroundAtPosition(const Vector3& position, int type) {
    if (VoxelChunk* c = chunkForPosition(position)) c->paintGroundAtPosition(position, type);
}

void VoxelChunks::UpdateVoxelChunk(const Vector3& position) {
    // u is (X + 1) mod 10 for a position inside block column X: 1 on a chunk's first column,
    // 0 on its last; v the same along z. nearbyint rounds halves to even.
    const int u = static_cast<int>(std::nearbyint(position.x + 100.0f)) % 10;
    // Adding 100 keeps the sum positive throughout the world (-29 becomes 71), since % on a
    // negative number would give a negative remainder.
    const int v = static_cast<int>(std::nearbyint(position.z + 100.0f)) % 10;
    auto render = [&](float dx, float dz) {
        if (VoxelChunk* c = chunkForPosition(position + Vector3(dx, 0, dz))) c->RenderChunk();
    };
    // A step of 2 from a border column lands in the next chunk. For x -19, z -20 in chunk (1, 0),
    // u is 1 and v is 0, so chunks (0, 0), (1, 1) and (0, 1) are rendered.
    const float ex = u == 1 ? -2.0f : u == 0 ? 2.0f : 0.0f;
    const float ez = v == 1 ? -2.0f : v == 0 ? 2.0f : 0.0f;
    if (ex != 0) render(ex, 0);
    if (ez != 0) render(0, ez);
    // Corner shading also counts diagonal cells, so a column in a chunk's corner affects the
    // diagonal chunk too. At the world's edge the lookup gives null and nothing is drawn.
    if (ex != 0 && ez != 0) render(ex, ez);
}

void VoxelChunks::WillSerialize() {
    blockSave.assign(blockCount, 0);
    // blocks is empty before initChunks and after DestroyChunks; the save is then all zeros. Only
    // types are kept, because display flags and corner counts are recomputed when rendering.
    const size_t n = std::min(blocks.size(), static_cast<size_t>(blockCount));
    for (size_t i = 0; i < n; ++i) blockSave[i] = blocks[i].type;
}

void VoxelChunks::DidSerialize() {
    // The meshes index these arrays by cell: a document of the wrong length must not leave them
    // short (or the store's own arrays unmade).
    groundColors.resize(groundCount, 0);
    shadows.resize(groundCount, 0);
    blocks.resize(blockCount);
    neighbors.resize(neighborCount, 0);
    const size_t n = std::min(blockSave.size(), static_cast<size_t>(blockCount));
    // A zero entry leaves the block already there, so loading over a filled store merges the two.
    // Call initChunks first for an exact copy of the save.
    for (size_t i = 0; i < n; ++i)
        if (blockSave[i] != 0) blocks[i].type = blockSave[i];
    for (auto& [key, chunk] : newChunks) chunk->DidSerialize();
    // Rendering waits until all types are in place, because each chunk's mesh reads blocks of its
    // neighbours.
    RenderAll();
}

void VoxelChunks::RenderAll() {
    // Rendering walks a copied list, so no map iterator is held while chunks run their own code.
    // The chunks themselves must stay alive until the loop ends.
    std::vector<VoxelChunk*> snapshot;
    snapshot.reserve(newChunks.size());
    for (auto& [key, chunk] : newChunks) snapshot.push_back(chunk.get());
    for (VoxelChunk* chunk : snapshot) chunk->RenderChunk();
}

void VoxelChunks::DestroyChunks() {
    // Chunks are views over the arrays, so they are torn down before the arrays are emptied.
    // Afterwards position lookups find no chunk and edits do nothing until initChunks runs again.
    for (auto& [key, chunk] : newChunks) chunk->DestroyChunk();
    newChunks.clear();
    groundColors = {};
    blocks = {};
    neighbors = {};
    shadows = {};
    blockSave = {};
}

// The x values fall in chunk columns 0, 2, 3 and 4 and the z values in rows 0, 2 and 4, giving
// twelve different chunks.
void VoxelChunks::createVoxels() {
    for (float x : {-20.0f, -9.0f, 2.0f, 13.0f})
        for (float z : {-20.0f, -8.0f, 16.0f})
            if (VoxelChunk* c = chunkForPosition(Vector3(x, 0, z))) c->CreateVoxels();
}

engine::Color VoxelChunks::colorForBlockType(int index) const {
    // An empty table must return here: its upper bound would be -1, below the lower bound 0, which
    // std::clamp does not allow.
    if (colors.empty()) return engine::Color(1, 1, 1, 1);
    const int i = std::clamp(index, 0, static_cast<int>(colors.size()) - 1);
    engine::Color c = colors[static_cast<size_t>(i)];
    // c is a copy, so the table entry keeps its own alpha.
    c.a = 1;
    return c;
}

} // namespace Tinkra::Scripts::Voxels
