// AudioSettings: the audio clock that scheduled sounds are placed on (AudioSource::PlayScheduled).
// It counts the frames the engine's mixer has rendered, so it moves in whole blocks and runs ahead
// of the frame clock by the output's buffer; a sound scheduled on it lands on its exact sample.
// It stands still while the app's pause or the listener's holds the mix.
// Leans on AudioEngine for the mixer.
#pragma once

#include "engine/audio/Export.h"

namespace engine {

class ENGINE_AUDIO_API AudioSettings {
public:
    // Seconds of sound the mixer has rendered since it was made, pauses left out.
    static double dspTime();
};

} // namespace engine
