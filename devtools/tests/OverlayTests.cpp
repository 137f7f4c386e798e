// The overlay on the real ImGui layer: the corner hold that reveals ":-)", the square's size,
// touches reaching the app while hidden and kept from it by ":-)", and the console page drawn.
#include "DevToolsFixture.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/tests/UIRenderFixture.h"

#include <gtest/gtest.h>

using namespace VumoDebug;
using namespace engine;

namespace {

// The rows fit one eighth of the height divided by the scale, held between 48 and 200: 1920 / 8 =
// 240 is cut to 200, 1920 / 4 / 8 = 60 stands, and 320 / 8 = 40 is raised to 48.
TEST(DevUICorner, SquareSizeFollowsTheScreenAndScale) {
    struct Case {
        float height, scale, side;
    } cases[] = {{1920, 1, 200}, {1920, 4, 60}, {320, 1, 48}, {640, 1, 80}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DevUI::CornerSquareSize(c.height, c.scale), c.side) << c.height;
}

class OverlayTest : public engine::testing::UIRenderFixture {
protected:
    Ref<engine::Button> button;
    // Counted by the listener on a button that fills the 320 x 240 window, so a press at any point
    // shows whether the app got it.
    int clicks = 0;
    void SetUp() override {
        UIRenderFixture::SetUp();
        Debug::SetPrintEnabled(false);
        OpenWindow(320, 240);
        EventSystem::current();
        auto canvas = MakeCanvas();
        auto go = MakeRect("app", canvas, Vector2(0), Vector2(320, 240));
        go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
        button = go->AddComponent<engine::Button>();
        button->SetTransition(Selectable::Transition::None);
        button->onClick().AddListener([this] { ++clicks; });
        DeveloperGui::SetEnabled(true);
        DevUI::Create();
    }
    void TearDown() override {
        // The overlay goes before the base fixture takes down the window and UI it was created on.
        DevUI::Destroy();
        BugReporter::Destroy();
        Debug::SetPrintEnabled(true);
        UIRenderFixture::TearDown();
    }
    // Holds the mouse on the top-left corner (y up: near the screen's height) for `seconds`.
    void HoldCorner(double seconds) {
        Vector2 corner(10, 230);
        MouseMove(corner);
        MouseButton(true, corner);
        // Counts in sixtieths of a second; adding 0.5 rounds to the nearest frame, so 0.9 s gives
        // 54 frames even if the product lands just below.
        Frames(static_cast<int>(seconds * 60.0 + 0.5));
        MouseButton(false, corner);
        Frames(1);
    }
};

TEST_F(OverlayTest, HoldingTheCornerTwentySecondsShowsTheSmileyAndTouchesPassWhileHidden) {
    DevUI& ui = *DevUI::Instance();
    HoldCorner(19.0);
    EXPECT_EQ(ui.state(), DevUI::State::Hidden);
    EXPECT_EQ(clicks, 1) << "the hidden overlay takes no touches";
    HoldCorner(20.2);
    EXPECT_EQ(ui.state(), DevUI::State::Button);
    EXPECT_EQ(ui.requiredHoldSeconds(), 0.75f);
    // Read after the long hold, so only the tap on ":-)" is compared, whatever the hold itself did
    // to the count.
    int before = clicks;
    Vector2 corner(10, 230);
    MouseButton(true, corner);
    Frames(1);
    MouseButton(false, corner);
    Frames(2);
    EXPECT_EQ(ui.state(), DevUI::State::Visible) << "\":-)\" opens the overlay";
    EXPECT_EQ(clicks, before) << "\":-)\" keeps its touch from the app";
    EXPECT_GT(DeveloperGui::framesDrawn(), 0);
}

TEST_F(OverlayTest, TheSmileyGoesAfterThreeSecondsAndComesBackAfterAShortHold) {
    DevUI& ui = *DevUI::Instance();
    // Feeds 20.5 seconds in one step, past the twenty needed, instead of running over 1200 frames.
    ui.UpdateCornerHold(true, 20.5f);
    ASSERT_EQ(ui.state(), DevUI::State::Button);
    // 185 frames are just over three seconds, which leaves five frames of margin.
    Frames(60 * 3 + 5);
    EXPECT_EQ(ui.state(), DevUI::State::Hidden);
    // After the first reveal 0.75 seconds are enough: 30 frames fall short of that, and the 54
    // frames below pass it.
    HoldCorner(0.5);
    EXPECT_EQ(ui.state(), DevUI::State::Hidden) << "lifting restarts the hold";
    HoldCorner(0.9);
    EXPECT_EQ(ui.state(), DevUI::State::Button);
}

TEST_F(OverlayTest, EveryPageDrawsAndTheConsoleShowsTheLog) {
    DevUI& ui = *DevUI::Instance();
    Debug::Log("shown in the console");
    ui.Show();
    for (const std::string& page : ui.pageNames()) {
        ui.SelectPage(page);
        // Nothing is asserted per page: the check is that each one gets through its frames and the
        // overlay is still Visible afterwards.
        Frames(2);
    }
    EXPECT_EQ(ui.state(), DevUI::State::Visible);
    bool found = false;
    for (const auto& m : ui.ConsoleMessagesCopy()) found |= m.Message == "shown in the console";
    EXPECT_TRUE(found);
}

} // namespace

namespace {

TEST_F(OverlayTest, TheAppsTouchAreasGetOnlyTheTouchesTheOverlayLeaves) {
    auto dispatcher = VumoTouch::TouchDispatcher::Instance();
    devtools_testing::TouchRecorder app;
    dispatcher->Add(&app, 0, true);
    DevUI& ui = *DevUI::Instance();
    Frames(1);
    EXPECT_TRUE(ui.observesTouches());
    // Fixes the geometry the two tap points rely on: at scale 1 and not full screen the window
    // takes 120 of the 240 units, so y = 200 lies on it and y = 20 below it.
    ui.SetScale(1.0f);
    ui.IsFullScreen = false;
    auto tap = [&](Vector2 at) {
        MouseMove(at);
        Frames(1); // the developer GUI learns where the pointer is before the press
        MouseButton(true, at);
        Frames(1);
        MouseButton(false, at);
        Frames(1);
    };
    Vector2 top(160, 200), bottom(160, 20); // y up: the window docks to the top half
    tap(top);
    EXPECT_EQ(app.began, 1) << "hidden, every touch reaches the app";
    ui.Show();
    Frames(1);
    tap(top);
    EXPECT_EQ(app.began, 1) << "on the window the overlay keeps it";
    tap(bottom);
    EXPECT_EQ(app.began, 2) << "below the docked window the app has it";
    // The dispatcher was given the address of a local, so it must let go before the test returns.
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    dispatcher->Remove(&app);
}

} // namespace
