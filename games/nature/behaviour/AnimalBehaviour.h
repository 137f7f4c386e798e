// The base of every animal's behaviour component: a small outer state machine (moving, idling,
// looking around, dying, emigrating, sleeping) whose current state is filled by one behaviour
// object (BehaviourBase); behaviours being left that need time to end keep running their ending
// step beside the new one. It keeps the bookkeeping the concrete behaviours decide on (time in
// state, distance from and time outside the home sphere, the stuck test, the sleep check), answers
// where the animal may walk next and drives the clip animations: idle, walk and run blended by
// speed beneath one-shot clips, a one-shot limited to the head (layer 2) while the body swims.
//
// It is the animal's AnimalMind: the animal's look, record, registry and food (ecosystem/) reach it
// through that face. The concrete behaviours (ground animals, the wolf, the beaver, the bird)
// derive from it. Clips are the animation components' clips by name: the kind's asset names them
// ("animal" section), Start resolves them on the close-up model's component.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/ecosystem/AnimalMind.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Feldra {
class LightController;
}

namespace Feldra::Runtime::Nature {

class AnimalController;
class AnimalDieBehaviour;
class AnimalEmigrateBehaviour;
class AnimalGameObject;
class AnimalObjectInstance;
class BehaviourBase;
class CollisionRefObject;
class FoodGameObject;
class Movement;
class NatureController;
class SleepingBehaviour;

enum class AnimationState { NONE = 0, MOVE = 1, IDLE = 2, LOOK = 3, DIE = 4, EMIGRATE = 5, SLEEP = 6, OTHER = 7 };
GAMES_NATURE_API const char* ToString(AnimationState state);
inline void PrintTo(AnimationState v, std::ostream* os) { *os << ToString(v); }

class GAMES_NATURE_API AnimalBehaviour : public engine::Component, public AnimalMind {
public:
    AnimalBehaviour();
    // A copy (an instantiated template) takes the settings and clips, never the behaviour objects.
    AnimalBehaviour(const AnimalBehaviour& other);
    AnimalBehaviour& operator=(const AnimalBehaviour&) = delete;
    ~AnimalBehaviour() override;

    // The kind's "animal" section: clip names, home limits, the kind, food and sleep masks (arrays
    // of enumeration names), sleepCheckPeriod, OutsideHomeProbability. A bad value is named in
    // problems and the default kept.
    virtual void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Drops the links to the animal's own parts (steering, look, transform, clip players) and to
    // the food it had in mind, which link back to it: run when it is destroyed, and for a template
    // (which never wakes) when the template is released.
    void ReleaseLinks();
    // Points the two animation components at the copy's own models.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // AnimalMind.
    float TimeSwiming() const override { return timeSwiming; }
    bool IsSleeping() const override;
    bool Eating() const override { return false; }
    void SwitchAnimationComponent(bool toLOD) override;
    void GoDie() override;
    void EmigrateTo(engine::Vector2 pos, float emigrationRadius) override;
    void OnFleeFrom(engine::Vector3 position, float radius) override;
    engine::Vector3 MovementPosition() const override;

    // Properties.
    AnimationState state() const { return _state; }
    // DIE, EMIGRATE and SLEEP: the steering ignores other animals.
    bool IgnoreNeighbours() const;
    // A wake-up clip is set and either plays now or the animal is in SLEEP.
    bool waitForWakeUp() const;
    // The light cycle's phase is in SleepTimes and its normalised time is past sleepOffset.
    bool IsSleepingTime() const;

    // Overridable slots.
    virtual void SetBehaviours();
    virtual void DestroyBehaviours();
    virtual void BehaviourChangerUpdate() {}
    // The steering pushed the animal out of an entry: beside a standing animal, without a food
    // target, it steps to a nearby point.
    virtual void OnCollision(CollisionRefObject* col);
    virtual void OnForcedFleeFrom(engine::Vector3 position, float radius);
    virtual void OnBreathIn();
    virtual void OnBreathOut();
    void OnSnored() override;
    virtual engine::Vector3 GetPositionInRange(float range, float minDist, bool fromBiosphere);
    virtual void SwitchState(AnimationState state);
    virtual void AnimationUpdate();

    // Resumes an interrupted emigration or death; true when one took over.
    bool PendingMovement();

    // Cross-fades the active component to a clip (none: stops the last one). duration 0 means the
    // clip's length. With blendSwim while swimming the clip drives only the head (layer 2) and the
    // locomotion does not wait for it.
    void PlayAnimation(const engine::Ref<engine::AnimationClip>& animation, float fadeLength, bool waitForAnimation,
                       float duration = 0, bool blendSwim = false);
    void PlayAnimationInWater(const engine::Ref<engine::AnimationClip>& animation, float fadeLength,
                              bool waitForAnimation, float duration = 0);
    // Blends the named clip toward the weight on both animation components.
    void SetAnimationBlend(const std::string& name, float blend);
    void SetMixingTransforms();
    void UnsetMixingTransforms();
    // The clip of that name on the close-up model's component (else the overview's), or null.
    engine::Ref<engine::AnimationClip> ClipNamed(const std::string& name) const;
    // The name the active component knows a clip by (empty when it has none).
    std::string NameOf(const engine::Ref<engine::AnimationClip>& clip) const;
    // Whether the active component plays the clip of that name.
    bool IsPlaying(const std::string& name) const;
    // Whether the clip PlayAnimation started last, still playing, has that (non-empty) name.
    bool ActiveClipIs(const std::string& name) const { return !name.empty() && activeAnimationName == name; }

    // The locomotion weights for a smoothed speed v, the steering's walk and run speeds and the
    // one-shot weight: idle at standstill, walk at walkSpeed, run above it; a zero run speed or
    // walk speed gives the limits, never NaN.
    struct LocomotionWeights {
        float idle;
        float walk;
        float run;
    };
    static LocomotionWeights Locomotion(float v, float walkSpeed, float runSpeed, float oneShotBlend);

    engine::Ref<Movement> movement;
    engine::Ref<engine::Animation> AnimationComponent;
    engine::Ref<engine::Animation> LODAnimationComponent;
    engine::Ref<engine::AnimationClip> runAnimation;
    std::string runAnimationName;
    engine::Ref<engine::AnimationClip> idleAnimation;
    std::string originalIdleAnimationName;
    std::string idleAnimationName;
    engine::Ref<engine::AnimationClip> lookAroundAnimation;
    engine::Ref<engine::AnimationClip> sleepAnimation;
    engine::Ref<engine::AnimationClip> goToSleepAnimation;
    engine::Ref<engine::AnimationClip> wakeUpAnimation;
    std::string sleepAnimationName;
    std::string goToSleepAnimationName;
    std::string wakeUpAnimationName;
    std::string lookAroundAnimationName;
    engine::Ref<engine::AnimationClip> walkAnimation;
    std::string walkAnimationName;
    float fadeAnimationTime = 0;
    engine::Ref<engine::Animation> activeAnimation;
    std::string activeAnimationName;
    engine::Ref<engine::Transform> trans;
    engine::Ref<AnimalGameObject> animalGameObject;
    NatureController* natureController = nullptr;
    // The registry record, read through the animal object (null once it is gone).
    AnimalObjectInstance* animalInstance() const;
    AnimalController* animalController = nullptr;
    engine::Ref<::Feldra::LightController> lightController;
    AnimationState _state = AnimationState::NONE;
    BehaviourBase* animalBehaviour = nullptr;
    std::vector<BehaviourBase*> endingBehaviours;
    float timeInState = 0;
    bool waitForAnimation = false;
    float MaxTimeOutHome = 20;
    float MaxOutHomeDistance = 1.5f;
    float timeOutsideHome = 0;
    float distanceToBiosphere = 0;
    float OutsideHomeProbability = 0.3f;
    float movementInState = 0;
    float MovementPeriod = 1;
    float movementInInterval = 0;
    float movementTimer = 0;
    bool stuck = false;
    float StuckMovement = 0.2f;
    float maxIdleTime = 4;
    float maxTimeInState = 15;
    float depth = 0;
    float animalRadius = 0;
    float animalCollisionRadius = 0;
    int FleeFromAnimalCategories = 0;
    int ChaseAnimalCategories = 0;
    int FlockAnimalCategories = 0;
    int DislikedFood = 0;
    int LovedFood = 0;
    int numberTimesAteFavouriteFood = 0;
    engine::Ref<FoodGameObject> foodTarget;
    engine::Ref<FoodGameObject> candidateFood;
    engine::Ref<FoodGameObject> lastEatenFood;
    int SleepTimes = 0;
    float sleepCheckPeriod = 0.5f;
    float sleepCheckTimer = 0;
    float sleepOffset = 0;
    std::unique_ptr<AnimalEmigrateBehaviour> emigrateBehaviour;
    std::unique_ptr<BehaviourBase> idleBehaviour;
    std::unique_ptr<BehaviourBase> lookAroundBehaviour;
    std::unique_ptr<BehaviourBase> moveBehaviour;
    std::unique_ptr<AnimalDieBehaviour> dieBehaviour;
    std::unique_ptr<BehaviourBase> emptyBehaviour;
    std::unique_ptr<SleepingBehaviour> sleepingBehaviour;
    // The swimming time the concrete behaviours keep (the face's TimeSwiming() reads it).
    float timeSwiming = 0;
    float speedAnimation = 0;
    float currentAnimationBlend = 0;
    float animationDuration = 0;
    float runBlend = 0;
    float walkBlend = 0;
    float idleBlend = 0;
    float swimingBlend = 0;
    float moveBlend = 0;
    bool animatingBlendSwim = false;

protected:
    // The clip fields from their names on the components (names from clips already set).
    void ResolveClips();

private:
    // The bones a head-only mixing limits the active clip to, kept to undo it on the same model.
    engine::Ref<engine::Transform> mixedHead, mixedTopHead;
};

} // namespace Feldra::Runtime::Nature
