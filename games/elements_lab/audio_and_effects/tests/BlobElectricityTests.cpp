// The charge of the electricity (20, drained 0.7 a second alone and 2 dragged), what ends with it,
// and the sparks of grabs and knocks.
#include "games/elements_lab/audio_and_effects/BlobElectricity.h"

#include "games/elements_lab/audio_and_effects/BlobLightning.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using Electricity = engine::testing::EngineFixture;

// The charge is 20, so it lasts 20 / 0.7 = 28.57 s alone and 20 / 2 = 10 s dragged. Each round
// builds its own creature and effect, so nothing of the first drain carries over into the second.
TEST_F(Electricity, TheChargeLastsTwentyOverTheDrainAndItsEndClearsVoltageAndTickling) {
    const struct {
        bool dragged;
        float seconds;
    } cases[] = {{false, 20.0f / 0.7f}, {true, 10.0f}};
    for (const auto& c : cases) {
        testing::EffectTestCreature creature;
        creature.status.voltage = 0.8f;
        creature.tickling = true;
        creature.dragged = c.dragged;
        creature.Install();
        auto effect = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobElectricity"));
        auto e = effect->GetComponent<BlobElectricity>();
        ASSERT_TRUE(e);
        // Three frames short of the end at 60 frames a second: 1714 - 3 = 1711 alone and 600 - 3 =
        // 597 dragged. The six frames further down then step over the end, which leaves room for
        // rounding in the summed frame times.
        const int before = static_cast<int>(c.seconds * 60.0f) - 3;
        Frames(before);
        EXPECT_TRUE(effect->activeSelf()) << c.dragged;
        EXPECT_GT(e->FlashCount(), 0) << "the first flash comes at once";
        // The voltage must not sink with the charge; it stays at 0.8 until the end sets it to 0 in
        // one go.
        EXPECT_EQ(creature.status.voltage, 0.8f);
        Frames(6);
        EXPECT_FALSE(effect->activeSelf()) << c.dragged;
        EXPECT_EQ(creature.status.voltage, 0.0f);
        EXPECT_FALSE(creature.tickling);
        // The test creature's unsubscribe erases a token from its maps, so empty maps prove that
        // the effect gave back its handlers when it switched off.
        EXPECT_TRUE(creature.normal.empty() && creature.grabs.empty()) << "handlers gone with it";
        // The effect is removed while this round's creature still exists, and the frame lets that
        // finish before the next round installs its hooks.
        engine::Object::Destroy(effect);
        Frames(1);
    }
}

// No frame runs before the first knock, so the effect has to be subscribed as soon as it is
// instantiated.
TEST_F(Electricity, KnocksFromOneHundredthUpAndGrabsSpark) {
    testing::EffectTestCreature creature;
    creature.Install();
    auto effect = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobElectricity"));
    auto e = effect->GetComponent<BlobElectricity>();
    ASSERT_EQ(e->Sparks().size(), 4u);
    const struct {
        float strength;
        engine::Vector3 pos;
        // A running total, not the sparks of this one knock: 0.009 is too weak, 0.01 gives the
        // first, a knock at the origin adds none however strong, and the last gives the second.
        int sparks;
    } knocks[] = {{0.009f, {1, 1, 0}, 0}, {0.01f, {1, 1, 0}, 1}, {5.0f, {0, 0, 0}, 1}, {1.0f, {2, 0, 0}, 2}};
    for (const auto& k : knocks) {
        creature.Knock(k.strength, {0, 1}, k.pos);
        EXPECT_EQ(e->SparksPlayed(), k.sparks) << k.strength;
    }
    // Index 1 holds the second spark, from the knock at (2, 0, 0) with its normal straight up: 0 +
    // 0.3 = 0.3. The first spark, from (1, 1, 0), would be at 1.3.
    EXPECT_FLOAT_EQ(e->Sparks()[1]->transform()->position().y, 0.3f) << "0.3 along the normal";
    for (auto& [token, grab] : creature.grabs) grab({4, 4, 0});
    EXPECT_EQ(e->SparksPlayed(), 3);
    // Each spark plays one of two sounds, so only their sum is fixed: two knocks and one grab give
    // 3.
    EXPECT_EQ(creature.Count("electricSpark1") + creature.Count("electricSpark2"), 3);
}

TEST_F(Electricity, ThunderNamesAndTheStormsEndClearsBothVoltages) {
    EXPECT_EQ(BlobLightning::ThunderSound(0), "electricSpark1");
    EXPECT_EQ(BlobLightning::ThunderSound(1), "thunder1");
    EXPECT_EQ(BlobLightning::ThunderSound(3), "thunder3");
    testing::EffectTestCreature creature;
    creature.look.shape = EffectShape::GAS;
    // Both voltages start above 0 so that the two zeros at the end show real clearing.
    creature.status.voltage = creature.status.effectVoltage = 0.5f;
    creature.Install();
    auto storm = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobGasLightning"));
    // The end is only bracketed: still on after 19 s, off after 21 s.
    Frames(19 * 60);
    EXPECT_TRUE(storm->activeSelf());
    Frames(2 * 60);
    EXPECT_FALSE(storm->activeSelf()) << "its kill timer ends it";
    EXPECT_EQ(creature.status.voltage, 0.0f);
    EXPECT_EQ(creature.status.effectVoltage, 0.0f);
}

} // namespace
} // namespace Zintra
