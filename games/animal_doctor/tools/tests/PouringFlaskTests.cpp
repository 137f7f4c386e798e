// The pouring flask against the live touch handler, real input frames and the main camera (128
// pixels a unit, 720 x 1280: the screen's origin lies at world x -2.8125): carried onto its goal it
// pours and reports once, let go short of it it glides back, it leaves once, and a flask without a
// goal stays inert.
#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"
#include "games/animal_doctor/tools/Flask.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Pawlo {
namespace {

using engine::TouchPhase;

// Builds a child object that carries a frame animation of `frames` empty sprite references: the
// tests compare frame numbers and animation names, so no pictures are needed. Make calls it while
// the parent is still inactive, which puts the ranges in place before the figure becomes active
// with it.
engine::Ref<SpriteAnimsHelper> Figure(const engine::Ref<engine::GameObject>& parent, const char* name, int frames,
                                      std::vector<SpriteAnimsHelper::AnimationFrameRange> ranges) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::vector<engine::Ref<engine::Sprite>>(frames));
    auto sprite = go->AddComponent<SpriteAnimsHelper>();
    sprite->makePixelPerfect = false;
    sprite->AtlasAnimations = std::move(ranges);
    return sprite;
}

// Both ends are frame indices and belong to the range: 0 to 0 is a single frame, 1 to 10 is ten.
SpriteAnimsHelper::AnimationFrameRange FlaskRange(const char* name, int from, int to) {
    SpriteAnimsHelper::AnimationFrameRange r;
    r.AnimationName = name;
    r.AnimStartFrame = from;
    r.AnimEndFrame = to;
    return r;
}

class PouringFlask : public testing::DoctorTouchFixture {
protected:
    // A bare object that serves as a target; `turn` is in degrees about the z axis.
    engine::Ref<engine::Transform> Point(const char* name, float x, float y, float turn = 0.0f) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPositionAndRotation({x, y, 0}, engine::Quat::Euler(0, 0, turn));
        return go->transform();
    }
    // A flask resting at (0, -3) upright, its goal at (0, 2) turned 90 degrees, its pouring place
    // at (1, 3) turned 60, with a liquid (Idle 0, Turn 1-10, Empty 11-12) and a drop (Drop 0-7 at
    // 16 a second: 0.4375 s).
    void Make(bool withGoal = true) {
        // The flask is put together while inactive, so that its goal, figures, meshes and callback
        // are all set before it starts up. Activating it any earlier would let it start half
        // authored.
        auto go = engine::GameObject::Create("flask");
        go->transform()->SetPosition({0, -3, 0});
        go->SetActive(false);
        auto look = engine::GameObject::Create("look");
        look->transform()->SetParent(go->transform(), false);
        startMesh = engine::MakeRef<engine::Mesh>();
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(startMesh);
        flask = go->AddComponent<Flask>();
        // Without a goal both transforms stay empty, which is the misauthored flask of the inert
        // test.
        if (withGoal) {
            flask->MoveToTransform = Point("goal", 0, 2, 90);
            flask->FinishTransform = Point("pouring place", 1, 3, 60);
        }
        flask->LiquidSpriteAnim = Figure(
            go, "liquid", 13, {FlaskRange("Idle", 0, 0), FlaskRange("Turn", 1, 10), FlaskRange("Empty", 11, 12)});
        flask->DropSpriteAnim = Figure(go, "drop", 8, {FlaskRange("Drop", 0, 7)});
        // A second mesh object, separate from startMesh: the tests compare references, so two
        // empty meshes are enough to tell the looks apart.
        flask->CorrectMesh = engine::MakeRef<engine::Mesh>();
        flask->wound = engine::GameObject::Create("wound");
        flask->CorrectCallback.push_back([this](float wait) {
            ++reports;
            reported = wait;
        });
        go->SetActive(true);
        // One frame lets the flask start up before the first touch reaches it.
        Frames(1);
    }
    // The angle has no sign: 60 stands for a turn of 60 degrees to either side.
    float TurnedFromUpright() const {
        return engine::Quat::Angle(flask->transform()->rotation(), engine::Quat::identity);
    }

    engine::Ref<Flask> flask;
    engine::Ref<engine::Mesh> startMesh;
    int reports = 0;
    // No real wait is negative, so -1 means that nothing has been reported yet.
    float reported = -1.0f;
};

TEST_F(PouringFlask, ItPoursOnlyWithinSizeToPickOfTheGoalElseGlidesBackToRest) {
    struct Case {
        const char* name;
        float lastY; // the finger's last point, straight below the goal at (0, 2)
        bool pours;
    };
    const Case cases[] = {
        {"1.49 from the goal pours", 0.51f, true},
        {"1.51 from it does not", 0.49f, false},
        {"far below it does not", -2.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The counters belong to the fixture and not to the flask, so each case clears what the
        // one before it left.
        reports = 0;
        reported = -1.0f;
        Make();
        Touch(1, TouchPhase::Began, 0, -3);
        // An assertion, because without a pick the release cases would pass for the wrong reason:
        // a flask that was never lifted is at rest too.
        ASSERT_TRUE(flask->isPicked);
        Touch(1, TouchPhase::Moved, 0, c.lastY);
        Touch(1, TouchPhase::Ended, 0, c.lastY);
        // 60 frames are one second, longer than the 0.9375 s that a pouring flask reports.
        Frames(60);
        if (c.pours) {
            EXPECT_TRUE(flask->busy);
            EXPECT_EQ(reports, 1);
            // The drop's eight frames have seven steps between them, and 7 / 16 is 0.4375 s; with
            // the delay of 0.5 s the report is 0.9375.
            EXPECT_FLOAT_EQ(reported, 0.5f + 0.4375f) << "correctDelay and the drop's length";
            const engine::Vector3 p = flask->transform()->position();
            EXPECT_NEAR(p.x, 1.0f, 1e-4f) << "all the way onto the pouring place";
            EXPECT_NEAR(p.y, 3.0f, 1e-4f);
            EXPECT_NEAR(TurnedFromUpright(), 60.0f, 0.01f);
            EXPECT_EQ(flask->LiquidSpriteAnim->currentAnimName, "Empty");
            EXPECT_FALSE(flask->wound->activeSelf()) << "gone after the drop";
            EXPECT_EQ(flask->MyMF->sharedMesh(), flask->CorrectMesh);
        } else {
            EXPECT_FALSE(flask->busy);
            EXPECT_EQ(reports, 0);
            EXPECT_NEAR(flask->transform()->position().y, -3.0f, 1e-4f) << "back at rest";
            EXPECT_NEAR(TurnedFromUpright(), 0.0f, 0.01f);
            EXPECT_EQ(flask->LiquidSpriteAnim->currentAnimName, "Idle");
            EXPECT_TRUE(flask->wound->activeSelf());
            EXPECT_EQ(flask->MyMF->sharedMesh(), startMesh);
        }
    }
}

// The fraction falls from 1 (far) to 0 (on the goal) and drives both the flask's turn and the
// liquid's frame. No step comes within the pouring reach, so the finger stays in charge
// throughout.
TEST_F(PouringFlask, CarriedTowardsTheGoalItTurnsAndTipsItsLiquidByNearness) {
    Make();
    Touch(1, TouchPhase::Began, 0, -3);
    struct Step {
        float y;
        float fraction; // squared distance over 2.8125 squared, at most 1
    };
    // At y -2 the distance is 4 and 16 / 7.91 is cut to 1. At y 0 it is 2, so the fraction is
    // 0.506, the turn about 44.5 degrees and the liquid frame floor(1 + 9 x 0.494) = 5. The last
    // step moves away again and must bring the liquid back to Idle.
    const Step steps[] = {{-2.0f, 1.0f}, {0.0f, 4.0f / (2.8125f * 2.8125f)}, {-3.5f, 1.0f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.y);
        Touch(1, TouchPhase::Moved, 0, s.y);
        EXPECT_NEAR(flask->transform()->position().y, s.y, 1e-3f) << "exactly under the finger";
        EXPECT_NEAR(flask->saveRotAnimPos, s.fraction, 1e-3f);
        EXPECT_NEAR(TurnedFromUpright(), 90.0f * (1.0f - s.fraction), 0.05f);
        const bool tipping = s.fraction < 1.0f;
        EXPECT_EQ(flask->turnAnim, tipping);
        if (tipping) {
            EXPECT_EQ(flask->LiquidSpriteAnim->GetCurrentFrame(),
                      static_cast<int>(std::floor(1.0f + 9.0f * (1.0f - s.fraction))));
        } else {
            EXPECT_EQ(flask->LiquidSpriteAnim->currentAnimName, "Idle");
        }
    }
}

TEST_F(PouringFlask, ItLeavesOnceWithOrWithoutAPlaceToFlyTo) {
    struct Case {
        const char* name;
        bool out;
        float first;
    };
    const Case cases[] = {{"flying out takes outTime", true, 0.75f}, {"no place to fly to: gone at once", false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Make();
        // The place to fly to is set after start-up, so it has to be read when the finish is asked
        // for.
        if (c.out) flask->OutTransform = Point("out", 5, -3);
        EXPECT_FLOAT_EQ(flask->FinishThis(), c.first);
        EXPECT_FLOAT_EQ(flask->FinishThis(), 0.0f) << "a second finish does nothing";
        Frames(1);
        // The reference tests false once its component is destroyed, which is how the test sees
        // that the flask has gone.
        EXPECT_EQ(static_cast<bool>(flask), c.out) << "still flying";
        Frames(60);
        EXPECT_FALSE(flask) << "gone";
    }
}

TEST_F(PouringFlask, AFlaskWithoutGoalIsLoggedOnceAndTakesNoTouches) {
    // Counted before Make, since the error may come as early as start-up; the difference leaves
    // out whatever was logged before.
    const int before = CountLogs(engine::LogType::Error, "has no goal to pour on");
    Make(false);
    Touch(1, TouchPhase::Began, 0, -3);
    Touch(1, TouchPhase::Moved, 0, 1);
    Touch(1, TouchPhase::Ended, 0, 1);
    EXPECT_FALSE(flask->isPicked);
    EXPECT_NEAR(flask->transform()->position().y, -3.0f, 1e-4f);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "has no goal to pour on") - before, 1);
}

// The sign of the origin drops out in the square: 2 / (-2 x -2) = 0.5. A distance that is not a
// number has to read as far (1), or it would spread into the flask's turn and liquid frame.
TEST(PouringFlaskFraction, IsTheSquaredDistanceOverTheOriginsSquareAtMostOne) {
    struct Case {
        float distSqr, originX, fraction;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, -2.0f, 0.0f}, {2.0f, -2.0f, 0.5f}, {4.0f, -2.0f, 1.0f},
        {9.0f, -2.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, // (a view whose left edge is at x 0 cannot scale: far)
        {nan, -2.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Flask::DistanceFraction(c.distSqr, c.originX), c.fraction);
}

} // namespace
} // namespace Pawlo
