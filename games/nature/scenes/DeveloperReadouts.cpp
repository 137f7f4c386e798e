// The build label's place and text, the frame-rate readout's drawing, and their placing in
// developer mode.
#include "games/nature/scenes/DeveloperReadouts.h"

#include "games/nature/scenes/LoaderController.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

namespace Feldra {

void DrawDeveloperText(const std::string& text, engine::Vector2 at, float width, const engine::Color& colour,
                       bool alignRight) {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    if (!list) return;
    float x = at.x;
    if (alignRight) x = at.x + width - ImGui::CalcTextSize(text.c_str()).x;
    list->AddText(ImVec2(x, at.y), ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a)),
                  text.c_str());
}

// [SECTION] Build label ----------------------------------------------------------------------------

void Version::Start() {
    pos = {0, 10, static_cast<float>(engine::Screen::width()) - 10, 150};
    // Only inside the engine's editor, while not playing, would the text become the local date
    // and time; the game never runs there.
}

void Version::OnEnable() {
    if (m_Window >= 0) return;
    m_Window = engine::DeveloperGui::AddWindow("Nature build label", [this] {
        DrawDeveloperText(Label(), {pos.x, pos.y}, pos.width, textColor, true);
    });
}

void Version::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

// [SECTION] Placing ------------------------------------------------------------------------------

bool PlaceDeveloperReadouts(const engine::Ref<engine::GameObject>& root) {
    if (!root || !engine::DeveloperGui::enabled()) return false;
    auto label = root->AddComponent<Version>();
    label->build = engine::Application::version();
    root->AddComponent<FPSCounter>();
    return true;
}

} // namespace Feldra
