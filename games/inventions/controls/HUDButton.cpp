// The push buttons: press clips on the button model, the character's button (or second button)
// pressed and let go, and what each variant still does while hidden.
#include "games/inventions/controls/HUDButton.h"

#include "games/inventions/characters/Character.h"

namespace Tinkra::Scripts::HUDModules {

namespace {
constexpr float kPressCredit = 1.5f;
const char* const kDownClip = "LeftButtonDown";
const char* const kUpClip = "LeftButtonUp";
} // namespace

void HUDButton::FingerDown(int, const engine::Vector2&) {
    PlayClip(buttonModel, buttonDownAnimation);
    if (!isDisabled) {
        if (_targetCharacter) _targetCharacter->ButtonPressed(true);
        PlaySound("buttonPressed");
    }
    // Added per press, not per second held: three presses add 4.5, however short they are.
    timeOfUsage += kPressCredit;
}

// The release is reported without asking isDisabled, so a button hidden while it is held still
// lets go.
void HUDButton::FingerUp(int, const engine::Vector2&, float) {
    PlayClip(buttonModel, buttonUpAnimation);
    if (_targetCharacter) _targetCharacter->ButtonPressed(false);
}

void HUDButton::OnDisable() {
    if (_targetCharacter) _targetCharacter->ButtonPressed(false);
}

void HUDBlockWalkButton::FingerDown(int, const engine::Vector2&) {
    // Leaves before the clip as well, so a hidden press shows, sounds and reports nothing.
    if (isDisabled) return;
    PlayClip(buttonModel, kDownClip);
    if (_targetCharacter) _targetCharacter->ButtonPressed(true);
    PlaySound("buttonPressed");
}

void HUDBlockWalkButton::FingerUp(int, const engine::Vector2&, float) {
    PlayClip(buttonModel, kUpClip);
    // A release while hidden is not reported, because DisableHud has already let go of the
    // character's button; the clip still plays, so the model does not stay pressed in.
    if (!isDisabled && _targetCharacter) _targetCharacter->ButtonPressed(false);
}

void HUDBlockWalkButton::DisableHud() {
    if (_targetCharacter) _targetCharacter->ButtonPressed(false);
}

void HUDBlockWalkButton::OnDisable() {
    if (_targetCharacter) _targetCharacter->ButtonPressed(false);
}

void HUDSecondButton::FingerDown(int, const engine::Vector2&) {
    PlayClip(buttonModel, kDownClip);
    // The hidden flag goes along with the press, and the character is told in either case; only
    // the sound below depends on the control being shown.
    if (_targetCharacter) _targetCharacter->SecondButtonPressed(true, isDisabled);
    if (!isDisabled) PlaySound("buttonPressed");
    timeOfUsage += kPressCredit;
}

void HUDSecondButton::FingerUp(int, const engine::Vector2&, float) {
    PlayClip(buttonModel, kUpClip);
    // The flag is false on every release, hidden or not, so a release looks the same to the
    // character whatever the state of the press.
    if (_targetCharacter) _targetCharacter->SecondButtonPressed(false, false);
}

void HUDSecondButton::DisableHud() {
    if (_targetCharacter) _targetCharacter->SecondButtonPressed(false, false);
}

// Repeats the release of DisableHud for a control that is disabled without being hidden first.
void HUDSecondButton::OnDisable() {
    if (_targetCharacter) _targetCharacter->SecondButtonPressed(false, false);
}

} // namespace Tinkra::Scripts::HUDModules
