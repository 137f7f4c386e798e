// The radio: stations, display and knobs, beats and the music preference.
#include "games/sushi/interface/Radio.h"

#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/MusicPlayer.h"

#include "engine/anim/Animation.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

namespace Maroki {

// Drives the bench radio: it walks the music list, hands the chosen clip to the shared MusicPlayer
// and moves the display, knobs and speaker to match. A lifted touch reaches PlayNextRadioStation,
// then PlayAudioClip, which swaps the track and its beat markers and sets new start and end points
// for the display. Tick advances the touch, the slide and the beat pulse as plain numbers, and
// LateTick writes them to the transforms. The beat handler is attached to the current marker data
// only, so Listen has to detach it before that data changes.
RadioStationTarget RadioStationPosition(const engine::Vector2& stationMinMax, int station, int stationCount) {
    // One station (or none) sits at the band's start: the fraction would be 0 / 0.
    const float fraction =
        stationCount > 1 ? std::clamp(static_cast<float>(station) / static_cast<float>(stationCount - 1), 0.0f, 1.0f)
                         : 0.0f;
    RadioStationTarget t;
    t.markerX = stationMinMax.x + (stationMinMax.y - stationMinMax.x) * fraction;
    const float band = stationMinMax.y - stationMinMax.x;
    // Guards the division when both ends of the band are equal. Otherwise the angle follows the
    // marker: station 1 of 5 lies a quarter along and gives -90 degrees.
    t.knobAngle = band != 0.0f ? (t.markerX - stationMinMax.x) / band * -360.0f : 0.0f;
    return t;
}

// Leaves at least 10 s before the end of a long enough clip: 180 s with a draw of 0.5 starts at 85
// s. The inner maximum keeps a clip shorter than 10 s from getting a negative start.
float RadioClipStartTime(float clipLength, float random01) {
    return std::clamp(random01, 0.0f, 1.0f) * std::max(0.0f, clipLength - 10.0f);
}

engine::Ref<MusicPlayer> RadioGUI::Player() const { return MusicPlayer::Instance(); }

void RadioGUI::Setup() {
    ToolGUI::Setup();
    auto hub = AudioHub::restaurant();
    _musicList = hub ? &hub->musicList : nullptr;
    // The player is looked up again afterwards through Player(), so a copy made here and one that
    // existed before are used alike.
    if (!Player() && musicPlayerTemplate) engine::Object::Instantiate(musicPlayerTemplate->gameObject());
    if (MusicOn()) {
        // Set before the station is played, because a new track takes its volume from the player's
        // master volume.
        if (auto player = Player()) player->SetMasterVolume(kRestaurantMusicVolume, 10.0f);
        PlayCurrentRadioStation();
    }
    if (radioGroupObject) radioGroupObject->SetActive(MusicOn());
    if (animationRef && animationRef->HasClip(idleAnimationClip)) {
        animationRef->Play(idleAnimationClip);
        if (auto* state = animationRef->GetState(idleAnimationClip))
            state->SetNormalizedTime(idleAnimationStartingTime);
    }
    _stationsCount = _musicList ? _musicList->GetListCount() : 0;
    // A negative list index is shown as station 0.
    _currentStation = _musicList ? std::max(0, _musicList->GetCurrentIndex()) : 0;
    if (frequencyDisplayCurve.keyCount() > 0) changingStationDuration = frequencyDisplayCurve.length();
    // The resting pose is kept because LateTick builds each frame's pose from it.
    if (channelTransform) _initChannelLocalPos = channelTransform->localPosition();
    if (wheelSideTransform) _initFreqKnobRotation = wheelSideTransform->localRotation();
    if (wheelFrontTransform) _initVolumeKnobRotation = wheelFrontTransform->localRotation();
    if (speakerTransform) _initSpeakerScale = speakerTransform->localScale();
    _markerX = _initChannelLocalPos.x;
    // Sets the pulse length, so it has to run before the pulse time is put at its end.
    SetCurrentBeatCurve();
    _onBeatT = _onBeatDuration; // the speaker rests until the first beat
    // PlayCurrentRadioStation may have worked out these positions already, but before the station
    // count and the marker's resting place were known; they are computed again from the real
    // values.
    SetFromToFrequencyPositions();
}

void RadioGUI::PlayCurrentRadioStation() {
    if (!_musicList) return;
    if (const MusicItem* item = _musicList->GetCurrent()) PlayAudioClip(*item);
}

void RadioGUI::PlayNextRadioStation() {
    auto player = Player();
    // Refuses before GetNext is called, since that call moves the list on. Quick taps during
    // loading therefore skip no station.
    if (!_musicList || !player || !player->IsAllTracksLoaded()) return;
    if (const MusicItem* item = _musicList->GetNext()) {
        engine::Debug::Log("[Radio] Station " + std::to_string(_musicList->GetCurrentIndex() + 1) + " of " +
                           std::to_string(_musicList->GetListCount()) + (item->clip ? "" : " (silent)"));
        PlayAudioClip(*item);
    }
}

void RadioGUI::PlayAudioClip(const MusicItem& item) {
    auto player = Player();
    if (player) {
        if (item.clip) {
            // The old track must be told to fade before the new one is set up; only tracks playing
            // at this moment are faded.
            player->FadeOutAndStopCurrentSong(0.2f);
            if (auto loop = player->SetMusicTrack(item.clip, false))
                loop->clipTime = RadioClipStartTime(item.clip->length(), engine::Random::value());
        } else {
            player->StopCurrentSong(true);
        }
    }
    // Detaches from the old marker data while the member still points to it. After the assignment
    // below, the handler could no longer be removed from there.
    Listen(false);
    if (player) player->SetAudioMarkerData(item.markerData);
    _currentAudioMarkerData = item.markerData;
    Listen(_radioStationCurrent);
    // Read by OnMusicBeat, which holds notes back just after a change.
    _timeChangedSong = engine::Time::time();
    SetFromToFrequencyPositions();
}

void RadioGUI::SetFromToFrequencyPositions() {
    _currentStation = _musicList ? std::max(0, _musicList->GetCurrentIndex()) : 0;
    _target = RadioStationPosition(stationMinMax, _currentStation, _stationsCount);
    // Starts from where the marker is now, so a change made in the middle of a slide carries on
    // without a jump.
    const float fromX = channelTransform ? _markerX : stationMinMax.x;
    _changingStationFromToPosX = {fromX, _target.markerX};
    _freqKnobFromToAngle = {_freqKnobCurrentAngle, _target.knobAngle};
    const bool silent = !_musicList || _musicList->IsCurrentIndexSilent();
    // A silent station turns the volume knob to its low end, any other to its high end: 0 and 90
    // degrees by default.
    _volumeKnobFromToAngle = {_volumeKnobCurrentAngle, silent ? volumeMinMax.x : volumeMinMax.y};
    _changingStationT = 0.0f;
}

void RadioGUI::SetCurrentBeatCurve() {
    const int count = static_cast<int>(onBeatCurves.size());
    // The index begins at -1, so the first call picks curve 0; three curves then run 0, 1, 2, 0.
    // With no curves it stays at -1, which PulseAt takes as the sign to use the plain bump.
    _currentOnBeatCurveIndex = count > 0 ? (_currentOnBeatCurveIndex + 1) % count : -1;
    _onBeatDuration = count > 0 ? onBeatCurves[static_cast<size_t>(_currentOnBeatCurveIndex)].length() : 0.3f;
}

float RadioGUI::PulseAt(float t) const {
    if (_currentOnBeatCurveIndex >= 0) return onBeatCurves[static_cast<size_t>(_currentOnBeatCurveIndex)](t);
    // No authored pulse: up in the first third, back down by the end.
    const float d = _onBeatDuration > 0.0f ? std::clamp(t / _onBeatDuration, 0.0f, 1.0f) : 1.0f;
    // The two slopes meet at 1 where d is 0.35. On the way down, d = 0.675 gives 0.325 / 0.65 =
    // 0.5.
    return d < 0.35f ? d / 0.35f : (1.0f - d) / 0.65f;
}

engine::Vector3 RadioGUI::SpeakerPulseScale() const {
    // Blends from the captured scale: from 1 to 1.1, a pulse of 0.5 gives 1.05.
    return _initSpeakerScale + (speakerOnBeatScale - _initSpeakerScale) * PulseAt(_onBeatT);
}

void RadioGUI::Listen(bool on) {
    // Any earlier subscription is removed first, so repeated calls with true leave the handler
    // attached once.
    if (_listening && _currentAudioMarkerData)
        _currentAudioMarkerData->OnMarkerTrigger.Remove(this, &RadioGUI::OnMusicBeat);
    _listening = false;
    if (on && _currentAudioMarkerData) {
        _currentAudioMarkerData->OnMarkerTrigger.Add(this, &RadioGUI::OnMusicBeat);
        _listening = true;
    }
}

void RadioGUI::OnMusicBeat() {
    const float now = engine::Time::time();
    // Both gaps must be exceeded. With beats 0.4 s apart, a note at 0 s is followed by none at 0.4
    // s and the next at 0.8 s.
    if (now - _timeLastEmitted > kBeatNoteGap && now - _timeChangedSong > kBeatNoteGap) {
        ++_notesEmitted;
        if (emitNote) emitNote();
        _timeLastEmitted = now;
    }
    _onBeatT = 0.0f;
}

void RadioGUI::OnStationSelect(bool radioStationCurrent) {
    _radioStationCurrent = radioStationCurrent;
    Listen(radioStationCurrent);
    // Forgetting the touch means a later lift of that finger no longer switches the station.
    if (_touch) {
        PlayInteractionAnimation(touchOutAnimationClip, true);
        _touchOnCollider = false;
        _touch.reset();
    }
}

void RadioGUI::PressOnToolGUI(const STTouchRef& touch) {
    if (!MusicOn()) return;
    ToolGUI::PressOnToolGUI(touch);
    // The first finger keeps the radio; further presses are ignored until it is let go.
    if (!_touch) _touch = touch;
}

void RadioGUI::PlayInteractionAnimation(const std::string& clip, bool queueIdle) {
    // Recorded even when the animation is missing or lacks the clip.
    _lastInteractionClip = clip;
    if (!animationRef || !animationRef->HasClip(clip)) return;
    if (animationRef->isPlaying()) animationRef->CrossFade(clip, kInteractionFade);
    else animationRef->Play(clip);
    // Idle follows only where the caller asks; "touchIn" is left without it because the finger
    // still rests on the radio.
    if (queueIdle && animationRef->HasClip(idleAnimationClip))
        animationRef->CrossFadeQueued(idleAnimationClip, 0.2f, engine::QueueMode::CompleteOthers);
}

void RadioGUI::PlayRadioSound(const engine::Ref<SAEffect>& effect, engine::Ref<SASource>& last) {
    // Each kind of sound has its own reference, so a new one cuts off only its predecessor. With
    // no effect the reference stays empty.
    if (last) last->Stop();
    last = nullptr;
    if (!effect) return;
    if (_touch) last = AudioManager::PlayEffect(effect, _touch.get(), -1.0f, -1.0f);
    else if (trans()) last = AudioManager::PlayEffect(effect, trans()->position(), -1.0f, -1.0f);
}

void RadioGUI::TouchStep() {
    if (!_touch) return;
    auto hub = AudioHub::restaurant();
    const bool over = IsInterestedInTouchRay(_touch->ToRay());
    if (_touch->Ended()) {
        // A cancelled touch, or one lifted beside the radio, switches nothing but is still
        // released below.
        if (over && _touch->State != STTouchState::Cancel) {
            PlayInteractionAnimation(touchOverReleaseAnimationClip, true);
            if (_jumpSource) _jumpSource->Stop();
            _jumpSource = hub && trans()
                              ? AudioManager::PlayEffect(hub->radio.radioJump, trans()->position(), -1.0f, -1.0f)
                              : nullptr;
            PlayNextRadioStation();
        }
        _touchOnCollider = false;
        _touch.reset();
        return;
    }
    // Compares with the last frame's state, so clip and sound play once per crossing and not in
    // every frame the finger stays.
    if (over && !_touchOnCollider) {
        PlayInteractionAnimation(touchInAnimationClip, false);
        PlayRadioSound(hub ? hub->radio.radioTouchIn : nullptr, _touchInSource);
    } else if (!over && _touchOnCollider) {
        PlayInteractionAnimation(touchOutAnimationClip, true);
        PlayRadioSound(hub ? hub->radio.radioTouchOut : nullptr, _touchOutSource);
    }
    _touchOnCollider = over;
}

void RadioGUI::OnApplicationPause(bool paused) {
    _applicationPaused = paused;
    // Unscaled time lets the delay run out even when the game's time scale is zero.
    if (!paused) _resumeAt = engine::Time::unscaledTime() + kResumeDelay;
}

void RadioGUI::UpdateAudioState() {
    auto player = Player();
    if (_applicationPaused || !player) return;
    if (radioGroupObject) radioGroupObject->SetActive(MusicOn());
    if (MusicOn()) {
        // Replays the current station only when nothing sounds, so a track that kept playing
        // through the pause is not restarted.
        if (!player->IsPlaying()) {
            player->SetMasterVolume(kRestaurantMusicVolume, 10.0f);
            PlayCurrentRadioStation();
        }
    } else if (player->IsPlaying()) {
        player->StopCurrentSong(true);
    }
}

void RadioGUI::Tick() {
    ToolGUI::Tick();
    // Stands before the music check below, because a preference switched off during the pause
    // still has to stop the track and hide the group. The value -1 means no resume is pending.
    if (_resumeAt >= 0.0f && engine::Time::unscaledTime() >= _resumeAt) {
        _resumeAt = -1.0f;
        UpdateAudioState();
    }
    if (!MusicOn()) return;
    const float dt = engine::Time::deltaTime();
    if (_changingStationT < changingStationDuration) {
        // Capped at the duration, so the last step evaluates the exact end of the curve and the
        // marker stops on its target.
        _changingStationT = std::min(_changingStationT + dt, changingStationDuration);
        const float a = frequencyDisplayCurve.keyCount() > 0 ? frequencyDisplayCurve(_changingStationT)
                        : changingStationDuration > 0.0f     ? _changingStationT / changingStationDuration
                                                             : 1.0f;
        const auto lerp = [a](const engine::Vector2& ft) { return ft.x + a * (ft.y - ft.x); };
        _markerX = lerp(_changingStationFromToPosX);
        _freqKnobCurrentAngle = lerp(_freqKnobFromToAngle);
        _volumeKnobCurrentAngle = lerp(_volumeKnobFromToAngle);
    }
    TouchStep();
    // The pulse runs to its end, then the next pulse curve waits at its end for the next beat.
    if (_onBeatT < _onBeatDuration) {
        _onBeatT += dt;
        if (_onBeatT >= _onBeatDuration) {
            SetCurrentBeatCurve();
            // Uses the length of the curve just chosen, which may differ from the one that ended;
            // a smaller value would start a pulse without a beat.
            _onBeatT = _onBeatDuration;
        }
    }
}

// The radio's clips pose every joint of its model, so the marker, the knobs and the speaker are put
// in their places on top of the clip's pose after the frame's animation.
void RadioGUI::LateTick() {
    ToolGUI::LateTick();
    if (channelTransform)
        channelTransform->SetLocalPosition({_markerX, _initChannelLocalPos.y, _initChannelLocalPos.z});
    // The angle is applied to the captured rotation, not to the present one, so turns do not add
    // up from frame to frame.
    if (wheelSideTransform)
        wheelSideTransform->SetLocalRotation(_initFreqKnobRotation *
                                             engine::Quat::AngleAxis(_freqKnobCurrentAngle, engine::Vec3::right));
    if (wheelFrontTransform)
        wheelFrontTransform->SetLocalRotation(_initVolumeKnobRotation *
                                              engine::Quat::AngleAxis(_volumeKnobCurrentAngle, engine::Vec3::forward));
    if (speakerTransform) speakerTransform->SetLocalScale(SpeakerPulseScale());
}

// The marker data may outlive the radio, and its trigger holds a pointer to this object, so the
// handler has to go here.
void RadioGUI::Unsetup() { Listen(false); }

} // namespace Maroki
