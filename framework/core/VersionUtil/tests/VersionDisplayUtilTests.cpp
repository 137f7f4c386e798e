// VersionDisplayUtil: the three-finger hold, the ten-second display, the analytics event, the
// text without product information and the hand-off to the label drawer.
#include "framework/core/VersionUtil/VersionDisplayUtil.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformVariantUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using VumoVersionUtil::VersionDisplayUtil;

namespace {

// Drives VersionDisplayUtil through injected touches and stepped frames, and checks its text,
// flag, expiry and analytics events. The fixture registers a CountingTracker with the analytics
// service and creates the component on a fresh object, and each test then presses or lifts fingers
// and advances time by frame counts. 60 frames make one second, so the counts stand for times just
// short of or just past the three-second and ten-second limits.
class CountingTracker : public VumoCore::Analytics::IAnalyticsTracker {
public:
    std::vector<std::string> events;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo&) override { events.push_back(name); }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

class VersionDisplayTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // No settings objects: the product information is looked up afresh and is absent.
        engine::Resources::SetBuiltinFile(home() / "no-resources.bundle");
        Input::Install();
        tracker = std::make_shared<CountingTracker>();
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
        display = GameObject::Create("Version")->AddComponent<VersionDisplayUtil>();
        // One frame lets the component's Start run, so the version text is set before a test body
        // begins.
        Frames(1);
    }
    void Fingers(int count, TouchPhase phase) {
        // Finger i keeps the id i in every phase, so an Ended call with the same count lifts the
        // fingers that Began put down. Three fingers land at x 100, 140 and 180.
        for (int i = 0; i < count; ++i) Input::InjectTouch(i, phase, Vector2(100.0f + 40.0f * i, 300.0f));
    }
    std::shared_ptr<CountingTracker> tracker;
    Ref<VersionDisplayUtil> display;
};

TEST_F(VersionDisplayTest, WithoutProductInformationTheTextSaysSo) {
    EXPECT_EQ(display->VersionText(), "Version info not found.");
}

TEST_F(VersionDisplayTest, LiftingBeforeThreeSecondsShowsNothing) {
    Fingers(3, TouchPhase::Began);
    Frames(174); // 2.9 s
    Fingers(3, TouchPhase::Ended);
    // Four more seconds pass, so a hold that was not cancelled would have completed and shown up
    // here.
    Frames(240);
    EXPECT_FALSE(display->Display());
    EXPECT_TRUE(tracker->events.empty());
}

TEST_F(VersionDisplayTest, AHoldShowsTheLineForTenSecondsOnceAndASecondHoldExtendsIt) {
    std::vector<std::string> drawn;
    VersionDisplayUtil::DrawLabelFunc() = [&](const Rect&, const std::string& text,
                                              const VersionDisplayUtil::LabelStyle& s) {
        drawn.push_back(text);
        EXPECT_EQ(s.fontSize, 24);
        EXPECT_TRUE(s.bold);
    };
    Fingers(3, TouchPhase::Began);
    Frames(185); // a little over 3 s
    EXPECT_TRUE(display->Display());
    // OnGUI is called by hand. The count of exactly one shows that the frames stepped before did
    // not draw.
    display->OnGUI();
    ASSERT_EQ(drawn.size(), 1u);
    // 185 + 415 = 600 frames. The line came up at about 3 s and runs to about 13 s, so it is still
    // visible here.
    Frames(415); // still held, 10 s in all
    EXPECT_EQ(tracker->events, (std::vector<std::string>{"Display Version"})) << "one event for one hold";
    EXPECT_TRUE(display->Display());

    Fingers(3, TouchPhase::Ended);
    // Update must see a frame without the fingers to forget the first hold, otherwise the next
    // press would not start a new one.
    Frames(2);
    Fingers(3, TouchPhase::Began);
    Frames(190);
    EXPECT_EQ(tracker->events.size(), 2u);
    // The hold completes after about 180 of the 190 frames, which leaves roughly 9.8 s.
    EXPECT_GT(display->DisplayExpiryTime(), Time::time() + 9.5f) << "extended to ten seconds from the second hold";
    Fingers(3, TouchPhase::Ended);
    Frames(60 * 11);
    EXPECT_FALSE(display->Display());
    display->OnGUI();
    EXPECT_EQ(drawn.size(), 1u) << "nothing is drawn while hidden";
}

} // namespace
