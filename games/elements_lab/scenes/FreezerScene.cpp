// The scene "Freezer": a snow nozzle hangs on a hose high above the creature; held, it sprays snow
// at the creature, the back plate and the floor frost over, the valve and the gauge answer, and
// the creature's Coldness climbs until it freezes into its ice block.
//   Freezer
//     ApplicationConfig, Physics, Main Camera (scene switch), Touches, EvolutionTracker, Sun
//     Room          the floor (FrezzFloor; a body of the physics, a collider the snow lands on),
//                   the walls, the back wall and its frost plate (Frost)
//     NozzleArea    the box the nozzle may move in
//     HoseLine      the hose drawn through its pieces (FrezzHoseLine)
//     HoseTop (FrezzRopeTop) > Hose1 > Hose2 (FrezzRope) > Nozzle (FrezzNozzle) > NozzleMount
//                   > NozzleJoint (the part that aims) > Snow (the spray, its hits told on)
//     Pipe          the valve (FrezzVavle) and the gauge's needle (FrezzMeter)
//     Blob          the creature (a sphere the snow hits)
//     FrezzerController (the spray's loop; the freezing effect's template: iceShatterStart and
//                   iceShatterFlash under a FreezeSnap), GuiCamera > BackControl
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/tools/FrezzNozzle.h"
#include "games/elements_lab/tools/FrezzRope.h"
#include "games/elements_lab/tools/FrezzVavle.h"
#include "games/elements_lab/tools/FrezzerController.h"
#include "games/elements_lab/tools/Frost.h"
#include "games/elements_lab/tools/HeatShaders.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Zintra {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

constexpr float kFreezerFloorY = -3.2f;
constexpr float kFreezerWallX = 5.0f;
// The nozzle's rest place (well over 10 units above a creature on the floor) and its box.
constexpr Vector3 kFreezerNozzleAt{0.0f, 8.4f, 0.0f};
constexpr Vector3 kFreezerAreaAt{0.0f, 8.6f, 0.0f};
constexpr Vector3 kFreezerAreaSize{7.2f, 3.2f, 1.0f};
constexpr float kFreezerHosePiece = 1.0f;
// What the camera shows: the room's floor to the hose's top, wall to wall.
constexpr engine::Vector2 kFreezerView{10.4f, 15.4f};
constexpr engine::Vector2 kFreezerViewCentre{0.0f, 4.2f};
constexpr engine::Color kFreezerSky{0.84f, 0.93f, 0.99f, 1.0f};
// How far the creature's sphere for the snow reaches.
constexpr float kFreezerCreatureRadius = 1.2f;

Ref<Frost> FreezerRoom(const Ref<GameObject>& root) {
    auto room = Child(root, "Room");
    auto floor = HeatParts::Solid(room, "Floor", {0.0f, kFreezerFloorY - 0.5f, 0.5f}, {30.0f, 1.0f, 6.0f},
                                  {0.78f, 0.84f, 0.92f, 1.0f}, CollisionTag::Ground);
    floor->AddComponent<engine::BoxCollider>()->SetSize({30.0f, 1.0f, 6.0f});
    HeatParts::Shade(floor, kHeatFloorFrostShader);
    floor->AddComponent<FrezzFloor>();
    for (float side : {-1.0f, 1.0f})
        HeatParts::Solid(room, side < 0 ? "WallLeft" : "WallRight", {side * (kFreezerWallX + 0.5f), 4.0f, 0.5f},
                         {1.0f, 16.0f, 6.0f}, {0.90f, 0.94f, 0.98f, 1.0f}, CollisionTag::Wall);
    Box(room, "BackWall", {0.0f, 4.0f, 3.5f}, {40.0f, 20.0f, 0.1f}, {0.80f, 0.88f, 0.96f, 1.0f});
    auto plate = Box(room, "FrostPlate", {0.0f, 2.2f, 3.4f}, {8.0f, 8.0f, 0.1f}, {0.93f, 0.97f, 1.0f, 1.0f});
    HeatParts::Shade(plate, kHeatFrostShader);
    return plate->AddComponent<Frost>();
}

Ref<FrezzNozzle> FreezerNozzle(const Ref<GameObject>& root) {
    auto area = Child(root, "NozzleArea", kFreezerAreaAt);
    auto areaBox = area->AddComponent<engine::BoxCollider>();
    areaBox->SetSize(kFreezerAreaSize);
    areaBox->SetIsTrigger(true);

    const float top = kFreezerNozzleAt.y + 3.0f * kFreezerHosePiece;
    auto hoseTop = Child(root, "HoseTop", {kFreezerNozzleAt.x, top, 0.0f});
    auto hose1 = Child(hoseTop, "Hose1", {0.0f, -kFreezerHosePiece, 0.0f});
    auto hose2 = Child(hose1, "Hose2", {0.0f, -kFreezerHosePiece, 0.0f});
    auto nozzleObject = Child(hose2, "Nozzle", {0.0f, -kFreezerHosePiece, 0.0f});
    nozzleObject->SetActive(false);
    nozzleObject->SetTag(HeatParts::kNozzleTag);
    // (a trigger: the spray leaving the nozzle does not land on it)
    auto grab = nozzleObject->AddComponent<engine::BoxCollider>();
    grab->SetSize({2.4f, 2.6f, 1.2f});
    grab->SetIsTrigger(true);
    // The aiming part turns about z; its mount turns the picture round so that a positive aim
    // leans the spray towards a creature to the left of the nozzle.
    auto mount = Child(nozzleObject, "NozzleMount");
    mount->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto joint = Child(mount, "NozzleJoint");
    HeatParts::Prop(joint, "NozzlePicture", "HeatNozzle", {0.0f, 0.0f, 0.0f}, 1.1f);
    auto snow = HeatParts::Particles(joint, "Snow", {0.0f, -1.1f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.95f}, 0.28f, 1.8f, 9.0f,
                                     10.0f, true);
    snow->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    snow->emission().enabled = false;
    snow->emission().rateOverTime = engine::MinMaxCurve(70.0f);
    snow->main().gravityModifier = engine::MinMaxCurve(0.3f);
    auto& hits = snow->collision();
    hits.enabled = true;
    hits.type = engine::ParticleSystemCollisionType::World;
    hits.bounce = 0.2f;
    hits.dampen = 0.4f;
    hits.lifetimeLoss = 0.6f;
    hits.sendCollisionMessages = true;
    snow->gameObject()->AddComponent<ParticleDelegate>();

    // The hose drawn through its pieces, and a cap where it leaves the ceiling.
    auto hoseLine = Child(root, "HoseLine");
    auto line = hoseLine->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetStartWidth(0.34f);
    line->SetEndWidth(0.3f);
    line->SetStartColor({0.36f, 0.44f, 0.55f, 1.0f});
    line->SetEndColor({0.45f, 0.55f, 0.68f, 1.0f});
    line->SetSharedMaterial(HeatParts::PropMaterial());
    hoseLine->AddComponent<FrezzHoseLine>()->points = {hoseTop->transform(), hose1->transform(), hose2->transform(),
                                                       nozzleObject->transform()};
    HeatParts::Prop(hoseTop, "HoseCap", "HeatHose", {0.0f, 0.3f, 0.0f}, 1.4f);
    hoseTop->AddComponent<FrezzRopeTop>()->Child = hose1->transform();
    hose1->AddComponent<FrezzRope>();
    hose2->AddComponent<FrezzRope>();
    auto nozzle = nozzleObject->AddComponent<FrezzNozzle>();
    nozzle->SnowParticleSystems = {snow};
    nozzle->NozzelJoint = joint->transform();
    nozzle->Area = area->transform();
    nozzle->introOffsetForSway = {2.0f, 0.0f, 0.0f};
    nozzleObject->SetActive(true);
    return nozzle;
}

void FreezerPipe(const Ref<GameObject>& root) {
    auto pipe = Child(root, "Pipe", {-3.6f, 7.6f, 1.0f});
    Box(pipe, "PipeBar", {1.8f, 1.9f, 0.4f}, {4.6f, 0.4f, 0.4f}, {0.55f, 0.62f, 0.72f, 1.0f});
    auto valve = HeatParts::Prop(pipe, "Valve", "HeatValve", {0.0f, 1.9f, -0.4f}, 1.4f);
    valve->AddComponent<FrezzVavle>();
    auto gauge = HeatParts::Prop(pipe, "Gauge", "HeatGauge", {0.0f, 0.0f, -0.2f}, 1.6f);
    auto needle = HeatParts::Prop(gauge, "Needle", "HeatGaugeNeedle", {0.0f, 0.0f, -0.05f});
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, 110.0f});
    needle->AddComponent<FrezzMeter>();
}

// The freezing effect's template: a burst of ice and a flash, played together.
Ref<GameObject> FreezerSpawnEffect(const Ref<GameObject>& parent) {
    auto effect = Child(parent, "FreezeEffect");
    effect->SetActive(false);
    auto start = HeatParts::Particles(effect, FreezeSnap::kStart, {0.0f, 0.0f, -0.5f}, {0.75f, 0.92f, 1.0f, 1.0f},
                                      0.35f, 0.8f, 5.0f, 180.0f, false);
    start->main().loop = false;
    start->main().duration = 0.3f;
    start->emission().bursts = {engine::ParticleBurst{0.0f, 30}};
    auto flash = HeatParts::Particles(effect, FreezeSnap::kFlash, {0.0f, 0.0f, -0.6f}, {1.0f, 1.0f, 1.0f, 0.9f}, 3.5f,
                                      0.35f, 0.0f, 0.0f, false);
    flash->main().loop = false;
    flash->main().duration = 0.2f;
    flash->emission().bursts = {engine::ParticleBurst{0.0f, 1}};
    effect->AddComponent<EffectGroup>();
    effect->AddComponent<FreezeSnap>();
    return effect;
}

} // namespace

void AssembleFreezerScene(const Ref<GameObject>& root) {
    HeatParts::PlaceToolFrame(root, kFreezerViewCentre, kFreezerView, 45.0f, kFreezerSky);
    auto plate = FreezerRoom(root);
    FreezerNozzle(root);
    FreezerPipe(root);
    auto creature = SceneKit::PlaceCreature(root, {0.0f, kFreezerFloorY + 1.2f, 0.0f});
    if (creature) {
        auto sphere = creature->gameObject()->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(kFreezerCreatureRadius);
    }

    auto controllerObject = Child(root, "FrezzerController");
    controllerObject->SetActive(false);
    HeatParts::Loop(controllerObject, "tools/sprayLoop");
    auto controller = controllerObject->AddComponent<FrezzerController>();
    controller->SnowSystems = root->GetComponentsInChildren<ParticleDelegate>(true);
    controller->FrostPlate = plate;
    controller->SpawnEffectPrefab = FreezerSpawnEffect(controllerObject);
    controllerObject->SetActive(true);
    HeatParts::PlaceBackControl(root, BlobEvoCondition::COLD, [weak = engine::WeakRef<FrezzerController>(controller)] {
        if (auto c = weak.Lock()) c->OnBackButton();
    });
}

} // namespace Zintra
