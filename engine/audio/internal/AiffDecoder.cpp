// AIFF and AIFF-C decoding: big-endian PCM ("NONE"), little-endian PCM ("sowt") and
// IEEE float ("fl32", "fl64"). The sample rate is an 80-bit extended float in the COMM chunk.
#include "engine/audio/internal/AudioDecoders.h"

#include <cmath>
#include <cstring>

namespace engine::audio_internal {

namespace {

// IEEE 754 80-bit extended: sign and 15-bit exponent, then a 64-bit mantissa with an
// explicit leading bit.
double ReadExtended(const std::uint8_t* p) {
    const int sign = (p[0] & 0x80) ? -1 : 1;
    // For 44100 Hz the exponent bytes are 40 0E, or 16398, and the mantissa is 44100 * 2^48. The
    // scale below is 16398 - 16383 - 63 = -48, which gives 44100 back.
    const int exponent = ((p[0] & 0x7F) << 8) | p[1];
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i) mantissa = (mantissa << 8) | p[2 + i];
    if (exponent == 0 && mantissa == 0) return 0.0;
    if (exponent == 0x7FFF) return 0.0; // infinity or NaN: no usable rate
    return sign * std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
}

// Compares exactly four bytes without a terminator, so the caller must know that four can be read
// at `id`.
bool Is(const std::uint8_t* id, const char* tag) { return std::memcmp(id, tag, 4) == 0; }

} // namespace

bool LooksLikeAiff(std::span<const std::uint8_t> b) {
    // The size test comes first and guards the tag reads at offsets 0 and 8.
    return b.size() >= 12 && Is(b.data(), "FORM") && (Is(b.data() + 8, "AIFF") || Is(b.data() + 8, "AIFC"));
}

bool DecodeAiff(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    if (!LooksLikeAiff(bytes)) {
        error = "not an AIFF file";
        return false;
    }
    const bool isAifc = Is(bytes.data() + 8, "AIFC");
    const std::uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();

    bool haveComm = false;
    int channels = 0, bits = 0;
    std::uint32_t frames = 0;
    double rate = 0.0;
    char compression[5] = "NONE";
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    // A tail of fewer than eight bytes cannot hold a chunk header and is ignored.
    while (pos + 8 <= size) {
        const std::uint8_t* id = base + pos;
        const std::size_t body = ReadBe32(base + pos + 4);
        const std::size_t bodyStart = pos + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps bodyStart
        // within size.
        if (body > size - bodyStart) {
            error = std::string("truncated AIFF chunk '") + std::string(reinterpret_cast<const char*>(id), 4) + "'";
            return false;
        }
        const std::uint8_t* c = base + bodyStart;
        if (Is(id, "COMM")) {
            // Channels, frames, bits and rate take 2 + 4 + 2 + 10 = 18 bytes; AIFF-C adds a
            // four-byte compression tag, making 22.
            if (body < 18 || (isAifc && body < 22)) {
                error = "AIFF COMM chunk too short";
                return false;
            }
            channels = static_cast<std::int16_t>(ReadBe16(c));
            frames = ReadBe32(c + 2);
            bits = static_cast<std::int16_t>(ReadBe16(c + 6));
            rate = ReadExtended(c + 8);
            // Plain AIFF keeps the "NONE" default. Only four bytes are copied, so the fifth stays
            // the terminator the error message below relies on.
            if (isAifc) std::memcpy(compression, c + 18, 4);
            haveComm = true;
        } else if (Is(id, "SSND")) {
            if (body < 8) {
                error = "AIFF SSND chunk too short";
                return false;
            }
            // The offset counts from the end of the chunk's own eight-byte header, and the size
            // test above keeps body - 8 from wrapping.
            const std::size_t offset = ReadBe32(c);
            if (offset > body - 8) {
                error = "AIFF SSND offset past its chunk";
                return false;
            }
            // Only the place is noted here. Decoding waits until the loop ends, because COMM may
            // follow SSND.
            data = c + 8 + offset;
            dataSize = body - 8 - offset;
        }
        // Chunks are padded to even length: a 5-byte body starting at 20 puts the next header at
        // 26.
        pos = bodyStart + body + (body & 1u);
    }

    if (!haveComm) {
        error = "AIFF has no COMM chunk";
        return false;
    }
    // Must precede llround, which has no defined result for NaN or huge values, and the division
    // by rate further down.
    if (!std::isfinite(rate) || rate < 1.0 || rate > 1e7) {
        error = "unsupported AIFF sample rate";
        return false;
    }
    if (!CheckLayout(channels, std::llround(rate), error)) return false;

    bool isFloat = false, littleEndian = false;
    // Big-endian integers are what the defaults already describe, so this branch has nothing to
    // set.
    if (Is(reinterpret_cast<const std::uint8_t*>(compression), "NONE")) {
    } else if (Is(reinterpret_cast<const std::uint8_t*>(compression), "sowt")) {
        littleEndian = true;
    } else if (Is(reinterpret_cast<const std::uint8_t*>(compression), "fl32") ||
               Is(reinterpret_cast<const std::uint8_t*>(compression), "FL32")) {
        isFloat = true;
        // The compression tag decides the width of floats, whatever COMM gave as the sample size.
        bits = 32;
    } else if (Is(reinterpret_cast<const std::uint8_t*>(compression), "fl64") ||
               Is(reinterpret_cast<const std::uint8_t*>(compression), "FL64")) {
        isFloat = true;
        bits = 64;
    } else {
        error = std::string("unsupported AIFF compression '") + compression + "'";
        return false;
    }
    if (!isFloat && (bits < 1 || bits > 32)) {
        error = "unsupported AIFF sample size " + std::to_string(bits) + " bits";
        return false;
    }
    // For example, 12 bits take 2 bytes and 20 bits take 3.
    const int sampleBytes = (bits + 7) / 8; // AIFF pads odd widths up to whole bytes
    // A file with zero frames may lack SSND; data then stays null and the sample loop never runs.
    if (frames > 0 && !data) {
        error = "AIFF has no SSND chunk";
        return false;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(sampleBytes) * channels;
    // 100 frames of 16-bit stereo need 400 bytes; surplus bytes are accepted and left unread.
    if (static_cast<std::size_t>(frames) * frameBytes > dataSize) {
        error = "AIFF sound data is truncated";
        return false;
    }
    // Checked before the resize below so that a header cannot ask for an unbounded allocation; at
    // 44100 Hz the limit is 79,380,000 frames.
    if (frames / rate > kMaxClipSeconds) {
        error = "AIFF is longer than the longest clip allowed";
        return false;
    }

    // The output is first written here, after the last check, so a failed decode leaves it as it
    // was.
    out.channels = channels;
    out.frequency = static_cast<int>(std::llround(rate));
    out.samples.resize(static_cast<std::size_t>(frames) * channels);
    const std::uint8_t* p = data;
    for (std::size_t i = 0; i < out.samples.size(); ++i, p += sampleBytes) {
        // Floats are read as big-endian; only "sowt" flips the integer order. The last argument is
        // false because 8-bit AIFF samples are signed.
        out.samples[i] =
            isFloat ? FloatPcmToFloat(p, sampleBytes, true) : PcmToFloat(p, sampleBytes, !littleEndian, false);
    }
    return true;
}

} // namespace engine::audio_internal
