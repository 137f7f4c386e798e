// The cross-breed machine's parts:
//   CrossBreedContainer     a glass bottle a plant stands in: the pivot at its neck, which side it
//                           is (left for the current plant, right for the partner) and whether it
//                           holds the legs too
//   BottleFixedTransform    one rule of a plant kind's bottle fit: the joints it names (a regular
//                           expression) are moved, scaled and turned toward the neck the higher
//                           they stand; ReadBottleRules reads the kinds' rules from the game's data
//   BottleFitter            applies a plant's rules after every frame while it stands in a bottle
//   CrossBreedLever         the pull lever: a finger drags it down toward -x; let go early it
//                           springs back, pulled all the way it snaps and tells the station once
//   CrossBreedMachine       the machine's show once the lever is pulled: a bulge for each parent
//                           runs down its pipe (bigger for a heavier plant), the parents' voices
//                           sound at the pipes' spots, the grinder spins and the oscilloscope's
//                           wave quickens with it, the door opens, and at
//                           1.2 times the door time the station is asked about a special pair
//   CarouselLayout          how the seed bags hang for one to five unlocked plants
//   CrossBreedSeed          a seed pulled from a bag: it grows out, drops onto the rail below,
//                           rolls to the partner's bottle and hops in, or vanishes after 2 s
//   CrossBreedSeedReceiver  the partner bottle's catch at the rail's end: a trigger box that takes
//                           a rolling seed, asks the station for its kind and sends it into the bottle
//   CrossBreedSelector      the carousel of seed bags on their rope: a finger pulls a bag down
//                           (or taps it) for a seed, or drags the rope sideways to scroll
// All set up after the station's controller (level 1) and tick once per frame.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/SplinePath.h"
#include "games/plant_lab/stations/CrossBreedRope.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class BoxCollider;
class GameObject;
class Material;
class Mesh;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;
class ChartPoseMeshHub;
class JiggleBone;
class PlantBlueprint;

// What the machine's parts ask of their station. Filled by the scene that builds them.
struct CrossBreedHooks {
    std::function<float()> now;
    std::function<float()> deltaTime;
    // The lever was pulled all the way.
    std::function<void()> leverPulled;
    // The show's door has been open a while: the station checks for a special pair.
    std::function<void()> checkEvolution;
    // A seed of that kind reached the partner's bottle (the station takes it only while idle).
    std::function<void(PlantTypeID)> seedArrived;
    // The station still takes a partner (no cross-breeding under way).
    std::function<bool()> isSelecting;
    float Now() const;
    float DeltaTime() const;
};

// [SECTION] Bottles ---------------------------------------------------------------------------------

enum class BottleTargetEnum : int { Both = 0, Left = 1, Right = 2, None = 3 };

class GAMES_PLANT_LAB_API CrossBreedContainer : public engine::Component {
public:
    engine::Ref<engine::Transform> topOfContainerPivot;
    engine::Ref<engine::Transform> topOfContainerMask;
    BottleTargetEnum bottleType = BottleTargetEnum::Both;
    bool affectLegs = true;

    void SetTopMaskEnabled(bool enabled);
    void OnDestroy() override;
};

struct BottleFixTransInfo {
    engine::Ref<engine::Transform> transform;
    float sign = 1.0f;
    engine::Vector3 originalLocalPosition{0.0f};
    engine::Vector3 originalLocalScale{1.0f};
    engine::Vector3 originalLocalRotation{0.0f};
    bool applyCorrection = true;
};

struct GAMES_PLANT_LAB_API BottleFixedTransform {
    std::string jointInfo;
    float toPivotOffset = 0.0f;
    float maxDistanceLerp = 1.5f;
    bool useTransformSign = false;
    BottleTargetEnum bottleTarget = BottleTargetEnum::None;
    engine::Vector3 maxTranslationCorrection{0.0f};
    engine::Vector3 maxScaleCorrection{1.0f};
    engine::Vector3 maxRotationCorrection{0.0f};
    std::vector<BottleFixTransInfo> _trans;
    bool _shouldUpdate = false;

    // Active in a bottle of that side when its target is that side or Both.
    void SetBottle(BottleTargetEnum bottleType);
    // One record per descendant of the plant whose name matches (for an active rule or one for no
    // side); an expression that does not compile is logged and matches nothing.
    void Setup(const engine::Ref<engine::Transform>& plant);
    // How strongly a joint resting at `rest` is pulled in under a neck at `top`: 0 at
    // maxDistanceLerp - toPivotOffset below it, growing as it rises (not clamped above), faded
    // for joints well behind a sunk neck.
    float Weight(const engine::Vector3& top, const engine::Vector3& rest) const;
    void Apply(const engine::Vector3& top);
};

// The rules of each plant kind, by its kind's name: {"plants": {"FlowerLily": [{"joints": "...",
// "bottle": "Both", "toPivotOffset": 0.2, "maxDistanceLerp": 1.5, "useTransformSign": true,
// "translation": [x, y, z], "scale": [x, y, z], "rotation": [x, y, z]}, ...]}}. A rule with an unknown
// kind or side, numbers out of range (lengths within ±10, scales within ±4, angles within ±180) or an
// expression that does not compile is left out with a line in `problems`; text that is not such a
// table gives none.
struct BottleRulesLimits {
    static constexpr int kMaxRulesPerPlant = 16;
    static constexpr float kMaxLength = 10.0f;
    static constexpr float kMaxScale = 4.0f;
    static constexpr float kMaxAngle = 180.0f;
};
GAMES_PLANT_LAB_API std::map<PlantTypeID, std::vector<BottleFixedTransform>> ReadBottleRules(
    std::string_view text, std::vector<std::string>* problems = nullptr);

class GAMES_PLANT_LAB_API BottleFitter : public UpdateManagedBehaviour, public ILateSetuppable, public ILateTickable {
public:
    static constexpr const char* kLegJoints = "knee_._jnt_phys|leg_._jnt_phys|leg_._knee_jnt_phys";
    bool useTopBottleMask = true;
    std::vector<BottleFixedTransform> fixedTransforms;
    // The plant's root the rules' joints are searched under.
    engine::Ref<engine::Transform> plantRoot;

    void SetBottle(const engine::Ref<CrossBreedContainer>& bottle);
    const engine::Ref<CrossBreedContainer>& bottle() const { return _bottle; }
    void LateSetup() override;
    void LateTick() override;
    bool isSetUp() const { return _setUp; }

protected:
    void Destroy() override;

private:
    engine::Ref<CrossBreedContainer> _bottle;
    bool _setUp = false;
};

// [SECTION] Lever and machine -----------------------------------------------------------------------

class GAMES_PLANT_LAB_API CrossBreedLever : public UpdateManagedBehaviour,
                                            public ISetuppable,
                                            public ITickable,
                                            public ITouchReceiver {
public:
    static constexpr float DRAG_ROTATION_CLAMP = 70.0f;
    static constexpr float TIME_TO_DO_LEVER_HINT = 3.0f;
    static constexpr float PAUSE_AFTER_FIRST_HINT = 15.0f;

    CrossBreedHooks hooks;
    // The grip: a finger within gripRadius of it (on the plane z = 0) takes the lever.
    engine::Ref<engine::Transform> grip;
    float gripRadius = 1.2f;
    float dragLength = 4.0f;
    engine::AnimationCurve resistanceOverLength;
    engine::AnimationCurve finalSnapCurve;
    engine::AnimationCurve interactionHintCurve;
    // While held the lever squashes toward baseHoldScale (times scaleOverLength of the pull) as
    // holdScaleCurve of the hold's time × 3 grows, trembling by up to 2 % times
    // vibrationOverLength of the pull; pulled all the way its size follows finalSnapSizeCurve of the
    // snap's time; let go it eases back to its own size. (No curve: no squash, no tremble, size 1.)
    engine::Vector3 baseHoldScale{1.0f};
    engine::AnimationCurve holdScaleCurve;
    engine::AnimationCurve scaleOverLength;
    engine::AnimationCurve vibrationOverLength;
    engine::AnimationCurve finalSnapSizeCurve;
    int priortyLevel = 1;

    // The swing angle of a pull progress: -70 at rest to +70 pulled.
    static float AngleOf(float pull);

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    void DoInteractionHint();
    void Reset();
    void PullComplete();
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }

    bool pulled() const { return _pulled; }
    bool held() const { return _panState != nullptr; }
    float pullLerp() const { return _pullLerp; }
    float holdLerp() const { return _holdLerp; }
    float finalLerp() const { return _finalLerp; }
    // The squashed size the hold has reached, without its tremble.
    engine::Vector3 HoldScale() const;
    float angle() const { return _prevEuler; }
    int hintCount() const { return _interactionHintCount; }
    static bool touchedThisRun() { return _touched; }
    static void ResetTouchedForTesting() { _touched = false; }

protected:
    void Destroy() override;

private:
    void ReleasePan();
    std::shared_ptr<PanState> _panState;
    float _pullLerp = 0.0f;
    float _holdLerp = 0.0f;
    float _finalLerp = 0.0f;
    float _prevEuler = -70.0f;
    bool _pulled = false;
    float _interactionHintTime = -42.0f;
    float _interactionHintLastTime = 0.0f;
    float _interactionHintDuration = 0.0f;
    int _interactionHintCount = 0;
    static bool _touched;
};

class GAMES_PLANT_LAB_API CrossBreedMachine : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    struct PlantSoundAtPipeSpot {
        float splineTime = 0.0f;
    };
    // The bulge's scale for a plant's blueprint weight × 0.25: 1 up to 1.7 from weight 4.
    static float BulgeScale(float size);

    CrossBreedHooks hooks;
    engine::Ref<CrossBreedLever> lever;
    float animationDelay = 2.0f;
    float animationTime = 5.0f;
    float doorOpenTime = 4.0f;
    engine::Ref<engine::Transform> grinder;
    engine::AnimationCurve grinderSpeedCurve;
    engine::Ref<engine::Transform> litDoor;
    engine::Ref<engine::Transform> unlitDoor;
    engine::AnimationCurve openingCurve;
    engine::Ref<engine::Transform> seedSpawnTransform;
    // The oscilloscope's screens: they share one copy of the first one's material (made at set-up),
    // whose wave the show runs faster and packs tighter as the grinder speeds up: its
    // "_OscilloscopeTime" advances by (1 + 19 k) times its "_Speed" a second and its "_Frequency" is
    // (1 + 9 k) times the one it had, k the grinder's speed over 600 degrees a second (at most 1).
    std::vector<engine::Ref<engine::Renderer>> oscilloscopeRenderers;
    std::shared_ptr<SplinePath> splineA;
    std::shared_ptr<SplinePath> splineB;
    engine::AnimationCurve splineAnimCurveA;
    engine::AnimationCurve splineAnimCurveB;
    // The pipes' look: each pipe's renderers (its tube and its collars) share one copy of the
    // material hub's pipe material, made at set-up (or of `pipeMaterial` when given), which the
    // machine writes: "_BulgePosition" (the bulge's world place and its local scale y, every tick)
    // and "_SkewPosition" / "_SkewForce" (the pipe's shake round its bulge while the show runs).
    std::vector<engine::Ref<engine::Renderer>> deformRenderersA;
    std::vector<engine::Ref<engine::Renderer>> deformRenderersB;
    engine::Ref<engine::Material> pipeMaterial;
    // The shake's strength and its reach (world units) over the show (its time / animationTime).
    engine::AnimationCurve shakeAnimCurveA;
    engine::AnimationCurve shakeAnimCurveB;
    engine::AnimationCurve shakeAnimSizeCurveA;
    engine::AnimationCurve shakeAnimSizeCurveB;
    // What carries each pipe's bulge ("deformA", "deformB" under the machine, made at set-up when
    // none is given): its place runs down the pipe's spline, its scale is the bulge's size.
    engine::Ref<engine::Transform> bulgeA;
    engine::Ref<engine::Transform> bulgeB;
    std::vector<PlantSoundAtPipeSpot> plantSoundSpotsA;
    std::vector<PlantSoundAtPipeSpot> plantSoundSpotsB;
    // The parents whose voices sound at the spots (A the current plant, B the partner).
    std::function<engine::Ref<CharacterPlant>()> plantA;
    std::function<engine::Ref<CharacterPlant>()> plantB;
    int priortyLevel = 1;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    void StartAnimation(float charOneSize, float charTwoSize);
    void Reset();

    static constexpr const char* BULGE_PROPERTY_NAME = "_BulgePosition";
    static constexpr const char* SKEW_POSITION_NAME = "_SkewPosition";
    static constexpr const char* SKEW_PROPERTY_NAME = "_SkewForce";
    const engine::Ref<engine::Material>& deformMaterialA() const { return _deformMaterialA; }
    const engine::Ref<engine::Material>& deformMaterialB() const { return _deformMaterialB; }

    static constexpr const char* OSCILLOSCOPE_TIME_NAME = "_OscilloscopeTime";
    static constexpr const char* OSCILLOSCOPE_FREQUENCY_NAME = "_Frequency";
    static constexpr const char* OSCILLOSCOPE_SPEED_NAME = "_Speed";
    const engine::Ref<engine::Material>& oscilloscopeMaterial() const { return _oscilloscopeMaterial; }
    float oscilloscopeSpeed() const { return _oscilloscopeSpeed; }
    float oscilloscopeOriginalFrequency() const { return _oscilloscopeOriginalFrequency; }
    float oscilloscopeTime() const { return _oscilloscopeTime; }

    bool isAnimating() const { return _isAnimating; }
    float animationTimer() const { return _animationTimer; }
    bool evolutionChecked() const { return _evolutionChecked; }
    int voicesPlayed() const { return _voicesPlayed; }

protected:
    void Destroy() override;

private:
    void TickShow();
    void TickVoices(float a, float b);
    void SetSkew(const engine::Ref<engine::Material>& material, const engine::Ref<engine::Transform>& bulge,
                 const engine::AnimationCurve& strength, const engine::AnimationCurve& size, float t, float phase);
    void TickOscilloscope(float grinderSpeed, float dt);
    engine::Ref<engine::Material> _deformMaterialA;
    engine::Ref<engine::Material> _deformMaterialB;
    engine::Ref<engine::Material> _oscilloscopeMaterial;
    float _oscilloscopeSpeed = 0.0f;
    float _oscilloscopeTime = 0.0f;
    float _oscilloscopeOriginalFrequency = 0.0f;
    int _timeID = -1;
    int _frequencyID = -1;
    int _bulgeProperty = -1;
    int _skewPosProperty = -1;
    int _skewProperty = -1;
    bool _isAnimating = false;
    bool _evolutionChecked = false;
    float _animationTimer = 0.0f;
    std::size_t _soundSpotAIt = 0;
    std::size_t _soundSpotBIt = 0;
    int _voicesPlayed = 0;
};

// [SECTION] Seeds and the carousel ------------------------------------------------------------------

// Spacing and first offset of n bags (n at most five shown): 9 and 5.4 for one, 7 and 2.1 for two,
// 5 and 0.25 for three, 5 and 0 for more; no bags for none.
struct CarouselLayout {
    int count = 0;
    float spacing = 0.0f;
    float offset = 0.0f;
};
GAMES_PLANT_LAB_API CarouselLayout CarouselLayoutFor(int unlocked, int maxBags = 5);

class CrossBreedSelector;
class CrossBreedSeed;

class GAMES_PLANT_LAB_API CrossBreedSeedReceiver : public engine::Component {
public:
    CrossBreedHooks hooks;
    // Where a taken seed hops to inside the bottle.
    engine::Ref<engine::Transform> targetPositionForSeed;
    // The catch: a trigger box across the rail's end.
    engine::Ref<engine::BoxCollider> receiverCollider;

    // Whether a point lies inside the catch's box.
    bool Contains(const engine::Vector3& point) const;
    // Where a seed stepping from `from` to `to` first meets the catch (searched from ten steps
    // behind `from`, up to `to`); nothing when it misses.
    std::optional<engine::Vector3> Meets(const engine::Vector3& from, const engine::Vector3& to) const;
    // The station is told the seed's kind (and takes it only while idle), then the seed hops into
    // the bottle; a seed already on its way in keeps its flight.
    void OnSeedImpacted(CrossBreedSeed& seed);
    int impacts() const { return _impacts; }
    void OnDestroy() override;

private:
    int _impacts = 0;
};

class GAMES_PLANT_LAB_API CrossBreedSeed : public UpdateManagedBehaviour, public ITickable {
public:
    enum class StateEnum : int { None = 0, Appear = 1, Hide = 2, Fall = 3 };
    static constexpr float LIFETIME = 2.0f;
    // How far a seed rolls from where it lands on the rail (farther when the catch lies beyond,
    // up to kMostRollLength).
    static constexpr float kRollLength = 15.0f;
    static constexpr float kMostRollLength = 60.0f;

    CrossBreedHooks hooks;
    PlantTypeID plantType = PlantTypeID::None;
    // The partner bottle's catch the seed rolls into.
    engine::Ref<CrossBreedSeedReceiver> receiver;
    // The rail the seed lands on: its top height and the way it rolls (toward the bottle).
    float railTopY = 0.0f;
    engine::Vector3 railDirection{1.0f, 0.0f, 0.0f};
    // Its weight in free fall (times the world's gravity), its tumble's top speed (radians a
    // second), and the layers it falls on (the bags') and goes into the bottle on (the default).
    float mass = 1.0f;
    static constexpr float kMaxTumble = 20.0f;
    int fallLayer = 0;
    int defaultLayer = 0;
    // The partner bottle's tap (the seed knocks on its glass): once when it rolls into the catch's
    // side, once as it drops in.
    std::function<void()> onBottleTap;

    // Its place under the bag's spawn point (down along the point's up axis) and its size: while it
    // grows out of the bag, by how far it is pulled, and when a tap pops it out.
    engine::AnimationCurve onAppearOffsetCurve;
    engine::AnimationCurve pulledOffsetCurve;
    engine::AnimationCurve pressedOffsetCurve;
    engine::AnimationCurve onAppearScaleCurve;
    engine::AnimationCurve pulledScaleCurve;
    engine::AnimationCurve pressedScaleCurve;

    // The seed's model of a seed kind. SetGraphics draws the model of the kind's entry (the last
    // when several name it; a kind without one keeps the model the seed has).
    struct Graphics {
        SeedType type = SeedType::A;
        engine::Ref<engine::Mesh> mesh;
    };
    std::vector<Graphics> graphics;

    // The seed's look by its plant's seed kind: its kind's model, its renderers sharing one copy
    // of their look made on first use, tinted by the kind's colour.
    static engine::Color LookOf(SeedType type);
    void SetGraphics(SeedType type);
    SeedType seedType() const { return _seedType; }
    // The model the seed is drawn with (none without a mesh filter).
    engine::Ref<engine::Mesh> shownMesh() const;
    const engine::Ref<engine::Material>& look() const { return _look; }

    CrossBreedSeed();
    void Tick() override;
    void Appear(const engine::Ref<engine::Transform>& pivot);
    void Appear(float appearWeight);
    // Popped out by a tap: it grows and drops by the pressed curves.
    void Pressed() { _pressed = true; }
    void Release(bool fall);
    void FallStart(bool forceFall);
    void HideStart();
    void SetTargetPosition(const engine::Vector3& pos);
    void ReadyForRelease();
    StateEnum state() const { return _state; }
    bool rolling() const { return _collided; }
    bool inFlight() const { return _inFlight; }
    bool pressed() const { return _pressed; }
    float appearTime() const { return _appearTime; }
    const engine::Ref<engine::Transform>& appearPivot() const { return _appearPivot; }
    const engine::Vector3& hideLocalToPivotPosition() const { return _hideLocalToPivotPosition; }
    // How long its growing out takes (by the pressed curves when tapped out).
    float AppearDuration() const;
    // Where it landed on the rail, and how far along it rolls from there.
    const engine::Vector3& railStartPosition() const { return _railStartPosition; }
    float RollLength() const;
    // The world's pull down on a hopping seed, times its weight (fallingVelocity().y) in the hop.
    static float FlightGravity();
    // In the hop into the bottle: x the push toward it, y the seed's weight.
    const engine::Vector3& fallingVelocity() const { return _fallingVelocity; }
    const engine::Vector3& angularVelocity() const { return _angularVelocity; }
    // Its own tumble and roll (radians a second, world axes) while it falls and rolls.
    const engine::Vector3& tumble() const { return _tumble; }
    bool hasPlayedBottleTapAnimation() const { return _hasPlayedBottleTapAnimation; }

protected:
    void Destroy() override;

private:
    void TickFall(float dt);
    StateEnum _state = StateEnum::None;
    engine::Ref<engine::Transform> _appearPivot;
    float _appearTime = 0.0f;
    float _appearWeight = 0.0f;
    float _lifeTimer = 0.0f;
    bool _fallAfterAppear = false;
    bool _pressed = false;
    SeedType _seedType = SeedType::A;
    engine::Ref<engine::Material> _look;
    bool _collided = false;
    bool _inFlight = false;
    engine::Vector3 _velocity{0.0f};
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _railStartPosition{0.0f};
    engine::Vector3 _fallingVelocity{0.0f};
    engine::Vector3 _angularVelocity{0.0f};
    engine::Vector3 _tumble{0.0f};
    bool _hasPlayedBottleTapAnimation = false;
    void Turn(const engine::Vector3& radiansPerSecond, float dt);
    // Its place in the spawn point's space while it shrinks back into the bag.
    engine::Vector3 _hideLocalToPivotPosition{0.0f};
    float _flightStart = 0.0f;
};

class GAMES_PLANT_LAB_API CrossBreedSelector : public UpdateManagedBehaviour,
                                               public ISetuppable,
                                               public ILateSetuppable,
                                               public ITickable,
                                               public ILateTickable,
                                               public ITouchReceiver {
public:
    static constexpr int BOXES_COUNT = 5;
    // The loop step of a carousel of four or more bags.
    static constexpr float BOX_DISTANCE = 5.0f;
    // A finger this near the bags' height (on the plane z = 0) takes the rope: our carousel hangs
    // close above the rails and the lever, so the band is narrower than the screen's upper half.
    static constexpr float kTouchBand = 2.5f;

    struct Bag {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Transform> seedSpawn;
        engine::Ref<engine::GameObject> pose;
        // The pose holder's place in the bag at set-up (a pose is fitted round it).
        engine::Ref<engine::Transform> poseHolder;
        engine::Vector3 localPivot{0.0f};
        // The spring bone the sack wobbles on (none: the bag hangs stiff).
        engine::Ref<JiggleBone> jiggleBone;
        PlantTypeID plantType = PlantTypeID::None;
        // The kind of seed the plant grows from: the look of the bag's seeds.
        SeedType seedType = SeedType::A;
        // The label's frame, in the colour of the plant's colour set.
        engine::Color32 borderColour{255, 255, 255, 255};
        bool ownBorderLook = false;
        float lastSpawnTime = -100.0f;
        float touchScaleStart = -100.0f;
        bool hasTouch = false;
        bool playedAppearSound = false;
        engine::Ref<CrossBreedSeed> currentSeed;
    };

    CrossBreedHooks hooks;
    // A colour the label's cream would swallow (red + green + blue above 750).
    static bool IsWhite(engine::Color32 c);
    // The label's frame colour of a colour set: its second colour, or the first when that one is
    // near white, or the third when both are.
    static engine::Color32 BorderColourOf(const std::array<engine::Color32, 4>& set);

    // The bag's look: a copy is made for each bag; its poseHolder child holds the plant's picture
    // on the label, its labelBorder child (a line) the label's frame.
    engine::Ref<engine::GameObject> bagTemplate;
    engine::Ref<engine::GameObject> seedTemplate;
    // The seed kinds' models, handed to every seed of the pool.
    std::vector<CrossBreedSeed::Graphics> seedGraphics;
    engine::Ref<engine::Transform> selectorBoxParent;
    // The partner bottle's catch (handed to every seed).
    engine::Ref<CrossBreedSeedReceiver> seedBottleReceiver;
    // The partner bottle's knock when a seed hits it (its clip kBottleTapClip); how many it played.
    engine::Ref<engine::Animation> bottleTapAnimation;
    static constexpr const char* kBottleTapClip = "bottleTap";
    void PlayBottleTapAnimation();
    int bottleTaps() const { return _bottleTaps; }
    float railTopY = 0.0f;
    // The plants on offer (the unlocked ones) and the current plant's kind.
    std::function<std::vector<engine::Ref<PlantBlueprint>>()> unlockedPlants;
    std::function<PlantTypeID()> currentPlantType;
    std::function<void(PlantTypeID)> chooseFirstPartner;
    // The still poses a bag's label shows (none: bare bags), and the label's half size in the
    // bag's space: a pose is fitted inside it a tenth in from each edge.
    engine::Ref<ChartPoseMeshHub> plantPoses;
    engine::Vector3 stickerHalfSize{0.5f, 0.4f, 0.0f};
    int seedLayer = 0;
    // The rope the bags hang from (its springs, curves and drawn cord are set by the scene), and a
    // bag's squash when a finger takes it (scale over time).
    CrossBreedSelectorRope rope;
    engine::AnimationCurve onTouchScaleCurve;

    void Setup() override;
    void LateSetup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void LateTick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }

    const std::vector<Bag>& bags() const { return _bags; }
    bool introRunning() const { return rope.introRunning(); }
    bool IsStationary() const { return rope.IsStationary(); }
    // A bag's rest place on the rope (its hanging place moves with the swing).
    engine::Vector3 RestPosition(std::size_t bag) const;
    // Moves the last bag to the front with the plant before the first, or the first to the end with
    // the plant after the last.
    void LoopLeft();
    void LoopRight();
    const CarouselLayout& layout() const { return _layout; }
    // The rope's ends (none without bags).
    const std::vector<engine::Ref<engine::Transform>>& ropeEnds() const { return _ends; }
    int seedsInUse() const;
    const std::vector<engine::Ref<CrossBreedSeed>>& seeds() const { return _seeds; }
    // A seed from the pool (five made at set-up, at most fifteen); null when all fifteen are out.
    engine::Ref<CrossBreedSeed> GetSeed();

protected:
    void Destroy() override;

private:
    void EndTouch();
    engine::Ref<CrossBreedSeed> MakeSeed();
    void SetPlant(Bag& bag, const engine::Ref<PlantBlueprint>& blueprint);
    // Hangs the hub's pose of the bag's plant on its label (see plantPoses).
    void ShowPose(Bag& bag);
    void BagTouchStart(Bag& bag);
    void BagTouchEnd(Bag& bag, const PanState* pan, bool pullDown);
    void SeedAppear(Bag& bag, float weight);
    void ReleaseSeed(Bag& bag);
    void HideSeed(Bag& bag);
    void TickBags(float now, float dt);
    // A bag come round to the other end: its wobble starts afresh, hanging straight.
    static void Loop(Bag& bag);
    Bag* BagAt(int index);
    std::vector<Bag> _bags;
    std::vector<engine::Ref<engine::Transform>> _ends;
    std::vector<engine::Ref<CrossBreedSeed>> _seeds;
    std::vector<engine::Ref<PlantBlueprint>> _blueprints;
    CarouselLayout _layout;
    std::shared_ptr<PanState> _panState;
    float _introFinishedTime = -100.0f;
    engine::Vector3 _leftLoopPosition{0.0f};
    engine::Vector3 _rightLoopPosition{0.0f};
    int _leftLoopInt = 0;
    int _rightLoopInt = 0;
    float _loopDistance = 19.0f;
    int _bottleTaps = 0;
};

// Registers the machine's types with the update list.
GAMES_PLANT_LAB_API void RegisterCrossBreedMachine();

} // namespace Gruvio
