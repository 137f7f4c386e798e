// ShaperToolAudioController: the shape machine's sounds: a press that starts extruding, the loop
// while it extrudes (the empty machine's own loop when the box gives nothing), its end, and the
// spit of a finished piece. The loop sounds only while it is refreshed every frame (the game's
// audio fades one that is not); its pitch follows the extrusion speed's control value. The
// machine's sounds come from where it stands: a little to the left of the middle.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/Ref.h"

namespace Maroki {

class GAMES_SUSHI_API ShaperToolAudioController : public AudioController {
public:
    static constexpr float kMachinePan = -0.5f;

    ShaperToolAudioController() = default;
    ShaperToolAudioController(const ShaperToolAudioController& o)
        : AudioController(o), audio(o.audio), riceAudio(o.riceAudio) {}

    // The machine's sound set (the restaurant's "shaper tool" sounds).
    struct Shaper {
        engine::Ref<SAEffect> SpitOutShape_effect, StartExtruding_effect, endExtruding_effect;
        engine::Ref<SALoop> ExtrudingLoop_loop, ExtrudingLoopEmpty_loop;
        // The shape selector's taps: on to the next shape, back to the previous one.
        engine::Ref<SAEffect> nextShape_effect, previousShape_effect;
    };
    Shaper audio;
    // The rice button's and the rice hose's sounds: the press, the loop while it is held, the
    // release and the hose's spit.
    struct RiceHose {
        engine::Ref<SAEffect> RiceHoseOnTouch_effect, RiceHoseTouchRelease_effect, RiseHoseSpitRice_effect;
        engine::Ref<SALoop> RiceHoseLoop;
    };
    RiceHose riceAudio;

    void ExtrudingStart();
    // Each extruding frame: whether food came out, and the extrusion speed's value (0..1).
    void ExtrudingUpdate(bool isExtruding, float speed);
    void ExtrudingEnd();
    void SpitShape();
    void NextShape();
    void PreviousShape();
    void RiceButtonTouchStart();
    // Every frame the rice button is held.
    void RiceButtonTouchUpdate();
    void RiceButtonTouchEnd();
    void SpitRice();
    int lastRicePressPlayId() const { return _ricePressId; }
    int lastRiceReleasePlayId() const { return _riceReleaseId; }
    int lastSpitRicePlayId() const { return _spitRiceId; }
    const engine::Ref<SASource>& riceLoopSource() const { return _riceLoopSource; }

    const engine::Ref<SASource>& loopSource() const { return _loopSource; }
    bool loopIsEmpty() const { return _loopIsEmpty; }
    int lastStartPlayId() const { return _startId; }
    int lastEndPlayId() const { return _endId; }
    int lastSpitPlayId() const { return _spitId; }
    int lastNextShapePlayId() const { return _nextShapeId; }
    int lastPreviousShapePlayId() const { return _previousShapeId; }

private:
    engine::Ref<SASource> _loopSource, _riceLoopSource;
    int _ricePressId = -1, _riceReleaseId = -1, _spitRiceId = -1;
    bool _loopIsEmpty = false;
    int _startId = -1, _endId = -1, _spitId = -1, _nextShapeId = -1, _previousShapeId = -1;
};

} // namespace Maroki
