// Mixer assets: group tree, routing into other mixers, exposed parameters.
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/internal/MixerCore.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/TypeOf.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// Mixer assets load wherever mixers are used (AudioMixerLoader.h describes the kind "mixer").
} // namespace

// Called by RegisterEngineAudio() (engine/audio/RegisterEngineAudio.cpp).
void RegisterAudioMixer() {
    // Builds a tree of groups whose buses live in a shared MixerCore, and maps parameter names
    // onto group properties. MakeMaster has to run before Master(), AddGroup or routing is used,
    // because the master is taken to be the first entry of m_Groups. A name leads to a Parameter,
    // which Apply and Read turn into calls on its group, and the group locks the core itself; only
    // the output routing locks it here.
    TypeRegistry::Register<AudioMixer>();
    AssetImporters::Register("mixer", &AudioMixerLoader::Import);
}

AudioMixer::AudioMixer(Passkey, std::shared_ptr<audio_internal::MixerCore> core, std::string name)
    : Object(std::move(name)), m_Core(std::move(core)) {}

AudioMixer::~AudioMixer() = default;

// Works only once a shared_ptr owns the mixer, so it cannot be used from the constructor. Groups
// get a weak pointer because the mixer already owns them, and a strong one would form a cycle.
std::weak_ptr<AudioMixer> AudioMixer::Self() { return std::static_pointer_cast<AudioMixer>(shared_from_this()); }

void AudioMixer::MakeMaster() {
    auto master = std::make_shared<AudioMixerGroup>(AudioMixerGroup::Passkey{}, m_Core, "Master", Self(), nullptr);
    master->m_IsMaster = true;
    m_Groups.push_back(std::move(master));
}

bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    for (const auto& g : m_Groups)
        if (g == group) return true;
    return false;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    // This may refer to the first element of m_Groups, which push_back below can move, so it must
    // not be used after that.
    const std::shared_ptr<AudioMixerGroup>& under = parent ? parent : Master();
    if (!Owns(under)) return nullptr;
    auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup::Passkey{}, m_Core, std::move(name), Self(), under);
    m_Groups.push_back(group);
    return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    const bool singleName = subPath.find('/') == std::string_view::npos;
    for (const auto& g : m_Groups) {
        const std::string path = g->Path();
        // The size test guards the index, and the slash test stops partial names. For "Master/SFX"
        // (10 characters), "Master/SFX/Steps" has '/' at index 10 and matches, while "Master/SFX2"
        // has '2' there and does not.
        const bool below = path.size() > subPath.size() && path.compare(0, subPath.size(), subPath) == 0 &&
                           path[subPath.size()] == '/';
        if (subPath.empty() || path == subPath || below || (singleName && g->name() == subPath)) found.push_back(g);
    }
    return found;
}

bool AudioMixer::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    // A bus index has meaning only inside its own core, so a group from another core is refused.
    if (group && group->m_Core != m_Core) return false;
    const std::shared_ptr<AudioMixerGroup>& master = Master();
    {
        std::lock_guard lock(m_Core->mutex);
        const int target = group ? group->m_Index : audio_internal::kListenerBus;
        // The loop check and the change share one lock, so the routing cannot shift between them.
        // If mixer B already feeds a group of A, sending A's master into B is refused.
        if (m_Core->IsOnPath(master->m_Index, target)) return false;
        m_Core->SetBusParent(master->m_Index, target);
    }
    // Let go of the old output after the lock: it may be the last reference to its bus.
    std::shared_ptr<AudioMixerGroup> old = std::exchange(master->m_Parent, std::move(group));
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::outputAudioMixerGroup() const { return Master()->m_Parent; }

void AudioMixer::Apply(const Parameter& p, float value) {
    switch (p.target) {
    case AudioMixerParameterTarget::Volume: p.group->SetVolume(value); break;
    case AudioMixerParameterTarget::Pitch: p.group->SetPitch(value); break;
    case AudioMixerParameterTarget::LowpassCutoff: p.group->SetLowpassCutoff(value); break;
    case AudioMixerParameterTarget::HighpassCutoff: p.group->SetHighpassCutoff(value); break;
    case AudioMixerParameterTarget::Reverb: p.group->SetReverbLevel(value); break;
    // A plain value has no group, so there is nothing to call.
    case AudioMixerParameterTarget::Value: break;
    }
}

float AudioMixer::Read(const Parameter& p) {
    switch (p.target) {
    case AudioMixerParameterTarget::Volume: return p.group->Volume();
    case AudioMixerParameterTarget::Pitch: return p.group->Pitch();
    case AudioMixerParameterTarget::LowpassCutoff: return p.group->LowpassCutoff();
    case AudioMixerParameterTarget::HighpassCutoff: return p.group->HighpassCutoff();
    case AudioMixerParameterTarget::Reverb: return p.group->ReverbLevel();
    case AudioMixerParameterTarget::Value: break;
    }
    return p.value;
}

bool AudioMixer::ExposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group,
                                 AudioMixerParameterTarget target) {
    if (name.empty() || m_Parameters.contains(name) || !group || !Owns(group) ||
        target == AudioMixerParameterTarget::Value)
        return false;
    Parameter p;
    p.group = group;
    p.target = target;
    // Read needs the group and target set above; the result is what ClearFloat restores later.
    p.initial = Read(p);
    m_Parameters.emplace(std::move(name), std::move(p));
    return true;
}

bool AudioMixer::ExposeParameter(std::string name, float initialValue) {
    if (name.empty() || m_Parameters.contains(name) || !std::isfinite(initialValue)) return false;
    Parameter p;
    p.initial = p.value = initialValue;
    m_Parameters.emplace(std::move(name), std::move(p));
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = m_Parameters.find(name);
    // NaN is refused for both kinds of parameter, leaving the old value in place.
    if (it == m_Parameters.end() || std::isnan(value)) return false;
    if (it->second.target == AudioMixerParameterTarget::Value) {
        // Plain values have no range to clamp to, so infinity is refused here. A group property
        // accepts it and clamps: positive infinity on a volume is stored as 20 dB and still
        // returns true.
        if (!std::isfinite(value)) return false;
        it->second.value = value;
    } else {
        Apply(it->second, value);
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = m_Parameters.find(name);
    if (it == m_Parameters.end()) return false;
    // Group properties are read live, so a change made directly on the group shows up here too. On
    // failure `value` is left untouched.
    value = Read(it->second);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = m_Parameters.find(name);
    if (it == m_Parameters.end()) return false;
    // Covers both kinds without a branch: the stored value matters only to plain parameters, and
    // Apply acts only on group properties.
    it->second.value = it->second.initial;
    Apply(it->second, it->second.initial);
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, p] : m_Parameters) names.push_back(name);
    return names;
}

} // namespace engine
