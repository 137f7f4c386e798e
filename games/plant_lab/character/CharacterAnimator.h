// CharacterAnimator: the plant's animation driver, one of its subcomponents. It plays the plant's
// reaction animations (hello, eating, jumps, station likes, evolution, seed spitting ...) on the
// animators under the plant, queues a request until the playing state may be left (at once through
// the "interrupt" trigger when the state allows it, else within the fade time of its end), fades
// the animation in and out over 0.3 s (0.1 s in the chart), and after every frame's updates blends
// the animated pose of the plant's bones with the pose its procedural parts gave them:
//   - bones named "_anim" follow the animation by its weight;
//   - the body transform and the leg bones the legs register keep their procedural pose where the
//     animation fades out;
//   - the look-at bones are handed back and forth between the animation and the look-at.
// The body-only mask (the root, the legs and the body) keeps the bones it covers fully in the pose
// they were given this frame and drives the animator's "FullBodyBlend". The idle loop is a layer
// over the procedural body: while it plays, the body and legs keep their procedural pose (the body's
// bob and breath) whatever the mask; every other state takes them over as its weight rises. Idle breakers come from the
// reactor; every 4th to 7th is a greeting.
//
// The state and parameter names are hashed once (the static ids below).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/AnimatorMetadata.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Gruvio {

enum class CharacterMaskType : int { None = 0, BodyOnly = 1 };

// One mask's blend weight and the animator parameter it drives.
class GAMES_PLANT_LAB_API MaskWeightContainer {
public:
    CharacterMaskType type = CharacterMaskType::None;
    std::string animatorParameterName;
    int animatorParameterID = 0;
    float currentWeight = 0;
    float targetWeight = 0;
};

// Which bones belong to a mask: by name exactly, or below a bone of an inclusive name.
struct GAMES_PLANT_LAB_API MaskInfo {
    std::vector<std::string> exclusiveMaskedTransforms;
    std::vector<std::string> inclusiveMaskedTransforms;

    static MaskInfo BodyMask();
    static bool TransformInMask(const MaskInfo& mask, const engine::Transform& transform);
    static bool CheckTransformRecursively(const MaskInfo& mask, const engine::Transform& transform);
};

// One blended bone: its stored pose and the pose the last blend wrote.
class GAMES_PLANT_LAB_API TransformWeight {
public:
    TransformWeight(engine::Ref<engine::Transform> transform, std::vector<CharacterMaskType> maskTypes);

    engine::Ref<engine::Transform> transform;
    // Weight 0 restores the stored pose, 1 keeps this frame's; a mask of the bone's types weighs in
    // with its own weight when that is higher.
    void Update(float weight, const std::vector<MaskWeightContainer>& masks);
    void UpdateOriginals();
    void TurnPrevToOriginal();

    const engine::Quaternion& originalLocalRot() const { return _originalLocalRot; }
    const engine::Vector3& originalLocalPos() const { return _originalLocalPos; }

private:
    engine::Quaternion _originalLocalRot;
    engine::Vector3 _originalLocalPos;
    engine::Quaternion _prevLocalRot;
    engine::Vector3 _prevLocalPos;
    std::vector<CharacterMaskType> _maskTypes;
};

// The override animator of each plant group (an authored list; the first entry is the fallback).
class GAMES_PLANT_LAB_API AnimatorControllerHub : public engine::ScriptableObject {
public:
    struct AnimationControllerEntry {
        PlantGroupID plantGroup = PlantGroupID::None;
        std::string overrideController;
    };
    std::vector<AnimationControllerEntry> controllerEntries;
    // The entry of the group, else the first one's; empty without entries.
    std::string GetDefaultAnimatorForPlant(PlantGroupID group) const;
    void Deserialize(const nlohmann::json& json) override;
};

class GAMES_PLANT_LAB_API CharacterAnimator : public CharacterSubcomponent {
public:
    // Developer switches for the seed animation.
    static bool alwaysFart;
    static bool alwaysSpit;

    static const int _stationDislikeAnimID;
    static const int _stationLikeAnimID;
    static const int _stopAnimatorOnReachAnimID;
    static const int _idleLoopAnimID;
    static const int _evolutionBuildupAnimID;
    static const int _eatAnimID;
    static const int _tasteAnimID;
    static const int _evolutionSpitID;
    static const int _evolutionFartID;
    static const int _jumpBuildupAnimID;
    static const int _tapAnimID;
    static const int _helloAnimID;
    static const int _lookLeftAnimID;
    static const int _lookRightAnimID;
    static const int _surprisedAnimID;
    static const int _pukeAnimID;
    static const int _hateAnimID;
    static const int _yummyAnimID;
    static const int _interruptTriggerID;
    static const int _personalityID;
    static constexpr int _jumpAnimCount = 3;
    static constexpr int _idleAnimCount = 3;
    // The class-wide variant counters (the next plant set up takes the next variant).
    static int _jumpID;
    static int _idleID;

    // Set on the template, or read at set-up from the lead animator's metadata asset.
    engine::Ref<AnimatorMetadata> animatorMetadata;
    float animationSpeedBoost = 1;

    void Setup() override;
    void Tick() override {}

    void Play(ReactionEnum reaction);
    void AnimateHello();
    void AnimateIdle();
    void AnimateIdleLoop();
    void AnimateIdleBreaker();
    void AnimateJump();
    void AnimateSeedSpawn(bool fart);
    void AnimationStationDislike(); // spelled so
    void AnimateStationLike();
    void AnimateEvolutionBuildup();
    void AnimateEat();
    void AnimateTaste();
    void AnimateJumpBuildup();
    void AnimateTap();
    void AnimateHate();
    void AnimatePuke();
    void AnimateSurprised();
    void AnimateLookLeft();
    void AnimateLookRight();
    void AnimateYummyReaction();
    // While an animation plays, heads for the idle loop and fades the weight out.
    void FadeOut();
    void StopAnimation();

    void SetMaskType(CharacterMaskType type);
    CharacterMaskType GetMaskType() const { return _maskType; }
    void AddAnimationWeightedTransform(const engine::Ref<engine::Transform>& transform, CharacterMaskType maskType);
    void AddAnimationWeightedTransform(const engine::Ref<engine::Transform>& transform);
    void UpdateAnimationWeightedTransform(const engine::Ref<engine::Transform>&, float) {}
    void SetPersonality(PersonalityType personality);
    void SetAnimationSpeedFactor(float speed) { animationSpeedBoost = speed; }

    bool IsIdling() const;
    bool IsLoopingIdle() const;
    bool IsPlaying() const { return _animating; }
    bool IsAnimating() const { return _animating; }
    bool IsCrossFading() const { return _crossFadeID != 0; }
    int crossFadeID() const { return _crossFadeID; }
    float animationWeight() const { return _animationWeight; }
    // How far the playing state holds the body and legs (0 while the idle loop lies over them).
    float bodyHoldWeight() const { return _bodyHoldWeight; }
    std::string IDToName(int id) const;
    static const char* IDToPrefix(int id);

    // Queues a state by id (the rules in the header comment).
    void QueueNextID(int id);
    // The after-update step: fades, queue, blending; run by the engine after every frame's updates.
    void AfterUpdate(float dt);

    // What tests and the developer meters read.
    int jumpAnimID() const { return _jumpAnimID; }
    int idleAnimID() const { return _idleAnimID; }
    int nextAnimID() const { return _nextAnimID; }
    int idleBreakersUntilHello() const { return _idleBreakerUntilHelloAsIdleBreaker; }
    float transitionDuration() const { return _transitionDuration; }
    bool waitingForEndAnimation() const { return _waitingForEndAnimation; }
    const std::vector<engine::Ref<engine::Animator>>& animators() const { return _animators; }
    const std::vector<TransformWeight>& transformWeights() const { return _transformWeights; }
    const std::vector<TransformWeight>& animatedTransformWeights() const { return _animatedTransformWeights; }
    const std::vector<MaskWeightContainer>& maskWeights() const { return _maskWeights; }

protected:
    void LateUpdate() override;

private:
    void AnimateID(int id);
    void UpdateCurrentState(int id);
    void SetAnimationGroup(const std::string& start, const std::string& loop, const std::string& end);
    void SetAnimationVariations(const engine::Animator& animator);
    AnimatorStateMetadata* MetadataOf(int id);
    const engine::Ref<engine::Animator>& Lead() const { return _animators.front(); }

    std::vector<engine::Ref<engine::Animator>> _animators;
    bool _isSetup = false;
    float _transitionDuration = 0.3f;
    int _crossFadeID = 0;
    bool _animating = false;
    float _prevAnimationWeight = 0;
    float _animationWeight = 0;
    float _animationWeightTransitionStart = 0;
    float _animationTolookAtWeight = 0;
    AnimatorStateMetadata* _currentStateMetadata = nullptr;
    int _nextAnimID = 0;
    bool _waitingForEndAnimation = false;
    std::vector<TransformWeight> _transformWeights;
    std::vector<TransformWeight> _animatedTransformWeights;
    std::vector<TransformWeight> _lookAtTransformWeights;
    std::vector<MaskWeightContainer> _maskWeights;
    CharacterMaskType _maskType = CharacterMaskType::None;
    int _jumpAnimID = engine::Animator::StringToHash("Jump");
    int _idleAnimID = engine::Animator::StringToHash("Idle");
    int _idleBreakerUntilHelloAsIdleBreaker = 1;
    bool _doingFadeOut = false;
    float _doingFadeOutTime = 0;
    float _bodyHoldWeight = 1;
    // This plant's own copy of the metadata (the station groups are written into it).
    std::vector<AnimatorStateMetadata> _metadata;
};

} // namespace Gruvio
