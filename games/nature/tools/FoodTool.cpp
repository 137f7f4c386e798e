// The food strokes: one piece out of the stock per drag, dropped where the finger lets go or put
// back over its box.
#include "games/nature/tools/FoodTool.h"

#include "games/nature/tools/ToolController.h"

#include "engine/core/Debug.h"

namespace Feldra::Runtime::Nature {

void FoodTool::Selected(bool selectedByUser) { HasFinished = true; }

void FoodTool::Unselected() {
    hasTemplate = false;
    End();
    HasFinished = true;
}

void FoodTool::SelectFood(FoodCategory food) {
    if (foodController) foodController->SetSelectedFood(food);
    selectedFood = food;
    hasTemplate = foodController && foodController->HasFeedFood(food);
    if (!hasTemplate) engine::Debug::LogWarning(std::string("Missing FeedFood for category: ") + ToString(food));
}

void FoodTool::BeginDrag(const STTouchRef& touch) {
    dragFood = CreateFeedFood(touch ? touch->Position : engine::Vector2(0), false);
    HasFinished = false;
}

std::shared_ptr<IFeedFood> FoodTool::CreateFeedFood(engine::Vector2 position, bool draging) {
    (void)draging;
    releaseFoodCount = -1;
    if (!hasTemplate || !foodController || !foodController->Remove(selectedFood)) return nullptr;
    return foodController->SpawnFeedFood(selectedFood, position);
}

void FoodTool::Begin(const STTouchRef& touch) { HasFinished = false; }

void FoodTool::Continue(const STTouchRef& touch) {
    if (dragFood) dragFood->Continue(touch);
}

void FoodTool::End() {
    HasFinished = true;
    if (dragFood) dragFood->Continue(nullptr);
    dragFood = nullptr;
}

void FoodTool::ReleaseFood() {
    if (dragFood) {
        dragFood->Release();
        releasedFoodCategory = dragFood->Category();
        releaseFoodCount = foodController ? foodController->Count(releasedFoodCategory) : 0;
    }
    dragFood = nullptr;
    hasTemplate = false;
    HasFinished = true;
    if (auto* tools = Controller()) tools->ReleaseTouch();
}

engine::Vector2 FoodTool::FoodTouchPosition() const { return dragFood ? dragFood->TouchPos() : engine::Vector2(0); }

bool FoodTool::HasReleasedFood() const {
    return foodController && releaseFoodCount == foodController->Count(releasedFoodCategory);
}

} // namespace Feldra::Runtime::Nature
