// Group controls: each writes its bus under the mixer lock.
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/internal/MixerCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Claims one bus in the shared MixerCore for the life of the group, with m_Index naming that bus
// for the controls. Setters ignore NaN, clamp, and write under the core's mutex, and getters read
// under the same mutex. Holding the parent by shared_ptr keeps its bus in place while this one
// feeds it.
AudioMixerGroup::AudioMixerGroup(Passkey, std::shared_ptr<audio_internal::MixerCore> core, std::string name,
                                 std::weak_ptr<AudioMixer> mixer, std::shared_ptr<AudioMixerGroup> parent)
    : m_Core(std::move(core)), m_Name(std::move(name)), m_Mixer(std::move(mixer)), m_Parent(std::move(parent)) {
    std::lock_guard lock(m_Core->mutex);
    m_Index = m_Core->AddBus(m_Parent ? m_Parent->m_Index : audio_internal::kListenerBus);
}

// The lock ends with the body, before m_Parent is released. If that was the parent's last
// reference, its destructor can then take the same lock.
AudioMixerGroup::~AudioMixerGroup() {
    std::lock_guard lock(m_Core->mutex);
    m_Core->RemoveBus(m_Index);
}

std::string AudioMixerGroup::Path() const {
    // The master test comes first because a master's m_Parent may be a group of another mixer,
    // whose names must not enter this path.
    if (m_IsMaster || !m_Parent) return m_Name;
    return m_Parent->Path() + "/" + m_Name;
}

void AudioMixerGroup::SetVolume(float decibels) {
    if (std::isnan(decibels)) return;
    std::lock_guard lock(m_Core->mutex);
    m_Core->buses[m_Index].volumeDb = std::clamp(decibels, kMinVolumeDb, kMaxVolumeDb);
}

float AudioMixerGroup::Volume() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->buses[m_Index].volumeDb;
}

void AudioMixerGroup::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    std::lock_guard lock(m_Core->mutex);
    m_Core->buses[m_Index].pitch = std::clamp(pitch, 0.0f, 10.0f);
}

float AudioMixerGroup::Pitch() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->buses[m_Index].pitch;
}

void AudioMixerGroup::SetLowpassCutoff(float hertz) {
    if (std::isnan(hertz)) return;
    std::lock_guard lock(m_Core->mutex);
    // Both filters share the range 10 to 22000: 30000 Hz is stored as 22000, which is off, and 5
    // Hz as 10.
    m_Core->SetBusLowpass(m_Core->buses[m_Index], std::clamp(hertz, kHighpassOffHz, kLowpassOffHz));
}

float AudioMixerGroup::LowpassCutoff() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->buses[m_Index].lowpassHz;
}

void AudioMixerGroup::SetHighpassCutoff(float hertz) {
    if (std::isnan(hertz)) return;
    std::lock_guard lock(m_Core->mutex);
    m_Core->SetBusHighpass(m_Core->buses[m_Index], std::clamp(hertz, kHighpassOffHz, kLowpassOffHz));
}

float AudioMixerGroup::HighpassCutoff() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->buses[m_Index].highpassHz;
}

void AudioMixerGroup::SetReverbLevel(float millibels) {
    if (std::isnan(millibels)) return;
    std::lock_guard lock(m_Core->mutex);
    m_Core->SetBusReverb(m_Core->buses[m_Index], std::clamp(millibels, kReverbOffMb, kReverbMaxMb));
}

float AudioMixerGroup::ReverbLevel() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->buses[m_Index].reverbMb;
}

} // namespace engine
