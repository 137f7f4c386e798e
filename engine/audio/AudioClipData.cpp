// Clip construction: picks the decoder by the data's first bytes, then resamples once to the
// mixer rate.
#include "engine/audio/AudioClipData.h"

#include "engine/audio/internal/AudioDecoders.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

namespace engine {

namespace {

using audio_internal::DecodedAudio;

// Returns null so that callers can report and leave in one statement. The error pointer may be
// null, and then the reason is dropped.
std::shared_ptr<const AudioClipData> Fail(const std::string& name, const std::string& reason, std::string* error) {
    if (error) *error = "audio clip \"" + name + "\": " + reason;
    return nullptr;
}

} // namespace

// Channels must not be zero, since the float count is divided by it: 96000 floats in 2 channels
// make 48000 mixer frames. That size has to be read before mixerData is moved from, and members
// initialise in the order the class declares them, so m_MixerFrames must be declared ahead of
// m_Data.
AudioClipData::AudioClipData(Passkey, std::string name, int channels, int frequency, int samples,
                             std::vector<float> mixerData)
    : m_Name(std::move(name)), m_Channels(channels), m_Frequency(frequency), m_Samples(samples),
      m_MixerFrames(static_cast<int>(mixerData.size() / channels)), m_Data(std::move(mixerData)) {}

float AudioClipData::length() const {
    // Uses the source's own frame count and rate, not the resampled ones: 22050 frames at 44100
    // give 0.5 seconds.
    return m_Frequency > 0 ? static_cast<float>(static_cast<double>(m_Samples) / m_Frequency) : 0.0f;
}

std::shared_ptr<const AudioClipData> AudioClipData::LoadFromMemory(const void* data, std::size_t size, std::string name,
                                                                   std::string* error) {
    // A null pointer becomes an empty span whatever the size says, and so fails with "no data".
    return LoadFromMemory(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), data ? size : 0),
                          std::move(name), error);
}

// The bytes alone choose the decoder; the name serves only as a label. If no test matches, ok
// stays false and the reason is reported through the same exit as a decoder's own failure.
std::shared_ptr<const AudioClipData> AudioClipData::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                                   std::string name, std::string* error) {
    DecodedAudio decoded;
    std::string reason;
    bool ok = false;
    if (bytes.empty()) {
        reason = "no data";
    } else if (audio_internal::LooksLikeWav(bytes)) {
        ok = audio_internal::DecodeWav(bytes, decoded, reason);
    } else if (audio_internal::LooksLikeAiff(bytes)) {
        ok = audio_internal::DecodeAiff(bytes, decoded, reason);
    } else if (audio_internal::LooksLikeOgg(bytes)) {
        ok = audio_internal::DecodeOgg(bytes, decoded, reason);
    } else {
        reason = "not a WAV, AIFF or Ogg Vorbis file";
    }
    if (!ok) return Fail(name, reason, error);

    // These facts describe the source before resampling, and must be read before decoded is moved
    // into Resample.
    const int samples = decoded.frames();
    const int channels = decoded.channels;
    const int frequency = decoded.frequency;
    std::vector<float> mixed;
    if (!audio_internal::Resample(std::move(decoded), kAudioMixerRate, mixed, reason)) return Fail(name, reason, error);
    return std::make_shared<const AudioClipData>(Passkey{}, std::move(name), channels, frequency, samples,
                                                 std::move(mixed));
}

std::shared_ptr<const AudioClipData> AudioClipData::LoadFromFile(const std::filesystem::path& path,
                                                                 std::string* error) {
    std::ifstream in(path, std::ios::binary);
    // Taken before the open check, so that a failure to open can still name the clip.
    const std::string name = path.stem().string();
    if (!in) return Fail(name, "cannot open " + path.string(), error);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(name, "cannot read " + path.string(), error);
    return LoadFromMemory(std::span<const std::uint8_t>(bytes), name, error);
}

std::shared_ptr<const AudioClipData> AudioClipData::Create(std::string name, int channels, int frequency,
                                                           std::span<const float> interleaved, std::string* error) {
    std::string reason;
    // Must come first, because the checks below divide by channels and frequency.
    if (!audio_internal::CheckLayout(channels, frequency, reason)) return Fail(name, reason, error);
    // Five floats in 2 channels leave one over and are refused; an empty span passes as zero
    // frames.
    if (interleaved.size() % channels != 0) return Fail(name, "sample count is not a whole number of frames", error);
    const std::size_t frames = interleaved.size() / channels;
    // Compared in seconds, so the frames allowed grow with the rate.
    if (static_cast<double>(frames) / frequency > audio_internal::kMaxClipSeconds)
        return Fail(name, "longer than the longest clip allowed", error);

    DecodedAudio decoded;
    decoded.channels = channels;
    decoded.frequency = frequency;
    decoded.samples.reserve(interleaved.size());
    // NaN and infinite samples become silence here, before resampling could mix them into their
    // neighbours.
    for (float v : interleaved) decoded.samples.push_back(std::isfinite(v) ? v : 0.0f);
    std::vector<float> mixed;
    if (!audio_internal::Resample(std::move(decoded), kAudioMixerRate, mixed, reason)) return Fail(name, reason, error);
    // Keeps the caller's frame count and rate, while the stored samples are at the mixer rate.
    return std::make_shared<const AudioClipData>(Passkey{}, std::move(name), channels, frequency,
                                                 static_cast<int>(frames), std::move(mixed));
}

} // namespace engine
