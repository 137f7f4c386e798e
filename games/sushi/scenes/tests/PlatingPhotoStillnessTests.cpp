// A photo of the plating table in the real restaurant holds the table's foods still while it is
// taken (their bodies out of the physics) and lets them go again once it is taken, photo after photo.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class PlatingPhotoStillnessTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only returns from that helper, so the wrapper below is
        // what stops SetUp when OpenContent fails.
        PrepareRestaurant();
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
};

TEST_F(PlatingPhotoStillnessTest, TheTableFoodsHoldStillForEachPhotoAndMoveAgainAfterIt) {
    ASSERT_NO_FATAL_FAILURE(OpenAt(StationType::PlatePresentation));
    auto photo = game->photoCaptureController.Lock();
    ASSERT_TRUE(photo);
    // An empty callable takes the place of the saving step, so a picture handed to it is dropped.
    photo->savePicture = [](const engine::Ref<engine::Texture2D>&) {};
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    ASSERT_TRUE(plating);
    engine::Ref<Food> food;
    // Both foods spawn at the same point, 0.5 above the station, and food is overwritten on each
    // pass, so the checks below follow the SALMON one.
    for (FoodType type : {FoodType::TUNA, FoodType::SALMON}) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        ASSERT_TRUE(instance);
        food = foods->SpawnSceneFood(instance, plating->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
        ASSERT_TRUE(food && food->body);
    }
    Frames(30);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(food->body->simulated()) << "the food lies in the physics before the photo";
        photo->TakePhotoFromButton();
        bool heldStill = false;
        // The hold is over by the time the photo can be put away, so it has to be sampled during
        // the wait; the || latches it, and one sample with the body out of the physics is enough.
        ASSERT_TRUE(FramesUntil(
            [&] {
                heldStill = heldStill || !food->body->simulated();
                return photo->CanPutPhotoAway();
            },
            5.0));
        EXPECT_TRUE(heldStill) << "the food held still for the photo";
        // Checked before DismissPhoto, so the release must come from the photo being taken, not
        // from putting it away.
        EXPECT_TRUE(food->body->simulated()) << "and moves again once the photo is taken";
        photo->DismissPhoto();
        // The next round presses the button again, so this one must have finished first.
        ASSERT_TRUE(FramesUntil([&] { return !photo->IsTakingPhoto(); }, 5.0));
    }
}

} // namespace
} // namespace Maroki
