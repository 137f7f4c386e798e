// The knife's sounds: a swoosh as the finger sweeps (again at a sharp turn, a reversal or after a
// rest; many in a row grow quieter) and a knock of the blade on the board as a stroke comes down
// near the bottom of the view. Both sound from the knife's trail.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API SlicingToolAudioController : public AudioController {
public:
    SlicingToolAudioController() = default;
    SlicingToolAudioController(const SlicingToolAudioController& o)
        : AudioController(o), knifeSwooshEffect(o.knifeSwooshEffect), cuttingBoardHitEffect(o.cuttingBoardHitEffect) {}

    engine::Ref<SAEffect> knifeSwooshEffect;
    engine::Ref<SAEffect> cuttingBoardHitEffect;

    // A turn sharper than this (degrees) starts a new swoosh.
    static constexpr float kMinSwooshAngleDeviation = 45.0f;
    // A frame's motion longer than this share of the screen counts as a sweep.
    static constexpr float kSweepMotion = 0.05f;
    // Still longer than this (seconds), the next sweep swooshes anew.
    static constexpr float kRestTime = 0.3f;
    // Swooshes closer than this (seconds) to the last one are a run; past two, they grow quieter.
    static constexpr float kSpamTime = 0.5f;
    static constexpr float kSpamVolume = 0.6f;
    // The stroke's bottom share of the screen where a downward sweep knocks on the board.
    static constexpr float kBoardHeight = 0.3f;

    void SetTrailTransform(const engine::Ref<engine::Transform>& trail) { _trailTransform = trail; }
    // A stroke begins.
    void KnifeSoundsStart();
    // Each frame of the stroke.
    void KnifeSoundsUpdate(const STTouch& touch);

    float swooshVolumeTarget() const { return _swooshVolumeTarget; }
    float swooshVolumeCurrent() const { return _swooshVolumeCurrent; }
    int swooshSpamCount() const { return _swooshSpamCount; }

private:
    engine::Ref<SASource> Play(const engine::Ref<SAEffect>& effect, float volume);

    engine::WeakRef<engine::Transform> _trailTransform;
    engine::Vector2 _audioPrevTouchDir{0.0f};
    int _audioTouchFrames = 0;
    float _audioTouchMagnitudeAtRestTimer = 0.0f;
    bool _didPlayHighMagnitudeStart = false;
    int _knifeSwooshEffectID = -1;
    int _cuttingBoardHitEffectID = -1;
    float _timeOnLastSwoosh = 0.0f;
    int _swooshSpamCount = 0;
    float _swooshVolumeTarget = 1.0f;
    float _swooshVolumeCurrent = 0.0f;
};

} // namespace Maroki
