// Meal: the hand-over of a finished plate from the plating table to the customer. At the belt's
// point of no return it takes the plate off the plating table and turns the food on it into food
// stacks, the customer's nearest first; the belt carries the plate; the customer eats the stacks
// from the front and finally takes the plate to the pile. One plate travels at a time, and at
// most one waits at the counter. The plating table is reached through MealPlatingHooks.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace Maroki {

class ConveyorBelt;

// One grid cell's food on a plate: the foods bottom first and where the cell lies.
struct GAMES_SUSHI_API PlatedCell {
    int cellIndex = 0;
    engine::Vector3 position{0.0f};
    std::vector<engine::Ref<engine::GameObject>> foods;
};

// What the meal asks of the plating table (filled by the scenes; empty: nothing to serve).
struct GAMES_SUSHI_API MealPlatingHooks {
    // The plate on the stand leaves it (a fresh plate takes its place); none when there is none.
    std::function<engine::Ref<PresentationPlate>()> releaseCurrentPresentationPlate;
    // The plate's food, cell by cell, taken out of the plating grid.
    std::function<std::vector<PlatedCell>()> takePlatedCells;
    std::function<int()> platingFoodsCount;
    // The plating table's switcher holds a plate.
    std::function<bool()> hasMainPlate;
    std::function<void()> clearPlatingFoodsOnPlate, clearStickersOnPlate;
    // A plated food destroyed at once (the pile clears eaten plates); empty: its object destroyed.
    std::function<void(const engine::Ref<engine::GameObject>&)> destroyFood;
};

class GAMES_SUSHI_API Meal : public MasterBehaviour {
public:
    // The foods of one cell, bottom first (the ones above hang below the bottom one), and their plate.
    struct GAMES_SUSHI_API FoodStack {
        std::vector<engine::Ref<engine::GameObject>> platingFoodStack;
        engine::Ref<PresentationPlate> presentationPlate;
        // The bottom food keeps its world pose and leaves its parent.
        void RemoveParent() const;
    };
    using FoodStackRef = std::shared_ptr<FoodStack>;

    Meal() = default;
    Meal(const Meal& o) : MasterBehaviour(o), conveyorBelt(o.conveyorBelt) {}

    ConveyorBelt* conveyorBelt = nullptr;
    MealPlatingHooks plating;

    // The point of no return: the plate and its food leave the plating table; none (logged) when
    // the plating table has no plate to give.
    engine::Ref<PresentationPlate> DoPointOfNoReturnPlateTransfer();
    // The plate's food as stacks in eating order: nearest the customer's side first.
    void PrepareFoodStacks(std::vector<PlatedCell> cells);
    // The stacked foods hop as the plate leaves the turntable, and bounce as it lands.
    void FoodJump();
    void FoodBounce();
    void SetFullyDeliveredPresentationPlate();
    void SetFinalDeliveredPresentationPlate() { _presentationPlateOnConveyorBelt = nullptr; }
    bool ServingHasPresentationPlate() const { return static_cast<bool>(_fullyDeliveredPresentationPlate); }
    // The plate at the counter, left there (none without one).
    const engine::Ref<PresentationPlate>& ServingPresentationPlate() const { return _fullyDeliveredPresentationPlate; }
    int GetFoodCount() const { return _deliveredFoodStacks ? static_cast<int>(_deliveredFoodStacks->size()) : 0; }
    // The first stack, taken off the list; none when there is none.
    FoodStackRef GetFoodStack(bool removeParent);
    // The next stack's foods, detached; an empty list (logged) when there is none.
    std::vector<engine::Ref<engine::GameObject>> GetPlatingFoodStack();
    // The plate at the counter, handed to the customer (the meal lets go of it).
    engine::Ref<PresentationPlate> GetPresentationPlate(bool clearPlate);
    void ClearMeal() {
        if (_deliveredFoodStacks) _deliveredFoodStacks->clear();
    }
    const std::vector<FoodStackRef>* GetAllDeliveredFoodStacks() const { return _deliveredFoodStacks.get(); }
    bool IsMoving() const;
    const engine::Ref<PresentationPlate>& presentationPlateOnConveyorBelt() const {
        return _presentationPlateOnConveyorBelt;
    }

protected:
    void Setup() override;
    void LateSetup() override;

private:
    engine::Ref<PresentationPlate> _presentationPlateOnConveyorBelt;
    engine::Ref<PresentationPlate> _fullyDeliveredPresentationPlate;
    std::unique_ptr<std::vector<FoodStackRef>> _deliveredFoodStacks;
    // Each stacked food's hop and bounce, stepped while it lasts.
    struct FoodMotion {
        engine::WeakRef<engine::GameObject> food;
        engine::Vector3 rest{0.0f};
        float height = 0.0f, duration = 0.0f, time = -1.0f;
    };
    std::vector<FoodMotion> _motions;
    void StartMotion(const engine::Ref<engine::GameObject>& food, float height, float duration);

public:
    // Steps the foods' hops (the engine's frame time); called from the meal's tick.
    void StepFoodMotion(float deltaTime);

protected:
    void Tick() override;
};

} // namespace Maroki
