// The corner watch of a run without --developer: the overlay is made only after a 20 s hold of
// the top-left corner, once, and the watch wakes the frame loop for the hold's end.
#include "devtools/DevUICornerWatch.h"

#include "engine/core/Engine.h"
#include "engine/ui/tests/UIRenderFixture.h"

#include <gtest/gtest.h>

using namespace VumoDebug;
using namespace engine;

namespace {

TEST(DevUICornerWatchArea, TheCornerSquareIsAtTheTopLeft) {
    // A 320x240 screen has the smallest square, 48 pixels; y counts from the bottom.
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{10, 230, true},  {0, 240, true},  {47.5f, 192.5f, true}, {48, 230, false},
                 {10, 192, false}, {10, 10, false}, {-1, 230, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DevUICornerWatch::InCorner(c.x, c.y, 320, 240), c.inside) << c.x << "," << c.y;
}

class CornerWatchTest : public engine::testing::UIRenderFixture {
protected:
    int opened = 0;
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(320, 240);
        DevUICornerWatch::Install([this] { ++opened; });
    }
    void TearDown() override {
        DevUICornerWatch::Uninstall();
        UIRenderFixture::TearDown();
    }
    void Hold(Vector2 at, double seconds) {
        MouseMove(at);
        MouseButton(true, at);
        Frames(static_cast<int>(seconds * 60.0 + 0.5));
        MouseButton(false, at);
        Frames(1);
    }
};

TEST_F(CornerWatchTest, OnlyATwentySecondHoldOfTheCornerOpensTheOverlayAndOnlyOnce) {
    Hold(Vector2(10, 230), 19.0);
    EXPECT_EQ(opened, 0);
    Hold(Vector2(160, 120), 25.0);
    EXPECT_EQ(opened, 0) << "a hold elsewhere opens nothing";
    Hold(Vector2(10, 230), 10.0);
    Hold(Vector2(10, 230), 10.5);
    EXPECT_EQ(opened, 0) << "lifting the finger starts the hold again";
    Hold(Vector2(10, 230), 20.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(DevUICornerWatch::installed()) << "the watch ends with the opening";
    Hold(Vector2(10, 230), 21.0);
    EXPECT_EQ(opened, 1);
}

TEST_F(CornerWatchTest, AHoldInProgressWakesTheFrameLoopAtItsEnd) {
    const Vector2 corner(10, 230);
    MouseMove(corner);
    MouseButton(true, corner);
    Frames(60 * 5);
    // A finger held still sends nothing: without the watch's wake-up the loop could sleep past 20 s.
    EXPECT_LE(Engine::SecondsUntilWork(), 15.0 + 1.0 / 60.0 + 1e-3); // the hold counts from its first frame
    EXPECT_GT(Engine::SecondsUntilWork(), 14.0);
    Frames(60 * 15 + 2);
    EXPECT_EQ(opened, 1);
    MouseButton(false, corner);
    Frames(1);
}

} // namespace
