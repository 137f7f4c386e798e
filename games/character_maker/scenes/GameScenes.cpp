// The character maker's scenes, built in code:
//   Dolbo_IntroScene              the scene controller "IntroSceneController" (the object the
//                                 activator switches on), "Intro" with IntroScene, the shell's
//                                 IntroSceneActivator, MoviePlayer, SetFramerate and Game, and a
//                                 warm camera
//   Dolbo_MenuScene               the start menu's stand-in, which leaves at once
//   Dolbo_EmptySceneBeforeLoader  nothing but its step on
//   Dolbo_LoadingScene            a calm picture while the editor loads behind it
//   Dolbo_EditCharacter_Zelvie    the main camera, the interface camera "Camera" and root "UI", the
//                                 character, "ScreenShotCamera", "Music", "Photo", "WhitePlane"
//
// [SECTION] Shared pieces
// [SECTION] Intro, menu, empty and loading scenes
// [SECTION] Editor
// [SECTION] Registration
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/scenes/ShellBridge.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// The intro's and the loader's warm cream, the editor's soft sky.
constexpr engine::Color kIntroSky{0.99f, 0.91f, 0.78f, 1.0f};
constexpr engine::Color kEditorSky{0.80f, 0.91f, 0.97f, 1.0f};

Ref<GameObject> AddChild(const Ref<GameObject>& parent, const std::string& name,
                         engine::Vector3 at = engine::Vector3(0.0f)) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

Ref<engine::Camera> AddCamera(const Ref<GameObject>& parent, const std::string& name, engine::Color sky) {
    auto go = AddChild(parent, name);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(sky);
    return camera;
}

// The frame rate and the tween engine's clear come with every scene of the game.
void AddSceneBasics(const Ref<GameObject>& go) {
    go->AddComponent<SetFramerate>();
    go->AddComponent<Game>();
}

// [SECTION] Intro, menu, empty and loading scenes --------------------------------------------------

void BuildIntro() {
    // Made first, so that it has registered with the scene navigator before the activator asks
    // the project navigator to leave.
    auto controller = GameObject::Create("IntroSceneController");
    controller->AddComponent<MainSceneController>();
    auto camera = AddCamera(controller, "Main Camera", kIntroSky);
    camera->gameObject()->SetTag("MainCamera");

    auto intro = AddChild(controller, "Intro");
    intro->AddComponent<IntroScene>();
    ShellBridge::AddIntroSceneActivator(intro, controller);
    intro->AddComponent<MoviePlayer>();
    AddSceneBasics(intro);
}

void BuildMenu() {
    auto root = GameObject::Create(SceneNames::MenuScene);
    AddCamera(root, "Main Camera", kIntroSky)->gameObject()->SetTag("MainCamera");
    root->AddComponent<MenuScene>();
    AddSceneBasics(root);
}

void BuildEmptyBeforeLoader() {
    GameObject::Create(SceneNames::EmptySceneBeforeLoader)->AddComponent<EmptySceneBeforeLoader>();
}

void BuildLoading() {
    auto root = GameObject::Create(SceneNames::LoadingScene);
    AddCamera(root, "Main Camera", kIntroSky)->gameObject()->SetTag("MainCamera");
    root->AddComponent<LoadingScene>();
    AddSceneBasics(root);
}

// [SECTION] Editor ---------------------------------------------------------------------------------

void BuildEditor() {
    auto root = GameObject::Create(SceneNames::EditCharacter);
    AddSceneBasics(root);
    LeaveEditorHook() = [] { ShellBridge::LeaveEditor(); };

    // The main camera in front of the character, looking at it along +z.
    auto main = AddCamera(root, "Main Camera", kEditorSky);
    main->gameObject()->SetTag("MainCamera");
    main->transform()->SetPosition({0.0f, 0.3f, -0.76f});
    main->SetFieldOfView(60.0f);
    main->SetNearClipPlane(0.05f);
    main->SetFarClipPlane(20.0f);

    auto sun = AddChild(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(35.0f, -25.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.90f, 1.0f));

    BuildCharacter(root);

    // The photo camera: off until a photo is taken, with the screen's anti-aliasing marker that
    // it removes from itself.
    auto shot = AddCamera(root, "ScreenShotCamera", kEditorSky);
    shot->transform()->SetPosition({0.0f, 0.3f, -0.9f});
    shot->gameObject()->AddComponent<FullScreenAntialiasing>();
    shot->gameObject()->AddComponent<ScreenShotCamera>();

    // The sprite-atlas interface: its camera "Camera" on the interface layer and its root "UI",
    // where the editor controller sits.
    auto uiCamera = AddCamera(root, "Camera", kEditorSky);
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetOrthographic(true);
    uiCamera->SetCullingMask(1 << 14);
    uiCamera->SetDepth(1.0f);
    auto ui = AddChild(uiCamera->gameObject(), "UI");
    ui->SetLayer(14);

    auto music = AddChild(root, "Music");
    music->AddComponent<engine::AudioSource>()->SetLoop(true);
    AddChild(root, "Photo")->SetActive(false);
    AddChild(root, "WhitePlane");
}

} // namespace

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterCharacterMakerScenes() {
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::IntroScene), [](engine::Scene) { BuildIntro(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::MenuScene), [](engine::Scene) { BuildMenu(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::EmptySceneBeforeLoader),
                                        [](engine::Scene) { BuildEmptyBeforeLoader(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::LoadingScene), [](engine::Scene) { BuildLoading(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::EditCharacter), [](engine::Scene) { BuildEditor(); });
}

} // namespace Dolbo
