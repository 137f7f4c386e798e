// One item of the fridge: a food shown in its slot that is not a kitchen food yet (FridgeFood, the
// food and its drawing with a jelly wobble while dragged) and its touch (FridgeDragable).
//
// A press is LIMITED at first: a mostly vertical move hands the finger to the fridge's scrolling,
// a sideways move of more than 1, a 0.2 s hold or leaving the fridge makes it FULL (the item
// follows the finger). A quick tap, or a release after a sideways flick, takes the food out with a
// small random throw and shuts the fridge; an item carried past the fridge's right edge becomes a
// kitchen food under the same finger, keeping the drag's speed (capped, so that a long frame
// cannot fling it across the room). Let go inside, the item slides back into its slot.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ItemDrag.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {
class BoxCollider;
class Collider;
class Transform;
} // namespace engine

namespace Brasko {

class FoodBlueprint;
class FoodGameObject;
class FoodInstance;
class FridgeController;
class FridgeDragable;
class FridgeFoodSpawner;

class GAMES_COOKING_API FridgeFood : public engine::Component {
public:
    FridgeFoodSpawner* spawner = nullptr;
    bool started = false;
    std::shared_ptr<FoodInstance> foodInstance;
    engine::Vector3 lastP{0.0f}, lastVel{0.0f}, squishyDir{0.0f};
    float squishyStr = 0.0f;
    engine::Vector3 squishyScale{0.0f};

    void Init(const engine::Ref<FoodBlueprint>& foodBlueprint, FridgeFoodSpawner* fridgeFoodSpawner);
    // Turns the item's food into a kitchen food (carried by `touch`, none for a tap) moving by
    // `initialVel` more than its body's own velocity.
    FoodGameObject* SpawnFood(const STTouchRef& touch, const engine::Vector3& initialVel);
    void Render(int& queue, int& topQueue);
    // The wobble's scale for this drawing (1 on every axis for a food that does not squish).
    engine::Vector3 WobbleScale(float dt);
    // An item that goes with its food still in the fridge lets the food's tree go (a food taken
    // out is the food controller's).
    void OnDestroy() override;

private:
    void StartUp();
    engine::Ref<engine::BoxCollider> boxCol_;
    FridgeDragable* drag_ = nullptr;
};

class GAMES_COOKING_API FridgeDragable : public engine::Component {
public:
    // The sideways speed a flick may give a food, in units per second (a long frame would
    // otherwise multiply the finger's last step by a large frame time).
    static constexpr float kMaxFlickSpeed = 40.0f;
    static constexpr float kFlickFrameTimeCap = 1.0f / 30.0f;

    STTouchRef touch;
    engine::Vector3 prevPos{0.0f}, orgTouchPos{0.0f};
    float tapTime = 0.0f;
    int normalRenderQueue = 0;
    int renderQueue = 0; // the queue the item draws with now
    float prevDistanceToOrigin = 0.0f;
    // The press: LIMITED (may still become a scroll of the fridge) or FULL (follows the finger),
    // with the 0.2 s long press; the fridge's rules.
    ItemDrag drag{ItemDragRules::FridgeItem()};

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // One frame of the press and the movement (tests drive it with their own frame time).
    void Step(float dt);

    void OnTouch(const STTouchList& touches);
    void Release();
    // LIMITED to FULL with the item out from under its slot (re-parented to the scene's root).
    void SetFullDrag();
    void StopLongPress() { drag.StopLongPress(); }
    bool longPressing() const { return drag.longPressing; }
    DragState dragState() const { return drag.state; }
    bool TouchFilter(const STTouch& t) const;
    bool TouchOutsideFridgeFilter(const STTouch& t) const;
    bool IsDraging() const { return touch && drag.state == DragState::FULL; }
    // The speed a food carried past the edge keeps: 800 x frame time x the last frame's movement,
    // with the frame time and the speed capped.
    static engine::Vector3 FlickVelocity(float dt, const engine::Vector3& movement);

private:
    engine::Vector3 TouchPoint(const STTouch& t) const;
    void TakeOut(const STTouchRef& carrying, const engine::Vector3& velocity);
    engine::Ref<engine::Collider> col_;
    engine::Ref<engine::Transform> originalParentTransform_;
    engine::WeakRef<FridgeController> fridgeController_;
    bool registered_ = false;
};

} // namespace Brasko
