// The food vocabulary of the kitchen: the kinds of food, the eater's reactions, the seven spices
// and the four ways of cooking. Each prints its name (tests compare them) and reads back from it.
#pragma once

#include "games/cooking/Export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace Brasko {

// The kind of a food; TRASH marks pieces that taste scoring skips.
enum class FoodType : int32_t {
    TRASH = 0,
    BREAD = 1,
    BROCCOLI = 2,
    CARROT = 3,
    FISH = 4,
    MEAT = 5,
    MONSTER_FRUIT = 6,
    MUSHROOM = 7,
    PEAR = 8,
    POTATO = 9,
    SALLAD = 10,
    SAUSAGE = 11,
    TOMATO = 12,
    CORN = 13,
    PINEAPPLE = 14,
    CHICKEN = 15,
    SHRIMP = 16,
    WATERMELON = 17,
    PEACH = 18,
    ORANGE = 19,
    STRAWBERRY = 20,
    ONION = 21,
    RICE = 22,
    SPAGHETTI = 23,
    SQUID = 24,
};
inline constexpr int kFoodTypeCount = 25;

// A reaction of the eater.
enum class FoodValue : int32_t {
    NONE = 0,
    LOVE = 1,
    LIKE = 2,
    NEUTRAL = 3,
    DISLIKE = 4,
    HATE = 5,
    IGNORE = 6,
    SALTY = 7,
    PEPPERY = 8,
    HOT = 9,
    SOUR = 10,
    WARM = 11,
    BURP = 12,
    SUPER_LOVE = 13,
    CONFUSED = 14,
    SPIT_OUT = 15,
    FAINT = 16,
};

// One of the seven spices of the tray's shakers and the lemon.
enum class SpiceTaste : int32_t { SALT = 0, PEPPER = 1, HOT_SAUCE = 2, LEMON = 3, SOY = 4, KETCHUP = 5, DRESSING = 6 };
inline constexpr int kSpiceCount = 7;

// A spice level this close below 1 counts as full (float steps of 0.01 add up to just under 1).
inline constexpr float kFullSpiceLevelSlack = 1e-4f;

// Where `levels` (a food or the drink, each keeping the seven as Salty, Peppery, Hot, Sour, Soy,
// Ketchup and Dressing) holds the level of `spice`; null for a value outside the seven.
template <class Levels>
float* SpiceLevelIn(Levels& levels, SpiceTaste spice) {
    switch (spice) {
    case SpiceTaste::SALT: return &levels.Salty;
    case SpiceTaste::PEPPER: return &levels.Peppery;
    case SpiceTaste::HOT_SAUCE: return &levels.Hot;
    case SpiceTaste::LEMON: return &levels.Sour;
    case SpiceTaste::SOY: return &levels.Soy;
    case SpiceTaste::KETCHUP: return &levels.Ketchup;
    case SpiceTaste::DRESSING: return &levels.Dressing;
    }
    return nullptr;
}

// A level of `spice` after one shake of `multiplier` (a hundredth of salt a shake, a twentieth of
// the others), kept within 0 to 1; just under full counts as full.
inline float NextSpiceLevel(SpiceTaste spice, float level, float multiplier) {
    const float after = level + (spice == SpiceTaste::SALT ? 0.01f : 0.05f) * multiplier;
    if (after >= 1.0f - kFullSpiceLevelSlack) return 1.0f;
    return std::isfinite(after) ? std::clamp(after, 0.0f, 1.0f) : 0.0f;
}

// A way of cooking, applied by the cooking tools.
enum class ToolEffect : int32_t { FRYING = 0, BOILING = 1, BAKEING = 2, DEEP_FRYING = 3 };

// Names as written ("CORN"); "?" for a value outside the enumeration.
GAMES_COOKING_API const char* ToString(FoodType v);
GAMES_COOKING_API const char* ToString(FoodValue v);
GAMES_COOKING_API const char* ToString(SpiceTaste v);
GAMES_COOKING_API const char* ToString(ToolEffect v);
inline void PrintTo(FoodType v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(FoodValue v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(SpiceTaste v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(ToolEffect v, std::ostream* os) { *os << ToString(v); }

// The kind of a name ("CORN"); none for a name no kind has.
GAMES_COOKING_API std::optional<FoodType> FoodTypeFromName(std::string_view name);
// The field of a taste table that holds a kind's base taste ("Corn", "Strawbeery"), and the field of
// its uncooked taste for the ten cookable kinds ("Fish_raw"); null for a value outside the kinds, and
// for the raw field of a kind without one.
GAMES_COOKING_API const char* TasteFieldOf(FoodType type);
GAMES_COOKING_API const char* RawTasteFieldOf(FoodType type);

} // namespace Brasko
