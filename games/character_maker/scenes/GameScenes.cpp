// The character maker's scenes, built in code:
//   Dolbo_IntroScene              the scene controller "IntroSceneController" (the object the
//                                 activator switches on), "Intro" with IntroScene, the shell's
//                                 IntroSceneActivator, MoviePlayer, SetFramerate and Game, and a
//                                 warm camera
//   Dolbo_MenuScene               the start menu (StartMenuParts.cpp)
//   Dolbo_EmptySceneBeforeLoader  nothing but its step on
//   Dolbo_LoadingScene            a calm picture while the editor loads behind it
//   Dolbo_EditCharacter_Zelvie    the main camera with the gesture router, the interface camera
//                                 "Camera" and root "UI" with the editor controller, its panels,
//                                 reference atlases and home button, the character with its
//                                 catalogue, face animator, director, save and load,
//                                 "ScreenShotCamera", "Music", "WhitePlane", the menus'
//                                 stand-ins (EditorMenus.cpp) and the photo (PhotoParts.cpp)
//
// [SECTION] Shared pieces
// [SECTION] Intro, menu, empty and loading scenes
// [SECTION] Editor
// [SECTION] Registration
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/LoadCharacter.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/scenes/ShellBridge.h"
#include "games/character_maker/scenes/StartMenuParts.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// The intro's and the loader's warm cream, the editor's soft sky.
constexpr engine::Color kIntroSky{0.99f, 0.91f, 0.78f, 1.0f};
constexpr engine::Color kEditorSky{0.80f, 0.91f, 0.97f, 1.0f};

using GamesKit::SceneBuilding::Child;

Ref<engine::Camera> AddCamera(const Ref<GameObject>& parent, const std::string& name, engine::Color sky) {
    auto go = Child(parent, name);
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

    auto intro = Child(controller, "Intro");
    intro->AddComponent<IntroScene>();
    ShellBridge::AddIntroSceneActivator(intro, controller);
    intro->AddComponent<MoviePlayer>();
    AddSceneBasics(intro);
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

// The interface is 2048 units tall, its origin in the middle of the screen.
constexpr float kUiHalfHeight = 1024.0f;

// The editor controller on "UI" with the panels it finds by name, the reference atlases its
// resources switch, and the home button; on the character the catalogue, the face's animator,
// the director's stand-in, the save and the load. Until the menus come, the panels are empty and
// the home button is the one control in the interface (the back key leaves as well).
void BuildEditorInterface(const Ref<GameObject>& ui, const Ref<GameObject>& character) {
    for (const char* name : {"Panel_EditCharacter", "Panel_ZoomedInHead", "Panel_ZoomedInArm", "Panel_ZoomedInLegs",
                             "Panel_ZoomedInChest", "Panel_Stamps", "Panel_ColorPicker", "Panel_FaceStamps",
                             "Sprite (PanelBackdrop)", "Panel_ColorWheel", "Panel_Bottom"})
        Child(ui, name)->SetLayer(Layers::kUI);
    ui->AddComponent<GamesKit::UIPanel>();
    auto controller = ui->AddComponent<UserInteraction>();
    auto reference = [&](const char* name) {
        auto atlas = Child(ui, name)->AddComponent<GamesKit::UIAtlas>();
        return atlas;
    };
    controller->guiPanelAtlas = reference("GUI_Panel (reference)");
    controller->guiPanelNoAlphaAtlas = reference("GUI_Panel_NoAlpha (reference)");
    controller->stampsAtlas1 = reference("StampAtlas1 (reference)");
    controller->stampsAtlas2 = reference("StampAtlas2 (reference)");
    controller->facePartsAtlas = reference("FacePartsAtlas (reference)");
    controller->hooks.navigateToProject = [] { ShellBridge::LeaveEditor(); };

    // Home, in the top-left corner with room for a child's finger.
    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    constexpr float kButton = 220.0f;
    auto home =
        Child(ui, "Button_Home", {-kUiHalfHeight * aspect + kButton * 0.75f, kUiHalfHeight - kButton * 0.75f, 0.0f});
    home->SetLayer(Layers::kUI);
    home->transform()->SetLocalScale({kButton, kButton, 1.0f});
    auto picture = home->AddComponent<GamesKit::UISprite>();
    picture->SetAtlas(controller->guiPanelAtlas);
    picture->SetSpriteName("Button_Home");
    home->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto message = home->AddComponent<TFButtonMessage>();
    message->target = ui;
    message->functionName = "NavigateToProject";
    ui->AddComponent<ClearCharacter>();

    if (!character) return;
    // The stamp layers, made as the controller starts; the brushes take the palette's colour.
    auto layers = character->AddComponent<SetupCharacterTextures>();
    layers->head = GameObject::Find("Head");
    layers->body = GameObject::Find("Body");
    layers->leftArm = GameObject::Find("ArmL");
    layers->rightArm = GameObject::Find("ArmR");
    layers->leftFoot = GameObject::Find("LegL");
    layers->rightFoot = GameObject::Find("LegR");
    controller->hooks.createRenderTextures = [l = layers.get()] { l->CreateRenderTextures(); };
    controller->hooks.setLinePaintColor = [](GameObject& collider, engine::Color32 colour) {
        if (auto brush = collider.GetComponent<LinePaint>()) brush->color = colour;
    };
    character->AddComponent<Animation3D>();
    character->AddComponent<AnimControl>();
    character->AddComponent<CharacterAnimation>();
    character->AddComponent<SaveCharacter>();
    character->AddComponent<LoadCharacter>();
    Child(character, "FaceStamps")->AddComponent<FaceStamps>();
    LoadEditorSounds(ui, character);
}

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

    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(35.0f, -25.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.90f, 1.0f));

    main->gameObject()->AddComponent<InputManager>();
    auto character = BuildCharacter(root);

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
    uiCamera->SetOrthographicSize(kUiHalfHeight);
    uiCamera->SetNearClipPlane(-10.0f);
    uiCamera->SetFarClipPlane(10.0f);
    auto ui = Child(uiCamera->gameObject(), "UI");
    ui->SetLayer(Layers::kUI);
    ui->SetActive(false); // woken once its controller's hooks are in place

    auto music = Child(root, "Music");
    music->AddComponent<engine::AudioSource>()->SetLoop(true);
    Child(root, "WhitePlane");

    BuildEditorInterface(ui, character);
    BuildBoxParts(root, ui, character);
    BuildEditorMenus(root, ui);
    PlaceDirectorParts(root, ui);
    BuildPhotoParts(root, ui);
    ui->SetActive(true);
}

} // namespace

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterCharacterMakerScenes() {
    RegisterEditorMenus();
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::IntroScene), [](engine::Scene) { BuildIntro(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::MenuScene), [](engine::Scene) { BuildStartMenu(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::EmptySceneBeforeLoader),
                                        [](engine::Scene) { BuildEmptyBeforeLoader(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::LoadingScene), [](engine::Scene) { BuildLoading(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::EditCharacter), [](engine::Scene) { BuildEditor(); });
}

} // namespace Dolbo
