// FoodTool: hands food out of the food bar. A finger dragged out of a food box takes one piece of
// that food from the stock (none left: nothing to drag) and the piece hangs under the finger until
// it is let go, where it falls, or brought back over its box, where it goes back. A finger put
// straight onto the island makes no food. HasFinished is false while a stroke runs; the food bar
// starts a new food only when it is true.
//
// The stock is the food inventory and the pieces come from the food registry (the undergrowth
// controller), both found as the tool is selected.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/base/NatureEnums.h"
#include "games/nature/tools/NatureTool.h"

#include "engine/core/Ref.h"

namespace Feldra::Runtime::Nature {

class FoodGameObject;
class FoodInventoryController;
class SubFoilageController;

class GAMES_NATURE_API FoodTool : public NatureTool {
public:
    // The chosen kind's template, while there is one.
    engine::Ref<FoodGameObject> food;
    engine::Ref<FoodGameObject> dragFood;
    FoodInventoryController* foodController = nullptr;
    SubFoilageController* subfoilageController = nullptr;
    // No food put back yet: -1, so that an empty box of the first kind still puffs its dust.
    int releaseFoodCount = -1;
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
    engine::Ref<FoodGameObject> CreateFeedFood(engine::Vector2 position, bool draging);
    // The stock of the last food put back has not changed since.
    bool HasReleasedFood() const;

private:
    void FindControllers();
};

} // namespace Feldra::Runtime::Nature
