// The safe-area margins: world units through an orthographic interface camera and pixels, on
// screens with and without insets, the fixed debug answers, and the games' two debug policies.
#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace GamesKit {
namespace {

using Mode = GuiNotchPositioner::Mode;

// Measures margins on a screen whose size and safe area each case sets, and compares them with the
// insets converted by hand. The camera is orthographic with half height 5, so 10 world units span
// the screen's height whatever its shape. The helper makes a new object each time, so a positioner
// starts unmeasured; the screen state is shared and stays as set until the next change.
class GuiNotchPositionerTest : public engine::testing::EngineFixture {
protected:
    // An interface camera of half height 5 on the screen given, with its positioner.
    engine::Ref<GuiNotchPositioner> Positioner(int width, int height, engine::Rect safe, Mode mode) {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetSafeArea(safe);
        auto go = engine::GameObject::Create("gui");
        auto camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        auto positioner = go->AddComponent<GuiNotchPositioner>();
        positioner->mode = mode;
        positioner->guiCamera = camera;
        return positioner;
    }
};

TEST_F(GuiNotchPositionerTest, MarginsAreTheInsetsInWorldUnitsAndPixels) {
    const struct {
        const char* name;
        int width, height;
        // Left, bottom, width and height, so the other two insets are what remains: for the
        // landscape notch 2688 - 132 - 2424 = 132 on the right and 1242 - 63 - 1179 = 0 at the
        // top.
        engine::Rect safe;
        Mode mode;
        // Insets in pixels: left, right, bottom, top.
        float left, right, bottom, top;
        float notchPixels, barPixels;
        bool notched;
    } cases[] = {
        {"no insets", 2688, 1242, {0, 0, 2688, 1242}, Mode::Landscape, 0, 0, 0, 0, 0, 0, false},
        {"landscape notch and home bar",
         2688,
         1242,
         {132, 63, 2424, 1179},
         Mode::Landscape,
         132,
         132,
         63,
         0,
         132,
         63,
         true},
        {"portrait notch and home bar",
         1242,
         2688,
         {0, 102, 1242, 2454},
         Mode::Portrait,
         0,
         0,
         102,
         132,
         102,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Positioner(c.width, c.height, c.safe, c.mode);
        const float unit = 10.0f / static_cast<float>(c.height); // world units per pixel
        // These four margins point inwards: left and bottom are positive, right and top negative.
        // On the 1242-high screen 132 pixels are 132 * 10 / 1242 = 1.063 units.
        EXPECT_NEAR(p->GetOffsetLeft(), c.left * unit, 1e-3f);
        // Setup was not called here: the question above did the measuring.
        EXPECT_TRUE(p->isInitialized);
        EXPECT_NEAR(p->GetOffsetRight(), -c.right * unit, 1e-3f);
        EXPECT_NEAR(p->GetOffsetBottom(), c.bottom * unit, 1e-3f);
        EXPECT_NEAR(p->GetOffsetTop(), -c.top * unit, 1e-3f);
        // Left and below the middle take the lower-left insets, right and above the upper-right.
        const engine::Vector3 middle = p->screenMiddle;
        EXPECT_NEAR(p->GetXOffset(middle + engine::Vector3(1, 0, 0)), -c.right * unit, 1e-3f);
        EXPECT_NEAR(p->GetXOffset(middle - engine::Vector3(1, 0, 0)), c.left * unit, 1e-3f);
        EXPECT_NEAR(p->GetYoffset(middle + engine::Vector3(0, 1, 0)), c.top * unit, 1e-3f);
        EXPECT_NEAR(p->GetYoffset(middle - engine::Vector3(0, 1, 0)), c.bottom * unit, 1e-3f);
        EXPECT_NEAR(p->GetWidthSafeArePercentage(), c.safe.width / static_cast<float>(c.width), 1e-6f);
        EXPECT_FLOAT_EQ(p->GetNotchOffsetInPixels(), c.notchPixels);
        EXPECT_FLOAT_EQ(p->GetBottomBarOffsetInPixels(), c.barPixels);
        EXPECT_EQ(p->GetIsNotched(), c.notched);
        engine::Object::DestroyImmediate(p->gameObject());
    }
}

// The first question settles the world margin, so it keeps its 1.063 units after the safe area
// grows to the full screen, while the pixel answer drops to 0 at once. Another Setup measures
// again.
TEST_F(GuiNotchPositionerTest, WorldMarginsAreMeasuredOnceAndPixelsReadAfresh) {
    auto p = Positioner(2688, 1242, {132, 0, 2556, 1242}, Mode::Landscape);
    const float measured = p->GetOffsetLeft();
    engine::Screen::SetSafeArea({0, 0, 2688, 1242});
    EXPECT_FLOAT_EQ(p->GetOffsetLeft(), measured);
    EXPECT_FLOAT_EQ(p->GetNotchOffsetInPixels(), 0.0f);
    p->Setup();
    EXPECT_FLOAT_EQ(p->GetOffsetLeft(), 0.0f);
}

TEST_F(GuiNotchPositionerTest, DebugAnswersFixedValuesAsEachGamesPolicySays) {
    const engine::Rect safe{132, 63, 2424, 1179};
    const float unit = 10.0f / 1242.0f;
    const struct {
        const char* name;
        // Two flags in order: measuring clears debug, and debug also answers for the top. The
        // second is set in the last row alone, where the top is -2 instead of the measured 0.
        GuiNotchPositioner::Policy policy;
        bool debugBeforeFirstQuestion;
        // Bottom first (it looks at debug before measuring), then left, notch pixels and top.
        float bottom, left, notchPixels, top;
    } cases[] = {
        {"kept debug", {false, false}, true, -2, 2, 132, 0},
        {"kept debug, set after measuring", {false, false}, false, -2, 2, 132, 0},
        {"measuring clears debug", {true, false}, true, -2, 132 * unit, 132, 0},
        {"debug set after measuring, top too", {true, true}, false, -2, 2, 132, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Positioner(2688, 1242, safe, Mode::Landscape);
        p->policy = c.policy;
        p->debugOffset = 2.0f;
        if (c.debugBeforeFirstQuestion) {
            p->debug = true;
        } else {
            // Measured before debug is set, so a policy that clears debug while measuring does not
            // get to clear it afterwards.
            p->Setup();
            p->debug = true;
        }
        // The order of the questions matters. In the third row bottom answers -2 from debug, then
        // left triggers the measuring, which clears debug, and returns the real 132 * 10 / 1242 =
        // 1.063.
        EXPECT_FLOAT_EQ(p->GetOffsetBottom(), c.bottom);
        EXPECT_NEAR(p->GetOffsetLeft(), c.left, 1e-3f);
        EXPECT_FLOAT_EQ(p->GetNotchOffsetInPixels(), c.notchPixels);
        EXPECT_NEAR(p->GetOffsetTop(), c.top, 1e-3f);
        engine::Object::DestroyImmediate(p->gameObject());
    }
    // The fixed answers of a positioner that keeps debug.
    auto p = Positioner(1242, 2688, {0, 0, 1242, 2688}, Mode::Portrait);
    p->debug = true;
    EXPECT_FLOAT_EQ(p->GetOffsetRight(), -1.0f);
    // The screen has no insets, so a measured share would be 1; this number shows that debug
    // answers.
    EXPECT_FLOAT_EQ(p->GetWidthSafeArePercentage(), 0.9039409f);
    EXPECT_FLOAT_EQ(p->GetBottomBarOffsetInPixels(), 102.0f);
    // The mode is read at each question, so the bar changes from 102 to 63 without another Setup.
    p->mode = Mode::Landscape;
    EXPECT_FLOAT_EQ(p->GetBottomBarOffsetInPixels(), 63.0f);
}

} // namespace
} // namespace GamesKit
