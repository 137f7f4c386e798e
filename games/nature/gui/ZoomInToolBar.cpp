// The zoom view's bar: the camera tool toggled by the camera button; no toggle of its own buttons.
#include "games/nature/gui/ZoomInToolBar.h"

#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/tools/CameraTool.h"

#include "engine/core/Transform.h"

namespace Feldra::Runtime::Gui {

void ZoomInToolBar::Awake() { toggleButton = false; }

void ZoomInToolBar::Start() {
    if (Started) return;
    if (!view) view = GetComponentInChildren<ZoomInToolBarView>(true);
    if (!cameraTool) cameraTool = GetComponent<Nature::CameraTool>();
    if (auto* gui = GuiController::Instance().get()) transform()->SetParent(gui->transform(), true);
    SelectTool({}, true);
    SetSelectedToolButton(nullptr);
    Started = true;
}

void ZoomInToolBar::Show() {
    Start();
    if (view) view->Show(false);
}

void ZoomInToolBar::Hide() {
    SetSelectedToolButton(nullptr);
    if (view) view->Hide();
}

void ZoomInToolBar::VisibleUpdate() {
    auto* gui = GuiController::Instance().get();
    if (!gui || !gui->cameraButton || !gui->cameraButton->OnPress()) return;
    ToolRef current = CurrentTool();
    if (current && current == cameraTool) SelectTool({}, true);
    else SelectTool(cameraTool, true);
}

} // namespace Feldra::Runtime::Gui
