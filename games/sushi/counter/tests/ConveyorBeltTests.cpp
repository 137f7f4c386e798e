// The belt's choices on a station change: at the plating end with the counter not the last
// station, another station changes nothing (not even the station noted); without a plate on the
// plating table the turntable stays; an empty plate travels to the counter but is not tipped off;
// a plate with food is, once the counter's meal is empty.
#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterHooks.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Stands in for the seated customer and keeps each isEmpty flag in order of arrival. An empty list
// therefore means that no plate was announced, and the list's length shows a repeated
// announcement.
struct Customer : CounterCustomer {
    std::vector<bool> coming;
    void PlateEnterOnConveyorBelt(bool isEmpty) override { coming.push_back(isEmpty); }
    void CancelReactToPlateEneter() override {}
    engine::Vector3 GetCounterPosition() const override { return {}; }
    CounterCharacterId GetCounterCharacterId() const override { return CounterCharacterId::Character_C; }
};

class ConveyorBeltTest : public engine::testing::EngineFixture {
protected:
    // Wires belt and meal to each other and answers their questions from the fixture's members.
    // The lambdas read station, hasPlate and foods when called, so a test changes the situation by
    // assigning a member, without wiring anything again.
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        GetCounterHooks().activeCustomer = [this] { return &customer; };
        auto go = engine::GameObject::Create("Belt");
        belt = go->AddComponent<ConveyorBelt>();
        meal = go->AddComponent<Meal>();
        belt->meal = meal.get();
        meal->conveyorBelt = belt.get();
        belt->currentStationType = [this] { return station; };
        // The two paths use different axes, so a position tells which ride moved the object: the
        // turntable runs 10 along x, the plate 3 along z. The turntable starts at x = 10, the
        // plating end, where turntablePosition() reads 1.
        belt->turntableSpline.points = {{0, 0, 0}, {10, 0, 0}};
        belt->plateSpline.points = {{0, 0, 0}, {0, 0, 3}};
        belt->turntableTransform = engine::GameObject::Create("Turntable")->transform();
        belt->turntableTransform->SetPosition({10, 0, 0});
        auto& c = belt->curves;
        c.toServingStationCurve = c.toPlatingStationCurve = c.turntableDeliveredCurve =
            engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Twice as long as the one-second turntable curves.
        c.plateConveyorCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
        meal->plating.hasMainPlate = [this] { return hasPlate; };
        meal->plating.platingFoodsCount = [this] { return foods; };
        meal->plating.releaseCurrentPresentationPlate = [] {
            auto plate = engine::GameObject::Create("Plate");
            plate->AddComponent<engine::MeshRenderer>();
            return plate->AddComponent<PresentationPlate>();
        };
        Frames(1); // the belt's set-up
    }
    void TearDown() override {
        ResetStatics();
        engine::testing::EngineFixture::TearDown();
    }
    // OnStationSelect takes no station and asks currentStationType instead, so the member must be
    // set first.
    void Go(StationType to) {
        station = to;
        belt->OnStationSelect();
    }
    // Steps the belt directly in slices of 0.05 s; 1.2 s is about 24 steps, enough to finish a
    // one-second curve with some to spare.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) belt->Step(0.05f);
    }
    Customer customer;
    engine::Ref<ConveyorBelt> belt;
    engine::Ref<Meal> meal;
    StationType station = StationType::Door;
    bool hasPlate = true;
    int foods = 0;
};

TEST_F(ConveyorBeltTest, AnotherStationAtThePlatingEndChangesNothing) {
    // Guards the premise: the rule under test holds only at the plating end.
    ASSERT_NEAR(belt->turntablePosition(), 1.0f, 1e-3f);
    Go(StationType::Fridge);
    EXPECT_FALSE(belt->isTurntableMoving());
    EXPECT_EQ(belt->previousStation(), StationType::None) << "the station is not noted";
}

TEST_F(ConveyorBeltTest, WithoutAPlateTheTurntableStays) {
    hasPlate = false;
    Go(StationType::Serving);
    EXPECT_FALSE(belt->isTurntableMoving());
    EXPECT_TRUE(customer.coming.empty());
}

TEST_F(ConveyorBeltTest, AnEmptyPlateTravelsButOnlyAPlateWithFoodIsTippedOff) {
    Go(StationType::Serving);
    EXPECT_EQ(customer.coming, std::vector<bool>{true}) << "told the plate is empty";
    EXPECT_TRUE(belt->IsMoving() && belt->ShouldScroll());
    Run(1.2f);
    EXPECT_NEAR(belt->turntablePosition(), 0.0f, 1e-3f);
    EXPECT_NEAR(belt->turntableTransform->position().x, 0.0f, 1e-2f) << "the turntable at the counter's end";
    EXPECT_TRUE(belt->canTryDeliver());
    EXPECT_FALSE(belt->ridingPlate()) << "no food: nothing is tipped off";
    EXPECT_NE(belt->scrollAmount(), 0.0f) << "the belt moved with the turntable";
    // Food appears only after the turntable has arrived. The very next step tips the plate off, so
    // delivery is tried again while the turntable waits and is not settled once on arrival.
    foods = 1;
    belt->Step(0.05f);
    ASSERT_TRUE(belt->ridingPlate());
    EXPECT_TRUE(belt->isMovingBack());
    // The ride lasts 2 s and the meal receives the plate 1 s before its end, so 1.2 s is past the
    // hand-over. The further 1 s below brings the total to 2.2 s, past the end of the ride, which
    // leaves the plate at z = 3.
    Run(1.2f);
    EXPECT_TRUE(meal->ServingHasPresentationPlate()) << "arrived a second before the ride's end";
    Run(1.0f);
    EXPECT_FALSE(belt->ridingPlate());
    EXPECT_NEAR(meal->GetPresentationPlate(false)->transform()->position().z, 3.0f, 1e-3f);
}

} // namespace
} // namespace Maroki
