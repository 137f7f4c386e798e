// A bar's view: it lays its buttons out, a tenth of the visible interface width wide, and slides
// them in and out one after another (the later in the list, the longer along the stagger curve).
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiElement.h"

#include <vector>

namespace Feldra::Runtime::Gui {

class BottomBar;
class Button;
class GuiController;

class GAMES_NATURE_API ToolBarView : public GuiElement {
public:
    engine::Ref<BottomBar> bottomBar;
    std::vector<Button*> buttons;

    GuiController* guiController() const;
    void Start() override;
    void LateStart() override;

    virtual void Show(bool reversed);
    void Show() override { Show(false); }
    void Hide() override;
    // Fills `buttons` in the view's fixed order (each view knows its own).
    virtual void CollectButtons() {}
    // The duration of button i of n sliding in and out.
    float IntroDuration(int i, int n, bool reversed) const;
    float OutroDuration(int i, int n) const;
};

} // namespace Feldra::Runtime::Gui
