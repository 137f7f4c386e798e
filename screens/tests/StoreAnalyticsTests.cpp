// The screen layer's analytics front: events reach every tracker unchanged, and the decorator
// turns values into text.
#include "screens/core/StoreAnalytics.h"

#include "ScreensTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

using namespace VumoStore;

namespace {

struct RecordingTracker : VumoCore::Analytics::IAnalyticsTracker {
    std::vector<std::pair<std::string, VumoCore::Analytics::EventInfo>> events;
    void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo& info) override {
        events.emplace_back(name, info);
    }
    void TimeEvent(const std::string&) override {}
    void SetProperty(const std::string&, const nlohmann::json&) override {}
};

class StoreAnalyticsTest : public screens_test::ScreensFixture {
protected:
    void TearDown() override {
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        ScreensFixture::TearDown();
    }
};

TEST_F(StoreAnalyticsTest, AnEventReachesEveryTrackerOnceWithItsName) {
    auto a = std::make_shared<RecordingTracker>(), b = std::make_shared<RecordingTracker>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(a);
    VumoCore::Analytics::AnalyticsService::RegisterTracker(b);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaImpression, {});
    for (auto* t : {a.get(), b.get()}) {
        ASSERT_EQ(t->events.size(), 1u);
        EXPECT_EQ(t->events[0].first, "Parents Area Impression");
        EXPECT_TRUE(t->events[0].second.empty());
    }
}

TEST_F(StoreAnalyticsTest, TheDecoratorTurnsValuesIntoText) {
    std::map<std::string, std::any> info{{"list", std::vector<std::string>{"a", "b"}},
                                         {"number", 3},
                                         {"flag", true},
                                         {"text", std::string("x")},
                                         {"empty", std::any()}};
    auto text = StoreAnalyticsDecorator::DecorateEventInfo(&info);
    EXPECT_EQ(text, (std::map<std::string, std::string>{
                        {"list", "a,b"}, {"number", "3"}, {"flag", "True"}, {"text", "x"}, {"empty", ""}}));
    EXPECT_TRUE(StoreAnalyticsDecorator::DecorateEventInfo(nullptr).empty());
}

} // namespace
