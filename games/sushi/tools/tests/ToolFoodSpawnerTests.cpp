// The fridge station's quiet tool asks only for the touch the fridge holds, while it is fresh.
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/ToolFoodSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class ToolFoodSpawnerTest : public engine::testing::EngineFixture {};

TEST_F(ToolFoodSpawnerTest, AsksForAFreshFridgeTouchOnly) {
    auto tool = engine::GameObject::Create("Spawner")->AddComponent<ToolFoodSpawner>();
    tool->Init();
    EXPECT_FALSE(tool->IsSelected());
    const STTouch* held = nullptr;
    // Captured by reference and compared by address, so each case changes the fridge's answer just
    // by pointing held at its own touch or at null.
    tool->fridgeHasTouch = [&held](const STTouch& t) { return &t == held; };
    // Sets the clock to 10 s, from which the cases count back their start times.
    FrameTimes::Publish(FrameTimes::Of(10.0f, 0.016f, 0.016f, 10.0f, 0.016f));
    struct Case {
        const char* what;
        float age;
        bool fridgeHolds, wanted;
    };
    for (const Case& c :
         {Case{"fresh, the fridge's", 0.05f, true, true}, Case{"a tenth of a second old", 0.1f, true, false},
          Case{"older", 0.5f, true, false}, Case{"fresh, not the fridge's", 0.0f, false, false}}) {
        SCOPED_TRACE(c.what);
        STTouch touch;
        // In float, 10 - 0.1 rounds to about 9.8999996, so that case is a hair over a tenth of a
        // second old, not exactly on it.
        touch.StartTime = 10.0f - c.age;
        held = c.fridgeHolds ? &touch : nullptr;
        EXPECT_EQ(tool->IsInterestedInReceivingTouchFromStation(touch), c.wanted);
    }
    tool->fridgeHasTouch = nullptr;
    STTouch fresh;
    fresh.StartTime = 10.0f;
    EXPECT_FALSE(tool->IsInterestedInReceivingTouchFromStation(fresh)) << "no fridge, no touch";
    // Frame times are shared, so the clock goes back to zero for whichever test follows.
    FrameTimes::Publish(FrameTimes::Of(0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace Maroki
