// Decoders private to the audio library: each turns one container's bytes into interleaved
// float samples at the file's own rate, and the resampler brings them to the mixer rate.
// Every decoder checks each length against the buffer and fails with a reason, never throws.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio_internal {

struct DecodedAudio {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples; // interleaved
    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
};

// Longest sound we accept; guards against headers or streams that would decode to gigabytes.
inline constexpr double kMaxClipSeconds = 30.0 * 60.0;

bool LooksLikeWav(std::span<const std::uint8_t> bytes);
bool LooksLikeAiff(std::span<const std::uint8_t> bytes);
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

// Each returns false and sets `error` (without the clip's name) when the data is unusable.
bool DecodeWav(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error);
bool DecodeAiff(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error);
bool DecodeOgg(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error);

// Checks channel count and rate shared by every format.
bool CheckLayout(int channels, long long frequency, std::string& error);

// Converts to `targetRate` with a band-limited sinc resampler; the result has exactly
// round(frames * targetRate / frequency) frames. Consumes `in`: at the target rate its samples
// are moved, not copied.
bool Resample(DecodedAudio&& in, int targetRate, std::vector<float>& out, std::string& error);

// Little- and big-endian readers over a byte span; reads past the end return 0 and are
// prevented by the callers' length checks.
inline std::uint16_t ReadLe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint16_t ReadBe16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline std::uint32_t ReadBe32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Integer PCM sample of `bytes` width to float in [-1, 1).
float PcmToFloat(const std::uint8_t* p, int bytes, bool bigEndian, bool unsigned8);
// A decoded sample as the mixer takes it: clipped to full scale [-1, 1] (beyond it a sample would
// only clip later, may not fit a float, and would overflow the resampler's sums); a value that is
// not a number becomes silence.
inline float CleanSample(double v) { return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f; }

// Float PCM of 4 or 8 bytes, through CleanSample.
float FloatPcmToFloat(const std::uint8_t* p, int bytes, bool bigEndian);

} // namespace engine::audio_internal
