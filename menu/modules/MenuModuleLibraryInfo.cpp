/*
 * Pairs menu modules with visibility rules and lists them in stored order. Deserialize records the
 * two links of each entry, and the list methods resolve them on first use, keeping the loaded
 * objects in the configs. An entry without a usable module is skipped, while one without a usable
 * rule is shown.
 */
#include "menu/modules/MenuModuleLibraryInfo.h"

#include "menu/modules/EligibilityRuleGraphInfo.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace PipkinBundle::Menu::Modules {

MenuModuleLibraryInfo::MenuModuleConfig::MenuModuleConfig(engine::Ref<engine::Object> module,
                                                          engine::Ref<engine::Object> rule) {
    m_MenuModule.object = std::move(module);
    // Marked resolved so that Get returns the given object without trying to load the empty link.
    m_MenuModule.resolved = true;
    m_VisibilityRule.object = std::move(rule);
    m_VisibilityRule.resolved = true;
}

engine::Ref<engine::Object> MenuModuleLibraryInfo::ShippedVisibilityRule(const std::string& game) {
    auto rule = engine::Resources::Load<EligibilityRules::EligibilityRuleGraphInfo>("PipkinMenu/Rules/" + game);
    // The null returned here, handed to a MenuModuleConfig, leaves an empty rule link, which
    // IsVisible takes as visible.
    if (!rule) engine::Debug::LogWarning("[Menu] No visibility rule for " + game + ": it is always shown.");
    return rule;
}

IMenuModule* MenuModuleLibraryInfo::MenuModuleConfig::MenuModule() const {
    if (m_MenuModule.Empty()) return nullptr;
    // The pointer is borrowed from the reference held in the link; callers do not own it.
    return dynamic_cast<IMenuModule*>(m_MenuModule.Get(engine::Type::Of<engine::ScriptableObject>()).get());
}

const EligibilityRules::IEligibilityRule* MenuModuleLibraryInfo::MenuModuleConfig::VisibilityRule() const {
    if (m_VisibilityRule.Empty()) return nullptr;
    return dynamic_cast<const EligibilityRules::IEligibilityRule*>(
        m_VisibilityRule.Get(engine::Type::Of<engine::ScriptableObject>()).get());
}

bool MenuModuleLibraryInfo::MenuModuleConfig::IsVisible() const {
    const auto* rule = VisibilityRule();
    // A rule that failed to load or is not a rule also arrives as null and shows the module,
    // unlike the rule-asset node, which answers false then.
    return !rule || rule->IsEligible();
}

std::vector<IMenuModule*> MenuModuleLibraryInfo::VisibleModules() const {
    std::vector<IMenuModule*> out;
    // Iterating by reference matters: Get caches in the config's mutable links, and a copy would
    // lose that. The module is checked first, so no rule is asked for an entry without one.
    for (const auto& c : m_MenuModuleConfigs)
        if (auto* m = c.MenuModule(); m && c.IsVisible()) out.push_back(m);
    return out;
}

std::vector<IMenuModule*> MenuModuleLibraryInfo::AllModules() const {
    std::vector<IMenuModule*> out;
    for (const auto& c : m_MenuModuleConfigs)
        if (auto* m = c.MenuModule()) out.push_back(m);
    return out;
}

void MenuModuleLibraryInfo::Deserialize(const nlohmann::json& j) {
    m_MenuModuleConfigs.clear();
    for (const auto& entry : VumoCore::internal::ArrayField(j, "m_MenuModuleConfigs")) {
        MenuModuleConfig c;
        c.m_MenuModule = internal::AssetLink::Read(entry, "m_MenuModule");
        c.m_VisibilityRule = internal::AssetLink::Read(entry, "m_VisibilityRule");
        m_MenuModuleConfigs.push_back(std::move(c));
    }
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuModuleLibraryInfo() { engine::TypeRegistry::Register<MenuModuleLibraryInfo>(); }

} // namespace PipkinBundle::Menu::Modules
