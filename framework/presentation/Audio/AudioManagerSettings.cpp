// Audio manager settings: lookup order and the stored form.
#include "framework/presentation/Audio/AudioManagerSettings.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoAudio {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterAudioManagerSettings() { engine::TypeRegistry::Register<AudioManagerSettings>(); }

engine::Ref<AudioManagerSettings> AudioManagerSettings::GetCustomSettings() {
    return engine::Resources::Load<AudioManagerSettings>("VumoAudio/AudioManagerSettings");
}

engine::Ref<AudioManagerSettings> AudioManagerSettings::GetDefaultSettings() {
    return engine::Resources::Load<AudioManagerSettings>("VumoAudio/DefaultAudioManagerSettings");
}

// Each step runs only if the one before left the cache empty: a custom object wins over the
// default one, and a plain instance, which asks for a listener, serves when neither loads. The
// result stays cached until ResetForTesting().
engine::Ref<AudioManagerSettings> AudioManagerSettings::Instance() {
    if (!_Instance) _Instance = GetCustomSettings();
    if (!_Instance) _Instance = GetDefaultSettings();
    if (!_Instance) _Instance = engine::ScriptableObject::CreateInstance<AudioManagerSettings>();
    return _Instance;
}

void AudioManagerSettings::Deserialize(const nlohmann::json& json) {
    auto it = json.find("ShouldCreateAudioListener");
    // A missing or null key counts as true. Any other value must be a JSON boolean: 0 or "no"
    // makes get<bool>() throw.
    m_ShouldCreateAudioListener = it == json.end() || it->is_null() ? true : it->get<bool>();
}

} // namespace VumoAudio
