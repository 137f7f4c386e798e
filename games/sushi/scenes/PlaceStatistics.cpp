// The play statistics' writers (PlaceStatistics.h).
#include "games/sushi/scenes/PlaceStatistics.h"

#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/photo/PhotoCapture.h"

namespace Maroki {

// Connects the food manager, the pan and the photo controller to Tracking by assigning their
// callbacks, replacing any set before. A null part is skipped, and the lambdas capture nothing
// that could expire.
void PlaceStatistics(const FoodParts& food, PhotoCaptureController* photo) {
    if (food.foodManager)
        food.foodManager->onFoodTypeUsed = [](FoodType type) { Tracking::RegisterFoodTypeUsage(type); };
    if (food.pan) food.pan->onFireLevelSet = [](float level) { Tracking::TrackFryingLevel(level); };
    if (photo) photo->logPhotoTaken = [] { Tracking::LogPhotoTaken(); };
}

} // namespace Maroki
