// The lab's shelf units giving under the plant standing on them, and under a held station button;
// the lab's wall clock as the lab places it, entered from its tile: its face and three hands on the
// back wall in view, the hands at the time read (the hour hand moving on, the minute and second
// hands sweeping to each new step, overshooting and settling), and after the app regains focus
// the hands at the new time at once.
#include "games/plant_lab/scenes/LabClock.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/LabShelf.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The hands set off towards midnight a frame before the return: on the value they are already
    // sweeping to, they jump to its end as well.
    now = GamesKit::ClockTime{0, 0, 0, 0.0};
    Frames(1);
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

TEST_F(LabDetailsHosted, AShelfUnitTiltsUnderThePlantAndAHeldButtonAndSettlesBack) {
    EnterUntilPlantIsSetUp();
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant);
    auto leftObject = engine::GameObject::Find("LabShelf"), rightObject = engine::GameObject::Find("LabShelfRight");
    ASSERT_TRUE(leftObject && rightObject);
    auto left = leftObject->GetComponent<LabShelf>(), right = rightObject->GetComponent<LabShelf>();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(right->colliders.size(), 3u) << "the unit's three boards";
    EXPECT_FLOAT_EQ(left->tilt(), 0.0f);
    EXPECT_FLOAT_EQ(right->tilt(), 0.0f);
    auto onBoard = [&] {
        return plant->floorInfo.isValid && std::find(right->colliders.begin(), right->colliders.end(),
                                                     plant->floorInfo.collider) != right->colliders.end();
    };
    // On the right unit's top board, off its middle: that unit tilts, the other stays.
    plant->transform()->SetPosition({5.1f, 1.05f, LabScenes::kShelfZ});
    ASSERT_TRUE(FramesUntil([&] { return onBoard() && right->hasPlant(); }, 5.0)) << "the plant lands on the board";
    Frames(60);
    ASSERT_TRUE(onBoard()) << "still there";
    EXPECT_TRUE(right->hasWeight());
    const float off = std::fabs(plant->transform()->position().x - LabCollisionLayout::kRightShelfX);
    const float wanted = std::min(off / LabCollisionLayout::kShelfWidth, 1.0f) * right->landRotation;
    EXPECT_LT(right->tilt(), -0.1f) << "the plant right of the middle: the right end sinks (a turn about z lifts +x)";
    EXPECT_NEAR(right->tilt(), -wanted, 0.25f) << "more the farther from the middle";
    EXPECT_NEAR(right->weightRotationLerp(), 1.0f, 1e-4f) << "blended in";
    EXPECT_FLOAT_EQ(left->tilt(), 0.0f);
    EXPECT_FALSE(left->hasPlant());

    // Back on the floor: the tilt blends out to rest.
    plant->transform()->SetPosition({0.4f, 0.0f, 0.0f});
    Frames(90);
    EXPECT_FALSE(right->hasPlant());
    EXPECT_FALSE(right->hasWeight());
    EXPECT_NEAR(right->tilt(), 0.0f, 1e-3f);

    // A held button on the left unit presses it while the plant stands on the floor, and lets go.
    left->isPressed = true;
    Frames(60);
    EXPECT_TRUE(left->hasWeight());
    EXPECT_FALSE(left->hasPlant());
    const float pressOff = std::fabs(plant->transform()->position().x - LabScenes::kShelfX);
    EXPECT_NEAR(std::fabs(left->tilt()),
                std::min(pressOff / LabCollisionLayout::kShelfWidth, 1.0f) * left->pressRotation, 0.25f);
    EXPECT_LT(left->tilt(), -0.1f) << "the plant stands right of the left unit";
    left->isPressed = false;
    Frames(90);
    EXPECT_NEAR(left->tilt(), 0.0f, 1e-3f);
    // A light or slow plant's steps never wobble it.
    left->OnPlantFootstep({}, 0.0f);
    EXPECT_FLOAT_EQ(left->shakeStrength(), 0.0f);
}

} // namespace
} // namespace Gruvio
