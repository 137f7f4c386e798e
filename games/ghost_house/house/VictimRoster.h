// What the house knows about its victims as data. The configuration asset "Victims.asset" lists
// the victims and those left out on low-memory devices; the fixed tables give each victim's walk
// and run speeds, its number of large-scare variants, the basic animations every victim loads in
// the background and the animations that belong to each room. `currentVictim` names the victim
// being created: the spawner sets it before the victim's object is made, and it is cleared when a
// victim goes away or the game is reset.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/ScriptableObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Wispen {

class GAMES_GHOST_HOUSE_API VictimMetaData : public engine::ScriptableObject {
public:
    // Stored in the asset (a new instance has these).
    std::vector<std::string> victimNames{"oldman", "woman", "teenager", "twins", "boy"};
    std::vector<std::string> lowMemForbiddenVictims{"twins"};

    void Deserialize(const nlohmann::json& json) override;

    // The loaded asset; null until Load succeeds.
    static inline engine::Ref<VictimMetaData> vmdInstance;
    static inline std::string currentVictim;
    static const std::map<std::string, float> walkSpeedXDictionary, walkSpeedYDictionary, runSpeedXDictionary,
        runSpeedYDictionary;
    static const std::map<std::string, int> bigScareAmounts;
    static const std::vector<std::string> animationNames;
    static const std::vector<std::string> nurseryAnimationNames, bedRoomAnimationNames, kitchenAnimationNames,
        livingRoomAnimationNames, toiletAnimationNames, atticAnimationNames;

    // Loads "Victims.asset" through the game's scope into vmdInstance; on failure logs "Unable to
    // load Victim Meta Data" and leaves vmdInstance unset.
    static bool Load();
    // Loads the asset only when it is not loaded yet.
    static bool EnsureLoaded() { return vmdInstance || Load(); }

    // The victims left out on low-memory devices: the asset's list, or a new instance's while the
    // asset is not loaded.
    static const std::vector<std::string>& LowMemForbidden();
    // Whether a victim may be created on this device.
    static bool AllowedOn(std::string_view victim, bool lowMemoryDevice);

    // A victim's movement speeds; a name missing from a table keeps the movers' defaults.
    struct Speeds {
        float walkX = 1.0f, walkY = 1.0f, runX = 4.0f, runY = 1.0f;
    };
    static Speeds SpeedsFor(const std::string& victim);
    // The animations a victim loads in a room ("Nursery", "BedRoom", ...); empty for other names.
    static const std::vector<std::string>& RoomAnimationNames(std::string_view room);

    // The animation names the victims use.
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* IDLE_NERVOUS_LOOP = "IdleNervousLoop";
    static constexpr const char* WALKING_RIGHT = "WalkingRight";
    static constexpr const char* WALKING_LEFT = "WalkingLeft";
    static constexpr const char* WALKING_TOWARDS = "WalkingTowards";
    static constexpr const char* WALKING_AWAY = "WalkingAway";
    static constexpr const char* SCARED_SMALL = "ScaredSmall";
    static constexpr const char* SCARED_MEDIUM = "ScaredMedium";
    static constexpr const char* SCARED_LARGE = "ScaredLarge";
    static constexpr const char* DISCOVER_RIGHT = "DiscoverRight";
    static constexpr const char* DISCOVER_LEFT = "DiscoverLeft";
    static constexpr const char* SIT = "Sit";
    static constexpr const char* SIT_PROFILE_LEFT = "SitProfileLeft";
    static constexpr const char* SITTING_IDLE = "SittingIdle";
    static constexpr const char* SITTING_IDLE_PROFILE_LEFT = "SittingIdleProfileLeft";
    static constexpr const char* SITTING_IDLE_NERVOUS = "SittingIdleNervous";
    static constexpr const char* SITTING_IDLE_PROFILE_NERVOUS_LEFT = "SittingIdleProfileNervousLeft";
    static constexpr const char* STAND = "Stand";
    static constexpr const char* STAND_PROFILE_LEFT = "StandProfileLeft";
    static constexpr const char* LOOKING = "Looking";
    static constexpr const char* REACTION = "Reaction";
    static constexpr const char* RUNNING_TOWARDS = "RunningTowards";
    static constexpr const char* RUNNING_AWAY = "RunningAway";
    static constexpr const char* RUNNING_RIGHT = "RunningRight";
    static constexpr const char* RUNNING_LEFT = "RunningLeft";
    static constexpr const char* TURN_RIGHT = "TurnRight";
    static constexpr const char* TURN_LEFT = "TurnLeft";
    static constexpr const char* STOP_WALK_RIGHT = "StopWalkRight";
    static constexpr const char* STOP_WALK_LEFT = "StopWalkLeft";
    static constexpr const char* LIGHT_SWITCH = "LightSwitch";
    static constexpr const char* LIGHT_SWITCH_LOW = "LightSwitchLow";
    static constexpr const char* WASHING_HANDS_LOOP = "WashingHandsLoop";
    static constexpr const char* WASHING_HANDS_START = "WashingHandsStart";
    static constexpr const char* WASHING_HANDS_END = "WashingHandsEnd";
    static constexpr const char* DANCING = "Dancing";
    static constexpr const char* ROCKINGHORSE = "RockingHorse";
    static constexpr const char* SLEEP_START = "BedStart";
    static constexpr const char* SLEEP_LOOP = "BedLoop";
    static constexpr const char* SLEEP_END = "BedEnd";
    static constexpr const char* PANTING = "Breathing";
    static constexpr const char* BRUSHING_TEETH = "BrushingTeeth";
};

} // namespace Wispen
