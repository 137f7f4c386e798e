// The persistent routine host and its delayed actions, in game time.
#include "screens/core/CoroutineRunner.h"

#include "ScreensTestSupport.h"

using namespace VumoStore;

namespace {

// Checks that the routine host is one shared object and that a delayed action fires once, after
// enough game time has been pumped.
class CoroutineRunnerTest : public screens_test::ScreensFixture {};

TEST_F(CoroutineRunnerTest, OneRunnerOnAPersistentObject) {
    auto runner = CoroutineRunner::Instance();
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->gameObject()->name(), "CoroutineRunner");
    EXPECT_EQ(CoroutineRunner::Instance(), runner);
}

TEST_F(CoroutineRunnerTest, DelayRunsItsActionOnceAfterATenthOfASecond) {
    int calls = 0;
    CoroutineRunner::Delay([&] { ++calls; });
    // No action is given, and this must do no harm when its two seconds are up: the 150 frames
    // below add 3 s.
    CoroutineRunner::DelayForSeconds(2, nullptr);
    Frames(4, 0.02); // 0.08 s
    EXPECT_EQ(calls, 0);
    Frames(2, 0.02); // 0.12 s
    EXPECT_EQ(calls, 1);
    Frames(150, 0.02);
    EXPECT_EQ(calls, 1);
}

} // namespace
