// The main scene's music: a list of tracks of equal tempo (each character names one by its index)
// played on two looping channels. The first track chosen starts at once; a later choice starts
// the new track delayBeforeFade seconds later, on the audio clock, at the position the playing one
// will have reached then, keeps it on the same sample for up to syncTestsBeforeForcePlay frames and
// then cross-fades over crossFadeLength seconds. A choice made during a fade waits in a one-place
// queue (the latest wins). With the music preference off, choices are still recorded but nothing
// plays and no fade advances until the app resumes with it on. The settings below are read as it
// wakes (volume) or as tracks are chosen: a scene sets them on an inactive object, then activates it.
#pragma once

#include "games/inventions/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API MusicSync : public engine::Component {
public:
    // The one that woke last; null when none is alive.
    static engine::Ref<MusicSync> _instance;

    // The game's own tracks, one per character, all of one tempo and length: "Audio/Music/Track<i>.tune".
    static constexpr int kTrackCount = 8;
    static std::string TrackPath(int track);
    // The tracks from the loaded asset scopes, in order; a track that does not load is left null.
    static std::vector<engine::Ref<engine::AudioClip>> LoadTracks();

    float volume = 1.0f;
    float crossFadeLength = 1.0f;
    std::vector<engine::Ref<engine::AudioClip>> tracks;
    float delayBeforeFade = 1.0f;
    int syncTestsBeforeForcePlay = 10;

    // Switches the music to track toTrack (0-based) when a music sync is alive; characters call it
    // as they become active.
    static void ChangeTrack(int toTrack);

    void TryChangeTrack(int toTrack);
    void StartFade(int toTrack);
    // True when the channels are on the same sample (or the tries are used up); otherwise moves
    // the incoming channel onto the playing one's sample and counts a try.
    bool TrySyncTracks();
    void FadeEnd();
    // "tinkra_music_enabled" above 0.
    static bool MusicEnabled();
    void SetupChannels();
    // Re-reads the preference, restarting or stopping the channels to match.
    void UpdateMusicState();

    int currentTrack() const { return _currentTrack; }
    int toTrack() const { return _toTrack; }
    int queuedTrack() const { return _queuedTrack; }
    bool isFading() const { return _isFading; }
    bool musicEnabled() const { return m_MusicEnabled; }
    const engine::Ref<engine::AudioSource>& currentChannel() const { return _currentChannel; }
    const engine::Ref<engine::AudioSource>& toChannel() const { return _toChannel; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> _currentChannel;
    engine::Ref<engine::AudioSource> _toChannel;
    int _currentTrack = -1;
    int _toTrack = -1;
    int _queuedTrack = -1;
    float _delayTimer = 0.0f;
    int _syncTests = 0;
    bool _isFading = false;
    bool m_MusicEnabled = true;
};

} // namespace Tinkra::Scripts
