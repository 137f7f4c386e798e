// The root's times, preferences and back key; the controller's way out.
#include "games/sushi/scenes/GameMaster.h"

#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>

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
    GameController::OnContentExit().Add(SelfRef<engine::Object>(), "game: statics", &Game::CleanStaticVariables);
    if (!stationManager) {
        if (auto found = engine::Object::FindObjectOfType<StationManager>()) stationManager = found.get();
    }
    if (stationManager) stationManager->SetStationSetup();
}

void Game::LateSetup() {
    RootBehaviour<Game>::LateSetup();
    if (auto* fade = FadeQuad::Instance()) fade->FadeOutColor(arrivalColor, true);
}

void Game::Unsetup() {
    RootBehaviour<Game>::Unsetup();
    stationManager = nullptr;
}

void Game::Tick() {
    RootBehaviour<Game>::Tick();
    PublishTimes(engine::Time::time(), engine::Time::unscaledTime(), engine::Time::deltaTime(),
                 engine::Time::unscaledDeltaTime(), engine::Time::smoothDeltaTime());
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !stationManager) return;
    auto* station = stationManager->station();
    BackKeyState state;
    state.transitioning = stationManager->IsTransitioning();
    state.leaving = stationManager->IsExitingRestaurant() ||
                    (GameController::Instance() && GameController::Instance()->IsExiting());
    state.hasStation = station != nullptr;
    state.subStation = station && station->setupType == StationSetupType::SubStation;
    state.door = station && station->type == StationType::Door;
    switch (DecideBackKey(state)) {
    case BackKeyStep::Nothing:
    case BackKeyStep::DismissPhoto: break;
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
    if (!ShellBridge::CanLeave()) {
        ++refusals;
        engine::Debug::LogWarning("[GameController] The shell cannot take the player home now; the restaurant "
                                  "stays open");
        _exiting = false;
        if (auto game = Game::Instance(); game && game->stationManager) game->stationManager->ResumeAfterRefusedExit();
        co_return;
    }
    RaiseContentExit();
    co_await engine::WaitForEndOfFrame{};
    if (!ShellBridge::LeaveGame()) {
        ++refusals;
        engine::Debug::LogWarning("[GameController] The shell refused the way home; the restaurant stays open");
        _exiting = false;
        if (auto game = Game::Instance(); game && game->stationManager) game->stationManager->ResumeAfterRefusedExit();
        co_return;
    }
    engine::Object::Destroy(gameObject());
}

} // namespace Maroki
