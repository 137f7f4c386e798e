/*
 * Draws a developer page that overrides the shared menu clock, rebuilds the menu and lists the
 * library's modules with the outcome of their visibility rules. The page is registered while the
 * component is enabled and works on the MenuController found below it. Each draw applies the typed
 * time and evaluates the rules anew, so the list follows the clock immediately, while the menu
 * itself changes only when it is rebuilt.
 */
#include "menu/scene/MenuDevUI.h"

#include "menu/modules/DateTimeProvider.h"
#include "menu/modules/MenuModuleLibraryInfo.h"
#include "menu/scene/MenuController.h"

#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/core/TypeOf.h"
#include "engine/ui/DeveloperPages.h"

#include <cxxabi.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace PipkinBundle::Menu {

namespace {

using Provider = DateTime::DateTimeProvider;

ImVec4 Vec(const engine::Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : type.name();
    // Keeps what follows the last "::", so "A::B::Rule" becomes "Rule".
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

void MenuDevUI::Reset() { m_MenuController = GetComponentInChildren<MenuController>(true); }

void MenuDevUI::Awake() {
    // A controller that is already assigned is kept; the search is only a fallback.
    if (!m_MenuController) Reset();
}

void MenuDevUI::OnEnable() {
    // The callback holds a reference to the component and tests it before drawing, instead of
    // capturing a bare this.
    auto self = SelfRef<MenuDevUI>();
    m_PageId = engine::DeveloperPages::Add(PageName, [self] {
        if (self) self->OnDrawDevUI();
    });
}

void MenuDevUI::OnDisable() {
    // -1 means no page is registered, so a second disable does nothing.
    if (m_PageId < 0) return;
    engine::DeveloperPages::Remove(m_PageId);
    m_PageId = -1;
}

// Three outcomes: readable text sets the custom clock and gives a yellow line, empty text means
// the system clock without colour, and unreadable text also falls back to the system clock but in
// red.
MenuDevUI::DateTimeLine MenuDevUI::ApplyCustomDateTime() {
    DateTimeLine line;
    VumoUtils::DateTime parsed;
    std::string prefix = "Using system date time: ";
    const bool parses = !CustomDateTime.empty() && VumoUtils::DateTimeUtil::TryParse(CustomDateTime, parsed);
    if (parses) {
        // The switch comes first because the system clock ignores SetNow.
        Provider::UseCustom();
        Provider::SetNow(parsed);
        prefix = "Using custom date time: ";
        line.coloured = true;
        line.colour = Yellow;
    } else {
        Provider::UseSystem();
        if (!CustomDateTime.empty()) {
            line.coloured = true;
            line.colour = Red;
        }
    }
    line.text = prefix + VumoUtils::DateTimeUtil::ToString(Provider::Now());
    return line;
}

// An asset goes by its own name. A rule that is no engine object, or has no name, shows its most
// derived class, which typeid finds through the reference.
std::string MenuDevUI::RuleName(const EligibilityRules::IEligibilityRule* rule) {
    if (!rule) return "<null>";
    if (const auto* asset = dynamic_cast<const engine::Object*>(rule); asset && !asset->name().empty())
        return asset->name();
    return Demangled(typeid(*rule));
}

// Lets the page tell a missing or foreign library from one that has no modules, as LibraryLines is
// empty in both cases.
bool MenuDevUI::HasModuleLibraryInfo() const {
    return m_MenuController &&
           dynamic_cast<const Modules::MenuModuleLibraryInfo*>(m_MenuController->MenuModuleLibrary()) != nullptr;
}

std::vector<MenuDevUI::RuleLine> MenuDevUI::LibraryLines() const {
    std::vector<RuleLine> lines;
    if (!m_MenuController) return lines;
    const auto* library = dynamic_cast<const Modules::MenuModuleLibraryInfo*>(m_MenuController->MenuModuleLibrary());
    if (!library) return lines;
    for (const auto& config : library->MenuModuleConfigs()) {
        const auto* module = config.MenuModule();
        if (!module) continue;
        RuleLine line;
        line.module = module->Identifier();
        const auto* rule = config.VisibilityRule();
        line.rule = RuleName(rule);
        line.hasRule = rule != nullptr;
        // Asked afresh on every call. A missing rule also gives false here, so hasRule must be
        // checked before the result is shown as a refusal.
        line.eligible = rule && rule->IsEligible();
        lines.push_back(std::move(line));
    }
    return lines;
}

void MenuDevUI::RequestRebuild() {
    // Goes through the controller's request, so a rebuild asked for while the menu is hidden waits
    // until it is shown again.
    if (m_MenuController) m_MenuController->RequestRebuild();
}

void MenuDevUI::OnDrawDevUI() {
    if (!m_MenuController) return;
    const ImVec4 labelColour(0.5f, 0.125f, 0.5f, 1);

    // Date and time.
    ImGui::BeginGroup();
    ImGui::TextColored(labelColour, "Date Time");
    ImGui::SameLine(100);
    VumoUtils::DateTime ignored;
    const bool parses = !CustomDateTime.empty() && VumoUtils::DateTimeUtil::TryParse(CustomDateTime, ignored);
    // The line shows the clock as it stands before this draw applies the text (as typed, it
    // applies below and shows from the next draw on).
    std::string prefix = parses ? "Using custom date time: " : "Using system date time: ";
    const std::string now = prefix + VumoUtils::DateTimeUtil::ToString(Provider::Now());
    if (parses) ImGui::TextColored(Vec(Yellow), "%s", now.c_str());
    else if (!CustomDateTime.empty()) ImGui::TextColored(Vec(Red), "%s", now.c_str());
    else ImGui::TextUnformatted(now.c_str());
    ImGui::Dummy(ImVec2(100, 0));
    ImGui::SameLine();
    // copy() writes no terminator; the zeroed buffer and the byte held back provide it. At most
    // 127 characters reach the field.
    char buffer[128] = {};
    CustomDateTime.copy(buffer, sizeof(buffer) - 1);
    ImGui::SetNextItemWidth(220);
    if (ImGui::InputText("##customDateTime", buffer, sizeof(buffer))) CustomDateTime = buffer;
    ImGui::SameLine();
    if (ImGui::Button("X", ImVec2(30, 0))) CustomDateTime.clear();
    // Runs on every draw, after the field and the X button, so clearing the text returns to the
    // system clock within the same draw.
    ApplyCustomDateTime();
    ImGui::EndGroup();
    ImGui::Separator();

    // Actions.
    ImGui::TextColored(labelColour, "Actions");
    if (ImGui::Button("Rebuild Menu", ImVec2(-1, 60))) RequestRebuild();
    ImGui::Separator();

    // Library.
    ImGui::TextColored(labelColour, "Library");
    ImGui::Text("%-20s", "Module");
    ImGui::SameLine(150);
    ImGui::TextUnformatted("Visibility");
    if (!HasModuleLibraryInfo()) {
        ImGui::TextUnformatted("Library is missing or not a MenuModuleLibraryInfo");
        // The group opened above is already closed, so leaving early keeps ImGui's begin and end
        // calls paired.
        return;
    }
    for (const auto& line : LibraryLines()) {
        ImGui::TextUnformatted(line.module.c_str());
        ImGui::SameLine(150);
        if (!line.hasRule) ImGui::TextUnformatted(line.rule.c_str());
        else ImGui::TextColored(Vec(line.eligible ? Green : Red), "%s", line.rule.c_str());
    }
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuDevUI() { engine::TypeRegistry::Register<MenuDevUI>(); }

} // namespace PipkinBundle::Menu
