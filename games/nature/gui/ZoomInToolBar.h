// The zoom view's tool bar: it switches the camera tool on the GUI controller's camera button and
// carries the food tool the food bar throws food with. Its view lays out the five food boxes, in
// the order blueberry, red berry, acorn, mushroom, fish (its own, or else the food bar view's);
// showing and hiding the bar shows and hides the food bar with it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/ToolBar.h"
#include "games/nature/gui/ToolBarView.h"

namespace Feldra::Runtime::Gui {

class FoodBar;
class FoodBarView;

class GAMES_NATURE_API ZoomInToolBarView : public ToolBarView {
public:
    Button* BlueBerryToolButton = nullptr;
    Button* RedBerryToolButton = nullptr;
    Button* AcornToolButton = nullptr;
    Button* MushroomToolButton = nullptr;
    Button* FishToolButton = nullptr;
    // Not one of the bar's buttons: the interface's own camera button drives the camera tool.
    Button* CameraToolButton = nullptr;
    engine::Ref<Gui::FoodBarView> FoodBarView;
    void CollectButtons() override;
};

class GAMES_NATURE_API ZoomInToolBar : public ToolBar {
public:
    ToolRef cameraTool, foodTool;
    engine::Ref<ZoomInToolBarView> view;
    // The food bar, a part of this bar's template (it moves under the interface as it starts).
    engine::Ref<Gui::FoodBar> FoodBar;
    bool Started = false;

    void Awake() override;
    void Start() override;
    void VisibleUpdate() override;
    void Hide() override;
    void Show() override;
};

} // namespace Feldra::Runtime::Gui
