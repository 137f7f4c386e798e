// The hand roll on the built restaurant's roll mat: its shape stands beside the roll tool reading
// the tool's roll-tool curves. A nori sheet with rice, rolled from near a corner, turns its fold
// about a tip just beyond the neighbouring corner, over the sheet whichever neighbour the finger
// is nearer; the completion is the turn over 90 degrees (-1 at -90 or less, 0 up to the start,
// unclamped past the end), a touch outside 0 to 1 is not taken, the roll completes by itself at
// 90 degrees a second and rolls back at 270, the tip staying where it was in the world, and the
// sheet bends onto the cone behind the fold only, the foods on it wrapping onto the cone as the fold
// passes them and going back when the roll is undone; baked, the roll's root moves onto the cone's axis
// while the rolled sheet stays where it is in the world.
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;

class ConeRollShapeSceneTest : public sushi_testing::RollMatRollTest {
protected:
    void SetUp() override {
        RollMatRollTest::SetUp();
        if (HasFatalFailure()) return;
        cone = tool->coneRollShape;
        ASSERT_TRUE(cone) << "the hand roll's shape is placed with the mat";
        ASSERT_NO_FATAL_FAILURE(LaySheets());
        data = MatData();
    }
    void TearDown() override {
        if (cone) cone->Reset(data, noIngredients);
        if (root) root->SetPositionAndRotation(data.origPosRot.position, data.origPosRot.rotation);
        RollMatRollTest::TearDown();
    }
    // The point of the start line at the touch's distance from the tip, turned by `degrees`.
    Vector3 AtAngle(const Vector3& touch, float degrees) const {
        const Vector3 onStart = cone->SphericalProjectionToPlane(cone->startLocalPlane, data.surfaceLocalPlane.normal,
                                                                 cone->coneCenterLocalPos, touch);
        return cone->RotatatePos(data, onStart, degrees);
    }
    bool Behind(const Vector3& p) const {
        return RollingUtils::SameSide(cone->rollingLocalPlane, p, cone->behindRollingPlane);
    }

    ConeRollShape* cone = nullptr;
    RollingDataContainer data;
};

TEST_F(ConeRollShapeSceneTest, TheShapeStandsBesideTheToolOnTheBuiltCurves) {
    EXPECT_EQ(cone->curves(), &tool->GetRollToolCurves());
    EXPECT_EQ(cone->gameObject()->transform()->parent(), tool->gameObject()->transform());
    EXPECT_FLOAT_EQ(cone->initRadius, 0.05f);
    EXPECT_FLOAT_EQ(cone->radiusGrowth, 0.15f);
    EXPECT_FLOAT_EQ(cone->centerDistanceFromCorners, 0.15f);
}

TEST_F(ConeRollShapeSceneTest, TheCompletionIsTheTurnOverNinetyDegrees) {
    struct Case {
        float degrees, rate;
    } exact[] = {{-180.0f, -1.0f}, {-90.0f, -1.0f}, {-89.0f, 0.0f}, {-10.0f, 0.0f},
                 {0.0f, 0.0f},     {45.0f, 0.5f},   {90.0f, 1.0f},  {135.0f, 1.5f}};
    for (const Case& c : exact) EXPECT_FLOAT_EQ(ConeRollShape::CompletionOfAngle(c.degrees), c.rate) << c.degrees;

    const Vector3 touch{-1.2f, 0.0f, 0.55f};
    ASSERT_TRUE(cone->RollStart(data, noIngredients, noPressure, touch));
    // The tip lies just beyond the corner at the other end of the short edge the finger is at.
    const Vector3 corner{data.rollerCorners[1]};
    EXPECT_NEAR(glm::distance(cone->coneCenterLocalPos, corner), cone->centerDistanceFromCorners, 1e-4f);
    EXPECT_GT(glm::length(cone->coneCenterLocalPos), glm::length(corner));
    Case turned[] = {{-120.0f, -1.0f},     {-45.0f, 0.0f},       {0.0f, 0.0f},
                     {30.0f, 1.0f / 3.0f}, {60.0f, 2.0f / 3.0f}, {120.0f, 4.0f / 3.0f}};
    for (const Case& c : turned) {
        SCOPED_TRACE(c.degrees);
        const Vector3 at = AtAngle(touch, c.degrees);
        EXPECT_NEAR(cone->GetRollAngle(data, at), c.degrees, 0.05f);
        EXPECT_NEAR(cone->GetCompletionRate(data, at), c.rate, 1e-3f);
    }
    // A touch past the end is not taken, one within is.
    ASSERT_TRUE(cone->RollTouchUpdate(data, noIngredients, noPressure, AtAngle(touch, 40.0f)));
    EXPECT_NEAR(cone->GetCompletionRate(data), 40.0f / 90.0f, 1e-3f);
    ASSERT_TRUE(cone->RollTouchUpdate(data, noIngredients, noPressure, AtAngle(touch, 120.0f)));
    EXPECT_NEAR(cone->GetCompletionRate(data), 40.0f / 90.0f, 1e-3f) << "the roll stays where it was";
    EXPECT_NEAR(glm::distance(cone->GetEndPos(data, touch), AtAngle(touch, 90.0f)), 0.0f, 1e-4f);
}

TEST_F(ConeRollShapeSceneTest, FromEitherSideTheFoldSweepsOverTheSheetAndBendsItOntoTheCone) {
    struct Case {
        const char* what;
        Vector3 touch;
    } cases[] = {{"near the short edge", {-1.2f, 0.0f, 0.55f}}, {"near the long edge", {-0.3f, 0.0f, 0.7f}}};
    std::vector<RollingDirection> directions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vector3> flat = SheetsInRootSpace();
        ASSERT_TRUE(cone->RollStart(data, noIngredients, noPressure, c.touch));
        directions.push_back(cone->rollingDirection);
        ASSERT_TRUE(cone->RollTouchUpdate(data, noIngredients, noPressure, AtAngle(c.touch, 1.0f)));
        EXPECT_FALSE(Behind(Vector3(0.0f))) << "the mat's middle is ahead of the fold at the start";
        float last = cone->GetCompletionRate(data);
        bool done = false;
        int bent = 0;
        for (int frame = 0; frame < 40 && !done; ++frame) {
            done = cone->RollCompletingUpdate(data, noIngredients, noPressure, 0.05f);
            EXPECT_GT(cone->GetCompletionRate(data), last);
            last = cone->GetCompletionRate(data);
            // Behind the fold the sheet lies on the cone, ahead of it it stays flat.
            const auto now = SheetsInRootSpace();
            const Vector3 n = data.surfaceLocalPlane.normal;
            for (size_t v = 0; v < flat.size(); ++v) {
                if (!Behind(flat[v])) {
                    ASSERT_NEAR(glm::distance(now[v], flat[v]), 0.0f, 1e-4f) << "ahead of the fold, still flat";
                    continue;
                }
                ++bent;
                const float hs = data.surfaceLocalPlane.GetDistanceToPoint(flat[v]);
                const float l = glm::length(flat[v] - (cone->coneCenterLocalPos + n * hs));
                const float radius = cone->initRadius + cone->radiusGrowth * l;
                // Wound round the cone at the fold: no farther from it, nor higher above the mat,
                // than the cone is wide there, and never below where it lay.
                EXPECT_LE(std::fabs(cone->rollingLocalPlane.GetDistanceToPoint(now[v])), 2.0f * (radius - hs) + 1e-3f);
                EXPECT_LE(data.surfaceLocalPlane.GetDistanceToPoint(now[v]), 2.0f * radius - hs + 1e-3f);
                EXPECT_GE(data.surfaceLocalPlane.GetDistanceToPoint(now[v]), hs - 1e-3f);
            }
        }
        ASSERT_TRUE(done);
        EXPECT_GT(bent, 0);
        EXPECT_TRUE(Behind(Vector3(0.0f))) << "the fold has passed over the mat's middle";
        cone->Reset(data, noIngredients);
        root->SetPositionAndRotation(data.origPosRot.position, data.origPosRot.rotation);
        FlattenSheets();
        data = MatData();
    }
    EXPECT_NE(directions[0], directions[1]) << "the two sides turn opposite ways";
}

TEST_F(ConeRollShapeSceneTest, ItCompletesAtNinetyDegreesASecondAndRollsBackAtTwoHundredSeventy) {
    const Vector3 touch{-1.2f, 0.0f, 0.55f};
    ASSERT_TRUE(cone->RollStart(data, noIngredients, noPressure, touch));
    ASSERT_TRUE(cone->RollTouchUpdate(data, noIngredients, noPressure, AtAngle(touch, 30.0f)));
    const Vector3 tip = cone->coneCenterWorldPos;
    struct Step {
        bool completing;
        float dt, degreesPerSecond;
    } steps[] = {{true, 0.1f, 90.0f}, {true, 0.05f, 90.0f}, {false, 0.02f, 270.0f}, {false, 0.05f, 270.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.completing ? "completing" : "rolling back");
        const float before = cone->GetRollAngle(data);
        const bool finished = s.completing ? cone->RollCompletingUpdate(data, noIngredients, noPressure, s.dt)
                                           : cone->RollRollbackUpdate(data, noIngredients, noPressure, s.dt);
        EXPECT_FALSE(finished);
        EXPECT_NEAR(cone->GetRollAngle(data) - before, (s.completing ? 1.0f : -1.0f) * s.degreesPerSecond * s.dt,
                    0.02f);
        EXPECT_NEAR(glm::distance(root->TransformPoint(cone->coneCenterLocalPos), tip), 0.0f, 1e-4f)
            << "the roll turns about its tip";
    }
    int frames = 0;
    while (!cone->RollCompletingUpdate(data, noIngredients, noPressure, 0.1f) && frames < 20) ++frames;
    EXPECT_GE(cone->GetCompletionRate(data), 1.0f);
    EXPECT_LT(cone->GetCompletionRate(data), 1.0f + 9.0f / 90.0f + 1e-4f) << "it stops at the first step past the end";
    frames = 0;
    while (!cone->RollRollbackUpdate(data, noIngredients, noPressure, 0.1f) && frames < 20) ++frames;
    EXPECT_EQ(frames, 3) << "90 degrees back at 27 a frame: the fourth frame is behind the start";
    EXPECT_FLOAT_EQ(cone->GetCompletionRate(data), 0.0f);
}

TEST_F(ConeRollShapeSceneTest, FoodsOnTheSheetWrapOntoTheConeAsTheFoldPassesAndGoBackWhenUndone) {
    std::vector<RollIngredient> ingredients;
    for (const Vector3& at : {Vector3(-0.6f, 0.05f, 0.3f), Vector3(0.2f, 0.05f, -0.2f), Vector3(0.8f, 0.05f, 0.4f)}) {
        auto food = OnMat(FoodType::CUCUMBER, at);
        ASSERT_TRUE(food);
        food->transform()->SetParent(root, true);
        ingredients.emplace_back(food);
    }
    const Vector3 touch{-1.2f, 0.0f, 0.55f};
    ASSERT_TRUE(cone->RollStart(data, ingredients, noPressure, touch));
    const Vector3 n = data.surfaceLocalPlane.normal;
    bool done = false;
    for (int frame = 0; frame < 40 && !done; ++frame) {
        done = cone->RollCompletingUpdate(data, ingredients, noPressure, 0.1f);
        for (const RollIngredient& i : ingredients) {
            const Vector3 now = i.food->transform()->localPosition();
            if (!Behind(i.origTransform.position)) continue;
            EXPECT_FLOAT_EQ(i.alignAnimationTime, 1.0f) << "passed by the fold";
            // On the cone at its distance from the tip: beside the fold and no higher than the cone
            // is wide there.
            const float d =
                glm::length(now - (cone->coneCenterLocalPos + n * data.surfaceLocalPlane.GetDistanceToPoint(now)));
            const float radius = cone->initRadius + d * cone->radiusGrowth;
            // (The radius is read where the food lies now, off its place on the sheet by up to the growth over one
            // radius.)
            EXPECT_LE(std::fabs(cone->rollingLocalPlane.GetDistanceToPoint(now)),
                      radius * (1.0f + cone->radiusGrowth) + 0.02f);
            EXPECT_LE(data.surfaceLocalPlane.GetDistanceToPoint(now),
                      2.0f * radius * (1.0f + cone->radiusGrowth) + 0.02f);
        }
    }
    ASSERT_TRUE(done);
    for (const RollIngredient& i : ingredients) {
        EXPECT_TRUE(Behind(i.origTransform.position)) << "the whole sheet is rolled";
        EXPECT_GT(glm::distance(i.food->transform()->localPosition(), i.origTransform.position), 0.05f);
    }
    cone->Reset(data, ingredients);
    for (const RollIngredient& i : ingredients) {
        EXPECT_NEAR(glm::distance(i.food->transform()->localPosition(), i.origTransform.position), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(i.food->transform()->localRotation(), i.origTransform.rotation), 1.0f, 1e-5f);
    }
}

TEST_F(ConeRollShapeSceneTest, BakingKeepsTheRolledSheetWhereItIsInTheWorld) {
    ASSERT_TRUE(cone->RollStart(data, noIngredients, noPressure, {-1.2f, 0.0f, 0.55f}));
    bool done = false;
    for (int frame = 0; frame < 40 && !done; ++frame)
        done = cone->RollCompletingUpdate(data, noIngredients, noPressure, 0.1f);
    ASSERT_TRUE(done);
    std::vector<Vector3> before;
    for (const auto& layer : area->layers()) {
        auto t = layer->layerFilter->transform();
        for (const auto& p : layer->GetMesh()->vertices()) before.push_back(t->TransformPoint(p));
    }
    const Vector3 rootBefore = root->position();
    cone->Bake(data, noIngredients);
    EXPECT_GT(glm::distance(root->position(), rootBefore), 0.05f) << "the roll's root moved onto the cone's axis";
    size_t i = 0;
    for (const auto& layer : area->layers()) {
        auto t = layer->layerFilter->transform();
        for (const auto& p : layer->GetMesh()->vertices())
            ASSERT_NEAR(glm::distance(t->TransformPoint(p), before[i++]), 0.0f, 1e-3f);
    }
    EXPECT_TRUE(cone->GetConeOpeningSign() == 1.0f || cone->GetConeOpeningSign() == -1.0f);
}

} // namespace
} // namespace Maroki
