// The root's times, preferences and back key; the controller's way out.
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/scenes/ContentSounds.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Maroki {

void Game::PublishTimes(float now, float unscaledNow, float delta, float unscaledDelta, float smoothDelta) {
    const auto t = FrameTimes::Of(now, delta, smoothDelta, unscaledNow, unscaledDelta);
    time = t.time;
    unscaledTime = t.unscaledTime;
    deltaTime = t.deltaTime;
    unscaledDeltaTime = t.unscaledDeltaTime;
    clampedDeltaTime = t.clampedDeltaTime;
    smoothDeltaTime = t.smoothDeltaTime;
    clampedSmoothDeltaTime = t.clampedSmoothDeltaTime;
}

bool Game::IsMusicEnabled() { return engine::PlayerPrefs::GetInt(kMusicKey, 1) != 0; }
bool Game::IsVeganModeEnabled() { return engine::PlayerPrefs::GetInt("maroki_" + VEGAN_MODE_SETTING, 0) != 0; }
int Game::GetTutorialCount() { return std::max(0, engine::PlayerPrefs::GetInt("maroki_" + TUTORIAL_COUNT, 0)); }

void Game::IncreaseTutorialCount() {
    const int count = GetTutorialCount();
    if (count == std::numeric_limits<int>::max()) return;
    engine::PlayerPrefs::SetInt("maroki_" + TUTORIAL_COUNT, count + 1);
    engine::PlayerPrefs::Save();
}

void Game::ResetTutorial() {
    engine::PlayerPrefs::DeleteKey("maroki_" + TUTORIAL_COUNT);
    engine::PlayerPrefs::Save();
}

void Game::CleanStaticVariables() {
    VEGAN_MODE_SETTING = "vegan_food_enabled";
    TUTORIAL_COUNT = "tutorial_count";
    PublishTimes(0, 0, 0, 0, 0);
}

Game::BackKeyStep Game::DecideBackKey(const BackKeyState& s) {
    if (s.transitioning || s.leaving || !s.hasStation) return BackKeyStep::Nothing;
    if (s.takingPhoto) return BackKeyStep::DismissPhoto;
    if (s.subStation) return BackKeyStep::BackButton;
    if (s.door) return BackKeyStep::LeaveGame;
    return BackKeyStep::StationOnTheLeft;
}

void Game::Setup() {
    RootBehaviour<Game>::Setup();
    // The device's quality choices are in force from the restaurant's start until it is left: the
    // visit's filter object, made from the content's template, applies them as it is made.
    DeviceLockFilterManager::Init(GameController::OnContentExit());
    GameController::OnContentExit().Add(SelfRef<engine::Object>(), "game: statics", &Game::CleanStaticVariables);
    if (!stationManager) {
        if (auto found = engine::Object::FindObjectOfType<StationManager>()) stationManager = found.get();
    }
    if (stationManager) stationManager->SetStationSetup();
    AudioHub::SetRefs(restaurantAudioHub, foodAudioHub);
    if (auto food = foodAudioController.Lock()) food->Setup();
    engine::Application::lowMemory.Add(this, &Game::OnLowMemory);
}

void Game::OnLowMemory() {
    ++lowMemoryNotices;
    if (auto* food = FoodManager::Instance()) food->ReleaseMemory();
    // Nothing here collects garbage: what no one holds is already gone, and the unused assets
    // are all that is left to give back.
    engine::Resources::UnloadUnusedAssets();
}

void Game::Unsetup() {
    RootBehaviour<Game>::Unsetup();
    engine::Application::lowMemory.Remove(this, &Game::OnLowMemory);
    // However the restaurant goes, the engine's settings go back to the shell's.
    LeaveRestaurantQuality();
    // The shell never inherits a slowed clock.
    if (_slowTimeAnimationTime >= 0.0f) {
        engine::Time::SetTimeScale(1.0f);
        _slowTimeAnimationTime = -1.0f;
    }
    stationManager = nullptr;
    // A later visit's root may already have handed in its own sets.
    if (!AudioHub::restaurant() || AudioHub::restaurant() == restaurantAudioHub) AudioHub::UnsetRefs();
    if (auto food = foodAudioController.Lock()) food->UnSetup();
    restaurantAudioController = nullptr;
    foodAudioController = {};
}

void Game::SlowTime(float duration, const engine::AnimationCurve* curve) {
    if (_slowTimeAnimationTime >= 0.0f) return;
    if (!curve && animationCurveHub) curve = &animationCurveHub->general.slowTimeCurve;
    if (!curve || curve->keyCount() == 0) {
        engine::Debug::LogWarning("[Game] No slow-time curve; the time runs on as it is");
        return;
    }
    _slowTimeAnimationCurve = *curve;
    _slowTimeAnimationTime = 0.0f;
    _slowTimeAnimationDuration = _slowTimeAnimationCurve.keys().back().time;
    // A duration of no length (or not a number) plays the curve in one step.
    _slowTimeAnimationSpeed =
        duration > 0.0f && std::isfinite(duration) ? _slowTimeAnimationDuration / duration : 1.0e9f;
}

void Game::Tick() {
    RootBehaviour<Game>::Tick();
    PublishTimes(engine::Time::time(), engine::Time::unscaledTime(), engine::Time::deltaTime(),
                 engine::Time::unscaledDeltaTime(), engine::Time::smoothDeltaTime());
    if (_slowTimeAnimationTime >= 0.0f) {
        _slowTimeAnimationTime += unscaledDeltaTime * _slowTimeAnimationSpeed;
        engine::Time::SetTimeScale(_slowTimeAnimationCurve.Evaluate(_slowTimeAnimationTime));
        if (_slowTimeAnimationTime > _slowTimeAnimationDuration) {
            engine::Time::SetTimeScale(1.0f);
            _slowTimeAnimationTime = -1.0f;
        }
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !stationManager) return;
    auto* station = stationManager->station();
    BackKeyState state;
    state.transitioning = stationManager->IsTransitioning();
    state.leaving = stationManager->IsExitingRestaurant() ||
                    (GameController::Instance() && GameController::Instance()->IsExiting());
    state.hasStation = station != nullptr;
    state.subStation = station && station->setupType == StationSetupType::SubStation;
    state.door = station && station->type == StationType::Door;
    auto photo = photoCaptureController.Lock();
    state.takingPhoto = photo && photo->IsTakingPhoto();
    switch (DecideBackKey(state)) {
    case BackKeyStep::Nothing: break;
    // (as a tap does: nothing until the photo is shown)
    case BackKeyStep::DismissPhoto: photo->DismissPhoto(); break;
    // (the back button's own way: a zoom out to the station before)
    case BackKeyStep::BackButton: stationManager->TransitionToPreviousStation(); break;
    case BackKeyStep::LeaveGame: ExitFromContent(); break;
    case BackKeyStep::StationOnTheLeft: stationManager->PressLeftButton(); break;
    }
}

void Game::ExitFromContent() {
    if (!stationManager || stationManager->IsExitingRestaurant()) return;
    auto* controller = GameController::Instance();
    if (!controller) {
        auto go = engine::GameObject::Create("GameController");
        controller = go->AddComponent<GameController>().get();
    }
    if (controller->IsExiting()) return;
    stationManager->ExitRestaurant();
    controller->StartExitProcess();
}

void GameController::Awake() {
    if (s_instance && s_instance != this) return; // the live one stays
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void GameController::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void GameController::StartExitProcess() {
    if (_exiting) return;
    _exiting = true;
    StartCoroutine(ExitProcess());
}

engine::Routine GameController::ExitProcess() {
    // The restaurant fades to the departure colour first (touch is off meanwhile).
    while (FadeQuad::Instance() && FadeQuad::Instance()->IsFading()) co_await engine::NextFrame{};
    // The navigator is asked once; the exit handlers run only once it has taken the player home,
    // so a refusal leaves them all in place for the next try.
    if (!ShellBridge::LeaveGame([] { RaiseContentExit(); })) {
        ++refusals;
        engine::Debug::LogWarning("[GameController] The shell cannot take the player home now; the restaurant "
                                  "stays open");
        _exiting = false;
        if (auto game = Game::Instance(); game && game->stationManager) game->stationManager->ResumeAfterRefusedExit();
        co_return;
    }
    engine::Object::Destroy(gameObject());
}

// [SECTION] The game's sound -----------------------------------------------------------------------

namespace {

// A sound set's authored text from the content; empty (logged) when the set is not there.
std::string SetText(const char* path) {
    auto hub = ContentAsset<AudioHub>(path);
    if (!hub) engine::Debug::LogWarning(std::string("Restaurant sound: no \"") + path + "\" in the content; silent");
    return hub ? hub->authoredText : std::string();
}

// The four ambience curves over minus the camera's x: the door stands at 0, the row's far end at 24.
void AuthorAmbienceCurves(RestaurantAudioController& c) {
    c.outdoorAmbienceVolumeCurve = engine::AnimationCurve({{0.0f, 0.55f}, {6.0f, 0.35f}, {24.0f, 0.12f}});
    c.outdoorAmbiencePanCurve = engine::AnimationCurve({{0.0f, 0.0f}, {6.0f, -0.3f}, {24.0f, -0.6f}});
    c.doorVolumeCurve = engine::AnimationCurve({{0.0f, 0.8f}, {6.0f, 0.55f}, {24.0f, 0.3f}});
    c.doorPanCurve = engine::AnimationCurve({{0.0f, 0.0f}, {6.0f, -0.3f}, {24.0f, -0.6f}});
}

// The group at `path` itself (the search also finds the groups below it).
std::shared_ptr<engine::AudioMixerGroup> Group(const engine::Ref<engine::AudioMixer>& mixer, std::string_view path) {
    if (!mixer) return nullptr;
    const std::string_view last = path.substr(path.rfind('/') + 1);
    for (const auto& group : mixer->FindMatchingGroups(path))
        if (group && group->name() == last) return group;
    return nullptr;
}

} // namespace

GameSounds LoadGameSounds() {
    const GamesKit::Zuduze::ClipLookup clips = ContentClips();
    const MarkerLookup markers = [](std::string_view key) { return ContentAsset<AudioMarkerData>(key); };
    GameSounds sounds;
    if (auto text = SetText("AudioHubRestaurant.asset"); !text.empty())
        sounds.restaurant = ReadAudioHubRestaurantText(text, clips, markers, "AudioHubRestaurant");
    if (auto text = SetText("AudioHubFood.asset"); !text.empty())
        sounds.food = ReadAudioHubFoodText(text, clips, "AudioHubFood");
    if (auto text = SetText("AudioHubStartScene.asset"); !text.empty())
        sounds.startScene = ReadAudioHubStartSceneText(text, clips, "AudioHubStartScene");
    sounds.restaurantMixer = ContentAsset<engine::AudioMixer>("Audio/Mixers/Restaurant.mixer");
    sounds.musicMixer = ContentAsset<engine::AudioMixer>("Audio/Mixers/Music.mixer");
    return sounds;
}

void AssembleGameAudio(const engine::Ref<engine::GameObject>& root, Game& game,
                       const engine::Ref<engine::Camera>& mainCamera, StationManager& stations) {
    GameSounds sounds = LoadGameSounds();
    game.restaurantAudioHub = sounds.restaurant;
    game.foodAudioHub = sounds.food;

    auto playerObject = engine::GameObject::Create("SoundPlayer");
    playerObject->transform()->SetParent(root->transform(), false);
    // The hot plate alone may hold six loops at once (the pan, the gas of two steps while one fades,
    // the sliding pan, the oil and the foods sizzling), with the kitchen's own beside them.
    if (auto player = AddSoundPlayer(*playerObject, kEffectSourceCount, 10)) player->mainCamera = mainCamera;

    MusicPlayer::SetMusicPreference(&Game::IsMusicEnabled);
    if (!MusicPlayer::Instance()) {
        // Kept across the game's scenes (it makes itself so as it starts); taken down on the way out.
        auto musicObject = engine::GameObject::Create("MusicPlayer");
        auto music = musicObject->AddComponent<MusicPlayer>();
        music->audioMixer = sounds.musicMixer;
        music->mixerGroup = sounds.musicMixer ? sounds.musicMixer->Master() : nullptr;
        engine::WeakRef<MusicPlayer> weak(music);
        GameController::OnContentExit().Add(engine::Ref<engine::Object>(music), "music player: leave with the game",
                                            [weak] {
                                                if (auto p = weak.Lock()) p->CleanVariables();
                                            });
    }
    if (auto radio = root->GetComponentInChildren<RadioGUI>(true))
        radio->musicEnabled = [] { return Game::IsMusicEnabled(); };

    auto ambienceObject = engine::GameObject::Create("RestaurantAudio");
    ambienceObject->transform()->SetParent(root->transform(), false);
    auto ambience = ambienceObject->AddComponent<RestaurantAudioController>();
    ambience->audioMixer = sounds.restaurantMixer;
    ambience->indoorGroup = Group(sounds.restaurantMixer, "Master/Ambience");
    ambience->outdoorGroup = Group(sounds.restaurantMixer, "Master/Ambience/Outdoor");
    ambience->stationManager = &stations;
    ambience->cameraTransform = mainCamera ? mainCamera->transform() : nullptr;
    AuthorAmbienceCurves(*ambience);
    game.restaurantAudioController = ambience.get();
}

void AssembleStartScreenAudio(const engine::Ref<engine::GameObject>& root) {
    auto go = engine::GameObject::Create("StartScreenAudio");
    go->transform()->SetParent(root->transform(), false);
    go->AddComponent<StartScreenAudioController>()->audioMixer =
        ContentAsset<engine::AudioMixer>("Audio/Mixers/Restaurant.mixer");
}

} // namespace Maroki
