// The fridge's two food sets, read from their content file (Kitchen/FridgeSets.json):
//
//     {"normal": ["Food/Bread.asset", ...], "vegetarian": ["Food/Carrot.asset", ...]}
//
// Each set is a list of blueprint keys, one per slot, top slot first. The reader keeps what it can:
// a key that is not a string or not a safe relative key ending ".asset" is skipped (noted in the
// error), a set beyond kMaxSlots is cut, and a set that is missing or ends up empty takes the
// built-in set, so the fridge always has food. The preference "brasko_vegetarian_mode" chooses the
// set; the game reads it and never writes it.
#pragma once

#include "games/cooking/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasko {

struct GAMES_COOKING_API FridgeSets {
    static constexpr int kMaxSlots = 12;
    static constexpr const char* VegetarianModePlayerPrefsKey = "brasko_vegetarian_mode";

    std::vector<std::string> normal, vegetarian;

    // The sets from the file's text; `error` names what was skipped or replaced (empty when the
    // text was read whole). Never fails: the built-in sets fill in.
    static FridgeSets FromJsonText(std::string_view text, std::string& error);
    static FridgeSets BuiltIn();
    // Whether the stored preference asks for the vegetarian set: it exists and is not 0.
    static bool VegetarianMode();
    const std::vector<std::string>& Chosen(bool vegetarianMode) const { return vegetarianMode ? vegetarian : normal; }
};

} // namespace Brasko
