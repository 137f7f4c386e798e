// Names of the food vocabulary, and each kind's taste-table fields (by name, never by position: the
// table declares its kinds in an order of its own).
#include "games/cooking/food/FoodEnums.h"

namespace Brasko {

namespace {

// Turns the enumerations into fixed strings through constant tables indexed by value, and finds a
// kind again by searching the name column of its table. NameAt and NamesOf hold the range checks,
// so the public functions accept a value cast from any integer. Every string handed out is a
// literal, which callers may keep and must not free.
struct FoodTypeNames {
    const char* name;
    const char* tasteField;
    const char* rawField;
};

// Indexed by FoodType.
constexpr FoodTypeNames kFoodTypeNames[kFoodTypeCount] = {
    {"TRASH", "Trash", nullptr},
    {"BREAD", "Bread", nullptr},
    {"BROCCOLI", "Broccoli", nullptr},
    {"CARROT", "Carrot", nullptr},
    {"FISH", "Fish", "Fish_raw"},
    {"MEAT", "Meat", "Meat_raw"},
    {"MONSTER_FRUIT", "MonsterFruit", nullptr},
    {"MUSHROOM", "Mushroom", nullptr},
    {"PEAR", "Pear", nullptr},
    {"POTATO", "Potato", "Potato_raw"},
    {"SALLAD", "Sallad", nullptr},
    {"SAUSAGE", "Sausage", "Sausage_raw"},
    {"TOMATO", "Tomato", nullptr},
    {"CORN", "Corn", nullptr},
    {"PINEAPPLE", "Pineapple", nullptr},
    {"CHICKEN", "Chicken", "Chicken_raw"},
    {"SHRIMP", "Shrimp", "Shrimp_raw"},
    {"WATERMELON", "Watermelon", nullptr},
    {"PEACH", "Peach", nullptr},
    {"ORANGE", "Orange", nullptr},
    {"STRAWBERRY", "Strawbeery", nullptr},
    {"ONION", "Onion", "Onion_raw"},
    {"RICE", "Rice", "Rice_raw"},
    {"SPAGHETTI", "Spagetti", "Spagetti_raw"},
    {"SQUID", "Squid", "Squid_raw"},
};

// Position is the value: HATE is 5 and so stands sixth. A reaction added to the header needs its
// name at the same index, or the names after it shift.
constexpr const char* kFoodValueNames[] = {"NONE",   "LOVE",       "LIKE",     "NEUTRAL",  "DISLIKE", "HATE",
                                           "IGNORE", "SALTY",      "PEPPERY",  "HOT",      "SOUR",    "WARM",
                                           "BURP",   "SUPER_LOVE", "CONFUSED", "SPIT_OUT", "FAINT"};
constexpr const char* kSpiceNames[] = {"SALT", "PEPPER", "HOT_SAUCE", "LEMON", "SOY", "KETCHUP", "DRESSING"};
constexpr const char* kToolEffectNames[] = {"FRYING", "BOILING", "BAKEING", "DEEP_FRYING"};

template <size_t N>
const char* NameAt(const char* const (&names)[N], int32_t v) {
    // N comes from the table passed in, so each table brings its own bound: tool effect 3 gives
    // DEEP_FRYING, 4 gives "?".
    return v >= 0 && static_cast<size_t>(v) < N ? names[v] : "?";
}

const FoodTypeNames* NamesOf(FoodType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v < kFoodTypeCount ? &kFoodTypeNames[v] : nullptr;
}

} // namespace

const char* ToString(FoodType v) {
    const FoodTypeNames* n = NamesOf(v);
    return n ? n->name : "?";
}
const char* ToString(FoodValue v) { return NameAt(kFoodValueNames, static_cast<int32_t>(v)); }
const char* ToString(SpiceTaste v) { return NameAt(kSpiceNames, static_cast<int32_t>(v)); }
const char* ToString(ToolEffect v) { return NameAt(kToolEffectNames, static_cast<int32_t>(v)); }

// Exact and case-sensitive: "CORN" gives CORN, while "Corn" gives none, because taste fields are
// not searched. The "?" of ToString does not read back either.
std::optional<FoodType> FoodTypeFromName(std::string_view name) {
    for (int i = 0; i < kFoodTypeCount; ++i)
        if (name == kFoodTypeNames[i].name) return static_cast<FoodType>(i);
    return std::nullopt;
}

const char* TasteFieldOf(FoodType type) {
    const FoodTypeNames* n = NamesOf(type);
    return n ? n->tasteField : nullptr;
}

// Null has two causes, a value outside the kinds or a kind without a raw field such as CORN;
// TasteFieldOf tells them apart.
const char* RawTasteFieldOf(FoodType type) {
    const FoodTypeNames* n = NamesOf(type);
    return n ? n->rawField : nullptr;
}

} // namespace Brasko
