// The places on the tray that hold a stack of tray foods: the plates (five, made at start, never
// removed) and the temporary spots in front of them (grown in, shrunk away when emptied or when a
// tool change clears them). A spot takes a press on its food (priority TRAY_ITEMS, before the
// tray's scroll): a 0.2 s long press, a vertical move of more than 1 or leaving the tray turns it
// into a full drag of the top food; a sideways move hands the finger to the tray's scroll.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Brasko {

class FoodGameObject;
class FoodInstance;
class TrayFood;

class GAMES_COOKING_API TraySpot : public engine::Component {
public:
    engine::Ref<engine::Collider> Col;
    STTouchRef touch; // a touch carrying food over this spot
    std::vector<engine::Ref<TrayFood>> TrayFoods;
    STTouchRef foodTouch; // the touch that picked food from this spot
    bool longPressing = false;
    engine::Vector3 foodTouchOriginalPosition{0.0f};
    engine::Ref<TrayFood> touchingFood;
    float startTime = 0.0f;
    float TouchDelay = 0.0f;

    void Start() override;
    void OnDestroy() override;
    virtual void DetachFood(TrayFood* trayFood) = 0;
    virtual engine::Ref<TrayFood> AddFood(FoodGameObject& fgo, float extraRotation) = 0;

    engine::Ref<TrayFood> AddFood(const std::shared_ptr<FoodInstance>& instance, float extraRotation);
    void AddFood(TrayFood& trayFood);
    engine::Ref<TrayFood> AddTrayFood(FoodGameObject& fgo, float extraRotation);
    void SpawnFood(TrayFood& trayFood, const STTouchRef& foodTouch);
    void Render();
    const std::vector<engine::Ref<TrayFood>>& GetTrayFoods() const { return TrayFoods; }
    bool GotFood() const { return !TrayFoods.empty(); }

    void OnTouch(const STTouchList& touches);
    bool TouchFilter(const STTouch& t) const;
    bool TouchFilter2(const STTouch& t) const;
    bool TouchOutsideTrayFilter(const STTouch& t) const;
    void SetFullFoodDrag();
    void StopLongPress();

protected:
    void StartUp();
    bool started_ = false;

private:
    engine::Routine LongPress();
    engine::Ref<TrayFood> MakeTrayFood(const engine::Vector3& at, float angle);
    bool registered_ = false;
    engine::WeakRef<DedozaZazad> manager_;
};

class GAMES_COOKING_API TrayPlate : public TraySpot {
public:
    void DetachFood(TrayFood* trayFood) override;
    engine::Ref<TrayFood> AddFood(FoodGameObject& fgo, float extraRotation) override;
    using TraySpot::AddFood;
};

class GAMES_COOKING_API TrayTemporarySpot : public TraySpot {
public:
    engine::Vector3 originalScale{1.0f};
    engine::Ref<engine::Transform> child; // the visual
    float targetScale = 1.0f;

    void Start() override;
    void Update() override;
    void Step(float dt);
    void DetachFood(TrayFood* trayFood) override;
    engine::Ref<TrayFood> AddFood(FoodGameObject& fgo, float extraRotation) override;
    using TraySpot::AddFood;
    void Kill() { targetScale = 0.0f; }
    bool removed = false;
};

} // namespace Brasko
