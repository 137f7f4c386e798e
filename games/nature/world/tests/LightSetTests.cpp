// The light sets' table: the game's own authored table as the bundle holds it, and damaged tables
// refused whole with a logged reason and the built-in day in their place.
#include "games/nature/world/LightSet.h"

#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

// The parser's cases need only text, so they run on the plain engine fixture; loading the authored
// table needs the bundle fixture below.
class FeldraLightSets : public engine::testing::EngineFixture {};
class FeldraAuthoredLightSets : public testing::FeldraBundleFixture {};

TEST_F(FeldraAuthoredLightSets, TheAuthoredDayInTheBundleRunsThroughDayDuskNightAndDawn) {
    LightSetTableRead read;
    read.sets = LightSetTable::Load();
    // A failed load also returns four sets in the same order, as the end of this test shows. Only
    // the missing warning proves that the bundle's table was read.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Light sets"), 0) << "the authored table, not the built-in one";
    ASSERT_EQ(read.sets.size(), 4u);
    const DayTime order[] = {DayTime::Day, DayTime::Dusk, DayTime::Night, DayTime::Dawn};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read.sets[i].DayTime, order[i]);
        // In the authored table each set uses the sky texture of its own position in the cycle, so
        // reordering the sets means renumbering these too.
        EXPECT_EQ(read.sets[i].SkyTexture, static_cast<int>(i));
        EXPECT_GT(read.sets[i].Duration, 0.0f);
    }
    const auto builtIn = LightSetTable::DefaultCycle();
    ASSERT_EQ(builtIn.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(builtIn[i].DayTime, order[i]);
}

TEST_F(FeldraLightSets, FieldsReadInTheirFormsAndMissingOnesKeepTheirDefaults) {
    // A time of day may be a name or a number. A colour of three numbers gets alpha 1; a direction
    // of three numbers is read as Euler angles in degrees and one of four as a quaternion.
    const LightSetTableRead read = LightSetTable::Parse(R"({"LightCycle": [
        {"DayTime": "Night", "SkyTexture": 2, "Duration": 12.5, "AmbientColor": [0.1, 0.2, 0.3],
         "KeyDirection": [0, 90, 0], "FillDirection": [0, 0, 0, 2], "KeyColor": [1, 0.5, 0.25, 0.75]},
        {"DayTime": 1}]})");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.sets.size(), 2u);
    const LightSet& a = read.sets[0];
    EXPECT_EQ(a.DayTime, DayTime::Night);
    EXPECT_EQ(a.SkyTexture, 2);
    EXPECT_FLOAT_EQ(a.Duration, 12.5f);
    EXPECT_EQ(a.AmbientColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(a.KeyColor, (engine::Color{1.0f, 0.5f, 0.25f, 0.75f}));
    EXPECT_NEAR(engine::Quat::Angle(a.KeyDirection, engine::Quat::Euler(0, 90, 0)), 0.0f, 0.05f);
    // The text gives (0, 0, 0, 2), which has length 2; divided by its length it becomes the
    // identity rotation.
    EXPECT_NEAR(engine::Quat::Angle(a.FillDirection, engine::Quat::identity), 0.0f, 0.05f) << "normalised";
    const LightSet& b = read.sets[1];
    // The second set names nothing but its time of day, so the values below are the defaults of
    // LightSet.
    EXPECT_EQ(b.DayTime, DayTime::Dusk);
    EXPECT_FLOAT_EQ(b.Duration, 1.0f);
    EXPECT_FLOAT_EQ(b.AmbientMinFill, 0.9f);
}

TEST_F(FeldraLightSets, ADamagedTableIsRefusedWholeAndTheBuiltInDayRuns) {
    // Sets are counted from zero in the messages. The last case has two durations that pass on
    // their own but add up to 180000, so the limit on the whole day has to be checked after the
    // sets. The position of 1e300 is valid JSON but does not fit a float.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{\"LightCycle\": [", "not JSON"},
        {"[]", "no \"LightCycle\" list"},
        {R"({"LightCycle": {}})", "no \"LightCycle\" list"},
        {R"({"LightCycle": []})", "no light sets"},
        {R"({"LightCycle": [7]})", "light set 0: is not an object"},
        {R"({"LightCycle": [{"Duration": 3}]})", "light set 0: DayTime"},
        {R"({"LightCycle": [{"DayTime": "Noon"}]})", "light set 0: DayTime"},
        {R"({"LightCycle": [{"DayTime": "Day"}, {"DayTime": "Dusk", "Duration": 0}]})", "light set 1: Duration"},
        {R"({"LightCycle": [{"DayTime": "Day", "Duration": -4}]})", "light set 0: Duration"},
        {R"({"LightCycle": [{"DayTime": "Day", "Duration": "long"}]})", "light set 0: Duration"},
        {R"({"LightCycle": [{"DayTime": "Day", "KeyColor": [1, 1]}]})", "light set 0: KeyColor"},
        {R"({"LightCycle": [{"DayTime": "Day", "KeyDirection": [0, 0, 0, 0]}]})", "light set 0: KeyDirection"},
        {R"({"LightCycle": [{"DayTime": "Day", "AmbientPosition": [1, 2, 1e300]}]})", "AmbientPosition"},
        {R"({"LightCycle": [{"DayTime": "Day", "SkyTexture": -1}]})", "SkyTexture"},
        {R"({"LightCycle": [{"DayTime": "Day", "Duration": 2e6}]})", "Duration"},
        {R"({"LightCycle": [{"DayTime": "Day", "Duration": 90000}, {"DayTime": "Day", "Duration": 90000}]})",
         "a day longer than"},
    };
    const size_t builtIn = LightSetTable::DefaultCycle().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LightSetTableRead read = LightSetTable::Parse(c.text);
        // Only a part of the message is compared, so its wording may grow. A table that was
        // accepted has an empty error and fails here as well.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        // Sets read before the damaged one are dropped too: in the case that fails at set 1, the
        // sound set 0 is not returned.
        EXPECT_TRUE(read.sets.empty());
        // Logs pile up over the loop, so they are cleared to count this case's warning alone.
        logs.clear();
        EXPECT_EQ(LightSetTable::ReadOrDefault(c.text, "the test").size(), builtIn);
        // The warning must carry both the source's name and the parser's own reason, and must
        // appear once for each refusal.
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "Light sets of the test refused (" + read.error), 1);
    }
}

} // namespace
} // namespace Feldra
