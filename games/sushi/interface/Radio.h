// The radio on the food-preparation bench: a tap switches to the next station of the restaurant's
// music list with a burst of noise; the frequency display's marker slides and the two knobs turn
// to the new station; the speaker pulses and notes rise on the playing track's beats; the music
// preference decides whether it plays at all. The music itself plays on the MusicPlayer, which the
// radio makes from its template when none exists.
//
// The marker's target lies clamp01(station / (count - 1)) of the way from stationMinMax.x to .y
// (a single station sits at the start, never at an undefined place), the frequency knob turns
// back one full turn over the whole band (0 to -360 degrees), and a station starts somewhere in
// its track's first (length - 10 s) (a track under 10 s starts at 0).
//
// The radio is a tool button of the bench: a press while music is on holds the touch; the finger
// coming onto the radio plays "touchIn", leaving it "touchOut"; lifted over it, "touchOverRelease",
// the jump sound and the next station (a tap while the tracks still load switches nothing but still
// plays the clip and the sound). Leaving the bench while a finger holds the radio lets the touch go.
// On resuming the app the music preference is applied again 0.01 s later.
//
// The radio's clips pose every joint of its model, so the marker, the two knobs and the speaker are
// put in place over the clip's pose after each frame's animation: the frequency knob turned about
// its joint's own x axis and the volume knob about its own z (the model's joints carry the knobs'
// spin axes there), the speaker scaled by the beat pulse.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class MusicPlayer;

struct RadioStationTarget {
    float markerX = 0.0f;
    float knobAngle = 0.0f;
};

GAMES_SUSHI_API RadioStationTarget RadioStationPosition(const engine::Vector2& stationMinMax, int station,
                                                        int stationCount);
// Where a station starts in a clip of `clipLength` seconds for a draw in [0, 1].
GAMES_SUSHI_API float RadioClipStartTime(float clipLength, float random01);

class GAMES_SUSHI_API RadioGUI : public ToolGUI {
public:
    static constexpr float kResumeDelay = 0.01f;
    static constexpr float kInteractionFade = 0.15f;
    static constexpr float kRestaurantMusicVolume = 0.3f;
    static constexpr float kBeatNoteGap = 0.5f;

    // The player's template (copied when no player exists), the sets and the transforms.
    engine::Ref<MusicPlayer> musicPlayerTemplate;
    engine::Ref<engine::Transform> speakerTransform, channelTransform, wheelSideTransform, wheelFrontTransform;
    engine::Vector2 stationMinMax{0.0f, 1.0f};
    engine::Vector2 volumeMinMax{0.0f, 90.0f};
    engine::Vector3 speakerOnBeatScale{1.1f, 1.1f, 1.1f};
    // The radio's visible group (shown while music is on) and its animation with its clips.
    engine::Ref<engine::GameObject> radioGroupObject;
    engine::Ref<engine::Animation> animationRef;
    float idleAnimationStartingTime = 0.5f;
    std::string idleAnimationClip = "idle", touchInAnimationClip = "touchIn", touchOutAnimationClip = "touchOut",
                touchOverReleaseAnimationClip = "touchOverRelease";
    // How long the display takes to reach a new station: the frequency display curve's duration,
    // taken at set-up when the curve has keys. The curve (0 to 1 over that time) carries the
    // marker and both knobs from where they are to the new station.
    float changingStationDuration = 0.5f;
    engine::AnimationCurve frequencyDisplayCurve;
    // The speaker's pulses, one after another (0 at rest, 1 at speakerOnBeatScale); none: a plain
    // bump of 0.3 s.
    std::vector<engine::AnimationCurve> onBeatCurves;
    // The game's music preference (on when none is given).
    std::function<bool()> musicEnabled;
    // A note rises (the particle system is the caller's).
    std::function<void()> emitNote;

    void PlayCurrentRadioStation();
    void PlayNextRadioStation();
    void UpdateAudioState();
    // The beat handler: a note at most every 0.5 s and not within 0.5 s of a station change; the
    // speaker pulse restarts in any case.
    void OnMusicBeat();
    // After every station change: the beat handler listens only while the radio's station is current.
    void OnStationSelect(bool radioStationCurrent);

    void PressOnToolGUI(const STTouchRef& touch) override;
    void OnApplicationPause(bool paused) override;
    bool HoldsTouch() const { return _touch != nullptr; }
    bool TouchOnCollider() const { return _touchOnCollider; }
    const std::string& LastInteractionClip() const { return _lastInteractionClip; }

    int CurrentStation() const { return _currentStation; }
    const RadioStationTarget& Target() const { return _target; }
    int NotesEmitted() const { return _notesEmitted; }
    bool ListensToBeats() const { return _listening; }
    float OnBeatT() const { return _onBeatT; }
    float OnBeatDuration() const { return _onBeatDuration; }
    int CurrentOnBeatCurveIndex() const { return _currentOnBeatCurveIndex; }
    // The knobs' present angles (degrees, the frequency knob's about its own x, the volume knob's
    // about its own z) and the speaker's scale the pulse gives it now.
    float FrequencyKnobAngle() const { return _freqKnobCurrentAngle; }
    float VolumeKnobAngle() const { return _volumeKnobCurrentAngle; }
    engine::Vector3 SpeakerPulseScale() const;

    void Setup() override;
    void Tick() override;
    void LateTick() override;
    void Unsetup() override;

private:
    bool MusicOn() const { return !musicEnabled || musicEnabled(); }
    void PlayAudioClip(const MusicItem& item);
    void TouchStep();
    void PlayInteractionAnimation(const std::string& clip, bool queueIdle);
    void PlayRadioSound(const engine::Ref<SAEffect>& effect, engine::Ref<SASource>& last);
    void SetFromToFrequencyPositions();
    void SetCurrentBeatCurve();
    float PulseAt(float t) const;
    void Listen(bool on);

    engine::Ref<MusicPlayer> Player() const;
    engine::Ref<AudioMarkerData> _currentAudioMarkerData;
    MusicList* _musicList = nullptr;
    int _stationsCount = 0;
    int _currentStation = 0;
    engine::Vector3 _initChannelLocalPos{0.0f};
    float _markerX = 0.0f; // the marker's place along the display, put over the clip's pose
    float _changingStationT = 0.0f;
    engine::Vector2 _changingStationFromToPosX{0.0f};
    engine::Vector2 _freqKnobFromToAngle{0.0f};
    float _freqKnobCurrentAngle = 0.0f;
    engine::Vector2 _volumeKnobFromToAngle{0.0f};
    float _volumeKnobCurrentAngle = 0.0f;
    RadioStationTarget _target;
    engine::Quaternion _initFreqKnobRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _initVolumeKnobRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _initSpeakerScale{1.0f};
    float _onBeatT = 1.0f;
    float _onBeatDuration = 0.3f;
    int _currentOnBeatCurveIndex = -1;
    float _timeLastEmitted = -1000.0f;
    float _timeChangedSong = -1000.0f;
    int _notesEmitted = 0;
    bool _listening = false;
    bool _radioStationCurrent = true;
    STTouchRef _touch;
    bool _touchOnCollider = false;
    bool _applicationPaused = false;
    float _resumeAt = -1.0f;
    std::string _lastInteractionClip;
    engine::Ref<SASource> _touchInSource, _touchOutSource, _jumpSource;
};

} // namespace Maroki
