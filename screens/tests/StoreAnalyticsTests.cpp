// The screen layer's analytics front: events reach every tracker unchanged, and the decorator
// turns values into text.
#include "screens/core/StoreAnalytics.h"

#include "AnalyticsTestSupport.h"
#include "ScreensTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

using namespace VumoStore;

namespace {

// Sends one event through the real analytics service to two recording trackers, and separately
// feeds the decorator a map of mixed values. The trackers are registered with a static service, so
// the fixture resets it after each test, before the engine is torn down.
class StoreAnalyticsTest : public screens_test::ScreensFixture {
protected:
    void TearDown() override {
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        ScreensFixture::TearDown();
    }
};

TEST_F(StoreAnalyticsTest, AnEventReachesEveryTrackerOnceWithItsName) {
    auto a = std::make_shared<screens_test::RecordingTracker>(), b = std::make_shared<screens_test::RecordingTracker>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(a);
    VumoCore::Analytics::AnalyticsService::RegisterTracker(b);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaImpression, {});
    // Both trackers get the same checks. The size is asserted first because reading events[0] of
    // an empty list would be undefined.
    for (auto* t : {a.get(), b.get()}) {
        ASSERT_EQ(t->events.size(), 1u);
        EXPECT_EQ(t->events[0].first, "Parents Area Impression");
        EXPECT_TRUE(t->events[0].second.empty());
    }
}

TEST_F(StoreAnalyticsTest, TheDecoratorTurnsValuesIntoText) {
    // One value of each kind: a list is joined with a comma and no space, a bool becomes a
    // capitalised "True", and an empty any keeps its key with empty text.
    std::map<std::string, std::any> info{{"list", std::vector<std::string>{"a", "b"}},
                                         {"number", 3},
                                         {"flag", true},
                                         {"text", std::string("x")},
                                         {"empty", std::any()}};
    auto text = StoreAnalyticsDecorator::DecorateEventInfo(&info);
    EXPECT_EQ(text, (std::map<std::string, std::string>{
                        {"list", "a,b"}, {"number", "3"}, {"flag", "True"}, {"text", "x"}, {"empty", ""}}));
    // A null map is accepted and gives an empty result.
    EXPECT_TRUE(StoreAnalyticsDecorator::DecorateEventInfo(nullptr).empty());
}

} // namespace
