// The nodes of an eligibility rule graph: a result node at the end, combinations (Any / All),
// an inverter, constants, date windows, preference checks, build and platform checks, and a node
// that asks a rule asset. Nodes are shared by reference, so one node may feed several others.
//
// Evaluation follows input references from the result node. A node that reaches itself through
// its inputs would recurse without end; the guard below notices the second visit, and the whole
// evaluation then answers "not eligible" with a warning.
#pragma once

#include "menu/modules/IEligibilityRule.h"
#include "menu/modules/PlayerPrefChecks.h"
#include "menu/modules/internal/AssetLinks.h"

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PipkinBundle::Menu::EligibilityRules {

class EligibilityRuleNodeData;
using NodeRef = std::shared_ptr<EligibilityRuleNodeData>;
// A node's link to its input: the graph owns its nodes, so links between them (which may run in a
// loop) own nothing.
using NodeLink = std::weak_ptr<EligibilityRuleNodeData>;

// Marks one rule as being evaluated for as long as it lives. The outermost guard owns the
// evaluation: when any rule was met twice on the way, its Result turns false and a warning names
// the rule where the loop closed.
class EvaluationGuard {
public:
    EvaluationGuard(const void* rule, const char* what);
    ~EvaluationGuard();
    // False when this rule is already being evaluated further up (a cycle).
    bool Entered() const { return m_Entered; }
    // The answer to give: `value`, or false when a cycle was found (outermost guard only).
    bool Result(bool value) const;

private:
    const void* m_Rule;
    bool m_Entered = false;
    bool m_Outermost = false;
};

class BaseNodeData {
public:
    virtual ~BaseNodeData() = default;
    const engine::Vector2& Position() const { return m_Position; }
    void SetPosition(const engine::Vector2& p) { m_Position = p; }

protected:
    engine::Vector2 m_Position; // in the graph editor only
};

class EligibilityRuleNodeData : public BaseNodeData, public IEligibilityRule {
public:
    bool IsEligible() const final;
    virtual const char* TypeName() const = 0;
    // Reads the node's own fields; input references are linked afterwards by the graph.
    virtual void Read(const nlohmann::json& j) {}
    // Resolves input ids against the graph's nodes.
    virtual void Link(const std::function<NodeRef(const std::string&)>& find) {}

protected:
    virtual bool Evaluate() const = 0;
    static NodeRef FindInput(const nlohmann::json& j, const char* name,
                             const std::function<NodeRef(const std::string&)>& find);
};

class ResultEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    NodeLink m_InputRule;
    const char* TypeName() const override { return "PipkinBundle.Menu.EligibilityRules.ResultEligibilityRuleNodeData"; }
    void Read(const nlohmann::json& j) override;
    void Link(const std::function<NodeRef(const std::string&)>& find) override;

protected:
    bool Evaluate() const override {
        auto input = m_InputRule.lock();
        return !input || input->IsEligible();
    }

private:
    std::string m_InputId;
};

class CompoundEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    enum class CombineMode { Any = 0, All = 1 };
    CombineMode m_Mode = CombineMode::All;
    std::vector<NodeLink> m_InputRules;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.CompoundEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;
    void Link(const std::function<NodeRef(const std::string&)>& find) override;

protected:
    bool Evaluate() const override;

private:
    std::vector<std::string> m_InputIds;
};

class InverterEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    NodeLink m_InputRule;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.InverterEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;
    void Link(const std::function<NodeRef(const std::string&)>& find) override;

protected:
    bool Evaluate() const override {
        auto input = m_InputRule.lock();
        return input && !input->IsEligible();
    }

private:
    std::string m_InputId;
};

class ConstantEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    bool m_Value = false;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.ConstantEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override { return m_Value; }
};

class DateEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    std::string m_EligibleAfter, m_EligibleBefore;
    const char* TypeName() const override { return "PipkinBundle.Menu.EligibilityRules.DateEligibilityRuleNodeData"; }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override { return IsInDateWindow(m_EligibleAfter, m_EligibleBefore); }
};

// Eligible only in builds without the framework's debug setting, when the flag asks for that.
class DebugEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    bool m_EligibleWhenVumoDebugIsSet = true;
    const char* TypeName() const override { return "PipkinBundle.Menu.EligibilityRules.DebugEligibilityRuleNodeData"; }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override { return !m_EligibleWhenVumoDebugIsSet; }
};

// The app runs against the Production environment: the Production flag decides.
class EnvironmentEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    bool m_Production = true, m_Staging = true, m_Development = true;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.EnvironmentEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override { return m_Production; }
};

class PlatformEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    enum class EligiblePlatform { iOS = 0, GooglePlay = 1 };
    int m_EligiblePlatforms = ~0; // EligiblePlatformFlags: iOS 1, GooglePlay 2
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.PlatformEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;
    bool IsEligiblePlatform(EligiblePlatform p) const { return IsFlagged(m_EligiblePlatforms, p); }
    static bool IsFlagged(int flags, EligiblePlatform p) { return (flags & (1 << static_cast<int>(p))) != 0; }

protected:
    bool Evaluate() const override { return true; }
};

class IntPlayerPrefEligibilityRuleData : public EligibilityRuleNodeData {
public:
    std::string m_PlayerPrefKey;
    IntCheck m_Check = IntCheck::HasKey;
    int m_CheckValue = 0, m_DefaultValue = 0;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.IntPlayerPrefEligibilityRuleData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
};

class FloatPlayerPrefEligibilityRuleData : public EligibilityRuleNodeData {
public:
    std::string m_PlayerPrefKey;
    FloatCheck m_Check = FloatCheck::HasKey;
    float m_CheckValue = 0, m_DefaultValue = 0;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.FloatPlayerPrefEligibilityRuleData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
};

class StringPlayerPrefEligibilityRuleData : public EligibilityRuleNodeData {
public:
    std::string m_PlayerPrefKey;
    StringCheck m_Check = StringCheck::HasKey;
    std::string m_CheckValue, m_DefaultValue;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.StringPlayerPrefEligibilityRuleData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
};

// Asks a rule asset (another graph, a date or preference rule); missing or not a rule: false.
class ScriptableObjectEligibilityRuleNodeData : public EligibilityRuleNodeData {
public:
    mutable internal::AssetLink m_EligibilityRuleAsset;
    const char* TypeName() const override {
        return "PipkinBundle.Menu.EligibilityRules.ScriptableObjectEligibilityRuleNodeData";
    }
    void Read(const nlohmann::json& j) override;

protected:
    bool Evaluate() const override;
};

// A node of the stored type name; null for an unknown one.
NodeRef MakeNode(const std::string& typeName);

} // namespace PipkinBundle::Menu::EligibilityRules
