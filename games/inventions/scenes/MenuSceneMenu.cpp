// The menu scene's controller: the camera's flight to the grid and back, the sound preference,
// the back button and the back key.
#include "games/inventions/scenes/MenuSceneMenu.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "games/kit/sprite_ui/TweenAlpha.h"
#include "games/kit/sprite_ui/TweenTransform.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISound.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"

namespace Tinkra::Scripts::GUI::MenuScene {

namespace {

// Moves the menu between its two views, the opening view and the level grid, and handles leaving
// the game. PlayButtonClicked starts the camera's flight, fades out the view being left and flips
// zoomedIn at once; the tween then calls DidFinishTween by name, and RestoreUI brings in whichever
// view zoomedIn now names. Start ends with the same call, so the scene goes to the grid without a
// tap. The back button and the back key both end in MenuSceneBackButton::OnClick, which lets a
// single press through.
constexpr float kMenuWidgetFade = 0.25f;

// The panel's fade on an object, made on first use.
engine::Ref<GamesKit::TweenAlpha> MenuWidgetFadeOf(const engine::Ref<engine::GameObject>& target) {
    // One tween per object serves both directions, so a new fade takes over from one still running
    // instead of competing with it for the same alpha.
    auto tween = target->GetComponent<GamesKit::TweenAlpha>();
    if (!tween) {
        tween = target->AddComponent<GamesKit::TweenAlpha>();
        tween->SetEnabled(false);
    }
    tween->duration = kMenuWidgetFade;
    return tween;
}

} // namespace

void MenuSceneMenu::ApplySoundPreference() {
    // A missing preference counts as 1, sound on. A value of 0 silences both, while 2 would
    // silence the interface and leave the listener running.
    const int sound = engine::PlayerPrefs::GetInt(kSoundEnabledKey, 1);
    GamesKit::UISound::SetVolume(sound == 1 ? 1.0f : 0.0f);
    engine::AudioListener::SetPause(sound < 1);
}

void MenuSceneMenu::Awake() {
    ApplySoundPreference();
    m_GridShownBefore = Map::GameState::Instance().didShowMenu;
}

void MenuSceneMenu::Start() {
    StartCoroutine(ShowWexoNewsAfterDelay(0.1f));
    auto camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("[Tinkra] The menu scene has no main camera");
        return;
    }
    auto cameraTransform = camera->transform();
    // The opening pose is copied to an object of its own, because the camera's own transform moves
    // during the flight and could not serve as a fixed end.
    auto start = engine::GameObject::Create("Camera Start Position");
    start->transform()->SetPositionAndRotation(cameraTransform->position(), cameraTransform->rotation());
    cameraStartTransform = start->transform();

    tweenTransform = camera->GetComponent<GamesKit::TweenTransform>();
    if (!tweenTransform) {
        tweenTransform = camera->gameObject()->AddComponent<GamesKit::TweenTransform>();
        tweenTransform->SetEnabled(false);
    }
    tweenTransform->from = cameraStartTransform;
    tweenTransform->to = cameraLevelSelectTransform;
    tweenTransform->eventReceiver = gameObject();
    // Sent by name, so it has to match the name registered in RegisterMenuMessages.
    tweenTransform->callWhenFinished = "DidFinishTween";

    if (m_GridShownBefore && cameraLevelSelectTransform) {
        cameraTransform->SetPositionAndRotation(cameraLevelSelectTransform->position(),
                                                cameraLevelSelectTransform->rotation());
        // With both ends at the grid's pose the camera stays where it was just put, yet the tween
        // still runs and its finish brings the grid in. DidFinishTween then puts the opening pose
        // back.
        tweenTransform->from = cameraLevelSelectTransform;
    } else {
        canExitApp = true;
        if (playButton) playButton->SetActive(false);
        // zoomedIn is still false here, so this switches the play button on again at full alpha,
        // and the call at the end of Start has something to fade out.
        RestoreUI();
        StartCoroutine(ShowWexoNewsAfterDelay(0.1f));
    }
    PlayButtonClicked(false);
}

// From the opening view zoomedIn is false: the tween plays forward, the play button fades out and
// zoomedIn becomes true. From the grid it plays backward and the grid fades out. The flip comes
// last because both lines above it need the old value.
void MenuSceneMenu::PlayButtonClicked(bool) {
    canExitApp = false;
    if (tweenTransform) tweenTransform->Play(!zoomedIn);
    FadeOutObject(zoomedIn ? levelGrid : playButton);
    zoomedIn = !zoomedIn;
}

void MenuSceneMenu::DidFinishTween() {
    // After a start at the grid this end still holds the grid's pose; without the reset the flight
    // back would go nowhere.
    if (tweenTransform && tweenTransform->from.Lock() != cameraStartTransform)
        tweenTransform->from = cameraStartTransform;
    RestoreUI();
}

void MenuSceneMenu::RestoreUI() {
    if (zoomedIn) {
        if (!levelGrid) return;
        levelGrid->SetActive(true);
        auto target = canvasGroup ? canvasGroup : levelGrid;
        auto fade = MenuWidgetFadeOf(target);
        // The tween may still carry the callback from FadeOutObject, which would switch the grid
        // off as soon as it had faded in.
        fade->onFinished = nullptr;
        fade->from = 0.0f;
        fade->to = 1.0f;
        fade->Reset();
        fade->PlayForward();
        engine::SendMessage(*target, "FadeIn", engine::SendMessageOptions::DontRequireReceiver);
    } else {
        canExitApp = true;
        if (playButton) {
            playButton->SetActive(true);
            // The earlier fade out left the panel at zero alpha, so switching the object on would
            // not be enough to show it.
            if (auto panel = playButton->GetComponent<GamesKit::UIPanel>()) panel->SetAlpha(1.0f);
        }
        StartCoroutine(ShowWexoNewsAfterDelay(0.1f));
    }
}

void MenuSceneMenu::FadeOutObject(const engine::Ref<engine::GameObject>& target) {
    if (!target || !target->activeInHierarchy()) return;
    auto fade = MenuWidgetFadeOf(target);
    fade->from = 1.0f;
    fade->to = 0.0f;
    // The tween lives on the target and holds this callback, so a strong reference here would make
    // the object keep itself alive.
    fade->onFinished = [weak = engine::WeakRef<engine::GameObject>(target)](GamesKit::UITweener&) {
        if (auto go = weak.Lock()) go->SetActive(false);
    };
    fade->Reset();
    fade->PlayForward();
}

void MenuSceneMenu::DidSelectBox(engine::Vector3) {
    if (playButton) playButton->SetActive(false);
}

void MenuSceneMenu::ShowWexoNews() { StartCoroutine(ShowWexoNewsAfterDelay(0.1f)); }

engine::Routine MenuSceneMenu::ShowWexoNewsAfterDelay(float delay) { co_await engine::WaitForSeconds(delay); }

// The button's own Update reacts to the key going down and this one to its release; OnClick
// refuses a second press, so one keystroke cannot leave twice.
void MenuSceneMenu::Update() {
    // The back key in the opening view leaves for the shell, as the back button does; it never
    // quits the app from inside a game.
    if (canExitApp && engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        engine::Debug::Log("Exit!");
        if (backButton)
            if (auto back = backButton->GetComponent<MenuSceneBackButton>()) back->OnClick();
    }
}

void MenuSceneMenu::OnApplicationPause(bool paused) {
    // On return the preference is read again, so a player who turned the sound off does not get it
    // back.
    if (paused) engine::AudioListener::SetPause(true);
    else engine::AudioListener::SetPause(engine::PlayerPrefs::GetInt(kSoundEnabledKey, 1) < 1);
}

// --- MenuSceneBackButton ---

void MenuSceneBackButton::OnEnable() {
    // Holds back only the key in this component's Update; a tap goes straight to OnClick, which
    // has its own conditions.
    canClickBack = false;
    // m_Left is read when the delay ends, so a press accepted in the meantime keeps the key
    // disabled.
    Invoke([this] { canClickBack = !m_Left; }, kEnableDelay, "back ready");
}

void MenuSceneBackButton::Update() {
    if (canClickBack && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClick();
}

void MenuSceneBackButton::OnClick() {
    auto grid = gridManager.Lock();
    if (!grid || !menu.Lock() || grid->isScrolling || m_Left) return;
    // Set before leaving, so a call that arrives while the game is being left is refused.
    m_Left = true;
    canClickBack = false;
    // The game's one way out: the listener unpaused, the game controller's clean-up, the shell.
    ShellBridge::LeaveGame();
}

void MenuScenePlayButton::OnClick() {
    if (auto m = menu.Lock()) m->PlayButtonClicked(false);
}

void RegisterMenuMessages() {
    engine::MessageTable::Register("OnClick", &MenuSceneBackButton::OnClick);
    engine::MessageTable::Register("OnClick", &MenuScenePlayButton::OnClick);
    engine::MessageTable::Register("DidFinishTween", &MenuSceneMenu::DidFinishTween);
}

} // namespace Tinkra::Scripts::GUI::MenuScene
