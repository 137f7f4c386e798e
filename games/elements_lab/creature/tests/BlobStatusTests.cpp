// The creature's status values and its rules' progress: the per-frame decay (capped, floored,
// frozen), each condition's progress, and the voltage band's strict bounds and banked time.
#include "games/elements_lab/creature/BlobEvo.h"
#include "games/elements_lab/creature/BlobEvoController.h"
#include "games/elements_lab/creature/BlobStatusData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zintra {
namespace {

TEST(BlobStatus, OneUpdateCapsAtAHundredThenCoolsEachValueByItsRate) {
    struct Case {
        float start, hot, motion, cold;
    } const cases[] = {
        {150.0f, 99.9f, 99.8f, 99.8f}, // capped first, then cooled
        {100.0f, 99.9f, 99.8f, 99.8f}, {50.0f, 49.9f, 49.8f, 49.8f},
        {0.05f, 0.0f, 0.0f, 0.0f}, // below 0.01 after the drop: 0
        {0.0f, 0.0f, 0.0f, 0.0f},  // exactly 0 stays without a subtraction
        {0.205f, 0.105f, 0.0f, 0.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f},
    };
    // One update takes 0.1 off the hotness and 0.2 off the motion and the coldness. From 0.205 the
    // hotness lands on 0.105, while the other two would land on 0.005 and so become 0. A NaN start
    // must come out as 0, or it would stay in the record through every later subtraction.
    for (const auto& c : cases) {
        BlobStatusData s;
        s.Hotness = s.Motion = s.Coldness = c.start;
        s.Voltage = 0.7f;
        s.EffectVoltage = 0.3f;
        s.Update();
        EXPECT_NEAR(s.Hotness, c.hot, 1e-4f) << c.start;
        EXPECT_NEAR(s.Motion, c.motion, 1e-4f) << c.start;
        EXPECT_NEAR(s.Coldness, c.cold, 1e-4f) << c.start;
        EXPECT_EQ(s.Voltage, 0.7f) << "the voltages only follow their writers";
        EXPECT_EQ(s.EffectVoltage, 0.3f);
    }
}

TEST(BlobStatus, AFrozenRecordHoldsItsColdAtTheFreezeLimitWhileTheRestDecays) {
    BlobStatusData s;
    s.Frozzen = true;
    s.Hotness = 10.0f;
    s.Motion = 10.0f;
    // The three values lie below, above and at some other distance from the limit, so the hold has
    // to be an assignment and not just a cap or a floor.
    for (float written : {0.0f, 95.0f, 80.0f}) {
        s.Coldness = written; // whatever the freezer writes
        s.Update();
        EXPECT_EQ(s.Coldness, BlobStatusData::FrezzLimit);
    }
    // Three updates ran in the loop: 10 - 3 * 0.1 = 9.7, and for the motion 10 - 3 * 0.2 = 9.4.
    EXPECT_NEAR(s.Hotness, 9.7f, 1e-4f);
    EXPECT_NEAR(s.Motion, 9.4f, 1e-4f);

    s.Exploded = true;
    s.Voltage = 1.0f;
    s.Reset();
    EXPECT_FALSE(s.Frozzen);
    EXPECT_FALSE(s.Exploded);
    EXPECT_EQ(s.Hotness + s.Motion + s.Coldness + s.Voltage + s.EffectVoltage, 0.0f);
}

TEST(BlobStatus, EachConditionReadsItsOwnValueOverPercentUnclamped) {
    BlobStatusData s;
    s.Hotness = 100.0f;
    s.Motion = 25.0f;
    s.Coldness = 40.0f;
    s.Voltage = 0.5f;
    struct Case {
        BlobEvoCondition condition;
        float percent, progress;
    } const cases[] = {
        {BlobEvoCondition::HEAT, 0.5f, 2.0f},   {BlobEvoCondition::HEAT, 1.0f, 1.0f},
        {BlobEvoCondition::MOTION, 0.5f, 0.5f}, {BlobEvoCondition::COLD, 0.8f, 0.5f},
        {BlobEvoCondition::OFF, 0.5f, 0.0f},    {BlobEvoCondition::VOLTAGE, 0.5f, 0.0f},
        {BlobEvoCondition::MIXING, 0.5f, 0.0f}, {BlobEvoCondition::HEAT, 0.0f, 0.0f}, // no division by 0
    };
    // Progress is the value over 100, divided by Percent: coldness 40 at 0.8 gives 0.4 / 0.8 =
    // 0.5, and hotness 100 at 0.5 gives 2, as nothing caps it. VOLTAGE yields 0 here even though
    // 0.5 volts match its percent, because it depends on time, which the controller banks.
    for (const auto& c : cases) {
        BlobEvo e;
        e.Condition = c.condition;
        e.Percent = c.percent;
        EXPECT_NEAR(e.EvaluateEvo(s), c.progress, 1e-6f) << ToString(c.condition) << " " << c.percent;
    }
    BlobEvo heat;
    heat.Condition = BlobEvoCondition::HEAT;
    heat.Percent = 0.5f;
    s.Hotness = 50.0f;
    EXPECT_FLOAT_EQ(heat.EvaluateEvo(s), 1.0f) << "HEAT 0.5 at hotness 50";
}

TEST(BlobStatus, TheVoltageBandIsStrictAndBanksTimeThatDrainsNeverBelowZero) {
    BlobEvo e;
    e.Condition = BlobEvoCondition::VOLTAGE;
    e.Percent = 0.5f;
    e.Range = 0.1f;
    e.Time = 2.0f;
    BlobStatusData s;

    // On either bound exactly: nothing gained.
    for (float v : {0.6f, 0.4f, 0.75f}) {
        // Each voltage gets its own controller, since banked time would carry over. The 120 frames
        // add up to the full two seconds of Time, so a voltage that counted as inside would show
        // clearly.
        BlobEvoController c(e);
        s.Voltage = v;
        for (int i = 0; i < 120; ++i) c.EvaluateEvo(s, 1.0f / 60.0f);
        EXPECT_EQ(c.time, 0.0f) << v;
    }

    BlobEvoController c(e);
    s.Voltage = 0.5f;
    float progress = 0.0f;
    // Four half seconds bank 2 of the 2 seconds asked for, so the progress is 2 / 2 = 1.
    for (int i = 0; i < 4; ++i) progress = c.EvaluateEvo(s, 0.5f);
    EXPECT_FLOAT_EQ(progress, 1.0f) << "two seconds inside the band";
    s.Voltage = 0.9f;
    // The bank falls from 2 to 1 second, and 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(c.EvaluateEvo(s, 1.0f), 0.5f) << "a second outside takes a second back";
    EXPECT_FLOAT_EQ(c.EvaluateEvo(s, 5.0f), 0.0f);
    EXPECT_EQ(c.time, 0.0f) << "never below 0";
    s.Voltage = 0.55f;
    // Half a second of the two gives 0.25. Had the five seconds outside left a debt of -4, this
    // gain would not show.
    EXPECT_FLOAT_EQ(c.EvaluateEvo(s, 0.5f), 0.25f);
}

} // namespace
} // namespace Zintra
