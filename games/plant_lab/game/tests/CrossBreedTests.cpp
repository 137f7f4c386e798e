// The plant manager's cross-breeding and the Halloween start, over the game's real hubs and save:
// a child's attributes from its parents (the partner's scaled by the first draw and cut to
// [-1, 1], the base's added when it is itself cross-bred, the blend raised by 0.1, a flytrap base
// keeping its own voice and drawing once fewer, a partner's self-standing source id replaced and
// kept), its accessory lists (base once, partner blueprint three times, partner record twice, the
// unusable dropped, culled to five), a stored child record (id, colour midpoint, movement values
// 0.8 of the way, eye and mouth fallbacks, personality) and the Halloween start (a locked pumpkin
// unlocked and shown; an unlocked one, or none at all, left alone).
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Gruvio {
namespace {

using engine::Ref;
using Parent = PlantManager::CrossBreedParent;

// A parent of the given type whose record holds the given attributes.
Parent MakeParent(PlantTypeID type, bool crossBred, float size, float pitch = 1.0f) {
    Parent parent;
    parent.record = std::make_shared<PlantSaveData>();
    // The type and size go into both the record and the blueprint, so a test gets the same size
    // whichever of the two the parent's attributes are read from.
    parent.record->baseType = type;
    parent.record->isCrossBred = crossBred;
    parent.record->crossBreedData.breedAttributes.size = size;
    parent.blueprint = engine::MakeRef<PlantBlueprint>();
    parent.blueprint->type = type;
    parent.blueprint->breedAttributes.size = size;
    parent.voicePitch = pitch;
    return parent;
}

// Hands out the given draws in order and counts them.
struct Draws {
    std::vector<float> values;
    int taken = 0;
    // The returned function holds a pointer to this object, so the Draws must outlive it; the
    // tests keep it as a local beside the call.
    PlantManager::UniformSource Source() {
        // Past the last value the draws start over from the first, while taken goes on counting,
        // so an extra draw shows up in the count instead of reading out of range. The list must
        // not be empty, as its size is the divisor.
        return [this] { return values[static_cast<std::size_t>(taken++) % values.size()]; };
    }
};

// The first draw r1 sets the partner's scale a, from 0.5 at r1 = 0 to 2 at r1 = 1, so 0.5 gives
// 1.25 and a size of 0.3 becomes 0.375. For the cross-bred base, -0.5 * 0.5 = -0.25 is added to
// -0.9, and the sum of -1.15 is cut to -1.
TEST(LabCrossBreed, TheChildsAttributesComeFromThePartnerScaledAndTheCrossBredBaseAdded) {
    const struct {
        const char* what;
        bool baseCrossBred;
        float baseSize, partnerSize, r1, childSize;
    } cases[] = {
        {"0.8 at a = 1.25", false, 0.2f, 0.8f, 0.5f, 1.0f},
        {"0.3 at a = 1.25", false, 0.2f, 0.3f, 0.5f, 0.375f},
        {"an ordinary base adds nothing", false, 0.9f, 0.1f, 0.0f, 0.05f},
        {"a cross-bred base adds its own, cut to -1", true, -0.9f, -0.5f, 0.0f, -1.0f},
        {"a = 2 at most", false, 0.0f, 0.4f, 1.0f, 0.8f},
    };
    for (const auto& c : cases) {
        auto base = MakeParent(PlantTypeID::FlowerLily, c.baseCrossBred, c.baseSize);
        auto partner = MakeParent(PlantTypeID::AlgaeWaterMelonSnow, false, c.partnerSize);
        // The draws are used in a fixed order: the partner's scale, the choice of voice, then the
        // pitch. Only the first bears on the size, so the other two stay the same for all cases.
        Draws draws{{c.r1, 0.9f, 0.25f}};
        const auto child = PlantManager::CombineBreedAttributes(base, partner, draws.Source());
        EXPECT_NEAR(child.size, c.childSize, 1e-5f) << c.what;
        EXPECT_EQ(draws.taken, 3) << c.what;
    }
}

// The child's blend is the base's plus 0.1, held between 0.5 and 1: 0.3 gives 0.4 and is lifted to
// 0.5, 0.6 gives 0.7, and 0.95 stops at 1. The curves follow the partner whatever r2 is.
TEST(LabCrossBreed, TheChildsSourcesBlendAndVoiceFollowTheDraws) {
    const struct {
        const char* what;
        PlantTypeID baseType;
        float baseBlend, r2;
        PlantTypeID partnerCurves;
        int draws;
        PlantTypeID curves, voice;
        float blend;
    } cases[] = {
        // r2 above 0.5: the partner's voice source (its own type when it names no curves).
        {"the partner's voice", PlantTypeID::FlowerLily, 0.3f, 0.9f, PlantTypeID::None, 3,
         PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::AlgaeWaterMelonSnow, 0.5f},
        {"the partner's named voice", PlantTypeID::FlowerLily, 0.6f, 0.9f, PlantTypeID::TreeOak, 3,
         PlantTypeID::TreeOak, PlantTypeID::FlowerDaisy, 0.7f},
        // r2 at or below 0.5: the base's voice source.
        {"the base's voice", PlantTypeID::FlowerLily, 0.95f, 0.5f, PlantTypeID::None, 3,
         PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FernOstrich, 1.0f},
        // A flytrap base keeps its own type as voice and draws once fewer.
        {"a flytrap base", PlantTypeID::FlowerVenusFlytrap, 0.5f, 0.9f, PlantTypeID::None, 2,
         PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerVenusFlytrap, 0.6f},
    };
    for (const auto& c : cases) {
        auto base = MakeParent(c.baseType, false, 0.0f, 1.0f);
        // The base's blend and voice source are set in its record alone, although it is not
        // cross-bred: the expected values show that these two are read from there and not from the
        // blueprint.
        base.record->crossBreedData.breedAttributes.curveCombineValue = c.baseBlend;
        base.record->crossBreedData.breedAttributes.plantIdVoiceHub = PlantTypeID::FernOstrich;
        auto partner = MakeParent(PlantTypeID::AlgaeWaterMelonSnow, false, 0.0f, 2.0f);
        partner.blueprint->breedAttributes.plantIdCurves = c.partnerCurves;
        // The daisy is named as voice source in every case, yet it is used only when the partner
        // also names curves. With None for the curves the partner's own type is the voice.
        partner.blueprint->breedAttributes.plantIdVoiceHub = PlantTypeID::FlowerDaisy;
        Draws draws{{0.5f, c.r2, 0.25f}};
        const auto child = PlantManager::CombineBreedAttributes(base, partner, draws.Source());
        // The flytrap skips the voice draw, so the pitch is then the second draw. Changing the
        // number or order of draws shifts the values of those that follow.
        EXPECT_EQ(draws.taken, c.draws) << c.what;
        EXPECT_EQ(child.plantIdCurves, c.curves) << c.what;
        EXPECT_EQ(child.plantIdVoiceHub, c.voice) << c.what;
        EXPECT_NEAR(child.curveCombineValue, c.blend, 1e-5f) << c.what;
    }
    // The pitch: from the base's toward the partner's by the last draw.
    auto base = MakeParent(PlantTypeID::FlowerLily, false, 0.0f, 1.0f);
    auto partner = MakeParent(PlantTypeID::AlgaeWaterMelonSnow, false, 0.0f, 2.0f);
    Draws draws{{0.5f, 0.9f, 0.25f}};
    // A quarter of the way from 1 to 2: 1 + (2 - 1) * 0.25 = 1.25.
    EXPECT_NEAR(PlantManager::CombineBreedAttributes(base, partner, draws.Source()).combinedPitchValue, 1.25f, 1e-5f);
}

TEST(LabCrossBreed, APartnersSelfStandingSourceIdBecomesItsTypeAndStays) {
    for (bool crossBred : {false, true}) {
        auto base = MakeParent(PlantTypeID::FlowerLily, false, 0.0f);
        auto partner = MakeParent(PlantTypeID::AlgaeWaterMelonSnow, crossBred, 0.0f);
        // A cross-bred partner's attributes live in its record, an ordinary one's in its
        // blueprint. This must be a reference: the replaced ids are written back into that
        // container, and a copy would still hold the old ones.
        auto& own = crossBred ? partner.record->crossBreedData.breedAttributes : partner.blueprint->breedAttributes;
        own.plantIdCurves = static_cast<PlantTypeID>(700);
        own.plantIdVoiceHub = static_cast<PlantTypeID>(999);
        Draws draws{{0.5f, 0.9f, 0.25f}};
        // The 0.9 as second draw picks the partner's voice, so both of its source ids come into
        // play.
        const auto child = PlantManager::CombineBreedAttributes(base, partner, draws.Source());
        EXPECT_EQ(child.plantIdCurves, PlantTypeID::AlgaeWaterMelonSnow) << crossBred;
        EXPECT_EQ(own.plantIdCurves, PlantTypeID::AlgaeWaterMelonSnow) << "kept in the partner's own container";
        EXPECT_EQ(own.plantIdVoiceHub, PlantTypeID::AlgaeWaterMelonSnow) << crossBred;
    }
}

// The before column counts the usable entries ahead of the cull: the base's list once, the partner
// blueprint's accessory three times and the partner's list twice. The second case has 1 + 3 + 0 =
// 4 and loses nothing; in the last one the five copies of the excluded eye drop out and the base's
// single eye is left.
TEST(LabCrossBreed, AccessoryListsWeighTowardThePartnerAndHoldAtMostFive) {
    const auto blob = AccessoryID::FlowerLilyBlob, other = AccessoryID::AlgaeWaterMelonSnowBlob;
    const struct {
        const char* what;
        AttachmentPointType type;
        std::vector<AccessoryID> base, partner;
        AccessoryID partnerBlueprint;
        std::vector<AccessoryID> excludedEyes;
        std::size_t before, after;
    } cases[] = {
        // 2 + 3 + 2 = 7, two random removals.
        {"two of the base, one of the partner, the partner's own",
         AttachmentPointType::Blob,
         {blob, blob},
         {other},
         other,
         {},
         7,
         5},
        {"few enough to keep all", AttachmentPointType::Blob, {blob}, {}, other, {}, 4, 4},
        {"nothing at all", AttachmentPointType::Branch, {}, {}, AccessoryID::None, {}, 0, 0},
        // An eye the base cannot wear is dropped wherever it came from.
        {"an excluded eye",
         AttachmentPointType::Eye,
         {AccessoryID::Eye01},
         {AccessoryID::AlgaeEye01},
         AccessoryID::AlgaeEye01,
         {AccessoryID::AlgaeEye01},
         1,
         1},
    };
    for (const auto& c : cases) {
        PlantSaveData base, partner;
        base.SetAccessoriesOfType(c.base, c.type);
        partner.SetAccessoriesOfType(c.partner, c.type);
        PlantBlueprint baseBlueprint, partnerBlueprint;
        // Without excluded eyes the limiter stays null, so the other cases also cover a base
        // blueprint that has none.
        if (!c.excludedEyes.empty())
            baseBlueprint.breedConstraintLimiter = BreedConstraintsLimiterBlueprint::Excluding(c.excludedEyes, {});
        // A blueprint names one accessory per kind, so only the field of the type under test is
        // filled in.
        if (c.type == AttachmentPointType::Blob) partnerBlueprint.blobAccessory = c.partnerBlueprint;
        if (c.type == AttachmentPointType::Eye) partnerBlueprint.eyeAccessory = c.partnerBlueprint;
        std::vector<int> asked;
        // The last argument picks the entry to remove: it is given the current number of entries
        // and returns an index. Returning 0 takes the first one, which makes the result
        // repeatable, and the recorded counts show how often it was asked.
        const auto list = PlantManager::CrossBreedAccessoriesOfType(base, partner, &baseBlueprint, &partnerBlueprint,
                                                                    c.type, [&](int count) {
                                                                        asked.push_back(count);
                                                                        return 0;
                                                                    });
        EXPECT_EQ(list.size(), c.after) << c.what;
        EXPECT_EQ(asked.size(), c.before - c.after) << c.what << ": one random removal per extra entry";
        // Lists of five or fewer ask for no removal, and front() on an empty vector is undefined.
        if (!asked.empty()) {
            // The first question must come with the full list, 7 in the first case, which shows
            // that the unusable entries were dropped before the cull and not during it.
            EXPECT_EQ(asked.front(), static_cast<int>(c.before)) << c.what;
        }
        for (AccessoryID id : list)
            EXPECT_TRUE(std::find(c.excludedEyes.begin(), c.excludedEyes.end(), id) == c.excludedEyes.end()) << c.what;
    }
    // Removing from the front leaves the list's tail: the partner's copies.
    PlantSaveData base, partner;
    base.SetAccessoriesOfType({blob, blob}, AttachmentPointType::Blob);
    partner.SetAccessoriesOfType({other}, AttachmentPointType::Blob);
    PlantBlueprint b, p;
    p.blobAccessory = other;
    // The list is built as two of the base's blobs followed by 3 + 2 of the partner's. Two
    // removals at index 0 take exactly the base's, so this also fixes the order in which the
    // sources are added.
    EXPECT_EQ(PlantManager::CrossBreedAccessoriesOfType(base, partner, &b, &p, AttachmentPointType::Blob,
                                                        [](int) { return 0; }),
              std::vector<AccessoryID>(5, other));
}

class LabCrossBreedGame : public GameBundleFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base's SetUp only returns from that function; this wrapper stops
        // here as well, so no game manager is woken without its bundle.
        ASSERT_NO_FATAL_FAILURE(GameBundleFixture::SetUp());
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ASSERT_TRUE(manager && manager->plantManager && manager->applicationDataManager);
    }
    void TearDown() override {
        // The game manager's statics are cleared ahead of the bundle's teardown. An instance left
        // behind would make the next test's game manager go without loading, as any second one
        // does.
        GameManager::ClearGameManagerStaticObjects();
        GameBundleFixture::TearDown();
    }
    Parent ParentOf(PlantTypeID type, float pitch) {
        auto& data = *manager->applicationDataManager;
        // The record is the live one from the save data, so what a test writes through it is what
        // the plant manager reads. The blueprint is left null, and the plant manager has to find
        // it by type.
        return {data.GetDataForPlantId(data.GetOrCreatePlantIDForType(type)), nullptr, pitch};
    }

    Ref<GameManager> manager;
};

TEST_F(LabCrossBreedGame, ANewCrossBreedIsStoredWithItsParentsValuesMixed) {
    auto& plants = *manager->plantManager;
    auto& data = *manager->applicationDataManager;
    auto lily = ParentOf(PlantTypeID::FlowerLily, 1.1f), alga = ParentOf(PlantTypeID::AlgaeWaterMelonSnow, 1.3f);
    ASSERT_TRUE(lily.record && alga.record);
    lily.record->crossBreedData.weight = 2;
    alga.record->crossBreedData.weight = 4;
    // Only the lily's velocity is set; the z check below counts on the alga's being zero.
    lily.record->crossBreedData.maxVelocity = {1, 2, 3};
    // With None in the partner's record the child has to fall back on a blueprint's personality.
    alga.record->crossBreedData.personality = PersonalityType::None;
    alga.record->crossBreedData.eyeID = AccessoryID::AlgaeEye01;
    lily.record->crossBreedData.eyeID = AccessoryID::Eye01;
    // The lily may not wear the alga's eye: the alga blueprint's eye is tried, then the lily's own.
    auto lilyBlueprint = plants.GetBlueprintFromPlantType(PlantTypeID::FlowerLily);
    auto algaBlueprint = plants.GetBlueprintFromPlantType(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(lilyBlueprint && algaBlueprint);
    // This excludes the eye in the alga's record and the one in its blueprint, so both fall away
    // and only the lily's own is left. It has to be in place before the child is made.
    lilyBlueprint->breedConstraintLimiter =
        BreedConstraintsLimiterBlueprint::Excluding({AccessoryID::AlgaeEye01, algaBlueprint->eyeAccessory}, {});

    // Read ahead of the call, because making the child takes this id and moves the counter on by
    // one.
    const int nextId = data.sceneSaveData().nextId;
    const int id = plants.CreateNewCrossBreedFromData(lily, alga);
    EXPECT_EQ(id, nextId);
    EXPECT_EQ(data.sceneSaveData().nextId, nextId + 1);
    auto child = data.GetDataForPlantId(id);
    ASSERT_TRUE(child);
    EXPECT_EQ(data.GetIdOfLatestCrossBreed(), id);
    EXPECT_TRUE(child->isCrossBred);
    EXPECT_EQ(child->baseType, PlantTypeID::FlowerLily);
    const auto& cd = child->crossBreedData;
    // The midpoint is taken the shorter way round the ring of sets: of 12 sets, 3 and 5 give 4,
    // while 2 and 10 give 0.
    EXPECT_EQ(cd.colorSetIndex, plants.NewColorSetIndex(lily.record->crossBreedData.colorSetIndex,
                                                        alga.record->crossBreedData.colorSetIndex));
    // The child lies 0.8 of the way from base to partner: 2 + (4 - 2) * 0.8 = 3.6.
    EXPECT_FLOAT_EQ(cd.weight, 2 + (4 - 2) * 0.8f);
    // The same mix toward the alga's zero leaves a fifth of the lily's 3, which is 0.6.
    EXPECT_NEAR(cd.maxVelocity.z, 3 * 0.2f, 1e-5f);
    EXPECT_EQ(cd.eyeID, AccessoryID::Eye01) << "both of the alga's eyes excluded: the lily's own";
    EXPECT_EQ(cd.personality, algaBlueprint->personalityType) << "the partner's blueprint, never the base's";
    // No draws are handed in on this path, so the lists can differ from run to run and only their
    // upper limit can be checked. The same goes for the blend below, which has a floor of 0.5.
    EXPECT_LE(cd.blobAccessories.size(), PlantManager::kMaxCrossBreedAccessories);
    EXPECT_LE(cd.branchAccessories.size(), PlantManager::kMaxCrossBreedAccessories);
    EXPECT_GE(cd.breedAttributes.curveCombineValue, 0.5f);

    // A parent without a record makes nothing.
    Parent none;
    // The refusal comes before an id is taken: the counter still stands one past the child made
    // above.
    EXPECT_EQ(plants.CreateNewCrossBreedFromData(lily, none), -1);
    EXPECT_EQ(data.sceneSaveData().nextId, nextId + 1);
}

TEST_F(LabCrossBreedGame, TheHalloweenStartUnlocksAndShowsALockedPumpkinOnly) {
    auto& plants = *manager->plantManager;
    auto& data = *manager->applicationDataManager;
    const struct {
        const char* what;
        bool hasPumpkin, unlocked;
        bool shown;
    } cases[] = {
        {"a locked pumpkin", true, false, true},
        {"an unlocked pumpkin", true, true, false},
        {"no pumpkin at all", false, false, false},
    };
    for (const auto& c : cases) {
        // Each case starts from the default save, so a pumpkin made or unlocked in the case before
        // does not carry over.
        data.SetDefaults();
        if (c.hasPumpkin) {
            data.GetOrCreatePlantIDForType(PlantTypeID::FlowerPumpkin);
            // The lock state is set outright both ways, so the case does not depend on how a newly
            // made record starts out.
            if (c.unlocked) data.UnlockPlant(PlantTypeID::FlowerPumpkin, false);
            else data.LockPlant(PlantTypeID::FlowerPumpkin);
        }
        // Both values are taken after the pumpkin is set up and just before the check, so a later
        // difference can only come from the check itself.
        const int current = data.GetCurrentPlantId();
        const std::size_t records = data.plantSaveData().size();
        plants.HalloweenStartCheck();
        // Asks for the id without creating a record, and gives -1 when there is no pumpkin.
        // GetOrCreatePlantIDForType here would add the very record the next checks rule out.
        const int pumpkin = data.GetPlantIdForType(PlantTypeID::FlowerPumpkin);
        EXPECT_EQ(data.GetCurrentPlantId(), c.shown ? pumpkin : current) << c.what;
        EXPECT_EQ(data.plantSaveData().size(), records) << c.what << ": no plant made";
        // Only a pumpkin that exists has a record to read; the id -1 has none. The record must be
        // unlocked in both pumpkin cases, whether the check did it or it was so before.
        if (c.hasPumpkin) {
            EXPECT_TRUE(data.GetDataForPlantId(pumpkin)->isUnlocked) << c.what;
        } else {
            EXPECT_EQ(pumpkin, -1) << c.what;
        }
    }
}

} // namespace
} // namespace Gruvio
