// The moss from the game's real content (the built "gruvio" bundle, its hub and its template):
// MossHypnum stands in the hub as a moss, its template dressed with the moss's creeping and eyes
// instead of legs (its seven joints in order, two eyes with their pupils), and, set up with the
// plants' default curves on a curve manager as the lab holds them, it creeps along its walk with its arch below half
// its length.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/character/CharacterMoss.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/MossEyes.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Gruvio {
namespace {

class MossContentTest : public GameBundleFixture {};

TEST_F(MossContentTest, TheHubsMossCreepsOnItsJointsWithItsEyes) {
    RegisterCharacter();
    // The scene's curve manager with the plants' default curves, as the lab holds them.
    auto curves = engine::GameObject::Create("Managers")->AddComponent<AnimationCurveManager>();
    curves->defaultCharacterAnimationBlueprint =
        ScopedAssets::Load<CharacterAnimationCurvesBlueprint>("DefaultCharacterAnimationCurves.asset");
    ASSERT_TRUE(curves->defaultCharacterAnimationBlueprint);
    curves->defaultCharacterAnimationBlueprint->CacheCurveLengths();
    auto manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ASSERT_TRUE(manager->plantHub);
    auto blueprint = manager->plantHub->IDToBlueprint(PlantTypeID::MossHypnum, false);
    ASSERT_TRUE(blueprint) << "the moss is in the hub";
    EXPECT_EQ(blueprint->group, PlantGroupID::Moss);

    auto plant = manager->plantManager->InstantiatePlant<CharacterPlant>(PlantTypeID::MossHypnum);
    ASSERT_TRUE(plant);
    ASSERT_EQ(plant->GetPlantType(), PlantTypeID::MossHypnum);
    auto moss = plant->GetCharacterSubcomponent<CharacterMoss>();
    auto eyes = plant->GetCharacterSubcomponent<MossEyes>();
    ASSERT_TRUE(moss) << "the moss creeps instead of walking";
    ASSERT_TRUE(eyes);
    ASSERT_EQ(moss->joints.size(), 7u);
    ASSERT_EQ(eyes->eyes.size(), 2u);
    for (const auto& eye : eyes->eyes) EXPECT_TRUE(eye.pupilTransform) << "each eye turns its pupil";
    ASSERT_TRUE(eyes->basePivotTransform);

    plant->Setup();
    ASSERT_TRUE(plant->legs.As<CharacterMoss>()) << "the moss is the plant's leg set";
    ASSERT_FALSE(moss->IsInert());
    for (size_t i = 1; i < moss->joints.size(); ++i)
        EXPECT_LT(moss->joints[i - 1].transform->localPosition().x, moss->joints[i].transform->localPosition().x)
            << "left to right";
    EXPECT_GT(moss->_length, 0.3f);

    const float startX = plant->transform()->position().x;
    float highest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        plant->state = CharacterPlant::State::Walking;
        plant->speed = plant->maxSpeed; // at its top speed: the highest, quickest arches
        plant->velocity = plant->smoothVelocity = {plant->maxSpeed, 0.0f, 0.0f};
        Frames(1);
        moss->Tick();
        eyes->Tick();
        highest = std::max(highest, moss->_currentHeight);
    }
    EXPECT_GT(highest, 0.01f) << "it arches";
    EXPECT_LT(highest, 0.5f * moss->_length);
    EXPECT_GT(plant->transform()->position().x, startX + 0.03f) << "it creeps along its walk";
    EXPECT_TRUE(std::isfinite(eyes->lookAtTarget.x));
}

} // namespace
} // namespace Gruvio
