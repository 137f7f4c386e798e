// One bus of an AudioMixer. Voices routed to it, and child groups, are summed, filtered by the
// group's optional low-pass and high-pass, given its optional room reverb, scaled by its volume and passed to its
// parent (the mixer's "Master" group passes to the listener, or to the group the mixer outputs to). Its pitch
// multiplies the playback rate of every voice below it. Handles are shared: a group lives while its mixer, a child
// group or a voice refers to it.
#pragma once

#include "engine/audio/Export.h"

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

namespace audio_internal {
class MixerCore;
}

class ENGINE_AUDIO_API AudioMixerGroup {
public:
    // Volume below this is silence.
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;
    // The filters are off at these cut-offs (the defaults).
    static constexpr float kLowpassOffHz = 22000.0f;
    static constexpr float kHighpassOffHz = 10.0f;
    // The reverb's level in millibels: off at -10000 (the default), the room's own level at 0.
    static constexpr float kReverbOffMb = -10000.0f;
    static constexpr float kReverbMaxMb = 2000.0f;

    ~AudioMixerGroup();
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return m_Name; }
    // The mixer this group was made in; null once that mixer is gone.
    std::shared_ptr<AudioMixer> audioMixer() const { return m_Mixer.lock(); }
    // "Master/Music/Radio": the names from the mixer's master down to this group.
    std::string Path() const;

    // Decibels, -80 (silent) to 20; 0 leaves the sound as it is.
    void SetVolume(float decibels);
    float Volume() const;
    // Playback-rate factor for everything below, 0 to 10.
    void SetPitch(float pitch);
    float Pitch() const;
    // Cut-off of the low-pass in hertz, 10 to 22000 (22000 = off).
    void SetLowpassCutoff(float hertz);
    float LowpassCutoff() const;
    // Cut-off of the high-pass in hertz, 10 (off) to 22000.
    void SetHighpassCutoff(float hertz);
    float HighpassCutoff() const;
    // The level of the room reverb added to the group's sound (after its filters), in millibels
    // from -10000 (off) to 2000; each 2000 is ten times the wet level. The dry sound is kept.
    void SetReverbLevel(float millibels);
    float ReverbLevel() const;

    struct Passkey {
    private:
        Passkey() = default;
        friend class AudioMixer;
    };
    AudioMixerGroup(Passkey, std::shared_ptr<audio_internal::MixerCore> core, std::string name,
                    std::weak_ptr<AudioMixer> mixer, std::shared_ptr<AudioMixerGroup> parent);

private:
    friend class AudioMixer;
    friend class AudioVoice;

    std::shared_ptr<audio_internal::MixerCore> m_Core;
    int m_Index = -1;
    std::string m_Name;
    std::weak_ptr<AudioMixer> m_Mixer;
    // Keeps the chain to the listener alive; for a master, the group its mixer outputs to.
    std::shared_ptr<AudioMixerGroup> m_Parent;
    bool m_IsMaster = false;
};

} // namespace engine
