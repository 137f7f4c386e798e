// The process-wide mixer, the registries of running sources and listeners, and the frame,
// pause and quit hooks that drive them.
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Runs one mixer for the process and keeps lists of raw pointers to the sources and listeners
// registered with it, all in a single State reached through S(). The first call to mixer() creates
// the mixer, hands it the stored volume and pause, and installs the hooks; from then on the frame
// hook updates the sources, and the pause and quit hooks hold or close the mixer. Settings made
// earlier are only stored until then. Nothing here is locked, so calls must stay on the main
// thread.
struct State {
    std::unique_ptr<Mixer> mixer;
    bool manual = false;
    bool appPaused = false;
    bool listenerPaused = false;
    float masterVolume = 1.0f;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

// Never destroyed: sources and listeners may be released during static destruction.
State& S() {
    static auto* state = new State();
    return *state;
}

void ApplyPause() {
    State& s = S();
    // The two pauses are kept apart, so clearing one does not release a mixer that the other still
    // holds.
    if (s.mixer) s.mixer->SetPaused(s.appPaused || s.listenerPaused);
}

void CloseOutput() {
    State& s = S();
    // Manual means no output is open, so a repeated call does nothing; both the quit hook and the
    // exit handler end up here.
    if (s.mixer && s.mixer->Output() != Mixer::OutputMode::Manual) s.mixer->CloseOutput();
}

void InstallHooks(void (*onFrame)()) {
    // After the late updates and the frame's destruction, so sources and listener stand where
    // this frame left them and a destroyed listener is no longer heard.
    Engine::AddPhaseHook(FramePhase::AfterRender, onFrame, 100);
    Engine::AddPauseHook([](bool paused) {
        S().appPaused = paused;
        ApplyPause();
    });
    Engine::AddQuitHook(&CloseOutput);
    // An output thread must not outlive the process's static data.
    std::atexit(&CloseOutput);
}

} // namespace

void AudioEngine::OnFrame() {
    State& s = S();
    if (!s.mixer) return;
    // A pause that ended without the engine telling (a reset) must not hold the sound.
    if (s.appPaused != Application::isPaused()) {
        s.appPaused = Application::isPaused();
        ApplyPause();
    }
    const AudioListener* listener = CurrentListener();
    // Walks a copy, so a change to the live list during the loop cannot invalidate the iteration.
    // The search below then skips a source removed since the copy was made, comparing its pointer
    // without following it.
    const auto sources = s.sources;
    for (AudioSource* source : sources) {
        if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end()) continue;
        if (source->IsDestroyed()) continue;
        source->PruneOneShots();
        source->UpdateSpatial(listener);
    }
    if (AudioTrace::IsOn()) AudioTrace::Poll();
}

Mixer& AudioEngine::mixer() {
    State& s = S();
    if (!s.mixer) {
        s.mixer = std::make_unique<Mixer>();
        // Volume and pause go in before OpenOutput below, so the first sound heard already obeys
        // them.
        s.mixer->SetMasterVolume(s.masterVolume);
        s.appPaused = Application::isPaused();
        ApplyPause();
        InstallHooks(&AudioEngine::OnFrame);
    }
    // Tested on each call, not only at creation: after manual mode is switched off, the next call
    // opens the output again. The quitting test keeps a late call from reopening what the quit
    // hook closed.
    if (!s.manual && s.mixer->Output() == Mixer::OutputMode::Manual && !Application::isQuitting()) {
        s.mixer->OpenOutput();
        Debug::Log("[AudioEngine] Output: " + s.mixer->OutputDescription());
    }
    return *s.mixer;
}

Mixer::OutputMode AudioEngine::Output() {
    State& s = S();
    // Does not go through mixer(), so asking for the mode neither creates the mixer nor opens a
    // device.
    return s.mixer ? s.mixer->Output() : Mixer::OutputMode::Manual;
}

void AudioEngine::SetManualRender(bool manual) {
    State& s = S();
    s.manual = manual;
    if (manual) CloseOutput();
}

bool AudioEngine::manualRender() { return S().manual; }

std::vector<float> AudioEngine::Render(int frames) {
    State& s = S();
    if (!s.manual) {
        Debug::LogError("[AudioEngine] Render is for manual render mode; an output is running.");
        return {};
    }
    return mixer().Render(frames);
}

bool AudioEngine::IsPaused() {
    State& s = S();
    return s.appPaused || s.listenerPaused;
}

void AudioEngine::ResetForTesting() {
    State& s = S();
    s.masterVolume = 1.0f;
    s.listenerPaused = false;
    s.appPaused = Application::isPaused();
    if (s.mixer) s.mixer->SetMasterVolume(1.0f);
    ApplyPause();
}

void AudioEngine::AddSource(AudioSource* source) {
    auto& list = S().sources;
    // Adding twice keeps one entry, so OnFrame updates a source once per frame.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioEngine::RemoveSource(AudioSource* source) { std::erase(S().sources, source); }

void AudioEngine::AddListener(AudioListener* listener) {
    auto& list = S().listeners;
    if (std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(listener);
    if (list.size() > 1) {
        Debug::LogWarning("[AudioListener] " + std::to_string(list.size()) +
                          " audio listeners are enabled; only the first one enabled is heard.");
    }
}

void AudioEngine::RemoveListener(AudioListener* listener) { std::erase(S().listeners, listener); }

AudioListener* AudioEngine::CurrentListener() {
    // The list is in order of enabling. With A and then B enabled, A is heard; if A is disabled
    // and enabled again it goes to the back, and B stays the one heard.
    for (AudioListener* l : S().listeners)
        if (!l->IsDestroyed() && l->gameObjectPtr() && l->gameObjectPtr()->activeInHierarchy()) return l;
    return nullptr;
}

void AudioEngine::SetMasterVolume(float volume) {
    // NaN would pass through std::clamp unchanged, so it is refused first; infinities end up as 0
    // or 1.
    if (std::isnan(volume)) return;
    State& s = S();
    s.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.mixer) s.mixer->SetMasterVolume(s.masterVolume);
}

float AudioEngine::MasterVolume() { return S().masterVolume; }

void AudioEngine::SetListenerPause(bool paused) {
    S().listenerPaused = paused;
    ApplyPause();
}

bool AudioEngine::ListenerPause() { return S().listenerPaused; }

} // namespace engine

namespace {
// The constant exists so that the reset is registered during static initialization.
const bool kProcessStateReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: audio",
                                                               [] { engine::AudioEngine::ResetForTesting(); });
} // namespace
