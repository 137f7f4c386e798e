// Breeding in the real lab entered from its tile: the lab's curve manager holds every plant's
// default curve set (its durations cached) and the plant's own set merges over it; a cross-bred
// lily saved as the current plant comes into the lab shaped by its attributes (its flower and
// leaves grown within its limits, its legs and the head that carries its face as they were),
// walking by the alga's curves blended in at its saved blend, faster by its walking speed and
// animating faster by its animation speed, speaking with the alga's voice and call at its own
// pitch, its bent leaf tips springing about their new axes; and the ordinary lily before it was
// not shaped at all.
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Gruvio {
namespace {

class BreedHosted : public PlantHostedFixture {
protected:
    // Every joint's local scale under the plant, by name.
    static std::map<std::string, engine::Vector3> JointScales(const CharacterPlant& plant) {
        std::map<std::string, engine::Vector3> out;
        std::vector<engine::Transform*> stack{plant.transform().get()};
        while (!stack.empty()) {
            auto* t = stack.back();
            stack.pop_back();
            out[t->gameObject()->name()] = t->localScale();
            for (const auto& c : t->childObjects()) stack.push_back(c->transform().get());
        }
        return out;
    }
};

TEST_F(BreedHosted, ACrossBredLilyComesIntoTheLabShapedWalkingAndSpeakingByItsAttributes) {
    // The first visit: the ordinary lily, its joints as its rig has them.
    Enter();
    auto curves = AnimationCurveManager::Instance();
    ASSERT_TRUE(curves && curves->defaultCharacterAnimationBlueprint) << "the lab's default curves";
    const auto& defaults = *curves->defaultCharacterAnimationBlueprint;
    EXPECT_GT(defaults.footRaiseCurveDuration, 0.0f) << "durations cached";
    EXPECT_FLOAT_EQ(defaults.movingVerticalOffsetDuration, defaults.movingVerticalOffset.length());
    auto lily = CurrentPlant();
    ASSERT_TRUE(lily && lily->animationCurveBlueprint());
    EXPECT_EQ(lily->animationCurveBlueprint()->footRaiseCurve.keyCount(), defaults.footRaiseCurve.keyCount())
        << "the lily walks on the default steps";
    ASSERT_TRUE(lily->animationCurveCombiner);
    EXPECT_FALSE(lily->animationCurveCombiner->overrideCurves) << "no second set for a plant of its own kind";
    EXPECT_FLOAT_EQ(lily->speedBoostModifier, 1.0f);
    const auto plain = JointScales(*lily);
    const float plainPitch = lily->voiceHolder.pitch;

    // A cross of the lily with the alga, saved as the current plant; the next visit brings it in.
    auto& data = *GameManager::Instance()->applicationDataManager;
    auto cross = std::make_shared<PlantSaveData>();
    cross->id = data.PopNextPlantId();
    cross->baseType = PlantTypeID::FlowerLily;
    cross->isCrossBred = true;
    cross->isUnlocked = true;
    auto& a = cross->crossBreedData.breedAttributes;
    a = BreedAttributesContainer{};
    a.size = 0.0f;
    a.bodySize = 0.0f;
    a.crookedness = 0.5f;
    a.blobbiness = 0.0f;
    a.headSize = 1.0f;
    a.branchiness = 1.0f;
    a.walkingSpeed = 1.0f;
    a.animationSpeed = 1.0f;
    a.plantIdCurves = PlantTypeID::AlgaeWaterMelonSnow;
    a.curveCombineValue = 0.7f;
    a.plantIdVoiceHub = PlantTypeID::AlgaeWaterMelonSnow;
    a.combinedPitchValue = 1.23f;
    cross->crossBreedData.colorSetIndex = 1;
    data.AddCrossBreedSaveData(cross);
    data.SetCurrentPlantId(cross->id);
    ASSERT_TRUE(data.SaveData());
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    Enter();

    auto bred = CurrentPlant();
    ASSERT_TRUE(bred && bred->saveData);
    ASSERT_EQ(bred->saveData->id, cross->id);
    const auto shaped = JointScales(*bred);
    for (const char* grown : {"flower_jnt_anim", "leaf_l_jnt_anim", "leaf_r_jnt_anim"}) {
        ASSERT_TRUE(plain.count(grown) && shaped.count(grown)) << grown;
        EXPECT_GT(shaped.at(grown).x, plain.at(grown).x * 1.01f) << grown << " grew";
    }
    EXPECT_LE(shaped.at("flower_jnt_anim").x, plain.at("flower_jnt_anim").x * 1.6f + 1e-4f) << "within its limit";
    for (const char* kept : {"leg_l_jnt_phys", "leg_r_jnt_phys", "body_jnt", "head_jnt_anim"})
        EXPECT_TRUE(engine::ApproximatelyEqual(shaped.at(kept), plain.at(kept))) << kept << " as it was";

    ASSERT_TRUE(bred->animationCurveCombiner);
    const auto& combiner = *bred->animationCurveCombiner;
    ASSERT_TRUE(combiner.overrideCurves) << "the alga's curves blended in";
    EXPECT_EQ(combiner.combineMode, CharacterCurveCombiner::CombineModeEnum::Blend);
    EXPECT_FLOAT_EQ(combiner.value, 0.7f);
    EXPECT_NEAR(combiner.overrideCurves->movingVerticalOffset.Evaluate(0.25f), 0.045f, 1e-4f)
        << "the alga's own higher bob";
    EXPECT_FLOAT_EQ(bred->speedBoostModifier, 1.5f) << "walking speed 1: half as fast again";
    ASSERT_TRUE(bred->characterAnimator);
    EXPECT_FLOAT_EQ(bred->characterAnimator->animationSpeedBoost, 1.2f) << "animation speed 1: a fifth faster";
    EXPECT_EQ(bred->voiceHolder.voiceHub, CharacterAudioHub::ForPlant(PlantTypeID::AlgaeWaterMelonSnow));
    // The leaf tips, bent by crookedness, spring about their new axes.
    int tips = 0;
    for (const auto& bone : bred->jiggleBones) {
        if (!bone || bone->gameObject()->name().find("tip") == std::string::npos) continue;
        ++tips;
        const auto& t = *bone->transform();
        EXPECT_TRUE(engine::ApproximatelyEqual(bone->boneFixRotation, engine::Vector3(0.0f))) << t.gameObject()->name();
        // Along the tip's rest forward, as its wake-up after the shaping noted it.
        EXPECT_LT(glm::length(bone->boneAxis - bone->_originalLocalRotation * engine::Vec3::forward), 1e-3f)
            << t.gameObject()->name();
        EXPECT_LT(glm::length(bone->boneUpAxis - bone->_originalLocalRotation * engine::Vec3::up), 1e-3f);
    }
    EXPECT_EQ(tips, 2) << "both leaf tips jiggle";
    EXPECT_FLOAT_EQ(bred->voiceHolder.pitch, 1.23f);
    EXPECT_NE(bred->voiceHolder.pitch, plainPitch);
    EXPECT_EQ(bred->voiceHolder.uniqueCall,
              GameManager::Instance()
                  ->plantManager->GetBlueprintFromPlantType(PlantTypeID::AlgaeWaterMelonSnow)
                  ->UniqueCall())
        << "the alga's call";

    // It stays shaped as it idles and walks (its clips do not undo it).
    Frames(120);
    EXPECT_GT(JointScales(*bred).at("flower_jnt_anim").x, plain.at("flower_jnt_anim").x * 1.01f);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
