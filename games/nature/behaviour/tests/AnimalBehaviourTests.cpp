// The behaviour base: locomotion weights by speed (no NaN for a zero run speed or equal speeds),
// the outer machine's switches (the same state, SLEEP again, DIE to EMIGRATE, waiting for the
// wake-up), the next point without a home, stepping aside from a standing animal, and the clip
// players: a clip handed from the overview model to the close-up one, and the head-only one-shot.
#include "games/nature/behaviour/AnimalBehaviour.h"

#include "games/nature/behaviour/AnimalDieBehaviour.h"
#include "games/nature/behaviour/AnimalEmigrateBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/SleepingBehaviour.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/BioSphere.h"

#include "games/nature/behaviour/tests/AnimalTestWorld.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace Feldra::Runtime::Nature::BehaviourTesting {
namespace {

// Each row gives a speed, the animal's walking and running speeds and a one-shot's weight, and
// expects the three looping weights back. Idle gives way to walk between 0 and 0.1, and walk to
// run from the walking speed up, so no more than two of the three are above 0 in a row. The rows
// with a zero or equal speed are there because the width of the walk-to-run blend depends on those
// speeds and must stay finite.
TEST(AnimalLocomotion, TheWeightsFollowTheSpeedAndYieldToAOneShot) {
    struct Case {
        float v, walk, run, oneShot;
        float idle, walkW, runW;
    };
    // About 1.183. With speeds 1 and 3 the run share fills over 1.1 / 3, about 0.367, above the
    // walking speed, so half of that gives walk and run 0.5 each.
    const float half = 1 + 0.5f * 1.1f / 3; // half way into the run share
    const Case cases[] = {
        {0, 1, 3, 0, 1, 0, 0},           // standstill: idle
        {0.05f, 1, 3, 0, 0.5f, 0.5f, 0}, // half way to 0.1
        {1, 1, 3, 0, 0, 1, 0},           // at the walking speed: walk
        {half, 1, 3, 0, 0, 0.5f, 0.5f},  // run takes over above it
        {3, 1, 3, 0, 0, 0, 1},           //
        {0, 1, 3, 0.5f, 0.5f, 0, 0},     // a one-shot half faded in takes half
        {1, 1, 3, 0.25f, 0, 0.75f, 0},   //
        {2, 1, 0, 0, 0, 1, 0},           // a run speed of 0: no running, never NaN
        {1.55f, 1, 1, 0, 0, 0.5f, 0.5f}, // equal speeds: the share grows over 1.1
        {0.5f, 0, 0, 0, 0, 1, 0},        // no speeds at all
        {0.5f, 0, 2, 0, 0, 0, 1},        // a walking speed of 0: running at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "v " << c.v << " walk " << c.walk << " run " << c.run << " one-shot " << c.oneShot);
        const AnimalBehaviour::LocomotionWeights w = AnimalBehaviour::Locomotion(c.v, c.walk, c.run, c.oneShot);
        // A NaN weight fails these checks too, since no comparison with NaN holds.
        EXPECT_NEAR(w.idle, c.idle, 1e-4f);
        EXPECT_NEAR(w.walk, c.walkW, 1e-4f);
        EXPECT_NEAR(w.run, c.runW, 1e-4f);
        // The loops share what the one-shot leaves: at a one-shot weight of 0.25 the walking
        // animal keeps 0.75 of walk, and the total with the one-shot is 1.
        EXPECT_NEAR(w.idle + w.walk + w.run, 1 - c.oneShot, 1e-5f);
    }
}

// Tests set the returned player as the animal's close-up or overview component themselves, and do
// so before the first frame, because the animal looks up its named clips when it starts.
class AnimalBehaviourTest : public AnimalWorld {
protected:
    // A model under the animal with its own clip player holding the named clips (each held still,
    // `length` seconds long, playing once).
    engine::Ref<engine::Animation> AddModel(const engine::Ref<AnimalBehaviour>& b, const std::string& name,
                                            std::initializer_list<const char*> clips, float length = 1) {
        auto model = engine::GameObject::Create(name);
        model->transform()->SetParent(b->transform(), false);
        // The curves below address their target by the path "Head", so a child of that name must
        // exist under the model for the clips to move anything.
        auto head = engine::GameObject::Create("Head");
        head->transform()->SetParent(model->transform(), false);
        auto anim = model->AddComponent<engine::Animation>();
        // Nothing plays until the behaviour asks for it, so a test that finds a clip playing knows
        // that the behaviour started it.
        anim->SetPlayAutomatically(false);
        for (const char* c : clips) {
            auto clip = engine::MakeRef<engine::AnimationClip>();
            // The two keys at 0 and `length` give the clip its duration, and the constant 1 gives
            // the head a height that a test can read back to see that the clip was applied.
            clip->SetCurve("Head", "localPosition.y", engine::AnimationCurve::Constant(0, length, 1));
            // Playing once lets the clip end by itself, which the tests that wait for the end of a
            // one-shot or a wake-up depend on.
            clip->SetWrapMode(engine::WrapMode::Once);
            anim->AddClip(clip, c);
        }
        return anim;
    }
};

TEST_F(AnimalBehaviourTest, TheOuterMachineSwitchesAsItsStatesAsk) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    ASSERT_EQ(hare->state(), AnimationState::IDLE) << "it starts idling";
    Frames(10);
    // The comparison after the switch can be exact because no frame runs in between: a state
    // entered again would have put the time back to 0.
    const float idleTime = hare->timeInState;
    hare->SwitchState(AnimationState::IDLE);
    EXPECT_EQ(hare->timeInState, idleTime) << "the same state again does nothing";

    hare->SwitchState(AnimationState::SLEEP);
    ASSERT_TRUE(hare->animalBehaviour == hare->sleepingBehaviour.get());
    // These frames bring the time above 0 first, otherwise the 0 expected after the second SLEEP
    // would prove nothing.
    Frames(5);
    EXPECT_GT(hare->timeInState, 0);
    hare->SwitchState(AnimationState::SLEEP);
    EXPECT_EQ(hare->timeInState, 0) << "SLEEP can always be entered again";
    EXPECT_EQ(hare->sleepingBehaviour->state, SleepingState::GOING_TO_SLEEP) << "no tree: asleep where it stands";

    // Sleep is left before the order to die. This animal has no models and so no wake-up clip to
    // wait for.
    hare->SwitchState(AnimationState::IDLE);
    hare->GoDie();
    ASSERT_TRUE(hare->dieBehaviour->Pending());
    hare->EmigrateTo({60, 60}, 3);
    EXPECT_FALSE(hare->dieBehaviour->Pending()) << "emigrating stops the dying";
    EXPECT_EQ(hare->state(), AnimationState::EMIGRATE);
    EXPECT_TRUE(hare->IgnoreNeighbours());
}

// Both orders go through the same steps: the switch out of SLEEP starts the wake-up clip, the new
// state holds back while waitForWakeUp is set, and it picks its target only after the clip has
// ended.
TEST_F(AnimalBehaviourTest, AnOrderWhileAsleepWaitsForTheWakeUpClip) {
    struct Case {
        bool die;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.die ? "die" : "emigrate");
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
        hare->AnimationComponent = AddModel(hare, "ZoomModel", {"hare_wakeUp", "hare_goToSleep"});
        hare->wakeUpAnimationName = "hare_wakeUp";
        hare->goToSleepAnimationName = "hare_goToSleep";
        // The clip names must be set before this frame, in which the animal starts and resolves
        // them to clips.
        Frames(1);
        ASSERT_TRUE(hare->wakeUpAnimation.get()) << "the clip was found by its name";
        hare->SwitchState(AnimationState::SLEEP);
        Frames(2);
        // Taken before the order, so that an unchanged target shows the new state still waiting
        // and a changed one shows that it has begun.
        const engine::Vector3 target = hare->movement->target;
        if (c.die) hare->GoDie();
        else hare->EmigrateTo({10, 10}, 2);
        // Both states are seen through their common base, which holds waitForWakeUp, so one set of
        // checks serves either order.
        BehaviourBase* next = c.die ? static_cast<BehaviourBase*>(hare->dieBehaviour.get())
                                    : static_cast<BehaviourBase*>(hare->emigrateBehaviour.get());
        EXPECT_TRUE(next->waitForWakeUp);
        EXPECT_TRUE(hare->ActiveClipIs("hare_wakeUp")) << "leaving sleep plays the wake-up clip";
        // Three frames end well inside the one-second clip, while the 90 further down outlast it.
        Frames(3);
        EXPECT_EQ(hare->movement->target, target) << "nothing moves while the wake-up clip plays";
        Frames(90);
        EXPECT_FALSE(next->waitForWakeUp) << "then it acts";
        EXPECT_NE(hare->movement->target, target);
        // The records let go of the animal before it is destroyed, and one more frame passes, so
        // that the next case does not start with the old animal on the same spot.
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

// Each order is checked half a second before and half a second after the limit. A death that runs
// out of time starts the animal's removal, while an emigration that does so turns into a death,
// which at 20.5 seconds is only just under way and has removed nothing yet.
TEST_F(AnimalBehaviourTest, ADeathOrEmigrationThatCannotArriveEndsAfterTwentySeconds) {
    struct Case {
        bool die;
        float seconds;
        bool removed;         // the animal's removal has started
        AnimationState outer; // the state it is in then
    };
    const Case cases[] = {
        {true, 19.5f, false, AnimationState::DIE},
        {true, 20.5f, true, AnimationState::DIE},
        {false, 19.5f, false, AnimationState::EMIGRATE},
        {false, 20.5f, false, AnimationState::DIE}, // it dies instead, and starts for the border
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.die ? "die " : "emigrate ") << c.seconds);
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
        Frames(1);
        if (c.die) hare->GoDie();
        else hare->EmigrateTo({land.x + 40, land.y}, 0.5f);
        // Held where it is: the steering may not move it.
        hare->movement->SetEnabled(false);
        // 19.5 seconds make 195 frames of 0.1 and 20.5 make 205, one count on each side of the
        // limit.
        const int frames = static_cast<int>(c.seconds / 0.1f);
        Frames(frames, 0.1);
        auto look = hare->gameObject()->GetComponent<AnimalGameObject>();
        EXPECT_EQ(look->destroyed, c.removed);
        EXPECT_EQ(hare->state(), c.outer);
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

// One animal goes through all rows, so its count carries over from row to row: starting at 0 it
// reaches about 1, stays there, falls to 0 and ends near -1.
TEST_F(AnimalBehaviourTest, TheTimeOutsideTheHomeGrowsOutsideShrinksNearTheCentreAndStaysBetween) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    hare->movement->SetEnabled(false); // held where it stands
    struct Case {
        float distance; // of the home's centre from the animal, along x
        float change;   // of timeOutsideHome over one second
    };
    const Case cases[] = {
        {12, 1}, // outside the radius of 10
        {8, 0},  // between 0.6 of it and it
        {3, -1}, // well inside: it shrinks, below 0 too
        {0, -1}, //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The centre is shifted along x by the row's distance while the animal stands still. The
        // home lives only for this pass of the loop and the record holds a plain pointer to it, so
        // the pointer must be cleared before the pass ends.
        BioSphere home({land.x + c.distance, land.y}, 10, 0, true);
        records[0]->bioSphere = &home;
        // Only the change is compared, since the count does not start a row at 0.
        const float before = hare->timeOutsideHome;
        // Ten frames of 0.1 make one second, so the expected change is also the rate per second.
        Frames(10, 0.1);
        EXPECT_NEAR(hare->timeOutsideHome - before, c.change, 1e-3f);
        // The distance is measured to the home's centre, not to its edge: 12 is expected at a
        // radius of 10, not 2.
        EXPECT_NEAR(hare->distanceToBiosphere, c.distance, 1e-3f);
        // No frame runs before the next home is set. A frame without a home would put the count
        // back to 0 and break the carry-over, as well as the check below the loop.
        records[0]->bioSphere = nullptr;
    }
    EXPECT_LT(hare->timeOutsideHome, 0) << "it went below 0 near the centre";
    Frames(1);
    EXPECT_EQ(hare->timeOutsideHome, 0) << "no home: nothing is counted";
}

TEST_F(AnimalBehaviourTest, LongOutsideItsHomeTheNextPointLiesInTheHome) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    // The animal stands 20 from the centre of a home of radius 6, so a point drawn around the
    // animal itself would mostly miss the home.
    BioSphere home({land.x + 20, land.y}, 6, 0, true);
    records[0]->bioSphere = &home;
    // Set just over the limit by hand, which saves running the time, and no frame follows that
    // could change it before the draws.
    hare->timeOutsideHome = hare->MaxTimeOutHome + 1;
    // The points are random, so the bounds are checked on many draws.
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 p = hare->GetPositionInRange(1, 1, true);
        // The point keeps 1 away from the home's edge as well: at most 5 from the centre for a
        // radius of 6.
        ASSERT_LE(glm::length(engine::Vector2(p.x, p.z) - home.Position), 6 - 1 + 1e-3f);
        ASSERT_EQ(p.y, 0) << "the home's centre lies at height 0";
    }
    records[0]->bioSphere = nullptr;
}

TEST_F(AnimalBehaviourTest, WithoutAHomeTheNextPointLiesWithinThirtyAndInsideTheBorder) {
    struct Case {
        engine::Vector2 at;
        float range;
    };
    // The second start lies close to the corner at the origin, so that many draws there reach past
    // the border and are clamped.
    const Case cases[] = {{land, 5}, {{2, 3}, 5}, {{95, 50}, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", c.at, AnimalCategory::Hare);
        Frames(1);
        // The border margin grows with the animal's collision radius, so the expected bounds are
        // worked out from this animal rather than fixed.
        const float margin = 5 * hare->animalCollisionRadius;
        const engine::Vector3 here = hare->transform()->position();
        for (int i = 0; i < 200; ++i) {
            const engine::Vector3 p = hare->GetPositionInRange(c.range, 2, true);
            ASSERT_GE(p.x, margin);
            ASSERT_GE(p.z, margin);
            ASSERT_LE(p.x, root->Size - margin);
            ASSERT_LE(p.z, root->Size - margin);
            // The range works at both ends, as the least distance and as what is taken off 30: a
            // range of 5 gives points 5 to 25 away, and 1.5 gives 1.5 to 28.5.
            ASSERT_LE(Flat(p, here), 30 - c.range + 1e-3f);
            // Clamping to the border can pull a point closer than the least distance, so that
            // bound is checked only on points that were not clamped. The exact comparison works
            // because a clamped coordinate is the margin value itself.
            const bool clamped =
                p.x == margin || p.z == margin || p.x == root->Size - margin || p.z == root->Size - margin;
            if (!clamped) {
                ASSERT_GE(Flat(p, here), c.range - 1e-3f);
            }
        }
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(AnimalBehaviourTest, BesideAStandingAnimalOneWithoutFoodStepsAside) {
    auto self = MakeAnimal<AnimalBehaviour>("Self", land, AnimalCategory::Hare);
    auto other = MakeAnimal<AnimalBehaviour>("Other", land + engine::Vector2(0.5f, 0), AnimalCategory::Deer);
    Frames(1);
    Movement& m = *self->movement;
    struct Case {
        CollisionRefObject* entry;
        float otherSpeed;
        bool steps;
    };
    // The records follow the order in which the animals were made, so records[1] is the standing
    // neighbour. A moving neighbour, or no entry at all, must leave the steering untouched.
    const Case cases[] = {{records[1].get(), 0, true}, {records[1].get(), 1.5f, false}, {nullptr, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << (c.entry != nullptr) << " speed " << c.otherSpeed);
        // Aiming at its own position marks the movement as finished, so a target set by the
        // collision shows up as an unfinished one.
        m.UpdateTarget(m.position);
        // Written directly, with no frame before the collision in which the neighbour's steering
        // could measure its speed anew.
        other->movement->RealVelocityMagnitude = c.otherSpeed;
        // A value that stepping aside replaces with the walking speed: if it is still 0
        // afterwards, nobody ordered a step.
        m.MaxSpeed = 0;
        self->OnCollision(c.entry);
        EXPECT_EQ(!m.finished, c.steps);
        EXPECT_EQ(m.MaxSpeed, c.steps ? m.walkSpeed : 0.0f);
    }
}

TEST_F(AnimalBehaviourTest, ASwitchOfModelsCarriesTheOneShotsTimeAndSpeed) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    // Four seconds, so that the clip is still running when the view switches.
    hare->AnimationComponent = AddModel(hare, "ZoomModel", {"hare_eat", "hare_idle"}, 4);
    hare->LODAnimationComponent = AddModel(hare, "OverviewModel", {"hare_eat", "hare_idle"}, 4);
    hare->idleAnimationName = hare->originalIdleAnimationName = "hare_idle";
    Frames(1);
    ASSERT_TRUE(hare->activeAnimation == hare->LODAnimationComponent) << "the game starts in the overview";
    // A speed other than 1 makes the carried speed visible: 20 frames of 0.05 are one second, in
    // which the clip advances 1.5 seconds.
    hare->LODAnimationComponent->GetState("hare_eat")->SetSpeed(1.5f);
    hare->PlayAnimation(hare->ClipNamed("hare_eat"), 0.2f, true);
    Frames(20, 0.05);
    const float time = hare->LODAnimationComponent->GetState("hare_eat")->time();
    ASSERT_NEAR(time, 1.5f, 1e-3f);
    // False selects the close-up player and true the overview one. The switch itself must copy the
    // time and speed, since the checks follow without a frame in between.
    hare->SwitchAnimationComponent(false);
    EXPECT_TRUE(hare->activeAnimation == hare->AnimationComponent);
    engine::AnimationState* close = hare->AnimationComponent->GetState("hare_eat");
    EXPECT_TRUE(hare->AnimationComponent->IsPlaying("hare_eat"));
    EXPECT_FLOAT_EQ(close->time(), time);
    EXPECT_FLOAT_EQ(close->speed(), 1.5f);
    EXPECT_FALSE(hare->LODAnimationComponent->isPlaying()) << "the overview model's player stops";
    EXPECT_EQ(hare->activeAnimationName, "hare_eat");

    // Without a one-shot the switch changes the player, and the standing animal's idle comes along
    // at its weight and time.
    hare->PlayAnimation(nullptr, 0, false);
    Frames(30);
    engine::AnimationState* idleClose = hare->AnimationComponent->GetState("hare_idle");
    ASSERT_TRUE(idleClose->enabled());
    ASSERT_GT(idleClose->weight(), 0.5f);
    hare->SwitchAnimationComponent(true);
    EXPECT_TRUE(hare->activeAnimation == hare->LODAnimationComponent);
    engine::AnimationState* idleOverview = hare->LODAnimationComponent->GetState("hare_idle");
    EXPECT_TRUE(idleOverview->enabled());
    EXPECT_FLOAT_EQ(idleOverview->weight(), idleClose->weight());
    EXPECT_FLOAT_EQ(idleOverview->time(), idleClose->time());
}

TEST_F(AnimalBehaviourTest, AOneShotInTheWaterMovesOnlyTheHeadOnLayerTwo) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    hare->AnimationComponent = AddModel(hare, "ZoomModel", {"hare_eat"}, 0.5f);
    auto bones = hare->AnimationComponent->gameObject()->AddComponent<AnimalBones>();
    bones->HeadBone = hare->AnimationComponent->transform()->Find("Head");
    bones->TopHeadBone = bones->HeadBone;
    auto look = hare->gameObject()->GetComponent<AnimalGameObject>();
    // Both fields are set because no view switch happens here that would choose the active bones
    // from the models' own.
    look->Bones = look->ActiveBones = bones;
    Frames(1);
    struct Case {
        float swimming;
        bool headOnly;
    };
    // The same animal plays the clip each time with the full-body case in the middle, so mixing
    // left over from the first case would show in the second. Half swimming already counts as
    // swimming here.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.swimming);
        hare->swimingBlend = c.swimming;
        hare->PlayAnimationInWater(hare->ClipNamed("hare_eat"), 0.1f, true);
        engine::AnimationState* s = hare->AnimationComponent->GetState("hare_eat");
        EXPECT_EQ(hare->animatingBlendSwim, c.headOnly);
        EXPECT_EQ(s->layer(), c.headOnly ? 2 : 1);
        EXPECT_EQ(hare->waitForAnimation, !c.headOnly) << "the locomotion does not wait for a head-only clip";
        // Two seconds, well past the half-second clip and its fade, so the clean-up at its end has
        // run.
        Frames(40, 0.05);
        EXPECT_TRUE(hare->activeAnimationName.empty()) << "the clip is over";
        EXPECT_FALSE(hare->animatingBlendSwim) << "and the head-only mixing undone";
        EXPECT_EQ(s->layer(), 1);
    }
}

TEST_F(AnimalBehaviourTest, AHeadOnlyOneShotStaysHeadOnlyOnTheModelAViewSwitchShows) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    hare->AnimationComponent = AddModel(hare, "ZoomModel", {"hare_eat"}, 4);
    hare->LODAnimationComponent = AddModel(hare, "OverviewModel", {"hare_eat"}, 4);
    auto look = hare->gameObject()->GetComponent<AnimalGameObject>();
    // Each model gets bones of its own, found under its own player: a head-only clip is bound to
    // one model's head, so the switch has to release the overview's head and take the close-up's.
    for (const auto& [anim, slot] :
         {std::pair{hare->AnimationComponent, &look->Bones}, std::pair{hare->LODAnimationComponent, &look->LODBones}}) {
        auto bones = anim->gameObject()->AddComponent<AnimalBones>();
        bones->HeadBone = bones->TopHeadBone = anim->transform()->Find("Head");
        *slot = bones;
    }
    // The active bones must belong to the model shown first, which is the overview's, as the check
    // on activeAnimation confirms.
    look->ActiveBones = look->LODBones;
    Frames(1);
    ASSERT_TRUE(hare->activeAnimation == hare->LODAnimationComponent);
    hare->swimingBlend = 1;
    hare->PlayAnimationInWater(hare->ClipNamed("hare_eat"), 0.1f, false);
    Frames(5);
    ASSERT_TRUE(hare->animatingBlendSwim);
    // No frame runs between the switch and the layer checks, so both players must be settled
    // within this call.
    hare->SwitchAnimationComponent(false);
    engine::AnimationState* close = hare->AnimationComponent->GetState("hare_eat");
    engine::AnimationState* overview = hare->LODAnimationComponent->GetState("hare_eat");
    EXPECT_TRUE(hare->animatingBlendSwim) << "set again on the close-up model";
    EXPECT_EQ(close->layer(), 2);
    EXPECT_EQ(overview->layer(), 1) << "the overview's clip freed of it";
    EXPECT_TRUE(hare->AnimationComponent->IsPlaying("hare_eat"));
    // The close-up's head takes the clip (it holds the head at height 1), the body is left alone.
    Frames(1);
    EXPECT_FLOAT_EQ(hare->AnimationComponent->transform()->Find("Head")->localPosition().y, 1);
}

// Both readers add to one list of problems, so each count is the sum over the two sections. A bad
// value costs only itself: one wrong entry in a range leaves the whole range at its default, and
// an unknown category sets no bit. The mask has one bit per category, so bits 3 and 6 give 8 + 64
// = 72.
TEST(AnimalSettingsSections, GoodValuesAreTakenAndBadOnesNamedWithTheDefaultKept) {
    struct Case {
        const char* json;
        int problems;
        float walkMin;     // the steering's walking speed range's lower end afterwards
        float outsideHome; // the behaviour's OutsideHomeProbability afterwards
        int flee;          // its flee mask
    };
    const Case cases[] = {
        {R"({"movement": {"WalkSpeedRange": [1.2, 1.6]}, "animal": {"OutsideHomeProbability": 0.5,
            "FleeFromAnimalCategories": ["Fox", "Wolf"]}})",
         0, 1.2f, 0.5f, (1 << 3) | (1 << 6)},
        {R"({"movement": {"WalkSpeedRange": [1, "fast"]}, "animal": {"OutsideHomeProbability": 7}})", 2, 1, 0.3f, 0},
        {R"({"movement": {"WalkSpeedRange": [-1, 2]}, "animal": {"FleeFromAnimalCategories": ["Dragon"]}})", 2, 1, 0.3f,
         0},
        {R"({"movement": [], "animal": 3})", 2, 1, 0.3f, 0},
        {R"({})", 0, 1, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const nlohmann::json asset = nlohmann::json::parse(c.json);
        // Fresh objects for each row, without a world or a game object: their defaults are what a
        // refused value must leave in place.
        Movement movement;
        AnimalBehaviour behaviour;
        std::vector<std::string> problems;
        // A section that is absent is passed as a null value and counts as no problem, whereas one
        // of the wrong type, such as the array or the number in the fourth row, counts as one.
        movement.ReadSettings(asset.contains("movement") ? asset["movement"] : nlohmann::json(), problems);
        behaviour.ReadSettings(asset.contains("animal") ? asset["animal"] : nlohmann::json(), problems);
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
        EXPECT_FLOAT_EQ(movement.WalkSpeedRange.x, c.walkMin);
        EXPECT_FLOAT_EQ(behaviour.OutsideHomeProbability, c.outsideHome);
        EXPECT_EQ(behaviour.FleeFromAnimalCategories, c.flee);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature::BehaviourTesting
