// The workshop's scenes, built in code:
//   intro       the intro's controller and a calm backdrop; it moves on to "MenuScene"
//   MenuScene   built by the menu (MenuScene.h), which registers it itself
//   MainScene   the level on the island: "WorldHolder" at the origin, "ColorSettings",
//               "TouchController", "ToolController", "LevelStart", "ScreenShotCamera" and the back
//               button "QuitButton" (held back until the opening has made a character active)
//
// [SECTION] Shared pieces
// [SECTION] Intro
// [SECTION] Main scene
// [SECTION] Navigation and registration
#include "games/inventions/scenes/GameScenes.h"

#include "games/inventions/scenes/BackButton.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/LogHandler.h"
#include "games/inventions/kit/StartupHelpers.h"
#include "games/inventions/scenes/Fish.h"
#include "games/inventions/scenes/IntroSceneController.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/MainSceneAssembly.h"
#include "games/inventions/scenes/OlderListing.h"
#include "games/inventions/scenes/SceneControllers.h"
#include "games/inventions/scenes/SelectionCircle.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Tinkra {

using engine::GameObject;
using engine::Ref;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// Sky over the water, warm and calm.
constexpr engine::Color kSky{0.62f, 0.83f, 0.93f, 1.0f};

using GamesKit::SceneBuilding::Child;
using GamesKit::SceneBuilding::VertexColourMaterial;

// An asset of the game's scope by its scoped path; null (logged) when there is none.
template <class T>
Ref<T> ScopedArt(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        asset = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
    if (!asset) engine::Debug::LogWarning("Workshop art missing: " + scopedPath);
    return asset;
}

// A model of the game's art, drawn in its vertex colours; a missing one leaves the object bare.
Ref<GameObject> Drawn(const Ref<GameObject>& root, const std::string& name, const std::string& art) {
    auto go = Child(root, name);
    if (auto mesh = ScopedArt<engine::Mesh>(art)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColourMaterial());
    }
    return go;
}

// Where the fish falls back into the sea, in its own space: its "Jump" clip leaps 3 units ahead
// from where it stands a little under the water line, breaking the surface again about 2.8 on.
constexpr engine::Vector3 kFishLanding{0.0f, 0.1f, 2.8f};

// The island, its sea and the fish that leaps around it, under a warm afternoon sun.
void AddIslandProps(const Ref<GameObject>& root) {
    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(50.0f, -30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.88f, 1.0f));
    light->SetIntensity(1.0f);
    Drawn(root, "Island", "Models/island.mesh");
    Drawn(root, "Water", "Models/water.mesh");
    auto model = ScopedArt<engine::SkinnedModel>("Models/fish.mesh");
    if (!model) return;
    auto fish = model->Instantiate(VertexColourMaterial());
    fish->SetName("Fish");
    fish->transform()->SetParent(root->transform(), false);
    fish->transform()->SetPosition({0, -5, 0});
    auto leaper = fish->AddComponent<Scripts::Fish>();
    leaper->timeBeforeDeath = 0.5f;
    leaper->AddSplash(kFishLanding);
    if (auto renderer = fish->GetComponent<engine::Renderer>()) {
        leaper->fishRenderer = renderer.get();
        renderer->SetEnabled(false); // under water until its first leap
    }
}

// The ring and heading arrow under the character the opening flies to, in a warm golden yellow
// that stands out from the meadow, from painted ground and from the orange ball.
void AddSelectionRing(const Ref<GameObject>& root, GameObject* character) {
    if (!character) return;
    auto ring = Drawn(root, "SelectionRing", "Models/selection_ring.mesh");
    auto arrow = Drawn(ring, "SelectionArrow", "Models/selection_arrow.mesh");
    auto circle = ring->AddComponent<Scripts::SelectionCircle>();
    circle->rootbone = character->transform().get();
    circle->ring = ring->transform().get();
    circle->arrow = arrow->transform().get();
    circle->ringrenderer = ring->GetComponent<engine::MeshRenderer>().get();
    circle->arrowrenderer = arrow->GetComponent<engine::MeshRenderer>().get();
    circle->charactercolor = engine::Color(1.0f, 0.8f, 0.3f, 1.0f);
    circle->verticalOffset = 0.05f;
}

Ref<engine::Camera> SceneCamera(const Ref<GameObject>& root, engine::Vector3 at, engine::Vector3 euler) {
    auto go = Child(root, "Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(engine::Quat::Euler(euler));
    auto cam = go->AddComponent<engine::Camera>();
    cam->SetFieldOfView(45.0f);
    cam->SetNearClipPlane(0.3f);
    cam->SetFarClipPlane(400.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(kSky);
    return cam;
}

// [SECTION] Intro ------------------------------------------------------------------------------------

void BuildIntro() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::Intro);
    // The game's start-up settings: the log hook and the frame rate.
    auto startup = Child(root, "Startup");
    startup->AddComponent<Scripts::Utilities::LogHandlerInitializer>();
    startup->AddComponent<Scripts::Utilities::SetTargetFPS>();
    auto controller = root->AddComponent<Scripts::PipkinContent::IntroSceneController>();
    // The menu is looked up in the game's scoped scene map as the intro leaves: the shell may
    // build the intro before it has loaded the game's scope.
    auto* intro = controller.get();
    controller->DidTransitionIn +=
        [intro](const Ref<VumoNavigation::SceneController>&, const Ref<VumoNavigation::SceneTransition>&) {
            if (intro->NextScene().IsEmpty()) intro->SetNextScene(ScopedScene(SceneNames::Menu));
        };
    controller->SetNextScene(ScopedScene(SceneNames::Menu));
    SceneCamera(root, {0, 20, 50}, {30, 180, 0});
}

// [SECTION] Main scene --------------------------------------------------------------------------------

void BuildMain() {
    auto root = GameObject::Create(SceneNames::Main);
    root->AddComponent<Scripts::MainSceneController>();
    auto camera = SceneCamera(root, {0, 20, 50}, {310, 0, 0});
    AddIslandProps(root);
    // The world's chunks stand under it, and the store assumes it at the origin.
    auto worldHolder = Child(root, "WorldHolder");
    auto colorSettings = Child(root, "ColorSettings");
    auto touchController = Child(root, "TouchController");
    auto toolController = Child(root, "ToolController");
    auto screenShot = Child(root, "ScreenShotCamera");
    auto back = Child(root, "QuitButton");
    back->SetActive(false);
    // The level start wakes once the scene's parts are in, as it reads them when it wakes.
    auto levelStartObject = Child(root, "LevelStart");
    levelStartObject->SetActive(false);
    auto levelStart = levelStartObject->AddComponent<Scripts::LevelStart>();
    levelStart->mainCamera = camera.get();
    levelStart->backButton = back.get();
    if (sceneContents().main) sceneContents().main(root.get());
    else
        Scripts::AssembleMainScene({root, camera->gameObject(), worldHolder, colorSettings, touchController,
                                    toolController, screenShot, back, levelStart.get()});
    AddSelectionRing(root, levelStart->selectedCharacter);
    levelStartObject->SetActive(true);
}

// [SECTION] Navigation and registration -----------------------------------------------------------------

void RegisterGameScene(std::string_view name, void (*build)()) {
    engine::SceneManager::RegisterScene(ScenePath(name), [build](engine::Scene) { build(); });
}

} // namespace

SceneContents& sceneContents() {
    static SceneContents contents;
    return contents;
}

namespace {
const bool kSceneContentsReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "scenes: their added contents", [] { sceneContents() = {}; });
} // namespace

std::string ScenePath(std::string_view name) {
    return "Assets/Games/Tinkra/Content/_Scenes_/" + std::string(name) + SceneNames::kSceneExtension;
}

VumoCore::Scenes::SceneReference ScopedScene(std::string_view name) {
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(name) + SceneNames::kSceneExtension);
}

bool NavigateToGameScene(std::string_view name) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    const auto scene = ScopedScene(name);
    if (!navigator || navigator->IsBusy() || scene.IsEmpty()) return false;
    navigator->NavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
    return true;
}

void RegisterInventionsScenes() {
    // The fish's "Jump" clip ends with this event (clip events reach their object's components
    // through the clip player's own table).
    engine::AnimationEventHandlers::Register("JumpOver", &Scripts::Fish::JumpOver);
    // The main scene's back button, tapped through the interface camera.
    engine::MessageTable::Register("OnClick", &Scripts::MainScene::BackButton::OnClick);
    // The older level listing's buttons, wherever a scene places them.
    engine::MessageTable::Register("OnClick", &Scripts::StartScene::LoadLevelButton::OnClick);
    engine::MessageTable::Register("OnClick", &Scripts::StartScene::ShowGridButton::OnClick);
    RegisterGameScene(SceneNames::Intro, &BuildIntro);
    RegisterGameScene(SceneNames::Main, &BuildMain);
}

} // namespace Tinkra
