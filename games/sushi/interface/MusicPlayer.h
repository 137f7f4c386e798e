// MusicPlayer: the restaurant's radio music. One looping track at a time (two for a moment while
// a station change fades), each on an audio source of the player's own object routed to its mixer
// group; volume and pan smoothed toward targets; tracks faded out and their audio data unloaded; a
// new track started only once its audio data has loaded (all tracks together, each at its clip
// time); the music mixer's "lowpassfreq" and "highpassfreq" (hertz, normalised x 22000) and
// "reverb" (millibels, -10000 at 0 to 2000 at 1) driven from normalised targets; and the current
// track's beat markers advanced so the radio can pulse on the beat.
//
// A track whose audio data fails to load is dropped (logged) so the others play on, instead of
// holding every music update back for ever.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API MusicLoop {
    engine::Ref<engine::AudioClip> clip; // none marks a free slot
    engine::Ref<engine::AudioSource> source;
    float volume = 1.0f;
    float pan = 0.0f;
    float clipTime = 0.0f; // where the track starts when the tracks start together
    float fadeOutTime = 1.0f;
    float fadeOutT = -1.0f; // -1 while not fading

    // Starts the fade unless one runs already (which keeps its time and progress).
    void FadeOut(float time);
};

class GAMES_SUSHI_API MusicPlayer : public GamesKit::Zuduze::SingleBehaviour<MusicPlayer> {
public:
    static constexpr const char* kLowpassFreqName = "lowpassfreq";
    static constexpr const char* kHighpassFreqName = "highpassfreq";
    static constexpr const char* kReverbName = "reverb";
    static constexpr float kLowpassFreqMax = 22000.0f;
    static constexpr float kHighpassFreqMax = 22000.0f;
    static constexpr float kReverbMin = -10000.0f;
    static constexpr float kReverbMax = 2000.0f;
    static constexpr float kVolumeMin = 0.001f;
    // The scene the music belongs to; elsewhere a resume stops it.
    static constexpr const char* kRestaurantScene = "Restaurant";

    engine::Ref<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
    bool useLowpassFreq = false;
    bool useHighpassFreq = false;
    bool useReverb = false;

    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer& o)
        : GamesKit::Zuduze::SingleBehaviour<MusicPlayer>(o), audioMixer(o.audioMixer), mixerGroup(o.mixerGroup),
          useLowpassFreq(o.useLowpassFreq), useHighpassFreq(o.useHighpassFreq), useReverb(o.useReverb) {}

    // Gives the clip a slot, or returns the slot that holds it already (started when asked and
    // not playing). None for no clip.
    std::shared_ptr<MusicLoop> SetMusicTrack(const engine::Ref<engine::AudioClip>& clip, bool playImmediately);
    void FadeOutAndStopCurrentSong(float fadeOutTime);
    void StopCurrentSong(bool unloadAudioData);
    bool IsPlaying() const;
    bool IsAllTracksLoaded() const;
    void SetMasterVolume(float volume, float smoothSpeed);
    void SetMasterPan(float pan);
    void SetClipVolumeImmediately(float volume);
    void SetLowpassCutoff(float normalized, bool immediately);
    void SetHighpassCutoff(float normalized, bool immediately);
    void SetReverb(float normalized, bool immediately);
    float GetCurrentLowpassCutoff() const { return _lowpassFreqCurrent; }
    float GetCurrentHighpassCutoff() const { return _highpassFreqCurrent; }
    float GetMusicTime() const;
    void SetAudioMarkerData(const engine::Ref<AudioMarkerData>& data);
    const engine::Ref<AudioMarkerData>& AudioMarkers() const { return _audioMarkerData; }
    // The game's music preference (on until the game hands its own in).
    static bool IsMusicEnabled();
    static void SetMusicPreference(std::function<bool()> enabled);
    void DebugSetMusicVolume(float level) { _currentMusicLevelMultiplier = level; }
    // Destroys the player's object (the game's leaving calls it).
    void CleanVariables();
    // The resume step: the level of a music enabled or not, or the music stopped outside the restaurant.
    void Resume();

    const std::vector<std::shared_ptr<MusicLoop>>& Loops() const { return _currentMusicLoops; }
    float MasterVolume() const { return _masterVolume; }
    float VolumeSmoothSpeed() const { return _volumeSmoothSpeed; }
    float MusicLevelMultiplier() const { return _currentMusicLevelMultiplier; }

    // Millibels of a normalised reverb.
    static float ReverbLevel(float normalized);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetMixer(const char* name, float value);
    void DropFailedTracks();

    std::vector<std::shared_ptr<MusicLoop>> _currentMusicLoops;
    engine::Ref<AudioMarkerData> _audioMarkerData;
    float _lowpassFreqTarget = 1.0f, _lowpassFreqCurrent = 1.0f;
    float _highpassFreqTarget = 0.0f, _highpassFreqCurrent = 0.0f;
    float _reverbTarget = 0.0f, _reverbCurrent = 0.0f;
    bool _isReadyToPlayTracksInSync = false;
    float _volumeSmoothSpeed = 10.0f;
    float _currentMusicLevelMultiplier = 1.0f;
    float _masterVolume = 1.0f;
};

} // namespace Maroki
