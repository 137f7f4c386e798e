// The fridge's rows as built data (see the header).
#include "games/sushi/food/FridgeRows.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Maroki {

namespace {

using nlohmann::json;

// Compares the name with ToString of each type from value 0 up to and including SQUID, letter case
// and all, and stops at the first match. A type numbered after SQUID is not found until this bound
// moves with it. `out` is left as it was when nothing matches.
bool FoodOfName(const std::string& name, FoodType& out) {
    for (int i = 0; i <= static_cast<int>(FoodType::SQUID); ++i)
        if (name == ToString(static_cast<FoodType>(i))) {
            out = static_cast<FoodType>(i);
            return true;
        }
    return false;
}

// Appends each row to `out` as soon as it passes, so after a refusal `out` still holds the rows
// before the bad one; ReadFridgeRows drops the whole set then. Each way to false sets `error`
// first, which the caller relies on.
bool ReadRows(const json& list, const std::string& key, std::vector<FridgeRowData>& out, std::string& error) {
    if (!list.is_array() || list.empty()) {
        error = "'" + key + "' must be a list of one row or more";
        return false;
    }
    if (list.size() > static_cast<std::size_t>(kMaxFridgeRows)) {
        error = "'" + key + "' holds more than " + std::to_string(kMaxFridgeRows) + " rows";
        return false;
    }
    for (std::size_t r = 0; r < list.size(); ++r) {
        // Rows count from 0 in the messages: the second vegan row is "veganRows row 1".
        const std::string where = key + " row " + std::to_string(r);
        const json& row = list[r];
        if (!row.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        // A row without a height keeps the struct's 2, and a box without a model count keeps its
        // 3.
        FridgeRowData data;
        if (row.contains("height")) {
            const json& h = row["height"];
            // The type is tested before the value is read, because get on a JSON value of another
            // kind throws.
            if (!h.is_number() || !std::isfinite(h.get<double>()) || h.get<double>() < 1.0 || h.get<double>() > 6.0) {
                error = where + ": 'height' must be a number from 1 to 6";
                return false;
            }
            data.height = static_cast<float>(h.get<double>());
        }
        // The key is tested before the lookup, as the list is const and its [] may not be asked
        // for a missing key. An empty list of boxes passes.
        if (!row.contains("boxes") || !row["boxes"].is_array() || row["boxes"].size() > kMaxFridgeBoxesPerRow) {
            error = where + ": 'boxes' must be a list of at most " + std::to_string(kMaxFridgeBoxesPerRow);
            return false;
        }
        for (const json& box : row["boxes"]) {
            FridgeBoxData b;
            if (!box.is_object() || !box.contains("food") || !box["food"].is_string() ||
                !FoodOfName(box["food"].get<std::string>(), b.food) || b.food == FoodType::None ||
                b.food == FoodType::TRASH) {
                error = where + ": a box's 'food' must name a food type";
                return false;
            }
            if (box.contains("models")) {
                const json& m = box["models"];
                // A whole number written as 3.0 is a float to the parser and is refused. The range
                // is checked as long long, before the cast: 4294967297 would otherwise shrink to 1
                // in a 32-bit int.
                if (!m.is_number_integer() || m.get<long long>() < 1 || m.get<long long>() > kMaxFridgeBoxModels) {
                    error =
                        where + ": 'models' must be a whole number from 1 to " + std::to_string(kMaxFridgeBoxModels);
                    return false;
                }
                b.models = static_cast<int>(m.get<long long>());
            }
            data.boxes.push_back(b);
        }
        out.push_back(std::move(data));
    }
    return true;
}

} // namespace

// Parses with exceptions off, so broken text comes back as a discarded value instead of a throw.
// Both lists must pass before a set is handed out.
std::unique_ptr<FridgeRowSet> ReadFridgeRows(std::string_view text, std::string& error) {
    error.clear();
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto set = std::make_unique<FridgeRowSet>();
    if (!j.contains("rows") || !ReadRows(j["rows"], "rows", set->rows, error)) {
        // An `error` still empty here means that ReadRows was not reached, so the key itself is
        // missing.
        if (error.empty()) error = "'rows' is missing";
        return nullptr;
    }
    if (!j.contains("veganRows") || !ReadRows(j["veganRows"], "veganRows", set->veganRows, error)) {
        if (error.empty()) error = "'veganRows' is missing";
        return nullptr;
    }
    return set;
}

FridgeRowSet DefaultFridgeRows() {
    using F = FoodType;
    const std::vector<std::vector<F>> usual = {{F::CUCUMBER, F::TUNA, F::AVOCADO},  {F::SALMON, F::TOMATO, F::SHRIMP},
                                               {F::AVOCADO, F::CUCUMBER, F::TUNA},  {F::TOMATO, F::SALMON, F::CUCUMBER},
                                               {F::SHRIMP, F::AVOCADO, F::SALMON},  {F::TUNA, F::SHRIMP, F::TOMATO},
                                               {F::CUCUMBER, F::SALMON, F::AVOCADO}};
    // Three foods have six orders, so the seventh row repeats the first.
    const std::vector<std::vector<F>> vegan = {
        {F::CUCUMBER, F::AVOCADO, F::TOMATO}, {F::TOMATO, F::CUCUMBER, F::AVOCADO},
        {F::AVOCADO, F::TOMATO, F::CUCUMBER}, {F::CUCUMBER, F::TOMATO, F::AVOCADO},
        {F::AVOCADO, F::CUCUMBER, F::TOMATO}, {F::TOMATO, F::AVOCADO, F::CUCUMBER},
        {F::CUCUMBER, F::AVOCADO, F::TOMATO}};
    // Each box gets 5 models rather than the struct's 3; the heights stay at 2.
    auto rows = [](const std::vector<std::vector<F>>& table) {
        std::vector<FridgeRowData> out;
        for (const auto& foods : table) {
            FridgeRowData row;
            for (F f : foods) row.boxes.push_back({f, 5});
            out.push_back(std::move(row));
        }
        return out;
    };
    return {rows(usual), rows(vegan)};
}

// Gives back a set in every case: missing data is a warning, damaged data an error with the
// reader's reason, and both fall back to DefaultFridgeRows.
std::unique_ptr<FridgeRowSet> LoadFridgeRows() {
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/FridgeRows.json",
                                                                      "Assets/Games/Maroki/Content/_Resources_/");
    if (!text) {
        engine::Debug::LogWarning("[Fridge] The fridge's rows are not there; the kitchen's first rows are used");
        return std::make_unique<FridgeRowSet>(DefaultFridgeRows());
    }
    std::string error;
    auto rows = ReadFridgeRows(text->text(), error);
    if (!rows) {
        engine::Debug::LogError("[Fridge] The fridge's rows are damaged (" + error +
                                "); the kitchen's first rows are used");
        return std::make_unique<FridgeRowSet>(DefaultFridgeRows());
    }
    return rows;
}

} // namespace Maroki
