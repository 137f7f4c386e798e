// The buttons with one job each: the zoom view's back button (destroyed whenever it hides), the
// overview's home button (its element slides in 0.4 s after it shows), the close button, and the
// zoom view's camera button (hidden until the photo camera joins).
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/Button.h"

namespace Feldra::Runtime::Gui {

class GuiElement;

class GAMES_NATURE_API BackButton : public Button {
public:
    void Show();
    void Hide();
    void OnBack();
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

class GAMES_NATURE_API HomeButton : public Button {
public:
    engine::Ref<GuiElement> guiElem;
    void Show();
    void Hide();
    void TriggerOnRelease() { state = ButtonState::RELEASED; }
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

class GAMES_NATURE_API CloseButton : public Button {
public:
    engine::Ref<GuiElement> guiElem;
    void Show();
    void Hide();
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

class GAMES_NATURE_API CameraButton : public Button {
public:
    bool isCameraSpriteOn = true;
    void Show();
    void Hide();
    void TriggerOnClick();
};

} // namespace Feldra::Runtime::Gui
