// The plants' legs and bodies in the lab a child enters from the home menu's tile: the lily
// stands on its two legs, each leg on its hip bone with its knee and its foot on the lab's floor,
// its body on the body bone breathing while it idles and springing back from a shove; the seed
// packet's alga is dressed and set up the same way, its legs its own.
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Gruvio {
namespace {

class PlantLegsHosted : public pipkin_test::HostedGameFixture {
protected:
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

TEST_F(PlantLegsHosted, TheLilyAndTheAlgaStandOnTheirLegsBreatheAndSpringBack) {
    EnterGame("Gruvio");
    ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab and its plant are up";
    Frames(30);
    ASSERT_EQ(Plant()->GetPlantType(), PlantTypeID::FlowerLily);
    ExpectStandingOnItsLegs("the lily");

    // Idling, the body breathes: its bone rises and falls over the breath's 2.4 s.
    auto body = Plant()->body;
    const float restY = body->_originalLocalPos.y;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        const float y = body->transform()->localPosition().y - restY;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GT(highest - lowest, 0.004f) << "a breath";
    EXPECT_LT(highest - lowest, 0.05f);

    // A shove throws the body aside, and it comes back within a second and a half: the push keeps
    // pushing for 0.1 s, fades in over 0.15 s and drains at 20 a second.
    body->ApplyPushForce({15.0f, 0.0f, 0.0f});
    float furthest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        furthest = std::max(furthest, std::fabs(body->transform()->localPosition().x - body->_originalLocalPos.x));
    }
    EXPECT_GT(furthest, 0.02f) << "shoved";
    Frames(80);
    EXPECT_LT(std::fabs(body->transform()->localPosition().x - body->_originalLocalPos.x), 0.01f) << "back";

    // The seed packet's alga, set up afresh on legs of its own.
    auto lily = Plant();
    ASSERT_TRUE(LabController::Current()->SwapPlant());
    ASSERT_TRUE(FramesUntil([&] { return InLab() && Plant() != lily; }, 30.0));
    Frames(30);
    ASSERT_EQ(Plant()->GetPlantType(), PlantTypeID::AlgaeWaterMelonSnow);
    ExpectStandingOnItsLegs("the alga");
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
