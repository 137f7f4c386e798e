// The snail's and the turtle's treatments on pieces built in code: the turtle's win needs all four
// conditions, the handle stays within reach of its grip, a leg's target keeps above its root, the
// drag and the edge push by screen place; two handles count the turtle held twice and only the last
// release may sound the fail, once per fast movement; a handle without its turtle and a worm without
// its goal or end place are logged once, take no touch and are not counted.
#include "games/animal_doctor/treatments/Heal_Snigel.h"
#include "games/animal_doctor/treatments/Heal_Turtle.h"
#include "games/animal_doctor/treatments/tests/TreatmentTestSupport.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/SpringJoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

// The first row meets all four conditions, and the next four each spoil just one of them, so a
// dropped condition makes its own row fail. The limits are exclusive: a speed measure of 1.0, a
// turn of 0.01 or a height of -1.0 already loses. The last row is perfectly still and low but not
// turned, so rest alone never wins.
TEST(TurtleRules, TheWinNeedsBothSpeedsTheTurnAndTheHeightAtOnce) {
    struct Case {
        const char* what;
        float w2, v2, turn, y;
        bool wins;
    };
    const Case cases[] = {
        {"turned over and at rest on the ground", 0.5f, 0.5f, 0.005f, -1.5f, true},
        {"still rocking", 1.0f, 0.5f, 0.005f, -1.5f, false},
        {"still sliding", 0.5f, 1.0f, 0.005f, -1.5f, false},
        {"not quite over", 0.5f, 0.5f, 0.01f, -1.5f, false},
        {"held in the air", 0.5f, 0.5f, 0.005f, -1.0f, false},
        {"on its back", 0.0f, 0.0f, 1.0f, -1.8f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Heal_Turtle::Wins(c.w2, c.v2, c.turn, c.y), c.wins) << c.what;
}

// The expected values follow (1 + up.y) / 2 for a unit up axis: at 60 degrees up.y is 0.5, which
// gives 0.75. Turning left or right makes no difference, as 90 and -90 both give 0.5.
TEST(TurtleRules, TheTurnMeasureIsOneOnItsBackAndZeroTurnedOver) {
    struct Case {
        float degrees, measure;
    };
    const Case cases[] = {{0.0f, 1.0f}, {90.0f, 0.5f}, {180.0f, 0.0f}, {-90.0f, 0.5f}, {60.0f, 0.75f}};
    for (const Case& c : cases) {
        const engine::Vector3 up = engine::Quat::Euler(0.0f, 0.0f, c.degrees) * engine::Vec3::up;
        EXPECT_NEAR(Heal_Turtle::TurnMeasure(up), c.measure, 1e-5f) << c.degrees;
    }
    // A zero axis would give 0.5 by the same formula, so it is a case of its own. Reading it as 1
    // keeps a missing axis from ever counting towards the win.
    EXPECT_FLOAT_EQ(Heal_Turtle::TurnMeasure({0.0f, 0.0f, 0.0f}), 1.0f) << "no axis reads as on its back";
}

// Offsets longer than 2.5 are shortened to 2.5 and shorter ones are kept. The offset (1.5, 2) has
// a length of exactly 2.5, so it checks the border itself; (1, 1) keeps its 1.41.
TEST(TurtleRules, TheHandleStaysWithinReachOfTheGrip) {
    struct Case {
        engine::Vector3 offset;
        float length;
    };
    const Case cases[] = {{{10.0f, 0.0f, 0.0f}, 2.5f},
                          {{0.0f, -10.0f, 0.0f}, 2.5f},
                          {{1.5f, 2.0f, 0.0f}, 2.5f},
                          {{1.0f, 1.0f, 0.0f}, std::sqrt(2.0f)},
                          {{0.0f, 0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) {
        const engine::Vector3 out = GrabJoint::ClampedOffset(c.offset);
        EXPECT_NEAR(glm::length(out), c.length, 1e-4f) << c.offset.x << "," << c.offset.y;
        // The zero offset has no direction, and normalizing it would divide by zero, so only its
        // length is checked.
        if (c.length > 0.0f) {
            // The dot product of two unit vectors is 1 only when they point the same way: the
            // clamp may shorten the offset but not turn it.
            EXPECT_NEAR(glm::dot(glm::normalize(out), glm::normalize(c.offset)), 1.0f, 1e-5f);
        }
    }
    // A NaN compares false with everything, so a plain "longer than 2.5" test would let it through
    // into the handle's position. The expected answer is a zero offset.
    const float nan = std::nanf("");
    EXPECT_EQ(GrabJoint::ClampedOffset({nan, 0.0f, 0.0f}), engine::Vector3(0.0f)) << "no number, no move";
}

// The least height is 0.3, measured from the root along the turtle's up. A target at y 1.1 is only
// 0.1 above the root at 1.0, so it moves to 1.3 while its x stays 2.0. With up pointing down, a
// target on the root moves to 0.7 instead.
TEST(TurtleRules, ALegsTargetKeepsAtLeastItsLiftFromTheRootAlongTheTurtlesUp) {
    struct Case {
        engine::Vector3 target, up, expected;
    };
    // Away from the origin on purpose of the measure: a height taken from the origin would leave
    // the target at y 1.1 where it is, and the second row would fail.
    const engine::Vector3 root{1.0f, 1.0f, 0.5f};
    const Case cases[] = {
        {{1.0f, 3.0f, 0.5f}, {0, 1, 0}, {1.0f, 3.0f, 0.5f}},    // far above: kept
        {{2.0f, 1.1f, 0.5f}, {0, 1, 0}, {2.0f, 1.3f, 0.5f}},    // too near the root's plane: lifted
        {{0.0f, -2.0f, 0.5f}, {0, 1, 0}, {0.0f, 1.3f, 0.5f}},   // below the root: lifted onto the plane
        {{1.0f, -2.0f, 0.5f}, {0, -2, 0}, {1.0f, -2.0f, 0.5f}}, // turned over: "above" is down
        {{1.0f, 1.0f, 0.5f}, {0, -1, 0}, {1.0f, 0.7f, 0.5f}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 out = GrabJoint::KeepAboveRoot(c.target, root, c.up);
        EXPECT_LT(glm::distance(out, c.expected), 1e-5f) << c.target.x << "," << c.target.y;
    }
}

// Fixture for the turtle and its handles. The turtle is made first, since each handle is given the
// turtle's Rigidbody and reaches Heal_Turtle through that body.
class TurtleHandles : public testing::TreatmentFixture {
protected:
    // A turtle held still (kinematic) at the origin, on its back, and a handle at a grip.
    Ref<Heal_Turtle> MakeTurtle() {
        auto go = engine::GameObject::Create("Turtle");
        go->SetActive(false);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::AudioSource>();
        auto turtle = go->AddComponent<Heal_Turtle>();
        turtle->FailClip = {Sound("fail")};
        // The turtle does not move in these tests, so this speed is not reached by itself and a
        // test that needs the fail sound sets mayFailSound by hand.
        turtle->speedTForFailSound = 4.0f;
        go->SetActive(true);
        return turtle;
    }
    // The x and y place the grip point, which is where the tests touch, not the handle object
    // itself. The body may be null or belong to no turtle; it is assigned before the handle goes
    // active, so the handle's own check sees the final value.
    Ref<GrabJoint> MakeHandle(const std::string& name, const Ref<engine::Rigidbody>& body, float x, float y) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::SpringJoint>();
        auto handle = go->AddComponent<GrabJoint>();
        handle->grabPos = Point((name + "Grip").c_str(), x, y);
        handle->turtle = body;
        go->SetActive(true);
        return handle;
    }
};

TEST_F(TurtleHandles, AFreeTurtlesDragGrowsUpTheScreenAndTheEdgesPushItBack) {
    const auto turtle = MakeTurtle();
    struct Case {
        bool held;
        float viewportY, drag;
    };
    // A free turtle's drag runs linearly from 0.05 at the bottom of the screen to 10 at the top:
    // halfway it is 0.05 + 9.95 / 2 = 5.025. Places off the screen are clamped to the ends, and a
    // held turtle gets 0.05 wherever it is.
    const Case drags[] = {{true, 0.9f, 0.05f},  {false, 0.0f, 0.05f}, {false, 0.5f, 5.025f},
                          {false, 1.0f, 10.0f}, {false, 3.0f, 10.0f}, {false, -1.0f, 0.05f}};
    for (const Case& c : drags) EXPECT_NEAR(turtle->RotDrag(c.held, c.viewportY), c.drag, 1e-4f) << c.viewportY;
    struct Push {
        float viewportX, force;
    };
    // The push always points back towards the middle, negative at the right edge and positive at
    // the left. It is a constant 10 that does not grow further out, and 0.13 and 0.87 are still
    // free of it.
    const Push pushes[] = {{0.5f, 0.0f}, {0.87f, 0.0f}, {0.9f, -10.0f}, {1.5f, -10.0f}, {0.1f, 10.0f}, {0.13f, 0.0f}};
    for (const Push& p : pushes) EXPECT_FLOAT_EQ(Heal_Turtle::EdgePush(p.viewportX).x, p.force) << p.viewportX;
}

// Follows the shared count turtle->grabbed through 2, 1 and 0 with two fingers. The fail sound
// needs the count to reach 0, the turtle not turned over, and mayFailSound set.
TEST_F(TurtleHandles, TwoHeldCountTwiceAndOnlyTheLastReleaseMaySoundTheFailOncePerFastMove) {
    auto turtle = MakeTurtle();
    auto body = turtle->GetComponent<engine::Rigidbody>();
    auto a = MakeHandle("A", body, -1.0f, 0.0f);
    auto b = MakeHandle("B", body, 1.0f, 0.0f);
    Frames(2);
    Touch(1, TouchPhase::Began, -1.0f, 0.0f);
    Touch(2, TouchPhase::Began, 1.0f, 0.0f);
    EXPECT_TRUE(a->grabbed && b->grabbed);
    EXPECT_EQ(turtle->grabbed, 2);
    EXPECT_EQ(a->MyJoint->connectedBody(), body);
    turtle->mayFailSound = true; // it moved fast
    Touch(1, TouchPhase::Ended, -1.0f, 0.0f);
    EXPECT_EQ(turtle->grabbed, 1);
    // The flag is already set here, so only the finger still holding the other handle keeps the
    // sound back.
    EXPECT_FALSE(turtle->audioSource->clip()) << "not the last to let go";
    Touch(2, TouchPhase::Ended, 1.0f, 0.0f);
    EXPECT_EQ(turtle->grabbed, 0);
    EXPECT_EQ(turtle->audioSource->clip(), turtle->FailClip.front()) << "on its back after a fast move";
    // Playing the fail uses up the flag, which is what limits it to once per fast movement.
    EXPECT_FALSE(turtle->mayFailSound);
    // Again without a fast move: no fail.
    turtle->audioSource->SetClip(nullptr);
    Touch(1, TouchPhase::Began, -1.0f, 0.0f);
    Touch(1, TouchPhase::Ended, -1.0f, 0.0f);
    EXPECT_FALSE(turtle->audioSource->clip());
    // The finish lets every handle go for good.
    for (const auto& h : turtle->CorrectCallback) h();
    // Each handle left a callback with the turtle, and running them marks it busy. The touch that
    // follows at A's grip must then have no effect.
    EXPECT_TRUE(a->busy && b->busy);
    Touch(1, TouchPhase::Began, -1.0f, 0.0f);
    EXPECT_FALSE(a->grabbed);
}

// Covers two ways to lack a turtle: a body without Heal_Turtle on it, and no body at all. The
// three grips lie well apart, so each touch can reach only the handle it is meant for.
TEST_F(TurtleHandles, AHandleWhoseBodyHasNoTurtleIsLoggedOnceTakesNoTouchAndIsNotCounted) {
    auto turtle = MakeTurtle();
    auto stray = engine::GameObject::Create("Stray")->AddComponent<engine::Rigidbody>();
    stray->SetIsKinematic(true);
    auto lost = MakeHandle("Lost", stray, 0.0f, 2.0f);
    auto none = MakeHandle("None", nullptr, 0.0f, -2.0f);
    auto good = MakeHandle("Good", turtle->GetComponent<engine::Rigidbody>(), 2.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "GrabJoint Lost"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "GrabJoint None"), 1);
    // Two rounds of touches, so an error logged per touch rather than once per handle would raise
    // the count checked below.
    for (int i = 0; i < 2; ++i) {
        Touch(1, TouchPhase::Began, 0.0f, 2.0f);
        Touch(1, TouchPhase::Ended, 0.0f, 2.0f);
        Touch(1, TouchPhase::Began, 0.0f, -2.0f);
        Touch(1, TouchPhase::Ended, 0.0f, -2.0f);
    }
    EXPECT_FALSE(lost->grabbed || none->grabbed);
    EXPECT_EQ(turtle->grabbed, 0);
    EXPECT_EQ(turtle->CorrectCallback.size(), 1u) << "only the good handle lets go at the finish";
    // The shorter text matches both handles' errors, so 2 means one each and none from the good
    // handle.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "GrabJoint"), 2) << "once each";
    // The two faulty handles must not stop the good one from working on the same turtle.
    Touch(1, TouchPhase::Began, 2.0f, 0.0f);
    EXPECT_TRUE(good->grabbed);
    EXPECT_EQ(turtle->grabbed, 1);
}

class SnailWorms : public testing::TreatmentFixture {
protected:
    // Builds a worm whose goal lies 3 units below it and whose end place lies 3.3 below. Passing
    // false for goal or end leaves that Transform unset, and this is done before activation so the
    // worm wakes with its final set of places.
    Ref<Snailworm> MakeWorm(const std::string& name, float x, float y, bool goal, bool end) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        auto figure = Figure((name + "Figure").c_str(), {{"Blink", 0, 1},
                                                         {"Idle0", 2, 3},
                                                         {"Idle1", 4, 5},
                                                         {"Turn", 6, 7},
                                                         {"TurnBlink", 8, 9},
                                                         {"Fall", 10, 17},
                                                         {"Crawl", 18, 21, true}});
        figure->transform()->SetParent(go->transform(), false);
        auto worm = go->AddComponent<Snailworm>();
        if (goal) worm->MoveToTransform = Point((name + "Goal").c_str(), x, y - 3.0f);
        if (end) worm->FinishTransform = Point((name + "End").c_str(), x, y - 3.3f);
        go->SetActive(true);
        return worm;
    }
};

TEST_F(SnailWorms, AWormWithoutGoalOrEndPlaceIsLoggedOnceTakesNoTouchAndIsNotCounted) {
    struct Case {
        const char* name;
        bool goal, end;
    };
    const Case cases[] = {{"NoGoal", false, true}, {"NoEnd", true, false}, {"Neither", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto bad = MakeWorm(c.name, -1.5f, 2.0f, c.goal, c.end);
        auto good = MakeWorm("Good", 1.5f, 2.0f, true, true);
        // Made after both worms, so they already exist when it gathers and counts them.
        auto controller = engine::GameObject::Create("Heal_Snigel")->AddComponent<Heal_Snigel>();
        Frames(2);
        // The list holds both worms, while the counter that decides the finish holds only the good
        // one. Counting the bad worm would leave the counter at 1 and the scene would never end.
        EXPECT_EQ(controller->worms.size(), 2u);
        EXPECT_EQ(controller->snailworms, 1) << "only the worm that can go home counts";
        for (int i = 0; i < 2; ++i) {
            Touch(1, TouchPhase::Began, -1.5f, 2.0f);
            EXPECT_FALSE(bad->isPicked) << "it takes no touch";
            Touch(1, TouchPhase::Ended, -1.5f, 2.0f);
        }
        // No spring was ever made, since the worm was never picked up.
        EXPECT_FALSE(bad->mySpring);
        EXPECT_EQ(CountLogs(engine::LogType::Error, std::string("Snailworm ") + c.name), 1) << "logged once";
        // Brought home, the good worm alone finishes the scene.
        Touch(1, TouchPhase::Began, 1.5f, 2.0f);
        EXPECT_TRUE(good->isPicked);
        // Drags the finger from y 2 down to the goal at y -1 in 25 steps of 0.12, then holds it
        // there for up to 15 more so the worm can catch up. The loop stops as soon as the worm is
        // busy, which marks it as home.
        for (int k = 1; k <= 40 && !good->busy; ++k)
            Touch(1, TouchPhase::Moved, 1.5f, 2.0f - 3.0f * std::min(1.0f, k / 25.0f));
        Touch(1, TouchPhase::Ended, 1.5f, -1.0f);
        EXPECT_TRUE(good->busy);
        EXPECT_GT(FramesUntilFeeding(60 * 6), 0);
        EXPECT_EQ(controller->snailworms, 0);
    }
}

// With no worm to count, no arrival can ever bring the counter down, so the controller has to
// finish by itself. This differs from the mouse's scene, which stays open when it has no bubbles.
TEST_F(SnailWorms, ASceneWhoseWormsCannotGoHomeFinishesRatherThanNever) {
    MakeWorm("Lost", 0.0f, 0.0f, false, false);
    engine::GameObject::Create("Heal_Snigel")->AddComponent<Heal_Snigel>();
    const int frames = FramesUntilFeeding(60 * 6);
    // More than 180 frames, or 3 s, shows that the switch is not made at once when the count
    // starts at zero.
    EXPECT_GT(frames, 60 * 3) << "after the usual wait";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no worm that can go home"), 1);
}

} // namespace
} // namespace Pawlo
