// FoodTool: hands food out of the food bar. A finger dragged out of a food box takes one piece of
// that food from the stock (none left: nothing to drag) and the piece hangs under the finger until
// it is let go, where it falls, or brought back over its box, where it goes back. A finger put
// straight onto the island makes no food. HasFinished is false while a stroke runs; the food bar
// starts a new food only when it is true.
//
// The food items and the stock come with the ecosystem; until then they are reached through
// FoodStock, which the scene (or a test) fills.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/base/NatureEnums.h"
#include "games/nature/tools/NatureTool.h"

#include <memory>

namespace Feldra::Runtime::Nature {

// A piece of food under the finger.
class IFeedFood {
public:
    virtual ~IFeedFood() = default;
    virtual FoodCategory Category() const = 0;
    // Follows the finger (and marks it used); null: the finger was lifted and the food drops.
    virtual void Continue(const STTouchRef& touch) = 0;
    // Put back into its box.
    virtual void Release() = 0;
    // The finger's screen point the food follows.
    virtual engine::Vector2 TouchPos() const = 0;
};

// The food stock and the food templates by kind.
class FoodStock {
public:
    virtual ~FoodStock() = default;
    virtual void SetSelectedFood(FoodCategory food) = 0;
    virtual bool HasFeedFood(FoodCategory food) const = 0;
    // One piece taken from the stock; false when none is left.
    virtual bool Remove(FoodCategory food) = 0;
    virtual int Count(FoodCategory food) const = 0;
    // A new piece of food at a screen point, dragged by the finger.
    virtual std::shared_ptr<IFeedFood> SpawnFeedFood(FoodCategory food, engine::Vector2 position) = 0;
};

class GAMES_NATURE_API FoodTool : public NatureTool {
public:
    FoodStock* foodController = nullptr;
    std::shared_ptr<IFeedFood> dragFood;
    // The kind chosen on the food bar, while its template exists.
    bool hasTemplate = false;
    FoodCategory selectedFood = FoodCategory::Mushroom;
    int releaseFoodCount = 0;
    FoodCategory releasedFoodCategory = FoodCategory::Mushroom;
    bool HasFinished = true;

    void Selected(bool selectedByUser) override;
    void Unselected() override;
    void Begin(const STTouchRef& touch) override;
    void BeginDrag(const STTouchRef& touch) override;
    void Continue(const STTouchRef& touch) override;
    void End() override;
    void OnLeftOverRelease(const STTouchRef& touch) override {}

    // Chooses the food the next drag takes out (logged when it has no template).
    void SelectFood(FoodCategory food);
    // Puts the dragged food back and hands the tool controller's finger back.
    void ReleaseFood();
    // The dragged food's finger point, or zero.
    engine::Vector2 FoodTouchPosition() const;
    // A new piece of the chosen food at a screen point, or null.
    std::shared_ptr<IFeedFood> CreateFeedFood(engine::Vector2 position, bool draging);
    // The stock of the last food put back has not changed since.
    bool HasReleasedFood() const;
};

} // namespace Feldra::Runtime::Nature
