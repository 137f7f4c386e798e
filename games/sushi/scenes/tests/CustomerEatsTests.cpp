// A customer eats in the real restaurant: two foods left on the plating table are served when the
// child goes to the counter; the seated customer tastes the plate, eats it stack by stack (chewing
// each, the chopstick holder rattling), reacts to each bite (counted in the play statistics), and
// puts the empty plate on the pile, having walked the restaurant's own path to its seat; sent out, the pile rides away
// with it.
#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterFurniture.h"
#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Maroki {
namespace {

class CustomerEatsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        meal = sushi_testing::FindMaster<Meal>();
        stack = sushi_testing::FindMaster<PlateStack>();
        ASSERT_TRUE(meal && stack && game->characterManager);
    }
    static int Reactions() {
        int n = 0;
        for (const auto& [reaction, count] : Tracking::TrackedCharacterReactions) n += count;
        return n;
    }
    Meal* meal = nullptr;
    PlateStack* stack = nullptr;
};

TEST_F(CustomerEatsTest, TheSeatedCustomerEatsTheServedPlateStackByStackAndPilesThePlate) {
    CharacterManager& customers = *game->characterManager;
    ASSERT_TRUE(FramesUntil([&] { return customers.GetActiveCharacter() != nullptr; }, 2.0));
    auto customer = customers.GetActiveCharacter();
    EXPECT_EQ(Tracking::activeCharacterName ? Tracking::activeCharacterName() : "",
              CounterCharacterIdName(static_cast<CounterCharacterId>(customer->characterID)));

    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    for (auto [type, x] : {std::pair{FoodType::TUNA, 0.3f}, std::pair{FoodType::SALMON, -0.3f}})
        ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(type)),
                                          plating->transform()->position() + engine::Vector3(x, 0.5f, 0.0f)));

    RestAt(StationType::Serving);
    ASSERT_TRUE(FramesUntil([&] { return customer->IsAtServing(); }, 20.0))
        << ToString(customer->characterBehavior->State());
    // It walked the restaurant's own path to its own seat.
    auto paths = game->pathManager.Lock();
    ASSERT_TRUE(paths && paths->servingPosition);
    auto seat = paths->servingPosition->GetPosistion(customer->characterID);
    ASSERT_TRUE(seat);
    EXPECT_LT(glm::length(customer->transform()->position() - seat->position()), 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return meal->ServingHasPresentationPlate(); }, 20.0)) << "the plate arrived";
    auto* belt = sushi_testing::FindMaster<ConveyorBelt>();
    ASSERT_TRUE(belt);
    EXPECT_TRUE(belt->plateSpline.point && belt->turntableSpline.point) << "the belt rides the restaurant's splines";
    ASSERT_EQ(meal->GetFoodCount(), 2) << "two stacks on the plate";
    std::vector<engine::WeakRef<engine::GameObject>> plated;
    for (const auto& s : *meal->GetAllDeliveredFoodStacks())
        for (const auto& f : s->platingFoodStack) plated.emplace_back(f);
    ASSERT_EQ(plated.size(), 2u);
    const int reactionsBefore = Reactions();

    // It eats: each stack taken while it chews, one after the other, until the plate is empty.
    std::vector<int> countsWhileChewing;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (customer->characterBehavior->IsChewingABite() &&
                (countsWhileChewing.empty() || countsWhileChewing.back() != meal->GetFoodCount()))
                countsWhileChewing.push_back(meal->GetFoodCount());
            return stack->plates().size() == 1u;
        },
        30.0))
        << ToString(customer->characterBehavior->State());
    EXPECT_EQ(countsWhileChewing, (std::vector<int>{1, 0})) << "it chewed the first stack, then the second";
    auto* chopSticks = sushi_testing::FindMaster<ChopStickHolder>();
    ASSERT_TRUE(chopSticks);
    EXPECT_EQ(chopSticks->rattles(), 2) << "the chopsticks taken up for each bite";
    EXPECT_FALSE(meal->ServingHasPresentationPlate()) << "the plate left the counter";
    EXPECT_EQ(meal->GetFoodCount(), 0);
    // The plate reaction and the two bites are counted.
    EXPECT_GE(Reactions() - reactionsBefore, 2);
    Frames(2);
    for (const auto& f : plated) EXPECT_FALSE(f.Lock()) << "an eaten food is gone";
    ASSERT_TRUE(FramesUntil([&] { return !stack->IsAddingPlate(); }, 5.0)) << "the plate settled on the pile";
    EXPECT_GT(stack->GetCurrentNormalizedHeight(), 0.0f);
    EXPECT_EQ(customer->characterBehavior->State(), CharacterSate::WaitingForFood) << "it waits for more";

    // Sent out: the pile rides away and comes back empty.
    customer->LeaveRestaurant();
    ASSERT_TRUE(FramesUntil([&] { return stack->IsClearing() || stack->plates().empty(); }, 5.0));
    ASSERT_TRUE(FramesUntil([&] { return !stack->IsClearing() && !stack->IsTrayReturning(); }, 10.0));
    EXPECT_TRUE(stack->plates().empty());
}

// A plate that reaches the counter with nothing left on it (its stacks gone before the customer
// took one) does not stay there: the seated customer puts it on the pile and waits for the next.
TEST_F(CustomerEatsTest, AnEmptyServedPlateGoesToThePileAndDoesNotStayOnTheCounter) {
    CharacterManager& customers = *game->characterManager;
    ASSERT_TRUE(FramesUntil([&] { return customers.GetActiveCharacter() != nullptr; }, 2.0));
    auto customer = customers.GetActiveCharacter();
    RestAt(StationType::Serving);
    ASSERT_TRUE(FramesUntil([&] { return customer->IsAtServing(); }, 20.0))
        << ToString(customer->characterBehavior->State());

    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)),
                                      plating->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)));
    RestAt(StationType::Serving);
    // The plate arrives and its stack is gone at that very moment.
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (!meal->ServingHasPresentationPlate()) return false;
            meal->ClearMeal();
            return true;
        },
        20.0));
    ASSERT_EQ(meal->GetFoodCount(), 0);
    ASSERT_TRUE(FramesUntil([&] { return stack->plates().size() == 1u; }, 10.0))
        << "the empty plate is put on the pile; state " << ToString(customer->characterBehavior->State()) << " "
        << customer->characterAnimator->CurrentState();
    EXPECT_FALSE(meal->ServingHasPresentationPlate()) << "nothing left on the counter";
    ASSERT_TRUE(FramesUntil([&] { return !stack->IsAddingPlate(); }, 5.0));
    EXPECT_EQ(customer->characterBehavior->State(), CharacterSate::WaitingForFood) << "it waits for more";
    EXPECT_TRUE(customer->IsAtServing());
}

} // namespace
} // namespace Maroki
