// The ground behaviour: food scores, the clip blend and the one-shot's fades (with the limits of
// zero spans), the meal interval of the young, the pairing of the inner and outer states, and
// the fatigue of a walking animal, on animals copied from their template over the real island.
#include "games/nature/behaviour/tests/GroundAnimalScene.h"

#include "games/nature/behaviour/TerrestrialBehaviours.h"

#include <cmath>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

TEST(GroundFormulas, LovedFoodBeatsNearFoodAndDislikedFoodComesLast) {
    struct Case {
        float distance;
        bool loved, disliked;
        float score;
    };
    // A loved food 9 away beats an ordinary one 1 away; a disliked one 1 away loses to an
    // ordinary one 9 away.
    const Case cases[] = {{9, true, false, -91}, {1, false, false, 1}, {1, false, true, 101}, {9, false, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(TerrestrialBehaviour::FoodScore(c.distance, c.loved, c.disliked), c.score);
    }
}

TEST(GroundFormulas, TheClipBlendFollowsTheSpeedWithLimitsForSpansOfNothing) {
    using Blend = TerrestrialBehaviour::Blend;
    struct Case {
        const char* what;
        float speed, oneShot, swim, walkSpeed, runSpeed;
        Blend expected;
    };
    // Walking 1, running 3: the walk is full from 1.2 (W) and gives way to the run over
    // 0.3 x (3 - 1.2) = 0.54 above it; the clips play at 0.7 + 0.3 x speed / W and
    // 0.7 + 0.3 x speed / runSpeed (the run's own speed 1).
    const Case cases[] = {
        {"standing", 0, 0, 0, 1, 3, {0, 0, 1, 0, 0, 0.7f, 0.7f}},
        {"a quarter walks half", 0.25f, 0, 0, 1, 3, {0, 0, 0.5f, 0.5f, 0, 0.7625f, 0.725f}},
        {"at W all walk", 1.2f, 0, 0, 1, 3, {0, 0, 0, 1, 0, 1, 0.82f}},
        {"halfway into the run", 1.47f, 0, 0, 1, 3, {0, 0, 0, 0.5f, 0.5f, 1, 0.847f}},
        {"running", 3, 0, 0, 1, 3, {0, 0, 0, 0, 1, 1, 1}},
        {"a one-shot takes half", 0, 0.5f, 0, 1, 3, {0, 0, 0.5f, 0, 0, 0.7f, 0.7f}},
        {"afloat and still", 0, 0, 1, 1, 3, {0, 1, 0, 0, 0, 0.7f, 0.7f}},
        {"afloat and swimming", 1.2f, 0, 1, 1, 3, {1, 0, 0, 0, 0, 1, 0.82f}},
        {"half afloat under half a one-shot", 0, 0.5f, 0.5f, 1, 3, {0, 0.25f, 0.25f, 0, 0, 0.7f, 0.7f}},
        // The run at 1.2 x the walk: no span between them, all walk up to W, all run above.
        {"run at W, below it", 1.1f, 0, 0, 1, 1.2f, {0, 0, 0, 1, 0, 0.975f, 0.975f}},
        {"run at W, above it", 1.3f, 0, 0, 1, 1.2f, {0, 0, 0, 0, 1, 1, 1}},
        // No speeds at all: standing idles, anything above runs; the clip speeds reach their ends.
        {"no speeds, standing", 0, 0, 0, 0, 0, {0, 0, 1, 0, 0, 0.7f, 0.7f}},
        {"no speeds, moving", 0.5f, 0, 0, 0, 0, {0, 0, 0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Blend b = TerrestrialBehaviour::BlendFor(c.speed, c.oneShot, c.swim, true, c.walkSpeed, c.runSpeed, 1);
        const float got[] = {b.swim, b.idleSwim, b.idle, b.walk, b.run, b.walkSpeed, b.runSpeed};
        const float want[] = {c.expected.swim, c.expected.idleSwim,  c.expected.idle,    c.expected.walk,
                              c.expected.run,  c.expected.walkSpeed, c.expected.runSpeed};
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(std::isfinite(got[i])) << i;
            EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
        }
    }
    // Without an idle-swimming clip the swim clip takes the whole swim share.
    const Blend still = TerrestrialBehaviour::BlendFor(0, 0, 1, false, 1, 3, 1);
    EXPECT_FLOAT_EQ(still.swim, 1);
    EXPECT_FLOAT_EQ(still.idleSwim, 0);
}

TEST(GroundFormulas, AOneShotFadesInAndOutOverItsFade) {
    struct Case {
        float t, fade, duration, weight;
    };
    const Case cases[] = {
        {0, 0.2f, 2, 0},
        {0.1f, 0.2f, 2, 0.5f},
        {1, 0.2f, 2, 1},
        {1.9f, 0.2f, 2, 0.5f},
        {2, 0.2f, 2, 0},
        {1.85f, 0.2f, 2, 0.75f},
        // No fade: full weight until the end.
        {0, 0, 2, 1},
        {1.99f, 0, 2, 1},
        {2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t << " of " << c.duration << " fading " << c.fade);
        EXPECT_NEAR(TerrestrialBehaviour::OneShotWeight(c.t, c.fade, c.duration), c.weight, 1e-5f);
    }
}

class GroundAnimals : public GroundAnimalScene {};

TEST_F(GroundAnimals, TheYoungHaveHalfTheMealIntervalOfAnAdult) {
    const auto templ = MakeTemplate();
    struct Case {
        GrowthState growth;
        float eatPeriod;
    };
    for (const Case& c : {Case{GrowthState::Kid, 4}, Case{GrowthState::Teenager, 4}, Case{GrowthState::Adult, 8}}) {
        SCOPED_TRACE(ToString(c.growth));
        const auto hare = Spawn(templ, {50, 50}, c.growth);
        ASSERT_TRUE(hare);
        EXPECT_FLOAT_EQ(hare->eatPeriod, c.eatPeriod);
        EXPECT_FLOAT_EQ(hare->eatTime, engine::Time::deltaTime()) << "the meal clock runs from the start";
        engine::Object::Destroy(hare->gameObject());
    }
}

TEST_F(GroundAnimals, EachInnerStateRunsUnderItsOuterState) {
    const auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::IDLE) << "a new animal idles";
    EXPECT_EQ(hare->state(), AnimationState::NONE);
    struct Case {
        TerrestrialState inner;
        AnimationState outer;
        BehaviourBase* behaviour;
    };
    const Case cases[] = {
        {TerrestrialState::WALK, AnimationState::MOVE, hare->walkBehaviour.get()},
        {TerrestrialState::RUN, AnimationState::MOVE, hare->runBehaviour.get()},
        {TerrestrialState::IDLE, AnimationState::NONE, hare->terrestrialIdleBehaviour.get()},
        {TerrestrialState::WALK, AnimationState::MOVE, hare->walkBehaviour.get()},
        // NONE leaves the outer state as it is.
        {TerrestrialState::NONE, AnimationState::MOVE, hare->terrestrialNoneBehaviour.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.inner));
        hare->SetTerrestrialState(c.inner);
        EXPECT_EQ(hare->terrestrialState(), c.inner);
        EXPECT_EQ(hare->state(), c.outer);
        EXPECT_EQ(hare->terrestrialBehaviour, c.behaviour);
    }
    // The outer MOVE runs the move behaviour, which ran the walk behaviour's start: a target away.
    EXPECT_EQ(hare->animalBehaviour, static_cast<BehaviourBase*>(hare->terrestrialMoveBehaviour));
    // Under MOVE with the inner NONE, the next frame idles.
    Frames(1);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
    EXPECT_EQ(hare->state(), AnimationState::NONE);
}

TEST_F(GroundAnimals, TheSameInnerStateStartsAgainOnlyFromIdleLookOrSleep) {
    const auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    hare->SetTerrestrialState(TerrestrialState::WALK);
    const engine::Vector3 first = hare->movement->target;
    // Walking under MOVE: asking to walk again keeps the walk and its target.
    hare->SetTerrestrialState(TerrestrialState::WALK);
    EXPECT_EQ(hare->movement->target, first);
    // Looking around: a walk starts afresh (a new target) and the outer state moves.
    hare->SwitchState(AnimationState::LOOK);
    hare->SetTerrestrialState(TerrestrialState::WALK);
    EXPECT_EQ(hare->state(), AnimationState::MOVE);
    EXPECT_NE(hare->movement->target, first);
}

TEST_F(GroundAnimals, AWalkingAnimalsFatigueFollowsItsMovingTimeAndNeverTurnsNaN) {
    struct Case {
        engine::Vector2 duration;
    };
    for (const Case& c : {Case{{0, 0}}, Case{{4, 4}}}) {
        SCOPED_TRACE(c.duration.x);
        auto templ = MakeTemplate();
        templ->GetComponent<TerrestrialBehaviour>()->MovementDurationRange = c.duration;
        const auto hare = Spawn(templ, {50, 50});
        ASSERT_TRUE(hare);
        hare->SetTerrestrialState(TerrestrialState::WALK);
        auto* move = hare->terrestrialMoveBehaviour;
        ASSERT_NE(move, nullptr);
        const float drawn = move->movingTime;
        EXPECT_GE(drawn, 0);
        EXPECT_LE(drawn, c.duration.x);
        Frames(30);
        // Without a quarry the moving time runs back by the frame time.
        EXPECT_NEAR(move->movingTime, std::max(0.0f, drawn - 0.5f), 1e-3f);
        const float p = c.duration.x > 0 ? move->movingTime / c.duration.x : 0.0f;
        ASSERT_TRUE(std::isfinite(hare->movement->fatigueCoeficient));
        EXPECT_NEAR(hare->movement->fatigueCoeficient, 1 - std::pow(p, 5.0f), 1e-4f);
        engine::Object::Destroy(hare->gameObject());
    }
}

TEST_F(GroundAnimals, APausedFrameKeepsTheClipBlendAndTheMealClockAndGivesNoNaN) {
    const auto hare = Spawn(MakeTemplate(), {50, 50});
    ASSERT_TRUE(hare);
    hare->SetTerrestrialState(TerrestrialState::WALK);
    Frames(30);
    // The first paused frame still reads the speed the steering measured in the last moving one.
    Frames(1, 0.0);
    const float speed = hare->speed, walk = hare->walkBlend, eatTime = hare->eatTime;
    const float fatigue = hare->movement->fatigueCoeficient;
    Frames(10, 0.0);
    EXPECT_FLOAT_EQ(hare->eatTime, eatTime);
    EXPECT_FLOAT_EQ(hare->walkBlend, walk);
    EXPECT_FLOAT_EQ(hare->movement->fatigueCoeficient, fatigue);
    EXPECT_FLOAT_EQ(hare->speed, speed) << "the steering keeps its last measured speed";
    EXPECT_TRUE(std::isfinite(hare->currentAnimationBlend));
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::WALK);
}

class GroundAnimalsInCloseUp : public GroundAnimalScene {
protected:
    void SetUp() override {
        GroundAnimalScene::SetUp();
        ZoomView();
    }
};

TEST_F(GroundAnimalsInCloseUp, TheModelsClipsFollowTheSpeedAndPlayAtTheirPace) {
    struct Case {
        const char* what;
        TerrestrialState inner;
        const char* clip;
        float pace; // the clip's playback speed
    };
    // Walking at 1 (W = 1.2): 0.7 + 0.3 x 1 / 1.2; running at 3 with a run pace of 1.5: 1.5.
    const Case cases[] = {{"standing", TerrestrialState::IDLE, "idle", 1},
                          {"walking", TerrestrialState::WALK, "walk", 0.95f},
                          {"running", TerrestrialState::RUN, "run", 1.5f}};
    auto templ = MakeTemplate();
    auto b = templ->GetComponent<TerrestrialBehaviour>();
    b->RunAnimationSpeed = 1.5f;
    b->EatPeriodRange = {1000, 1000};
    // Never tired, never looking around: the speed is the steering's own.
    b->MovementDurationRange = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hare = Spawn(templ, {50, 50});
        ASSERT_TRUE(hare);
        hare->maxIdleTime = 100;
        if (c.inner == TerrestrialState::IDLE) hare->movement->UpdateTarget(hare->movement->position);
        else hare->SetTerrestrialState(c.inner);
        Frames(90);
        ASSERT_EQ(hare->terrestrialState(), c.inner);
        auto* clips = hare->AnimationComponent.get();
        for (const char* name : {"idle", "walk", "run"}) {
            SCOPED_TRACE(name);
            engine::AnimationState* state = clips->GetState(GroundTesting::ClipName(name));
            ASSERT_NE(state, nullptr);
            if (std::string(name) == c.clip) {
                EXPECT_GT(state->weight(), 0.9f);
                EXPECT_NEAR(state->speed(), c.pace, 0.03f);
            } else {
                EXPECT_LT(state->weight(), 0.1f);
            }
        }
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
