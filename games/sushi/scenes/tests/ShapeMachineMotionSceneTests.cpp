// The shape machine's log and extruder body in motion, on the built restaurant entered from the
// bench's button: a new shape leans the extruder's body as its mouth draws in and lets it spring
// back to rest; a food bumping into the machine rocks the body one way on its left and the other
// on its right; the body strains while the machine shapes and lets go as it stops. The log pushed
// on once its food is used up breathes at its full length (the tip draws back and comes out, the
// length it reports stays); a log swung by the machine wobbles, never more than its limit, and
// settles once the machine stands still. A roll's log, a tube round its filling, shows the
// filling at its tip while it is shaped; a plain log shows none.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/ShapeMachineFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class ShapeMachineMotionSceneTest : public sushi_testing::ShapeMachineSceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterShapingStation());
        ASSERT_TRUE(tool && tool->shapeMachine && tool->shapeMachineExtruder && tool->shapeMesh);
        machine = tool->shapeMachine.get();
        extruder = tool->shapeMachineExtruder.get();
        log = tool->shapeMesh.get();
        ASSERT_TRUE(extruder->atStation() && extruder->body.bodyGroup && machine->collider);
        planeZ = manager->station()->physicsPlaneTransform->position().z;
        const engine::Bounds box = machine->collider->bounds();
        top = box.center.y + box.extents.y;
        Frames(10);
    }
    void TearDown() override {
        if (foods)
            for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        RestaurantSceneTest::TearDown();
    }
    // A food let fall at x from above the machine's top (none when it does not come to rest).
    engine::Ref<Food> Drop(float x, float aboveTop = 1.0f) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
        auto food = foods->SpawnSceneFood(instance, {x, top + aboveTop, planeZ});
        if (!food || !food->body) return nullptr;
        Frames(2);
        if (!FramesUntil([&] { return !food->IsLerping() && glm::length(food->body->velocity()) < 0.02f; }, 4.0))
            return nullptr;
        return food;
    }
    float HoleX() const { return machine->suctionPivot->position().x; }
    // How far the body stands from its rest: its offset's length plus its turn in degrees / 100.
    float BodyAway() const {
        const auto& b = *extruder->body.bodyGroup;
        return glm::length(b.localPosition()) + engine::Quat::Angle(engine::Quat::identity, b.localRotation()) / 100.0f;
    }
    bool BodyAtRest() const { return BodyAway() < 1.0e-4f; }
    // The body's turn about the view's axis, in degrees (-180..180).
    float BodyTurnZ() const {
        engine::Quaternion q = extruder->body.bodyGroup->localRotation();
        if (q.w < 0.0f) q = -q;
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    }
    // One push of the held lever (the machine's extrusion step of a frame), then the frame.
    void Push() {
        tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
        Frames(1);
    }
    float DrawnLength() const { return log->drawnMesh() ? log->drawnMesh()->bounds().size().z : 0.0f; }
    float MostWobble() const {
        float most = 0.0f;
        for (int i = 0; i < log->faceCount(); ++i) most = std::max(most, log->FaceWobble(i));
        return most;
    }

    ShapeMachine* machine = nullptr;
    ShapeMachineExtruder* extruder = nullptr;
    ShapeMesh* log = nullptr;
    float planeZ = 0.0f, top = 0.0f;
};

TEST_F(ShapeMachineMotionSceneTest, ANewShapeLeansTheBodyAsTheMouthDrawsInAndItSpringsBackToRest) {
    const ShapeMachineExtruderBody& body = extruder->body;
    ASSERT_TRUE(FramesUntil([&] { return BodyAtRest(); }, 3.0)) << "standing still at first";
    FoodExtrusionShapeInfo* star = tool->insideShapesInfoHub->GetShape(FoodExtrusionFoodShapeType::Star);
    ASSERT_TRUE(star && star != tool->GetSelectedShape());
    tool->SetSelectedShape(star);
    ASSERT_TRUE(FramesUntil([&] { return body.retracting(); }, 1.0)) << "with the mouth drawing in";
    float leanIn = 0.0f, leanOut = 0.0f;
    while (body.retracting()) {
        leanIn = std::max(leanIn, BodyAway());
        Frames(1);
    }
    EXPECT_GT(leanIn, 0.03f) << "it leans as the mouth draws in";
    EXPECT_TRUE(body.appearing()) << "then springs back as the mouth comes out";
    const float leftAt = BodyAway();
    EXPECT_GT(leftAt, 0.5f * leanIn) << "from where the lean got to, with no jump";
    int frames = 0;
    while (body.appearing() && frames++ < 200) {
        leanOut = std::max(leanOut, BodyAway());
        Frames(1);
    }
    EXPECT_FALSE(body.appearing());
    EXPECT_LE(leanOut, leftAt + 1.0e-3f) << "the spring back never leans it further";
    EXPECT_TRUE(FramesUntil([&] { return BodyAtRest(); }, 2.0)) << "and it settles at rest";
}

TEST_F(ShapeMachineMotionSceneTest, AFoodBumpingIntoTheMachineRocksTheBodyOppositeWaysOnItsLeftAndRight) {
    const ShapeMachineExtruderBody& body = extruder->body;
    const float middle = machine->transform()->position().x;
    const engine::Bounds box = machine->collider->bounds();
    struct Case {
        const char* what;
        float x;    // where the food falls, from the body's middle
        float sign; // of the bump's factor
    };
    const Case cases[] = {
        {"on its left", -0.8f * box.extents.x, -1.0f},
        {"on its right", 0.8f * box.extents.x, 1.0f},
    };
    float firstTurn[2] = {0.0f, 0.0f};
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil([&] { return !body.impactRuns() && BodyAtRest(); }, 4.0));
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
        auto food = foods->SpawnSceneFood(instance, {middle + c.x, top + 1.5f, planeZ});
        ASSERT_TRUE(food && food->body);
        ASSERT_TRUE(FramesUntil([&] { return body.impactRuns(); }, 3.0)) << "the bump rocks the body";
        EXPECT_EQ(c.sign > 0.0f, body.impactFactor() > 0.0f);
        EXPECT_GT(std::fabs(body.impactFactor()), 0.05f) << "a fall has speed";
        const float factor = body.impactFactor();
        // Its turn at the rock's strongest, then its rest again.
        float strongest = 0.0f;
        while (body.impactRuns()) {
            if (std::fabs(BodyTurnZ()) > std::fabs(strongest)) strongest = BodyTurnZ();
            EXPECT_EQ(body.impactFactor(), factor) << "a second bump during the rock is ignored";
            Frames(1);
        }
        EXPECT_GT(std::fabs(strongest), 0.5f);
        firstTurn[k] = strongest;
        foods->DestroyFoodInstance(instance, true);
    }
    EXPECT_LT(firstTurn[0] * firstTurn[1], 0.0f) << "the two sides rock it opposite ways";
}

TEST_F(ShapeMachineMotionSceneTest, TheBodyStrainsWhileTheMachineShapesAndLetsGoAsItStops) {
    const ShapeMachineExtruderBody& body = extruder->body;
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return BodyAtRest() && !body.impactRuns(); }, 4.0));
    EXPECT_FALSE(body.loading());
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    float strain = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Push();
        strain = std::max(strain, BodyAway());
    }
    EXPECT_TRUE(body.loading()) << "strains while shaping";
    EXPECT_GT(strain, 0.01f);
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
    ASSERT_TRUE(FramesUntil([&] { return !tool->IsShaping(); }, 2.0));
    EXPECT_TRUE(FramesUntil([&] { return body.releasing(); }, 1.0)) << "lets go as it stops";
    EXPECT_TRUE(FramesUntil([&] { return !body.releasing() && BodyAtRest(); }, 2.0)) << "back at rest";
}

TEST_F(ShapeMachineMotionSceneTest, ALogPushedOnOnceItsFoodIsUsedUpBreathesAtItsFullLength) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    tool->SetShapeProperty(ShapeProperty::ExtrusionSpeed, 1.0f);
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    ASSERT_TRUE(FramesUntil(
        [&] {
            tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
            return machine->fedFood() && machine->GetFoodMaxLength() <= 0.0f;
        },
        20.0))
        << "the food is used up";
    ASSERT_TRUE(log->IsShaping());
    const float full = tool->logLength();
    ASSERT_GT(full, 0.2f);
    // The half second the used-up log waits for its end: the tip goes back and forth.
    float shortest = full, longest = 0.0f;
    int frames = 0;
    while (log->IsShaping() && frames++ < 120) {
        EXPECT_FLOAT_EQ(log->GetLength(), full) << "the length it reports stays";
        EXPECT_LE(log->breath(), 0.02f * full + 1.0e-5f) << "a fiftieth of its length at most";
        const float drawn = DrawnLength();
        shortest = std::min(shortest, drawn);
        longest = std::max(longest, drawn);
        Push();
    }
    EXPECT_FALSE(log->IsShaping()) << "the log ends half a second later";
    EXPECT_LT(shortest, full - 0.004f * full) << "the tip draws back";
    EXPECT_GT(longest, shortest + 0.004f * full) << "and comes out again";
    EXPECT_GT(shortest, full - 0.03f * full);
    EXPECT_LT(longest, full + 0.01f * full);
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
}

TEST_F(ShapeMachineMotionSceneTest, ALogSwungByTheMachineWobblesWithinItsLimitAndSettlesWhenItStandsStill) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    tool->SetShapeProperty(ShapeProperty::Twist, 0.0f);
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    ASSERT_TRUE(FramesUntil(
        [&] {
            tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
            return tool->logLength() > 0.6f;
        },
        8.0));
    ASSERT_TRUE(log->IsShaping() && log->faceCount() > 4);
    // Not pushed, the log stands at the mouth and its faces come to rest.
    ASSERT_TRUE(FramesUntil([&] { return BodyAtRest() && MostWobble() < 0.05f; }, 4.0)) << "still: no wobble";
    const Vector3 tipAtRest = log->drawnMesh()->vertices()[0];
    // The twist thrown to full swings the machine's body, and the log with it.
    tool->SetShapeProperty(ShapeProperty::Twist, 1.0f);
    float most = 0.0f, tipMoved = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        most = std::max(most, MostWobble());
        ASSERT_LE(MostWobble(), ShapeMesh::kMaxWobbleDegrees + 0.01f) << "never past its limit";
        tipMoved = std::max(tipMoved, glm::distance(log->drawnMesh()->vertices()[0], tipAtRest));
    }
    EXPECT_GT(most, 0.3f) << "the swung log trails and shakes";
    EXPECT_GT(tipMoved, 1.0e-3f) << "the drawn log shows it";
    EXPECT_TRUE(FramesUntil([&] { return BodyAtRest() && MostWobble() < 0.05f; }, 4.0)) << "and settles";
    EXPECT_LT(glm::distance(log->drawnMesh()->vertices()[0], tipAtRest), 2.0e-3f) << "where it stood";
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
}

TEST_F(ShapeMachineMotionSceneTest, ARollsLogShowsItsFillingAtItsTipWhileItIsShaped) {
    struct Case {
        const char* what;
        bool ownFilling; // the food is a roll's filling layer: its log is a tube round it
    };
    auto food = Drop(HoleX());
    ASSERT_TRUE(food && food->foodInstance);
    // One food for both logs: what is left of it after the first stays in the machine.
    for (const Case c : {Case{"a plain food", false}, Case{"a roll's filling", true}}) {
        SCOPED_TRACE(c.what);
        food->foodInstance->fillSliceHoles = food->foodInstance->offsetSliceHoles = c.ownFilling;
        tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
        ASSERT_TRUE(FramesUntil(
            [&] {
                tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
                return tool->logLength() > 0.25f;
            },
            8.0));
        ASSERT_TRUE(log->IsShaping());
        EXPECT_EQ(log->isHollow(), c.ownFilling) << "a roll's log is a tube";
        const auto& front = log->rollFrontFace();
        const auto shown = std::count_if(front.begin(), front.end(), [](const auto& r) { return r->enabled(); });
        EXPECT_EQ(shown, c.ownFilling ? 1 : 0) << "the filling shows at the tip of a tube only";
        if (c.ownFilling && !front.empty()) {
            const auto& r = front[0];
            EXPECT_EQ(r->sharedMaterial(), food->foodInstance->GetMaterial()) << "with the filling's look";
            auto filter = r->GetComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh());
            const engine::Bounds cap = filter->sharedMesh()->bounds();
            const engine::Bounds tube = log->drawnMesh()->bounds();
            EXPECT_NEAR(r->transform()->localPosition().z, tube.max().z, 0.05f) << "at the tip";
            EXPECT_NEAR(cap.size().y, tube.size().y, 0.1f * tube.size().y) << "as wide as the tube";
            EXPECT_LT(cap.size().z, 0.01f) << "a flat face";
        }
        tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
        ASSERT_TRUE(FramesUntil([&] { return !log->IsShaping(); }, 2.0));
        for (const auto& r : front) EXPECT_FALSE(r->enabled()) << "gone with the log";
        Frames(5);
    }
}

} // namespace
} // namespace Maroki
