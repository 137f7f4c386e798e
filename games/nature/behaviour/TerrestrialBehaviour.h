// TerrestrialBehaviour: the behaviour of the six ground animals (hare, bear, fox, deer, beaver,
// wolf). Over the outer machine of AnimalBehaviour it runs an inner one of ground states (idle,
// walk, run, eat: TerrestrialBehaviours.h fills them), and adds what every ground animal does on
// top: finding food and choosing it by score, swimming (with its own speed limit), running from
// predators and after prey, walking with flock mates, going to sleep at its sleeping time, the
// hunger of the young and the blend of the idle, walk, run and swim clips.
//
// The inner state pairs with the outer one: IDLE and EAT run under the outer NONE, WALK and RUN
// under MOVE (whose behaviour drives the inner one), NONE leaves the outer state alone (sleeping,
// dying, emigrating). Every change of the inner state goes through the terrestrialState setter.
//
// The thought and surprise bubbles wait for the popups; the Hungry bookkeeping and the inner
// behaviours' CanThink are kept so that they only need to be shown.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/AnimalBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {
class Popup;
} // namespace Feldra::Runtime::Nature

namespace Feldra::Runtime::Nature {

class FoodGameObject;
class TerrestrialBaseBehaviour;
class TerrestrialEatingBehaviour;
class TerrestrialIdleBehaviour;
class TerrestrialMoveBehaviour;
class TerrestrialNoneBehaviour;
class TerrestrialRunBehaviour;
class TerrestrialWalkBehaviour;

enum class TerrestrialState { NONE = 0, IDLE = 1, WALK = 2, RUN = 3, EAT = 4 };
GAMES_NATURE_API const char* ToString(TerrestrialState s);
inline void PrintTo(TerrestrialState s, std::ostream* os) { *os << ToString(s); }

class GAMES_NATURE_API TerrestrialBehaviour : public AnimalBehaviour {
public:
    // The radius of the food scan around the animal's x and z.
    static constexpr float kFoodScanRadius = 10;
    // A food's score is its horizontal distance, less this when loved, more when disliked.
    static constexpr float kFoodPreference = 100;

    TerrestrialBehaviour();
    // A copy (a spawned animal) takes the settings; its inner machine is made when it starts.
    TerrestrialBehaviour(const TerrestrialBehaviour& other);
    ~TerrestrialBehaviour() override;

    // Settings (per kind; the animal's asset sets them through ReadTerrestrialSettings). Clips are
    // the animation components' clips by name: the asset names them, Start resolves them.
    engine::Ref<engine::AnimationClip> IdleSwimingAnimation; // optional
    std::string idleSwimingAnimationName;
    engine::Ref<engine::AnimationClip> SwimAnimation;
    std::string swimAnimationName;
    engine::Ref<engine::AnimationClip> EatHappyAnimation;
    std::string eatHappyAnimationName;
    // Seconds into the clip: the window in which the food is chewed.
    engine::Vector2 EatHappyChewRange{0.3f, 0.8f};
    engine::Ref<engine::AnimationClip> EatVeryHappyAnimation;
    std::string eatVeryHappyAnimationName;
    engine::Vector2 EatVeryHappyChewRange{0.3f, 0.8f};
    engine::Ref<engine::AnimationClip> EatSadAnimation;
    std::string eatSadAnimationName;
    // The second of the disliked reaction at which the food is shaken.
    float EatSadReactionTime = 0.5f;
    float RunAnimationSpeed = 1;

    // The inner machine.
    TerrestrialState _terrestrialState = TerrestrialState::NONE;
    TerrestrialBaseBehaviour* terrestrialBehaviour = nullptr;

    bool _swiming = false;
    float LastSwimTime = -1000;
    float previousSpeed = 0;

    engine::Vector2 PlayPeriodRange{5, 10};
    engine::Vector2 PlayDurationRange{3, 6};
    float PlayProbability = 0.8f;
    engine::Vector2 ChaseDurationRange{3, 5};
    engine::Vector2 ChasePeriodRange{2, 4};
    engine::Vector2 EatPeriodRange{5, 15};
    float checkForFoodPeriod = 0.2f;
    float checkForFoodTime = 0;
    float eatPeriod = 0;
    float eatTime = 0;
    engine::Vector2 MovementDurationRange{8, 15};
    engine::Vector2 MovementPeriodRange{3, 6};

    // The outer MOVE state's object (held in the base's moveBehaviour slot).
    TerrestrialMoveBehaviour* terrestrialMoveBehaviour = nullptr;
    std::unique_ptr<TerrestrialRunBehaviour> runBehaviour;
    std::unique_ptr<TerrestrialWalkBehaviour> walkBehaviour;
    std::unique_ptr<TerrestrialEatingBehaviour> eatingBehaviour;
    std::unique_ptr<TerrestrialIdleBehaviour> terrestrialIdleBehaviour;
    std::unique_ptr<TerrestrialNoneBehaviour> terrestrialNoneBehaviour;

    float lastThinkTime = 0;
    bool lastBehaviourCanThink = false;
    // The smoothed speed the clip blend follows.
    float speed = 0;
    // The population's favourite food has not been eaten for a while (kids and teenagers only).
    bool Hungry = false;
    // The animal was hungry, with its bubble up, when it chose its current candidate food.
    bool WasHungry = false;

    // The "terrestrial" section of the animal's asset (clip names, chew windows, timing ranges as
    // [min, max], RunAnimationSpeed, PlayProbability, checkForFoodPeriod): a missing key keeps its
    // value, a bad one is named in problems and keeps it too. The "animal" section goes to the
    // base's ReadSettings, as for every animal.
    void ReadTerrestrialSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // AnimalBehaviour
    void SetBehaviours() override;
    void DestroyBehaviours() override;
    void EmigrateTo(engine::Vector2 pos, float emigrationRadius) override;
    void BehaviourChangerUpdate() override;
    void OnFleeFrom(engine::Vector3 position, float radius) override;
    engine::Vector3 GetPositionInRange(float range, float minDist, bool fromBiosphere) override;
    void AnimationUpdate() override;
    bool Eating() const override { return eating(); }

    virtual void OnStartSwiming();
    // Each frame in water; a ground animal never stands still there.
    virtual void SwimUpdate();

    TerrestrialState terrestrialState() const { return _terrestrialState; }
    void SetTerrestrialState(TerrestrialState value);
    bool swiming() const { return _swiming; }
    void SetSwiming(bool value);
    void OnStopSwiming();
    // The inner behaviour is the eating one and it plays an eating clip.
    bool eating() const;
    bool lookingForFood() const;

    // The meal clock and the food scan; true when a meal began (the inner state is EAT).
    bool UpdateFoodTarget();
    // Puts up the loved food's bubble over the think-bubble bone (after any bubble it had).
    void ShowThought();
    void CheckForFood();
    bool GoEat();
    void CheckSleep();
    void OnQuarry();
    void OnProsecutor();
    void OnLeader();
    void CheckStuck();

    // A young animal: a kid or a teenager.
    bool IsYoung() const;
    // The score of a food at a horizontal distance (lower is better).
    static float FoodScore(float distance, bool loved, bool disliked);
    // The one-shot clip's weight at time t of a clip lasting duration, fading in and out over
    // fade: a zero fade gives full weight until the end.
    static float OneShotWeight(float t, float fade, float duration);
    // The blend of the locomotion clips for a smoothed speed beneath a one-shot weight and a swim
    // weight; equal walk and run speeds (or zero speeds) give the limits, never NaN.
    struct Blend {
        float swim, idleSwim, idle, walk, run;
        // Playback speeds of the walk and run clips.
        float walkSpeed, runSpeed;
    };
    static Blend BlendFor(float speed, float oneShot, float swimingBlend, bool hasIdleSwim, float walkSpeed,
                          float runSpeed, float runAnimationSpeed);

    // True while the thought bubble is up.
    bool thoughtShown = false;
    // The thought bubble it keeps up while thoughtShown, or null.
    engine::Ref<Popup> thought;

private:
    void SwitchTerrestrialState(TerrestrialState newState);
    void ThoughtUpdate();
};

} // namespace Feldra::Runtime::Nature
