// The shelf of tool buttons at the character view's right: it slides in by MaxDist (negative: to
// the left) on a tap or a sideways drag, and a food carried onto it floats over the buttons so that
// letting it go on one takes that food into the tool (ToolButton). It opens by itself once per run
// of the app, 5 s after food is first on the table (HasBeenOpened lasts the whole run, a visit
// after the first never sees it open by itself), closes when the tray or the fridge opens and
// makes them close when it opens. Once a tool starts loading the shelf is locked and stays still.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace Brasko {

class FoodGameObject;

class GAMES_COOKING_API ShelfController : public GamesKit::Zuduze::SingleBehaviour<ShelfController> {
public:
    using ShelfDL = engine::Event<>;
    ShelfDL OnShelfOpen, OnShelfClose;

    // Scene data.
    float MaxDist = -18.0f;
    float CameraScroll = 12.0f;
    int ShelfLayer = 8;
    // The tool buttons' press feedback (press amount 0..1 to scale share 0..1).
    engine::AnimationCurve TouchDownToolCurve{{{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}}};

    // State.
    bool IsClosed = true;
    STTouchRef touch;
    float closedX = 0.0f, minX = 0.0f;
    engine::Vector3 touchOrgPos{0.0f}, prevPos{0.0f};
    float tapTimer = 0.0f;
    engine::Ref<FoodGameObject> CurrentFoodGameObject;
    STTouchRef foodTouch;
    float orgX = 0.0f;
    float progress = 0.0f;
    int dragDir = 0;
    bool locked = false;
    float DepthToCamera = 10.0f;
    float autoOpenTimer = 0.0f;
    float lastProg = 0.0f;
    // Lasts the run of the app: not put back when the game is left (nor between visits).
    static inline bool HasBeenOpened = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Step(float dt);

    void OnTouch(const STTouchList& touches);
    STTouchRef FindTouch(const STTouchList& touches, bool foodOnly);
    void QuickClose();
    void QuickOpen();
    void OnTrayOpen() { QuickClose(); }
    void OnFrigdeOpen() { QuickClose(); }
    void ReleaseFoodTouch();
    void Lock() { locked = true; }
    bool Animating() const { return progress < 0.95f; }
    bool HasFood() const { return static_cast<bool>(foodTouch); }
    bool IsCurrentFood(const FoodGameObject* fgo) const;
    const STTouchRef& GetFoodTouch() const { return foodTouch; }
    FoodGameObject* GetFoodTouchFood() const;
    bool TouchFilter(const STTouch& t) const;
    bool FoodTouchFilter(const STTouch& t) const;
    bool CloseFilter(const STTouch& t) const;

private:
    engine::Vector3 TouchPoint(const STTouch& t) const;
    void PlayEffect(const char* name);
    engine::Ref<engine::Collider> col_;
    bool registered_ = false;
    bool fridgeLinked_ = false;
};

GAMES_COOKING_API void RegisterShelfTypes();

} // namespace Brasko
