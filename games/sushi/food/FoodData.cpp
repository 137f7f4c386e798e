// The food's shared small types (see the header).
#include "games/sushi/food/FoodData.h"

#include <array>

namespace Maroki {

namespace {

// The match is exact and case-sensitive: the position of the name in the table, cast to E, is the
// result, so "Hard" gives 3 in kConsistencies but 2 in kFeels.
template <typename E, std::size_t N>
bool ByName(std::string_view name, const std::array<const char*, N>& names, E& out) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// These three tables are indexed by enumeration value, so their order must follow the enumerators;
// a value inserted in the header needs its name at the same position here.
constexpr std::array<const char*, 6> kConsistencies{"Normal", "Squishy", "SuperSquishy", "Hard", "Soft", "Sheet"};
constexpr std::array<const char*, 3> kFeels{"Normal", "Bouncy", "Hard"};
constexpr std::array<const char*, 5> kTextureTypes{"None", "VerticalCut", "HorizontalCut", "Skin", "Peeled"};

} // namespace

bool FoodConsistencyByName(std::string_view name, FoodConsistency& out) { return ByName(name, kConsistencies, out); }
bool FoodFeelByName(std::string_view name, FoodFeel& out) { return ByName(name, kFeels, out); }
bool FoodTextureTypeByName(std::string_view name, FoodTextureType& out) { return ByName(name, kTextureTypes, out); }

const char* ToString(FoodConsistency consistency) {
    const auto i = static_cast<std::size_t>(consistency);
    // A value cast from outside the list, such as 6, gives "?" instead of reading past the table;
    // a negative one turns into a huge index and ends there too.
    return i < kConsistencies.size() ? kConsistencies[i] : "?";
}

HullPath::HullPath(const std::vector<engine::Vector2>& source, engine::Vector2 offset, float scaleX, float scaleY)
    : path(source) {
    if (scaleX == 1.0f && scaleY == 1.0f && offset == engine::Vector2(0.0f)) return;
    for (auto& p : path) p = {offset.x + p.x * scaleX, offset.y + p.y * scaleY};
}

} // namespace Maroki
