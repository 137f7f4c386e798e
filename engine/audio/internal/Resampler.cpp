// One-time rate conversion of a decoded sound to the mixer rate with libsamplerate's
// band-limited sinc converter (97 dB signal-to-noise, flat to 80% of the band), which keeps the
// output in phase with the input. The result is cut or padded to exactly the expected length so
// a clip's duration never depends on the converter's flushing.
// Sounds authored at the mixer rate skip this step entirely.
#include "engine/audio/internal/AudioDecoders.h"

#include <samplerate.h>

#include <cmath>
#include <utility>

namespace engine::audio_internal {

bool Resample(DecodedAudio&& in, int targetRate, std::vector<float>& out, std::string& error) {
    const int channels = in.channels;
    const std::size_t frames = static_cast<std::size_t>(in.frames());
    const std::size_t expected =
        static_cast<std::size_t>(std::llround(static_cast<double>(frames) * targetRate / in.frequency));
    if (in.frequency == targetRate || frames == 0) {
        out = std::move(in.samples);
        out.resize(expected * channels, 0.0f);
        return true;
    }

    // A little room beyond the expected length, which the converter may overshoot by a frame.
    out.assign((expected + 16) * channels, 0.0f);
    SRC_DATA data{};
    data.data_in = in.samples.data();
    data.input_frames = static_cast<long>(frames);
    data.data_out = out.data();
    data.output_frames = static_cast<long>(expected + 16);
    data.src_ratio = static_cast<double>(targetRate) / in.frequency;
    const int result = src_simple(&data, SRC_SINC_FASTEST, channels);
    if (result != 0) {
        error = std::string("cannot resample: ") + src_strerror(result);
        out.clear();
        return false;
    }
    out.resize(expected * channels, 0.0f);
    return true;
}

} // namespace engine::audio_internal
