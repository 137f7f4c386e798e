// The deep fryer's tool scene "Tools/DeepFryer": seen from above, a round pot of golden oil on the
// counter with the heater's coil at its side and the heat meter's dial, and the wire basket hanging
// over it (up, 8 nearer the camera, at the start). The camera looks down in perspective and follows
// the basket's height, so the pot sinks away as the basket lifts. Inside the basket a ring of
// container walls holds the food; the oil's surface waves with the heat; smoke rises above hot
// oil. The basket is taken by its handle or its rim (the small collider spans the basket).
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/StationScenes.h"

#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr float kBasketView = 10.5f; // the camera's distance from the basket, and the view's height there

void BuildDeepFryerScene() {
    using namespace StationScene;
    const Vector3 centre{0.0f, -0.3f, 0.0f};
    ToolSceneMarkers markers;
    markers.groundY = -5.5f;
    auto scene = Root(StationScene::DeepFryer, ToolType::DeepFryer, {0.97f, 0.88f, 0.74f, 1.0f}, markers, centre);
    auto root = scene.root;
    // Looking down in perspective, as tall as the view's height is far: the basket is kBasketView
    // away when down in the oil (the pot then fills the view as the other tools do) and stays so
    // as it lifts, the camera backing off with it.
    auto camera = scene.camera;
    camera->SetOrthographic(false);
    camera->SetFieldOfView(2.0f * std::atan(0.5f) * 57.29578f);
    camera->transform()->SetLocalPosition({0.0f, 0.0f, -kBasketView});
    auto toolRoot = scene.toolRoot;
    toolRoot->UseAirFriction = true;
    toolRoot->ToolAllowShadows = false;
    toolRoot->AllowFoodInnerCollision = true;

    ModelOrBox(root, "DeepFryer", "DeepFryer", {centre.x, centre.y, 1.2f}, 1.0f, false, {9.0f, 8.0f, 1.0f},
               {0.62f, 0.64f, 0.70f, 1.0f});
    auto oil = ModelOrBox(root, "FryerOil", "FryerOil", {centre.x, centre.y, 0.9f}, 1.0f, false, {7.4f, 6.6f, 0.1f},
                          {0.95f, 0.74f, 0.26f, 1.0f});
    oil->AddComponent<FryerOil>();
    auto heater = Box(root, "Heater", {3.9f, 2.6f, 0.4f}, {0.5f, 2.2f, 0.4f}, {0.86f, 0.35f, 0.22f, 1.0f});
    heater->AddComponent<DeepFryerHeater>();
    auto dial = Child(root, "HeatMeter", {-4.1f, 3.0f, 0.5f});
    Box(dial, "Face", Vector3(0.0f), {1.3f, 1.3f, 0.1f}, {1.0f, 0.98f, 0.92f, 1.0f});
    // The needle turns about its local y, which the mount points at the camera.
    auto needle = Child(dial, "Needle", {0.0f, 0.0f, -0.1f});
    needle->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
    auto spin = Child(needle, "Spin");
    Box(spin, "Hand", {0.0f, 0.0f, 0.3f}, {0.12f, 0.05f, 0.6f}, {0.85f, 0.2f, 0.2f, 1.0f});
    spin->AddComponent<DeepFryerMeter>();

    // The basket and the walls that hold food in it (they ride with it in x and y).
    auto basket = Child(root, "Basket", centre);
    ModelOrBox(basket, "FryerBasket", "BasketModel", Vector3(0.0f), 1.0f, false, {6.0f, 5.4f, 0.2f},
               {0.80f, 0.82f, 0.86f, 1.0f});
    auto grip = Child(basket, "SmallCollider", Vector3(0.0f));
    TouchBox(grip, {6.4f, 6.0f, 2.0f});
    grip->SetTag("DeepFryerBasket"); // a scripted finger finds the basket by it
    const float r = 2.9f;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f;
        const float rad = a / 57.29578f;
        Wall(root, "BasketWall" + std::to_string(i),
             {centre.x + std::cos(rad) * (r + 0.4f), centre.y + std::sin(rad) * (r + 0.4f), 0.0f}, {0.4f, 0.85f},
             static_cast<int>(Box2DCollisionLayers::container), a);
    }
    basket->SetActive(false);
    auto basketScript = basket->AddComponent<DeepFryerBasket>();
    basketScript->SmallCollider = grip->GetComponent<engine::Collider>();
    basket->SetActive(true);

    auto fryerObject = Child(root, "DeepFryerController", centre);
    fryerObject->SetActive(false);
    auto fryer = fryerObject->AddComponent<DeepFryerController>();
    fryer->PanTransform = fryerObject->transform();
    fryer->PanRadius = r;
    fryer->heat.HeatCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    fryer->Smoke = Particles(root, "Smoke", {centre.x, centre.y, -2.0f}, 8.0f, {1.0f, 1.0f, 1.0f, 0.35f}, {0.8f, 1.6f},
                             {0.5f, 1.2f}, 1.6f, -0.1f);
    fryerObject->SetActive(true);
    // The food lies in the basket's plane: spawned about its middle.
    toolRoot->spawnerSolver = SpawnerSolver::Circular;
    toolRoot->SpawnRadius = 1.5f;
}

} // namespace

void RegisterDeepFryerScene() { RegisterToolScene(StationScene::DeepFryer, &BuildDeepFryerScene); }

} // namespace Brasko
