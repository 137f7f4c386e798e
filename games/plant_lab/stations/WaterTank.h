// The water-tank station's mechanics:
//   WaterTankParticlesHub     the station's nine water effects (bubbles, droplets, splashes, the
//                             sink's rush, the stream's landings), made from the game's effects
//   WaterTank                 the glass tank's water level (the hose fills it, it seeps away slowly
//                             and drains fast through the open sink), the water mesh scaled to the
//                             level and the water shader's shared wave values
//   WaterSimmulator           keeps the bodies in the tank afloat by forces at four points of their
//                             boxes, rights an upside-down one, and makes waves on splashes
//   WaterTankSink             the drain at the tank's foot, opened and closed by a tap or a drag
//   WaterTankObjectManipulator
//                             drags a floating toy about on a spring
//   WaterTankHose             the nozzle on its rope: held, it sprays an arcing stream that fills the
//                             tank and soaks the plant; let go, it swings back
//   WaterTankHoseRope         the hose's rope of Verlet points
//   CharacterWaterTankController
//                             the plant's wetness (wet through in 1 s under water or the stream, dry
//                             again at 0.1 per second), the wet nurture it keeps once fully wet,
//                             and the bubbles out of its mouths under water (UnderWaterMouthBubbles)
//   WaterTankLocomotion       the plant floats and swims on a hidden floating body once the water
//                             passes its legs
// What they ask of the station's scene goes through IWaterTankStation (the scene's controller).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/character/CharacterSceneController.h"
#include "games/plant_lab/character/LabLocomotion.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class BoxCollider;
class Collider;
class LineRenderer;
class Renderer;
class Rigidbody;
class SpringJoint;
class Transform;
} // namespace engine

namespace Gruvio {

class FlowPivot;
class JiggleBone;
class ParticleSystemHub;
class StrengthBasedParticleSystem;
class WaterTank;
class WaterTankHose;
class WaterTankParticlesHub;
using WaterEffect = std::shared_ptr<StrengthBasedParticleSystem>;

// The station's side of the tank, the hose and the plant (filled by the station's scene controller).
class GAMES_PLANT_LAB_API IWaterTankStation {
public:
    virtual ~IWaterTankStation() = default;
    virtual engine::Ref<WaterTank> StationTank() const = 0;
    virtual engine::Ref<WaterTankHose> StationHose() const = 0;
    virtual engine::Ref<WaterTankParticlesHub> StationParticles() const = 0;
    // The station's plant (null while none stands there).
    virtual engine::Ref<engine::GameObject> StationPlant() const = 0;
};

// The running scene's station, when the scene is the water tank's.
GAMES_PLANT_LAB_API IWaterTankStation* CurrentWaterTankStation();

// [SECTION] The effects ------------------------------------------------------------------------------

class GAMES_PLANT_LAB_API WaterTankParticlesHub : public engine::Component {
public:
    WaterEffect mouthBubbleParticles, overfilldropletsParticles, plantSplashParticles, swimmingSplashParticles,
        sinkEvacuateWaterParticles, hoseDropletsParticles, streamHittingWaterParticles, streamHittingCharacterParticles,
        tankAmbientBubbles;
    // Each effect as a copy of the game's effect it looks like (in `hub`, else the running scene's
    // hub), set up under its own name (without the game's effects: none). Calling it again keeps
    // what is there.
    void Setup(const engine::Ref<ParticleSystemHub>& hub = nullptr);
    // The nine, in the order above (tests and the session's meters read them).
    std::vector<WaterEffect*> Effects();

protected:
    void OnDestroy() override;
};

// [SECTION] The water and what floats in it -------------------------------------------------------------

struct GAMES_PLANT_LAB_API WaterAffectedObject {
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::BoxCollider> collider;
    float floatingPointPercentage = 0.5f;
    bool clampRotation = false;
    bool bellowWater = false;
    bool hasAppliedWaterForce = false;
    bool applySimmulation = false;
    bool isCorrectingUpsideDownness = false;
    float correctingUpsideDownnessTime = 0.0f;
    engine::Quaternion correctingRotationStart{1.0f, 0.0f, 0.0f, 0.0f};
};

class GAMES_PLANT_LAB_API WaterSimmulator : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    // A damped spring of the waves' tilt back to 0.
    struct WaterRotationPivot {
        float position = 0.0f;
        float toTarget = 5.0f;
        float damp = 1.0f;
        float _velocity = 0.0f;
        void Tick(float dt);
    };
    // The bodies kept afloat; the first is the plant's floating body.
    std::vector<engine::Ref<engine::Rigidbody>> objects;
    float bounceDamp = 1.0f;
    float floatHeight = 2.0f;
    WaterRotationPivot rotationPivot;
    float waveIntensity = 0.0f;
    float waterRotationPivot = 0.0f;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void Step(float dt);
    // One fixed step of the forces with the water surface at world height W.
    void Resolve(float W, float fixedDt);
    void ApplyForceToObjectsInWater(const engine::Ray& ray, float force);
    void MoveWaveRotationPivotTo(const engine::Vector3& position, float dt);
    // Raises the waves' target by the amount, up to 1.
    void AddWaveIntensity(float intensity);
    float waveIntensityTarget() const { return _waveIntensityTarget; }
    WaterAffectedObject* GetObject() { return _objects.empty() ? nullptr : &_objects.front(); }
    std::vector<WaterAffectedObject>& affectedObjects() { return _objects; }
    // The buoyancy force factor of a box whose diagonals are e1 and e2: |e1| |e2| / mass, each
    // diagonal without its height when its ground length squared passes 0.5. A body without mass
    // (0 or below, or not a number) gets 1.
    static float ForceFactor(engine::Vector3 e1, engine::Vector3 e2, float mass);
    // The righting blend after t seconds upside down: smooth from 0 to 1 over 0.5 s.
    static float RightingBlend(float t);
    engine::Ref<WaterTank> tank;

protected:
    void Destroy() override;

private:
    std::vector<WaterAffectedObject> _objects;
    float _waveIntensityTarget = 0.0f;
};

class GAMES_PLANT_LAB_API WaterTankSink {
public:
    engine::Ref<engine::Animation> sinkAnimator;
    engine::Ref<engine::Collider> sinkCollider;
    engine::Ref<engine::Transform> sinkTransform;
    engine::Ref<FlowPivot> sinkFlow;
    WaterEffect _sinkEvacuateWaterFx;
    engine::Ref<WaterTank> _waterTank;
    engine::Ref<WaterTankHose> _waterHose;
    static constexpr const char* kOpenClip = "evacOpens";
    static constexpr const char* kCloseClip = "evacCloses";
    engine::Ref<SAEffect> waterDrainStart, waterDrainOn, waterDrainEnd;
    engine::Ref<SALoop> waterDrainLoop;
    std::function<float()> clock;

    void Setup(const engine::Ref<WaterTank>& tank, const engine::Ref<WaterTankHose>& hose);
    void Tick(float dt);
    bool InterestedInTouch(const STTouchRef& touch, bool forceCheck) const;
    void ReceiveTouch(const STTouchRef& touch);
    void ToggleSink();
    bool IsOpen() const { return _opened; }
    bool IsAnimating() const;
    float openWeight() const { return _openWeight; }
    float interactionReminderTime() const { return _interactionReminderTime; }
    void Destroy();

private:
    float Now() const;
    bool _opened = false;
    float _openWeight = 0.0f;
    float _interactionReminderTime = 0.0f;
    STTouchRef _touch;
    engine::Ref<SASource> _drainingLoop;
    bool _didDrainWater = false;
    float _lastDrainTapSoundPlayedTime = -1e9f;
    // The sound the last toggle played (stopped when an evolution starts).
    engine::Ref<SASource> _sinkToggleSound;
};

class GAMES_PLANT_LAB_API WaterTank : public UpdateManagedBehaviour,
                                      public ISetuppable,
                                      public ITickable,
                                      public IFixedTickable,
                                      public ITouchReceiver {
public:
    engine::Ref<engine::Transform> waterTrans;
    engine::Ref<engine::Renderer> waterRenderer;
    engine::Ref<WaterSimmulator> waterSimmulator;
    WaterTankSink sink;
    std::vector<engine::Ref<engine::Renderer>> overWaterRenderersToPushZ;
    float timeToEmptyTank = 10.0f;
    float waterLevel = 0.5f;
    float startingWaterLevel = 0.5f;
    engine::Vector3 waterLevelPosition{0.0f};
    engine::AnimationCurve waterIntensityToShaderIntensityValueCurve;
    engine::Vector2 _waterLevelSize{1.0f, 1.0f};
    engine::Bounds tankBounds;
    engine::Ref<SALoop> waterBucketFill, watermovement;
    engine::Ref<SAEffect> waterBucketFillEnd, waterSplash;
    // Whether an evolution runs (no water sound then; unset: none).
    std::function<bool()> evolutionRunning;

    // The water shader's shared values at rest, for scenes without a tank.
    static void ResetWaterPushZ();
    // The level after dt seconds without water added: toward 0 by dt x (20 open, 0.5 closed) /
    // timeToEmpty (a full tank of the usual 10 s empties in 0.5 s open, 20 s closed).
    static float LevelAfter(float level, float dt, bool sinkOpen, float timeToEmpty);

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void FixedTick() override;
    void Step(float dt);
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }

    void AddWater(float water, const engine::Vector3& position);
    bool Raycast(const engine::Ray& ray) const;
    engine::Vector2 waterLevelMinMax() const { return _waterLevelMinMax; }
    bool addedWater() const { return _addedWater; }
    bool overflowing() const { return waterLevel >= 0.9f; }

protected:
    void Destroy() override;

private:
    WaterEffect _overfillSplashFx;
    WaterEffect _tankAmbientBubblesFx;
    engine::Ref<engine::Transform> _waterStencilMask;
    engine::Vector2 _waterLevelMinMax{0.0f, 1.0f};
    bool _addedWater = false;
    bool _playingAudioLoop = false;
    engine::Ref<SASource> _tankFillingLoopSource, _movementLoopSource;
    engine::Vector3 _fillPosition{0.0f};
    bool _bubblesOn = false;
};

class GAMES_PLANT_LAB_API WaterTankObjectManipulator : public UpdateManagedBehaviour,
                                                       public ISetuppable,
                                                       public IFixedTickable,
                                                       public ITouchReceiver {
public:
    // A spring joint on a kinematic handle body: the handle jumps to the grabbed body, the joint
    // takes it, and the handle follows the finger (kept inside the room's walls).
    engine::Ref<engine::SpringJoint> springJoint;
    float spring = 5.0f;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void FixedTick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }
    // The spring's strength for a body of that mass: 5 - 5 x clamp01(mass / 5) (5 below 0).
    static float SpringStrength(float mass);
    const engine::Ref<engine::Rigidbody>& grabbed() const { return _rigidbody; }
    const engine::Ref<engine::Rigidbody>& handleBody() const { return _springJointRigidBody; }

protected:
    void Destroy() override;

private:
    void LetGo();
    std::shared_ptr<PanState> _panState;
    engine::Ref<engine::Rigidbody> _springJointRigidBody;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Rigidbody> _candidate;
    int _objectLayerMask = 0;
};

// [SECTION] The hose ---------------------------------------------------------------------------------

struct GAMES_PLANT_LAB_API VerletPoint {
    engine::Ref<engine::Transform> trans;
    engine::Vector3 offset{0.0f};
    float mass = 1.0f;
    engine::Vector3 oldPos{0.0f};
    engine::Vector3 acceleration{0.0f};
    engine::Vector3 pinPosition{0.0f};
    bool pinned = false;
    // Pinned in world space (MoveTo) rather than at a local position (PinTo), which rides with the
    // point's parent.
    bool moveTo = false;
    engine::Vector3 pos() const;
    void PinTo(const engine::Vector3& localPosition) {
        pinned = true;
        moveTo = false;
        pinPosition = localPosition;
    }
    void MoveTo(const engine::Vector3& worldPosition) {
        pinned = true;
        moveTo = true;
        pinPosition = worldPosition;
    }
    void StopPinning() { pinned = false; }
    void Update(float damping, float gravityMultiplier, float fixedDt);
};

struct GAMES_PLANT_LAB_API VerletEdge {
    VerletPoint* v1 = nullptr;
    VerletPoint* v2 = nullptr;
    float origDistance = 0.0f;
    void Update(float stiffness);
};

class GAMES_PLANT_LAB_API WaterTankHoseRope : public UpdateManagedBehaviour, public ISetuppable {
public:
    // First the tank end, last the nozzle end.
    std::vector<engine::Ref<engine::Transform>> points;
    float stiffness = 0.5f;
    float damping = 1.0f;
    float mass = 1.0f;
    float gravityMultiplier = 1.0f;
    // Springs the nozzle about when the rope's end is let go (stepped by the rope while free).
    engine::Ref<JiggleBone> endJiggleBone;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    // Pins the nozzle end at pos (world) and slides the rope's anchor after it: 0.7 of the end's
    // sideways move, 0.3 of its height change either way, all of its depth change.
    void PinEndTo(const engine::Vector3& pos, const engine::Quaternion& rot);
    // Lets the end go (restarting the end's jiggle) and eases the anchor back by clamp01(2 dt).
    void StopPinning(float fixedDt);
    void Tick(float fixedDt);
    bool endPinned() const { return !_verletPoints.empty() && _verletPoints.back().pinned; }
    // The anchor's shift from where it was set up, for an end pinned at pos.
    engine::Vector3 AnchorShiftFor(const engine::Vector3& pos) const;
    // How far the anchor (the first point) stands from its place at set-up.
    engine::Vector3 anchorShift() const;

protected:
    void Destroy() override;

private:
    std::vector<VerletPoint> _verletPoints;
    std::vector<VerletEdge> _verletEdges;
    engine::Transform* AnchorParent() const;
    engine::Vector3 originPos{0.0f}, _originalEndPos{0.0f}, _originalStartPos{0.0f};
    engine::Vector3 _anchorParentStart{0.0f};
    engine::Vector3 generalOffset{0.0f};
};

// One arcing stream: up to 20 ballistic points, oldest first, drawn by a line.
class GAMES_PLANT_LAB_API WaterTankHoseWaterStream {
public:
    struct StreamPoint {
        engine::Vector3 velocity{0.0f};
        engine::Vector3 position{0.0f};
    };
    engine::Ref<engine::LineRenderer> lineRenderer;
    float streamStrength = 0.0f;
    bool used = false;
    bool isImpactingOnPlant = false;
    bool hasImpactedOnWater = false;

    void Setup(WaterTankHose* hose);
    void Show();
    void Hide();
    void Stream(bool force, float now);
    void Tick(float dt, bool skipPosUpdate);
    int GetStreamPointCount() const { return static_cast<int>(_streamPoints.size()); }
    bool ReachedStreamLimit() const;
    bool hasStreamedAtLeastOnce() const { return _hasStreamedAtLeastOnce; }
    // The part the plant cut off: it falls through the plant.
    bool ignoresPlant() const { return _ignorePlantCollision; }
    const std::vector<StreamPoint>& streamPoints() const { return _streamPoints; }
    void AddStreamPoint(const engine::Vector3& pos, const engine::Vector3& velocity);
    // Hands the `count` oldest points (the part past where the plant cut the stream) to `other`,
    // which falls on by itself as a stream no longer fed.
    void SplitOldestInto(WaterTankHoseWaterStream& other, int count);
    // The width the stream was last fed at (its overall width by strength).
    float overallWidth() const { return _overallWidth; }
    // Where along the line (0 the nozzle, 1 the falling tip) the middle width key sits.
    static constexpr float kMiddleWidthAt = 0.6f;
    // Dust bursts raised on the floor of a nearly empty tank (tests and the session's meters).
    int dustBursts() const { return _dustBursts; }

private:
    void UpdateLine(bool fed);
    WaterTankHose* _hose = nullptr;
    std::vector<StreamPoint> _streamPoints;
    float _lastSpawnTime = -1e9f;
    bool _streamed = false;
    bool _hasStreamedAtLeastOnce = false;
    float _impactingOnPlantTime = 0.0f;
    float _maxImpactOnCharacterY = 0.0f;
    // The part cut off past the plant falls through it.
    bool _ignorePlantCollision = false;
    WaterEffect _dustParticles;
    int _dustBursts = 0;
    float _overallWidth = 0.0f;
};

class GAMES_PLANT_LAB_API WaterTankHose : public UpdateManagedBehaviour,
                                          public ISetuppable,
                                          public ITickable,
                                          public ITouchReceiver {
public:
    static constexpr const char* kPressClip = "activate";
    static constexpr const char* kHoldClip = "activeLoop";
    static constexpr const char* kReleaseClip = "deactivate";
    static constexpr int kStreams = 4;

    engine::Ref<engine::Collider> touchCollider;
    engine::Ref<engine::Transform> ropeEnd;
    engine::Ref<engine::Transform> hoseEndTransform;
    engine::Ref<engine::Animation> hoseAnimator;
    engine::Ref<WaterTankHoseRope> rope;
    engine::Ref<WaterTank> waterTank;
    engine::AnimationCurve hoseIntroX, hoseIntroY, hoseIntroZ;
    float followSpeed = 20.0f;
    engine::AnimationCurve hosePullDampCurve;
    float hosePullDampStart = 12.0f;
    float hosePullDampLength = 3.0f;
    engine::AnimationCurve hoseOffsetDueToStreamStrength;
    engine::AnimationCurve waterStreamStrengthBasedOnTime;
    // The stream's overall width by its strength (0..1), and a looping wobble of its width at the
    // nozzle (read at the clock's time modulo the curve's length).
    engine::AnimationCurve waterStreamWidthBasedOnStrength;
    engine::AnimationCurve waterStreamEndWidthAnimation;
    // The stream's width at the nozzle and further on; the falling tip narrows to nothing. A strong
    // stream tapers from the first to the second, a weak one keeps the nozzle's width throughout.
    engine::Vector2 waterStreamStartEndWidth{0.5f, 0.2f};
    float maxStreamStrength = 5.0f;
    int streamPoints = 20;
    float waterPeriod = 0.5f;
    float gravity = -9.8f;
    float waterTankFillFactor = 0.5f;
    engine::Vector3 velocity{0.0f};
    // The first stream's line; the pool's others are copies of it.
    engine::Ref<engine::LineRenderer> streamLine;
    engine::Ref<SAEffect> waterHoseOnClick, waterHoseOffClick, waterHoseOff;
    engine::Ref<SALoop> waterHoseOnLoop, waterSprayPlant;
    std::function<float()> clock;

    // The held nozzle's target height for a finger at y: below hosePullDampStart (12) it meets a
    // growing pull, 12 - 3 x hosePullDampCurve((12 - y) / 3).
    static float DampedPullY(float y, const engine::AnimationCurve& curve, float start = 12.0f, float length = 3.0f);

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    void Step(float dt);
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 2; }

    bool IsImpactingPlant() const;
    bool IsMoving() const;
    bool HasTouch() const { return static_cast<bool>(_panState); }
    bool doingIntro() const { return _doingIntro; }
    void AnimateInteractionClue();
    WaterTankHoseWaterStream* GetAvailableStream();
    WaterTankHoseWaterStream* currentStream() { return _currentWaterStream; }
    float currentStrength() const;
    int streamsInUse() const;
    engine::Vector3 EmissionPoint() const;
    engine::Vector3 NozzleForward() const;
    float Now() const;
    // The plant's collider (null without a plant), for the streams.
    engine::Ref<engine::Collider> PlantCollider() const;
    void OnStreamHitsWater(const engine::Vector3& at, float strength);
    void OnStreamHitsPlant(const engine::Vector3& at, float strength);
    // The plant has cut `stream` with `olderPoints` points past it: they go on as a stream of their
    // own from the pool (kept with the stream when the pool is used up).
    void OnStreamCutDueToImpactOnPlant(WaterTankHoseWaterStream& stream, int olderPoints);
    // How many times a stream was cut so (tests read it).
    int streamCuts() const { return _streamCuts; }
    // The dust bursts of all the streams (tests read it).
    int dustBursts() const;
    // The pool's streams (tests read their lines).
    const WaterTankHoseWaterStream& stream(int i) const { return _streams[std::clamp(i, 0, kStreams - 1)]; }

protected:
    void Destroy() override;

private:
    void Steer(const engine::Vector3& target, float dt);
    void Free(float dt);
    std::shared_ptr<PanState> _panState;
    engine::Plane _plane;
    int _streamCuts = 0;
    WaterTankHoseWaterStream _streams[kStreams];
    WaterTankHoseWaterStream _nullStream;
    WaterTankHoseWaterStream* _currentWaterStream = nullptr;
    engine::Quaternion _localToRopeEndRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _localToRopeEndPos{0.0f};
    engine::Vector3 _ropeLocalPosToHose{0.0f};
    engine::Vector3 _hoseOriginalPosition{0.0f};
    bool _doingIntro = true;
    float _introTime = 0.0f, _introDuration = 0.0f, _playIntroSoundTime = 0.0f;
    bool _introSoundPlayed = false;
    float _pressedTime = 0.0f, _pressedDuration = 1.0f;
    engine::Vector3 _ropeEndVelocity{0.0f};
    engine::Vector3 _velocity{0.0f};
    engine::Vector3 _prevPos{0.0f};
    engine::Ref<SASource> _waterOnLoopSource, _sprayLoopSource;
    WaterEffect _hoseDropletsFx, _streamOnWaterFx, _streamOnCharacterFx;
};

// [SECTION] The plant in the tank ----------------------------------------------------------------------

// What the plant's wetness reads of the station each tick.
struct GAMES_PLANT_LAB_API WaterInfo {
    // The water surface's height, and the plant's feet and collider top.
    float surfaceY = 0.0f;
    float plantY = 0.0f;
    float plantTopY = 0.0f;
    bool streamHitsPlant = false;
    // The tank holds more than its starting level.
    bool aboveStartingLevel = false;
};

// Bubbles out of the plant's mouths while they are under the water: more the longer the plant
// keeps its mouth under (full after TIME_TO_MAX_BUBBLES); a mouth out of the water starts again.
class GAMES_PLANT_LAB_API UnderWaterMouthBubbles {
public:
    static constexpr float TIME_TO_MAX_BUBBLES = 42.0f;
    WaterEffect bubbleParticles;

    // One frame with the water surface's height and the mouths' places.
    void Tick(float dt, float surfaceY, const std::vector<engine::Vector3>& mouths);
    float underWaterTime() const { return _underWaterTime; }
    // Bubble emissions asked for so far (the session's meters and tests read it).
    int emissions() const { return _emissions; }

private:
    float _underWaterTime = 0.0f;
    int _emissions = 0;
};

class GAMES_PLANT_LAB_API CharacterWaterTankController : public CharacterSceneController {
public:
    static constexpr float REQUIRED_TIME_GETTING_SOAKED = 10.0f;

    using CharacterSceneController::Setup;
    void Setup() override;
    void Tick() override;
    void LateTick() override;
    // One tick of the wetness with the frame's time (Tick reads the station).
    void StepWetness(float dt, const WaterInfo& water, float now);
    float EvolutionProgress() const;
    // The plant's reaction to something at position: the wet evolution's build-up when it will
    // evolve from wetness (and no seed is out), else liking or disliking; it stops by itself
    // autoStopInXSeconds after the last call.
    void Animate(bool like, const engine::Vector3& position, float autoStopInXSeconds);
    float wetFactor = 0.0f;
    float lookAtHoseTime() const { return _lookAtHoseTime; }
    // The mouth clip of the last soaking voice (0 before any).
    int lastMouthClip() const { return _lastMouthClip; }
    float tintLevel() const { return _tintLevel; }
    bool gaveWet() const { return _gaveWet; }
    float timeGettingSoaked() const { return _timeGettingSoaked; }
    // Whether the plant evolves from wetness (the plant's own answer; tests may set it).
    std::function<bool()> willEvolveFromWet;
    const UnderWaterMouthBubbles& underWaterBubbles() const { return _underWaterBubbles; }

private:
    WaterInfo ReadStation() const;
    bool WillEvolveFromWet() const;
    void WaterReaction(float dt);
    IWaterTankStation* _station = nullptr;
    UnderWaterMouthBubbles _underWaterBubbles;
    bool _plantLikesWater = false;
    float _tintLevel = 0.0f;
    float _wetEffectStartTime = -1.0f;
    float _wetLoopTime = 0.0f;
    bool _gaveWet = false;
    bool _evolutionChecked = false;
    bool _sinkIsOpen = false;
    float _timeGettingSoaked = 0.0f;
    float _lastVoiceTime = -100.0f;
    float _lookAtHoseTime = 0.0f;
    float _initialLookAtDelay = 0.2f;
    int _lastMouthClip = 0;
};

class GAMES_PLANT_LAB_API WaterTankLocomotion : public LabLocomotion {
public:
    void Setup() override;
    void Tick() override;
    void FixedTick() override;
    bool IsControllingPlant() override;
    void UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) override;
    bool IsSwimming() const;
    // Where a plant of that group floats within its height: algae high (0.8), moss at its base
    // (0), others at their legs' share of the height.
    static float FloatingPoint(int group, float legLength, float height);
    WaterAffectedObject* fakeObject() const { return _fakeObject; }

private:
    void ConfigureFloat();
    engine::Ref<WaterTank> _waterTank;
    WaterAffectedObject* _fakeObject = nullptr;
    bool _configured = false;
    bool _swimming = false;
    float _minimumHeightToBeUnderwater = 0.0f;
};

// Registers the station mechanics' types.
GAMES_PLANT_LAB_API void RegisterWaterTankParts();

} // namespace Gruvio
