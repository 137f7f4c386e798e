// The serving counter in the built restaurant, entered as the app enters it: a food left on the
// plating table is served when the child goes to the counter (the customer is told a full plate
// comes, the turntable travels with its motor sound and the belt scrolls, the plate arrives with
// the food on it), the customer's plate lands on the pile, and the pile rides away and comes back
// empty; the wall clock shows the local time; the station visits fill the play statistics.
#include "games/sushi/counter/Clock.h"
#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterFurniture.h"
#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/tools/PlatingGrid.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Maroki {
namespace {

// Stands in for a customer and only records what the counter tells it. platesComing gets one entry
// per announcement, holding the isEmpty flag, so a value of {false} means exactly one plate was
// announced and it was not empty.
struct WaitingCustomer : CounterCustomer {
    std::vector<bool> platesComing;
    int cancels = 0;
    void PlateEnterOnConveyorBelt(bool isEmpty) override { platesComing.push_back(isEmpty); }
    void CancelReactToPlateEneter() override { ++cancels; }
    engine::Vector3 GetCounterPosition() const override { return {-6.0f, 0.0f, -2.0f}; }
    CounterCharacterId GetCounterCharacterId() const override { return CounterCharacterId::Character_A; }
};

// The raw pointers are looked up once the scene is open and are not owned here, so they hold only
// while that scene lives.
class CounterServingTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        // A fatal failure inside a helper returns only from that helper. The wrapper makes SetUp
        // stop as well, so the lookups below never run on a scene that failed to open.
        ASSERT_NO_FATAL_FAILURE(OpenContent()); // the built curves time the belt and the pile
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        // The hook captures this fixture and gives out the address of its member, so it must not
        // outlive the fixture. TearDown clears it.
        GetCounterHooks().activeCustomer = [this] { return &customer; };
        // This test eats for the customer: the restaurant's own customers leave the meal alone.
        GetCustomerWorld().servingMeal = nullptr;
        belt = sushi_testing::FindMaster<ConveyorBelt>();
        meal = sushi_testing::FindMaster<Meal>();
        stack = sushi_testing::FindMaster<PlateStack>();
        ASSERT_TRUE(belt && meal && stack) << "the counter's masters are placed and registered";
        ASSERT_TRUE(sushi_testing::FindMaster<ServingChair>() && sushi_testing::FindMaster<ChopStickHolder>());
    }
    void TearDown() override {
        // Cleared ahead of the base teardown, so that nothing called while the scene closes can
        // reach the customer through the hook. The assignment resets the whole set of hooks, not
        // just activeCustomer.
        GetCounterHooks() = {};
        RestaurantSceneTest::TearDown();
    }
    WaitingCustomer customer;
    ConveyorBelt* belt = nullptr;
    Meal* meal = nullptr;
    PlateStack* stack = nullptr;
};

TEST_F(CounterServingTest, AFoodOnThePlatingTableIsServedEatenAndItsPlatePiledAndCleared) {
    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    const engine::Vector3 at = plating->transform()->position() + engine::Vector3(0.3f, 0.5f, 0.0f);
    ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)), at));

    // Going to the counter is what starts the serving. The food must already lie on the plating
    // table by now.
    RestAt(StationType::Serving);
    ASSERT_EQ(customer.platesComing, std::vector<bool>{false}) << "the customer was told a full plate comes";
    ASSERT_TRUE(FramesUntil([&] { return meal->ServingHasPresentationPlate(); }, 20.0)) << "the plate arrived";
    EXPECT_GT(belt->motorLoopFrames(), 0) << "the motor sounded while the turntable travelled";
    EXPECT_NE(belt->scrollAmount(), 0.0f) << "the belt scrolled";
    EXPECT_EQ(meal->GetFoodCount(), 1) << "the tuna, as one stack on the plate";
    // The plate's arrival in the meal and the end of the belt's ride are separate conditions, so
    // the ride is waited for too before the plate is taken away.
    ASSERT_TRUE(FramesUntil([&] { return !belt->ridingPlate(); }, 5.0)) << "the ride ended";

    // The customer eats the stack, takes the plate and puts it on the pile.
    auto eaten = meal->GetFoodStack(true);
    ASSERT_TRUE(eaten);
    for (auto& f : eaten->platingFoodStack) engine::Object::Destroy(f);
    // This call hands the plate over: straight afterwards the meal reports none, and the test has
    // to pass it on to the pile.
    auto plate = meal->GetPresentationPlate(false);
    ASSERT_TRUE(plate);
    EXPECT_FALSE(meal->ServingHasPresentationPlate());
    stack->AddPlateToStack(plate, {});
    ASSERT_TRUE(FramesUntil([&] { return !stack->IsAddingPlate(); }, 5.0)) << "the plate settled";
    EXPECT_EQ(stack->plates().size(), 1u);
    EXPECT_NEAR(plate->transform()->position().x, stack->transform()->position().x, 1e-3f);

    // The customer leaves: the pile rides away and the tray comes back empty.
    engine::WeakRef<engine::GameObject> plateObject(plate->gameObject());
    // Let go before the pile is cleared, so that the reference held here has no part in whether
    // plateObject can still be locked.
    plate = nullptr;
    stack->ClearStack();
    // The ride away and the tray's return are two phases, and both must be over before the pile is
    // read.
    ASSERT_TRUE(FramesUntil([&] { return !stack->IsClearing() && !stack->IsTrayReturning(); }, 10.0));
    EXPECT_TRUE(stack->plates().empty());
    Frames(1);
    EXPECT_FALSE(plateObject.Lock()) << "the cleared plate is gone";

    // Leaving the counter without a plate riding: the customer stops waiting.
    RestAt(StationType::Fridge);
    EXPECT_GE(customer.cancels, 1);
    // Asks with count because operator[] would create the missing entry and hide the failure.
    EXPECT_EQ(Tracking::TrackedPlates.count(0), 1u);
}

// Covers both ways a food can reach the meal: onTable stays a loose scene food, while onPlate is
// first turned into a plating food.
TEST_F(CounterServingTest, TheFoodsOnThePlateAndOnThePlatingTableAreServedTogether) {
    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    const engine::Vector3 at = plating->transform()->position() + engine::Vector3(0.3f, 0.5f, 0.0f);
    auto onTable = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    ASSERT_TRUE(foods->SpawnSceneFood(onTable, at));
    auto onPlate = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    auto plated = foods->CreatePlatingFood(onPlate, false);
    ASSERT_TRUE(plated);
    // Put 0.6 to the side of the other food, at 0.3 - 0.6 = -0.3 from the station's middle, so the
    // two lie apart.
    plated->transform()->SetPosition(at + engine::Vector3(-0.6f, 0.0f, 0.0f));
    // The count is a callable that has to be set from elsewhere, so it is checked before it is
    // called.
    ASSERT_TRUE(meal->plating.platingFoodsCount);
    EXPECT_EQ(meal->plating.platingFoodsCount(), 2) << "both count for the meal";

    RestAt(StationType::Serving);
    ASSERT_EQ(customer.platesComing, std::vector<bool>{false}) << "a full plate comes";
    ASSERT_TRUE(FramesUntil([&] { return meal->ServingHasPresentationPlate(); }, 20.0)) << "the plate arrived";
    EXPECT_EQ(meal->GetFoodCount(), 2) << "the food from the plate and the one from the table";
    const auto& all = foods->instances();
    EXPECT_EQ(std::find(all.begin(), all.end(), onPlate), all.end()) << "handed over to the meal";
    EXPECT_EQ(std::find(all.begin(), all.end(), onTable), all.end());
    EXPECT_TRUE(foods->platingFoods.empty());
    EXPECT_TRUE(foods->sceneFoods.empty());
    Frames(1);
    // Nothing here resets plated. The reference itself reads as false once its object is
    // destroyed, which is why a frame is run first.
    EXPECT_FALSE(plated) << "the plating food itself went";
}

TEST_F(CounterServingTest, TheWallClockShowsTheLocalHour) {
    RestAt(StationType::Serving);
    auto clock = engine::Object::FindObjectOfType<Clock>();
    ASSERT_TRUE(clock && clock->hoursTrans);
    const float want = GamesKit::ClockHandAngles::Hour(GamesKit::LocalClockTime().SecondsOfDay());
    const engine::Quaternion expected = clock->HandRotation(want);
    // An hour hand turns 360 degrees in 12 hours, or 0.5 a minute, so the tolerance allows about a
    // minute between the clock's last update and the time read here.
    EXPECT_LT(engine::Quat::Angle(clock->hoursTrans->localRotation(), expected), 0.5f);
}

// The eight foods and the eight plates are unrelated numbers. The foods outnumber one plate's six
// cells by two, which forces stacking, while the plates are the set that takes turns on the
// turntable.
TEST_F(CounterServingTest, EightFoodsGoOntoThePlatesCellsInTurnThenStackAndTheNextPlateTakesItsPlace) {
    auto switching = engine::Object::FindObjectOfType<PlateSwitching>();
    ASSERT_TRUE(switching);
    // The fixed indices used below, up to 7, rely on this size, and the stack counts further down
    // rely on the six cells.
    ASSERT_EQ(switching->presentationPlates().size(), 8u);
    for (const auto& p : switching->presentationPlates()) {
        ASSERT_TRUE(p && p->foodGrid && p->foodGrid->cells.size() == 6u);
    }
    EXPECT_EQ(Tracking::nrOfPresentationPlates, 8);
    auto first = switching->selectedMainPlate();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index, 0);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy()) << "the main plate rests on the turntable";
    for (int i = 1; i < 8; ++i)
        EXPECT_NE(switching->presentationPlates()[static_cast<size_t>(i)]->transform()->parent(),
                  first->transform()->parent())
            << "the others wait off the turntable";
    EXPECT_FALSE(switching->presentationPlates()[4]->gameObject()->activeInHierarchy())
        << "those not on the spare stack wait hidden";

    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    for (int i = 0; i < 8; ++i) {
        // The foods lie in a row 0.2 apart, from -0.8 for the first to -0.8 + 0.2 * 7 = 0.6 for
        // the last.
        const engine::Vector3 at = plating->transform()->position() + engine::Vector3(-0.8f + 0.2f * i, 0.5f, 0.0f);
        ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)), at));
    }
    RestAt(StationType::Serving);
    ASSERT_TRUE(FramesUntil([&] { return meal->ServingHasPresentationPlate(); }, 20.0)) << "the plate arrived";
    // Six cells: two of them carry a second food, which hangs below the one under it.
    ASSERT_EQ(meal->GetFoodCount(), 6);
    int stacked = 0;
    for (const auto& st : *meal->GetAllDeliveredFoodStacks()) {
        ASSERT_FALSE(st->platingFoodStack.empty());
        EXPECT_EQ(st->presentationPlate, first);
        EXPECT_TRUE(st->platingFoodStack.front()->GetComponent<PlatingFood>()) << "a plated food";
        // Four stacks of one and two of two make the eight foods. The second food is a child of
        // the first, so moving the first carries it along.
        if (st->platingFoodStack.size() == 2) {
            ++stacked;
            EXPECT_EQ(st->platingFoodStack[1]->transform()->parent(), st->platingFoodStack[0]->transform());
        }
    }
    EXPECT_EQ(stacked, 2);
    EXPECT_EQ(first->foodGrid->GridCellsWithFoodCount(), 0) << "the meal took the stacks off the grid";
    // Asked for again because serving changes the selection, while first still refers to the plate
    // that was served.
    auto next = switching->selectedMainPlate();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->index, 1) << "the next plate in turn";
    EXPECT_NE(switching->presentationPlates()[0], first) << "a fresh plate in the served one's place";
    // The served plate had index 0, and one serving leaves a count of one under that key.
    EXPECT_EQ(Tracking::TrackedPlates[0], 1);
}

} // namespace
} // namespace Maroki
