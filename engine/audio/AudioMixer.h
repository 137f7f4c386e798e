// A mixer asset: a tree of AudioMixerGroups under its "Master" group, and exposed parameters
// that scripts set by name. An exposed parameter drives one property of one group (volume in
// dB, pitch, low-pass or high-pass cut-off in Hz, reverb level in mB), or is a plain named value
// the mixer only stores (for effects this engine does not model).
// An engine asset (held by Ref<AudioMixer>): made by Mixer::CreateAudioMixer(), or loaded from its
// authored description (AudioMixerLoader.h); used from the controlling thread.
#pragma once

#include "engine/audio/Export.h"

#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup;

namespace audio_internal {
class MixerCore;
}

enum class AudioMixerParameterTarget { Volume, Pitch, LowpassCutoff, HighpassCutoff, Reverb, Value };

class ENGINE_AUDIO_API AudioMixer : public Object {
public:
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::shared_ptr<AudioMixerGroup>& Master() const { return m_Groups.front(); }

    // A new group under `parent` (the master when null). Null when the parent belongs to
    // another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    // Groups whose path is `subPath`, lies below it ("Master/SFX" finds "Master/SFX/Steps"),
    // or, for a single name, whose name is it. An empty path finds every group.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return m_Groups; }

    // Where this mixer's master sends its sound: null for the listener, or a group of another
    // mixer of the same Mixer. Refused (false) when that would make a loop.
    bool SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const;

    // Exposes a group property under `name`; false when the name is taken or the group is
    // not one of this mixer's. The property's value now is the one ClearFloat returns to.
    bool ExposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group,
                         AudioMixerParameterTarget target);
    // Exposes a plain stored value.
    bool ExposeParameter(std::string name, float initialValue);
    // False for a name that is not exposed. Values are clamped to the property's range.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the value the parameter had when it was exposed.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> ExposedParameters() const;

    struct Passkey {
    private:
        Passkey() = default;
        friend class Mixer;
    };
    AudioMixer(Passkey, std::shared_ptr<audio_internal::MixerCore> core, std::string name);

private:
    friend class Mixer;

    struct Parameter {
        std::shared_ptr<AudioMixerGroup> group;
        AudioMixerParameterTarget target = AudioMixerParameterTarget::Value;
        float initial = 0.0f;
        float value = 0.0f; // for plain values
    };

    void MakeMaster();
    bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;
    static void Apply(const Parameter& p, float value);
    static float Read(const Parameter& p);

    std::weak_ptr<AudioMixer> Self();

    std::shared_ptr<audio_internal::MixerCore> m_Core;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups; // master first
    std::map<std::string, Parameter, std::less<>> m_Parameters;
};

} // namespace engine
