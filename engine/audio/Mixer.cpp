// The mixer facade: owns the shared core and the output that pulls from it.
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/internal/AudioOutput.h"
#include "engine/audio/internal/MixerCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The core is held by a shared pointer because the output, the voices and the mixer assets are all
// handed the same one.
Mixer::Mixer() : m_Core(std::make_shared<audio_internal::MixerCore>()) {
    m_Core->maxRealVoices = kDefaultMaxRealVoices;
}

// Closing first stops the rendering thread while the other members still exist.
Mixer::~Mixer() { CloseOutput(); }

Mixer::OutputMode Mixer::OpenOutput() {
    // The mode comes from the output already open, so a mixer on the silent output answers Silent
    // here and tries the device again only after CloseOutput().
    if (m_Output) return Output();
    std::string why;
    m_Output = audio_internal::OpenSdlAudioOutput(m_Core, why);
    if (m_Output) {
        m_OutputDescription = m_Output->Description();
        return OutputMode::Device;
    }
    m_Output = audio_internal::OpenSilentAudioOutput(m_Core);
    // Keeps the reason the device failed, where OpenSilentOutput() keeps the output's own
    // description.
    m_OutputDescription = "silent output: " + why;
    return OutputMode::Silent;
}

Mixer::OutputMode Mixer::OpenSilentOutput() {
    if (m_Output) return Output();
    m_Output = audio_internal::OpenSilentAudioOutput(m_Core);
    m_OutputDescription = m_Output->Description();
    return OutputMode::Silent;
}

void Mixer::CloseOutput() {
    m_Output.reset();
    m_OutputDescription.clear();
}

Mixer::OutputMode Mixer::Output() const {
    if (!m_Output) return OutputMode::Manual;
    return m_Output->IsSilent() ? OutputMode::Silent : OutputMode::Device;
}

std::string Mixer::OutputDescription() const { return m_OutputDescription; }

void Mixer::Render(float* out, int frames) {
    // A null buffer or a count of zero or less is ignored, and nothing is written to it.
    if (out && frames > 0) m_Core->Render(out, frames);
}

std::vector<float> Mixer::Render(int frames) {
    // Clamped before the cast, since a negative count would turn into a huge size; 4 frames give 8
    // floats, -1 gives an empty vector.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * kChannels);
    Render(out.data(), frames);
    return out;
}

std::unique_ptr<AudioVoice> Mixer::CreateVoice() { return std::make_unique<AudioVoice>(AudioVoice::Passkey{}, m_Core); }

std::shared_ptr<AudioMixer> Mixer::CreateAudioMixer(std::string name) {
    auto mixer = std::make_shared<AudioMixer>(AudioMixer::Passkey{}, m_Core, std::move(name));
    mixer->MakeMaster();
    return mixer;
}

void Mixer::SetMasterVolume(float volume) {
    // A NaN would slip through the clamp, whose comparisons are all false, and spread into the
    // output samples.
    if (std::isnan(volume)) return;
    std::lock_guard lock(m_Core->mutex);
    m_Core->masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->masterVolume;
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard lock(m_Core->mutex);
    m_Core->paused = paused;
}

bool Mixer::IsPaused() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->paused;
}

void Mixer::SetMaxRealVoices(int count) {
    std::lock_guard lock(m_Core->mutex);
    // Zero is a valid limit: voices then keep time without being mixed.
    m_Core->maxRealVoices = std::max(count, 0);
}

int Mixer::MaxRealVoices() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->maxRealVoices;
}

std::uint64_t Mixer::RenderedFrames() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->renderedFrames;
}

// Takes the lock through RenderedFrames(); 24000 frames at 48 kHz are 0.5 seconds.
double Mixer::dspTime() const { return static_cast<double>(RenderedFrames()) / kSampleRate; }

} // namespace engine
