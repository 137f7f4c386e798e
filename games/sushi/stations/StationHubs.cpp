// The stations' built data (see the header).
#include "games/sushi/stations/StationHubs.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace Maroki {

namespace {

// Fills the two hubs from JSON one field at a time, so a bad or missing value costs only its own
// field and the rest are still read. Text goes through HubObject first, while Deserialize passes
// an already parsed value on; both end in the same ReadTransitions or ReadLimits. Those read the
// single fields first and the per-station lists after them, with ReadStation deciding whether an
// entry is kept. The `what` handed along serves only to label the warnings.
void HubWarning(std::string_view what, const std::string& message) {
    engine::Debug::LogWarning("[" + std::string(what) + "] " + message);
}

// Parsing with exceptions turned off gives a discarded value for malformed text instead of
// throwing. The empty object returned then has no keys, so each later read finds nothing and
// leaves its field as it was.
nlohmann::json HubObject(std::string_view text, std::string_view what) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        HubWarning(what, "not a JSON object; the defaults stand");
        return nlohmann::json::object();
    }
    return json;
}

void ReadColor(const nlohmann::json& o, const char* key, engine::Color& out, std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_array() || it->size() != 4) {
        HubWarning(what, std::string(key) + " is not four numbers; the default stands");
        return;
    }
    // The four numbers are gathered here first and `out` is written only at the end, so a colour
    // whose third number is bad does not leave the first two changed.
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) {
            HubWarning(what, std::string(key) + " is not four numbers; the default stands");
            return;
        }
        const double v = (*it)[i].get<double>();
        // Written as a negated comparison so that a NaN is refused too. A value such as 1e39 fits
        // a double but not a float, and is caught before the cast.
        if (!(std::abs(v) <= std::numeric_limits<float>::max())) {
            HubWarning(what, std::string(key) + " holds a number out of range; the default stands");
            return;
        }
        c[i] = static_cast<float>(v);
    }
    out = {c[0], c[1], c[2], c[3]};
}

// For an int member a fraction is cut off by the final cast: 3.7 is stored as 3. A value of
// 10000000000 lies beyond an int, so maxTrayFoodCount would stay at 100.
template <class T>
void ReadNumber(const nlohmann::json& o, const char* key, T& out, std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_number()) {
        HubWarning(what, std::string(key) + " is not a number; the default stands");
        return;
    }
    // Read wide and checked, so a number beyond the member's range keeps the default.
    const double v = it->get<double>();
    if (!(v >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
          v <= static_cast<double>(std::numeric_limits<T>::max()))) {
        HubWarning(what, std::string(key) + " is out of range; the default stands");
        return;
    }
    out = static_cast<T>(v);
}

// Takes the station by name or by whole number. A number counts from 1 up to FoodPreparation's
// value and is compared as a double before the cast, so a huge integer cannot wrap round into a
// valid type. Callers must drop the entry when None comes back.
StationType ReadStation(const nlohmann::json& entry, std::string_view what) {
    auto it = entry.find("station");
    StationType type = StationType::None;
    if (it != entry.end() && it->is_string()) type = StationTypeFromName(it->get<std::string>());
    else if (it != entry.end() && it->is_number_integer() && it->get<double>() >= 1.0 &&
             it->get<double>() <= static_cast<double>(StationType::FoodPreparation))
        type = static_cast<StationType>(static_cast<int>(it->get<double>()));
    if (type == StationType::None) HubWarning(what, "an entry names no station; it is left out");
    return type;
}

} // namespace

// The search starts at 1, so the name of None itself matches nothing. It relies on the types
// running without a gap up to FoodPreparation as the last one; a type added after it would not be
// found by name or by number until this bound moves.
StationType StationTypeFromName(std::string_view name) {
    for (int t = 1; t <= static_cast<int>(StationType::FoodPreparation); ++t)
        if (name == ToString(static_cast<StationType>(t))) return static_cast<StationType>(t);
    return StationType::None;
}

// The first match wins, so if the JSON lists a station twice, the earlier colour is used.
engine::Color TransitionsHub::GetStationColor(StationType type) const {
    for (const auto& [t, color] : stationColors)
        if (t == type) return color;
    return defaultColor;
}

namespace {

void ReadTransitions(TransitionsHub& hub, const nlohmann::json& json, std::string_view what) {
    if (!json.is_object()) {
        HubWarning(what, "not a JSON object; the defaults stand");
        return;
    }
    ReadColor(json, "toRestaurantFromTitleColor", hub.toRestaurantFromTitleColor, what);
    ReadColor(json, "toTitlefromRestaurantColor", hub.toTitlefromRestaurantColor, what);
    // Must be read before the station list below, since an entry without a usable colour of its
    // own copies defaultColor at that moment.
    ReadColor(json, "defaultColor", hub.defaultColor, what);
    auto it = json.find("stationColors");
    if (it == json.end()) return;
    if (!it->is_array()) {
        HubWarning(what, "stationColors is not a list");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        const StationType type = ReadStation(entry, what);
        if (type == StationType::None) continue;
        engine::Color color = hub.defaultColor;
        ReadColor(entry, "color", color, what);
        hub.stationColors.emplace_back(type, color);
    }
}

void ReadLimits(StationLimitsHub& hub, const nlohmann::json& json, std::string_view what) {
    if (!json.is_object()) {
        HubWarning(what, "not a JSON object; the defaults stand");
        return;
    }
    ReadNumber(json, "maxTrayFoodCount", hub.maxTrayFoodCount, what);
    ReadNumber(json, "maxVisibleFoodsPerPlate", hub.maxVisibleFoodsPerPlate, what);
    ReadNumber(json, "fullScreenAreaCoverage", hub.fullScreenAreaCoverage, what);
    ReadNumber(json, "minFoodArea", hub.minFoodArea, what);
    ReadNumber(json, "minFoodMeshArea", hub.minFoodMeshArea, what);
    ReadNumber(json, "minFoodColliderSqrArea", hub.minFoodColliderSqrArea, what);
    ReadNumber(json, "maxCutsPerFood", hub.maxCutsPerFood, what);
    auto it = json.find("stationLimits");
    if (it == json.end()) return;
    if (!it->is_array()) {
        HubWarning(what, "stationLimits is not a list");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        // Both limits begin at -1, so an entry that gives only maxSceneFoodCount leaves the area
        // unlimited.
        StationLimit limit;
        limit.station = ReadStation(entry, what);
        if (limit.station == StationType::None) continue;
        ReadNumber(entry, "maxSceneFoodAreaCoverage", limit.maxSceneFoodAreaCoverage, what);
        ReadNumber(entry, "maxSceneFoodCount", limit.maxSceneFoodCount, what);
        hub.stationLimits.push_back(limit);
    }
}

} // namespace

void TransitionsHub::Deserialize(const nlohmann::json& json) { ReadTransitions(*this, json, "TransitionsHub"); }

void StationLimitsHub::Deserialize(const nlohmann::json& json) { ReadLimits(*this, json, "StationLimitsHub"); }

engine::Ref<TransitionsHub> ReadTransitionsHubText(std::string_view text, std::string_view what) {
    auto hub = engine::MakeRef<TransitionsHub>();
    ReadTransitions(*hub, HubObject(text, what), what);
    return hub;
}

engine::Ref<StationLimitsHub> ReadStationLimitsHubText(std::string_view text, std::string_view what) {
    auto hub = engine::MakeRef<StationLimitsHub>();
    ReadLimits(*hub, HubObject(text, what), what);
    return hub;
}

} // namespace Maroki
