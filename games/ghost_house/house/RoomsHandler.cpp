// RoomsHandler: the start room, room registration and switching, victims per room, power-ups and
// the rooms' light levels.
#include "games/ghost_house/house/RoomsHandler.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/SceneNames.h"
#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Wispen {

namespace {
// A visit sets the game up once; the next visit does so again. The rest of the rooms' state (the
// victims per room, the tutorial, the start room, the clock) lives on into the next visit.
const bool kVisitReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "rooms: the visit's set-up",
                                   [] { RoomsHandler::setupGame = false; });
} // namespace

const std::vector<std::string>& RoomsHandler::AllRooms() {
    static const std::vector<std::string> rooms{BEDROOM,       NURSERY,       LIVINGROOM,  KITCHEN,     TOILET, ATTIC,
                                                HALLWAY_SOUTH, HALLWAY_NORTH, STAIRS_EAST, STAIRS_WEST, CLOSET};
    return rooms;
}

const std::vector<std::string>& RoomsHandler::NormalRooms() {
    // SetVictimsInRooms deals names in this order, so when names run short it is the rooms at the
    // end that get none.
    static const std::vector<std::string> rooms{BEDROOM, NURSERY, LIVINGROOM, KITCHEN, TOILET};
    return rooms;
}

bool RoomsHandler::IsHallwayName(const std::string& room) {
    return room == HALLWAY_SOUTH || room == HALLWAY_NORTH || room == STAIRS_EAST || room == STAIRS_WEST;
}

bool RoomsHandler::IsNormalRoomName(const std::string& room) {
    // Decided by exclusion: a name that is not a hallway, the closet or the attic counts as normal
    // without being in NormalRooms, but only rooms in that list are dealt random victims. The
    // empty name, which stands for no active room, is not normal.
    return !room.empty() && !IsHallwayName(room) && room != CLOSET && room != ATTIC;
}

std::string RoomsHandler::CurrentRoomName() {
    if (!activeRoom) return {};
    auto go = activeRoom->gameObject();
    return go ? go->name() : std::string();
}

std::string RoomsHandler::PowerUpFor(const std::string& room) {
    // This one is given on low-memory devices too; the other two become the empty name there,
    // which SpawnPowerUp ignores.
    if (room == LIVINGROOM) return "PlumBowl";
    if (room == NURSERY) return DeviceMemory::isLow ? "" : "Soda";
    if (room == KITCHEN) return DeviceMemory::isLow ? "" : "ChiliBowl";
    return {};
}

void RoomsHandler::ChooseStartRoom() {
    // Below 3 nothing is written and startRoom keeps its value. A stored 3 starts in the north
    // hallway and is saved as 4; the next start reads 4, saves 5 and so sets veteranPlayer.
    const int n = engine::PlayerPrefs::GetInt(TIMES_FINISHED_TUTORIAL, 0);
    if (n < 3) return; // the attic's roof hatch counts the tutorials until then
    startRoom = HALLWAY_NORTH;
    finishedTutorial = true;
    engine::PlayerPrefs::SetInt(TIMES_FINISHED_TUTORIAL, n + 1);
    engine::PlayerPrefs::Save();
    if (n + 1 >= 5) veteranPlayer = true;
}

// Works in one of three ways. A forced room and victim are paired first; or a forced victim goes
// to a random normal room other than notThisRoom, which may itself be given forceNextVictim; or
// nothing is forced. Whatever rooms and names remain are then paired at random. For example, with
// "boy" forced and Kitchen as notThisRoom, the boy lands in one of the other four rooms and
// Kitchen draws from the remaining names.
void RoomsHandler::SetVictimsInRooms(const std::string& forceRoom, const std::string& forceVictim,
                                     const std::string& notThisRoom, const std::string& forceNextVictim,
                                     const std::vector<std::string>& names) {
    VictimsInRooms.clear();
    std::vector<std::string> victims = names;
    std::vector<std::string> rooms = NormalRooms();
    // Removes the first match only and ignores a missing name, so a forced victim need not be in
    // the list of names.
    auto drop = [](std::vector<std::string>& v, const std::string& s) {
        auto it = std::find(v.begin(), v.end(), s);
        if (it != v.end()) v.erase(it);
    };
    if (!forceRoom.empty() && !forceVictim.empty()) {
        VictimsInRooms.insert_or_assign(forceRoom, forceVictim);
        drop(rooms, forceRoom);
        drop(victims, forceVictim);
    } else if (!forceVictim.empty() && !notThisRoom.empty()) {
        std::vector<std::string> candidates = NormalRooms();
        if (!forceNextVictim.empty()) {
            VictimsInRooms.insert_or_assign(notThisRoom, forceNextVictim);
            drop(rooms, notThisRoom);
            drop(victims, forceNextVictim);
        }
        // At most one of the five rooms is dropped, so the draw below has at least four to choose
        // from.
        drop(candidates, notThisRoom);
        // The reference points into candidates, which must stay unchanged until the last use of
        // pick; the drops below touch only rooms and victims.
        const std::string& pick = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        VictimsInRooms.insert_or_assign(pick, forceVictim);
        drop(rooms, pick);
        drop(victims, forceVictim);
    }
    // Rooms left over once the names run out stay empty.
    for (const std::string& room : rooms) {
        if (victims.empty()) break;
        const int i = engine::Random::Range(0, static_cast<int>(victims.size()));
        VictimsInRooms.insert_or_assign(room, victims[i]);
        // A dealt name leaves the list, so it cannot go to a second room unless it was listed
        // twice.
        victims.erase(victims.begin() + i);
    }
}

// Clearing setupGame lets the next handler load a start room again, and clearing
// victimPositionsInitialized lets the next fitting room switch deal the victims anew. The active
// room, startRoom and veteranPlayer keep their values.
void RoomsHandler::Reset() {
    // (the clock from zero: a session that ran out ends with it)
    totalGameTime = 0;
    sessionEnding = false;
    LoadedRooms.clear();
    VictimsInRooms.clear();
    dontSpawnThisVictim.clear();
    setupGame = false;
    tutorialVictimName.clear();
    victimPositionsInitialized = false;
    finishedTutorial = false;
}

void RoomsHandler::Awake() {
    myTransform = transform().get();
    // The static functions have no object of their own and start their coroutines on this
    // instance.
    RHandler = this;
}

void RoomsHandler::OnEnable() {
    AddListener<>(Events::StartGame, [this] { StartGame(); });
}
void RoomsHandler::OnDisable() { RemoveListener(Events::StartGame); }
void RoomsHandler::OnDestroy() {
    // If another handler has registered itself in the meantime, its pointer is left in place.
    if (RHandler == this) RHandler = nullptr;
}

engine::Routine RoomsHandler::StartRoutine() {
    // Two copies are kept because DoNotTurnOnObjects sets chance to 0 and ResetTurnOnObjectChance
    // restores it from defaultChance.
    chance = defaultChance = turnOnInteractiveObjectChance;
    LightCamera::EnableRender(true);
    // The visit's clock runs from the game's set-up: the session ends by time in the real flow.
    StartCountingGameTime();
    // The flag is already set when a room was opened on its own and loaded the base scene itself;
    // loading the start room as well would bring in a second room. The clock above runs in both
    // cases.
    if (setupGame) co_return;
    setupGame = true;
    wasReset = false;
    // Must come before the load, since it may change startRoom.
    ChooseStartRoom();
    auto op = engine::SceneManager::LoadSceneAsync(startRoom, engine::LoadSceneMode::Additive);
    co_await op;
    // With adjacent loading on, a room that starts switches itself off and waits, so the handler
    // has to show the first one. With it off, the room calls SwitchRoom from its own start.
    if (shouldLoadAdjacentRooms)
        if (auto it = LoadedRooms.find(startRoom); it != LoadedRooms.end()) SwitchRoom(it->second);
}

engine::Routine RoomsHandler::CountGameTime() {
    // The total is static, so a new handler counts on from the old value; only Reset sets it back
    // to zero. At the default length of 900 the session ends after 15 minutes of game time, and a
    // total already past the length ends it without waiting a frame.
    while (totalGameTime < RHandler->gameLength) {
        co_await engine::NextFrame();
        totalGameTime += engine::Time::deltaTime();
    }
    sessionEnding = true;
    // Cleared so that StartCountingGameTime can start the count again.
    m_CountingGameTime = false;
}

void RoomsHandler::LoadARoom(const std::string& roomName) {
    if (RHandler) RHandler->StartCoroutine(RHandler->LoadARoomRoutine(roomName));
}

// The name is taken by value because the coroutine runs on after the caller's string may be gone.
engine::Routine RoomsHandler::LoadARoomRoutine(std::string roomName) {
    // There is no current room from here until the loaded one switches itself in, so
    // CurrentRoomName is empty meanwhile.
    activeRoom = nullptr;
    auto op = engine::SceneManager::LoadSceneAsync(roomName, engine::LoadSceneMode::Additive);
    co_await op;
    if (!shouldLoadAdjacentRooms) LightCamera::EnableRender(true);
}

// Takes a copy of the list: SwitchRoom passes a room's own ConnectedRooms, and that room may be
// destroyed while the loads are still under way.
engine::Routine RoomsHandler::LoadAdjacentRooms(std::vector<std::string> rooms) {
    for (const std::string& name : rooms) {
        // Looked up right before each load, because rooms register themselves while earlier loads
        // are awaited.
        if (LoadedRooms.count(name)) continue;
        auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        co_await op;
    }
}

void RoomsHandler::TurnOnRandomInteractiveObject() {
    // At a chance of 0.5 a draw of 0.7 ends here and a draw of 0.3 goes on.
    if (engine::Random::value() > chance) return;
    std::vector<engine::Ref<InteractiveObjectBase>> candidates;
    for (auto& o : engine::Object::FindObjectsOfType<InteractiveObjectBase>())
        if (!(o->enabled() && o->startsOn)) candidates.push_back(o);
    if (candidates.empty()) return;
    candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]->StartOn();
}

void RoomsHandler::InstantiatePowerUps() { SpawnPowerUp(PowerUpFor(CurrentRoomName())); }

void RoomsHandler::SpawnPowerUp(const std::string& name) {
    // Without a name the holder stays in the room; past this point it is destroyed even when no
    // template is found.
    if (name.empty()) return;
    auto holder = engine::GameObject::FindWithTag("PowerUpHolder");
    if (!holder) return;
    engine::Debug::Log("PowerUpName:" + name);
    // The loadPowerUpTemplate hook, when set, replaces the lookup by prefab name entirely.
    auto original =
        loadPowerUpTemplate
            ? loadPowerUpTemplate(name)
            : LoadScopedObject(name + ".prefab", engine::Type::Of<engine::GameObject>()).As<engine::GameObject>();
    if (original) {
        auto made = engine::Object::Instantiate(original, holder->transformPtr()->position(), engine::Quat::identity);
        // Made a child of the room so that it goes when the room is destroyed. SwitchRoom
        // therefore sets activeRoom before it spawns the power-up.
        if (activeRoom) made->transform()->SetParent(activeRoom->transform(), true);
    } else {
        engine::Debug::LogWarning("No template for the power-up " + name);
    }
    engine::Object::Destroy(holder);
}

// StoreTransforms ---------------------------------------------------------------------------------

bool StoreTransforms::SetActiveTransform() {
    // The end of the list is in force. The result tells whether that changed, comparing pointers
    // and not contents: with A and B stored, removing A returns false, while removing B puts A in
    // force and returns true.
    Array now = list.empty() ? nullptr : list.back();
    const bool changed = now != active;
    active = now;
    return changed;
}

bool StoreTransforms::StoreTransform(const Array& a) {
    // An array that is already stored keeps its place: storing A again in the list A, B leaves B
    // in force.
    if (std::find(list.begin(), list.end(), a) == list.end()) list.push_back(a);
    return SetActiveTransform();
}

bool StoreTransforms::StoreTransformLowPrio(const Array& a) {
    // Put at the front, so it comes into force only when no other array is stored.
    if (std::find(list.begin(), list.end(), a) == list.end()) list.insert(list.begin(), a);
    return SetActiveTransform();
}

bool StoreTransforms::RemoveTransform(const Array& a) {
    if (auto it = std::find(list.begin(), list.end(), a); it != list.end()) list.erase(it);
    return SetActiveTransform();
}

void StoreTransforms::ClearTransforms() {
    list.clear();
    active = nullptr;
}

void RoomsHandler::SwitchRoom(CRoom* goToRoom) {
    if (!goToRoom) return;
    // Activated before the broadcast, so that a waiting room's components are enabled in time to
    // hear PreSwitchRoom.
    goToRoom->gameObject()->SetActive(true);
    goToRoom->SetToBaseLightLevel();
    // Listeners that ask for the current room still get the one being left, or none if LoadARoom
    // or ForceLoadRoom has already cleared it.
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, goToRoom);
    activeRoom = goToRoom;
    if (!shouldLoadAdjacentRooms) LoadedRooms.clear();
    if (shouldLoadAdjacentRooms) {
        // Keeps the new room and its direct neighbours. Going to a room connected only to Kitchen,
        // with Kitchen and Nursery loaded, destroys Nursery alone.
        for (auto it = LoadedRooms.begin(); it != LoadedRooms.end();) {
            const std::string& name = it->first;
            const bool keep = it->second == goToRoom ||
                              std::find(goToRoom->ConnectedRooms.begin(), goToRoom->ConnectedRooms.end(), name) !=
                                  goToRoom->ConnectedRooms.end();
            if (keep) {
                ++it;
                continue;
            }
            // The pointer is copied and the entry erased before the room is destroyed, because
            // CRoom::OnDestroy erases from the same map and could otherwise invalidate the
            // iterator in use here. The name refers into the erased entry and must not be read
            // after this.
            CRoom* room = it->second;
            it = LoadedRooms.erase(it);
            if (room) engine::Object::Destroy(room->gameObject());
        }
        if (RHandler) RHandler->StartCoroutine(RHandler->LoadAdjacentRooms(goToRoom->ConnectedRooms));
    }
    // Needs the new activeRoom, which decides both the kind of power-up and its parent.
    InstantiatePowerUps();
    // The first assignment waits for a normal room with a victim spawner.
    if (!victimPositionsInitialized && IsNormalRoom()) {
        bool spawnsVictims = false;
        for (const auto& s : engine::Object::FindObjectsOfType<Spawner>())
            spawnsVictims = spawnsVictims || s->spawnVictims;
        if (spawnsVictims) {
            // With a tutorial victim set, that victim goes to any normal room but this one; with
            // an empty name all the rooms are dealt at random.
            SetVictimsInRooms({}, tutorialVictimName, CurrentRoomName(), {}, victimNames);
            // Later switches keep this assignment until Reset.
            victimPositionsInitialized = true;
        }
    }
    Messenger::Broadcast(Events::SwitchedRoom);
    VirtualTouch::inputBusy = true;
    if (RHandler) {
        // A hold still running from an earlier switch is dropped. If a second switch comes 1.0 s
        // after the first, the old timer would free the input 0.3 s later instead of the full 1.3
        // s.
        RHandler->StopCoroutine("AllowInputAfterRoomSwitch");
        RHandler->StartCoroutine("AllowInputAfterRoomSwitch",
                                 RHandler->AllowInputAfterRoomSwitch(kInputHoldAfterSwitch));
    }
}

engine::Routine RoomsHandler::AllowInputAfterRoomSwitch(float delay) {
    co_await engine::WaitForSeconds(delay);
    VirtualTouch::inputBusy = false;
}

void RoomsHandler::ForceLoadRoom(const std::string& roomName) {
    // Unlike LoadARoom this needs no handler and does not wait for the load; the room becomes
    // active when its own start calls SwitchRoom.
    activeRoom = nullptr;
    engine::SceneManager::LoadSceneAsync(roomName, engine::LoadSceneMode::Additive);
    LightCamera::EnableRender(true);
}

// CRoom ------------------------------------------------------------------------------------------

engine::Routine CRoom::StartRoutine() {
    // The object's name is the key under which the handler looks up a scene, so a room's root
    // object must be named like its scene.
    const std::string name = gameObject()->name();
    RoomsHandler::LoadedRooms.insert_or_assign(name, this);
    if (!RoomsHandler::setupGame) {
        // A room opened on its own brings the base scene with it.
        RoomsHandler::setupGame = true;
        // The flag has to be set before this load: the handler in the base scene checks it at its
        // start and would otherwise load the start room too.
        auto op = engine::SceneManager::LoadSceneAsync(SceneNames::Base, engine::LoadSceneMode::Additive);
        co_await op;
        if (auto temp = engine::GameObject::Find("TempCamera")) engine::Object::Destroy(temp);
    } else if (RoomsHandler::shouldLoadAdjacentRooms) {
        gameObject()->SetActive(false); // a neighbour waits to be switched to
        co_return;
    }
    RoomsHandler::SwitchRoom(this);
}

void CRoom::OnDestroy() {
    // SwitchRoom destroys old rooms after setting the new one, so the pointer is cleared only if
    // it still names this room.
    if (RoomsHandler::activeRoom == this) RoomsHandler::activeRoom = nullptr;
    for (auto it = RoomsHandler::LoadedRooms.begin(); it != RoomsHandler::LoadedRooms.end();)
        it = it->second == this ? RoomsHandler::LoadedRooms.erase(it) : std::next(it);
}

void CRoom::ApplyLight() { LightCamera::AffectBaseLighting(currentLightLevel); }

std::vector<MatchingMeshAnimator*> CRoom::FindTheLightAnimators() const {
    std::vector<MatchingMeshAnimator*> out;
    for (const auto& m : engine::Object::FindObjectsOfType<MatchingMeshAnimator>())
        if (m->animationNameEnd == "_Light") out.push_back(m.get());
    return out;
}

void CRoom::SetToBaseLightLevel() {
    // Both the effect and the level go back, so a room left in the middle of a lightning pulse is
    // shown again at its base light.
    currentEffectLevel = 1;
    currentLightLevel = baseLightLevel;
    LightCamera::LightingEffect(1);
    for (MatchingMeshAnimator* light : FindTheLightAnimators()) light->SetMaterialMultiplier(1);
    ApplyLight();
}

void CRoom::UpdateLightLevel(float amount) {
    // Relative and not clamped: two calls with -0.3 take 1.0 to 0.7 and then to 0.4.
    currentLightLevel += amount;
    ApplyLight();
}

float CRoom::SetLightLevel(float level) {
    // Returned so that a caller can put the old level back later.
    const float previous = currentLightLevel;
    currentLightLevel = level;
    ApplyLight();
    return previous;
}

void CRoom::LerpLightingEffect(float endValue, float lerpTime) {
    // Only one fade runs at a time. The new one starts from currentEffectLevel, wherever the old
    // one had got to, so the light does not jump.
    StopCoroutine("DoLerpLightingEffect");
    StartCoroutine("DoLerpLightingEffect", DoLerpLightingEffect(endValue, lerpTime));
}

engine::Routine CRoom::DoLerpLightingEffect(float endValue, float lerpTime) {
    const float start = currentEffectLevel;
    float t = 0;
    const std::vector<MatchingMeshAnimator*> lights = FindTheLightAnimators();
    while (t < 1) {
        // Progress is capped at 1 so the end value is met exactly; a time of zero or less gets
        // there in the first pass. Fading from 1 to 0.5 over 2 s, a frame of 0.5 s gives t 0.25
        // and a level of 0.875.
        t = lerpTime > 0 ? std::min(t + engine::Time::deltaTime() / lerpTime, 1.0f) : 1.0f;
        currentEffectLevel = start + (endValue - start) * t;
        LightCamera::LightingEffect(currentEffectLevel);
        ApplyLight();
        for (MatchingMeshAnimator* light : lights)
            if (light) light->SetMaterialMultiplier(currentEffectLevel);
        // The final pass ends without waiting for another frame.
        if (t < 1) co_await engine::NextFrame();
    }
}

} // namespace Wispen
