// A/B tests: the cohort drawn once from a kept roll and stable across restarts, the draw among A,
// B and C only, forced cohorts, disabled tests, the cache of what was applied, the cohort report,
// and stored values that do not parse reading as absent.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/startup/ABTests/ABTestManager.h"

#include <gtest/gtest.h>

namespace {

using namespace pipkin::testing;
using namespace VumoABTests;

// Builds the JSON text of one test record, which List joins with others into the configuration a
// test hands to the manager's Update. Each cohort's value is its own letter in lower case, so the
// string Get returns shows whose value was taken. The name goes in unescaped, so it must hold no
// quotes or backslashes.
std::string TestRecord(const char* name, int a, int b, int c, int d, bool enabled = true) {
    auto cohort = [](int w, const char* v) { return nlohmann::json{{"weight", w}, {"value", v}}.dump(); };
    return std::string("{\"enabled\":") + (enabled ? "true" : "false") + ",\"name\":\"" + name +
           "\",\"A\":" + cohort(a, "a") + ",\"B\":" + cohort(b, "b") + ",\"C\":" + cohort(c, "c") +
           ",\"D\":" + cohort(d, "d") + "}";
}

// Joins the records with commas and parses the result. An empty vector gives an empty "tests"
// array, and a malformed record makes the parse throw here, before the configuration is built.
ABTestListConfiguration List(const std::vector<std::string>& tests) {
    std::string text = "{\"tests\":[";
    for (size_t i = 0; i < tests.size(); ++i) text += (i ? "," : "") + tests[i];
    return ABTestListConfiguration(nlohmann::json::parse(text + "]}"));
}

// The helpers read the preferences directly, not through the manager, so the tests can tell what
// was stored from what the manager answers.
class ABTestsTest : public BindingsFixture {
protected:
    // Only registers the names. Without an Update after it, the manager has just the cached
    // configuration to work from, which the restart checks rely on.
    ABTestManager& Start(const std::vector<std::string>& names = {"Intro", "Colours"}) {
        auto& manager = ABTestManager::Instance();
        manager.Init(names);
        return manager;
    }
    // A kept roll lies from 0 up to but not including 1, so -1 can stand for an absent one.
    static float RollOf(const char* name) {
        return engine::PlayerPrefs::GetFloat(std::string("ABTestList/") + name + "/Roll", -1);
    }
    // An absent cohort and a stored 0 both read as 0 here; use HasKey where the difference
    // matters.
    static int CohortOf(const char* name) {
        return engine::PlayerPrefs::GetInt(std::string("ABTestList/") + name + "/Cohort", 0);
    }
};

TEST_F(ABTestsTest, TheCohortIsDrawnOnceAndStaysAcrossRestarts) {
    // A and B weigh 1 each, so A's share ends at 1/2. If D's 5 were counted it would end at 1/7,
    // and a roll of 0.3 would no longer give A.
    Start().Update(List({TestRecord("Intro", 1, 1, 0, 5), TestRecord("Unregistered", 1, 0, 0, 0)}));
    const float roll = RollOf("Intro");
    ASSERT_GE(roll, 0.0f);
    ASSERT_LT(roll, 1.0f);
    const auto cohort = static_cast<CohortId>(CohortOf("Intro"));
    EXPECT_EQ(cohort, roll < 0.5f ? CohortId::A : CohortId::B); // D's weight takes no part
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ABTestList/Unregistered/Cohort"));
    ASSERT_EQ(tracker->Count("AB Test Cohorts"), 1);
    EXPECT_EQ(tracker->Last("AB Test Cohorts")->info.at("Test{Intro}"), ToString(cohort));
    // Colours is registered but has no record in the list, and still gets its line in the report.
    EXPECT_EQ(tracker->Last("AB Test Cohorts")->info.at("Test{Colours}"), "None");

    for (int run = 0; run < 3; ++run) {
        Restart();
        auto& manager = Start(); // the cached configuration only
        EXPECT_EQ(RollOf("Intro"), roll);
        EXPECT_EQ(manager.GetABTestList().GetCohortId("Intro"), cohort);
        EXPECT_EQ(manager.Get("Intro", std::string("none")), cohort == CohortId::A ? "a" : "b");
    }
}

TEST_F(ABTestsTest, SetCohortIdStoresTheMiddleOfTheCohortsShare) {
    auto& manager = Start();
    manager.Update(List({TestRecord("Intro", 2, 2, 0, 0)}));
    ABTest* test = manager.GetABTestList().GetTest("Intro");
    ASSERT_NE(test, nullptr);
    struct Case {
        CohortId id;
        float roll; // < 0: unchanged
        CohortId assigned;
    };
    // The cases run in order on one test object: D expects A only because the case before it
    // assigned A. With weights 2 and 2, A covers 0 to 0.5 with its middle at 0.25, and B covers
    // 0.5 to 1 with its middle at 0.75.
    const Case cases[] = {
        {CohortId::B, 0.75f, CohortId::B},          {CohortId::A, 0.25f, CohortId::A},
        {CohortId::D, 1.0f, CohortId::A}, // at or beyond 1: the previous cohort stays
        {CohortId::NumCohorts, -2.0f, CohortId::A}, {CohortId::None, -1.0f, CohortId::None},
    };
    for (const auto& c : cases) {
        const float before = test->Roll();
        test->SetCohortId(c.id);
        // Only -2 means that the roll must stay as it was; -1 is compared as it stands, being the
        // roll that None leaves.
        EXPECT_FLOAT_EQ(test->Roll(), c.roll == -2.0f ? before : c.roll) << static_cast<int>(c.id);
        EXPECT_EQ(test->AssignedCohortId(), c.assigned) << static_cast<int>(c.id);
    }
    // The search text has to keep the spelling of the logged message.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Attmept to set cohort id with an invalid value"), 1);
}

TEST_F(ABTestsTest, WeightsDecideTheCohortFromTheKeptRoll) {
    struct Case {
        int a, b, c, d;
        float roll;
        CohortId cohort;
        const char* value;
    };
    // For weights 1, 1, 2 the total is 4, so A ends at 0.25, B at 0.5, and 0.60 falls to C. With 3
    // and 1 the border is 0.75, hence 0.74 and 0.76. When only D has weight no cohort is drawn,
    // yet Get answers with A's value instead of the caller's default.
    const Case cases[] = {
        {1, 1, 0, 5, 0.49f, CohortId::A, "a"}, {1, 1, 0, 5, 0.51f, CohortId::B, "b"},
        {1, 1, 2, 0, 0.60f, CohortId::C, "c"}, {0, 0, 0, 3, 0.10f, CohortId::None, "a"},
        {3, 1, 0, 0, 0.74f, CohortId::A, "a"}, {3, 1, 0, 0, 0.76f, CohortId::B, "b"},
    };
    for (const auto& c : cases) {
        // The roll is planted before the manager starts, so that the draw uses it instead of
        // making a new one.
        engine::PlayerPrefs::SetFloat("ABTestList/Intro/Roll", c.roll);
        auto& manager = Start();
        manager.Update(List({TestRecord("Intro", c.a, c.b, c.c, c.d)}));
        EXPECT_EQ(manager.GetABTestList().GetCohortId("Intro"), c.cohort) << c.a << c.b << c.c << c.d << " " << c.roll;
        EXPECT_EQ(manager.Get("Intro", std::string("default")), c.value);
        Restart();
    }
}

TEST_F(ABTestsTest, WeightsTooLargeToAddUpRefuseTheirTest) {
    // 4294967297 would wrap to 1 and make an even split out of a bad list; two of 2147483647
    // would overflow the total of the draw.
    for (const char* weight : {"4294967297", "-4294967295", "18446744073709551615", "2147483647", "536870912"}) {
        // The weight is spliced in as text because TestRecord takes int, which cannot hold the
        // larger ones.
        const auto list = List({std::string(R"({"enabled":true,"name":"Intro","A":{"weight":)") + weight +
                                R"(,"value":"a"},"B":{"weight":1,"value":"b"}})"});
        // A refused test keeps its place in the list and is only marked invalid.
        ASSERT_EQ(list.Tests().size(), 1u);
        EXPECT_FALSE(list.Tests()[0].IsValid()) << weight;
    }
    // Four times 536870911 is 2147483644, which still fits a 32-bit int; one more on each weight
    // makes 2147483648, which does not.
    const int most = 536870911;
    EXPECT_TRUE(List({TestRecord("Intro", most, most, most, most)}).Tests()[0].IsValid());
    engine::PlayerPrefs::SetFloat("ABTestList/Intro/Roll", 0.99f);
    auto& manager = Start();
    manager.Update(List({TestRecord("Intro", most, most, most, 0)}));
    EXPECT_EQ(manager.GetABTestList().GetCohortId("Intro"), CohortId::C);
}

TEST_F(ABTestsTest, ADisabledTestForgetsItsRollAndReportsNone) {
    auto& manager = Start();
    manager.Update(List({TestRecord("Intro", 1, 1, 0, 0)}));
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("ABTestList/Intro/Roll"));
    manager.Update(List({TestRecord("Intro", 1, 1, 0, 0, false)}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ABTestList/Intro/Roll"));
    EXPECT_EQ(CohortOf("Intro"), 0);
    EXPECT_EQ(tracker->Last("AB Test Cohorts")->info.at("Test{Intro}"), "None");
    EXPECT_EQ(manager.Get("Intro", std::string("default")), "a"); // a disabled test is valid
    EXPECT_EQ(manager.Get("Missing", std::string("default")), "default");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Did not find A/B test Missing"), 1);
}

TEST_F(ABTestsTest, StoredValuesThatDoNotParseReadAsAbsent) {
    for (const char* cache : {"not json", "[]", "{\"tests\":5}", "{\"tests\":[7,\"x\"]}"}) {
        engine::PlayerPrefs::SetString(ABTestListConfiguration::CachedConfigKey, cache);
        // The cohort is a number outside the enum and the roll is text under a key read as a
        // float, so each stored value is bad in its own way.
        engine::PlayerPrefs::SetInt("ABTestList/Intro/Cohort", 99);
        engine::PlayerPrefs::SetString("ABTestList/Intro/Roll", "half");
        auto& manager = Start();
        EXPECT_EQ(manager.GetABTestList().GetTest("Intro"), nullptr) << cache;
        // Only A has weight, so the cohort is certain whatever roll is drawn.
        manager.Update(List({TestRecord("Intro", 1, 0, 0, 0)}));
        EXPECT_EQ(manager.GetABTestList().GetCohortId("Intro"), CohortId::A) << cache;
        // RollOf gives -1 when no float can be read, so this shows that a real roll has replaced
        // the text.
        EXPECT_GE(RollOf("Intro"), 0.0f) << cache;
        Restart();
    }
    // A flow configuration that does not parse changes no cohort.
    auto& manager = Start();
    const CohortId before = manager.GetABTestList().GetCohortId("Intro");
    manager.UpdateFromFlowConfiguration("{\"abTests\":");
    EXPECT_EQ(manager.GetABTestList().GetCohortId("Intro"), before);
}

} // namespace
