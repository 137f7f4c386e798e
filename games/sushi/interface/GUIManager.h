// The restaurant's interface overlay, drawn by the interface camera in front of the kitchen.
//
// GUIManager takes the touches of its four screen buttons itself at the GUI touch level (back,
// change customer, exit to start, photo) and offers the stations one switch per button; a touch on
// a button becomes its action only when it is released on the button (released off it, the button
// only plays its release-outside feedback). The station manager switches the back button and the
// navigation bar after each change of station, from the new station's group.
//
// StationNavigationCornerButtons: two corner arrows (RoomArrowButton) that move the view to the
// neighbouring main station, or to the fridge when that side leads there. Each station names what
// its two sides show (its left and right navigation button); a side that leads to the fridge refuses
// presses for 0.7 s after its station was selected; coming from a group with a back button the
// arrows change at once, otherwise with animation one frame later; a zoom from the bench into one of
// its sub-stations hides both as it begins.
//
// RoomArrowButton: a corner arrow with one graphic per navigation type; it plays "Enter", "Exit",
// "PressDown", "ConfirmPress" and "Release", tints toward its on colour while the finger is on it,
// and changes graphic by shrinking the old one and growing the new one.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/stations/Station.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

class GAMES_SUSHI_API RoomArrowButton : public UiButton {
public:
    struct ButtonType {
        engine::Ref<engine::Transform> transform;
        StationNavigationButtonType buttonType = StationNavigationButtonType::Arrow;
    };
    RoomArrowButton() = default;
    RoomArrowButton(const RoomArrowButton& o)
        : UiButton(o), buttons(o.buttons), inSound(o.inSound), outSound(o.outSound), pressSound(o.pressSound),
          appearSound(o.appearSound), pan(o.pan), onColor(o.onColor), disappearCurve(o.disappearCurve),
          appearCurve(o.appearCurve) {}

    std::vector<ButtonType> buttons;
    engine::Ref<SAEffect> inSound, outSound, pressSound, appearSound;
    float pan = 0.0f;
    engine::Color onColor{1.0f, 0.85f, 0.5f, 1.0f};
    // The curve hub's corner arrow curves.
    engine::AnimationCurve disappearCurve, appearCurve;

    engine::Color defaultColor();
    void SetArrowType(StationNavigationButtonType type);
    void SkipAnimation();
    StationNavigationButtonType CurrentArrowType() const;
    const std::string& PlayingAnimation() const { return _playingAnimation; }
    engine::Color CurrentColor() const;

    void Press(bool playAnimation, bool activate) override;
    void Release(bool playAnimation) override;
    void ReleaseOutside(bool playAnimation) override;
    void Show(bool skipAnimation) override;
    void Hide(bool skipAnimation) override;
    void OnOut() override;
    void OnIn() override;
    void Setup() override;
    void Tick() override;

private:
    void Play(const std::string& clip, float fade);
    void LerpColorTo(const engine::Color& target, float duration);
    engine::Material* OwnMaterial();
    void SetColor(const engine::Color& c);

    float _changeArrowDisappearAnimationTime = -1.0f, _changeArrowDisappearAnimationDuration = 0.0f;
    float _changeArrowAppearAnimationTime = -1.0f, _changeArrowAppearAnimationDuration = 0.0f;
    engine::Vector3 _changeArrowScaleStart{1.0f}, _changeArrowScaleTarget{1.0f};
    StationNavigationButtonType _targetArrowType = StationNavigationButtonType::Arrow;
    int _currentArrowIndex = 0;
    float _colorLerpDuration = 0.2f;
    float _colorLerpT = -1.0f;
    engine::Color _colorLerpTarget{1.0f, 1.0f, 1.0f, 1.0f};
    bool _setDefaultColor = false;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string _playingAnimation;
};

class GAMES_SUSHI_API StationNavigationGUI : public MasterBehaviour {
public:
    StationNavigationGUI() = default;
    StationNavigationGUI(const StationNavigationGUI& o) : MasterBehaviour(o) {}
    virtual void SetEnabled(bool enabled);
    virtual bool IsInterestedInTouch(const STTouchRef&) { return false; }
    virtual bool SelectStationFromTouch(const STTouchRef&) { return false; }
    virtual bool IsInDragArea(const STTouchRef&) { return false; }
    virtual void Reset() {}
    bool IsEnabled() const;
};

class GAMES_SUSHI_API StationNavigationCornerButtons : public StationNavigationGUI {
public:
    static constexpr float kFridgeInteractionDelay = 0.7f;
    StationNavigationCornerButtons() = default;
    StationNavigationCornerButtons(const StationNavigationCornerButtons& o)
        : StationNavigationGUI(o), leftButton(o.leftButton), rightButton(o.rightButton), guiCamera(o.guiCamera) {}

    engine::Ref<RoomArrowButton> leftButton, rightButton;
    engine::Ref<engine::Camera> guiCamera;

    void SetEnabled(bool enabled) override;
    bool IsInterestedInTouch(const STTouchRef& touch) override;
    bool HasTouch() const { return _touchedButton != nullptr; }
    void ForceTouchRelease();
    void OnTouch(const STTouchList& touches);
    float InteractionTimer(bool left) const {
        return left ? _leftStationInteractionTimer : _rightStationInteractionTimer;
    }

    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    void OnStationSelect();
    void OnStationTransition();
    void ApplyStationSelect(bool skipAnimation);
    void CheckButton(RoomArrowButton* button, StationNavigationButtonType type, bool skipAnimation);
    bool Hits(RoomArrowButton* button, const STTouch& touch) const;
    void Register(bool on);

    StationManager* _stationManager = nullptr;
    RoomArrowButton* _touchedButton = nullptr;
    STTouchRef _grabbedTouch;
    float _stationSelectTimer = -1.0f;
    bool _stationHasLeftButton = false, _stationHasRightButton = false;
    StationNavigationButtonType _leftButtonType = StationNavigationButtonType::None;
    StationNavigationButtonType _rightButtonType = StationNavigationButtonType::None;
    float _leftStationInteractionTimer = 0.0f, _rightStationInteractionTimer = 0.0f;
    bool _registered = false;
};

class GAMES_SUSHI_API GUIManager : public MasterBehaviour {
public:
    GUIManager() = default;
    GUIManager(const GUIManager& o)
        : MasterBehaviour(o), stationNavigationCornerButtons(o.stationNavigationCornerButtons),
          backButton(o.backButton), changeCustomerButton(o.changeCustomerButton),
          exitToStartButton(o.exitToStartButton), photoButton(o.photoButton), homeButton(o.homeButton),
          guiCamera(o.guiCamera), arrivalColor(o.arrivalColor) {}

    engine::Ref<StationNavigationCornerButtons> stationNavigationCornerButtons;
    engine::Ref<UiAnimationCurveButton> backButton, changeCustomerButton, exitToStartButton, photoButton;
    // The shell's home button object.
    engine::Ref<engine::GameObject> homeButton;
    StationNavigationGUI* activeNavigation = nullptr;
    engine::Ref<engine::Camera> guiCamera;
    // The floors above: whether a photo is being taken, the waiting customer's leaving, the way
    // home (each may be empty), the step back to the previous station.
    std::function<bool()> isTakingPhoto;
    std::function<void()> customerLeaves;
    std::function<void()> exitRestaurant;
    std::function<void()> transitionToPreviousStation;
    std::function<void()> takePhoto;
    // The colour the restaurant is uncovered from as it opens (the title's, from the transitions
    // hub): set up, the manager fades the fade quad out from it and stops drawing it.
    engine::Color arrivalColor{1.0f, 0.95f, 0.87f, 1.0f};

    void SetBackButtonEnabled(bool enabled);
    void SetChangeCustomerButtonEnabled(bool enabled, bool overrideRemoveByPress);
    void SetExitToStartButtonEnabled(bool enabled, float startDelay);
    void SetPhotoButtonEnabled(bool enabled, float startDelay);
    bool IsPhotoButtonEnabled() const;
    void SetNavigationBarEnabled(bool enabled);
    void SetNavigationType();
    void PressBackButton();
    void PressHomeButton();
    void ChangeCustomer();
    void OnTouch(const STTouchList& touches);

    void Setup() override;
    void Unsetup() override;

private:
    bool NewPress(const STTouchList& touches, UiAnimationCurveButton* button, bool press, STTouchRef& held);
    bool On(UiAnimationCurveButton* button, const STTouch& touch) const;

    STTouchRef _backButtonTouch, _changecustomerButtonTouch, _exitToStartButtonTouch, _photoButtonTouch;
    StationManager* _stationManager = nullptr;
    bool _registered = false;
};

} // namespace Maroki
