// The interface overlay, the corner arrows and the arrow buttons (see the header).
#include "games/sushi/interface/GUIManager.h"

#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Maroki {

namespace {

// Blend time handed to CrossFade for each arrow clip except "Enter", which Show plays with a fade
// of 0 so that it starts without blending from an earlier clip.
constexpr float kArrowFade = 0.05f;
constexpr float kBackButtonDelay = 1.0f;
constexpr float kChangeCustomerDelay = 0.4f;

// Scans the registered masters in order and returns the first whose dynamic type fits, or null
// when there is none. The pointer is borrowed, so callers test it before use and don't delete it.
template <class T>
T* FindGuiMaster() {
    for (const auto& m : Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

// Eases in and out between 0 and 1, with input outside that range clamped first. For t = 0.25 it
// gives 0.0625 * 2.5 = 0.15625, and for t = 0.5 exactly 0.5.
float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

// [SECTION] RoomArrowButton ---------------------------------------------------------------------

engine::Material* RoomArrowButton::OwnMaterial() {
    if (!_renderer) return nullptr;
    auto m = _renderer->material();
    return m.get();
}

// Reads the material's colour once, on the first call, and keeps it as the colour that later tints
// return to. That first call has to come before any tint, which is why Setup makes it. The flag is
// set even when no material is found, and the white initial value then stays. The copy constructor
// leaves the flag out, so a copied button reads its own material.
engine::Color RoomArrowButton::defaultColor() {
    if (!_setDefaultColor) {
        _setDefaultColor = true;
        if (auto* m = OwnMaterial()) _defaultColor = m->color();
    }
    return _defaultColor;
}

engine::Color RoomArrowButton::CurrentColor() const {
    if (!_renderer) return _defaultColor;
    auto m = _renderer->sharedMaterial();
    return m ? m->color() : _defaultColor;
}

void RoomArrowButton::SetColor(const engine::Color& c) {
    if (auto* m = OwnMaterial()) m->SetColor(c);
}

void RoomArrowButton::Setup() {
    UiButton::Setup();
    SetColor(defaultColor());
    // Both durations are taken from the curves here, so a curve exchanged after Setup would still
    // be played for the old length.
    _changeArrowDisappearAnimationDuration = disappearCurve.length();
    _changeArrowAppearAnimationDuration = appearCurve.length();
}

// Remembers the requested name even if the clip is missing, so PlayingAnimation tells what was
// asked for, not what is running. A blend needs both a positive fade and a clip already playing;
// otherwise the new clip starts directly.
void RoomArrowButton::Play(const std::string& clip, float fade) {
    _playingAnimation = clip;
    if (!_animation || !_animation->HasClip(clip)) return;
    if (fade > 0.0f && _animation->isPlaying()) _animation->CrossFade(clip, fade);
    else _animation->Play(clip);
}

// Jumps to the final pose by starting the remembered clip and setting its normalized time to 1. It
// works on the name stored by Play, so Play has to come first, as in Show and Hide.
void RoomArrowButton::SkipAnimation() {
    if (!_animation || !_animation->HasClip(_playingAnimation)) return;
    _animation->Play(_playingAnimation);
    if (auto* state = _animation->GetState(_playingAnimation)) state->SetNormalizedTime(1.0f);
}

// Only arms the tint; Tick carries it out. A progress of 0 or more means running and -1 means
// idle. A second call replaces the target of a running tint, which then continues from the colour
// on screen.
void RoomArrowButton::LerpColorTo(const engine::Color& target, float duration) {
    _colorLerpDuration = duration;
    _colorLerpTarget = target;
    _colorLerpT = 0.0f;
}

void RoomArrowButton::Show(bool skipAnimation) {
    UiButton::Show(false);
    if (_gameObject) _gameObject->SetActive(true);
    // A tint still running from an earlier press is stopped before the default colour is set;
    // otherwise the next Tick would pull the arrow back toward the old target.
    _colorLerpT = -1.0f;
    SetColor(defaultColor());
    Play("Enter", 0.0f);
    if (skipAnimation) {
        SkipAnimation();
    } else if (appearSound) {
        AudioManager::PlayEffect(appearSound, pan, -1.0f, -1.0f);
    }
}

// The object isn't deactivated here, so that the "Exit" clip can still be seen. As in Show, a
// running tint is cancelled first and the default colour restored.
void RoomArrowButton::Hide(bool skipAnimation) {
    UiButton::Hide(false);
    _colorLerpT = -1.0f;
    SetColor(defaultColor());
    Play("Exit", kArrowFade);
    if (skipAnimation) SkipAnimation();
}

// Both arguments are ignored: the base class is given true for each, and the clip, tint and sound
// follow on every press.
void RoomArrowButton::Press(bool, bool) {
    UiButton::Press(true, true);
    Play("PressDown", kArrowFade);
    LerpColorTo(onColor, 0.1f);
    if (inSound) AudioManager::PlayEffect(inSound, pan, -1.0f, -1.0f);
}

void RoomArrowButton::Release(bool) {
    UiButton::Release(true);
    // Marks the arrow as gone once it is confirmed. The corner bar sets the flag back to true
    // right after its own call, because there the arrow remains on screen.
    visible = false;
    Play("ConfirmPress", kArrowFade);
    LerpColorTo(defaultColor(), 0.4f);
    if (pressSound) AudioManager::PlayEffect(pressSound, pan, -1.0f, -1.0f);
}

void RoomArrowButton::ReleaseOutside(bool playAnimation) {
    UiButton::ReleaseOutside(playAnimation);
    LerpColorTo(defaultColor(), 0.4f);
}

void RoomArrowButton::OnIn() {
    UiButton::OnIn();
    Play("PressDown", kArrowFade);
    LerpColorTo(onColor, 0.1f);
    if (inSound) AudioManager::PlayEffect(inSound, pan, -1.0f, -1.0f);
}

void RoomArrowButton::OnOut() {
    UiButton::OnOut();
    Play("Release", kArrowFade);
    LerpColorTo(defaultColor(), 0.1f);
    if (outSound) AudioManager::PlayEffect(outSound, pan, -1.0f, -1.0f);
}

// An index outside the list gives None, which also covers a button without graphics.
StationNavigationButtonType RoomArrowButton::CurrentArrowType() const {
    if (_currentArrowIndex < 0 || _currentArrowIndex >= static_cast<int>(buttons.size()))
        return StationNavigationButtonType::None;
    return buttons[static_cast<size_t>(_currentArrowIndex)].buttonType;
}

// Starts the two-step change that Tick carries out: shrink the current graphic, then grow the one
// for the new type. Nothing happens if the current graphic already has that type. The current
// index doesn't move until the shrinking is over, so CurrentArrowType reports the old type until
// then.
void RoomArrowButton::SetArrowType(StationNavigationButtonType type) {
    if (CurrentArrowType() == type) return;
    _targetArrowType = type;
    _changeArrowDisappearAnimationTime = 0.0f;
    _changeArrowAppearAnimationTime = -1.0f;
    const bool has = _currentArrowIndex >= 0 && _currentArrowIndex < static_cast<int>(buttons.size()) &&
                     buttons[static_cast<size_t>(_currentArrowIndex)].transform;
    // Shrinking begins at the graphic's present scale rather than at 1, so a change requested
    // while it is still growing doesn't make it jump.
    _changeArrowScaleStart =
        has ? buttons[static_cast<size_t>(_currentArrowIndex)].transform->localScale() : engine::Vector3(1.0f);
    _changeArrowScaleTarget = engine::Vector3(0.0f);
}

void RoomArrowButton::Tick() {
    UiButton::Tick();
    // The colour change: smoothstep toward the target; the frame that finds t above 1 ends it.
    if (_colorLerpT >= 0.0f) {
        // The lower bound keeps a duration of 0 from dividing by zero; such a tint ends on the
        // first frame longer than 0.00001.
        _colorLerpT += engine::Time::deltaTime() / std::max(1e-5f, _colorLerpDuration);
        if (_colorLerpT > 1.0f) {
            SetColor(_colorLerpTarget);
            _colorLerpT = -1.0f;
        } else {
            // The blend starts from the colour now on the material, not from a stored start
            // colour, so each frame closes a share of the remaining gap and the tint runs ahead of
            // a plain smoothstep. For a channel going from 0 to 1 with frames at t = 0.25 and 0.5,
            // the values are 0.15625 and then 0.15625 + 0.84375 * 0.5 = 0.578.
            const engine::Color c = CurrentColor();
            const float f = Smoothstep(_colorLerpT);
            SetColor({c.r + (_colorLerpTarget.r - c.r) * f, c.g + (_colorLerpTarget.g - c.g) * f,
                      c.b + (_colorLerpTarget.b - c.b) * f, c.a + (_colorLerpTarget.a - c.a) * f});
        }
    }
    // Looks the graphic up anew at each call because the index changes halfway through the shrink
    // branch: the same call yields the old graphic before the search and the new one after it.
    auto graphic = [this]() -> engine::Transform* {
        if (_currentArrowIndex < 0 || _currentArrowIndex >= static_cast<int>(buttons.size())) return nullptr;
        return buttons[static_cast<size_t>(_currentArrowIndex)].transform.get();
    };
    const float dt = engine::Time::deltaTime();
    // Only one of the two phases runs in a frame. The frame that ends the shrinking sets the
    // appear time to 0, and growing starts with the next Tick.
    if (_changeArrowDisappearAnimationTime >= 0.0f) {
        _changeArrowDisappearAnimationTime += dt;
        if (auto* g = graphic())
            g->SetLocalScale(_changeArrowScaleStart + (_changeArrowScaleTarget - _changeArrowScaleStart) *
                                                          disappearCurve.Evaluate(_changeArrowDisappearAnimationTime));
        if (_changeArrowDisappearAnimationTime > _changeArrowDisappearAnimationDuration) {
            _changeArrowDisappearAnimationTime = -1.0f;
            _changeArrowAppearAnimationTime = 0.0f;
            // The old graphic has to be switched off before the search below moves the index,
            // since afterwards it could no longer be reached through the lookup.
            if (auto* g = graphic()) g->gameObject()->SetActive(false);
            // The last graphic of the target type; an unknown type keeps the one in use.
            for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
                if (buttons[static_cast<size_t>(i)].buttonType == _targetArrowType) _currentArrowIndex = i;
            if (auto* g = graphic()) g->gameObject()->SetActive(true);
            _changeArrowScaleStart = engine::Vector3(0.0f);
            _changeArrowScaleTarget = engine::Vector3(1.0f);
        }
    } else if (_changeArrowAppearAnimationTime >= 0.0f) {
        _changeArrowAppearAnimationTime += dt;
        if (auto* g = graphic())
            g->SetLocalScale(_changeArrowScaleStart + (_changeArrowScaleTarget - _changeArrowScaleStart) *
                                                          appearCurve.Evaluate(_changeArrowAppearAnimationTime));
        if (_changeArrowAppearAnimationTime > _changeArrowAppearAnimationDuration)
            _changeArrowAppearAnimationTime = -1.0f;
    }
}

// [SECTION] Station navigation ------------------------------------------------------------------

void StationNavigationGUI::SetEnabled(bool enabled) {
    if (auto go = gameObject()) go->SetActive(enabled);
}

// Reads the object's own active flag, without regard to its parents or to whether touches are
// being listened for.
bool StationNavigationGUI::IsEnabled() const {
    auto go = gameObject();
    return go && go->activeSelf();
}

// Hooks into the station changes only. Listening for touches starts separately, when
// SetEnabled(true) is called on the bar.
void StationNavigationCornerButtons::Setup() {
    MasterBehaviour::Setup();
    _stationManager = FindGuiMaster<StationManager>();
    if (_stationManager) {
        _stationManager->onStationSelect.Add(this, &StationNavigationCornerButtons::OnStationSelect);
        _stationManager->onStationTransition.Add(this, &StationNavigationCornerButtons::OnStationTransition);
    }
}

// Takes back everything that could still call into this object: both station hooks and the touch
// delegate. A held touch is dropped without feedback or a change of station.
void StationNavigationCornerButtons::Unsetup() {
    if (_stationManager) {
        _stationManager->onStationSelect.Remove(this, &StationNavigationCornerButtons::OnStationSelect);
        _stationManager->onStationTransition.Remove(this, &StationNavigationCornerButtons::OnStationTransition);
    }
    Register(false);
    _touchedButton = nullptr;
    _grabbedTouch.reset();
    MasterBehaviour::Unsetup();
}

// The delegate is built afresh from the same object and method on each call, so removal depends on
// it matching the one added earlier. Without a touch library nothing changes, not even the flag.
void StationNavigationCornerButtons::Register(bool on) {
    auto touch = DedozaZazad::Instance();
    if (!touch) return;
    const auto dg = DedozaZazad::OnTouchDelegate(this, &StationNavigationCornerButtons::OnTouch);
    if (on) {
        touch->AddTouchDelegate(dg, STTouchPriority::GUI);
        _registered = true;
    } else if (_registered) {
        touch->RemoveTouchDelegate(dg);
        _registered = false;
    }
}

void StationNavigationCornerButtons::SetEnabled(bool enabled) {
    // The arrows themselves stay in the scene; the bar only stops listening and hides them.
    if (enabled) {
        Register(true);
        return;
    }
    if (leftButton) leftButton->Hide(true);
    if (rightButton) rightButton->Hide(true);
    // Cancels a selection still waiting for the next Tick, which would otherwise show the arrows
    // again just after they were hidden. Enabling doesn't show them either; that is left to the
    // next station selection.
    _stationSelectTimer = -1.0f;
    Register(false);
}

void StationNavigationCornerButtons::OnStationSelect() {
    if (!_stationManager || !_stationManager->station()) return;
    // Zero arms the delayed update: the next Tick subtracts the frame time, falls below zero and
    // applies the selection with animation. The side types are stored before anything is applied
    // because ApplyStationSelect reads them.
    _stationSelectTimer = 0.0f;
    // What each side shows is the station's own choice.
    const Station* current = _stationManager->station();
    _leftButtonType = current->leftNavigationButton;
    _rightButtonType = current->rightNavigationButton;
    _stationHasLeftButton = _leftButtonType != StationNavigationButtonType::None;
    _stationHasRightButton = _rightButtonType != StationNavigationButtonType::None;
    // Tick counts this down and a press is accepted at 0 or less, so a side that doesn't lead to
    // the fridge can be used at once.
    _leftStationInteractionTimer =
        _leftButtonType == StationNavigationButtonType::Fridge ? kFridgeInteractionDelay : 0.0f;
    _rightStationInteractionTimer =
        _rightButtonType == StationNavigationButtonType::Fridge ? kFridgeInteractionDelay : 0.0f;
    Station* previous = _stationManager->prevStation();
    if (!previous || previous->showBackButton()) {
        ApplyStationSelect(true);
        _stationSelectTimer = -1.0f;
    }
}

void StationNavigationCornerButtons::OnStationTransition() {
    // Zooming into a sub-station of the bench: both arrows go away with the view.
    if (!_stationManager || _stationManager->type() != StationType::FoodPreparation) return;
    if (leftButton) leftButton->Hide(false);
    if (rightButton) rightButton->Hide(false);
    // A selection still pending would bring the arrows back on the next Tick, in the middle of the
    // zoom.
    _stationSelectTimer = -1.0f;
}

// Brings one arrow in line with what its side should show. Show and Hide run only when visibility
// really changes, so an arrow that stays doesn't replay "Enter". The type is set in either case,
// and a change of graphic is animated even when skipAnimation is true.
void StationNavigationCornerButtons::CheckButton(RoomArrowButton* button, StationNavigationButtonType type,
                                                 bool skipAnimation) {
    if (!button) return;
    if (type != StationNavigationButtonType::None) {
        if (!button->visible) button->Show(skipAnimation);
        button->SetArrowType(type);
    } else if (button->visible) {
        button->Hide(skipAnimation);
    }
}

void StationNavigationCornerButtons::ApplyStationSelect(bool skipAnimation) {
    if (!_stationManager || !_stationManager->station()) return;
    CheckButton(leftButton.get(), _leftButtonType, skipAnimation);
    CheckButton(rightButton.get(), _rightButtonType, skipAnimation);
    _stationSelectTimer = -1.0f;
}

bool StationNavigationCornerButtons::Hits(RoomArrowButton* button, const STTouch& touch) const {
    return button && button->InterestedInTouch(touch, true, guiCamera.get());
}

// Runs the countdowns and the delayed selection, then follows the held touch to its end. While the
// restaurant is being left it returns early, so timers stand still and a held arrow can't change
// the station.
void StationNavigationCornerButtons::Tick() {
    MasterBehaviour::Tick();
    if (!_stationManager || _stationManager->IsExitingRestaurant()) return;
    const float dt = engine::Time::deltaTime();
    _leftStationInteractionTimer -= dt;
    _rightStationInteractionTimer -= dt;
    if (_stationSelectTimer >= 0.0f) {
        _stationSelectTimer -= dt;
        if (_stationSelectTimer < 0.0f) ApplyStationSelect(false);
    }
    if (!_grabbedTouch || !_touchedButton) return;
    RoomArrowButton* button = _touchedButton;
    engine::RaycastHit hit;
    const bool on = button->_collider &&
                    button->_collider->Raycast(_grabbedTouch->ToRay(guiCamera.get()), hit, UiButton::kTouchRayLength);
    // While the finger is down only the on or off state is updated; the station changes on release
    // alone.
    if (!_grabbedTouch->Ended()) {
        button->UpdateOnButton(on);
        return;
    }
    // The side is worked out and the held touch cleared before any action, so that station hooks
    // running during the selection find the bar without a touch.
    const bool left = button == leftButton.get();
    _touchedButton = nullptr;
    _grabbedTouch.reset();
    if (!on) {
        button->ReleaseOutside(true);
        return;
    }
    const StationNavigationButtonType type = left ? _leftButtonType : _rightButtonType;
    // The fridge is selected by type; any other arrow steps through the stations, -1 for left and
    // +1 for right.
    if (type == StationNavigationButtonType::Fridge) _stationManager->Select(StationType::Fridge, true);
    else _stationManager->SelectStationWithDeltaIndex(left ? -1 : 1, 1.0f);
    button->Release(true);
    // Release has just cleared this flag. Set again, it lets the next CheckButton hide the arrow
    // if its side becomes None, and keeps it from playing "Enter" on an arrow already on screen.
    button->visible = true;
}

// More than a query: on success it grabs the touch and presses the arrow. One touch is held at a
// time, and the left arrow is tested first, so it wins where both are hit. A side is skipped if
// its station shows nothing there or its delay is still running.
bool StationNavigationCornerButtons::IsInterestedInTouch(const STTouchRef& touch) {
    if (!touch || _grabbedTouch || (_stationManager && _stationManager->IsExitingRestaurant())) return false;
    RoomArrowButton* taken = nullptr;
    if (_stationHasLeftButton && _leftStationInteractionTimer <= 0.0f && Hits(leftButton.get(), *touch))
        taken = leftButton.get();
    else if (_stationHasRightButton && _rightStationInteractionTimer <= 0.0f && Hits(rightButton.get(), *touch))
        taken = rightButton.get();
    if (!taken) return false;
    _grabbedTouch = touch;
    _touchedButton = taken;
    taken->Press(true, true);
    return true;
}

// Takes new presses only, since a held touch is followed in Tick. Marking the touch as used makes
// GUIManager's buttons pass over it.
void StationNavigationCornerButtons::OnTouch(const STTouchList& touches) {
    if (_grabbedTouch) return;
    STTouchRef touch = DedozaZazad::FilterTouch(touches, STTouchState::Press, false);
    if (touch && IsInterestedInTouch(touch)) touch->Used = true;
}

// Lets go of the arrow without changing the station. The "Release" clip and the tint back play
// only if the finger was still on it; if it had already slid off, that feedback has been given.
void StationNavigationCornerButtons::ForceTouchRelease() {
    if (_touchedButton && _grabbedTouch && _touchedButton->onButton) {
        _touchedButton->onButton = false;
        _touchedButton->OnOut();
    }
    _touchedButton = nullptr;
    _grabbedTouch.reset();
}

// [SECTION] GUIManager --------------------------------------------------------------------------

void GUIManager::Setup() {
    MasterBehaviour::Setup();
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GUIManager::OnTouch), STTouchPriority::GUI);
        _registered = true;
    }
    // The station manager switches the back button and the navigation bar after each change of
    // station (through its hooks).
    _stationManager = FindGuiMaster<StationManager>();
    // A navigation chosen before Setup is kept; otherwise the corner arrows become the active one
    // and start listening.
    if (!activeNavigation) SetNavigationType();
    // The arrival from the title: the restaurant comes out from under the title's colour.
    if (auto* fade = FadeQuad::Instance()) fade->FadeOutColor(arrivalColor, true);
}

void GUIManager::Unsetup() {
    if (_registered)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GUIManager::OnTouch));
    _registered = false;
    _backButtonTouch.reset();
    _changecustomerButtonTouch.reset();
    _exitToStartButtonTouch.reset();
    _photoButtonTouch.reset();
    MasterBehaviour::Unsetup();
}

void GUIManager::SetNavigationType() {
    activeNavigation = stationNavigationCornerButtons.get();
    if (activeNavigation) activeNavigation->SetEnabled(true);
}

void GUIManager::SetNavigationBarEnabled(bool enabled) {
    if (activeNavigation) activeNavigation->SetEnabled(enabled);
}

void GUIManager::SetBackButtonEnabled(bool enabled) {
    if (!backButton) return;
    if (enabled) backButton->AppearDelayed(kBackButtonDelay);
    else backButton->Remove(false);
}

void GUIManager::SetChangeCustomerButtonEnabled(bool enabled, bool overrideRemoveByPress) {
    if (!changeCustomerButton) return;
    if (enabled) changeCustomerButton->AppearDelayed(kChangeCustomerDelay);
    else changeCustomerButton->Remove(overrideRemoveByPress);
}

// Enabling switches on the home object only. Disabling also removes the exit button, which would
// otherwise stay behind without the home object. The delay has no effect.
void GUIManager::SetExitToStartButtonEnabled(bool enabled, float) {
    if (homeButton) homeButton->SetActive(enabled);
    if (!enabled && exitToStartButton) exitToStartButton->Remove(false);
}

void GUIManager::SetPhotoButtonEnabled(bool enabled, float startDelay) {
    if (!photoButton) return;
    if (enabled) {
        photoButton->AppearDelayed(startDelay);
        return;
    }
    // A finger still on the button is settled before the button is removed: feedback first, then
    // the touch is dropped. If it were kept, OnTouch would go on following it and its release
    // could still take a photo.
    if (_photoButtonTouch) {
        if (photoButton->onButton) photoButton->OnOut();
        photoButton->ReleaseOutside(false);
        _photoButtonTouch.reset();
    }
    photoButton->Remove(false);
}

// A button still waiting out its start delay counts as enabled.
bool GUIManager::IsPhotoButtonEnabled() const {
    return photoButton && (photoButton->IsEnabled() || photoButton->ShouldAppearDelayed());
}

void GUIManager::PressBackButton() {
    if (backButton) backButton->Release(false);
    if (transitionToPreviousStation) transitionToPreviousStation();
}

void GUIManager::PressHomeButton() {
    if (exitToStartButton) exitToStartButton->Release(false);
    if (exitRestaurant) exitRestaurant();
}

// The mode is checked before Release, which may alter it. The customer is sent away only if the
// button isn't already being removed, so a second release during removal gives feedback without
// repeating the action.
void GUIManager::ChangeCustomer() {
    if (!changeCustomerButton) return;
    if (changeCustomerButton->GetMode() != UiButtonMode::Remove && customerLeaves) customerLeaves();
    changeCustomerButton->Release(false);
}

bool GUIManager::On(UiAnimationCurveButton* button, const STTouch& touch) const {
    return button && button->InterestedInTouch(touch, true, guiCamera.get());
}

// Claims the fresh presses on one button. The loop doesn't stop at the first: with two fingers
// landing together both are marked used, and the later one in the list becomes the held touch.
// With press false the touch is claimed without calling Press on the button.
bool GUIManager::NewPress(const STTouchList& touches, UiAnimationCurveButton* button, bool press, STTouchRef& held) {
    bool any = false;
    for (const auto& t : touches) {
        if (!t || t->Used || t->State != STTouchState::Press || !On(button, *t)) continue;
        if (press) button->Press(false, true);
        t->Used = true;
        held = t;
        any = true;
    }
    return any;
}

void GUIManager::OnTouch(const STTouchList& touches) {
    auto* corners = stationNavigationCornerButtons.get();
    // While a photo is being taken no button reacts. A held corner arrow and a held
    // change-customer button are let go here, so lifting the finger afterwards triggers neither.
    if (isTakingPhoto && isTakingPhoto()) {
        if (corners && corners->HasTouch()) corners->ForceTouchRelease();
        if (_changecustomerButtonTouch && changeCustomerButton) {
            changeCustomerButton->ReleaseOutside(false);
            _changecustomerButtonTouch.reset();
        }
        return;
    }
    // With one finger on the photo button and another holding a corner arrow, the photo button
    // wins: the arrow is let go and the view stays where it is.
    if (_photoButtonTouch && photoButton && photoButton->onButton && corners && corners->HasTouch())
        corners->ForceTouchRelease();

    // A held touch: released on the button is its action, off it only the feedback.
    auto follow = [this](UiAnimationCurveButton* button, STTouchRef& held, const std::function<void()>& action) {
        // Tested against the touch's present position, so a finger that slid off and came back
        // before lifting still counts as on the button.
        const bool on = On(button, *held);
        if (!held->Ended()) {
            button->UpdateOnButton(on);
            return;
        }
        if (on) action();
        else button->ReleaseOutside(false);
        held.reset();
    };
    // Each button either follows its held touch or looks for a new one, so a press is claimed in
    // one call and resolved in a later one. Where buttons overlap, the order of these blocks
    // decides, because a claimed touch is marked used and skipped by those below.
    if (backButton) {
        if (_backButtonTouch)
            follow(backButton.get(), _backButtonTouch, [this] {
                backButton->Release(false);
                if (transitionToPreviousStation) transitionToPreviousStation();
            });
        else NewPress(touches, backButton.get(), true, _backButtonTouch);
    }
    if (changeCustomerButton) {
        if (_changecustomerButtonTouch)
            follow(changeCustomerButton.get(), _changecustomerButtonTouch, [this] { ChangeCustomer(); });
        else NewPress(touches, changeCustomerButton.get(), false, _changecustomerButtonTouch);
    }
    if (exitToStartButton) {
        if (_exitToStartButtonTouch)
            follow(exitToStartButton.get(), _exitToStartButtonTouch, [this] { PressHomeButton(); });
        else NewPress(touches, exitToStartButton.get(), true, _exitToStartButtonTouch);
    }
    if (photoButton) {
        if (!_photoButtonTouch) {
            NewPress(touches, photoButton.get(), true, _photoButtonTouch);
        } else if (photoButton->onButton && corners && corners->HasTouch()) {
            photoButton->OnOut();
            photoButton->ReleaseTouch();
            _photoButtonTouch.reset();
        } else {
            follow(photoButton.get(), _photoButtonTouch, [this] {
                // The button gets its release before the callback runs, so takePhoto finds it
                // already released.
                photoButton->Release(false);
                if (takePhoto) takePhoto();
            });
        }
    }
}

} // namespace Maroki
