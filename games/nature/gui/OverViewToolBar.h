// The overview's tool bar: raise, dig, tree, remove-tree and zoom. The tree tool is the default
// whenever the bar is shown; a tap on the tree tool button opens or closes the tree bar; pressing
// the selected zoom button and sliding off picks the magnifier up at once.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/ToolBar.h"
#include "games/nature/gui/ToolBarView.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API OverViewToolBarView : public ToolBarView {
public:
    Button* ZoomToolButton = nullptr;
    Button* RaiseToolButton = nullptr;
    Button* DigToolButton = nullptr;
    Button* TreeToolButton = nullptr;
    Button* RemoveTreeToolButton = nullptr;
    void CollectButtons() override;
};

class GAMES_NATURE_API OverViewToolBar : public ToolBar {
public:
    ToolRef zoomTool, raiseTool, digTool, treeTool, removeTreeTool;
    engine::Ref<OverViewToolBarView> view;
    bool Started = false;

    void Start() override;
    void VisibleUpdate() override;
    void Hide() override;
    void Show() override;
    void OnPressOut() override;

private:
    Button* TreeButton() const;
};

} // namespace Feldra::Runtime::Gui
