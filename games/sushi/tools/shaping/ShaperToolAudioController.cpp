// The shape machine's sounds (see the header).
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/sushi/tools/Tool.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Shared by the one-shot sounds below. It returns the PlayID of the source the hook hands back, or
// -1 when the effect is unset, no hook is installed or the hook returns none, so a silent call
// overwrites the caller's previous ID with -1.
int PlayShaperEffect(const engine::Ref<SAEffect>& effect, float pan = ShaperToolAudioController::kMachinePan) {
    auto& hooks = ToolHooks::Get();
    auto source = effect && hooks.playEffect ? hooks.playEffect(effect, pan, -1.0f, -1.0f) : nullptr;
    return source ? source->PlayID : -1;
}

} // namespace

void ShaperToolAudioController::ExtrudingStart() { _startId = PlayShaperEffect(audio.StartExtruding_effect); }

void ShaperToolAudioController::ExtrudingUpdate(bool isExtruding, float speed) {
    const engine::Ref<SALoop>& loop = isExtruding ? audio.ExtrudingLoop_loop : audio.ExtrudingLoopEmpty_loop;
    auto& hooks = ToolHooks::Get();
    if (!loop || !hooks.playLoop) return;
    // Another loop for another kind of frame: the old one fades as it is no longer renewed.
    if (isExtruding == _loopIsEmpty) _loopSource = nullptr;
    // The flag is the inverse of isExtruding, so equality in the test above means the kind
    // changed: false against a stored false is food running out. Storing it earlier would defeat
    // that test.
    _loopIsEmpty = !isExtruding;
    // Tested before clamping because std::clamp lets NaN through; infinity also becomes 0, not 1.
    const float s = std::isfinite(speed) ? std::clamp(speed, 0.0f, 1.0f) : 0.0f;
    // Handing the held source back renews the same loop. Pitch runs from 0.9 to 1.2; a speed of
    // 0.5 gives 1.05.
    _loopSource = hooks.playLoop(loop, _loopSource, kMachinePan, 1.0f, 0.9f + 0.3f * s);
}

// No stop call is made: letting go of the source ends the renewal, and the next update starts from
// null.
void ShaperToolAudioController::ExtrudingEnd() {
    _loopSource = nullptr;
    _endId = PlayShaperEffect(audio.endExtruding_effect);
}

void ShaperToolAudioController::SpitShape() { _spitId = PlayShaperEffect(audio.SpitOutShape_effect); }
void ShaperToolAudioController::NextShape() { _nextShapeId = PlayShaperEffect(audio.nextShape_effect); }
void ShaperToolAudioController::PreviousShape() { _previousShapeId = PlayShaperEffect(audio.previousShape_effect); }

// The rice hose hangs near the middle of the view.
void ShaperToolAudioController::RiceButtonTouchStart() {
    _ricePressId = PlayShaperEffect(riceAudio.RiceHoseOnTouch_effect, -0.1f);
}

void ShaperToolAudioController::RiceButtonTouchUpdate() {
    auto& hooks = ToolHooks::Get();
    if (riceAudio.RiceHoseLoop && hooks.playLoop)
        _riceLoopSource = hooks.playLoop(riceAudio.RiceHoseLoop, _riceLoopSource, 0.0f, 1.0f, 1.0f);
}

void ShaperToolAudioController::RiceButtonTouchEnd() {
    _riceLoopSource = nullptr;
    _riceReleaseId = PlayShaperEffect(riceAudio.RiceHoseTouchRelease_effect, -0.1f);
}

// Panned between the rice button's -0.1 and the machine's -0.5.
void ShaperToolAudioController::SpitRice() { _spitRiceId = PlayShaperEffect(riceAudio.RiseHoseSpitRice_effect, -0.2f); }

} // namespace Maroki
