// The drinks' corner of the character view: the glass with its drink and bendy straw and its shadow
// at the table on the character's right, and the water hose hanging from its tap on the wall
// beside it.
//
// The glass, the straw and the shadow stand in a corner object drawn at a quarter size, so that
// they work in the glass's own units (9.4 high); the hose works in the view's units.
#include "games/cooking/scenes/Placements.h"

#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/LayerMask.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/kitchen/Hose.h"
#include "games/cooking/scenes/SceneArt.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr float kDrinksTableTop = -3.0f; // the character view's table top
constexpr float kDrinksScale = 0.25f;    // the glass's units in the view
constexpr int kShadowLayer = DrinkingShadow::ShadowLayer;
constexpr engine::Color kWater{0.62f, 0.84f, 0.98f, 0.6f};

void RegisterDrinkTypes() {
    static const bool once = [] {
        engine::TypeRegistry::Register<Liquid>("Brasko.Liquid");
        engine::TypeRegistry::Register<LiquidCollider>("Brasko.LiquidCollider");
        engine::TypeRegistry::Register<DrinkingGlass>("Brasko.DrinkingGlass");
        engine::TypeRegistry::Register<DrinkingStraw>("Brasko.DrinkingStraw");
        engine::TypeRegistry::Register<DrinkingShadow>("Brasko.DrinkingShadow");
        engine::TypeRegistry::Register<Hose>("Brasko.Hose");
        engine::TypeRegistry::Register<HoseJoint>("Brasko.HoseJoint");
        engine::TypeRegistry::Register<WaterEndPoint>("Brasko.WaterEndPoint");
        return true;
    }();
    (void)once;
}

Ref<engine::Transform> FindBelowOfDrinks(const Ref<engine::Transform>& t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (auto found = FindBelowOfDrinks(child, name)) return found;
    }
    return nullptr;
}

Ref<engine::Material> Transparent(engine::Color c) {
    auto m = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    m->SetColor(c);
    return m;
}

// A flat quad of `size` under `parent` in `material`.
Ref<GameObject> Quad(const Ref<GameObject>& parent, const std::string& name, Vector3 at, engine::Vector2 size,
                     const Ref<engine::Material>& material) {
    auto q = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    q->SetName(name);
    q->transform()->SetParent(parent->transform(), false);
    q->transform()->SetLocalPosition(at);
    q->transform()->SetLocalScale({size.x, size.y, 1.0f});
    if (auto r = q->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(material);
    return q;
}

// A small stream of drops (the spray at the nozzle, the bubbles in the glass), off until played.
Ref<engine::ParticleSystem> Drops(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float speed,
                                  engine::Color colour, float rate) {
    auto go = Child(parent, name, at);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().loop = true;
    ps->main().playOnAwake = false;
    ps->main().startLifetime = engine::MinMaxCurve(0.25f, 0.5f);
    ps->main().startSpeed = engine::MinMaxCurve(speed * 0.6f, speed);
    ps->main().startSize = engine::MinMaxCurve(0.06f, 0.14f);
    ps->main().startColor = engine::MinMaxGradient(colour, engine::Color{1.0f, 1.0f, 1.0f, colour.a});
    ps->main().maxParticles = 60;
    ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    ps->shape().radius = 0.1f;
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    return ps;
}

// [SECTION] The glass, its drink, its straw and its shadow ---------------------------------------------

Ref<DrinkingGlass> PlaceGlass(const Ref<GameObject>& root) {
    // The table under the drinks, on the only layer the shadow's ray sees.
    auto table = Child(root, "DrinkTable", {0.0f, kDrinksTableTop - 0.55f, 0.0f});
    table->SetLayer(kShadowLayer);
    table->AddComponent<engine::BoxCollider>()->SetSize({18.0f, 1.0f, 6.0f});

    auto corner = Child(root, "Drinks", {3.4f, kDrinksTableTop, -0.8f});
    corner->transform()->SetLocalScale(Vector3(kDrinksScale));
    auto limitLeft = Child(root, "GlassLimitLeft", {-6.0f, kDrinksTableTop, 0.0f});
    auto limitRight = Child(root, "GlassLimitRight", {8.0f, kDrinksTableTop, 0.0f});

    auto glassGo = Child(corner, "DrinkingGlass");
    glassGo->SetTag("DrinkingGlass"); // a scripted finger finds the glass by it
    auto visual = Child(glassGo, "GlassVisual");
    if (!SceneArt::Prop(visual, "Models/DrinkingGlass.mesh", "GlassModel")) {
        Box(visual, "GlassBack", {0.0f, 4.9f, 0.45f}, {4.9f, 8.6f, 0.05f}, {0.9f, 0.96f, 1.0f, 1.0f});
        Box(visual, "GlassFoot", {0.0f, 0.4f, 0.0f}, {5.4f, 0.8f, 0.9f}, {0.55f, 0.78f, 0.87f, 1.0f});
        for (float x : {-2.55f, 2.55f})
            Box(visual, "GlassWall", {x, 5.0f, 0.0f}, {0.3f, 8.8f, 0.9f}, {0.75f, 0.89f, 0.95f, 1.0f});
    }
    auto col = glassGo->AddComponent<engine::BoxCollider>();
    col->SetCenter({0.0f, 4.8f, 0.0f});
    col->SetSize({6.4f, 10.4f, 2.0f});

    // The drink: its empty surface on the glass's inside bottom (0.8), its full one below the rim.
    auto liquidGo = Child(glassGo, "Liquid", {0.0f, 0.8f + Liquid::padding, 0.0f});
    auto liquid = liquidGo->AddComponent<Liquid>();
    liquid->WaterColor = kWater;
    liquid->SurfaceWidth = 4.8f;
    liquid->IntencityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    liquidGo->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Transparent({1, 1, 1, 1}));
    // The drink's hit box for the shakers' streams, kept in line with the view.
    // On the food layer, which the shakers' grains and their direct shakes hit (the food's own
    // queries pass over it: it carries no food).
    auto hitBox = Child(liquidGo, "LiquidHitBox");
    const int foodLayer = LayerMask::NameToLayer("Food");
    hitBox->SetLayer(foodLayer >= 0 && foodLayer < 32 ? foodLayer : 8);
    hitBox->AddComponent<engine::BoxCollider>()->SetSize({4.8f, 1.0f, 2.0f});
    hitBox->AddComponent<LiquidCollider>();
    auto spill = Drops(glassGo, "GlassSpill", {0.0f, 9.4f, 0.0f}, 2.0f, kWater, 0.0f);
    liquid->OverfillParticleSystem = spill;

    auto glass = glassGo->AddComponent<DrinkingGlass>();
    glass->liquid = liquid;
    glass->visual = visual;
    glass->limitLeft = limitLeft->transform();
    glass->limitRight = limitRight->transform();
    glass->slipLeft = Drops(glassGo, "SlipLeft", {-2.4f, 9.4f, 0.0f}, 1.5f, kWater, 0.0f);
    glass->slipRight = Drops(glassGo, "SlipRight", {2.4f, 9.4f, 0.0f}, 1.5f, kWater, 0.0f);

    // The straw: the model's three joints, or plain markers with a drawn tube when it is missing.
    Ref<engine::Transform> bottom, mid, tip;
    if (auto straw = SceneArt::Model(visual, "DrinkingStraw", "DrinkingStraw")) {
        // The straw's joints are posed by the straw, not by a clip.
        if (auto clips = straw->GetComponentInChildren<engine::Animation>(true)) clips->SetEnabled(false);
        bottom = FindBelowOfDrinks(straw->transform(), "StrawBottom");
        mid = FindBelowOfDrinks(straw->transform(), "StrawMid");
        tip = FindBelowOfDrinks(straw->transform(), "StrawTip");
    }
    if (!bottom || !mid || !tip) {
        engine::Debug::LogWarning("The straw's joints are missing; plain joints stand in");
        bottom = Child(visual, "StrawBottom", {0.9f, 1.0f, 0.1f})->transform();
        mid = Child(bottom->gameObject(), "StrawMid", {0.3f, 9.2f, 0.0f})->transform();
        tip = Child(mid->gameObject(), "StrawTip", {0.0f, 2.0f, 0.0f})->transform();
    }
    auto straw = tip->gameObject()->AddComponent<DrinkingStraw>();
    straw->bottomJoint = bottom;
    straw->midJoint = mid;
    straw->space = corner->transform();

    // The shadow hangs under the glass, on the table.
    auto shadowGo = Child(corner, "DrinkingShadow");
    auto shadow = shadowGo->AddComponent<DrinkingShadow>();
    shadow->Root = glassGo->transform();
    shadow->ShadowMaterial = Transparent({0.35f, 0.22f, 0.15f, 0.45f});
    shadow->AABBCenter = {0.0f, 4.7f, 0.0f};
    shadow->AABBExtents = {2.7f, 4.7f, 0.45f};
    return glass;
}

// [SECTION] The hose ----------------------------------------------------------------------------------

void PlaceHose(const Ref<GameObject>& root, const Ref<DrinkingGlass>& glass) {
    auto hoseRoot = Child(root, "Hose");
    const Vector3 rest{6.7f, 0.2f, -0.6f};
    constexpr int kSegments = 6;
    constexpr float kSegmentStep = 0.42f;
    SceneArt::Prop(hoseRoot, "Models/HoseTap.mesh", "HoseTap",
                   rest + Vector3(0.0f, kSegmentStep * kSegments + 0.15f, 0.9f), 0.7f);

    auto nozzleGo = Child(hoseRoot, "HoseNozzle", rest);
    nozzleGo->SetTag("HoseNozzle"); // a scripted finger finds the nozzle by it
    // The nozzle faces the glass's mouth at rest.
    auto aim = Child(root, "HoseLookAt", {3.4f, kDrinksTableTop + 2.5f, -0.6f});
    auto nozzleModel = Child(nozzleGo, "NozzleModel");
    nozzleModel->transform()->SetLocalScale(Vector3(0.45f));
    if (!SceneArt::Prop(nozzleModel, "Models/HoseNozzle.mesh", "NozzleMesh"))
        Box(nozzleModel, "NozzleMesh", {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 2.2f}, {0.42f, 0.77f, 0.42f, 1.0f});
    auto nozzleCol = nozzleGo->AddComponent<engine::BoxCollider>();
    nozzleCol->SetSize({1.1f, 1.1f, 1.4f});
    // The tip slides along the spout (its frame's -y is the nozzle's forward).
    // (drawn at a quarter, like the glass: the spraying tip slides 2.3 of its units out)
    auto tipFrame = Child(nozzleGo, "NozzleTipFrame");
    tipFrame->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    tipFrame->transform()->SetLocalScale(Vector3(kDrinksScale));
    auto nozzleTip = Child(tipFrame, "NozzleTip", {0.0f, -1.8f, 0.0f});
    auto spray = Drops(nozzleTip, "Spray", Vector3(0.0f), 3.0f, kWater, 40.0f);
    spray->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    spray->main().playOnAwake = true;

    auto hose = nozzleGo->AddComponent<Hose>();
    hose->LookAt = aim->transform();
    hose->NozzleTip = nozzleTip->transform();
    hose->SprayParticlesTransform = spray->transform();
    hose->liquid = glass ? glass->liquid : nullptr;
    hose->LowestY = 0.4f;
    hose->HighestY = 2.2f;
    hose->MovementXBounds = 0.6f;
    hose->TouchOffsetY = 0.0f;
    hose->ConeWidth = 1.6f;

    // The tube: each piece follows the one below it, the lowest the nozzle.
    Ref<engine::Transform> follow = nozzleGo->transform();
    for (int i = 0; i < kSegments; ++i) {
        auto seg = Child(hoseRoot, "HoseSegment" + std::to_string(i + 1),
                         rest + Vector3(0.0f, kSegmentStep * static_cast<float>(i + 1), 0.05f));
        if (!SceneArt::Prop(seg, "Models/HoseSegment.mesh", "SegmentMesh", Vector3(0.0f), 0.9f))
            Box(seg, "SegmentMesh", Vector3(0.0f), {0.45f, 0.45f, 0.8f}, {0.37f, 0.72f, 0.37f, 1.0f});
        auto joint = seg->AddComponent<HoseJoint>();
        joint->Follow = follow;
        joint->YOffset = kSegmentStep;
        joint->LerpSpeed = 24 - 2 * i;
        follow = seg->transform();
    }

    // The jet: from the nozzle's tip a row of drops bends towards the end point ahead of it (the
    // glass's mouth at rest), drawn just in front of the glass.
    auto jetRoot = Child(hoseRoot, "Jet", {0.0f, 0.0f, -0.4f});
    auto waterRoot = Child(jetRoot, "WaterRoot", rest);
    auto waterTip = Child(nozzleGo, "WaterTip", {0.0f, 0.0f, 3.2f});
    auto endGo = Child(jetRoot, "WaterEndPoint", rest);
    auto jet = endGo->AddComponent<WaterEndPoint>();
    jet->Nozzle = hose;
    jet->NozzleRoot = nozzleTip->transform();
    jet->WaterRoot = waterRoot->transform();
    jet->WaterTip = waterTip->transform();
    jet->WaterMaterial = Transparent(kWater);
    auto jetMaterial = Transparent({0.45f, 0.72f, 0.97f, 0.85f});
    for (int i = 0; i < 10; ++i) {
        auto j = Child(jetRoot, "WaterJoint" + std::to_string(i + 1), rest);
        j->transform()->SetLocalScale({0.0f, 1.0f, 0.0f});
        Quad(j, "WaterDrop", Vector3(0.0f), {0.2f, 0.36f}, jetMaterial);
        jet->LerpingWaterJoints.push_back(j->transform());
        jet->AllJoints.push_back(j->transform());
    }
    jet->ParticleEffect = Drops(endGo, "Splash", Vector3(0.0f), 1.5f, kWater, 30.0f);
    jet->ParticleBubblesInsideGlassEffect = Drops(hoseRoot, "Bubbles", rest, 0.8f, {1.0f, 1.0f, 1.0f, 0.7f}, 20.0f);
}

} // namespace

void PlaceDrinks(const Ref<GameObject>& root) {
    if (!root) return;
    RegisterDrinkTypes();
    auto glass = PlaceGlass(root);
    PlaceHose(root, glass);
}

} // namespace Brasko
