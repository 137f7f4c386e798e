// LabDeveloperPage: the page and its actions.
#include "games/elements_lab/scenes/LabDeveloperPage.h"

#include "games/elements_lab/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

namespace Zintra {

void LabDeveloperPage::OnEnable() {
    auto self = SelfRef<LabDeveloperPage>();
    m_PageId = engine::DeveloperPages::Add(kPageName, [self] {
        if (self) self->OnDrawDevUI();
    });
}

void LabDeveloperPage::OnDisable() {
    if (m_PageId < 0) return;
    engine::DeveloperPages::Remove(m_PageId);
    m_PageId = -1;
}

bool LabDeveloperPage::SwitchElement(const std::string& symbol) { return !symbol.empty() && false; }

bool LabDeveloperPage::Reload() { return false; }

void LabDeveloperPage::SetDrawPhysics(bool on) {
    m_DrawPhysics = on;
    auto camera = engine::Camera::main();
    auto lines = camera ? camera->GetComponent<DebugDraw>() : nullptr;
    if (lines) lines->SetEnabled(on);
}

void LabDeveloperPage::OnDrawDevUI() {
    ImGui::InputText("Symbol", m_Symbol, sizeof m_Symbol);
    ImGui::SameLine();
    if (ImGui::Button("Switch")) m_Result = SwitchElement(m_Symbol) ? "Switched" : "No such element";
    if (ImGui::Button("Reload")) m_Result = Reload() ? "Rebuilt" : "No creature";
    bool draw = m_DrawPhysics;
    if (ImGui::Checkbox("Draw the physics", &draw)) SetDrawPhysics(draw);
    if (!m_Result.empty()) ImGui::TextUnformatted(m_Result.c_str());
}

} // namespace Zintra
