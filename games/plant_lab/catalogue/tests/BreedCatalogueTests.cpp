// The catalogue's breeding records: the per-axis curve sets read at a time and at a fraction of
// their duration, a cross's attributes combined from its two parents, the joint changes and limits
// read with every number checked, the limits encapsulated, and the chart's poses found for an eye
// and a mouth whichever plant type the search starts from.
#include "games/plant_lab/catalogue/AxisCurveSets.h"
#include "games/plant_lab/catalogue/BreedAttributesContainer.h"
#include "games/plant_lab/catalogue/BreedConstraints.h"
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"
#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"

#include "engine/core/Random.h"
#include "engine/core/ScriptableObject.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>

namespace Gruvio {
namespace {

using BreedCatalogue = engine::testing::EngineFixture;

// Exercises the breeding records with small hand-made inputs whose results can be worked out on
// paper. Assets are built from JSON text through the engine's own object reader, so the type names
// and field readers are covered along with the values. Chance is controlled in two ways: Combine
// is given a scripted list of draws, and the pose search runs under many fixed seeds. Refused
// input is checked twice, by the value that stays and by the number of warnings logged.
template <class T>
engine::Ref<T> BreedFromJson(const std::string& text) {
    std::string error;
    auto object = engine::ScriptableObject::FromJson(text, error);
    EXPECT_TRUE(object) << error;
    return object.template As<T>();
}

// Comparing by angle lets the tolerances below speak of the rotation as a whole and not of four
// separate components.
float BreedAngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) { return engine::Quat::Angle(a, b); }

TEST_F(BreedCatalogue, AxisCurveSetsReadAtATimeAndAtAFractionOfTheirDuration) {
    // x rises 0 -> 40 degrees over 2 s and is mirrored by the sign; y holds 10; z has no keys.
    BodyRotationWhileMovingAnimationCurves turn;
    // The arguments are start time, start value, end time and end value, so x gains 20 degrees a
    // second.
    turn.rotationX = engine::AnimationCurve::Linear(0, 0, 2, 40);
    turn.alternateSignOnLegChangeRotationX = true;
    turn.rotationY = engine::AnimationCurve::Linear(0, 10, 1, 10);
    EXPECT_EQ(turn._duration, -1.0f) << "not known until asked";
    const float inf = std::numeric_limits<float>::infinity();
    // Has to come before any normalised read: the cached duration is still -1 here, and the same
    // call gives another answer once it is known.
    EXPECT_LT(BreedAngleBetween(turn.Evaluate(inf, 1), engine::Quat::Euler(0, 10, 0)), 0.01f)
        << "before caching +infinity reads at 2 x -1 = -2 (x clamps to its first key)";
    // The order of the rows matters. The third is the first normalised read and caches 2 s, so
    // +infinity in a later row reads at 2 x 2 = 4, past the last key, and x gives 40. At 1 s x is
    // 20, which the sign turns into -20 or, at 0.5, into 10, while y stays 10 because its sign
    // flag is off. Fractions 1.7 and -0.3 hold at the end and start values.
    const struct {
        float t, sign;
        bool normalized;
        engine::Vector3 euler;
    } reads[] = {
        {1.0f, 1.0f, false, {20, 10, 0}}, {1.0f, -1.0f, false, {-20, 10, 0}}, {0.5f, 1.0f, true, {20, 10, 0}},
        {1.7f, 1.0f, true, {40, 10, 0}},  {-0.3f, 1.0f, true, {0, 10, 0}},    {1.0f, 0.5f, false, {10, 10, 0}},
        {inf, 1.0f, false, {40, 10, 0}},  {-inf, 1.0f, false, {0, 10, 0}},
    };
    for (const auto& r : reads) {
        const auto q = r.normalized ? turn.EvaluateNormalized(r.t, r.sign) : turn.Evaluate(r.t, r.sign);
        EXPECT_LT(BreedAngleBetween(q, engine::Quat::Euler(r.euler)), 0.01f)
            << r.t << (r.normalized ? " normalised" : "");
    }
    EXPECT_EQ(turn._duration, 2.0f) << "cached by the first normalised read";
    // The new z curve lasts 5 s, which tells the two calls apart: GetDuration returns the cached
    // 2, and ComputeDuration looks at the curves again.
    turn.SetCurves({}, {}, engine::AnimationCurve::Linear(0, 0, 5, 50));
    EXPECT_EQ(turn.GetDuration(), 2.0f) << "new curves leave the cache";
    EXPECT_EQ(turn.ComputeDuration(), 5.0f);
    EXPECT_LT(BreedAngleBetween(BodyRotationWhileMovingAnimationCurves().Evaluate(0.7f, -3.0f), engine::Quat::identity),
              1e-4f)
        << "no keys: the identity";

    TranslationXYZAnimationCurves offset;
    offset.translationY = engine::AnimationCurve::Linear(0, 0, 4, 2);
    offset.alternateSignOnLegChangeRotationY = true;
    offset.translationZ = engine::AnimationCurve::Linear(0, 1, 1, 1);
    // Halfway through 4 s y is 1, and the sign makes it -1; z keeps its 1 because only y
    // alternates.
    EXPECT_TRUE(engine::ApproximatelyEqual(offset.Evaluate(2, -1), {0, -1, 1}));
    // A quarter of 4 s is 1 s, where y is 0.5. This read also caches the 4 s that the last check
    // relies on.
    EXPECT_TRUE(engine::ApproximatelyEqual(offset.EvaluateNormalized(0.25f, 1), {0, 0.5f, 1}));
    offset.translationX = engine::AnimationCurve::Linear(0, 0, 8, 8);
    EXPECT_EQ(offset.Duration(), 8.0f) << "worked out afresh";
    // Fraction 1 still means 4 s although x now runs for 8, so x is 4 and y has reached its 2.
    EXPECT_TRUE(engine::ApproximatelyEqual(offset.EvaluateNormalized(1, 1), {4, 2, 1})) << "normalised reads cached 4";
}

// Draws handed out in order.
std::function<float()> BreedDraws(std::deque<float> values) {
    // The closure owns its copy of the values and is mutable because each call removes one. When
    // they run out it returns 0, so a list that is too short shows up as a wrong result and not as
    // a crash.
    return [values]() mutable {
        const float v = values.empty() ? 0.0f : values.front();
        if (!values.empty()) values.pop_front();
        return v;
    };
}

TEST_F(BreedCatalogue, ACrossTakesThePartnersAttributesScaledAndItsOwnWhenCrossBred) {
    // The first draw sets the factor a on the partner's size: 0.8 x 1.25 = 1, 0.3 x 1.25 = 0.375,
    // 0.25 x 2 = 0.5. The base's 0.7 leaves no trace unless the base is cross-bred; then its -0.9
    // is added to the partner's negative share, and the sum stops at -1.
    const struct {
        const char* what;
        bool baseCrossBred;
        float baseSize, partnerSize, r1;
        float childSize;
    } cases[] = {
        {"a = 1.25", false, 0.7f, 0.8f, 0.5f, 1.0f},
        {"a = 1.25, small", false, 0.7f, 0.3f, 0.5f, 0.375f},
        {"a cross-bred base adds its own, cut", true, -0.9f, -0.5f, 0.0f, -1.0f},
        {"a = 2 at the top", false, 0.0f, 0.25f, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        // The parents below hold pointers to these two, so they must outlive the Combine call.
        BreedAttributesContainer mine, theirs;
        mine.size = c.baseSize;
        theirs.size = c.partnerSize;
        BreedParent base{
            &mine, c.baseCrossBred, PlantTypeID::FlowerLily, PlantTypeID::FlowerLily, PlantTypeID::FlowerLily, 1.0f};
        BreedParent partner{&theirs,
                            false,
                            PlantTypeID::AlgaeWaterMelonSnow,
                            PlantTypeID::AlgaeWaterMelonSnow,
                            PlantTypeID::AlgaeWaterMelonSnow,
                            2.0f};
        // The draws are used in order for size, voice source and pitch. 0.9 picks the partner's
        // voice, and 0.25 moves the pitch from 1 to 1 + 0.25 x (2 - 1) = 1.25.
        const auto child = BreedAttributesContainer::Combine(base, partner, BreedDraws({c.r1, 0.9f, 0.25f}));
        EXPECT_FLOAT_EQ(child.size, c.childSize) << c.what;
        EXPECT_EQ(child.plantIdCurves, PlantTypeID::AlgaeWaterMelonSnow) << "the partner's type without a source";
        EXPECT_FLOAT_EQ(child.curveCombineValue, 0.6f) << "0.1 over the base's 0.5";
        EXPECT_EQ(child.plantIdVoiceHub, PlantTypeID::AlgaeWaterMelonSnow) << "r2 above 0.5: the partner's type";
        EXPECT_FLOAT_EQ(child.combinedPitchValue, 1.25f) << "a quarter of the way to the partner's pitch";
    }

    // A partner whose sources stand for itself (above 666) gets them replaced, and they stay; a Venus
    // flytrap base keeps its own voice and draws one number fewer.
    BreedAttributesContainer flytrap, lily;
    // Close enough to the top that the added 0.1 would give 1.05, which shows the cap.
    flytrap.curveCombineValue = 0.95f;
    lily.plantIdCurves = static_cast<PlantTypeID>(700);
    lily.plantIdVoiceHub = static_cast<PlantTypeID>(999);
    BreedParent base{&flytrap,
                     false,
                     PlantTypeID::FlowerVenusFlytrap,
                     PlantTypeID::SpecialLilyRafflesia,
                     PlantTypeID::FlowerVenusFlytrap,
                     1.0f};
    BreedParent partner{&lily, false, PlantTypeID::FlowerLily, PlantTypeID::FlowerLily, PlantTypeID::FlowerLily, 3.0f};
    // With no voice draw, the second number, 0.5, goes to the pitch: 1 + 0.5 x (3 - 1) = 2. Had a
    // voice draw been taken, the pitch would have used 0.9 and come to 2.8.
    const auto child = BreedAttributesContainer::Combine(base, partner, BreedDraws({0.0f, 0.5f, 0.9f}));
    // Looks at the parent and not at the child: Combine writes the replaced sources back through
    // the pointer it was given.
    EXPECT_EQ(lily.plantIdCurves, PlantTypeID::FlowerLily);
    EXPECT_EQ(lily.plantIdVoiceHub, PlantTypeID::FlowerLily);
    EXPECT_EQ(child.plantIdVoiceHub, PlantTypeID::SpecialLilyRafflesia) << "the base blueprint's own type";
    EXPECT_FLOAT_EQ(child.combinedPitchValue, 2.0f) << "the second draw went to the pitch";
    EXPECT_FLOAT_EQ(child.curveCombineValue, 1.0f) << "the blend stops at 1";
    // r2 at or below 0.5 takes the base's voice source.
    flytrap.plantIdVoiceHub = PlantTypeID::MossPeat;
    // The base no longer counts as a flytrap, so the voice draw is back, and 0.5 tests the
    // boundary itself.
    base.nonCrossBreedBaseType = PlantTypeID::FlowerLily;
    EXPECT_EQ(BreedAttributesContainer::Combine(base, partner, BreedDraws({0.0f, 0.5f, 0.0f})).plantIdVoiceHub,
              PlantTypeID::MossPeat);
}

TEST_F(BreedCatalogue, JointChangesAndLimitsReadWithEveryNumberChecked) {
    // The first joint is valid throughout. The second breaks a different rule in each field: a
    // number out of range, a list too short, a scale of zero, a text for a number and one bad axis
    // among three.
    auto shared = BreedFromJson<BreedConstraintsBlueprint>(R"({
      "$type": "Gruvio.BreedConstraintsBlueprint", "name": "Flowers_shared",
      "breedConstraints": { "attributeModificables": [
        { "influence": "HeadSize", "constraints": [
          { "jointName": "^head_jnt_anim$", "counterModification": true,
            "constraint": { "offsetConstraints": [0, 0.04, 0], "rotationConstraints": [0, 0, -8],
                            "minScaleModifier": 0.8, "maxScaleModifier": 1.3, "mirrorInfluence": true,
                            "maxScaleAxisAffectance": [1, 1.2, 1] } },
          { "jointName": "bad numbers",
            "constraint": { "offsetConstraints": [0, 11, 0], "rotationConstraints": [0, 400],
                            "minScaleModifier": 0, "maxScaleModifier": "big",
                            "minScaleAxisAffectance": [1, 30, 1] } },
          7 ] },
        { "influence": 12, "constraints": [] } ] } })");
    ASSERT_TRUE(shared);
    const auto& list = shared->breedConstraints.attributeModificables;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].influence, InfluenceType::HeadSize);
    ASSERT_EQ(list[0].constraints.size(), 2u) << "the entry that is not an object is left out";
    const auto& head = list[0].constraints[0];
    EXPECT_TRUE(head.counterModification);
    EXPECT_TRUE(head.constraint.mirrorInfluence);
    EXPECT_TRUE(engine::ApproximatelyEqual(head.constraint.rotationConstraints, {0, 0, -8}));
    EXPECT_FLOAT_EQ(head.constraint.maxScaleModifier, 1.3f);
    EXPECT_TRUE(engine::ApproximatelyEqual(head.constraint.maxScaleAxisAffectance, {1, 1.2f, 1}));
    // An untouched container supplies the expected defaults, so the checks hold if those defaults
    // are changed.
    const JointConstraintContainer fresh;
    const auto& bad = list[0].constraints[1].constraint;
    EXPECT_TRUE(engine::ApproximatelyEqual(bad.offsetConstraints, fresh.offsetConstraints));
    EXPECT_TRUE(engine::ApproximatelyEqual(bad.rotationConstraints, fresh.rotationConstraints));
    EXPECT_EQ(bad.minScaleModifier, 1.0f);
    EXPECT_EQ(bad.maxScaleModifier, 1.0f);
    EXPECT_TRUE(engine::ApproximatelyEqual(bad.minScaleAxisAffectance, fresh.minScaleAxisAffectance));
    EXPECT_EQ(list[1].influence, InfluenceType::Size) << "12 is no influence: it keeps its value";
    // One for the offset, the rotation, the two scale modifiers and the axis list, one for the
    // bare 7 among the constraints and one for influence 12: seven in all.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "keeps its value"), 7);
    // The pointer must be the list's own element and not a copy, so it is good only while that
    // list is left unchanged.
    EXPECT_EQ(shared->breedConstraints.GetAttributeModificationOfType(InfluenceType::HeadSize), &list[0]);
    EXPECT_EQ(shared->breedConstraints.GetAttributeModificationOfType(InfluenceType::Blobbiness), nullptr);

    auto limiter = BreedFromJson<BreedConstraintsLimiterBlueprint>(R"({
      "$type": "Gruvio.BreedConstraintsLimiterBlueprint",
      "jointLimiters": [ { "jointName": "^flower", "scaleLimits": [0.5, 1.5], "rotationLimits": [10, 360, 10],
                           "atLeastAsHighAsJointName": "^head_jnt_anim$" },
                         { "jointName": "x", "scaleLimits": [2, 1], "offsetLimits": [-1, 0, 0] } ],
      "excludedEyes": ["Eye02"], "excludedMouths": ["Mouth03", 86] })");
    ASSERT_TRUE(limiter);
    ASSERT_EQ(limiter->jointLimiters.size(), 2u);
    // The second limiter has its scale bounds reversed and a negative offset, and both fields stay
    // at their defaults.
    EXPECT_EQ(limiter->jointLimiters[1].scaleLimits, engine::Vector2(0.2f, 2.0f)) << "the larger first is refused";
    EXPECT_TRUE(engine::ApproximatelyEqual(limiter->jointLimiters[1].offsetLimits, {20, 20, 20}));
    JointConstraintLimiter joint;
    // Starts from default limits of 0.2 to 2 and takes in 0.5 to 1.5. Each bound becomes the
    // smaller of the two: 0.2 below and 1.5 above.
    joint.EncapsulateLimits(limiter->jointLimiters[0]);
    EXPECT_EQ(joint.scaleLimits, engine::Vector2(0.2f, 1.5f)) << "the looser lower bound, the tighter upper one";
    EXPECT_TRUE(engine::ApproximatelyEqual(joint.rotationLimits, {10, 360, 10}));
    EXPECT_TRUE(engine::ApproximatelyEqual(joint.offsetLimits, {20, 20, 20}));

    // A blueprint names them in place or by path; a path that does not load is logged and empty.
    PlantBlueprint lily;
    lily.Deserialize(nlohmann::json::parse(R"({ "name": "FlowerLily_blueprint", "audioHub": "FlowerLily",
      "sharedBreedConstraints": "Data/Breed/NoSuch.asset",
      "breedConstraintLimiter": { "excludedMouths": ["Mouth02"] },
      "breedConstraints": { "attributeModificables": [ { "influence": "Branchiness",
        "constraints": [ { "jointName": "leaf" } ] } ] } })"));
    EXPECT_EQ(lily.audioHub, "FlowerLily");
    EXPECT_FALSE(lily.sharedBreedConstraints);
    // The text is the one ReadBlueprintAsset logs, and the count of 1 shows the path is tried once
    // for each read.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "sharedBreedConstraints \"Data/Breed/NoSuch.asset\" does not load"),
              1);
    ASSERT_TRUE(lily.breedConstraintLimiter);
    EXPECT_FALSE(lily.CanUseAccessoryOfType(AccessoryID::Mouth02, AttachmentPointType::Mouth));
    // The same id passes for a blob, because the exclusion lists are consulted only for mouths and
    // eyes.
    EXPECT_TRUE(lily.CanUseAccessoryOfType(AccessoryID::Mouth02, AttachmentPointType::Blob));
    ASSERT_EQ(lily.breedConstraints.attributeModificables.size(), 1u);
    EXPECT_EQ(lily.breedConstraints.attributeModificables[0].constraints[0].jointName, "leaf");
}

// Eye clips of a pose, named as given.
nlohmann::json PoseEntry(const char* type, std::initializer_list<const char*> eyes, const char* mouth) {
    // Builds one hub entry whose clips carry nothing but names, which are what the searches below
    // go by.
    nlohmann::json pose = {{"mainPose", {{"name", std::string(type) + "_main"}}},
                           {"eyePoses", nlohmann::json::array()}};
    for (const char* e : eyes) pose["eyePoses"].push_back({{"name", e}});
    // A null mouth leaves the key out altogether instead of writing an empty one.
    if (mouth) pose["mouthPose"] = {{"name", mouth}};
    return {{"name", std::string(type) + "_pose"}, {"plantType", type}, {"pose", pose}};
}

TEST_F(BreedCatalogue, ChartPosesAreFoundForAnEyeAndAMouthFromAnyStart) {
    nlohmann::json hub = {{"$type", "Gruvio.ChartPoseHub"}, {"_blueprints", nlohmann::json::array()}};
    auto& list = hub["_blueprints"];
    // The moss's first eye clip lacks "eye02": never the answer, though a later clip has it all.
    list.push_back(PoseEntry("MossPeat", {"Moss_eye01_happy", "Moss_eye02_happy"}, "Moss_mouth02_angry"));
    list.push_back(PoseEntry("FlowerLily", {"Lily_Eye02_sleepy", "Lily_eye02_happy_squint"}, "Lily_mouth02_happy"));
    list.push_back(PoseEntry("TreeOak", {"Oak_eye02_sleepy"}, "Oak_mouth02_sleepy"));
    // An empty slot in the list, which the searches have to step over; it still counts towards the
    // four blueprints.
    list.push_back(nullptr);
    auto poses = BreedFromJson<ChartPoseHub>(hub.dump());
    ASSERT_TRUE(poses);
    ASSERT_EQ(poses->GetBlueprints().size(), 4u);
    EXPECT_EQ(poses->GetPoseFromPlantType(PlantTypeID::TreeOak)->name(), "TreeOak_pose");
    EXPECT_FALSE(poses->GetPoseFromPlantType(PlantTypeID::FernAutumn));
    // The lily's two eye clips differ in that only the second has "squint" in its name.
    EXPECT_TRUE(Pose::IsSquint(poses->GetPoseFromPlantType(PlantTypeID::FlowerLily)->pose.eyePoses[1].get()));
    EXPECT_FALSE(Pose::IsSquint(poses->GetPoseFromPlantType(PlantTypeID::FlowerLily)->pose.eyePoses[0].get()));

    // Eye01 with Happy can only be the moss's first clip, and no clip is named for Eye05, so that
    // search must find nothing.
    const struct {
        AccessoryID eye;
        PersonalityType personality;
        PlantTypeID found; // None: several may be the fallback; only "not the moss" is checked
    } eyes[] = {
        {AccessoryID::Eye02, PersonalityType::Happy, PlantTypeID::FlowerLily},
        {AccessoryID::Eye02, PersonalityType::None, PlantTypeID::None},
        {AccessoryID::Eye01, PersonalityType::Happy, PlantTypeID::MossPeat},
        {AccessoryID::Eye05, PersonalityType::Happy, PlantTypeID::None},
    };
    // The search starts at a random place, so one seed could pass by luck. Forty fixed seeds vary
    // the start and still repeat exactly from run to run.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        for (const auto& e : eyes) {
            auto found = poses->FindPoseForEyeID(e.eye, e.personality);
            if (e.eye == AccessoryID::Eye05) {
                EXPECT_FALSE(found);
                continue;
            }
            // Stops the test here on a miss, since the next lines read through the result.
            ASSERT_TRUE(found) << ToString(e.eye) << " from seed " << seed;
            if (e.found != PlantTypeID::None) EXPECT_EQ(found->plantType, e.found) << seed;
            else EXPECT_NE(found->plantType, PlantTypeID::MossPeat) << seed;
        }
        // "sleepy" with no personality: the lily's first clip, or the oak's, never the moss.
        EXPECT_EQ(poses->FindPoseForMouthID(AccessoryID::Mouth02, PersonalityType::Happy)->plantType,
                  PlantTypeID::FlowerLily);
        // Grumpy is answered by "Moss_mouth02_angry", so a personality's word in a clip name need
        // not be the member's own name.
        EXPECT_EQ(poses->FindPoseForMouthID(AccessoryID::Mouth02, PersonalityType::Grumpy)->plantType,
                  PlantTypeID::MossPeat);
        // All the mouth clips are numbered 02, so a search for Mouth01 comes back empty from any
        // start.
        EXPECT_FALSE(poses->FindPoseForMouthID(AccessoryID::Mouth01, PersonalityType::Happy));
    }
}

} // namespace
} // namespace Gruvio
