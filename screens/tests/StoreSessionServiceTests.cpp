// Session inactivity on the engine's wall clock: the limit is exceeded only strictly, a clock
// set back gives no action, one background period triggers at most once, and a stored time that
// cannot be read is ignored and kept.
#include "screens/core/StoreSessionService.h"

#include "ScreensTestSupport.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <chrono>

using namespace VumoStore;

namespace {

// Plays periods in the background by setting the clock and pausing the engine. Pausing stores the
// current time as text; resuming reads it, logs the time away and runs the navigation action if
// that time is over the limit. The fixture replaces the action with a counter, so a case is a pair
// of clock times and an expected number of calls.
class StoreSessionServiceTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        service = StoreSessionService::Instance();
        service->SessionInactivityNavigateToSceneAction = [this] { ++actions; };
    }
    static void At(int hour, int minute, int second, int day = 3) {
        using namespace std::chrono;
        engine::Clock::SetUtcNow(sys_days(year(2025) / March / day) + hours(hour) + minutes(minute) + seconds(second));
    }
    engine::Ref<StoreSessionService> service;
    int actions = 0;
};

TEST_F(StoreSessionServiceTest, TheActionRunsOnlyAfterMoreThanTheLimit) {
    struct Case {
        int hour, minute, second, day;
        int actions;
    };
    // Each row is the time of return after leaving on the 3rd at 10:00:00. 16:00:00 is exactly 6
    // hours and gives no action, and one second more gives one. 9:00:00 gives minus one hour and
    // none, and the same time on the 4th gives a full day and one.
    for (const auto& c : std::vector<Case>{{16, 0, 0, 3, 0}, {16, 0, 1, 3, 1}, {9, 0, 0, 3, 0}, {10, 0, 0, 4, 1}}) {
        actions = 0;
        At(10, 0, 0);
        engine::Engine::Pause(true);
        EXPECT_EQ(engine::PlayerPrefs::GetString(StoreSessionService::LastKnownSessionTimeKey), "03/03/2025 10:00:00");
        At(c.hour, c.minute, c.second, c.day);
        engine::Engine::Pause(false);
        EXPECT_EQ(actions, c.actions) << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        // The return removes the stored time, so the second resume below has nothing left to
        // measure.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreSessionService::LastKnownSessionTimeKey));
        engine::Engine::Pause(false);
        EXPECT_EQ(actions, c.actions) << "a second return without a background period never triggers";
    }
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[ StoreSessionService ] Inactivity time (06:00:01)"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[ StoreSessionService ] Inactivity time (-01:00:00)"), 1);
    // A full day is written with a day part before the hours: 1.00:00:00.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[ StoreSessionService ] Inactivity time (1.00:00:00)"), 1);
}

TEST_F(StoreSessionServiceTest, AStoredTimeThatCannotBeReadIsIgnoredAndKept) {
    // The second text has the shape of a date but names month 13 and day 45, so the form alone is
    // not enough.
    for (const char* stored : {"yesterday", "13/45/2025 10:00:00", ""}) {
        engine::PlayerPrefs::SetString(StoreSessionService::LastKnownSessionTimeKey, stored);
        engine::Engine::Pause(false);
        EXPECT_EQ(actions, 0) << stored;
        // A readable time is deleted on return, but one that cannot be read stays exactly as it
        // was.
        EXPECT_EQ(engine::PlayerPrefs::GetString(StoreSessionService::LastKnownSessionTimeKey), stored);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Inactivity time"), 0);
}

} // namespace
