// The analytics fan-out: decoration by priority on a copy of the caller's information, renaming of
// events (the shell's "[PipkinBundle] " tag), and failing trackers and decorators that are logged
// while the others still run.
#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/PipkinApp/PipkinBundleAnalyticsService.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

using namespace VumoCore::Analytics;

namespace {

// Records what reaches a tracker and what decorators are given, then compares these records with
// the calls made on the service. Test decorators write their key into a list shared by the test,
// which shows the order of the runs, and add an entry whose value shows how much they received. A
// switch makes either kind of double throw, so that the failure paths can be followed through the
// logs and through the doubles that still work.
struct Recorder : IAnalyticsTracker {
    struct Event {
        std::string name;
        EventInfo info;
    };
    std::vector<Event> events;
    std::vector<std::string> timed;
    std::vector<std::pair<std::string, nlohmann::json>> properties;
    // When set, each call throws before anything is recorded, so a failing recorder stays empty.
    bool fail = false;
    void TrackEvent(const std::string& name, const EventInfo& info) override {
        if (fail) throw std::runtime_error("tracker down");
        events.push_back({name, info});
    }
    void TimeEvent(const std::string& name) override {
        if (fail) throw std::runtime_error("tracker down");
        timed.push_back(name);
    }
    void SetProperty(const std::string& name, const nlohmann::json& value) override {
        if (fail) throw std::runtime_error("tracker down");
        properties.emplace_back(name, value);
    }
};

struct Decorator : IAnalyticsEventInfoDecorator {
    Decorator(int priority, std::string key, std::vector<std::string>* order, bool fail = false)
        : priority(priority), key(std::move(key)), order(order), fail(fail) {}
    int priority;
    std::string key;
    // Not owned: the list belongs to the test and has to outlive each run of the decorator.
    std::vector<std::string>* order;
    bool fail;
    std::vector<std::string> seenNames;
    std::int32_t DecorateEventInfoPriority() const override { return priority; }
    EventInfo DecorateEventInfo(const std::string& name, EventInfo info) override {
        seenNames.push_back(name);
        // The run is noted before the possible throw, so a failing decorator still appears in the
        // order.
        order->push_back(key);
        if (fail) throw std::runtime_error("decorator down");
        // The right side is evaluated first, so the value is the number of entries received,
        // before this key is added: given only "Context", the decorator stores 1.
        info[key] = info.size();
        return info;
    }
};

class AnalyticsServiceTest : public pipkin::testing::FrameworkFixture {};

TEST_F(AnalyticsServiceTest, DecoratorsRunByPriorityOnACopyAndTrackersShareTheResult) {
    std::vector<std::string> order;
    // Registered as 5, -1, 5, so neither registration order nor its reverse gives the expected
    // result, and the two fives test the tie.
    auto late = std::make_shared<Decorator>(5, "late", &order);
    auto early = std::make_shared<Decorator>(-1, "early", &order);
    auto tie = std::make_shared<Decorator>(5, "tie", &order);
    AnalyticsService::RegisterEventInfoDecorator(late);
    AnalyticsService::RegisterEventInfoDecorator(early);
    AnalyticsService::RegisterEventInfoDecorator(tie);
    auto first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>();
    AnalyticsService::RegisterTracker(first);
    AnalyticsService::RegisterTracker(second);

    // One entry goes in, so the decorators store 1, 2 and 3 in turn, and the trackers see four
    // entries.
    EventInfo mine{{"Context", "Menu"}};
    AnalyticsService::TrackEvent("Tap", mine);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "tie"}));
    EXPECT_EQ(mine.size(), 1u) << "the caller's dictionary is unchanged";
    ASSERT_EQ(first->events.size(), 1u);
    const EventInfo& seen = first->events[0].info;
    EXPECT_EQ(seen.at("Context"), "Menu");
    EXPECT_EQ(seen.at("early"), 1) << "each decorator sees what the previous one added";
    EXPECT_EQ(seen.at("late"), 2);
    EXPECT_EQ(seen.at("tie"), 3);
    EXPECT_EQ(second->events[0].info, seen);

    order.clear();
    // Without the second argument the pointer overload is chosen with null. The three entries are
    // then the decorators' own, with no "Context" left from the first event.
    AnalyticsService::TrackEvent("Empty");
    EXPECT_EQ(first->events[1].info.size(), 3u) << "a null dictionary decorates as an empty one";
}

TEST_F(AnalyticsServiceTest, TheShellTagsEventNamesButNotWhatDecoratorsSee) {
    std::vector<std::string> order;
    auto decorator = std::make_shared<Decorator>(0, "d", &order);
    auto tracker = std::make_shared<Recorder>();
    AnalyticsService::RegisterEventInfoDecorator(decorator);
    // The one call has to both register the tracker and install the event name hook, since the
    // test does neither itself.
    PipkinApp::PipkinBundleAnalyticsService::Initialize(tracker);
    AnalyticsService::TrackEvent("Content Start");
    AnalyticsService::TimeEvent("Session");
    AnalyticsService::SetProperty("App Name", "PipkinGooglePlay");
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].name, "[PipkinBundle] Content Start");
    // A single name also shows that the timed event did not run the decorators.
    EXPECT_EQ(decorator->seenNames, std::vector<std::string>{"Content Start"});
    EXPECT_EQ(tracker->timed, std::vector<std::string>{"[PipkinBundle] Session"});
    ASSERT_EQ(tracker->properties.size(), 1u);
    EXPECT_EQ(tracker->properties[0].first, "App Name") << "property names are not tagged";
}

TEST_F(AnalyticsServiceTest, FailuresAreLoggedAndTheOthersStillRun) {
    std::vector<std::string> order;
    // The broken decorator has the lower priority and so runs first; the fine one is reached only
    // if the failure does not end the chain.
    auto broken = std::make_shared<Decorator>(0, "broken", &order, true);
    auto fine = std::make_shared<Decorator>(1, "fine", &order);
    AnalyticsService::RegisterEventInfoDecorator(broken);
    AnalyticsService::RegisterEventInfoDecorator(fine);
    auto failing = std::make_shared<Recorder>(), healthy = std::make_shared<Recorder>();
    // The failing tracker is registered first for the same reason: the healthy one gets its call
    // only if the loop goes on after the throw.
    failing->fail = true;
    AnalyticsService::RegisterTracker(failing);
    AnalyticsService::RegisterTracker(healthy);
    // The errors below are expected, so printing is turned off for them. The logs can still be
    // counted, and printing is turned on again at the end.
    engine::Debug::SetPrintEnabled(false);

    AnalyticsService::TrackEvent("E");
    ASSERT_EQ(healthy->events.size(), 1u) << "a failing decorator does not stop the event";
    EXPECT_EQ(healthy->events[0].info.count("fine"), 1u);
    EXPECT_EQ(CountLogs(engine::LogType::Error,
                        "[VumoCore.Analytics] Could not decorate event info: E. Exception: decorator down"),
              1);
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, "[VumoCore.Analytics] Could not track event: E. Exception: tracker down"), 1);

    AnalyticsService::TimeEvent("T");
    EXPECT_EQ(healthy->timed, std::vector<std::string>{"T"}) << "a failing tracker does not stop timed events either";
    // The text left out of the search is the prefix and the exception, so this check holds only
    // the event's name and the severity.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Could not time event: T"), 1);

    // The number becomes a JSON value and is logged as plain 3. A failed property is a warning,
    // whereas failed events are errors.
    AnalyticsService::SetProperty("P", 3);
    EXPECT_EQ(healthy->properties.size(), 1u);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[VumoCore.Analytics] Could not set property: P = 3"), 1);
    engine::Debug::SetPrintEnabled(true);
}

TEST_F(AnalyticsServiceTest, RegistrationsAreUnique) {
    auto tracker = std::make_shared<Recorder>();
    std::vector<std::string> order;
    auto decorator = std::make_shared<Decorator>(0, "d", &order);
    AnalyticsService::RegisterTracker(tracker);
    // The second call must leave the list as it was; the counts after the event below show that
    // the refusal is more than a warning.
    AnalyticsService::RegisterTracker(tracker);
    AnalyticsService::RegisterEventInfoDecorator(decorator);
    AnalyticsService::RegisterEventInfoDecorator(decorator);
    EXPECT_EQ(
        CountLogs(engine::LogType::Warning, "Could not register analytics tracker, it has already been registered."),
        1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning,
                        "Could not register analytics event info decorator, it has already been registered."),
              1);
    AnalyticsService::TrackEvent("Once");
    EXPECT_EQ(tracker->events.size(), 1u);
    // This has to be checked before the next event: the decorator stays registered and would add a
    // second entry.
    EXPECT_EQ(order.size(), 1u);
    AnalyticsService::UnregisterTracker(tracker);
    // With its tracker gone the event is still decorated but reaches nobody, so the recorder stays
    // at one.
    AnalyticsService::TrackEvent("Gone");
    EXPECT_EQ(tracker->events.size(), 1u);
}

} // namespace
