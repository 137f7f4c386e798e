// MenuDevUI: the home menu's page of the developer overlay. It lets a developer make the menu
// believe it is another date and time (to try date-limited modules), rebuild the menu on demand,
// and see the library's entries with the current result of each visibility rule. It changes
// nothing unless a developer types or presses.
//
// The page is put among the engine's developer pages, which the overlay above the menu shows.
#pragma once

#include "menu/Export.h"

#include "menu/modules/IEligibilityRule.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace PipkinBundle::Menu {

class MenuController;

class MENU_API MenuDevUI : public engine::Component {
public:
    static constexpr const char* PageName = "Menu";
    static constexpr engine::Color Yellow{1, 0.922f, 0.016f, 1};
    static constexpr engine::Color Red{1, 0, 0, 1};
    static constexpr engine::Color Green{0, 1, 0, 1};

    // The menu the page works on; the first MenuController among the children when empty.
    engine::Ref<MenuController> m_MenuController;
    std::string CustomDateTime;

    // What the date-time section shows for the typed text, after applying it to the clock.
    struct DateTimeLine {
        std::string text;
        bool coloured = false;
        engine::Color colour{1, 1, 1, 1};
    };
    DateTimeLine ApplyCustomDateTime();

    // One row of the library listing: the module's identifier and its rule's label.
    struct RuleLine {
        std::string module;
        std::string rule; // "<null>" without a rule
        bool hasRule = false;
        bool eligible = false;
    };
    static std::string RuleName(const EligibilityRules::IEligibilityRule* rule);
    std::vector<RuleLine> LibraryLines() const;
    // False when the controller's library is missing or not a MenuModuleLibraryInfo.
    bool HasModuleLibraryInfo() const;

    void RequestRebuild();
    // Draws the page with the current ImGui context.
    void OnDrawDevUI();

    void Reset();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_PageId = -1;
};

} // namespace PipkinBundle::Menu
