// Fuzz target: a saved level's document (Tinkra::Scripts::Map::LevelDocument), as the main scene
// reads it when a level opens. Properties checked: reading never fails hard; whatever it accepts
// is within the world's bounds (ground arrays of 3600 bytes, at most 28,800 block types, a colour
// from 0 to 31, finite places and unit rotations); and what it accepted, written and read again,
// reads back the same.
#include "FuzzSupport.h"

#include "games/inventions/kit/LevelDocument.h"

#include <cmath>

namespace {

using namespace Tinkra::Scripts::Map;

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckBounds(const LevelReadResult& read) {
    const SaveData& d = read.data;
    if (read.present.groundColors && d.voxelChunks.groundColors.size() != VoxelChunksData::kGroundBytes)
        pipkin::fuzz::Fail("ground colours of the wrong size accepted");
    if (read.present.shadows && d.voxelChunks.shadows.size() != VoxelChunksData::kGroundBytes)
        pipkin::fuzz::Fail("shadows of the wrong size accepted");
    if (d.voxelChunks.blockSave.size() > VoxelChunksData::kBlockCount) pipkin::fuzz::Fail("too many block types");
    if (read.present.selectedColor && (d.selectedColor < 0 || d.selectedColor >= SaveData::kColorCount))
        pipkin::fuzz::Fail("a colour out of range accepted");
    if (!Finite(d.cameraOffset)) pipkin::fuzz::Fail("a camera offset that is no number");
    for (const auto& [name, place] : d.characterPositions) {
        const auto& q = place.rotation;
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        if (!Finite(place.position) || !(std::fabs(length - 1.0f) < 1e-3f)) pipkin::fuzz::Fail("a bad place accepted");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelReadResult read = LevelDocument::Read(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (!read.parsed) return 0;
    CheckBounds(read);
    const LevelReadResult again = LevelDocument::Read(LevelDocument::Write(read.data), "fuzz again");
    if (!again.parsed) pipkin::fuzz::Fail("a written document does not parse");
    const SaveData &a = read.data, &b = again.data;
    if (read.present.groundColors && a.voxelChunks.groundColors != b.voxelChunks.groundColors)
        pipkin::fuzz::Fail("ground colours change on the way round");
    if (read.present.blockSave && a.voxelChunks.blockSave != b.voxelChunks.blockSave)
        pipkin::fuzz::Fail("block types change on the way round");
    if (a.characterPositions.size() != b.characterPositions.size())
        pipkin::fuzz::Fail("characters lost on the way round");
    for (size_t i = 0; i < a.characterPositions.size(); ++i)
        if (a.characterPositions[i].first != b.characterPositions[i].first ||
            a.characterPositions[i].second.position != b.characterPositions[i].second.position)
            pipkin::fuzz::Fail("a character's place changes on the way round");
    if (a.selectedColor != b.selectedColor || a.selectedCharacter != b.selectedCharacter ||
        a.cameraOffset != b.cameraOffset)
        pipkin::fuzz::Fail("the settings change on the way round");
    return 0;
}
