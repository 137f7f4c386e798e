// The plants' legs and bodies in the lab a child enters from the home menu's tile: the lily
// stands on its two legs, each leg on its hip bone with its knee and its foot on the lab's floor,
// its body on the body bone; a tap on the floor walks it there a foot at a time, left and right in
// turn, each step a footstep on the floor, its body bobbing; the alga chosen on the chart is dressed
// and set up the same way in the lab the child comes back to, its legs its own.
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class PlantLegsHosted : public PlantHostedFixture {
protected:
    // A second visit: the first visit's tour is not played.
    PlantLegsHosted() { TutorialManager::skipForTesting = true; }
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool InLab() {
        auto lab = LabController::Current();
        return lab && lab->currentPlant && lab->currentPlant->isSetupExecuted;
    }
    static engine::Ref<CharacterPlant> Plant() { return LabController::Current()->currentPlant; }

    // The plant stands on its own legs: the body on the rig's body bone, a leg on each hip with
    // its knee and foot, each foot on the floor under the plant after a few frames.
    void ExpectStandingOnItsLegs(const char* what) {
        SCOPED_TRACE(what);
        auto plant = Plant();
        ASSERT_TRUE(plant->body);
        EXPECT_EQ(plant->body->gameObject()->name(), CharacterBody::kBodyBone);
        auto set = plant->legs.As<CharacterProceduralLegs>();
        ASSERT_TRUE(set) << "procedural legs, not the yellow fallback";
        ASSERT_EQ(set->legs.size(), 2u);
        EXPECT_EQ(set->_maxFootstepingLegs, 1);
        std::vector<std::string> hips;
        for (const auto& leg : set->legs) {
            ASSERT_TRUE(leg->footTransform);
            ASSERT_TRUE(leg->_kneeTransform);
            EXPECT_TRUE(leg->character == plant) << "the plant's own legs";
            hips.push_back(leg->gameObject()->name());
            EXPECT_GT(leg->legLength, 0.05f);
            EXPECT_NEAR(leg->footTransform->position().y, plant->floorInfo.point.y, 0.01f) << "on the floor";
        }
        std::sort(hips.begin(), hips.end());
        EXPECT_EQ(hips, (std::vector<std::string>{"leg_l_jnt_phys", "leg_r_jnt_phys"}));
        EXPECT_NE(set->legs[0]->legDirectionSign, set->legs[1]->legDirectionSign) << "one leg each side";
        EXPECT_FLOAT_EQ(set->legLength, std::min(set->legs[0]->legLength, set->legs[1]->legLength));
    }
};

TEST_F(PlantLegsHosted, TheLilyAndTheAlgaStandOnTheirLegsAndATapWalksTheLilyAFootAtATime) {
    EnterPastTitle();
    ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab and its plant are up";
    Frames(30);
    ASSERT_EQ(Plant()->GetPlantType(), PlantTypeID::FlowerLily);
    ExpectStandingOnItsLegs("the lily");

    // A tap on the floor to the left: the lily walks there on its legs, one foot stepping at a
    // time and each in turn, every step ending in a footstep on the floor, the body bobbing.
    auto plant = Plant();
    auto set = plant->legs.As<CharacterProceduralLegs>();
    std::vector<engine::Vector3> footsteps;
    plant->OnStep.push_back([&](const engine::Vector3& at, float) { footsteps.push_back(at); });
    const engine::Vector3 start = plant->transform()->position();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {w * 0.25f, h * 0.15f});
    Frames(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {w * 0.25f, h * 0.15f});
    size_t mostStepping = 0;
    float lowest = 1e9f, highest = -1e9f;
    // The stop: the steps that bring the feet back under the body once it stands.
    int stoppedAt = -1, lastStepAt = -1;
    size_t stepsBeforeStop = 0;
    for (int i = 0; i < 180 || (stoppedAt >= 0 && i < stoppedAt + 120); ++i) {
        const size_t before = footsteps.size();
        Frames(1);
        if (stoppedAt < 0 && i > 10 && plant->state == CharacterPlant::State::Idle) {
            stoppedAt = i;
            stepsBeforeStop = before;
        }
        if (footsteps.size() > before) lastStepAt = i;
        size_t stepping = 0;
        for (const auto& leg : set->legs) stepping += leg->doingFootstep ? 1 : 0;
        mostStepping = std::max(mostStepping, stepping);
        if (plant->state == CharacterPlant::State::Walking) {
            const float y = plant->body->transform()->localPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    EXPECT_LT(plant->transform()->position().x, start.x - 0.5f) << "it walked";
    EXPECT_EQ(mostStepping, 1u) << "one foot in the air at a time";
    ASSERT_GE(footsteps.size(), 4u) << "steps all the way";
    for (const auto& at : footsteps) EXPECT_NEAR(at.y, 0.0f, 0.02f) << "a footstep on the floor";
    int sideChanges = 0;
    for (size_t i = 1; i < footsteps.size(); ++i) {
        const float a = plant->transform()->InverseTransformPoint(footsteps[i - 1]).x;
        const float b = plant->transform()->InverseTransformPoint(footsteps[i]).x;
        sideChanges += (a < 0.0f) != (b < 0.0f) ? 1 : 0;
    }
    EXPECT_GE(sideChanges, int(footsteps.size()) / 2) << "left and right in turn, mostly";
    EXPECT_GT(highest - lowest, 0.005f) << "the body bobs as it walks";
    // Standing, at most one step more than it has legs settles its feet, all within a second.
    ASSERT_GE(stoppedAt, 0) << "it stopped";
    const size_t settling = footsteps.size() - stepsBeforeStop;
    EXPECT_LE(settling, set->legs.size() + 1);
    EXPECT_LE(lastStepAt - stoppedAt, 60 + 30) << "the last settling step starts within a second of the stop";
    RecordProperty("settling_steps", int(settling));
    RecordProperty("settling_frames", std::max(0, lastStepAt - stoppedAt));
    plant->OnStep.clear();

    // The chart's alga, set up afresh on legs of its own.
    auto lily = Plant();
    ASSERT_EQ(ChooseNextPlantOnChart(), PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(FramesUntil([&] { return InLab() && Plant() != lily; }, 30.0));
    Frames(30);
    ASSERT_EQ(Plant()->GetPlantType(), PlantTypeID::AlgaeWaterMelonSnow);
    ExpectStandingOnItsLegs("the alga");
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
