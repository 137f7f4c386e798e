// Where a character stands in a saved level: its root object's world position and rotation. The
// level document keeps one per character under the object's name; the characters' floor captures
// and restores them (characters/CharacterPlacement.h).
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace Tinkra::Scripts::Characters {

struct CharacterPosition {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The saved placements in the characters' order: object name, then its placement.
using CharacterPositions = std::vector<std::pair<std::string, CharacterPosition>>;

} // namespace Tinkra::Scripts::Characters
