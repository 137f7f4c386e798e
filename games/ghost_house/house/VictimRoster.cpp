/*
 * Reads the victims' name lists from the asset and answers look-ups in them and in constant tables
 * of speeds and animation names. Load puts the object it gets into the shared vmdInstance;
 * LowMemForbidden reads it, and AllowedOn decides through LowMemForbidden. The reset registered
 * for the Assets stage drops that instance, after which the list of a default-built one is used
 * until Load succeeds again. SpeedsFor and RoomAnimationNames use only the constant tables, so
 * they work before any load.
 */
#include "games/ghost_house/house/VictimRoster.h"

#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/kit/AnimationConfigs.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Wispen {

namespace {

// The victims' list is the visit's, as the scope it came from: the next visit loads it again.
const bool kMetaDataReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets, "victims: the metadata",
                                   [] { VictimMetaData::vmdInstance = nullptr; });

// A list of names from the asset; a field that is missing or not a list keeps the default.
void ReadNames(const nlohmann::json& j, const char* field, std::vector<std::string>& out) {
    // find also gives end() when j is not a JSON object, so such input leaves the defaults alone
    // too.
    auto it = j.find(field);
    if (it == j.end() || !it->is_array()) return;
    // Cleared only once a list is certain. The asset's list replaces the default rather than
    // adding to it, so [] leaves no names and ["boy", 3] leaves just "boy".
    out.clear();
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
}

// T has to be named by the caller, as it can't be deduced from the nested braces. Of two rows with
// the same name, the map keeps the first.
template <class T>
std::map<std::string, T> Column(const std::vector<std::pair<std::string, T>>& rows) {
    return {rows.begin(), rows.end()};
}

} // namespace

//                                                          oldman  woman  teenager twins  boy
const std::map<std::string, float> VictimMetaData::walkSpeedXDictionary =
    Column<float>({{"oldman", 0.85f}, {"woman", 0.475f}, {"teenager", 0.27f}, {"twins", 0.24f}, {"boy", 0.385f}});
// Each table is looked up on its own, so a new victim needs a row in all four speed tables, or it
// mixes its own speeds with defaults.
const std::map<std::string, float> VictimMetaData::walkSpeedYDictionary =
    Column<float>({{"oldman", 0.225f}, {"woman", 0.2f}, {"teenager", 0.15f}, {"twins", 0.24f}, {"boy", 0.225f}});
const std::map<std::string, float> VictimMetaData::runSpeedXDictionary =
    Column<float>({{"oldman", 3.25f}, {"woman", 3.2f}, {"teenager", 2.2f}, {"twins", 1.4f}, {"boy", 1.3f}});
const std::map<std::string, float> VictimMetaData::runSpeedYDictionary =
    Column<float>({{"oldman", 2.0f}, {"woman", 0.7f}, {"teenager", 0.65f}, {"twins", 0.6f}, {"boy", 0.75f}});
const std::map<std::string, int> VictimMetaData::bigScareAmounts =
    Column<int>({{"oldman", 4}, {"woman", 4}, {"teenager", 4}, {"twins", 4}, {"boy", 3}});

const std::vector<std::string> VictimMetaData::animationNames{
    "Reaction",       "ScaredMedium", "IdleNervousLoop", "RunningRight", "RunningLeft",  "RunningTowards",
    "RunningAway",    "Idle",         "DiscoverRight",   "DiscoverLeft", "WalkingRight", "WalkingLeft",
    "WalkingTowards", "WalkingAway",  "Breathing"};
// ScaredLarge stands in each room's list and not in animationNames, so a list for a new room has
// to name it as well.
const std::vector<std::string> VictimMetaData::nurseryAnimationNames{"LightSwitch", "LightSwitchLow", "Dancing",
                                                                     "RockingHorse", "ScaredLarge"};
const std::vector<std::string> VictimMetaData::bedRoomAnimationNames{
    "LightSwitchLow", "BedLoop", "SittingIdleProfileLeft", "SittingIdleProfileNervousLeft",
    "BedStart",       "BedEnd",  "SitProfileLeft",         "StandProfileLeft",
    "ScaredLarge"};
const std::vector<std::string> VictimMetaData::kitchenAnimationNames{
    "LightSwitch",       "SittingIdleProfileLeft", "SittingIdleProfileNervousLeft",
    "WashingHandsLoop",  "SitProfileLeft",         "StandProfileLeft",
    "WashingHandsStart", "WashingHandsEnd",        "ScaredLarge"};
const std::vector<std::string> VictimMetaData::livingRoomAnimationNames{
    "LightSwitchLow", "SittingIdle", "SittingIdleNervous", "Sit", "Stand", "ScaredLarge"};
const std::vector<std::string> VictimMetaData::toiletAnimationNames{
    "WashingHandsLoop",  "SittingIdle",     "SittingIdleNervous", "Sit",        "Stand",
    "WashingHandsStart", "WashingHandsEnd", "BrushingTeeth",      "ScaredLarge"};
const std::vector<std::string> VictimMetaData::atticAnimationNames{"ScaredLarge"};

// The fields are independent: if only one is present, the other keeps its default.
void VictimMetaData::Deserialize(const nlohmann::json& j) {
    ReadNames(j, "victimNames", victimNames);
    ReadNames(j, "lowMemForbiddenVictims", lowMemForbiddenVictims);
}

bool VictimMetaData::Load() {
    auto loaded = LoadScopedObject("Victims.asset", engine::Type::Of<VictimMetaData>()).As<VictimMetaData>();
    if (!loaded) {
        engine::Debug::LogError("Unable to load Victim Meta Data");
        return false;
    }
    // Reached only with a loaded object, so a failed reload keeps the instance that was there
    // before.
    vmdInstance = loaded;
    return true;
}

// The reference may point into the loaded instance, so don't hold it across a reset or another
// Load. A loaded list counts even when it is empty: then no victim is left out.
const std::vector<std::string>& VictimMetaData::LowMemForbidden() {
    static const VictimMetaData defaults;
    return vmdInstance ? vmdInstance->lowMemForbiddenVictims : defaults.lowMemForbiddenVictims;
}

// Names are compared exactly and not checked against victimNames. With the default list, "twins"
// is refused on a low-memory device, while "boy" or an unknown name is allowed.
bool VictimMetaData::AllowedOn(std::string_view victim, bool lowMemoryDevice) {
    if (!lowMemoryDevice) return true;
    const auto& low = LowMemForbidden();
    return std::find(low.begin(), low.end(), victim) == low.end();
}

// Starts from the defaults in Speeds and overwrites what the tables know: "woman" gives 0.475,
// 0.2, 3.2 and 0.7, an unknown name 1, 1, 4 and 1.
VictimMetaData::Speeds VictimMetaData::SpeedsFor(const std::string& victim) {
    Speeds s;
    auto pick = [&](const std::map<std::string, float>& table, float& out) {
        if (auto it = table.find(victim); it != table.end()) out = it->second;
    };
    pick(walkSpeedXDictionary, s.walkX);
    pick(walkSpeedYDictionary, s.walkY);
    pick(runSpeedXDictionary, s.runX);
    pick(runSpeedYDictionary, s.runY);
    return s;
}

// The result is one of the static lists or the static empty one, so the reference stays valid when
// the asset is reset. The match is exact, including case.
const std::vector<std::string>& VictimMetaData::RoomAnimationNames(std::string_view room) {
    static const std::vector<std::string> none;
    static const std::pair<std::string_view, const std::vector<std::string>*> rooms[] = {
        {"Nursery", &nurseryAnimationNames}, {"BedRoom", &bedRoomAnimationNames},
        {"Kitchen", &kitchenAnimationNames}, {"LivingRoom", &livingRoomAnimationNames},
        {"Toilet", &toiletAnimationNames},   {"Attic", &atticAnimationNames}};
    for (const auto& [name, list] : rooms)
        if (name == room) return *list;
    return none;
}

} // namespace Wispen
