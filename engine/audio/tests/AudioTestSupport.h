// Sounds made by the tests themselves: WAV bytes written here, clips of ramps and sines, and
// sox for the formats we do not write by hand (Ogg Vorbis, AIFF).
#pragma once

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace engine::audio_test {

// Builds the sounds and measurements that audio tests need without any sound files of their own.
// MakeWav turns float samples into the bytes of a whole WAV file, while the clip helpers hand
// generated samples straight to AudioClipData::Create at the mixer rate. Sample vectors are
// interleaved throughout, and Rms reads its input as stereo mixer output. HaveSox and Sox run a
// shell command and report only whether it exited with status 0.
enum class WavEncoding { Pcm, Float, ExtensiblePcm };

// Writes the low `bytes` bytes of v, lowest first, whatever the host's byte order: 0xFFFE in two
// bytes becomes FE FF. A negative int widens with its sign, so its low bytes are still two's
// complement.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A WAV file of `interleaved` samples in the given encoding and width.
inline std::vector<std::uint8_t> MakeWav(WavEncoding encoding, int bits, int channels, int rate,
                                         const std::vector<float>& interleaved) {
    std::vector<std::uint8_t> data;
    for (float s : interleaved) {
        if (encoding == WavEncoding::Float) {
            if (bits == 32) {
                std::uint32_t u;
                // memcpy takes the bit pattern as it is; a cast would convert the number instead.
                std::memcpy(&u, &s, 4);
                PutLe(data, u, 4);
            } else {
                double d = s;
                std::uint64_t u;
                std::memcpy(&u, &d, 8);
                PutLe(data, u, 8);
            }
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: -1 gives 0, 0.5 gives 192. The
            // upper clamp of 127/128 keeps full scale at 255, where 1.0 would wrap to 0.
            data.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(s, -1.0f, 127.0f / 128.0f) * 128.0f) + 128));
        } else {
            const double scale = std::ldexp(1.0, bits - 1);
            // The positive side has one step less than the negative: at 16 bits 1.0 scales to
            // 32768 and is held at 32767, while -1.0 stays -32768.
            const double v = std::clamp<double>(std::round(s * scale), -scale, scale - 1);
            // Goes through a signed integer because converting a negative double straight to an
            // unsigned type is undefined.
            PutLe(data, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)), bits / 8);
        }
    }
    const bool ext = encoding == WavEncoding::ExtensiblePcm;
    std::vector<std::uint8_t> fmt;
    PutLe(fmt, ext ? 0xFFFE : (encoding == WavEncoding::Float ? 3 : 1), 2);
    PutLe(fmt, channels, 2);
    PutLe(fmt, rate, 4);
    PutLe(fmt, rate * channels * bits / 8, 4);
    PutLe(fmt, channels * bits / 8, 2);
    PutLe(fmt, bits, 2);
    if (ext) {
        // The extension holds 22 bytes after this count: 2 for the valid bits, 4 for the speaker
        // mask and 16 for the GUID.
        PutLe(fmt, 22, 2);
        PutLe(fmt, bits, 2);
        PutLe(fmt, channels == 1 ? 0x4 : 0x3, 4);
        const std::uint8_t pcmGuid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), pcmGuid, pcmGuid + 16);
    }
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header but counts the pad byte. 100 mono 16-bit
    // samples give 4 + 8 + 16 + 8 + 200 = 236 in a file of 244 bytes.
    PutLe(out, 4 + 8 + fmt.size() + 8 + data.size() + (data.size() & 1), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, fmt.size(), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, data.size(), 4);
    out.insert(out.end(), data.begin(), data.end());
    // Chunks are padded to an even length, yet the data size written above stays the unpadded one.
    if (data.size() & 1) out.push_back(0);
    return out;
}

// Each channel gets the same value, and the phase starts at zero.
inline std::vector<float> Sine(double hertz, int frames, int rate, float amplitude = 0.5f, int channels = 1) {
    std::vector<float> s(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<std::size_t>(i) * channels + c] =
                amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
    return s;
}

// A mono clip at the mixer rate whose frame k holds k / 65536: every output sample names the
// frame it came from.
inline float RampValue(long k) { return static_cast<float>(k) / 65536.0f; }
// Dividing by a power of two is exact in float, so neighbouring frames stay distinct. Up to 65536
// frames the values stay below 1.
inline std::shared_ptr<const AudioClipData> RampClip(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[i] = RampValue(i);
    return AudioClipData::Create("ramp", 1, kAudioMixerRate, s);
}

// With one channel `right` is not used.
inline std::shared_ptr<const AudioClipData> ConstantClip(int frames, float left, float right, int channels) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(left);
        if (channels == 2) s.push_back(right);
    }
    return AudioClipData::Create("constant", channels, kAudioMixerRate, s);
}

inline std::shared_ptr<const AudioClipData> SineClip(double hertz, int frames, float amplitude = 0.5f) {
    return AudioClipData::Create("sine", 1, kAudioMixerRate, Sine(hertz, frames, kAudioMixerRate, amplitude));
}

inline double Rms(const std::vector<float>& interleaved, int channel, std::size_t fromFrame = 0) {
    double sum = 0.0;
    std::size_t n = 0;
    // Channel 1 from frame 100 starts at index 201 and takes every second sample from there.
    for (std::size_t i = fromFrame * 2 + channel; i < interleaved.size(); i += 2, ++n)
        sum += interleaved[i] * interleaved[i];
    // A start past the end leaves nothing to average and gives 0 instead of a division by zero.
    return n ? std::sqrt(sum / n) : 0.0;
}

inline bool HaveSox() { return std::system("command -v sox >/dev/null 2>&1") == 0; }

// Runs sox with `arguments`; true when it succeeded.
inline bool Sox(const std::string& arguments) {
    // The shell parses `arguments` as they stand, so a path with spaces needs its own quotes.
    // Output is discarded, which leaves the result as the only sign of a failure.
    return std::system(("sox " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace engine::audio_test
