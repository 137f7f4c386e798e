// The times of day by word or number.
#include "games/nature/world/DayTime.h"

#include <string>

namespace Feldra {

std::optional<DayTime> DayTimeFromName(std::string_view name) {
    for (DayTime t : {DayTime::Day, DayTime::Dusk, DayTime::Dawn, DayTime::Night})
        if (name == ToString(t) || name == std::to_string(static_cast<int>(t))) return t;
    return std::nullopt;
}

} // namespace Feldra
