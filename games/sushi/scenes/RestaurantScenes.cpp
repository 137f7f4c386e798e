// The three scenes, built in code (see the header).
//
// [SECTION] Shared pieces
// [SECTION] The entry scene
// [SECTION] The loader
// [SECTION] The restaurant
// [SECTION] Registration
#include "games/sushi/scenes/RestaurantScenes.h"

#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/InterfaceAssembly.h"
#include "games/sushi/scenes/Loader.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationManager.h"

#include "games/kit/DedozaZazad.h"

#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// [SECTION] Shared pieces --------------------------------------------------------------------------

std::string ScenePath(std::string_view name) { return std::string(Scenes::kFolder) + std::string(name) + ".scene"; }

void SwitchGameScene(GameObject& from, const std::string& sceneName) {
    engine::SceneManager::LoadScene(ScenePath(sceneName), engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync(from.scene());
}

namespace {

Ref<GameObject> AddChild(const Ref<GameObject>& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A flat coloured board (a quad facing the camera), the placeholder of a model still to come.
Ref<engine::Material> AddBoard(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float width,
                               float height, engine::Color color) {
    auto board = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    board->SetName(name);
    board->transform()->SetParent(parent->transform(), false);
    board->transform()->SetLocalPosition(at);
    board->transform()->SetLocalScale({width, height, 1.0f});
    // Turned to face the view, which looks along -z.
    board->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(color);
    board->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return material;
}

Ref<engine::Camera> AddCamera(const Ref<GameObject>& parent, Vector3 at, engine::Color background) {
    auto go = AddChild(parent, "Main Camera", at);
    go->SetTag("MainCamera");
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.0f);
    return camera;
}

} // namespace

// [SECTION] The entry scene ------------------------------------------------------------------------

void MainSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                 const Ref<VumoNavigation::SceneTransition>& transition) {
    VumoNavigation::SceneController::OnSceneDidTransitionIn(sceneController, transition);
    _transitionedIn = true;
}

void MainSceneController::Update() {
    // Hosted, the loader comes once the navigator has shown this scene; opened on its own, at once.
    if (!_loaderAsked && (_transitionedIn || !VumoNavigation::SceneNavigator::ExistingInstance())) BringLoaderIn();
}

void MainSceneController::BringLoaderIn() {
    _loaderAsked = true;
    engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader), engine::LoadSceneMode::Additive);
}

void BuildEntryScene() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create("MainSceneController");
    // A plain black screen under the loader until it comes.
    auto camera = AddCamera(root, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    camera->gameObject()->SetTag("Untagged");
    camera->SetDepth(-10.0f);
    root->AddComponent<MainSceneController>();
}

// [SECTION] The loader -----------------------------------------------------------------------------

void BuildLoaderScene() {
    auto root = GameObject::Create("Loader");
    auto camera = AddCamera(root, {0.0f, 0.0f, -6.0f}, FadeQuad::lastFadeColor);
    auto character = AddChild(root, "LoaderCharacter");
    auto body = AddBoard(character, "Body", {0.0f, 0.0f, 0.0f}, 1.6f, 1.6f, {1, 1, 1, 1});
    auto eyes = AddChild(character, "Eyes", {0.0f, 0.25f, -0.05f});
    // Both eyes share one material, so one tint colours them.
    auto eyesMaterial = AddBoard(eyes, "EyeLeft", {-0.35f, 0.0f, 0.0f}, 0.22f, 0.32f, {0, 0, 0, 1});
    AddBoard(eyes, "EyeRight", {0.35f, 0.0f, 0.0f}, 0.22f, 0.32f, {0, 0, 0, 1});
    eyes->transform()->GetChild(1)->gameObject()->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(eyesMaterial);
    auto rotate = root->AddComponent<RotateObjects>();
    rotate->objects = {character->transform()};
    rotate->speeds = {{0.0f, 0.0f, 90.0f}};
    auto loader = root->AddComponent<LoaderController>();
    loader->mainCamera = camera;
    loader->bodyMaterial = body;
    loader->eyesMaterial = eyesMaterial;
}

// [SECTION] The restaurant -------------------------------------------------------------------------

namespace {

struct StationPlace {
    StationType type;
    engine::Color color;
};
// The row, door first; then the bench's sub-stations.
constexpr StationPlace kMainRow[] = {
    {StationType::Door, {0.55f, 0.36f, 0.22f, 1.0f}},
    {StationType::Serving, {0.93f, 0.78f, 0.52f, 1.0f}},
    {StationType::Fridge, {0.72f, 0.88f, 0.95f, 1.0f}},
    {StationType::FoodPreparation, {0.86f, 0.66f, 0.46f, 1.0f}},
    {StationType::PlatePresentation, {0.95f, 0.9f, 0.82f, 1.0f}},
};
constexpr StationPlace kSubStations[] = {
    {StationType::Cutting, {0.8f, 0.6f, 0.4f, 1.0f}},      {StationType::HotPlate, {0.35f, 0.35f, 0.38f, 1.0f}},
    {StationType::RollMat, {0.62f, 0.78f, 0.45f, 1.0f}},   {StationType::RiceShaping, {0.97f, 0.97f, 0.93f, 1.0f}},
    {StationType::FoodShaping, {0.9f, 0.55f, 0.5f, 1.0f}},
};
constexpr float kSubStationsY = 30.0f;
constexpr engine::Color kWall{0.98f, 0.9f, 0.78f, 1.0f};

Station* AddStation(const Ref<GameObject>& parent, const StationPlace& place, Vector3 at, StationSetupType setup) {
    auto go = AddChild(parent, std::string("Station") + ToString(place.type), at);
    auto station = go->AddComponent<Station>();
    station->type = place.type;
    station->setupType = setup;
    station->hasTouchCollider = true;
    // Wide enough for the whole view a station shows, so a press anywhere on the kitchen may slide.
    station->touchBounds =
        engine::Bounds(at + Vector3(0.0f, 0.5f, -0.5f), {Scenes::kStationSpacing * 3.0f, 12.0f, 1.0f});
    // The station's furniture: its back board and its counter.
    AddBoard(go, "Back", {0.0f, 1.0f, -1.0f}, 4.6f, 3.0f, place.color);
    AddBoard(go, "Counter", {0.0f, -1.2f, -0.5f}, 5.4f, 1.0f,
             {place.color.r * 0.7f, place.color.g * 0.7f, place.color.b * 0.7f, 1.0f});
    return station.get();
}

// The shell's round home button, top left; it leaves the restaurant.
void AddHomeButton(const Ref<GameObject>& root) {
    auto canvasObject = AddChild(root, "Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto buttonObject = AddChild(canvasObject, "HomeButton");
    auto rect = buttonObject->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({70, -70});
    auto face = buttonObject->AddComponent<VumoUI::MeshGraphic>();
    face->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    face->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    face->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    face->SetMesh(engine::Resources::Load<engine::Mesh>("PipkinProject/HomeButton"));
    if (!face->Mesh()) engine::Debug::LogWarning("[Restaurant] No home button picture");
    auto button = buttonObject->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    button->onClick().AddListener([] {
        if (auto game = Game::Instance()) game->ExitFromContent();
    });
}

} // namespace

void BuildRestaurantScene() {
    auto root = GameObject::Create("Restaurant");
    auto game = root->AddComponent<Game>();

    auto touchObject = AddChild(root, "TouchManager");
    auto touch = touchObject->AddComponent<GamesKit::Zuduze::DedozaZazad>();
    touch->proxyKind = GamesKit::Zuduze::DedozaZazad::ProxyKind::Touch;
    touch->policy = MarokiTouchPolicy();

    // The view: the pivot the stations' manager slides, with the camera and its fade on it.
    auto pivot = AddChild(root, "StationPivot");
    // The view looks along -z, so the row's first station (the door) stands at the largest x, on
    // the screen's left, and a finger's slide to the right brings the station before into view.
    auto camera = AddCamera(pivot, {0.0f, 0.6f, 8.0f}, kWall);
    camera->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto fade = camera->gameObject()->AddComponent<FadeQuad>();
    fade->startColor = {0.0f, 0.0f, 0.0f, 1.0f};
    touch->MainCamera = camera;

    auto kitchen = AddChild(root, "Kitchen");
    std::vector<Station*> stations;
    for (size_t i = 0; i < std::size(kMainRow); ++i)
        stations.push_back(AddStation(kitchen, kMainRow[i], {-Scenes::kStationSpacing * static_cast<float>(i), 0, 0},
                                      StationSetupType::MainStation));
    for (size_t i = 0; i < std::size(kSubStations); ++i)
        stations.push_back(AddStation(kitchen, kSubStations[i],
                                      {-Scenes::kStationSpacing * static_cast<float>(i), kSubStationsY, 0},
                                      StationSetupType::SubStation));

    auto manager = pivot->AddComponent<StationManager>();
    manager->startingStation = StationType::FoodPreparation;
    manager->stations = stations;
    manager->stationGroups = {std::make_shared<StationGroup>(), std::make_shared<StationGroup>()};
    manager->stationGroups[0]->navigationBarEnabled = true;
    manager->stationGroups[1]->showBackButton = true;
    manager->stationGroups[1]->matchStation = true;
    game->stationManager = manager.get();

    AssembleInterface(root, camera, *manager);
    AssembleFood(root, camera, *manager);
    AddHomeButton(root);
}

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterSushiScenes() {
    engine::ExecutionOrder::SetAwake<Game>(-100);
    engine::TypeRegistry::Register<Game>();
    engine::TypeRegistry::Register<GameController>();
    engine::TypeRegistry::Register<LoaderController>();
    engine::TypeRegistry::Register<RotateObjects>();
    engine::TypeRegistry::Register<MainSceneController>();
    engine::TypeRegistry::Register<FadeQuad>();
    engine::TypeRegistry::Register<Station>();
    engine::TypeRegistry::Register<StationManager>();
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kEntry), [](engine::Scene) { BuildEntryScene(); });
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kLoader), [](engine::Scene) { BuildLoaderScene(); });
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kRestaurant), [](engine::Scene) { BuildRestaurantScene(); });
}

} // namespace Maroki
