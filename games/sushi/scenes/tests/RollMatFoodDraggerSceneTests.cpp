// The roll mat's food dragger on the built restaurant resting at the roll mat, by a child's finger:
// a food taken up off the mat rises toward the view along the pick-up curve over a quarter second,
// tips by the angle its size gives (never past 15 degrees), hangs on its joint with the body's own
// base drag, and knocks as it is put down, its drag back as it was; dragged far past the mat's ends
// or up the view, the joint's pull stays inside the mat's food area and so does the food.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/tools/RollToolPhysics2DFoodDragger.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class RollMatFoodDraggerSceneTest : public sushi_testing::RollMatRollTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RollMatRollTest::SetUp());
        // The knocks' throttle reads a clock of the test's frames.
        const Clock::time_point start = Clock::now();
        clockStart = start;
        foods->audio->now = [start] {
            return start + std::chrono::milliseconds(static_cast<long>(engine::Time::time() * 1000.0f) + 10000);
        };
        foods->audio->play = [this, real = foods->audio->play](FoodSound s, float pan, float volume, float pitch,
                                                               float delay) {
            heard.push_back(s);
            if (real) real(s, pan, volume, pitch, delay);
        };
    }

    // A food of the kind at rest on the mat's middle (the mat's upkeep leaves it there).
    engine::Ref<Food> AtRest(FoodType type, float x = 0.0f) {
        engine::Ref<Food> food = OnMat(type, Vector3(x, 0.1f, 0.0f));
        EXPECT_TRUE(food && food->renderer && food->body);
        if (!food) return food;
        EXPECT_TRUE(FramesUntil(
            [&] { return !food->IsLerping() && food->HasPhysics() && glm::length(food->body->velocity()) < 0.02f; },
            5.0))
            << "the food comes to rest";
        Frames(20);
        return food;
    }
    Vector2 Screen(const Vector3& world) const { return ScreenOf(*camera, world); }
    RollToolPhysics2DFoodDragger* DraggerOf(const Food& food) const {
        return dynamic_cast<RollToolPhysics2DFoodDragger*>(food.dragger);
    }
    // Where the food lies on its plane, by z (its fake depth's offset included).
    static float PlaneZ(const Food& food) {
        const Vector3 p = food.transform()->position();
        const Vector3 n = food.physicsPlaneNormal();
        return p.z - n.z * (glm::dot(n, p) + food.physicsPlaneDistance()) + food.GetPhysicsPlaneOffset();
    }
    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
        const float d = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
        return glm::degrees(2.0f * std::acos(d));
    }
    bool HeardKnock() const {
        return std::any_of(heard.begin(), heard.end(),
                           [](FoodSound s) { return s == FoodSound::Collision || s == FoodSound::OwnCollision; });
    }

    using Clock = FoodAudioController::Clock;
    Clock::time_point clockStart;
    std::vector<FoodSound> heard;
};

TEST_F(RollMatFoodDraggerSceneTest, ATakenUpFoodRisesAlongThePickUpCurveTipsByItsSizeAndKnocksWhenPutDown) {
    const auto& curves = tool->GetRollToolCurves();
    ASSERT_FALSE(curves.ingredientPickUpCurve.keys().empty()) << "the built roll-tool curves";
    for (FoodType type : {FoodType::TUNA, FoodType::CUCUMBER, FoodType::AVOCADO}) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::Ref<Food> food = AtRest(type);
        ASSERT_TRUE(food && food->foodInstance && food->foodInstance->displayMesh);
        const float restZ = food->transform()->position().z;
        const float restDrag = food->body->drag();
        const float camera0 = glm::distance(camera->transform()->position(), food->transform()->position());
        const Vector2 at = Screen(food->renderer->bounds().center);
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        ASSERT_TRUE(FramesUntil([&] { return food->HasDragger(); }, 1.0)) << "the finger takes the food";
        RollToolPhysics2DFoodDragger* dragger = DraggerOf(*food);
        ASSERT_TRUE(dragger) << "the roll mat's own dragger holds it";
        EXPECT_TRUE(dragger->lifting());
        EXPECT_FLOAT_EQ(food->body->drag(), food->foodInstance->linearDragBase) << "held on its base drag";
        // Frame by frame the height follows the pick-up curve at the lift's time (4 per second).
        float lastTime = -1.0f;
        int frames = 0, risingFrames = 0;
        while (dragger->liftTime() < 1.6f && frames < 200) {
            Frames(1);
            ++frames;
            const float t = dragger->liftTime();
            EXPECT_GT(t, lastTime) << "the lift's time runs on";
            lastTime = t;
            const float rise = food->transform()->position().z - PlaneZ(*food);
            EXPECT_NEAR(rise, RollToolPhysics2DFoodDragger::LIFT_HEIGHT * curves.ingredientPickUpCurve.Evaluate(t),
                        1e-3f)
                << "at lift time " << t;
            if (t > 0.1f && t < 0.9f) ++risingFrames;
        }
        EXPECT_GT(risingFrames, 3) << "it rises over several frames, not at once";
        EXPECT_NEAR(food->transform()->position().z - restZ, RollToolPhysics2DFoodDragger::LIFT_HEIGHT, 0.02f)
            << "up by the lift's height";
        EXPECT_LT(glm::distance(camera->transform()->position(), food->transform()->position()), camera0)
            << "toward the view";
        // Its tip: asin(0.075 / its larger extent), at most 15 degrees; its look turned that far.
        const engine::Bounds mesh = food->foodInstance->displayMesh->bounds();
        const float larger = std::max(mesh.extents.x, mesh.extents.y);
        const float want = larger > 0.075f ? std::min(15.0f, glm::degrees(std::asin(0.075f / larger))) : 15.0f;
        const float tip = AngleBetween(dragger->liftQuaternion(), engine::Quat::identity);
        EXPECT_NEAR(tip, want, 0.05f);
        EXPECT_LE(tip, 15.0f + 1e-3f);
        ASSERT_TRUE(FramesUntil(
            [&] {
                const engine::Quaternion rest = food->transform()->rotation() * food->GetEndRotation();
                return std::fabs(AngleBetween(food->GetRenderTransform()->rotation(), rest) - want) < 1.0f;
            },
            2.0))
            << "the look tips by the lift's tilt";
        // Put down: it knocks in the frame the finger leaves, its drag back as it was.
        foods->audio->collisionTime = clockStart;
        heard.clear();
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
        EXPECT_FALSE(food->HasDragger());
        EXPECT_FALSE(dragger->lifting());
        EXPECT_TRUE(HeardKnock()) << "it knocks as it is put down";
        EXPECT_FLOAT_EQ(food->body->drag(), restDrag) << "its own drag back";
        // It settles back onto the mat, its look untipped.
        EXPECT_TRUE(FramesUntil(
            [&] {
                const engine::Quaternion rest = food->transform()->rotation() * food->GetEndRotation();
                return std::fabs(food->transform()->position().z - restZ) < 0.01f &&
                       AngleBetween(food->GetRenderTransform()->rotation(), rest) < 0.5f;
            },
            3.0))
            << "at z " << food->transform()->position().z << ", rest " << restZ;
        foods->DestroyFoodInstance(food->foodInstance, true);
        Frames(2);
    }
}

TEST_F(RollMatFoodDraggerSceneTest, AFoodDraggedFarStaysInsideTheMatsFoodArea) {
    const engine::Bounds mat = area->GetRollBounds();
    struct Case {
        const char* what;
        Vector3 far; // from the mat's middle, in world units
    } cases[] = {
        {"far past the +x end", {mat.extents.x + 3.0f, 0.0f, 0.0f}},
        {"far past the -x end", {-(mat.extents.x + 3.0f), 0.0f, 0.0f}},
        {"far up the view", {0.0f, 2.5f, 0.0f}},
        {"up and past the +x end", {mat.extents.x + 2.0f, 1.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<Food> food = AtRest(FoodType::TUNA);
        ASSERT_TRUE(food);
        const Vector3 centre = food->renderer->bounds().center;
        const Vector2 from = Screen(centre);
        const Vector2 to = Screen(centre + c.far);
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        ASSERT_TRUE(FramesUntil([&] { return food->HasDragger(); }, 1.0));
        ASSERT_TRUE(DraggerOf(*food));
        const auto inside = [&](Vector2 p, const engine::Bounds& keep, float slack) {
            return p.x >= keep.min().x - slack && p.x <= keep.max().x + slack && p.y >= keep.min().y - slack &&
                   p.y <= keep.max().y + slack;
        };
        for (int i = 1; i <= 20; ++i) {
            FingerMove(from + (to - from) * (float(i) / 20.0f), 2);
            ASSERT_TRUE(food->HasDragger()) << "still held";
            ASSERT_TRUE(food->dragger->targetJoint);
            // The food area follows the look's box, which changes a little as the food tips and swings.
            const engine::Bounds keep = area->GetFoodMoveBounds(*food);
            EXPECT_TRUE(inside(food->dragger->targetJoint->target(), keep, 0.1f))
                << "the pull at " << food->dragger->targetJoint->target().x << ", "
                << food->dragger->targetJoint->target().y << " keep " << keep.min().x << "," << keep.min().y << " - "
                << keep.max().x << "," << keep.max().y;
        }
        Frames(40);
        const engine::Bounds keep = area->GetFoodMoveBounds(*food);
        const Vector3 look = food->renderer->bounds().center;
        EXPECT_TRUE(inside({look.x, look.y}, keep, 0.1f)) << "the food at " << look.x << ", " << look.y;
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(2);
        foods->DestroyFoodInstance(food->foodInstance, true);
        Frames(2);
    }
}

} // namespace
} // namespace Maroki
