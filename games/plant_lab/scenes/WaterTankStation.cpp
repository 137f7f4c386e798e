// The water-tank station's scene and controller (see the header).
//
// [SECTION] The controller
// [SECTION] The scene
#include "games/plant_lab/scenes/WaterTankStation.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/WaterShaders.h"
#include "games/plant_lab/plants/EvolutionFlow.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/StationScene.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// [SECTION] The controller ---------------------------------------------------------------------------

Ref<WaterTankController> WaterTankController::Current() { return SceneController::Current().As<WaterTankController>(); }

void WaterTankController::Setup() {
    // The effects first: the tank, the sink and the hose take theirs from the holder.
    if (!particleSystemHub) particleSystemHub = ParticleSystemHub::MakeForScene(transform());
    if (waterTankParticlesHub) waterTankParticlesHub->Setup(particleSystemHub);
    WorkStationController::Setup();
}

void WaterTankController::SetCurrentPlant(int plantId) {
    WorkStationController::SetCurrentPlant(plantId);
    if (!currentPlant) return;
    currentPlant->SetLocomotion(std::make_shared<WaterTankLocomotion>());
    currentPlant->SetCharacterSceneController(std::make_shared<CharacterWaterTankController>());
}

float WaterTankController::WaterLevelY() const {
    return waterTank ? waterTank->waterLevelPosition.y : WorkStationController::WaterLevelY();
}

void WaterTankController::Destroy() {
    waterTank = nullptr;
    hose = nullptr;
    waterTankParticlesHub = nullptr;
    manipulator = nullptr;
    WorkStationController::Destroy();
}

// [SECTION] The scene --------------------------------------------------------------------------------

namespace {

// The tank stands on the floor round the plant's spot: 10 across, 8 high, 3 deep. The hose hangs
// from a tap high on the left over it, the sink sits at its front right foot.
constexpr Vector3 kTankHalf{5.0f, 4.0f, 1.5f};
constexpr Vector3 kTapAt{-7.0f, 16.0f, 0.0f};
constexpr Vector3 kRopeEndAt{-3.5f, 12.0f, 0.0f};
constexpr int kRopePoints = 7;
constexpr Vector3 kSinkAt{3.6f, 0.25f, -1.0f};
// The room's ceiling: a plant floating on a brimming tank (its surface at the rim, 8) stands out of
// the water by most of its height.
constexpr float kRoomCeiling = 2.0f * kTankHalf.y + 6.0f;

Ref<engine::Animation> AddWaterClips(const Ref<GameObject>& go, std::initializer_list<const char*> names) {
    auto animation = go->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    for (const char* name : names) {
        auto clip = ScopedAssets::Load<engine::AnimationClip>(std::string("Animations/") + name + ".asset");
        if (clip) animation->AddClip(clip, name);
        else engine::Debug::LogWarning(std::string("[WaterTank] No clip ") + name + " in the game's content");
    }
    return animation;
}

Ref<engine::BoxCollider> Box(const Ref<GameObject>& go, Vector3 size, Vector3 centre) {
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    return box;
}

// A body that floats on the tank's plane (it moves across and up and turns about the view's axis).
Ref<engine::Rigidbody> FloatingBody(const Ref<GameObject>& go, float mass) {
    auto body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(0.6f);
    body->SetAngularDrag(1.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationY);
    return body;
}

Ref<WaterTank> BuildTank(const Ref<GameObject>& root, const Ref<WaterTankAudioHub>& hub) {
    auto tankObject = Child(root, "WaterTank");
    auto tank = tankObject->AddComponent<WaterTank>();
    // The glass and its sides, floor and back, which hold the floating bodies in.
    auto glass = PlaceLabProp(tankObject, "WaterTankGlass", Vector3(0.0f));
    glass->SetName("TankGlass");
    Box(glass, {0.5f, 2.0f * kTankHalf.y + 2.0f, 2.0f * kTankHalf.z + 1.0f}, {-kTankHalf.x - 0.25f, kTankHalf.y, 0.0f});
    Box(glass, {0.5f, 2.0f * kTankHalf.y + 2.0f, 2.0f * kTankHalf.z + 1.0f}, {kTankHalf.x + 0.25f, kTankHalf.y, 0.0f});
    Box(glass, {2.0f * kTankHalf.x, 0.4f, 2.0f * kTankHalf.z}, {0.0f, -0.2f, 0.0f});

    // The water: a mesh 8 high scaled to the level, in the see-through water look.
    RegisterWaterShaders();
    Ref<engine::Material> waterLook;
    if (auto shader = engine::Shader::Find(kWaterSurfaceShader)) {
        waterLook = engine::MakeRef<engine::Material>(shader);
        waterLook->SetFloat("_MeshTop", 2.0f * kTankHalf.y);
        // Only where the glass's mask marked.
        waterLook->SetFloat("_StencilRef", static_cast<float>(kTankWaterStencil));
        waterLook->SetFloat("_StencilComp", static_cast<float>(engine::CompareFunction::Equal));
    }
    auto water = PlaceLabProp(tankObject, "WaterTankWater", Vector3(0.0f), SceneLayer("Water", 4), waterLook);
    water->SetName("Water");
    // The mask: the water's own shape with its waves, held between the glass's floor and its rim
    // (the water's top at a full tank), scaled with the water; the tank narrows it to nothing as
    // the level falls below a tenth, so the last film of water goes with it.
    Ref<engine::Material> maskLook;
    if (auto shader = engine::Shader::Find(kWaterMaskShader)) {
        maskLook = engine::MakeRef<engine::Material>(shader);
        maskLook->SetFloat("_MeshTop", 2.0f * kTankHalf.y);
        maskLook->SetFloat("_MaskBottom", 0.0f);
        maskLook->SetFloat("_MaskTop", 2.0f * kTankHalf.y);
    }
    auto mask = PlaceLabProp(water, "WaterTankWater", Vector3(0.0f), SceneLayer("Water", 4), maskLook);
    mask->SetName("Stencil");
    tank->waterTrans = water->transform();
    tank->waterRenderer = water->GetComponent<engine::MeshRenderer>();
    tank->waterIntensityToShaderIntensityValueCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    tank->overWaterRenderersToPushZ = {glass->GetComponent<engine::MeshRenderer>()};

    auto simulation = Child(tankObject, "WaterSimmulator")->AddComponent<WaterSimmulator>();
    simulation->bounceDamp = 0.4f;
    simulation->floatHeight = 2.0f;
    simulation->tank = tank;
    tank->waterSimmulator = simulation;

    // The sink: a round drain whose lid lifts on its hinge, and its pipe out to the right.
    auto sink = Child(tankObject, "Sink", kSinkAt);
    PlaceLabProp(sink, "WaterTankSink", Vector3(0.0f));
    auto lid = PlaceLabProp(sink, "WaterTankSinkLid", {0.0f, 0.12f, 0.35f});
    lid->SetName("SinkLid");
    // (the lid is the scripted sessions' "@WaterTankSink")
    lid->SetTag("WaterTankSink");
    tank->sink.sinkAnimator = AddWaterClips(lid, {WaterTankSink::kOpenClip, WaterTankSink::kCloseClip});
    auto sinkBox = Box(sink, {1.4f, 0.8f, 1.2f}, {0.0f, 0.2f, 0.0f});
    sinkBox->SetIsTrigger(true);
    tank->sink.sinkCollider = sinkBox;
    tank->sink.sinkTransform = sink->transform();
    auto pipe = PlaceLabProp(sink, "WaterTankDrainPipe", {0.6f, -0.1f, 0.0f});
    pipe->SetName("DrainPipe");
    auto flow = pipe->AddComponent<FlowPivot>();
    flow->targetTrans = pipe->transform();
    const Vector3 pipeStart = kSinkAt + Vector3(0.6f, -0.1f, 0.0f);
    flow->spline = [pipeStart](float t) { return pipeStart + Vector3(3.0f * t, -0.1f * t, 0.0f); };
    flow->speedCurve = engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f);
    flow->speedToSizeCurve = engine::AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 0.3f);
    tank->sink.sinkFlow = flow;
    if (hub) {
        tank->waterBucketFill = hub->waterBucketFill;
        tank->waterBucketFillEnd = hub->waterBucketFillEnd;
        tank->watermovement = hub->watermovement;
        tank->waterSplash = hub->waterSplash;
        tank->sink.waterDrainStart = hub->waterDrainStart;
        tank->sink.waterDrainOn = hub->waterDrainOn;
        tank->sink.waterDrainLoop = hub->waterDrainLoop;
        tank->sink.waterDrainEnd = hub->waterDrainEnd;
    }
    return tank;
}

// The plant's hidden float and the two floating toys (the simulation's first body is the float).
void BuildFloats(const Ref<GameObject>& root, const Ref<WaterSimmulator>& simulation, const Vector3& plantAt) {
    auto plantFloat = Child(root, "PlantFloat", plantAt);
    // (scaled to the plant's size as it comes in; half as deep as the plant, so the water bears a
    // plant as light as the lily with its legs and the foot of its body under the surface)
    Box(plantFloat, {1.0f, 1.0f, 0.5f}, {0.0f, 0.5f, 0.0f});
    simulation->objects.push_back(FloatingBody(plantFloat, 1.0f));
    const int layer = SceneLayer("WaterObject", 0);
    // (the masses bear each toy about half under the surface: the duck sits on it, the ball rides
    // in it, neither hovers over it)
    struct Toy {
        const char* model;
        const char* name;
        Vector3 at;
        float mass;
        Vector3 box;
    } toys[] = {{"WaterTankDuck", "Duck", {-3.0f, 4.6f, 0.0f}, 0.5f, {1.0f, 0.8f, 0.8f}},
                {"WaterTankBall", "Ball", {3.0f, 4.6f, 0.0f}, 0.4f, {0.7f, 0.7f, 0.62f}}};
    for (const auto& toy : toys) {
        auto go = PlaceLabProp(root, toy.model, toy.at, layer);
        go->SetName(toy.name);
        go->SetTag(std::string("WaterTank") + toy.name);
        Box(go, toy.box, {0.0f, toy.box.y * 0.5f, 0.0f});
        simulation->objects.push_back(FloatingBody(go, toy.mass));
    }
}

Ref<WaterTankHose> BuildWaterHose(const Ref<GameObject>& root, const Ref<WaterTank>& tank,
                                  const Ref<WaterTankAudioHub>& hub) {
    // The rope from the tap to the nozzle's end.
    auto tap = PlaceLabProp(root, "WaterTankTap", kTapAt);
    tap->SetName("HoseTap");
    auto ropeObject = Child(root, "HoseRope");
    auto rope = ropeObject->AddComponent<WaterTankHoseRope>();
    const float segment = glm::length(kRopeEndAt - kTapAt) / static_cast<float>(kRopePoints - 1);
    for (int i = 0; i < kRopePoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRopePoints - 1);
        auto point = Child(ropeObject, "Rope" + std::to_string(i), kTapAt + (kRopeEndAt - kTapAt) * t);
        if (i + 1 < kRopePoints) {
            auto link = PlaceLabProp(point, "WaterTankHoseLink", Vector3(0.0f));
            link->transform()->SetLocalScale({1.0f, segment, 1.0f});
            // (pointing from the next point to this one: the link reaches back toward the nozzle)
            link->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 180.0f));
        }
        rope->points.push_back(point->transform());
    }
    // The nozzle hangs under the rope's end, its spray (its up) pointing down.
    auto nozzle = Child(root, "Hose", kRopeEndAt + Vector3(0.0f, -0.4f, 0.0f));
    nozzle->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    // The nozzle's body springs about on a jiggle bone along its spray when the rope lets it go.
    auto jiggle = Child(nozzle, "NozzleJiggle");
    auto body = PlaceLabProp(jiggle, "WaterTankHoseNozzle", Vector3(0.0f));
    body->SetName("Nozzle");
    // (the nozzle is the scripted sessions' "@WaterTankHose")
    body->SetTag("WaterTankHose");
    auto tip = Child(nozzle, "NozzleTip", {0.0f, 0.9f, 0.0f});
    auto grab = nozzle->AddComponent<engine::SphereCollider>();
    grab->SetRadius(1.1f);
    grab->SetCenter({0.0f, 0.3f, 0.0f});
    grab->SetIsTrigger(true);
    auto hose = nozzle->AddComponent<WaterTankHose>();
    hose->touchCollider = grab;
    hose->ropeEnd = rope->points.back();
    hose->hoseEndTransform = tip->transform();
    hose->hoseAnimator =
        AddWaterClips(body, {WaterTankHose::kPressClip, WaterTankHose::kHoldClip, WaterTankHose::kReleaseClip});
    hose->rope = rope;
    auto bone = jiggle->AddComponent<JiggleBone>();
    bone->customJiggleAxis = JiggleBone::JiggleAxisEnum::Up;
    bone->targetDistance = 1.0f;
    bone->axisStiffness = Vector3(0.12f);
    bone->bMass = 0.8f;
    bone->bDamping = 0.8f;
    bone->clampAngle = 25.0f;
    bone->WakeUp();
    rope->endJiggleBone = bone;
    hose->waterTank = tank;
    // It drops in from above over a second.
    hose->hoseIntroX = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.2f, 0.0f);
    hose->hoseIntroY = engine::AnimationCurve::EaseInOut(0.0f, 5.0f, 1.2f, 0.0f);
    hose->hoseIntroZ = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.2f, 0.0f);
    hose->hosePullDampCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.6f);
    hose->hoseOffsetDueToStreamStrength = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.05f);
    hose->waterStreamStrengthBasedOnTime = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
    hose->waterStreamWidthBasedOnStrength = engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f);
    // The water at the nozzle swells and thins a little, round and round.
    hose->waterStreamEndWidthAnimation = engine::AnimationCurve(
        {{0.0f, 1.0f}, {0.12f, 1.15f}, {0.27f, 0.9f}, {0.4f, 1.1f}, {0.55f, 1.0f}}, engine::CurveInterpolation::Smooth);
    // A point of water every 80 ms, each pulled down by 0.3 a frame: the stream is an arc of up to
    // twenty points (1.6 s of water, longer than a drop takes from the nozzle's highest to the
    // floor) that bends as the nozzle swings and that the plant can cut in two.
    hose->waterPeriod = 0.08f;
    hose->gravity = -0.3f;
    // The stream's line: soft blue; the hose gives it its widths.
    auto line = AddColourLine(Child(root, "HoseStream"), engine::Color(0.55f, 0.82f, 1.0f, 0.9f),
                              engine::Color(0.75f, 0.9f, 1.0f, 0.7f), 1.0f, 0.4f);
    hose->streamLine = line;
    if (hub) {
        hose->waterHoseOnClick = hub->waterHoseOnClick;
        hose->waterHoseOnLoop = hub->waterHoseOnLoop;
        hose->waterHoseOffClick = hub->waterHoseOffClick;
        hose->waterHoseOff = hub->waterHoseOff;
        hose->waterSprayPlant = hub->waterSprayPlant;
    }
    return hose;
}

// The water the evolution's emptying leaves on the glass: a wash in the water look over the tank's
// front, hidden until the flow fades back and drying away as it does.
void BuildEvolutionHold(const Ref<WaterTank>& tank) {
    if (!tank || !tank->gameObject()) return;
    auto handler = Child(tank->gameObject(), "EvolutionHold")->AddComponent<WaterTankEvolutionFlowHandler>();
    handler->waterTank = tank;
    handler->normalizedFadeToAlphaCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    Ref<engine::Material> washLook;
    if (auto shader = engine::Shader::Find(kWaterSurfaceShader)) {
        washLook = engine::MakeRef<engine::Material>(shader);
        washLook->SetFloat("_MeshTop", 2.0f * kTankHalf.y);
        washLook->SetColor("_Color", engine::Color(0.55f, 0.8f, 0.97f, 0.35f));
        washLook->SetColor("_FoamColor", engine::Color(0.8f, 0.93f, 1.0f, 0.5f));
    }
    auto wash =
        PlaceLabProp(tank->gameObject(), "WaterTankWater", {0.0f, 0.0f, -0.05f}, SceneLayer("Water", 4), washLook);
    wash->SetName("GlassWash");
    if (auto r = wash->GetComponent<engine::MeshRenderer>()) {
        r->SetEnabled(false);
        handler->affectedRenderers.push_back(r);
    }
}

} // namespace

// [SECTION] The evolution's hold on the tank

void WaterTankEvolutionFlowHandler::Setup() { _propertyId = engine::Shader::PropertyToID(MATERIAL_PROPERTY); }

void WaterTankEvolutionFlowHandler::Tick() {
    auto manager = EvolutionManager::Current();
    if (!manager) return;
    using State = EvolutionFlow::FlowState;
    const EvolutionFlow& flow = manager->flow;
    const State state = flow.state();
    // The seed opens once it has waited in the dirt after flying down: the screen's white moment
    // (the flow may be past it by the time this ticks: the evolved plant growing, or after).
    const bool opened =
        (state == State::SeedFlyingDown && flow.stateTimer() > flow.flyDownSplineTime + flow.waitAfterFlyDown) ||
        state == State::PlantScaling || state == State::FadeOut || state == State::Complete;
    if (opened) OnFadeOutComplete();
    if (state == State::FadeOut) {
        _fading = true;
        OnFadeUpdate(false, std::clamp(flow.stateTimer() / EvolutionFlow::FADE_OUT_TIME, 0.0f, 1.0f));
    } else if (_fading) {
        _fading = false;
        OnFadeInComplete();
    }
    if (state == State::None) _emptiedThisFlow = false;
}

void WaterTankEvolutionFlowHandler::OnFadeOutComplete() {
    if (_emptiedThisFlow) return;
    _emptiedThisFlow = true;
    ++_emptyings;
    if (waterTank) waterTank->waterLevel = 0.0f;
}

void WaterTankEvolutionFlowHandler::OnFadeUpdate(bool isFadingIn, float fadeTime) {
    if (isFadingIn || !std::isfinite(fadeTime)) return;
    if (_propertyId < 0) Setup();
    const float alpha =
        normalizedFadeToAlphaCurve.keys().empty() ? 1.0f - fadeTime : normalizedFadeToAlphaCurve.Evaluate(fadeTime);
    for (auto& r : affectedRenderers) {
        if (!r) continue;
        r->SetEnabled(true);
        if (auto m = r->material()) m->SetFloat(_propertyId, alpha);
    }
}

void WaterTankEvolutionFlowHandler::OnFadeInComplete() {
    for (auto& r : affectedRenderers)
        if (r) r->SetEnabled(false);
}

void WaterTankEvolutionFlowHandler::Destroy() {
    affectedRenderers.clear();
    waterTank = nullptr;
}

void AssembleWaterTankStation(const Ref<GameObject>& root) {
    StationLayout layout;
    layout.cameraAt = {0.0f, 8.0f, -22.0f};
    layout.cameraLooksAt = {0.0f, 7.0f, 2.0f};
    layout.plantAt = {0.0f, 0.0f, 0.0f};
    layout.plantScale = 2.6f;
    // The room reaches well over the rim: a plant floating on a brimming tank rises with the water.
    layout.ceiling = kRoomCeiling;
    layout.sky = engine::Color(0.86f, 0.93f, 0.95f, 1.0f);
    auto scene = BeginStationScene<WaterTankController, WaterTankAudioHub>(root, layout);
    auto controller = scene.controller.As<WaterTankController>();
    auto hub = scene.hub.As<WaterTankAudioHub>();
    PlaceLabProp(root, "LabRoom", Vector3(0.0f), SceneLayer("Floor", 0));
    controller->waterTankParticlesHub = Child(root, "WaterTankParticlesHub")->AddComponent<WaterTankParticlesHub>();
    controller->waterTank = BuildTank(root, hub);
    // While the scene's evolution runs the tank's and the sink's loops keep quiet.
    controller->waterTank->evolutionRunning = [] {
        auto manager = EvolutionManager::Current();
        return manager && manager->flow.state() != EvolutionFlow::FlowState::None;
    };
    BuildFloats(root, controller->waterTank->waterSimmulator, layout.plantAt);
    controller->hose = BuildWaterHose(root, controller->waterTank, hub);
    controller->manipulator = Child(root, "ObjectManipulator")->AddComponent<WaterTankObjectManipulator>();
    // The toys are dragged on a spring from a handle without colliders that follows the finger.
    auto handle = Child(root, "ToyHandle");
    handle->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto joint = handle->AddComponent<engine::SpringJoint>();
    joint->SetDamper(0.5f);
    joint->SetConnectedBody(nullptr);
    controller->manipulator->springJoint = joint;
    BuildEvolutionHold(controller->waterTank);
    EndStationScene(scene);
}

} // namespace Gruvio
