// The cloning station's controller and scene (see the header).
//
// [SECTION] CloningMachineController
// [SECTION] The scene
#include "games/plant_lab/scenes/CloningStation.h"

#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/LocomotionIdle.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/BackButton.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/StationScene.h"
#include "games/plant_lab/stations/CharacterCloningMachineController.h"
#include "games/plant_lab/stations/WaterTank.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// [SECTION] CloningMachineController ----------------------------------------------------------------

Ref<CloningMachineController> CloningMachineController::Current() {
    return SceneController::Current().As<CloningMachineController>();
}

// The base set-up runs first because the rest reads currentPlant. Moss stands 0.5 higher than the
// other groups, so its exit path must start 0.5 higher too, or the plant would drop as it sets
// off. Only the path's first control point is lifted; the later ones stay where they were built.
void CloningMachineController::Setup() {
    WorkStationController::Setup();
    // The plant's seed-spitting reaction here only cheers the seedlings: no evolution seed comes of it.
    if (auto evolution = engine::Object::FindObjectOfType<EvolutionManager>(true)) evolution->DisableSeedSpawning();
    // No tank here: its water values go back to rest.
    WaterTank::ResetWaterPushZ();
    // Without a plant or blueprint the group is unknown, so the path stays unlifted and the extra
    // exit collider stays as it was.
    if (!currentPlant || !currentPlant->blueprint) return;
    if (currentPlant->blueprint->group == PlantGroupID::Moss) {
        currentPlant->transform()->SetPosition(currentPlant->transform()->position() + engine::Vec3::up * 0.5f);
        if (mainPlantExitPath && !mainPlantExitPath->bezier.controlVerts.empty())
            mainPlantExitPath->bezier.controlVerts.front() += engine::Vec3::up * 0.5f;
    } else if (mainPlantExitPathExtraCollider) {
        // The extra collider by the gate is kept for moss alone; for the other groups it is
        // switched off here.
        mainPlantExitPathExtraCollider->SetEnabled(false);
    }
}

// Runs for each plant put on the station. The base call comes first, as it may change
// currentPlant; the new plant then gets an idle walk and a fresh cloning behaviour that shares
// this scene's wheel and patches. With no plant the method stops early and the seedling count
// keeps its old value.
void CloningMachineController::SetCurrentPlant(int plantId) {
    WorkStationController::SetCurrentPlant(plantId);
    if (!currentPlant) return;
    currentPlant->SetLocomotion(std::make_shared<LocomotionIdle>());
    auto behaviour = std::make_shared<CharacterCloningMachineController>();
    behaviour->patchManager = patchManager;
    behaviour->wheel = wheel;
    // The behaviour is handed to the plant, so it holds the controller weakly: it does not keep
    // the controller alive, and it answers "not loading" once the controller is gone.
    engine::WeakRef<CloningMachineController> self(gameObject()->GetComponent<CloningMachineController>());
    behaviour->isLoadingScene = [self] {
        auto c = self.Lock();
        return c && c->IsLoadingScene();
    };
    currentPlant->SetCharacterSceneController(behaviour);
    // The plant stands still while it works the machine. OnFadeOutStart clears this flag again,
    // which the walk out needs.
    currentPlant->ignoreMovementAndCollision = true;
    // A new plant starts a new count.
    SeedlingManager::SetNumberOfSeedlings(0);
}

// Both the idle hint and the fade-out call this, in either order, so the flag makes the clip and
// the sound play once per scene. It is set before the animation is looked at, so a gate without
// one still counts as open, and TickHints goes by that.
void CloningMachineController::OpenGate() {
    if (_gateIsOpen) return;
    _gateIsOpen = true;
    if (bridgeAnimation) bridgeAnimation->Play(kGateClip);
    if (auto hub = AudioHub::cloningMachine; hub && hub->cloningGateOpen)
        AudioManager::PlayEffect(hub->cloningGateOpen, 0.1f, -1.0f, -1.0f);
}

// Wraps one spline walk into a cutscene with a single step. The main plant uses it in
// OnFadeOutStart, and the seedlings reach it through the createExitCutscene hook. Negative times
// are raised to 0, so a caller may pass a computed delay that falls below it.
std::shared_ptr<CutSceneLocomotion> CloningMachineController::CreateExitCutscene(
    const std::shared_ptr<SplinePath>& spline, float delay, float duration) const {
    auto action = std::make_shared<CutsceneSubSet>();
    action->delay = std::max(0.0f, delay);
    action->walkingTime = std::max(0.0f, duration);
    action->spline = spline;
    action->reachEndBeforeNext = true;
    action->lookAt = exitPathLookAtTransform;
    action->lookAtWeight = 1.0f;
    auto walk = std::make_shared<CutSceneLocomotion>();
    walk->SetCutscene(std::make_shared<LocomotionIdle>(), {action});
    return walk;
}

// Turns the fade-out into a walk through the gate: the plant gets its exit path, the popped
// seedlings get theirs, and the scene load waits for the seedlings.
void CloningMachineController::OnFadeOutStart() {
    WorkStationController::OnFadeOutStart();
    if (currentPlant)
        Tracking::SendEvent("[In-App]-Plant Seeding Success",
                            {"Plant Name", std::string(ToString(currentPlant->GetPlantType())), "Count",
                             std::to_string(SeedlingManager::numberOfSeedlings)});
    loadSceneDelay = 1.0f;
    if (currentPlant) {
        currentPlant->SetLocomotion(CreateExitCutscene(mainPlantExitPath, 0.0f, 3.0f));
        currentPlant->ignoreMovementAndCollision = false;
    }
    // The patch manager answers with the time its seedlings need. If it says 2.5, the load waits
    // 2.5 seconds and the camera zoom is set to 5, so the zoom is still moving when the scene
    // goes. An answer of 0.4, or no manager, gives a delay of 1 and a zoom of 2.
    const float d = patchManager ? patchManager->MakePoppedOutSeedlingsExit() : 1.0f;
    loadSceneDelay = std::max(1.0f, d);
    if (cameraController) cameraController->zoomDuration = 2.0f * loadSceneDelay;
    OpenGate();
}

// Not a pure question: it notes whether the base class claimed the touch, and ReceiveTouch reads
// that note to pick its branch. The two must therefore be called as a pair for the same touch,
// this one first. Otherwise only a fresh press counts, and none once the scene is getting ready to
// leave.
bool CloningMachineController::ShouldReceiveTouch(const STTouchRef& touch) {
    _backButtonTouch = WorkStationController::ShouldReceiveTouch(touch);
    if (_backButtonTouch) return true;
    if (!touch || touch->Used || touch->State != STTouchState::Press || IsPreparingSceneLoad()) return false;
    // Five fingers at most hold plants.
    return _interactedPlants.size() < static_cast<size_t>(kMaxDrags);
}

void CloningMachineController::ReceiveTouch(const STTouchRef& touch) {
    if (_backButtonTouch) {
        // The note is used up here, so the next touch is judged afresh.
        _backButtonTouch = false;
        WorkStationController::ReceiveTouch(touch);
        return;
    }
    if (!touch || !camera) return;
    // The plant in front is tried before the seedlings and wins where they overlap. It is tested
    // by its collider's bounding box, so a finger slightly off its outline can still take hold of
    // it. A press that hits no plant ends without a drag.
    const engine::Ray ray = touch->ToRay(camera.get());
    Ref<CharacterPlant> plant;
    if (currentPlant && currentPlant->collider && currentPlant->collider->bounds().IntersectRay(ray))
        plant = currentPlant;
    if (!plant && patchManager) plant = patchManager->TouchRayToPlant(ray);
    auto touches = TouchSystem::Instance();
    if (!plant || !touches) return;
    // The retained state is held until it is given back with Unretain, either in TickDrags when
    // the finger lifts or in Destroy. Any new way of dropping a drag must do the same.
    auto pan = touches->AcquireRetainedTouchState<PanState>();
    pan->Setup(
        touch, [this](const STTouch& t) { return TouchToPosition(t); }, [](const Vector3&) { return Vector3(0.0f); });
    plant->OnTouchStart(pan, false);
    _interactedPlants.push_back({pan, plant});
}

// Ends the drags whose finger has gone. It walks backwards so that erasing entry k does not shift
// the entries still to be visited: with three drags it looks at 2, 1, 0.
void CloningMachineController::TickDrags() {
    for (size_t k = _interactedPlants.size(); k-- > 0;) {
        auto& drag = _interactedPlants[k];
        if (drag.panState && drag.panState->Touch && !drag.panState->IsEnded()) continue;
        // The plant hears of the end while the pan state is still retained. If the plant was
        // destroyed during the drag the call is skipped, but the state is still given back and the
        // entry removed.
        if (auto plant = drag.targetPlant.Lock(); plant && drag.panState) plant->OnTouchEnd(drag.panState);
        if (drag.panState) drag.panState->Unretain();
        _interactedPlants.erase(_interactedPlants.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Nudges a player who lingers after the last seedling has popped, in two steps. If that happens at
// time 10, the first hint comes just after 11: the back button flips and the gate opens. The
// second comes 4 to 4.5 seconds later and is the last. Nothing is shown during a transition.
void CloningMachineController::TickHints() {
    if (IsDoingTransition() || !patchManager || !patchManager->AllSeedlingsPopped()) return;
    const float now = engine::Time::time();
    // A negative time means that no hint has been planned yet.
    if (_nextHintTime < 0.0f) _nextHintTime = now + 1.0f;
    if (now <= _nextHintTime) return;
    if (!_gateIsOpen) {
        // The back button turns its picture round to catch the eye.
        if (backButton)
            if (auto pictures = backButton->GetComponentInChildren<BackButton>()) pictures->Flip();
        _nextHintTime = now + engine::Random::Range(4.0f, 4.5f);
        OpenGate();
    } else {
        if (backButton) backButton->DoHint();
        // No time is later than infinity, so the check above returns from now on and the hints
        // stop.
        _nextHintTime = std::numeric_limits<float>::infinity();
    }
}

void CloningMachineController::Tick() {
    WorkStationController::Tick();
    TickDrags();
    TickHints();
}

void CloningMachineController::Destroy() {
    // Fingers may still be down when the scene goes, so their states are given back here. The
    // plants are not told that the touch ended.
    for (auto& drag : _interactedPlants)
        if (drag.panState) drag.panState->Unretain();
    _interactedPlants.clear();
    wheel = nullptr;
    patchManager = nullptr;
    bridgeAnimation = nullptr;
    exitPathLookAtTransform = nullptr;
    mainPlantExitPathExtraCollider = nullptr;
    WorkStationController::Destroy();
}

// [SECTION] The scene -------------------------------------------------------------------------------

namespace {

// Where the machine stands (world units, laid out for an upright screen): the plant at the front on
// the left, the wheel at the front on the right, the patches in a row behind with the hose above.
constexpr float kPatchZ = 2.0f;
// Shared by the patches and the hose outlets, so each outlet hangs straight above its patch. Both
// building loops count to 5 and index this array, so its length and the loops must change
// together.
constexpr float kPatchXs[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};
constexpr float kHoseY = 2.8f;
// The height is that of the wheel's hub, not of the stand's foot; BuildWheel lowers the base by
// the same 1.2 to bring it back to the floor.
const Vector3 kWheelAt{2.2f, 1.2f, -0.6f};
const Vector3 kGateAt{-3.3f, 0.0f, 3.0f};
const Vector3 kOutside{-5.5f, 0.0f, 5.0f};

// The name becomes a path, so "seedlings_legs_idle" loads "Animations/seedlings_legs_idle.asset".
// A missing clip is logged and comes back as null, which AddCloningClips leaves out.
Ref<engine::AnimationClip> CloningClip(const std::string& name) {
    auto clip = ScopedAssets::Load<engine::AnimationClip>("Animations/" + name + ".asset");
    if (!clip) engine::Debug::LogWarning("[Cloning] No clip " + name + " in the game's content");
    return clip;
}

// Automatic play is off so that the gate stays shut until OpenGate asks for it. Each clip is added
// under its file name, which is the name that code must pass to Play.
Ref<engine::Animation> AddCloningClips(const Ref<GameObject>& go, std::initializer_list<const char*> names) {
    auto animation = go->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    for (const char* name : names)
        if (auto clip = CloningClip(name)) animation->AddClip(clip, name);
    return animation;
}

engine::AnimationCurve CloningCurve(std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

// Builds the parts around the hub as the stand's origin and hands their pivots to the wheel
// component. The spokes have a pivot of their own, so turning them leaves the blur discs, which
// hang beside them, unturned.
Ref<CloningMachineWheel> BuildWheel(const Ref<GameObject>& machine, const CloningStationHooks& hooks) {
    auto stand = Child(machine, "WheelStand", kWheelAt);
    PlaceLabProp(stand, "CloningMachineBase", {0.0f, -kWheelAt.y, 0.4f});
    auto wheelObject = Child(stand, "Wheel", {0.0f, 0.0f, -0.25f});
    auto wheel = wheelObject->AddComponent<CloningMachineWheel>();
    wheel->hooks = hooks;
    auto spokes = Child(wheelObject, "Spokes");
    PlaceLabProp(spokes, "CloningWheel", Vector3(0.0f));
    wheel->rotationPivot = spokes->transform();
    // The blur disc, and one for each way round: see-through, faded in by the wheel's speed.
    RegisterPlantShaders();
    // One material serves all three discs, so a change made to the material itself shows on each
    // of them.
    auto blurLook = engine::MakeRef<engine::Material>(engine::Shader::Find(kSeeThroughPropsShader));
    blurLook->SetName("CloningWheelBlur");
    for (const char* name : {"CloningWheelBlur", "CloningWheelBlurRight", "CloningWheelBlurLeft"}) {
        auto blur = PlaceLabProp(wheelObject, name, {0.0f, 0.0f, -0.08f}, -1, blurLook);
        if (auto r = blur ? blur->GetComponent<engine::MeshRenderer>() : nullptr) wheel->blurredRenderers.push_back(r);
    }
    auto cog = Child(stand, "Cog", {-0.75f, 0.85f, 0.0f});
    PlaceLabProp(Child(cog, "Bob"), "CloningCog", Vector3(0.0f));
    wheel->cogRotationPivot = cog->transform();
    // Pump body, water and bubbles all hang from this pivot, so shaking it moves them together,
    // while the body and the water can still be moved or scaled on their own.
    auto pump = Child(stand, "PumpVibrator", {0.0f, 0.95f, 0.25f});
    wheel->pumpVibratorPivot = pump->transform();
    auto pumpBody = Child(pump, "Pump");
    PlaceLabProp(pumpBody, "CloningPump", Vector3(0.0f));
    wheel->pumpTransform = pumpBody->transform();
    auto water = Child(pump, "WaterInPump");
    PlaceLabProp(water, "CloningHoseBulge", {0.0f, 0.4f, -0.12f});
    wheel->waterInPumpTransform = water->transform();
    // The bubbles rise from the foot of the water in the pump.
    wheel->waterbubblesPivot = Child(pump, "WaterBubbles", {0.0f, 0.3f, -0.12f})->transform();
    // The drive band from the wheel's hub to the cog, a little in front of both.
    auto band = Child(stand, "RubberBand", {-0.375f, 0.425f, -0.42f});
    // The band sits halfway between the hub at (0, 0) and the cog at (-0.75, 0.85), which gives
    // (-0.375, 0.425). Moving the cog means moving the band as well.
    wheel->rubberBandPivot = band->transform();
    auto rubberLook = engine::MakeRef<engine::Material>(engine::Shader::Find(kRubberBandShader));
    rubberLook->SetName("CloningRubberBand");
    rubberLook->SetFloat("_Intensity", 0.85f);
    if (auto look = PlaceLabProp(band, "CloningRubberBand", Vector3(0.0f), -1, rubberLook))
        if (auto r = look->GetComponent<engine::MeshRenderer>()) wheel->rubberRenderers.push_back(r);
    wheel->wheelRadius = 1.4f;
    wheel->introAngularSpeed = 20.0f;
    wheel->maxSpeed = 900.0f;
    wheel->speed = 60.0f;
    wheel->deceleration = 0.35f;
    wheel->breakForce = 600.0f;
    wheel->timeToSpeedMultiplierCurve = CloningCurve({{0.0f, 0.0f}, {1.5f, 1.0f}});
    wheel->timeToBreakForceMultiplierCurve = CloningCurve({{0.0f, 0.0f}, {1.0f, 2.0f}});
    // The pump is at its lowest, 0.6, just when the water curve below is at its highest, 1. Both
    // curves end on the value they start with, so they can repeat without a jump.
    wheel->pumpUpAndDownCurve = CloningCurve({{0.0f, 1.0f}, {0.5f, 0.6f}, {1.0f, 1.0f}});
    wheel->pumpWaterUpAndDownCurve = CloningCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    wheel->pumpFactor = 1.0f / 360.0f;
    return wheel;
}

void BuildMeter(const Ref<GameObject>& machine, const Ref<CloningMachineWheel>& wheel,
                const CloningStationHooks& hooks) {
    // The box hangs from the machine, not from the wheel's stand, so the wheel's position is added
    // by hand: it ends up at (0.95, 2.25, -0.7).
    auto box = Child(machine, "MeterBox", kWheelAt + Vector3(-1.25f, 1.05f, -0.1f));
    PlaceLabProp(box, "PotMeter", Vector3(0.0f));
    auto needle = Child(box, "MeterNeedle", {0.0f, 0.0f, -0.02f});
    PlaceLabProp(needle, "PotMeterNeedle", Vector3(0.0f));
    auto meter = box->AddComponent<CloningMachineMeterArrow>();
    meter->meterPivot = needle->transform();
    meter->meterBoxPivot = box->transform();
    meter->_wheel = wheel;
    meter->hooks = hooks;
    meter->_radius = 0.5f;
    meter->normalizedWheelSpeedToAngleCurve = CloningCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
}

Ref<CloningMachineSeedlingPatchManager> BuildPatches(const Ref<GameObject>& machine, const CloningStationHooks& hooks) {
    auto row = Child(machine, "SeedlingPatches");
    auto manager = row->AddComponent<CloningMachineSeedlingPatchManager>();
    manager->hooks = hooks;
    auto legs = Child(row, "SeedlingLegsTemplate");
    PlaceLabProp(legs, "CloningSeedlingLegs", Vector3(0.0f));
    AddCloningClips(legs, {"seedlings_legs_appear", "seedlings_legs_grow", "seedlings_legs_disappear",
                           "seedlings_legs_tickle", "seedlings_legs_idle"});
    // This object is only a pattern for the legs, so it is hidden once its clips are on it.
    legs->SetActive(false);
    manager->legsTemplate = legs;
    // Each step overshoots to 1.15 before it settles at 1, which gives the growth its bounce.
    manager->scaleStepByStepAppearCurve = CloningCurve({{0.0f, 0.0f}, {0.25f, 1.15f}, {0.45f, 1.0f}});
    manager->translationStepByStepAppearCurve = CloningCurve({{0.0f, 0.0f}, {0.3f, 1.0f}});
    manager->scaleOverallAppearCurve = CloningCurve({{0.0f, 0.0f}, {0.2f, 0.35f}, {1.0f, 1.0f}});
    manager->translationOverallAppearCurve = CloningCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Starts and ends at 1, so the swelling can loop without a jerk.
    manager->wateredScaleLoopCurve = CloningCurve({{0.0f, 1.0f}, {0.2f, 1.06f}, {0.4f, 1.0f}});
    for (int i = 0; i < 5; ++i) {
        const Vector3 at{kPatchXs[i], 0.0f, kPatchZ};
        auto patchObject = Child(row, "SeedlingPatch" + std::to_string(i), at);
        // The scale applies to the patch object and its children only. The bed is a sibling and
        // keeps its full size, and the legs' anchor hangs from the bed for that reason.
        patchObject->transform()->SetLocalScale(Vector3(0.55f));
        auto bed = Child(row, "Bed" + std::to_string(i), at);
        PlaceLabProp(bed, "CloningPatch", Vector3(0.0f));
        auto patch = patchObject->AddComponent<CloningMachineSeedlingPatch>();
        // Offsets below the patch shrink with its scale: -0.9 here is about half a unit (0.9 x
        // 0.55 = 0.495) under the floor.
        patch->inTransform = Child(patchObject, "In", {0.0f, -0.9f, 0.0f})->transform();
        patch->outTransform = Child(patchObject, "Out", {0.0f, 0.12f, 0.0f})->transform();
        patch->legGrowingTransform = Child(bed, "Legs", {0.0f, 0.08f, 0.0f})->transform();
        // Out of the bed, to the gate and through it, one lane each.
        const float lane = 0.25f * static_cast<float>(i);
        // The lane shifts the last two points back by 0.25 per patch, so patch 0 passes the gate
        // at z = 3 and patch 4 at z = 4, and the seedlings do not walk in one another's tracks.
        // The points are plain coordinates, so moving the row object would not move the paths.
        patch->exitPath =
            std::make_shared<SplinePath>(SplinePath::SmoothThrough({at + Vector3(0.0f, 0.12f, 0.0f),
                                                                    {at.x - 0.4f, 0.0f, kPatchZ + 0.6f},
                                                                    kGateAt + Vector3(0.3f, 0.0f, lane),
                                                                    kOutside + Vector3(0.0f, 0.0f, lane)}));
    }
    return manager;
}

Ref<CloningMachineWateringHose> BuildHose(const Ref<GameObject>& machine, const Ref<CloningMachineWheel>& wheel,
                                          const Ref<CloningMachineSeedlingPatchManager>& patches,
                                          const CloningStationHooks& hooks) {
    // The hose and its outlets hang from this one pivot, so they shake as a piece.
    auto vibration = Child(machine, "HoseVibration");
    auto hoseObject = Child(vibration, "Hose", {-0.2f, kHoseY, kPatchZ});
    // The hose draws with its own material: its wall swells round the water running through it.
    RegisterPlantShaders();
    // The mesh and hosePath must share this very material: values that the path code sets on
    // another copy would not show on the hose.
    auto hoseMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find(kHoseShader));
    hoseMaterial->SetName("CloningHose");
    auto hoseMesh = PlaceLabProp(hoseObject, "CloningHose", Vector3(0.0f), -1, hoseMaterial);
    auto hose = machine->AddComponent<CloningMachineWateringHose>();
    hose->hooks = hooks;
    hose->_wheel = wheel;
    hose->_patchManager = patches;
    hose->vibrationPivot = vibration->transform();
    hose->spinsForMaxStrength = 30.0f;
    hose->wateringSeedlingsSrength = 1.6f;
    hose->normalizedWheelSpinsToWaterLevelCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    hose->strengthToVolumeModifier = engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        auto holder = Child(vibration, "OutletHolder" + std::to_string(i), {kPatchXs[i], kHoseY, kPatchZ});
        PlaceLabProp(holder, "CloningHoseOutlet", Vector3(0.0f));
        auto outlet = Child(holder, "Outlet", {0.0f, -0.32f, 0.0f});
        auto spray = Child(outlet, "Spray");
        PlaceLabProp(spray, "CloningWaterSpray", Vector3(0.0f));
        // Added from left to right, in the same order as the patches, so an index means the same
        // place in both.
        hose->wateringPoints.push_back(outlet->transform());
    }
    // The hose runs from the pump on the right along the top to its end on the left.
    hose->hosePath.path = SplinePath::SmoothThrough({{2.2f, kHoseY + 0.2f, kPatchZ - 2.3f},
                                                     {2.25f, kHoseY + 0.15f, kPatchZ - 1.8f},
                                                     {2.3f, kHoseY + 0.05f, kPatchZ - 1.0f},
                                                     {2.25f, kHoseY, kPatchZ - 0.3f},
                                                     {1.8f, kHoseY, kPatchZ},
                                                     {0.3f, kHoseY, kPatchZ},
                                                     {-1.2f, kHoseY, kPatchZ},
                                                     {-2.8f, kHoseY, kPatchZ}});
    hose->hosePath.hose = hoseMesh->transform();
    hose->hosePath.hoseMaterial = hoseMaterial;
    hose->hosePath.bulgeSpawnPeriod = 1.5f;
    // This curve starts at 0, while the speed and size curves below start above it. Halfway along,
    // the three give 3, 0.5 and 0.85.
    hose->hosePath.wheelAngularSpeedToSpawnFactor = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 6.0f);
    hose->hosePath.wheelAngularSpeedToBulgeSpeed = engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.8f);
    hose->hosePath.wheelAngularSpeedToBulgeSize = engine::AnimationCurve::Linear(0.0f, 0.4f, 1.0f, 1.3f);
    return hose;
}

// The order of building matters: the meter and the hose need the wheel, and the hose also needs
// the patches. The controller's fields come last, once the parts they point to exist.
void AssembleCloningStation(const Ref<GameObject>& root) {
    StationLayout layout;
    layout.cameraAt = {0.2f, 2.6f, -9.5f};
    layout.cameraLooksAt = {0.2f, 1.4f, 2.0f};
    layout.plantAt = {-2.3f, 0.0f, -0.6f};
    layout.plantScale = 1.3f;
    StationScene scene = BeginStationScene<CloningMachineController, CloningMachineAudioHub>(root, layout);
    auto controller = scene.controller.As<CloningMachineController>();
    auto machine = Child(root, "CloningMachine");
    PlaceLabProp(machine, "CloningStationFloor", Vector3(0.0f));
    // The parts' callbacks hold the controller weakly, so they neither keep it alive nor fail when
    // it has gone.
    engine::WeakRef<CloningMachineController> self(controller);
    CloningStationHooks hooks;
    // Filled in before the builders run, because each of them stores the hooks it is given.
    hooks.fadeSoundLevel = [self] {
        auto c = self.Lock();
        return c ? c->GetFadingSoundLevel() : 1.0f;
    };
    auto wheel = BuildWheel(machine, hooks);
    BuildMeter(machine, wheel, hooks);
    auto patches = BuildPatches(machine, hooks);
    BuildHose(machine, wheel, patches, hooks);
    // Looked up at each call, so the patches see the new plant after a change.
    patches->currentPlant = [self]() -> Ref<CharacterPlant> {
        auto c = self.Lock();
        return c ? c->currentPlant : nullptr;
    };
    patches->createExitCutscene = [self](const std::shared_ptr<SplinePath>& path, float delay, float duration) {
        auto c = self.Lock();
        return c ? c->CreateExitCutscene(path, delay, duration) : nullptr;
    };
    // The gate at the back on the left, and the way out through it.
    auto gatePost = Child(machine, "Gate", kGateAt);
    auto gate = Child(gatePost, "GateDoor");
    PlaceLabProp(gate, "CloningGate", Vector3(0.0f));
    // Lies beyond the end of the exit path, at (-7.5, 1, 6) against (-5.5, 0, 5), so a walker has
    // it ahead right up to its last step.
    auto look = Child(machine, "ExitLookAt", kOutside + Vector3(-2.0f, 1.0f, 1.0f));
    auto extra = Child(machine, "ExitExtraCollider", kGateAt + Vector3(0.5f, 0.25f, -0.6f));
    // With its centre 0.25 up and a height of 0.5, the box reaches from the floor to 0.5, the same
    // height by which Setup lifts a moss plant.
    auto box = extra->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 0.5f, 0.8f});
    if (controller) {
        controller->wheel = wheel;
        controller->patchManager = patches;
        controller->bridgeAnimation = AddCloningClips(gate, {CloningMachineController::kGateClip});
        controller->exitPathLookAtTransform = look->transform();
        controller->mainPlantExitPathExtraCollider = box;
        // Starts from the layout's own plant position, so moving the plant there moves the start
        // of its path too.
        controller->mainPlantExitPath = std::make_shared<SplinePath>(
            SplinePath::SmoothThrough({layout.plantAt, {-3.0f, 0.0f, 1.6f}, kGateAt, kOutside}));
    }
    EndStationScene(scene);
}

} // namespace

void RegisterCloningStation() {
    RegisterCloningMachine();
    RegisterCloningPatches();
    UpdatePriorityHub::RegisterManagedType<CloningMachineController>();
    // The index ties this builder to the first entry of the station table; reordering that table
    // would register it under another station's entry.
    RegisterStationScene(LabScenes::kStationScenes[0], &AssembleCloningStation);
}

} // namespace Gruvio
