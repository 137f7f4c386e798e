// The ghost: the player's character. The child drags it through the rooms with one finger; it
// floats a little above the finger, leans and swooshes as it flies, hides behind furniture (and
// peeks out from behind what covers its "CheckVisibilityArea"), hides in hot spots, passes doors,
// is spotted and greeted by the victims, listens before a victim walks in, boos and eats.
//
// Its animation players run one at a time through "Animating"; when one ends the post-animation
// callback runs (and stays set, so a callback that restarts its animation repeats it). A boo at a
// victim is medium when the ghost is in plain sight and large when it was hidden, behind an
// object or powered up; a boo at the snake is small. Food gives a power-up (plum, soda, chili)
// with its own particles, sounds and large boo, kept until the next large boo.
//
// The container holds the ghost's set-up, its figure (areas, movement, depth, renderers, sounds,
// particles) and its animation players with their runner; each concern of its behaviour is a
// part it owns:
//   set-up, events and the players' runner                           Ghost.cpp, GhostPlayers.cpp
//   GhostDragging   touch, drag, release, bounds, peeking              GhostDragging.h
//   GhostRoomMoves  doors, room switches, the dark attic               GhostRoomMoves.h
//   GhostHiding     hot spots, being spotted, the snake                GhostHiding.h
//   GhostListening  listening for a newcomer, hints                    GhostListening.h
//   GhostBoos       the boos and their follow-ups, the cheer           GhostBoos.h
//   GhostFood       the mouth, eating and power-ups                    GhostFood.h
// The parts reach the ghost's figure and state through the container.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/ghost/GhostBoos.h"
#include "games/ghost_house/ghost/GhostDragging.h"
#include "games/ghost_house/ghost/GhostFood.h"
#include "games/ghost_house/ghost/GhostHiding.h"
#include "games/ghost_house/ghost/GhostListening.h"
#include "games/ghost_house/ghost/GhostRoomMoves.h"
#include "games/ghost_house/house/HouseGhost.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MoveSmooth.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Wispen {

class CBArea;
class TouchInputParser;
class ZoomOnBooCamera;

// The power-ups food gives; NONE is the ghost without one.
enum class FoodType { CHILI = 0, PLUM = 1, SODA = 2, NONE = 3 };

class GAMES_GHOST_HOUSE_API GhostContainer : public HouseGhost {
public:
    using PublicDelegate = std::function<void()>;
    using PublicDelegateWithTouch = std::function<void(const VirtualTouch::VTouchPtr&)>;
    using MasterDelegator = std::function<void()>;

    static inline GhostContainer* instance = nullptr;
    // The ghost is settled and may listen before an automatic spawn.
    static inline bool listenReady = true;
    // The frames are drawn in the rig's pixels, 100 to a unit.
    static constexpr float kFramePixelsToUnits = 0.01f;
    // Forgets the ghost of a game left or restarted, and what it was doing (food in hand too).
    static void ResetStatics();

    // Scene data (the defaults are the game's).
    std::string depthAreaTestName = "DepthArea";
    std::vector<std::string> neverBehindTags;
    float moveSpeed = 5;
    float destinationReachedOffset = 0.5f;
    float scaleOnTouchSpeed = 12;
    engine::Vector3 touchScale{1.12f, 1.12f, 1};
    engine::Vector3 holdScale{1.05f, 1.05f, 1};
    float scaleBounceTime = 0.2f;
    float tiltSpeed = 5, tiltMultiplier = 150, tiltMax = 50;
    float swooshSoundChangeSpeed = 7, swooshVolumeMultiplier = 6;
    engine::Vector2 swooshVolumeRange{0.0f, 0.5f}, swooshPitchRange{0.8f, 1.3f};
    float swooshMoveMultiplier = 0.41f;
    engine::AudioSource* swooshAudioSource = nullptr;
    engine::AudioSource* openMouthAudioSource = nullptr;
    engine::AudioSource* powerUpAudioSource = nullptr;
    engine::AudioSource* effectsAudioSource = nullptr; // one-shot sounds (the creaking door)
    std::vector<engine::Ref<engine::AudioClip>> sodaFlySounds, creakingDoorClips;
    float doorTransitionSpeed = 2;
    float afterFadeDelay = 1;
    float afterSpotDisableButtonDelay = 2;
    float moveOutOfGreetSpeed = 6;
    float onHoldOffsetMax = 1, onHoldOffsetMin = 0.6f;
    float peekOffSet = 0.6f;
    float smallBooInactivateButtonTime = 1;
    float giggleAgainAfterTime = 6;
    float scaredBySnakeSpeed = 2;
    float returnAfterSnakeScareTime = 5;
    std::vector<engine::ParticleSystem*> chiliFloatParticles, plumFloatParticles, soapFloatParticles;
    engine::ParticleSystem* bubbleBurstParticles = nullptr;
    engine::Ref<engine::GameObject> sessionEndTemplate;
    // Insets of the movement bounds from the view's edges (the ghost's origin is at its hem): the
    // drawn figure reaches 1.16 to either side of it and 2.64 above it (a little more while held),
    // so that at any bound the whole ghost is in view.
    float insetLeft = 1.25f, insetRight = 1.25f, insetBottom = 0.8f, insetTop = 2.8f;

    // Notifications for the boo button.
    PublicDelegate FarFromVictim, CloseToVictimAndVisible, CloseToVictimAndHidden;

    float GetTouchOffset() const;
    float fingerOffset() const override { return GetTouchOffset(); }
    void CheckVisibleWhenSpotted() { hiding.CheckVisibleWhenSpotted(); }
    void AnimateIdle();
    void AddScaredVictim(const std::string& victimName) { boos.AddScaredVictim(victimName); }
    void OnEatingStart() { food.OnEatingStart(); }
    bool IsEatReady() const { return food.IsEatReady(); }
    bool IsAnimationBusy() const { return animationBusy; }
    bool IsHidden() const { return isHidden; }
    bool IsListening() const { return listening; }
    bool IsVisible() const;
    bool IsBooing() const { return isBooing; }
    bool IsEating() const { return eating; }
    bool TouchLocked() const;
    DepthHandler* GetDepthHandler() const override { return depthComponent.get(); }
    MoveSmooth* movement() const { return movementComponent.get(); }
    FoodType foodState() const { return foodstate; }
    void SetFoodState(FoodType t) { foodstate = t; }
    const std::vector<std::string>& ScaredVictims() const { return scaredVictims; }
    // The player started last, and the players by their part, for checks.
    const LightAnimationComponent* ActiveAnimator() const { return activeAnimator; }
    const AnimateQueued* Player(const std::string& name) const;
    bool dragged() const { return m_Dragged; }
    bool hidden() const { return isHidden; }
    engine::Vector3 target() const { return movementComponent ? movementComponent->target() : engine::Vector3(0.0f); }
    void PlaceAt(engine::Vector3 p);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // The touch lock (the parser's gesture callbacks are held back while it is set).
    void LockTouch(bool locked);

private:
    friend class GhostBoos;
    friend class GhostFood;
    friend class GhostHiding;
    friend class GhostListening;
    friend class GhostDragging;
    friend class GhostRoomMoves;

    // Set-up and events.
    void AddListeners();
    void SetTouchCallbacks();
    void UpdateScareArea();
    void SessionEnd();
    engine::Routine Delayed(float seconds, std::function<void()> then);

    // The animation players and their runner.
    void BuildPlayers();
    std::unique_ptr<AnimateQueued> MakePlayer(const AnimationNames& set) const;
    std::unique_ptr<AnimateQueued> TestLoadAnim(const AnimationNames& set, const std::vector<std::string>& names);
    void StartAnimationCoroutine(AnimateQueued* player, bool broadcast);
    engine::Routine Animating(float seconds);
    engine::Routine Giggle();
    void PlayMoveSound();
    void OnChangeHorizontalDirection(MoveSmooth::HorizontalDirection direction);
    bool IsActive(const AnimateQueued* p) const { return p && activeAnimator == p; }

    TouchInputParser* touchInputParser = nullptr;
    std::unique_ptr<MoveSmooth> movementComponent;
    std::unique_ptr<DepthHandler> depthComponent;
    std::unique_ptr<ScaleOnTouch> scaleOnTouch;
    std::unique_ptr<TiltFromMove> tiltGhost;
    std::unique_ptr<MovementSound> ghostMoveSound;
    std::unique_ptr<MoveToTransform> moveToDoor;
    std::unique_ptr<DisableRenderers> hideGhost;
    std::unique_ptr<EnableRenderers> showGhost;
    std::unique_ptr<ContainsCBArea> containsScareRect;
    std::unique_ptr<AnimateMoveSmooth> flyAnimator;
    std::unique_ptr<AnimateQueued> idleAnimator, giggleAnimator, booSmallAnimator, booMediumAnimator, booBigAnimator,
        spottedAnimator, successAnimator, openMouthAnimatorStart, openMouthAnimatorLoop, afterMediumBooAnimator,
        afterBigBooAnimator, eatPlumAnimator, eatChiliAnimator, eatSodaAnimator, plumBooAnimator, chiliBooAnimator,
        soapBooAnimator, listenAnimator, listenEndAnimator;
    LightAnimationComponent* activeAnimator = nullptr;
    MasterDelegator PostAnimationDelegate;
    CBArea* checkVisibilityArea = nullptr;
    ZoomOnBooCamera* zoomComponent = nullptr;
    engine::Vector3 defaultScale{1.0f};
    engine::Ref<GhostAnimations> ghostAnimInstance;
    std::map<FoodType, std::vector<engine::ParticleSystem*>*> floatParticlesDictionary;
    std::map<FoodType, AnimateQueued*> booAnimatorDictionary;
    FoodType foodstate = FoodType::NONE;
    bool isHidden = false;
    bool hintDisplayQueued = false;
    bool wasVisibleLastFrame = false;
    float timeSinceGiggle = 1000;
    bool hasClimibingVictimListener = false, hasLeftScreenListener = false;
    bool isBooing = false;
    bool displayedHelp = false;
    bool eating = false;
    std::vector<std::string> scaredVictims;
    bool hasSetupAnimsOnce = false;
    bool animationBusy = false;
    bool m_SetUp = false;
    bool m_AwaitingStartRoom = false; // set up before any room was active
    bool m_Dragged = false;
    // Spotted and held until the greeting ends (PostSpot lets go).
    bool m_Greeted = false;
    bool m_AnimationCut = false; // put away in the middle of an animation
    int m_Nearness = -1;         // the last notification: 0 far, 1 close and visible, 2 close and hidden
    void NotifyNearness();

    // The parts, one concern each.
    GhostDragging dragging{*this};
    GhostRoomMoves roomMoves{*this};
    GhostHiding hiding{*this};
    GhostListening listenAndHint{*this};
    GhostBoos boos{*this};
    GhostFood food{*this};
};

} // namespace Wispen
