// The restaurant's customers: three of them visit one at a time, in the rotation A, B, C, A, ...
// A customer walks in by the back door, greets by the fridge, waits there while the child looks at
// the fridge, walks to the counter and sits, eats each plate the belt brings stack by stack,
// reacts, carries the empty plate to the pile and leaves when full or when asked to.
//
//   Character            one customer: a master with its six sub-components, stepped in order
//                        (taste, animator, locomotion, behaviour, audio, renderer)
//   CharacterAnimator    writes the animator parameters (to the customer's and its chair's
//                        animators) and answers which state the customer is in
//   CharacterLocoMotion  walks a route by distance, or stands glued to a spot
//   CharacterBehavior    the visit's state machine; the counter reaches it as its CounterCustomer
//   CharacterAudio       the voice (one at a time, the last faded over 0.2 s) and the loops
//   CharacterManager     the roster, the rotation and the hand-over from the leaver to the next
//
// What the customers need of the restaurant around them (the station looked at, the meal at the
// counter, the chair, the pile, the routes) comes through CustomerWorld, which the scenes fill.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/customers/CharacterAudioPack.h"
#include "games/sushi/customers/CharacterTaste.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/stations/Station.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimatorController;
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class Character;
class CharacterManager;

enum class CharacterSate {
    None = 0,
    Entering = 1,
    WaitingAtFridge = 2,
    MovingToServing = 3,
    WaitingForFood = 4,
    Eating = 5,
    Exiting = 6,
    Exited = 7
};
GAMES_SUSHI_API const char* ToString(CharacterSate s);

enum class CustomerWalk { Enter = 0, WalkingToServing = 1, Exit = 2, Exited = 3 };
enum class CustomerSpot { Fridge = 0, Serving = 1, Exit = 2 };

// The customers' routes and spots (the scenes answer them from the restaurant's path manager).
class GAMES_SUSHI_API CustomerRoutes {
public:
    virtual ~CustomerRoutes() = default;
    virtual bool HasWalk(CustomerWalk walk, CharacterID id) const = 0;
    // The parameter reached after walking `length` from `start`, searched in steps of `step`.
    virtual float NextT(CustomerWalk walk, CharacterID id, float start, float length, float step) = 0;
    virtual engine::Vector3 Position(CustomerWalk walk, CharacterID id, float t) = 0;
    virtual engine::Quaternion Rotation(CustomerWalk walk, CharacterID id, float t) = 0;
    virtual engine::Ref<engine::Transform> Spot(CustomerSpot spot, CharacterID id) = 0;
};

enum class CustomerServingSound { PlateGrab, PlateImpact, ChopsticksGrab };

// The restaurant as the customers see it; an empty slot answers "nothing there".
struct GAMES_SUSHI_API CustomerWorld {
    std::function<StationType()> currentStation;
    // The meal waiting at the counter with a fully delivered plate (none while there is none).
    std::function<CustomerMeal*()> servingMeal;
    std::function<void(Character&, bool crossFade)> switchChair;
    std::function<void(Character&)> removeFromChair;
    // The pile: its height within 0..1, the plate put on it with what is left, cleared for the next.
    std::function<float()> pileHeight;
    std::function<void(const std::vector<FoodStack>& leftOnPlate)> putPlateOnPile;
    // The plate at the counter, taken up in the hand on its way to the pile; none without one.
    std::function<engine::Ref<engine::Transform>()> servingPlate;
    // The hand takes the plate up off the counter (its shadow goes).
    std::function<void()> plateTakenUp;
    std::function<void()> clearPile;
    // The eaten foods leave the kitchen's food model.
    std::function<void(const FoodInstance*)> destroyFood;
    std::shared_ptr<CustomerRoutes> routes;
    // Each bite's reaction and each plate's, for the play statistics.
    std::function<void(CharacterFoodNormalReaction, CharacterFoodPhysicallReaction, CharacterPlateReaction)>
        registerReaction;
    // The counter's chopstick holder rattles as the customer takes up the chopsticks for a bite.
    std::function<void()> rattleChopSticks;
    // The counter's sounds of the customer's hands, at the customer's pan and at that volume: the
    // plate at the counter taken up (or put down), by the plate's kind (wood or porcelain), and
    // the chopsticks taken up.
    std::function<void(CustomerServingSound, float pan, float volume)> playServingSound;
    // The next particle system of an effect's pool (ear smoke, sweat, the phone's flash); none
    // when the effect has no pool.
    std::function<engine::Ref<engine::ParticleSystem>(EffectType)> particleSystem;
    // A chewed food's bits sprayed from the mouth (the kitchen's food particles).
    std::function<void(const FoodInstance*, engine::Vector3 position, engine::Quaternion rotation)> spawnFoodParticles;
};

// The restaurant's one world slot; the scenes fill it, leaving the game empties it.
GAMES_SUSHI_API CustomerWorld& GetCustomerWorld();

class GAMES_SUSHI_API CharacterSubComponent : public SubComponent {
public:
    Character* character = nullptr;
    void Init() override;
};

enum class CharacterCFlashDirection { back = 0, forward = 1 };

class GAMES_SUSHI_API CharacterAnimator : public CharacterSubComponent {
public:
    static constexpr int NUMBER_OF_NORMAL_REACTIONS_VARIATIONS = 2;
    // Every parameter the customer's controller holds, and the states the code asks about.
    struct ParameterName {
        const char* name;
        char type; // 'b' bool, 't' trigger, 'i' int, 'f' float
    };
    static const std::vector<ParameterName>& ParameterNames();
    static const std::vector<const char*>& StateNames();
    // Reads a customer's controller from its content text: refused (null, `error` saying why)
    // when it is damaged or lacks a state or parameter the code names. A customer without one
    // stands idle and the visit goes on.
    static engine::Ref<engine::AnimatorController> ReadController(std::string_view text, std::string& error);

    engine::Ref<engine::Animator> animator;
    // The rig's joints the reactions come out of: ear smoke, sweat drops, the phone's flash.
    std::vector<engine::Ref<engine::Transform>> earSmokePivots;
    std::vector<engine::Ref<engine::Transform>> sweatPivots;
    engine::Ref<engine::Transform> phoneFlashPivot;
    engine::Ref<engine::Transform> mouthPivot; // where a chewed bite's bits fly from
    engine::Ref<engine::Transform> platePivot; // the hand that carries the plate to the pile
    float puttingPlateOnPileGrabTime = 0.2f;
    float puttingPlateOnPileDropTime = 0.4f;

    void AddAnimator(const engine::Ref<engine::Animator>& a);
    void RemoveAnimator(const engine::Animator* a);
    void SetTrigger(const char* name);
    void ResetTrigger(const char* name);
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);
    void SetFloat(const char* name, float value);

    // The current state of layer 0 ("" without an animator, where the customer counts as idle).
    std::string CurrentState() const;
    bool IsIdeling() const;
    bool IsNormalIdeling() const;
    bool IsWalking() const { return CurrentState() == "walk_loop"; }
    bool IsReactingToPlateEnter() const { return CurrentState() == "react_plate_enter"; }
    bool IsChewing() const { return CurrentState() == "chewing_loop"; }
    bool IsUsingDoor() const;
    bool IsPuttingPlateOnPile() const { return CurrentState() == "put_plate_pile"; }

    void ResetAnimator();
    void IdleBreaker();
    void SetPlateReaction(CharacterPlateReaction r);
    // A bite's reactions; each kind's face is drawn afresh from its two variations.
    void SetFoodReaction(CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction p, CharacterFoodSuperReaction s);
    // A reaction shown on its own (for filming): a bite's (its chew, then its face once the chew is
    // called finished) or a plate's.
    void TriggerAnimation(CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction p);
    void TriggerPlateAnimation(CharacterPlateReaction r);
    void ChewCompleted() { SetTrigger("chewingFinnishedTrigger"); }
    // The reactions last given (None before any), and how many bite reactions were given so far.
    CharacterFoodSuperReaction FoodSuperReaction() const { return _foodSuperReaction; }
    int FoodReactionVariation() const { return _foodReactionVariation; }
    CharacterPlateReaction PlateReaction() const { return _plateReaction; }
    CharacterFoodNormalReaction FoodNormalReaction() const { return _foodNormalReaction; }
    CharacterFoodPhysicallReaction FoodPhysicalReaction() const { return _foodPhysicalReaction; }
    int FoodReactionNumber() const { return _foodReactionNumber; }
    void CloseDoorIfOpen() { _isDoorOpen = false; }
    void OpenDoor() { _isDoorOpen = true; }
    bool IsDoorOpen() const { return _isDoorOpen; }

    // Gives the customer its animator, with the plate-to-the-pile behaviour on "put_plate_pile".
    void AttachAnimator(const engine::Ref<engine::Animator>& a);

    // Takes the phone's flash from its pool and hangs it on its pivot (none without a pivot).
    void LateSetup() override;
    // One system of the effect's pool per pivot, moved onto it and played; without pivots a line
    // in the log and nothing else.
    void StartEarSmoke();
    void StartSweating();
    // The plate taken up in the hand: it keeps its place in the hand until it is put down. Each
    // sounds by the plate's kind at 0.8 of the customer's current volume, at its current pan.
    void GrabPlate(const engine::Ref<engine::Transform>& plate);
    void DropPlate();
    void CarryPlate(float deltaTime);
    const engine::Ref<engine::Transform>& PickedUpPlate() const { return _pickedUpPlate; }
    float PickedUpPlateTime() const { return _pickedUpPlateTime; }
    // The phone's flash on its pivot: forward is turned to face the other way, a little ahead.
    void CameraFlash(CharacterCFlashDirection direction);
    const engine::Ref<engine::ParticleSystem>& PhoneFlashSystem() const { return _phoneFlashSystem; }
    // The chopstick holder rattles and the chopsticks show in the hand.
    void RattleChopstickHolder();
    // The chopsticks from the breast pocket into the hand, and back.
    void PickingUpChopsticksFromPocket();
    void PutingDownChopstickInPocket();

private:
    void PlayOnPivots(EffectType type, const std::vector<engine::Ref<engine::Transform>>& pivots);
    void PlayServingSound(CustomerServingSound sound) const;
    engine::Ref<engine::ParticleSystem> _phoneFlashSystem;
    std::vector<engine::Ref<engine::Animator>> _animators;
    bool _isDoorOpen = false;
    int _nextIdleBreakSelection = 0;
    CharacterPlateReaction _plateReaction = CharacterPlateReaction::None;
    CharacterFoodNormalReaction _foodNormalReaction = CharacterFoodNormalReaction::None;
    CharacterFoodPhysicallReaction _foodPhysicalReaction = CharacterFoodPhysicallReaction::None;
    CharacterFoodSuperReaction _foodSuperReaction = CharacterFoodSuperReaction::None;
    int _foodReactionVariation = 0;
    int _foodReactionNumber = 0;
    engine::Ref<engine::Transform> _pickedUpPlate;
    engine::Vector3 _pickedUpPlateLocalToHand{0.0f};
    engine::Quaternion _pickedUpPlateLocalToHandRotation{1, 0, 0, 0};
    float _pickedUpPlateTime = -1.0f;
};

// The behaviour of the animator state "put_plate_pile": entering it starts its clock; as the
// state's time passes the animator's grab and drop moments, the customer grabs the plate and drops
// it on the pile, once each.
class GAMES_SUSHI_API CharacterPutPlateOnPile : public engine::StateMachineBehaviour {
public:
    explicit CharacterPutPlateOnPile(Character* character) : _character(character) {}
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int layer) override;
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int layer, float deltaTime) override;

private:
    Character* _character = nullptr;
    float _time = 0.0f;
    float _grabEventTime = 0.2f;
    float _dropEventTime = 0.4f;
};

// The chewing state's bite: on entering it the customer rattles the chopstick holder, takes the
// plate's next stack and swallows it into its belly (the clips carry no events of their own).
class GAMES_SUSHI_API CharacterTakeBite : public engine::StateMachineBehaviour {
public:
    explicit CharacterTakeBite(Character* character) : _character(character) {}
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int layer) override;

private:
    Character* _character = nullptr;
};

class GAMES_SUSHI_API CharacterLocoMotion : public CharacterSubComponent {
public:
    float walkingSpeed = 2.0f;

    void StartWalking(CustomerWalk walk, float startTime);
    void SetPosition(const engine::Ref<engine::Transform>& spot);
    void StopWalking();
    bool IsWalkning() const { return _isWalking; }
    bool IsWalkCompleted() const { return _isWalkingComplete; }
    float GetWalkTime() const { return _walkTime; }
    void Tick() override;
    void Step(float dt);

private:
    void PlaceOnWalk();
    engine::Ref<engine::Transform> _currentPosition;
    bool _isWalking = false;
    bool _hasPath = false;
    CustomerWalk _currentPath = CustomerWalk::Enter;
    float _walkTime = -1.0f;
    bool _isWalkingComplete = false;
};

class GAMES_SUSHI_API CharacterAudio : public CharacterSubComponent {
public:
    static constexpr float kVoiceFadeSeconds = 0.2f;
    struct Voice {
        std::string sound;
        float volume = 1.0f;
        float fadeSpeed = 0.0f; // per second, while fading out
    };
    // Plays a voice sound: the one still speaking fades out over 0.2 s.
    void PlayVoice(const std::string& sound);
    // Plays an effect sound alongside whatever speaks.
    void PlayEffect(const std::string& sound);
    void PlayLoop(const std::string& loop) { _loopThisFrame = loop; }
    void StopAllAudio();
    void Setup() override;
    void Tick() override;
    void Step(float dt);

    // Level and pan: the customer's sounds follow where it stands as seen from the view.
    static constexpr float AUDIO_LEVEL_SPEED = 5.0f; // level units per second
    static constexpr float AUDIO_PAN_SPEED = 10.0f;  // pan units per second
    // At a sub-station the pan tells only how far the customer stands from the room's middle.
    static float SubStationPan(float worldX);
    float GetAudioVolume() const { return _currentAudioVolume; }
    float GetAudioPan() const { return _currentAudioPan; }
    // The setup of the station looked at (None: no station, the level stays as it is).
    std::function<StationSetupType()> currentSetup;
    // The level by the distance from the view, and the screen pan through the view.
    std::function<float(const engine::Vector3& position)> volumeAt;
    std::function<float(const engine::Vector3& position)> panAt;
    // The fixed level while the view is at a sub-station (asked once at set-up).
    std::function<float(const engine::Vector3& position)> toolVolumeAt;
    float toolAudioVolumeTarget = 1.0f;
    // Where the customer's sound comes from (none: the customer's own position).
    engine::Ref<engine::Transform> pivot;

    // A sound sounding on a pooled source: live while the source still plays this very sound.
    struct Sounding {
        engine::Ref<SASource> source;
        int playID = -1;
        float ownVolume = 1.0f; // the sound's own volume, before the customer's level
    };
    Sounding lastSound, lastSFX;
    static bool IsLive(const Sounding& record);
    static void FadeOutLastSound(const Sounding& record);
    static void SetAudioLevel(const Sounding& record, float volume, float pan);
    // Plays a sound by name at a pan and level and gives its source (none: silent). When filled it
    // is used instead of `play`.
    std::function<engine::Ref<SASource>(const std::string& sound, float pan, float volume)> playSound;
    // Asks for a loop by name for this frame, given its source of the last frame; gives the new one.
    std::function<engine::Ref<SASource>(const std::string& loop, const engine::Ref<SASource>& source, float pan,
                                        float volume)>
        playLoop;
    // The loops' sources, by loop name ("walkingLoop", "idleLoop", "chewingLoop").
    std::map<std::string, engine::Ref<SASource>> loopSources;

    // What sounds now (the scenes' player plays these; tests read them).
    std::vector<Voice> voices;
    std::vector<std::string> effects;
    std::string loop;
    // The hook that plays a sound by name on the game's audio (empty: silent).
    std::function<void(const std::string& sound)> play;
    bool walkLoop = false;

    // This customer's own sounds. With a pack, a sound is played by its member's name (the behaviour's
    // call names map onto members, PackMember) and an empty member is skipped; `playSound` and
    // `playLoop` then sound the pack's sets. Without one (none built, or damaged) the customer is silent.
    std::shared_ptr<const CharacterAudioPack> audioPack;
    static std::string PackMember(const std::string& sound);
    // The pack's clips are loaded for the stretch of the visit in which they can be heard: the walk and
    // the entrance on activation; the counter's groups on the way there; the entrance let go once
    // seated; the tasting on standing up; the goodbye loaded and the counter's let go once standing;
    // the goodbye let go after the door; the walk on deactivation.
    void Activte();
    void MovingToServing();
    void SitDownCompleted();
    void StandUp();
    void StandUpCompleted();
    void ExetingComplete();
    void OnCharacterDeactivate();
    bool IsAllAudioLoaded() const { return !audioPack || audioPack->IsLoaded(); }
    // The phone's sounds: heard only while the customer's level is above 0.4, in neither channel.
    static constexpr float kPhoneLevel = 0.4f;
    void PlayPhoneFX();
    void PlayPhonePhotoFX();
    std::vector<std::string> phoneSounds; // what the phone played (tests read it)
    // A sound event of the customer's clips (see CharacterAudioEvents.cpp): plays the pack's sounds for
    // it; false for a name that is not a sound event.
    bool SoundEvent(std::string_view event);
    // Every sound event's name.
    static const std::vector<std::string>& SoundEventNames();

private:
    Sounding Sound(const std::string& sound, bool voice);
    // The bite or bite reaction each once-only sound event last voiced (each is voiced once).
    std::map<std::string, int, std::less<>> _voiced;
    void AudioLevelTick(float dt);
    void RequestLoop(const std::string& name);
    std::string _loopThisFrame;
    float _targetAudioVolume = 0.0f, _currentAudioVolume = 0.0f;
    float _targetAudioPan = -1.0f, _currentAudioPan = -1.0f;
};

// What the customer shows besides its body: the chopsticks in the hand and in the breast pocket
// (never both), the watch on its wrist, and the phone's halo, lit by its locator's x scale (the
// phone's sound plays once each time it lights up).
class GAMES_SUSHI_API CharacterRenderer : public CharacterSubComponent {
public:
    std::vector<engine::Ref<engine::Renderer>> chopsticksRenderer;
    std::vector<engine::Ref<engine::Renderer>> breastpocketChopsticksRenderers;
    engine::Ref<engine::GameObject> watchTemplate;
    engine::Ref<engine::Transform> watchPivot;
    engine::Vector3 watchOffset{0.0f}, watchRotation{0.0f}, watchScale{1.0f};
    engine::Ref<engine::Renderer> phoneHalo;
    engine::Ref<engine::Transform> phoneHaloLocator;

    void SetChopSticksRenderer(bool enabled);
    void SetBreastpocketChopSticksRenderer(bool enabled);
    bool ChopSticksShown() const { return _chopstickActive; }
    bool BreastpocketChopSticksShown() const { return _breastpocketChopstickActive; }
    const engine::Ref<engine::GameObject>& Watch() const { return _watch; }
    // The halo's last "_Tint" (0 dark).
    float PhoneHaloTint() const { return _phoneHaloTint; }

    void Setup() override;
    void LateTick() override;

private:
    bool _chopstickActive = true;
    bool _breastpocketChopstickActive = true;
    bool _didPlayPhoneSound = false;
    float _phoneHaloTint = 0.0f;
    engine::Ref<engine::GameObject> _watch;
};

class GAMES_SUSHI_API CharacterBehavior : public CharacterSubComponent, public CounterCustomer {
public:
    static constexpr float SERVING_STATION_SKIPP_START_TIME = 0.7f;
    static constexpr float LEAVING_CHARACHTER_LEAVING_WALKING_LENGHT = 0.3f;
    static constexpr float WAIT_AT_FRIDGE_TIME = 1.0f;

    engine::Vector2 idleBreakRange{20.0f, 40.0f};

    void Setup() override;
    void Tick() override;
    void Step(float dt);

    void EnterRestaurant();
    void LeaveRestaurant();
    void Eat(CustomerMeal& meal);
    // A bite: the chopstick holder rattles, the plate's next stack is taken and swallowed.
    void TakeBite();
    // A bite is in the mouth, being chewed.
    bool IsChewingABite() const { return !_pickedUpFoodStack.empty(); }
    const FoodStack& ChewedBite() const { return _pickedUpFoodStack; }
    // How many bites were taken this far.
    int BitesTaken() const { return _bitesTaken; }
    // Up from the counter's chair on its way out.
    bool HasStoodUp() const { return _hasStoodUp; }
    void StopEating();
    void PokeAtServingStation();
    void ResetCharacter();
    bool HaveExited() const;
    bool IsFoodOnPlate() const { return _meal && _meal->GetFoodCount() > 0; }
    CharacterSate State() const { return _characterSate; }
    void SwitchToState(CharacterSate s) { _characterSate = s; }
    bool ShouldLeave() const { return _shouldLeaveResaurant; }
    float ChewedTime() const { return _chewedTime; }
    const CharacterFoodReactions& FoodReactions() const { return _foodReactions; }

    // Animation events.
    void PickUpFoodStarted() { _havePickedUpFood = true; }
    void PickUpFoodFromPlate();
    void HidePickedUpFood();
    void IdleToWalkDone();
    void EnterGreetingStopDone();
    void CharacterSitDownStarted();
    void SitDownDone() {}
    void StandUpDone();
    void ExitDone();
    void PlatePickUpGrab();
    void PlatePickUpDrop();

    // The counter's calls.
    void PlateEnterOnConveyorBelt(bool isEmpty) override;
    void CancelReactToPlateEneter() override;
    engine::Vector3 GetCounterPosition() const override;
    CounterCharacterId GetCounterCharacterId() const override;

private:
    void SitDownAtStation();
    void LeaveRestaurant_Internal();
    void DoFoodReaction();
    void DestroyPickUpFood();
    void SkippEatingFoodPieceWithoutPoke();
    void ExitTroughDoor();
    float RandomIdleBreak() const;
    StationType Station() const;
    CharacterAnimator* Anim() const;
    CharacterLocoMotion* Loco() const;
    CharacterTasteReactions* Taste() const;
    CharacterAudio* Audio() const;

    CharacterSate _characterSate = CharacterSate::None;
    // Eating without an animator (no rig built): bite, chew for the bite's time, react, and once
    // the plate is empty take it to the pile.
    void StepEatingWithoutAnimator(float dt);
    CustomerMeal* _meal = nullptr;
    FoodStack _pickedUpFoodStack;
    bool _isPickingUpFood = false;
    bool _havePickedUpFood = false;
    bool _foodOnPlate = false;
    bool _pickedUpPlate = false;
    CharacterFoodReactions _foodReactions;
    float _waitingAtFrigeTime = -1.0f;
    float _chewedTime = -1.0f;
    float _idleBreakCountDown = 0.0f;
    bool _shouldLeaveResaurant = false;
    bool _isExetingTroughDoor = false;
    // Stood up to leave: the walk out starts once, not at each loop of the walk's clip.
    bool _hasStoodUp = false;
    int _bitesTaken = 0;
    // Played by its rig's clips: their sound events voice the customer (else the behaviour does).
    bool Rigged() const;
};

class GAMES_SUSHI_API Character : public MasterBehaviour {
public:
    Character() = default;
    Character(const Character& o);

    CharacterID characterID = CharacterID::None;
    std::shared_ptr<CharacterTasteReactions> characterTasteReactions;
    std::shared_ptr<CharacterAnimator> characterAnimator;
    std::shared_ptr<CharacterLocoMotion> characterLocoMotion;
    std::shared_ptr<CharacterBehavior> characterBehavior;
    std::shared_ptr<CharacterAudio> characterAudio;
    std::shared_ptr<CharacterRenderer> characterRenderer;
    // The manager that sends customers in and out (set by the manager).
    CharacterManager* manager = nullptr;

    void EnterRestaurant();
    void ActivateCharacter();
    void DeactivateCharacter();
    void LeaveRestaurant();
    void PokeAtServingStation();
    bool IsInRestaurant() const;
    bool IsAtServing() const;
    bool IsEating() const;
    bool IsLeavingRestaurant() const;
    // Whether its object is switched on (an inactive customer is not stepped).
    bool IsActive() const;

    // Makes the missing sub-components (also what Init does); callable before the engine starts it.
    void EnsureParts();

protected:
    void Init() override;
    void Setup() override;
};

// Sits on the customer's rig, beside its Animator, and hands the clips' events on to the customer's
// behaviour (the events reach only the animated object's components). A rig without its customer
// takes the events and does nothing.
class GAMES_SUSHI_API CharacterAnimationEvents : public engine::Component {
public:
    engine::WeakRef<Character> character;

    void IdleToWalkDone();
    void EnterGreetingStopDone();
    void CharacterSitDownStarted();
    void SitDownDone();
    void StandUpDone();
    void ExitDone();
    void PhysicalReactionSmokeStart();
    void PhysicalReactionSweatStart();
    void CameraFlash(int direction);
    // Each food of the bite being chewed sprays its bits from the mouth.
    void SpawnFoodParticles();

private:
    CharacterBehavior* Behavior() const;
    CharacterAnimator* Animator() const;
};

// Sits on the customer's rig beside CharacterAnimationEvents and takes the clips' sound events
// ("WalkStart", "CharacterEnter", "FoodLike", ...): each plays the customer's pack sound for it through
// the customer's audio. A rig without its customer takes the events and does nothing.
class GAMES_SUSHI_API CharacterAudioAnimationEvents : public engine::Component {
public:
    engine::WeakRef<Character> character;
    void OnSoundEvent(const engine::AnimationEvent& e);
};

class GAMES_SUSHI_API CharacterManager : public MasterBehaviour {
public:
    CharacterManager() = default;
    CharacterManager(const CharacterManager& o);

    std::vector<engine::Ref<Character>> characters;

    engine::Ref<Character> GetActiveCharacter() const { return _activeCharacter; }
    engine::Ref<Character> GetLeavingCharacter() const;
    void DeactivatePreviusCharacter();
    void ActivateNewCharacter(Character& previousCharacter);
    engine::Ref<Character> NextCharachter();
    void StartActiveCharacter(const engine::Ref<Character>& character);
    int GetNumberOfCharactersInside() const;
    int GetNumverOfActiveCharacters() const;
    // Orders the roster (shuffled, B never followed by A) and sends the first customer in. Refused
    // with a clear error for an empty roster.
    bool StartRotation();

protected:
    void LateSetup() override;
    void OnDestroy() override;

private:
    engine::Ref<Character> _activeCharacter;
    engine::Ref<Character> _previousCharacter;
    int _characterIndex = 0;
};

} // namespace Maroki
