// The common control of the interface: its collider button's events become a state that the bars
// poll once a frame, one-frame states turning into lasting ones after every frame (a tap reads
// DOWN, PRESSED while held, RELEASED for one frame, then NORMAL); the back key runs its back
// actions while its touch is enabled; a selected button's icon stands 10 % higher and sways.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiHooks.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <iosfwd>
#include <vector>

namespace Feldra::Runtime::Gui {

class ButtonView;

enum class ButtonState { PRESSED = 0, NORMAL = 1, RELEASED = 2, DOWN = 3, MOUSEOUT = 4, MOUSEENTER = 5, MOUSEMOVE = 6 };
GAMES_NATURE_API const char* ToString(ButtonState state);
GAMES_NATURE_API void PrintTo(ButtonState state, std::ostream* os);

class GAMES_NATURE_API Button : public engine::Component {
public:
    using BackCheck = std::function<void()>;

    // The collider button on the same object (found at start when not set).
    engine::Ref<External::Zuduze::STColliderButton> TouchButton;
    ButtonView* view = nullptr;
    engine::Ref<engine::Transform> trans;
    ButtonState state = ButtonState::NORMAL;
    bool Selected = false;
    TouchRef touch;
    bool ToolBarActive = false;
    bool animateSelectedTarget = true;
    engine::Ref<engine::Transform> SelectedTarget;
    engine::Quaternion originalRotation{1, 0, 0, 0};
    float rotationTime = 0.0f;
    engine::Vector3 originalPosition{0};
    engine::Vector3 pressedPosition{0};
    std::vector<std::pair<int, BackCheck>> OnDoBack;
    bool releaseTouch = false;
    // The collider button's release listeners, each under a key (the GUI controller adds its own).
    using ReleaseAction = std::function<void(Button* button, const TouchRef& touch)>;
    std::vector<std::pair<int, ReleaseAction>> OnReleaseActions;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    virtual void Enable();
    virtual void Disable();
    // Whether the collider button takes touches (and the back key reaches the button).
    bool TouchEnabled() const;
    // Hands a touch to the collider button, which takes it as a new press.
    void CaptureTouch(const TouchRef& t);
    // Gives up the held touch: MOUSEOUT for one frame, RELEASED for one, then NORMAL.
    void ReleaseTouch();

    // The collider button's events (wired at start; tests may call them as the button would).
    virtual void OnTouchRelease(const TouchRef& t);
    virtual void OnTouchCancel(const TouchRef& t);
    virtual void OnTouchPress(const TouchRef& t);
    virtual void OnTouchLeave(const TouchRef& t);
    virtual void OnTouchEnter(const TouchRef& t);
    virtual void OnTouchMove(const TouchRef& t);

    bool Pressed() const { return state == ButtonState::PRESSED; }
    bool OnPress() const { return state == ButtonState::DOWN; }
    bool OnPressOut() const { return state == ButtonState::MOUSEOUT; }
    bool OnPressIn() const { return state == ButtonState::MOUSEENTER; }
    bool OnPresseMove() const { return state == ButtonState::MOUSEMOVE; }
    bool OnPressRelease() const { return state == ButtonState::RELEASED; }

    // Back actions, each under a key so that the one who added it can take it away.
    void AddBack(int key, BackCheck action);
    void RemoveBack(int key);
    void AddRelease(int key, ReleaseAction action);
    void RemoveRelease(int key);

    // The after-frame turn of one-frame states into lasting ones.
    void SettleState();
    // The selected icon's lift and sway for one frame.
    void AnimateSelectedTarget(float deltaTime, bool viewFinished);

protected:
    // Whether this kind wires the re-enter and move events (the back, close and home buttons do not).
    virtual bool WiresEnterAndMove() const { return true; }
    void BaseUpdate();

private:
    void Wire();
    bool m_TargetRemembered = false;
    bool m_Wired = false;
};

} // namespace Feldra::Runtime::Gui
