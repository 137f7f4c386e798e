// The cutting board scene and the kitchen's food systems (see the header).
#include "games/cooking/scenes/CuttingBoardScene.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodMaterials.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/Knife.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr int kBoardUiLayer = 5;
constexpr engine::Color kBoardWall{0.98f, 0.90f, 0.78f, 1.0f};

using GamesKit::SceneBuilding::Child;

using GamesKit::LoadScopedAsset;

template <class T>
Ref<T> BoardArt(const std::string& scopedPath) {
    auto asset = LoadScopedAsset<T>(scopedPath);
    if (!asset) engine::Debug::LogWarning("Kitchen art missing: " + scopedPath);
    return asset;
}

Ref<engine::Material> BoardVertexColour(bool transparent = false) {
    return engine::MakeRef<engine::Material>(engine::Shader::Find(
        transparent ? "Vumo Vumo/Core/Vertex Color Transparent" : "Vumo Vumo/Core/Vertex Color Opaque"));
}

// A model of the kitchen's art under `parent`; an empty object (logged) when it is missing.
Ref<GameObject> BoardModel(const Ref<GameObject>& parent, const std::string& name, const std::string& art, Vector3 at,
                           float scale, const Ref<engine::Material>& material, bool bones = true) {
    Ref<GameObject> go;
    if (VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(art)) {
        // A model with bones comes as a tree; one without as a plain mesh.
        if (auto model = bones ? LoadScopedAsset<engine::SkinnedModel>(art) : nullptr)
            go = model->Instantiate(material);
        else if (auto mesh = BoardArt<engine::Mesh>(art)) {
            go = GameObject::Create(name);
            go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        }
    } else {
        engine::Debug::LogWarning("Kitchen art missing: " + art);
    }
    if (!go) go = GameObject::Create(name);
    go->SetName(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(Vector3(scale));
    return go;
}

Ref<engine::Transform> FindBelow(const Ref<engine::Transform>& t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (auto found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

Ref<engine::Transform> Bone(const Ref<GameObject>& model, const std::string& name, Vector3 fallback) {
    if (auto found = FindBelow(model->transform(), name)) return found;
    engine::Debug::LogWarning("The board has no " + name + "; a marker stands in");
    return Child(model, name, fallback)->transform();
}

} // namespace

// [SECTION] Walls and food systems of the kitchen -----------------------------------------------------

void AddFoodWall(const Ref<GameObject>& parent, const std::string& name, Vector3 at, engine::Vector2 half) {
    auto go = Child(parent, name, at);
    // (the body takes its type and value before it is made, as the object comes on)
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = Box2DCollisionLayers::wall;
    auto box = go->AddComponent<B2DBoxShape>();
    box->width = half.x;
    box->height = half.y;
    go->SetActive(true);
}

void AddKitchenFood(const Ref<GameObject>& systems) {
    // The shared physics world takes the policy of the game that built it last (the elements lab
    // puts its own in place): the kitchen's world gets the kitchen's contact filter, so that food
    // never meets food where the tool does not allow it.
    ApplyPhysicsPolicy();
    auto worldObject = Child(systems, "PhysicsWorld");
    worldObject->SetActive(false);
    worldObject->AddComponent<B2DWorld>()->CollisionManager = true;
    worldObject->SetActive(true);
    auto foodObject = Child(systems, "FoodController");
    foodObject->SetActive(false);
    auto controller = foodObject->AddComponent<FoodController>();
    InstallFoodMaterials(*controller);
    foodObject->SetActive(true);
}

// [SECTION] The kitchen's effects ----------------------------------------------------------------------

void AddKitchenEffects(const Ref<GameObject>& systems) {
    auto hubObject = Child(systems, "ParticleHub");
    hubObject->SetActive(false);
    auto hub = hubObject->AddComponent<ParticleHub>();
    {
        engine::TemplateScope templates;
        // The slice burst: juice drops in the cut food's colour, flung out where the knife went in.
        auto slice = GameObject::Create("Slice");
        auto drops = slice->AddComponent<engine::ParticleSystem>();
        drops->main().duration = 0.6f;
        drops->main().loop = false;
        drops->main().playOnAwake = false;
        drops->main().startLifetime = engine::MinMaxCurve(0.35f, 0.7f);
        drops->main().startSpeed = engine::MinMaxCurve(3.0f, 7.0f);
        drops->main().startSize = engine::MinMaxCurve(0.25f, 0.5f);
        drops->main().gravityModifier = engine::MinMaxCurve(1.2f);
        drops->main().startColor = engine::MinMaxGradient(engine::Color::white(), {1.0f, 0.96f, 0.88f, 1.0f});
        drops->main().maxParticles = 60;
        drops->emission().rateOverTime = engine::MinMaxCurve(0.0f);
        drops->emission().bursts = {engine::ParticleBurst{0.0f, 16, 1, 1.0f, 22}};
        drops->shape().shapeType = engine::ParticleSystemShapeType::Sphere;
        drops->shape().radius = 0.2f;
        drops->sizeOverLifetime().enabled = true;
        drops->sizeOverLifetime().size = engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 1, 1, 0.2f));
        drops->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
        drops->SetDiscSoftness(0.1f);
        slice->AddComponent<LimitParticles>()->MaxParticles = 8;
        hub->Slice = slice->AddComponent<ParticleEffect>();

        // The splash over the cut, drawn by the interface camera.
        auto splashMaterial = BoardVertexColour(true);
        splashMaterial->SetRenderQueue(3500);
        auto splashHolder = GameObject::Create("SliceSplash");
        auto splashModel = BoardModel(splashHolder, "SliceSplashModel", "Models/SliceSplash.mesh", Vector3(0.0f), 1.0f,
                                      splashMaterial);
        // The knife turns the splash to look along its stroke, which lies in the screen's plane:
        // the model, drawn facing the camera, stands turned a quarter about its up axis so that
        // its face holds the look direction and stays facing the camera for every stroke.
        splashModel->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        splashHolder->SetLayer(kBoardUiLayer);
        for (auto& t : splashModel->GetComponentsInChildren<engine::Transform>(true))
            t->gameObject()->SetLayer(kBoardUiLayer);
        auto splash = splashHolder->AddComponent<SliceSplashEffect>();
        splash->SliceRoot = Bone(splashModel, "SliceRoot", Vector3(0.0f));
        splash->animation = splashModel->GetComponent<engine::Animation>();
        splash->tintMaterial = splashMaterial;
        hub->SliceSplash = splash;
        // The joining sparkle: a ring of warm stars where two foods stick together.
        auto combine = GameObject::Create("CombineEffect");
        auto stars = combine->AddComponent<engine::ParticleSystem>();
        stars->main().duration = 0.5f;
        stars->main().loop = false;
        stars->main().playOnAwake = false;
        stars->main().startLifetime = engine::MinMaxCurve(0.3f, 0.55f);
        stars->main().startSpeed = engine::MinMaxCurve(2.0f, 4.0f);
        stars->main().startSize = engine::MinMaxCurve(0.2f, 0.4f);
        stars->main().startColor =
            engine::MinMaxGradient(engine::Color{1.0f, 0.93f, 0.55f, 1.0f}, engine::Color::white());
        stars->main().maxParticles = 40;
        stars->emission().rateOverTime = engine::MinMaxCurve(0.0f);
        stars->emission().bursts = {engine::ParticleBurst{0.0f, 12, 1, 1.0f, 0}};
        stars->shape().shapeType = engine::ParticleSystemShapeType::Circle;
        stars->shape().radius = 0.3f;
        stars->sizeOverLifetime().enabled = true;
        stars->sizeOverLifetime().size = engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 1, 1, 0));
        stars->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
        combine->AddComponent<LimitParticles>()->MaxParticles = 6;
        hub->CombineEffect = combine->AddComponent<ParticleEffect>();
        hub->templateObjects = {slice, splashHolder, combine};
    }
    hubObject->SetActive(true);
}

// [SECTION] The board scene ---------------------------------------------------------------------------

void BuildCuttingBoardScene() {
    RegisterFoodShaders();
    auto root = GameObject::Create(SceneNames::CuttingBoard);
    root->AddComponent<CookingSceneController>();

    auto cameraObject = Child(root, "GameCamera", {0.0f, 0.0f, -10.0f});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f); // as the interface camera, which reads the fingers
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(50.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBoardWall);
    camera->SetCullingMask(~(1 << kBoardUiLayer));
    cameraObject->AddComponent<GameCamera>();
    cameraObject->AddComponent<CullableCamera>();

    // The room and the counter behind the board, then the board leaning on the counter.
    BoardModel(root, "Kitchen", "Models/Kitchen.mesh", {0.0f, 0.3f, 2.0f}, 0.6f, BoardVertexColour(), false);
    auto board =
        BoardModel(root, "CuttingBoard", "Models/CuttingBoard.mesh", {0.0f, -0.55f, 0.4f}, 0.72f, BoardVertexColour());
    auto min = Bone(board, "Min", {-6.6f, -3.7f, 0.0f});
    auto max = Bone(board, "Max", {6.6f, 3.7f, 0.0f});
    auto spawner = Bone(board, "FoodSpawner", {0.0f, 1.5f, 0.0f});
    const Vector3 lo = min->position(), hi = max->position();

    // The food area's floor and walls: bodies the food rests on and knocks against, and the
    // markers the food controller reads.
    auto area = Child(root, "FoodArea");
    AddFoodWall(area, "Ground", {0.5f * (lo.x + hi.x), lo.y - 1.0f, 0.0f}, {30.0f, 1.0f});
    AddFoodWall(area, "LeftWall", {lo.x - 1.0f, 0.5f * (lo.y + hi.y) + 10.0f, 0.0f}, {1.0f, 30.0f});
    AddFoodWall(area, "RightWall", {hi.x + 1.0f, 0.5f * (lo.y + hi.y) + 10.0f, 0.0f}, {1.0f, 30.0f});
    Child(area, "GroundMarker", {0.0f, lo.y, 0.0f})->AddComponent<GroundMarker>();
    Child(area, "LeftWallMarker", {lo.x, 0.0f, 0.0f})->AddComponent<LeftWallMarker>();
    Child(area, "RightWallMarker", {hi.x, 0.0f, 0.0f})->AddComponent<RightWallMarker>();

    auto toolRoot = root->AddComponent<ToolRootController>();
    toolRoot->toolType = ToolType::CuttingBoard;
    toolRoot->ToolAllowShadows = false;
    toolRoot->GroundDepth = 0.0f;

    auto boardController = root->AddComponent<CuttingBoardController>();
    boardController->Min = min;
    boardController->Max = max;
    boardController->FoodSpawnerTransform = spawner;
    // The food a tool button brought along from the character view is laid out above the board.
    Child(root, "SelectedFoodSpawner", spawner->position())->AddComponent<SelectedFoodSpawner>();

    // The knife: the swish (knife and trail) follows the finger.
    auto swish = Child(root, "SwishEffect", {0.0f, 0.0f, -1.0f});
    auto knife = BoardModel(swish, "Knife", "Models/Knife.mesh", {0.9f, 0.35f, 0.0f}, 0.9f, BoardVertexColour(), false);
    knife->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -25.0f));
    auto trail = swish->AddComponent<TimeTrailRenderer>();
    trail->material = BoardVertexColour(true);
    trail->colors = {{1.0f, 1.0f, 1.0f, 0.85f}, {1.0f, 0.97f, 0.9f, 0.0f}};
    trail->widths = {0.45f, 0.05f};
    trail->lifeTime = 0.18f;
    swish->SetActive(false);

    auto sword = root->AddComponent<NinjaSwordController>();
    sword->SwishEffect = swish->transform();
    sword->GameCamera = camera;
    if (auto gui = GameObject::Find("GUICamera")) sword->InterfaceCamera = gui->GetComponent<engine::Camera>();
}

void RegisterCuttingBoardTypes() {
    static const bool once = [] {
        engine::TypeRegistry::Register<ToolRootController>("Brasko.ToolRootController");
        engine::TypeRegistry::Register<GroundMarker>("Brasko.GroundMarker");
        engine::TypeRegistry::Register<LeftWallMarker>("Brasko.LeftWallMarker");
        engine::TypeRegistry::Register<RightWallMarker>("Brasko.RightWallMarker");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
