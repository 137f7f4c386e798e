// Directions (Direction.h).
#include "games/plant_lab/base/Direction.h"

#include "engine/core/Debug.h"

namespace Gruvio {

// Names, reverses and derives directions by comparing whole values, not by testing single bits. A
// combination without its own enumerator therefore matches no case: Left | Up is 3, not UpLeft
// (16), so it prints as "(combination)" and has no opposite.
const char* ToString(Direction d) {
    switch (d) {
    case Direction::None: return "None";
    case Direction::Left: return "Left";
    case Direction::Up: return "Up";
    case Direction::Right: return "Right";
    case Direction::Down: return "Down";
    case Direction::AllAxes: return "AllAxes";
    case Direction::UpLeft: return "UpLeft";
    case Direction::UpRight: return "UpRight";
    case Direction::DownRight: return "DownRight";
    case Direction::DownLeft: return "DownLeft";
    case Direction::AllDirections: return "AllDirections";
    }
    return "(combination)";
}

Direction DirectionExtensions::OppositeDirection(Direction d) {
    switch (d) {
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::UpLeft: return Direction::DownRight;
    case Direction::DownRight: return Direction::UpLeft;
    case Direction::UpRight: return Direction::DownLeft;
    case Direction::DownLeft: return Direction::UpRight;
    default: break;
    }
    // AllAxes and AllDirections end here too, as they have no single opposite.
    engine::Debug::LogError("Invalid connection");
    return Direction::None;
}

Direction DirectionExtensions::DirectionFromVector(const engine::Vector2& v) {
    // The sign of x decides before y is looked at, whatever their sizes: (-0.1, 5) gives Left. Up
    // or Down needs x to be exactly 0.
    if (v.x < 0) return Direction::Left;
    if (v.x > 0) return Direction::Right;
    if (v.y < 0) return Direction::Down;
    if (v.y > 0) return Direction::Up;
    return Direction::None;
}

} // namespace Gruvio
