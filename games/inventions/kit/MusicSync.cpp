// The main scene's music switch: two looping channels, a delayed and sample-aligned start of the
// incoming track, a linear cross-fade and a one-place queue of the next choice.
#include "games/inventions/kit/MusicSync.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/GamePreferences.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts {

using engine::Ref;

Ref<MusicSync> MusicSync::_instance;

namespace {

const bool kMusicSyncReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "Tinkra: the music sync",
                                   [] { MusicSync::_instance = nullptr; });

bool ValidTrack(const std::vector<Ref<engine::AudioClip>>& tracks, int track) {
    return track >= 0 && track < static_cast<int>(tracks.size());
}

// `samples` brought into the clip's length (a loop's position).
int WrapSamples(long long samples, const Ref<engine::AudioClip>& clip) {
    const long long length = clip ? clip->samples() : 0;
    if (length <= 0) return 0;
    return static_cast<int>(((samples % length) + length) % length);
}

} // namespace

std::string MusicSync::TrackPath(int track) { return "Audio/Music/Track" + std::to_string(track) + ".tune"; }

std::vector<Ref<engine::AudioClip>> MusicSync::LoadTracks() {
    std::vector<Ref<engine::AudioClip>> out;
    for (int i = 0; i < kTrackCount; ++i) out.push_back(AudioManager::LoadClip(TrackPath(i)));
    return out;
}

void MusicSync::ChangeTrack(int toTrack) {
    if (_instance) _instance->TryChangeTrack(toTrack);
}

bool MusicSync::MusicEnabled() { return GamePreferences::MusicEnabled(); }

void MusicSync::Awake() {
    _instance = SelfRef<MusicSync>();
    m_MusicEnabled = MusicEnabled();
    SetupChannels();
}

void MusicSync::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void MusicSync::SetupChannels() {
    for (auto* channel : {&_currentChannel, &_toChannel}) {
        *channel = gameObjectPtr()->AddComponent<engine::AudioSource>();
        (*channel)->SetPlayOnAwake(false);
        (*channel)->SetLoop(true);
    }
    _currentChannel->SetVolume(volume);
    _toChannel->SetVolume(0.0f);
}

void MusicSync::TryChangeTrack(int toTrack) {
    // (-1 stands for no incoming track: it is a wrong number, not the one being faded in.)
    if ((toTrack == _currentTrack && !_isFading) || (_isFading && toTrack == _toTrack)) return;
    if (!ValidTrack(tracks, toTrack)) {
        engine::Debug::LogError("Incorrect track number supplied: " + std::to_string(toTrack));
        return;
    }
    if (_currentTrack < 0) {
        _currentTrack = toTrack;
        _currentChannel->SetClip(tracks[static_cast<size_t>(toTrack)]);
        if (m_MusicEnabled) _currentChannel->Play();
        return;
    }
    if (_isFading) {
        _queuedTrack = toTrack;
        return;
    }
    StartFade(toTrack);
}

void MusicSync::StartFade(int toTrack) {
    if (!ValidTrack(tracks, toTrack)) return;
    _toTrack = toTrack;
    const auto& clip = tracks[static_cast<size_t>(toTrack)];
    _toChannel->SetClip(clip);
    _toChannel->SetVolume(0.0f);
    // Where the playing track will be when the incoming one starts.
    const int rate = clip ? clip->frequency() : 0;
    const long long ahead = static_cast<long long>(_currentChannel->timeSamples()) +
                            static_cast<long long>(static_cast<double>(delayBeforeFade) * rate + 0.5);
    _toChannel->SetTimeSamples(WrapSamples(ahead, clip));
    if (m_MusicEnabled) _toChannel->PlayDelayed(delayBeforeFade);
    _delayTimer = 0.0f;
    _syncTests = 0;
    _isFading = true;
}

bool MusicSync::TrySyncTracks() {
    const int playing = _currentChannel->timeSamples();
    if (_toChannel->timeSamples() == playing || _syncTests >= syncTestsBeforeForcePlay) {
        _syncTests = syncTestsBeforeForcePlay;
        return true;
    }
    _toChannel->SetTimeSamples(WrapSamples(playing, _toChannel->clip()));
    ++_syncTests;
    return false;
}

void MusicSync::Update() {
    if (!m_MusicEnabled || !_isFading) return;
    // Music keeps the audio clock's pace, which a slowed game time does not change.
    const float dt = engine::Time::unscaledDeltaTime();
    if (_delayTimer < delayBeforeFade) {
        _delayTimer += dt;
        return;
    }
    if (!TrySyncTracks()) return;
    // A fade of no length (or a bad one) ends at once.
    const float step = crossFadeLength > 0.0f ? dt / crossFadeLength * volume : volume + 1.0f;
    _currentChannel->SetVolume(_currentChannel->volume() - step);
    _toChannel->SetVolume(volume - _currentChannel->volume());
    if (_currentChannel->volume() <= 0.0f) FadeEnd();
}

void MusicSync::FadeEnd() {
    _currentChannel->Stop();
    std::swap(_currentChannel, _toChannel);
    _isFading = false;
    _currentTrack = _toTrack;
    _toTrack = -1;
    if (_queuedTrack >= 0) {
        TryChangeTrack(_queuedTrack);
        _queuedTrack = -1;
    }
}

void MusicSync::UpdateMusicState() {
    m_MusicEnabled = MusicEnabled();
    if (!m_MusicEnabled) {
        _currentChannel->Stop();
        _toChannel->Stop();
        return;
    }
    if (!ValidTrack(tracks, _currentTrack)) return;
    _currentChannel->SetClip(tracks[static_cast<size_t>(_currentTrack)]);
    // Play restarts a playing channel from its start: only a silent one is started. The incoming
    // channel sounds only while a fade runs; the alignment puts it on the playing one's sample.
    if (!_currentChannel->isPlaying()) _currentChannel->Play();
    if (_isFading && !_toChannel->isPlaying()) _toChannel->Play();
}

void MusicSync::OnApplicationPause(bool paused) {
    if (!paused) UpdateMusicState();
}

} // namespace Tinkra::Scripts
