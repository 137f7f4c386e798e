// The zoom view's tool bar: it switches the camera tool on the GUI controller's camera button.
// Its food boxes and the camera button stay hidden until their parts join.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/ToolBar.h"
#include "games/nature/gui/ToolBarView.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API ZoomInToolBarView : public ToolBarView {};

class GAMES_NATURE_API ZoomInToolBar : public ToolBar {
public:
    ToolRef cameraTool, foodTool;
    engine::Ref<ZoomInToolBarView> view;
    bool Started = false;

    void Awake() override;
    void Start() override;
    void VisibleUpdate() override;
    void Hide() override;
    void Show() override;
};

} // namespace Feldra::Runtime::Gui
