// AudioManagerSettings: the authored settings of the audio manager ("$type":
// "VumoAudio.AudioManagerSettings"), looked up as "VumoAudio/AudioManagerSettings", then
// "VumoAudio/DefaultAudioManagerSettings" in the built-in resources, else made with defaults.
#pragma once

#include "engine/core/ScriptableObject.h"

namespace VumoAudio {

class AudioManagerSettings : public engine::ScriptableObject {
public:
    static engine::Ref<AudioManagerSettings> Instance();
    static engine::Ref<AudioManagerSettings> GetCustomSettings();
    static engine::Ref<AudioManagerSettings> GetDefaultSettings();

    // Add an audio listener to the manager's object when it has none.
    bool ShouldCreateAudioListener() const { return m_ShouldCreateAudioListener; }
    void SetShouldCreateAudioListener(bool v) { m_ShouldCreateAudioListener = v; }

    void Deserialize(const nlohmann::json& json) override;
    // Forgets the cached settings (tests).
    static void ResetForTesting() { _Instance = nullptr; }

private:
    static inline engine::Ref<AudioManagerSettings> _Instance;
    bool m_ShouldCreateAudioListener = true;
};

} // namespace VumoAudio
