// The listener component and the mix-wide volume and pause.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/TypeOf.h"

namespace engine {

// Registers the component with AudioEngine while it is enabled and forwards the static volume and
// pause there, so a listener holds no mix state itself. The destructor unregisters too, because
// the engine keeps raw pointers; removing a listener twice is harmless.
AudioListener::~AudioListener() { AudioEngine::RemoveListener(this); }

void AudioListener::OnEnable() { AudioEngine::AddListener(this); }

void AudioListener::OnDisable() { AudioEngine::RemoveListener(this); }

float AudioListener::volume() { return AudioEngine::MasterVolume(); }

void AudioListener::SetVolume(float volume) { AudioEngine::SetMasterVolume(volume); }

bool AudioListener::pause() { return AudioEngine::ListenerPause(); }

void AudioListener::SetPause(bool paused) { AudioEngine::SetListenerPause(paused); }

// Called by RegisterEngineAudio() (engine/audio/RegisterEngineAudio.cpp).
void RegisterAudioListener() { TypeRegistry::Register<AudioListener>(); }

} // namespace engine
