// The editor's two enumerations, shared by the whole game. The numbers are part of the contract:
// the body-part table and the gesture router's per-state tables index by them.
#pragma once

#include "games/character_maker/Export.h"

#include <ostream>

namespace Dolbo {

// The editor's view: the whole character, or the camera zoomed onto one part.
enum class GameState {
    EditCharacter = 0,
    ZoomedInHead = 1,
    ZoomedInBody = 2,
    ZoomedInLegs = 3,
    ZoomedInLeftArm = 4,
    ZoomedInRightArm = 5,
};

// The menu shown. Headparts and Accessories are declared; the editor never switches to them.
enum class MenuState {
    Paint = 0,
    Headparts = 1,
    Faceparts = 2,
    Stamps = 3,
    Accessories = 4,
    None = 5,
};

inline constexpr int kGameStateCount = 6;
inline constexpr int kMenuStateCount = 6;

GAMES_CHARACTER_MAKER_API const char* ToString(GameState v);
GAMES_CHARACTER_MAKER_API const char* ToString(MenuState v);
inline void PrintTo(GameState v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(MenuState v, std::ostream* os) { *os << ToString(v); }

} // namespace Dolbo
