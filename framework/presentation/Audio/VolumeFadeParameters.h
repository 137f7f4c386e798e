// One volume fade: from, to, its duration in seconds at the target frame rate, and the callback
// called with the player (null for the master volume) when it completes.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace VumoAudio {

class AudioPlayer;

struct VolumeFadeParameters {
    engine::Delegate<void(engine::Ref<AudioPlayer>)> Completion;
    float Duration = 0.0f;
    float From = 0.0f;
    float To = 0.0f;
};

} // namespace VumoAudio
