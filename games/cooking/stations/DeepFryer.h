// The deep fryer, tool scene "Tools/DeepFryer": a basket over a pot of oil, seen from above.
//
// FryerHeat is the oil's heat model: heating progress grows with the physics step while the
// basket is down and falls at HeatDownRate of that while it is up, within [0, HeatUpTime]; the
// heat is MinimumHeat + HeatCurve(progress) x (1 - MinimumHeat). With the defaults the oil heats
// fully in 0.5 s of lowered basket and cools back in 1 s. Food fries only above heat 0.8 with the
// basket down. A HeatUpTime that cannot divide is logged once and taken at its end: the oil is
// fully hot while the basket is down and cold while it is up.
//
// DeepFryerController (one) runs the heat in the physics steps, and in the frames deep-fries every
// root food on screen by dt / CookingDuration, plays the smoke above hot oil and the oil, heater
// and food loops, places entering food inside the basket (never shrunk) and throws it in at 10 to
// 25 units per second, and sounds food hitting the basket wall. While the basket is up the tool
// root takes the basket's air friction, while down the values it had at the start. Seen from
// above, nothing falls while the fryer is shown: the world's gravity is off until it goes.
//
// DeepFryerBasket (one) is taken by a finger on its small collider: a drag of more than 2 units
// sets it up (finger moved up) or down, a tap of less than 0.2 s flips it; held, it changes as it
// passes a fifth of its travel. Only releases sound, at most every 0.5 s, and in this pairing as
// it has always been: LowerDeepFryerBasket as the basket rises, LiftDeepFryerBasket as it sinks.
// Its height is the tool root's GroundDepth and the game camera's depth offset.
//
// DeepFryingFood rides with the basket, tilts with its motion in the oil, fizzes in hot oil
// (DeepFryerBubbels, thinned by frame number) and drips for a moment after (DeepFryerDripping),
// and sounds its landing: FoodHitsOil in a lifted basket, FoodHitsBasket in a lowered one (as
// written). The heater buzzes, the meter's needle follows the heat, the oil's surface waves.
// The fryer keeps the pan's stuck-food set, which nothing fills.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/stations/StationTime.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace engine {
class Collider;
class Mesh;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class DeepFryerBasket;

struct GAMES_COOKING_API FryerHeat {
    float MinimumHeat = 0.2f;
    float HeatUpTime = 0.5f;
    float HeatDownRate = 0.5f;
    engine::AnimationCurve HeatCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float OnTimer = 0.0f;
    float HeatPercent = 0.2f;
    bool lastDown = false;
    DurationGuard guard;

    // One physics step of heating (basket down) or cooling (up).
    void Step(float stepLength, bool basketDown);
    static bool Fries(float heat, bool basketDown) { return basketDown && heat > 0.8f; }
};

// A basket's release: the state it takes (none: nothing changes) and whether that sounds.
struct BasketRelease {
    std::optional<bool> stateUp;
    bool sound = false;
};
// dy: the finger's start y minus its release y (world units); held: seconds since it was taken.
GAMES_COOKING_API BasketRelease DecideBasketRelease(float dy, float held, bool stateUp);
// The sound of a release that left the basket up (true) or down, as it has always been paired.
GAMES_COOKING_API const char* BasketReleaseSound(bool nowUp);

class GAMES_COOKING_API DeepFryerController : public GamesKit::Zuduze::SingleBehaviour<DeepFryerController> {
public:
    FryerHeat heat;
    float CookingDuration = 0.5f;
    engine::Ref<engine::ParticleSystem> Smoke;
    float basketAirRotationFriction = 2.0f, basketAirFriction = 1.0f, basketAirRotationFrictionThreshold = 0.2f,
          basketAirFrictionThreshold = 0.1f;
    float orgAirRotationFriction = 2.0f, orgAirFriction = 1.0f, orgAirRotationFrictionThreshold = 0.2f,
          orgAirFrictionThreshold = 0.1f;
    engine::Ref<engine::Transform> PanTransform;
    float PanRadius = 2.0f;
    engine::Event<engine::Vector2> OnCollision;
    float DeepFryingLoopVolume = 1.0f, DeepFryingFoodLoopVolume = 1.0f;
    // As in the pan: never filled.
    std::unordered_set<FoodGameObject*> stuckFood;
    engine::Ref<SASource> fryingLoopSource, electricalHumingSource, deepFryingFoodLoopSource;
    // The food fried this frame (for the eye and the tests).
    int friedThisFrame = 0;

    float HeatPercent() const { return heat.HeatPercent; }
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void SwitchState(bool stateUp);
    engine::Vector3 ComputeFoodSpawnPosition(FoodGameObject& fgo);
    void OnFoodGameObjectSpawned(FoodGameObject& fgo);
    void OnFoodHitsWall(FoodGameObject& fgo, Box2DCollisionLayers layer);
    virtual void OnFoodCollision(FoodGameObject& fgo, engine::Vector2 speed);

private:
    DeepFryerBasket* Basket() const;
    bool registered_ = false;
    bool gravitySaved_ = false;
    engine::Vector2 savedGravity_{0.0f};
    DurationGuard cookGuard_;
};

class GAMES_COOKING_API DeepFryerBasket : public GamesKit::Zuduze::SingleBehaviour<DeepFryerBasket> {
public:
    STTouchRef touch;
    engine::Ref<engine::Collider> SmallCollider;
    engine::Vector3 orgPos{0.0f}, upPos{0.0f};
    bool StateUp = true;
    float GroundOffset = -8.0f;
    engine::Vector3 touchOrgPos{0.0f}, grabPos{0.0f};
    float tapTimer = 0.0f;
    float lastEffectPlayed = -1000.0f;
    // The sound the last release played (empty: none), for the eye and the tests.
    std::string lastReleaseSound;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);
    void OnRelease(bool sound);
    // Sets the state as a finger's release would (the session's and the tests' way in).
    void Release(float dy, float held);

private:
    bool registered_ = false;
};

class GAMES_COOKING_API DeepFryingFood : public engine::Component {
public:
    engine::Quaternion originalRot{1.0f, 0.0f, 0.0f, 0.0f};
    float baseZ = -10.0f, initialDropZ = -10.0f;
    float startTime = 0.0f;
    float prevPhysicsFactor = 0.0f;
    float posZ = 0.0f;
    float lastFryedTime = -1000.0f, dryTime = 0.0f;
    int frameNum = 0;
    int bubbles = 0; // particles fizzed (for the eye and the tests)

    void Start() override;
    void Update() override;

private:
    void Step();
    bool started_ = false;
};

class GAMES_COOKING_API DeepFryerHeater : public engine::Component {
public:
    engine::Vector3 orgPos{0.0f};
    float OnTimer = 0.0f;
    void Start() override;
    void Update() override;
};

class GAMES_COOKING_API DeepFryerMeter : public engine::Component {
public:
    engine::Vector3 orgRot{0.0f};
    void Start() override;
    void Update() override;
};

class GAMES_COOKING_API FryerOil : public engine::Component {
public:
    engine::Color BaseColor{0.93f, 0.72f, 0.25f, 1.0f};
    float MaxWaveHeight = 1.0f;
    float MaxTimeSpeed = 5.0f;
    float t = 0.0f;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Mesh> mesh_;
    std::vector<engine::Vector3> rest_;
};

} // namespace Brasko
