// The juicer's tool scene "Tools/Juicer": seen from the front, the blender on the counter at the
// left (its jar 4 wide over a round base with the start button, the lid on top) and the drinking
// glass at the right under the spout's stream. Inside the jar a floor body (moved as the food
// sinks into the blades) and two wall bodies (swung to settle an overfull jar) hold the food; the
// scanner sits in the blades at the jar's foot and sweeps across it.
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/StationScenes.h"

#include "games/cooking/food/Liquids.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

// A box drawn in one colour of its own material (tinted at run time).
Ref<GameObject> TintBox(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector3 size,
                        engine::Color colour) {
    auto go = Box(parent, name, at, size, {1.0f, 1.0f, 1.0f, 1.0f});
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    material->SetColor(colour);
    material->SetRenderQueue(3000);
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

void BuildJuicerScene() {
    using namespace StationScene;
    // The jar's inside: x -4 .. 0, y -1.4 .. 4.2; the jar's own floor and walls hold the food.
    const float jarLeft = -4.0f, jarRight = 0.0f, jarFloor = -1.4f, jarTop = 4.2f;
    const float midX = 0.5f * (jarLeft + jarRight);
    ToolSceneMarkers markers;
    markers.groundY = jarFloor;
    markers.leftWallX = jarLeft;
    markers.rightWallX = jarRight;
    markers.foodWalls = false;
    auto scene = Root(StationScene::Juicer, ToolType::Juicer, {0.90f, 0.94f, 0.86f, 1.0f}, markers, {midX, 2.6f, 0.0f});
    auto root = scene.root;
    auto toolRoot = scene.toolRoot;
    toolRoot->ToolAllowShadows = false;
    toolRoot->SpawnLine = {3.0f, 0.0f, 0.0f};
    const int wall = static_cast<int>(Box2DCollisionLayers::wall);
    Box(root, "Counter", {0.0f, -4.6f, 1.5f}, {20.0f, 1.6f, 3.0f}, {0.80f, 0.58f, 0.42f, 1.0f});
    auto shake = Child(root, "JuiceMachineShakePart", {midX, -3.0f, 0.0f});
    auto topShake = Child(shake, "JuiceMachineTopShakePart", {0.0f, 3.0f, 0.0f});
    auto machine = ModelOrBox(topShake, "Juicer", "Juicer", {0.0f, -3.0f, 0.6f}, 1.0f, true, {4.6f, 6.2f, 0.2f},
                              {0.80f, 0.92f, 0.98f, 1.0f});
    Box(shake, "Base", {0.0f, 0.2f, -0.8f}, {5.0f, 2.2f, 1.4f}, {0.93f, 0.45f, 0.40f, 1.0f});
    auto button = Child(shake, "Button", {0.0f, 0.2f, -1.6f});
    Box(button, "ButtonFace", Vector3(0.0f), {1.3f, 0.8f, 0.3f}, {1.0f, 0.88f, 0.35f, 1.0f});
    TouchBox(button, {1.6f, 1.1f, 1.0f});
    button->SetTag("JuicerButton"); // a scripted finger finds the button by it

    auto min = Child(root, "Min", {jarLeft + 0.1f, jarFloor, 0.0f});
    auto max = Child(root, "Max", {jarRight - 0.1f, jarTop, 0.0f});
    auto spawner = Child(root, "FoodSpawner", {midX, 2.6f, 0.0f});
    auto mixLimit = Child(root, "MixLimit", {midX, jarFloor + 0.8f, 0.0f});
    auto fullLimit = Child(root, "FullLimit", {midX, jarTop - 0.8f, 0.0f});
    auto highest = Child(root, "HighestY", {midX, jarFloor, 0.0f});
    auto bottom = Wall(root, "BottomCollider", {midX, jarFloor - 0.5f, 0.0f}, {2.4f, 0.5f}, wall, 0.0f, true);
    auto walls = Child(root, "JuiceCollider");
    Wall(walls, "JarLeft", {jarLeft - 0.3f, 1.4f, 0.0f}, {0.3f, 4.0f}, wall);
    Wall(walls, "JarRight", {jarRight + 0.3f, 1.4f, 0.0f}, {0.3f, 4.0f}, wall);
    Wall(root, "Catch", {midX, -9.0f, 0.0f}, {6.0f, 0.5f}, wall);

    // The glass at the right: the kitchen's drink rises in it from the glass's foot.
    auto glass = Child(root, "JuicerGlass", {2.6f, -3.75f, 0.0f});
    glass->transform()->SetLocalScale(Vector3(0.34f));
    TintBox(glass, "GlassBack", {0.0f, 4.2f, 0.4f}, {5.6f, 8.8f, 0.2f}, {0.86f, 0.95f, 1.0f, 0.55f});
    auto liquidGo = Child(glass, "Liquid", {0.0f, Liquid::padding, 0.0f});
    auto liquid = liquidGo->AddComponent<Liquid>();
    liquid->SurfaceWidth = 5.0f;
    liquid->IntencityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    auto liquidMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    liquidMaterial->SetRenderQueue(3001);
    liquidGo->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(liquidMaterial);
    auto juiceGlass = glass->AddComponent<JuicerDrink>();
    juiceGlass->drink = liquid;

    // The stream from the spout down to the glass, and its particles.
    auto streamRoot = Child(root, "LiquidStream", {0.6f, -0.2f, -0.2f});
    // The stream's model hangs from the spout; a tinted ribbon stands in without it.
    Ref<GameObject> streamBody;
    Ref<engine::Renderer> streamRenderer;
    if (auto model = SceneArt::Model(streamRoot, "JuicerStream", "Stream", {1.7f, 0.0f, 0.0f}, 1.0f)) {
        streamBody = model;
        streamRenderer = model->GetComponentInChildren<engine::Renderer>();
        if (streamRenderer) streamRenderer->SetSharedMaterial(SceneArt::FadingModelMaterial());
    } else {
        streamBody = TintBox(streamRoot, "Stream", {1.7f, -1.6f, 0.0f}, {0.35f, 3.2f, 0.1f}, {1.0f, 1.0f, 1.0f, 0.9f});
        streamRenderer = streamBody->GetComponent<engine::MeshRenderer>();
    }
    auto streamEnd = Child(root, "StreamEnd", {2.6f, -3.4f, -0.2f});
    streamRoot->SetActive(false);
    auto stream = streamRoot->AddComponent<LiquidStream>();
    stream->render = streamRenderer;
    stream->StreamEnd = streamEnd->transform();
    stream->liquid = juiceGlass.get();
    stream->ImpactPS = Particles(root, "ImpactPS", {2.6f, -3.4f, -0.3f}, 12.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {0.15f, 0.3f},
                                 {1.0f, 2.0f}, 0.4f, 0.6f);
    stream->StreamPS = Particles(root, "StreamPS", {2.3f, -0.3f, -0.3f}, 8.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {0.1f, 0.2f},
                                 {0.2f, 0.6f}, 0.5f, 1.0f);
    stream->MixPS = Particles(root, "MixPS", {midX, jarFloor + 0.4f, -0.3f}, 10.0f, {1.0f, 1.0f, 1.0f, 1.0f},
                              {0.15f, 0.35f}, {0.5f, 1.5f}, 0.5f, 0.2f);
    auto swirl =
        TintBox(root, "JuiceSwirl", {midX, jarFloor + 0.5f, 0.2f}, {3.8f, 1.0f, 0.1f}, {1.0f, 1.0f, 1.0f, 0.7f});
    auto splash = swirl->AddComponent<JuicerSplash>();
    splash->GlassLiquid = swirl->GetComponent<engine::MeshRenderer>();
    stream->juicerLiquid = splash;
    if (auto clips = streamBody->GetComponent<engine::Animation>()) stream->anim = clips;
    stream->PuffPS = Particles(root, "StreamPuff", {midX, jarTop + 0.3f, -0.5f}, 0.0f, {1.0f, 1.0f, 1.0f, 0.8f},
                               {0.4f, 0.8f}, {0.5f, 1.5f}, 0.6f, -0.2f);
    streamRoot->SetActive(true);

    auto jcObject = Child(root, "JuicerController");
    jcObject->SetActive(false);
    auto jc = jcObject->AddComponent<JuicerController>();
    jc->Min = min->transform();
    jc->Max = max->transform();
    jc->FoodSpawnerTransform = spawner->transform();
    jc->BottomColliderTransform = bottom->transform();
    jc->JuiceColliderTransform = walls->transform();
    jc->MixLimit = mixLimit->transform();
    jc->FullLimit = fullLimit->transform();
    jc->HighestY = highest->transform();
    jc->JuiceMachineShakePart = shake->transform();
    jc->JuiceMachineTopShakePart = topShake->transform();
    jc->ButtonTransform = button->transform();
    jc->ButtonCollider = button->GetComponent<engine::Collider>();
    jc->LidAnimator = machine->GetComponent<engine::Animation>();
    jc->PuffPS = stream->PuffPS;
    jcObject->SetActive(true);

    // The scanner in the blades at the jar's right foot, sweeping left across it.
    auto scanner = Child(root, "FoodScaner", {jarRight + 0.4f, jarFloor - 0.2f, 0.0f});
    scanner->AddComponent<FoodScaner>()->SweepLength = (jarRight - jarLeft) + 1.0f;
}

} // namespace

void RegisterJuicerScene() { RegisterToolScene(StationScene::Juicer, &BuildJuicerScene); }

} // namespace Brasko
