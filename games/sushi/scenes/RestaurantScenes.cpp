// The three scenes, built in code (see the header).
//
// [SECTION] Shared pieces
// [SECTION] The entry scene
// [SECTION] The loader
// [SECTION] The restaurant
// [SECTION] Registration
#include "games/sushi/scenes/RestaurantScenes.h"

#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/VeganFilter.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/interface/RotationButton.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/ScreenAdaptation.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/EffectsAssembly.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/InterfaceAssembly.h"
#include "games/sushi/scenes/Loader.h"
#include "games/sushi/scenes/PlaceCounter.h"
#include "games/sushi/scenes/PlaceCustomers.h"
#include "games/sushi/scenes/PlaceDeveloper.h"
#include "games/sushi/scenes/PlacePaths.h"
#include "games/sushi/scenes/PlacePhoto.h"
#include "games/sushi/scenes/PlacePlatingGuides.h"
#include "games/sushi/scenes/PlacePlatingStickers.h"
#include "games/sushi/scenes/PlaceRollMat.h"
#include "games/sushi/scenes/PlaceStationMaterials.h"
#include "games/sushi/scenes/PlaceStatistics.h"
#include "games/sushi/scenes/SceneConfiguration.h"
#include "games/sushi/scenes/SceneStartEditorConfiguration.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/scenes/StationToolsAssembly.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/Decorations.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationFoodSettings.h"
#include "games/sushi/stations/StationHubs.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/plating/PlatingFoodAccessory.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"
#include "games/kit/touch/DedozaZazad.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetBundle.h"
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
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// [SECTION] Shared pieces --------------------------------------------------------------------------

std::string ScenePath(std::string_view name) { return std::string(Scenes::kFolder) + std::string(name) + ".scene"; }

void SwitchGameScene(GameObject& from, const std::string& sceneName) {
    engine::SceneManager::LoadScene(ScenePath(sceneName), engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync(from.scene());
}

namespace {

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
    auto go = Child(parent, "Main Camera", at);
    go->SetTag("MainCamera");
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.0f);
    return camera;
}

// The fade's own camera: it sees nothing and clears nothing, and draws after every other camera
// and the screen's canvases, so its quad covers the interface too (the shell's transitions, deeper
// still, cover it in turn).
Ref<engine::Camera> AddFadeCamera(const Ref<GameObject>& root) {
    // Above the interface camera (10), below the shell's transitions (100).
    constexpr float kFadeCameraDepth = 50.0f;
    auto camera = Child(root, "FadeCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    camera->SetCullingMask(0);
    camera->SetOrthographic(true);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(1.0f);
    camera->SetDepth(kFadeCameraDepth);
    camera->SetCoversScreenOverlays(true);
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
    ShellBridge::InstallLayerMap();
    auto root = GameObject::Create("MainSceneController");
    // A plain black screen under the loader until it comes.
    auto camera = AddCamera(root, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    camera->gameObject()->SetTag("Untagged");
    camera->SetDepth(-10.0f);
    root->AddComponent<MainSceneController>();
    AssembleStartScreenAudio(root);
}

// [SECTION] The game's art -----------------------------------------------------------------------

namespace {

constexpr const char* kResources = "Assets/Games/Maroki/Content/_Resources_/";
// The kitchen's models are drawn this much larger than built.
constexpr float kArtScale = 2.0f;
// The floor the furniture stands on, below the view's eye.
constexpr float kFloor = -2.2f;

// An asset of the game by its key in the game's scope, or from the loaded bundles by its full
// path; none when neither has it.
template <class T>
Ref<T> GameArt(const std::string& key) {
    return GamesKit::LoadScopedOrBundledAsset<T>(key, kResources);
}

Ref<engine::Material> VertexColourMaterial() {
    return engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
}

Ref<engine::Material> TexturedMaterial(const std::string& texture, const char* shader = "Unlit/Texture") {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    if (auto t = GameArt<engine::Texture2D>("Textures/" + texture)) {
        t->SetWrapMode(engine::TextureWrapMode::Repeat);
        material->SetMainTexture(t);
    } else {
        engine::Debug::LogWarning("[Restaurant] No texture Textures/" + texture);
    }
    return material;
}

// One of the game's built data objects; none (logged) when it is not there.
template <class T>
Ref<T> BuiltData(const std::string& key) {
    auto data = GameArt<T>(key);
    if (!data) engine::Debug::LogWarning("[Restaurant] No " + key + "; the kitchen keeps its own values");
    return data;
}

// The model "Models/<name>.mesh" under the parent; an empty object of that name when the model is
// not there (logged), so the scene keeps its shape without its art.
Ref<GameObject> AddModel(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float scale,
                         const Ref<engine::Material>& material) {
    auto go = Child(parent, name, at);
    go->transform()->SetLocalScale(Vector3(scale));
    auto mesh = GameArt<engine::Mesh>("Models/" + name + ".mesh");
    if (!mesh) {
        engine::Debug::LogWarning("[Restaurant] No model Models/" + name + ".mesh");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A rigged model with its joints and clips; an empty object when it is not there.
Ref<GameObject> AddRig(const Ref<GameObject>& parent, const std::string& objectName, const std::string& name,
                       Vector3 at, Vector3 scale, const Ref<engine::Material>& material) {
    auto holder = Child(parent, objectName, at);
    holder->transform()->SetLocalScale(scale);
    auto model = GameArt<engine::SkinnedModel>("Models/" + name + ".mesh");
    if (!model) {
        engine::Debug::LogWarning("[Restaurant] No rigged model Models/" + name + ".mesh");
        return holder;
    }
    auto rig = model->Instantiate(material);
    rig->SetName(name + "Rig");
    rig->transform()->SetParent(holder->transform(), false);
    return holder;
}

Ref<engine::Transform> FindJoint(const Ref<GameObject>& holder, const std::string& joint) {
    for (auto& t : holder->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == joint) return t;
    return nullptr;
}

} // namespace

// [SECTION] The loader -----------------------------------------------------------------------------

void BuildLoaderScene() {
    auto root = GameObject::Create("Loader");
    auto camera = AddCamera(root, {0.0f, 0.0f, -6.0f}, FadeQuad::lastFadeColor);
    auto character = Child(root, "Character");
    auto loader = root->AddComponent<LoaderController>();
    loader->mainCamera = camera;
    // The maki roll, its eyes a model of their own so that one tint colours them.
    auto bodyMaterial = VertexColourMaterial();
    auto eyesMaterial = VertexColourMaterial();
    auto body = AddModel(character, "LoaderCharacter", {0.0f, -1.0f, 0.0f}, 2.2f, bodyMaterial);
    auto eyes = AddModel(character, "LoaderCharacterEyes", {0.0f, -1.0f, 0.0f}, 2.2f, eyesMaterial);
    if (body->GetComponent<engine::MeshRenderer>() && eyes->GetComponent<engine::MeshRenderer>()) {
        // The models carry their colours; the loader's colour tints them.
        loader->bodyBase = {1.0f, 1.0f, 1.0f, 1.0f};
        loader->eyesBase = {1.0f, 1.0f, 1.0f, 1.0f};
    } else {
        // Without its art, the character is drawn in boards.
        bodyMaterial = AddBoard(character, "Body", {0.0f, 0.0f, 0.0f}, 1.6f, 1.6f, {1, 1, 1, 1});
        auto eyesBoard = Child(character, "Eyes", {0.0f, 0.25f, 0.05f});
        eyesMaterial = AddBoard(eyesBoard, "EyeLeft", {-0.35f, 0.0f, 0.0f}, 0.22f, 0.32f, {0, 0, 0, 1});
        AddBoard(eyesBoard, "EyeRight", {0.35f, 0.0f, 0.0f}, 0.22f, 0.32f, {0, 0, 0, 1});
        eyesBoard->transform()->GetChild(1)->gameObject()->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
            eyesMaterial);
    }
    loader->bodyMaterial = bodyMaterial;
    loader->eyesMaterial = eyesMaterial;
    // It faces the view (which looks along +z here) and rolls about its face's axis.
    character->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto turn = character->AddComponent<RotateObjects>();
    turn->rotationAxis = {0.0f, 0.0f, 1.0f};
    turn->speed = 90.0f;
}

// [SECTION] The restaurant -------------------------------------------------------------------------

namespace {

using Nav = StationNavigationButtonType;
struct StationPlace {
    StationType type;
    engine::Color color;
    // What the corner arrows show on the screen's left and right at this station.
    Nav left = Nav::None, right = Nav::None;
};
// The row, door first, as the child sees it from left to right; then the bench's sub-stations.
constexpr StationPlace kMainRow[] = {
    {StationType::Door, {0.98f, 0.82f, 0.62f, 1.0f}, Nav::None, Nav::Fridge},
    {StationType::Serving, {0.99f, 0.88f, 0.7f, 1.0f}, Nav::Arrow, Nav::Fridge},
    {StationType::Fridge, {0.78f, 0.92f, 0.93f, 1.0f}, Nav::Arrow, Nav::Arrow},
    {StationType::FoodPreparation, {0.99f, 0.86f, 0.66f, 1.0f}, Nav::Fridge, Nav::Arrow},
    {StationType::PlatePresentation, {0.99f, 0.9f, 0.8f, 1.0f}, Nav::Arrow, Nav::None},
};
constexpr StationPlace kSubStations[] = {
    {StationType::Cutting, {0.96f, 0.84f, 0.66f, 1.0f}},     {StationType::HotPlate, {0.99f, 0.78f, 0.62f, 1.0f}},
    {StationType::RollMat, {0.84f, 0.93f, 0.72f, 1.0f}},     {StationType::RiceShaping, {0.97f, 0.95f, 0.86f, 1.0f}},
    {StationType::FoodShaping, {0.96f, 0.82f, 0.86f, 1.0f}},
};
constexpr float kSubStationsY = 30.0f;
// How far a sub-station's view looks down at its counter, in degrees.
constexpr float kSubStationPitch = -22.0f;
// How far the plating table's view looks down at its turntable, in degrees, and where its pose
// stands from the station: down and forward along the view's line (not along the row: the view
// stays on the station's place in it), so the camera comes to about six and a half units from the
// turntable and the spare stack beside it (on the screen's left) rather than nine. Closer still,
// a tap on a sticker just past its food's edge no longer reaches the sticker: the plating table's
// layout on the screen would want looking at again first.
constexpr float kPlatingTablePitch = -22.0f;
constexpr Vector3 kPlatingTableViewAt{0.0f, -1.05f, -2.6f};
constexpr engine::Color kWall{0.98f, 0.9f, 0.78f, 1.0f};
// The fade's colour of a zoom into each sub-station, and of the way back to the bench, while the
// built transitions hub is not at hand.
const std::pair<StationType, engine::Color> kZoomColors[] = {
    {StationType::Cutting, {0.99f, 0.8f, 0.45f, 1.0f}},    {StationType::HotPlate, {0.98f, 0.55f, 0.35f, 1.0f}},
    {StationType::RollMat, {0.55f, 0.8f, 0.45f, 1.0f}},    {StationType::RiceShaping, {0.98f, 0.96f, 0.9f, 1.0f}},
    {StationType::FoodShaping, {0.8f, 0.55f, 0.8f, 1.0f}}, {StationType::FoodPreparation, {0.6f, 0.42f, 0.72f, 1.0f}},
};

Ref<Station> MakeStation(const Ref<GameObject>& go, StationType type) {
    switch (type) {
    case StationType::Door: return go->AddComponent<DoorStation>();
    case StationType::FoodPreparation: return go->AddComponent<FoodPreparationStation>();
    case StationType::HotPlate: return go->AddComponent<FryingStation>();
    case StationType::RollMat: return go->AddComponent<RollingStation>();
    case StationType::PlatePresentation: return go->AddComponent<PlatingStation>();
    case StationType::Serving: return go->AddComponent<ServingStation>();
    case StationType::FoodShaping: return go->AddComponent<ShapingStation>();
    default: return go->AddComponent<Station>();
    }
}

Station* AddStation(const Ref<GameObject>& parent, const StationPlace& place, Vector3 at, StationSetupType setup,
                    const Ref<engine::Material>& art) {
    auto go = Child(parent, std::string("Station") + ToString(place.type), at);
    auto station = MakeStation(go, place.type);
    station->type = place.type;
    station->setupType = setup;
    station->hasTouchCollider = true;
    // The tray is of no use at the door (opened there, it would take the view to the fridge).
    if (place.type == StationType::Door) station->showTrayButton = false;
    // Wide enough for the whole view a station shows, so a press anywhere on the kitchen may slide.
    station->touchBounds =
        engine::Bounds(at + Vector3(0.0f, 0.5f, -0.5f), {Scenes::kStationSpacing * 3.0f, 12.0f, 1.0f});
    // The station's wall panel behind its furniture, and its own model (the models face +z, the
    // view looks along -z at them).
    AddBoard(go, "Back", {0.0f, 0.6f, -3.0f}, 7.0f, 4.6f, place.color);
    const bool sub = setup == StationSetupType::SubStation;
    auto model = AddModel(go, std::string("Station") + ToString(place.type), {0.0f, kFloor, sub ? 0.6f : -0.4f},
                          sub ? kArtScale * 1.7f : kArtScale, art);
    model->SetName("Model");
    // A station with a vegan look of its own (no fish on its furniture) shows it in vegan mode.
    if (auto meshFilter = model->GetComponent<engine::MeshFilter>()) {
        if (auto vegan = GameArt<engine::Mesh>(std::string("Models/Station") + ToString(place.type) + "Vegan.mesh")) {
            auto filter = model->AddComponent<VeganModeMeshFilter>();
            filter->veganMesh = vegan;
            filter->targetMeshFilter = meshFilter;
            filter->isVeganModeEnabled = [] { return Game::IsVeganModeEnabled(); };
        }
    }
    if (sub) {
        // A sub-station is seen from above its counter: its camera pose turns the view down.
        auto view = Child(go, "CameraSetup");
        view->transform()->SetLocalRotation(engine::Quat::Euler(kSubStationPitch, 0.0f, 0.0f));
        station->cameraSetup = view->transform();
        // The interface's back button leads out; the corner arrows do not show here.
        station->leftNavigationButton = station->rightNavigationButton = StationNavigationButtonType::None;
    } else {
        station->leftNavigationButton = place.left;
        station->rightNavigationButton = place.right;
        // The plating table's plate lies flat on its turntable: seen level it would be a thin line,
        // so this station's view turns down onto it as the sub-stations' views do.
        if (place.type == StationType::PlatePresentation) {
            auto view = Child(go, "CameraSetup", kPlatingTableViewAt);
            view->transform()->SetLocalRotation(engine::Quat::Euler(kPlatingTablePitch, 0.0f, 0.0f));
            station->cameraSetup = view->transform();
        }
    }
    auto plane = Child(go, "PhysicsPlane");
    station->physicsPlaneTransform = plane->transform();
    // The tables foods tumble on keep them inside the view.
    station->createPhysicalFoodLimit = sub || place.type == StationType::FoodPreparation;
    AuthorStationFoodSettings(*station);
    return station.get();
}

// The bench's five ways into the sub-stations, on its sockets, the first sub-station on the
// screen's left (the view looks along -z, so +x is the screen's left).
void FurnishBench(FoodPreparationStation& bench, const Ref<GameObject>& go, const Ref<engine::Material>& art) {
    AddModel(go, "Bench", {0.0f, kFloor, 0.6f}, kArtScale, art);
    for (int i = 0; i < 5; ++i) {
        const Vector3 socket{(1.2f - 0.6f * static_cast<float>(i)) * kArtScale, kFloor + 0.4f * kArtScale,
                             0.6f + 0.36f * kArtScale};
        const StationType type = kSubStations[i].type;
        // The button itself (its touch and clips) is the interface's; this is its place.
        AddRig(go, std::string("SelectStation") + ToString(type), "SelectStationButton", socket,
               Vector3(kArtScale * 1.1f), art);
        auto pivot = Child(go, std::string("ZoomTarget") + ToString(type), socket);
        StationEntrance entrance;
        entrance.stationType = type;
        entrance.zoomTargetPivot = pivot->transform();
        entrance.foodSpawnTransform = pivot->transform();
        bench.entrances.push_back(entrance);
    }
}

// The back wall behind the bench, whose ends widen out while the bench is current.
MagicBackgroundWall* AddMagicWall(const Ref<GameObject>& bench) {
    auto holder = AddRig(bench, "MagicWall", "MagicWall", {0.0f, kFloor, -2.4f}, {1.5f, 2.0f, 1.0f},
                         TexturedMaterial("MagicWall.png"));
    auto wall = holder->AddComponent<MagicBackgroundWall>();
    wall->leftJoint = FindJoint(holder, "leftJoint");
    wall->rightJoint = FindJoint(holder, "rightJoint");
    if (auto renderer = holder->GetComponentInChildren<engine::SkinnedMeshRenderer>()) wall->wallRenderer = renderer;
    wall->extendAmount = 3.0f;
    wall->extendDuration = 0.6f;
    return wall.get();
}

// A component on a switched-off object, set up and then woken with it (as the scene file would).
template <class T, class Setup>
void AddSleeping(const Ref<GameObject>& go, Setup setup) {
    const bool active = go->activeSelf();
    go->SetActive(false);
    setup(*go->AddComponent<T>());
    go->SetActive(active);
}

// Four ribbons hanging from the fan's blade tips, turning with it.
Ref<GameObject> AddFanRibbons(const Ref<GameObject>& fan) {
    auto ribbons = Child(fan, "FanRibbons");
    const engine::Color colours[] = {{0.93f, 0.36f, 0.33f, 1.0f},
                                     {1.0f, 0.83f, 0.35f, 1.0f},
                                     {0.36f, 0.76f, 0.72f, 1.0f},
                                     {0.96f, 0.63f, 0.25f, 1.0f}};
    const Vector3 tips[] = {{0.66f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.66f}, {-0.66f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.66f}};
    for (int k = 0; k < 4; ++k)
        GamesKit::SceneBuilding::Box(ribbons, "Ribbon", tips[k] + Vector3(0.0f, -0.17f, 0.0f), {0.05f, 0.3f, 0.012f},
                                     colours[k]);
    return ribbons;
}

// The gust's stand-in for the low-detail group: the same streak, painted still across the door,
// swaying a little.
Ref<GameObject> AddStillWind(const Ref<GameObject>& door, Vector3 at) {
    auto wisp = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    wisp->SetName("WindTrailStill");
    wisp->transform()->SetParent(door->transform(), false);
    wisp->transform()->SetPosition(at);
    wisp->transform()->SetLocalScale({1.8f, 0.22f, 1.0f});
    wisp->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    wisp->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        TexturedMaterial("WindTrail.png", "Unlit/Transparent"));
    auto sway = wisp->AddComponent<SinRotateObject>();
    sway->rotateInAxis = {0.0f, 0.0f, 1.0f};
    sway->rotationMagnitude = 3.0f;
    sway->moveSpeed = 0.8f;
    return wisp;
}

void AddDecorations(const Ref<GameObject>& root, const Ref<GameObject>& door, const Ref<GameObject>& serving,
                    const Ref<GameObject>& bench, const Ref<engine::Material>& art) {
    // The per-device art: the low-detail group (the quality filters' weak devices) gets a still wisp
    // for the gust and the small picture of the clouds; the recent chips get the fan's ribbons and
    // the large picture. Without the built filters every device gets the middle: the gust, no
    // ribbons, the usual picture.
    auto lowDetail = BuiltData<DeviceLockFilter>("Filters/LowDetail.asset");
    auto recentChip = BuiltData<DeviceLockFilter>("Filters/RecentAdreno.asset");
    auto clouds = engine::ScriptableObject::CreateInstance<ProxyTexture>();
    clouds->DefaultResTexture = "Textures/ScrollClouds";
    clouds->MediumResTexture = "Textures/ScrollCloudsSmall";
    clouds->mediumResFilter = lowDetail;
    clouds->HighResTexture = "Textures/ScrollCloudsLarge";
    clouds->highResFilter = recentChip;
    AddSleeping<TextureController>(root, [&](TextureController& c) { c.Textures = {clouds}; });

    // A pinwheel on the doorway, a fan over the bench.
    auto pinwheel = AddModel(door, "RotatorPinwheel", {2.2f, 1.0f, 0.2f}, 2.4f, art);
    auto spin = pinwheel->AddComponent<RotateObjects>();
    spin->rotationAxis = {0.0f, 0.0f, 1.0f}; // about its face's axis
    spin->speed = 120.0f;
    auto fan = AddModel(bench, "RotatorFan", {0.0f, 3.4f, -0.5f}, 2.4f, art);
    fan->AddComponent<RotateObjects>()->speed = 60.0f;
    AddSleeping<DeviceLock>(AddFanRibbons(fan), [&](DeviceLock& lock) {
        // No filter would keep them on every device: without it they stay away.
        lock.LockFilter = recentChip ? recentChip : engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
    });

    // A banner of clouds drifting over the door, swaying a little; its picture in the device's size.
    auto banner = AddModel(door, "ScrollingPlane", {0.0f, 2.2f, -2.0f}, 2.0f, TexturedMaterial("ScrollClouds.png"));
    if (auto renderer = banner->GetComponent<engine::MeshRenderer>()) {
        if (auto picture = clouds->GetTexture()) {
            picture->SetWrapMode(engine::TextureWrapMode::Repeat);
            renderer->sharedMaterial()->SetMainTexture(picture);
        }
        auto scroll = banner->AddComponent<ScrollTexture>();
        scroll->rend = renderer;
        scroll->scrollSpeed = {0.08f, 0.0f};
        banner->AddComponent<SetRenderQueue>()->renderQueue = 2010;
    }
    auto sway = banner->AddComponent<SinRotateObject>();
    sway->rotateInAxis = {0.0f, 0.0f, 1.0f};
    sway->rotationMagnitude = 2.0f;
    sway->moveSpeed = 1.2f;

    // A gust now and then across the door, from the view's left to its right.
    auto gust = Child(door, "WindTrail");
    auto trail = gust->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetWidthMultiplier(0.25f);
    trail->SetSharedMaterial(TexturedMaterial("WindTrail.png", "Unlit/Transparent"));
    auto wind = gust->AddComponent<WindTrail>();
    wind->trail = trail;
    wind->startPos = {door->transform()->position().x + 4.5f, 2.6f, -1.0f};
    wind->spred = {0.3f, 0.5f};
    wind->sinSpeed = 4.0f;
    wind->sinMagnitude = 0.25f;
    wind->windDuration = {1.6f, 2.4f};
    wind->windRepeatWaitTime = {2.0f, 4.0f};
    wind->loopCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    wind->loopInterval = {3.0f, 6.0f};
    wind->loopDuration = 1.2f;
    // The low-detail group sees the still wisp in the gust's place (and under its name).
    auto still = AddStillWind(door, wind->startPos + Vector3(-2.2f, 0.0f, 0.0f));
    AddSleeping<DeviceLockFilterSwitchObjects>(Child(door, "WindByDevice"), [&](DeviceLockFilterSwitchObjects& sw) {
        sw.baseTransform = gust->transform();
        sw.lockFilters = {{still->transform(), lowDetail}};
    });

    // The door the customers come in by, behind the serving counter.
    auto frame = AddModel(serving, "BackDoor", {2.2f, kFloor, -2.2f}, kArtScale, art);
    // The leaf reaches from its hinge along the model's -x once built.
    auto leaf = AddModel(frame, "BackDoorLeaf", {0.5f, 0.0f, 0.0f}, 1.0f, art);
    auto backDoor = frame->AddComponent<BackgroundDoor>();
    backDoor->door = leaf->transform();
    backDoor->openAngle = -80.0f;
    backDoor->openCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    backDoor->openDuration = 0.8f;
    backDoor->closeCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    backDoor->closeDuration = 0.6f;
}

void KeepCurve(engine::AnimationCurve& to, const engine::AnimationCurve& built) {
    if (built.keyCount() > 0) to = built;
}

// The fades' colours and the stations' food limits from the built hubs, and the zoom's curves
// from the curve hub (which is given back for the interface); without the built data the
// kitchen's own values stand.
Ref<AnimationCurveHub> ReadKitchenData(StationManager& manager, CameraManager& cameras, engine::Color& arrival) {
    if (auto hub = BuiltData<TransitionsHub>("TransitionsHub.asset")) {
        manager.stationColors = hub->stationColors;
        manager.transitionColor = hub->defaultColor;
        manager.departureColor = hub->toTitlefromRestaurantColor;
        arrival = hub->toRestaurantFromTitleColor;
    }
    if (auto hub = BuiltData<StationLimitsHub>("StationLimitsHub.asset")) {
        manager.stationLimits = hub->stationLimits;
        manager.fullScreenAreaCoverage = hub->fullScreenAreaCoverage;
    }
    auto hub = BuiltData<AnimationCurveHub>("AnimationCurveHub.asset");
    if (hub) {
        KeepCurve(cameras.zoomInCurve, hub->camera.zoomInCurve);
        KeepCurve(cameras.zoomOutCurve, hub->camera.zoomOutCurve);
    }
    return hub;
}

// The shell's round home button in the top left corner: the shell's corner button, sized by the
// screen's shorter side, that leaves the restaurant as soon as it is pressed (through the game's
// way out, which asks the shell's navigator first).
Ref<GameObject> AddHomeButton(const Ref<GameObject>& root) {
    auto canvasObject = Child(root, "Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto buttonObject = Child(canvasObject, "HomeButton");
    buttonObject->AddComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    auto face = buttonObject->AddComponent<VumoUI::MeshGraphic>();
    face->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    face->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    face->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    face->SetMesh(engine::Resources::Load<engine::Mesh>("PipkinProject/HomeButton"));
    if (!face->Mesh()) engine::Debug::LogWarning("[Restaurant] No home button picture");
    ShellBridge::AddCornerHomeButton(buttonObject, [] {
        if (auto game = Game::Instance()) game->ExitFromContent();
    });
    return buttonObject;
}

} // namespace

void BuildRestaurantScene() {
    auto root = GameObject::Create("Restaurant");
    auto game = root->AddComponent<Game>();
    // The screen's shape: the root's aspect manager (the self-scaling buttons ask it as they wake)
    // and the handler that reports a resized window to the anchors and camera fits.
    root->AddComponent<AspectManager>();
    Child(root, "ScreenSizeHandler")->AddComponent<ScreenSizeHandler>();

    auto touchObject = Child(root, "TouchManager");
    auto touch = touchObject->AddComponent<GamesKit::Zuduze::DedozaZazad>();
    touch->proxyKind = GamesKit::Zuduze::DedozaZazad::ProxyKind::Touch;
    touch->policy = MarokiTouchPolicy();

    // The view: the pivot the stations' manager slides, the zoom pivot on it, and the camera on
    // that.
    auto pivot = Child(root, "StationPivot");
    auto zoom = Child(pivot, "ZoomPivot");
    // The view looks along -z, so the row's first station (the door) stands at the largest x, on
    // the screen's left, and a finger's slide to the right brings the station before into view.
    auto camera = AddCamera(zoom, {0.0f, 0.6f, 8.0f}, kWall);
    camera->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    // A squarer screen than 16:9 sees the same width of the row (a wider view), so no station is cut.
    const float framing16x9 = camera->fieldOfView();
    auto fov = camera->gameObject()->AddComponent<AspectRatioFOV>();
    fov->cam = camera;
    fov->aspectCurve = KeepWidthFieldOfViewCurve(framing16x9);
    fov->Apply();
    auto fade = AddFadeCamera(root)->gameObject()->AddComponent<FadeQuad>();
    // Until the interface uncovers it, the restaurant is hidden under the title's colour.
    engine::Color arrival = TransitionsHub().toRestaurantFromTitleColor;
    touch->MainCamera = camera;
    auto cameras = pivot->AddComponent<CameraManager>();
    cameras->mainCamera = camera;

    // One material for the kitchen's models: their vertex colours carry their look.
    auto art = VertexColourMaterial();
    Child(root, "RenderingManager")->AddComponent<RenderingManager>()->tableMaterial = art;
    auto kitchen = Child(root, "Kitchen");
    std::vector<Station*> stations;
    for (size_t i = 0; i < std::size(kMainRow); ++i)
        stations.push_back(AddStation(kitchen, kMainRow[i], {-Scenes::kStationSpacing * static_cast<float>(i), 0, 0},
                                      StationSetupType::MainStation, art));
    for (size_t i = 0; i < std::size(kSubStations); ++i)
        stations.push_back(AddStation(kitchen, kSubStations[i],
                                      {-Scenes::kStationSpacing * static_cast<float>(i), kSubStationsY, 0},
                                      StationSetupType::SubStation, art));
    auto objectOf = [&](StationType type) {
        for (auto* s : stations)
            if (s->type == type) return s->gameObject();
        return Ref<GameObject>();
    };

    // The furniture of the row and of the hot plate.
    auto benchObject = objectOf(StationType::FoodPreparation);
    auto* bench = benchObject->GetComponent<FoodPreparationStation>().get();
    FurnishBench(*bench, benchObject, art);
    AddModel(objectOf(StationType::Fridge), "Fridge", {-0.2f, kFloor + 0.16f * kArtScale, -0.4f}, kArtScale, art);
    // The radio stands on the bench's board, at its right end as the child sees it.
    AddRig(benchObject, "Radio", "Radio", {-1.75f, -0.28f, 0.1f}, Vector3(1.6f), art);
    const float plateTop = kFloor + (0.9f + 0.15f) * kArtScale * 1.7f;
    AddModel(objectOf(StationType::HotPlate), "FryingPan", {0.1f, plateTop, 0.6f}, kArtScale * 1.7f, art);
    AddDecorations(root, objectOf(StationType::Door), objectOf(StationType::Serving), benchObject, art);
    // Held for the editing tools, which open the restaurant where it says.
    AddSleeping<SceneStartEditorConfigurationLoader>(root, [](SceneStartEditorConfigurationLoader& loader) {
        loader.startEditorConfiguration =
            BuiltData<SceneStartEditorConfiguration>("SceneStartEditorConfiguration.asset");
    });

    auto manager = pivot->AddComponent<StationManager>();
    // The restaurant opens at the door, where the first visits' tutorial runs.
    manager->startingStation = StationType::Door;
    manager->stations = stations;
    manager->stationGroups = {std::make_shared<StationGroup>(), std::make_shared<StationGroup>()};
    manager->stationGroups[0]->navigationBarEnabled = true;
    manager->stationGroups[1]->showBackButton = true;
    manager->stationGroups[1]->matchStation = true;
    // Zooming in from the row parks the foods left on the bench on the tray's temporary plates;
    // the way back out sends a sub-station's foods to the tray by itself.
    manager->stationGroups[0]->moveFoodToTemporalTrayPlates = true;
    manager->stationColors.assign(std::begin(kZoomColors), std::end(kZoomColors));
    const auto curves = ReadKitchenData(*manager, *cameras, arrival);
    game->animationCurveHub = curves;
    fade->startColor = arrival;
    // How far from a finger a food is grabbed, and how high a held food rises.
    root->AddComponent<SceneConfiguration>()->Apply(
        BuiltData<SceneConfigurationData>("SceneConfiguration.asset").get());
    manager->magicBackgroundWall = AddMagicWall(benchObject);
    // The spots that follow the magic wall follow its right end (the wall itself without its rig).
    auto* wall = manager->magicBackgroundWall;
    // The customers sit on the counter's stool: their seat is that high above the floor.
    RestaurantRouteLayout routeLayout;
    routeLayout.servingSpot.y += kCustomerSeatHeight;
    game->pathManager = PlaceCustomerPaths(objectOf(StationType::Serving),
                                           wall->rightJoint ? wall->rightJoint : wall->transform(), routeLayout);
    PlaceLanternGarland(objectOf(StationType::Serving));
    manager->hooks.tutorialCount = &Game::GetTutorialCount;
    manager->hooks.increaseTutorialCount = &Game::IncreaseTutorialCount;
    game->stationManager = manager.get();
    // The door's tutorial flag is read anew on the next visit.
    GameController::OnContentExit().Add(objectOf(StationType::Door)->GetComponent<DoorStation>(), "door: tutorial",
                                        &DoorStation::ClearStaticVariables);

    auto parts = AssembleInterface(root, camera, *manager);
    parts.guiManager->arrivalColor = arrival;
    AssembleGameAudio(root, *game, camera, *manager);
    game->particleEffectsManager = AssembleEffects(root, camera, parts.toolManager);
    const FoodParts food = AssembleFood(root, camera, *manager);
    // The table foods squash and settle along the game's curves.
    food.foodManager->curves = game->animationCurveHub;
    // How many foods the tray holds and how many pieces one food may be cut into.
    if (auto hub = BuiltData<StationLimitsHub>("StationLimitsHub.asset")) {
        food.foodManager->maxTrayFoods = std::clamp(hub->maxTrayFoodCount, 1, 1000);
        food.foodManager->maxCutsPerFood = std::clamp(hub->maxCutsPerFood, 1, 1000);
    }
    // The tray and its button keep to the view's bottom edge when a squarer screen widens the view.
    {
        auto holder = Child(camera->gameObject(), "ViewBottom");
        for (const char* name : {"Tray", "TrayButton"})
            if (auto part = camera->transform()->Find(name)) part->SetParent(holder->transform(), false);
        auto bottom = holder->AddComponent<AspectRatioViewBottom>();
        bottom->cam = camera;
        bottom->fov = fov;
        bottom->referenceFieldOfView = framing16x9;
        bottom->Apply();
    }
    game->foodAudioController = engine::Ref<AudioController>(food.audio.Lock());
    // Layers the main camera does not draw are the tray's.
    if (food.tray)
        cameras->trayCameraForLayer =
            [tray = engine::WeakRef<TrayManager>(food.tray->gameObject()->GetComponent<TrayManager>())](int layer) {
                auto held = tray.Lock();
                return held ? held->GetTrayCamera(layer) : Ref<engine::Camera>();
            };
    AssembleStationTools(root, *manager, *parts.toolManager,
                         {food.foodManager, food.draggers, food.audio.Lock().get(), food.pan, food.fridge});
    auto* platingStation = dynamic_cast<PlatingStation*>(manager->GetStation(StationType::PlatePresentation));
    const Ref<RotationGUI> rotationGuide =
        platingStation
            ? PlacePlatingGuides(*platingStation,
                                 dynamic_cast<PlatingTool*>(parts.toolManager->ToolTypeToTool(ToolType::Plating)))
            : nullptr;
    PlaceRollShapes(*parts.toolManager, curves.get());
    PlaceShapeMachineSounds(*parts.toolManager, game->restaurantAudioHub
                                                    ? game->restaurantAudioHub.As<AudioHubRestaurant>().get()
                                                    : nullptr);
    PlaceSlicingTool(*parts.toolManager, curves.get(), BuiltData<StationLimitsHub>("StationLimitsHub.asset").get(),
                     game->restaurantAudioHub ? game->restaurantAudioHub.As<AudioHubRestaurant>().get() : nullptr);
    // The roll mat's sheet dispenser, rice button, hose and splash, and its sounds.
    PlaceRollMat(*manager, *parts.toolManager, food.foodManager, curves.get(),
                 game->restaurantAudioHub ? game->restaurantAudioHub.As<AudioHubRestaurant>().get() : nullptr,
                 BuiltData<engine::AnimatorController>("SheetDispenserController.asset"),
                 [](const std::string& name) { return GameArt<engine::Mesh>("Models/" + name + ".mesh"); });
    // The serving counter's furniture, the belt from the plating table, the meal and the pile.
    const CounterParts counter =
        PlaceCounter(root, objectOf(StationType::Serving), objectOf(StationType::PlatePresentation), *game, *manager,
                     food.foodManager, art);
    // The plating tool hands the turntable and the spare plates' stack their fingers.
    if (auto* plating = dynamic_cast<PlatingTool*>(parts.toolManager->ToolTypeToTool(ToolType::Plating));
        plating && counter.plateSwitching) {
        plating->spinningPlate =
            counter.spinningPlate ? counter.spinningPlate->gameObject()->GetComponent<SpinningPlate>() : nullptr;
        if (plating->spinningPlate && game->restaurantAudioHub) {
            const auto& p = game->restaurantAudioHub.As<AudioHubRestaurant>()->presentation;
            plating->spinningPlate->turntableLift = p.turntableLift;
            plating->spinningPlate->turntableDrop = p.turntableDrop;
            plating->spinningPlate->turntableSpinLoop = p.turntableSpinLoop;
        }
        const engine::WeakRef<PlateSwitching> stack(
            counter.plateSwitching->gameObject()->GetComponent<PlateSwitching>());
        const auto with = [stack](auto f) {
            return [stack, f](const engine::Vector2& at) {
                if (auto held = stack.Lock()) f(*held, at);
            };
        };
        plating->plateStack.isTouching = [stack](const engine::Vector2& at) {
            auto held = stack.Lock();
            return held && held->IsTouchingPlateStack(at);
        };
        plating->plateStack.start = with([](PlateSwitching& s, const engine::Vector2& at) { s.OnTouchStart(at); });
        plating->plateStack.update = with([](PlateSwitching& s, const engine::Vector2& at) { s.OnTouchUpdate(at); });
        plating->plateStack.end = with([](PlateSwitching& s, const engine::Vector2& at) { s.OnTouchEnd(at); });
        plating->plateStack.forceRelease = [stack] {
            if (auto held = stack.Lock()) held->ForceTouchRelease();
        };
        // The plate's cells are the main plate's grid.
        plating->mainFoodGrid = [stack]() -> FoodGrid* {
            auto held = stack.Lock();
            const auto& plate = held ? held->selectedMainPlate() : nullptr;
            return plate ? plate->foodGrid.get() : nullptr;
        };
        // A new plate coming in makes the foods on the turntable hop.
        counter.plateSwitching->onSwitchPlateStart =
            [tool = engine::WeakRef<PlatingTool>(plating->gameObject()->GetComponent<PlatingTool>())] {
                if (auto held = tool.Lock()) held->JumpUpAll();
            };
    }
    // At the plating table the sprays start where the view's ray meets a plated food.
    if (auto* plating = dynamic_cast<PlatingTool*>(parts.toolManager->ToolTypeToTool(ToolType::Plating));
        plating && food.condiments) {
        const engine::WeakRef<PlatingTool> tool(plating->gameObject()->GetComponent<PlatingTool>());
        food.condiments->platedFoodHit = [tool](const engine::Ray& ray) -> std::optional<engine::Vector3> {
            auto held = tool.Lock();
            float distance = 0.0f;
            if (!held || !held->Raycast(ray, nullptr, &distance)) return std::nullopt;
            return ray.origin + ray.direction * distance;
        };
    }
    // The sticker boxes beside the plate, and the stickers' touches through the plating tool.
    if (platingStation)
        PlacePlatingStickers(
            *platingStation, dynamic_cast<PlatingTool*>(parts.toolManager->ToolTypeToTool(ToolType::Plating)),
            food.foodManager, counter.plateSwitching, counter.spinningPlate, counter.meal, rotationGuide);
    PlaceCustomers(root, *game, *manager, parts.guiManager, objectOf(StationType::Serving), counter, art, kResources);
    // The door shows and hides it.
    parts.guiManager->homeButton = AddHomeButton(root);
    if (curves)
        if (auto* bar = parts.guiManager->stationNavigationCornerButtons.get())
            for (auto* arrow : {bar->leftButton.get(), bar->rightButton.get()})
                if (arrow) {
                    KeepCurve(arrow->appearCurve, curves->gui.cornerArrowAppearCurve);
                    KeepCurve(arrow->disappearCurve, curves->gui.cornerArrowDisappearCurve);
                }
    if (auto* changeCustomer =
            dynamic_cast<UiAnimationCurveRotationButton*>(parts.guiManager->changeCustomerButton.get());
        changeCustomer && curves) {
        KeepCurve(changeCustomer->pressRotationCurve, curves->gui.pressRotationCurve);
        KeepCurve(changeCustomer->releaseOutRotationCurve, curves->gui.releaseOutRotationCurve);
        KeepCurve(changeCustomer->pressRotationLoopCurve, curves->gui.pressRotationLoopCurve);
    }
    if (curves && food.trayButton) {
        KeepCurve(food.trayButton->showCurve, curves->tray.showTrayButtonCurve);
        KeepCurve(food.trayButton->hideCurve, curves->tray.hideTrayButtonCurve);
    }
    if (auto radio = root->GetComponentInChildren<RadioGUI>(true); radio && curves) {
        KeepCurve(radio->frequencyDisplayCurve, curves->radio.frequencyDisplayCurve);
        if (!curves->radio.onBeatCurves.empty()) radio->onBeatCurves = curves->radio.onBeatCurves;
    }
    // The photo of the dish, at the serving counter and the plating table.
    PlacePhoto(root, *game, camera, *manager, *parts.guiManager, food.tray);
    // The play statistics count the foods, the pan's fire and the photos.
    PlaceStatistics(food, root->GetComponentInChildren<PhotoCaptureController>(true).get());
    // The bench's shine and the hot plate's and roll mat's tables get their materials.
    PlaceStationMaterials(*manager);
    // The developer's overlay, in a developer run only.
    PlaceDeveloper(root, camera, food.foodManager);
}

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterSushiScenes() {
    // The device filter object's template and types (the front door's kit registration does it too).
    RegisterDeviceFilterObjects();
    engine::ExecutionOrder::SetAwake<Game>(-100);
    engine::TypeRegistry::Register<Game>();
    engine::TypeRegistry::Register<GameController>();
    engine::TypeRegistry::Register<LoaderController>();
    RegisterDecorations();
    engine::TypeRegistry::Register<MainSceneController>();
    engine::TypeRegistry::Register<FadeQuad>();
    engine::TypeRegistry::Register<Station>();
    engine::TypeRegistry::Register<StationManager>();
    engine::TypeRegistry::Register<TransitionsHub>();
    engine::TypeRegistry::Register<StationLimitsHub>();
    engine::TypeRegistry::Register<SceneConfiguration>();
    engine::TypeRegistry::Register<SceneConfigurationData>();
    engine::TypeRegistry::Register<SceneStartEditorConfiguration>();
    engine::TypeRegistry::Register<SceneStartEditorConfigurationLoader>();
    engine::TypeRegistry::Register<CameraManager>();
    engine::TypeRegistry::Register<DoorStation>();
    engine::TypeRegistry::Register<FoodPreparationStation>();
    engine::TypeRegistry::Register<FryingStation>();
    engine::TypeRegistry::Register<RollingStation>();
    engine::TypeRegistry::Register<PlatingStation>();
    engine::TypeRegistry::Register<ServingStation>();
    engine::TypeRegistry::Register<ShapingStation>();
    engine::TypeRegistry::Register<CircularMesh>();
    engine::TypeRegistry::Register<SelectionGUI>();
    engine::TypeRegistry::Register<RotationGUI>();
    engine::TypeRegistry::Register<PlatingFoodAccessory>();
    engine::TypeRegistry::Register<PlatingFoodAccessoryBox>();
    engine::TypeRegistry::Register<PlatingFoodAccessoryManager>();
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kEntry), [](engine::Scene) { BuildEntryScene(); });
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kLoader), [](engine::Scene) { BuildLoaderScene(); });
    engine::SceneManager::RegisterScene(ScenePath(Scenes::kRestaurant), [](engine::Scene) { BuildRestaurantScene(); });
}

} // namespace Maroki
