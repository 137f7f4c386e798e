// The overview's bar: its five buttons by name, the tree tool as the default, the tree bar's
// toggle on a tap of the tree tool button, and the magnifier picked up by sliding off zoom.
#include "games/nature/gui/OverViewToolBar.h"

#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <typeinfo>

namespace Feldra::Runtime::Gui {

// Ties the overview's five buttons to their tools and handles their presses. Start finds the tools
// and the view and selects the tree tool, VisibleUpdate turns button presses into tool presses and
// tree taps into a delayed toggle of the tree bar, and OnPressOut handles a finger sliding off.
// Buttons are found by object name; a missing one stays null and is left out of the list.
void OverViewToolBarView::CollectButtons() {
    ZoomToolButton = internal::FindNamed<Button>(*this, "ZoomToolButton");
    RaiseToolButton = internal::FindNamed<Button>(*this, "RaiseToolButton");
    DigToolButton = internal::FindNamed<Button>(*this, "DigToolButton");
    TreeToolButton = internal::FindNamed<Button>(*this, "TreeToolButton");
    RemoveTreeToolButton = internal::FindNamed<Button>(*this, "RemoveTreeToolButton");
    buttons.clear();
    for (Button* b : {ZoomToolButton, RaiseToolButton, DigToolButton, TreeToolButton, RemoveTreeToolButton})
        if (b) buttons.push_back(b);
}

Button* OverViewToolBar::TreeButton() const { return view ? view->TreeToolButton : nullptr; }

namespace {

// The tool of exactly this kind on the bar's object (a dig tool is a raise tool too).
template <class T>
ToolRef ToolOfKind(const engine::Component& bar) {
    for (auto& tool : bar.GetComponents<Nature::NatureTool>()) {
        const Nature::NatureTool& kind = *tool;
        // Compares the dynamic type through the reference, so asking for a raise tool passes over
        // a dig tool.
        if (typeid(kind) == typeid(T)) return tool;
    }
    return {};
}

} // namespace

void OverViewToolBar::Start() {
    if (Started) return;
    // Tools already set are kept; only the empty ones are looked up.
    if (!zoomTool) zoomTool = ToolOfKind<Nature::ZoomTool>(*this);
    if (!raiseTool) raiseTool = ToolOfKind<Nature::RaiseTool>(*this);
    if (!digTool) digTool = ToolOfKind<Nature::DigTool>(*this);
    if (!treeTool) treeTool = ToolOfKind<Nature::TreeTool>(*this);
    if (!removeTreeTool) removeTreeTool = ToolOfKind<Nature::RemoveTreeTool>(*this);
    if (!view) view = GetComponentInChildren<OverViewToolBarView>(true);
    if (view && view->buttons.empty()) view->CollectButtons();
    if (auto* gui = GuiController::Instance().get()) transform()->SetParent(gui->transform(), true);
    SelectTool(treeTool, false);
    SetSelectedToolButton(TreeButton());
    Show();
    // Set last, so the Show above only brings up the view; later calls to Show restore the tree
    // tool themselves.
    Started = true;
}

void OverViewToolBar::Show() {
    if (Started) {
        SelectTool(treeTool, false);
        selectedTool = {};
        SetSelectedToolButton(TreeButton());
    }
    hidden = false;
    if (view) view->Show(false);
}

void OverViewToolBar::Hide() {
    SetSelectedToolButton(nullptr);
    hidden = true;
    if (view) view->Hide();
}

namespace {

engine::Routine ToggleTreeBarNextFrame(OverViewToolBar* bar, Button* treeButton) {
    co_await engine::NextFrame();
    // Checked after the wait, not at the tap: a button pressed or a selection changed in between
    // cancels the toggle.
    if (bar->pressedToolButton == nullptr && bar->selectedToolButton() == treeButton) {
        if (auto* gui = GuiController::Instance().get()) gui->ToggleTreeBar();
    }
}

} // namespace

void OverViewToolBar::VisibleUpdate() {
    if (!view) return;
    const std::pair<Button*, ToolRef> order[] = {{view->DigToolButton, digTool},
                                                 {view->RaiseToolButton, raiseTool},
                                                 {view->TreeToolButton, treeTool},
                                                 {view->RemoveTreeToolButton, removeTreeTool},
                                                 {view->ZoomToolButton, zoomTool}};
    // The first pressed button in this order wins and ends the search, so one frame starts at most
    // one press.
    for (const auto& [button, tool] : order) {
        if (button && button->OnPress()) {
            OnPress(tool, button);
            break;
        }
    }
    Button* tree = TreeButton();
    // A release after dragging out is not a tap, and the release is asked for only when the tree
    // button is the selected one.
    if (tree && selectedToolButton() == tree && !draggedOut && tree->OnPressRelease())
        StartCoroutine(ToggleTreeBarNextFrame(this, tree));
}

void OverViewToolBar::OnPressOut() {
    Button* tree = TreeButton();
    if (tree && selectedToolButton() == tree) {
        // The tree bar closes before the usual slide-off handling goes on.
        if (auto* gui = GuiController::Instance().get()) gui->HideTreeBar();
        ToolBar::OnPressOut();
        return;
    }
    Button* zoom = view ? view->ZoomToolButton : nullptr;
    // Zoom must be both pressed and already selected; a first press on it takes the usual path
    // below.
    if (zoom && pressedToolButton == zoom && selectedToolButton() == zoom) {
        // Zoom already chosen: the magnifier leaves its slot under the finger at once.
        SelectTool(zoomTool, true);
        // The drag takes over the button's touch, so this has to come before the button releases
        // it.
        BeginDrag(zoom->touch);
        zoom->ReleaseTouch();
        // The press has become a drag, so the pressed pair is emptied while zoom stays the
        // selected tool and button.
        pressedTool = {};
        pressedToolButton = nullptr;
        SetSelectedToolButton(zoom);
        selectedTool = zoomTool;
        return;
    }
    ToolBar::OnPressOut();
}

} // namespace Feldra::Runtime::Gui
