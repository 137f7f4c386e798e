// FoodDrag: the component on every food object that lets a finger carry the food. The finger pulls
// the food's body through a mouse joint (made at once, or after the controller's lifting delay on
// the cutting board), a second finger on a combination tears off the link nearest to it, and a
// dragged food held against another food for the controller's snapping frames sticks to it when
// the finger lets go still. A cut through the held food hands the finger to the half it lies on.
//
// The food controller hands a new finger to the top-most food under it (OnTouchPress); this
// component sees its finger's release through the kitchen's touch manager (priority FOOD). A
// finger carrying a food holds a FoodFinger as its user data.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodSlicer.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brasko {

class FoodController;

// What a finger carrying a food holds as its user data.
struct GAMES_COOKING_API FoodFinger {
    explicit FoodFinger(FoodGameObject* f);
    ~FoodFinger();
    FoodFinger(const FoodFinger&) = delete;
    FoodFinger& operator=(const FoodFinger&) = delete;
    engine::Ref<FoodGameObject> food;
    // The food a touch carries; null when its user data is something else or nothing.
    static FoodGameObject* Carried(const GamesKit::Zuduze::STTouch& touch);
    static void Carry(GamesKit::Zuduze::STTouch& touch, FoodGameObject* food);
};

class GAMES_COOKING_API FoodDrag : public FoodDragBase {
public:
    using STTouchRef = GamesKit::Zuduze::STTouchRef;
    static constexpr int MAX_FIXTURE_COUNT = 100;

    FoodDrag() = default;
    FoodDrag(const FoodDrag& other) : FoodDragBase(other), attachToCenter(other.attachToCenter) {}

    std::vector<std::function<void()>> OnFoodPickup, OnFoodDroped;
    STTouchRef touch, prevTouch, pinchTouch;
    FoodInstance* firstTouchFoodInstance = nullptr;
    float touchToPinchBaseDistance = 0.0f;
    B2Handle jointPtr = nullptr;
    bool waitingTouch = false;
    bool attachToCenter = true;
    bool ignoreLifting = false;
    engine::Vector3 prevMouseTouch{0.0f};
    float prevMouseMovement = 0.0f;
    int attachFrames = 0;
    float timeSinceTouch = 0.0f;
    B2Handle thisAttachingFixure = nullptr, otherAttachingFixure = nullptr;
    int attachingFixuresCount = 0;
    std::vector<B2Handle> thisAttachingFixures, otherAttachingFixures;
    float lastAttachTime = 0.0f;
    engine::Vector2 otherAttachPoint{0.0f}, thisAttachPoint{0.0f};
    float currentLiftOffset = 0.0f;
    int lastAttachingFrameCount = 0;
    engine::Vector2 currentOffset{0.0f};
    float currentOffsetRot = 0.0f;
    engine::Vector3 touchToColliderInitialVector{0.0f};
    engine::Vector3 firstTouchPos{0.0f};
    float startTime = 0.0f;
    // When the eater began to expect this food at the mouth (0: it does not).
    float eatWaitStart_ = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new finger on this food (the controller's pick-up).
    void OnTouchPress(const STTouchRef& touch, engine::Collider* collider) override;
    // A finger given from code (a cut's hand-over, separating).
    void TakeTouch(const STTouchRef& touch, bool connectToCenter);
    void ReleaseTouch(bool forget) override;
    void CreateJoint(bool connectToCenter);
    void OnCollidingWithFood(B2Handle own, B2Handle other) override;
    void OnCut(const engine::Plane& cut, const FoodSlicerOutput& output);
    void OnPinch() { ignoreAttaching = true; }
    void StopAttaching();
    void Disable();
    void DisableDrag() override { Disable(); }
    bool CheckOverLaps();
    // The touch manager's report: acts on its finger's release.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);

    bool Dragging() const { return touch != nullptr; }
    bool HasTouch() const { return touch != nullptr; }
    bool HasAllTouches() const { return touch && pinchTouch; }
    bool LookingForAttachment() const { return touch && !pinchTouch; }
    // The dragging finger's world point on the tool's ground plane.
    engine::Vector3 Position() const;
    float DistanceToTouch(const engine::Vector3& position) const;

    engine::Vector2 LinearVelocity() const override;
    engine::Vector2 CurrentOffset() const override { return currentOffset; }
    float CurrentOffsetRotation() const override { return currentOffsetRot; }
    bool IsLookingForAttachment() const override { return LookingForAttachment(); }
    bool HoldsTouch() const override { return HasTouch(); }
    bool HoldsAllTouches() const override { return HasAllTouches(); }

private:
    void DestroyJoint();
    void Pinch(const engine::Vector3& p);
    void Stick();
    void Release();
    static engine::Vector3 PointOf(const GamesKit::Zuduze::STTouch& t);
    FoodGameObject* foodGo_ = nullptr;
    B2Handle mouseBody_ = nullptr;
    B2Handle world_ = nullptr;
    bool registered_ = false;
    bool startedDrag_ = false;
    bool subscribed_ = false;
    bool pendingCenter_ = true;
};

} // namespace Brasko
