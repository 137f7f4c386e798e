// The breeding content the game ships, read through the game's real bundle and checked against
// the real plant rigs: both plants carry their own joint changes, the shared ones and a limiter
// whose patterns all find joints on the plant; the default curve set holds its 68 curves; and the
// chart's pose hub gives both plants a main pose held from their own clip whose every path
// reaches a bone of the plant, with eye and mouth clips named after their accessories.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

// Adds nothing to the fixture; it only gives the test below its own suite name, while loading and
// unloading the bundle stay with GameBundleFixture.
class BreedContent : public GameBundleFixture {};

// The names of every object under root, root included.
std::vector<std::string> NamesUnder(engine::Transform& root) {
    // The list starts with root's own name and then takes in each child's list in turn, so a
    // parent's name stands before those of its descendants. Names that occur twice are kept twice.
    std::vector<std::string> names{root.gameObject()->name()};
    for (const auto& child : root.childObjects()) {
        auto below = NamesUnder(*child->transform());
        names.insert(names.end(), below.begin(), below.end());
    }
    return names;
}

bool SomeNameMatches(const std::vector<std::string>& names, const std::string& pattern) {
    // The search is unanchored: a pattern matches when it is found anywhere in a name, so "leg"
    // would match "left_leg_01". A malformed pattern throws std::regex_error here.
    const std::regex re(pattern);
    for (const auto& n : names)
        if (std::regex_search(n, re)) return true;
    return false;
}

TEST_F(BreedContent, BothPlantsShapeJointsTheirRigsHaveAndTheChartHasTheirPoses) {
    auto manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ASSERT_TRUE(manager->plantHub && manager->plantManager);
    auto defaults = ScopedAssets::Load<CharacterAnimationCurvesBlueprint>("DefaultCharacterAnimationCurves.asset");
    ASSERT_TRUE(defaults);
    int curves = 0;
    for (const auto& field : CharacterAnimationCurvesBlueprint::GetAllCurveFields()) {
        // A null result means the field is not a single curve; the branches below then try the two
        // grouped kinds. A single curve counts one and must have keys.
        if (auto* c = defaults->GetCurveForField(field)) {
            EXPECT_FALSE(c->keys().empty()) << field.name;
            ++curves;
        } else if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves CharacterAnimationCurvesBlueprint::*>(
                       &field.member)) {
            // A group stands for three curves in the tally, but only its overall duration is
            // checked.
            curves += 3;
            EXPECT_GT(((*defaults).*(*r)).ComputeDuration(), 0.0f) << field.name;
        } else if (auto* t =
                       std::get_if<TranslationXYZAnimationCurves CharacterAnimationCurvesBlueprint::*>(&field.member)) {
            curves += 3;
            EXPECT_GT(((*defaults).*(*t)).ComputeDuration(), 0.0f) << field.name;
        }
    }
    // The total pins the blueprint's field list: a single curve added or removed moves it by one,
    // a group by three.
    EXPECT_EQ(curves, 68);

    auto poses = ScopedAssets::Load<ChartPoseHub>("ChartPoseHub.asset");
    ASSERT_TRUE(poses);
    const struct {
        PlantTypeID type;
        const char* eye;
        const char* mouth;
    } plants[] = {{PlantTypeID::FlowerLily, "eye01", "mouth01"},
                  {PlantTypeID::AlgaeWaterMelonSnow, "algaeeye01", "mouth02"}};
    for (const auto& p : plants) {
        const std::string name(ToString(p.type));
        auto blueprint = manager->plantHub->IDToBlueprint(p.type, true);
        ASSERT_TRUE(blueprint) << name;
        ASSERT_TRUE(blueprint->sharedBreedConstraints) << name;
        ASSERT_TRUE(blueprint->breedConstraintLimiter) << name;
        EXPECT_FALSE(blueprint->breedConstraints.attributeModificables.empty()) << name;
        EXPECT_EQ(blueprint->audioHub, name);

        auto plant = manager->plantManager->MakePlant(manager->plantManager->GetPlantIdForType(p.type)).root;
        ASSERT_TRUE(plant) << name;
        // The names are taken from the plant as the manager makes it, so the patterns are held
        // against the joints the game works with.
        const auto names = NamesUnder(*plant->transform());
        std::vector<std::string> patterns;
        // The plant's own joint changes and the shared ones go into one list of patterns, since
        // both have to find joints on this same rig.
        for (const auto* list : {&blueprint->breedConstraints, &blueprint->sharedBreedConstraints->breedConstraints})
            for (const auto& m : list->attributeModificables)
                for (const auto& j : m.constraints) patterns.push_back(j.jointName);
        for (const auto& l : blueprint->breedConstraintLimiter->jointLimiters) {
            patterns.push_back(l.jointName);
            // The two reference joints are optional. An empty one is left out because an empty
            // pattern would match whatever name it is tried on and prove nothing.
            if (!l.atLeastAsHighAsJointName.empty()) patterns.push_back(l.atLeastAsHighAsJointName);
            if (!l.atLeastAsLowAsJointName.empty()) patterns.push_back(l.atLeastAsLowAsJointName);
        }
        for (const auto& pattern : patterns) EXPECT_TRUE(SomeNameMatches(names, pattern)) << name << ": " << pattern;

        auto pose = poses->GetPoseFromPlantType(p.type);
        ASSERT_TRUE(pose) << name;
        EXPECT_EQ(pose->name(), name + "_pose");
        ASSERT_TRUE(pose->pose.mainPose) << name;
        ASSERT_FALSE(pose->pose.mainPose->curves().empty()) << name << ": held from its own clip";
        // Clip paths start at the model child, not at the plant's root, so the lookups below must
        // start there too.
        auto model = plant->transform()->Find(kPlantModelChild);
        ASSERT_TRUE(model) << name;
        // An empty path stands for the model itself and needs no lookup.
        for (const auto& binding : pose->pose.mainPose->curves())
            EXPECT_TRUE(binding.path.empty() || model->Find(binding.path)) << name << ": " << binding.path;
        ASSERT_EQ(pose->pose.eyePoses.size(), 3u) << name;
        int squints = 0;
        for (const auto& eye : pose->pose.eyePoses) {
            ASSERT_TRUE(eye);
            EXPECT_NE(eye->name().find(p.eye), std::string::npos) << eye->name();
            // Squints are counted over the three eye clips and must come to exactly one, wherever
            // it stands in the list.
            squints += Pose::IsSquint(eye.get()) ? 1 : 0;
        }
        EXPECT_EQ(squints, 1) << name;
        ASSERT_TRUE(pose->pose.mouthPose) << name;
        EXPECT_NE(pose->pose.mouthPose->name().find(p.mouth), std::string::npos);
    }
}

} // namespace
} // namespace Gruvio
