// The times of day by word.
#include "games/nature/world/DayTime.h"

#include <string>

namespace Feldra {

const char* DayTimeName(DayTime time) {
    switch (time) {
    case DayTime::Day: return "Day";
    case DayTime::Dusk: return "Dusk";
    case DayTime::Dawn: return "Dawn";
    case DayTime::Night: return "Night";
    }
    return "Day";
}

std::optional<DayTime> DayTimeFromName(std::string_view name) {
    for (DayTime t : {DayTime::Day, DayTime::Dusk, DayTime::Dawn, DayTime::Night})
        if (name == DayTimeName(t) || name == std::to_string(static_cast<int>(t))) return t;
    return std::nullopt;
}

} // namespace Feldra
