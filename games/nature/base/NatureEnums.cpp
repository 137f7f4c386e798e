// The nature enumerations' names, for logs and test messages.
#include "games/nature/base/NatureEnums.h"

namespace Feldra {

// The result is a string literal, so the pointer stays valid for the whole run and the caller
// never frees it.
const char* ToString(AnimalCategory v) {
    // With no default label, a compiler that checks switches over enumerations can report an
    // enumerator added without a name here.
    switch (v) {
    case AnimalCategory::Bird: return "Bird";
    case AnimalCategory::Hare: return "Hare";
    case AnimalCategory::Bear: return "Bear";
    case AnimalCategory::Fox: return "Fox";
    case AnimalCategory::Deer: return "Deer";
    case AnimalCategory::Beaver: return "Beaver";
    case AnimalCategory::Wolf: return "Wolf";
    }
    // Reached by a number outside the enumeration, such as 7 cast to AnimalCategory, so PrintTo
    // still streams text and never a null pointer.
    return "?";
}

const char* ToString(GrowthState v) {
    switch (v) {
    case GrowthState::Kid: return "Kid";
    case GrowthState::Teenager: return "Teenager";
    case GrowthState::Adult: return "Adult";
    }
    return "?";
}

const char* ToString(FoodCategory v) {
    switch (v) {
    case FoodCategory::Mushroom: return "Mushroom";
    case FoodCategory::Acorn: return "Acorn";
    case FoodCategory::BlueBerry: return "BlueBerry";
    case FoodCategory::RedBerry: return "RedBerry";
    case FoodCategory::Fish: return "Fish";
    }
    return "?";
}

const char* ToString(TreeCategory v) {
    switch (v) {
    // None is -1, a declared value, so it gets a name here although kTreeCategoryCount leaves it
    // out.
    case TreeCategory::None: return "None";
    case TreeCategory::Pine: return "Pine";
    case TreeCategory::Birch: return "Birch";
    case TreeCategory::Spruce: return "Spruce";
    case TreeCategory::Alder: return "Alder";
    case TreeCategory::Oak: return "Oak";
    }
    return "?";
}

const char* ToString(DayTime v) {
    switch (v) {
    case DayTime::Day: return "Day";
    // Dusk is 1 and Dawn 2, so counting up from Day does not follow the order of a day.
    case DayTime::Dusk: return "Dusk";
    case DayTime::Dawn: return "Dawn";
    case DayTime::Night: return "Night";
    }
    return "?";
}

const char* ToString(NatureViewMode v) {
    switch (v) {
    case NatureViewMode::OverView: return "OverView";
    case NatureViewMode::ZoomView: return "ZoomView";
    }
    return "?";
}

} // namespace Feldra
