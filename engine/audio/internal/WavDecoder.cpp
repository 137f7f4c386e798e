// RIFF WAVE decoding: PCM 8/16/24/32-bit and IEEE float 32/64, plain or WAVE_FORMAT_EXTENSIBLE.
// Chunks may come in any order; unknown chunks are skipped.
#include "engine/audio/internal/AudioDecoders.h"

#include <cstring>

namespace engine::audio_internal {

namespace {
// Decodes a WAV file in two stages. The first walks the chunks, noting the format fields and where
// the sample bytes lie, which is why their order does not matter; the second validates those notes
// and converts the samples to float. The output is written only after every check has passed, so a
// failed call leaves it as it was.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
} // namespace

// The RIFF size in bytes 4 to 7 is not looked at; the chunk walk is bounded by the real buffer
// size.
bool LooksLikeWav(std::span<const std::uint8_t> b) {
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

bool DecodeWav(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    if (!LooksLikeWav(bytes)) {
        error = "not a WAV file";
        return false;
    }
    const std::uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();

    bool haveFmt = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so they are ignored without an error.
    while (pos + 8 <= size) {
        const std::uint8_t* id = base + pos;
        const std::uint32_t declared = ReadLe32(base + pos + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = size - bodyStart;
        const bool isData = std::memcmp(id, "data", 4) == 0;
        std::size_t body = declared;
        if (declared > available) {
            // Writers that stream to a pipe leave the data size as 0xFFFFFFFF; anything else
            // that runs past the end is a cut-off file.
            if (isData && declared == 0xFFFFFFFFu) {
                // Takes everything to the end of the buffer as samples, which also ends the walk.
                body = available;
            } else {
                error = std::string("truncated WAV chunk '") + std::string(reinterpret_cast<const char*>(id), 4) + "'";
                return false;
            }
        }
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (body < 16) {
                error = "WAV fmt chunk too short";
                return false;
            }
            const std::uint8_t* f = base + bodyStart;
            format = ReadLe16(f);
            channels = ReadLe16(f + 2);
            rate = ReadLe32(f + 4);
            blockAlign = ReadLe16(f + 12);
            bits = ReadLe16(f + 14);
            if (format == kFormatExtensible) {
                if (body < 40) {
                    error = "WAV extensible fmt chunk too short";
                    return false;
                }
                format = ReadLe16(f + 24); // first two bytes of the sub-format GUID
            }
            // If a chunk type is repeated, the last one wins, for fmt and data alike.
            haveFmt = true;
        } else if (isData) {
            data = base + bodyStart;
            dataSize = body;
        }
        // Chunks are padded to an even length.
        const std::size_t next = bodyStart + body + (body & 1u);
        // An empty chunk still advances by its 8 header bytes. A missing final pad byte does no
        // harm: a 5-byte body at offset 44 of a 49-byte file gives 50, and the loop ends.
        if (next <= pos) break;
        pos = next;
    }

    if (!haveFmt) {
        error = "WAV has no fmt chunk";
        return false;
    }
    // Tests the pointer, not the size: an empty data chunk decodes to a clip of zero frames.
    if (!data) {
        error = "WAV has no data chunk";
        return false;
    }
    // Must come before the length check, which divides by the rate: a rate of 0 is refused here.
    if (!CheckLayout(channels, rate, error)) return false;
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) {
        error = "unsupported WAV format " + std::to_string(format) + " (PCM or float only)";
        return false;
    }
    const bool bitsOk = isFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) {
        error = "unsupported WAV sample size " + std::to_string(bits) + " bits";
        return false;
    }
    const int sampleBytes = bits / 8;
    // Samples must be tightly packed, for example 2 * 3 = 6 bytes for 24-bit stereo. With channels
    // and bits already checked, this also rules out a zero divisor below.
    if (blockAlign != channels * sampleBytes) {
        error = "WAV block size " + std::to_string(blockAlign) + " does not match its format";
        return false;
    }
    // A partial last frame is dropped: 1003 bytes in 4-byte frames give 250 frames.
    const std::size_t frames = dataSize / blockAlign;
    if (static_cast<double>(frames) / rate > kMaxClipSeconds) {
        error = "WAV is longer than the longest clip allowed";
        return false;
    }

    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples.resize(frames * channels);
    const std::uint8_t* p = data;
    // WAV is little-endian, and only its 8-bit samples are unsigned, with silence at 128.
    for (std::size_t i = 0; i < frames * channels; ++i, p += sampleBytes) {
        out.samples[i] =
            isFloat ? FloatPcmToFloat(p, sampleBytes, false) : PcmToFloat(p, sampleBytes, false, sampleBytes == 1);
    }
    return true;
}

} // namespace engine::audio_internal
