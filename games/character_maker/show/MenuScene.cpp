// The start menu's controller: atlas, idles, the play button's exit, the back key and the music.
#include "games/character_maker/show/MenuScene.h"

#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/kit/ArtTemplates.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/tween/Tween.h"
#include "games/kit/tween/UIButtonScale.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Dolbo {

namespace {

// The start menu's atlas from the game's scoped asset map, copied into the scene (the reference
// atlas holds its replacement weakly; the scene holds the copy); null when the map has none or it
// is no atlas.
engine::Ref<GamesKit::UIAtlas> LoadStartMenuAtlas() {
    const std::string path = std::string(MenuScene::kAtlasPath) + kTemplateExtension;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    auto request =
        reference ? VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference) : nullptr;
    auto original = request ? request->assetAs<engine::GameObject>() : nullptr;
    if (!original || !original->GetComponent<GamesKit::UIAtlas>()) return nullptr;
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(original);
    if (!copy) return nullptr;
    copy->SetName("GUI_StartMenu");
    return copy->GetComponent<GamesKit::UIAtlas>();
}

} // namespace

void MenuScene::Awake() {
    // 1. The atlas; one that is missing or of another kind leaves the reference as it is.
    m_LoadedAtlas = LoadStartMenuAtlas();
    if (guiPanelAtlas && m_LoadedAtlas) guiPanelAtlas->SetReplacement(m_LoadedAtlas);
}

void MenuScene::Start() {
    // 2.1 What the scene before left behind goes (the engine has no collector to force).
    engine::Resources::UnloadUnusedAssets();
    // 2.2
    if (engine::QualitySettings::antiAliasing() == 0) shouldPlayCameraIdleAnim = false;
    // The music as the preference has it.
    MusicSettingChanged();
    // 2.3 The exit is on its way from the start.
    StartExit();
}

void MenuScene::StartExit() {
    ++m_ExitsScheduled;
    StartCoroutine(LoadScene());
    StartCoroutine(FadeToWhite());
}

void MenuScene::Update() {
    // 3.1 The back key leaves the whole application, whatever the menu is doing.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (hooks.quit) hooks.quit();
        else engine::Application::Quit();
        return;
    }
    // 3.2 While the camera pans the background keeps its offset from it (placed in LateUpdate,
    // once the pan's tween has moved the camera this frame).
    if (playPressed) return;
    auto own = GetComponent<engine::Animation>();
    if (own && own->isPlaying()) return;
    auto gui = guiAnim ? guiAnim->gameObject() : nullptr;
    if (shouldPlayCameraIdleAnim) {
        // 3.3 Each time the camera idle ends: the interface's intro, the idle again, and a second
        // later the play button's idle.
        if (gui) gui->SetActive(true);
        if (guiAnim) guiAnim->Play();
        if (own) own->Play(kCameraIdleClip);
        Invoke([this] { StartPlayButtonAnim(); }, 1.0f, "StartPlayButtonAnim");
        // Without the clip the idle would start again every frame: once is enough then.
        if (!own || !own->HasClip(kCameraIdleClip)) shouldPlayCameraIdleAnim = false;
        return;
    }
    // 3.4 Without the camera idle the intro plays once.
    if (gui && !gui->activeSelf()) {
        gui->SetActive(true);
        if (guiAnim) guiAnim->Play();
        Invoke([this] { StartPlayButtonAnim(); }, 1.0f, "StartPlayButtonAnim");
    }
}

void MenuScene::LateUpdate() {
    if (playPressed && bgTrans && camTrans) bgTrans->SetPosition(bgOrgPos + (camTrans->position() - cameraOrgPos));
}

void MenuScene::StartPlayButtonAnim() {
    if (playButtonAnim && !playPressed) playButtonAnim->Play();
}

void MenuScene::ButtonPlay(engine::Ref<engine::GameObject> button) {
    // A second press cannot come (the button's collider is gone); a message sent by hand finds
    // the way already taken.
    if (playPressed) return;
    // 4.1, 4.2
    playPressed = true;
    if (buttonClip)
        if (auto audio = VumoAudio::AudioManager::Instance()) audio->Play(buttonClip);
    // 4.3 The button can no longer be pressed.
    if (playButtonAnim) {
        playButtonAnim->Stop();
        if (auto parent = playButtonAnim->transform()->parent()) {
            auto go = parent->gameObject();
            if (auto scale = go->GetComponent<GamesKit::UIButtonScale>()) engine::Object::DestroyImmediate(scale);
            if (auto collider = go->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(collider);
        }
    }
    // 4.4, 4.5
    if (bgTrans) bgOrgPos = bgTrans->position();
    if (camTrans) cameraOrgPos = camTrans->position();
    if (auto own = GetComponent<engine::Animation>()) own->Stop();
    // 4.6
    engine::Debug::Log("button play");
    // 4.7, 4.8 The button shrinks away as it spins to and fro.
    if (button) {
        GamesKit::Tweens::Scale(button->transform(), {0.0f, 0.0f, 1.0f}, kButtonShrinkSeconds)
            ->SetEase(GamesKit::Ease::InOutSine);
        auto spin = GamesKit::Tweens::NewSequence();
        for (float z : {190.0f, 20.0f, 210.0f, 40.0f})
            spin->Append(GamesKit::Tweens::Rotate(button->transform(), {0.0f, 0.0f, z}, kButtonSpinStepSeconds)
                             ->SetEase(GamesKit::Ease::Linear));
    }
    // 4.9 The camera pans away along x.
    if (auto camera = engine::Camera::main(); camera && camTrans) {
        const auto at = camTrans->position();
        GamesKit::Tweens::Move(camera->transform(), {kPanToX, at.y, at.z}, panOutTime)
            ->SetEase(GamesKit::Ease::InCubic);
    }
    // 4.10, 4.11
    if (auto play = engine::GameObject::Find("PlayButton"))
        if (auto message = play->GetComponent<GamesKit::UIButtonMessage>()) message->SetEnabled(false);
    for (const char* name : {"AndroidSettingsButton", "ForParentsButton"})
        if (auto go = engine::GameObject::Find(name)) go->SetActive(false);
    // 4.12
    StartExit();
}

engine::Routine MenuScene::LoadScene() {
    co_await engine::WaitForSeconds(panOutTime);
    if (m_Left) co_return;
    m_Left = true;
    if (guiPanelAtlas) guiPanelAtlas->SetReplacement(nullptr);
    engine::Resources::UnloadUnusedAssets();
    engine::SceneManager::LoadScene(SceneNames::EmptySceneBeforeLoader, engine::LoadSceneMode::Single);
}

engine::Routine MenuScene::FadeToWhite() {
    const float wait = panOutTime - kFadeLeadSeconds;
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    else co_await engine::NextFrame();
    auto plane = engine::GameObject::Find("WhitePlane");
    if (!plane) co_return;
    engine::SendMessage(*plane, "FadeToWhite", std::any{}, engine::SendMessageOptions::DontRequireReceiver);
}

engine::Routine MenuScene::LoadScene(std::string sceneToLoad) {
    while (true) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
    engine::SceneManager::LoadScene(sceneToLoad, engine::LoadSceneMode::Single);
}

void MenuScene::MusicSettingChanged() {
    auto music = engine::GameObject::Find("Music");
    auto source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    source->SetVolume(engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1 ? 1.0f : 0.0f);
    if (source->volume() > 0.0f) {
        if (source->isPlaying()) source->Stop();
        source->Play();
    }
    ShowMusicSetting();
}

void MenuScene::OnApplicationPause(bool paused) {
    if (paused) return;
    if (MusicSettingChangeCallback) MusicSettingChangeCallback();
    if (SoundSettingChangeCallback) SoundSettingChangeCallback();
    MusicSettingChanged();
}

void MenuScene::ButtonMusic(engine::Ref<engine::GameObject>) {
    if (playPressed) return;
    const bool on = engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1;
    engine::PlayerPrefs::SetInt(kMusicEnabledKey, on ? 0 : 1);
    engine::PlayerPrefs::Save();
    if (on) {
        // Muted at once and stopped; turning it on again starts it from the top.
        if (auto music = engine::GameObject::Find("Music"))
            if (auto source = music->GetComponent<engine::AudioSource>()) {
                source->SetVolume(0.0f);
                source->Stop();
            }
        ShowMusicSetting();
        return;
    }
    MusicSettingChanged();
}

void MenuScene::ShowMusicSetting() {
    auto button = engine::GameObject::Find("AndroidSettingsButton");
    auto sprite = button ? button->GetComponentInChildren<GamesKit::UISprite>(true) : nullptr;
    if (sprite)
        sprite->SetSpriteName(engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1 ? kMusicOnSprite : kMusicOffSprite);
}

void MenuScene::ButtonForParents(engine::Ref<engine::GameObject>) {
    if (playPressed) return;
    if (hooks.openForParents) hooks.openForParents();
    else engine::Debug::Log("Start menu: no parents' corner here");
}

void RegisterMenuScene() {
    engine::TypeRegistry::Register<MenuScene>();
    engine::MessageTable::Register<MenuScene, engine::Ref<engine::GameObject>>("ButtonPlay", &MenuScene::ButtonPlay);
    engine::MessageTable::Register<MenuScene, engine::Ref<engine::GameObject>>("ButtonMusic", &MenuScene::ButtonMusic);
    engine::MessageTable::Register<MenuScene, engine::Ref<engine::GameObject>>("ButtonForParents",
                                                                               &MenuScene::ButtonForParents);
    engine::MessageTable::Register<MenuScene>("StartPlayButtonAnim", &MenuScene::StartPlayButtonAnim);
}

} // namespace Dolbo
