// The engine's audio: what the library registers, in the order it is registered.
#include "engine/audio/RegisterEngineAudio.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterAudioClip();
void RegisterAudioListener();
void RegisterAudioMixer();
void RegisterAudioSource();
} // namespace engine

void RegisterEngineAudio() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterAudioClip();
    engine::RegisterAudioListener();
    engine::RegisterAudioMixer();
    engine::RegisterAudioSource();
}
