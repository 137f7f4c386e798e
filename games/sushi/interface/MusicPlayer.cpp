// The radio's music player: track slots, fades, loading, smoothing, mixer parameters and markers.
#include "games/sushi/interface/MusicPlayer.h"

#include "games/sushi/base/Statics.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Keeps a list of slots, each pairing a clip with an audio source and the volume, pan and fade
// wanted for it. SetMusicTrack fills a slot and either starts it or asks for its audio data; in
// the second case Update waits until the data is in and then starts the tracks together. The
// setters mainly store targets, which Update approaches frame by frame and writes to the sources
// and the mixer. A slot is given up by clearing its clip and its source's clip together, so that
// both can be used again. The on/off preference lives outside the player, in a static that
// outlasts any one instance.
std::function<bool()>& MusicPreference() {
    static std::function<bool()> preference;
    return preference;
}

// Empties the stored callback through the engine's process state, so a callback handed in by one
// run does not linger into the next. An empty preference reads as music on.
const bool kPreferenceReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "restaurant: the music preference", [] { MusicPreference() = nullptr; });

// Lands exactly on the target once it is within maxDelta, so a value never overshoots or swings
// around it: 0.9 towards 1 with a step of 0.2 gives 1, not 1.1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// A source without a clip counts as loaded. Free slots would otherwise keep IsAllTracksLoaded
// false and stop the start of the others.
bool HasLoaded(const engine::AudioSource& source) {
    const auto& clip = source.clip();
    return !clip || clip->loadState() == engine::AudioDataLoadState::Loaded;
}

} // namespace

void MusicLoop::FadeOut(float time) {
    if (fadeOutT >= 0.0f) return;
    fadeOutTime = time;
    fadeOutT = 0.0f;
}

// Maps 0 to 1 linearly onto the range and clamps what lies outside: 0.5 gives 0.5 * 12000 - 10000
// = -4000, and 1.5 gives 2000 just as 1 does.
float MusicPlayer::ReverbLevel(float normalized) {
    if (normalized < 0.0f) return kReverbMin;
    return std::min(normalized, 1.0f) * (kReverbMax - kReverbMin) + kReverbMin;
}

// The emptiness test has to come first, because calling an empty std::function throws.
bool MusicPlayer::IsMusicEnabled() { return !MusicPreference() || MusicPreference()(); }

void MusicPlayer::SetMusicPreference(std::function<bool()> enabled) { MusicPreference() = std::move(enabled); }

// Without a mixer the value is dropped silently; only a mixer that refuses the name leads to a
// warning.
void MusicPlayer::SetMixer(const char* name, float value) {
    if (audioMixer && !audioMixer->SetFloat(name, value))
        engine::Debug::LogWarning(std::string("Music mixer: no exposed parameter \"") + name + "\"");
}

std::shared_ptr<MusicLoop> MusicPlayer::SetMusicTrack(const engine::Ref<engine::AudioClip>& clip,
                                                      bool playImmediately) {
    if (!clip) {
        engine::Debug::LogWarning("Music player: no clip to play; nothing changes");
        return nullptr;
    }
    // A clip already held keeps its slot, so the same clip never takes up two. The slot's volume,
    // pan and fade stay as they are on this path.
    for (const auto& loop : _currentMusicLoops) {
        if (loop->clip.get() != clip.get()) continue;
        if (playImmediately && loop->source && !loop->source->isPlaying()) loop->source->Play();
        return loop;
    }
    std::shared_ptr<MusicLoop> slot;
    for (const auto& loop : _currentMusicLoops)
        if (!loop->clip) {
            slot = loop;
            break;
        }
    if (!slot) slot = std::make_shared<MusicLoop>();
    engine::Ref<engine::AudioSource> source;
    // Takes over an idle source before adding a component, so station changes do not pile up
    // sources on the object.
    for (const auto& loop : _currentMusicLoops)
        if (loop->source && !loop->source->clip()) {
            source = loop->source;
            break;
        }
    if (!source) {
        auto go = gameObject();
        // Leaves before any slot is written or listed, so a player without an object keeps its
        // state.
        if (!go) return nullptr;
        source = go->AddComponent<engine::AudioSource>();
    }
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(mixerGroup);
    source->SetClip(clip);
    // Starts from silence; Update then raises the volume to the slot's target. At a speed of 10
    // and frames of 0.02 s a target of 0.3 is reached as 0, 0.2, 0.3 while the level multiplier is
    // 1.
    source->SetVolume(0.0f);

    slot->source = source;
    slot->clip = clip;
    slot->pan = 0.0f;
    slot->clipTime = 0.0f;
    slot->volume = _masterVolume;
    // Clears a fade left over from the slot's earlier track, which Update would otherwise carry on
    // with the new one.
    slot->fadeOutT = -1.0f;

    // Each new track starts dry: target and current value are reset together, so Update sees no
    // difference to glide over.
    _reverbTarget = _reverbCurrent = 0.0f;
    if (useReverb) SetMixer(kReverbName, kReverbMin);

    if (playImmediately) {
        source->Play();
        _isReadyToPlayTracksInSync = true;
    } else {
        clip->LoadAudioData();
        // Makes Update hold back until every track has loaded. The caller can still set the
        // returned slot's clipTime in the meantime.
        _isReadyToPlayTracksInSync = false;
    }
    // A reused slot is in the list already; only a fresh one is appended.
    if (std::find(_currentMusicLoops.begin(), _currentMusicLoops.end(), slot) == _currentMusicLoops.end())
        _currentMusicLoops.push_back(slot);
    return slot;
}

void MusicPlayer::FadeOutAndStopCurrentSong(float fadeOutTime) {
    for (const auto& loop : _currentMusicLoops)
        if (loop->source && loop->source->isPlaying()) loop->FadeOut(fadeOutTime);
}

void MusicPlayer::StopCurrentSong(bool unloadAudioData) {
    for (const auto& loop : _currentMusicLoops) {
        if (!loop->source || !loop->source->isPlaying()) continue;
        loop->source->Stop();
        if (unloadAudioData && loop->clip) loop->clip->UnloadAudioData();
        // Clearing both clips marks the slot and its source as free for SetMusicTrack.
        loop->clip = nullptr;
        loop->source->SetClip(nullptr);
    }
}

bool MusicPlayer::IsPlaying() const {
    for (const auto& loop : _currentMusicLoops)
        if (loop->source && loop->source->isPlaying()) return true;
    return false;
}

bool MusicPlayer::IsAllTracksLoaded() const {
    for (const auto& loop : _currentMusicLoops)
        if (loop->source && !HasLoaded(*loop->source)) return false;
    return true;
}

void MusicPlayer::DropFailedTracks() {
    for (const auto& loop : _currentMusicLoops) {
        if (!loop->source || !loop->source->clip()) continue;
        if (loop->source->clip()->loadState() != engine::AudioDataLoadState::Failed) continue;
        engine::Debug::LogError("Music player: the track \"" + loop->source->clip()->name() +
                                "\" could not be loaded; it is dropped and the rest play on");
        loop->source->Stop();
        // With its clip gone the source passes HasLoaded, so the tracks still waiting can start.
        loop->source->SetClip(nullptr);
        loop->clip = nullptr;
        loop->fadeOutT = -1.0f;
    }
}

void MusicPlayer::SetMasterVolume(float volume, float smoothSpeed) {
    // Stored even when there are no tracks, since SetMusicTrack copies it into each slot it fills.
    // The smoothing speed, in contrast, changes only when the list has slots.
    _masterVolume = volume;
    if (_currentMusicLoops.empty()) return;
    for (const auto& loop : _currentMusicLoops) loop->volume = volume;
    _volumeSmoothSpeed = smoothSpeed;
}

void MusicPlayer::SetMasterPan(float pan) {
    for (const auto& loop : _currentMusicLoops) loop->pan = pan;
}

void MusicPlayer::SetClipVolumeImmediately(float volume) {
    for (const auto& loop : _currentMusicLoops) {
        if (!loop->clip) continue;
        if (loop->source) loop->source->SetVolume(volume);
        // The target moves along with the source; otherwise Update would pull the volume back to
        // the old one.
        loop->volume = volume;
    }
}

void MusicPlayer::SetLowpassCutoff(float normalized, bool immediately) {
    _lowpassFreqTarget = normalized;
    if (useLowpassFreq && immediately) {
        // Current and target must agree here, or the next Update would glide on from the older
        // value and undo the jump.
        _lowpassFreqCurrent = normalized;
        SetMixer(kLowpassFreqName, normalized * kLowpassFreqMax);
    }
}

void MusicPlayer::SetHighpassCutoff(float normalized, bool immediately) {
    _highpassFreqTarget = normalized;
    if (useHighpassFreq && immediately) {
        _highpassFreqCurrent = normalized;
        SetMixer(kHighpassFreqName, normalized * kHighpassFreqMax);
    }
}

void MusicPlayer::SetReverb(float normalized, bool immediately) {
    _reverbTarget = normalized;
    if (useReverb && immediately) {
        _reverbCurrent = normalized;
        SetMixer(kReverbName, ReverbLevel(normalized));
    }
}

float MusicPlayer::GetMusicTime() const {
    for (const auto& loop : _currentMusicLoops)
        if (loop->source && loop->source->isPlaying()) return loop->source->time();
    return 0.0f;
}

void MusicPlayer::SetAudioMarkerData(const engine::Ref<AudioMarkerData>& data) {
    _audioMarkerData = data;
    // Markers start afresh with the new data, even if the same data was used before.
    if (_audioMarkerData) _audioMarkerData->ResetTriggers();
}

void MusicPlayer::CleanVariables() {
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

void MusicPlayer::Resume() {
    // The player's object survives scene changes, so the active scene has to be checked here.
    if (engine::SceneManager::GetActiveScene().name() == kRestaurantScene) {
        if (IsMusicEnabled()) {
            _currentMusicLevelMultiplier = 1.0f;
        } else {
            _currentMusicLevelMultiplier = kVolumeMin;
            // Turns the sources down at once instead of waiting for Update. The tracks play on,
            // nearly silent.
            for (const auto& loop : _currentMusicLoops)
                if (loop->source) loop->source->SetVolume(kVolumeMin);
        }
    } else if (IsPlaying()) {
        StopCurrentSong(true);
    }
}

void MusicPlayer::Start() {
    if (auto go = gameObject()) engine::Object::DontDestroyOnLoad(go);
    Resume();
}

void MusicPlayer::OnApplicationPause(bool paused) {
    if (!paused) Resume();
}

void MusicPlayer::Update() {
    if (_currentMusicLoops.empty()) return;
    // Must come before the loading check: a failed track never becomes loaded and would hold
    // Update at the return below.
    DropFailedTracks();
    if (!_isReadyToPlayTracksInSync) {
        if (!IsAllTracksLoaded()) return;
        _isReadyToPlayTracksInSync = true;
        for (const auto& loop : _currentMusicLoops) {
            if (!loop->source || !loop->source->clip()) continue;
            loop->source->Play();
            // Set after Play and before the frame's volume step, so the track is moved to its
            // start place while still silent.
            loop->source->SetTime(loop->clipTime);
        }
    }
    const float dt = engine::Time::deltaTime();
    bool markers = static_cast<bool>(_audioMarkerData);
    for (const auto& loop : _currentMusicLoops) {
        if (!loop->clip || !loop->source) continue;
        auto& source = *loop->source;
        float fade = 1.0f;
        if (loop->fadeOutT >= 0.0f) {
            // Progress is a fraction of the fade time: a 0.2 s fade gains 0.1 in a 0.02 s frame. A
            // time of zero or less adds 2, which ends the fade in this very frame.
            loop->fadeOutT += loop->fadeOutTime > 0.0f ? dt / loop->fadeOutTime : 2.0f;
            if (loop->fadeOutT > 1.0f) {
                source.Stop();
                loop->fadeOutT = -1.0f;
                // The data is released through the slot's clip, so this has to precede clearing
                // it.
                loop->clip->UnloadAudioData();
                loop->clip = nullptr;
                source.SetClip(nullptr);
                markers = false;
                continue;
            }
            fade = 1.0f - loop->fadeOutT;
            markers = false;
        }
        const float v = MoveTowards(source.volume(), loop->volume, _volumeSmoothSpeed * dt);
        source.SetVolume(_currentMusicLevelMultiplier * fade * v);
        source.SetPanStereo(MoveTowards(source.panStereo(), loop->pan, 10.0f * dt));
        if (markers && source.isPlaying()) _audioMarkerData->AudioMarkerUpdate(source.timeSamples());
    }
    if (useLowpassFreq) {
        // A step of 10 per second crosses the whole normalised range in 0.1 s.
        _lowpassFreqCurrent = MoveTowards(_lowpassFreqCurrent, _lowpassFreqTarget, 10.0f * dt);
        SetMixer(kLowpassFreqName, _lowpassFreqCurrent * kLowpassFreqMax);
    }
    if (useHighpassFreq) {
        _highpassFreqCurrent = MoveTowards(_highpassFreqCurrent, _highpassFreqTarget, 10.0f * dt);
        SetMixer(kHighpassFreqName, _highpassFreqCurrent * kHighpassFreqMax);
    }
    // Unlike the two cutoffs, reverb is written only while it still has some way to go.
    if (useReverb && std::fabs(_reverbCurrent - _reverbTarget) > 1e-6f) {
        _reverbCurrent = MoveTowards(_reverbCurrent, _reverbTarget, 10.0f * dt);
        SetMixer(kReverbName, ReverbLevel(_reverbCurrent));
    }
}

} // namespace Maroki
