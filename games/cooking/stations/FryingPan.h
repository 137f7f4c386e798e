// The frying pan tool: a round pan seen from above, the food in it frying, sliding on its bodies
// under a finger's shake and knocked about by the pan wall, and the butter clock that browns the
// fat and lets the food slide more freely as it melts.
//
// FryingPanController (one per pan scene; the pot's BoilerController derives from it) fries every
// food of the kitchen's active list each frame by frame time / CookingDuration, sizes and places a
// food entering the pan (never wider than the pan, moved off the food already there and kept
// inside the rim), clears the pan for a food that had to shrink, hands each food its per-food part
// (ComponentToAttach) and pushes it toward the middle after the first half second. A finger on
// the pan (touch priority LAST: only one nothing else took) shakes it: the shake push is one
// vector every food and bubble reads. Food hitting the `container` wall jolts the visible pan,
// sounds by its speed toward the rim, and kicks everything in the pan.
//
// FryingFood sits on each food in the pan: its height, tilt, held-food sizzle, landing knock and
// slide model (friction, shake push and wall kicks, off with fresh butter). PanBubbles slides a
// bubble body alike, without the butter. ButterColor is the butter clock: 0 to 1 over TimeToBurn.
//
// Durations and radii read from the scene are checked first: a zero one is logged once and its
// effect taken at its end (a zero CookingDuration cooks at once, a zero TimeToBurn shows burnt
// butter, a zero PanRadius keeps every food at the centre).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/AttachableComponent.h"
#include "games/cooking/food/FoodEnums.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/stations/internal/StationMath.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Brasko {

class FoodController;
class FoodGameObject;
class FoodInstance;
class FoodDrag;
class ParticleHub;
class PoolableTrail;

// The part a pan adds to each food that enters it, with the foods it landed on.
using PanFoodComponent = AttachableComponent;

class GAMES_COOKING_API FryingPanController : public GamesKit::Zuduze::SingleBehaviour<FryingPanController> {
public:
    using CollisionHandler = engine::Event<engine::Vector2>;

    // Scene settings.
    engine::Ref<engine::Transform> PanTransform;
    float PanRadius = 6.0f;
    // The per-food part added to a food that enters (FryingFood in the pan, BoilingFood in the pot).
    Brasko::ComponentToAttach ComponentToAttach;
    engine::Ref<engine::Transform> CollisionRotationPivot;
    float CookingDuration = 5.0f;
    ToolEffect CookingEffect = ToolEffect::FRYING;
    float MaxRotationOnCollision = 1.0f;
    float SpeedForMaxRotation = 20.0f;
    float MinSpeedForFeedback = 20.0f;
    engine::Ref<B2DBody> wallBody;

    // State.
    engine::Ref<FoodController> foodController;
    engine::Vector2 CollisionReactionMovement{0.0f};
    float startTime = 0.0f;
    engine::Vector3 originalCollisionPos{0.0f}, targetPosition{0.0f};
    engine::Quaternion originalCollisionRot{1, 0, 0, 0}, targetRotation{1, 0, 0, 0};
    STTouchRef touch;
    engine::Vector3 prevPos{0.0f};
    bool limitParticles = false;
    // The stuck-food watch: nothing in the pan adds to it (kept inert, as the pan has always been).
    std::set<FoodGameObject*> stuckFood;
    CollisionHandler OnCollision;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool HasTouch() const { return static_cast<bool>(touch); }
    // The held finger's point on z = 0; zero without one.
    engine::Vector3 TouchPos() const;
    engine::Vector2 PanCenter() const;
    // The jolt of the visible pan for a movement at speed v.
    void ReactToMovement(engine::Vector2 speed);
    // p pulled inside the pan: onto the circle of radius PanRadius - radius / 2 when farther out.
    engine::Vector2 SnapPositionToPan(engine::Vector2 p, float radius) const;
    float ComputeFoodSpawnScale(FoodInstance& food);
    engine::Vector3 ComputeFoodSpawnPosition(FoodGameObject& fgo);
    void OnFoodGameObjectSpawned(FoodGameObject& fgo);
    void OnFoodHitsWall(FoodGameObject& fgo, Box2DCollisionLayers collisionType);
    void OnTouchList(const STTouchList& touches);
    // The frying step: frame time / CookingDuration of CookingEffect on every root food on screen.
    void ApplyCookiingEffect(float dt);
    // One frame of the pan: pivot, shake push, frying.
    void Step(float dt);

    // The speed that makes the pan's finger push (MinSpeedForFeedback .. SpeedForMaxRotation by the
    // finger's distance from the centre over PanRadius).
    float PushSpeed(float distance);

protected:
    // A finger landed on the pan (within twice its radius).
    virtual void OnTouch();
    // A food hit the wall at speed v.
    virtual void OnFoodCollision(FoodGameObject& fgo, engine::Vector2 speed);
    // Where the pan's sounds come from.
    void PlayPanEffect(const char* name, float volume);
    Stations::Duration cookingGuard, radiusGuard;
    // The finger's world point on z = 0.
    engine::Vector3 FingerPoint(const STTouch& t) const;

private:
    engine::Routine IntakeCO(engine::WeakRef<FoodGameObject> food);
    std::shared_ptr<int> handlerToken_;
    bool touchRegistered_ = false;
};

class GAMES_COOKING_API FryingFood : public PanFoodComponent {
public:
    // The trail the kitchen's pool lends this food as it comes in (it does nothing further with it).
    engine::Ref<PoolableTrail> trail;
    engine::Ref<engine::Transform> trans;
    engine::Ref<FoodGameObject> fgo;
    engine::Quaternion originalRot{1, 0, 0, 0};
    float baseZ = -10.0f, initialDropZ = -10.0f;
    float startTime = 0.0f;
    engine::Ref<FryingPanController> panController;
    engine::Ref<SALoop> fryingFoodLoop;
    engine::Ref<SASource> fryingFoodLoopSource;
    float fryingVolume = 1.0f;
    engine::Vector3 prevPos{0.0f};
    float prevPhysicsFactor = 0.0f;
    float friction = 4.0f;
    float speedMultiplier = 2.0f;
    engine::Vector2 punctualPanForce{0.0f};
    engine::Vector2 extraSpeed{0.0f};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void ReactToMovement(engine::Vector2 force);
    // The landing spot is cleared once, 0.2 s after the start, when the pan handed over a list.
    bool overlapsHandedOver = false;
    // One frame: height, tilt, held sizzle, landing, clearing the landing spot.
    void Step(float dt);
    // One physics step of the slide model.
    void PhysicsStep(float step, float dt);

private:
    FoodDrag* Drag() const;
    bool subscribed_ = false;
};

class GAMES_COOKING_API PanBubbles : public engine::Component {
public:
    float speedMultiplier = 2.0f;
    float friction = 2.0f;
    engine::Ref<B2DBody> body;
    engine::Ref<FryingPanController> panController;
    engine::Vector2 punctualPanForce{0.0f};
    engine::Vector2 extraSpeed{0.0f};
    bool LimitParticles = false;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void ReactToMovement(engine::Vector2 force) { punctualPanForce = force; }
    void PhysicsStep(float step, float dt);

private:
    bool subscribed_ = false;
};

class GAMES_COOKING_API ButterColor : public GamesKit::Zuduze::SingleBehaviour<ButterColor> {
public:
    engine::Color ButterStartColor{1.0f, 0.93f, 0.55f, 1.0f};
    engine::Color ButterEndColor{0.78f, 0.52f, 0.22f, 1.0f};
    engine::AnimationCurve ButterColorCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float TimeToBurn = 30.0f;
    float LerpTime = 0.0f;
    float timeMultiplier = 0.0f;
    engine::Color Color{1.0f, 0.93f, 0.55f, 1.0f};

    void Start() override;
    void Update() override;
    void Step(float dt);

private:
    Stations::Duration burnGuard_;
};

// The slide model's butter factor: no push with fresh butter, full once the clock is half way.
GAMES_COOKING_API float ButterSlideFactor();

} // namespace Brasko
