// The shape machine's rice lamp (see the header).
#include "games/sushi/tools/shaping/ShapeMachineRiceLamp.h"

#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace Maroki {

namespace {
// An index outside the list, or an interval that is not a positive finite number, reads as 0, so
// the look changes on the next Tick that has time in it.
float IntervalAt(const std::vector<float>& intervals, int index) {
    if (index < 0 || index >= static_cast<int>(intervals.size())) return 0.0f;
    const float v = intervals[index];
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}
} // namespace

void ShapeMachineRiceLamp::ShowLooks() const {
    if (litLook) litLook->SetActive(_isTurnedOn);
    if (unlitLook) unlitLook->SetActive(!_isTurnedOn);
}

void ShapeMachineRiceLamp::TogglePrompt() {
    _isTurnedOn = !_isTurnedOn;
    ShowLooks();
    if (_isTurnedOn && _isPrompting) {
        ++_notifications;
        auto& hooks = ToolHooks::Get();
        auto source = notificationEffect && hooks.playEffect
                          ? hooks.playEffect(notificationEffect, ShaperToolAudioController::kMachinePan, -1.0f, -1.0f)
                          : nullptr;
        if (source) _notificationId = source->PlayID;
    }
}

void ShapeMachineRiceLamp::TurnOn() {
    // Put out first, so that the flip in TogglePrompt ends lit whatever the lamp showed before.
    _isTurnedOn = false;
    TogglePrompt();
}

void ShapeMachineRiceLamp::Tick(float deltaTime) {
    const float dt = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    const int count = static_cast<int>(promptingInterval.size());
    if (_isPromptingDetector != _isPrompting) {
        _isPrompting = _isPromptingDetector;
        if (_isPrompting && count > 0) {
            // A lit lamp starts at the last interval, since the flip that follows wraps the index
            // to 0 for the unlit look. With two intervals, index 0 then times unlit and index 1
            // lit.
            _promptingCount = _isTurnedOn ? count - 1 : 0;
            _promptingTimer = IntervalAt(promptingInterval, _promptingCount);
        } else if (!_isPrompting && _isTurnedOn && _promptingTimer >= 0.0f) {
            _promptingTimer = -1.0f;
        }
    }
    // Spent each Tick: unless Prompt is called again before the next one, that Tick takes the
    // asking as over.
    _isPromptingDetector = false;
    if (_promptingTimer < 0.0f) return;
    _promptingTimer -= dt;
    if (_promptingTimer >= 0.0f) return;
    if (_isPrompting && count > 0) {
        TogglePrompt();
        _promptingCount = (_promptingCount + 1) % count;
        // At most one flip a Tick: time past the interval's end is dropped and the next look gets
        // its whole interval.
        _promptingTimer = IntervalAt(promptingInterval, _promptingCount);
    } else {
        _promptingTimer = -1.0f;
        TurnOn();
    }
}

} // namespace Maroki
