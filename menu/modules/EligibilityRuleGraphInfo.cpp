/*
 * Rebuilds a rule graph from JSON and answers with the verdict of its result node. Loading takes
 * two passes, first making the nodes and then joining their inputs by id, so an input may name a
 * node listed after it. IsEligible then asks the result node alone, inside a guard.
 */
#include "menu/modules/EligibilityRuleGraphInfo.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <map>

namespace PipkinBundle::Menu::EligibilityRules {

bool EligibilityRuleGraphInfo::IsEligible() const {
    if (!m_ResultNode) return true;
    EvaluationGuard guard(this, "a rule graph asset");
    // Refused entry counts as not eligible, and the nodes are not asked.
    if (!guard.Entered()) return false;
    return guard.Result(m_ResultNode->IsEligible());
}

void EligibilityRuleGraphInfo::Deserialize(const nlohmann::json& j) {
    m_Nodes.clear();
    std::map<std::string, NodeRef> byId;
    std::vector<std::pair<NodeRef, const nlohmann::json*>> read;
    for (const auto& n : VumoCore::internal::ArrayField(j, "m_Nodes")) {
        const std::string type = VumoCore::internal::StringField(n, "$type");
        NodeRef node = MakeNode(type);
        if (!node) {
            engine::Debug::LogWarning("[EligibilityRule] Unknown node type \"" + type + "\" in " + name() +
                                      " left out");
            continue;
        }
        node->Read(n);
        if (auto pos = n.find("m_Position"); pos != n.end() && pos->is_array() && pos->size() == 2)
            node->SetPosition({(*pos)[0].get<float>(), (*pos)[1].get<float>()});
        const std::string id = VumoCore::internal::StringField(n, "id");
        // A node without an id is kept, but no input can name it. When two share an id, inputs get
        // the later one and both stay in the list.
        if (!id.empty()) byId[id] = node;
        m_Nodes.push_back(node);
        read.emplace_back(node, &n);
    }
    auto find = [&](const std::string& id) -> NodeRef {
        auto it = byId.find(id);
        if (it != byId.end()) return it->second;
        engine::Debug::LogWarning("[EligibilityRule] No node \"" + id + "\" in " + name() + "; the input is left out");
        return nullptr;
    };
    for (auto& [node, json] : read) node->Link(find);
    m_ResultNode.reset();
    // A missing field gives a fresh result node with nothing read into it, an object is read and
    // linked, and anything else, such as null, leaves no result node, which IsEligible treats as
    // eligible.
    if (auto it = j.find("m_ResultNode"); it == j.end() || it->is_object()) {
        m_ResultNode = std::make_shared<ResultEligibilityRuleNodeData>();
        if (it != j.end()) {
            m_ResultNode->Read(*it);
            m_ResultNode->Link(find);
        }
    }
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterEligibilityRuleGraphInfo() { engine::TypeRegistry::Register<EligibilityRuleGraphInfo>(); }

} // namespace PipkinBundle::Menu::EligibilityRules
