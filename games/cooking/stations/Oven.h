// The oven, tool scene "Tools/Oven": an oven seen from the front with a door (Hatch) hinged at its
// foot, 0 degrees shut and 78.5 fully open; and the egg clock on it.
//
// OvenController (one) takes a finger on the door's collider. A short press (under 0.2 s, no
// drag) toggles the door and locks door fingers for 0.2 s; a drag moves the door DragPower degrees
// per unit (down the screen opens) and, let go, the door runs on along the open or the close curve
// from where it is, toward the side of the last drag. The oven is closed (lit, shimmering, baking
// every root food by dt / CookingDuration) once the door comes within 15 degrees of shut after an
// upward move, and open again once it leaves 1 degree after a downward one. IsClosed() is wider:
// the door more than 10 degrees from fully open; food dropped in then drives the door open. It
// starts open, its door swinging from 55 degrees past shut to open (passing shut without
// closing). Food entering is fitted to the oven's inner size and kept between its walls.
//
// EggClock winds up as the oven closes (its wind-up clip played at 1 / (the wind sound's length x
// 1.7)), counts down for the countdown clip's length x EggClockTime with the ticking loop, and rings; opening the door
// during the wind-up winds it back silently, during the countdown runs it out ten times faster
// without ringing. A zero EggClockTime is logged once and the countdown is taken at its end (it
// rings at once); a wind sound without length likewise skips the wind-up.
//
// OvenFood lets a food float while held behind a closed door; as it has always been, no food is
// given one (the oven's spawn handler does not add it), so it stays inert.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/stations/StationTime.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class EggClock;

class GAMES_COOKING_API OvenController : public GamesKit::Zuduze::SingleBehaviour<OvenController> {
public:
    static constexpr float CLOSED_ROTATION = 0.0f;
    static constexpr float OPEN_ROTATION = 78.5f;
    enum class Direction { Up = 0, Down = 1, None = 2 };

    engine::Ref<engine::Transform> Hatch;
    engine::Ref<engine::Collider> HatchCollider;
    float CookingDuration = 5.0f;
    float DragPower = 12.0f;
    engine::Ref<engine::GameObject> LightObject, DarkObject, OvenLightAnimationObject;
    engine::Ref<engine::ParticleSystem> HeatParticleSystem;
    engine::Ref<engine::Transform> FoodSpawnerTransform, OvenRoof, OvenLeftWall, OvenRightWall, OvenFloor;
    engine::Ref<engine::Transform> EggClockTransform;
    float OvenHeight = 4.0f, OvenWidth = 7.0f;
    engine::AnimationCurve OvenOpenCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.7f, 1.0f);
    engine::AnimationCurve OvenCloseCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f);
    // Whether condiments of the tray are out in the kitchen (the tray fills it; none: never).
    static inline std::function<bool()> CondimentsOut;

    engine::Event<> OnOvenClose, OnOvenOpen;

    // State.
    STTouchRef touch;
    float doorAngle = -55.0f; // the door's local x angle, signed
    float targetRotation = 78.5f;
    engine::Vector3 touchLastPos{0.0f};
    float str = 0.0f;
    Direction direction = Direction::Down, prevDirection = Direction::Down;
    bool isClosed = false;
    float tapTimer = 0.0f;
    float foodSizeWidth = 0.0f, foodSizeHeight = 0.0f, scale = 1.0f;
    float startTime = 0.0f;
    bool touchLocked = false;
    float unlockAt = -1.0f;
    const engine::AnimationCurve* currentCurve = nullptr;
    float originalXRot = 0.0f;
    float animateDoorTime = 0.0f;
    float startingAnimationRot = 0.0f;
    float maxAnimationTime = 0.7f;
    float targetRotationX = 0.0f;
    EggClock* eggClock = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsClosed() const;
    void ForceOpen();
    void ForceRelease();
    float ComputeFoodSpawnScale(FoodInstance* food);
    engine::Vector3 ComputeSpawnPosition(FoodGameObject& fgo);
    void OnFoodGameObjectSpawned(FoodGameObject& fgo);
    void OnFoodRelease(FoodGameObject& fgo);
    void OnTouch(const STTouchList& touches);
    void OnRelease();
    // A quick press and release on the door, as the touch step takes one.
    void Tap();
    // One frame of the door and the bake (Update's body).
    void Step(float dt);

private:
    void Close();
    void Open();
    void ApplyDoor();
    bool registered_ = false;
    DurationGuard cookGuard_;
};

class GAMES_COOKING_API EggClock : public engine::Component {
public:
    enum class Phase { Idle, Winding, CountingDown, Ringing, WindingBack, RunningOut };
    std::string StartClip = "EggClockStart", CountDownClip = "EggClockCountDown", RingClip = "EggClockRing";
    float EggClockTime = 1.0f;
    engine::Event<> RingDelegate;
    bool playTickingNoise = false;
    engine::Ref<SASource> tickingNoiseSource, clockWindSource;
    std::string activeClip;
    Phase phase = Phase::Idle;
    int rings = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnOvenClose();
    void OnOvenOpen();
    void Ring();
    void AnimateCountDown();

private:
    engine::Animation* Clips() const;
    void StartAnimation(const std::string& clip, float speed);
    float ClipLength(const std::string& clip) const;
    std::function<void()> after_;
    float afterAt_ = 0.0f;
    float clipStartedAt_ = 0.0f, clipSpeed_ = 1.0f;
    bool subscribed_ = false;
    DurationGuard timeGuard_, windGuard_;
};

// Kept as it has always been: no food is given this component.
class GAMES_COOKING_API OvenFood : public engine::Component {
public:
    bool floating = false;
    void Update() override;
};

} // namespace Brasko
