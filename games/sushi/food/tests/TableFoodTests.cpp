// The table food's sub-colliders (one path each, kept consecutive as pieces leave), its taps and
// its active time, on a food made in place.
#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using engine::Vector2;

// Builds a table food by hand, a root with a square hull and two small riding pieces, and checks
// how the food keeps its collider in step with them. The fixture wires the body, the polygon
// collider and the root instance directly, so tests start from a known state without loading a
// food. Path 0 belongs to the root and the pieces take the paths after it, in the order they are
// added. The tap and active-time test drives the clock by publishing frame times itself.
std::vector<Vector2> SquarePath(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

class TableFoodTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        auto go = engine::GameObject::Create("Food");
        food = go->AddComponent<Food>();
        // The food's physics members are filled by hand here; Bind is called only by the test that
        // needs the making time.
        food->body = go->AddComponent<engine::Rigidbody2D>();
        food->polygonCollider = go->AddComponent<engine::PolygonCollider2D>();
        food->body->SetUseAutoMass(true);
        root = std::make_shared<FoodInstance>();
        root->hullPaths = {SquarePath(0.5f)};
        food->foodInstance = root;
        // Two pieces riding on it, one to each side.
        for (float x : {1.0f, -1.0f}) {
            auto piece = std::make_shared<FoodInstance>();
            piece->hullPaths = {SquarePath(0.1f)};
            // Shifts the piece's hull into the root's frame: its corner (-0.1, -0.1) moved by x =
            // 1 becomes (0.9, -0.1), the value the path test expects.
            piece->objectToRootLocalMatrix = glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(x, 0.0f, 0.0f));
            pieces.push_back(piece);
        }
    }
    void TearDown() override {
        // Drops the food's share of the root while the engine fixture still stands; the fixture's
        // own member holds the instance until the test object goes.
        food->foodInstance.reset();
        engine::testing::EngineFixture::TearDown();
    }
    engine::Ref<Food> food;
    std::shared_ptr<FoodInstance> root;
    std::vector<std::shared_ptr<FoodInstance>> pieces;
};

TEST_F(TableFoodTest, PiecesAddAPathEachAndLeaveThePathsConsecutive) {
    food->UpdatePhysics();
    ASSERT_EQ(food->polygonCollider->pathCount(), 1);
    // The root square runs from -0.5 to 0.5 on both axes, so its area is 1 x 1.
    EXPECT_NEAR(food->polygonArea, 1.0f, 0.01f) << "the mass of its area";
    food->AddCollider(*pieces[0]);
    food->AddCollider(*pieces[1]);
    ASSERT_EQ(food->polygonCollider->pathCount(), 3);
    ASSERT_TRUE(food->GetSubFoodCollider(*pieces[1]));
    // The value compared is the piece's path index in the polygon collider: 1 for the first piece
    // added, 2 for the second, as the root holds 0.
    EXPECT_EQ(food->GetSubFoodCollider(*pieces[0])->pathCount, 1);
    EXPECT_EQ(food->GetSubFoodCollider(*pieces[1])->pathCount, 2);
    EXPECT_EQ(food->polygonCollider->GetPath(1)[0], Vector2(0.9f, -0.1f)) << "in the root's frame";
    // Copied before the removal, since the same points are then looked for at index 1.
    const auto secondPath = food->polygonCollider->GetPath(2);

    // A food with no entry changes nothing.
    FoodInstance stranger;
    food->RemoveCollider(stranger);
    EXPECT_EQ(food->polygonCollider->pathCount(), 3);

    food->RemoveCollider(*pieces[0]);
    ASSERT_EQ(food->polygonCollider->pathCount(), 2);
    EXPECT_EQ(food->GetSubFoodCollider(*pieces[0]), nullptr);
    ASSERT_TRUE(food->GetSubFoodCollider(*pieces[1]));
    EXPECT_EQ(food->GetSubFoodCollider(*pieces[1])->pathCount, 1) << "the later piece moved down";
    EXPECT_EQ(food->polygonCollider->GetPath(1), secondPath) << "with its points";
    EXPECT_EQ(food->polygonCollider->GetPath(0), root->hullPaths[0]);
}

TEST_F(TableFoodTest, ASubColliderRayCrossesItsOutlineOrNot) {
    food->AddCollider(*pieces[0]);
    const Food::SubFoodCollider* sub = food->GetSubFoodCollider(*pieces[0]);
    ASSERT_TRUE(sub);
    // In the piece's own frame (its world-to-local matrix is the identity here).
    EXPECT_TRUE(sub->Raycast(engine::Ray({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f})) == false)
        << "a ray along the view has no line across the outline";
    // The outline spans -0.1 to 0.1 on both axes, so a ray along x at y = 0 cuts it, while the one
    // at y = 2 passes well above.
    EXPECT_TRUE(sub->Raycast(engine::Ray({-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}))) << "through it";
    EXPECT_FALSE(sub->Raycast(engine::Ray({-3.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}))) << "past it";
}

TEST_F(TableFoodTest, TapsCountToADoubleTapAndAnUntouchedFoodIsActiveSinceItWasMade) {
    // The clock must read 5 before Bind, because the active time is measured from there: 7.5 - 5 =
    // 2.5.
    FrameTimes::Publish(FrameTimes::Of(5.0f, 0.016f, 0.016f, 5.0f, 0.016f));
    food->Bind();
    EXPECT_EQ(food->GetLastInteractionTime(), Food::kNever);
    FrameTimes::Publish(FrameTimes::Of(7.5f, 0.016f, 0.016f, 7.5f, 0.016f));
    EXPECT_FLOAT_EQ(food->GetActiveTime(), 2.5f) << "counted from its making";
    food->ResetTapCount();
    // Each check counts as a tap, so the first after a reset says no and the second says yes.
    EXPECT_FALSE(food->CheckDoubleTap());
    EXPECT_TRUE(food->CheckDoubleTap());
    food->ResetTapCount();
    EXPECT_FALSE(food->CheckDoubleTap()) << "counting starts over";
    food->PrepareForStationTransition();
    EXPECT_FLOAT_EQ(food->body->gravityScale(), 0.3f) << "it falls slowly while the view moves";
    // The clock still reads 7.5, so the zero comes from the transition having restarted the count,
    // not from time passing.
    EXPECT_FLOAT_EQ(food->GetActiveTime(), 0.0f);
    food->MoveToNewStation();
    EXPECT_FLOAT_EQ(food->body->gravityScale(), 1.0f);
    // The published times outlive this test, so they are put back to zero for whichever runs next.
    FrameTimes::Publish(FrameTimes::Of(0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace Maroki
