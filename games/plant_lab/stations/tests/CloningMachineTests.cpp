// The cloning machine's rules on its real components: a quick slide released off the wheel adds 100
// degrees per second against the finger's last turn (a tap nothing); the hose waters nothing at or
// below 1 % of its turns for the full level and nothing at all when that number is 0, fills the
// outlets in the wheel's direction and passes a covered outlet's water on; a patch grows a step per
// 1 / strength seconds of water, pops after five, counts for the lab at most five in all and grows
// nothing at strength 0; the patches' stagger and the seedlings' exit time.
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/stations/CharacterCloningMachineController.h"
#include "games/plant_lab/stations/CloningMachine.h"
#include "games/plant_lab/stations/CloningSeedlingPatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::GameObject;

// A positive last turn takes 100 off the speed and a negative one adds 100, so 200 becomes 100
// after a turn of 6 and 300 after one of -6. The size of the turn does not count: -2 from rest
// gives a full 100 as well. The top speed still bounds the result, since 850 + 100 would be 950
// and ends at 900.
TEST(CloningWheel, AQuickSlideAddsAHundredDegreesPerSecondAgainstTheLastTurn) {
    struct Case {
        const char* what;
        float startSpeed;
        float lastDelta;
        bool slided;
        float speedAfter;
    };
    const Case cases[] = {
        {"a slide whose finger last turned clockwise", 200.0f, 6.0f, true, 100.0f},
        {"a slide whose finger last turned the other way", 200.0f, -6.0f, true, 300.0f},
        {"a slide at rest", 0.0f, -2.0f, true, 100.0f},
        {"a slide near the top speed is held there", 850.0f, -4.0f, true, 900.0f},
        {"a tap or a slow drag adds nothing", 200.0f, 6.0f, false, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = GameObject::Create("Wheel");
        auto wheel = go->AddComponent<CloningMachineWheel>();
        wheel->maxSpeed = 900.0f;
        // With no intro speed the wheel is at rest after Setup, so the push below brings it to
        // exactly startSpeed.
        wheel->introAngularSpeed = 0.0f;
        wheel->Setup();
        wheel->IncreaseAngularSpeed(c.startSpeed);
        // A move of no time records the finger's turn without pushing the wheel.
        wheel->ApplyFingerMove(c.lastDelta, 0.0f);
        wheel->Release(c.slided);
        EXPECT_FLOAT_EQ(wheel->GetAngularSpeed(), c.speedAfter);
        // The first row wants 100 here although the wheel had been pushed to 200, so the achieved
        // maximum is taken at the release and is not the peak before it.
        EXPECT_FLOAT_EQ(wheel->maxAngularSpeedAchieved(), c.speedAfter);
        GameObject::DestroyImmediate(go);
    }
    // The change is the first angle less the second, brought within half a turn either way: 170 -
    // (-170) = 340, and 340 - 360 = -20. Without the wrap a finger crossing the half turn would
    // count as nearly a full turn.
    EXPECT_FLOAT_EQ(CloningMachineWheel::AngleChange(170.0f, -170.0f), -20.0f) << "wrapped across the half turn";
    EXPECT_FLOAT_EQ(CloningMachineWheel::AngleChange(-170.0f, 170.0f), 20.0f);
}

TEST(CloningWheel, AFingerHeldStillBrakesAndDrainsTheTurnsWithTheSpeed) {
    auto go = GameObject::Create("Wheel");
    auto wheel = go->AddComponent<CloningMachineWheel>();
    wheel->maxSpeed = 900.0f;
    wheel->breakForce = 100.0f;
    wheel->introAngularSpeed = 0.0f;
    wheel->Setup();
    wheel->wheelSpins = 10.0f;
    wheel->ApplyFingerMove(-30.0f, 0.5f); // pushes to 30 x 0.5 x 10 = 150 degrees per second
    ASSERT_FLOAT_EQ(wheel->GetAngularSpeed(), 150.0f);
    wheel->ApplyFingerStill(0.1f);
    EXPECT_FLOAT_EQ(wheel->GetAngularSpeed(), 150.0f) << "no brake in the first 0.2 s";
    // The two waits add up to 0.25 s, past the 0.2 s of grace, and the brake then acts for this
    // call's whole 0.15 s: 100 x 0.15 = 15 off the 150. The same share, 15 / 150, goes off the
    // turns.
    wheel->ApplyFingerStill(0.15f);
    EXPECT_NEAR(wheel->GetAngularSpeed(), 135.0f, 1e-3f);
    EXPECT_NEAR(wheel->wheelSpins, 9.0f, 1e-3f) << "a tenth of the speed lost, a tenth of the turns";
    GameObject::DestroyImmediate(go);
}

TEST(CloningHose, TheTurnsFillTheOutletsInTheWheelsDirection) {
    struct Case {
        const char* what;
        float spinsForMax;
        float spins;
        std::vector<bool> covered;
        // A strength may pass 1: with the first outlet covered, its 1 joins the second's own 1 to
        // make 2. The last outlet in the filling direction has no neighbour to take its share.
        std::vector<float> strengths;
    };
    const std::vector<bool> open(5, false);
    const Case cases[] = {
        {"at rest", 200.0f, 0.0f, open, {0, 0, 0, 0, 0}},
        {"exactly 1 % of the turns: no water yet", 200.0f, 2.0f, open, {0, 0, 0, 0, 0}},
        {"past 5 % of its segment the first outlet sprays", 200.0f, 2.2f, open, {0.055f, 0, 0, 0, 0}},
        {"half way: two full outlets and half the third", 200.0f, 100.0f, open, {1, 1, 0.5f, 0, 0}},
        {"turned backwards the last outlets fill first", 200.0f, -100.0f, open, {0, 0, 0.5f, 1, 1}},
        {"a covered first outlet passes its water on",
         200.0f,
         100.0f,
         {true, false, false, false, false},
         {0, 2, 0.5f, 0, 0}},
        {"a covered last outlet loses its water", 200.0f, 200.0f, {false, false, false, false, true}, {1, 1, 1, 1, 0}},
        {"no turns for the full level pump nothing", 0.0f, 100.0f, open, {0, 0, 0, 0, 0}},
        {"a negative number of turns for the full level pumps nothing", -5.0f, 100.0f, open, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = GameObject::Create("Hose");
        auto hose = go->AddComponent<CloningMachineWateringHose>();
        hose->spinsForMaxStrength = c.spinsForMax;
        // A straight curve makes the water level equal to the share of the turns, so the rows can
        // be worked by hand: 100 of 200 turns is 0.5, times five outlets is 2.5, two full ones and
        // a half. In the same way 2.2 turns give 0.011 x 5 = 0.055.
        hose->normalizedWheelSpinsToWaterLevelCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        const auto strengths = hose->OutletStrengths(c.spins, c.covered);
        ASSERT_EQ(strengths.size(), c.strengths.size());
        for (size_t i = 0; i < strengths.size(); ++i)
            EXPECT_NEAR(strengths[i], c.strengths[i], 1e-4f) << "outlet " << i;
        GameObject::DestroyImmediate(go);
    }
}

class CloningPatches : public ::testing::Test {
protected:
    void SetUp() override {
        // The count is static and outlives a test, so it is cleared here and again in TearDown; a
        // pop in one test would otherwise shift the numbers of the next.
        SeedlingManager::SetNumberOfSeedlings(0);
        row = GameObject::Create("Patches");
        manager = row->AddComponent<CloningMachineSeedlingPatchManager>();
        // A fixed frame of 0.1 s makes the growth of a frame strength x 0.1, independent of the
        // real clock.
        manager->hooks.deltaTime = [] { return 0.1f; };
        manager->hooks.now = [] { return 0.0f; };
        for (int i = 0; i < 5; ++i) {
            auto go = GameObject::Create("Patch" + std::to_string(i));
            // This parent link is the only tie made here between a patch and the manager on the
            // row, which is expected to know all five after its Setup.
            go->transform()->SetParent(row->transform(), false);
            patches.push_back(go->AddComponent<CloningMachineSeedlingPatch>());
        }
        // The patches set up before their manager (the scene's order); no current plant: the
        // patches grow empty pivots.
        for (auto& p : patches) p->Setup();
        manager->Setup();
    }
    void TearDown() override {
        GameObject::DestroyImmediate(row);
        SeedlingManager::SetNumberOfSeedlings(0);
    }
    // Sprays patch i for that many frames of 0.1 s, each followed by the patch's tick.
    void Spray(int i, float strength, int frames) {
        for (int f = 0; f < frames; ++f) {
            manager->WaterSeedling(i, strength);
            patches[static_cast<size_t>(i)]->Tick();
        }
    }
    engine::Ref<GameObject> row;
    engine::Ref<CloningMachineSeedlingPatchManager> manager;
    std::vector<engine::Ref<CloningMachineSeedlingPatch>> patches;
};

TEST_F(CloningPatches, WaterGrowsAStepPerOneOverStrengthSecondsAndFiveStepsPop) {
    ASSERT_EQ(manager->patches().size(), 5u);
    Spray(0, 0.0f, 100);
    EXPECT_EQ(patches[0]->growLevel(), 0) << "strength 0 grows nothing";
    Spray(0, 2.5f, 5); // 0.25 a frame: past 1 on the fifth
    EXPECT_EQ(patches[0]->growLevel(), 1);
    // Four frames bring the level to exactly 1, which is not enough: a step needs more than 1. Had
    // the 0.25 left over from the first step been carried on, the fourth frame would already have
    // grown the second.
    Spray(0, 2.5f, 4);
    EXPECT_EQ(patches[0]->growLevel(), 1) << "the level starts again at 0 after a step";
    Spray(0, 2.5f, 1);
    EXPECT_EQ(patches[0]->growLevel(), 2);
    // Three more steps at five frames a step take the patch from 2 to 5.
    Spray(0, 2.5f, 15);
    EXPECT_EQ(patches[0]->growLevel(), 5);
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 1) << "counted as it pops";
    // The lab's count has already risen, but HasPopped is read only after one further tick.
    patches[0]->Tick();
    EXPECT_TRUE(patches[0]->HasPopped());
    EXPECT_FALSE(manager->AllSeedlingsPopped());
    Spray(0, 2.5f, 30);
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 1) << "watering after the pop does nothing more";
    // Once more past the lab's five: held at five.
    SeedlingManager::SetNumberOfSeedlings(5);
    // At strength 20 a frame brings 2, past the mark of 1 at once, so twelve frames are more than
    // the five steps call for. The patch still grows to the end; only the lab's count stays where
    // it is.
    Spray(1, 20.0f, 12);
    EXPECT_EQ(patches[1]->growLevel(), 5);
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 5);
    manager->WaterSeedling(7, 5.0f); // past the last patch: nothing
}

TEST_F(CloningPatches, TheStaggerAndTheExitTimeFollowTheRow) {
    // In twelfths these are 4, 1, 6, 3 and 8, so two neighbours in the row are at least a quarter
    // apart and never start together.
    const float offsets[] = {1.0f / 3.0f, 1.0f / 12.0f, 0.5f, 0.25f, 2.0f / 3.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(patches[static_cast<size_t>(i)]->startTimeOffset(), offsets[i], 1e-5f) << i;
        EXPECT_NEAR(CloningMachineSeedlingPatchManager::StartOffset(i, 5), offsets[i], 1e-5f) << i;
    }
    EXPECT_EQ(patches[0]->lookAtSign(), -1.0f);
    EXPECT_EQ(patches[4]->lookAtSign(), 1.0f);
    EXPECT_FLOAT_EQ(CloningMachineSeedlingPatchManager::StartOffset(0, 1), 1.0f) << "a single patch";
    // The base of 1 comes back even with nothing to send off; the popped seedlings after the first
    // add 0.4 apiece.
    EXPECT_FLOAT_EQ(manager->MakePoppedOutSeedlingsExit(), 1.0f) << "none popped";
    for (int i = 0; i < 5; ++i) {
        Spray(i, 20.0f, 12);
        patches[static_cast<size_t>(i)]->Tick();
    }
    ASSERT_TRUE(manager->AllSeedlingsPopped());
    EXPECT_FLOAT_EQ(manager->MakePoppedOutSeedlingsExit(), 2.6f) << "1 + 4 x 0.4";
    for (const auto& p : patches) EXPECT_TRUE(p->exiting());
}

TEST_F(CloningPatches, TheLastPopEndsTheWheelWatchingFirstAndStartsTheJoyOnTheTickAfter) {
    using State = CharacterCloningMachineController::CloningState;
    auto wheelObject = GameObject::Create("Wheel");
    auto wheel = wheelObject->AddComponent<CloningMachineWheel>();
    wheel->maxSpeed = 900.0f;
    wheel->introAngularSpeed = 0.0f;
    wheel->Setup();
    CharacterCloningMachineController plant;
    plant.wheel = wheel;
    plant.patchManager = manager;
    // The clock stands still at 100, so no change of state below can come from time passing.
    plant.hooks.now = [] { return 100.0f; };
    bool leaving = false;
    // The flag is captured by reference, so setting leaving further down reaches the controller on
    // its next tick.
    plant.isLoadingScene = [&] { return leaving; };
    plant.Setup();
    plant.Tick();
    EXPECT_FALSE(plant.stateRunning()) << "nothing wanted: no state";
    wheel->IncreaseAngularSpeed(100.0f);
    plant.Tick();
    EXPECT_EQ(plant.currentState(), State::LookingAtWheel);
    // The wheel is neither held nor ticked meanwhile, so it still has its speed when the last
    // seedling pops, and the seedlings must win over a turning wheel.
    for (int i = 0; i < 5; ++i) {
        Spray(i, 20.0f, 12);
        patches[static_cast<size_t>(i)]->Tick();
    }
    plant.Tick();
    EXPECT_EQ(plant.currentState(), State::LookingAtWheel);
    EXPECT_FALSE(plant.stateRunning()) << "ended first";
    plant.Tick();
    EXPECT_EQ(plant.currentState(), State::AllSeedlingsOut);
    EXPECT_TRUE(plant.stateRunning());
    leaving = true;
    // A change of state takes two ticks: the first ends the running state and leaves its name in
    // currentState, the second starts the new one.
    plant.Tick();
    plant.Tick();
    EXPECT_EQ(plant.currentState(), State::ExitingScene) << "leaving comes first of all";
    GameObject::DestroyImmediate(wheelObject);
}

} // namespace
} // namespace Gruvio
