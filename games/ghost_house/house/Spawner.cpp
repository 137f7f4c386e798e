/*
 * Turns room and departure events into spawned objects. A switched room leads straight to Spawn,
 * while a victim leaving the screen starts a delayed coroutine that ends in a Listen broadcast;
 * the newcomer itself is made when DoAutoSpawn arrives. Spawn has two paths: with spawnVictims set
 * and no current victim it chooses a name and loads that template, otherwise it draws from the
 * spawner's own templates. The current victim and the excluded name are static, so what one
 * spawner does changes the path and choice of the next.
 */
#include "games/ghost_house/house/Spawner.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/FadeQuad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace Wispen {

namespace {

engine::Ref<engine::GameObject> DefaultVictimTemplate(const std::string& name) {
    return LoadScopedObject(name + ".prefab", engine::Type::Of<engine::GameObject>()).As<engine::GameObject>();
}

// An empty name counts as forbidden, so the redraw in ChooseVictim also serves rooms that have no
// victim assigned.
bool Forbidden(const std::string& name) {
    if (name.empty() || name == RoomsHandler::dontSpawnThisVictim) return true;
    return !VictimMetaData::AllowedOn(name, DeviceMemory::isLow);
}

} // namespace

void Spawner::OnEnable() {
    AddListener<>(Events::SwitchedRoom, [this] { SpawnRegular(); });
    AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { SpawnAuto(7.0f); });
    AddListener<>(Events::DoAutoSpawn, [this] { DoTheAutoSpawn(); });
    // A chance given to SetWalkInChance lasts until the next enable.
    walkInChance = defaultWalkInChance;
}

void Spawner::OnDisable() {
    RemoveListener(Events::SwitchedRoom);
    RemoveListener(Events::VictimLeftScreen);
    RemoveListener(Events::DoAutoSpawn);
    // A wait left running would still broadcast Listen after the spawner is disabled.
    StopCoroutine("SpawnAutoDelayed");
}

void Spawner::SpawnRegular() {
    if (RoomsHandler::sessionEnding) {
        IfNeedsToFadeIn();
        return;
    }
    Spawn(false);
}

void Spawner::IfNeedsToFadeIn() {
    if (handleFadeToClear && FadeQuadContainer::NeedsToFadeIn()) Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
}

// A forced name replaces spawnThisVictim, and the room's assignment is looked up when both are
// empty. Whatever the source, a forbidden name is redrawn from the roster.
std::string Spawner::ChooseVictim() const {
    std::string name = spawnThisVictim;
    // A developer's forced victim comes instead of the spawner's own.
    if (!ForceVictimDebug::currentForceVictim.empty()) name = ForceVictimDebug::currentForceVictim;
    if (name.empty()) {
        auto it = RoomsHandler::VictimsInRooms.find(RoomsHandler::CurrentRoomName());
        if (it != RoomsHandler::VictimsInRooms.end()) name = it->second;
    }
    // The redraw needs one name that may come; with none there is no victim.
    const auto& names = RoomsHandler::victimNames;
    // all_of is also true for an empty roster, so the random index below never runs on an empty
    // list.
    if (std::all_of(names.begin(), names.end(), Forbidden)) return Forbidden(name) ? std::string() : name;
    while (Forbidden(name)) name = names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    return name;
}

engine::Ref<engine::GameObject> Spawner::Create(const engine::Ref<engine::GameObject>& original) const {
    const engine::Vector3 at = myTransform ? myTransform->position() : transform()->position();
    return engine::Object::Instantiate(original, at, engine::Quat::identity);
}

engine::GameObject* Spawner::Spawn(bool autoSpawn) {
    // With a rate of 0.3, a draw of 0.5 ends here, before the excluded name is used up.
    if (engine::Random::value() > successRate) return nullptr;
    engine::Ref<engine::GameObject> created;
    if (spawnVictims && VictimMetaData::currentVictim.empty()) {
        VictimMetaData::EnsureLoaded();
        const std::string name = ChooseVictim();
        // The exclusion counts for one choice: cleared only after ChooseVictim has read it, it
        // leaves that victim free to come next time.
        RoomsHandler::dontSpawnThisVictim.clear();
        auto load = loadVictimTemplate ? loadVictimTemplate : DefaultVictimTemplate;
        auto original = name.empty() ? nullptr : load(name);
        if (!original) {
            if (!name.empty()) engine::Debug::LogWarning("No victim template for " + name);
            IfNeedsToFadeIn();
            return nullptr;
        }
        // Until currentVictim is emptied again, later calls take the templates path even with
        // spawnVictims set.
        VictimMetaData::currentVictim = name;
        created = Create(original);
        if (autoSpawn && created) {
            RoomsHandler::DoNotTurnOnObjects();
            if (walkIn) walkIn(*created, transform()->position());
        } else {
            RoomsHandler::ResetTurnOnObjectChance();
        }
    } else {
        if (templates.empty()) {
            IfNeedsToFadeIn();
            return nullptr;
        }
        const auto& original =
            templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        if (!original) {
            IfNeedsToFadeIn();
            return nullptr;
        }
        created = Create(original);
    }
    // Counted down before the test: a value of 1 destroys the spawner after this spawn, while the
    // default 0 becomes -1 and keeps it.
    --spawnsBeforeSelfDestruct;
    engine::GameObject* made = created.get();
    Messenger::Broadcast<engine::GameObject*>(Events::Spawn, made);
    if (spawnsBeforeSelfDestruct == 0) engine::Object::Destroy(gameObject());
    if (spawnVictims) RoomsHandler::TurnOnRandomInteractiveObject();
    return made;
}

void Spawner::SpawnAuto(float delay) {
    if (DeviceMemory::isLow) return;
    StopCoroutine("SpawnAutoDelayed");
    StartCoroutine("SpawnAutoDelayed", SpawnAutoDelayed(delay));
}

// After a departure this waits 7 seconds, then frame by frame until the ghost is ready, then 1
// second more, so Listen comes after 8 seconds at the earliest. Readiness is tested again because
// it may have ended in that last second; if so, a new wait of 5 seconds begins.
engine::Routine Spawner::SpawnAutoDelayed(float delay) {
    co_await engine::WaitForSeconds(delay);
    while (!(listenReady && listenReady())) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1.0f);
    if (listenReady && listenReady()) Messenger::Broadcast(Events::Listen);
    else SpawnAuto(5.0f);
}

} // namespace Wispen
