// Direction: bit flags of the four sides and four corners, with the opposite of a single one and
// the side a vector points to (its horizontal sign wins).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <ostream>

namespace Gruvio {

enum class Direction : int {
    None = 0,
    Left = 1,
    Up = 2,
    Right = 4,
    Down = 8,
    AllAxes = 15,
    UpLeft = 16,
    UpRight = 32,
    DownRight = 64,
    DownLeft = 128,
    AllDirections = 255,
};

GAMES_PLANT_LAB_API const char* ToString(Direction d);
inline void PrintTo(Direction d, std::ostream* os) { *os << ToString(d); }

struct GAMES_PLANT_LAB_API DirectionExtensions {
    // Left and Right, Up and Down, UpLeft and DownRight, UpRight and DownLeft swap; anything else
    // (None, combinations) logs "Invalid connection" and gives None.
    static Direction OppositeDirection(Direction d);
    // Left for x < 0, else Right for x > 0, else Down for y < 0, else Up for y > 0, else None.
    static Direction DirectionFromVector(const engine::Vector2& v);
};

// A plant's personality as the character animator's parameter: its value over the highest
// personality's (Happy, 4), so Grumpy 0 to Happy 1 (and None 1.25). Takes the catalogue's
// personality enumeration, or its number.
struct PersonalityTypeExtensions {
    static constexpr int MAX_PERSONALITY = 4;
    template <class Personality>
    static float AnimatorValue(Personality p) {
        return static_cast<float>(static_cast<int>(p)) / static_cast<float>(MAX_PERSONALITY);
    }
};

} // namespace Gruvio
