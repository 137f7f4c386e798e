// The interface buttons' actions.
#include "games/animal_doctor/systems/InterfaceButtons.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/PauseHandler.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

namespace Pawlo {

namespace {

// Links the buttons to scene switches, the way out of the game and the touch handler's back key.
// The back and home buttons publish themselves in a static Instance while enabled, and the key's
// hooks look that pointer up at each press. Home and reset first play the night panel's closing
// clip in a coroutine, with touch input held busy until the clip has had its time. The statics
// outlive a scene, so this registration empties them for the next visit.
const bool kButtonsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "interface buttons", [] {
        GUI_Button_Back::Instance = nullptr;
        GUI_Button_Home::Instance = nullptr;
        GUI_Button_Home::leaveGame = nullptr;
    });

// A missing animation or clip gives 0, so the routines that wait on it go on without a real delay.
float DefaultClipLength(const engine::Ref<engine::Animation>& animation) {
    return animation && animation->clip() ? animation->clip()->length() : 0.0f;
}

bool LeaveGame() { return GUI_Button_Home::leaveGame && GUI_Button_Home::leaveGame(); }

} // namespace

void RefreshFlerpButtons() {
    auto* gui = GUI_Controller::GUIController;
    if (!gui) return;
    if (gui->FlerpHomeButton) gui->FlerpHomeButton->UpdateScreenPosFromWorld();
    if (gui->FlerpRestartButton) gui->FlerpRestartButton->UpdateScreenPosFromWorld();
}

// [SECTION] Back -----------------------------------------------------------------------------------

void GUI_Button_Back::OnEnable() {
    GUI_Button_Abstract::OnEnable();
    Instance = this;
    // The hook captures nothing and reads Instance when called, so it can stay installed after the
    // button is gone; it then answers false.
    VirtualTouch::backKeyGoBack = [] { return GUI_Button_Back::Instance && GUI_Button_Back::Instance->GoBack(); };
}

void GUI_Button_Back::OnDisable() {
    GUI_Button_Abstract::OnDisable();
    Instance = nullptr;
}

void GUI_Button_Back::OnDestroy() {
    // The comparison keeps a button that goes late from erasing one that has taken its place.
    if (Instance == this) Instance = nullptr;
}

bool GUI_Button_Back::GoBack() {
    if (VirtualTouch::inputBusy || Game_Controller::characterWasSelected || LoadLevelName.empty()) return false;
    GUI_Controller::SwitchScene(LoadLevelName, TransitionType, false, false);
    return true;
}

// [SECTION] Home -----------------------------------------------------------------------------------

void GUI_Button_Home::OnEnable() {
    GUI_Button_Abstract::OnEnable();
    Instance = this;
    VirtualTouch::backKeyGoHome = [] { return GUI_Button_Home::Instance && GUI_Button_Home::Instance->GoHome(); };
}

void GUI_Button_Home::OnDisable() {
    GUI_Button_Abstract::OnDisable();
    Instance = nullptr;
}

void GUI_Button_Home::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool GUI_Button_Home::GoHome() {
    // With a panel the answer is true at once, before the routine has asked to leave; without one
    // it is whatever leaveGame answers.
    if (ResetFlerp) {
        StartCoroutine(LeaveAfterPanel());
        return true;
    }
    if (Game_Controller::characterWasSelected) return false;
    return LeaveGame();
}

engine::Routine GUI_Button_Home::LeaveAfterPanel() {
    if (ResetFlerp) ResetFlerp->Play(kAway);
    // Held busy before the wait, so that GoBack refuses for as long as the panel is closing.
    VirtualTouch::inputBusy = true;
    co_await engine::WaitForSeconds(DefaultClipLength(ResetFlerp));
    RefreshFlerpButtons();
    // Set before leaving, so from here on GoBack and a GoHome without a panel refuse.
    Game_Controller::characterWasSelected = true;
    LeaveGame();
}

void GUI_Button_Home::MochTouchFinish() {
    auto touch = std::make_shared<VTouch>();
    // Without a main camera the touch keeps its default position and is still delivered.
    if (auto camera = engine::Camera::main()) touch->position = camera->WorldToScreenPoint(transform()->position());
    touch->phase = engine::TouchPhase::Ended;
    OnTouchFinish(touch);
}

// [SECTION] Play and reset -------------------------------------------------------------------------

void GUI_Button_Play::Start() {
    GUI_Button_Abstract::Start();
    Game_Controller::HealedAnimal.clear();
    Game_Controller::gameIsDone = false;
    Game_Controller::newGameStarted = true;
}

void GUI_Button_Play::NotifyTouchFinish() {
    GUI_Controller::SwitchScene(kWaitingRoom, GUI_Controller::TransitionType::Fade, false, true);
    VirtualTouch::inputBusy = true;
    // Keeps a settings signal left from a recent resume from firing during the switch.
    PauseHandler::StopPendingCallbacks();
}

void GUI_Button_Reset::NotifyTouchFinish() {
    if (ResetFlerp) StartCoroutine(ResetAfterPanel());
}

engine::Routine GUI_Button_Reset::ResetAfterPanel() {
    ResetFlerp->Play(GUI_Button_Home::kAway);
    VirtualTouch::inputBusy = true;
    co_await engine::WaitForSeconds(DefaultClipLength(ResetFlerp));
    RefreshFlerpButtons();
    // The controller runs the reset, not this button. Without a controller nothing would follow,
    // so the input is given back here.
    if (auto* gui = GUI_Controller::GUIController) gui->StartCoroutine(gui->ResetAllTheThings());
    else VirtualTouch::inputBusy = false;
}

void GUI_BasicObject::Start() {
    GUI_Element::Start();
    // Cleared after the base start, so the nulls hold whatever that call sets.
    TouchPosTest = nullptr;
    TouchDepthTest = nullptr;
}

} // namespace Pawlo
