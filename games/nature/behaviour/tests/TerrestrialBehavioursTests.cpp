// The ground behaviour's state changer and its move state, on animals copied from their template
// over the real island: the young chase twice as long and twice as often, group play starts only
// when its clock crosses the start time and the draw succeeds, predators, prey and flock mates
// set the inner state, a scare makes the animal run (or run farther), the young are hungry when
// their population's favourite food has not been eaten for the registry's hunger time (adults
// never), and an animal in water swims and never stands still.
#include "games/nature/behaviour/TerrestrialBehaviours.h"
#include "games/nature/behaviour/tests/GroundAnimalScene.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulation.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/world/LightController.h"

#include "engine/core/Time.h"

#include <cmath>
#include <memory>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

// Each case sets up a template, spawns hares from it, supplies by hand what the steering or the
// world would report (neighbours, a stuck flag, a scare, water) and reads back the inner and outer
// states, the target and the speed. Settings on the template must be made before Spawn, because
// the animal is a copy of it. Ranges with equal ends take the chance out of the draws. A plain
// frame is 1/60 s, so frame counts stand for times: 60 frames are one second. Loops destroy their
// animals and step a frame, so that no neighbour is left for the next case.
class GroundAnimalsMoving : public GroundAnimalScene {};

TEST_F(GroundAnimalsMoving, TheYoungChaseTwiceAsLongAndTwiceAsOftenAndWalkLongerWithShorterRests) {
    auto templ = MakeTemplate();
    auto b = templ->GetComponent<TerrestrialBehaviour>();
    b->ChaseDurationRange = {3, 3};
    b->ChasePeriodRange = {2, 2};
    b->MovementDurationRange = {4, 4};
    b->MovementPeriodRange = {2, 2};
    struct Case {
        GrowthState growth;
        float chaseDuration, chasePeriod, movementDuration, movementPeriod;
    };
    // The adult keeps the template's values. For a kid or a teenager the durations double and the
    // periods halve: a chase of 3 becomes 6 and its period of 2 becomes 1, a movement of 4 becomes
    // 8 and its period of 2 becomes 1.
    const Case cases[] = {
        {GrowthState::Adult, 3, 2, 4, 2}, {GrowthState::Teenager, 6, 1, 8, 1}, {GrowthState::Kid, 6, 1, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.growth));
        auto hare = Spawn(templ, {50, 50}, c.growth);
        ASSERT_TRUE(hare);
        hare->SetTerrestrialState(TerrestrialState::WALK);
        auto* move = hare->terrestrialMoveBehaviour;
        EXPECT_FLOAT_EQ(move->chaseDuration, c.chaseDuration);
        EXPECT_FLOAT_EQ(move->chasePeriod, c.chasePeriod);
        EXPECT_FLOAT_EQ(move->movementDuration, c.movementDuration);
        EXPECT_FLOAT_EQ(move->movementPeriod, c.movementPeriod);
        // No frame has run since the state change, so the chase clock still stands at its start.
        EXPECT_FLOAT_EQ(move->chaseTime, 0);
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, GroupPlayStartsWhenItsClockCrossesTheStartAndTheDrawSucceeds) {
    struct Case {
        const char* what;
        float probability;
        bool plays;
    };
    const Case cases[] = {
        {"a sure draw plays from 1 s to 2 s", 1, true},
        {"a failed draw restarts the cycle with new times", 1e-7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto templ = MakeTemplate();
        auto b = templ->GetComponent<TerrestrialBehaviour>();
        // A period of 1 and a duration of 1 put the start of play at 1 s on the cycle's clock and
        // its end at 2 s.
        b->PlayPeriodRange = {1, 1};
        b->PlayDurationRange = {1, 1};
        b->PlayProbability = c.probability;
        auto leader = Spawn(templ, {50, 50});
        ASSERT_TRUE(leader);
        leader->SetTerrestrialState(TerrestrialState::WALK);
        leader->movement->isLeader = true;
        auto* move = leader->terrestrialMoveBehaviour;
        // Just before the start, then across it.
        Frames(59);
        ASSERT_EQ(leader->state(), AnimationState::MOVE);
        EXPECT_FALSE(leader->movement->groupalPlay);
        // The 59 frames so far are 0.983 s and two more make 1.017 s, so the clock passes the
        // start between the two checks without having to hit the second exactly.
        Frames(2);
        EXPECT_EQ(leader->movement->groupalPlay, c.plays);
        if (!c.plays) {
            // At most the two frames just run can be on the new clock, about 0.033 s, which is
            // under the bound.
            EXPECT_LT(move->playTime, 0.05f) << "the cycle started again";
        }
        // Across the end (2 s): play ends and the cycle starts again.
        Frames(60);
        EXPECT_FALSE(leader->movement->groupalPlay);
        // After 121 frames, 2.017 s, a cycle with play has ended at 2 s and has barely begun
        // again. A failed draw restarted the clock near 1 s, so by now it is either close to its
        // next start at 1 s or restarted once more; 1.05 covers both.
        EXPECT_LT(move->playTime, c.plays ? 0.05f : 1.05f);
        engine::Object::Destroy(leader->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, PredatorsPreyAndFlockMatesSetTheInnerState) {
    enum class Near { Predator, Prey, FlockMate, FlockMateButLed };
    struct Case {
        const char* what;
        Near near;
        TerrestrialState inner;
        AnimationState outer;
    };
    const Case cases[] = {
        {"a predator near: it runs", Near::Predator, TerrestrialState::RUN, AnimationState::MOVE},
        {"prey near: it takes it as quarry and runs", Near::Prey, TerrestrialState::RUN, AnimationState::MOVE},
        {"a flock mate near: it walks", Near::FlockMate, TerrestrialState::WALK, AnimationState::MOVE},
        {"a flock mate while it follows a leader: it idles on", Near::FlockMateButLed, TerrestrialState::IDLE,
         AnimationState::NONE},
    };
    const auto templ = MakeTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hare = Spawn(templ, {50, 50});
        auto other = Spawn(templ, {52, 50});
        ASSERT_TRUE(hare && other);
        // Idling is checked first, so that a walk or a run after the next frame can be put down to
        // the neighbour.
        ASSERT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
        Movement& m = *hare->movement;
        // What the steering's neighbour query hands the behaviour.
        switch (c.near) {
        case Near::Predator: m.fleeNeighbours = {other->movement}; break;
        case Near::Prey: m.chaseNeighbours = {other->movement}; break;
        case Near::FlockMate: m.flockNeighbours = {other->movement}; break;
        // The flock list is the same as in the case before and the leader is that same neighbour,
        // so the leader link alone makes the difference between walking and idling on.
        case Near::FlockMateButLed:
            m.flockNeighbours = {other->movement};
            m.leader = other->movement;
            break;
        }
        // One frame has to be enough: the behaviour is expected to react in its first update with
        // the new neighbours.
        Frames(1);
        EXPECT_EQ(hare->terrestrialState(), c.inner);
        EXPECT_EQ(hare->state(), c.outer);
        // Fleeing and hunting both end in RUN under MOVE, so the quarry is what tells them apart.
        if (c.near == Near::Prey) {
            EXPECT_EQ(m.quarry, other->movement);
        }
        engine::Object::Destroy(hare->gameObject());
        engine::Object::Destroy(other->gameObject());
        Frames(1);
    }
}

// The test does not clear the links itself. It destroys the other animal's object and expects all
// three links to read null, whichever of them was set, while the hare keeps moving.
TEST_F(GroundAnimalsMoving, APredatorPreyOrLeaderRemovedMidMoveIsForgottenNeverFollowed) {
    enum class Role { Prosecutor, Quarry, Leader };
    const auto templ = MakeTemplate();
    for (Role role : {Role::Prosecutor, Role::Quarry, Role::Leader}) {
        SCOPED_TRACE(static_cast<int>(role));
        auto hare = Spawn(templ, {50, 50});
        auto other = Spawn(templ, {53, 50});
        ASSERT_TRUE(hare && other);
        hare->SetTerrestrialState(TerrestrialState::RUN);
        Movement& m = *hare->movement;
        switch (role) {
        case Role::Prosecutor: m.prosecutor = other->movement; break;
        case Role::Quarry: m.quarry = other->movement; break;
        case Role::Leader:
            m.leader = other->movement;
            m.followLeader = true;
            break;
        }
        // The hare first acts on the link for five frames with the other animal alive, so the
        // removal falls in the middle of a move. The three frames after it make the hare update
        // with the other one gone.
        Frames(5);
        engine::Object::Destroy(other->gameObject());
        Frames(3);
        EXPECT_TRUE(m.prosecutor.IsNull());
        EXPECT_TRUE(m.quarry.IsNull());
        EXPECT_TRUE(m.leader.IsNull());
        // This is a plain flag that does not turn off when the leader's object goes, so the
        // behaviour has to reset it.
        EXPECT_FALSE(m.followLeader);
        // A NaN that got into the position would stay there through later frames, so one check
        // after the last frame covers them.
        EXPECT_TRUE(std::isfinite(m.position.x) && std::isfinite(m.position.z));
        EXPECT_EQ(hare->state(), AnimationState::MOVE);
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, AStuckAnimalRunsStraightBackFromAWallOrSetsOffAfresh) {
    ZoomView();
    const auto templ = MakeTemplate();
    struct Case {
        const char* what;
        bool wall;
    };
    for (const Case& c : {Case{"before a wall", true}, Case{"stuck in the open", false}}) {
        SCOPED_TRACE(c.what);
        auto hare = Spawn(templ, {50, 50});
        ASSERT_TRUE(hare);
        hare->SetTerrestrialState(TerrestrialState::WALK);
        Movement& m = *hare->movement;
        const engine::Vector3 at = m.position;
        // The old target lies along +x, which makes straight back -x. An animal at x 50 heading
        // for 55 has to end up with a target at x 48 and an unchanged z.
        m.UpdateTarget(at + engine::Vector3(5, 0, 0));
        // What the stuck measure and the obstacle probes found.
        hare->stuck = true;
        m.inFrontOfWall = c.wall;
        // The check is called directly and no frame runs after the flags are set, so the steering
        // cannot measure them anew.
        hare->CheckStuck();
        EXPECT_FALSE(hare->stuck);
        EXPECT_EQ(hare->state(), AnimationState::MOVE);
        if (c.wall) {
            EXPECT_EQ(hare->terrestrialState(), TerrestrialState::RUN);
            EXPECT_FLOAT_EQ(m.MaxSpeed, m.runSpeed);
            EXPECT_NEAR(m.target.x, at.x - 2, 1e-4f) << "2 straight back from the old target";
            EXPECT_NEAR(m.target.z, at.z, 1e-4f);
        } else {
            // In the open either gait is accepted. What must hold is that MaxSpeed belongs to the
            // gait taken, since a running state at walking speed would show the two out of step.
            const bool runs = hare->terrestrialState() == TerrestrialState::RUN;
            EXPECT_TRUE(runs || hare->terrestrialState() == TerrestrialState::WALK);
            EXPECT_FLOAT_EQ(m.MaxSpeed, runs ? m.runSpeed : m.walkSpeed);
            EXPECT_GT(glm::distance(m.target, at + engine::Vector3(5, 0, 0)), 1e-3f) << "a new target";
        }
        // With a food target it leaves the approach alone.
        const engine::Vector3 kept = m.target;
        // The same animal is marked stuck again, now with food to reach. The flag staying true and
        // the target staying put show that CheckStuck left without acting.
        hare->stuck = true;
        hare->foodTarget = Grow(FoodCategory::Mushroom, {60, 60});
        ASSERT_TRUE(hare->foodTarget);
        hare->CheckStuck();
        EXPECT_TRUE(hare->stuck);
        EXPECT_EQ(m.target, kept);
        // The mushroom is taken out of the world and the link cleared before the animal goes, so
        // the next case starts without food to approach.
        if (hare->foodTarget) hare->foodTarget->DestroyMe();
        hare->foodTarget = nullptr;
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, AScareMakesItRunAndARunningAnimalRunFartherAway) {
    auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    const engine::Vector3 at = hare->movement->position;
    // The scare sits 1 to the -x side, so away from it is +x. No frame runs in this test, so the
    // checks see just what OnFleeFrom sets at once.
    hare->OnFleeFrom(at + engine::Vector3(-1, 0, 0), 2);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::RUN);
    EXPECT_EQ(hare->state(), AnimationState::MOVE);
    EXPECT_FLOAT_EQ(hare->movement->fatigueCoeficient, 1);
    EXPECT_EQ(hare->movement->fleePositions.size(), 1u);
    // Already running: the target is the position pushed away from the scare by the radius.
    const engine::Vector3 now = hare->movement->position;
    // The push is the direction away from the scare times the radius, not the distance to it: from
    // x 50, with the scare at 49 and a radius of 3, the target is x 53.
    hare->OnFleeFrom(now + engine::Vector3(-1, 0, 0), 3);
    EXPECT_NEAR(hare->movement->target.x, now.x + 3, 1e-4f);
    EXPECT_NEAR(hare->movement->target.z, now.z, 1e-4f);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::RUN);
}

TEST_F(GroundAnimalsMoving, TheYoungAreHungryWhenTheirPopulationsFavouriteFoodIsLongUneaten) {
    auto population = std::make_shared<AnimalPopulationInstance>(std::make_shared<AnimalPopulation>());
    const auto templ = MakeTemplate();
    struct Case {
        GrowthState growth;
        float sinceFavourite;
        bool hungry;
    };
    // The registry's hunger time is 30 seconds.
    const Case cases[] = {{GrowthState::Kid, 31, true},
                          {GrowthState::Kid, 29, false},
                          {GrowthState::Teenager, 31, true},
                          {GrowthState::Adult, 31, false},
                          {GrowthState::Adult, 1000, false}};
    // The cases of 29 and 31 seconds are chosen to lie on either side of this value, so another
    // hunger time would make them meaningless. The adult at 1000 shows that for adults no wait of
    // this kind counts.
    ASSERT_FLOAT_EQ(registry->HungerTime, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.growth) << " " << c.sinceFavourite);
        auto hare = Spawn(templ, {50, 50}, c.growth);
        ASSERT_TRUE(hare);
        AnimalObjectInstance record(root->vegetationWorld(), hare->animalGameObject, population.get(), nullptr, 0,
                                    {50, 50});
        // The time is counted back from the clock just before the frame. With 29 s the frame
        // brings the wait to about 29.02, still short of 30.
        population->LastFavTime = engine::Time::time() - c.sinceFavourite;
        Frames(1);
        EXPECT_EQ(hare->Hungry, c.hungry);
        // The record is a local of this pass, so the animal's link to it is cut before the animal
        // is destroyed. The closing frame also runs while the record still exists.
        hare->animalGameObject->AnimalInstance = nullptr;
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, AtItsSleepingTimeAnAnimalWithASleepClipGoesToSleep) {
    auto light = engine::GameObject::Create("LightController")->AddComponent<LightController>();
    Frames(1);
    // Late in the night (past any animal's sleep offset, at most 0.8).
    int night = -1;
    // If the cycle had several nights the last would be taken. Without one the index stays -1, and
    // the assertion below stops the test before it is used to read the cycle.
    for (size_t i = 0; i < light->LightCycle.size(); ++i)
        if (light->LightCycle[i].DayTime == DayTime::Night) night = static_cast<int>(i);
    ASSERT_GE(night, 0) << "the day has a night";
    const float nightLength = light->LightCycle[static_cast<size_t>(night)].Duration;
    struct Case {
        const char* what;
        int sleepTimes;
        bool sleepClip;
        bool sleeps;
    };
    // SleepTimes holds one bit for each DayTime value, so 1 << Night lets the animal sleep at
    // night and at no other time.
    const Case cases[] = {
        {"a night sleeper at night", 1 << static_cast<int>(DayTime::Night), true, true},
        {"a day sleeper at night", 1 << static_cast<int>(DayTime::Day), true, false},
        {"a night sleeper without a sleep clip", 1 << static_cast<int>(DayTime::Night), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set anew for each case because the frames of the one before have moved it
        // on. At 0.9 of the night even the largest offset of 0.8 has passed.
        light->StartCycleAt(night, 0.9f * nightLength);
        Frames(1);
        ASSERT_EQ(light->DayTime(), DayTime::Night);
        auto templ = MakeTemplate();
        auto b = templ->GetComponent<TerrestrialBehaviour>();
        b->SleepTimes = c.sleepTimes;
        if (!c.sleepClip) b->sleepAnimationName.clear();
        auto hare = Spawn(templ, {50, 50});
        ASSERT_TRUE(hare);
        // The sleep check comes every half second.
        Frames(40);
        // The 40 frames are 0.67 s, long enough to hold one of the half-second checks. The
        // comparison works both ways, so a case that must stay awake fails if the animal sleeps.
        EXPECT_EQ(hare->state() == AnimationState::SLEEP, c.sleeps);
        // During sleep the inner state rests at NONE, so neither walking, running nor idling is
        // the current ground behaviour beside it.
        if (c.sleeps) {
            EXPECT_EQ(hare->terrestrialState(), TerrestrialState::NONE);
            EXPECT_EQ(hare->terrestrialBehaviour, hare->terrestrialNoneBehaviour.get());
        }
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

// Whether an animal is near and in front is judged from the camera, so this scene starts in the
// close-up and makes that camera the main one. The base SetUp has to come first, as it builds the
// scene and the cameras used after it. The main camera is set as a raw pointer, and the zoom
// camera stays owned by its holder.
class GroundAnimalsThinking : public GroundAnimalScene {
protected:
    void SetUp() override {
        GroundAnimalScene::SetUp();
        ZoomView();
        // The close-up camera is the main one (its controller stays still: the test places it).
        cameras->mainCamera = cameras->zoomviewCamera.get();
    }
};

TEST_F(GroundAnimalsThinking, AHungryYoungAnimalThinksOfItsFoodAfterTenSecondsNearAndInFrontOfTheCamera) {
    enum class View { ZoomNear, ZoomBehind, ZoomFar, Overview };
    struct Case {
        const char* what;
        GrowthState growth;
        View view;
        bool thinks;
    };
    // Each case that must not think differs from the kid in front of the camera in one thing: the
    // growth, the side of the camera, the distance or the view mode.
    const Case cases[] = {
        {"a kid 10 in front of the camera", GrowthState::Kid, View::ZoomNear, true},
        {"a teenager 10 in front of the camera", GrowthState::Teenager, View::ZoomNear, true},
        {"an adult never thinks", GrowthState::Adult, View::ZoomNear, false},
        {"a kid behind the camera", GrowthState::Kid, View::ZoomBehind, false},
        {"a kid 20 away", GrowthState::Kid, View::ZoomFar, false},
        {"a kid in the overview", GrowthState::Kid, View::Overview, false},
    };
    auto population = std::make_shared<AnimalPopulationInstance>(std::make_shared<AnimalPopulation>());
    auto templ = MakeTemplate();
    auto b = templ->GetComponent<TerrestrialBehaviour>();
    b->LovedFood = 1 << static_cast<int>(FoodCategory::BlueBerry);
    // With a meal period of 1000 s no meal falls due in the 11 s a case runs, so eating does not
    // disturb the wait.
    b->EatPeriodRange = {1000, 1000};
    // It stands where it is put, whatever its state.
    templ->GetComponent<Movement>()->WalkSpeedRange = {0, 0};
    templ->GetComponent<Movement>()->RunSpeedRange = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float away = c.view == View::ZoomFar ? 20 : 10;
        // The camera stands on the animal's x and 10 or 20 before it in z. At a yaw of 0 it looks
        // along +z straight at the animal, and at 180 it looks away from it at the same distance.
        camera->transform()->SetPosition({50, GroundHeight() + 1, 50 - away});
        camera->transform()->SetEulerAngles({0, c.view == View::ZoomBehind ? 180.0f : 0.0f, 0});
        root->SetViewMode(c.view == View::Overview ? NatureViewMode::OverView : NatureViewMode::ZoomView, true);
        auto hare = Spawn(templ, {50, 50}, c.growth);
        ASSERT_TRUE(hare);
        AnimalObjectInstance record(root->vegetationWorld(), hare->animalGameObject, population.get(), nullptr, 0,
                                    {50, 50});
        Frames(9 * 60);
        EXPECT_FALSE(hare->thoughtShown) << "not within ten seconds";
        // The young are already hungry after nine seconds, so the missing thought is due to the
        // wait and not to a full stomach.
        EXPECT_EQ(hare->Hungry, c.growth != GrowthState::Adult);
        // Two more seconds bring the total to 11 s, past the ten the thought needs.
        Frames(2 * 60);
        EXPECT_EQ(hare->thoughtShown, c.thinks);
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, EnteringWaterTakesTheSwimmingSpeedAndLeavingItGivesTheOldOneBack) {
    auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    Movement& m = *hare->movement;
    m.SwimSpeed = 2;
    m.RunTo(m.position + engine::Vector3(10, 0, 0));
    ASSERT_FLOAT_EQ(m.MaxSpeed, 3);
    // A value other than 0 is put in first, so that the reset on entering the water can be seen.
    // The same is done before leaving it.
    hare->timeSwiming = 4;
    hare->SetSwiming(true);
    EXPECT_FLOAT_EQ(m.MaxSpeed, 2);
    EXPECT_FLOAT_EQ(hare->previousSpeed, 3);
    EXPECT_FLOAT_EQ(hare->timeSwiming, 0);
    // Again in water: nothing changes (the speed kept to give back stays the running one).
    hare->SetSwiming(true);
    // Had the second call stored the speed again, it would have kept the swimming 2, and leaving
    // the water would give back 2 instead of 3.
    EXPECT_FLOAT_EQ(hare->previousSpeed, 3);
    hare->timeSwiming = 2;
    hare->SetSwiming(false);
    EXPECT_FLOAT_EQ(m.MaxSpeed, 3);
    EXPECT_FLOAT_EQ(hare->timeSwiming, 0) << "the swimming tint fades";
}

// The scene differs from the dry one in its ground height alone: at -1.5 a spawned animal counts
// as swimming within two frames, with no flag set by hand.
class GroundAnimalsInWater : public GroundAnimalScene {
protected:
    float GroundHeight() const override { return -1.5f; }
};

TEST_F(GroundAnimalsInWater, AnAnimalInWaterSwimsAtItsSwimmingSpeedAndNeverStandsStill) {
    auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    Frames(2);
    const engine::Vector3 start = hare->movement->position;
    EXPECT_TRUE(hare->swiming());
    // The stamp equals the current clock, so it was written in the frame just run and not once on
    // entering the water.
    EXPECT_FLOAT_EQ(hare->LastSwimTime, engine::Time::time());
    // The states are checked after each of the 240 frames, 4 s in all, because a single idle frame
    // in between would not show at the end.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        ASSERT_EQ(hare->state(), AnimationState::MOVE) << "frame " << i;
        ASSERT_NE(hare->terrestrialState(), TerrestrialState::IDLE) << "frame " << i;
    }
    // The clock should stand near 4 s by now; 3.9 leaves room for the frames it takes to find the
    // water and for rounding.
    EXPECT_GT(hare->timeSwiming, 3.9f);
    EXPECT_FLOAT_EQ(hare->swimingBlend, 1);
    EXPECT_GT(glm::distance(hare->movement->position, start), 0.5f) << "it swam off";
}

} // namespace
} // namespace Feldra::Runtime::Nature
