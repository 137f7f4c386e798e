// Food and bowls: the ghost's power-ups. Touching a bowl makes a food item under the finger, which
// the same finger drags on. While food is dragged the ghost opens its mouth; food let go next to
// the ghost flies into its mouth and gives its power-up, food let go next to the dog on the western
// stairs goes to the dog, and food let go elsewhere falls (a 2D body while it is not dragged) and
// is gone once it leaves the view.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MoveSmooth.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace Wispen {

class CBArea;
class TouchInputParser;

class GAMES_GHOST_HOUSE_API FoodContainer : public Container {
public:
    // The items being dragged now.
    static inline std::vector<FoodContainer*> touchingFoods;

    FoodType foodType = FoodType::PLUM;
    float moveSpeed = 10;
    float destinationReachedOffset = 0.1f;
    float gravityScale = 1, mass = 1;
    float scaleOnTouchSpeed = 12;
    engine::Vector3 touchScale{1.2f, 1.2f, 1}, holdScale{1.1f, 1.1f, 1};
    float scaleBounceTime = 0.2f;
    float onHoldOffsetMax = 0.6f, onHoldOffsetMin = 0.3f;

    FoodContainer() = default;
    // A copy (from the bowl's template) takes the settings; it builds its own parts on its first frame.
    FoodContainer(const FoodContainer& o)
        : Container(o), foodType(o.foodType), moveSpeed(o.moveSpeed),
          destinationReachedOffset(o.destinationReachedOffset), gravityScale(o.gravityScale), mass(o.mass),
          scaleOnTouchSpeed(o.scaleOnTouchSpeed), touchScale(o.touchScale), holdScale(o.holdScale),
          scaleBounceTime(o.scaleBounceTime), onHoldOffsetMax(o.onHoldOffsetMax), onHoldOffsetMin(o.onHoldOffsetMin) {}
    FoodContainer& operator=(const FoodContainer&) = delete;

    void ForceRelease();
    bool dragged() const;
    bool falling() const { return static_cast<bool>(myRigidbody); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine FindGhost();
    engine::Routine SetHoldScaleDelayed();
    void SetMaxScale();
    void TryMove(const VirtualTouch::VTouchPtr& touch);
    void OnRelease(bool forced);
    void AddRigidBody();
    void RemoveRigidBody();
    void Leave(bool broadcastDog);

    std::unique_ptr<MoveSmooth> movementComponent;
    std::unique_ptr<ScaleOnTouch> scaleOnTouch;
    engine::Vector3 defaultScale{1.0f};
    TouchInputParser* touchInputParser = nullptr;
    CBArea* feedingArea = nullptr;
    engine::Ref<engine::Rigidbody2D> myRigidbody;
    GhostContainer* ghost = nullptr;
    bool m_Leaving = false;
};

class GAMES_GHOST_HOUSE_API BowlContainer : public Container {
public:
    BowlContainer() = default;
    BowlContainer(const BowlContainer& o)
        : Container(o), foodTemplate(o.foodTemplate), idleAnimations(o.idleAnimations), onAnimations(o.onAnimations) {}
    BowlContainer& operator=(const BowlContainer&) = delete;

    engine::Ref<engine::GameObject> foodTemplate;
    AnimListPtr idleAnimations = std::make_shared<AnimList>();
    AnimListPtr onAnimations = std::make_shared<AnimList>();
    // The food items handed out, for checks.
    int handedOut() const { return m_HandedOut; }
    engine::Ref<engine::GameObject> lastFood() const { return m_Last; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPick(const VirtualTouch::VTouchPtr& touch);
    // A copied bowl hands out its own copy of the food.
    void OnAfterInstantiate(const engine::CloneMap& map) override { map.Remap(foodTemplate); }

private:
    engine::Routine IdleDelayed(float seconds);
    TouchInputParser* touchInputParser = nullptr;
    std::unique_ptr<AnimateQueued> idleAnimator, onAnimator;
    int m_HandedOut = 0;
    engine::Ref<engine::GameObject> m_Last;
};

} // namespace Wispen
