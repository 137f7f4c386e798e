// The animal doctor's scenes, built in code, and the interface camera the game controller makes.
//
// [SECTION] Shared pieces
// [SECTION] The interface camera
// [SECTION] Scenes
// [SECTION] Registration
#include "games/animal_doctor/scenes/GameScenes.h"

#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/systems/Intro.h"
#include "games/animal_doctor/systems/PauseHandler.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

namespace Pawlo {

using engine::GameObject;
using engine::Ref;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// The root of a scene of the game: the navigator files the scene by it.
class DoctorSceneController : public VumoNavigation::SceneController {};

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

Ref<engine::Material> Flat(const char* shader, const engine::Color& colour) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    material->SetColor(colour);
    return material;
}

// A flat square of that colour, `size` units wide.
Ref<GameObject> Square(const Ref<GameObject>& parent, const std::string& name, const engine::Color& colour, float size,
                       const char* shader = "Unlit/Color") {
    auto go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    go->SetName(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalScale({size, size, 1.0f});
    if (auto renderer = go->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(Flat(shader, colour));
    return go;
}

Ref<engine::AudioClip> ScopedClip(const std::string& name) {
    Ref<engine::AudioClip> clip;
    for (const char* extension : {".wav", ".aiff"}) {
        if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Audio/" + name + extension))
            clip = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference)
                       ->assetAs<engine::AudioClip>();
        if (clip) break;
    }
    return clip;
}

Ref<engine::Camera> SceneCamera(const Ref<GameObject>& root, const engine::Color& background) {
    auto go = Child(root, "Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
}

Ref<engine::AnimationClip> Slide(const std::string& name, float fromY, float toY, float length) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetCurve("", "localPosition.y", engine::AnimationCurve::Linear(0.0f, fromY, length, toY));
    clip->SetLength(length);
    return clip;
}

// A button on an inactive object, given its round pick area and a face, woken by the caller.
template <class T>
Ref<T> Button(const Ref<GameObject>& parent, const std::string& name, const engine::Color& colour,
              GUI_Element::VerticalAlignmentType vertical, GUI_Element::HorizontalAlignmentType horizontal,
              engine::Vector3 offset) {
    auto go = Child(parent, name);
    go->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    Square(go, name + "Face", colour, 1.0f);
    auto button = go->AddComponent<T>();
    button->VerticalAlignment = vertical;
    button->HorizontalAlignment = horizontal;
    button->Offset = offset;
    return button;
}

Ref<GUI_Button_Home> HomeButton(const Ref<GameObject>& root) {
    // (the way out is put back with the game's statics on every exit)
    GUI_Button_Home::leaveGame = &ShellBridge::LeaveGame;
    auto home = Button<GUI_Button_Home>(root, "HomeButton", {0.98f, 0.62f, 0.33f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Top,
                                        GUI_Element::HorizontalAlignmentType::Left, {90.0f, -90.0f, 0.0f});
    home->gameObject()->SetActive(true);
    return home;
}

Ref<GUI_Button_Back> BackButton(const Ref<GameObject>& root, const char* to, GUI_Controller::TransitionType type) {
    auto back = Button<GUI_Button_Back>(root, "BackButton", {0.55f, 0.78f, 0.95f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Top,
                                        GUI_Element::HorizontalAlignmentType::Right, {-90.0f, -90.0f, 0.0f});
    back->LoadLevelName = to;
    back->TransitionType = type;
    back->gameObject()->SetActive(true);
    return back;
}

// [SECTION] The interface camera -------------------------------------------------------------------

Ref<GameObject> Curtain(const Ref<GameObject>& camera, const std::string& name, const engine::Color& colour) {
    auto curtain = Child(camera, name);
    Square(curtain, name + "Cloth", colour, 14.0f);
    auto animation = curtain->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(Slide("Close", 15.0f, -5.1f, 1.0f), "Close");
    animation->AddClip(Slide("Open", -5.1f, 15.0f, 1.0f), "Open");
    animation->SetClip(animation->GetClip("Close"));
    curtain->transform()->SetLocalPosition({0.0f, 15.0f, 2.0f});
    return curtain;
}

Ref<engine::AudioSource> Source(const Ref<GameObject>& camera, const std::string& name, float volume) {
    auto source = Child(camera, name)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    return source;
}

Ref<GameObject> BuildInterfaceCamera() {
    auto go = GameObject::Create("GUICamera");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, 100.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetDepth(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    auto gui = go->AddComponent<GUI_Controller>();
    gui->curtainClean = Curtain(go, "CurtainClean", {0.86f, 0.36f, 0.38f, 1.0f});
    gui->curtainStars = Curtain(go, "CurtainStars", {0.22f, 0.24f, 0.52f, 1.0f});
    gui->curtainClouds = Curtain(go, "CurtainClouds", {0.7f, 0.86f, 0.98f, 1.0f});
    auto white = Square(go, "WhitePlane", {1.0f, 1.0f, 1.0f, 1.0f}, 30.0f);
    white->transform()->SetLocalPosition({0.0f, 0.0f, 1.5f});
    white->SetActive(false);
    gui->WhitePlane = white;
    auto fade = Square(go, "FadePlane", {1.0f, 1.0f, 1.0f, 0.0f}, 30.0f, "Vumo/Transparent Color");
    fade->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    fade->SetActive(false);
    gui->FadePlane = fade->GetComponent<engine::MeshRenderer>();
    gui->GUI_SoundSource = Source(go, "GUISound", 1.0f);
    gui->Music_SoundSource = Source(go, "Music", 0.5f);
    gui->Music_Intro_SoundSource = Source(go, "MusicIntro", 0.5f);
    gui->Music_JingleSource = Source(go, "Jingle", 1.0f);
    gui->WaitingRoomMusic = ScopedClip("WaitingRoomMusic");
    gui->MinigameMusic = ScopedClip("MinigameMusic");
    gui->MinigameMusicIntro = ScopedClip("MinigameMusicIntro");
    gui->Jingle = ScopedClip("Jingle");
    gui->WakerKlocken = ScopedClip("WakerKlocken");
    gui->Snore = ScopedClip("Snore");
    gui->GardinCloseSound = ScopedClip("CurtainClose");
    gui->GardinOpenSound = ScopedClip("CurtainOpen");
    GUI_Element::interfaceCamera = [] { return GUI_Controller::GUICamera; };
    go->SetActive(true);
    return go;
}

// [SECTION] Scenes ---------------------------------------------------------------------------------

Ref<GameObject> SceneRoot(const char* name) {
    auto root = GameObject::Create(name);
    root->AddComponent<DoctorSceneController>();
    return root;
}

VumoCore::Scenes::SceneReference ScopedScene(const std::string& name) {
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(name + GUI_Controller::kSceneExtension);
}

void BuildIntro() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::Intro);
    auto controller = root->AddComponent<PipkinContent::IntroSceneController>();
    // The shell may build the intro before it has loaded the game's scope: the menu is looked up
    // again as the intro leaves.
    auto* intro = controller.get();
    controller->DidTransitionIn +=
        [intro](const Ref<VumoNavigation::SceneController>&, const Ref<VumoNavigation::SceneTransition>&) {
            if (intro->NextScene().IsEmpty()) intro->SetNextScene(ScopedScene(SceneNames::Menu));
        };
    controller->SetNextScene(ScopedScene(SceneNames::Menu));
    root->AddComponent<Intro>();
    SceneCamera(root, {1.0f, 1.0f, 1.0f, 1.0f});
    auto game = Child(root, "GameController");
    game->SetActive(false);
    game->AddComponent<Game_Controller>()->GUICamera = &BuildInterfaceCamera;
    game->AddComponent<PauseHandler>();
    game->SetActive(true);
}

void BuildMenu() {
    auto root = SceneRoot(SceneNames::Menu);
    SceneCamera(root, {0.99f, 0.93f, 0.8f, 1.0f});
    auto play = Button<GUI_Button_Play>(root, "PlayButton", {0.45f, 0.8f, 0.45f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Center,
                                        GUI_Element::HorizontalAlignmentType::Middle, {0.0f, 0.0f, 0.0f});
    play->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    play->gameObject()->SetActive(true);
    HomeButton(root);
}

void BuildLoader() { SceneRoot(SceneNames::Loader); }

void BuildWaitingRoomStandIn() {
    auto root = SceneRoot(SceneNames::CharacterSelect);
    SceneCamera(root, {0.95f, 0.86f, 0.7f, 1.0f});
    HomeButton(root);
    BackButton(root, SceneNames::Menu, GUI_Controller::TransitionType::Fade);
}

void BuildTreatmentStandIn(const std::string& name) {
    auto root = SceneRoot(name.c_str());
    SceneCamera(root, {0.86f, 0.94f, 0.9f, 1.0f});
    HomeButton(root);
    BackButton(root, SceneNames::CharacterSelect, GUI_Controller::TransitionType::Curtain);
}

void Register(std::string_view name, std::function<void()> build) {
    engine::SceneManager::RegisterScene(ScenePath(name), [build = std::move(build)](engine::Scene) { build(); });
}

} // namespace

// [SECTION] Registration ---------------------------------------------------------------------------

std::string ScenePath(std::string_view name) {
    return "Assets/Games/Pawlo/Content/_Scenes_/" + std::string(name) + GUI_Controller::kSceneExtension;
}

void RegisterDoctorScenes() {
    Register(SceneNames::Intro, &BuildIntro);
    Register(SceneNames::Menu, &BuildMenu);
    Register(SceneNames::Loader, &BuildLoader);
    Register(SceneNames::CharacterSelect, &BuildWaitingRoomStandIn);
    for (const char* animal : SceneNames::kAnimals) {
        const std::string name = std::string(SceneNames::HealPrefix) + animal;
        Register(name, [name] { BuildTreatmentStandIn(name); });
    }
}

} // namespace Pawlo
