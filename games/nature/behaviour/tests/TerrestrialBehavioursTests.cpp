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

#include "engine/core/Time.h"

#include <cmath>
#include <memory>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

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
        Frames(2);
        EXPECT_EQ(leader->movement->groupalPlay, c.plays);
        if (!c.plays) {
            EXPECT_LT(move->playTime, 0.05f) << "the cycle started again";
        }
        // Across the end (2 s): play ends and the cycle starts again.
        Frames(60);
        EXPECT_FALSE(leader->movement->groupalPlay);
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
        ASSERT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
        Movement& m = *hare->movement;
        // What the steering's neighbour query hands the behaviour.
        switch (c.near) {
        case Near::Predator: m.fleeNeighbours = {other->movement}; break;
        case Near::Prey: m.chaseNeighbours = {other->movement}; break;
        case Near::FlockMate: m.flockNeighbours = {other->movement}; break;
        case Near::FlockMateButLed:
            m.flockNeighbours = {other->movement};
            m.leader = other->movement;
            break;
        }
        Frames(1);
        EXPECT_EQ(hare->terrestrialState(), c.inner);
        EXPECT_EQ(hare->state(), c.outer);
        if (c.near == Near::Prey) {
            EXPECT_EQ(m.quarry, other->movement);
        }
        engine::Object::Destroy(hare->gameObject());
        engine::Object::Destroy(other->gameObject());
        Frames(1);
    }
}

TEST_F(GroundAnimalsMoving, AScareMakesItRunAndARunningAnimalRunFartherAway) {
    auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    const engine::Vector3 at = hare->movement->position;
    hare->OnFleeFrom(at + engine::Vector3(-1, 0, 0), 2);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::RUN);
    EXPECT_EQ(hare->state(), AnimationState::MOVE);
    EXPECT_FLOAT_EQ(hare->movement->fatigueCoeficient, 1);
    EXPECT_EQ(hare->movement->fleePositions.size(), 1u);
    // Already running: the target is the position pushed away from the scare by the radius.
    const engine::Vector3 now = hare->movement->position;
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
    ASSERT_FLOAT_EQ(registry->HungerTime, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.growth) << " " << c.sinceFavourite);
        auto hare = Spawn(templ, {50, 50}, c.growth);
        ASSERT_TRUE(hare);
        AnimalObjectInstance record(root->vegetationWorld(), hare->animalGameObject, population.get(), nullptr, 0,
                                    {50, 50});
        population->LastFavTime = engine::Time::time() - c.sinceFavourite;
        Frames(1);
        EXPECT_EQ(hare->Hungry, c.hungry);
        hare->animalGameObject->AnimalInstance = nullptr;
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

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
    EXPECT_FLOAT_EQ(hare->LastSwimTime, engine::Time::time());
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        ASSERT_EQ(hare->state(), AnimationState::MOVE) << "frame " << i;
        ASSERT_NE(hare->terrestrialState(), TerrestrialState::IDLE) << "frame " << i;
    }
    EXPECT_GT(hare->timeSwiming, 3.9f);
    EXPECT_FLOAT_EQ(hare->swimingBlend, 1);
    EXPECT_GT(glm::distance(hare->movement->position, start), 0.5f) << "it swam off";
}

} // namespace
} // namespace Feldra::Runtime::Nature
