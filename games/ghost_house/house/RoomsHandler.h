// RoomsHandler: the house's rooms, one scene each, one shown at a time. The handler (in the
// persistent "Base" scene) picks the start room from the start count, loads it, and switches
// rooms in when they start: "Pre Switch Room" while the old room is still current, then the
// power-up and the victims per room, then "Switched Room", and input comes back 1.3 s later.
// CRoom is the root component of a room scene; SwitchRoom is how a door leaves a room.
//
// Most state is static and lives for the process; leaving the game clears only `setupGame`.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Wispen {

class CRoom;
class MatchingMeshAnimator;

class GAMES_GHOST_HOUSE_API RoomsHandler : public Container {
public:
    static inline const std::string BEDROOM = "BedRoom";
    static inline const std::string NURSERY = "Nursery";
    static inline const std::string LIVINGROOM = "LivingRoom";
    static inline const std::string KITCHEN = "Kitchen";
    static inline const std::string TOILET = "Toilet";
    static inline const std::string ATTIC = "Attic";
    static inline const std::string HALLWAY_SOUTH = "HallwaySouth";
    static inline const std::string HALLWAY_NORTH = "HallwayNorth";
    static inline const std::string STAIRS_EAST = "StairsEast";
    static inline const std::string STAIRS_WEST = "StairsWest";
    static inline const std::string CLOSET = "Closet";
    static inline const std::string TIMES_FINISHED_TUTORIAL = "wispen_timesStarted";
    static const std::vector<std::string>& AllRooms();
    static const std::vector<std::string>& NormalRooms();
    static bool IsNormalRoomName(const std::string& room);
    static bool IsHallwayName(const std::string& room);

    float turnOnInteractiveObjectChance = 0.5f;
    float gameLength = 900.0f;

    static inline float chance = 0, defaultChance = 0;
    static inline std::map<std::string, CRoom*> LoadedRooms;
    static inline std::string startRoom = "Attic";
    static inline RoomsHandler* RHandler = nullptr;
    static inline bool setupGame = false;
    static inline bool shouldLoadAdjacentRooms = false;
    static inline CRoom* activeRoom = nullptr;
    static inline bool finishedTutorial = false;
    static inline std::map<std::string, std::string> VictimsInRooms;
    static inline bool victimPositionsInitialized = false;
    static inline std::string tutorialVictimName;
    static inline std::string dontSpawnThisVictim;
    static inline float totalGameTime = 0;
    static inline bool sessionEnding = false;
    static inline bool wasReset = false;
    static inline bool veteranPlayer = false;
    // Seconds the input stays held after "Switched Room".
    static constexpr float kInputHoldAfterSwitch = 1.3f;

    static void SwitchRoom(CRoom* goToRoom);
    static void ForceLoadRoom(const std::string& roomName);
    static CRoom* GetCurrentRoom() { return activeRoom; }
    // The active room's name; empty when there is none.
    static std::string CurrentRoomName();
    static bool IsNormalRoom() { return IsNormalRoomName(CurrentRoomName()); }
    static bool IsHallway() { return IsHallwayName(CurrentRoomName()); }
    // The power-up a room gets ("" for none).
    static std::string PowerUpFor(const std::string& room);
    // Assigns the victims to the normal rooms; never fails when names run out.
    static void SetVictimsInRooms(const std::string& forceRoom, const std::string& forceVictim,
                                  const std::string& notThisRoom, const std::string& forceNextVictim,
                                  const std::vector<std::string>& victimNames);
    // The victims' names the rooms are filled from (the characters' metadata sets them).
    static inline std::vector<std::string> victimNames{"oldman", "grandma", "boy", "girl", "twins"};
    // The start room by the start count, writing the count on as a start does.
    static void ChooseStartRoom();
    static void Reset();

    // Interactive objects: a regular spawn may switch one on at random (with `chance`); an
    // automatic walk-in never does.
    static void TurnOnRandomInteractiveObject();
    static void DoNotTurnOnObjects() { chance = 0; }
    static void ResetTurnOnObjectChance() { chance = defaultChance; }
    // The room's power-up, placed at its "PowerUpHolder" (the holder is then removed).
    static void InstantiatePowerUps();
    static void SpawnPowerUp(const std::string& name);
    // How a power-up's template is found by name (the game's scope: name + ".prefab").
    static inline std::function<engine::Ref<engine::GameObject>(const std::string&)> loadPowerUpTemplate;
    // Background loads: one room, or the neighbours one after another (preloading mode).
    static void LoadARoom(const std::string& roomName);
    // The game's clock; when it reaches `gameLength` the session ends. The game starts it as it
    // sets up (and once only: a second call while it counts changes nothing).
    void StartCountingGameTime() {
        if (m_CountingGameTime) return;
        m_CountingGameTime = true;
        StartCoroutine("CountGameTime", CountGameTime());
    }
    bool CountingGameTime() const { return m_CountingGameTime; }
    void StartGame() {}

    void Awake() override;
    void Start() override { StartCoroutine(StartRoutine()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine AllowInputAfterRoomSwitch(float delay);
    engine::Routine CountGameTime();
    bool m_CountingGameTime = false;
    engine::Routine LoadARoomRoutine(std::string roomName);
    engine::Routine LoadAdjacentRooms(std::vector<std::string> rooms);
};

// Something in a room that can be switched on by itself (a lamp, a radio): the house's objects.
class GAMES_GHOST_HOUSE_API InteractiveObjectBase : public Container {
public:
    // Objects that start on take no part in the random switch-on.
    bool startsOn = false;
    virtual void StartOn() = 0;
};

// The lure spots a victim knows: the last stored array is the one in force.
class GAMES_GHOST_HOUSE_API StoreTransforms {
public:
    using Array = std::shared_ptr<std::vector<engine::Transform*>>;
    bool StoreTransform(const Array& a);
    bool StoreTransformLowPrio(const Array& a);
    bool RemoveTransform(const Array& a);
    bool SetActiveTransform();
    void ClearTransforms();
    int GetTransformListSize() const { return static_cast<int>(list.size()); }
    bool HasActiveTransforms() const { return active && !active->empty(); }
    const Array& GetActiveTransforms() const { return active; }

private:
    std::vector<Array> list;
    Array active;
};

class GAMES_GHOST_HOUSE_API CRoom : public Container {
public:
    std::vector<std::string> ConnectedRooms;
    float baseLightLevel = 1.0f;
    float currentLightLevel = 1.0f;
    float currentEffectLevel = 1.0f;

    void Awake() override { myTransform = transform().get(); }
    void Start() override { StartCoroutine(StartRoutine()); }
    // A destroyed room is no longer the active one, nor among the loaded rooms.
    void OnDestroy() override;

    void UpdateLightLevel(float amount);
    float SetLightLevel(float level);
    void OverrideBaseLightLevel(float level) { baseLightLevel = level; }
    void SetToBaseLightLevel();
    float GetLightLevel() const { return currentLightLevel; }
    void LerpLightingEffect(float endValue, float lerpTime);
    // The light layers of the loaded scenes (matching animators whose ending is "_Light").
    std::vector<MatchingMeshAnimator*> FindTheLightAnimators() const;

private:
    engine::Routine StartRoutine();
    engine::Routine DoLerpLightingEffect(float endValue, float lerpTime);
    void ApplyLight();
};

} // namespace Wispen
