// Where rendered sound goes: one interface, one file per implementation. An output owns the
// thread that pulls blocks from the mixer core and stops it when destroyed.
#pragma once

#include <memory>
#include <string>

namespace engine::audio_internal {

class MixerCore;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool IsSilent() const = 0;
    virtual std::string Description() const = 0;
};

// The SDL2 audio device; null, with the reason in `why`, when none can be opened or when SDL
// would only give its dummy driver.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::shared_ptr<MixerCore> core, std::string& why);
// A thread that renders and discards blocks at the real-time rate.
std::unique_ptr<AudioOutput> OpenSilentAudioOutput(std::shared_ptr<MixerCore> core);

} // namespace engine::audio_internal
