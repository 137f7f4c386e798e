// A stereo room reverb for mixer buses: eight damped feedback combs in parallel and four
// all-passes in series per channel (the classic Schroeder-Moorer layout), the right channel's
// delays a little longer than the left's so the tail is wide. It returns only the wet signal;
// the bus adds it to the dry sound at its level. Its delay lines are sized when it is made (on
// the controlling thread); processing never allocates.
#pragma once

#include <vector>

namespace engine::audio_internal {

class Reverb {
public:
    explicit Reverb(float sampleRate);

    // Adds the reverberation of the interleaved stereo `buffer`, scaled by `wet`, in place.
    void Process(float* buffer, int frames, float wet);
    // Empties the delay lines: the next sound starts from silence.
    void Clear();

private:
    struct Line {
        std::vector<float> buffer;
        int index = 0;
        float store = 0.0f; // the combs' damping filter
    };
    static constexpr int kCombs = 8;
    static constexpr int kAllPasses = 4;

    Line m_Combs[2][kCombs];
    Line m_AllPasses[2][kAllPasses];
};

} // namespace engine::audio_internal
