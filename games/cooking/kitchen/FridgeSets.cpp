// The fridge's food sets (see the header).
#include "games/cooking/kitchen/FridgeSets.h"

#include "games/cooking/food/FoodBlueprint.h"

#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace Brasko {

namespace {

// The size test comes first because the unsigned subtraction would wrap for a string shorter than
// the tail.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void Note(std::string& error, const std::string& what) {
    if (!error.empty()) error += "; ";
    error += what;
}

// Keeps the list's order and its duplicates. A bad entry is noted and skipped without using up a
// slot.
std::vector<std::string> ReadSet(const nlohmann::json& json, const char* name, const std::vector<std::string>& fallback,
                                 std::string& error) {
    std::vector<std::string> keys;
    const auto it = json.is_object() ? json.find(name) : json.end();
    if (json.is_object() && it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Tested before an entry is read, so a list of exactly kMaxSlots good keys passes
            // without a note.
            if (static_cast<int>(keys.size()) == FridgeSets::kMaxSlots) {
                Note(error, std::string(name) + ": more than " + std::to_string(FridgeSets::kMaxSlots) +
                                " slots, the rest left out");
                break;
            }
            if (!entry.is_string()) {
                Note(error, std::string(name) + ": a slot that is not a key");
                continue;
            }
            const auto& key = entry.get_ref<const std::string&>();
            if (!FoodBlueprint::IsSafeKey(key) || !EndsWith(key, ".asset")) {
                // Only the first 64 characters are quoted, which keeps a very long entry from
                // swelling the message.
                Note(error, std::string(name) + ": not a food key: " + key.substr(0, 64));
                continue;
            }
            keys.push_back(key);
        }
    } else Note(error, std::string(name) + ": no list");
    // Reached by a missing list, an empty one and one with every entry rejected; a single good key
    // is enough to keep the list.
    if (keys.empty()) {
        Note(error, std::string(name) + ": the built-in set");
        return fallback;
    }
    return keys;
}

} // namespace

FridgeSets FridgeSets::BuiltIn() {
    FridgeSets s;
    s.normal = {"Food/Sausage.asset", "Food/Tomato.asset", "Food/Bread.asset", "Food/Carrot.asset",
                "Food/Fish.asset",    "Food/Pear.asset",   "Food/Meat.asset",  "Food/Broccoli.asset"};
    s.vegetarian = {"Food/Tomato.asset", "Food/Bread.asset",    "Food/Carrot.asset", "Food/Pear.asset",
                    "Food/Potato.asset", "Food/Broccoli.asset", "Food/Corn.asset",   "Food/Mushroom.asset"};
    return s;
}

// Always returns two filled sets, so a non-empty error means remarks, not failure. The text "[]"
// notes that it is not one object, then "no list" and "the built-in set" for each name.
FridgeSets FridgeSets::FromJsonText(std::string_view text, std::string& error) {
    error.clear();
    // The last argument turns exceptions off: malformed text yields a discarded value, which
    // ReadSet treats like any other non-object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) Note(error, "the fridge sets are not one object");
    const FridgeSets builtIn = BuiltIn();
    FridgeSets s;
    s.normal = ReadSet(json, "normal", builtIn.normal, error);
    s.vegetarian = ReadSet(json, "vegetarian", builtIn.vegetarian, error);
    return s;
}

// A key never stored means off; any stored number but 0 means on.
bool FridgeSets::VegetarianMode() {
    return engine::PlayerPrefs::HasKey(VegetarianModePlayerPrefsKey) &&
           engine::PlayerPrefs::GetInt(VegetarianModePlayerPrefsKey, 0) != 0;
}

} // namespace Brasko
