// The base of the tool bars: a press on a button becomes a tool selection on release, or, when
// the finger leaves the button, the tool goes with that finger onto the map (selected a frame
// later and handed the touch). Each bar's own buttons are polled in VisibleUpdate.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiHooks.h"

#include "engine/core/Component.h"

namespace Feldra::Runtime::Gui {

class Button;
class GuiController;

class GAMES_NATURE_API ToolBar : public engine::Component {
public:
    ToolRef selectedTool;
    ToolRef pressedTool;
    Button* pressedToolButton = nullptr;
    bool toggleButton = false;
    bool buttonSelected = false;
    bool draggedOut = false;
    bool hidden = false;

    Button* selectedToolButton() const { return m_SelectedToolButton; }
    void SetSelectedToolButton(Button* v);

    void Update() override;
    // The tools it points at go with it (a tool's bar and the tool may point at each other).
    void OnDestroy() override;

    virtual void VisibleUpdate() {}
    virtual void Hide();
    virtual void Show();
    virtual void OnPress(const ToolRef& tool, Button* button);
    virtual void OnPressRelease();
    virtual void OnPressOut();

protected:
    void SelectTool(const ToolRef& tool, bool byUser) const;
    void BeginDrag(const TouchRef& touch) const;
    ToolRef CurrentTool() const;

private:
    Button* m_SelectedToolButton = nullptr;
    int m_PressSerial = 0;
};

} // namespace Feldra::Runtime::Gui
