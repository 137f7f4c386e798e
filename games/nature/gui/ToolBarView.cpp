// A bar's view: its buttons by name in the view's order, its size from the GUI camera, and the
// staggered slides of its buttons.
#include "games/nature/gui/ToolBarView.h"

#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/internal/FindByName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace Feldra::Runtime::Gui {

// Prepares a bar's buttons and gives each its own slide time. CollectButtons, supplied by the
// derived view, fills `buttons`, whose order sets the stagger. Show and Hide start all the slides
// in the same loop, so the buttons come apart only through their different durations, which are
// read from the GUI controller's curves.
GuiController* ToolBarView::guiController() const { return GuiController::Instance().get(); }

void ToolBarView::Start() {
    // Show may have collected already, so the list is emptied before it is filled again.
    buttons.clear();
    CollectButtons();
    if (auto cam = AlignmentCamera(); cam && engine::Screen::height() > 0) {
        const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        // Twice the orthographic size is the visible height, and the aspect turns it into the
        // width: size 5 at aspect 0.75 gives 7.5 and a scale of 0.75.
        const float scale = 2.0f * cam->orthographicSize() * aspect * 0.6f / 6.0f;
        transform()->SetLocalScale({scale, scale, scale});
    }
    GuiElement::Start();
}

void ToolBarView::LateStart() {
    GuiElement::LateStart();
    if (bottomBar) {
        auto strip = bottomBar->transform();
        strip->SetPosition(strip->position() + appliedInsetOffset);
    }
}

float ToolBarView::IntroDuration(int i, int n, bool reversed) const {
    auto* gui = guiController();
    if (!gui || n <= 0) return 0.3f;
    // For five buttons f runs 0, 0.2, up to 0.8, and reversed from 1 down to 0.2. The stagger is
    // also multiplied by n, so a fuller bar takes longer.
    const float f = static_cast<float>(i) / static_cast<float>(n);
    return gui->buttonIntroDuration + gui->buttonsAppearanceDuration * static_cast<float>(n) *
                                          gui->buttonsAppearanceCurve.Evaluate(reversed ? 1.0f - f : f);
}

float ToolBarView::OutroDuration(int i, int n) const {
    auto* gui = guiController();
    if (!gui || n <= 0) return 0.2f;
    // The curve is read from its far end: the first button at 1, the last of five at 0.2.
    const float f = static_cast<float>(i) / static_cast<float>(n);
    return gui->buttonOutroDuration + gui->buttonsDisappearanceDuration * static_cast<float>(n) *
                                          gui->buttonsDisappearanceCurve.Evaluate(1.0f - f);
}

void ToolBarView::Show(bool reversed) {
    if (buttons.empty()) CollectButtons();
    if (bottomBar) bottomBar->Show();
    GuiElement::Show();
    const int n = static_cast<int>(buttons.size());
    for (int i = 0; i < n; ++i) {
        buttons[i]->Enable();
        if (buttons[i]->view) buttons[i]->view->Show(IntroDuration(i, n, reversed));
    }
}

void ToolBarView::Hide() {
    if (bottomBar) bottomBar->Hide();
    GuiElement::Hide();
    const int n = static_cast<int>(buttons.size());
    for (int i = 0; i < n; ++i) {
        buttons[i]->Disable();
        if (buttons[i]->view) buttons[i]->view->Hide(OutroDuration(i, n));
    }
}

} // namespace Feldra::Runtime::Gui
