// The lab's wall clock as the lab places it, entered from its tile: its face and three hands on the
// back wall in view, the hands at the time read (the hour hand moving on, the minute and second
// hands sweeping to each new step, overshooting and settling), and after the app regains focus
// the hands at the new time at once.
#include "games/plant_lab/scenes/LabClock.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Gruvio {
namespace {

class LabDetailsHosted : public PlantHostedFixture {
protected:
    // A hand's turn about the face's normal, in degrees within (-360, 0].
    static float Turn(const engine::Ref<engine::Transform>& hand) {
        const engine::Vector3 up = hand->localRotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
        float degrees = std::atan2(-up.x, up.y) * 180.0f / 3.14159265f;
        if (degrees > 1e-3f) degrees -= 360.0f;
        return degrees;
    }
    static void ExpectTurn(const engine::Ref<engine::Transform>& hand, float degrees, const char* what) {
        float want = std::fmod(degrees, 360.0f);
        if (want > 1e-3f) want -= 360.0f;
        float diff = std::fabs(Turn(hand) - want);
        diff = std::min(diff, 360.0f - diff);
        EXPECT_LT(diff, 0.05f) << what << ": " << Turn(hand) << " for " << want;
    }
};

TEST_F(LabDetailsHosted, TheWallClockShowsTheTimeReadAndJumpsToItAfterFocus) {
    Enter();
    auto face = engine::GameObject::Find("LabClock");
    ASSERT_TRUE(face);
    auto clock = face->GetComponent<Clock>();
    ASSERT_TRUE(clock && clock->hoursTrans && clock->minutesTrans && clock->secondsTrans);
    for (const char* part : {"LabClock", "LabClockHourHand", "LabClockMinuteHand", "LabClockSecondHand"}) {
        auto go = engine::GameObject::Find(part);
        ASSERT_TRUE(go) << part;
        auto filter = go->GetComponent<engine::MeshFilter>();
        EXPECT_TRUE(filter && filter->sharedMesh()) << part << " is built content";
    }
    const auto view = engine::Camera::main()->WorldToViewportPoint(face->transform()->position());
    EXPECT_TRUE(view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f && view.z > 0.0f)
        << "on the wall in view";
    EXPECT_GE(clock->shownSecond(), 0) << "the device's time shown from the first frame";

    GamesKit::ClockTime now;
    clock->readTime = [&now] { return now; };
    // After focus the hands jump; each case is its own return to the app.
    const struct {
        const char* what;
        int h, m, s;
    } jumps[] = {{"midnight", 0, 0, 0},
                 {"half past three and 15 s", 3, 30, 15},
                 {"13:45:59", 13, 45, 59},
                 {"a minute to midnight", 23, 59, 0}};
    for (const auto& c : jumps) {
        now = GamesKit::ClockTime{c.h, c.m, c.s, 0.0};
        clock->OnApplicationFocus(true);
        EXPECT_TRUE(clock->forceTimeSet()) << c.what;
        Frames(1);
        EXPECT_FALSE(clock->forceTimeSet()) << c.what;
        EXPECT_EQ(clock->shownSecond(), c.s) << c.what;
        EXPECT_EQ(clock->shownMinute(), c.m) << c.what;
        ExpectTurn(clock->hoursTrans, -30.0f * (c.h + c.m / 60.0f + c.s / 3600.0f), c.what);
        ExpectTurn(clock->minutesTrans, -6.0f * c.m, c.what);
        ExpectTurn(clock->secondsTrans, -6.0f * c.s, c.what);
    }
    // Losing focus forces nothing.
    clock->OnApplicationFocus(false);
    EXPECT_FALSE(clock->forceTimeSet());

    // The next second: the hand sweeps there, past it and back, and stays.
    now = GamesKit::ClockTime{23, 59, 1, 0.0};
    Frames(1);
    const float start = Turn(clock->secondsTrans);
    EXPECT_GT(start, -6.0f - 0.05f) << "not there at once";
    float furthest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        furthest = std::min(furthest, Turn(clock->secondsTrans));
    }
    EXPECT_LT(furthest, -6.0f) << "the tick overshoots";
    ExpectTurn(clock->secondsTrans, -6.0f, "settled on the new second");
    ExpectTurn(clock->minutesTrans, -6.0f * 59, "the minute hand stays");
}

} // namespace
} // namespace Gruvio
