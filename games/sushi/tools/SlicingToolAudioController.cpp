// The knife's sounds (see the header).
#include "games/sushi/tools/SlicingToolAudioController.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;

// Resets the per-stroke state only. The eased volume, the last sweep direction and the two play
// ids carry over, so a sound left from the previous stroke can still be stopped by the next one.
void SlicingToolAudioController::KnifeSoundsStart() {
    _timeOnLastSwoosh = 0.0f;
    _audioTouchFrames = 0;
    _audioTouchMagnitudeAtRestTimer = 0.0f;
    _didPlayHighMagnitudeStart = false;
    _swooshVolumeTarget = 1.0f;
}

// Prefers a sound placed at the trail and falls back to an unplaced one. Without an effect or a
// player hook it returns null, which the caller stores as play id -1, meaning there is nothing to
// stop later.
engine::Ref<SASource> SlicingToolAudioController::Play(const engine::Ref<SAEffect>& effect, float volume) {
    if (!effect) return nullptr;
    const auto& hooks = ToolHooks::Get();
    // The trail is held weakly, so once its transform is gone the lock fails and the unplaced call
    // below takes over.
    if (auto trail = _trailTransform.Lock(); trail && hooks.playEffectAt)
        return hooks.playEffectAt(effect, trail, volume, -1.0f);
    if (hooks.playEffect) return hooks.playEffect(effect, 0.0f, volume, -1.0f);
    return nullptr;
}

void SlicingToolAudioController::KnifeSoundsUpdate(const STTouch& touch) {
    const FrameTimes& times = FrameTimes::Current();
    // A negative or non-finite frame time counts as zero, so it can't spoil the eased volume or
    // the rest timer, which both build on their own last value.
    const float dt = std::isfinite(times.deltaTime) ? std::max(times.deltaTime, 0.0f) : 0.0f;
    // Closes part of the gap each frame: at 60 frames a second the share is 0.1, so a volume of 0
    // heading for 1 is 0.1 after one frame. The clamp stops a long frame from overshooting.
    _swooshVolumeCurrent += (_swooshVolumeTarget - _swooshVolumeCurrent) * std::clamp(6.0f * dt, 0.0f, 1.0f);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The counter goes up at the end of each update, so the first two updates of a stroke make no
    // sound. The size checks keep the divisions below from dividing by zero.
    if (_audioTouchFrames > 1 && width > 0.0f && height > 0.0f) {
        const Vector2 size{width, height};
        // Each axis is measured as a share of its own side. On a 1000 by 500 screen, 60 pixels
        // across gives 0.06 and counts as a sweep; 20 pixels up gives 0.04 and does not.
        const Vector2 motion = touch.Position / size - touch.PrevPosition / size;
        const float length = glm::length(motion);
        if (std::isfinite(length) && length > kSweepMotion) {
            // From where the finger is back to where it was.
            const Vector2 back = touch.PrevPosition - touch.Position;
            const float backLength = glm::length(back);
            const Vector2 d = backLength > 1.0e-5f ? back / backLength : Vector2(0.0f);
            float angle = 0.0f;
            // Without an earlier direction the angle stays 0, and the swoosh is then decided by
            // the rest timer or the first-sweep flag.
            if (d != Vector2(0.0f) && _audioPrevTouchDir != Vector2(0.0f))
                angle = glm::degrees(std::acos(std::clamp(glm::dot(d, _audioPrevTouchDir), -1.0f, 1.0f)));
            if (angle > kMinSwooshAngleDeviation || glm::dot(d, _audioPrevTouchDir) < 0.0f ||
                _audioTouchMagnitudeAtRestTimer > kRestTime || !_didPlayHighMagnitudeStart) {
                const auto& hooks = ToolHooks::Get();
                // Cuts off the previous swoosh first, so that two don't overlap.
                if (_knifeSwooshEffectID >= 0 && hooks.stopEffectByPlayId)
                    hooks.stopEffectByPlayId(_knifeSwooshEffectID);
                auto source = Play(knifeSwooshEffect, _swooshVolumeCurrent);
                _knifeSwooshEffectID = source ? source->PlayID : -1;
                _timeOnLastSwoosh = times.time;
                _didPlayHighMagnitudeStart = true;
                ++_swooshSpamCount;
            }
            // Coming down near the bottom of the view, the blade knocks on the board.
            if (touch.Position.y / height < kBoardHeight && d.y > 0.0f) {
                // The direction points backwards, so a positive y means the finger moved down. On
                // a view 1000 high, going from 350 to 250 ends at 0.25, under the 0.3 limit, and
                // knocks.
                const auto& hooks = ToolHooks::Get();
                if (_cuttingBoardHitEffectID >= 0 && hooks.stopEffectByPlayId)
                    hooks.stopEffectByPlayId(_cuttingBoardHitEffectID);
                auto source = Play(cuttingBoardHitEffect, -1.0f);
                _cuttingBoardHitEffectID = source ? source->PlayID : -1;
            }
            // Done for every sweep, even one that plays nothing, so a turn is measured against the
            // sweep just before it. Steady turns of 20 degrees a frame don't add up to a new
            // swoosh.
            _audioTouchMagnitudeAtRestTimer = 0.0f;
            _audioPrevTouchDir = d;
        } else {
            _audioTouchMagnitudeAtRestTimer += dt;
        }
    }
    // A quiet gap ends the run. From the third swoosh in a run the target drops to 0.6, and the
    // current volume eases towards it over the next frames.
    if (times.time - _timeOnLastSwoosh > kSpamTime) {
        _swooshSpamCount = 0;
        _swooshVolumeTarget = 1.0f;
    } else if (_swooshSpamCount > 2) {
        _swooshVolumeTarget = kSpamVolume;
    }
    ++_audioTouchFrames;
}

} // namespace Maroki
