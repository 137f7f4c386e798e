// The food strokes: one piece out of the stock per drag, dropped where the finger lets go or put
// back over its box.
#include "games/nature/tools/FoodTool.h"

#include "games/nature/tools/ToolController.h"

#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/SubFoilageController.h"

#include "engine/core/Debug.h"

namespace Feldra::Runtime::Nature {

void FoodTool::FindControllers() {
    foodController = FoodInventoryController::Instance();
    subfoilageController = SubFoilageController::Instance();
}

void FoodTool::Selected(bool selectedByUser) {
    FindControllers();
    HasFinished = true;
}

// The template goes first, then End lets go of a piece still hanging under the finger, so a tool
// change cannot leave one in dragFood.
void FoodTool::Unselected() {
    food.reset();
    End();
    HasFinished = true;
}

void FoodTool::SelectFood(FoodCategory kind) {
    if (!foodController || !subfoilageController) FindControllers();
    if (foodController) foodController->SelectedFood = kind;
    // SelectedFood is set even when the kind has no template. The food is then null and the next
    // drag makes no piece.
    food = subfoilageController ? subfoilageController->GetFoodPrefab(kind) : engine::Ref<FoodGameObject>{};
    if (!food) engine::Debug::LogWarning(std::string("Missing FeedFood for category: ") + ToString(kind));
}

void FoodTool::BeginDrag(const STTouchRef& touch) {
    dragFood = CreateFeedFood(touch ? touch->Position : engine::Vector2(0), false);
    // The stroke counts as running even when no piece came out, so End or ReleaseFood has to close
    // it.
    HasFinished = false;
}

engine::Ref<FoodGameObject> FoodTool::CreateFeedFood(engine::Vector2 position, bool draging) {
    (void)draging;
    releaseFoodCount = -1;
    // Remove stands last in the chain, so the stock is touched only once the template and both
    // controllers are there.
    if (!food || !foodController || !subfoilageController || !foodController->Remove(food->FoodCategory)) return {};
    return subfoilageController->SpawnFeedFood(food, position);
}

void FoodTool::Begin(const STTouchRef& touch) { HasFinished = false; }

void FoodTool::Continue(const STTouchRef& touch) {
    if (dragFood) dragFood->Continue(touch);
}

void FoodTool::End() {
    HasFinished = true;
    // The null touch tells the piece that its finger is gone.
    if (dragFood) dragFood->Continue(nullptr);
    dragFood.reset();
}

void FoodTool::ReleaseFood() {
    if (dragFood) {
        dragFood->Release();
        releasedFoodCategory = dragFood->FoodCategory;
        // The count is read after Release, so it includes what Release changed in the stock. With
        // 3 pieces, a drag leaves 2 and putting it back makes 3; HasReleasedFood then holds while
        // the count stays 3.
        releaseFoodCount = foodController ? foodController->Count(releasedFoodCategory) : 0;
    }
    dragFood.reset();
    food.reset();
    HasFinished = true;
    // The dragged piece is already cleared here, so an End that follows finds nothing to drop.
    if (auto* tools = Controller()) tools->ReleaseTouch();
}

engine::Vector2 FoodTool::FoodTouchPosition() const { return dragFood ? dragFood->TouchPos : engine::Vector2(0); }

bool FoodTool::HasReleasedFood() const {
    return foodController && releaseFoodCount == foodController->Count(releasedFoodCategory);
}

} // namespace Feldra::Runtime::Nature
