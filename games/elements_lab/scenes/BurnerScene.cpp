// The scene "Burner": the creature floats in a beaker of liquid over a gas burner; the gas slider
// below opens the gas (its knob on the burner's pipe turns with it), the flame grows, the liquid
// heats, bubbles and smoke rise and the creature's Hotness climbs.
//   Burner
//     ApplicationConfig, Physics, Main Camera (scene switch), Touches, EvolutionTracker, Sun
//     Room          the back wall and the bench
//     Beaker        the glass (its floor and sides unseen bodies of the physics), the liquid
//                   (LiquidController) and the creature's water surface (BlobWaterLimit)
//     Burner        the burner, its stand and pipe; Flame (BurnFlame) > flameJoint1 > Mid > Top
//     GasSlider     the grab box (BurnSlider) and its track; KnobMount > Knob (the slider's knob)
//     Smoke, Bubbles
//     Blob          the creature
//     BurnerController (its boiling loop), GuiCamera > BackControl
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/tools/BurnFlame.h"
#include "games/elements_lab/tools/BurnSlider.h"
#include "games/elements_lab/tools/BurnerController.h"
#include "games/elements_lab/tools/HeatShaders.h"
#include "games/elements_lab/tools/LiquidController.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Zintra {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

// The bench's top, the beaker's floor and walls, the liquid's surface; the flame's foot below.
constexpr float kBurnerBenchY = -3.2f;
constexpr float kBurnerBeakerFloorY = 1.0f;
constexpr float kBurnerBeakerHalfWidth = 2.3f;
constexpr float kBurnerBeakerHeight = 4.0f;
constexpr float kBurnerLiquidTopY = 3.0f;
constexpr float kBurnerFlameY = -1.0f;
// The flame's full height: its tip, 0.4 high, spreads just under the beaker's floor.
constexpr float kBurnerFlameHeight = 1.6f;
// The liquid's wave number (its surface's and the creature's water limit's).
constexpr float kBurnerWaveLength = 1.5f;
// What the camera shows: from the bench to over the beaker, the stand's legs and the knob.
constexpr engine::Vector2 kBurnerView{6.6f, 9.8f};
constexpr engine::Vector2 kBurnerViewCentre{0.0f, 1.0f};
constexpr engine::Color kBurnerSky{0.98f, 0.90f, 0.80f, 1.0f};

void BurnerRoom(const Ref<GameObject>& root) {
    auto room = Child(root, "Room");
    Box(room, "BackWall", {0.0f, 1.5f, 3.0f}, {40.0f, 14.0f, 0.1f}, {0.96f, 0.86f, 0.74f, 1.0f});
    Box(room, "Bench", {0.0f, kBurnerBenchY - 0.4f, 0.5f}, {22.0f, 0.8f, 5.0f}, {0.72f, 0.50f, 0.33f, 1.0f});
}

Ref<LiquidController> BurnerBeaker(const Ref<GameObject>& root) {
    auto beaker = Child(root, "Beaker");
    const float w = kBurnerBeakerHalfWidth, top = kBurnerBeakerFloorY + kBurnerBeakerHeight;
    HeatParts::Prop(beaker, "Glass", "HeatBeakerBack", {0.0f, kBurnerBeakerFloorY - 0.1f, 0.0f});
    HeatParts::Wall(beaker, "GlassFloor", {0.0f, kBurnerBeakerFloorY - 0.15f, 0.0f}, {2.0f * w + 0.4f, 0.3f},
                    CollisionTag::Ground);
    for (float side : {-1.0f, 1.0f})
        HeatParts::Wall(beaker, side < 0 ? "GlassLeft" : "GlassRight",
                        {side * (w + 0.15f), (kBurnerBeakerFloorY + top) * 0.5f, 0.0f},
                        {0.3f, top - kBurnerBeakerFloorY + 2.0f}, CollisionTag::Wall);
    // The stand's legs from the bench to the beaker's floor.
    for (float side : {-1.0f, 1.0f})
        Box(beaker, side < 0 ? "LegLeft" : "LegRight",
            {side * (w + 0.5f), (kBurnerBenchY + kBurnerBeakerFloorY) * 0.5f, 0.6f},
            {0.2f, kBurnerBeakerFloorY - kBurnerBenchY, 0.2f}, {0.45f, 0.50f, 0.60f, 1.0f});
    // The liquid behind the creature, its surface the creature's water limit.
    const float depth = kBurnerLiquidTopY - kBurnerBeakerFloorY;
    auto liquidObject = Box(beaker, "Liquid", {0.0f, kBurnerBeakerFloorY + depth * 0.5f, 0.3f},
                            {2.0f * w - 0.1f, depth, 0.3f}, {0.55f, 0.80f, 0.95f, 1.0f});
    HeatParts::Shade(liquidObject, kHeatLiquidShader);
    auto surface = Child(beaker, "WaterSurface", {0.0f, kBurnerLiquidTopY, 0.0f});
    auto water = surface->AddComponent<BlobWaterLimit>();
    water->_WaveLength = kBurnerWaveLength;
    if (auto renderer = liquidObject->GetComponent<engine::Renderer>())
        renderer->sharedMaterial()->SetFloat("_WaveLength", kBurnerWaveLength);
    auto liquid = liquidObject->AddComponent<LiquidController>();
    liquid->waterLimit = water;
    return liquid;
}

Ref<BurnFlame> BurnerFlame(const Ref<GameObject>& root) {
    auto burner = Child(root, "Burner");
    HeatParts::Prop(burner, "BurnerBody", "HeatBurner", {0.0f, kBurnerFlameY - 0.05f, 0.0f}, 0.9f);
    Box(burner, "GasPipe", {1.1f, kBurnerBenchY + 1.1f, 0.0f}, {1.6f, 0.22f, 0.22f}, {0.55f, 0.60f, 0.70f, 1.0f});
    auto flameObject = Child(burner, "Flame", {0.0f, kBurnerFlameY, 0.0f});
    flameObject->SetActive(false);
    auto root0 = HeatParts::Prop(flameObject, BurnFlame::kRootJoint, "HeatFlame", {0.0f, 0.0f, 0.0f}, 1.0f);
    HeatParts::Shade(root0, kHeatFlameShader, {1.0f, 0.52f, 0.18f, 1.0f});
    root0->transform()->SetLocalScale(Vector3(0.0f));
    auto mid = HeatParts::Prop(root0, "Mid", "HeatFlame", {0.0f, 0.0f, -0.05f}, 0.7f, {1.0f, 0.76f, 0.28f, 1.0f});
    HeatParts::Prop(mid, "Top", "HeatFlame", {0.0f, 0.0f, -0.05f}, 0.6f, {1.0f, 0.95f, 0.62f, 1.0f});
    HeatParts::Loop(flameObject, "tools/flameHiss");
    // Its full height reaches from the burner's crown to just under the beaker's floor, where the
    // tip spreads.
    auto flame = flameObject->AddComponent<BurnFlame>();
    flame->MaxHeight = kBurnerFlameHeight;
    flameObject->SetActive(true);
    return flame;
}

Ref<BurnSlider> BurnerSlider(const Ref<GameObject>& root) {
    auto sliderObject = Child(root, "GasSlider", {0.0f, kBurnerBenchY + 0.35f, -1.4f});
    sliderObject->SetActive(false);
    sliderObject->SetTag(HeatParts::kGasSliderTag);
    Box(sliderObject, "Track", {0.0f, 0.0f, 0.0f}, {3.4f, 0.2f, 0.2f}, {0.42f, 0.46f, 0.56f, 1.0f});
    sliderObject->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 0.8f, 0.6f});
    // The knob turns in the picture's plane: its mount lays the knob's turning axis towards the
    // camera, and the picture is stood up again on it.
    auto mount = Child(root, "KnobMount", {1.9f, kBurnerBenchY + 1.1f, -0.6f});
    mount->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto knob = Child(mount, "Knob");
    auto picture = HeatParts::Prop(knob, "KnobPicture", "HeatGasKnob", {0.0f, 0.0f, 0.0f}, 1.0f);
    picture->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto slider = sliderObject->AddComponent<BurnSlider>();
    slider->RotationParent = knob->transform();
    slider->MinLimit = -1.6f;
    slider->MaxLimit = 1.6f;
    slider->RotLimit = 120.0f;
    sliderObject->SetActive(true);
    return slider;
}

} // namespace

void AssembleBurnerScene(const Ref<GameObject>& root) {
    HeatParts::PlaceToolFrame(root, kBurnerViewCentre, kBurnerView, 40.0f, kBurnerSky);
    BurnerRoom(root);
    auto liquid = BurnerBeaker(root);
    BurnerFlame(root);
    BurnerSlider(root);
    auto smoke = HeatParts::Particles(root, "Smoke", {0.0f, kBurnerLiquidTopY + 0.2f, 0.2f},
                                      {0.85f, 0.85f, 0.88f, 0.7f}, 1.1f, 2.6f, 1.4f, 18.0f, true);
    auto bubbles = HeatParts::Particles(root, "Bubbles", {0.0f, kBurnerBeakerFloorY + 0.2f, 0.25f},
                                        {1.0f, 1.0f, 1.0f, 0.8f}, 0.22f, 1.6f, 1.2f, 30.0f, true);
    bubbles->shape().radius = 1.6f;
    SceneKit::PlaceCreature(root, {0.0f, kBurnerLiquidTopY - 0.3f, 0.0f});

    auto controllerObject = Child(root, "BurnerController");
    controllerObject->SetActive(false);
    HeatParts::Loop(controllerObject, "tools/boilLoop");
    auto controller = controllerObject->AddComponent<BurnerController>();
    controller->SmokeEmitter = smoke;
    controller->BubbleEmitter = bubbles;
    controller->liquid = liquid;
    controllerObject->SetActive(true);
    HeatParts::PlaceBackControl(root, BlobEvoCondition::HEAT, [weak = engine::WeakRef<BurnerController>(controller)] {
        if (auto c = weak.Lock()) c->OnBackButton();
    });
}

} // namespace Zintra
