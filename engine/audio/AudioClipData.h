// A decoded sound: WAV, AIFF or Ogg Vorbis bytes turned into float samples at the mixer rate.
// Clips are immutable once made, so the audio thread reads them without locks; they are shared
// by std::shared_ptr and always released on the controlling thread (see Mixer.h).
// Leans on libvorbisfile for Ogg and on libsamplerate for the one-time resampling.
#pragma once

#include "engine/audio/Export.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Every clip is stored at this rate, so the mixer never converts rates while it plays.
inline constexpr int kAudioMixerRate = 48000;

class ENGINE_AUDIO_API AudioClipData {
public:
    // Decodes WAV (PCM 8/16/24/32-bit, float 32/64), AIFF/AIFC (PCM, float) or Ogg Vorbis,
    // mono or stereo, told apart by their first bytes. Null with a readable reason in `error`
    // when the bytes are not a sound we can play.
    static std::shared_ptr<const AudioClipData> LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                                               std::string* error = nullptr);
    static std::shared_ptr<const AudioClipData> LoadFromMemory(const void* data, std::size_t size, std::string name,
                                                               std::string* error = nullptr);
    // Reads the file and decodes it; the clip is named after the file's stem.
    static std::shared_ptr<const AudioClipData> LoadFromFile(const std::filesystem::path& path,
                                                             std::string* error = nullptr);
    // A clip from samples made in code (interleaved when stereo) at any rate.
    static std::shared_ptr<const AudioClipData> Create(std::string name, int channels, int frequency,
                                                       std::span<const float> interleaved,
                                                       std::string* error = nullptr);

    const std::string& name() const { return m_Name; }
    // Length in sample frames at the clip's own rate, as authored.
    int samples() const { return m_Samples; }
    int channels() const { return m_Channels; }
    // The clip's own sample rate; playback positions in samples are counted at this rate.
    int frequency() const { return m_Frequency; }
    // Length in seconds.
    float length() const;

    // The samples the mixer plays: interleaved, `channels()` per frame, at kAudioMixerRate.
    int mixerFrames() const { return m_MixerFrames; }
    std::span<const float> mixerData() const { return m_Data; }

    // Clips are made by the factories above only.
    struct Passkey {
    private:
        Passkey() = default;
        friend class AudioClipData;
    };
    AudioClipData(Passkey, std::string name, int channels, int frequency, int samples, std::vector<float> mixerData);

private:
    std::string m_Name;
    int m_Channels = 1;
    int m_Frequency = kAudioMixerRate;
    int m_Samples = 0;
    int m_MixerFrames = 0;
    std::vector<float> m_Data;
};

} // namespace engine
