// The play statistics in the built restaurant, entered as the app enters it: a food the child takes
// from the tray counts as used, lighting the pan at the hot plate counts its fire level once a
// visit, a photo counts as taken, and the hot plate's visit report carries them all.
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace Maroki {
namespace {

class StatisticsSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 30;
        Tracking::Reset();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        pan = sushi_testing::FindMaster<FryingPan>();
        fridge = sushi_testing::FindMaster<Fridge>();
        ASSERT_TRUE(foods && pan && fridge);
    }
    void TearDown() override {
        Tracking::Reset();
        RestaurantSceneTest::TearDown();
    }
    // The value of a key in the last report, or "missing".
    static std::string Reported(const std::string& key) {
        const auto& pairs = Tracking::LastPairs();
        for (size_t i = 0; i + 1 < pairs.size(); i += 2)
            if (pairs[i] == key) return pairs[i + 1];
        return "missing";
    }
    FoodManager* foods = nullptr;
    FryingPan* pan = nullptr;
    Fridge* fridge = nullptr;
};

TEST_F(StatisticsSceneTest, TheTraysFoodsThePansFireAndAPhotoAreCountedAndReportedPerVisit) {
    RestAt(StationType::Fridge);
    ASSERT_TRUE(fridge->TakeOutNext());
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    const FoodType type = foods->trayFoods[0]->type();
    RestAt(StationType::HotPlate);
    ASSERT_TRUE(pan->isOn());
    EXPECT_EQ(Tracking::FryingLevels[4], 1) << "the pan lit at its full fire: the top band";
    pan->TurnOn(); // staying on sets no new level
    EXPECT_EQ(Tracking::FryingLevels[4], 1);
    EXPECT_EQ(Tracking::TrackedFoodUses[type], 0);
    ASSERT_TRUE(foods->PassTrayFoodToScene(*foods->trayFoods[0]->trayFood.Lock(), false, true, false, true));
    EXPECT_EQ(Tracking::TrackedFoodUses[type], 1) << "taken from the tray onto the table";

    // Leaving the hot plate reports the visit and starts the counts again.
    RestAt(StationType::Fridge);
    ASSERT_EQ(Tracking::LastPairs().size(), 2u * Tracking::kReportPairs);
    EXPECT_EQ(Reported("Station Name"), "HotPlate");
    EXPECT_EQ(Reported("Frying Pan Level 5"), "1");
    int foodsReported = 0;
    for (int i = 2; i < 2 + 2 * 32; i += 2) foodsReported += std::stoi(Tracking::LastPairs()[i + 1]);
    EXPECT_EQ(foodsReported, 1) << "one food taken from the tray on this visit";
    EXPECT_EQ(Tracking::FryingLevels[4], 0);
    EXPECT_EQ(Tracking::TrackedFoodUses[type], 0);
    RestAt(StationType::HotPlate);
    EXPECT_EQ(Tracking::FryingLevels[4], 1) << "lit again on the next visit";

    // A photo at the counter counts.
    RestAt(StationType::Serving);
    auto photo = game->photoCaptureController.Lock();
    ASSERT_TRUE(photo);
    photo->savePicture = [](const engine::Ref<engine::Texture2D>&) {};
    photo->TakePhotoFromButton();
    ASSERT_TRUE(FramesUntil([&] { return photo->CanPutPhotoAway(); }, 5.0));
    EXPECT_EQ(Tracking::photo, 1);
}

} // namespace
} // namespace Maroki
