// CurrentLevelType: what kind of scene a switch goes to, read from the scene's name.
#pragma once

#include "games/animal_doctor/Export.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace Pawlo {

enum class CurrentLevelType : int32_t { None = -1, Loading = 0, CharacterSelect = 1, Feeding = 2, Heal = 3 };

GAMES_ANIMAL_DOCTOR_API const char* ToString(CurrentLevelType type);
inline void PrintTo(CurrentLevelType type, std::ostream* os) { *os << ToString(type); }

// Heal when the name holds "Heal", else Feeding for "Feed", CharacterSelect for "Character",
// Loading for "Loading", else None; case-sensitive, in that order.
GAMES_ANIMAL_DOCTOR_API CurrentLevelType GetCurrentLevelType(std::string_view sceneName);

} // namespace Pawlo
