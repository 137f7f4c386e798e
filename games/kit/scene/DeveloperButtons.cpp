// The developer harness buttons, drawn with ImGui on their page of the developer overlay.
#include "games/kit/scene/DeveloperButtons.h"

#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

namespace GamesKit {

DeveloperButtons::DeveloperButtons(std::string page, std::vector<Button> buttons) : m_Buttons(std::move(buttons)) {
    if (!engine::DeveloperGui::enabled()) return;
    // The page's callback holds `this`, so the object must stay where it is (copying is deleted)
    // and the destructor has to take the page off.
    m_PageId = engine::DeveloperPages::Add(std::move(page), [this] {
        // Read once up front, since drawing a button moves the cursor and each place counts from
        // the page's start.
        const ImVec2 origin = ImGui::GetCursorPos();
        for (const Button& b : m_Buttons) {
            ImGui::SetCursorPos(ImVec2(origin.x + b.place.x, origin.y + b.place.y));
            if (ImGui::Button(b.label.c_str(), ImVec2(b.place.width, b.place.height)) && b.pressed) b.pressed();
        }
    });
}

DeveloperButtons::~DeveloperButtons() {
    if (m_PageId != 0) engine::DeveloperPages::Remove(m_PageId);
}

bool DeveloperButtons::Press(const std::string& label) const {
    // Of several buttons with one label, the first that has a callback is pressed.
    for (const Button& b : m_Buttons)
        if (b.label == label && b.pressed) {
            b.pressed();
            return true;
        }
    return false;
}

} // namespace GamesKit
