// The scene controller's saves, its scene loads and the way out.
#include "games/plant_lab/scenes/SceneController.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/RunSimmulator.h"
#include "games/plant_lab/kit/UiButton.h"
#include "games/plant_lab/scenes/ShellBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <limits>

namespace Gruvio {

std::string SceneController::previousLoadedSceneName;

namespace {

float UnscaledClock() { return engine::Time::unscaledTime(); }
float (*g_Clock)() = &UnscaledClock;

const bool kSceneControllerReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "scene controller: the previous scene",
    [] { SceneController::previousLoadedSceneName.clear(); });

} // namespace

float SceneController::Now() { return g_Clock(); }
void SceneController::SetClockForTesting(float (*clock)()) { g_Clock = clock ? clock : &UnscaledClock; }

engine::Ref<SceneController> SceneController::Current() {
    auto manager = GameManager::Instance();
    return manager ? manager->GetCurrentSceneController<SceneController>() : nullptr;
}

void SceneController::Awake() {
    // What the floors below ask of the running scene (put back with the statics on the way out).
    AudioManager::SetSceneLoadingHook([] {
        auto current = Current();
        return current && current->IsLoadingScene();
    });
    AudioHub::SetCurrentSceneHubHook([]() -> engine::Ref<SceneAudioHub> {
        auto current = Current();
        return current ? current->audioHub : nullptr;
    });
    // Interface buttons see through the scene's interface camera and sound through the front.
    UiButton::SetGuiCameraSource([]() -> engine::Ref<engine::Camera> {
        if (auto cameras = CameraManager::Instance(); cameras && cameras->guiCamera) return cameras->guiCamera;
        auto current = Current();
        return current ? current->guiCamera : nullptr;
    });
    UiButton::SetPlayEffect([](const engine::Ref<SAEffect>& sound, float pan, float volume, float pitch) {
        AudioManager::PlayEffect(sound, pan, volume, pitch);
    });
    // The developer's walking test: a plant like the scene's, walked by a real follow-position
    // locomotion toward the lane's target.
    RunSimmulator::SetMakePlant([]() -> engine::Ref<engine::GameObject> {
        auto manager = GameManager::Instance();
        auto current = Current();
        if (!manager || !manager->plantManager) return nullptr;
        const PlantTypeID type = current && current->currentPlant && current->currentPlant->blueprint
                                     ? current->currentPlant->blueprint->type
                                     : PlantManager::DEFAULT_PLANT_TYPE();
        auto plant = manager->plantManager->InstantiatePlant<CharacterPlant>(type);
        return plant ? plant->gameObject() : nullptr;
    });
    RunSimmulator::SetFollowPosition([](engine::GameObject& walker, const engine::Vector3& target) {
        auto plant = walker.GetComponent<CharacterPlant>();
        if (!plant) return;
        auto follow = std::dynamic_pointer_cast<FollowPositionLocomotion>(plant->locomotion);
        if (!follow) {
            follow = std::make_shared<FollowPositionLocomotion>();
            plant->SetLocomotion(follow);
        }
        follow->SetTarget(target);
    });
}

void SceneController::Start() {
    UpdateManagedBehaviour::Start();
    _lastSaveTime = Now();
    if (auto manager = GameManager::Instance()) manager->currentSceneController = SelfRef<engine::Component>();
    else engine::Debug::LogWarning("[SceneController] No game manager: the scene saves nothing");
}

void SceneController::Setup() {
    // The scene's sounds first: what sets up after it may play them.
    AudioHub::SetRefs(audioHub);
    if (!particleSystemHub) particleSystemHub = ParticleSystemHub::MakeForScene(transform());
}

void SceneController::Tick() {
    if (Now() - _lastSaveTime > kSaveInterval) Save();
}

bool SceneController::Save() {
    _lastSaveTime = Now();
    auto manager = GameManager::Instance();
    if (!manager || !manager->applicationDataManager) return false;
    ++_savesMade;
    const bool saved = manager->applicationDataManager->SaveData();
    if (!saved) engine::Debug::LogWarning("[SceneController] The save failed; the last good save is kept");
    return saved;
}

void SceneController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SceneController::OnApplicationQuit() { Save(); }

void SceneController::LoadScene(const std::string& sceneName) {
    if (_loadingScene || _left) return;
    _loadingScene = true;
    Save();
    previousLoadedSceneName = gameObject()->scene().name();
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void SceneController::LeaveGame() {
    if (_left) return;
    _left = true;
    _loadingScene = true;
    Save();
    ShellBridge::LeaveGame();
}

engine::Ref<engine::GameObject> SceneController::CurrentPlantObject() const {
    return currentPlant ? currentPlant->gameObject() : nullptr;
}

float SceneController::WaterLevelY() const { return -std::numeric_limits<float>::infinity(); }

void SceneController::Destroy() {
    auto manager = GameManager::Instance();
    const bool current = !manager || !manager->currentSceneController || manager->currentSceneController.get() == this;
    if (manager && manager->currentSceneController.get() == this) manager->currentSceneController = nullptr;
    // A next scene's controller that has already published its hub keeps it.
    if (current) AudioHub::UnsetRefs();
}

} // namespace Gruvio
