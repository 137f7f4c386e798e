// The kitchen's load for the device it runs on. A FoodDeviceLockFilter is a device filter
// (games/kit/screen/DeviceLockFilter.h) with the food limits to use where it passes: how much food may be
// on the table, how many slices one food may be cut into, how many pieces may stick together, how
// many pieces of one origin each tool holds and how it counts them, and whether particle effects
// are cut down. SimplyLimiter, when it wakes, takes the first of its filters that passed, else its
// default, else the built-in defaults (30, 6, 4), so the kitchen always has limits.
//
// Authored as JSON objects, read by ReadFoodDeviceLockFilter: a device filter's fields plus
//
//     { "maxFoodAmount": 20, "maxSlices": 4, "maxCombinedFood": 3, "limitParticles": true,
//       "maxFoodOrigins": { "boiler": 8 }, "countOriginsPerSeparate": { "pan": true } }
//
// with the tools "character", "boiler", "pan", "oven", "juicer", "cuttingBoard". A number of the
// wrong kind or outside 1 ... 1000, and an unknown key, keep the default and are logged.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ToolType.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brasko {

class GAMES_COOKING_API FoodDeviceLockFilter : public GamesKit::Zuduze::DeviceLockFilter {
public:
    FoodDeviceLockFilter() = default;
    // The limits' defaults on an evaluated filter.
    explicit FoodDeviceLockFilter(const GamesKit::Zuduze::DeviceLockFilter& filter)
        : GamesKit::Zuduze::DeviceLockFilter(filter) {}

    int MaxFoodAmount = 30;
    int MaxSlices = 6;
    int MaxCombinedFood = 4;
    bool LimitParticles = false;
    int MaxFoodOriginsCharacter = 30, MaxFoodOriginsBoiler = 30, MaxFoodOriginsPan = 30, MaxFoodOriginsOven = 30,
        MaxFoodOriginsJuicer = 30, MaxFoodOriginsCuttingBoard = 30;
    bool CountOriginsPerSeparateCharacter = false, CountOriginsPerSeparateBoiler = false,
         CountOriginsPerSeparatePan = false, CountOriginsPerSeparateOven = false, CountOriginsPerSeparateJuicer = false,
         CountOriginsPerSeparateCuttingBoard = false;

    // The tool's own value; the cutting board's for the cutting board, the deep fryer and any other.
    int MaxFoodOriginsFor(ToolType tool) const;
    bool CountOriginsPerSeparateFor(ToolType tool) const;
};

// Reads and evaluates one authored filter (`what` names it in the log lines). Never null: a filter
// that cannot be read fails, with the default limits.
GAMES_COOKING_API engine::Ref<FoodDeviceLockFilter> ReadFoodDeviceLockFilter(const nlohmann::json& json,
                                                                             std::string_view what);
GAMES_COOKING_API engine::Ref<FoodDeviceLockFilter> ReadFoodDeviceLockFilterText(std::string_view text,
                                                                                 std::string_view what);

class GAMES_COOKING_API SimplyLimiter : public GamesKit::Zuduze::SingleBehaviour<SimplyLimiter> {
public:
    // In order of preference.
    std::vector<engine::Ref<FoodDeviceLockFilter>> DeviceLockFilters;
    engine::Ref<FoodDeviceLockFilter> DefaultDeviceLockFilter;
    // The chosen limits; never null once the limiter has woken.
    engine::Ref<FoodDeviceLockFilter> CurrentDeviceLockFilter;

    // Chooses again (waking does it once).
    void Choose();
    void Awake() override { Choose(); }
};

// The limiter's authored list (Filters/Limiter.json): the filters' content keys in order of
// preference and the default's,
//
//     { "deviceLockFilters": ["Filters/Limits/Strong.json", ...],
//       "defaultDeviceLockFilter": "Filters/Limits/Default.json" }
//
// A key that is not a text, an empty one, more than 32 filters and an unknown field are left out
// and logged; a text that is not one object gives an empty list (the built-in limits then hold).
struct GAMES_COOKING_API LimiterList {
    std::vector<std::string> filters;
    std::string defaultFilter;
};
GAMES_COOKING_API LimiterList ReadLimiterListText(std::string_view text, std::string_view what);

// The current limits of the kitchen's limiter; the built-in defaults without one (never null).
GAMES_COOKING_API engine::Ref<FoodDeviceLockFilter> CurrentFoodLimits();

// How much food the table holds: a food of n pieces stuck together counts ceil(n / 2) (one piece
// 1, two 1, three 2); counts of 0 or less count nothing.
GAMES_COOKING_API int TableFoodCount(std::span<const int> piecesPerFood);

} // namespace Brasko
