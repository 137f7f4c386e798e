// Sample conversions and layout checks shared by the WAV and AIFF decoders.
#include "engine/audio/internal/AudioDecoders.h"

#include <cmath>
#include <cstring>

namespace engine::audio_internal {

bool CheckLayout(int channels, long long frequency, std::string& error) {
    if (channels < 1 || channels > 2) {
        error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
        return false;
    }
    if (frequency < 1000 || frequency > 384000) {
        error = "unsupported sample rate " + std::to_string(frequency);
        return false;
    }
    return true;
}

float PcmToFloat(const std::uint8_t* p, int bytes, bool bigEndian, bool unsigned8) {
    if (bytes == 1) {
        return unsigned8 ? (static_cast<int>(p[0]) - 128) / 128.0f : static_cast<std::int8_t>(p[0]) / 128.0f;
    }
    // Assemble the value with the most significant byte at the top of a 32-bit word, so the
    // sign comes out right for every width.
    std::uint32_t word = 0;
    for (int i = 0; i < bytes; ++i) {
        const std::uint8_t b = bigEndian ? p[i] : p[bytes - 1 - i];
        word |= static_cast<std::uint32_t>(b) << (24 - 8 * i);
    }
    return static_cast<float>(static_cast<std::int32_t>(word) / 2147483648.0);
}

float FloatPcmToFloat(const std::uint8_t* p, int bytes, bool bigEndian) {
    std::uint8_t tmp[8];
    for (int i = 0; i < bytes; ++i) tmp[i] = bigEndian ? p[bytes - 1 - i] : p[i];
    double v = 0.0;
    if (bytes == 4) {
        float f;
        std::memcpy(&f, tmp, 4);
        v = f;
    } else {
        std::memcpy(&v, tmp, 8);
    }
    return CleanSample(v);
}

} // namespace engine::audio_internal
