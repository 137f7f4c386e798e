// The "Gestures" developer page: listed once, drawn with the developer GUI (the fingers' tracks
// included), and after a pinch through the real input its summary gives the device's density,
// the thresholds in pixels at it and the pinch with its values.
#include "UIRenderFixture.h"

#include "engine/input/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/GesturesDeveloperPage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class GesturesDeveloperPageTest : public engine::testing::UIRenderFixture {};

TEST_F(GesturesDeveloperPageTest, APinchShowsWithItsScaleAndTheThresholdsInTheDevicesPixels) {
    OpenWindow(320, 240);
    DeveloperGui::SetEnabled(true);
    Input::Install();
    GesturesDeveloperPage::Install();
    GesturesDeveloperPage::Install();
    int listed = 0;
    for (const auto& page : DeveloperPages::pages()) listed += page.name == "Gestures";
    EXPECT_EQ(listed, 1);
    DeviceProfile::Apply(DeviceProfile::Load("phone"));
    Frames(2);
    EXPECT_NE(GesturesDeveloperPage::Summary().find("last gestures: none yet"), std::string::npos);

    // Two fingers an inch apart at 326 dpi, the second drawn out to two inches.
    Input::InjectTouch(0, TouchPhase::Began, {300, 300});
    Input::InjectTouch(1, TouchPhase::Began, {626, 300});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, {626 + 32.6f * static_cast<float>(i), 300});
        Frames(1);
    }
    Input::InjectTouch(0, TouchPhase::Ended, {300, 300});
    Input::InjectTouch(1, TouchPhase::Ended, {952, 300});
    Frames(2);

    const std::string summary = GesturesDeveloperPage::Summary();
    const char* lines[] = {
        "device phone, 326 dpi\n",
        "tap: within 49 px, 0.30 s; double tap: 0.35 s apart, within 98 px; long press: 0.60 s\n",
        "drag: from 49 px; swipe: 163 px at 652 px/s, within 0.50 s\n",
        "pinch: from 33 px of change; twist: from 10 deg\n",
        "last gestures:\n  Pinch Ended at 626,300, scale 2.00",
        "\n  Pinch Updated at 626,300, scale 2.00, change +0.10 in\n  Pinch Started at ",
    };
    for (const char* line : lines) EXPECT_NE(summary.find(line), std::string::npos) << line << "\nin\n" << summary;
    EXPECT_EQ(summary.find("Pinch Updated"), summary.rfind("Pinch Updated")) << "one line for the running pinch";
}

} // namespace
