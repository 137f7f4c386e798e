// The game manager's wake, its erase request and its end.
#include "games/plant_lab/game/GameManager.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <string>

namespace Gruvio {

namespace {

engine::Ref<GameManager>& GameManagerSlot() {
    static auto* slot = new engine::Ref<GameManager>();
    return *slot;
}

// Not of the game's scope: the exit clean-up lets the game manager go through its hook, last.
const bool kGameManagerReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Objects, "plant lab: the game manager", [] { GameManagerSlot() = nullptr; });

template <class T>
engine::Ref<T> LoadHub(const char* resourceName) {
    const std::string path = std::string(resourceName) + ".asset";
    auto hub = ScopedAssets::Load<T>(path);
    if (!hub) engine::Debug::LogWarning("[GameManager] No " + path + " in the game's content");
    return hub;
}

} // namespace

engine::Ref<GameManager> GameManager::Instance() {
    auto& slot = GameManagerSlot();
    if (slot.get() && !slot) slot = nullptr;
    return slot;
}

void GameManager::Awake() {
    if (Instance()) {
        // One game manager per visit: a second one goes, and nothing is loaded twice.
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    GameManagerSlot() = SelfRef<GameManager>();

    plantHub = LoadHub<PlantHub>(PlantHub::RESOURCE_PATH);
    crossBreedEvolutionsHub = std::make_shared<CrossBreedEvolutionHub>(plantHub.get());
    accessoryHub = LoadHub<AccessoryHub>(AccessoryHub::RESOURCE_PATH);
    voiceToMouthAnimationBlueprint =
        LoadHub<VoiceToMouthAnimationBlueprint>(VoiceToMouthAnimationBlueprint::RESOURCE_PATH);

    applicationDataManager = std::make_shared<ApplicationDataManager>(plantHub);
    CheckResetData();
    plantManager = std::make_shared<PlantManager>(applicationDataManager, plantHub);
    if (PlantManager::IsHalloweenEdition()) plantManager->HalloweenStartCheck();
    applicationDataManager->UnlockDefaultPlants();
}

void GameManager::OnDestroy() {
    auto& slot = GameManagerSlot();
    if (slot.get() == this) slot = nullptr;
    currentSceneController = nullptr;
}

void GameManager::CheckResetData() {
    if (engine::PlayerPrefs::GetInt(kDeletePlantsProgressKey, 0) == 0) return;
    auto manager = Instance();
    if (!manager || !manager->applicationDataManager) return;
    auto& data = *manager->applicationDataManager;
    data.SetDefaults();
    // The erase counts as done only once the defaults are on the disk: now, or at the first save
    // of this visit that gets there (a later one holds the defaults and what was played since, so
    // the next visit must not erase it again).
    auto acknowledge = [] {
        engine::PlayerPrefs::SetInt(kDeletePlantsProgressKey, 0);
        Tracking::SendEvent("[Settings]-Reset");
    };
    if (data.SaveData()) return acknowledge();
    engine::Debug::LogWarning("[GameManager] The erased progress could not be saved yet; it is acknowledged at the "
                              "first save that is");
    data.RunAfterNextGoodSave(acknowledge);
}

bool GameManager::IsMusicEnabled() { return engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) != 0; }

void GameManager::UnlockDefaultPlants() {
    if (applicationDataManager) applicationDataManager->UnlockDefaultPlants();
}

void GameManager::ClearGameManagerStaticObjects() {
    auto manager = Instance();
    GameManagerSlot() = nullptr;
    if (manager) engine::Object::Destroy(manager->gameObject());
}

void RegisterGameManager() {
    engine::TypeRegistry::Register<GameManager>();
    StaticObjectCleaner::SetClearGameManagerHook([] { GameManager::ClearGameManagerStaticObjects(); });
}

} // namespace Gruvio
