// FoodGameObject: the scene component of one food tree. It sits on the object the food controller
// makes for the tree's root piece, next to the food's body, shape, drag handler, shadow and main
// box collider; every other piece of the tree owns an extra box collider here, which this
// component maps back to its piece.
//
// Beyond physics a food can float (led to a target by a tray spot, the shelf, the oven or a tool
// button), pulse while it is about to stick, be eaten (moved into the mouth and shrunk away), fall
// off the table (destroyed 10 below the ground), shrink into a tool button and pop when chosen.
// Hot food smokes and cools. It draws its tree when the food controller asks, after every frame.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodBodies.h"
#include "games/cooking/food/FoodInstance.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class Renderer;
} // namespace engine

namespace Brasko {

class FoodController;
struct FoodSlicerOutput;

// What the food object needs of its drag handler; the drag component derives from it.
class GAMES_COOKING_API FoodDragBase : public engine::Component {
public:
    virtual engine::Vector2 LinearVelocity() const { return {0.0f, 0.0f}; }
    // The grip offset and its rotation in degrees, while held.
    virtual engine::Vector2 CurrentOffset() const { return {0.0f, 0.0f}; }
    virtual float CurrentOffsetRotation() const { return 0.0f; }
    virtual bool IsLookingForAttachment() const { return false; }
    virtual void OnCollidingWithFood(B2Handle own, B2Handle other) {}
    virtual bool HoldsTouch() const { return false; }
    virtual bool HoldsAllTouches() const { return false; }
    virtual void OnTouchPress(const GamesKit::Zuduze::STTouchRef& touch, engine::Collider* hit) {}
    virtual void ReleaseTouch(bool forget) {}
    // Falling food: both fingers and the joint go, and the drag stays off.
    virtual void DisableDrag() { SetEnabled(false); }
    bool ignoreAttaching = false;
};

class GAMES_COOKING_API FoodGameObject : public engine::Component {
public:
    FoodGameObject() = default;
    FoodGameObject(const FoodGameObject& other);

    std::shared_ptr<FoodInstance> Instance;
    engine::Ref<FoodBody> body;
    engine::Ref<FoodShape> shape;
    engine::Ref<FoodDragBase> drag;
    engine::Ref<engine::BoxCollider> colBox;
    engine::Ref<FoodShadow> shadow;
    engine::Vector3 Scale{1.0f};
    engine::Ref<engine::Renderer> TrayShadowRenderer;
    bool started = false;
    bool floating = false;
    bool falling = false;
    bool eating = false;
    bool attaching = false;
    float TestRadius = 1.5f;
    engine::Vector3 floatPos{0.0f};
    engine::Vector3 floatPosTarget{0.0f};
    float floatRot = 0.0f;
    float floatRotTarget = 0.0f;
    float startTime = 0.0f;
    float stuckTime = 0.0f, lastStuckCheck = 0.0f, lastCollisionSound = 0.0f;
    int stuckTimes = 0;
    float physicsFactor = 0.0f;
    engine::Vector3 eatPos{0.0f};
    float eatTime = 0.0f;
    engine::Vector3 eatStartPos{0.0f}, eatStartScale{0.0f};
    bool destroying = false;
    float zPosition = 0.0f;
    engine::Vector3 renderScale{1.0f};
    float attachScale = 1.0f;
    int LastRenderQueue = 0;
    float CoolDownVelocity = 10.0f;
    engine::Vector3 floatOffset{0.0f};
    bool frozen = false;
    bool shrinking = false;
    engine::Vector3 toolPosition{0.0f};

    // Raised when a cut of this food has been resolved: the cut's world plane and the result.
    std::vector<std::function<void(const engine::Plane&, const FoodSlicerOutput&)>> OnCut;
    // Raised when a link of this food's tree has been pulled apart.
    std::vector<std::function<void()>> OnPinch;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Builds the food's physics and colliders for its root piece.
    void Init(std::shared_ptr<FoodInstance> piece, const engine::Vector3& scale, bool quickInit, B2Handle newBody,
              bool fromKnownPosition, int layer);
    // Draws the tree; the counter rises (falling and floating food draws at the top queue).
    void Render(int& queue);
    void RecomputeBounds();
    engine::Ref<engine::BoxCollider> AddBoxCollider(FoodInstance& piece);
    void RemoveBoxCollider(FoodInstance& piece);
    FoodInstance* FindFoodInstanceForCollider(const engine::Collider* c) const;
    FoodInstance* FindFoodInstanceForColliderIncludeTrash(const engine::Collider* c) const;
    FoodInstance* GetFoodInstanceByPosition(float x, float y) const;
    engine::Vector3 GetCenter() const;
    engine::Vector3 GetCenterInWorld() const;
    void StartFloat(int layer);
    void FloatTo(const engine::Vector3& p);
    void StopFloat();
    void Freeze();
    void FallDown();
    float EatUp(const engine::Vector3& eatPosition);
    bool Eatable() const { return !attaching && !destroying; }
    bool IsInteractable() const { return !eating && !destroying && !falling && !floating; }
    void Shrink(const engine::Vector3& p);
    void SelectPop();
    void StartAttach();
    void ConfirmAttach();
    void CancelAttach(bool withSound);
    void IgnoreAttaching();
    bool IsAttachable() const;
    bool CheckValidObject();
    void PushBody(const engine::Vector2& force);
    void PushBodyAtPoint(const engine::Vector2& point, const engine::Vector2& force);
    bool SphereCastTest(const engine::Ray& ray, float radius) const;
    void OnCutResolved(const engine::Plane& cut, const FoodSlicerOutput& output);
    void OnPinchResolved();
    // The native body, or null.
    B2Handle NativeBody() const { return body ? body->body : nullptr; }
    // The number of extra box colliders mapped to pieces.
    size_t MappedColliderCount() const { return colliderToFoodInstance_.size(); }

private:
    void SetUp();
    engine::Matrix4x4 RenderMatrix() const;
    // The pieces are held by their tree's links, not by this object: a tree let go of (the kitchen
    // closing, a food dropped for good) frees them while their colliders are still here.
    std::unordered_map<const engine::Collider*, std::weak_ptr<FoodInstance>> colliderToFoodInstance_;
};

} // namespace Brasko
