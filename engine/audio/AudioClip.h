// AudioClip: the engine asset of a sound, held by Ref<AudioClip>. It wraps the decoded samples
// (AudioClipData.h) and keeps its facts (length, samples, channels, frequency) even while those
// samples are unloaded. Clips loaded from WAV, AIFF or Ogg bytes (asset kind "audio", or
// LoadFromMemory) keep the bytes, so their samples can be unloaded to save memory and decoded
// again: in the background by LoadAudioData, or at once when a source needs them to play.
// Clips made from samples (Create) always keep their samples.
// Leans on AudioClipData for decoding and on the engine core for objects and importers.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/AudioClipData.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class ENGINE_AUDIO_API AudioClip : public Object {
public:
    // A clip over decoded samples; it takes their name.
    explicit AudioClip(std::shared_ptr<const AudioClipData> data);
    AudioClip(const AudioClip& other);
    ~AudioClip() override;

    // Decodes WAV, AIFF or Ogg Vorbis bytes; null with the reason in `error` when they are not a
    // sound we can play.
    static Ref<AudioClip> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name,
                                         std::string* error = nullptr);
    // A clip from samples made in code (interleaved when stereo) at any rate.
    static Ref<AudioClip> Create(std::string name, int channels, int frequency, std::span<const float> interleaved,
                                 std::string* error = nullptr);

    // Seconds.
    float length() const {
        return m_Frequency > 0 ? static_cast<float>(static_cast<double>(m_Samples) / m_Frequency) : 0.0f;
    }
    // Sample frames at the clip's own rate.
    int samples() const { return m_Samples; }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }

    AudioDataLoadState loadState() const;
    // Starts decoding unloaded samples on a worker thread (loadState() is Loading until they are
    // ready). True when the samples are loaded or loading.
    bool LoadAudioData();
    // Frees the decoded samples of a clip that can decode them again; sources already playing
    // keep theirs until they stop. False for clips made from samples, which keep them.
    bool UnloadAudioData();

    // The decoded samples, decoding them now (or waiting for a background load) when they are
    // not loaded; null only when decoding failed.
    std::shared_ptr<const AudioClipData> data();

    Ref<Object> CloneAsset() const override;

protected:
    void OnObjectDestroyed() override;

private:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    AudioClip(std::shared_ptr<const AudioClipData> data, Bytes encoded);
    // Takes a finished background load, if any, without waiting.
    void TakePending(bool wait) const;

    Bytes m_Encoded;
    int m_Samples = 0;
    int m_Channels = 1;
    int m_Frequency = kAudioMixerRate;
    mutable std::shared_ptr<const AudioClipData> m_Data;
    mutable std::future<std::shared_ptr<const AudioClipData>> m_Pending;
    mutable bool m_Failed = false;
};

} // namespace engine
