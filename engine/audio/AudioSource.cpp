// The source component: settings kept on the component and handed to its voices, made when it
// first plays; lifecycle hooks; the positioned gain and pan worked out from the listener.
//
// [SECTION] Settings
// [SECTION] Playback
// [SECTION] Lifecycle
// [SECTION] Positioning
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioTrace.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Defined here, where AudioVoice is a complete type: the header only declares it, and the
// unique_ptr members need the full type for their cleanup.
AudioSource::AudioSource() = default;

// Voices, one-shots and any pending position stay with the original; the copy makes its own voice
// when first needed.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), m_Settings(other.m_Settings), m_Clip(other.m_Clip) {}

// OnDisable and OnDestroy also call RemoveSource, so it may run here for a source that has already
// been taken out.
AudioSource::~AudioSource() {
    AudioEngine::RemoveSource(this);
    ReleaseVoices();
}

// Makes the clip voice on first use and brings it up to date with settings changed before it
// existed, since the setters reach only voices that exist.
AudioVoice& AudioSource::Voice() {
    if (!m_Voice) {
        m_Voice = AudioEngine::mixer().CreateVoice();
        Configure(*m_Voice, 1.0f);
        // Looping is set here and not in Configure because one-shots share Configure and must play
        // just once.
        m_Voice->SetLoop(m_Settings.loop);
    }
    return *m_Voice;
}

void AudioSource::Configure(AudioVoice& voice, float volumeScale) const {
    voice.SetPitch(m_Settings.pitch);
    voice.SetVolume(m_Settings.volume * volumeScale);
    voice.SetPanStereo(m_Settings.panStereo);
    voice.SetSpatialBlend(m_Settings.spatialBlend);
    voice.SetMute(m_Settings.mute);
    voice.SetPriority(m_Settings.priority);
    voice.SetOutputAudioMixerGroup(m_Settings.output);
}

// Passes each live voice with its volume scale: 1 for the clip voice, the stored scale for a
// one-shot. It creates no voice, so a setter on a source that has not played just stores its
// value.
template <class F>
void AudioSource::ForEachVoice(F&& f) {
    if (m_Voice) f(*m_Voice, 1.0f);
    for (OneShot& shot : m_OneShots) f(*shot.voice, shot.volumeScale);
}

// [SECTION] Settings

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Compares identity, so assigning the current clip keeps both the playback and a pending
    // position.
    if (clip.get() == m_Clip.get()) return;
    m_Clip = std::move(clip);
    // A pending position was meant for the old clip and must not carry over to the new one.
    m_PendingTime.reset();
    m_PendingTimeSamples.reset();
    // The voice lets go of the old samples now; the new ones are bound when they are needed, so
    // assigning an unloaded clip does not decode it.
    if (m_Voice) m_Voice->SetClip(nullptr);
}

float AudioSource::time() const {
    // A pending position wins over the voice, since it is where the next Play will start.
    if (m_PendingTime) return *m_PendingTime;
    // Samples become seconds by the clip's rate: 22050 at 44100 Hz is 0.5 s. The rate test avoids
    // a division by zero.
    if (m_PendingTimeSamples && m_Clip && m_Clip->frequency() > 0)
        return static_cast<float>(static_cast<double>(*m_PendingTimeSamples) / m_Clip->frequency());
    return m_Voice ? m_Voice->time() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    // A voice holding samples holds this clip's: changing the clip lets go of them.
    if (m_Voice && m_Voice->clip()) {
        m_Voice->SetTime(seconds);
        return;
    }
    // At most one of the two pending positions is set at a time, so the latest call decides,
    // whichever unit it used.
    m_PendingTimeSamples.reset();
    m_PendingTime = std::max(seconds, 0.0f);
}

int AudioSource::timeSamples() const {
    if (m_PendingTimeSamples) return *m_PendingTimeSamples;
    // Rounds down to a whole sample: 0.5 s at 44100 Hz is 22050. Seconds cannot be converted
    // without a clip, so that case falls through to the voice.
    if (m_PendingTime && m_Clip) return static_cast<int>(std::floor(*m_PendingTime * m_Clip->frequency()));
    return m_Voice ? m_Voice->timeSamples() : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (m_Voice && m_Voice->clip()) {
        m_Voice->SetTimeSamples(samples);
        return;
    }
    m_PendingTime.reset();
    m_PendingTimeSamples = std::max(samples, 0);
}

void AudioSource::SetLoop(bool loop) {
    m_Settings.loop = loop;
    // Reaches the clip voice only; one-shots never loop.
    if (m_Voice) m_Voice->SetLoop(loop);
}

void AudioSource::SetPitch(float pitch) {
    // std::clamp does not stop NaN, so non-finite input is dropped and the old value stays. The
    // other float setters do the same.
    if (!std::isfinite(pitch)) return;
    m_Settings.pitch = std::clamp(pitch, -3.0f, 3.0f);
    ForEachVoice([&](AudioVoice& v, float) { v.SetPitch(m_Settings.pitch); });
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    m_Settings.volume = std::clamp(volume, 0.0f, 1.0f);
    // Each voice keeps its own scale: at volume 0.5, a one-shot scaled by 0.5 plays at 0.25 while
    // the clip plays at 0.5.
    ForEachVoice([&](AudioVoice& v, float scale) { v.SetVolume(m_Settings.volume * scale); });
}

void AudioSource::SetPanStereo(float pan) {
    if (!std::isfinite(pan)) return;
    m_Settings.panStereo = std::clamp(pan, -1.0f, 1.0f);
    ForEachVoice([&](AudioVoice& v, float) { v.SetPanStereo(m_Settings.panStereo); });
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!std::isfinite(blend)) return;
    m_Settings.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    ForEachVoice([&](AudioVoice& v, float) { v.SetSpatialBlend(m_Settings.spatialBlend); });
    // UpdateSpatial skips sources with a zero blend, so a voice may hold no current gain and pan
    // when the blend rises above 0. They are worked out at once, after the new blend is stored.
    UpdateSpatial(AudioEngine::CurrentListener());
}

void AudioSource::SetMinDistance(float distance) {
    if (!std::isfinite(distance)) return;
    // Not checked against the maximum: the roll-off functions cope with a minimum above it.
    m_Settings.rolloff.minDistance = std::max(distance, 0.0f);
    UpdateSpatial(AudioEngine::CurrentListener());
}

void AudioSource::SetMaxDistance(float distance) {
    if (!std::isfinite(distance)) return;
    m_Settings.rolloff.maxDistance = std::max(distance, 0.0f);
    UpdateSpatial(AudioEngine::CurrentListener());
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    m_Settings.rolloff.mode = mode;
    UpdateSpatial(AudioEngine::CurrentListener());
}

void AudioSource::SetCustomRolloffCurve(std::vector<AudioRolloffKey> curve) {
    // AudioRolloff::Custom walks the keys in order and relies on rising distances. The stable sort
    // keeps the caller's order for keys at equal distance, which form a step in the curve.
    std::stable_sort(curve.begin(), curve.end(),
                     [](const AudioRolloffKey& a, const AudioRolloffKey& b) { return a.distance < b.distance; });
    m_Settings.rolloff.customCurve = std::move(curve);
    UpdateSpatial(AudioEngine::CurrentListener());
}

void AudioSource::SetMute(bool mute) {
    m_Settings.mute = mute;
    ForEachVoice([&](AudioVoice& v, float) { v.SetMute(mute); });
}

void AudioSource::SetPriority(int priority) {
    m_Settings.priority = std::clamp(priority, 0, 256);
    ForEachVoice([&](AudioVoice& v, float) { v.SetPriority(m_Settings.priority); });
}

void AudioSource::SetDopplerLevel(float level) {
    if (std::isfinite(level)) m_Settings.dopplerLevel = std::clamp(level, 0.0f, 5.0f);
}

void AudioSource::SetSpread(float degrees) {
    if (std::isfinite(degrees)) m_Settings.spread = std::clamp(degrees, 0.0f, 360.0f);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_Settings.output = std::move(group);
    ForEachVoice([&](AudioVoice& v, float) { v.SetOutputAudioMixerGroup(m_Settings.output); });
}

// [SECTION] Playback

bool AudioSource::CanPlay(bool warn) const {
    // The component must be enabled and not destroyed, and its object must exist, be active in the
    // hierarchy and not be a template.
    const GameObject* go = gameObjectPtr();
    if (enabled() && go && go->activeInHierarchy() && !go->isTemplate() && !IsDestroyed()) return true;
    if (warn) Debug::LogWarning("Can not play a disabled audio source");
    return false;
}

// Voice() makes the voice if needed, so m_Voice is non-null afterwards even when this returns
// false.
bool AudioSource::BindClip() {
    AudioVoice& voice = Voice();
    std::shared_ptr<const AudioClipData> data = m_Clip ? m_Clip->data() : nullptr;
    // Compares the sample data, not the clip, since one clip can hand out new data after an
    // unload.
    if (voice.clip() != data) {
        // The same clip decoded anew after an unload keeps its place.
        const bool keepPlace = voice.clip() != nullptr && data != nullptr;
        // Read before SetClip, because the position belongs to the data being replaced. A voice
        // that still holds data holds this clip's, as AudioSource::SetClip empties it on a change.
        const int place = voice.timeSamples();
        voice.SetClip(data);
        if (keepPlace) voice.SetTimeSamples(place);
    }
    if (!data) return false;
    // A position asked for by the caller overrides the kept place. It is used once and then
    // cleared; with no data the function has already returned, so it waits for the next attempt.
    if (m_PendingTime) voice.SetTime(*m_PendingTime);
    else if (m_PendingTimeSamples) voice.SetTimeSamples(*m_PendingTimeSamples);
    m_PendingTime.reset();
    m_PendingTimeSamples.reset();
    return true;
}

bool AudioSource::isPlaying() const {
    if (m_Voice && m_Voice->isPlaying()) return true;
    for (const OneShot& shot : m_OneShots)
        if (shot.voice->isPlaying()) return true;
    return false;
}

bool AudioSource::ReadyToPlay() {
    // CanPlay comes first, so a disabled source neither creates a voice nor decodes its clip.
    if (!CanPlay() || !m_Clip || !BindClip()) return false;
    // Done before the voice starts, so its first sound already has the right gain and pan.
    UpdateSpatial(AudioEngine::CurrentListener());
    return true;
}

void AudioSource::Play() {
    if (!ReadyToPlay()) return;
    // ReadyToPlay has made sure that m_Voice exists.
    m_Voice->Play();
    if (AudioTrace::IsOn()) AudioTrace::Started(*m_Voice, *this, *m_Clip);
}

void AudioSource::PlayDelayed(float delay) {
    if (!std::isfinite(delay)) return;
    // A negative delay counts as 0. With the clock at 12.0, a delay of 0.5 schedules the start at
    // 12.5.
    PlayScheduled(AudioSettings::dspTime() + std::max(delay, 0.0f));
}

void AudioSource::PlayScheduled(double time) {
    if (!std::isfinite(time) || !ReadyToPlay()) return;
    m_Voice->PlayScheduled(time);
    if (AudioTrace::IsOn()) AudioTrace::Started(*m_Voice, *this, *m_Clip);
}

void AudioSource::SetScheduledStartTime(double time) {
    // Before the first play there is no voice, and the call has no effect.
    if (m_Voice) m_Voice->SetScheduledStartTime(time);
}

void AudioSource::SetScheduledEndTime(double time) {
    if (m_Voice) m_Voice->SetScheduledEndTime(time);
}

void AudioSource::Stop() {
    if (m_Voice) m_Voice->Stop();
    // One-shots are destroyed, while the clip voice is only stopped and kept for the next Play.
    m_OneShots.clear();
    m_PendingTime.reset();
    m_PendingTimeSamples.reset();
}

void AudioSource::Pause() {
    ForEachVoice([](AudioVoice& v, float) { v.Pause(); });
}

void AudioSource::UnPause() {
    // A disabled source was stopped, so there is nothing to resume and nothing to warn about.
    if (!CanPlay(false)) return;
    ForEachVoice([](AudioVoice& v, float) { v.UnPause(); });
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay()) return;
    std::shared_ptr<const AudioClipData> data = clip->data();
    if (!data) return;
    // Finished one-shots are dropped before a new one is added, which keeps the list from growing
    // with every call.
    PruneOneShots();
    OneShot shot;
    shot.voice = AudioEngine::mixer().CreateVoice();
    // A non-finite scale becomes 1 and a negative one 0. Values above 1 are kept.
    shot.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    Configure(*shot.voice, shot.volumeScale);
    shot.voice->SetClip(std::move(data));
    m_OneShots.push_back(std::move(shot));
    // Must follow push_back, because ForEachVoice sees only one-shots in the list, and precede
    // Play, so the sound starts with its position applied.
    UpdateSpatial(AudioEngine::CurrentListener());
    m_OneShots.back().voice->Play();
    if (AudioTrace::IsOn()) AudioTrace::Started(*m_OneShots.back().voice, *this, *clip);
}

void AudioSource::PruneOneShots() {
    // Under the mixer's pause every voice reports not playing: none may be taken for finished.
    if (AudioEngine::IsPaused()) return;
    // A paused voice also reports not playing, so isPaused is asked too; otherwise UnPause would
    // find it gone.
    std::erase_if(m_OneShots, [](const OneShot& shot) { return !shot.voice->isPlaying() && !shot.voice->isPaused(); });
}

void AudioSource::ReleaseVoices() {
    m_OneShots.clear();
    m_Voice.reset();
}

// [SECTION] Lifecycle

void AudioSource::OnEnable() {
    AudioEngine::AddSource(this);
    if (m_Settings.playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Ends the sound but keeps the clip voice, so enabling the source again can reuse it.
    Stop();
    AudioEngine::RemoveSource(this);
}

void AudioSource::OnDestroy() {
    AudioEngine::RemoveSource(this);
    // The destructor does this again, which is harmless: by then the list is empty and the pointer
    // null.
    ReleaseVoices();
}

// [SECTION] Positioning

void AudioSource::UpdateSpatial(const AudioListener* listener) {
    // Nothing to position for a purely 2D source or one without voices; ReadyToPlay and
    // PlayOneShot call this again once a voice exists.
    if (m_Settings.spatialBlend <= 0.0f || (!m_Voice && m_OneShots.empty())) return;
    // These values stand when either transform is missing: full gain, centred.
    float gain = 1.0f, pan = 0.0f;
    const Transform* self = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    const Transform* ears = listener && listener->gameObjectPtr() ? listener->gameObjectPtr()->transformPtr() : nullptr;
    if (self && ears) {
        const Vector3 offset = self->position() - ears->position();
        gain = m_Settings.rolloff.Gain(glm::length(offset));
        // Distance is the same in any frame, but the pan needs x to point to the listener's right,
        // so the offset is turned into the listener's frame. An offset of (3, 0, 4) there, with
        // logarithmic roll-off from 1, gives gain 0.2 and pan 0.6.
        const Vector3 local = ears->InverseTransformDirection(offset);
        pan = SpatialPan(local.x, local.y, local.z);
    }
    ForEachVoice([&](AudioVoice& v, float) { v.SetSpatial(gain, pan); });
}

// Called by RegisterEngineAudio() (engine/audio/RegisterEngineAudio.cpp).
void RegisterAudioSource() { TypeRegistry::Register<AudioSource>(); }

} // namespace engine
