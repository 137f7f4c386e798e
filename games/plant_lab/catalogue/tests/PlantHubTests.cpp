// The catalogue: blueprints and hubs read from their authored form (members by name or number),
// lookups by type rather than by place, the next type wrapping round, the accessory rules, and the
// special cross-breed table.
#include "games/plant_lab/catalogue/AccessoryHub.h"
#include "games/plant_lab/catalogue/AnimatorMetadata.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/catalogue/CrossBreedEvolutionHub.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/catalogue/VoiceToMouthAnimationBlueprint.h"

#include "engine/anim/Animator.h"
#include "engine/core/ScriptableObject.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

using Catalogue = engine::testing::EngineFixture;

// Parses one authored object and casts it to T. A parse failure is recorded with the reader's
// message through EXPECT, because a gtest ASSERT cannot be used in a function that returns a
// value; callers that dereference the result therefore assert on it first.
template <class T>
engine::Ref<T> FromJson(const std::string& text) {
    std::string error;
    auto object = engine::ScriptableObject::FromJson(text, error);
    EXPECT_TRUE(object) << error;
    return object.template As<T>();
}

// Three plants listed out of their numbers' order, a seedling among them and an empty slot.
const char* const kHub = R"({
  "$type": "Gruvio.PlantHub",
  "_blueprints": [
    { "name": "FlowerVenusFlytrap_blueprint", "type": "FlowerVenusFlytrap", "colorSetIndex": 7,
      "breedConstraintLimiter": { "excludedEyes": ["Eye02"], "excludedMouths": [86] } },
    null,
    { "name": "SeedlingMoss_blueprint", "type": 46, "isSeedling": true },
    { "name": "SpecialMarimoSkeleton_blueprint", "type": "SpecialMarimoSkeleton", "isSpecialCrossBreed": true,
      "colorSetIndex": 1, "crossBreedA": "AlgaeMarimo", "crossBreedB": "FernSkeletonFork",
      "crossBreedData": { "colorSetIndex": 9, "eyeID": "Eye03", "breedAttributes": { "size": -0.25 } } },
    { "name": "FlowerLily_blueprint", "type": "FlowerLily", "crossBreedA": "FlowerLily", "personalityType": "Happy",
      "likedNutrients": ["Manure", "Fertilizer"], "evolutions": [ { "trigger": "Warm", "evolvesTo": "FlowerSun" } ] }
  ]
})";

// The lookups go by plant type while stepping follows the authored list order, so the fixture
// lists its types out of number order to tell the two apart.
TEST_F(Catalogue, APlantHubFindsBlueprintsByTypeAndStepsRoundItsList) {
    auto hub = FromJson<PlantHub>(kHub);
    ASSERT_TRUE(hub);
    // The null entry keeps its slot: four blueprints and one empty slot make 5. Code that walks
    // GetBlueprints() must expect null elements.
    ASSERT_EQ(hub->GetBlueprints().size(), 5u);
    EXPECT_EQ(hub->IDToBlueprint(PlantTypeID::FlowerVenusFlytrap, true)->colorSetIndex, 7);
    EXPECT_EQ(hub->IDToBlueprint(PlantTypeID::SpecialMarimoSkeleton, true)->name(), "SpecialMarimoSkeleton_blueprint");
    // Five slots, less the empty one and the seedling, leave the flytrap, the marimo and the lily.
    EXPECT_EQ(hub->GetTotalNumberOfPlants(), 3) << "the seedling is not counted";
    // The flytrap's step passes over the null slot and lands on the moss, so seedlings do take
    // part in stepping although they are left out of the total. The lily is last and wraps to the
    // first entry. OldPine is not in the list, which gives None rather than a start at the front.
    const struct {
        PlantTypeID from, next;
    } steps[] = {{PlantTypeID::FlowerVenusFlytrap, PlantTypeID::SeedlingMoss},
                 {PlantTypeID::FlowerLily, PlantTypeID::FlowerVenusFlytrap},
                 {PlantTypeID::OldPine, PlantTypeID::None}};
    for (const auto& s : steps) EXPECT_EQ(hub->GetNextPlantType(s.from), s.next) << ToString(s.from);

    // The second argument decides whether a miss is logged. The silent lookup and its zero count
    // must come before the logging one, since the errors logged there would spoil the count.
    EXPECT_FALSE(hub->IDToBlueprint(PlantTypeID::TreeOak, false));
    EXPECT_EQ(CountLogs(engine::LogType::Error, ""), 0) << "asked without logging";
    EXPECT_FALSE(hub->IDToBlueprint(PlantTypeID::TreeOak, true));
    // One failed lookup logs two separate errors, the problem and its remedy, and both carry the
    // plant's type name.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[PROBLEM] Missing blueprint for plant TreeOak"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[SOLUTION] Check why 'TreeOak' is not on PlantHub.asset."), 1);

    // With one entry the wrap leads back to the same plant, so a caller stepping through types can
    // get the type it passed in.
    auto single = engine::MakeRef<PlantHub>();
    single->GetBlueprints() = {hub->IDToBlueprint(PlantTypeID::FlowerLily, false)};
    EXPECT_EQ(single->GetNextPlantType(PlantTypeID::FlowerLily), PlantTypeID::FlowerLily);
}

TEST_F(Catalogue, ABlueprintAnswersItsAccessoryColourAndFamilyQuestions) {
    auto hub = FromJson<PlantHub>(kHub);
    auto flytrap = hub->IDToBlueprint(PlantTypeID::FlowerVenusFlytrap, false);
    // Exclusions are kept per attachment type. Eye02 is refused as an Eye yet accepted as a
    // Branch, because only the eye list names it. The mouth exclusion is authored as the number 86
    // and must read as Mouth02, which leaves Mouth03 usable.
    const struct {
        AccessoryID id;
        AttachmentPointType type;
        bool usable;
    } uses[] = {{AccessoryID::Eye02, AttachmentPointType::Eye, false},
                {AccessoryID::Eye01, AttachmentPointType::Eye, true},
                {AccessoryID::Mouth02, AttachmentPointType::Mouth, false},
                {AccessoryID::Mouth03, AttachmentPointType::Mouth, true},
                {AccessoryID::Eye02, AttachmentPointType::Branch, true},
                {AccessoryID::Mouth03, AttachmentPointType::Blob, true}};
    for (const auto& u : uses)
        EXPECT_EQ(flytrap->CanUseAccessoryOfType(u.id, u.type), u.usable)
            << ToString(u.id) << " as " << ToString(u.type);
    // The flytrap's JSON sets no accessories, so this and the mouth below come from the
    // blueprint's initial values.
    EXPECT_EQ(flytrap->eyeAccessory, AccessoryID::Eye01) << "a new blueprint's eye";
    EXPECT_EQ(flytrap->GetAccessoryOfType(AttachmentPointType::Mouth), AccessoryID::Mouth01);

    auto special = hub->IDToBlueprint(PlantTypeID::SpecialMarimoSkeleton, false);
    // The blueprint's own colorSetIndex is 1 and its crossBreedData holds 9. GetColorSetIndex()
    // picks the record's value for a special cross-breed, so reading the field directly gives a
    // different answer.
    EXPECT_EQ(special->GetColorSetIndex(), 9) << "a special cross-breed's colour set is its record's";
    EXPECT_EQ(special->crossBreedData.eyeID, AccessoryID::Eye03);
    EXPECT_FLOAT_EQ(special->crossBreedData.breedAttributes.size, -0.25f);
    // The nested record is filled member by member: size was authored as -0.25 while headSize
    // keeps its initial 0.5.
    EXPECT_FLOAT_EQ(special->crossBreedData.breedAttributes.headSize, 0.5f) << "unnamed attributes start as new";
    // For a plant with two parents the base type is the first one, crossBreedA, not crossBreedB
    // and not the plant's own type.
    EXPECT_EQ(special->GetNonCrossBreedBasePlantType(), PlantTypeID::AlgaeMarimo);

    auto lily = hub->IDToBlueprint(PlantTypeID::FlowerLily, false);
    // The lily names crossBreedA but no crossBreedB, and both are needed to count as a
    // cross-breed.
    EXPECT_FALSE(lily->IsCrossBreedEvolution()) << "only one parent set";
    EXPECT_EQ(lily->GetNonCrossBreedBasePlantType(), PlantTypeID::FlowerLily);
    EXPECT_EQ(lily->personalityType, PersonalityType::Happy);
    EXPECT_TRUE(lily->LikesNutrient(NutrientType::Fertilizer));
    EXPECT_FALSE(lily->LikesNutrient(NutrientType::Chemical));
    EXPECT_TRUE(lily->WillEvolveFromEffectType(NurtureEffectType::Warm));
    EXPECT_FALSE(lily->WillEvolveFromEffectType(NurtureEffectType::Wet));
    // The comparison covers order as well as content: two unset accessories come first, then the
    // eye, then the mouth.
    EXPECT_EQ(lily->GetAllAccessories(), (std::vector<AccessoryID>{AccessoryID::None, AccessoryID::None,
                                                                   AccessoryID::Eye01, AccessoryID::Mouth01}));
}

// The second blueprint has the same parents as the marimo in reverse order, so both rows answer
// the same pair and list order has to settle it.
TEST_F(Catalogue, TheSpecialCrossBreedTableAnswersEitherOrderAndTheFirstListedWins) {
    auto hub = FromJson<PlantHub>(kHub);
    auto second = engine::MakeRef<PlantBlueprint>();
    second->type = PlantTypeID::SpecialLilyRafflesia;
    second->crossBreedA = PlantTypeID::FernSkeletonFork;
    second->crossBreedB = PlantTypeID::AlgaeMarimo;
    // Appending puts this blueprint after the marimo, which is what makes the marimo the first
    // match in both lookups below.
    hub->GetBlueprints().push_back(second);
    CrossBreedEvolutionHub table(hub.get());
    // Six slots give two rows. The null slot, the flytrap and the moss have no parents to offer,
    // and the lily has only one.
    ASSERT_EQ(table.GetAllEvolutions().size(), 2u);
    EXPECT_EQ(table.GetResultingCrossBreedEvolutionPlantType(PlantTypeID::AlgaeMarimo, PlantTypeID::FernSkeletonFork),
              PlantTypeID::SpecialMarimoSkeleton);
    EXPECT_EQ(table.GetResultingCrossBreedEvolutionPlantType(PlantTypeID::FernSkeletonFork, PlantTypeID::AlgaeMarimo),
              PlantTypeID::SpecialMarimoSkeleton);
    EXPECT_FALSE(table.ShouldEvolve(PlantTypeID::FlowerLily, PlantTypeID::AlgaeMarimo));
    // Being either parent of a row is enough: the fern is the marimo's second parent and the new
    // blueprint's first.
    EXPECT_TRUE(table.EvolvesFromCrossBreed(PlantTypeID::FernSkeletonFork));
    // The lily names itself as crossBreedA, but without a second parent it has no row, so it is
    // not a parent here.
    EXPECT_FALSE(table.EvolvesFromCrossBreed(PlantTypeID::FlowerLily));
    // A null hub is accepted and gives an empty table.
    EXPECT_TRUE(CrossBreedEvolutionHub(nullptr).GetAllEvolutions().empty());
}

TEST_F(Catalogue, TheSmallHubsReadTheirListsAndStepInOrder) {
    auto accessories = FromJson<AccessoryHub>(R"({"$type": "Gruvio.AccessoryHub", "_blueprints": [
        {"id": "Eye01", "attachmentPointType": "Eye"}, {"id": 8, "attachmentPointType": "Mouth", "stiffness": 0.5}]})");
    ASSERT_TRUE(accessories);
    // The second entry's id was authored as the number 8 and is found as Mouth01, so names and
    // numbers meet in the same key.
    EXPECT_EQ(accessories->IDToBlueprint(AccessoryID::Mouth01)->attachmentPointType, AttachmentPointType::Mouth);
    EXPECT_FLOAT_EQ(accessories->IDToBlueprint(AccessoryID::Eye01)->stiffness, 1.0f);
    // The picks are expected in a fixed sequence, second entry and then first, so these two calls
    // cannot be swapped and another pick placed before them could change both answers.
    EXPECT_EQ(accessories->GetRandomAccessoryID(), AccessoryID::Mouth01) << "the first answer is the second";
    EXPECT_EQ(accessories->GetRandomAccessoryID(), AccessoryID::Eye01);
    EXPECT_EQ(FromJson<AccessoryHub>(R"({"$type": "Gruvio.AccessoryHub", "_blueprints": []})")->GetRandomAccessoryID(),
              AccessoryID::None);

    auto voices = FromJson<VoiceToMouthAnimationBlueprint>(R"({"$type": "Gruvio.VoiceToMouthAnimationBlueprint",
        "mapping": [{"voiceClipName": "Hello", "mouthAnimation": "MouthTalk"}, {"voiceClipName": "Hello",
        "mouthAnimation": 5}, {"voiceClipName": "Yawn", "mouthAnimation": 77}]})");
    ASSERT_TRUE(voices);
    // "Hello" is listed twice and the first entry wins, so the 5 is not returned. An animation
    // authored by name becomes its animator hash, while a number such as 77 below is passed
    // through unchanged.
    EXPECT_EQ(voices->MouthAnimationForVoice("Hello"), engine::Animator::StringToHash("MouthTalk"));
    EXPECT_EQ(voices->MouthAnimationForVoice("Yawn"), 77);
    EXPECT_EQ(voices->MouthAnimationForVoice("hello"), 0) << "names match exactly";

    // A field of the wrong kind keeps its value and says so.
    auto hub =
        FromJson<PlantHub>(R"({"$type": "Gruvio.PlantHub", "_blueprints": [{"type": "NoSuchPlant", "density": "x"}]})");
    EXPECT_EQ(hub->GetBlueprints()[0]->type, PlantTypeID::None);
    EXPECT_FLOAT_EQ(hub->GetBlueprints()[0]->density, 1.0f);
    // One warning for the unknown plant name and one for the text given as density. Neither stops
    // the rest of the hub from loading.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "keeps its value"), 2);
}

TEST_F(Catalogue, CurveSetsMergeEachCurveAndEachAxisOnItsOwn) {
    const auto& fields = CharacterAnimationCurvesBlueprint::GetAllCurveFields();
    ASSERT_EQ(fields.size(), 46u);
    // The kind's numeric value indexes this array, so the kinds must stay within 0 to 3. The
    // counts checked below add up to 44 of the 46 fields, which leaves 2 for the last kind.
    int kinds[4] = {0, 0, 0, 0};
    for (const auto& f : fields) ++kinds[static_cast<int>(f.kind)];
    EXPECT_EQ(kinds[0], 32);
    EXPECT_EQ(kinds[1], 8);
    EXPECT_EQ(kinds[2], 4);
    // The first and last names pin the ends of the table's order.
    EXPECT_STREQ(fields.front().name, "decelerationCurve");
    EXPECT_STREQ(fields.back().name, "footRaiseCurveDuration");

    // The two lines differ in slope and length so that one sample shows which was taken. At 1.5
    // the falling line gives 0.5 and the rising one 0.75; at 1 the rising line gives 0.5 and the
    // falling one about 0.67.
    const auto rise = engine::AnimationCurve::Linear(0, 0, 2, 1);
    const auto fall = engine::AnimationCurve::Linear(0, 1, 3, 0);
    CharacterAnimationCurvesBlueprint base, plant;
    base.movingVerticalOffset = rise;
    base.footRaiseCurve = rise;
    plant.footRaiseCurve = fall;
    plant.movingVerticalOffset = engine::AnimationCurve(); // no keys: the default stays
    // The base fills X and Y and the plant only X, so a merge that took the whole rotation from
    // one side would lose a curve or keep the wrong one.
    base.landingBodyRotation.rotationX = rise;
    base.landingBodyRotation.rotationY = rise;
    base.landingBodyRotation.alternateSignOnLegChangeRotationY = true;
    plant.landingBodyRotation.rotationX = fall;
    plant.landingBodyRotation.alternateSignOnLegChangeRotationX = true;
    plant.landingBodyRotation.alternateSignOnLegChangeRotationY = false; // without a curve: not taken
    auto merged = CharacterAnimationCurvesBlueprint::MergedBaseCharacterAnimationCurveBlueprint(&base, &plant);
    EXPECT_FLOAT_EQ(merged->movingVerticalOffset.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(merged->footRaiseCurve.Evaluate(1.5f), 0.5f);
    EXPECT_FLOAT_EQ(merged->landingBodyRotation.rotationX.Evaluate(1.5f), 0.5f);
    // The alternate-sign flag travels with its axis's curve: X takes both from the plant. Y keeps
    // the base's curve and its true flag, although the plant says false.
    EXPECT_TRUE(merged->landingBodyRotation.alternateSignOnLegChangeRotationX);
    EXPECT_FLOAT_EQ(merged->landingBodyRotation.rotationY.Evaluate(1), 0.5f);
    EXPECT_TRUE(merged->landingBodyRotation.alternateSignOnLegChangeRotationY);
    EXPECT_TRUE(merged->landingBodyRotation.rotationZ.keys().empty());
    EXPECT_EQ(merged->footRaiseCurveDuration, 0.0f) << "cached by the caller";
    // Durations are filled only by this call, so it has to follow the merge. Each is the curve's
    // length in time: 3 for the plant's falling line, 2 for the base's rising one.
    merged->CacheCurveLengths();
    EXPECT_FLOAT_EQ(merged->footRaiseCurveDuration, 3.0f);
    EXPECT_FLOAT_EQ(merged->movingVerticalOffsetDuration, 2.0f);

    // The authored form, through a plant blueprint.
    auto hub = FromJson<PlantHub>(R"({"$type": "Gruvio.PlantHub", "_blueprints": [{"type": "FlowerLily",
        "animationCurveBlueprint": {"footRaiseCurve": {"keys": [[0, 0], [4, 2]]},
        "flyingBodyTranslationLoop": {"translationY": {"keys": [[0, 1], [1, 3]]}, "alternateSignOnLegChangeRotationY": true}}}]})");
    // Keys are authored as time and value pairs. Halfway from (0, 0) to (4, 2) the curve reads 1,
    // and halfway from (0, 1) to (1, 3) it reads 2.
    const auto& authored = hub->GetBlueprints()[0]->animationCurveBlueprint;
    ASSERT_TRUE(authored);
    EXPECT_FLOAT_EQ(authored->footRaiseCurve.Evaluate(2), 1.0f);
    EXPECT_FLOAT_EQ(authored->flyingBodyTranslationLoop.translationY.Evaluate(0.5f), 2.0f);
    EXPECT_TRUE(authored->flyingBodyTranslationLoop.alternateSignOnLegChangeRotationY);
}

TEST_F(Catalogue, AnimatorRecordsAreFoundByTheirStatesHash) {
    // A record is identified by a name, which is hashed, or directly by nameHash. "Idle" appears
    // twice to show that the later record, with group 9, does not replace the earlier one.
    auto metadata = FromJson<AnimatorMetadata>(R"({"$type": "Gruvio.AnimatorMetadata", "animatorName": "Plant",
        "stateMetadata": [{"name": "Idle", "animGroupID": 1, "hasAutoTransition": true},
                          {"nameHash": 42, "hasInterruptTransition": true}, {"name": "Idle", "animGroupID": 9}]})");
    ASSERT_TRUE(metadata);
    ASSERT_TRUE(metadata->GetAnimatorStateMetadata("Idle"));
    EXPECT_EQ(metadata->GetAnimatorStateMetadata("Idle")->animGroupID, 1) << "the first of the hash";
    EXPECT_TRUE(metadata->GetAnimatorStateMetadata(42)->hasInterruptTransition);
    // An unknown state gives a null pointer, so callers must check before reading the record.
    EXPECT_EQ(metadata->GetAnimatorStateMetadata("Hello"), nullptr);
}

} // namespace
} // namespace Gruvio
