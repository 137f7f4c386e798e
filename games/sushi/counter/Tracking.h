// Tracking: the restaurant's local play statistics. Counters the kitchen, the customers and the
// photo bump as the child plays, and a per-station report of 76 key/value pairs assembled when
// the child leaves a station. The report goes only into the shared kit's sink (one dictionary in
// memory): nothing is sent, stored, logged or shown, and the counters start again after each one.
// Every plate key 0..7 exists from the first use, so a hand-over never meets a missing key.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/stations/Station.h"

#include "games/kit/scene/TrackingSink.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API Tracking {
public:
    enum class AllCharacterReactions { Unsure = 0, Indifferent = 1, Happy = 2, Hate = 3, Dislike = 4, Like = 5, Love = 6, Spicy = 7 };
    enum class ShapingType { Ricer = 0, Shaper = 1, Sizer = 2, Twister = 3, Extruder = 4, Unique = 5, Maki = 6 };
    enum class PlayerActions { PlateRotation = 0, IngredientRotation = 1, IngredientPosition = 2 };
    using CondimentType = Condiment::CondimentType;
    using Clock = std::chrono::system_clock;

    // The plates the plating table's switcher holds; the plate keys always cover them.
    static constexpr int kPlateCount = 8;
    static constexpr int kReportPairs = 76;

    static inline bool condimentsView = false;
    static inline int ingredientsCuts = 0;
    static inline int stickers = 0;
    static inline int photo = 0;
    static inline int nrOfPresentationPlates = kPlateCount;
    static inline std::map<ShapingType, int> TrackedShapingMachine;
    static inline std::map<int, int> TrackedPlates;
    static inline std::map<PlayerActions, std::string> TrackedPlayerActions;
    static inline std::map<AllCharacterReactions, int> TrackedCharacterReactions;
    static inline std::map<FoodType, int> TrackedFoodUses;
    static inline std::map<CondimentType, int> TrackedCondimentUses;
    static inline std::array<int, 5> FryingLevels{};
    static inline Clock::time_point stationEnterTime = Clock::now();
    static inline std::optional<std::string> currentStation;
    static inline bool initialized = false;
    static inline std::string activeCharacter = "None";
    // Where the active customer's name comes from (filled by the scenes; empty: "None").
    static inline std::function<std::string()> activeCharacterName;
    // The clock the station durations are measured with (tests set their own).
    static inline std::function<Clock::time_point()> now = [] { return Clock::now(); };

    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const std::vector<std::string>& keysAndValues);
    static void InsertPairsIntoDict(GamesKit::TrackingSink::Parameters& dict, const std::vector<std::string>& pairs);
    // The last event's pairs, and the order the last report wrote them in.
    static const GamesKit::TrackingSink::Parameters& LastParameters();
    static const std::vector<std::string>& LastPairs() { return s_lastPairs; }

    static void OnStationEnter(StationType type);
    static void OnStationExit(StationType type);
    static void InitializeLocalTracking() { PopulateDictionary(); }
    static void RegisterFoodTypeUsage(FoodType type);
    static void RegisterCondimentTypeUsage(CondimentType type);
    // A reaction of the customer: the food's (Hate, Dislike, Like, Love count), the body's (Spicy
    // counts) and the plate's (Unsure, Indifferent, Happy count); none adds nothing.
    static void RegisterFoodReaction(std::optional<AllCharacterReactions> normalReaction,
                                     std::optional<AllCharacterReactions> physicalReaction,
                                     std::optional<AllCharacterReactions> plateReaction);
    static void TrackFryingLevel(float fryingLevel);
    static void LogPhotoTaken() { ++photo; }
    // A plate's use; an index outside the known plates is added as its own key (logged once).
    static void TrackPlateUse(int plateIndex);

    // The report's duration text: seconds rounded to two decimals, ties to even.
    static std::string FormatDuration(double seconds);
    static void PopulateDictionary();
    static void SetValuesToDefault();
    // Every counter back to its first value (leaving the game does not call it; the statics do).
    static void Reset();

private:
    static void Report(const std::string& stationName, const std::string& duration);
    static inline std::vector<std::string> s_lastPairs;
};

} // namespace Maroki
