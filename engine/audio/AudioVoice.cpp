// Voice controls: each call takes the mixer lock for a few field reads or writes. Clips and
// groups that a call lets go of are released after the lock is dropped.
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioTrace.h"
#include "engine/audio/internal/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace engine {

using audio_internal::VoiceSlot;
using audio_internal::VoiceState;

namespace {
// Voice positions are counted in frames at this rate, whatever the clip's own frequency; as a
// double it keeps the conversions below out of float.
constexpr double kRate = kAudioMixerRate;
}

// For pan 0.5 the left gain is cos(pi/4), about 0.707, and the right stays 1. A pan that is not
// finite, infinity included, counts as centred.
void StereoPanGains(float pan, float& left, float& right) {
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const float far = std::cos(std::abs(p) * std::numbers::pi_v<float> * 0.5f);
    left = p <= 0.0f ? 1.0f : far;
    right = p >= 0.0f ? 1.0f : far;
    if (std::abs(p) == 1.0f) (p > 0.0f ? left : right) = 0.0f; // cos(pi/2) is not exactly 0 in float
}

// With volume 0.8, a centred 2D pan, blend 0.5, spatial gain 0.5 and spatial pan 1, the left gets
// 0.8 * (0.5 + 0) = 0.4 and the right 0.8 * (0.5 + 0.25) = 0.6. Blend and spatial gain are clamped
// here; the volume is used as given.
void VoiceChannelGains(float volume, float panStereo, float spatialBlend, float spatialGain, float spatialPan,
                       float& left, float& right) {
    float l2, r2, l3, r3;
    StereoPanGains(panStereo, l2, r2);
    StereoPanGains(spatialPan, l3, r3);
    const float b = std::clamp(spatialBlend, 0.0f, 1.0f);
    const float g = std::clamp(spatialGain, 0.0f, 1.0f);
    left = volume * ((1.0f - b) * l2 + b * g * l3);
    right = volume * ((1.0f - b) * r2 + b * g * r3);
}

AudioVoice::AudioVoice(Passkey, std::shared_ptr<audio_internal::MixerCore> core) : m_Core(std::move(core)) {
    // The parameter has been moved from by now, so the body has to go through m_Core.
    std::lock_guard lock(m_Core->mutex);
    m_Index = m_Core->AddVoice();
}

AudioVoice::~AudioVoice() {
    // Before the lock, because the trace calls heard(), which takes the same non-recursive mutex,
    // and while the slot still holds its clip and state.
    if (AudioTrace::IsOn()) AudioTrace::Stopped(*this);
    // Declared outside the locked block so that what may be the last reference to the clip is
    // dropped after the mutex is free.
    std::shared_ptr<const AudioClipData> clip;
    {
        std::lock_guard lock(m_Core->mutex);
        clip = std::move(m_Core->voices[m_Index].clip);
        m_Core->RemoveVoice(m_Index);
    }
}

namespace {
// A voice's slot together with the lock that guards it, for the length of one call.
struct LockedVoice {
    // The lock is the first member, so it is taken before the slot is looked up. Callers must keep
    // the result in a named variable: a temporary would unlock at the end of its statement and
    // leave the reference unguarded.
    std::lock_guard<std::mutex> lock;
    VoiceSlot& voice;
};
LockedVoice Lock(audio_internal::MixerCore& core, int index) {
    return {std::lock_guard<std::mutex>(core.mutex), core.voices[index]};
}
} // namespace

// Setting the same clip again stops and rewinds too. Volume, pitch, loop and the other settings
// carry over to the new clip.
void AudioVoice::SetClip(std::shared_ptr<const AudioClipData> clip) {
    if (AudioTrace::IsOn()) AudioTrace::Stopped(*this);
    // Declared before the lock, so it is destroyed after it and the old clip is released unlocked.
    std::shared_ptr<const AudioClipData> old;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    old = std::exchange(v.clip, std::move(clip));
    v.state = VoiceState::Stopped;
    v.position = 0.0;
    v.ramp = false;
    v.startFrame = 0;
    v.endFrame = audio_internal::kNeverFrame;
}

std::shared_ptr<const AudioClipData> AudioVoice::clip() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.clip;
}

namespace {
// The frame of the audio clock at `seconds`; times already past give 0 (at once).
std::uint64_t ClockFrame(double seconds) {
    // Rounds to the nearest frame. Callers have to reject times that are not finite first, since
    // llround has no defined result for them.
    return seconds > 0.0 ? static_cast<std::uint64_t>(std::llround(seconds * kRate)) : 0;
}

// The caller holds the lock and has checked that there is a clip. A playing voice rewinds, while a
// paused or stopped one starts from the position it has.
void StartVoice(VoiceSlot& v, std::uint64_t startFrame) {
    if (v.state == VoiceState::Playing) v.position = 0.0;
    // Comes after the rewind so that restarting a backwards voice also begins at the end: at pitch
    // -1 a clip of 1000 frames starts at 999. An empty clip gives 0.
    if (v.pitch < 0.0f && v.position <= 0.0) v.position = std::max(0, v.clip->mixerFrames() - 1);
    v.state = VoiceState::Playing;
    v.ramp = false;
    v.startFrame = startFrame;
    // Each start forgets an earlier scheduled end, so SetScheduledEndTime has to be called after
    // Play or PlayScheduled.
    v.endFrame = audio_internal::kNeverFrame;
}
} // namespace

void AudioVoice::Play() {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (v.clip) StartVoice(v, 0);
}

void AudioVoice::PlayScheduled(double time) {
    if (!std::isfinite(time)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (v.clip) StartVoice(v, ClockFrame(time));
}

void AudioVoice::SetScheduledStartTime(double time) {
    if (!std::isfinite(time)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    // A voice begun with Play has start frame 0, which is never above the rendered count, so only
    // a scheduled start still ahead can move. A paused voice that is still waiting can be moved as
    // well.
    if (v.state != VoiceState::Stopped && v.startFrame > m_Core->renderedFrames) v.startFrame = ClockFrame(time);
}

void AudioVoice::SetScheduledEndTime(double time) {
    if (!std::isfinite(time)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (v.state != VoiceState::Stopped) v.endFrame = ClockFrame(time);
}

void AudioVoice::Stop() {
    // Told before the state is cleared; afterwards heard() would report the voice as not started
    // and the trace would write an end instead of a stop.
    if (AudioTrace::IsOn()) AudioTrace::Stopped(*this);
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    // The clip stays in place, so a later Play needs no new SetClip.
    v.state = VoiceState::Stopped;
    v.position = 0.0;
    v.ramp = false;
    v.startFrame = 0;
    v.endFrame = audio_internal::kNeverFrame;
}

void AudioVoice::Pause() {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    // Only a playing voice can pause, so UnPause cannot start a stopped one. The scheduled start
    // and end frames are left as they are.
    if (v.state == VoiceState::Playing) v.state = VoiceState::Paused;
}

void AudioVoice::UnPause() {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (v.state == VoiceState::Paused) {
        v.state = VoiceState::Playing;
        v.ramp = false;
    }
}

bool AudioVoice::isPlaying() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    // The mixer's pause leaves the voice's own state at Playing, so this turns true again once
    // that pause is lifted.
    return v.state == VoiceState::Playing && !m_Core->paused;
}

bool AudioVoice::isPaused() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.state == VoiceState::Paused;
}

float AudioVoice::time() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.clip ? static_cast<float>(v.position / kRate) : 0.0f;
}

void AudioVoice::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (!v.clip) return;
    // The upper bound is the clip's full length, one past its last frame. Playing, paused or
    // stopped, the voice keeps its state.
    v.position = std::clamp(static_cast<double>(seconds) * kRate, 0.0, static_cast<double>(v.clip->mixerFrames()));
}

int AudioVoice::timeSamples() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (!v.clip) return 0;
    // The small addition guards the round trip through mixer frames: sample 7 may come back as
    // 6.9999999999, which floor alone would turn into 6.
    const double samples = std::floor(v.position * v.clip->frequency() / kRate + 1e-6);
    return static_cast<int>(std::clamp(samples, 0.0, static_cast<double>(v.clip->samples())));
}

void AudioVoice::SetTimeSamples(int samples) {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (!v.clip) return;
    const double s = std::clamp(static_cast<double>(samples), 0.0, static_cast<double>(v.clip->samples()));
    // Converts from the clip's rate to mixer frames, then limits the result to the length in that
    // unit, as rounding could carry the last sample beyond it.
    v.position = std::min(s * kRate / v.clip->frequency(), static_cast<double>(v.clip->mixerFrames()));
}

bool AudioVoice::loop() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.loop;
}

void AudioVoice::SetLoop(bool loop) {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.loop = loop;
}

float AudioVoice::pitch() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.pitch;
}

void AudioVoice::SetPitch(float pitch) {
    // A value that is not finite is dropped and the old pitch kept, because clamp would let NaN
    // through; infinity is ignored rather than limited. A finite 5 becomes 3. The volume, pan and
    // blend setters do the same with their own ranges.
    if (!std::isfinite(pitch)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.pitch = std::clamp(pitch, -3.0f, 3.0f);
}

float AudioVoice::volume() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.volume;
}

void AudioVoice::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioVoice::panStereo() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.panStereo;
}

void AudioVoice::SetPanStereo(float pan) {
    if (!std::isfinite(pan)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.panStereo = std::clamp(pan, -1.0f, 1.0f);
}

float AudioVoice::spatialBlend() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.spatialBlend;
}

void AudioVoice::SetSpatialBlend(float blend) {
    if (!std::isfinite(blend)) return;
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

// Each value is checked by itself, so a bad gain does not hold back a good pan. Both change under
// one lock, so no other holder of it sees a new gain with an old pan.
void AudioVoice::SetSpatial(float gain, float pan) {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    if (std::isfinite(gain)) v.spatialGain = std::clamp(gain, 0.0f, 1.0f);
    if (std::isfinite(pan)) v.spatialPan = std::clamp(pan, -1.0f, 1.0f);
}

float AudioVoice::spatialGain() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.spatialGain;
}

float AudioVoice::spatialPan() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.spatialPan;
}

bool AudioVoice::mute() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.mute;
}

void AudioVoice::SetMute(bool mute) {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.mute = mute;
}

int AudioVoice::priority() const {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    return v.priority;
}

void AudioVoice::SetPriority(int priority) {
    auto locked = Lock(*m_Core, m_Index);
    VoiceSlot& v = locked.voice;
    v.priority = std::clamp(priority, 0, 256);
}

// Callers must not hold the mixer lock. One lock covers the whole reading, so the flags, levels
// and group settings belong to the same moment.
AudioVoice::Heard AudioVoice::heard() const {
    auto locked = Lock(*m_Core, m_Index);
    const VoiceSlot& v = locked.voice;
    Heard h;
    h.started = v.clip && v.state != VoiceState::Stopped;
    h.paused = v.state == VoiceState::Paused;
    // A stopped voice is never held, but a paused one can be, and then both flags are set.
    h.held = h.started && m_Core->paused;
    h.muted = v.mute;
    h.loop = v.loop;
    const float b = std::clamp(v.spatialBlend, 0.0f, 1.0f);
    // Volume 0.8 with blend 0.5 and spatial gain 0.5 gives 0.8 * (0.5 + 0.25) = 0.6.
    float volume = v.volume * ((1.0f - b) + b * std::clamp(v.spatialGain, 0.0f, 1.0f));
    float pitch = v.pitch;
    // Up the groups to the listener, as the renderer goes (a group whose parent is gone feeds the
    // listener); the count bounds a chain that could only loop by a fault.
    int bus = v.bus;
    for (std::size_t steps = 0; steps < m_Core->buses.size() && bus > audio_internal::kListenerBus &&
                                bus < static_cast<int>(m_Core->buses.size()) && m_Core->buses[bus].alive;
         ++steps) {
        const audio_internal::BusNode& node = m_Core->buses[bus];
        volume *= audio_internal::DecibelsToGain(node.volumeDb);
        // Pitches multiply along the chain: a voice at 2 through groups at 0.5 and 1.5 is heard at
        // 1.5.
        pitch *= node.pitch;
        bus = node.parent;
    }
    volume *= m_Core->masterVolume;
    // Only the volume is silenced; pitch and pan are still reported for a paused, held or muted
    // voice.
    h.volume = h.started && !h.paused && !h.held && !h.muted ? volume : 0.0f;
    h.pitch = pitch;
    // A 2D pan of -1 and a spatial pan of 1 at blend 0.25 give -0.75 + 0.25 = -0.5.
    h.pan = (1.0f - b) * v.panStereo + b * v.spatialPan;
    return h;
}

bool AudioVoice::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    // A group's index means something only among the buses of its own core, so a group of another
    // mixer is turned away before anything changes.
    if (group && group->m_Core != m_Core) return false;
    {
        auto locked = Lock(*m_Core, m_Index);
        // The slot is pointed at its new bus before the old group is let go, so the voice is not
        // left routed to a bus on its way out.
        locked.voice.bus = group ? group->m_Index : audio_internal::kListenerBus;
    }
    // The old group may be the last reference to its bus; it takes the lock itself.
    std::shared_ptr<AudioMixerGroup> old = std::exchange(m_Output, std::move(group));
    return true;
}

} // namespace engine
