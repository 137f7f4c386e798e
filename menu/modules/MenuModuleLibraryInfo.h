// MenuModuleLibraryInfo: the modules of the menu in menu order, each with an optional visibility
// rule. Both lists are made anew on every call, so rules on the clock or on stored preferences
// give the current answer each time the menu is built.
//
//   { "$type": "PipkinBundle.Menu.Modules.MenuModuleLibraryInfo",
//     "m_MenuModuleConfigs": [ { "m_MenuModule": "<module asset>", "m_VisibilityRule": "<rule asset>" } ] }
#pragma once

#include "menu/Export.h"

#include "menu/modules/IEligibilityRule.h"
#include "menu/modules/IMenuModule.h"
#include "menu/modules/internal/AssetLinks.h"

#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace PipkinBundle::Menu::Modules {

class IMenuModuleLibrary {
public:
    virtual ~IMenuModuleLibrary() = default;
    virtual std::vector<IMenuModule*> VisibleModules() const = 0;
    virtual std::vector<IMenuModule*> AllModules() const = 0;
};

class MENU_API MenuModuleLibraryInfo : public engine::ScriptableObject, public IMenuModuleLibrary {
public:
    class MenuModuleConfig {
    public:
        MenuModuleConfig() = default;
        MenuModuleConfig(engine::Ref<engine::Object> module, engine::Ref<engine::Object> rule);
        // Null when the asset is missing or not a module / not a rule.
        IMenuModule* MenuModule() const;
        const EligibilityRules::IEligibilityRule* VisibilityRule() const;
        // No rule: visible.
        bool IsVisible() const;

        mutable internal::AssetLink m_MenuModule;
        mutable internal::AssetLink m_VisibilityRule;
    };

    MenuModuleLibraryInfo() = default;
    MenuModuleLibraryInfo(const MenuModuleLibraryInfo&) = default;

    std::vector<IMenuModule*> VisibleModules() const override;
    std::vector<IMenuModule*> AllModules() const override;
    // The visibility rule the menu's content ships for a game ("PipkinMenu/Rules/<game>", a rule
    // graph); none, with a warning, when there is none (the game is then always shown).
    static engine::Ref<engine::Object> ShippedVisibilityRule(const std::string& game);
    const std::vector<MenuModuleConfig>& MenuModuleConfigs() const { return m_MenuModuleConfigs; }
    void SetMenuModuleConfigs(std::vector<MenuModuleConfig> configs) { m_MenuModuleConfigs = std::move(configs); }

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<MenuModuleConfig> m_MenuModuleConfigs;
};

} // namespace PipkinBundle::Menu::Modules
