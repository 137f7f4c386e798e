// The fridge at the side of the character view: a body that slides out sideways (SlideOutDist),
// a door that swings open over the second half of the slide, and inside a column of slots
// (FridgeFoodSpawner) whose items the child scrolls up and down and pulls out into the kitchen
// (FridgeFood, FridgeDragable). Two sets of slots hang under FoodSpawnerRoot and
// VegFoodSpawnerRoot; "brasko_vegetarian_mode" (read, never written) switches on exactly one.
//
// A tap toggles it, a slide settles it by the slide's direction, a mostly vertical move on the
// open fridge scrolls it (with a rubber band past the ends); it opens by itself when the child has
// nothing to play with (1 s the first time in a game, 3 s later), and closes on a press elsewhere,
// a food carried to the screen's right tenth, an item tapped out, or the tray or shelf opening.
// Its scroll height and the auto-open flag outlast a tool swap in the game controller
// (KitchenLinks). Slots refill when the fridge is shut.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Brasko {

class FoodBlueprint;
class FridgeFood;

class GAMES_COOKING_API FridgeController : public GamesKit::Zuduze::SingleBehaviour<FridgeController> {
public:
    using FrigdeDelegate = engine::Event<>;
    FrigdeDelegate OnFrigdeOpen, OnFrigdeClosed;

    // Scene data.
    engine::Ref<engine::GameObject> FridgeFoodPrefab; // one item; a plain one is made when empty
    engine::Ref<engine::Collider> FridgeArea;
    engine::Ref<engine::Transform> DoorTransform;
    engine::Ref<engine::GameObject> FoodSpawnerRoot, VegFoodSpawnerRoot;
    engine::Ref<engine::MeshRenderer> FridgeDoor;
    float SlideOutDist = 17.0f;
    float MaxScrollY = 6.0f;
    float CameraScroll = 3.0f;
    float AutoOpenDelay = 3.0f;
    float FirstAutoOpenDelay = 1.0f;
    float StartYOffset = 0.0f;
    engine::AnimationCurve RubberCurve{{{0.0f, 0.0f}, {0.3f, 0.6f}, {1.0f, 1.0f}}};

    // State.
    bool IsClosed = true;
    STTouchRef touch;
    engine::Vector3 prevTouchPos{0.0f}, touchOrgPos{0.0f}, orgPos{0.0f};
    float closedX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    float tapTimer = 0.0f;
    bool wasOpen = false;
    float doorRot = 0.0f;
    float lastProg = 0.0f;
    engine::Ref<SASource> loopSource;
    float touchDirectionX = 0.0f;
    int foodDragRenderQueue = 0;
    int dragDir = 0; // 1 slide, 2 scroll, -1 not decided, 0 scroll taken over from an item
    float fridgeTargetY = 0.0f;
    float autoOpenTimer = 0.0f;
    float DepthToCamera = 10.0f;
    bool _vegetarian_mode = false;
    static inline bool UserHasClosed = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // One frame of the fridge's own work (tests drive it with their own frame time).
    void Step(float dt);
    void OnTouch(const STTouchList& touches);
    void QuickClose();
    void OnTrayOpen() { QuickClose(); }
    void OnShelfOpen() { QuickClose(); }
    // An item hands over a vertical swipe: the fridge scrolls with it.
    void TakeDrag(const STTouchRef& t);
    void LoseScrollTouch() { touch = nullptr; }
    bool Animating() const { return lastProg < 0.9f; }
    int FoodDragRenderQueue() { return ++foodDragRenderQueue; }
    bool TouchFilter(const STTouch& t) const;
    bool CloseFridgeFilter(const STTouch& t) const;
    // Draws the open fridge's items (after each frame).
    void Render();

private:
    engine::Vector3 TouchPoint(const STTouch& t) const;
    void ReleaseItems();
    void PlayEffect(const char* name);
    bool AutoOpenConditions() const;
    bool started_ = false;
    bool registered_ = false;
    engine::Ref<engine::Collider> col_;
};

// One slot of the fridge: the food it holds and the item now in it (none once taken out; the
// slot fills again when the fridge is shut).
class GAMES_COOKING_API FridgeFoodSpawner : public engine::Component {
public:
    engine::Ref<Brasko::FoodBlueprint> FoodBlueprint;
    engine::Ref<engine::GameObject> activeFood;

    void Start() override;
    void OnDestroy() override;
    void SpawnFood();
    void OnFrigdeClosed();
    void ReleaseTouch();
    void Render(int& queue, int& topQueue);
    void DeleteCurrentFoodd() { activeFood = nullptr; }
    FridgeFood* Item() const;

private:
    engine::WeakRef<FridgeController> m_Fridge;
};

GAMES_COOKING_API void RegisterFridgeTypes();

} // namespace Brasko
