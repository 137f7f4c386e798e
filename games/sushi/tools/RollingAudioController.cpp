// The roll mat's sounds (see the header).
#include "games/sushi/tools/RollingAudioController.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/Tool.h"

#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
// Gives null when the effect or the playing hook is missing. PlayId turns that null into -1, the
// id that Stop passes over.
engine::Ref<SASource> Effect(const engine::Ref<SAEffect>& effect, float pan) {
    const auto& hooks = ToolHooks::Get();
    return effect && hooks.playEffect ? hooks.playEffect(effect, pan, -1.0f, -1.0f) : nullptr;
}
// When nothing can be played the given source comes back unchanged. Callers therefore store the
// result in the same member and hand it in again on the next frame.
engine::Ref<SASource> Loop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source, float pan,
                           float volume, float pitch) {
    const auto& hooks = ToolHooks::Get();
    return loop && hooks.playLoop ? hooks.playLoop(loop, source, pan, volume, pitch) : source;
}
void Stop(int& id) {
    const auto& hooks = ToolHooks::Get();
    if (id >= 0 && hooks.stopEffectByPlayId) hooks.stopEffectByPlayId(id);
}
} // namespace

// The left edge of the screen gives -0.4, the middle 0 and the right edge 0.4, so the clamp only
// matters for positions far outside the screen.
float RollingAudioController::PanAt(const STTouch& touch) {
    const float width = static_cast<float>(engine::Screen::width());
    // A zero width would divide by zero and a non-finite position would spoil the pan, so both
    // fall back to the middle.
    if (!(width > 0.0f) || !std::isfinite(touch.Position.x)) return 0.0f;
    return std::clamp((touch.Position.x / width - 0.5f) * 0.8f, -1.0f, 1.0f);
}

void RollingAudioController::RollingTouchStart(const STTouch& touch) {
    Effect(audio.StartRollingTouch_effect, PanAt(touch));
}

void RollingAudioController::RollingTouchUpdate(float magnitude) {
    const float m = std::fabs(magnitude);
    // Returning here leaves the smoothed volume and pitch as they are, so the next movement
    // carries on from them.
    if (!std::isfinite(m) || m <= 0.02f) return; // the loop fades while the roll rests
    const float c = std::min(m, 1.0f);
    const float raw = FrameTimes::Current().deltaTime;
    // The share of the remaining difference covered in this frame: about 0.13 at 1/60 s. From 1/8
    // s upward it is held at 1, so a long frame lands on the target and does not overshoot it.
    const float k = std::clamp((std::isfinite(raw) ? raw : 0.0f) * 8.0f, 0.0f, 1.0f);
    _rollSmoothVolume += (c - _rollSmoothVolume) * k;
    // The pitch follows 0.95 to 1.05, as c is at most 1.
    _rollSmoothPitch += (0.95f + 0.1f * c - _rollSmoothPitch) * k;
    _rollingLoopSource = Loop(audio.RollingLoop_loop, _rollingLoopSource, 0.0f, _rollSmoothVolume, _rollSmoothPitch);
}

void RollingAudioController::RollingTouchEnd(const STTouch& touch) {
    Effect(audio.EndRollingTouch_effect, PanAt(touch));
}

void RollingAudioController::Unroll() { Effect(audio.Unroll_effect, 0.0f); }

void RollingAudioController::RollingFinished() { Effect(audio.EndRollingFinished_effect, 0.0f); }

// Pressing and releasing both come through here first, so the two button sounds never overlap.
void RollingAudioController::StopButtonSounds() {
    Stop(_putRicePressID);
    Stop(_putRiceReleaseID);
}

void RollingAudioController::RiceButtonTouch(const STTouch& touch) {
    StopButtonSounds();
    _putRicePressID = PlayId(Effect(audio.PutRicePress_effect, PanAt(touch)));
}

void RollingAudioController::RiceButtonUpdate() {
    _riceButtonUpdateSource = Loop(audio.PutRiceMachineLoop_loop, _riceButtonUpdateSource, 0.0f, 1.0f, -1.0f);
}

void RollingAudioController::RiceButtonTouchEnd(const STTouch& touch) {
    StopButtonSounds();
    _putRiceReleaseID = PlayId(Effect(audio.PutRiceRelease_effect, PanAt(touch)));
}

// A splash cuts off the one before it, so quick repeats do not pile up.
void RollingAudioController::RiceSplash() {
    Stop(_riceSplashID);
    _riceSplashID = PlayId(Effect(audio.PutRiceSplash_effect, 0.0f));
}

void RollingAudioController::SheetDispenserTouchStart(const STTouch& touch, FoodType foodType) {
    Effect(SoundsLikeBread(foodType) ? audio.PutSheetBreadGrab_effect : audio.PutSheetGrab_effect, PanAt(touch));
}

// Both kinds of sheet share one source member. The pitch grows with the pull: 0 gives 0.9 and 1
// gives 1.4, while a non-finite pull counts as 0.
void RollingAudioController::SheetDispenserTouchUpdate(const STTouch& touch, float pull, FoodType foodType) {
    const float p = std::isfinite(pull) ? pull : 0.0f;
    _PutSheetLoopSource = Loop(SoundsLikeBread(foodType) ? audio.PutSheetBreadLoop : audio.PutSheetLoop_loop,
                               _PutSheetLoopSource, PanAt(touch), 1.0f, 0.9f + 0.5f * p);
}

void RollingAudioController::SheetDispenserAddToWorkArea(FoodType foodType) {
    Effect(SoundsLikeBread(foodType) ? audio.PutSheetBreadEnd_effect : audio.PutSheetEnd_effect, 0.0f);
}

// Not tied to a touch; the fixed pan equals what PanAt gives at the left edge of the screen.
void RollingAudioController::SheetDispenserSwitch() { Effect(audio.SwitchSheet_effect, -0.4f); }

} // namespace Maroki
