// "Tools/Boiler": the pot of water on the stove, seen from above.
//
// The pot model ("BoilerPot") jolts as a whole; its "Center" bone is the pot's middle and its
// "container" bone a point on the inner wall, which gives PanRadius. The water ("PotWater", a
// flat round grid lying in its model's ground plane) is turned to face the camera, in front of
// the food, and rewritten every frame; a static body of layer `container` rings the wall. Bubbles
// rise from the bottom and the surface, two bubble groups turn with the currents, and a steam
// ring grows in with the warm-up. The bubble groups' particles are lent by the bubbles pool of
// "Game", so visits to the pot do not add to the kitchen's particle systems.
#include "games/cooking/food/FoodMaterials.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/StoveSceneKit.h"
#include "games/cooking/scenes/ToolSceneKit.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/StationEffects.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr engine::Color kPotStove{0.90f, 0.88f, 0.80f, 1.0f};
constexpr engine::Color kPotTile{0.96f, 0.95f, 0.88f, 1.0f};

} // namespace

void PlaceBoilerScene() {
    RegisterFoodShaders();
    RegisterStationShaders();
    // The root, camera, markers at the pot's rim (its own round wall holds the food) and the spawner
    // of the food brought along, in the pot's middle.
    const StoveSceneLook look{kBoilerScene, ToolType::Boiler, kPotStove, kPotTile, false, {0.0f, -0.1f, 0.0f}, 4.3f};
    auto scene = BuildStoveToolScene(look);
    auto root = scene.root;
    const StoveVessel pot =
        PlaceStoveVessel(root, look, "BoilerPot", "pot", "PotStandIn", 2.4f, {0.72f, 0.78f, 0.86f, 1.0f}, "PotWall", 1);
    const Vector3 c = pot.c;
    const float radius = pot.radius;

    // Bubbles from the bottom and on the surface; their rates follow the warm-up.
    auto bottom = Child(root, "BottomBubbles", {c.x, c.y, 1.5f});
    auto bottomSystem = AddStationBubbles(*bottom, 30.0f, 0.9f, 0.25f, 0.6f, radius * 0.85f, {0.9f, 0.97f, 1.0f, 0.8f});
    auto top = Child(root, "TopBubbles", {c.x, c.y, -0.4f});
    auto topSystem = AddStationBubbles(*top, 18.0f, 0.5f, 0.35f, 0.3f, radius * 0.8f, {1.0f, 1.0f, 1.0f, 0.7f});

    // The water, facing the camera in front of the food.
    auto waterMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find(kWaterShader));
    auto water =
        SceneArt::Prop(root, "Models/PotWater.mesh", "PotWater", {c.x, c.y, -0.25f}, radius / 4.25f, waterMaterial);
    if (!water) engine::Debug::LogError("The pot has no water to draw");

    auto controllerObject = Child(root, "PotController");
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<BoilerController>();
    TieStoveController(*controller, pot);
    controller->ComponentToAttach = ComponentToAttach::Of<BoilingFood>();
    controller->BoilParticles = {bottomSystem};
    controller->TopBoilParticles = {topSystem};
    controller->FloatingCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    auto key = Child(root, "KeyLight", {4.0f, 6.0f, -8.0f});
    key->transform()->LookAt({c.x, c.y, 0.0f});
    if (water) {
        controller->Water = water->GetComponent<engine::MeshRenderer>();
        water->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
        water->SetActive(false);
        auto surface = water->AddComponent<BoilWater>();
        surface->KeyTransform = key->transform();
        surface->MaxWaveHeight = 0.12f; // the grid's waves stay within the pot's rim
        controller->BoilWaterSurface = surface;
        water->SetActive(true);
    }
    controllerObject->SetActive(true);

    for (int k = 0; k < kBoilerBubbleGroups; ++k) {
        const float a = 2.0f + 3.1f * static_cast<float>(k);
        auto group = Child(root, "BubbleGroup" + std::to_string(k),
                           {c.x + std::cos(a) * radius * 0.55f, c.y + std::sin(a) * radius * 0.55f, -0.3f});
        // Its bubbles are borrowed from the pool of "Game" as it starts; a pot opened without one
        // makes its own.
        if (!BubblesPool::Instance()) AddBoilerBubbleGroup(*group);
        group->AddComponent<BoilingBubbleGroup>();
    }
    auto steam = Child(root, "Steam", {c.x, c.y, -1.0f});
    AddStationBubbles(*steam, 6.0f, 1.6f, 0.9f, 0.5f, radius * 0.7f, {1.0f, 1.0f, 1.0f, 0.3f});
    steam->AddComponent<AnimateHeatBoiler>();
}

} // namespace Brasko
