// Local notifications: the kept list in the preferences (one per ID, only times to come, passed
// ones dropped on resume), a stored list that does not parse, the campaign added to the named
// event, the schedulers' own notifications, and the stable hash.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/Notifications/BadgeNotification.h"
#include "app/bindings/Notifications/NotificationSchedulerBase.h"
#include "app/bindings/Notifications/NotificationService.h"
#include "app/bindings/Notifications/NotificationUtil.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace pipkin::testing;
using namespace VumoNotifications;
using VumoUtils::DateTime;
using VumoUtils::DateTimeKind;

// Notes each call as one line, such as "schedule soon", in a single list, so tests can check the
// order between different kinds of call as well as their number.
class RecordingScheduler : public INotificationUtilPlatform {
public:
    std::vector<std::string> log;
    void RequestAuthorizationWithOptions() override { log.push_back("authorize"); }
    void ScheduleNotification(const VumoNotification& n) override { log.push_back("schedule " + n.ID); }
    void CancelNotification(const VumoNotification& n) override { log.push_back("cancel " + n.ID); }
};

class NotificationsTest : public BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        // A fixed start time gives the seconds passed to In() a known origin; the tests then move
        // the clock on themselves.
        engine::Clock::SetUtcNow(engine::Clock::TimePoint{std::chrono::seconds(1'800'000'000)});
        scheduler = std::make_shared<RecordingScheduler>();
        // Set before any test calls Start(), so the recorder also gets the authorization request,
        // the first line of its log.
        NotificationUtil::SetPlatform(scheduler);
    }
    engine::Ref<NotificationService> Start() {
        auto service = NotificationService::Instance();
        // The second argument names the analytics event that carries the last fired campaign; the
        // campaign test relies on it being "App Start".
        service->InitializeService("Pipkin", "App Start");
        return service;
    }
    // Makes a notification due that many seconds from the test's current time; a negative number
    // gives a time already passed.
    static VumoNotification In(double seconds, const std::string& id, DateTimeKind kind = DateTimeKind::Utc) {
        DateTime at = DateTime::UtcNow().AddMilliseconds(seconds * 1000.0);
        // Converts the same instant to local time, so a Local notification is due at the same
        // moment as a Utc one, and the service has to compare the two kinds correctly.
        if (kind == DateTimeKind::Local) at = at.ToLocalTime();
        return VumoNotification(id, at, "Come and play!");
    }
    // Reads the preference itself rather than asking the service, so the checks see what the next
    // run will load.
    std::string Stored() const { return engine::PlayerPrefs::GetString("Pipkin.Notifications.NotificationService"); }
    std::shared_ptr<RecordingScheduler> scheduler;
};

TEST_F(NotificationsTest, KeepsOnePerIdOnlyForTimesToComeAndDropsPassedOnesOnResume) {
    auto service = Start();
    // A time one second ago is refused: the call returns false, and neither the stored list nor
    // the platform's log gets an entry.
    EXPECT_FALSE(service->ScheduleNotification(In(-1, "late")));
    EXPECT_TRUE(service->ScheduleNotification(In(60, "soon")));
    // The first one stays as it was, due in 60 s. Had this one replaced it, "soon" would be due in
    // 600 s and would survive the two minutes that pass further down.
    EXPECT_FALSE(service->ScheduleNotification(In(600, "soon"))); // same ID
    EXPECT_TRUE(service->ScheduleNotification(In(3600, "later", DateTimeKind::Local)));
    EXPECT_EQ(Stored().find("\"ID\":\"late\""), std::string::npos);
    EXPECT_NE(Stored().find("\"ID\":\"later\""), std::string::npos);
    // The stored form: the list under "notifications", each record's members in their order.
    const std::string stored = Stored();
    // Searching backwards from position 0 can match only at the very start, so this tests what the
    // text begins with.
    EXPECT_EQ(stored.rfind("{\"notifications\":[{\"ID\":\"soon\",\"IDNumber\":", 0), 0u) << stored;
    // Each search starts where the last member was found, so a member that stands before its
    // predecessor is not found and the order is proved along with the presence.
    size_t at = 0;
    for (const char* member : {"\"BodyText\":\"Come and play!\"", "\"ImageFile\"", "\"SoundFile\"",
                               "\"m_ScheduledTimeInvariantString\"", "\"m_Keys\":[]", "\"m_Values\":[]"}) {
        const size_t next = stored.find(member, at);
        ASSERT_NE(next, std::string::npos) << member << " in " << stored;
        at = next;
    }
    // The two refused notifications leave no line here, so the platform hears only of those the
    // service accepted.
    EXPECT_EQ(scheduler->log, (std::vector<std::string>{"authorize", "schedule soon", "schedule later"}));

    // Kept across a restart; after two minutes in the background the first one has passed.
    Restart();
    // The same recorder serves the second run too, so its log holds the calls of both.
    NotificationUtil::SetPlatform(scheduler);
    service = Start();
    ASSERT_EQ(service->GetCurrentListOfVumoNotifications().size(), 2u);
    // 120 s is past the 60 s of "soon" and well short of the 3600 s of "later", so exactly one of
    // the two is due to be dropped.
    engine::Clock::Advance(120);
    // Going to the background drops nothing, even though "soon" has already passed; the list is
    // checked on the way back.
    service->OnApplicationPause(true);
    EXPECT_EQ(service->GetCurrentListOfVumoNotifications().size(), 2u);
    service->OnApplicationPause(false);
    ASSERT_EQ(service->GetCurrentListOfVumoNotifications().size(), 1u);
    EXPECT_EQ(service->GetCurrentListOfVumoNotifications()[0].ID, "later");
    EXPECT_EQ(Stored().find("soon"), std::string::npos);
    // Dropping a passed notification also cancels it with the platform, as well as taking it out
    // of the stored list.
    EXPECT_EQ(scheduler->log.back(), "cancel soon");
}

TEST_F(NotificationsTest, AStoredListThatDoesNotParseReadsAsEmptyAndIsReplaced) {
    // Four ways to be wrong: no JSON at all, JSON whose root is not an object, a list that is a
    // number, and an entry whose ID is a number and whose time is absent.
    for (const char* bad : {"not json", "[1,2]", "{\"notifications\":7}", "{\"notifications\":[{\"ID\":3}]}"}) {
        // Written before Start(), so that the service finds it when it loads; the Restart() at the
        // end of the turn makes the next text load afresh.
        engine::PlayerPrefs::SetString("Pipkin.Notifications.NotificationService", bad);
        auto service = Start();
        // An entry without a readable time counts as passed and is dropped by the start's check.
        EXPECT_TRUE(service->GetCurrentListOfVumoNotifications().empty()) << bad;
        EXPECT_TRUE(service->ScheduleNotification(In(60, "next"))) << bad;
        EXPECT_NE(Stored().find("next"), std::string::npos) << bad;
        Restart();
    }
}

TEST_F(NotificationsTest, TheLastFiredCampaignGoesOnceOnTheNamedEvent) {
    auto service = Start();
    VumoNotification::ExtraData extra{{"Action", "menu/Wispen"}};
    // Sets the fired notification by hand, in place of a real one. Its extra data holds the one
    // pair that should come out as the action.
    service->LastFiredNotification = VumoNotification("spring", DateTime::UtcNow(), "Hi", &extra);
    // An event with another name neither gets the campaign nor uses it up; it is still there for
    // the first "App Start".
    VumoCore::Analytics::AnalyticsService::TrackEvent("Other", VumoCore::Analytics::EventInfo{});
    VumoCore::Analytics::AnalyticsService::TrackEvent("App Start", VumoCore::Analytics::EventInfo{});
    VumoCore::Analytics::AnalyticsService::TrackEvent("App Start", VumoCore::Analytics::EventInfo{});
    EXPECT_EQ(tracker->Last("Other")->info.count("Notification Campaign"), 0u);
    ASSERT_EQ(tracker->Count("App Start"), 2);
    // events[0] is "Other", so 1 and 2 are the two "App Start" events. Only the first carries the
    // campaign, which would otherwise be counted twice.
    EXPECT_EQ(tracker->events[1].info.at("Notification Campaign"), "spring");
    EXPECT_EQ(tracker->events[1].info.at("Notification Action"), "menu/Wispen");
    EXPECT_EQ(tracker->events[2].info.count("Notification Campaign"), 0u);

    // Extra data whose lists differ: the campaign without the action.
    auto json = VumoNotification("odd", DateTime::UtcNow(), "Hi", &extra).ToJson();
    // Leaves one key with no value. The pairs cannot be matched up, so the extra data is left out
    // and one error logged, while the campaign, which comes from the ID, still goes out.
    json["m_Values"] = nlohmann::json::array();
    service->LastFiredNotification = VumoNotification::FromJson(json);
    VumoCore::Analytics::AnalyticsService::TrackEvent("App Start", VumoCore::Analytics::EventInfo{});
    EXPECT_EQ(tracker->events.back().info.at("Notification Campaign"), "odd");
    EXPECT_EQ(tracker->events.back().info.count("Notification Action"), 0u);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "incorrect number of keys (1) and values (0)"), 1);
}

TEST_F(NotificationsTest, FireTimesKeepTheirZoneAndUnreadableOnesHavePassed) {
    struct Case {
        const char* text;
        bool readable;
        DateTimeKind kind;
    };
    // The ending decides the kind: "Z" gives Utc, an offset gives Local, and neither gives
    // Unspecified. A fraction may have seven digits but not eight, and 30 February is refused
    // rather than moved on into March.
    const Case cases[] = {
        {"2027-01-15T08:30:00.1234567Z", true, DateTimeKind::Utc},
        {"2027-01-15T08:30:00.0000000+02:00", true, DateTimeKind::Local},
        {"2027-01-15T08:30:00", true, DateTimeKind::Unspecified},
        {"01/15/2027 08:30:00", true, DateTimeKind::Unspecified},
        {"2027-02-30T08:30:00Z", false, DateTimeKind::Unspecified},
        {"2027-01-15T08:30:00.12345678Z", false, DateTimeKind::Unspecified},
        {"tomorrow", false, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        DateTime date;
        ASSERT_EQ(VumoNotification::TryParseInvariant(c.text, date), c.readable) << c.text;
        // For unreadable texts the kind in the table is only a filler, so it is not compared.
        if (c.readable) {
            EXPECT_EQ(date.Kind(), c.kind) << c.text;
        }
    }
    DateTime utc;
    ASSERT_TRUE(VumoNotification::TryParseInvariant("2027-01-15T08:30:00.1234567Z", utc));
    // All seven digits of the fraction come back, so a time can be stored and read again without
    // drifting.
    EXPECT_EQ(VumoNotification::ToRoundTripString(utc), "2027-01-15T08:30:00.1234567Z");
    DateTime shifted;
    // 10:30 at +02:00 is 08:30 in UTC, so after conversion both texts must name the same instant.
    ASSERT_TRUE(VumoNotification::TryParseInvariant("2027-01-15T10:30:00.1234567+02:00", shifted));
    EXPECT_EQ(shifted.ToUniversalTime(), utc);

    VumoNotification n("x", utc, "Hi");
    // Two text forms of one time: day first with dashes here, month first with slashes below. Both
    // leave out the fraction of a second, so neither can stand in for the round-trip form.
    EXPECT_EQ(n.ScheduledTimeString(), "15-01-2027 08:30:00");
    n.SetScheduledTime(utc);
    EXPECT_EQ(n.ScheduledTimeText(), "01/15/2027 08:30:00");
    auto json = n.ToJson();
    // A time that cannot be read back becomes the default DateTime, which the service treats as
    // passed, so a damaged entry is dropped and not scheduled at some odd hour.
    json["m_ScheduledTimeInvariantString"] = "soon";
    EXPECT_EQ(VumoNotification::FromJson(json).ScheduledTime(), DateTime());
}

// The number of a notification comes from the hash of its ID. It must not vary between runs, or a
// notification kept across a restart would no longer match its own number, so the test pins an
// exact value.
TEST(NotificationHashTest, IsTheSameOnEveryRun) {
    const std::pair<const char*, std::int32_t> cases[] = {{"abc", -320589142}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(VumoNotification::GetDeterministicHashCode(text), hash) << text;
    EXPECT_EQ(VumoNotification("abc", DateTime(), "").IDNumber, -320589142);
    // Text beyond ASCII is hashed by its UTF-16 units: one unit for "é", two for a symbol beyond them.
    EXPECT_NE(VumoNotification::GetDeterministicHashCode("\xC3\xA9"), VumoNotification::GetDeterministicHashCode("e"));
    // The first text is one symbol outside the basic plane, the second is the replacement
    // character U+FFFD. They must differ: a conversion that swapped every such symbol for U+FFFD
    // would give all of them the same hash.
    EXPECT_NE(VumoNotification::GetDeterministicHashCode("\xF0\x9F\x8C\xB1"),
              VumoNotification::GetDeterministicHashCode("\xEF\xBF\xBD"));
}

// Carries nothing but an ID. Its time is the default one, which is enough here because the
// scheduler is tested on recognising notifications by ID, not on making them.
class DailyReminder : public INotification<int> {
public:
    explicit DailyReminder(std::string id) : m_Id(std::move(id)) {}
    void OnFireNotificationCheck(int) override {}
    VumoNotification GetNotification() override { return VumoNotification(m_Id, DateTime(), ""); }
    std::string GetUniqueID() override { return m_Id; }

private:
    std::string m_Id;
};

class ReminderScheduler : public NotificationSchedulerBase<int> {
public:
    // Fills the list that the base class compares with the service's notifications; these two IDs
    // are what makes a notification this scheduler's own.
    ReminderScheduler() {
        m_Notifications.push_back(std::make_shared<DailyReminder>("day1"));
        m_Notifications.push_back(std::make_shared<DailyReminder>("day2"));
    }
};

TEST_F(NotificationsTest, ASchedulerFindsAndRemovesOnlyItsOwnNotifications) {
    auto service = Start();
    // "other" stands between the scheduler's two, so removing a whole stretch of the list, or
    // everything from the first match on, would be caught.
    for (const char* id : {"day1", "other", "day2"}) ASSERT_TRUE(service->ScheduleNotification(In(60, id)));
    auto host = engine::GameObject::Create("Reminders");
    auto reminders = host->AddComponent<ReminderScheduler>();
    // One frame lets the newly added component start before it is asked for its notifications.
    Frames(1);
    ASSERT_EQ(reminders->ScheduledNotifications().size(), 2u);
    reminders->RemovePreviouslyScheduledNotifications();
    EXPECT_TRUE(reminders->ScheduledNotifications().empty());
    ASSERT_EQ(service->GetCurrentListOfVumoNotifications().size(), 1u);
    EXPECT_EQ(service->GetCurrentListOfVumoNotifications()[0].ID, "other");
    // "day2" was cancelled before it. Going backwards means that removing an entry does not shift
    // those still to be visited.
    EXPECT_EQ(scheduler->log.back(), "cancel day1"); // last to first
}

TEST_F(NotificationsTest, BadgesAreMockAndWarnUntilTheExitEventIsNamed) {
    // The event name is not set yet, so the call warns, but the event's own data passes through
    // untouched.
    auto info = BadgeNotification::DecorateEventInfo("App Exit", {{"a", 1}});
    EXPECT_EQ(info.at("a"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "BadgeNotification.EventAppExit was never set"), 1);
    // The function returns a reference to the stored name, so this assignment sets it for the
    // calls that follow.
    BadgeNotification::EventAppExit() = "App Exit";
    BadgeNotification::DecorateEventInfo("App Exit", {});
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Badge Notification - Mock Platform"), 1);
    // The name is set but this event is a different one. The warning count covers the whole test,
    // so staying at 1 shows that neither of the last two calls added a warning.
    BadgeNotification::DecorateEventInfo("App Start", {});
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "BadgeNotification.EventAppExit was never set"), 1);
    // A null notification is answered with a warning and goes no further.
    NotificationUtil::ScheduleNotification(nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "NotificationUtil.ScheduleNotification: notification = NULL"), 1);
}

} // namespace
