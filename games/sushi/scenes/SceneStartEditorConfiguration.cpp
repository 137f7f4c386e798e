// The editing tools' start configuration and its reader.
#include "games/sushi/scenes/SceneStartEditorConfiguration.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace Maroki {

namespace {

// Fills a start configuration from JSON and works out where its foods appear. Both entry points
// run ReadStartConfiguration, which hands most members to small readers that write their target
// only after the kind and range checks pass, so a refused member leaves the field as it was. List
// entries are appended to what the configuration already holds. GetCorrectedSpawnType later
// searches the overriders in the order they were read.
void StartConfigurationWarning(std::string_view what, const std::string& message) {
    engine::Debug::LogWarning("[" + std::string(what) + "] " + message);
}

// A whole number in [low, high]; anything else is logged and leaves `out` as it is.
bool ReadWhole(const nlohmann::json& o, const char* key, long long low, long long high, long long& out,
               std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return false;
    // Stays false for text, booleans and fractions; 2.0 is refused as well, because the parser
    // stores it as a floating-point number.
    bool inRange = false;
    long long v = 0;
    // An unsigned number beyond the signed range would wrap when read as signed.
    if (it->is_number_unsigned()) {
        const auto u = it->get<unsigned long long>();
        // The low bound needs no test here, since the callers pass zero or less. The sign of high
        // is tested first because a negative high would turn into a huge unsigned number and let
        // everything through.
        inRange = high >= 0 && u <= static_cast<unsigned long long>(high);
        v = inRange ? static_cast<long long>(u) : 0;
    } else if (it->is_number_integer()) {
        v = it->get<long long>();
        inRange = v >= low && v <= high;
    }
    if (!inRange) {
        StartConfigurationWarning(what, std::string(key) + " is not a whole number from " + std::to_string(low) +
                                            " to " + std::to_string(high) + "; skipped");
        return false;
    }
    out = v;
    return true;
}

template <class E>
void ReadEnum(const nlohmann::json& o, const char* key, int last, E& out, std::string_view what) {
    long long v = 0;
    // The cast happens only for 0 to last, so the enum never receives a number past its last
    // accepted value: with Tray (2) as last, 3 is logged and the field keeps its default.
    if (ReadWhole(o, key, 0, last, v, what)) out = static_cast<E>(v);
}

void ReadText(const nlohmann::json& o, const char* key, std::string& out, std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_string()) {
        StartConfigurationWarning(what, std::string(key) + " is not text; skipped");
        return;
    }
    out = it->get<std::string>();
}

const nlohmann::json* ReadList(const nlohmann::json& o, const char* key, std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    if (!it->is_array()) {
        StartConfigurationWarning(what, std::string(key) + " is not a list; skipped");
        return nullptr;
    }
    // The pointer refers into the caller's document, so it is valid only while that document lives
    // unchanged.
    return &*it;
}

void ReadStartConfiguration(SceneStartEditorConfiguration& c, const nlohmann::json& json, std::string_view what) {
    if (!json.is_object()) {
        StartConfigurationWarning(what, "not a JSON object; the defaults stand");
        return;
    }
    ReadEnum(json, "startingStation", static_cast<int>(StationType::FoodPreparation), c.startingStation, what);
    ReadEnum(json, "foodModeType", static_cast<int>(FoodModeType::Vegan), c.foodModeType, what);
    ReadEnum(json, "spawnFoodItems", static_cast<int>(SpawnType::Tray), c.spawnFoodItems, what);
    if (const auto* items = ReadList(json, "startingFoodItems", what)) {
        for (const auto& item : *items) {
            if (!item.is_object()) {
                StartConfigurationWarning(what, "a starting food is not an object; skipped");
                continue;
            }
            StartingFoodItems food;
            ReadText(item, "foodBlueprint", food.foodBlueprint, what);
            ReadText(item, "rollConfiguration", food.rollConfiguration, what);
            if (auto size = item.find("startingSize"); size != item.end()) {
                // The -1 marks a value that is not a number; it fails the test below, so a wrong
                // kind and a negative size share one warning.
                const double v = size->is_number() ? size->get<double>() : -1.0;
                if (v >= 0.0 && v <= std::numeric_limits<float>::max()) food.startingSize = static_cast<float>(v);
                else StartConfigurationWarning(what, "a starting size is not a size; the default stands");
            }
            // The food is added even when some of its members were refused; those keep their
            // defaults, such as the size of 0.1.
            c.startingFoodItems.push_back(std::move(food));
        }
    }
    if (const auto* overriders = ReadList(json, "overriders", what)) {
        for (const auto& item : *overriders) {
            if (!item.is_object()) {
                StartConfigurationWarning(what, "an overrider is not an object; skipped");
                continue;
            }
            SpawnTypeConfigurationOverrider o;
            // Wider than the mask so that both spellings fit before the casts: -1 and 4294967295
            // each end up with all 32 bits set.
            long long mask = 0;
            // Every bit of a 32-bit mask, written signed or unsigned.
            if (ReadWhole(item, "stationTypes", std::numeric_limits<int>::min(),
                          std::numeric_limits<unsigned int>::max(), mask, what))
                o.stationTypes = static_cast<int>(static_cast<unsigned int>(mask));
            ReadEnum(item, "spawnType", static_cast<int>(SpawnType::Tray), o.spawnType, what);
            ReadEnum(item, "overridenSpawnType", static_cast<int>(SpawnType::Tray), o.overridenSpawnType, what);
            c.overriders.push_back(o);
        }
    }
}

} // namespace

SpawnType SceneStartEditorConfiguration::GetCorrectedSpawnType() const {
    const int bit = static_cast<int>(startingStation);
    for (const auto& o : overriders) {
        // The range test comes first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined. With stationTypes 5 (bits 0 and 2), station 2 gives 5 >> 2 = 1
        // and matches; station 1 gives 5 >> 1 = 2, whose lowest bit is 0, and does not.
        const bool forStation = bit >= 0 && bit < 32 && ((static_cast<unsigned int>(o.stationTypes) >> bit) & 1u);
        if (forStation && o.spawnType == spawnFoodItems) return o.overridenSpawnType;
    }
    return spawnFoodItems;
}

void SceneStartEditorConfiguration::Deserialize(const nlohmann::json& json) {
    ReadStartConfiguration(*this, json, "SceneStartEditorConfiguration");
}

engine::Ref<SceneStartEditorConfiguration> ReadSceneStartEditorConfigurationText(std::string_view text,
                                                                                 std::string_view what) {
    auto c = engine::MakeRef<SceneStartEditorConfiguration>();
    // Malformed text becomes a discarded value instead of an exception, so the caller still gets a
    // configuration holding the defaults.
    ReadStartConfiguration(*c, nlohmann::json::parse(text, nullptr, false), what);
    return c;
}

} // namespace Maroki
