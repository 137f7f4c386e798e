// Eligibility rules on the real preference store and a custom clock: graphs built from their
// stored JSON, the empty-input conventions, date windows at their edges, preference checks,
// rule assets named by nodes, and graphs that loop back on themselves.
#include "menu/modules/DateTimeProvider.h"
#include "menu/modules/EligibilityRuleAssets.h"
#include "menu/modules/EligibilityRuleGraphInfo.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

using namespace PipkinBundle::Menu::EligibilityRules;
using nlohmann::json;
using PipkinBundle::Menu::DateTime::DateTimeProvider;
using VumoUtils::DateTimeKind;

namespace {

// Each test starts on a reset provider switched to the custom clock, so its results depend on the
// time it sets and not on the day it runs. The provider is static state shared by the tests, which
// is why TearDown resets it as well.
class EligibilityRuleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DateTimeProvider::ResetForTesting();
        DateTimeProvider::UseCustom();
    }
    void TearDown() override {
        // The provider goes back to its initial state before the base fixture comes down, in the
        // reverse order of SetUp.
        DateTimeProvider::ResetForTesting();
        EngineFixture::TearDown();
    }
    // The kind is given as Utc, so bounds written with a Z are compared with the same instant
    // whatever the time zone of the machine.
    static void SetUtc(int y, int mo, int d, int h, int mi, int s) {
        DateTimeProvider::SetUtcNow(VumoUtils::DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc));
    }
    // A graph whose result takes the node "n" (or nothing), with the given nodes. A braced list of
    // one node is that node itself for one compiler and a one-element array for another: a lone
    // node is put in a list here.
    static engine::Ref<EligibilityRuleGraphInfo> Graph(json nodes, json result = {{"m_InputRule", "n"}}) {
        std::string error;
        // An empty list is already an array and passes through unchanged; a single node object
        // becomes a list of one.
        if (nodes.is_object()) nodes = json::array({nodes});
        json j = {{"$type", "PipkinBundle.Menu.EligibilityRules.EligibilityRuleGraphInfo"},
                  {"m_ResultNode", result},
                  {"m_Nodes", nodes}};
        auto graph = engine::ScriptableObject::FromJson(j.dump(), error).As<EligibilityRuleGraphInfo>();
        EXPECT_TRUE(graph) << error;
        return graph;
    }
    // The fields are taken by value and completed here. The id and type are written last, so they
    // win over entries of the same name in the fields. The type is the bare class name, and the
    // namespace is put in front of it.
    static json Node(const std::string& id, const std::string& type, json fields = json::object()) {
        fields["id"] = id;
        fields["$type"] = "PipkinBundle.Menu.EligibilityRules." + type;
        return fields;
    }
};

} // namespace

// Pins what a graph answers when something is absent. A graph with no rule to ask is eligible, but
// an inverter without input is not. An empty All gives false and an empty Any gives true, the
// reverse of the usual convention for and/or, so a change to the combining loop must keep both
// special cases.
TEST_F(EligibilityRuleTest, GraphShapesAndTheirEmptyInputs) {
    // The result is the stored result node: nullptr becomes a JSON null (no node at all), while an
    // empty object is a node whose input was never connected.
    struct Case {
        const char* what;
        json nodes;
        json result;
        bool eligible;
    };
    // Mode 1 combines as All and mode 0 as Any; 7 is neither and must still give an answer. In the
    // inverter row the constant has no m_Value, so it counts as false and the graph yields true.
    const Case cases[] = {
        {"no result node", json::array(), nullptr, true},
        {"result without input", json::array(), json::object(), true},
        {"inverter without input", {Node("n", "InverterEligibilityRuleNodeData")}, {{"m_InputRule", "n"}}, false},
        {"empty All", {Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 1}})}, {{"m_InputRule", "n"}}, false},
        {"empty Any", {Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 0}})}, {{"m_InputRule", "n"}}, true},
        {"All of true and false",
         {Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 1}, {"m_InputRules", {"t", "f"}}}),
          Node("t", "ConstantEligibilityRuleNodeData", {{"m_Value", true}}),
          Node("f", "ConstantEligibilityRuleNodeData", {{"m_Value", false}})},
         {{"m_InputRule", "n"}},
         false},
        {"Any of false and true",
         {Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 0}, {"m_InputRules", {"f", "t"}}}),
          Node("t", "ConstantEligibilityRuleNodeData", {{"m_Value", true}}),
          Node("f", "ConstantEligibilityRuleNodeData", {{"m_Value", false}})},
         {{"m_InputRule", "n"}},
         true},
        {"inverted false (shared node)",
         {Node("n", "InverterEligibilityRuleNodeData", {{"m_InputRule", "f"}}),
          Node("f", "ConstantEligibilityRuleNodeData")},
         {{"m_InputRule", "n"}},
         true},
        {"unknown combine mode",
         {Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 7}})},
         {{"m_InputRule", "n"}},
         true},
        {"debug node at its default", {Node("n", "DebugEligibilityRuleNodeData")}, {{"m_InputRule", "n"}}, false},
        {"platform node",
         {Node("n", "PlatformEligibilityRuleNodeData", {{"m_EligiblePlatforms", 0}})},
         {{"m_InputRule", "n"}},
         true},
        {"environment without production",
         {Node("n", "EnvironmentEligibilityRuleNodeData", {{"m_Production", false}})},
         {{"m_InputRule", "n"}},
         false},
    };
    for (const auto& c : cases) {
        auto graph = Graph(c.nodes, c.result);
        // This has to stop the test, since the next line dereferences the graph.
        ASSERT_TRUE(graph) << c.what;
        EXPECT_EQ(graph->IsEligible(), c.eligible) << c.what;
    }
}

// With the bound at 2025-01-01 00:00:00Z, one second earlier is outside a window that starts there
// and inside one that ends there; at the bound itself both answers flip. An empty or unreadable
// bound sets no limit on its side.
TEST_F(EligibilityRuleTest, DateWindowIsInclusiveAtItsStartAndExclusiveAtItsEnd) {
    struct Case {
        const char* after;
        const char* before;
        int second; // 2024-12-31 23:59:59 (59) or 2025-01-01 00:00:00 (60)
        bool eligible;
    };
    // The row with February 30 also proves that impossible days are not rolled over: read as early
    // March, the start would lie after the clock's January 1 and the answer would be false.
    const Case cases[] = {
        {"2025-01-01 00:00:00Z", "", 59, false},
        {"2025-01-01 00:00:00Z", "", 60, true},
        {"", "2025-01-01 00:00:00Z", 59, true},
        {"", "2025-01-01 00:00:00Z", 60, false},
        {"not a date", "", 59, true},
        {"", "2025-13-45 99:00:00Z", 60, true},
        {"2025-02-30", "", 60, true},
    };
    for (const auto& c : cases) {
        // The clock is set before either rule is asked, since eligibility is judged against the
        // current time.
        if (c.second == 59) SetUtc(2024, 12, 31, 23, 59, 59);
        else SetUtc(2025, 1, 1, 0, 0, 0);
        auto graph = Graph(
            {Node("n", "DateEligibilityRuleNodeData", {{"m_EligibleAfter", c.after}, {"m_EligibleBefore", c.before}})});
        EXPECT_EQ(graph->IsEligible(), c.eligible) << c.after << " / " << c.before << " at " << c.second;
        // The same bounds go through the asset form of the rule, filled directly without JSON, so
        // node and asset can't drift apart in how they treat edges and bad text.
        DateEligibilityRuleInfo asset;
        asset.m_EligibleAfter = c.after;
        asset.m_EligibleBefore = c.before;
        EXPECT_EQ(asset.IsEligible(), c.eligible) << "asset " << c.after << " / " << c.before;
    }
}

TEST_F(EligibilityRuleTest, CustomClockIsReadAsLocalTimeAndSwitchingKindsKeepsIt) {
    // The expected value is converted from the same local time instead of being written out in
    // UTC, so the check holds in any time zone.
    DateTimeProvider::SetNow(VumoUtils::DateTime(2025, 6, 1, 12, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTimeProvider::UtcNow(),
              VumoUtils::DateTime(2025, 6, 1, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime());
    DateTimeProvider::UseCustom(); // already custom: the time stays
    EXPECT_EQ(DateTimeProvider::Now(), VumoUtils::DateTime(2025, 6, 1, 12, 0, 0));
    DateTimeProvider::UseSystem();
    EXPECT_FALSE(DateTimeProvider::IsCustom());
    DateTimeProvider::SetNow(VumoUtils::DateTime(2000, 1, 1)); // ignored by the system clock
    // Had the system clock accepted the time set above, the year would be 2000.
    EXPECT_GT(DateTimeProvider::Now().Year(), 2020);
}

// One graph is asked before and after the store changes. Where the two expected answers differ, a
// graph that cached its first answer or the preference value would fail.
TEST_F(EligibilityRuleTest, PreferenceChecksReadTheStoreEveryTime) {
    // The store function is the write made between the two questions; before and after are the
    // answers expected around it.
    struct Case {
        const char* type;
        json fields;
        std::function<void()> store;
        bool before, after;
    };
    // Check 0 on an int turns true once the key exists, even with 0 stored. In the third row the
    // absent key reads as its default 2, which passes against 3, while a stored 3 does not. The
    // unknown float check 9 is false both times, and the last row shows that "yes" does not match
    // "Yes".
    const Case cases[] = {
        {"IntPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "k"}, {"m_Check", 1}, {"m_CheckValue", 0}},
         [] { engine::PlayerPrefs::SetInt("k", 1); },
         false,
         true},
        {"IntPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "k"}, {"m_Check", 0}},
         [] { engine::PlayerPrefs::SetInt("k", 0); },
         false,
         true},
        {"IntPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "k"}, {"m_Check", 5}, {"m_CheckValue", 3}, {"m_DefaultValue", 2}},
         [] { engine::PlayerPrefs::SetInt("k", 3); },
         true,
         false},
        {"FloatPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "f"}, {"m_Check", 3}, {"m_CheckValue", 0.5}},
         [] { engine::PlayerPrefs::SetFloat("f", 0.5f); },
         false,
         true},
        {"FloatPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "f"}, {"m_Check", 9}, {"m_CheckValue", 0.5}},
         [] { engine::PlayerPrefs::SetFloat("f", 0.5f); },
         false,
         false},
        {"StringPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "s"}, {"m_Check", 1}, {"m_CheckValue", "Yes"}, {"m_DefaultValue", "No"}},
         [] { engine::PlayerPrefs::SetString("s", "Yes"); },
         false,
         true},
        {"StringPlayerPrefEligibilityRuleData",
         {{"m_PlayerPrefKey", "s"}, {"m_Check", 1}, {"m_CheckValue", "Yes"}},
         [] { engine::PlayerPrefs::SetString("s", "yes"); },
         false,
         false},
    };
    for (const auto& c : cases) {
        // Rows reuse the same keys, so each must start with an empty store or it would see the
        // value the previous row wrote.
        engine::PlayerPrefs::DeleteAll();
        auto graph = Graph({Node("n", c.type, c.fields)});
        EXPECT_EQ(graph->IsEligible(), c.before) << c.type << " " << c.fields.dump();
        c.store();
        EXPECT_EQ(graph->IsEligible(), c.after) << c.type << " " << c.fields.dump();
    }
    engine::PlayerPrefs::DeleteAll();
    // The asset form is tried on the equal value: 2 stored against 2 passes, and the absent key
    // does not.
    IntPlayerPrefEligibilityRuleInfo asset;
    asset.m_PlayerPrefKey = "k";
    asset.m_Check = IntCheck::GreaterThanOrEqualTo;
    asset.m_CheckValue = 2;
    EXPECT_FALSE(asset.IsEligible());
    engine::PlayerPrefs::SetInt("k", 2);
    EXPECT_TRUE(asset.IsEligible());
}

// The asset field can hold a whole serialized graph, which is loaded with the outer one and asked
// for its own answer. With no asset, or with an object that is not a rule, the node answers false.
TEST_F(EligibilityRuleTest, NodeAskingAnInlineRuleAsset) {
    json inner = {{"$type", "PipkinBundle.Menu.EligibilityRules.EligibilityRuleGraphInfo"},
                  {"m_ResultNode", {{"m_InputRule", "c"}}},
                  {"m_Nodes", {Node("c", "ConstantEligibilityRuleNodeData", {{"m_Value", true}})}}};
    EXPECT_TRUE(Graph({Node("n", "ScriptableObjectEligibilityRuleNodeData", {{"m_EligibilityRuleAsset", inner}})})
                    ->IsEligible());
    EXPECT_FALSE(Graph({Node("n", "ScriptableObjectEligibilityRuleNodeData")})->IsEligible());
    // A type that exists but is not an eligibility rule.
    json notARule = {{"$type", "PipkinBundle.Menu.Modules.MenuModuleLibraryInfo"}};
    EXPECT_FALSE(Graph({Node("n", "ScriptableObjectEligibilityRuleNodeData", {{"m_EligibilityRuleAsset", notARule}})})
                     ->IsEligible());
}

TEST_F(EligibilityRuleTest, GraphThatLoopsBackIsNotEligibleWithAWarning) {
    // a -> Any(b) -> Inverter(a): an inverter inside the loop must not turn the cut into a yes.
    auto graph =
        Graph({Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 0}, {"m_InputRules", json::array({"i"})}}),
               Node("i", "InverterEligibilityRuleNodeData", {{"m_InputRule", "n"}})});
    // If the cut only read as false at the point where it loops back, the inverter would turn it
    // into true and Any would pass it on. The whole evaluation therefore has to come out false.
    EXPECT_FALSE(graph->IsEligible());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "loops back"), 1);
    // The guard is released afterwards: a sound graph evaluated next is unaffected.
    EXPECT_TRUE(Graph({Node("n", "ConstantEligibilityRuleNodeData", {{"m_Value", true}})})->IsEligible());
    // A node that is its own input.
    EXPECT_FALSE(Graph({Node("n", "InverterEligibilityRuleNodeData", {{"m_InputRule", "n"}})})->IsEligible());
    // An unknown input id or node type is left out with a warning, not a failure.
    auto partial =
        Graph({Node("n", "CompoundEligibilityRuleNodeData", {{"m_Mode", 1}, {"m_InputRules", {"t", "gone"}}}),
               Node("t", "ConstantEligibilityRuleNodeData", {{"m_Value", true}}), Node("x", "NoSuchNode")});
    // The missing input is dropped and not counted as false: All is left with the true constant
    // alone. The node of unknown type is not wired to anything and doesn't stop the graph from
    // loading.
    EXPECT_TRUE(partial->IsEligible());
    EXPECT_GE(CountLogs(engine::LogType::Warning, "\"gone\""), 1);
}
