// LevelDocument: a level as the workshop keeps it, a JSON document of the world, the characters'
// places and a few settings, in both directions: SaveData to text and text to SaveData. It knows
// no scene; the main scene copies the voxel store and the characters in and out (scenes/). The
// same form serves the child's saved levels and the built-in starting levels.
//
// Reading never trusts the text: a member that is missing or damaged (bad Base64, ground arrays
// not 3600 bytes, a colour out of range) is left out of `present`, named in `problems` and
// logged, and the rest still applies; text that is not a JSON object gives no document at all.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tinkra::Scripts::Map {

// A character's place in world space.
struct CharacterPosition {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation = engine::Quat::identity;
};

// One block record of the voxel store as the document lists it (written for its readers, never
// read back: the types come from blockSave).
struct BlockRecord {
    int type = 0;
    int display = 0;
    int x = 0;
    int y = 0;
    int z = 0;
};

// The voxel store's five public arrays. Ground bytes: Z * 60 + X is cell (X, Z); blockSave:
// Y + 8 * (Z * 60 + X) is the type at layer Y of column (X, Z), 0 for no block.
struct VoxelChunksData {
    static constexpr std::size_t kGroundBytes = 3600;
    static constexpr std::size_t kBlockCount = 28800;
    static constexpr std::size_t kNeighborBytes = 691200;

    std::vector<std::uint8_t> groundColors;
    std::vector<BlockRecord> blocks;
    std::vector<std::uint8_t> neighbors;
    std::vector<std::uint8_t> shadows;
    std::vector<std::uint8_t> blockSave;
};

using CharacterPositions = std::vector<std::pair<std::string, CharacterPosition>>;

// The document's root, its members in the document's order.
class GAMES_INVENTIONS_API SaveData {
public:
    // The world's colours run 0 to 31.
    static constexpr int kColorCount = 32;

    SaveData() = default;
    SaveData(VoxelChunksData voxelChunks, int selectedColor, std::string selectedCharacter,
             engine::Vector3 cameraOffset, CharacterPositions characterPositions);

    VoxelChunksData voxelChunks;
    CharacterPositions characterPositions;
    int selectedColor = 0;
    std::string selectedCharacter;
    engine::Vector3 cameraOffset{0, 0, 0};
};

// Which members a read document carried in a sound form; a member that is not set here must not
// be applied (its SaveData field holds the default).
struct LevelMembers {
    bool groundColors = false;
    bool shadows = false;
    bool blockSave = false;
    bool characterPositions = false;
    bool selectedColor = false;
    bool selectedCharacter = false;
    bool cameraOffset = false;
};

struct LevelReadResult {
    // False when the text is not a JSON object: nothing of it may be applied.
    bool parsed = false;
    SaveData data;
    LevelMembers present;
    // One line per member left out, naming the member (never the text's content).
    std::vector<std::string> problems;
};

class GAMES_INVENTIONS_API LevelDocument {
public: // What a level's members may hold: machines stand on the world's cells (x and z rounding to -29
    // to 30, from the ground up to a little over its eight layers), and the camera keeps the orbit
    // camera's distance from its machine. A member outside is damaged: skipped and logged.
    static constexpr float kWorldMin = -29.5f;
    static constexpr float kWorldMax = 30.5f;
    static constexpr float kWorldBottom = -1.0f;
    static constexpr float kWorldTop = 12.0f;
    static constexpr float kCameraMinDistance = 4.0f;
    static constexpr float kCameraMaxDistance = 30.0f;

    // The document text: two-space indent, one member per line, vectors with their derived
    // members, rotations with their Euler angles, arrays of bytes as Base64.
    static std::string Write(const SaveData& data);
    // Reads a document. `what` names it in the log lines (a file name, never a full path).
    // blockSave shorter than 28,800 bytes is kept as it is (the rest of the world stays empty), a
    // longer one is cut to 28,800.
    static LevelReadResult Read(std::string_view text, std::string_view what);
    // Reads the built-in level "Levels/" + name + ".json" of the game's asset scope; a level that
    // is missing logs "Couldn't find level file: " + name and gives nothing to apply.
    static LevelReadResult ReadBuiltIn(const std::string& name);
    // The built-in level's text; false (and the same log line) when it is missing, empty or
    // damaged.
    static bool BuiltInText(const std::string& name, std::string& text);
    // The game keeps its built-in levels gzip-packed (their block records pack to a fiftieth):
    // the text of a packed level, or a plain one as it is. False with `error` for packing that is
    // cut short or damaged, or that would unpack to more than kMaxBuiltInBytes.
    static constexpr std::size_t kMaxBuiltInBytes = 16u << 20;
    static bool UnpackBuiltIn(std::string_view bytes, std::string& text, std::string& error);
};

} // namespace Tinkra::Scripts::Map
