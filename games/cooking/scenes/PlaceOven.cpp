// The oven's tool scene "Tools/Oven": a round cream oven seen from the front on the counter, its
// cavity (floor, roof and side walls that hold the food) lit warm while it bakes and dark while it
// is open, the door (Hatch) hinged at its foot and swinging down toward the child, heat shimmer in
// the cavity while closed, and the egg clock standing on top at the right.
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/StationScenes.h"

#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/stations/Oven.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr float kOvenGlassAlpha = 0.35f;

void BuildOvenScene() {
    using namespace StationScene;
    // The cavity: 7 wide and 4 high about (0, -1).
    const float left = -3.5f, right = 3.5f, floor = -3.0f, roof = 1.0f;
    ToolSceneMarkers markers;
    markers.groundY = floor;
    markers.leftWallX = left;
    markers.rightWallX = right;
    auto scene = Root(StationScene::Oven, ToolType::Oven, {0.96f, 0.86f, 0.80f, 1.0f}, markers, {0.0f, -1.2f, 0.0f});
    auto root = scene.root;
    auto toolRoot = scene.toolRoot;
    toolRoot->ToolAllowShadows = false;
    toolRoot->SpawnLine = {5.0f, 0.0f, 0.0f};
    Box(root, "Counter", {0.0f, -4.6f, 1.5f}, {20.0f, 1.6f, 3.0f}, {0.80f, 0.58f, 0.42f, 1.0f});
    auto body = ModelOrBox(root, "Oven", "Oven", {0.0f, -0.6f, 1.0f}, 1.0f, true, {9.4f, 7.6f, 1.0f},
                           {1.0f, 0.93f, 0.80f, 1.0f});
    auto dark = Box(root, "DarkObject", {0.0f, -1.0f, 0.9f}, {7.0f, 4.0f, 0.1f}, {0.35f, 0.26f, 0.24f, 1.0f});
    auto light = Box(root, "LightObject", {0.0f, -1.0f, 0.88f}, {7.0f, 4.0f, 0.1f}, {1.0f, 0.78f, 0.42f, 1.0f});
    light->SetActive(false);
    auto roofT = Child(root, "OvenRoof", {0.0f, roof, 0.0f});
    auto floorT = Child(root, "OvenFloor", {0.0f, floor, 0.0f});
    auto leftT = Child(root, "OvenLeftWall", {left, 0.0f, 0.0f});
    auto rightT = Child(root, "OvenRightWall", {right, 0.0f, 0.0f});
    auto spawner = Child(root, "FoodSpawner", {0.0f, -1.2f, 0.0f});
    Wall(root, "Roof", {0.0f, roof + 1.0f, 0.0f}, {4.5f, 1.0f}, static_cast<int>(Box2DCollisionLayers::wall));

    // The door: hinged at the cavity's foot; its mount turns it so that opening swings it toward
    // the camera, and the door inside turns back to face it.
    auto mount = Child(root, "HatchMount", {0.0f, floor - 0.35f, -1.4f});
    mount->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto hatch = Child(mount, "Hatch");
    auto door = ModelOrBox(hatch, "OvenHatch", "Door", {0.0f, 2.45f, 0.0f}, 1.0f, false, {7.6f, 4.9f, 0.3f},
                           {0.98f, 0.62f, 0.45f, 1.0f});
    door->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    // The door's glass, see-through: drawn after the opaque food and cavity, so the food baking
    // inside shows through it, tinted a little.
    auto glass = SceneArt::FadingModelMaterial();
    glass->SetColor({1.0f, 1.0f, 1.0f, kOvenGlassAlpha});
    glass->SetRenderQueue(engine::RenderQueue::Transparent);
    SceneArt::Prop(door, "Models/OvenWindow.mesh", "Window", Vector3(0.0f), 1.0f, glass);
    auto doorTouch = Child(door, "HatchCollider");
    TouchBox(doorTouch, {7.6f, 4.9f, 0.6f});
    doorTouch->SetTag("OvenHatch"); // a scripted finger finds the door by it

    // The egg clock on top at the right.
    auto clockSpot = Child(root, "EggClockTransform", {3.2f, 3.6f, 0.6f});
    ModelOrBox(clockSpot, "EggClock", "EggClockModel", Vector3(0.0f), 1.0f, true, {1.2f, 1.4f, 1.0f},
               {1.0f, 0.85f, 0.35f, 1.0f});
    auto clock = clockSpot->AddComponent<EggClock>();
    clock->EggClockTime = 6.0f;

    auto ovenObject = Child(root, "OvenController");
    ovenObject->SetActive(false);
    auto oven = ovenObject->AddComponent<OvenController>();
    oven->Hatch = hatch->transform();
    oven->HatchCollider = doorTouch->GetComponent<engine::Collider>();
    oven->DragPower = 30.0f;
    oven->LightObject = light;
    oven->DarkObject = dark;
    oven->OvenLightAnimationObject = body->GetComponent<engine::Animation>() ? body : nullptr;
    oven->HeatParticleSystem = Particles(root, "HeatShimmer", {0.0f, -2.6f, 0.5f}, 10.0f, {1.0f, 0.9f, 0.6f, 0.4f},
                                         {0.4f, 0.9f}, {0.4f, 1.0f}, 1.5f, -0.15f);
    oven->FoodSpawnerTransform = spawner->transform();
    oven->OvenRoof = roofT->transform();
    oven->OvenFloor = floorT->transform();
    oven->OvenLeftWall = leftT->transform();
    oven->OvenRightWall = rightT->transform();
    oven->OvenHeight = roof - floor;
    oven->OvenWidth = right - left;
    oven->EggClockTransform = clockSpot->transform();
    ovenObject->SetActive(true);
}

} // namespace

void RegisterOvenScene() { RegisterToolScene(StationScene::Oven, &BuildOvenScene); }

} // namespace Brasko
