// The grow-light station's scene and controller (see the header).
//
// [SECTION] The controller
// [SECTION] The scene
#include "games/plant_lab/scenes/GrowLightStation.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/StationScene.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// [SECTION] The controller ---------------------------------------------------------------------------

std::string GrowLightController::settingsPath = GrowLightController::kSettingsPath;

Ref<GrowLightController> GrowLightController::Current() { return SceneController::Current().As<GrowLightController>(); }

// Runs the shared station set-up first, then gives the spot-lit renderers a material of their own:
// the loaded one is cloned and that one clone goes on each of them. The light values Tick writes
// every frame therefore reach them all with one write and stay out of the loaded asset. Without a
// spotLitMaterial no clone is made.
void GrowLightController::Setup() {
    WorkStationController::Setup();
    if (spotLitMaterial) {
        _spotLitMaterialInstance = engine::Object::Instantiate(spotLitMaterial);
        for (auto& renderer : spotLitRenderers)
            if (renderer) renderer->SetSharedMaterial(_spotLitMaterialInstance);
    }
}

// The base class has to run first, since currentPlant is read right after it; when that is null
// there is nothing to equip and the method stops. Otherwise the plant gets new locomotion and
// behaviour objects on each call, so it shares none with the plant before it.
void GrowLightController::SetCurrentPlant(int plantId) {
    WorkStationController::SetCurrentPlant(plantId);
    if (!currentPlant) return;
    // The child can still drag the plant about; under the lamp it warms and walks by itself.
    currentPlant->SetLocomotion(std::make_shared<TouchLocomotion>());
    currentPlant->SetCharacterSceneController(std::make_shared<CharacterGrowLightController>());
}

void GrowLightController::Tick() {
    WorkStationController::Tick();
    if (!_spotLitMaterialInstance) return;
    // Read once per frame so that direction, position and range belong to the same moment. With no
    // lamp this is a default LampInfo.
    const LampInfo info = GetLampInfo();
    _spotLitMaterialInstance->SetVector("_LightDirection", engine::Vector4(info.lightDirection, 0.0f));
    _spotLitMaterialInstance->SetVector("_LightPosition", engine::Vector4(info.position, 0.0f));
    // The range switches the spot: it is spotLightRange (1.5 unless changed) while the lamp
    // affects the plant, and 0 otherwise. Direction and position are sent either way.
    _spotLitMaterialInstance->SetFloat("_LightRange", info.affectsCharacter ? spotLightRange : 0.0f);
}

void GrowLightController::Destroy() {
    lamp = nullptr;
    lever = nullptr;
    spotLitRenderers.clear();
    WorkStationController::Destroy();
}

// [SECTION] The scene --------------------------------------------------------------------------------

namespace {

// The lamp hangs from the ceiling over the plant's spot, the lever stands to the plant's right.
constexpr Vector3 kHangerAt{0.0f, 5.8f, 0.6f};
// With the hanger at 5.8 and links of 0.6, the links start at heights 5.8, 5.2 and 4.6 and the
// chain ends at 4.0, where the lamp head's hook has to be. BuildLamp derives the head's place from
// these values, so changing the count or the length moves the head too.
constexpr int kChainLinks = 3;
constexpr float kLinkLength = 0.6f;
constexpr Vector3 kLeverAt{2.3f, 0.0f, 0.8f};

// The lever's levels and the cable's links from the game's content, or the built-in ones.
GrowLightSettings LoadGrowLightSettings() {
    const std::string& path = GrowLightController::settingsPath;
    // The text stays empty when the path has no reference, when the asset does not load as text
    // and when it holds no bytes, so one test sends all three cases to the built-in settings.
    std::string text, error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    if (text.empty()) {
        engine::Debug::LogWarning("[GrowLight] No " + path.substr(0, 80) +
                                  " in the game's content; the built-in lever levels and cable are used");
        return DefaultGrowLightSettings();
    }
    std::vector<std::string> problems;
    // Problems met while reading are only logged; the settings returned along with them are used.
    auto settings = ReadGrowLightSettings(text, &problems);
    for (const auto& problem : problems) engine::Debug::LogWarning("[GrowLight] " + problem);
    return settings;
}

// Makes the physics body of a chain link or of the lamp head. The two drags take energy out of the
// swing so that it dies down. The frozen freedoms leave movement in x and y and rotation about z,
// the axis Hinge turns on, so the two functions have to agree.
Ref<engine::Rigidbody> HangingBody(const Ref<GameObject>& go, float mass) {
    auto body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(1.5f);
    body->SetAngularDrag(3.0f);
    // The lamp swings across the screen only.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationY);
    return body;
}

// Joins a hanging object to the one above it, with limits of the same angle to either side about
// z. The anchor is the object's own origin, so a part hangs from its origin unless the caller
// moves the anchor afterwards. A null body, as for the top link, leaves the joint without a
// connected body.
Ref<engine::HingeJoint> Hinge(const Ref<GameObject>& go, const Ref<engine::Rigidbody>& to, float limit) {
    auto joint = go->AddComponent<engine::HingeJoint>();
    joint->SetAxis({0.0f, 0.0f, 1.0f});
    joint->SetAnchor({0.0f, 0.0f, 0.0f});
    if (to) joint->SetConnectedBody(to);
    joint->SetUseLimits(true);
    joint->SetLimits({-limit, limit, 0.0f});
    return joint;
}

Ref<GrowLightLamp> BuildLamp(const Ref<GameObject>& root, const Ref<GrowLightAudioHub>& hub) {
    const int lampLayer = SceneLayer("Default", 0);
    Child(root, "LampHanger", kHangerAt);
    Ref<engine::Rigidbody> previous;
    std::vector<Ref<engine::HingeJoint>> joints;
    Vector3 at = kHangerAt;
    for (int i = 0; i < kChainLinks; ++i) {
        auto link = PlaceLabProp(root, "GrowLightChainLink", at, lampLayer);
        link->SetName("Link" + std::to_string(i));
        auto trigger = link->AddComponent<engine::BoxCollider>();
        // A link hangs down from its origin, so its trigger is centred half a length lower and
        // spans 0 to -0.6 in the link's own space.
        trigger->SetSize({0.1f, kLinkLength, 0.1f});
        trigger->SetCenter({0.0f, -kLinkLength * 0.5f, 0.0f});
        trigger->SetIsTrigger(true);
        auto body = HangingBody(link, 0.2f);
        // Here previous still is the link above. It moves on to this link's body only afterwards,
        // or the link would be joined to itself.
        joints.push_back(Hinge(link, previous, 50.0f));
        previous = body;
        at.y -= kLinkLength;
    }
    // The head's hook hangs from the last link; its mouth is 0.5 below.
    auto head = PlaceLabProp(root, "GrowLightLampHead", at - Vector3(0.0f, 0.5f, 0.0f), lampLayer);
    head->SetName("LampHead");
    head->SetTag("GrowLightLamp");
    auto box = head->AddComponent<engine::SphereCollider>();
    box->SetRadius(0.55f);
    box->SetCenter({0.0f, 0.2f, 0.0f});
    box->SetIsTrigger(true);
    auto headBody = HangingBody(head, 1.0f);
    auto headJoint = Hinge(head, previous, 70.0f);
    // Hinge put the anchor at the origin, which for the head is its mouth. The head stands at 4.0
    // - 0.5 = 3.5, so an anchor 0.5 higher is back at 4.0 and meets the end of the last link.
    headJoint->SetAnchor({0.0f, 0.5f, 0.0f});
    joints.push_back(headJoint);

    // The ray: a warm see-through cone under the mouth, 4 long, in the colour the lever chooses,
    // fading toward its foot and its edges so that the plant and the room show through it.
    RegisterPlantShaders();
    // The shader is found by name, so the registration has to come first. The material is created
    // for this ray alone, and recolouring it touches no other prop.
    auto rayLook = engine::MakeRef<engine::Material>(engine::Shader::Find(kLightRayShader));
    rayLook->SetName("GrowLightRay");
    // A child of the head, so the ray swings and tilts with the lamp.
    auto ray = PlaceLabProp(head, "GrowLightRay", Vector3(0.0f), lampLayer, rayLook);
    ray->SetName("LightRay");
    ray->transform()->SetLocalScale({1.0f, 4.0f, 1.0f});

    auto lamp = head->AddComponent<GrowLightLamp>();
    lamp->lampCollider = box;
    lamp->lampRigidbody = headBody;
    lamp->lampTransform = head->transform();
    // Ordered from the ceiling down: the three links' joints, then the head's.
    lamp->lampJoints = joints;
    lamp->lightRayRenderer = ray->GetComponent<engine::MeshRenderer>();
    lamp->lightOnObjects = {ray};
    lamp->dampingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.2f, 1.0f, 1.0f);
    // It swings in from the left at the start.
    lamp->introXCurve = engine::AnimationCurve::EaseInOut(0.0f, -2.0f, 1.0f, 0.0f);
    // The height curve is a hump. Halfway through, the x curve is midway between -2 and 0 while
    // this one is at its top of 0.4; both end at 0.
    lamp->introYCurve.AddKey(0.0f, 0.0f);
    lamp->introYCurve.AddKey(0.5f, 0.4f);
    lamp->introYCurve.AddKey(1.0f, 0.0f);
    // Indices 0, 1 and 2 are low, medium and high in both arrays, so a level's loop and its
    // switch-on effect share an index. Without a hub these fields keep their defaults.
    if (hub) {
        lamp->lightOn = hub->lightOn;
        lamp->lightOff = hub->lightOff;
        lamp->lightMove = hub->lightMove;
        lamp->rayLoops[0] = hub->lightRayLow;
        lamp->rayLoops[1] = hub->lightRayMedium;
        lamp->rayLoops[2] = hub->lightRayHigh;
        lamp->rayOnEffects[0] = hub->lightRayLowOn;
        lamp->rayOnEffects[1] = hub->lightRayMediumOn;
        lamp->rayOnEffects[2] = hub->lightRayHighOn;
    }
    return lamp;
}

// The cable: links of the chain's gold hanging beside the lamp, each following the one above at its
// speed.
Ref<LampCable> BuildCable(const Ref<GameObject>& root, const std::vector<float>& speeds) {
    auto cableObject = Child(root, "LampCable", kHangerAt + Vector3(0.35f, 0.0f, 0.05f));
    auto cable = cableObject->AddComponent<LampCable>();
    // The number of speeds decides the number of links, and an empty list gives a cable with none.
    // Links sit 0.55 apart (0, -0.55, -1.1 and so on), slightly less than kLinkLength. They are
    // stored from the top down, the order in which each follows the one above.
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        auto link = PlaceLabProp(cableObject, "GrowLightChainLink", {0.0f, -0.55f * static_cast<float>(i), 0.0f});
        link->SetName("CableLink" + std::to_string(i));
        LampCable::CableData data;
        data.transform = link->transform();
        data.speed = speeds[i];
        cable->cableDataCollection.push_back(data);
    }
    return cable;
}

// The lever machine's clips: its box stretches up by `lift` and back once a `period`, for ever.
struct LeverBob {
    const char* state;
    float period, lift;
};
// Idle has a lift of 0: a clip that holds still, so that resting is a state to fade to like the
// others. From level to level the bob gets quicker and higher; the last one peaks at a scale of
// 1.06 after 0.175 seconds.
constexpr LeverBob kLeverBobs[] = {{LampPowerLever::kIdleState, 1.0f, 0.0f},
                                   {LampPowerLever::kLevelStates[0], 1.0f, 0.02f},
                                   {LampPowerLever::kLevelStates[1], 0.6f, 0.04f},
                                   {LampPowerLever::kLevelStates[2], 0.35f, 0.06f}};

// Three keys make one bob. The second level, with period 0.6 and lift 0.04, goes from 1 at 0 s to
// 1.04 at 0.3 s and back to 1 at 0.6 s. First and last value are equal, so the loop has no jump.
Ref<engine::AnimationClip> LeverBobClip(const LeverBob& bob) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(bob.state);
    clip->SetCurve("", "localScale.y",
                   engine::AnimationCurve({{0.0f, 1.0f}, {0.5f * bob.period, 1.0f + bob.lift}, {bob.period, 1.0f}},
                                          engine::CurveInterpolation::Smooth));
    clip->SetLength(bob.period);
    clip->SetWrapMode(engine::WrapMode::Loop);
    return clip;
}

Ref<LampPowerLever> BuildLever(const Ref<GameObject>& root, const Ref<GrowLightLamp>& lamp,
                               const Ref<GrowLightAudioHub>& hub, std::vector<LampPowerLever::LevelSettings> levels) {
    auto box = PlaceLabProp(root, "GrowLightLeverBase", kLeverAt, 0);
    box->SetName("PowerLever");
    // The handle's parent, 0.95 up: half the height of the machine's trigger box, which spans 0 to
    // 1.9.
    auto leverRoot = Child(box, "LeverRoot", {0.0f, 0.95f, 0.0f});
    auto handle = PlaceLabProp(leverRoot, "GrowLightLeverHandle", Vector3(0.0f), 0);
    handle->SetName("LeverHandle");
    // (the knob is the scripted sessions' "@GrowLightLever")
    Child(handle, "LeverKnob", {0.0f, 0.0f, 0.78f})->SetTag("GrowLightLever");
    auto collider = box->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.0f, 1.9f, 0.9f});
    collider->SetCenter({0.0f, 0.95f, 0.0f});
    collider->SetIsTrigger(true);
    auto lever = box->AddComponent<LampPowerLever>();
    lever->leverRootTransform = leverRoot->transform();
    lever->leverTransform = handle->transform();
    lever->collider = collider;
    // The handle's knob, where a finger takes it at each level.
    lever->levelReach = 0.78f;
    lever->lamp = lamp;
    lever->levelChangeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    lever->levelSettings = std::move(levels);
    if (hub) lever->lightLeverGrab = hub->lightLeverGrab;
    // The machine hums along with the lit lamp: its box bobs on its own clips at the level's pace,
    // and rests when idle.
    auto machine = box->AddComponent<engine::Animation>();
    // Automatic play is off and idle is started by hand, because the clips have to be added before
    // one of them can play.
    machine->SetPlayAutomatically(false);
    for (const auto& bob : kLeverBobs) machine->AddClip(LeverBobClip(bob), bob.state);
    machine->Play(LampPowerLever::kIdleState);
    // The lever gets only this function, not the animation component. The names it passes must be
    // the ones the clips were added under, which is why kLeverBobs takes them from
    // LampPowerLever's constants. The closure holds its own reference to the component and tests
    // it on each call.
    lever->crossFade = [machine](const char* state, float seconds) {
        if (machine) machine->CrossFade(state, seconds);
    };
    return lever;
}

} // namespace

// Builds the scene between BeginStationScene, which yields the controller and the sound hub, and
// EndStationScene. The order matters in between: the lamp exists before the cable is attached to
// it and before the lever, which keeps a reference to it.
void AssembleGrowLightStation(const Ref<GameObject>& root) {
    StationLayout layout;
    layout.cameraAt = {0.0f, 2.7f, -8.6f};
    layout.cameraLooksAt = {0.0f, 2.5f, 2.0f};
    layout.plantAt = {-1.4f, 0.0f, 0.0f};
    auto scene = BeginStationScene<GrowLightController, GrowLightAudioHub>(root, layout);
    auto controller = scene.controller.As<GrowLightController>();
    auto hub = scene.hub.As<GrowLightAudioHub>();
    auto room = PlaceLabProp(root, "LabRoom", Vector3(0.0f), SceneLayer("Floor", 0));
    controller->lamp = BuildLamp(root, hub);
    auto settings = LoadGrowLightSettings();
    controller->lamp->sideCable = BuildCable(root, settings.cableSpeeds);
    // The levels are moved out of settings, so they must not be read from it after this call.
    controller->lever = BuildLever(root, controller->lamp, hub, std::move(settings.levels));
    // The room's floor shows the lamp's light spot.
    controller->spotLitMaterial = ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat");
    // A room without a mesh renderer leaves the list empty, and Setup then has nothing to put the
    // clone on.
    if (auto renderer = room->GetComponent<engine::MeshRenderer>()) controller->spotLitRenderers = {renderer};
    EndStationScene(scene);
}

} // namespace Gruvio
