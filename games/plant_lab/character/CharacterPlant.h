// CharacterPlant: the walking plant character, one per living plant, on the root of the plant's
// object (its template carries it, with its capsule, rigid body, parts, attachment points and leaf
// jiggle bones). It is built from the plant's blueprint and its saved record, owns its body parts
// (subcomponents, ticked in their authored order), reactor, voice and state sounds, attachment
// points and accessories, nurture effects, locomotion controller and, at a work station, that
// station's behaviour.
//
// Creation: the creator sets `blueprint`, `saveData` (or leaves it null), `parentPlant` for a
// seedling, optionally `postSetupAction`, a locomotion (SetLocomotion) and a station behaviour
// (SetCharacterSceneController); then the update manager calls Setup at level `priortyLevel`, or
// the creator calls Setup itself. From the next frame on the plant ticks (Tick: materials, the
// station, locomotion, the state machine, collisions, speed, turning, the move, the parts, jiggle
// bones, attachments, nurture, voice, state sounds, the locomotion's jump and flight wishes),
// late-ticks (attachments, station) and fixed-ticks (locomotion).
//
// The files: CharacterPlant.cpp the data, set-up, frame order, queries and material cache;
// CharacterPlantMotion.cpp the state machine and its physics; CharacterPlantTouch.cpp touch,
// impacts, collision pushes and footsteps.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class CapsuleCollider;
class Collision;
class GameObject;
class Material;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace Gruvio {

class PanState;
// Partners, each in character/<Type>.h.
class CharacterAnimator;
class CharacterAttachmentPoints;
class CharacterAudioHub;
class CharacterBody;
class CharacterCurveCombiner;
class CharacterEye;
class CharacterLeg;
class CharacterLegs;
class CharacterLocomotionController;
class CharacterLookAt;
class CharacterNurtureEffects;
class CharacterReactor;
class CharacterSceneController;
class CharacterSubcomponent;
class CharacterVoice;
class JiggleBone;
class LabStateSoundController;
class LocomotionOrder;
class MaterialCache;
class StrengthBasedParticleSystem;
using StrengthBasedParticleEffect = StrengthBasedParticleSystem;

class GAMES_PLANT_LAB_API CharacterPlant : public UpdateManagedBehaviour,
                                           public ISetuppable,
                                           public ITickable,
                                           public ILateTickable,
                                           public IFixedTickable {
public:
    // [SECTION] Nested types ------------------------------------------------------------------------

    enum class State { None = 0, Idle = 1, Walking = 2, Jumping = 3, Flying = 4 };

    struct JumpState {
        float startedTime = 0.0f;
        float fallTime = 0.0f;
        bool isFalling = false;
        bool isJumping = false;
        bool jumpUsed = false;
        // The locomotion's wish to jump.
        bool shouldStart = false;
        float shouldStartTime = 0.0f;
        bool hasPlayedSound = false;
        bool startedInMidAir = false;
        bool isWeightedJump = false;
        // Instance id of a floor collider the jump ignores while it lasts (-1: none).
        std::int64_t ignoreFloorID = -1;
        // A decaying extra force.
        engine::Vector3 jumpForce{0.0f};
        engine::Vector3 jumpStartVelocity{0.0f};
    };

    struct FlyingState {
        bool flyingUsed = false;
        // The locomotion's wish to carry the plant.
        bool shouldStart = false;
        float shouldStartTime = 0.0f;
        float startedTime = 0.0f;
        engine::Vector3 toTarget{0.0f};
        bool startedInMidAir = false;
        bool startedInMainFloor = false;
        bool hasPlayedSound = false;
        bool followingEnginePhysics = false;
        // Written by the water-tank locomotion.
        bool simmulatingSwimming = false;
        engine::Quaternion swimmingRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 swimmingPosition{0.0f};
        bool underWater = false;
        float underWaterLerp = 0.0f;
        float waterIntensityWeight = 0.0f;
    };

    // The plant's view of its controller's order.
    struct GAMES_PLANT_LAB_API LocomotionInfo {
        engine::Ref<engine::Transform> _transform;
        std::shared_ptr<LocomotionOrder> order;
        bool reachedTarget = true;
        // The controller controls the plant this frame.
        bool followingTarget = false;

        LocomotionInfo() = default;
        explicit LocomotionInfo(engine::Ref<engine::Transform> transform) : _transform(std::move(transform)) {}
        // Following, and the order's position more than 0.2 from the transform.
        bool ShouldStartFollowing() const;
        void SetOrderPosition(const engine::Vector3& position);
    };

    using CharacterPlantAction = std::function<void(CharacterPlant&)>;
    using OnFootstepDelegate = std::function<void(const engine::Vector3& position, float weight)>;

    struct VoiceHolder {
        engine::Ref<CharacterAudioHub> voiceHub;
        float pitch = 1.0f;
        engine::Ref<SAEffect> uniqueCall;
    };

    // [SECTION] Data (declaration order) -------------------------------------------------------------

    // The next plant that finishes Setup (updating, outside the chart) greets with Hello.
    static bool sayHelloOnSceneLoad;
    int priortyLevel = -1;
    bool shouldUpdate = true;
    bool ignoreMovementAndCollision = false;
    CharacterPlantAction postSetupAction;
    engine::Ref<PlantBlueprint> blueprint;
    PlantRecord saveData;
    engine::Ref<CharacterPlant> parentPlant;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CapsuleCollider> collider;
    engine::Bounds bodyBounds;
    // The accessories' anchors and their places before the body was first stretched.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> _bodyScaleAnchors;
    engine::Bounds localBounds;
    engine::Ref<ILabCamera> labCamera;
    std::vector<engine::Ref<engine::Renderer>> colorSwappingRenderers;
    std::vector<engine::Ref<engine::Renderer>> _cachedAttachmentColorSwappingRenderers;
    engine::Ref<engine::Material> _bubbleInstanceMaterial;
    float _bubbleOriginalPushZ = 0.0f;
    std::shared_ptr<MaterialCache> _materialCache;
    engine::Ref<ILabSceneController> _sceneController;
    // The blob shadow's handle (the lab has no shadow manager yet: stays null).
    std::shared_ptr<void> _shadow;
    engine::Ref<CharacterBody> body;
    engine::Ref<CharacterEye> eye;
    engine::Ref<CharacterLegs> legs;
    engine::Ref<CharacterLookAt> lookAt;
    engine::Ref<CharacterAnimator> characterAnimator;
    std::shared_ptr<CharacterReactor> characterReactor;
    std::shared_ptr<CharacterVoice> characterVoice;
    std::vector<engine::Ref<CharacterSubcomponent>> subcomponentsExecutionOrder;
    engine::Ref<CharacterAnimationCurvesBlueprint> _animationCurveBlueprint;
    std::shared_ptr<CharacterCurveCombiner> animationCurveCombiner;
    engine::Ref<engine::Component> bottleFitter;
    float maxSpeed = 5.0f;
    float maxYRotation = 42.0f;
    float toTargetFactor = 10.0f;
    float damp = 0.8f;
    float _decelerateStartTime = -1.0f;
    engine::Vector3 _decelerateStartVelocity{0.0f};
    engine::Vector3 _releaseForce{0.0f};
    int _pendingFootsteps = 0;
    float _lastCountedStepTime = 0.0f; // the release walk's last step: a footstep, or time without one
    float flyingDamping = 20.0f;
    float flyingToTargetFactor = 10.0f;
    float flyingMaxSpeed = 30.0f;
    static float FLYING_OFFSET;
    float gravity = 20.0f;
    float ignoreGravityTimer = 0.0f;
    engine::Vector2 jumpMinMaxHorizontalForce{20.0f, 40.0f};
    engine::Vector2 jumpMinMaxVerticalForce{20.0f, 40.0f};
    float _idleStartTime = 0.0f;
    float _lastTouchTime = 0.0f;
    float _smashHitTime = -1.0f;
    float _nextIdleCallTime = -1.0f;
    LocomotionInfo _locomotionTarget;
    State state = State::Idle;
    JumpState jumpState;
    FlyingState flyingState;
    engine::Ref<CharacterAttachmentPoints> attachmentPoints;
    engine::Ref<CharacterNurtureEffects> nurtureEffects;
    float speedBoostModifier = 1.0f;
    float wetnessWeightModifier = 0.0f;
    std::vector<engine::Ref<JiggleBone>> jiggleBones;
    engine::Ref<CollisionManager> _collisionManager;
    engine::Vector3 _collisionImpactForce{0.0f};
    engine::Vector3 _collisionImpartStartForce{0.0f};
    bool _applyingCollisionImpact = false;
    float _collisionStartTime = 0.0f;
    float _collisionDuration = 0.0f;
    engine::AnimationCurve _collisionCurve;
    float _collisionAnimationSpeed = 1.0f;
    float _lastImpactTime = 0.0f;
    int _impacts = 0;
    FloorInfo floorInfo;
    engine::Vector3 _prevVelocity{0.0f};
    engine::Vector3 velocity{0.0f};
    float speed = 0.0f;
    engine::Vector3 smoothVelocity{0.0f};
    float smoothSpeed = 0.0f;
    float legLengthModifier = 0.0f;
    float weight = 0.0f;
    float weightModifier = 0.0f;
    float surfaceWeightModifier = 0.0f;
    float lockedByLedgeTime = 0.0f;
    float lockedByLedgeTimeZ = 0.0f;
    std::shared_ptr<CharacterLocomotionController> locomotion;
    std::shared_ptr<CharacterSceneController> _characterSceneController;
    std::shared_ptr<StrengthBasedParticleEffect> _floorFootstepParticles;
    std::shared_ptr<StrengthBasedParticleEffect> _floorFootstepInWaterParticles;
    float _setupTime = 0.0f;
    float _lastFootstepTime = 0.0f;
    std::shared_ptr<LabStateSoundController> _stateSoundController;
    VoiceHolder voiceHolder;
    // Raised on every footstep with the foot's position and the plant's weight.
    std::vector<OnFootstepDelegate> OnStep;
    // Raised when the plant, thrown by a smash hit, hits the lab's ceiling (the lab's cistern sheds
    // its drops); empty where nothing listens.
    std::function<void()> onCeilingSmashed;
    bool IsStartExecuted = false;
    bool isSetupExecuted = false;
    float _distanceToTargetLerp = 0.0f;

    // [SECTION] Set-up and frame (CharacterPlant.cpp) ------------------------------------------------

    // The start step (once): joins the update manager, takes the parts, adds a missing animator.
    void Start() override;
    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The capsule fitted round the plant's drawn parts (the table of SetupCollider).
    void SetupCollider();
    // Each renderer's shared materials replaced by the plant's own instances.
    void InitMaterialCache(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // The save record's tally of the branch and blob points' accessories.
    void SaveAccessoriesInfo();

    // [SECTION] Queries and setters (CharacterPlant.cpp) ----------------------------------------------

    PlantTypeID GetPlantType() const;
    const std::shared_ptr<MaterialCache>& GetMaterialCache() const { return _materialCache; }
    const engine::Ref<CharacterAnimationCurvesBlueprint>& animationCurveBlueprint() const {
        return _animationCurveBlueprint;
    }
    float NormalizedSpeed() const;
    float NormalizedWeight() const;
    bool IsSeedling() const { return static_cast<bool>(parentPlant); }
    bool IsMainPlant() const;
    bool IsInAirState() const { return state == State::Jumping || state == State::Flying; }
    bool IsFalling() const { return state == State::Jumping && jumpState.isFalling; }
    bool HasTouch() const;
    bool OverMainFloor() const;
    int GetColorSetIndex() const;
    PersonalityType GetPersonality() const;
    // The colour set at the saved cross-breed colour set index (null when there is none).
    const ColorSet* GetColorSet() const;
    void SetColorSet(const ColorSet& colorSet, const ColorSet& originalColorSet);
    void SetTint(const engine::Color& color, float amount, float tintStart, float greenTintAmountMultiplier);
    void SetColorSetForIndex(int colorSetIndex, int originalColorSetIndex);
    // Stretches the body (its face and accessories keep their size, their anchors moving out with
    // the body's surface).
    void SetBodyScale(const engine::Vector3& scale);
    engine::Ref<engine::Transform> GetLookAtTransform() const;
    engine::Vector3 GetCenterPosition() const;
    void SetCharacterSceneController(std::shared_ptr<CharacterSceneController> controller);
    void SetLocomotion(std::shared_ptr<CharacterLocomotionController> controller);
    void DisableAudio();
    void AnimateHappyReaction();
    void RemoveShadow();
    float GetDistanceToTargetLerp(float maxLength);
    engine::Quaternion GetMovementRotation() const;
    engine::Vector3 GetMovementForward() const;
    float GetCameraShakeAmount() const;
    std::string DebugStringsForTransformsAndJiggleBones(bool local, bool position, bool rotation, bool scale,
                                                        bool jiggle) const;
    // The scene the plant was set up in (Other without a controller that answers).
    LabSceneKind SceneKind() const;
    // This plant as a parent of a cross-breed (PlantManager::CreateNewCrossBreedFromData): its
    // record, blueprint and the pitch its voice speaks at now.
    PlantManager::CrossBreedParent AsCrossBreedParent() const;

    template <class T>
    engine::Ref<T> GetCharacterSubcomponent() const {
        for (const auto& part : subcomponentsExecutionOrder)
            if (auto typed = part.template As<T>()) return typed;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetCharacterSceneController() const {
        return std::dynamic_pointer_cast<T>(_characterSceneController);
    }

    // [SECTION] Motion (CharacterPlantMotion.cpp) -----------------------------------------------------

    void CheckForStateChange();
    void TransitionToState(State newState);
    void UpdateIdle();
    void UpdateWalking();
    void UpdateJump();
    void UpdateFlying();
    void UpdateCollisions();
    void UpdateFloorData(const engine::Vector3& position);
    void UpdateSpeedData();
    void UpdateRotation();
    void OnJumpStart();
    void OnJumpEnd();
    void OnFlyStart();
    void OnFlyEnd();
    void Shake(engine::Vector3 velocity);

    // [SECTION] Touch, impacts and footsteps (CharacterPlantTouch.cpp) -------------------------------

    void OnTouchStart(const std::shared_ptr<PanState>& pan, bool playUniqueCall);
    void OnTouchUpdate(const std::shared_ptr<PanState>& pan);
    // pan may be null.
    void OnTouchEnd(const std::shared_ptr<PanState>& pan);
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnObjectImpact(const engine::Ref<engine::GameObject>& object, int airImpactsCount);
    void SmashJumpYiey();
    void ForceJumpState(bool playSound);
    void AllowEnteringIdle(float time);
    void OnFootstep(const engine::Ref<CharacterLeg>& leg, const FloorInfo& floor);
    void PlayFootStepSound(const engine::Vector3& position);

protected:
    void Destroy() override;
    // Drops every link the plant holds (its partners, parts, scene services); the last step of Destroy.
    void ReleaseLinks();

private:
    // The start step's guard is IsStartExecuted; the body is here.
    void StartStep();
};

// Registers the character floor's types (the plant and its parts by name, the update buckets) and
// dresses the plant templates with the character (CharacterPlantTemplate.cpp).
GAMES_PLANT_LAB_API void RegisterCharacter();

} // namespace Gruvio
