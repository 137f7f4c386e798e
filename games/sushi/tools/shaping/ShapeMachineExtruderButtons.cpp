// The shape machine's button lamps (see the header).
#include "games/sushi/tools/shaping/ShapeMachineExtruderButtons.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace Maroki {

// Switches each lamp between its two looks and, through OnStationUpdate, blinks the first two in
// turn. A running countdown is zero or more and a stopped one is negative; the start delay
// restarts the blinking by setting _alternateTimer to zero. While _buttonsOn is false the
// countdowns stand still.
void ShapeMachineExtruderButtons::Show(const Lamp& lamp, bool on) {
    if (lamp.onRenderer) lamp.onRenderer->SetActive(on);
    if (lamp.offRenderer) lamp.offRenderer->SetActive(!on);
}

bool ShapeMachineExtruderButtons::IsLit(int button) const {
    if (button < 0 || button >= static_cast<int>(buttons.size())) return false;
    const Lamp& lamp = buttons[button];
    return lamp.onRenderer && lamp.onRenderer->activeSelf() && !(lamp.offRenderer && lamp.offRenderer->activeSelf());
}

void ShapeMachineExtruderButtons::TurnOn() {
    for (const Lamp& lamp : buttons) Show(lamp, true);
    _buttonsOn = true;
}

void ShapeMachineExtruderButtons::TurnOff() {
    for (const Lamp& lamp : buttons) Show(lamp, false);
    _buttonsOn = false;
}

void ShapeMachineExtruderButtons::SetState(bool waking, bool toSleeping) {
    // Sleeping wins when both flags are set; with neither, the lamps stay as they are.
    if (toSleeping) TurnOff();
    else if (waking) TurnOn();
}

void ShapeMachineExtruderButtons::OnStationUpdate(bool idle, float deltaTime) {
    if (!_buttonsOn) return;
    const float dt = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    if (_startAlternateDelay >= 0.0f) {
        _startAlternateDelay -= dt;
        if (_startAlternateDelay < 0.0f) _alternateTimer = 0.0f;
    }
    if (!idle) {
        // Busy or asking: both lit, the blinking waits for the machine to be idle a while.
        _startAlternateDelay = ALTERNATE_START_DELAY;
        // Runs once per busy spell, so a lamp changed later in that spell is not lit again every
        // frame.
        if (_alternateTimer >= 0.0f) {
            _alternateTimer = -1.0f;
            TurnOn();
        }
    }
    if (_alternateTimer >= 0.0f) {
        _alternateTimer -= dt;
        if (_alternateTimer < 0.0f && buttons.size() >= 2) {
            Show(buttons[_alternateIndex], false);
            // Flips 0 to 1 and 1 to 0, so lamps past the second never take part.
            _alternateIndex = 1 - _alternateIndex;
            Show(buttons[_alternateIndex], true);
            _alternateTimer = ALTERNATE_INTERVAL;
        }
    }
}

} // namespace Maroki
