// The scene flow's components: each does one step of the way from the intro to the editor.
#include "games/character_maker/flow/SceneFlow.h"

#include "games/character_maker/base/SceneFlow.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Dolbo {

// Starts false, so a first run of the intro goes on to the menu scene.
bool MoviePlayer::IsGoingToProjectNav = false;

namespace {
// Not a static of the visit: the exit sets it on the way out, after which the game's scope is put
// back, and the intro's movie step reads it later still. Tests put it back with the process.
const bool kMoviePlayerReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "character maker: the intro's way-back flag",
                                   [] { MoviePlayer::IsGoingToProjectNav = false; });
} // namespace

void MainSceneController::OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) {
    SceneController::OnSceneDidTransitionIn(sceneController, transition);
}

// The values fill the fields by position. Width and height, like the two memory sizes, would swap
// without a compile error, so the order here must follow the struct's.
DeviceFacts DeviceFacts::Current() {
    return {engine::SystemInfo::deviceModel(), engine::Screen::width(), engine::Screen::height(),
            engine::SystemInfo::systemMemorySize(), engine::SystemInfo::graphicsMemorySize()};
}

// Refuses a model whose name contains KFTT, then a screen with neither side above 1000, then
// memory of 700 MB or less in total. 512 + 188 = 700 is refused and 701 passes; a 1080 by 900
// screen passes the size check on its width alone.
bool IntroScene::WantsAntiAliasing(const DeviceFacts& device) {
    if (device.deviceModel.find("KFTT") != std::string::npos) return false;
    if (device.screenHeight <= 1000 && device.screenWidth <= 1000) return false;
    return device.graphicsMemoryMb + device.systemMemoryMb > 700;
}

void IntroScene::DecideQuality(const DeviceFacts& device) {
    engine::Debug::Log("\nSystem Memory: " + std::to_string(device.systemMemoryMb) +
                       "\nGraphics Memory: " + std::to_string(device.graphicsMemoryMb));
    // A device that is refused keeps the quality setting it came with; nothing is switched off
    // here.
    if (WantsAntiAliasing(device)) engine::QualitySettings::SetAntiAliasing(2);
}

void IntroScene::Awake() { DecideQuality(DeviceFacts::Current()); }

void MoviePlayer::Start() { StartCoroutine(Movie()); }

engine::Routine MoviePlayer::Movie() {
    // Copied before the first wait, so a change of the flag while the navigator is busy does not
    // alter where this run goes.
    const bool goingToProjectNav = IsGoingToProjectNav;
    while (true) {
        // Looked up again each frame rather than kept, as the navigator may come or go during the
        // wait. Having none counts as not busy, so the loop ends at once.
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::WaitForEndOfFrame{};
    }
    // On the way back the shell's navigation to the home menu takes over.
    if (goingToProjectNav) co_return;
    engine::SceneManager::LoadScene(SceneNames::MenuScene, engine::LoadSceneMode::Single);
}

void EmptySceneBeforeLoader::Start() { engine::SceneManager::LoadScene(SceneNames::LoadingScene); }

void EmptySceneBeforeMenu::Start() {
    // Asked for between two scenes, when the one left behind no longer holds its assets.
    engine::Resources::UnloadUnusedAssets();
    engine::SceneManager::LoadScene(SceneNames::LoadingScene);
}

void LoadingScene::Awake() { StartCoroutine(LoadEditor()); }

engine::Routine LoadingScene::LoadEditor() {
    // The load starts after this wait, so the loading scene stays up for at least that long,
    // however quick the load is.
    co_await engine::WaitForSeconds(kWaitSeconds);
    m_Load = engine::SceneManager::LoadSceneAsync(SceneNames::EditCharacter, engine::LoadSceneMode::Single);
}

void SetFramerate::Awake() { engine::Application::SetTargetFrameRate(60); }

void ScreenShotCamera::Start() {
    // The camera is kept off so that it does not draw every frame; ReturnScreenshot renders it by
    // hand. Either component may be missing.
    if (auto camera = GetComponent<engine::Camera>()) camera->SetEnabled(false);
    engine::Debug::Log("Disable anti-aliasing on screenshot");
    if (auto effect = GetComponent<FullScreenAntialiasing>()) engine::Object::Destroy(effect);
}

// Each call makes a new texture and hands it to the caller; without a camera the result is null.
engine::Ref<engine::RenderTexture> ScreenShotCamera::ReturnScreenshot() {
    auto camera = GetComponent<engine::Camera>();
    if (!camera) return nullptr;
    auto texture = engine::MakeRef<engine::RenderTexture>(kSize, kSize, 32, engine::RenderTextureFormat::ARGB32);
    texture->Create();
    camera->SetTargetTexture(texture);
    camera->SetEnabled(true);
    camera->Render();
    camera->SetEnabled(false);
    // Unbound again, so the camera does not hold on to a texture that now belongs to the caller
    // and the next shot starts without a target.
    camera->SetTargetTexture(nullptr);
    return texture;
}

// Makes the flow's components known to the type registry; a component added to the flow needs its
// own line here.
void RegisterFlow() {
    engine::TypeRegistry::Register<MainSceneController>();
    engine::TypeRegistry::Register<IntroScene>();
    engine::TypeRegistry::Register<MoviePlayer>();
    engine::TypeRegistry::Register<EmptySceneBeforeLoader>();
    engine::TypeRegistry::Register<EmptySceneBeforeMenu>();
    engine::TypeRegistry::Register<LoadingScene>();
    engine::TypeRegistry::Register<SetFramerate>();
    engine::TypeRegistry::Register<FullScreenAntialiasing>();
    engine::TypeRegistry::Register<ScreenShotCamera>();
}

} // namespace Dolbo
