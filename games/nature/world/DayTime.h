// The time of day a light set stands for. The values are the authored ones (a table names them by
// word, "Day", "Dusk", "Dawn", "Night"); animals sleep by it, the ambience switches by it.
#pragma once

#include "games/nature/Export.h"

#include <optional>
#include <string_view>

namespace Feldra {

enum class DayTime { Day = 0, Dusk = 1, Dawn = 2, Night = 3 };

// "Day", "Dusk", "Dawn", "Night".
GAMES_NATURE_API const char* DayTimeName(DayTime time);
// The time named by its word or its number; none for anything else.
GAMES_NATURE_API std::optional<DayTime> DayTimeFromName(std::string_view name);

} // namespace Feldra
