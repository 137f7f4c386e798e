// The roll mat keeps the table's foods on it, on the built restaurant resting at the roll mat: a
// food lying wholly beyond one of the mat's ends goes to the tray on a temporary plate, one that
// has only strayed over the end is pushed back until the whole food lies on the mat again, and a
// food a finger holds off the mat stays in the finger. While the foods on the table cover more
// outline area than the mat's limit, the one left alone longest goes to the tray, but a single food
// always stays, whatever its size.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/tools/RollToolPhysics2DFoodDragger.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace Maroki {
namespace {

using engine::Vector3;

class RollMatUpkeepSceneTest : public sushi_testing::RollMatRollTest {
protected:
    bool OnTable(const Food* food) const {
        return std::any_of(foods->sceneFoods.begin(), foods->sceneFoods.end(),
                           [&](const engine::Ref<Food>& f) { return f.get() == food; });
    }
    // The food's instance lies on a temporary plate of the tray.
    static bool OnTemporaryPlate(const FoodInstance& instance) {
        auto tray = instance.trayFood.Lock();
        return tray && tray->trayPlate && tray->trayPlate->plateType == TrayPlateType::Temporal;
    }
    // The food's look, across the mat (x, the mat's length on the table's plane).
    static float LookX(const Food& food) { return food.renderer->bounds().center.x; }
    // The mat's upkeep (the station's own frame does it) paused or going again.
    void PauseUpkeep(bool paused) {
        if (paused) {
            savedLimit = area->ingredientsAreaLimit;
            area->ingredientsAreaLimit = 0.0f;
            savedCurrent = area->isStationCurrent;
            area->isStationCurrent = [] { return false; };
        } else {
            area->ingredientsAreaLimit = savedLimit;
            area->isStationCurrent = savedCurrent;
        }
    }
    // A food of the kind at rest on the counter, its centre `x` from the mat's middle along the mat,
    // the upkeep paused while it settles; with `keepPaused` it stays paused.
    engine::Ref<Food> AtRest(FoodType type, float x, bool keepPaused = false) {
        PauseUpkeep(true);
        engine::Ref<Food> food = OnMat(type, Vector3(x, 0.1f, 0.0f));
        EXPECT_TRUE(food && food->renderer && food->body);
        const bool rests =
            food &&
            FramesUntil(
                [&] { return !food->IsLerping() && food->HasPhysics() && glm::length(food->body->velocity()) < 0.02f; },
                5.0);
        EXPECT_TRUE(rests) << "the food comes to rest";
        if (!keepPaused) PauseUpkeep(false);
        return food;
    }
    engine::Vector2 Screen(const Vector3& world) const { return ScreenOf(*foods->mainCamera, world); }

    float savedLimit = 0.0f;
    std::function<bool()> savedCurrent;
};

TEST_F(RollMatUpkeepSceneTest, AFoodWhollyOffTheMatGoesToTheTrayAndOneOverItsEndIsPushedBackOn) {
    const engine::Bounds mat = area->GetRollBounds();
    struct Case {
        const char* what;
        float beyondEnd; // how far the food's near side lies past the mat's end (< 0: over the mat)
        int side;        // +1: past the mat's +x end, -1: past its -x end
        bool toTray;
    } cases[] = {
        {"wholly past the +x end", 0.1f, 1, true},
        {"wholly past the -x end", 0.1f, -1, true},
        {"half over the +x end", -0.4f, 1, false},
        {"a little over the -x end", -0.25f, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where the food's look reaches across x, measured on one laid on the mat's middle.
        engine::Ref<Food> probe = AtRest(FoodType::TUNA, 0.0f);
        ASSERT_TRUE(probe);
        const float half = probe->renderer->bounds().extents.x;
        foods->DestroyFoodInstance(probe->foodInstance, true);
        Frames(2);
        const float end = c.side > 0 ? mat.max().x : mat.min().x;
        const float x = end + c.side * (c.beyondEnd + half) - root->position().x;
        engine::Ref<Food> food = AtRest(FoodType::TUNA, x);
        ASSERT_TRUE(food);
        std::shared_ptr<FoodInstance> instance = food->foodInstance;
        ASSERT_TRUE(instance);
        const engine::Bounds keep = area->GetFoodMoveBounds(*food);
        EXPECT_NEAR(keep.extents.x, mat.extents.x - half, 0.02f) << "the whole look lies on the mat";
        if (c.toTray) {
            ASSERT_TRUE(FramesUntil([&] { return OnTemporaryPlate(*instance); }, 3.0))
                << "off the mat: onto a temporary plate of the tray";
            EXPECT_FALSE(OnTable(food.get()));
        } else {
            EXPECT_GT(std::fabs(LookX(*food) - keep.center.x), keep.extents.x) << "the food starts past its bounds";
            ASSERT_TRUE(
                FramesUntil([&] { return std::fabs(LookX(*food) - keep.center.x) <= keep.extents.x + 0.01f; }, 5.0))
                << "pushed back until the whole food lies on the mat";
            EXPECT_TRUE(OnTable(food.get())) << "it stays on the table";
            EXPECT_FALSE(instance->trayFood.Lock());
            foods->DestroyFoodInstance(instance, true);
        }
        Frames(2);
    }
}

TEST_F(RollMatUpkeepSceneTest, AFoodAFingerHoldsOffTheMatStaysInTheFingerAndGoesOnceLetGo) {
    const engine::Bounds mat = area->GetRollBounds();
    engine::Ref<Food> food = AtRest(FoodType::TUNA, -(mat.extents.x + 0.9f), true);
    ASSERT_TRUE(food && foods->mainCamera);
    const engine::Vector2 at = Screen(food->renderer->bounds().center);
    FingerDown(at);
    ASSERT_TRUE(FramesUntil([&] { return food->HasDragger(); }, 2.0)) << "the finger takes the food";
    // The mat's dragger would draw the food onto the mat (its own tests show it); without the roll
    // tool to keep it there, the finger holds it where it is, off the mat.
    auto* dragger = dynamic_cast<RollToolPhysics2DFoodDragger*>(food->dragger);
    ASSERT_TRUE(dragger) << "the mat's own dragger";
    dragger->toolManager = nullptr;
    PauseUpkeep(false);
    FingerMove(at + engine::Vector2(4.0f, 0.0f), 30);
    EXPECT_TRUE(OnTable(food.get())) << "held off the mat, it stays in the finger";
    EXPECT_FALSE(food->foodInstance->trayFood.Lock());
    std::shared_ptr<FoodInstance> instance = food->foodInstance;
    FingerUp(at + engine::Vector2(4.0f, 0.0f), 1);
    ASSERT_TRUE(FramesUntil([&] { return OnTemporaryPlate(*instance); }, 5.0)) << "let go off the mat, it goes";
}

TEST_F(RollMatUpkeepSceneTest, OverTheAreaLimitTheFoodLeftAloneLongestGoesButASingleFoodStays) {
    engine::Ref<Food> older = AtRest(FoodType::TUNA, -0.7f);
    Frames(6);
    engine::Ref<Food> newer = AtRest(FoodType::SALMON, 0.7f);
    ASSERT_TRUE(older && newer);
    ASSERT_GT(newer->creationTime, older->creationTime);
    const float a = older->polygonArea, b = newer->polygonArea;
    ASSERT_GT(a, 0.0f);
    ASSERT_GT(b, 0.0f);
    EXPECT_NEAR(RollingArea::GetTotalAreaOfFoods(foods->sceneFoods), a + b, 1e-4f);
    std::shared_ptr<FoodInstance> olderInstance = older->foodInstance, newerInstance = newer->foodInstance;
    // Under the limit both stay.
    area->ingredientsAreaLimit = a + b + 0.01f;
    Frames(10);
    EXPECT_TRUE(OnTable(older.get()) && OnTable(newer.get()));
    // Just under their sum: the older goes, the newer stays.
    area->ingredientsAreaLimit = (a + b) * 0.99f;
    ASSERT_TRUE(FramesUntil([&] { return OnTemporaryPlate(*olderInstance); }, 3.0)) << "the older food goes";
    Frames(10);
    EXPECT_TRUE(OnTable(newer.get())) << "the newer stays";
    // Alone, a food stays whatever its size.
    area->ingredientsAreaLimit = b * 0.1f;
    Frames(30);
    EXPECT_TRUE(OnTable(newer.get())) << "a single food is never sent away";
    EXPECT_FALSE(newerInstance->trayFood.Lock());
}

} // namespace
} // namespace Maroki
