// The condiments' data (see the header).
#include "games/sushi/food/CondimentsData.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace Maroki {

namespace {

using nlohmann::json;
using Type = Condiment::CondimentType;

// Both limits are also written out as numbers in the error texts below, so a change here needs the
// same change there. As each type may appear once and None is refused, at most 13 entries can
// pass; the cap of 16 turns a longer list away before its entries are read.
constexpr std::size_t kMaxCondiments = 16;
constexpr std::size_t kMaxAffectances = 8;

// The position in this table is the type's enum value, so the order must follow CondimentType.
// Names in the data are compared letter for letter, so respelling an entry here would make data
// with the present spelling fail.
const char* const kTypeNames[] = {"None",    "Salt",          "Pepper",   "SoySauce",     "Wasabi",
                                  "Ketchup", "Sprinkles",     "Mayo",     "SesamSeeds",   "Lemon",
                                  "Roe",     "ChoclateSause", "HotSauce", "DressingSauce"};
constexpr int kTypeCount = static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0]));
// Indexed by the FoodEffect value. The array has kFoodEffectCount places, so an effect added
// without a name here would leave a null pointer for the comparison in ReadCondiment.
const char* const kEffectNames[kFoodEffectCount] = {"None", "Spicy", "Sour", "Salt", "Warm", "Burnt"};

// An absent key counts as success and leaves `out` alone, so the default in the settings stands.
// The type is tested before the value is fetched, because fetching a number from a text would
// throw. Both bounds are allowed: 200 passes for 'emitCount', 200.5 does not.
bool Number(const json& j, const char* key, double lo, double hi, float& out, std::string& error,
            const std::string& where) {
    if (!j.contains(key)) return true;
    const json& v = j.at(key);
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        error = where + ": '" + key + "' must be a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<float>(v.get<double>());
    return true;
}

// Fills `c` as it goes, so after a failure it holds a half-read condiment that the caller must
// drop. Keys it does not know are ignored.
bool ReadCondiment(const json& j, CondimentSettings& c, std::string& error, const std::string& where) {
    if (!j.is_object()) {
        error = where + ": must be a record";
        return false;
    }
    // CondimentTypeOfName accepts "None" as a name, hence the separate test for it.
    if (!j.contains("type") || !j["type"].is_string() || !CondimentTypeOfName(j["type"].get<std::string>(), c.type) ||
        c.type == Type::None) {
        error = where + ": 'type' must name a condiment";
        return false;
    }
    if (j.contains("modelName")) {
        if (!j["modelName"].is_string() || j["modelName"].get<std::string>().size() > 128) {
            error = where + ": 'modelName' must be a short text";
            return false;
        }
        c.modelName = j["modelName"].get<std::string>();
    }
    if (j.contains("color")) {
        const json& v = j["color"];
        // The channels are written through a pointer to red, which relies on the colour's four
        // floats lying in the order r, g, b, a.
        float* out = &c.color.r;
        if (!v.is_array() || v.size() != 4) {
            error = where + ": 'color' must be four numbers from 0 to 1";
            return false;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) || v[i].get<double>() < 0.0 ||
                v[i].get<double>() > 1.0) {
                error = where + ": 'color' must be four numbers from 0 to 1";
                return false;
            }
            out[i] = static_cast<float>(v[i].get<double>());
        }
    }
    // The checks stop at the first failure, so `error` names the first bad value in this order.
    if (!Number(j, "emitCount", 1, 200, c.emitCount, error, where) ||
        !Number(j, "emitSpeed", 0, 10, c.emitSpeed, error, where) ||
        !Number(j, "emitRadius", 0, 1, c.emitRadius, error, where) ||
        !Number(j, "gravityFactor", -10, 10, c.gravityFactor, error, where))
        return false;
    if (j.contains("splatFood")) {
        if (!j["splatFood"].is_boolean()) {
            error = where + ": 'splatFood' must be true or false";
            return false;
        }
        c.splatFood = j["splatFood"].get<bool>();
    }
    if (j.contains("foodAffectances")) {
        const json& list = j["foodAffectances"];
        if (!list.is_array() || list.size() > kMaxAffectances) {
            error = where + ": 'foodAffectances' must be a list of at most 8 tastes";
            return false;
        }
        for (const json& a : list) {
            FoodAffectance f;
            // The search starts at 1, so "None" is refused just like an unknown effect.
            bool named = false;
            if (a.is_object() && a.contains("foodEffect") && a["foodEffect"].is_string())
                for (int i = 1; i < kFoodEffectCount; ++i)
                    if (a["foodEffect"].get<std::string>() == kEffectNames[i]) {
                        f.foodEffect = static_cast<FoodEffect>(i);
                        named = true;
                    }
            if (!named) {
                error = where + ": a taste must name its effect";
                return false;
            }
            if (!Number(a, "amount", -20, 20, f.amount, error, where)) return false;
            c.foodAffectances.push_back(f);
        }
    }
    return true;
}

// Speed and radius are not parameters: the built-in condiments keep the defaults of
// CondimentSettings, 1.0 and 0.05.
CondimentSettings Make(Type type, const char* model, engine::Color color, bool splat,
                       std::vector<FoodAffectance> tastes, float count = 14.0f, float gravity = 1.0f) {
    CondimentSettings c;
    c.type = type;
    c.modelName = model;
    c.color = color;
    c.splatFood = splat;
    c.foodAffectances = std::move(tastes);
    c.emitCount = count;
    c.gravityFactor = gravity;
    return c;
}

} // namespace

// Rounds each channel to the nearest byte: 0.97 * 255 = 247.35 gives 247. There is no clamp here,
// so the channels must lie between 0 and 1, as ReadCondiment ensures. The model name and the spray
// numbers are not carried over.
Condiment CondimentSettings::ToCondiment() const {
    Condiment c;
    c.type = type;
    c.foodAffectances = foodAffectances;
    c.splatFood = splatFood;
    c.splatColor = engine::Color32(
        static_cast<uint8_t>(std::lround(color.r * 255.0f)), static_cast<uint8_t>(std::lround(color.g * 255.0f)),
        static_cast<uint8_t>(std::lround(color.b * 255.0f)), static_cast<uint8_t>(std::lround(color.a * 255.0f)));
    return c;
}

// A value outside the table gives "None" instead of reading past its end.
const char* ToString(Type type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeCount ? kTypeNames[i] : "None";
}

// The match is exact and case-sensitive; `out` keeps its value when nothing matches.
bool CondimentTypeOfName(std::string_view name, Type& out) {
    for (int i = 0; i < kTypeCount; ++i)
        if (name == kTypeNames[i]) {
            out = static_cast<Type>(i);
            return true;
        }
    return false;
}

std::optional<std::vector<CondimentSettings>> ReadCondiments(std::string_view text, std::string& error) {
    error.clear();
    // With exceptions switched off, broken text comes back as a discarded value, which the next
    // test turns into an error.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("condiments") || !j["condiments"].is_array()) {
        error = "the file must be a record with a list 'condiments'";
        return std::nullopt;
    }
    const json& list = j["condiments"];
    if (list.size() > kMaxCondiments) {
        error = "at most 16 condiments";
        return std::nullopt;
    }
    std::vector<CondimentSettings> out;
    std::set<int> seen;
    // Positions in the messages count from 0. One bad entry refuses the whole list, so the caller
    // never gets part of it. An empty list is valid and gives an empty result, not the built-in
    // set.
    for (std::size_t i = 0; i < list.size(); ++i) {
        CondimentSettings c;
        if (!ReadCondiment(list[i], c, error, "condiment " + std::to_string(i))) return std::nullopt;
        if (!seen.insert(static_cast<int>(c.type)).second) {
            error = "condiment " + std::to_string(i) + ": '" + ToString(c.type) + "' is listed twice";
            return std::nullopt;
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<CondimentSettings> BuiltInCondiments() {
    using FE = FoodEffect;
    // Soy sauce names no count and so gets Make's 14 drops. Salt seasons without a tint, and
    // sprinkles tint without a taste.
    return {
        Make(Type::Salt, "CondimentSalt", {0.97f, 0.97f, 0.95f, 1.0f}, false, {{FE::Salt, 1.0f}}, 16.0f),
        Make(Type::Pepper, "CondimentPepper", {0.25f, 0.2f, 0.18f, 1.0f}, true, {{FE::Spicy, 0.5f}}, 16.0f),
        Make(Type::SoySauce, "CondimentSoySauce", {0.36f, 0.18f, 0.08f, 1.0f}, true, {{FE::Salt, 1.0f}}),
        Make(Type::Wasabi, "CondimentWasabi", {0.55f, 0.8f, 0.3f, 1.0f}, true, {{FE::Spicy, 2.0f}}, 10.0f),
        Make(Type::Ketchup, "CondimentKetchup", {0.86f, 0.16f, 0.12f, 1.0f}, true, {{FE::Sour, 0.5f}}, 12.0f),
        Make(Type::Lemon, "CondimentLemon", {1.0f, 0.9f, 0.3f, 1.0f}, true, {{FE::Sour, 1.5f}}, 12.0f),
        Make(Type::Sprinkles, "CondimentSprinkles", {0.95f, 0.45f, 0.7f, 1.0f}, true, {}, 18.0f),
    };
}

std::vector<CondimentSettings> LoadCondiments() {
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/Condiments.json",
                                                                      "Assets/Games/Maroki/Content/_Resources_/");
    if (!text) {
        engine::Debug::LogWarning("[Condiments] The condiments' data is not there; the tray's own set is used");
        return BuiltInCondiments();
    }
    std::string error;
    auto read = ReadCondiments(text->text(), error);
    if (!read) {
        engine::Debug::LogError("[Condiments] The condiments' data is damaged (" + error +
                                "); the tray's own set is used");
        return BuiltInCondiments();
    }
    return *read;
}

} // namespace Maroki
