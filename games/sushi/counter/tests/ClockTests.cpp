// The wall clock: at 03:15:30 the hour hand stands at -97.75 degrees, the minute hand settles at
// -90 and the second hand at -180; 15:15:30 puts the hour hand at -457.75, the same place.
#include "games/sushi/counter/Clock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class ClockTest : public engine::testing::EngineFixture {};

// The angle of a hand about the clock's z axis, in -180..180.
float AngleAboutZ(const engine::Quaternion& q) {
    const engine::Vector3 up = q * engine::Vector3(0, 1, 0);
    return std::atan2(-up.x, up.y) * engine::Mathf::Rad2Deg;
}

TEST_F(ClockTest, HandsShowTheLocalTimeAndTicksSettle) {
    struct Case {
        int h, m, s;
        float hourDegrees;
    };
    for (const Case& c : {Case{3, 15, 30, -97.75f}, Case{15, 15, 30, -457.75f}}) {
        SCOPED_TRACE(c.h);
        auto clock = engine::GameObject::Create("Clock")->AddComponent<Clock>();
        clock->hoursTrans = engine::GameObject::Create("Hours")->transform();
        clock->minutesTrans = engine::GameObject::Create("Minutes")->transform();
        clock->secondsTrans = engine::GameObject::Create("Seconds")->transform();
        // A tick that overshoots and settles in 0.3 s.
        clock->secondsCurve = engine::AnimationCurve({{0, 0}, {0.15f, 1.2f}, {0.3f, 1.0f}});
        clock->minutesCurve = clock->secondsCurve;
        GamesKit::ClockTime now;
        now.hour = c.h;
        now.minute = c.m;
        now.second = c.s;
        EXPECT_NEAR(GamesKit::ClockHandAngles::Hour(now.SecondsOfDay()), c.hourDegrees, 1e-3f);
        clock->ShowTime(now, 10.0f);
        clock->ShowTime(now, 10.15f);
        EXPECT_GT(std::fabs(AngleAboutZ(clock->minutesTrans->localRotation()) + 90.0f), 0.5f)
            << "mid-tick the minute hand swings past its mark";
        clock->ShowTime(now, 10.5f);
        EXPECT_NEAR(AngleAboutZ(clock->hoursTrans->localRotation()), -97.75f, 1e-2f);
        EXPECT_NEAR(AngleAboutZ(clock->minutesTrans->localRotation()), -90.0f, 1e-2f);
        EXPECT_NEAR(std::fabs(AngleAboutZ(clock->secondsTrans->localRotation())), 180.0f, 1e-2f);
    }
    // A reading built from seconds of the day, with bad input wrapped or read as midnight.
    EXPECT_EQ(GamesKit::ClockTime::FromSecondsOfDay(3 * 3600 + 15 * 60 + 30).minute, 15);
    EXPECT_EQ(GamesKit::ClockTime::FromSecondsOfDay(-1).hour, 23);
    EXPECT_EQ(GamesKit::ClockTime::FromSecondsOfDay(NAN).SecondsOfDay(), 0.0);
}

} // namespace
} // namespace Maroki
