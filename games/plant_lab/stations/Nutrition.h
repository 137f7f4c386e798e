// The nutrition station's mechanics: shakers a child drags off a shelf and shakes over the plant,
// the food they sprinkle, the catcher under the plant's mouth and the plant's own behaviour there.
//   ContainerSetting        one shaker of the station's data file (its food, sound set, shelf place,
//                           colours); ReadContainerSettings range-checks the file and falls back to
//                           the three usual shakers
//   NutrientPiece           one crumb of food: it falls under physics, is eaten (a short pop) or
//                           lands on the floor and rots for 4 s, then goes back to its shaker's pool
//   ShakeableContainer      a shaker: grabbed, it follows the finger turned upside down and comes
//                           forward in depth over what stands before it; shaken up and down it
//                           sprinkles crumbs; let go it flies home to the shelf (OnShake: the shelf
//                           wobbles)
//   SquashAndStretch        a shaker's body stretching along its motion and squashing against it
//   MouthReceiver           the invisible catcher under the plant's mouth (or body): a crumb that
//                           falls into it is eaten, unless the plant is tasting
//   CharacterNutritionController  the plant at the station: it watches the held shaker, walks
//                           under it, eats, tastes and reacts (Yummy, Puke); eight liked crumbs
//                           make it Fast, and then it runs from side to side
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterSceneController.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;
class LiquidCondiment;
class MouthAccessory;
class PanState;

// [SECTION] The station's data -----------------------------------------------------------------------

struct ContainerSetting {
    NutrientType nutrient = NutrientType::Manure;
    // Which sound set the shaker plays: 1 (a can), 2 (a second can) or 3 (a liquid).
    int audioIndex = 1;
    // Its place on the shelf, across (world x).
    float shelfX = 0.0f;
    engine::Color body{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color crumb{1.0f, 1.0f, 1.0f, 1.0f};
};

struct ContainerSettingsLimits {
    static constexpr int kMaxContainers = 6;
    static constexpr float kMaxShelfX = 4.0f;
};

// The usual shelf: manure, chemical, fertilizer.
GAMES_PLANT_LAB_API std::vector<ContainerSetting> DefaultContainerSettings();
// Reads {"containers": [{"nutrient": "Manure", "audioIndex": 1, "x": -1.6, "body": "#RRGGBB",
// "crumb": "#RRGGBB"}, ...]}. A shaker with an unknown food, a sound set outside 1-3 or a place off
// the shelf is left out with a line in `problems`; text that is not such a list, or that keeps no
// shaker, gives the usual shelf.
GAMES_PLANT_LAB_API std::vector<ContainerSetting> ReadContainerSettings(std::string_view text,
                                                                        std::vector<std::string>* problems = nullptr);

// [SECTION] Crumbs ------------------------------------------------------------------------------------

class GAMES_PLANT_LAB_API NutrientPiece : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    NutrientType type = NutrientType::Manure;
    // The colours the chewing and spitting crumbs take when this one is eaten (two or more: the
    // first and one of the others).
    std::vector<engine::Color> particleColors;
    engine::Ref<engine::GameObject> fallingGraphics, destroyedGraphics, decayGraphics;
    float decayTime = 4.0f;
    // The layer a crumb rots on (the floor's).
    int floorLayer = 0;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void Step(float dt);

    // Taken from the pool: falling again.
    void Enable();
    void WasEaten();
    void Decay();
    bool waitingForDestroy() const { return _waitingForDestroy; }
    bool rotting() const { return _rotting; }
    engine::Ref<engine::Rigidbody> GetRigidbody();
    // Pushes the crumb out by `impulse`: the body's mass divides it, and a body without a usable
    // mass takes it as it is.
    void Push(const engine::Vector3& impulse);
    static float ImpulseFactor(float mass);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Destroy() override;

private:
    void Stop(float timer);
    bool _waitingForDestroy = false, _rotting = false;
    float _destroyTimer = 1.0f;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

// [SECTION] Shakers -----------------------------------------------------------------------------------

// Scales its object with its motion across the screen: moving along its up direction it stretches
// (lengthWobble on y, thicknessWobble on x and z at t above 0.5), against it it squashes; still, it
// comes back to its size. The wobble grows in after a warm-up restart.
class GAMES_PLANT_LAB_API SquashAndStretch : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    static constexpr float WARMUP_SPEED = 2.5f;
    float squashMaxSpeed = 6.0f, stiffness = 20.0f;
    engine::AnimationCurve lengthWobble, thicknessWobble;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void Step(float dt);
    void Enable();
    void Disable() { _disabled = true; }
    void SetWarmup() { _warmup = 0.0f; }
    float warmup() const { return _warmup; }

protected:
    void Destroy() override {}

private:
    engine::Vector3 _previousPosition{0.0f};
    bool _disabled = false, _hasPrevious = false;
    float _warmup = 1.0f;
};

class GAMES_PLANT_LAB_API ShakeableContainer : public UpdateManagedBehaviour,
                                               public ISetuppable,
                                               public ITickable,
                                               public ITouchReceiver {
public:
    static constexpr int kPoolStart = 10, kPoolMax = 50;

    NutrientType nutrientType = NutrientType::Manure;
    int audioIndex = 1;
    engine::Ref<engine::Collider> touchCollider;
    std::vector<engine::Ref<engine::Transform>> nutrientSpawnPositions;
    engine::Ref<engine::Transform> meshTransform;
    // The crumb the shaker sprinkles (a NutrientPiece on it), copied into the pool under poolParent.
    engine::Ref<engine::GameObject> nutrientTemplate;
    engine::Ref<engine::Transform> poolParent;
    engine::Ref<LiquidCondiment> liquid;
    engine::Ref<SquashAndStretch> scaler;
    // How far a held shaker's renderers are pushed toward the eye ("_PushZ"), and which.
    float maxZ = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> zPushRenderers;
    std::shared_ptr<PanState> panState;
    float shakeThreshold = 2.0f, dragSpeed = 25.0f, flipSpeed = 10.0f, returnSpeed = 10.0f;
    float scaleUpWhenDraggingSpeed = 5.0f, dragSize = 1.08f, shelfShakeWhenReturn = 0.2f;
    engine::AnimationCurve xReturnCurve, yReturnCurve, yReturnCurveWhenAboveTarget;
    float positionOffsetForIntro = 1.5f, introWobbleTime = 1.2f, introWobbleDelay = 0.8f;
    engine::AnimationCurve xIntroMove, yIntroMove;
    // The depth a held shaker comes to (the plant's).
    float draggingZ = 0.0f;
    // Raised as it lands back on the shelf, with the shelf's wobble.
    std::vector<std::function<void(float)>> OnShake;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void Step(float dt);
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::WorkStation); }

    bool IsHeld() const;
    bool IsHeldNoCooldown() const { return IsHeld(); }
    void IntroWobble(float delay);
    bool returning() const { return _returnTimer <= 1.0f; }
    float returnTime() const { return _returnTime; }
    float shakeValue() const { return _shakeValue; }
    const engine::Vector3& home() const { return _originalPosition; }
    float zPush() const { return _curZPush; }
    // The first animator on the shaker or below it (found at set-up): its bool "active" is on
    // while a finger holds the shaker.
    static constexpr const char* kActiveParameter = "active";
    const engine::Ref<engine::Animator>& animator() const { return _animator; }
    // Sprinkles one crumb now (the shake's spawn).
    engine::Ref<NutrientPiece> SpawnPiece();
    const std::vector<engine::Ref<NutrientPiece>>& pool() const { return _pool; }
    // Where a finger's touch holds the shaker: on the plane of the dragging depth.
    engine::Vector3 TouchPoint(const STTouch& touch) const;

protected:
    void Destroy() override;

private:
    void Release();
    void DragStep(float dt);
    void ReturnStep(float dt);
    void RestStep(float dt);
    void SetUp(const engine::Vector3& up);
    engine::Ref<NutrientPiece> TakePiece();
    engine::Vector3 _originalPosition{0.0f}, _originalUp{0.0f, 1.0f, 0.0f}, _releasePosition{0.0f};
    engine::Vector3 _shakeLookDirection{0.08f, -0.93f, 0.0f};
    engine::Vector3 _prevFrameShakeVector{0.0f};
    float _shakeValue = 0.0f, _returnTimer = 1.1f, _shakeCooldown = 0.0f, _returnTime = 0.3f;
    float _introAnimTimer = 1.1f, _lastShakeAudioTime = -1.0f, _curZPush = 0.0f;
    std::vector<engine::Ref<NutrientPiece>> _pool;
    engine::Ref<engine::Animator> _animator;
};

// [SECTION] The plant's mouth ------------------------------------------------------------------------

class CharacterNutritionController;

class GAMES_PLANT_LAB_API MouthReceiver : public UpdateManagedBehaviour, public ISetuppable, public ILateTickable {
public:
    // The floor the catcher reaches down to.
    float floorY = 0.0f;
    float depthZ = 0.0f;

    void Initialize(const engine::Ref<MouthAccessory>& mouth, const engine::Ref<CharacterPlant>& plant,
                    const engine::Ref<engine::Transform>& parent,
                    const std::shared_ptr<CharacterNutritionController>& behaviour);
    void Setup() override {}
    int GetPriortyLevel() override { return 1; }
    void LateTick() override;
    void AnimateTaste();
    void StopChewing();
    void SetLock(bool locked) { _locked = locked; }
    bool locked() const { return _locked; }
    const engine::Ref<MouthAccessory>& mouth() const { return _mouth; }
    // A crumb in the catcher: eaten, unless locked (true when it was).
    bool Eat(const engine::Ref<NutrientPiece>& piece);
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;

protected:
    void Destroy() override;

private:
    engine::Ref<MouthAccessory> _mouth;
    engine::Ref<CharacterPlant> _plant;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::BoxCollider> _collider;
    std::weak_ptr<CharacterNutritionController> _behaviour;
    float _lastSoundTime = -10.0f;
    bool _locked = false;
};

// [SECTION] The plant's behaviour --------------------------------------------------------------------

class GAMES_PLANT_LAB_API CharacterNutritionController : public CharacterSceneController {
public:
    enum class CharacterState {
        Idle = 0,
        Looking = 1,
        Eating = 2,
        Tasting = 3,
        EvolutionBuildup = 4,
        Evolving = 5,
        Reacting = 6,
        Energised = 7,
    };
    static constexpr float EATING_DELAY = 2.0f, REACTION_DELAY = 1.5f, MAX_LOOK_HEIGHT = 3.0f;
    static constexpr int REQUIRED_NUTRIENTS_FOR_NURTURE = 8;
    static constexpr int MAX_NUTRIENTS_EATEN_AT_ONCE = 14;
    static constexpr int REQUIRED_NUTRIENTS_FOR_EVOLVE = 12;
    static const engine::Vector3 ENERGISED_LOOKTARGET_LEFT, ENERGISED_LOOKTARGET_RIGHT;

    // The station's shakers, pot and shelf (set by the station).
    std::vector<engine::Ref<ShakeableContainer>> containers;
    engine::Ref<engine::Transform> potTransform, shelfTransform;
    // Whether the evolution still waits for its seed (the lab's evolution flow; none: never).
    std::function<bool()> evolutionWaiting;

    void Setup() override;
    void Tick() override;
    void LateTick() override;
    // One tick and one late tick of dt seconds at the clock's `now` (the shelf's noise runs on it).
    void Step(float dt);
    void LateStep(float dt, float now);

    void RegisterMouthReceiver(const engine::Ref<MouthReceiver>& mouth);
    void AteNutrient(NutrientType type);
    void AddShelfShake(float force);
    void OnCharacterFootstep(const engine::Vector3& position, float weight);
    bool Likes(NutrientType type) const;
    bool Dislikes(NutrientType type) const;
    bool EvolvesFrom(NutrientType type) const;
    bool WillEvolve(NutrientType type) const;
    // A state outside the list is logged and taken as Idle.
    void SwitchState(CharacterState state, bool resetTimer = true);
    engine::Ref<ShakeableContainer> HeldContainer() const;
    // The pot's lean (degrees about z) for a step at plant x with that weight.
    static float PotLeanFor(float plantX, float weight);
    // Where the plant is sent for a target: the kept walk target unless it moved 1 or more across.
    static engine::Vector3 WalkTargetFor(const engine::Vector3& target, float plantY, const engine::Vector3& saved);

    CharacterState state() const { return _curState; }
    float stateTimer() const { return _curStateTimer; }
    int nutrientsEaten() const { return _numNutrientsEaten; }
    int likedNutrientsEaten() const { return _numLikedNutrientsEaten; }
    int nutrientsInMouth() const { return _numNutrientsInMouth; }
    const engine::Vector3& savedTarget() const { return _savedTarget; }
    const std::vector<engine::Ref<MouthReceiver>>& mouths() const { return _mouths; }
    float shelfShake() const { return _curShelfShake; }
    // The reaction the last taste ended in (Yummy, Puke, the Fast trigger, or none yet).
    enum class Verdict { None, Yummy, Puke, Neither, Fast };
    Verdict lastVerdict() const { return _lastVerdict; }

private:
    void FollowTarget(const engine::Vector3& target);
    void StandStill();
    void ReactToNutrient(NutrientType type);
    void LookAtPoint(const engine::Vector3& point, float weight);
    void SayIfQuiet(int voiceEffect);
    void ForEachMouth(const std::function<void(MouthReceiver&)>& f);
    void StopChewing();
    CharacterState _curState = CharacterState::Idle;
    float _curStateTimer = 0.0f, _curShelfShake = 0.0f, _shelfShakeLerp = 0.0f;
    int _numNutrientsEaten = 0, _numLikedNutrientsEaten = 0, _numNutrientsInMouth = 0;
    NutrientType _nutrientWaitingForReaction = NutrientType::Manure;
    engine::Vector3 _targetLookPosition{0.0f}, _savedTarget{0.0f};
    engine::Quaternion _targetPotRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _shelfHome{0.0f};
    bool _hasShelfHome = false;
    std::vector<engine::Ref<MouthReceiver>> _mouths;
    Verdict _lastVerdict = Verdict::None;
};

// Registers the station's types with the update order.
GAMES_PLANT_LAB_API void RegisterNutrition();

} // namespace Gruvio
