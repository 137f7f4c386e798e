// Screen: defaults, what the window layer reports, orientation turns with the window request
// they make, auto-rotation following the device, and the safe area.
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

class ScreenTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetWindowRequestHandler([this](int w, int h, bool fs) { requests.emplace_back(w, h, fs); });
        Screen::sizeChanged += [this](int w, int h) { sizes.emplace_back(w, h); };
        Screen::orientationChanged += [this](ScreenOrientation o) { turns.push_back(o); };
    }
    std::vector<std::tuple<int, int, bool>> requests;
    std::vector<std::pair<int, int>> sizes;
    std::vector<ScreenOrientation> turns;
};

TEST_F(ScreenTest, DefaultsDescribeALandscapePhoneWithoutDensity) {
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::dpi(), 0.0f);
    EXPECT_GT(Screen::fallbackDpi(), 0.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1136, 640));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autoRotation());
    EXPECT_TRUE(Screen::autorotateToPortrait() && Screen::autorotateToPortraitUpsideDown() &&
                Screen::autorotateToLandscapeLeft() && Screen::autorotateToLandscapeRight());
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1136, 640, 60}));
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(ScreenTest, DpiIsWhatTheWindowReportsAndNeverNegative) {
    struct Case {
        float reported, expected;
    };
    for (auto c : {Case{326, 326}, Case{0, 0}, Case{-5, 0}, Case{NAN, 0}, Case{INFINITY, 0}}) {
        Screen::SetDpi(c.reported);
        EXPECT_EQ(Screen::dpi(), c.expected) << c.reported;
    }
}

TEST_F(ScreenTest, ReportedSizeRaisesOneEventAndTurnsWithTheShape) {
    Screen::SetSize(1136, 640);
    EXPECT_TRUE(sizes.empty());
    Screen::SetSize(1280, 720);
    Screen::SetSize(1280, 720);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1280, 720}}));
    EXPECT_TRUE(turns.empty());
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(turns, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
    EXPECT_TRUE(requests.empty()) << "a report from the window is not echoed back to it";
    Screen::SetSize(0, -3); // a minimised window
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(ScreenTest, TurningBetweenPortraitAndLandscapeSwapsTheWindow) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 1136);
    EXPECT_EQ(requests, (std::vector<std::tuple<int, int, bool>>{{640, 1136, false}}));
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{640, 1136}}));
    EXPECT_EQ(turns, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});

    // Within the same shape only the orientation changes.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);

    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(requests.back(), std::make_tuple(1136, 640, false));
    EXPECT_EQ(turns.size(), 3u);

    Screen::SetOrientation(ScreenOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(CountLogs(LogType::Warning, "[Screen]"), 1);
}

TEST_F(ScreenTest, WindowThatAnswersARequestWithItsSizeRaisesNoSecondEvent) {
    Screen::SetWindowRequestHandler([](int w, int h, bool) { Screen::SetSize(w, h); });
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(turns.size(), 1u);
}

TEST_F(ScreenTest, AutoRotationFollowsTheDeviceWhereTheFlagsAllow) {
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autoRotation());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "never reported as AutoRotation";

    Input::SetDeviceOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);

    // Forbidding the current orientation moves to one that is allowed.
    Screen::SetAutorotateToPortrait(true);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetAutorotateToLandscapeLeft(false);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 640);

    // A fixed orientation ends auto-rotation: the device no longer turns the screen.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autoRotation());
    Input::SetDeviceOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, SafeAreaIsClippedToTheScreenAndDroppedOnResize) {
    Screen::SetSafeArea(Rect(-10, 30, 2000, 500));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 30, 1136, 500));
    Screen::SetSafeArea(Rect(2000, 0, 10, 10));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1136, 640));
    EXPECT_EQ(CountLogs(LogType::Warning, "empty safe area"), 1);
    Screen::SetSafeArea(Rect(44, 21, 1048, 619));
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
}

TEST_F(ScreenTest, PhoneSafeAreaSimulationTurnsWithTheOrientation) {
    Screen::SetSafeArea(Rect(0, 0, 100, 100));
    Screen::SetSimulatePhoneSafeArea(true);
    // Landscape: the notch's width at both sides, the home indicator at the bottom.
    const float notch = std::round(640 * 0.117f), indicatorWide = std::round(640 * 0.056f);
    EXPECT_EQ(Screen::safeArea(), Rect(notch, indicatorWide, 1136 - 2 * notch, 640 - indicatorWide));
    Screen::SetOrientation(ScreenOrientation::Portrait);
    const float indicatorTall = std::round(640 * 0.091f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, indicatorTall, 640, 1136 - notch - indicatorTall));
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::safeArea(), Rect(0, notch, 640, 1136 - notch - indicatorTall));
    Screen::SetSimulatePhoneSafeArea(false);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 640, 1136));
}

TEST_F(ScreenTest, FullScreenAndResolutionRequestsReachTheWindow) {
    Screen::SetFullScreen(true);
    Screen::SetFullScreen(true);
    EXPECT_EQ(requests, (std::vector<std::tuple<int, int, bool>>{{1136, 640, true}}));
    EXPECT_TRUE(Screen::fullScreen());
    Screen::SetResolution(800, 1200, false);
    EXPECT_EQ(requests.back(), std::make_tuple(800, 1200, false));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{800, 1200, 60}));
    Screen::SetCurrentResolution({2560, 1440, 144});
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2560, 1440, 144}));
}

} // namespace
