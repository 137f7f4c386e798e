// VictimContainer: one of the people of the house (the old man, the woman, the teenager, the
// twins, the boy). The spawner creates it and lets it walk in through a door; it idles, strolls
// between the room's edges, walks to the objects that lure it and back out along their spots,
// grows nervous from distinct frights, greets the ghost its light spots, jumps at a visible boo,
// and at a hidden boo (or a splash) gives a large scare and runs out through a door. A ghost that
// follows finds it running on through the corridors, panting or walking in; the third time it
// runs off for good. Everything it does is an animation run by its runner, with an action for
// the end of each; the animations come from its own cache (VictimAnimations).
//
// It talks to the ghost, the house's objects, the cameras and the boo button through the game's
// messenger; every listener it adds is its own and goes with it.
//
// The container holds the victim's set-up, its figure (areas, animators, movers, touch) and the
// runner of its animations; each concern of its behaviour is a part it owns, with the state that
// concern keeps:
//   VictimMovement   walks and runs, idling, strolls, lures and the way back   VictimMovement.h
//   VictimScares     nervousness, scares, the run out, greetings, panting        VictimScares.h
//   VictimRoomMoves  walking in, leaving the screen, corridors, running off     VictimRoomMoves.h
//   VictimHints      the child's hints and the attic's tutorial walk            VictimHints.h
// The parts reach the victim's figure through the container; the interface below forwards to them.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/victims/Move.h"
#include "games/ghost_house/victims/VictimAnimations.h"
#include "games/ghost_house/victims/VictimHints.h"
#include "games/ghost_house/victims/VictimMovement.h"
#include "games/ghost_house/victims/VictimRoomMoves.h"
#include "games/ghost_house/victims/VictimScares.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Wispen {

class CBArea;
class DepthHandler;
class DoorContainer;
class GhostContainer;
class InteractiveObjectContainer;
class LureContainer;
class PathFinder;
class PathPoint;
class TouchInputParser;
class VictimLightAnimatorContainer;

enum class VictimState {
    DEFAULT = 0,
    SITTING = 1,
    SUPER_SCARED = 2,
    OFF_SCREEN = 3,
    GREETING = 4,
    SLEEPING = 5,
    WALKING_IN = 6,
    WASHING_HANDS = 7,
    PANTING = 8,
};

// The victims' own event names (beside the shared, the ghost's and the house's).
namespace VictimEvents {
inline constexpr const char* GhostSpotted = "Ghost Spotted";
inline constexpr const char* AfterSpotted = "AfterSpotted";
inline constexpr const char* SmallBooFinished = "SmallBooFinished";
inline constexpr const char* AfterScare = "AfterScare";
inline constexpr const char* VisibleBigBoo = "VisibleBigBoo";
inline constexpr const char* HiddenBigBoo = "HiddenBigBoo";
inline constexpr const char* SplashVictim = "SplashVictim";
inline constexpr const char* GetNervous = "GetNervous";
inline constexpr const char* Lure = "Lure";
inline constexpr const char* SlowLure = "SlowLure";
inline constexpr const char* StopLure = "StopLure";
inline constexpr const char* StopVictim = "StopVictim";
inline constexpr const char* ZoomReset = "ZoomReset";
inline constexpr const char* GhostInTutorialHotspot = "GhostInTutorialHotspot";
inline constexpr const char* VictimCompletelySpawned = "VictimCompletelySpawned";
inline constexpr const char* DisplayHint = "DisplayHint";
inline constexpr const char* GiveHelp = "GiveHelp";
inline constexpr const char* StopHeartBeat = "StopHeartBeat";
inline constexpr const char* StartHeartBeat = "StartHeartBeat";
inline constexpr const char* PlayingScaredLarge = "PlayingScaredLarge";
inline constexpr const char* WakeUp = "WakeUp";
inline constexpr const char* Scared = "Scared";
inline constexpr const char* StartRunningOut = "StartRunningOut";
inline constexpr const char* SpotPosition = "SpotPosition";
inline constexpr const char* PostSpotPosition = "PostSpotPosition";
} // namespace VictimEvents

class GAMES_GHOST_HOUSE_API VictimContainer : public Container {
public:
    using VictimContainerDelegate = std::function<void()>;
    using VictimContainerDelegateFloat = std::function<void(float)>;

    VictimContainer();
    VictimContainer(const VictimContainer& other);
    ~VictimContainer() override;

    // [SECTION] Editor values (defaults are the game's)
    int helperTimer = 10;
    bool forbidWalkAnimations = false;
    std::string depthAreaTestName = "DepthArea";
    std::vector<std::string> neverBehindTags;
    float beforeRiseDelay = 1;
    float walkSpeedXMultiplier = 1, walkSpeedYMultiplier = 1;
    float runSpeedXMultiplier = 1, runSpeedYMultiplier = 1;
    float rockingHorseOffset = 0;
    float pantingChance = 1;
    float enterRoomOffset = 2;
    engine::Transform* greetPositionLeft = nullptr;
    engine::Transform* greetPositionRight = nullptr;
    engine::Transform* instructionAnimatorTransform = nullptr;
    std::vector<engine::Ref<engine::AudioClip>> intentSounds;
    std::string edgeLeftTag = "VictimEdgeLeft", edgeRightTag = "VictimEdgeRight", spawnPointTag = "VictimSpawnPoint";
    float bigScareDelay = 0.5f;
    float mediumScareDelay = 0.2f;
    float lureSpeedMultiplier = 1;
    engine::Ref<engine::GameObject> runOutTemplate;
    int nervosityPoints = 2;
    std::string standAreaName = "StandArea", sitNormalAreaName = "SitArea", sitSideAreaName = "SitSideArea",
                sleepAreaName = "SleepArea";
    engine::ParticleSystem* sweatParticles = nullptr;
    engine::ParticleSystem* reactParticles = nullptr;

    // The heartbeat of the boo button follows these.
    VictimContainerDelegate OnNervousDelegate, OnCalmDelegate;
    VictimContainerDelegate PostAnimationDelegate, DelayDelegate;
    VictimContainerDelegateFloat PreAnimationDelegate;

    // Run for the whole app (never reset).
    static inline bool displayedHelp = false;
    static inline bool displayedSecondHelp = false;
    static inline bool booedOnce = false;
    // How a run-out figure is started at a door (the house's run-out animator fills it in):
    // the figure, the door, the run speed (house units a second), the running animation's name and the victim's name.
    static inline std::function<void(engine::GameObject&, DoorContainer&, float, const std::string&,
                                     const std::string&)>
        startRunOut;
    // The climbing victim of the attic takes the first "RunningAway" body (the attic's object fills it in).
    static inline std::function<void(const MeshAnimationAsset*)> giveClimbingVictimAnimation;

    // [SECTION] Interface
    bool IsRunningOutFromRoom() const { return state == VictimState::SUPER_SCARED || state == VictimState::OFF_SCREEN; }
    void WalkIn(engine::Vector3 spawnerPos) { roomMoves.WalkIn(spawnerPos); }
    void ResetVictim() { roomMoves.ResetVictim(); }
    bool IsNervous() const { return scares.nervous; }
    void InjectAnimationToLoadAsync(const std::string& name) { anims.InjectAnimationToLoadAsync(name); }
    void InjectAnimationToLoadAsync(const std::vector<std::string>& names) { anims.InjectAnimationToLoadAsync(names); }
    void LoadNewRoomSpecificAnims() { anims.LoadNewRoomSpecificAnims(); }

    // For the house's objects and for checks.
    VictimState State() const { return state; }
    void SetState(VictimState s) { state = s; }
    const std::string& VictimName() const { return victimName; }
    VictimAnimations& Animations() { return anims; }
    LightAnimationComponent* ActiveAnimator() const { return activeAnimator.get(); }
    Move* walkMover() const { return walk.get(); }
    Move* runMover() const { return run.get(); }
    Move* backTrackMover() const { return backTrack.get(); }
    StoreTransforms& LureStore() { return movement.storeLureObjects; }
    const std::vector<engine::Vector2>& BackTrackPositions() const { return movement.backTrackPositions; }
    VictimLightAnimatorContainer* LightTrigger() const { return lightAnimationContainer; }
    TouchInputParser* TouchParser() const { return touchInputParser; }
    int ChasedToNewRoomCount() const { return roomMoves.chasedToNewRoomCount; }
    bool StoppedByZoom() const { return stoppedByZoom; }
    bool StartSequenceDone() const { return startDone; }
    const std::string& GoingToRoomName() const { return roomMoves.goingToRoomName; }
    float DistanceToGhost() const { return scares.distanceToGhost; }

    // The runner.
    void StartAnimationCoroutine(const std::shared_ptr<LightAnimationComponent>& animator, float customTime);
    void SetUpAnimationCoroutine(float time);
    void StopAnimation();
    void StartDelay(float seconds);

    // Movement and lures (also used by the house's objects).
    void TryIdle() { movement.TryIdle(); }
    void CheckAssetBundleFinishedThenLure() { movement.CheckAssetBundleFinishedThenLure(); }
    void CheckLureObjects() { movement.CheckLureObjects(); }
    void WalkToDestination(engine::Vector2 destination) { movement.WalkToDestination(destination); }
    void StopMoving() { movement.StopMoving(); }
    void StopMovingIfMoving() { movement.StopMovingIfMoving(); }
    void QueueInteractAnimations(InteractiveObjectContainer* object) { movement.QueueInteractAnimations(object); }
    void ShiftLightDepth(bool behind);
    void SetTouchArea(CBArea* area);
    CBArea* StandArea() const { return standArea; }

    // Scares.
    void GetNervous(engine::Transform* scareSource, int scareLevel) { scares.GetNervous(scareSource, scareLevel); }
    void OnCloseVisibleBoo() { scares.OnCloseVisibleBoo(); }
    void OnHiddenBoo() { scares.OnHiddenBoo(); }
    void AnimateGreetGhost() { scares.AnimateGreetGhost(); }
    void AnimateNormalRoomPanting() { scares.AnimateNormalRoomPanting(); }
    void ResetNervousity() { scares.ResetNervousity(); }

    // Engine calls.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class VictimHints;
    friend class VictimMovement;
    friend class VictimRoomMoves;
    friend class VictimScares;

    // Set-up, touch and the runner.
    engine::Routine StartSequence();
    void SetupBasics();
    void BuildMovers();
    void GetTouchInputParser();
    void OnRelease();
    void EnableTouch();
    void DisableTouch();
    engine::Routine Animating(float delay);
    engine::Routine Delay(float seconds);
    void StopCompletely();
    void ResumeAfterStop();
    bool IsBodyVisible() const;
    bool ActiveRoomHasPathPoints() const;
    void AddListeners();

    VictimAnimations anims;
    std::shared_ptr<LightAnimationComponent> activeAnimator;
    std::unique_ptr<PathFinder> pathFinder;
    GhostContainer* ghostContainer = nullptr;
    std::unique_ptr<Move> walk, backTrack, run;
    // In house units per second: the victim's table speeds, scaled (set as its start begins).
    float walkSpeedX = 1, walkSpeedY = 1, runSpeedX = 4, runSpeedY = 1;
    // The edges of the room the victim strolls in; looked up again once the room they belonged to
    // is gone (a victim chased into another room outlives the first room's objects).
    engine::Ref<engine::Transform> edgeLeft, edgeRight;
    bool FindRoomEdges();
    bool stoppedByZoom = false;
    bool inTutorialHotspotMessageAssigned = false;
    VictimLightAnimatorContainer* lightAnimationContainer = nullptr;
    VictimState state = VictimState::DEFAULT;
    std::vector<std::string> messagesForEnableTouch{"SmallBooFinished", "AfterScare", "AfterSpotted", "Switched Room"};
    engine::Transform* matchingAnimatorLightTransform = nullptr;
    float defaultY = 0;
    TouchInputParser* touchInputParser = nullptr;
    CBArea* standArea = nullptr;
    CBArea* sitNormalArea = nullptr;
    CBArea* sitSideArea = nullptr;
    CBArea* sleepArea = nullptr;
    CBArea* scareArea = nullptr;
    engine::Renderer* outsideViewRenderer = nullptr;
    engine::AudioSource* sitAudio = nullptr;
    float noWalkAnimSpeedMultiplier = 0.6f;
    std::string victimName;
    VictimState testState = VictimState::DEFAULT;
    std::map<engine::Renderer*, bool> rendererDictionary;
    std::unique_ptr<DepthHandler> depthComponent;
    bool startDone = false;

    // The parts, one concern each.
    VictimMovement movement{*this};
    VictimScares scares{*this};
    VictimRoomMoves roomMoves{*this};
    VictimHints hints{*this};
};

} // namespace Wispen
