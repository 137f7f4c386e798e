// The "Device" developer page: listed once, drawn with the developer GUI, and a device chosen on
// it resizes the window, sets its density and quality and multisamples the screen as the profile
// says; its summary shows the facts in force.
#include "UIRenderFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/input/DeviceProfile.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/DeviceDeveloperPage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class DeviceDeveloperPageTest : public engine::testing::UIRenderFixture {};

TEST_F(DeviceDeveloperPageTest, AChosenDeviceReachesTheWindowAndTheSummary) {
    OpenWindow(320, 240);
    DeveloperGui::SetEnabled(true);
    DeviceDeveloperPage::Install();
    DeviceDeveloperPage::Install();
    int listed = 0;
    for (const auto& page : DeveloperPages::pages()) listed += page.name == "Device";
    EXPECT_EQ(listed, 1);
    Frames(2);

    struct Case {
        const char* device;
        int width, height, samples;
        const char* line;
    };
    const Case cases[] = {
        {"tablet", 1024, 768, 4, "screen 1024 x 768 at 132 dpi"},
        {"low-memory", 960, 540, 0, "memory 512 MB + 128 MB graphics (low)"},
        {"phone", 1334, 750, 2, "safe area 44,21 1246 x 729"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        DeviceDeveloperPage::ChooseDevice(c.device);
        Frames(1);
        EXPECT_EQ(window->width(), c.width);
        EXPECT_EQ(window->height(), c.height);
        EXPECT_EQ(window->antiAliasing(), c.samples);
        EXPECT_EQ(DeviceProfile::current().name, c.device);
        EXPECT_NE(DeviceDeveloperPage::Summary().find(c.line), std::string::npos) << DeviceDeveloperPage::Summary();
    }
}

} // namespace
