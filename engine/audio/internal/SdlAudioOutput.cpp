// The SDL2 audio device: SDL's audio thread calls back for each device buffer and the mixer
// renders straight into it as 48 kHz stereo float (SDL converts if the hardware wants less).
#include "engine/audio/internal/AudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/internal/MixerCore.h"

#include <SDL.h>

#include <cstring>

namespace engine::audio_internal {

namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput(std::shared_ptr<MixerCore> core, SDL_AudioDeviceID device, std::string description)
        : m_Core(std::move(core)), m_Device(device), m_Description(std::move(description)) {}

    ~SdlAudioOutput() override {
        // Closing waits for a callback in progress, so the core outlives every render.
        SDL_CloseAudioDevice(m_Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }
    std::string Description() const override { return m_Description; }

    static void SDLCALL Callback(void* user, Uint8* stream, int length) {
        auto* core = static_cast<MixerCore*>(user);
        const int frames = length / static_cast<int>(sizeof(float) * Mixer::kChannels);
        core->Render(reinterpret_cast<float*>(stream), frames);
        const int rendered = frames * static_cast<int>(sizeof(float) * Mixer::kChannels);
        if (rendered < length) std::memset(stream + rendered, 0, static_cast<std::size_t>(length - rendered));
    }

private:
    std::shared_ptr<MixerCore> m_Core;
    SDL_AudioDeviceID m_Device;
    std::string m_Description;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::shared_ptr<MixerCore> core, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no SDL audio driver: ") + SDL_GetError();
        return nullptr;
    }
    // SDL's dummy and disk drivers pace their callbacks by whole milliseconds, which drifts from
    // real time; the silent output keeps time exactly instead.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
        why = std::string("SDL audio driver \"") + (driver ? driver : "") + "\" has no sound device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = 512;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = core.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        why = std::string("no SDL audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto output =
        std::make_unique<SdlAudioOutput>(std::move(core), device, std::string("SDL audio device (") + driver + ")");
    SDL_PauseAudioDevice(device, 0);
    return output;
}

} // namespace engine::audio_internal
