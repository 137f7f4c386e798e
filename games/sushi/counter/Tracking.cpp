// The play statistics (Tracking.h): the counters, the station report and its vocabulary.
#include "games/sushi/counter/Tracking.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <cmath>
#include <cstdio>

namespace Maroki {

namespace {

// Counts what the player uses and does during a stay at a station, and sends the totals as one
// event when the stay ends. OnStationEnter starts the clock and saves the station and character,
// the Register and Track methods raise counters in static maps, and OnStationExit hands the
// duration to Report, which turns the counters into key and value strings and then zeroes them. An
// exit without a matching enter reports nothing. Events go through one sink, made on first use and
// never deleted, so it stays usable while other statics are destroyed.
GamesKit::TrackingSink& Sink() {
    static auto* sink = new GamesKit::TrackingSink();
    return *sink;
}

// The bool exists so that the registration runs during static initialisation; Reset is the
// callback handed over.
const bool kTrackingReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                           "restaurant: the play statistics", [] { Tracking::Reset(); });

struct FoodKey {
    const char* key;
    FoodType type;
};
// The report's foods, in its order.
constexpr FoodKey kFoodKeys[] = {
    {"Tuna", FoodType::TUNA},
    {"Tuna_Filet", FoodType::TUNA_FILET},
    {"Red_Chili", FoodType::RED_CHILI},
    {"Yellow_Chili", FoodType::YELLOW_CHILI},
    {"Octopus", FoodType::OCTOPUS},
    {"Cucumber", FoodType::CUCUMBER},
    {"Watermelon", FoodType::WATERMELON},
    {"Spring_Onion", FoodType::SPRING_ONION},
    {"Plum", FoodType::PLUM},
    {"Rice", FoodType::RICE},
    {"Strawberry", FoodType::STRAWBERRY},
    {"Potato", FoodType::POTATO},
    {"Sweet_Potato", FoodType::SWEET_POTATO},
    {"Tomato", FoodType::TOMATO},
    {"Salmon", FoodType::SALMON},
    {"Avocado", FoodType::AVOCADO},
    {"Tofu", FoodType::TOFU},
    {"Salami", FoodType::SALAMI},
    {"Shrimp", FoodType::SHRIMP},
    {"Mushroom", FoodType::MUSHROOM},
    {"Lettuce", FoodType::LETTUCE},
    {"Beef", FoodType::BEEF},
    {"Carrot", FoodType::CARROT},
    {"Urchin", FoodType::URCHIN},
    {"Asparagus", FoodType::ASPARAGUS},
    {"Raddish", FoodType::RADDISH},
    {"Candy_Cane", FoodType::CANDY_CANE},
    {"Ginger", FoodType::GINGER},
    {"Nori Sheet", FoodType::NORI_SHEET},
    {"Leaf Sheet", FoodType::LEAF_SHEET},
    {"Tofu Sheet", FoodType::TOFU_SHEETS},
    {"Bread Sheet", FoodType::BREAD_SHEET},
};
// Indexed by the ShapingType value, so the order must follow that enum and the length must match
// its count below. The action and reaction keys depend on their enums in the same way.
constexpr const char* kShapingKeys[] = {"Ricer", "Shaper", "Sizer", "Twister", "Extruder", "Unique", "Maki"};
struct CondimentKey {
    const char* key;
    Tracking::CondimentType type;
};
constexpr CondimentKey kCondimentKeys[] = {
    {"Hot Sauce", Tracking::CondimentType::HotSauce}, {"Ketchup", Tracking::CondimentType::Ketchup},
    {"Pepper", Tracking::CondimentType::Pepper},      {"Salt", Tracking::CondimentType::Salt},
    {"SoySauce", Tracking::CondimentType::SoySauce},  {"DressingSauce", Tracking::CondimentType::DressingSauce},
};
// Indexed by plate index: plate 3 is reported as "Wood Rough". Reordering the plates without this
// list would put counts under the wrong names.
constexpr const char* kPlateKeys[] = {"Round Small", "Slate",      "Square", "Wood Rough",
                                      "Wood Small",  "Wood Square", "Long",   "Round Rough"};
constexpr const char* kActionKeys[] = {"Rotate Plate", "Rotate Ingredient", "Positioning"};
constexpr const char* kReactionKeys[] = {"Unsure", "Indiffrent", "Happy", "Hate", "Dislike", "Like", "Love", "Spicy"};
constexpr int kEnumCountShaping = 7, kEnumCountActions = 3, kEnumCountReactions = 8;
// Every condiment type a key of its counter: 1 .. DressingSauce.
constexpr int kLastCondiment = static_cast<int>(Tracking::CondimentType::DressingSauce);

// Uses find rather than operator[], so reading a missing key gives 0 without adding an entry.
template <class M, class K>
int CountOf(const M& map, K key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

void Tracking::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void Tracking::SendEvent(const std::string& eventName, const std::vector<std::string>& keysAndValues) {
    Sink().SendEvent(eventName, keysAndValues);
}

void Tracking::InsertPairsIntoDict(GamesKit::TrackingSink::Parameters& dict, const std::vector<std::string>& pairs) {
    GamesKit::TrackingSink::InsertPairsIntoDict(dict, pairs);
}

const GamesKit::TrackingSink::Parameters& Tracking::LastParameters() { return Sink().LastParameters(); }

// Rebuilds the maps from nothing, which also drops keys added along the way. The loops cast plain
// integers to the enums, so they rely on values without gaps.
void Tracking::PopulateDictionary() {
    TrackedFoodUses.clear();
    for (int t = static_cast<int>(FoodType::None); t <= static_cast<int>(FoodType::SQUID); ++t)
        TrackedFoodUses[static_cast<FoodType>(t)] = 0;
    TrackedShapingMachine.clear();
    for (int i = 0; i < kEnumCountShaping; ++i) TrackedShapingMachine[static_cast<ShapingType>(i)] = 0;
    TrackedCondimentUses.clear();
    for (int i = 0; i <= kLastCondiment; ++i) TrackedCondimentUses[static_cast<CondimentType>(i)] = 0;
    TrackedPlayerActions.clear();
    for (int i = 0; i < kEnumCountActions; ++i) TrackedPlayerActions[static_cast<PlayerActions>(i)] = "No";
    TrackedCharacterReactions.clear();
    for (int i = 0; i < kEnumCountReactions; ++i) TrackedCharacterReactions[static_cast<AllCharacterReactions>(i)] = 0;
    TrackedPlates.clear();
    // The report reads keys 0..7 whatever the switcher said: all of them exist.
    const int plates = std::max(nrOfPresentationPlates, kPlateCount);
    // With 3 presentation plates keys 0..7 are still made; with 10, keys 0..9.
    for (int i = 0; i < plates; ++i) TrackedPlates[i] = 0;
}

// Zeroes values but keeps the keys, unlike PopulateDictionary. The station, its enter time and the
// character are left alone.
void Tracking::SetValuesToDefault() {
    condimentsView = false;
    stickers = photo = ingredientsCuts = 0;
    for (auto& [k, v] : TrackedFoodUses) v = 0;
    for (auto& [k, v] : TrackedShapingMachine) v = 0;
    for (auto& [k, v] : TrackedCondimentUses) v = 0;
    for (auto& [k, v] : TrackedCharacterReactions) v = 0;
    for (auto& [k, v] : TrackedPlates) v = 0;
    // Adds keys that are still missing if nrOfPresentationPlates has grown since the maps were
    // filled.
    for (int i = 0; i < std::max(nrOfPresentationPlates, kPlateCount); ++i) TrackedPlates[i] = 0;
    for (int i = 0; i < kEnumCountActions; ++i) TrackedPlayerActions[static_cast<PlayerActions>(i)] = "No";
    FryingLevels.fill(0);
}

void Tracking::Reset() {
    condimentsView = false;
    ingredientsCuts = stickers = photo = 0;
    // Must be set before PopulateDictionary below, which sizes the plate counters by it.
    nrOfPresentationPlates = kPlateCount;
    TrackedShapingMachine.clear();
    TrackedPlates.clear();
    TrackedPlayerActions.clear();
    TrackedCharacterReactions.clear();
    TrackedFoodUses.clear();
    TrackedCondimentUses.clear();
    FryingLevels.fill(0);
    // Puts the real clock back before the next line reads it; otherwise the enter time would come
    // from a replaced clock.
    now = [] { return Clock::now(); };
    stationEnterTime = now();
    currentStation.reset();
    initialized = false;
    activeCharacter = "None";
    activeCharacterName = nullptr;
    s_lastPairs.clear();
    Sink().Clear();
    PopulateDictionary(); // the keys exist from the start
}

// Gives seconds with at most two decimals: 12.5 becomes "12.50" and then "12.5", while 3 becomes
// "3.00", "3." and then "3". NaN and infinity count as 0.
std::string Tracking::FormatDuration(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0.0;
    // Ties to even at two decimals, written without trailing zeros as the default format does.
    const double scaled = std::nearbyint(seconds * 100.0);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", scaled / 100.0);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The zero stripping stops at the point, so the whole part keeps its own zeros: "100.00" ends
    // as "100".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 rounds to negative zero and prints as "-0.00".
    if (s == "-0") s = "0";
    return s;
}

void Tracking::OnStationEnter(StationType type) {
    stationEnterTime = now();
    const char* name = ToString(type);
    // A type without a name leaves no current station, so neither its entry nor its exit is sent.
    currentStation = name ? std::optional<std::string>(name) : std::nullopt;
    if (currentStation) SendEvent("[In App]-Station Entry", {"Station Name", *currentStation});
    // The first entry after a Reset rebuilds the maps, now with the plate count known at that
    // moment. Later entries keep the counters as they are.
    if (!initialized) {
        PopulateDictionary();
        initialized = true;
    }
    // The name is asked for once, at entry, and Report uses the saved one; no callback or an empty
    // name gives "None".
    std::string who = activeCharacterName ? activeCharacterName() : std::string();
    activeCharacter = who.empty() ? "None" : who;
}

void Tracking::OnStationExit(StationType type) {
    const double seconds = std::chrono::duration<double>(now() - stationEnterTime).count();
    const std::string duration = FormatDuration(seconds);
    const char* name = ToString(type);
    // Only the station that was entered is reported. On a mismatch the counters are not zeroed and
    // carry over into the next report, but the station and the clock are still reset, so a second
    // exit in a row sends nothing.
    if (name && currentStation && *currentStation == name) Report(*currentStation, duration);
    currentStation.reset();
    stationEnterTime = now();
}

// Builds 76 pairs in a fixed order, as a flat list in which each key is followed by its value.
void Tracking::Report(const std::string& stationName, const std::string& duration) {
    std::vector<std::string> pairs;
    pairs.reserve(kReportPairs * 2);
    auto add = [&](const std::string& k, const std::string& v) {
        pairs.push_back(k);
        pairs.push_back(v);
    };
    add("Station Name", stationName);
    add("Duration", duration);
    for (const auto& f : kFoodKeys) add(f.key, std::to_string(CountOf(TrackedFoodUses, f.type)));
    for (int i = 0; i < kEnumCountShaping; ++i)
        add(kShapingKeys[i], std::to_string(CountOf(TrackedShapingMachine, static_cast<ShapingType>(i))));
    for (const auto& c : kCondimentKeys) add(c.key, std::to_string(CountOf(TrackedCondimentUses, c.type)));
    for (int i = 0; i < kPlateCount; ++i) add(kPlateKeys[i], std::to_string(CountOf(TrackedPlates, i)));
    for (int i = 0; i < kEnumCountActions; ++i) {
        auto it = TrackedPlayerActions.find(static_cast<PlayerActions>(i));
        add(kActionKeys[i], it == TrackedPlayerActions.end() ? "No" : it->second);
    }
    add("Character Name", activeCharacter);
    for (int i = 0; i < kEnumCountReactions; ++i)
        add(kReactionKeys[i], std::to_string(CountOf(TrackedCharacterReactions, static_cast<AllCharacterReactions>(i))));
    // Bands are stored from 0 but named from 1, so FryingLevels[2] is sent as "Frying Pan Level
    // 3".
    for (int i = 0; i < 5; ++i) add("Frying Pan Level " + std::to_string(i + 1), std::to_string(FryingLevels[i]));
    add("Condiments View", condimentsView ? "Yes" : "No");
    add("Ingredient Cuts", std::to_string(ingredientsCuts));
    add("Stickers", std::to_string(stickers));
    add("Photo", std::to_string(photo));
    s_lastPairs = pairs;
    SendEvent("[In App]-Station Exit", pairs);
    // Comes last, since the values above must be turned into strings before the counters are
    // cleared.
    SetValuesToDefault();
}

void Tracking::RegisterFoodTypeUsage(FoodType type) {
    auto [it, added] = TrackedFoodUses.try_emplace(type, 0);
    if (!added) ++it->second;
}

void Tracking::RegisterCondimentTypeUsage(CondimentType type) {
    auto [it, added] = TrackedCondimentUses.try_emplace(type, 0);
    if (!added) ++it->second;
}

// Each argument counts only its own kinds of reaction, and other values are ignored: Like, Spicy
// and Happy raise three counters, but Spicy passed as the normal reaction raises none.
void Tracking::RegisterFoodReaction(std::optional<AllCharacterReactions> normalReaction,
                                    std::optional<AllCharacterReactions> physicalReaction,
                                    std::optional<AllCharacterReactions> plateReaction) {
    using R = AllCharacterReactions;
    if (normalReaction && (*normalReaction == R::Hate || *normalReaction == R::Dislike || *normalReaction == R::Like ||
                           *normalReaction == R::Love))
        ++TrackedCharacterReactions[*normalReaction];
    if (physicalReaction && *physicalReaction == R::Spicy) ++TrackedCharacterReactions[R::Spicy];
    if (plateReaction &&
        (*plateReaction == R::Unsure || *plateReaction == R::Indifferent || *plateReaction == R::Happy))
        ++TrackedCharacterReactions[*plateReaction];
}

// Sorts a level into five bands with inclusive upper limits: 0.37 falls in band 1, 0.5 in band 2
// and 0.9 in band 4. Zero, negative, non-finite and above 1 all fall in band 0.
void Tracking::TrackFryingLevel(float level) {
    int band = 0;
    if (std::isfinite(level) && level > 0.0f && level <= 1.0f) {
        if (level <= 0.37f) band = 1;
        else if (level <= 0.62f) band = 2;
        else if (level <= 0.87f) band = 3;
        else band = 4;
    }
    ++FryingLevels[band];
}

// An index outside 0..7 is counted in its own entry, which Report does not read.
void Tracking::TrackPlateUse(int plateIndex) {
    auto [it, added] = TrackedPlates.try_emplace(plateIndex, 0);
    // Warns only when the key is new. Since the reset after a report keeps keys, the same index
    // stays quiet until the maps are rebuilt.
    if (added && (plateIndex < 0 || plateIndex >= kPlateCount))
        engine::Debug::LogWarning("[Tracking] A plate outside the switcher's eight counted on its own");
    ++it->second;
}

} // namespace Maroki
