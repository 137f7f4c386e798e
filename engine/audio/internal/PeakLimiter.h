// PeakLimiter: the limiter at the end of the master bus. It keeps every output sample at or under
// the ceiling (Mixer::kLimiterCeiling, -1 dBFS) and adds no latency, so positions, the audio clock
// and what a test reads stay sample-exact:
//   - attack is instant: on a frame whose peak would pass the ceiling the gain drops at once to
//     exactly what brings it there; both channels share the gain, so the stereo image stays put;
//   - the gain holds for kHoldFrames while the signal stays within kHoldBand of the ceiling, which
//     is longer than a period of the lowest notes played, so a loud steady tone is turned down once
//     and not modulated cycle by cycle (no pumping);
//   - then it recovers exponentially with the time constant kReleaseSeconds, back to exactly 1.
// At rest (gain 1) a signal under the ceiling passes bit for bit: normal levels are never touched.
// Non-finite samples come out as silence. Called with the mixer's lock held; never allocates.
#pragma once

namespace engine::audio_internal {

class PeakLimiter {
public:
    static constexpr int kHoldFrames = 2400; // 50 ms at the mixer rate
    static constexpr float kReleaseSeconds = 0.25f;
    // A frame this close under the ceiling (after the gain) keeps the hold going: -1 dB.
    static constexpr float kHoldBand = 0.891250938f;

    PeakLimiter();
    // Limits `frames` frames of interleaved stereo in place.
    void Process(float* interleaved, int frames);

private:
    float m_Cut = 0.0f; // 1 - gain, kept apart so the release stays exponential down to nothing
    int m_Hold = 0;
    float m_Release; // per-frame factor of the cut while it recovers
};

} // namespace engine::audio_internal
