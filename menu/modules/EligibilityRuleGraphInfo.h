// EligibilityRuleGraphInfo: a rule graph stored as a configuration asset. Its nodes are listed in
// `m_Nodes`, each with an "id" that inputs name; the result node, stored inline, ends the graph.
//
//   { "$type": "PipkinBundle.Menu.EligibilityRules.EligibilityRuleGraphInfo",
//     "m_ResultNode": { "m_InputRule": "window" },
//     "m_Nodes": [ { "id": "window", "$type": "DateEligibilityRuleNodeData",
//                    "m_EligibleAfter": "2025-03-01 06:00:00Z" } ] }
//
// A node type that is not known, or an input id that names no node, is left out with a warning.
#pragma once

#include "menu/Export.h"

#include "menu/modules/EligibilityRuleNodes.h"

#include "engine/core/ScriptableObject.h"

namespace PipkinBundle::Menu::EligibilityRules {

class MENU_API EligibilityRuleGraphInfo : public engine::ScriptableObject, public IEligibilityRule {
public:
    EligibilityRuleGraphInfo() = default;
    EligibilityRuleGraphInfo(const EligibilityRuleGraphInfo&) = default;

    // No result node: eligible.
    bool IsEligible() const override;

    const std::shared_ptr<ResultEligibilityRuleNodeData>& ResultNode() const { return m_ResultNode; }
    void SetResultNode(std::shared_ptr<ResultEligibilityRuleNodeData> node) { m_ResultNode = std::move(node); }
    const std::vector<NodeRef>& Nodes() const { return m_Nodes; }
    void SetNodes(std::vector<NodeRef> nodes) { m_Nodes = std::move(nodes); }

    void Deserialize(const nlohmann::json& json) override;

private:
    std::shared_ptr<ResultEligibilityRuleNodeData> m_ResultNode = std::make_shared<ResultEligibilityRuleNodeData>();
    std::vector<NodeRef> m_Nodes;
};

} // namespace PipkinBundle::Menu::EligibilityRules
