// The plant character's data, set-up, frame order, queries and materials (the movement and the
// touch entry points have files of their own).
//
// [SECTION] Start and set-up
// [SECTION] Capsule, materials and tally
// [SECTION] Frame
// [SECTION] Queries and setters
#include "games/plant_lab/character/CharacterPlant.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSceneController.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/CrossBreedManager.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/LabStateSoundController.h"
#include "games/plant_lab/character/LocomotionIdle.h"
#include "games/plant_lab/character/MaterialCache.h"
#include "games/plant_lab/character/ParticleSystemHub.h"
#include "games/plant_lab/character/StrengthBasedParticleEffect.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ShaderIDHub.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Gruvio {

// A one-shot request: the first plant whose Setup can greet clears it.
bool CharacterPlant::sayHelloOnSceneLoad = false;
float CharacterPlant::FLYING_OFFSET = 1.0f;

namespace {

// The greeting flag goes back with the game's statics on the way out.
const bool kCharacterPlantStaticsReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "plant character: its flags", [] {
        CharacterPlant::sayHelloOnSceneLoad = false;
        CharacterPlant::FLYING_OFFSET = 1.0f;
    });

float CharacterPlantClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The voice hub of a blueprint's kind of plant.
engine::Ref<CharacterAudioHub> CharacterPlantVoiceHubOf(const PlantBlueprint& blueprint) {
    return CharacterAudioHub::ForPlant(blueprint.type);
}

} // namespace

// Needs an active following, an order and a transform. The 0.2 margin keeps a plant that already
// stands at its target from setting off for it.
bool CharacterPlant::LocomotionInfo::ShouldStartFollowing() const {
    if (!followingTarget || !order || !_transform) return false;
    return glm::length(order->position - _transform->position()) > 0.2f;
}

void CharacterPlant::LocomotionInfo::SetOrderPosition(const engine::Vector3& position) {
    if (order) order->position = position;
}

// [SECTION] Start and set-up ------------------------------------------------------------------------

void CharacterPlant::Start() {
    UpdateManagedBehaviour::Start();
    StartStep();
}

// Runs once however it is reached: Setup calls it when it comes before Start, and the flag then
// makes the later Start skip it. The typed part links are found here, so code that uses legs, body
// or eye has to come after it.
void CharacterPlant::StartStep() {
    if (IsStartExecuted) return;
    IsStartExecuted = true;
    legs = GetCharacterSubcomponent<CharacterLegs>();
    body = GetCharacterSubcomponent<CharacterBody>();
    eye = GetCharacterSubcomponent<CharacterEye>();
    lookAt = GetCharacterSubcomponent<CharacterLookAt>();
    characterAnimator = GetCharacterSubcomponent<CharacterAnimator>();
    if (!characterAnimator) {
        // Not put in the execution order: it is bound, never ticked by the plant.
        characterAnimator = gameObject()->AddComponent<CharacterAnimator>();
        characterAnimator->character = SelfRef<CharacterPlant>();
    }
}

// Order matters throughout: curves come before the parts that read them, accessories before the
// tally and the materials, materials before colours and tints, and the voice after the mouth is
// attached. A second call repeats most steps, but those that would pile up on the cross-breed are
// held back by `repeated`.
void CharacterPlant::Setup() {
    engine::Debug::Log("Character plant setup");
    if (!IsStartExecuted) StartStep();
    // Read before the flag is set, so it is false on the first run only.
    const bool repeated = isSetupExecuted;
    isSetupExecuted = true;
    const auto self = SelfRef<CharacterPlant>();
    const float now = engine::Time::time();
    if (!blueprint) {
        engine::Debug::LogError("[CharacterPlant] Set up without a blueprint: the plant stands still");
        // Tick still refreshes the materials but returns before any movement. Nothing after this
        // point has been set up.
        shouldUpdate = false;
        return;
    }

    // 2-3: the scene and the movement curves.
    auto manager = GameManager::Instance();
    _sceneController = manager ? AsLabScene(manager->currentSceneController) : nullptr;
    auto curves = AnimationCurveManager::Instance();
    // Joins the shared default curves with the blueprint's own; either pointer handed in may be
    // null. CharacterMoss reads the result every frame, so it has to exist before the parts are
    // set up.
    _animationCurveBlueprint = CharacterAnimationCurvesBlueprint::MergedBaseCharacterAnimationCurveBlueprint(
        curves ? curves->defaultCharacterAnimationBlueprint.get() : nullptr, blueprint->animationCurveBlueprint.get());
    _animationCurveBlueprint->CacheCurveLengths();
    animationCurveCombiner = std::make_shared<CharacterCurveCombiner>(_animationCurveBlueprint);

    // 4: the capsule and its starting height.
    collider = gameObject()->GetComponent<engine::CapsuleCollider>();
    // The height before breeding data and accessories change the plant; the weight step near the
    // end compares the fitted capsule with it. Extents are half sizes, hence the 2.
    const float startingHeight = collider ? collider->bounds().extents.y * 2.0f : 0.0f;

    // 5: the voice: a seedling speaks with its parent's hub and call, higher.
    const PlantBlueprint* voiceSource = blueprint.get();
    float pitch = blueprint->voicePitch;
    if (IsSeedling() && parentPlant->blueprint) {
        voiceSource = parentPlant->blueprint.get();
        // A parent's pitch of 1.0 becomes 1.75 for its seedling.
        pitch = voiceSource->voicePitch * 1.75f;
    }
    voiceHolder.voiceHub = CharacterPlantVoiceHubOf(*voiceSource);
    voiceHolder.uniqueCall = voiceSource->UniqueCall();
    voiceHolder.pitch = pitch;

    // 6-8: cross-breed data, a seedling's curves, the weight.
    const bool crossBred = saveData && (saveData->isCrossBred || blueprint->IsCrossBreedEvolution());
    if (crossBred && !repeated) {
        CrossBreedManager::LoadBreedData(self);
        // The factor is multiplied into the current value, so without the guard a second set-up
        // would leave a quarter instead of a half.
        if (blueprint->type == PlantTypeID::TreeCoconut) animationCurveCombiner->value *= 0.5f;
    }
    if (IsSeedling()) CrossBreedManager::SetupBreedCurves(self);
    weight = static_cast<float>(blueprint->weight);
    weightModifier = 0.0f;

    // 9-11: the animator and the parts.
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // All parts get their link before the first part's Setup runs, so a part can reach the others
    // through the plant from the start.
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->character = self;
    if (!lookAt) {
        lookAt = gameObject()->AddComponent<CharacterLookAt>();
        lookAt->character = self;
    }

    // 12-15: reactor, collision curve, floor, the parts' set-up.
    characterReactor = std::make_shared<CharacterReactor>(self);
    // The manager holds the reactor from here on; Destroy takes it out again.
    UpdateManager::Add(characterReactor);
    if (curves) {
        _collisionCurve = curves->characterCollisionCurve;
        _collisionDuration = AnimationCurveExtensions::Duration(_collisionCurve);
    }
    _collisionManager = CollisionManager::Instance();
    // The floor is looked up before the parts are set up, so they find a filled floorInfo.
    if (_collisionManager) floorInfo = _collisionManager->GetFloorInfoBelowPosition(transform()->position());
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->Setup();

    // 16: attachment points and accessories.
    const int colorSetIndex = GetColorSetIndex();
    if (attachmentPoints) {
        attachmentPoints->Setup(self);
        // The blueprint's mouth and eyes are the default. A saved cross-breed id replaces each of
        // them on its own, and None in the save keeps the blueprint's.
        AccessoryID mouth = blueprint->mouthAccessory, eyes = blueprint->eyeAccessory;
        if (saveData) {
            for (AccessoryID id : saveData->crossBreedData.blobAccessories) attachmentPoints->Attach(id);
            for (AccessoryID id : saveData->crossBreedData.branchAccessories) attachmentPoints->Attach(id);
            if (saveData->crossBreedData.mouthID != AccessoryID::None) mouth = saveData->crossBreedData.mouthID;
            if (saveData->crossBreedData.eyeID != AccessoryID::None) eyes = saveData->crossBreedData.eyeID;
        }
        attachmentPoints->AttachAll(mouth);
        attachmentPoints->AttachAll(eyes);
        attachmentPoints->AttachPrefilled(blueprint);
        attachmentPoints->SetGlobalConfigurations(blueprint);
        // Collected after the last accessory is attached, because these renderers get their
        // material instances just below.
        _cachedAttachmentColorSwappingRenderers = attachmentPoints->GetActiveColorSwapRenderers();
    }

    // 17: tally, materials, colours.
    SaveAccessoriesInfo();
    // Both lists go through the same cache, so the one colour change after them reaches the body
    // and the accessories alike.
    InitMaterialCache(colorSwappingRenderers);
    InitMaterialCache(_cachedAttachmentColorSwappingRenderers);
    // Has to follow the cache: SetColorSet does nothing while there is none.
    SetColorSetForIndex(colorSetIndex, blueprint->colorSetIndex);

    // 18-19: the flytrap's joints, the locomotion target.
    if (crossBred && !repeated && blueprint->GetNonCrossBreedBasePlantType() == PlantTypeID::FlowerVenusFlytrap)
        CrossBreedManager::LoadBreedJoints(self, 32);
    _locomotionTarget = LocomotionInfo(transform());
    // A controller given before the set-up is kept; otherwise the plant idles.
    if (!locomotion) SetLocomotion(std::make_shared<LocomotionIdle>());

    // 20-21: the capsule fitted, the bounds and a cross-breed's weight by its new height.
    if (collider) {
        localBounds = collider->bounds();
        localBounds.center = engine::Vector3(0.0f);
    }
    SetupCollider();
    if (collider) {
        // Read again because the capsule has just been fitted. With the centre at zero, only the
        // size counts.
        localBounds = collider->bounds();
        localBounds.center = engine::Vector3(0.0f);
    }
    bodyBounds = localBounds;
    if (crossBred && !repeated && saveData->isCrossBred) {
        // A plant that started without height keeps its weight.
        if (startingHeight > 0.0f) {
            const float newHeight = localBounds.extents.y * 2.0f;
            // The weight changes by twice the relative change in height: 1.5 times as tall gives a
            // factor of 2, and 0.8 times as tall gives 0.6. The clamp keeps it from 0.3 to 3,
            // since below half the height the formula would turn negative.
            const float f = 1.0f - 2.0f * (1.0f - newHeight / startingHeight);
            weight *= std::clamp(f, 0.3f, 3.0f);
        }
    }
    const LabSceneKind scene = SceneKind();
    if (scene == LabSceneKind::Lab && IsMainPlant())
        for (const auto& renderer : colorSwappingRenderers)
            if (auto skinned = renderer.As<engine::SkinnedMeshRenderer>()) skinned->SetUpdateWhenOffscreen(true);

    // 22-25: nurture, the lab camera, moss, the footstep effects.
    if (nurtureEffects) {
        // Comes after the materials, because a saved effect tints the plant through the cache.
        // Only the main plant takes the saved effect, so the other plants of the scene stay as
        // they are.
        nurtureEffects->Setup(self);
        if (IsMainPlant() && NurtureEffects::SavedType != NurtureEffectType::None)
            nurtureEffects->Add(NurtureEffects::SavedType);
    }
    labCamera = scene == LabSceneKind::Lab && _sceneController ? _sceneController->LabCamera() : nullptr;
    if (blueprint->group == PlantGroupID::Moss && (scene == LabSceneKind::Lab || scene == LabSceneKind::WaterTank) &&
        body && _collisionManager)
        body->minBodyY = _collisionManager->sceneBounds.min().y - 0.1f;
    if (_sceneController) {
        // The effects belong to the scene's hub and the plant only keeps links to them; both stay
        // unset in a scene without a hub.
        if (auto hub = _sceneController->ParticleHub().As<ParticleSystemHub>()) {
            _floorFootstepParticles = hub->floorParticleSystem;
            if (scene == LabSceneKind::WaterTank && hub->footstepsInWaterParticleSystem) {
                _floorFootstepInWaterParticles = hub->footstepsInWaterParticleSystem;
                _floorFootstepInWaterParticles->Setup("FootStepInWaterFX", false);
            }
        }
    }

    // 26-28: the station, the breed limits, the jiggle bones.
    if (_characterSceneController) _characterSceneController->Setup(self);
    CrossBreedManager::ApplyLimits(self);
    engine::Ref<engine::Transform> bodyChild;
    if (body && body->transform()->childCount() > 0) bodyChild = body->transform()->GetChild(0);
    for (auto& bone : jiggleBones) {
        if (!bone) continue;
        // From here the plant steps the bones from its own Tick, after it has moved, so they react
        // to this frame's pose.
        bone->SetManualStepping(true);
        if (bodyChild && bone->transform() == bodyChild) bone->axisStiffness = engine::Vector3(1.0f);
    }

    // 29-30: voice and state sounds.
    engine::Ref<engine::Transform> mouthTransform = attachmentPoints ? attachmentPoints->GetMouthTransform() : nullptr;
    // The voice needs a place to sound from, so a plant without a mouth speaks from its root.
    if (!mouthTransform) mouthTransform = transform();
    // Built only now because it takes the mouth's transform and accessory, which exist once the
    // accessories are attached.
    characterVoice = std::make_shared<CharacterVoice>(
        blueprint->personalityType, voiceHolder.pitch, voiceHolder.voiceHub, voiceHolder.uniqueCall, mouthTransform,
        blueprint->type, attachmentPoints ? attachmentPoints->GetMouthAccessory() : nullptr);
    if (IsSeedling()) {
        characterVoice->Volume = 0.15f;
        characterVoice->IsSeedling = true;
    }
    _stateSoundController = std::make_shared<LabStateSoundController>(self);
    _setupTime = now;

    // 31: the shadow: the lab has no shadow manager yet (nothing to ask).

    // 32-34: the greeting, the creator's action, the bones' wake-up and the legs.
    if (shouldUpdate && sayHelloOnSceneLoad && scene != LabSceneKind::Chart) {
        characterReactor->React(ReactionEnum::Hello, 1.0f, -1.0f, false);
        // Cleared so that the next plant to be set up does not greet as well. A chart scene or a
        // plant that stands still leaves the request open.
        sayHelloOnSceneLoad = false;
    }
    if (postSetupAction) {
        // Taken out of the member before the call, so it runs once, and a new action stored by the
        // call itself is not wiped afterwards.
        auto action = std::move(postSetupAction);
        postSetupAction = nullptr;
        action(*this);
    }
    // The bones wake after the action and all the set-up, so changes made to the pose until now do
    // not reach them as movement.
    for (auto& bone : jiggleBones)
        if (bone) bone->WakeUp();
    for (auto& leg : gameObject()->GetComponents<CharacterLeg>())
        if (leg) leg->Setup();
}

// A clone starts with copies of the template's links; each one is pointed at the clone's own
// object. A link added to the plant's template data needs a line here too, or the clone would
// drive the template's part.
void CharacterPlant::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(rigidbody);
    map.Remap(animator);
    map.Remap(collider);
    for (auto& r : colorSwappingRenderers) map.Remap(r);
    for (auto& part : subcomponentsExecutionOrder) map.Remap(part);
    map.Remap(attachmentPoints);
    // Only the transform is mapped; the rest position stored beside it stays valid for the clone.
    for (auto& anchor : _bodyScaleAnchors) map.Remap(anchor.first);
    map.Remap(nurtureEffects);
    for (auto& bone : jiggleBones) map.Remap(bone);
    map.Remap(bottleFitter);
    map.Remap(body);
    map.Remap(eye);
    map.Remap(legs);
    map.Remap(lookAt);
    map.Remap(characterAnimator);
}

// [SECTION] Capsule, materials and tally --------------------------------------------------------------

void CharacterPlant::SetupCollider() {
    // Fits the capsule to the joint box of all renderers below the plant, inactive ones included.
    // The box is in world units and the capsule in local ones, so sizes and centre are divided by
    // the plant's scale.
    if (!collider) return;
    bool any = false;
    engine::Bounds total;
    for (const auto& renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const engine::Bounds b = renderer->bounds();
        // A renderer without size would only stretch the box to wherever it happens to stand.
        if (b.extents == engine::Vector3(0.0f)) continue;
        // The first box replaces the default one, which would otherwise pull the world's origin
        // into the total.
        if (!any) total = b;
        else total.Encapsulate(b);
        any = true;
    }
    // Without a visible part the box shrinks to the plant's position, and the size tests below end
    // in an upright capsule of size 0.
    if (!any) total = engine::Bounds(transform()->position(), engine::Vector3(0.0f));
    float limit = 4.0f;
    if (_collisionManager) {
        const engine::Vector3 scene = _collisionManager->sceneBounds.size();
        // Width and depth may take up 80 percent of the scene's smaller side, with 4 at most: a
        // scene 6 high and 4 deep allows 3.2. The height is not limited.
        limit = std::min(std::min(scene.y, scene.z) * 0.8f, 4.0f);
    }
    const engine::Vector3 scale = transform()->localScale();
    // A zero or non-finite scale cannot be divided by, so the world value is used as it is.
    auto local = [](float world, float s) { return s != 0.0f && std::isfinite(s) ? world / s : world; };
    const engine::Vector3 size = total.size();
    const float sx = std::clamp(local(size.x, scale.x), -limit, limit);
    const float sy = local(size.y, scale.y);
    const float sz = std::clamp(local(size.z, scale.z), -limit, limit);
    float centreHeight = 0.0f;
    // Width is the longest side: the capsule lies along x. Sizes 3, 2 and 1 give a height of 3, a
    // radius of 1 and a centre 1 above the root, so it rests on the root's level.
    if (sx > sy && sx >= sz) {
        collider->SetDirection(0);
        collider->SetHeight(sx);
        collider->SetRadius(std::max(sy, sz) * 0.5f);
        centreHeight = collider->radius();
    } else if (sx > sy && sx < sz) {
        // Depth is longer than a width that itself exceeds the height: the capsule lies along z,
        // half the width thick.
        collider->SetDirection(2);
        collider->SetHeight(sz);
        collider->SetRadius(sx * 0.5f);
        centreHeight = collider->radius();
    } else if (sy >= sz) {
        // Upright: the centre sits at half the height, which again puts the foot at the root's
        // level.
        collider->SetDirection(1);
        collider->SetHeight(sy);
        collider->SetRadius(std::max(sx, sz) * 0.5f);
        centreHeight = sy * 0.5f;
    }
    const engine::Vector3 at = transform()->position();
    // The x and z of the centre follow the box as an offset from the plant, while y comes from the
    // case above and not from the box.
    collider->SetCenter({local(total.center.x - at.x, scale.x), centreHeight, local(total.center.z - at.z, scale.z)});
}

void CharacterPlant::InitMaterialCache(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    // Setup calls this twice, for the body and for the accessories; the second call goes on with
    // the same cache.
    if (!_materialCache) _materialCache = std::make_shared<MaterialCache>();
    auto hub = MaterialHub::Instance();
    auto shaderOf = [](const engine::Ref<engine::Material>& m) { return m ? m->shader() : nullptr; };
    // Two missing shaders do not count as equal, so a hub material that is not set matches
    // nothing.
    auto sameShader = [&](const engine::Ref<engine::Material>& instance, const engine::Ref<engine::Material>& of) {
        auto shader = shaderOf(of);
        return shader && shaderOf(instance) == shader;
    };
    const bool lab = SceneKind() == LabSceneKind::Lab;
    const bool willow = GetPlantType() == PlantTypeID::TreeWillow;
    const int pushZ = ShaderIDHub::Instance().pushZ;
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        std::vector<engine::Ref<engine::Material>> instances;
        for (const auto& shared : renderer->sharedMaterials()) {
            auto instance = _materialCache->Get(shared);
            if (instance && hub) {
                if (sameShader(instance, hub->algaBubbleColorSwap) ||
                    sameShader(instance, hub->algaeAccessoryMaterial)) {
                    // The alga's bubble: drawn in place, and in the lab over the room, stencilled.
                    instance->SetFloat(pushZ, 0.0f);
                    if (lab) {
                        // Kept for Tick, which changes the push of this instance in flight and
                        // then goes back to the value stored beside it.
                        _bubbleInstanceMaterial = instance;
                        _bubbleOriginalPushZ = 0.0f;
                        instance->SetRenderQueue(3005);
                        instance->SetFloat("_StencilValue", 5.0f);
                    }
                } else if (willow &&
                           (sameShader(instance, hub->eyeMaterial) || sameShader(instance, hub->eyeLidMaterial) ||
                            sameShader(instance, hub->mouthMaterial) ||
                            sameShader(instance, hub->mouthKeepOriginalColorsMaterial))) {
                    instance->SetFloat(pushZ, 0.0f);
                }
            }
            // Pushed even when it is null, so every material keeps its slot on the renderer.
            instances.push_back(instance);
        }
        renderer->SetSharedMaterials(std::move(instances));
    }
}

// Writes the tally into the save data. Mouth, eye and other points are left out. With five branch
// and blob points, two holding one accessory, one holding another and two empty, the total is 5
// and the counts are 2 and 1.
void CharacterPlant::SaveAccessoriesInfo() {
    if (!saveData || !attachmentPoints) return;
    int points = 0;
    std::vector<AccessoryInfo> tally;
    for (const auto& point : attachmentPoints->PointViews()) {
        if (point.type != AttachmentPointType::Branch && point.type != AttachmentPointType::Blob) continue;
        // Counted before the test for None, so empty points are part of the total.
        ++points;
        if (point.accessoryId == AccessoryID::None) continue;
        auto it = std::find_if(tally.begin(), tally.end(),
                               [&](const AccessoryInfo& info) { return info.accessoryId == point.accessoryId; });
        if (it == tally.end()) tally.push_back({point.accessoryId, 1});
        else ++it->count;
    }
    saveData->totalAttachmentPointsCount = points;
    saveData->accessoriesInfo = std::move(tally);
}

// [SECTION] Frame -----------------------------------------------------------------------------------

void CharacterPlant::Tick() {
    const float dt = engine::Time::deltaTime();
    // 1: materials.
    if (_bubbleInstanceMaterial) {
        // The bubble is pushed by -0.1 only while the plant flies away from the main floor.
        const bool lifted = state == State::Flying && !floorInfo.isMainFloor;
        _bubbleInstanceMaterial->SetFloat(ShaderIDHub::Instance().pushZ, lifted ? -0.1f : _bubbleOriginalPushZ);
    }
    if (body && _materialCache) {
        auto t = body->transform();
        // World to body space, built from position and rotation with a scale of 1, so a swelling
        // body does not stretch what the shader draws with it.
        _materialCache->SetTRS(glm::inverse(engine::TRS(t->position(), t->rotation(), engine::Vector3(1.0f))));
    }
    if (!shouldUpdate) return;

    // 3-4: modifiers and the station.
    legLengthModifier = legs ? CharacterPlantClamp01((legs->legLengthMultiplier - 1.0f) / 3.0f) : 0.0f;
    const float blueprintWeight = blueprint ? static_cast<float>(blueprint->weight) : weight;
    // How far the weight has gone from the blueprint's towards 20: with 4 in the blueprint and 8
    // now it is 4 / 16 = 0.25. A blueprint weight of exactly 20 would divide by zero and gives 0.
    const float heavier = 20.0f - blueprintWeight != 0.0f
                              ? CharacterPlantClamp01((weight - blueprintWeight) / (20.0f - blueprintWeight))
                              : 0.0f;
    // Rebuilt from its parts each frame, so a value written to it elsewhere does not last beyond
    // the next Tick.
    weightModifier = wetnessWeightModifier + surfaceWeightModifier + heavier;
    if (_characterSceneController) _characterSceneController->Tick();

    // 5: movement, or only the look and the body while it is held still.
    const bool locked = characterReactor && characterReactor->IsLockingMovement();
    // Held still, the plant only looks about and moves its body: no state change, collision or
    // position step, and the other parts are not ticked.
    if (ignoreMovementAndCollision || locked) {
        if (lookAt) lookAt->Tick();
        if (body) body->Tick();
    } else {
        if (locomotion) {
            // The controller ticks first, so the order used for the movement below is this
            // frame's. When it is not in control the old order stays stored, and followingTarget
            // tells whether it counts.
            locomotion->LocomotionTick();
            _locomotionTarget.followingTarget = locomotion->IsControllingPlant();
            if (_locomotionTarget.followingTarget) _locomotionTarget.order = locomotion->GetOrder();
        } else {
            _locomotionTarget.followingTarget = false;
        }
        // Before the switch, so the movement already follows the state entered in this frame.
        CheckForStateChange();
        switch (state) {
        case State::Idle: UpdateIdle(); break;
        case State::Walking: UpdateWalking(); break;
        case State::Jumping: UpdateJump(); break;
        case State::Flying: UpdateFlying(); break;
        default: break;
        }
        // A controller that ignores collisions still needs fresh floor data, since the nurture
        // effects and the bubble read floorInfo.
        if (locomotion && locomotion->IgnoreCollisions()) UpdateFloorData(transform()->position());
        else UpdateCollisions();
        UpdateSpeedData();
        UpdateRotation();
        // Legs that answer true move the plant from their own Tick below; adding the velocity here
        // as well would move it twice.
        if (!(legs && legs->WantsToUpdatePosition()) && dt > 0.0f)
            transform()->SetPosition(transform()->position() + velocity * dt);
        for (auto& part : subcomponentsExecutionOrder)
            if (part) part->Tick();
    }

    // 6-7: bones, attachments, nurture, voice, sounds, the locomotion's wishes.
    for (auto& bone : jiggleBones)
        if (bone) bone->Step();
    if (attachmentPoints) attachmentPoints->Tick();
    if (nurtureEffects) nurtureEffects->Tick();
    if (characterVoice) characterVoice->Tick();
    if (_stateSoundController) _stateSoundController->Tick();
    // Asked at the end of the frame, after the state change above, so a wish written now is acted
    // on in the next frame at the earliest.
    if (locomotion) {
        locomotion->UpdateShouldStartJump(jumpState);
        locomotion->UpdateShouldStartFlying(flyingState);
    }
}

void CharacterPlant::LateTick() {
    if (attachmentPoints) attachmentPoints->LateTick();
    if (_characterSceneController) _characterSceneController->LateTick();
}

void CharacterPlant::FixedTick() {
    if (locomotion) locomotion->LocomotionFixedTick();
}

// The clean-up calls need the links, so ReleaseLinks comes last. The reactor has to leave the
// UpdateManager before its link is dropped, or the manager would go on ticking it.
void CharacterPlant::Destroy() {
    if (locomotion) locomotion->LocomotionDestroy();
    if (nurtureEffects) nurtureEffects->Unsetup();
    if (attachmentPoints) attachmentPoints->Unsetup();
    if (characterReactor) UpdateManager::Remove(characterReactor);
    ReleaseLinks();
}

// The plant's partners, parts and scene services hold the plant back (their `plant` and
// `character` links), and the scene's controller holds it as its current plant: every link the
// plant holds is dropped once it is destroyed, so that no ring of them outlives the scene.
void CharacterPlant::ReleaseLinks() {
    postSetupAction = nullptr;
    parentPlant = nullptr;
    rigidbody = nullptr;
    animator = nullptr;
    collider = nullptr;
    labCamera = nullptr;
    colorSwappingRenderers.clear();
    _cachedAttachmentColorSwappingRenderers.clear();
    _bubbleInstanceMaterial = nullptr;
    _materialCache = nullptr;
    _sceneController = nullptr;
    _shadow = nullptr;
    body = nullptr;
    eye = nullptr;
    legs = nullptr;
    lookAt = nullptr;
    characterAnimator = nullptr;
    characterReactor = nullptr;
    characterVoice = nullptr;
    subcomponentsExecutionOrder.clear();
    animationCurveCombiner = nullptr;
    bottleFitter = nullptr;
    attachmentPoints = nullptr;
    nurtureEffects = nullptr;
    jiggleBones.clear();
    _collisionManager = nullptr;
    locomotion = nullptr;
    _characterSceneController = nullptr;
    _floorFootstepParticles = nullptr;
    _floorFootstepInWaterParticles = nullptr;
    _stateSoundController = nullptr;
    // Assigning fresh values also drops the references held inside these structs, such as the
    // voice hub and the locomotion's order.
    voiceHolder = VoiceHolder{};
    _locomotionTarget = LocomotionInfo{};
    floorInfo = FloorInfo{};
    // Listeners can hold on to other objects, so they go as well.
    OnStep.clear();
    onCeilingSmashed = nullptr;
}

// [SECTION] Queries and setters -----------------------------------------------------------------------

PlantTypeID CharacterPlant::GetPlantType() const { return blueprint ? blueprint->type : PlantTypeID::None; }

// Relative to the boosted top speed and not clamped: a plant faster than its top gives more than
// 1. A top speed of 0 gives 0.
float CharacterPlant::NormalizedSpeed() const {
    const float top = maxSpeed * speedBoostModifier;
    return top != 0.0f ? speed / top : 0.0f;
}

// Maps weights 1 to 4 onto 0 to 1: 2.5 gives 0.5, and anything heavier than 4 stays at 1.
float CharacterPlant::NormalizedWeight() const { return CharacterPlantClamp01((weight - 1.0f) / 3.0f); }

bool CharacterPlant::IsMainPlant() const {
    // _sceneController is filled by Setup and dropped by ReleaseLinks; outside that span the game
    // manager's current scene is asked instead.
    auto scene =
        _sceneController
            ? _sceneController
            : (GameManager::Instance() ? AsLabScene(GameManager::Instance()->currentSceneController) : nullptr);
    return scene && scene->CurrentPlantObject() && scene->CurrentPlantObject() == gameObject();
}

bool CharacterPlant::HasTouch() const { return locomotion && locomotion->HoldsTouch(); }

LabSceneKind CharacterPlant::SceneKind() const {
    return _sceneController ? _sceneController->SceneKind() : LabSceneKind::Other;
}

PlantManager::CrossBreedParent CharacterPlant::AsCrossBreedParent() const {
    // Until Setup has built the voice, the pitch comes from the holder.
    return {saveData, blueprint, characterVoice ? characterVoice->GetPitch() : voiceHolder.pitch};
}

// False in the air. On the ground only the lab tells its main floor from other surfaces; in any
// other scene, or with no scene, every floor counts as the main one.
bool CharacterPlant::OverMainFloor() const {
    if (IsInAirState()) return false;
    if (floorInfo.isMainFloor || !_sceneController) return true;
    return _sceneController->SceneKind() != LabSceneKind::Lab;
}

// Climbs to the topmost parent, whose save data comes before its blueprint. The chain of parents
// must not form a ring, or the loop would not end.
int CharacterPlant::GetColorSetIndex() const {
    const CharacterPlant* root = this;
    while (root->parentPlant) root = root->parentPlant.get();
    if (root->saveData) return root->saveData->crossBreedData.colorSetIndex;
    return root->blueprint ? root->blueprint->colorSetIndex : 0;
}

PersonalityType CharacterPlant::GetPersonality() const {
    const CharacterPlant* root = this;
    while (root->parentPlant) root = root->parentPlant.get();
    // None in the save means that nothing was chosen, so the blueprint's personality steps in.
    PersonalityType personality = root->saveData ? root->saveData->crossBreedData.personality : PersonalityType::None;
    if (personality == PersonalityType::None && root->blueprint) personality = root->blueprint->personalityType;
    return personality;
}

const ColorSet* CharacterPlant::GetColorSet() const {
    // Uses the plant's own save data and does not climb to the parent as GetColorSetIndex does, so
    // callers have to expect null.
    return saveData ? PlantManager::ColorSetAt(saveData->crossBreedData.colorSetIndex) : nullptr;
}

void CharacterPlant::SetColorSet(const ColorSet& colorSet, const ColorSet& originalColorSet) {
    if (_materialCache) _materialCache->SetColorSet(colorSet, originalColorSet);
}

void CharacterPlant::SetTint(const engine::Color& color, float amount, float tintStart,
                             float greenTintAmountMultiplier) {
    if (_materialCache) _materialCache->SetTint(color, amount, tintStart, greenTintAmountMultiplier);
}

void CharacterPlant::SetColorSetForIndex(int colorSetIndex, int originalColorSetIndex) {
    const ColorSet* set = PlantManager::ColorSetAt(colorSetIndex);
    const ColorSet* original = PlantManager::ColorSetAt(originalColorSetIndex);
    // Both sets have to exist, because the new colours are given together with those they stand in
    // for; an unknown index leaves the plant as it is.
    if (set && original) SetColorSet(*set, *original);
}

void CharacterPlant::SetBodyScale(const engine::Vector3& scale) {
    if (!body) return;
    body->SetScaleModifier(scale);
    // The bones under the body's root are counter-scaled, so the face and the accessories keep
    // their size but would stay where they were while the body swells round them (a swollen plant
    // showed no face, as if turned away): their anchors move out with the body's surface.
    if (attachmentPoints) {
        for (const auto& point : attachmentPoints->GetAttachmentPoints()) {
            if (!point) continue;
            auto t = point->transform();
            // Each anchor's position is stored once, the first time it is seen. Later scales start
            // from that original and do not build up: an x of 0.4 goes to 0.6 at scale 1.5 and
            // back to 0.4 at scale 1.
            const bool known = std::any_of(_bodyScaleAnchors.begin(), _bodyScaleAnchors.end(),
                                           [&](const auto& anchor) { return anchor.first == t; });
            if (!known) _bodyScaleAnchors.emplace_back(t, t->localPosition());
        }
        for (const auto& [anchor, original] : _bodyScaleAnchors)
            if (anchor) anchor->SetLocalPosition(original * scale);
    }
    // Told last, when the body and the anchors have their new places.
    if (legs) legs->OnScaleChange();
}

engine::Ref<engine::Transform> CharacterPlant::GetLookAtTransform() const {
    return attachmentPoints ? attachmentPoints->GetLookAtTransform() : nullptr;
}

engine::Vector3 CharacterPlant::GetCenterPosition() const {
    return collider ? collider->bounds().center : transform()->position();
}

void CharacterPlant::SetCharacterSceneController(std::shared_ptr<CharacterSceneController> controller) {
    // Only stores the controller. Its Setup is called from the plant's Setup, so it has to be
    // given before that.
    _characterSceneController = std::move(controller);
}

void CharacterPlant::SetLocomotion(std::shared_ptr<CharacterLocomotionController> controller) {
    // The old controller is ended while it is still the plant's. The new one is stored before its
    // own setup runs, so it finds itself on the plant. Null leaves the plant without a controller,
    // which Tick allows for.
    if (locomotion) locomotion->LocomotionDestroy();
    locomotion = std::move(controller);
    if (locomotion) locomotion->LocomotionSetup(SelfRef<CharacterPlant>());
}

void CharacterPlant::DisableAudio() {
    if (characterVoice) characterVoice->Disable();
    if (_stateSoundController) _stateSoundController->Disable();
}

void CharacterPlant::AnimateHappyReaction() {
    if (attachmentPoints) attachmentPoints->AnimateHappyReaction();
}

void CharacterPlant::RemoveShadow() { _shadow.reset(); }

float CharacterPlant::GetDistanceToTargetLerp(float maxLength) {
    if (_locomotionTarget.followingTarget && _locomotionTarget.order && maxLength > 0.0f) {
        const float d = glm::length(_locomotionTarget.order->position - transform()->position());
        // 0 up to half of maxLength and 1 from 1.4 times maxLength on: with maxLength 1, a
        // distance of 0.95 gives 0.45 / 0.9 = 0.5. Without a target the last value is returned
        // unchanged, so a reader sees no jump when the following ends.
        _distanceToTargetLerp = CharacterPlantClamp01((d - 0.5f * maxLength) / (0.9f * maxLength));
    }
    return _distanceToTargetLerp;
}

engine::Quaternion CharacterPlant::GetMovementRotation() const {
    const auto& order = _locomotionTarget.order;
    // A zero direction has no rotation to look along, so it falls through to the identity.
    if (order && glm::length(order->localMovementDirection) > 0.0f)
        return engine::Quat::LookRotation(order->localMovementDirection, engine::Vector3(0.0f, 1.0f, 0.0f));
    return engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

engine::Vector3 CharacterPlant::GetMovementForward() const {
    const auto& order = _locomotionTarget.order;
    // The order's direction is local to the plant and is turned into world space here. With an
    // order that has no direction the result is a zero vector, not the plant's forward.
    if (order) return transform()->TransformDirection(order->localMovementDirection);
    return transform()->forward();
}

float CharacterPlant::GetCameraShakeAmount() const {
    // Lighter plants do not shake the camera at all. From weight 4 the amount starts at 0.5,
    // reaches 0.75 at 5 and stays at 1 from 6 on.
    if (weight < 4.0f) return 0.0f;
    return 0.5f + 0.5f * CharacterPlantClamp01((weight - 4.0f) / 2.0f);
}

std::string CharacterPlant::DebugStringsForTransformsAndJiggleBones(bool local, bool position, bool rotation,
                                                                    bool scale, bool jiggle) const {
    std::ostringstream out;
    std::vector<engine::Ref<engine::Transform>> stack{transform()};
    int visited = 0;
    // Walks the hierarchy with a stack of its own and stops after 200 transforms, which bounds the
    // length of the text.
    while (!stack.empty() && visited < 200) {
        auto t = stack.back();
        stack.pop_back();
        ++visited;
        out << t->gameObject()->name() << ":\n";
        auto vec = [&](const engine::Vector3& v) { out << v.x << " " << v.y << " " << v.z << "\n"; };
        if (position) vec(local ? t->localPosition() : t->position());
        if (rotation) {
            const engine::Quaternion q = local ? t->localRotation() : t->rotation();
            out << q.x << " " << q.y << " " << q.z << " " << q.w << "\n";
        }
        if (scale) vec(local ? t->localScale() : t->lossyScale());
        if (jiggle)
            if (auto bone = t->gameObject()->GetComponent<JiggleBone>())
                out << " jiggle: " << bone->axisStiffness.x << " " << bone->axisStiffness.y << " "
                    << bone->axisStiffness.z << "\n";
        out << "\n";
        // Pushed from last to first, so the first child is taken next and the text follows the
        // hierarchy's order.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
    }
    return out.str();
}

} // namespace Gruvio
