// The intro, title and loader scenes, built in code as their scenes load, and their registration.
//   Intro        IntroController on the root and a white camera with its cover
//   TitleScene   frame services (update manager, touch library and system, sound player), the
//                title camera with its cover, the logo (the seed packet and a pot), the leaves'
//                plane, two googly eye rigs (pupils and lids), the interface camera with the play
//                button, and the TitleController
//   LoaderScene  a white camera with its cover and the LoaderController
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/TitleScenes.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <algorithm>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr engine::Color kTitleSky{0.99f, 0.9f, 0.72f, 1.0f};

Ref<engine::Material> PropsMaterial() { return ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat"); }

// A lab model under parent; a missing model is logged and the object stays empty.
Ref<GameObject> Model(const Ref<GameObject>& parent, const std::string& model, Vector3 at) {
    auto go = Child(parent, model, at);
    auto mesh = ScopedAssets::Load<engine::Mesh>("Models/" + model + ".mesh");
    if (!mesh) {
        engine::Debug::LogWarning("[Title] No model Models/" + model + ".mesh in the game's content");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PropsMaterial());
    return go;
}

// A flat quad of the props' material, tinted.
Ref<GameObject> Disc(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float size,
                     engine::Color colour, int layer = 0) {
    auto go = Child(parent, name, at);
    go->SetLayer(layer);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    if (auto props = PropsMaterial()) {
        auto tinted = engine::MakeRef<engine::Material>(*props);
        tinted->SetColor(colour);
        renderer->SetSharedMaterial(tinted);
    }
    go->transform()->SetLocalScale(Vector3(size));
    return go;
}

// A camera with the scene's cover, clearing to colour.
Ref<engine::Camera> CoverCamera(const Ref<GameObject>& root, engine::Color colour, Vector3 at) {
    auto go = Child(root, "Main Camera", at);
    go->SetTag("MainCamera");
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(colour);
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(60.0f);
    auto marker = root->AddComponent<MainSceneController>();
    marker->mainCamera = camera;
    marker->fadeQuad = go->AddComponent<FadeQuad>();
    return camera;
}

// One googly eye rig: a white eye with a dark pupil and two lids.
Ref<TitleEyeController> EyeRig(const Ref<GameObject>& parent, const std::string& name, Vector3 at, bool sleepy) {
    auto rig = Child(parent, name, at);
    rig->SetActive(false);
    auto eyes = rig->AddComponent<TitleEyeController>();
    eyes->isSleepy = sleepy;
    Disc(rig, "EyeWhite", {0.0f, 0.0f, 0.02f}, 0.5f, {1.0f, 1.0f, 1.0f, 1.0f});
    auto pupil = Disc(rig, "Pupil", {0.0f, 0.0f, 0.0f}, 0.22f, {0.16f, 0.11f, 0.09f, 1.0f});
    eyes->eyes.push_back(pupil->transform());
    // The lids close from above and below (a y scale of 1 covers half the eye).
    auto upper = Child(rig, "UpperLid", {0.0f, 0.25f, -0.01f});
    auto upperSkin = Disc(upper, "Skin", {0.0f, -0.25f, 0.0f}, 1.0f, {0.55f, 0.76f, 0.38f, 1.0f});
    upperSkin->transform()->SetLocalScale({0.52f, 0.5f, 1.0f});
    upper->transform()->SetLocalScale({1.0f, sleepy ? 0.45f : 0.05f, 1.0f});
    auto lower = Child(rig, "LowerLid", {0.0f, -0.25f, -0.01f});
    auto lowerSkin = Disc(lower, "Skin", {0.0f, 0.25f, 0.0f}, 1.0f, {0.55f, 0.76f, 0.38f, 1.0f});
    lowerSkin->transform()->SetLocalScale({0.52f, 0.5f, 1.0f});
    lower->transform()->SetLocalScale({1.0f, 0.05f, 1.0f});
    eyes->upperLids.push_back(upper->transform());
    eyes->lowerLids.push_back(lower->transform());
    return eyes;
}

Ref<UiAnimationCurveButton> PlayButton(const Ref<engine::Camera>& ui, int uiLayer) {
    auto button = Child(ui->gameObject(), "PlayButton", {0.0f, -3.0f, 5.0f});
    button->SetLayer(uiLayer);
    // (the scripted sessions' "@PlayButton")
    button->SetTag("PlayButton");
    Disc(button, "Graphics", Vector3(0.0f), 1.0f, {0.42f, 0.72f, 0.3f, 1.0f}, uiLayer);
    Disc(button, "Arrow", {0.05f, 0.0f, -0.01f}, 0.45f, {1.0f, 0.97f, 0.88f, 1.0f}, uiLayer);
    button->transform()->SetLocalScale(Vector3(2.0f));
    auto box = button->AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 1.0f, 1.0f});
    auto curve = button->AddComponent<UiAnimationCurveButton>();
    curve->_collider = box;
    for (auto* c : {&curve->appearCurve, &curve->scaleInCurve, &curve->scaleOutCurve, &curve->removeCurve,
                    &curve->removeByPressCurve})
        *c = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve idle;
    idle.AddKey(0.0f, 0.0f);
    idle.AddKey(0.5f, 0.05f);
    idle.AddKey(1.0f, 0.0f);
    curve->idlingCurve = idle;
    return curve;
}

void AssembleTitle(const Ref<GameObject>& root) {
    const int uiLayer = SceneLayer("UI", 5);
    auto services = Child(root, "FrameServices");
    services->SetActive(false);
    services->AddComponent<UpdateManager>();
    services->AddComponent<TouchSystem>();
    AddSoundPlayer(*services);

    auto main = CoverCamera(root, kTitleSky, {0.0f, 1.6f, -9.0f});
    AddTouchLibrary(*services, main);
    auto titleCamera = main->gameObject()->AddComponent<TitleCamera>();
    titleCamera->Step(0.0f);

    AddSceneSun(root, engine::Color(0.6f, 0.55f, 0.5f, 1.0f));

    // The logo: the seed packet between two pots, with the eyes on the packet.
    auto logoObject = Child(root, "Logo", {0.0f, 0.2f, 0.0f});
    auto logo = logoObject->AddComponent<Logo>();
    Model(logoObject, "SeedPacket", {0.0f, -0.6f, 0.0f})->transform()->SetLocalScale(Vector3(1.6f));
    Model(logoObject, "LabPot", {-1.5f, -0.6f, 0.0f});
    Model(logoObject, "LabPot", {1.5f, -0.6f, 0.0f});
    auto leftEye = EyeRig(logoObject, "EyesLeft", {-0.28f, 0.45f, -0.3f}, false);
    auto rightEye = EyeRig(logoObject, "EyesRight", {0.28f, 0.45f, -0.3f}, true);

    // The leaves' plane, shown as the title begins.
    auto leaves = Child(root, "IntroPlane", {0.0f, -1.2f, 0.5f});
    for (int i = 0; i < 5; ++i)
        Disc(leaves, "Leaf" + std::to_string(i), {-2.4f + 1.2f * float(i), (i % 2) * 0.3f, 0.0f}, 0.6f,
             {0.45f, 0.7f, 0.32f, 1.0f});

    auto uiGo = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    auto ui = uiGo->AddComponent<engine::Camera>();
    ui->SetClearFlags(engine::CameraClearFlags::Depth);
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(5.0f);
    ui->SetCullingMask(1 << uiLayer);
    ui->SetDepth(1.0f);
    ui->SetNearClipPlane(0.1f);
    ui->SetFarClipPlane(20.0f);

    auto controllerObject = Child(root, "TitleController");
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<TitleController>();
    controller->guiCamera = ui;
    controller->playButton = PlayButton(ui, uiLayer);
    controller->introPlane = leaves->transform();
    controller->titleCamera = titleCamera;
    controller->logo = logo;

    leftEye->gameObject()->SetActive(true);
    rightEye->gameObject()->SetActive(true);
    controllerObject->SetActive(true);
    services->SetActive(true);
}

void AssembleLoader(const Ref<GameObject>& root) {
    CoverCamera(root, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, -10.0f});
    Child(root, "LoaderController")->AddComponent<LoaderController>();
}

void AssembleIntro(const Ref<GameObject>& root) {
    CoverCamera(root, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, -10.0f});
    root->AddComponent<IntroController>();
}

void Register(const char* name, void (*assemble)(const Ref<GameObject>&)) {
    engine::SceneManager::RegisterScene(ScenePath(name), [name, assemble](engine::Scene) {
        if (std::string(name) == TitleScenes::kIntro) ShellBridge::BeginVisit();
        auto root = GameObject::Create(name);
        GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, assemble);
    });
}

} // namespace

void RegisterTitleScenes() {
    UpdatePriorityHub::RegisterManagedType<TitleController>();
    Register(TitleScenes::kIntro, &AssembleIntro);
    Register(TitleScenes::kTitle, &AssembleTitle);
    Register(TitleScenes::kLoader, &AssembleLoader);
}

} // namespace Gruvio
