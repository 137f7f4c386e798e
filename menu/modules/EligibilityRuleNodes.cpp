/*
 * Turns stored JSON into rule nodes and answers whether a graph of them holds. MakeNode creates an
 * empty node from its type name, Read fills its fields and input ids, and Link, which needs those
 * ids, swaps them for weak references once the nodes exist. IsEligible wraps a node's Evaluate in
 * an EvaluationGuard, and Evaluate calls IsEligible on the inputs, so questions run down the graph
 * and answers come back up. The guards share one process-wide record of the running evaluation,
 * which is how a loop is noticed.
 */
#include "menu/modules/EligibilityRuleNodes.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace PipkinBundle::Menu::EligibilityRules {

using VumoCore::internal::BoolField;
using VumoCore::internal::IntField;
using VumoCore::internal::StringField;

// [SECTION] Cycle guard

namespace {
struct Evaluation {
    // Rules between the outermost question and the current one. A rule leaves on exit, so a node
    // feeding two others is not mistaken for a loop.
    std::unordered_set<const void*> active;
    int depth = 0;
    bool cycle = false;
    std::string where;
};
// One instance serves every guard and has no lock, so rules have to be evaluated on one thread.
Evaluation& Current() {
    static Evaluation e;
    return e;
}
} // namespace

EvaluationGuard::EvaluationGuard(const void* rule, const char* what) : m_Rule(rule) {
    Evaluation& e = Current();
    m_Outermost = e.depth == 0;
    // Reset on the way in, because Result still needs the flag after the inner guards are gone and
    // an exception may have left it set.
    if (m_Outermost) {
        e.cycle = false;
        e.where.clear();
    }
    ++e.depth;
    m_Entered = e.active.insert(rule).second;
    // Only the first closing point is kept. With A -> B -> A, the second visit to A fails to
    // insert and A's type name is recorded.
    if (!m_Entered && !e.cycle) {
        e.cycle = true;
        e.where = what;
    }
}

EvaluationGuard::~EvaluationGuard() {
    Evaluation& e = Current();
    // A guard that failed to insert must not erase: the entry belongs to the guard further up that
    // is still running.
    if (m_Entered) e.active.erase(m_Rule);
    --e.depth;
}

bool EvaluationGuard::Result(bool value) const {
    Evaluation& e = Current();
    // Inner guards pass their value through; only the outermost overrides it. An inverter fed by
    // itself shows why: the second visit answers false, the inverter turns that into true, and the
    // outermost guard still returns false.
    if (!m_Outermost || !e.cycle) return value;
    engine::Debug::LogWarning("[EligibilityRule] The rule graph loops back through " + e.where +
                              "; it is not eligible.");
    return false;
}

bool EligibilityRuleNodeData::IsEligible() const {
    EvaluationGuard guard(this, TypeName());
    // Returning before Evaluate is what ends the recursion on a loop.
    if (!guard.Entered()) return false;
    return guard.Result(Evaluate());
}

NodeRef EligibilityRuleNodeData::FindInput(const nlohmann::json& j, const char* name,
                                           const std::function<NodeRef(const std::string&)>& find) {
    const std::string id = StringField(j, name);
    return id.empty() ? nullptr : find(id);
}

// [SECTION] Nodes

void ResultEligibilityRuleNodeData::Read(const nlohmann::json& j) { m_InputId = StringField(j, "m_InputRule"); }
void ResultEligibilityRuleNodeData::Link(const std::function<NodeRef(const std::string&)>& find) {
    // The link is weak, so the node has to be owned elsewhere. With no live input this node
    // answers true, while the inverter answers false.
    if (!m_InputId.empty()) m_InputRule = find(m_InputId);
}

void CompoundEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    // A missing mode reads as 1, All. The cast is unchecked, and Evaluate answers true for numbers
    // other than 0 and 1.
    m_Mode = static_cast<CombineMode>(IntField(j, "m_Mode", 1));
    m_InputIds.clear();
    for (const auto& id : VumoCore::internal::ArrayField(j, "m_InputRules"))
        m_InputIds.push_back(id.get<std::string>());
}
void CompoundEligibilityRuleNodeData::Link(const std::function<NodeRef(const std::string&)>& find) {
    m_InputRules.clear();
    for (const auto& id : m_InputIds)
        if (auto node = find(id)) m_InputRules.push_back(node);
}

// An empty All is false and an empty Any true: the authored graphs count on it.
bool CompoundEligibilityRuleNodeData::Evaluate() const {
    // Both modes stop at the first deciding input, so a loop behind a later input goes unnoticed.
    // Any over [true, loop] is true, but over [loop, true] the loop is met first and the outermost
    // answer is false.
    switch (m_Mode) {
    case CombineMode::All:
        if (m_InputRules.empty()) return false;
        for (const auto& link : m_InputRules) {
            auto r = link.lock();
            if (!r || !r->IsEligible()) return false;
        }
        return true;
    case CombineMode::Any:
        if (m_InputRules.empty()) return true;
        for (const auto& link : m_InputRules) {
            auto r = link.lock();
            if (r && r->IsEligible()) return true;
        }
        return false;
    default: return true;
    }
}

void InverterEligibilityRuleNodeData::Read(const nlohmann::json& j) { m_InputId = StringField(j, "m_InputRule"); }
void InverterEligibilityRuleNodeData::Link(const std::function<NodeRef(const std::string&)>& find) {
    if (!m_InputId.empty()) m_InputRule = find(m_InputId);
}

void ConstantEligibilityRuleNodeData::Read(const nlohmann::json& j) { m_Value = BoolField(j, "m_Value"); }

void DateEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    m_EligibleAfter = StringField(j, "m_EligibleAfter");
    m_EligibleBefore = StringField(j, "m_EligibleBefore");
}

void DebugEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    // Evaluate answers the negation, so a node without this field is not eligible.
    m_EligibleWhenVumoDebugIsSet = BoolField(j, "m_EligibleWhenVumoDebugIsSet", true);
}

void EnvironmentEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    m_Production = BoolField(j, "m_Production", true);
    m_Staging = BoolField(j, "m_Staging", true);
    m_Development = BoolField(j, "m_Development", true);
}

void PlatformEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    // A missing mask has all bits set and flags both platforms. A mask of 2 flags GooglePlay (1 <<
    // 1) but not iOS (1 << 0).
    m_EligiblePlatforms = static_cast<int>(IntField(j, "m_EligiblePlatforms", ~0));
}

void IntPlayerPrefEligibilityRuleData::Read(const nlohmann::json& j) {
    m_PlayerPrefKey = StringField(j, "m_PlayerPrefKey");
    // Not range-checked here; a number outside 0 to 5 makes the later comparison answer false.
    m_Check = static_cast<IntCheck>(IntField(j, "m_Check"));
    m_CheckValue = static_cast<int>(IntField(j, "m_CheckValue"));
    m_DefaultValue = static_cast<int>(IntField(j, "m_DefaultValue"));
}

void FloatPlayerPrefEligibilityRuleData::Read(const nlohmann::json& j) {
    m_PlayerPrefKey = StringField(j, "m_PlayerPrefKey");
    m_Check = static_cast<FloatCheck>(IntField(j, "m_Check"));
    // Read straight from the JSON to keep the fraction; a missing field gives 0, a present
    // non-number throws.
    m_CheckValue = j.value("m_CheckValue", 0.0f);
    m_DefaultValue = j.value("m_DefaultValue", 0.0f);
}

void StringPlayerPrefEligibilityRuleData::Read(const nlohmann::json& j) {
    m_PlayerPrefKey = StringField(j, "m_PlayerPrefKey");
    m_Check = static_cast<StringCheck>(IntField(j, "m_Check"));
    m_CheckValue = StringField(j, "m_CheckValue");
    m_DefaultValue = StringField(j, "m_DefaultValue");
}

void ScriptableObjectEligibilityRuleNodeData::Read(const nlohmann::json& j) {
    m_EligibilityRuleAsset = internal::AssetLink::Read(j, "m_EligibilityRuleAsset");
}

bool ScriptableObjectEligibilityRuleNodeData::Evaluate() const {
    if (m_EligibilityRuleAsset.Empty()) return false;
    // The interface is reached by dynamic_cast, which also turns a null asset into a null rule.
    // Nodes evaluated through the asset join the running evaluation, so loops across assets are
    // caught too.
    const auto& asset = m_EligibilityRuleAsset.Get(engine::Type::Of<engine::ScriptableObject>());
    auto* rule = dynamic_cast<const IEligibilityRule*>(asset.get());
    return rule && rule->IsEligible();
}

NodeRef MakeNode(const std::string& typeName) {
    const std::string prefix = "PipkinBundle.Menu.EligibilityRules.";
    // The namespace prefix is optional: the full name and the bare "DateEligibilityRuleNodeData"
    // give the same node. A new node class needs its own line below.
    const std::string name = typeName.rfind(prefix, 0) == 0 ? typeName.substr(prefix.size()) : typeName;
    if (name == "ResultEligibilityRuleNodeData") return std::make_shared<ResultEligibilityRuleNodeData>();
    if (name == "CompoundEligibilityRuleNodeData") return std::make_shared<CompoundEligibilityRuleNodeData>();
    if (name == "InverterEligibilityRuleNodeData") return std::make_shared<InverterEligibilityRuleNodeData>();
    if (name == "ConstantEligibilityRuleNodeData") return std::make_shared<ConstantEligibilityRuleNodeData>();
    if (name == "DateEligibilityRuleNodeData") return std::make_shared<DateEligibilityRuleNodeData>();
    if (name == "DebugEligibilityRuleNodeData") return std::make_shared<DebugEligibilityRuleNodeData>();
    if (name == "EnvironmentEligibilityRuleNodeData") return std::make_shared<EnvironmentEligibilityRuleNodeData>();
    if (name == "PlatformEligibilityRuleNodeData") return std::make_shared<PlatformEligibilityRuleNodeData>();
    if (name == "IntPlayerPrefEligibilityRuleData") return std::make_shared<IntPlayerPrefEligibilityRuleData>();
    if (name == "FloatPlayerPrefEligibilityRuleData") return std::make_shared<FloatPlayerPrefEligibilityRuleData>();
    if (name == "StringPlayerPrefEligibilityRuleData") return std::make_shared<StringPlayerPrefEligibilityRuleData>();
    if (name == "ScriptableObjectEligibilityRuleNodeData")
        return std::make_shared<ScriptableObjectEligibilityRuleNodeData>();
    return nullptr;
}

} // namespace PipkinBundle::Menu::EligibilityRules
