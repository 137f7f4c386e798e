// Distance roll-off of positioned sounds, and the pan of a direction: the pure arithmetic an
// AudioSource component uses to turn the listener and source positions into the spatial gain
// and pan it hands its voice (AudioVoice::SetSpatial).
#pragma once

#include "engine/audio/Export.h"

#include <span>
#include <vector>

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// One point of a custom roll-off: `distance` as a fraction of the maximum distance (0..1).
struct AudioRolloffKey {
    float distance = 0.0f;
    float gain = 1.0f;
};

struct ENGINE_AUDIO_API AudioRolloff {
    AudioRolloffMode mode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // Keys in rising distance, joined by straight lines; used by the Custom mode.
    std::vector<AudioRolloffKey> customCurve;

    // The gain, 0..1, at `distance` from the listener.
    float Gain(float distance) const;

    // Full gain up to `minDistance`, then minDistance / distance; no further fall beyond
    // `maxDistance`.
    static float Logarithmic(float distance, float minDistance, float maxDistance);
    // Full gain up to `minDistance`, falling in a straight line to 0 at `maxDistance`.
    static float Linear(float distance, float minDistance, float maxDistance);
    // The curve at distance / maxDistance (held at its ends); full gain for an empty curve.
    static float Custom(float distance, float maxDistance, std::span<const AudioRolloffKey> curve);
};

// The pan of a sound at (x, y, z) in the listener's frame (x to the right, z ahead):
// the sine of its bearing, -1 fully left, 1 fully right, 0 ahead, behind, above or at the
// listener.
ENGINE_AUDIO_API float SpatialPan(float x, float y, float z);

// The spatial blend between the 2D and 3D gains of one channel (the mixer applies this itself;
// exposed for components that want the combined figure).
inline float BlendSpatial(float gain2D, float gain3D, float spatialBlend) {
    return gain2D + (gain3D - gain2D) * spatialBlend;
}

} // namespace engine
