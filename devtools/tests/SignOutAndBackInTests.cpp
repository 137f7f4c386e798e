// Signing out from the home menu and back in with the developer aids of --developer on: the mouse's
// extra fingers, the developer interface with the screens', accounts' and downloads' developer
// pages, and the overlay made and set up as the app makes it, then put away as a developer does to
// play (hidden, its statistics windows closed: shown, they stand over the parents area's tabs and
// take the clicks meant for them). The menu that comes back answers the child as it does without
// the aids (parents_area/tests/SignOutAndBackIn.h plays the way there and back).
#include "parents_area/tests/SignOutAndBackIn.h"

#include "devtools/BugReporter.h"
#include "devtools/DevToolsSetup.h"
#include "devtools/DevUI.h"
#include "devtools/FrameRateStatsWindow.h"

#include "engine/input/Input.h"
#include "engine/ui/DeveloperGui.h"

namespace {

constexpr const char* kStatisticsWindows[] = {"Frame Rate Stats", "Memory Stats", "Disk Space"};

class DeveloperSignOutAndBackIn : public parents_area_test::SignOutAndBackInFixture {
protected:
    PipkinApp::AppStartup::Options StartOptions() const override {
        PipkinApp::AppStartup::Options options;
        options.developerMode = true;
        return options;
    }
    void AfterStart() override {
        // As --developer shows it at start...
        VumoDebug::DevUI& overlay = VumoDebug::DevUI::Create();
        VumoDebug::DevToolsSetup::Install(overlay);
        overlay.SetState(VumoDebug::DevUI::State::Visible);
        for (const char* window : kStatisticsWindows) overlay.SetClientEnabled(window, true);
        overlay.frameRateWindow().StartSampling(1.0f / 60.0f);
        Frames(2);
        // ...and put away to play.
        for (const char* window : kStatisticsWindows) overlay.SetClientEnabled(window, false);
        overlay.SetState(VumoDebug::DevUI::State::Hidden);
    }
    void TearDown() override {
        VumoDebug::DevUI::Destroy();
        VumoDebug::BugReporter::Destroy();
        engine::DeveloperGui::SetEnabled(false);
        engine::Input::SetDeveloperSimulation(false);
        SignOutAndBackInFixture::TearDown();
    }
};

TEST_F(DeveloperSignOutAndBackIn, TheMenuAnswersAfterSigningOutAndBackInWithTheDeveloperAidsOn) {
    ASSERT_TRUE(engine::DeveloperGui::enabled() && engine::Input::developerSimulation()) << "--developer's aids";
    ASSERT_TRUE(VumoDebug::DevUI::Instance());
    SignOutAndBackInThenPlay();
    ASSERT_TRUE(VumoDebug::DevUI::Instance()) << "the overlay outlives the sign-out and the new menu";
    EXPECT_EQ(VumoDebug::DevUI::Instance()->state(), VumoDebug::DevUI::State::Hidden);
}

} // namespace
