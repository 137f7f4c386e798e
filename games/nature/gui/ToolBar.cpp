// The bars' common press cycle: release over a button selects its tool; leaving the button carries
// the tool onto the map with the same finger, one frame later.
#include "games/nature/gui/ToolBar.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/tools/NatureTool.h"
#include "games/nature/tools/ToolController.h"

#include "engine/core/Routine.h"

namespace Feldra::Runtime::Gui {

void ToolBar::SelectTool(const ToolRef& tool, bool byUser) const {
    if (auto tools = Nature::ToolController::Instance()) tools->SelectTool(tool, byUser);
}

void ToolBar::BeginDrag(const TouchRef& touch) const {
    if (auto tools = Nature::ToolController::Instance()) tools->BeginDrag(touch);
}

ToolRef ToolBar::CurrentTool() const {
    if (auto tools = Nature::ToolController::Instance()) return tools->currentTool;
    return {};
}

void ToolBar::SetSelectedToolButton(Button* v) {
    buttonSelected = v != m_SelectedToolButton;
    if (buttonSelected) {
        if (m_SelectedToolButton) {
            m_SelectedToolButton->Selected = false;
            m_SelectedToolButton->ToolBarActive = false;
        }
        m_SelectedToolButton = v;
        if (v) {
            v->Selected = true;
            v->ToolBarActive = true;
        }
        return;
    }
    if (toggleButton && m_SelectedToolButton) {
        m_SelectedToolButton->Selected = false;
        m_SelectedToolButton = nullptr;
        SelectTool({}, true);
    }
}

void ToolBar::Show() { hidden = false; }

void ToolBar::Hide() {
    hidden = true;
    SetSelectedToolButton(nullptr);
}

void ToolBar::Update() {
    if (hidden) return;
    if (pressedToolButton) {
        if (pressedToolButton->OnPressOut()) OnPressOut();
        else if (pressedToolButton->OnPressRelease()) OnPressRelease();
    }
    VisibleUpdate();
}

void ToolBar::OnPress(const ToolRef& tool, Button* button) {
    pressedTool = tool;
    pressedToolButton = button;
    if (button) button->ToolBarActive = true;
    draggedOut = false;
    ++m_PressSerial;
}

void ToolBar::OnPressRelease() {
    if (draggedOut) return;
    SetSelectedToolButton(pressedToolButton);
    if (!m_SelectedToolButton) {
        selectedTool = {};
    } else if (pressedTool) {
        selectedTool = pressedTool;
        SelectTool(pressedTool, true);
    }
    pressedTool = {};
    pressedToolButton = nullptr;
}

namespace {

// One frame after the finger left its button: the tool goes with it unless a new press began.
engine::Routine CarryToolOut(ToolBar* bar, ToolRef tool, Button* button, TouchRef touch, const int* serial,
                             int serialAtStart, std::function<void(ToolBar*, ToolRef, Button*, TouchRef)> carry) {
    co_await engine::NextFrame();
    if (bar->selectedTool == tool || *serial == serialAtStart) carry(bar, tool, button, touch);
}

} // namespace

void ToolBar::OnPressOut() {
    if (draggedOut) return;
    draggedOut = true;
    if (pressedTool && pressedToolButton) {
        Button* button = pressedToolButton;
        TouchRef touch = button->touch;
        auto carry = [](ToolBar* bar, ToolRef tool, Button* b, TouchRef t) {
            bar->SelectTool(tool, true);
            bar->BeginDrag(t);
            bar->SetSelectedToolButton(b);
            bar->selectedTool = tool;
        };
        StartCoroutine(CarryToolOut(this, pressedTool, button, touch, &m_PressSerial, m_PressSerial, carry));
        button->ReleaseTouch();
        // The finger is on its way to the tools, which take it next frame: marked as theirs now,
        // so that a quick finger already over the next button of the bar is not taken by it.
        if (touch) touch->HolderLayer = kToolsLayer;
    }
    pressedTool = {};
    pressedToolButton = nullptr;
}

void ToolBar::OnDestroy() {
    selectedTool = nullptr;
    pressedTool = nullptr;
}

} // namespace Feldra::Runtime::Gui
