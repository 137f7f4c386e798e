// CharacterModelTable: the character model's table ("Models/friends_rig.json") as the editor's
// assembly reads it: the rig's name and, for each body part, its tag, its authored paint layer and
// its touch capsule (bone, centre, direction, radius, height). The table is outside data: every
// field is checked for its kind and range, and a part entry that is not whole (no known part name,
// a second entry for the same part, a capsule with a missing, non-finite or out-of-range number)
// is skipped with a line in `problems`, never thrown on.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dolbo {

struct CharacterModelPart {
    std::string name;  // a body part's object name ("Head", "Body", ...)
    std::string tag;   // the part object's tag (empty: none)
    std::string paint; // the scoped path of its authored paint layer (empty: none)
    struct Touch {
        std::string bone; // empty: the rig's root bone
        engine::Vector3 center{0.0f};
        engine::Vector3 direction{0.0f, 1.0f, 0.0f}; // unit length
        float radius = 0.1f, height = 0.2f;
    } touch;
};

struct GAMES_CHARACTER_MAKER_API CharacterModelTable {
    // Capsules are within a character a child holds in the hand: no side over this many units.
    static constexpr float kMaxExtent = 10.0f;
    static constexpr std::size_t kMaxNameLength = 128;

    std::string rig = "friends_rig";
    std::vector<CharacterModelPart> parts; // at most one per body part, in the table's order
    std::vector<std::string> problems;     // what was skipped, one line each

    // Null (with the reason in `problem`) when the text is no JSON object with a "parts" list.
    static std::optional<CharacterModelTable> Read(std::string_view text, std::string* problem = nullptr);
    const CharacterModelPart* Find(std::string_view name) const;
};

} // namespace Dolbo
