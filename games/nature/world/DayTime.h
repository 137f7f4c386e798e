// The time of day a light set stands for, as a table names it: by word ("Day", "Dusk", "Dawn",
// "Night") or by number.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/base/NatureEnums.h"

#include <optional>
#include <string_view>

namespace Feldra {

// The time named by its word or its number; none for anything else.
GAMES_NATURE_API std::optional<DayTime> DayTimeFromName(std::string_view name);

} // namespace Feldra
