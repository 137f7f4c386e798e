// Sleeping on the real map with the real tree controller: without a tree an animal sleeps where it
// stands and a swimming one idles; a spot beside a far tree is reached running, a near one walking
// or running by the walk probability; a wake check past the sleeping time wakes the animal; a
// sleeper in the water wanders out first.
#include "games/nature/behaviour/SleepingBehaviour.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/Movement.h"

#include "games/nature/behaviour/tests/AnimalTestWorld.h"

#include "games/nature/world/TreeBrush.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature::BehaviourTesting {
namespace {

// Each case puts a hare to sleep through SwitchState and reads back its outer state, the state of
// its sleeping behaviour and what that behaviour did to the movement. Inputs are set by hand after
// a first frame and before the switch or the next step, so the steering has no chance to replace
// them. The brush and the tree model are shared by the trees a case plants, while each tree and
// each animal is removed before the next pass of a loop.
class SleepingTest : public AnimalWorld {
protected:
    // The first call builds the brush and its one model, and later calls reuse them. The fixture
    // keeps both alive because PlaceTree is handed a raw pointer to the brush. The caller checks
    // the result for null and gives the tree back through RemoveTree.
    TreeObjectInstance* PlantTree(engine::Vector2 at) {
        if (!brush) {
            brush = std::make_shared<TreeBrush>();
            brush->BrushId = TreeCategory::Pine;
            model = std::make_shared<NatureObject>();
            model->Radius = 1;
            model->StemRadius = 0.3f;
            model->BirdPlacements = {{{0, 3, 0.5f}, {}}};
            brush->Trees.push_back(model);
        }
        return trees->PlaceTree(at, brush.get(), model, true);
    }
    std::shared_ptr<TreeBrush> brush;
    std::shared_ptr<NatureObject> model;
};

TEST_F(SleepingTest, WithoutATreeAnAnimalSleepsWhereItStandsAndASwimmerIdles) {
    struct Case {
        float swimming;
        AnimationState outer;
        SleepingState sleep;
    };
    // A swim blend of 0.5 is already enough to refuse sleep: the outer state becomes IDLE and the
    // inner one stays at the walk to the spot.
    const Case cases[] = {{0, AnimationState::SLEEP, SleepingState::GOING_TO_SLEEP},
                          {0.5f, AnimationState::IDLE, SleepingState::WALKING_TO_SLEEP_SPOT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swimming);
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
        Frames(1);
        // No frame runs between this line and the switch, so the blend the behaviour sees is the
        // one of the case.
        hare->movement->swimingBlend = c.swimming;
        hare->SwitchState(AnimationState::SLEEP);
        EXPECT_EQ(hare->state(), c.outer);
        EXPECT_EQ(hare->sleepingBehaviour->state, c.sleep);
        if (c.outer == AnimationState::SLEEP) {
            EXPECT_TRUE(hare->movement->finished) << "it stopped where it stands";
            EXPECT_TRUE(hare->IsSleeping());
        }
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(SleepingTest, AFarSpotIsReachedRunningANearOneByTheWalkProbability) {
    struct Case {
        float treeDistance;
        float walkProbability;
        bool runs;
    };
    // At 20 away the hare runs although the walk probability is 1, so there the distance decides.
    // At 5 away the probabilities 1 and 0 leave nothing to chance.
    const Case cases[] = {{20, 1, true}, {5, 1, false}, {5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.treeDistance << " walk probability " << c.walkProbability);
        auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
        TreeObjectInstance* tree = PlantTree(land + engine::Vector2(0, c.treeDistance));
        ASSERT_NE(tree, nullptr);
        Frames(1);
        Movement& m = *hare->movement;
        // Two different speeds let MaxSpeed alone tell the gait: 3 for running, 1 for walking.
        m.walkSpeed = 1;
        m.runSpeed = 3;
        m.WalkProbability = c.walkProbability;
        hare->SwitchState(AnimationState::SLEEP);
        ASSERT_EQ(hare->sleepingBehaviour->state, SleepingState::WALKING_TO_SLEEP_SPOT);
        const engine::Vector3 spot = hare->sleepingBehaviour->sleepSpot;
        EXPECT_NEAR(Flat(spot, tree->Positions), hare->animalRadius + tree->CollisionRadius, 1e-3f)
            << "on the circle around the tree";
        EXPECT_EQ(m.MaxSpeed, c.runs ? m.runSpeed : m.walkSpeed);
        EXPECT_FALSE(hare->IsSleeping()) << "walking to the spot is not sleeping yet";
        for (auto& r : records) r->Forget();
        records.clear();
        trees->RemoveTree(tree);
        engine::Object::Destroy(hare->gameObject());
        Frames(1);
    }
}

TEST_F(SleepingTest, AWakeCheckPastTheSleepingTimeWakesTheAnimalAndItIdles) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    // Both names start equal because sleeping overwrites idleAnimationName, and the own idle is
    // later restored to match originalIdleAnimationName.
    hare->idleAnimationName = hare->originalIdleAnimationName = "hare_idle";
    hare->sleepAnimationName = "hare_sleep";
    Frames(1);
    hare->SleepTimes = 0; // no phase is sleeping time: the first check wakes it
    hare->SwitchState(AnimationState::SLEEP);
    ASSERT_EQ(hare->sleepingBehaviour->state, SleepingState::GOING_TO_SLEEP);
    Frames(2);
    EXPECT_EQ(hare->sleepingBehaviour->state, SleepingState::SLEEPING) << "no go-to-sleep clip to wait for";
    EXPECT_EQ(hare->idleAnimationName, hare->sleepAnimationName) << "the sleep clip rests as the idle";
    int frames = 0;
    // The limit of 120 frames makes an animal that does not wake fail the check below instead of
    // hanging the test.
    while (hare->state() != AnimationState::IDLE && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(hare->state(), AnimationState::IDLE) << "the first wake check comes after 0.5 s";
    // Two frames have passed before the count starts, so the lower bound is set a little under the
    // full wait.
    EXPECT_GE(frames, 25);
    EXPECT_EQ(hare->sleepingBehaviour->state, SleepingState::WALKING);
    Frames(40);
    EXPECT_EQ(hare->idleAnimationName, hare->originalIdleAnimationName) << "the own idle back";
}

TEST_F(SleepingTest, ASleeperFullyInTheWaterWandersOutAndLooksForItsSpotAgainAfterFiveSeconds) {
    auto hare = MakeAnimal<AnimalBehaviour>("Hare", land, AnimalCategory::Hare);
    Frames(1);
    hare->SwitchState(AnimationState::SLEEP);
    ASSERT_EQ(hare->sleepingBehaviour->state, SleepingState::GOING_TO_SLEEP);
    Movement& m = *hare->movement;
    // With the movement switched off its own update cannot overwrite swimingBlend. It stays off to
    // the end, so the checks read the Wander flag and not a change of position.
    m.SetEnabled(false); // the case sets the water
    m.swimingBlend = 1;
    Frames(1, 0.1);
    EXPECT_EQ(hare->sleepingBehaviour->state, SleepingState::WALKING);
    EXPECT_TRUE(m.Wander);
    EXPECT_FALSE(hare->IsSleeping());
    m.swimingBlend = 0;
    // 45 steps of 0.1 s are 4.5 s and the ten after them make 5.5 s. Half a second of room on
    // either side of the limit keeps rounding in the summed time from deciding the result.
    Frames(45, 0.1);
    EXPECT_EQ(hare->sleepingBehaviour->state, SleepingState::WALKING) << "out of the water for 4.5 s";
    Frames(10, 0.1);
    EXPECT_FALSE(m.Wander) << "after 5 s it stops wandering";
    EXPECT_TRUE(hare->IsSleeping()) << "no tree: asleep where it is";
}

} // namespace
} // namespace Feldra::Runtime::Nature::BehaviourTesting
