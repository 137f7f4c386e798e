// The meters' dials and the debug lines on the developer overlay (ImGui's foreground list).
#include "games/plant_lab/kit/DeveloperMeters.h"

#include "games/plant_lab/kit/DebugDraw.h"
#include "games/plant_lab/kit/FPSMeter.h"
#include "games/plant_lab/kit/MemoryMeter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <cmath>

namespace Gruvio {

// Two meters are drawn as dials on the overlay, followed by the live debug lines.
// PlaceDeveloperMeters creates the meter objects and hands them to the component; OnEnable
// registers a window whose callback runs Draw, and OnDisable removes it, with m_Window at -1 while
// there is none. Draw turns each meter's z angle into a needle through NeedleTip, where 0 degrees
// points up and 90 points left.
engine::Vector2 DeveloperMeters::NeedleTip(float degrees, float r) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(a) * r, -std::cos(a) * r};
}

void DeveloperMeters::OnEnable() {
    if (m_Window >= 0) return;
    // The callback holds a bare this, so the window has to be removed before the component goes.
    m_Window = engine::DeveloperGui::AddWindow("Plant lab meters", [this] { Draw(); });
}

void DeveloperMeters::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

void DeveloperMeters::Draw() const {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    if (!list) return;
    const ImU32 rim = IM_COL32(255, 255, 255, 160);
    auto dial = [&](const engine::Component* meter, float x, const char* label, ImU32 needle) {
        if (!meter) return;
        const ImVec2 c(corner.x + x + radius, corner.y + radius);
        list->AddCircle(c, radius, rim, 24, 1.5f);
        const engine::Vector2 tip = NeedleTip(meter->transform()->eulerAngles().z, radius - 3.0f);
        list->AddLine(c, ImVec2(c.x + tip.x, c.y + tip.y), needle, 2.5f);
        list->AddText(ImVec2(c.x - radius, c.y + radius + 2.0f), rim, label);
    };
    dial(fpsMeter.get(), 0.0f, "FPS", IM_COL32(120, 255, 120, 255));
    // The second dial starts one diameter and a 16 pixel gap to the right: with radius 22 and
    // corner x 12, its offset is 60 and its centre lies at x 94.
    dial(memoryMeter.get(), radius * 2.0f + 16.0f, "Heap", IM_COL32(255, 200, 90, 255));

    auto cam = engine::Camera::main();
    if (!cam) return;
    const float h = static_cast<float>(engine::Screen::height());
    for (const DebugDraw::Line& line : DebugDraw::Lines()) {
        const engine::Vector3 a = cam->WorldToScreenPoint(line.from);
        const engine::Vector3 b = cam->WorldToScreenPoint(line.to);
        if (a.z <= 0.0f || b.z <= 0.0f) continue; // behind the camera
        const ImU32 col =
            ImGui::ColorConvertFloat4ToU32(ImVec4(line.color.r, line.color.g, line.color.b, line.color.a));
        // Screen points count y upwards and the overlay counts it downwards, hence the flip: at
        // height 720, y 700 lands at 20.
        list->AddLine(ImVec2(a.x, h - a.y), ImVec2(b.x, h - b.y), col, 1.0f);
    }
}

bool PlaceDeveloperMeters(engine::GameObject& root) {
    if (!engine::DeveloperGui::enabled()) return false;
    auto fpsObject = engine::GameObject::Create("FPSMeter");
    fpsObject->transform()->SetParent(root.transform(), false);
    auto memoryObject = engine::GameObject::Create("MemoryMeter");
    memoryObject->transform()->SetParent(root.transform(), false);
    // The component exists before its meters are set; until then dial passes over the null
    // references.
    auto meters = root.AddComponent<DeveloperMeters>();
    meters->fpsMeter = fpsObject->AddComponent<FPSMeter>();
    meters->memoryMeter = memoryObject->AddComponent<MemoryMeter>();
    return true;
}

} // namespace Gruvio
