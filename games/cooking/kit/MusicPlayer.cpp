// The kitchen's music (see the header).
#include "games/cooking/kit/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>

namespace Brasko {

// Plays, silences and cross-fades two looping tracks according to a stored preference. Start takes
// the first track's volume as the level that both fades scale from, and makes that track current.
// UpdateMusicState reads the preference again around an app pause and acts on the current track
// alone, while SwitchTrack changes which one that is. The fades run as routines over several
// frames.
bool MusicPlayer::MusicPreferenceOn() {
    return !engine::PlayerPrefs::HasKey(kMusicPreference) || engine::PlayerPrefs::GetInt(kMusicPreference) != 0;
}

void MusicPlayer::Start() {
    _playMusic = MusicPreferenceOn();
    if (source) {
        source->SetLoop(true);
        orgVolume = source->volume();
        if (_playMusic) source->Play();
        // Music off is off, also for a track the scene set to play as it woke.
        else if (source->isPlaying()) source->Stop();
    }
    if (source2) {
        source2->SetVolume(orgVolume);
        source2->SetLoop(true);
        if (!_playMusic && source2->isPlaying()) source2->Stop();
    }
    currentSource = source;
}

void MusicPlayer::OnApplicationPause(bool paused) {
    applicationPaused = paused;
    if (paused) UpdateMusicState();
    else StartCoroutine(DelayedUpdateCO());
}

engine::Routine MusicPlayer::DelayedUpdateCO() {
    co_await engine::WaitForSeconds(0.1f);
    // The pause flag is read after the wait, so an app paused again within the 0.1 seconds is
    // treated as paused.
    UpdateMusicState();
}

void MusicPlayer::UpdateMusicState() {
    if (!currentSource) return;
    _playMusic = MusicPreferenceOn();
    if (_playMusic && applicationPaused) {
        // The position is kept here so that the resume branch can set the track back to it,
        // whatever played on in silence.
        pausePos = currentSource->timeSamples();
        currentSource->SetVolume(kVolumeMin);
    } else if (_playMusic) {
        currentSource->SetTimeSamples(pausePos);
        currentSource->SetVolume(kMasterVolume);
    } else if (currentSource->isPlaying()) {
        currentSource->SetVolume(kVolumeMin);
    }
}

void MusicPlayer::SwitchTrack() {
    // Asked of a player with one track (or none), the track plays on: nothing to cross-fade to.
    if (!source || !source2) return;
    auto from = currentSource ? currentSource : source;
    auto to = from == source ? source2 : source;
    StartCoroutine(SwitchCO(from, to));
}

engine::Routine MusicPlayer::SwitchCO(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to) {
    // Starting at the other track's time keeps the two in step through the cross-fade.
    to->SetTime(from->time());
    if (_playMusic) to->Play();
    // The lower bound keeps the divisions below valid when SwitchTime is 0 or less.
    const float length = std::max(SwitchTime, 1e-4f);
    float t = 0.0f;
    for (;;) {
        t += engine::Time::deltaTime();
        if (t >= length) break;
        // With the linear curve, a quarter of the way through, the old track is at 0.75 of
        // orgVolume and the new one at 0.25.
        from->SetVolume(FadeOutCurve.Evaluate(1.0f - t / length) * orgVolume);
        to->SetVolume(FadeOutCurve.Evaluate(t / length) * orgVolume);
        co_await engine::NextFrame();
    }
    from->SetVolume(0.0f);
    to->SetVolume(orgVolume);
    from->Stop();
    currentSource = to;
}

void MusicPlayer::FadeOut() { StartCoroutine(FadeOutCO()); }

engine::Routine MusicPlayer::FadeOutCO() {
    float t = 0.0f;
    for (;;) {
        // Tested before any waiting, so a FadeOutTime of 0 silences both tracks at once.
        if (t >= FadeOutTime) {
            if (source) source->SetVolume(0.0f);
            if (source2) source2->SetVolume(0.0f);
            co_return;
        }
        t += engine::Time::deltaTime();
        // The curve rises, so it is subtracted from 1: with the linear one, 0.25 seconds into a 1
        // second fade leaves 0.75 of orgVolume.
        const float v = (1.0f - FadeOutCurve.Evaluate(FadeOutTime > 0 ? t / FadeOutTime : 1.0f)) * orgVolume;
        if (source) source->SetVolume(v);
        if (source2) source2->SetVolume(v);
        co_await engine::NextFrame();
    }
}

} // namespace Brasko
