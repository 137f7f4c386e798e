// The intro, title and loader scenes, built in code as their scenes load, and their registration.
//   Intro        IntroController on the root and a white camera with its cover
//   TitleScene   frame services (update manager, touch library and system, sound player), the
//                title camera with its cover and clips, the logo (the flask with its sprout, two
//                potted flowers, the ribbon; the sprout and flowers take fingers) and its clips,
//                the leaves round it, two googly eye rigs (pupils and lids), the interface camera
//                with the play button, the TitleController with the title's music, the leaves'
//                rustle and play's sound (on an object that outlives the scene)
//   LoaderScene  a white camera with its cover and the LoaderController
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/SoundOverScenes.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/TitleScenes.h"
#include "games/plant_lab/scenes/UprightLayout.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr engine::Color kTitleSky{0.99f, 0.9f, 0.72f, 1.0f};
constexpr const char* kPlayButtonClip = "Audio/Title/titlePlayButton.ogg";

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

// A clip of the game's content; a missing one is logged and left out.
Ref<engine::AnimationClip> Clip(const std::string& name) {
    auto clip = ScopedAssets::Load<engine::AnimationClip>("Animations/" + name + ".asset");
    if (!clip) engine::Debug::LogWarning("[Title] No clip " + name + " in the game's content");
    return clip;
}

Ref<engine::Animation> AddClips(const Ref<GameObject>& go, std::initializer_list<std::string> names) {
    auto animation = go->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    for (const auto& name : names)
        if (auto clip = Clip(name)) animation->AddClip(clip, name);
    return animation;
}

// One googly eye rig: the white, the pupil in front of it and the two lids (hanging from the eye's
// top and standing on its bottom; their height scale closes them, 1 covering half the eye).
Ref<TitleEyeController> EyeRig(const Ref<GameObject>& parent, const std::string& name, Vector3 at, bool sleepy) {
    auto rig = Child(parent, name, at);
    rig->SetActive(false);
    auto eyes = rig->AddComponent<TitleEyeController>();
    eyes->isSleepy = sleepy;
    PlaceLabProp(rig, "TitleEyeWhite", Vector3(0.0f));
    auto pupil = PlaceLabProp(rig, "TitleEyePupil", {0.0f, 0.0f, -0.06f});
    pupil->SetName("Pupil");
    eyes->eyes.push_back(pupil->transform());
    auto upper = PlaceLabProp(rig, "TitleEyeLid", {0.0f, 0.3f, -0.02f});
    upper->SetName("UpperLid");
    upper->transform()->SetLocalScale({1.0f, sleepy ? 0.45f : 0.05f, 1.0f});
    auto lower = PlaceLabProp(rig, "TitleEyeLid", {0.0f, -0.3f, -0.02f});
    lower->SetName("LowerLid");
    lower->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    lower->transform()->SetLocalScale({1.0f, 0.05f, 1.0f});
    eyes->upperLids.push_back(upper->transform());
    eyes->lowerLids.push_back(lower->transform());
    return eyes;
}

// A part of the logo a finger plays with: a holder placing and sizing it, the model under it with
// its four clips and the box its touches are tested against.
Ref<LogoInteractiveObject> Interactive(const Ref<GameObject>& parent, const std::string& name, const char* model,
                                       const char* clips, Vector3 at, float size, Vector3 box, float tilt) {
    auto holder = Child(parent, name + "Holder", at);
    holder->transform()->SetLocalScale(Vector3(size));
    holder->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, tilt));
    auto go = PlaceLabProp(holder, model, Vector3(0.0f));
    go->SetName(name);
    const std::string kind = clips;
    AddClips(go, {kind + "Idle", kind + "TouchDown", kind + "TouchUp", kind + "TouchOut"});
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(box);
    collider->SetCenter({0.0f, box.y * 0.5f, 0.0f});
    auto object = go->AddComponent<LogoInteractiveObject>();
    object->collider = collider;
    object->idleClip = kind + "Idle";
    object->onTouchDownClip = kind + "TouchDown";
    object->onTouchUpClip = kind + "TouchUp";
    object->onTouchOutClip = kind + "TouchOut";
    return object;
}

Ref<UiAnimationCurveButton> PlayButton(const Ref<engine::Camera>& ui, int uiLayer) {
    auto button = Child(ui->gameObject(), "PlayButton", {0.0f, -3.0f, 5.0f});
    button->SetLayer(uiLayer);
    // (the scripted sessions' "@PlayButton")
    button->SetTag("PlayButton");
    auto graphics = PlaceLabProp(button, "TitlePlayButton", Vector3(0.0f));
    graphics->SetName("Graphics");
    graphics->SetLayer(uiLayer);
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

// Play's sound: on an object of its own at the top of the scene, so that it sounds on into the
// loader.
Ref<SoundOverScenes> PlayButtonSound() {
    auto clip = LoadSoundClip(kPlayButtonClip);
    if (!clip) {
        engine::Debug::LogWarning(std::string("[Title] No sound ") + kPlayButtonClip + " in the game's content");
        return nullptr;
    }
    auto go = GameObject::Create("PlayButtonSound");
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetVolume(0.9f);
    auto sound = go->AddComponent<SoundOverScenes>();
    sound->source = source;
    sound->duration = clip->length() + 0.1f;
    return sound;
}

void AssembleTitle(const Ref<GameObject>& root) {
    const int uiLayer = SceneLayer("UI", 5);
    auto services = Child(root, "FrameServices");
    services->SetActive(false);
    services->AddComponent<UpdateManager>();
    services->AddComponent<TouchSystem>();
    AddSoundPlayer(*services);

    auto main = CoverCamera(root, kTitleSky, {0.0f, 2.4f, -15.0f});
    // Upright, a wider view the narrower the screen: the logo with its flowers and leaves across it.
    UprightLayout::FitViewAcross(main, 58.0f, 40.0f);
    AddTouchLibrary(*services, main);
    auto titleCamera = main->gameObject()->AddComponent<TitleCamera>();
    titleCamera->_anim = AddClips(main->gameObject(), {TitleCamera::kIntroClip, TitleCamera::kLoopClip});
    titleCamera->Step(0.0f);

    AddSceneSun(root, engine::Color(0.6f, 0.55f, 0.5f, 1.0f));

    // The logo: the flask with the sprout on it and the googly eyes on its front, a potted flower
    // on each side, on a green ribbon. It pops up from nothing.
    auto logoObject = Child(root, "Logo", {0.0f, 0.2f, 0.0f});
    logoObject->SetActive(false);
    auto logo = logoObject->AddComponent<Logo>();
    logo->animation = AddClips(logoObject, {Logo::_introAnim, Logo::_bumpAnim});
    PlaceLabProp(logoObject, "TitleLogoFlask", {0.0f, -1.3f, 0.0f});
    PlaceLabProp(logoObject, "TitleLogoBanner", {0.0f, -1.45f, -0.9f});
    // (the sprout is the scripted sessions' "@TitleSprout")
    Interactive(logoObject, "Sprout", "TitleLogoSprout", "Sprout", {0.0f, 0.58f, 0.0f}, 1.0f, {0.6f, 0.75f, 0.3f}, 0.0f)
        ->gameObject()
        ->SetTag("TitleSprout");
    Interactive(logoObject, "FlowerLeft", "TitleLogoFlower", "Flower", {-1.55f, -1.3f, -0.1f}, 1.25f,
                {0.5f, 0.95f, 0.4f}, 6.0f);
    Interactive(logoObject, "FlowerRight", "TitleLogoFlower", "Flower", {1.55f, -1.3f, -0.1f}, 1.25f,
                {0.5f, 0.95f, 0.4f}, -6.0f);
    auto leftEye = EyeRig(logoObject, "EyesLeft", {-0.32f, -0.12f, -0.8f}, false);
    auto rightEye = EyeRig(logoObject, "EyesRight", {0.32f, -0.12f, -0.8f}, true);

    // The leaves round the logo, shown as the title begins.
    auto leaves = Child(root, "IntroPlane", {0.0f, 0.2f, 0.6f});
    constexpr float kLeafTurns[] = {20.0f, 75.0f, 140.0f, 200.0f, 255.0f, 320.0f};
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(kLeafTurns[i]);
        auto leaf = PlaceLabProp(leaves, "TitleLeaf", {2.4f * std::cos(a), 1.5f * std::sin(a), 0.0f});
        leaf->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, kLeafTurns[i] + 90.0f));
    }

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
    controller->mainAudioLoop = LoadSoundLoop("mainAudioLoop");
    controller->leafFadeAudio = LoadSoundEffect("leafFadeAudio");
    controller->playButtonSound = PlayButtonSound();

    logoObject->SetActive(true);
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
    // The content description's hooks: texts, portrait and four-bone skinning while the game is in.
    ShellBridge::InstallContentHooks();
    UpdatePriorityHub::RegisterManagedType<TitleController>();
    Register(TitleScenes::kIntro, &AssembleIntro);
    Register(TitleScenes::kTitle, &AssembleTitle);
    Register(TitleScenes::kLoader, &AssembleLoader);
}

} // namespace Gruvio
