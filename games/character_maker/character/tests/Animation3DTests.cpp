// The animation catalogue as built by its component: every entry against the catalogue's own
// table (rows, clips, fades, key counts, sounds, delays, voices), every row against the track
// rules, the rows whose tracks are given in full, and the reset and rebuild.
#include "games/character_maker/character/Animation3D.h"

#include "games/character_maker/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Dolbo;

namespace {

// Holds the built catalogue against a table written out by hand, against rules for its tracks and
// against a few rows given key by key. Build adds the component to a new object, which fills the
// static entries of Animation3D; the tests then read those entries and not the component, except
// for the sound lists it owns. RowsOf makes single rows and sets look alike, so the checks can
// loop over both. Rows are shared pointers, so one that a test has copied outlives a reset of the
// entries.
struct ExpectedRow {
    const char* clip;
    float fade;
    size_t eyeKeys;
    size_t mouthKeys;
    // The sound list's field name; "" for a silent row.
    const char* sound;
    // For a silent row this and the flag below are not read: the test then demands a delay of zero
    // and a set voice flag whatever the table says.
    float delay;
    bool voice;
};

// What one entry must hold. The rows are compared by position, so their order within a set counts
// as well.
struct ExpectedEntry {
    const char* name;
    // True when the entry is a list of rows, false when it is a single row. The number of rows
    // does not decide it: RotateReactionSmall3 is a set with one row.
    bool isSet;
    std::vector<ExpectedRow> rows;
};

// In declaration order.
const std::vector<ExpectedEntry>& ExpectedEntries() {
    // Compared with the built entries index by index, so a new entry belongs at the same position
    // here as in the declaration. The totals checked further down (83 entries, 20 sets, 63
    // singles, 114 rows) and the sound and blink counts may need to change with it.
    static const std::vector<ExpectedEntry> kEntries = {
        {"Standby", true, {{"Standby", 0.5f, 2, 0, "", 0.0f, true}, {"Standby", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseChestStart", false, {{"PoseChestStart", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseChestLoop", false, {{"PoseChestLoop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseChestStop", false, {{"PoseChestStop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmStart", false, {{"PoseLeftArmStart", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmLoop", false, {{"PoseLeftArmLoop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmStop", false, {{"PoseLeftArmStop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmStart", false, {{"PoseRightArmStart", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmLoop", false, {{"PoseRightArmLoop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmStop", false, {{"PoseRightArmStop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseHeadStart", false, {{"PoseHeadStart", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseHeadLoop", false, {{"PoseHeadLoop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseHeadStop", false, {{"PoseHeadStop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLegsStart", false, {{"PoseLegsStart", 0.8f, 0, 0, "", 0.0f, true}}},
        {"PoseLegsLoop", false, {{"PoseLegsLoop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLegsStop", false, {{"PoseLegsStop", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseHeadLoop2", false, {{"PoseHeadLoop2", 0.5f, 2, 0, "", 0.0f, true}}},
        {"PoseHeadLoop3", false, {{"PoseHeadLoop3", 0.5f, 2, 0, "", 0.0f, true}}},
        {"PoseHeadLoop4", false, {{"PoseHeadLoop4", 0.5f, 2, 0, "", 0.0f, true}}},
        {"PoseHeadLoop5", false, {{"PoseHeadLoop5", 0.5f, 2, 0, "", 0.0f, true}}},
        {"PoseHeadLoop6", false, {{"PoseHeadLoop6", 0.5f, 2, 0, "", 0.0f, true}}},
        {"PoseChestLoop2", false, {{"PoseChestLoop2", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmLoop2", false, {{"PoseLeftArmLoop2", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmLoop3", false, {{"PoseLeftArmLoop3", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLeftArmLoop4", false, {{"PoseLeftArmLoop4", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmLoop2", false, {{"PoseRightArmLoop2", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmLoop3", false, {{"PoseRightArmLoop3", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseRightArmLoop4", false, {{"PoseRightArmLoop4", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLegsLoop2", false, {{"PoseLegsLoop2", 0.5f, 0, 0, "", 0.0f, true}}},
        {"PoseLegsLoop3", false, {{"PoseLegsLoop3", 0.5f, 0, 0, "", 0.0f, true}}},
        {"Intro4_Falling",
         true,
         {{"Intro4_Falling", 0.5f, 2, 2, "", 0.0f, true},
          {"Intro4_Falling", 0.5f, 2, 2, "", 0.0f, true},
          {"Intro4_Falling", 0.5f, 2, 2, "", 0.0f, true}}},
        {"Intro5_Falling",
         true,
         {{"Intro5_Falling", 0.5f, 4, 4, "", 0.0f, true}, {"Intro5_Falling", 0.5f, 4, 4, "", 0.0f, true}}},
        {"Intro_Pointing1",
         true,
         {{"Intro_Pointing1", 0.5f, 4, 2, "", 0.0f, true}, {"Intro_Pointing1", 0.5f, 2, 2, "", 0.0f, true}}},
        {"Intro_Pointing2",
         true,
         {{"Intro_Pointing2", 0.5f, 4, 2, "", 0.0f, true}, {"Intro_Pointing2", 0.5f, 2, 2, "", 0.0f, true}}},
        {"Intro_Pointing3",
         true,
         {{"Intro_Pointing3", 0.5f, 2, 2, "", 0.0f, true},
          {"Intro_Pointing3", 0.5f, 4, 4, "", 0.0f, true},
          {"Intro_Pointing3", 0.5f, 2, 2, "", 0.0f, true}}},
        {"CharacterIdle3Breathing1",
         true,
         {{"CharacterIdle3Breathing1", 0.5f, 0, 0, "", 0.0f, true},
          {"CharacterIdle3Breathing1", 0.5f, 2, 0, "", 0.0f, true},
          {"CharacterIdle3Breathing1", 0.5f, 2, 2, "", 0.0f, true},
          {"CharacterIdle3Breathing1", 0.5f, 2, 2, "", 0.0f, true},
          {"CharacterIdle3Breathing1", 0.5f, 2, 2, "", 0.0f, true},
          {"CharacterIdle3Breathing1", 0.5f, 2, 0, "", 0.0f, true}}},
        {"CharacterIdle8Breathing2",
         false,
         {{"CharacterIdle8Breathing2", 0.5f, 4, 6, "idle8Breathing2Clip", 0.0f, true}}},
        {"CharacterIdle1Looking",
         true,
         {{"CharacterIdle1Looking", 0.5f, 8, 4, "", 0.0f, true},
          {"CharacterIdle1Looking", 0.5f, 6, 4, "", 0.0f, true},
          {"CharacterIdle1Looking", 0.5f, 6, 4, "", 0.0f, true}}},
        {"CharacterIdle2Scratch",
         true,
         {{"CharacterIdle2Scratch", 0.5f, 2, 2, "characterIdle2ScratchClip", 1.5f, false},
          {"CharacterIdle2Scratch", 0.5f, 4, 2, "characterIdle2ScratchClip", 1.5f, false},
          {"CharacterIdle2Scratch", 0.5f, 4, 2, "characterIdle2ScratchClip", 1.5f, false}}},
        {"CharacterIdle4LegScratch",
         false,
         {{"CharacterIdle4LegScratch", 0.5f, 2, 2, "characterIdle4LegScratchClip", 0.8f, false}}},
        {"CharacterIdle5Giggle", false, {{"CharacterIdle5Giggle", 0.5f, 2, 4, "idle5GiggleClip", 0.0f, true}}},
        {"CharacterIdle6WaveRHand",
         true,
         {{"CharacterIdle6WaveRHand", 0.5f, 4, 4, "", 0.0f, true},
          {"CharacterIdle6WaveRHand", 0.5f, 4, 6, "characterIdle6WaveRHandClip", 1.0f, true}}},
        {"CharacterIdle7Laugh1", false, {{"CharacterIdle7Laugh1", 0.5f, 4, 4, "idle7Laugh1Clip", 0.15f, true}}},
        {"CharacterIdle9Sneeze1", false, {{"CharacterIdle9Sneeze1", 0.5f, 2, 4, "idle9Sneeze1Clip", 0.2f, true}}},
        {"CharacterIdle10Singing1",
         false,
         {{"CharacterIdle10Singing1", 0.5f, 4, 2, "characterIdle10SingingClip", 0.0f, true}}},
        {"CharacterIdle11Dangle1",
         false,
         {{"CharacterIdle11Dangle1", 0.2f, 2, 2, "characterIdle11DangleClip", 0.3f, true}}},
        {"CharacterIdle12Looking2",
         true,
         {{"CharacterIdle12Looking2", 0.2f, 4, 2, "characterIdle12Looking2Clip1", 1.5f, true},
          {"CharacterIdle12Looking2", 0.2f, 4, 2, "characterIdle12Looking2Clip2", 1.5f, true},
          {"CharacterIdle12Looking2", 0.2f, 4, 2, "characterIdle12Looking2Clip3", 1.4f, true}}},
        {"CharacterIdle13Looking3",
         true,
         {{"CharacterIdle13Looking3", 0.2f, 4, 2, "characterIdle13Looking3Clip1", 1.4f, true},
          {"CharacterIdle13Looking3", 0.2f, 2, 2, "characterIdle13Looking3Clip2", 0.4f, true},
          {"CharacterIdle13Looking3", 0.2f, 4, 2, "characterIdle13Looking3Clip3", 0.3f, true}}},
        {"CharacterIdle14Tiger", false, {{"CharacterIdle14Tiger", 0.2f, 4, 4, "characterIdle14TigerClip", 1.0f, true}}},
        {"CharacterIdle15Boxing",
         false,
         {{"CharacterIdle15Boxing", 0.2f, 4, 4, "characterIdle15BoxingClip", 1.3f, true}}},
        {"PoseChestReaction", false, {{"PoseChestReaction", 0.5f, 4, 4, "poseChestReactionClip", 0.5f, true}}},
        {"PoseChestReaction2", false, {{"PoseChestReaction2", 0.2f, 2, 2, "poseChestReaction2Clip", 0.2f, true}}},
        {"PoseLeftArmReaction", false, {{"PoseLeftArmReaction", 0.5f, 4, 2, "poseLeftArmReactionClip", 0.7f, true}}},
        {"PoseLeftArmReaction2", false, {{"PoseLeftArmReaction2", 0.5f, 2, 2, "poseLeftArmReaction2Clip", 1.1f, true}}},
        {"PoseRightArmReaction", false, {{"PoseRightArmReaction", 0.5f, 2, 4, "poseRightArmReactionClip", 0.7f, true}}},
        {"PoseRightArmReaction2",
         false,
         {{"PoseRightArmReaction2", 0.5f, 2, 4, "poseRightArmReaction2Clip", 1.2f, true}}},
        {"PoseArmsReaction",
         true,
         {{"PoseArmsReaction1", 0.5f, 4, 4, "poseArmsReactionClip", 0.9f, true},
          {"PoseArmsReaction1", 0.5f, 4, 4, "poseArmsReactionClip", 0.9f, true}}},
        {"PoseLeftLegReaction",
         true,
         {{"PoseLeftLegReaction", 0.5f, 4, 4, "poseLeftLegReactionClip1", 0.5f, true},
          {"PoseLeftLegReaction", 0.5f, 2, 4, "poseLeftLegReactionClip2", 0.6f, true}}},
        {"PoseRightLegReaction", false, {{"PoseRightLegReaction", 0.5f, 2, 4, "poseRightLegReactionClip", 0.8f, true}}},
        {"PoseLegsReaction", false, {{"PoseLegsReaction", 0.5f, 6, 6, "", 0.0f, true}}},
        {"PoseHeadReaction", false, {{"PoseHeadReaction", 0.5f, 4, 4, "poseHeadReactionClip", 0.45f, true}}},
        {"PoseHeadReaction2", false, {{"PoseHeadReaction2", 0.2f, 2, 4, "poseHeadReaction2Clip", 1.9f, true}}},
        {"PoseReactionHopjive",
         true,
         {{"PoseReactionHopjive", 0.5f, 4, 4, "poseReactionHopjiveClip1", 1.0f, true},
          {"PoseReactionHopjive", 0.5f, 4, 4, "poseReactionHopjiveClip2", 1.0f, true}}},
        {"PoseReactionApplause", false, {{"PoseReactionApplause", 0.5f, 2, 2, "", 0.0f, true}}},
        {"RotateReactionSmall1",
         true,
         {{"RotateReactionSmall1", 0.4f, 2, 2, "rotateReactionSmall1Clip1", 0.35f, true},
          {"RotateReactionSmall1", 0.4f, 2, 2, "rotateReactionSmall1Clip2", 0.3f, true},
          {"RotateReactionSmall1", 0.4f, 2, 2, "", 0.0f, true}}},
        {"RotateReactionSmall2",
         true,
         {{"RotateReactionSmall2", 0.4f, 2, 2, "rotateReactionSmall2Clip1", 0.8f, true},
          {"RotateReactionSmall2", 0.4f, 4, 4, "rotateReactionSmall2Clip2", 0.7f, true}}},
        {"RotateReactionSmall3", true, {{"RotateReactionSmall3", 0.2f, 4, 4, "rotateReactionSmall3Clip", 1.8f, true}}},
        {"RotateReactionBig1",
         true,
         {{"RotateReactionBig1", 0.5f, 4, 4, "rotateReactionBig1Clip1", 0.2f, true},
          {"RotateReactionBig1", 0.4f, 2, 4, "rotateReactionBig1Clip2", 0.2f, true},
          {"RotateReactionBig1", 0.4f, 4, 4, "rotateReactionBig1Clip3", 0.2f, true}}},
        {"RotateReactionBig2",
         true,
         {{"RotateReactionBig2", 0.4f, 2, 4, "rotateReactionBig2Clip1", 0.6f, true},
          {"RotateReactionBig2", 0.4f, 2, 2, "rotateReactionBig2Clip2", 0.5f, true}}},
        {"Ending_Hand", false, {{"Ending_Hand", 0.2f, 2, 2, "boxEndingHandClip", 0.0f, false}}},
        {"Ending_DoubleHandWave",
         false,
         {{"Ending_DoubleHandWave", 0.2f, 4, 4, "boxEndingDoubleHandWaveClip", 0.0f, false}}},
        {"Ending_Salute", false, {{"Ending_Salute", 0.2f, 4, 4, "boxEndingSaluteClip", 0.0f, false}}},
        {"Ending_SadWave", false, {{"Ending_SadWave", 0.2f, 4, 2, "boxEndingSadWaveClip", 0.0f, false}}},
        {"Ending_HandWave", false, {{"Ending_HandWave", 0.2f, 2, 2, "boxEndingHandWaveClip", 0.0f, false}}},
        {"Ending_GrumpyHand", false, {{"Ending_GrumpyHand", 0.2f, 4, 2, "boxEndingGrumpyHandClip", 0.0f, false}}},
        {"Intro_BowHandLap", false, {{"Intro_BowHandLap", 0.2f, 0, 0, "boxIntroBowHandLapClip", 0.0f, false}}},
        {"Intro_Namaste", false, {{"Intro_Namaste", 0.2f, 0, 0, "boxIntroNamasteClip", 0.0f, false}}},
        {"Intro_BowHandSide", false, {{"Intro_BowHandSide", 0.2f, 0, 0, "boxIntroBowHandSideClip", 0.0f, false}}},
        {"Intro_StretchLegs", false, {{"Intro_StretchLegs", 0.2f, 0, 0, "boxIntroStretchLegsClip", 0.0f, false}}},
        {"Intro_StretchBody", false, {{"Intro_StretchBody", 0.2f, 0, 0, "boxIntroStretchBodyClip", 0.0f, false}}},
        {"Intro_StretchArms", false, {{"Intro_StretchArms", 0.2f, 0, 0, "boxIntroStretchArmsClip", 0.0f, false}}},
        {"Intro_WaveHand", false, {{"Intro_WaveHand", 0.2f, 0, 0, "boxIntroWaveHandClip", 0.0f, false}}},
        {"Intro_WaveFinger", false, {{"Intro_WaveFinger", 0.2f, 0, 0, "boxIntroWaveFingerClip", 0.0f, false}}},
    };
    return kEntries;
}

// Gives an entry's rows as a list of shared pointers, whichever of its two forms it has. Call it
// after Build: on emptied entries a set gives an empty list, but a single row gives a list holding
// one null pointer.
std::vector<Animations3DRow> RowsOf(const Animation3D::Entry& e) {
    // One of the two pointers is null for each entry, so set has to be tested before row is
    // followed.
    if (e.set) return *e.set;
    return {*e.row};
}

// Flattens the catalogue in declaration order, a set's rows staying together. The copies keep the
// rows alive for as long as the caller holds the list.
std::vector<Animations3DRow> AllRows() {
    std::vector<Animations3DRow> rows;
    for (const auto& e : Animation3D::Entries())
        for (auto& r : RowsOf(e)) rows.push_back(r);
    return rows;
}

class CatalogueTest : public engine::testing::EngineFixture {
protected:
    // Each call makes another object with another component, and the static entries then point to
    // the new rows. An earlier component is not destroyed, and rows that a test still holds stay
    // valid.
    Animation3D& Build() {
        auto go = engine::GameObject::Create("Character");
        // Adding the component is enough to fill the entries: the tests read them right after this
        // call, without running a frame.
        catalogue = go->AddComponent<Animation3D>();
        return *catalogue;
    }
    // The component of the latest Build, whose sound lists are the ones the current rows share.
    engine::Ref<Animation3D> catalogue;
};

TEST_F(CatalogueTest, EveryEntryHoldsItsRowsClipsFadesKeyCountsAndSounds) {
    const auto& component = Build();
    const auto entries = Animation3D::Entries();
    const auto& expected = ExpectedEntries();
    // Both sizes must hold before the loop, since one index runs through both lists.
    ASSERT_EQ(entries.size(), 83u);
    ASSERT_EQ(expected.size(), 83u);
    size_t sets = 0, rows = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].set != nullptr, expected[i].isSet);
        // Exactly one of the two pointers is set. Both null would give false and false, both set
        // true and true, and either pair fails this check.
        EXPECT_NE(entries[i].set != nullptr, entries[i].row != nullptr);
        const auto built = RowsOf(entries[i]);
        // Stops here on a mismatch, because the inner loop uses the index of a built row to read
        // the expected ones.
        ASSERT_EQ(built.size(), expected[i].rows.size());
        sets += expected[i].isSet;
        for (size_t r = 0; r < built.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const auto& row = *built[r];
            const auto& want = expected[i].rows[r];
            ++rows;
            EXPECT_EQ(row.anim3D, want.clip);
            EXPECT_FLOAT_EQ(row.fadeTime, want.fade);
            EXPECT_EQ(row.faceExprEyes.size(), want.eyeKeys);
            EXPECT_EQ(row.faceExprMouth.size(), want.mouthKeys);
            // Catalogue rows carry their audio in the shared sound list; the row's own clip list
            // and its delay stay at their empty defaults.
            EXPECT_TRUE(row.audioClips.empty());
            EXPECT_EQ(row.audioClipDelay, 0.0f);
            // Looks at the first character of the name, which is the terminating zero for a silent
            // row, so an empty name takes the other branch.
            if (*want.sound) {
                // The component's own list, shared: clips set later reach the row.
                EXPECT_EQ(row.sound.get(), component.SoundList(want.sound).get());
                // The delay and the voice flag have a meaning just for rows with a sound, which is
                // why they are compared with the table in this branch alone.
                EXPECT_FLOAT_EQ(row.soundDelay, want.delay);
                EXPECT_EQ(row.isVoiceSound, want.voice);
            } else {
                EXPECT_EQ(row.sound, nullptr);
                EXPECT_EQ(row.soundDelay, 0.0f);
                EXPECT_TRUE(row.isVoiceSound) << "a silent row keeps a new row's flag";
            }
        }
    }
    // The 20 sets hold 51 rows between them, and 51 plus the 63 single rows gives the 114 below.
    // The totals also catch a table and a catalogue that were changed in the same wrong way.
    EXPECT_EQ(sets, 20u);
    EXPECT_EQ(entries.size() - sets, 63u);
    EXPECT_EQ(rows, 114u);
    // Rows are never shared between entries.
    const auto all = AllRows();
    // Collects the row addresses. If two entries pointed to one row, the set would end up smaller
    // than 114.
    std::set<const Animations3DClass*> distinct;
    for (auto& r : all) distinct.insert(r.get());
    EXPECT_EQ(distinct.size(), 114u);
}

TEST_F(CatalogueTest, EverySoundListIsSomeRowsSoundAndClipsSetLaterReachTheRow) {
    auto& component = Build();
    // The names are in the order in which the scene sets the lists and not in the order of the
    // entries, which is why the first and the last are pinned.
    const auto names = Animation3D::SoundListNames();
    ASSERT_EQ(names.size(), 55u);
    EXPECT_EQ(names.front(), "idle5GiggleClip");
    EXPECT_EQ(names.back(), "characterIdle15BoxingClip");
    // Taken after Build, so that these rows share their lists with the component asked below.
    const auto all = AllRows();
    for (auto name : names) {
        SCOPED_TRACE(std::string(name));
        auto list = component.SoundList(name);
        ASSERT_TRUE(list);
        // Compares the pointers and not the contents. All lists are still empty here, so a
        // comparison by content would match any of them. One list may serve several rows, as the
        // three of CharacterIdle2Scratch do.
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Animations3DRow& r) { return r->sound == list; }));
    }
    // An unknown name gives null, so a misspelt field can be noticed by the caller.
    EXPECT_EQ(component.SoundList("noSuchClip"), nullptr);
    auto clip = engine::AudioClip::Create("giggle", 1, 8000, std::vector<float>(80, 0.1f));
    // The clip goes into the component's list after the row was built. It shows up in the row
    // because both hold the same list and not a copy.
    component.idle5GiggleClip->push_back(clip);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(Animation3D::CharacterIdle5Giggle->sound->size(), 1u);
    EXPECT_EQ((*Animation3D::CharacterIdle5Giggle->sound)[0], clip);
}

// Checks each track for its form, whatever its values, and then pins the blink statistics of the
// whole catalogue, so that a shifted blink time is noticed even in a row that is not written out
// anywhere in these tests.
TEST_F(CatalogueTest, EveryRowKeepsTheTrackRules) {
    Build();
    // Counted over all entries and compared after the loops. A blink counts as quick when the eye
    // opens again after 0.2 to 0.3 s.
    int blinks = 0, quickBlinks = 0;
    float longestBlink = 0;
    for (const auto& entry : Animation3D::Entries()) {
        // Kept in a local so that the rows, and the vectors which Track refers to, stay alive
        // during the checks.
        const auto rows = RowsOf(entry);
        for (size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(std::string(entry.name) + " row " + std::to_string(r));
            const auto& row = *rows[r];
            // One of a row's two tracks, held by reference. The flag tells the eyes' track from
            // the mouth's, since the rule on blinks differs.
            struct Track {
                const std::vector<Expressions>& keys;
                const std::vector<float>& times;
                bool eyes;
            };
            for (const Track& t : {Track{row.faceExprEyes, row.exprTimeEyes, true},
                                   Track{row.faceExprMouth, row.exprTimeMouth, false}}) {
                // Key k belongs to time k, so lists of different lengths would leave keys without
                // a time and make the reads below run past the end.
                ASSERT_EQ(t.keys.size(), t.times.size());
                const size_t n = t.keys.size();
                EXPECT_LE(n, 10u);
                // Keys come in pairs, an expression and a neutral. Extra neutrals are allowed as
                // long as the count stays even: CharacterIdle1Looking has three expressions and
                // five neutrals.
                EXPECT_EQ(n % 2, 0u) << "0, 2, 4, 6 or 8 keys";
                for (float time : t.times) {
                    EXPECT_GE(time, 0.0f);
                    // The latest key of the catalogue, the closing neutral of the first
                    // CharacterIdle1Looking row.
                    EXPECT_LE(time, 6.6f);
                }
                // An empty track is valid and ends here, because reading the front or back of an
                // empty vector is undefined.
                if (n == 0) continue;
                // A neutral is played as the reverse of the name before it, and the first key has
                // none before it.
                EXPECT_NE(t.keys.front(), Expressions::NEUTRAL);
                // The last stored key brings the face back, so the row does not leave an
                // expression standing.
                EXPECT_EQ(t.keys.back(), Expressions::NEUTRAL);
                for (size_t k = 0; k < n; ++k) {
                    if (t.keys[k] == Expressions::NEUTRAL) continue;
                    if (!t.eyes) {
                        EXPECT_NE(t.keys[k], Expressions::BLINK) << "blinks are the eyes' only";
                    }
                    // Searches onward in stored order and not by time. In CharacterIdle14Tiger the
                    // blink at 0.2 is stored third, and its neutral is the fourth key at 0.6, not
                    // the second at 1.9.
                    const auto next =
                        std::find(t.keys.begin() + static_cast<long>(k) + 1, t.keys.end(), Expressions::NEUTRAL);
                    // Must hold before the gap is computed, as the iterator is turned into an
                    // index for the times.
                    ASSERT_NE(next, t.keys.end()) << "key " << k << " is never brought back";
                    if (t.keys[k] == Expressions::BLINK) {
                        // For CharacterIdle3Breathing1 row 1 this is 1.9 - 1.7 = 0.2, a quick
                        // blink; for the tiger it is 0.6 - 0.2 = 0.4, which counts as a blink but
                        // not as a quick one.
                        const float gap = t.times[static_cast<size_t>(next - t.keys.begin())] - t.times[k];
                        ++blinks;
                        // The margin takes up float rounding: the difference of two stored times
                        // can land slightly below 0.2 or above 0.3. The comparison adds 1 or 0.
                        quickBlinks += gap >= 0.2f - 1e-4f && gap <= 0.3f + 1e-4f;
                        longestBlink = std::max(longestBlink, gap);
                    }
                }
            }
        }
    }
    // These numbers describe the catalogue as a whole, so adding, removing or retiming a blink
    // means counting them again.
    EXPECT_EQ(blinks, 74);
    EXPECT_EQ(quickBlinks, 60);
    // The eyes of CharacterIdle8Breathing2 close at 0.9 and open at 3.4, which gives 2.5 s.
    EXPECT_NEAR(longestBlink, 2.5f, 1e-4f);
}

// One key written as a pair, so that a case reads as expression and time side by side although the
// row stores them in two lists.
struct Key {
    Expressions e;
    float t;
};
// A row written out in full, found by the name of its entry and its position there. Two empty
// tracks state that the row has no keys at all.
struct TellingRow {
    const char* entry;
    // Position within the set, or 0 for an entry that is a single row.
    size_t row;
    std::vector<Key> eyes;
    std::vector<Key> mouth;
};

TEST_F(CatalogueTest, TheRowsGivenInFullHoldTheirTracksInStoredOrder) {
    using enum Expressions;
    // The choice covers the unusual forms: a row without keys, tracks for the eyes alone, keys at
    // 0.0, repeated neutrals, and the tiger's eyes whose later pair is stored first. Sorting the
    // keys while building would break that last case.
    const std::vector<TellingRow> cases = {
        {"CharacterIdle3Breathing1", 0, {}, {}},
        {"CharacterIdle3Breathing1", 1, {{BLINK, 1.7f}, {NEUTRAL, 1.9f}}, {}},
        {"CharacterIdle3Breathing1", 2, {{BLINK, 0.8f}, {NEUTRAL, 1.1f}}, {{PROUD, 0.2f}, {NEUTRAL, 2.3f}}},
        {"CharacterIdle3Breathing1", 3, {{BLINK, 0.4f}, {NEUTRAL, 0.6f}}, {{PLEASED, 0.5f}, {NEUTRAL, 2.3f}}},
        {"CharacterIdle3Breathing1", 4, {{HAPPY, 0.4f}, {NEUTRAL, 2.1f}}, {{HAPPY, 0.5f}, {NEUTRAL, 1.9f}}},
        {"CharacterIdle3Breathing1", 5, {{BLINK, 0.3f}, {NEUTRAL, 0.51f}}, {}},
        {"CharacterIdle8Breathing2",
         0,
         {{BLINK, 0.9f}, {NEUTRAL, 3.4f}, {BLINK, 4.8f}, {NEUTRAL, 5.0f}},
         {{SURPRISED, 0.7f}, {NEUTRAL, 1.7f}, {SURPRISED, 2.1f}, {NEUTRAL, 3.1f}, {SURPRISED, 3.9f}, {NEUTRAL, 4.8f}}},
        {"CharacterIdle1Looking",
         0,
         {{BLINK, 1.2f},
          {NEUTRAL, 1.4f},
          {BLINK, 3.3f},
          {NEUTRAL, 3.5f},
          {BLINK, 3.8f},
          {NEUTRAL, 4.0f},
          {NEUTRAL, 6.3f},
          {NEUTRAL, 6.6f}},
         {{PLEASED, 1.4f}, {NEUTRAL, 3.0f}, {PROUD, 3.8f}, {NEUTRAL, 6.6f}}},
        {"CharacterIdle14Tiger",
         0,
         {{HAPPY, 0.7f}, {NEUTRAL, 1.9f}, {BLINK, 0.2f}, {NEUTRAL, 0.6f}},
         {{PLEASED, 0.1f}, {NEUTRAL, 0.8f}, {PROUD, 1.0f}, {NEUTRAL, 2.0f}}},
        {"PoseChestReaction",
         0,
         {{BLINK, 0.1f}, {NEUTRAL, 0.3f}, {HAPPY, 2.0f}, {NEUTRAL, 3.7f}},
         {{PLEASED, 0.3f}, {NEUTRAL, 1.8f}, {HAPPY, 2.0f}, {NEUTRAL, 3.6f}}},
        {"PoseLegsReaction",
         0,
         {{SURPRISED, 0.15f}, {NEUTRAL, 1.1f}, {BLINK, 3.15f}, {NEUTRAL, 3.3f}, {HAPPY, 4.2f}, {NEUTRAL, 4.7f}},
         {{SURPRISED, 0.4f}, {NEUTRAL, 1.8f}, {PLEASED, 2.0f}, {NEUTRAL, 3.9f}, {HAPPY, 4.3f}, {NEUTRAL, 5.85f}}},
        {"Intro4_Falling", 1, {{SURPRISED, 0.0f}, {NEUTRAL, 0.8f}}, {{SURPRISED, 0.2f}, {NEUTRAL, 0.7f}}},
        {"RotateReactionSmall1", 2, {{SURPRISED, 0.0f}, {NEUTRAL, 1.45f}}, {{DISAPPOINTED, 0.2f}, {NEUTRAL, 1.6f}}},
        {"Ending_SadWave",
         0,
         {{DISAPPOINTED, 1.0f}, {NEUTRAL, 2.8f}, {SURPRISED, 3.3f}, {NEUTRAL, 4.0f}},
         {{DISAPPOINTED, 0.5f}, {NEUTRAL, 4.0f}}},
    };
    ASSERT_EQ(cases.size(), 14u);
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " row " + std::to_string(c.row));
        // The range is taken from two separate calls, so Entries has to hand out the same storage
        // each time. The names are compared as text.
        const auto it = std::find_if(Animation3D::Entries().begin(), Animation3D::Entries().end(),
                                     [&](const Animation3D::Entry& e) { return e.name == c.entry; });
        // Asserted because the iterator is followed on the next line; a misspelt name in the table
        // ends the test here.
        ASSERT_NE(it, Animation3D::Entries().end());
        const auto rows = RowsOf(*it);
        // RowsOf gives one row for a single entry, so any index but 0 stops there.
        ASSERT_LT(c.row, rows.size());
        const auto& row = *rows[c.row];
        // The length comes first, so that the loop can index both tracks. That the times are as
        // many as the keys is left to the test of the track rules.
        ASSERT_EQ(row.faceExprEyes.size(), c.eyes.size());
        for (size_t k = 0; k < c.eyes.size(); ++k) {
            EXPECT_EQ(row.faceExprEyes[k], c.eyes[k].e) << "eye key " << k;
            // Compares with a tolerance of a few float steps, so a time that was computed rather
            // than written as a literal would still match.
            EXPECT_FLOAT_EQ(row.exprTimeEyes[k], c.eyes[k].t) << "eye key " << k;
        }
        ASSERT_EQ(row.faceExprMouth.size(), c.mouth.size());
        for (size_t k = 0; k < c.mouth.size(); ++k) {
            EXPECT_EQ(row.faceExprMouth[k], c.mouth[k].e) << "mouth key " << k;
            EXPECT_FLOAT_EQ(row.exprTimeMouth[k], c.mouth[k].t) << "mouth key " << k;
        }
    }
}

TEST_F(CatalogueTest, TheClipNamesAreOnePerEntryWithTheArmsReactionsOwnName) {
    // Build is not called in this test, so the names have to come from somewhere other than the
    // built rows. The check at the end also needs the static entries to be empty when the test
    // starts.
    const auto names = Animation3D::CatalogueClipNames();
    // One name per entry and not per row, which would give 114. The rows of a set share a clip, so
    // one name covers them.
    ASSERT_EQ(names.size(), 83u);
    const auto has = [&](std::string_view n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_TRUE(has("PoseArmsReaction1"));
    // PoseArmsReaction is the name of the entry; its rows play PoseArmsReaction1. Looking up a
    // clip by the entry's name would fail for this one.
    EXPECT_FALSE(has("PoseArmsReaction"));
    EXPECT_TRUE(has("Standby"));
    EXPECT_TRUE(has("Intro_WaveFinger"));
    // Known before any build: the rig's check needs no scene.
    EXPECT_TRUE(Animation3D::PoseHeadStart == nullptr);
}

TEST_F(CatalogueTest, TheResetEmptiesEveryEntryAndARebuildMakesNewRowsLeavingHeldOnesWhole) {
    Build();
    // Copies the shared pointer, which keeps the row alive once the entry is emptied. One row is
    // held from a set and one from a single entry, because the reset treats the two forms
    // differently.
    const Animations3DRow held = Animation3D::RotateReactionSmall3.at(0);
    const Animations3DRow heldSingle = Animation3D::CharacterIdle14Tiger;
    ASSERT_EQ(Animation3D::RotateReactionSmall3.size(), 1u) << "a set of one";
    // Empties the catalogue while its component still exists, so nothing refills the entries until
    // the next Build.
    ResetStatics();
    // The list of entries itself survives the reset: each still names its slot, and just the
    // content of the slot is gone.
    for (const auto& e : Animation3D::Entries()) {
        SCOPED_TRACE(std::string(e.name));
        // A set is left as an empty list, a single entry as a null pointer. Code that plays a row
        // after a reset has to expect both.
        if (e.set) EXPECT_TRUE(e.set->empty());
        else EXPECT_EQ(*e.row, nullptr);
    }
    // The held rows still have their clip name and keys, so an animation that is using one is not
    // disturbed by the reset.
    EXPECT_EQ(held->anim3D, "RotateReactionSmall3");
    EXPECT_EQ(heldSingle->faceExprEyes.size(), 4u);

    Build();
    // The held rows are still alive, so their addresses cannot have been reused and a different
    // pointer does mean a new row.
    EXPECT_NE(Animation3D::RotateReactionSmall3.at(0), held);
    EXPECT_NE(Animation3D::CharacterIdle14Tiger, heldSingle);
    // Compares the times by value: the rebuilt row is another object with the same content.
    EXPECT_EQ(Animation3D::CharacterIdle14Tiger->exprTimeEyes, heldSingle->exprTimeEyes);
}

} // namespace
