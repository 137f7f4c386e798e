// The steering over the real terrain library: the probe table, turn rates and tilt without a zero
// divisor, targets kept inside the map, braking, a paused frame, the push-out, and the neighbour
// query's lists, quarry, prosecutor and leader.
#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "games/nature/behaviour/tests/AnimalTestWorld.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature::BehaviourTesting {
namespace {

int MaskOf(std::initializer_list<AnimalCategory> kinds) {
    int mask = 0;
    for (AnimalCategory k : kinds) mask |= 1 << static_cast<int>(k);
    return mask;
}

TEST(MovementProbes, EachOfTheEightRowsChoosesItsDirection) {
    // The wish points along +z; the feelers' factor is 0.5, so the right feeler is (0.5, 0.5) and
    // the left one (-0.5, 0.5).
    const engine::Vector2 t{0, 1};
    struct Row {
        bool left, right, forward, lefti;
        engine::Vector2 direction;
        bool wall;
    };
    const Row rows[] = {
        {false, false, false, false, {0, 1}, false},         // open: ahead
        {false, false, true, true, {-0.5f, 0.5f}, false},    // blocked ahead: the preferred side
        {false, false, true, false, {0.5f, 0.5f}, false},    //
        {true, false, false, false, {0.25f, 0.75f}, false},  // left: a little right, c (t + R)
        {true, false, true, false, {0.5f, 0.5f}, false},     // left and ahead: the right feeler
        {false, true, false, false, {-0.25f, 0.75f}, false}, // right: a little left, c (t + L)
        {false, true, true, false, {-1, 0}, false},          // right and ahead: a quarter turn left
        {true, true, false, false, {0, 1}, false},           // a gap between both: ahead
        {true, true, true, true, {0, -1}, true},             // walled in: back, in front of the wall
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.left << r.right << r.forward << " lefti " << r.lefti);
        const Movement::Avoidance a = Movement::ChooseAvoidance(r.left, r.right, r.forward, t, 0.5f, r.lefti);
        EXPECT_NEAR(a.direction.x, r.direction.x, 1e-6f);
        EXPECT_NEAR(a.direction.y, r.direction.y, 1e-6f);
        EXPECT_EQ(a.inFrontOfWall, r.wall);
    }
    // A wish along +x turned a quarter left points along +z (headings grow from +z toward +x).
    const Movement::Avoidance a = Movement::ChooseAvoidance(false, true, true, {1, 0}, 0.5f, false);
    EXPECT_NEAR(a.direction.x, 0, 1e-6f);
    EXPECT_NEAR(a.direction.y, 1, 1e-6f);
}

class MovementTest : public AnimalWorld {};

TEST_F(MovementTest, TheTurnRateFollowsTheSpeedWithoutAZeroDivisor) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    Movement& m = *hare->movement;
    m.rotationWalkSpeed = 100;
    m.rotationRunSpeed = 200;
    struct Case {
        float walk, run, measured, rate;
    };
    const Case cases[] = {
        {1, 3, 2, 150}, {1, 3, 0.5f, 100},
        {1, 3, 5, 200}, {2, 2, 2, 100}, // equal walking and running speeds: the walking rate at that speed
        {2, 2, 3, 200},                 // and the running one above it
        {0, 0, 0, 100},                 // standing animal of no speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.walk << " " << c.run << " " << c.measured);
        m.walkSpeed = c.walk;
        m.runSpeed = c.run;
        m.RealVelocityMagnitude = c.measured;
        EXPECT_FLOAT_EQ(m.TurnRate(), c.rate);
    }
    // With no speed at all a frame's tilt and turn stay finite.
    m.walkSpeed = m.runSpeed = 0;
    m.RunTo({60, 0, 60});
    Frames(3);
    for (float v : {m.eulerAngles.x, m.eulerAngles.y, m.eulerAngles.z, m.position.x, m.position.y, m.position.z})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(MovementTest, AProbeEndingOutsideTheMapIsAHitOnOpenGround) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", {1.5f, land.y}, AnimalCategory::Hare);
    Frames(3);
    Movement& m = *hare->movement;
    m.finished = false;
    m.RealVelocityMagnitude = 0; // the shortest probes, 2 long
    m.checkCollisionTime = m.checkCollisionPeriod + 1;
    struct Case {
        bool lefti;
        float heading; // 45 degrees to the preferred side of the westward wish
    };
    for (const Case c : {Case{true, -135}, Case{false, -45}}) {
        SCOPED_TRACE(c.lefti);
        m.lefti = c.lefti;
        m.checkCollisionTime = m.checkCollisionPeriod + 1;
        const float heading = m.CollisionAvoidance({-1, 0, 0});
        EXPECT_TRUE(m.hit_forward) << "the forward probe ends at x -0.5";
        EXPECT_FALSE(m.hit_left);
        EXPECT_FALSE(m.hit_right);
        EXPECT_FALSE(m.inFrontOfWall);
        EXPECT_NEAR(heading, c.heading, 1e-3f);
    }
}

TEST_F(MovementTest, TargetsAreKeptInsideTheMapAndNearOnesCountAsReached) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    Movement& m = *hare->movement;
    const float size = root->Size;
    const engine::Vector3 p = m.position;
    struct Case {
        engine::Vector3 target;
        bool flying;
        engine::Vector3 clamped;
        bool finished;
    };
    const Case cases[] = {
        {{-5, 1, 50}, false, {0.6f, 1, 50}, false},
        {{size + 5, 1, size + 9}, false, {size - 0.6f, 1, size - 0.6f}, false},
        {p + engine::Vector3(0.4f, 0, 0), false, p + engine::Vector3(0.4f, 0, 0), true},
        {p + engine::Vector3(0.4f, 0, 0), true, p + engine::Vector3(0.4f, 0, 0), false},
        {p + engine::Vector3(0, 0, 0.05f), true, p + engine::Vector3(0, 0, 0.05f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target.x << ", " << c.target.z << " flying " << c.flying);
        m.isFlying = c.flying;
        m.UpdateTarget(c.target);
        EXPECT_NEAR(m.target.x, c.clamped.x, 1e-4f);
        EXPECT_NEAR(m.target.y, c.clamped.y, 1e-4f);
        EXPECT_NEAR(m.target.z, c.clamped.z, 1e-4f);
        EXPECT_EQ(m.finished, c.finished);
    }
}

TEST_F(MovementTest, AReachedAnimalBrakesAtTenPerSecondSquaredAndAPausedFrameKeepsItsSpeeds) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(3); // past the first turn to a random heading
    Movement& m = *hare->movement;
    m.UpdateTarget(m.position);
    ASSERT_TRUE(m.finished);
    ASSERT_EQ(m.RotationVelocity, 0);
    m.velocity = m.targetVelocity = {3, 0, 0};
    m.velocityMagnitude = 3;
    const float expected[] = {2, 1, 0, 0};
    for (float v : expected) {
        Frames(1, 0.1);
        EXPECT_NEAR(glm::length(m.velocity), v, 1e-4f);
        EXPECT_NEAR(m.velocityMagnitude, v, 1e-4f);
    }

    // Walking away, then one paused frame: nothing moves, the measured speeds stay as they were.
    m.walkSpeed = 1.5f;
    m.WalkTo(m.position + engine::Vector3(0, 0, 10));
    Frames(30);
    const engine::Vector3 before = m.position;
    const float speed = m.RealVelocityMagnitude, turn = m.RotationVelocity;
    ASSERT_GT(speed, 0) << "it walked";
    Frames(1, 0);
    EXPECT_EQ(m.position, before);
    EXPECT_EQ(m.RealVelocityMagnitude, speed);
    EXPECT_EQ(m.RotationVelocity, turn);
    EXPECT_TRUE(std::isfinite(m.velocityMagnitude));
}

TEST_F(MovementTest, ThePushOutKeepsTheRadiiApartButNotTwoAnimalsOnOnePoint) {
    struct Case {
        float offset;   // the other animal's distance along +x
        float expected; // the pushed point's distance from it
    };
    const Case cases[] = {{0, 0}, {0.5f, 1.2f}, {1.0f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        auto self = MakeAnimal<AnimalBehaviour>("Self", land, AnimalCategory::Hare);
        auto other = MakeAnimal<AnimalBehaviour>("Other", land + engine::Vector2(c.offset, 0), AnimalCategory::Fox);
        Frames(1);
        Movement& m = *self->movement;
        m.solveCollisionTime = m.solveCollisionsPeriod;
        const engine::Vector3 p = m.SolveCollisions({land.x, 7, land.y});
        EXPECT_NEAR(glm::length(engine::Vector2(p.x - (land.x + c.offset), p.z - land.y)), c.expected, 1e-3f);
        EXPECT_EQ(p.y, 7) << "the height is left alone";
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(self->gameObject());
        engine::Object::Destroy(other->gameObject());
        Frames(1);
    }
}

TEST_F(MovementTest, TheNeighbourQueryFillsTheListsNearestFirstAndPicksQuarryProsecutorAndLeader) {
    const auto at = [&](float dx, float dz) { return land + engine::Vector2(dx, dz); };
    auto self = MakeAnimal<AnimalBehaviour>("Self", at(0, 0), AnimalCategory::Fox);
    auto bear = MakeAnimal<AnimalBehaviour>("Bear", at(1.5f, 0), AnimalCategory::Bear);
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", at(0, 3), AnimalCategory::Hare);
    auto wolf = MakeAnimal<AnimalBehaviour>("Wolf", at(-3, 0), AnimalCategory::Wolf);
    auto foxA = MakeAnimal<AnimalBehaviour>("FoxA", at(2, 2), AnimalCategory::Fox);
    auto foxB = MakeAnimal<AnimalBehaviour>("FoxB", at(2, 2), AnimalCategory::Fox);
    self->ChaseAnimalCategories = MaskOf({AnimalCategory::Hare, AnimalCategory::Bear});
    self->FleeFromAnimalCategories = MaskOf({AnimalCategory::Wolf, AnimalCategory::Bear});
    self->FlockAnimalCategories = MaskOf({AnimalCategory::Fox});
    Frames(1);
    Movement& m = *self->movement;
    m.CheckNeighbours();
    ASSERT_EQ(m.neighbours.size(), 6u) << "every animal within 5, this one too";
    ASSERT_EQ(m.chaseNeighbours.size(), 2u);
    ASSERT_EQ(m.fleeNeighbours.size(), 2u);
    ASSERT_EQ(m.flockNeighbours.size(), 2u);
    EXPECT_TRUE(m.chaseNeighbours[0] == bear->movement) << "the nearest first";
    EXPECT_TRUE(m.fleeNeighbours[0] == bear->movement);
    EXPECT_TRUE(m.quarry == bear->movement) << "in both masks: quarry and prosecutor";
    EXPECT_TRUE(m.prosecutor == bear->movement);
    // The two foxes stand on one point: the one the query found first stays first.
    const auto firstFox = std::find_if(m.neighbours.begin(), m.neighbours.end(), [&](const engine::Ref<Movement>& n) {
        return n == foxA->movement || n == foxB->movement;
    });
    EXPECT_TRUE(m.flockNeighbours[0] == *firstFox);
    EXPECT_TRUE(m.leader == *firstFox);
    EXPECT_TRUE(m.leader->isLeader);

    // The averaged flee force counts the wolf only: the bear is chased as well.
    const engine::Vector3 fromWolf = m.FleeForce();
    EXPECT_GT(fromWolf.x, 0) << "away from the wolf, which stands to the west";
    engine::Object::Destroy(wolf->gameObject());
    Frames(1);
    EXPECT_EQ(m.FleeForce(), engine::Vector3(0, 0, 0)) << "a removed wolf is skipped, the bear adds nothing";

    // A swimming animal takes no new quarry; the query never clears the one it has.
    m.quarry.reset();
    m.swimingBlend = 1;
    m.CheckNeighbours();
    EXPECT_FALSE(m.quarry);
    m.swimingBlend = 0;
    m.CheckNeighbours();
    EXPECT_TRUE(m.quarry == bear->movement);
    (void)hare;
}

TEST_F(MovementTest, AWalkingAnimalReachesItsTargetAndStaysInsideTheMap) {
    struct Case {
        engine::Vector2 from;
        engine::Vector3 to;
        bool reaches; // a target clamped to the border is kept off by the border's push
    };
    const Case cases[] = {{land, {land.x + 6, 0, land.y}, true}, {{3, 3}, {-20, 0, -20}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x << ", " << c.to.z);
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", c.from, AnimalCategory::Hare);
        Frames(1);
        Movement& m = *hare->movement;
        m.walkSpeed = 2;
        m.rotationWalkSpeed = m.rotationRunSpeed = 720;
        m.extraRotationMultiplier = 1;
        m.WalkTo(c.to);
        for (int i = 0; i < 600 && !m.finished; ++i) {
            hare->SwitchState(AnimationState::MOVE);
            Frames(1, 0.05);
            ASSERT_GE(m.position.x, 0);
            ASSERT_GE(m.position.z, 0);
            ASSERT_LE(m.position.x, root->Size);
            ASSERT_LE(m.position.z, root->Size);
        }
        if (c.reaches) {
            EXPECT_LE(Flat(m.position, m.target), Movement::DISTANCE_TO_FINISH + 0.6f);
        }
        for (float v : {m.position.x, m.position.y, m.position.z, m.eulerAngles.x, m.eulerAngles.y, m.eulerAngles.z})
            EXPECT_TRUE(std::isfinite(v));
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

using SteeringFromContent = ContentIsland;

TEST_F(SteeringFromContent, TheGamesOwnHareRoamsItsIslandOnItsFeet) {
    const engine::Ref<engine::GameObject> templ = AnimalTemplates::Get("Animals/Hare");
    ASSERT_TRUE(templ) << "the content has the hare";
    AnimalObjectInstance* record = registry->SpawnAnimal({50, 50}, templ, nullptr, nullptr, {0, 0, 0});
    ASSERT_NE(record, nullptr);
    Frames(1);
    auto steering = record->animalGameObject->GetComponent<Movement>();
    ASSERT_TRUE(steering);
    EXPECT_GT(steering->walkSpeed, 0) << "speeds drawn from the hare's ranges";
    EXPECT_GT(steering->runSpeed, steering->walkSpeed);
    // Half a minute at 30 frames a second: it idles, looks around and moves on again.
    float farthest = 0;
    for (int i = 0; i < 900; ++i) {
        Frames(1, 1.0 / 30);
        const engine::Vector3 p = steering->position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, root->Size);
        ASSERT_GE(p.z, 0);
        ASSERT_LE(p.z, root->Size);
        EXPECT_NEAR(p.y, 1 + steering->altitude, 1e-3f) << "on the flat ground";
        farthest = std::max(farthest, Flat(p, {50, 1, 50}));
    }
    EXPECT_GT(farthest, 2) << "it went somewhere";
    EXPECT_EQ(record->CollisionPosition, engine::Vector2(steering->position.x, steering->position.z))
        << "its circle came along";
}

} // namespace
} // namespace Feldra::Runtime::Nature::BehaviourTesting
