// The nature enumerations used across the game's floors. The numbers are part of the contract:
// authored masks select value n by bit n modulo 32, and tables store them.
#pragma once

#include "games/nature/Export.h"

#include <ostream>

namespace Feldra {

enum class AnimalCategory { Bird = 0, Hare = 1, Bear = 2, Fox = 3, Deer = 4, Beaver = 5, Wolf = 6 };
enum class GrowthState { Kid = 0, Teenager = 1, Adult = 2 };
enum class FoodCategory { Mushroom = 0, Acorn = 1, BlueBerry = 2, RedBerry = 3, Fish = 4 };
enum class TreeCategory { None = -1, Pine = 0, Birch = 1, Spruce = 2, Alder = 3, Oak = 4 };
enum class DayTime { Day = 0, Dusk = 1, Dawn = 2, Night = 3 };
enum class NatureViewMode { OverView = 0, ZoomView = 1 };

// The priorities of the game's touch handlers: a higher one sees a frame's touches first.
enum TouchPriority : int { TOOL = 0, CAMERA = 1, CAMERA_ROTATION = 2, GUI = 3 };

// The scene layer of the tool controller's object. A touch a tool holds carries it as its holder
// layer, so the interface's buttons (on the default layer, where a finger may slide from one
// button onto the next) let a finger carried out of a tool button pass over them.
inline constexpr int kToolsLayer = 9;

inline constexpr int kAnimalCategoryCount = 7;
inline constexpr int kFoodCategoryCount = 5;
inline constexpr int kTreeCategoryCount = 5; // Pine to Oak

GAMES_NATURE_API const char* ToString(AnimalCategory v);
GAMES_NATURE_API const char* ToString(GrowthState v);
GAMES_NATURE_API const char* ToString(FoodCategory v);
GAMES_NATURE_API const char* ToString(TreeCategory v);
GAMES_NATURE_API const char* ToString(DayTime v);
GAMES_NATURE_API const char* ToString(NatureViewMode v);
inline void PrintTo(AnimalCategory v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(GrowthState v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(FoodCategory v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(TreeCategory v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(DayTime v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(NatureViewMode v, std::ostream* os) { *os << ToString(v); }

} // namespace Feldra
