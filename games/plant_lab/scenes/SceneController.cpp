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
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/ShellBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gruvio {

// Carries a scene from its first cover to the load of the next one. Start and Setup put up the
// cover and begin the fade-in, Update steps both fades as small state machines, and Tick keeps the
// ambient loop going and saves at intervals. TransitionTo leaves through a fade, LoadScene without
// one, and both end in LoadSceneInternal unless the game is being left. This name outlives each
// controller: the leaving scene writes it and the next one reads it to choose its cover.
std::string SceneController::previousLoadedSceneName;

namespace {

float UnscaledClock() { return engine::Time::unscaledTime(); }
float (*g_Clock)() = &UnscaledClock;

// The constant exists for its initialiser, which registers the reset. Without the reset, a game
// entered again in the same process would choose its first cover from the scene it last left.
const bool kSceneControllerReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "scene controller: the previous scene",
    [] { SceneController::previousLoadedSceneName.clear(); });

} // namespace

float SceneController::Now() { return g_Clock(); }
// Null puts the unscaled clock back, so Now always has a function to call.
void SceneController::SetClockForTesting(float (*clock)()) { g_Clock = clock ? clock : &UnscaledClock; }

engine::Ref<SceneController> SceneController::Current() {
    auto manager = GameManager::Instance();
    return manager ? manager->GetCurrentSceneController<SceneController>() : nullptr;
}

// The hooks capture nothing and look up the current controller or the managers on each call. They
// therefore hold no pointer to this controller and give a plain answer, false or null, when no
// scene is running.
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
        // The scene's own plant decides the type; the default stands in when the scene, its plant
        // or the blueprint is missing.
        const PlantTypeID type = current && current->currentPlant && current->currentPlant->blueprint
                                     ? current->currentPlant->blueprint->type
                                     : PlantManager::DEFAULT_PLANT_TYPE();
        auto plant = manager->plantManager->InstantiatePlant<CharacterPlant>(type);
        return plant ? plant->gameObject() : nullptr;
    });
    RunSimmulator::SetFollowPosition([](engine::GameObject& walker, const engine::Vector3& target) {
        auto plant = walker.GetComponent<CharacterPlant>();
        if (!plant) return;
        // An existing follow locomotion is kept and only gets a new target; replacing it on each
        // call would throw away its state.
        auto follow = std::dynamic_pointer_cast<FollowPositionLocomotion>(plant->locomotion);
        if (!follow) {
            follow = std::make_shared<FollowPositionLocomotion>();
            plant->SetLocomotion(follow);
        }
        follow->SetTarget(target);
    });
}

// The order of the tests matters. From the loader into the chart, the chart test comes first and
// gives the loading colour, not white. No value means no cover at all.
std::optional<engine::Color> SceneController::FirstCoverColor(const std::string& previousScene,
                                                              const std::string& activeScene, engine::Color loading) {
    if (previousScene == kChartSceneName) return std::nullopt;
    if (activeScene == kChartSceneName) return loading;
    if (previousScene == kLoaderSceneName) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

engine::Color SceneController::FadeOutColorFor(const std::string& target) {
    return target == kTitleSceneName ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

bool SceneController::HasScene(const std::string& sceneName) {
    // Scenes are registered by path, so the bare name is converted before it is looked up.
    return !sceneName.empty() && engine::SceneManager::IsRegistered(ScenePath(sceneName));
}

void SceneController::Start() {
    UpdateManagedBehaviour::Start();
    // Counting starts here, so the first interval save comes a full interval after the start.
    _lastSaveTime = Now();
    _isMusicEnabled = GameManager::IsMusicEnabled();
    if (auto manager = GameManager::Instance()) manager->currentSceneController = SelfRef<engine::Component>();
    else engine::Debug::LogWarning("[SceneController] No game manager: the scene saves nothing");
    // The first cover, at once, before the scene's first picture.
    if (auto* cover = FadeQuad::Instance()) {
        if (auto colour = FirstCoverColor(previousLoadedSceneName, gameObject()->scene().name(), loadingColor))
            cover->FadeOutColorNow(*colour, false);
        else cover->FadeInNow();
    }
}

void SceneController::Setup() {
    // The scene's sounds first: what sets up after it may play them.
    AudioHub::SetRefs(audioHub);
    // A hub assigned beforehand is kept; one is made only when there is none.
    if (!particleSystemHub) particleSystemHub = ParticleSystemHub::MakeForScene(transform());
    StartFadeIn();
}

void SceneController::StartFadeIn() {
    _fadeIn = FadeStage::Starting;
    _fadeTimer = 0.0f;
    OnFadeInStart();
    auto* cover = FadeQuad::Instance();
    if (cover && previousLoadedSceneName != kChartSceneName)
        if (auto colour = FirstCoverColor(previousLoadedSceneName, gameObject()->scene().name(), loadingColor))
            cover->FadeInColor(*colour, true);
}

// Stands still while a fade-out runs, so the two never drive the sound level together. While
// HoldsInterfaceBack is true the stage stays at Starting, and the scene still counts as being in
// transition.
void SceneController::StepFadeIn(float dt) {
    if (_fadeIn == FadeStage::None || _fadeOut != FadeStage::None) return;
    _fadeTimer += dt;
    // Sound follows the cover: at a fade value of 0.35 the level is 0.5, and from 0.7 up it is
    // silent.
    if (auto* cover = FadeQuad::Instance())
        _fadeSoundLevel = 1.0f - std::clamp(cover->GetFadeValue() / 0.7f, 0.0f, 1.0f);
    // The interface comes up half a second in (the lab's after its tour).
    if (_fadeIn == FadeStage::Starting && _fadeTimer > 0.5f && !HoldsInterfaceBack()) {
        ShowInterface();
        _fadeIn = FadeStage::Holding;
    }
    const auto* cover = FadeQuad::Instance();
    // Can follow in the same call as the interface's showing. A missing cover counts as finished,
    // so the fade-in still ends and the sound comes back to full.
    if (_fadeIn == FadeStage::Holding && !(cover && cover->IsFading())) {
        _fadeIn = FadeStage::None;
        _fadeSoundLevel = 1.0f;
        OnFadeInEnd();
    }
}

// Moves on by at most one stage per call. With no delay and no cover, the load comes on the fourth
// call after TransitionTo.
void SceneController::StepFadeOut(float dt) {
    if (_fadeOut == FadeStage::None) return;
    auto* cover = FadeQuad::Instance();
    if (cover) _fadeSoundLevel = 1.0f - std::clamp(cover->GetFadeValue() / 0.7f, 0.0f, 1.0f);
    switch (_fadeOut) {
    case FadeStage::Starting:
        // The scene's pause before its cover comes up.
        _fadeTimer += dt;
        if (_fadeTimer < loadSceneDelay) return;
        if (cover) cover->FadeOutColor(FadeOutColorFor(_sceneToLoad), false);
        _fadeOut = FadeStage::Covering;
        return;
    case FadeStage::Covering:
        // The ambience goes down with the light.
        _ambientVolume += (0.0f - _ambientVolume) * std::clamp(4.0f * dt, 0.0f, 1.0f);
        if (cover && cover->IsFading()) return;
        _fadeOut = FadeStage::Holding;
        return;
    case FadeStage::Holding:
        // One more frame under the full cover, then the load.
        _fadeOut = FadeStage::Loading;
        return;
    case FadeStage::Loading: {
        // Cleared before the hook and the load, so this stage runs once.
        _fadeOut = FadeStage::None;
        _fadeSoundLevel = 0.0f;
        OnFadeOutEnd();
        // Gone home already: the shell unloads this scene; there is nothing of the game to load.
        if (!_left) LoadSceneInternal(_sceneToLoad);
        return;
    }
    case FadeStage::None: return;
    }
}

void SceneController::Update() {
    const float dt = std::max(0.0f, engine::Time::deltaTime());
    StepFadeIn(dt);
    StepFadeOut(dt);
}

void SceneController::Tick() {
    // The source from the last call is handed back in and the result kept, so the same loop can be
    // carried on with the new volume.
    if (_isMusicEnabled && ambientLoop && !_left)
        _ambientSource = AudioManager::PlayLoop(ambientLoop, _ambientSource, 0.0f, _ambientVolume, 1.0f);
    // The comparison is strict: after a save at 10 s, a tick at 130 s does not save but one at
    // 130.1 s does.
    if (Now() - _lastSaveTime > kSaveInterval) Save();
}

void SceneController::SetAmbientVolume(float volumeModifier) {
    // During a fade-out StepFadeOut owns the volume, and a caller could otherwise raise it again.
    // Non-finite values are dropped because the clamp would let NaN through.
    if (_fadeOut != FadeStage::None || !std::isfinite(volumeModifier)) return;
    _ambientVolume = std::clamp(volumeModifier, 0.0f, 1.0f);
}

bool SceneController::Save() {
    // Stamped before anything can fail, so a failed or impossible save waits a whole interval
    // instead of being tried again every tick.
    _lastSaveTime = Now();
    auto manager = GameManager::Instance();
    if (!manager || !manager->applicationDataManager) {
        engine::Debug::Log("[SceneController] No game manager: nothing to save");
        return false;
    }
    // Counts attempts, including those whose write then fails.
    ++_savesMade;
    const bool saved = manager->applicationDataManager->SaveData();
    if (!saved) engine::Debug::LogWarning("[SceneController] The save failed; the last good save is kept");
    return saved;
}

void SceneController::OnApplicationPause(bool paused) {
    if (paused) Save();
    else _isMusicEnabled = GameManager::IsMusicEnabled();
}

void SceneController::OnApplicationQuit() { Save(); }

void SceneController::LoadScene(const std::string& sceneName) {
    if (_isPreparingSceneLoad || _left) return;
    _isPreparingSceneLoad = true;
    // Without a delay the load happens inside this call and _sceneToLoad stays empty, so
    // IsLoadingScene does not turn true.
    if (loadSceneDelay == 0.0f) {
        LoadSceneInternal(sceneName);
        return;
    }
    _sceneToLoad = sceneName;
    _loadSceneStartTime = Now();
}

void SceneController::LoadPreparedScene(const std::string& sceneName) {
    if (_left || !_sceneToLoad.empty()) return;
    // LoadScene returns early while this flag is set, so the mark is lifted first; LoadScene sets
    // it again. A scene name already stored means a load is waiting, and the call is then ignored.
    _isPreparingSceneLoad = false;
    LoadScene(sceneName);
}

bool SceneController::ShouldLoadDelayedScene() const {
    // The fade test keeps a running fade-out, which stores its target in the same field, from
    // being taken for a delayed load. With a delay of 1.5 s begun at 20 s, this turns true just
    // after 21.5 s.
    return !_sceneToLoad.empty() && _fadeOut == FadeStage::None && Now() - _loadSceneStartTime > loadSceneDelay;
}

void SceneController::LoadDelayedScene() {
    if (_sceneToLoad.empty() || _left) return;
    LoadSceneInternal(_sceneToLoad);
}

void SceneController::LoadSceneInternal(const std::string& sceneName) {
    // Recorded before the load, since the next scene's Start and StartFadeIn read it.
    previousLoadedSceneName = gameObject()->scene().name();
    Save();
    const std::string path = ScenePath(sceneName);
    // A name with no registered path is passed on as it stands.
    engine::SceneManager::LoadScene(engine::SceneManager::IsRegistered(path) ? path : sceneName,
                                    engine::LoadSceneMode::Single);
}

bool SceneController::TransitionTo(const std::string& sceneName) {
    if (_isPreparingSceneLoad || _left) return false;
    const bool home = sceneName == kTitleSceneName;
    // The title is exempt from this test because leaving goes through the shell, not through a
    // scene of the game.
    if (!home && !HasScene(sceneName)) {
        // A place whose scene is not in this build (a station still to come): the lab plays on.
        engine::Debug::LogWarning("[SceneController] No scene \"" + sceneName + "\" to go to; staying");
        return false;
    }
    _fadeIn = FadeStage::None;
    if (home) {
        // The child's plants are on the disk before the shell takes the game away.
        Save();
        if (!ShellBridge::LeaveGame()) {
            engine::Debug::LogWarning("[SceneController] The shell did not take over; the scene plays on");
            return false;
        }
        // From here on no further load or transition is accepted and the ambient loop is no longer
        // asked for. The fade below still runs, but its last stage skips the load.
        _left = true;
    }
    _sceneToLoad = sceneName;
    _isPreparingSceneLoad = true;
    _fadeOut = FadeStage::Starting;
    // Both fades share this timer, so it must restart for loadSceneDelay to be counted from now.
    _fadeTimer = 0.0f;
    OnFadeOutStart();
    return true;
}

bool SceneController::TransitionBack() {
    return TransitionTo(SceneKind() == LabSceneKind::Lab ? kTitleSceneName : kLabSceneName);
}

engine::Ref<engine::GameObject> SceneController::CurrentPlantObject() const {
    return currentPlant ? currentPlant->gameObject() : nullptr;
}

// Minus infinity puts every finite height above the water, so a scene without water needs no
// special case.
float SceneController::WaterLevelY() const { return -std::numeric_limits<float>::infinity(); }

void SceneController::Destroy() {
    auto manager = GameManager::Instance();
    // With no manager, or no controller recorded there, this one still counts as current, so the
    // hub references are released in those cases too.
    const bool current = !manager || !manager->currentSceneController || manager->currentSceneController.get() == this;
    if (manager && manager->currentSceneController.get() == this) manager->currentSceneController = nullptr;
    // A next scene's controller that has already published its hub keeps it.
    if (current) AudioHub::UnsetRefs();
}

} // namespace Gruvio
