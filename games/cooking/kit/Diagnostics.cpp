// The kitchen's developer and device-setting parts (see the header).
#include "games/cooking/kit/Diagnostics.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DeveloperGui.h"

#include <algorithm>
#include <cstdio>

#include <imgui.h>

namespace Brasko {

// Developer text is drawn over everything else through ImGui, and small components set the frame
// rate, anti-aliasing and textures. Version registers a window callback while enabled, and that
// callback draws its label through this function. Right-aligned text ends at at.x + width and runs
// out to the left if it is wider than that.
void DrawDeveloperText(const std::string& text, engine::Vector2 at, float width, const engine::Color& colour,
                       bool alignRight) {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    if (!list) return;
    float x = at.x;
    if (alignRight) x = at.x + width - ImGui::CalcTextSize(text.c_str()).x;
    list->AddText(ImVec2(x, at.y), ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a)),
                  text.c_str());
}

// The width leaves a margin of 10 at the right edge: a screen 1080 wide gives 1070. It is measured
// once, so a later resize does not move the label.
void Version::Start() { pos = {0, 10, static_cast<float>(engine::Screen::width()) - 10, 150}; }

void Version::OnEnable() {
    if (m_Window >= 0) return;
    // The callback holds this object's pointer, so OnDisable must remove the window before the
    // object goes. A negative m_Window means none is registered, which keeps a repeated enable
    // from adding a second.
    m_Window = engine::DeveloperGui::AddWindow("Kitchen build label", [this] {
        DrawDeveloperText(Label(), {pos.x, pos.y}, pos.width, textColor, true);
    });
}

void Version::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

void FrameRate::Awake() { engine::Application::SetTargetFrameRate(60); }

void QualitySet::Start() {
    // A missing filter counts as not passed, and the anti-aliasing setting is then left as it was.
    if (AntialiasingFilter && AntialiasingFilter->Passed()) {
        engine::Debug::Log("AntialisingFilter passed");
        engine::QualitySettings::SetAntiAliasing(4);
    } else {
        engine::Debug::Log("AntialisingFilter NOT passed");
    }
}

int TextureController::Load() {
    int loaded = 0;
    for (const auto& proxy : Textures) {
        if (!proxy) continue;
        proxy->Load();
        // Counts only proxies that hold a texture after loading, so a result below the list's size
        // means some were null or gave none.
        if (proxy->GetTexture()) ++loaded;
    }
    return loaded;
}

} // namespace Brasko
