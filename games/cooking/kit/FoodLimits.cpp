// FoodDeviceLockFilter, its reader and the limiter's choice.
#include "games/cooking/kit/FoodLimits.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Brasko {

namespace {

using nlohmann::json;

// Turns authored JSON into food limits and picks the set that holds on this device.
// ReadFoodDeviceLockFilter splits an object between the shared device filter reader and the small
// typed readers here, which overwrite a default only with a value they accept.
// SimplyLimiter::Choose then takes one of the filters built this way, and CurrentFoodLimits hands
// out that choice or fresh defaults. Bad input is logged through LimitWarn and skipped, so the
// readers leave usable limits behind.
constexpr int kMinLimit = 1, kMaxLimit = 1000;

void LimitWarn(std::string_view what, const std::string& message) {
    engine::Debug::LogWarning("Food limits " + std::string(what) + ": " + message);
}

// Writes `out` only on success, so the caller sets the default beforehand and an absent key leaves
// it without a log line.
void ReadInt(const json& j, const char* key, int& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The kind is tested first because get() throws on a text or an object. A number written as
    // 20.0 is refused too, since the parser holds it as a floating-point value.
    if (!it->is_number_integer() || it->get<long long>() < kMinLimit || it->get<long long>() > kMaxLimit) {
        LimitWarn(what,
                  std::string("\"") + key + "\" is not a whole number from 1 to 1000; it keeps " + std::to_string(out));
        return;
    }
    out = it->get<int>();
}

void ReadBool(const json& j, const char* key, bool& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) {
        LimitWarn(what, std::string("\"") + key + "\" is not true or false; it keeps its default");
        return;
    }
    out = it->get<bool>();
}

// Ties a tool's JSON key to the filter field it fills. The pointer to member lets one reader serve
// both the int and the bool tables.
template <class T>
struct PerTool {
    const char* key;
    T FoodDeviceLockFilter::*field;
};

// Walks the authored keys rather than the table, so that a misspelt tool gets logged. With
// {"boiler": 8, "wok": 3}, MaxFoodOriginsBoiler becomes 8, "wok" is reported, and the other tools
// keep 30.
template <class T, size_t N>
void ReadPerTool(const json& j, const char* key, const PerTool<T> (&tools)[N], FoodDeviceLockFilter& f,
                 std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) {
        LimitWarn(what, std::string("\"") + key + "\" is not an object; it is left out");
        return;
    }
    for (const auto& [tool, value] : it->items()) {
        bool known = false;
        for (const auto& t : tools) {
            if (tool != t.key) continue;
            known = true;
            // The choice has to be made at compile time: the field is an int or a bool, and the
            // call for the other type would not compile against it.
            if constexpr (std::is_same_v<T, bool>) ReadBool(*it, t.key, f.*t.field, what);
            else ReadInt(*it, t.key, f.*t.field, what);
        }
        if (!known) LimitWarn(what, "\"" + tool + "\" is not a tool; it is left out");
    }
}

const PerTool<int> kOrigins[] = {{"character", &FoodDeviceLockFilter::MaxFoodOriginsCharacter},
                                 {"boiler", &FoodDeviceLockFilter::MaxFoodOriginsBoiler},
                                 {"pan", &FoodDeviceLockFilter::MaxFoodOriginsPan},
                                 {"oven", &FoodDeviceLockFilter::MaxFoodOriginsOven},
                                 {"juicer", &FoodDeviceLockFilter::MaxFoodOriginsJuicer},
                                 {"cuttingBoard", &FoodDeviceLockFilter::MaxFoodOriginsCuttingBoard}};
const PerTool<bool> kSeparate[] = {{"character", &FoodDeviceLockFilter::CountOriginsPerSeparateCharacter},
                                   {"boiler", &FoodDeviceLockFilter::CountOriginsPerSeparateBoiler},
                                   {"pan", &FoodDeviceLockFilter::CountOriginsPerSeparatePan},
                                   {"oven", &FoodDeviceLockFilter::CountOriginsPerSeparateOven},
                                   {"juicer", &FoodDeviceLockFilter::CountOriginsPerSeparateJuicer},
                                   {"cuttingBoard", &FoodDeviceLockFilter::CountOriginsPerSeparateCuttingBoard}};

// Must name each key that ReadFoodDeviceLockFilter reads for itself; a limit missing from this
// list would also be passed to the device filter's reader.
const char* const kLimitKeys[] = {"maxFoodAmount",  "maxSlices",      "maxCombinedFood",
                                  "limitParticles", "maxFoodOrigins", "countOriginsPerSeparate"};

} // namespace

// A tool without a case of its own takes the cutting board's number, so a new ToolType needs a
// case here and in CountOriginsPerSeparateFor to get separate values.
int FoodDeviceLockFilter::MaxFoodOriginsFor(ToolType tool) const {
    switch (tool) {
    case ToolType::CharacterView: return MaxFoodOriginsCharacter;
    case ToolType::Boiler: return MaxFoodOriginsBoiler;
    case ToolType::FryingPan: return MaxFoodOriginsPan;
    case ToolType::Juicer: return MaxFoodOriginsJuicer;
    case ToolType::Oven: return MaxFoodOriginsOven;
    default: return MaxFoodOriginsCuttingBoard;
    }
}

bool FoodDeviceLockFilter::CountOriginsPerSeparateFor(ToolType tool) const {
    switch (tool) {
    case ToolType::CharacterView: return CountOriginsPerSeparateCharacter;
    case ToolType::Boiler: return CountOriginsPerSeparateBoiler;
    case ToolType::FryingPan: return CountOriginsPerSeparatePan;
    case ToolType::Juicer: return CountOriginsPerSeparateJuicer;
    case ToolType::Oven: return CountOriginsPerSeparateOven;
    default: return CountOriginsPerSeparateCuttingBoard;
    }
}

engine::Ref<FoodDeviceLockFilter> ReadFoodDeviceLockFilter(const nlohmann::json& j, std::string_view what) {
    // The device filter's own fields go to its reader; the limits are read here.
    json filterPart = j;
    // Erasing by key throws on anything but an object, so other kinds of JSON go to the device
    // filter's reader as they are.
    if (filterPart.is_object())
        for (const char* key : kLimitKeys) filterPart.erase(key);
    auto base = GamesKit::Zuduze::ReadDeviceLockFilter(filterPart, what);
    // Copies the evaluated filter into a new food filter whose limits start at their defaults; the
    // reads below then change just the ones that were authored properly.
    auto f = engine::MakeRef<FoodDeviceLockFilter>(*base);
    if (!j.is_object()) return f;
    ReadInt(j, "maxFoodAmount", f->MaxFoodAmount, what);
    ReadInt(j, "maxSlices", f->MaxSlices, what);
    ReadInt(j, "maxCombinedFood", f->MaxCombinedFood, what);
    ReadBool(j, "limitParticles", f->LimitParticles, what);
    ReadPerTool(j, "maxFoodOrigins", kOrigins, *f, what);
    ReadPerTool(j, "countOriginsPerSeparate", kSeparate, *f, what);
    return f;
}

engine::Ref<FoodDeviceLockFilter> ReadFoodDeviceLockFilterText(std::string_view text, std::string_view what) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // checked before use.
    const auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        LimitWarn(what, "the text is not JSON; it fails");
        // A JSON null takes the ordinary path, so the caller still gets an object, with the
        // default limits.
        return ReadFoodDeviceLockFilter(json(nullptr), what);
    }
    return ReadFoodDeviceLockFilter(j, what);
}

void SimplyLimiter::Choose() {
    // The default is set first and replaced by a filter that passed. It is not asked whether it
    // passed itself, so it holds even on a device its own conditions rule out.
    CurrentDeviceLockFilter = DefaultDeviceLockFilter;
    for (const auto& f : DeviceLockFilters) {
        if (f && f->Passed()) {
            // Stopping at the first match makes the list order count: if the second and third
            // filters both pass, the second is used.
            CurrentDeviceLockFilter = f;
            break;
        }
    }
    if (!CurrentDeviceLockFilter) {
        engine::Debug::LogWarning("Food limits: no filter passed and none is the default; the built-in limits hold");
        CurrentDeviceLockFilter = engine::MakeRef<FoodDeviceLockFilter>();
    }
}

LimiterList ReadLimiterListText(std::string_view text, std::string_view what) {
    constexpr size_t kMaxFilters = 32;
    LimiterList list;
    const auto j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LimitWarn(what, "the limiter's list is not one object; no filters");
        return list;
    }
    // Touches `out` only for a non-empty text, so a refused key leaves the earlier value in place.
    const auto key = [&](const json& v, std::string& out) {
        if (v.is_string() && !v.get<std::string>().empty()) {
            out = v.get<std::string>();
            return true;
        }
        LimitWarn(what, "a filter's key is not a text; it is left out");
        return false;
    };
    for (const auto& [name, value] : j.items()) {
        if (name == "deviceLockFilters") {
            if (!value.is_array()) {
                LimitWarn(what, "\"deviceLockFilters\" is not a list; it is left out");
                continue;
            }
            for (const auto& v : value) {
                // Checked before adding, so exactly 32 keys can be kept, and the log gets one line
                // however many entries follow. Refused keys do not count towards the 32.
                if (list.filters.size() == kMaxFilters) {
                    LimitWarn(what, "more than 32 filters; the rest are left out");
                    break;
                }
                std::string k;
                if (key(v, k)) list.filters.push_back(std::move(k));
            }
        } else if (name == "defaultDeviceLockFilter") {
            // The result can be ignored, because a refused key leaves defaultFilter empty.
            key(value, list.defaultFilter);
        } else {
            LimitWarn(what, "\"" + name + "\" is not a field of the limiter's list; it is left out");
        }
    }
    return list;
}

// Without a chosen filter each call makes a new object, so callers should not expect the same one
// twice or keep changes in it.
engine::Ref<FoodDeviceLockFilter> CurrentFoodLimits() {
    auto limiter = SimplyLimiter::Instance();
    if (limiter && limiter->CurrentDeviceLockFilter) return limiter->CurrentDeviceLockFilter;
    return engine::MakeRef<FoodDeviceLockFilter>();
}

int TableFoodCount(std::span<const int> piecesPerFood) {
    int total = 0;
    // Adding 1 before the whole-number division rounds up: foods of 1, 2, 3 and 0 pieces give 1 +
    // 1 + 2 + 0 = 4.
    for (int n : piecesPerFood)
        if (n > 0) total += (n + 1) / 2;
    return total;
}

} // namespace Brasko
