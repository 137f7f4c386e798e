// "Tools/FryingPan": the frying pan on the stove, seen from above.
//
// The pan model ("FryingPan") jolts as a whole; its "Center" bone is the pan's middle and its
// "container" bone a point on the inner wall, which gives PanRadius. Around the middle a static
// body of layer `container` rings the wall (food knocks against it); the ground and wall markers
// sit at the rim. The butter knob rests on its own body in the pan with its trail and bubbles; two
// bubble bodies drift in the fat; a warm glow over the pan's face blends in as the pan warms; the
// fizz of the fat follows the butter clock; the pan's three sizzle loops play while touch runs.
#include "games/cooking/food/FoodMaterials.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/StoveSceneKit.h"
#include "games/cooking/scenes/ToolSceneKit.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/PanButter.h"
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
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr engine::Color kStoveTop{0.95f, 0.86f, 0.74f, 1.0f};
constexpr engine::Color kStoveTile{0.99f, 0.92f, 0.82f, 1.0f};

// A bubble body drifting in the fat: a small circle that only meets the wall.
Ref<PanBubbles> PanBubble(const Ref<GameObject>& root, const std::string& name, Vector3 at, engine::Color colour) {
    auto go = Child(root, name, at);
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    body->GravityScale = 0.0f;
    body->LinearDamping = 0.5f;
    auto circle = go->AddComponent<B2DCircleShape>();
    circle->Radius = 0.35f;
    circle->catogoryBits = 0x10;
    circle->maskBits = 0x20;
    AddStationBubbles(*go, 6.0f, 0.8f, 0.3f, 0.4f, 0.3f, colour);
    auto bubbles = go->AddComponent<PanBubbles>();
    bubbles->LimitParticles = true;
    go->SetActive(true);
    return bubbles;
}

} // namespace

void PlaceFryingPanScene() {
    RegisterFoodShaders();
    RegisterStationShaders();
    // The root, camera, markers at the pan's rim (its own round wall holds the food) and the spawner
    // of the food brought along, in the pan's middle, before the stove top's warm tiles.
    const StoveSceneLook look{
        kFryingPanScene, ToolType::FryingPan, kStoveTop, kStoveTile, true, {0.0f, -0.1f, 0.0f}, 4.2f};
    auto scene = BuildStoveToolScene(look);
    auto root = scene.root;

    // The pan, its middle, its inner wall and the ring that holds the food.
    const StoveVessel pan = PlaceStoveVessel(root, look, "FryingPan", "pan", "PanStandIn", 1.0f,
                                             {0.42f, 0.44f, 0.5f, 1.0f}, "PanWall", 0x21);
    const Vector3 c = pan.c;
    const float radius = pan.radius;

    // The warm glow over the face, blending in as the pan warms up.
    auto glowMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find(kPanBlendShader));
    if (auto glow =
            SceneArt::Prop(root, "Models/PotWater.mesh", "PanGlow", {c.x, c.y, 0.3f}, radius / 4.25f, glowMaterial)) {
        glow->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
        glow->AddComponent<CookingPanBlender>();
    }

    root->AddComponent<ButterColor>()->TimeToBurn = 30.0f;

    auto controllerObject = Child(root, "PanController");
    auto controller = controllerObject->AddComponent<FryingPanController>();
    TieStoveController(*controller, pan);
    controller->ComponentToAttach = ComponentToAttach::Of<FryingFood>();

    // The fizz of the fat, following the butter clock; a shimmer that grows in with it.
    auto fizz = Child(root, "PanFizz", {c.x, c.y, -0.2f});
    auto fizzSystem = AddStationBubbles(*fizz, 14.0f, 0.6f, 0.22f, 0.5f, radius * 0.8f, {1.0f, 0.95f, 0.7f, 0.8f});
    fizz->AddComponent<AnimateButterColor>()->ParticleSystem = fizzSystem;
    auto shimmer = Child(root, "HeatShimmer", {c.x, c.y, -0.3f});
    AddStationBubbles(*shimmer, 5.0f, 1.2f, 0.5f, 0.3f, radius * 0.6f, {1.0f, 1.0f, 1.0f, 0.25f});
    shimmer->AddComponent<AnimateHeat>();

    // Two bubble bodies drifting in the fat.
    auto bubbles = PanBubble(root, "PanBubbles", {c.x - 1.5f, c.y + 1.0f, -0.1f}, {1.0f, 0.97f, 0.8f, 0.8f});
    PanBubble(root, "PanBubbles2", {c.x + 1.8f, c.y - 1.4f, -0.1f}, {1.0f, 0.97f, 0.8f, 0.8f});

    // The butter knob on its body, with its drawn knob, its melting trail and its bubbles.
    auto butterObject = Child(root, "Butter", {c.x + 1.6f, c.y + 1.4f, 0.0f});
    butterObject->SetActive(false);
    auto butterBody = butterObject->AddComponent<B2DBody>();
    butterBody->type = B2_DYNAMIC_BODY;
    butterBody->LinearDamping = 1.0f;
    butterBody->AngularDamping = 2.0f;
    auto butterShape = butterObject->AddComponent<B2DCircleShape>();
    butterShape->Radius = 0.6f;
    auto knob =
        SceneArt::Prop(root, "Models/PanButter.mesh", "ButterKnob", butterObject->transform()->position(), 1.0f);
    if (!knob)
        knob = Box(root, "ButterKnob", butterObject->transform()->position(), {1.4f, 1.1f, 0.8f},
                   {1.0f, 0.89f, 0.48f, 1.0f});
    auto trail = Child(root, "ButterTrail", butterObject->transform()->position());
    auto trailRenderer = trail->AddComponent<TimeTrailRenderer>();
    trailRenderer->material =
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    trailRenderer->colors = {{1.0f, 0.92f, 0.55f, 0.8f}, {1.0f, 0.85f, 0.45f, 0.0f}};
    trailRenderer->widths = {0.9f, 0.5f, 0.1f};
    trailRenderer->lifeTime = 1.2f;
    auto butterBubbles = Child(butterObject, "ButterBubbles", {0.0f, 0.0f, -0.6f});
    auto butterBubbleSystem =
        AddStationBubbles(*butterBubbles, 25.0f, 0.5f, 0.2f, 0.6f, 0.7f, {1.0f, 0.97f, 0.8f, 0.9f});
    auto lookAt = Child(root, "ButterLookAt", {c.x, c.y, 0.0f});
    auto butter = butterObject->AddComponent<Butter>();
    butter->butterObject = knob;
    butter->trailObject = trail;
    butter->butterLookAtPos = lookAt->transform();
    butter->bubblesParticleSystem = butterBubbleSystem;
    butter->BubbleMovement = bubbles;
    butterObject->SetActive(true);

    root->AddComponent<FryinPanSoundFX>();
}

} // namespace Brasko
