// The zoom view's bar: the camera tool toggled by the camera button, the food tool for the food
// bar, the food boxes in their order; no toggle of its own buttons.
#include "games/nature/gui/ZoomInToolBar.h"

#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/FoodTool.h"

#include "engine/core/Transform.h"

namespace Feldra::Runtime::Gui {

// Ties the zoom view's bar to its tools and to the food bar inside it. Awake links the tools, the
// food bar and both views, Start gathers the boxes and moves the bar under the interface, and Show
// and Hide pass on to both the view and the food bar. While visible, the bar watches the
// interface's camera button and switches the camera tool.
void ZoomInToolBarView::CollectButtons() {
    BlueBerryToolButton = internal::FindNamed<Button>(*this, "BlueBerryToolButton");
    RedBerryToolButton = internal::FindNamed<Button>(*this, "RedBerryToolButton");
    AcornToolButton = internal::FindNamed<Button>(*this, "AcornToolButton");
    MushroomToolButton = internal::FindNamed<Button>(*this, "MushroomToolButton");
    FishToolButton = internal::FindNamed<Button>(*this, "FishToolButton");
    CameraToolButton = internal::FindNamed<Button>(*this, "CameraToolButton");
    // The food bar's boxes stand in only when all five lookups fail; a single box of the view's
    // own keeps them out.
    if (FoodBarView && !BlueBerryToolButton && !RedBerryToolButton && !AcornToolButton && !MushroomToolButton &&
        !FishToolButton) {
        // The food bar's view may not have gathered its boxes yet, so it does so before they are
        // copied.
        if (!FoodBarView->BlueBerryToolButton) FoodBarView->CollectButtons();
        BlueBerryToolButton = FoodBarView->BlueBerryToolButton;
        RedBerryToolButton = FoodBarView->RedBerryToolButton;
        AcornToolButton = FoodBarView->AcornToolButton;
        MushroomToolButton = FoodBarView->MushroomToolButton;
        FishToolButton = FoodBarView->FishToolButton;
    }
    // Clearing first lets a repeated call rebuild the list without duplicates; missing boxes are
    // skipped and the rest keep their order.
    buttons.clear();
    for (Button* b : {BlueBerryToolButton, RedBerryToolButton, AcornToolButton, MushroomToolButton, FishToolButton})
        if (b) buttons.push_back(b);
}

void ZoomInToolBar::Awake() {
    toggleButton = false;
    if (!foodTool) foodTool = GetComponent<Nature::FoodTool>();
    if (!FoodBar) FoodBar = GetComponentInChildren<Gui::FoodBar>(true);
    if (FoodBar && !FoodBar->foodTool) FoodBar->foodTool = foodTool;
    if (!view) view = GetComponentInChildren<ZoomInToolBarView>(true);
    // The food bar needs its view before the next line can hand that view on.
    if (FoodBar && !FoodBar->view) FoodBar->view = FoodBar->GetComponentInChildren<FoodBarView>(true);
    if (view && FoodBar && !view->FoodBarView) view->FoodBarView = FoodBar->view;
}

void ZoomInToolBar::Start() {
    // Show also calls this, so the guard keeps a second run from moving the bar again or dropping
    // the tool in use.
    if (Started) return;
    if (!view) view = GetComponentInChildren<ZoomInToolBarView>(true);
    if (!cameraTool) cameraTool = GetComponent<Nature::CameraTool>();
    if (!foodTool) foodTool = GetComponent<Nature::FoodTool>();
    if (view && view->buttons.empty()) view->CollectButtons();
    if (auto* gui = GuiController::Instance().get()) transform()->SetParent(gui->transform(), true);
    SelectTool({}, true);
    SetSelectedToolButton(nullptr);
    Started = true;
}

void ZoomInToolBar::Show() {
    // A bar shown before its own start still gets its boxes and parent first.
    Start();
    if (view) view->Show(false);
    if (FoodBar) FoodBar->Show();
}

void ZoomInToolBar::Hide() {
    SetSelectedToolButton(nullptr);
    if (view) view->Hide();
    if (FoodBar) FoodBar->Hide();
}

void ZoomInToolBar::VisibleUpdate() {
    auto* gui = GuiController::Instance().get();
    if (!gui || !gui->cameraButton || !gui->cameraButton->OnPress()) return;
    // The choice rests on the tool really in use, not on a stored flag: with the food tool out,
    // one press brings the camera tool and the next leaves no tool.
    ToolRef current = CurrentTool();
    if (current && current == cameraTool) SelectTool({}, true);
    else SelectTool(cameraTool, true);
}

} // namespace Feldra::Runtime::Gui
