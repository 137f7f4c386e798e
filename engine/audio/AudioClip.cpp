// The clip asset, its background (re)loading, and the importer of the asset kind "audio".
#include "engine/audio/AudioClip.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/Lockstep.h"

#include <chrono>
#include <filesystem>

namespace engine {

namespace {

std::shared_ptr<const AudioClipData> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                            std::string* error) {
    return AudioClipData::LoadFromMemory(std::span<const std::uint8_t>(bytes), name, error);
}

} // namespace

AudioClip::AudioClip(std::shared_ptr<const AudioClipData> data) : AudioClip(std::move(data), nullptr) {}

// Copies the counts out of the data so they stay readable after UnloadAudioData drops the samples.
// The base takes the name before data is moved into m_Data. A null encoded marks a clip that
// cannot decode again, so UnloadAudioData refuses it.
AudioClip::AudioClip(std::shared_ptr<const AudioClipData> data, Bytes encoded)
    : Object(data ? data->name() : std::string()), m_Encoded(std::move(encoded)), m_Data(std::move(data)) {
    if (m_Data) {
        m_Samples = m_Data->samples();
        m_Channels = m_Data->channels();
        m_Frequency = m_Data->frequency();
    }
}

AudioClip::AudioClip(const AudioClip& other)
    : Object(other), m_Encoded(other.m_Encoded), m_Samples(other.m_Samples), m_Channels(other.m_Channels),
      m_Frequency(other.m_Frequency) {
    // A future cannot be copied, so a load that has finished is collected from the source first,
    // and m_Data and m_Failed are read only after that. If the load is still running, the copy
    // starts unloaded but shares the encoded bytes and can decode them itself.
    other.TakePending(false);
    m_Data = other.m_Data;
    m_Failed = other.m_Failed;
}

// A load still running finishes here: the future's destructor waits for its worker.
AudioClip::~AudioClip() = default;

Ref<AudioClip> AudioClip::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name, std::string* error) {
    auto data = Decode(bytes, name, error);
    if (!data) return nullptr;
    // The two-argument constructor is private, hence the plain new. The bytes are moved only now,
    // after Decode has read them.
    return Ref<AudioClip>(std::shared_ptr<AudioClip>(
        new AudioClip(std::move(data), std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)))));
}

Ref<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::span<const float> interleaved,
                                 std::string* error) {
    auto data = AudioClipData::Create(std::move(name), channels, frequency, interleaved, error);
    if (!data) return nullptr;
    return MakeRef<AudioClip>(std::move(data));
}

// With wait set, the poll is skipped and get() blocks until the worker ends. Without it, the
// result is taken only if Lockstep::WaitUntil returns true. get() leaves the future invalid, so a
// valid m_Pending means a load not yet collected.
void AudioClip::TakePending(bool wait) const {
    if (!m_Pending.valid()) return;
    const auto decoded = [this] { return m_Pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    if (!wait && !Lockstep::WaitUntil("a sound being decoded", decoded)) return;
    m_Data = m_Pending.get();
    if (!m_Data) {
        m_Failed = true;
        Debug::LogError("[AudioClip] Could not decode the audio data of \"" + name() + "\" again.");
    }
}

AudioDataLoadState AudioClip::loadState() const {
    TakePending(false);
    if (m_Data) return AudioDataLoadState::Loaded;
    if (m_Pending.valid()) return AudioDataLoadState::Loading;
    return m_Failed ? AudioDataLoadState::Failed : AudioDataLoadState::Unloaded;
}

bool AudioClip::LoadAudioData() {
    TakePending(false);
    // A second call during a load starts no second worker.
    if (m_Data || m_Pending.valid()) return true;
    if (!m_Encoded || IsDestroyed()) return false;
    m_Failed = false;
    // The worker holds its own share of the bytes and a copy of the name, so it never touches the
    // clip.
    m_Pending = std::async(std::launch::async, [bytes = m_Encoded, n = name()] { return Decode(*bytes, n, nullptr); });
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (!m_Encoded) return false;
    // Waits for a running load, which would otherwise put samples back after the reset.
    TakePending(true);
    m_Data.reset();
    m_Failed = false;
    return true;
}

std::shared_ptr<const AudioClipData> AudioClip::data() {
    TakePending(true);
    // m_Failed stops a clip that did not decode from being decoded and logged again on every call;
    // LoadAudioData or UnloadAudioData clears it.
    if (!m_Data && m_Encoded && !m_Failed && !IsDestroyed()) {
        std::string error;
        m_Data = Decode(*m_Encoded, name(), &error);
        if (!m_Data) {
            m_Failed = true;
            Debug::LogError("[AudioClip] " + error);
        }
    }
    return m_Data;
}

Ref<Object> AudioClip::CloneAsset() const { return Ref<Object>(std::shared_ptr<AudioClip>(new AudioClip(*this))); }

void AudioClip::OnObjectDestroyed() {
    // Collects a running load first, so that no result is left to arrive after the samples are
    // dropped.
    TakePending(true);
    m_Data.reset();
}

namespace {

Ref<Object> ImportAudioClip(const std::vector<std::uint8_t>& bytes, AssetImportContext& context) {
    std::string error;
    // The clip is named by the file's stem: "sounds/step.wav" gives "step".
    auto clip = AudioClip::LoadFromMemory(bytes, std::filesystem::path(context.path).stem().string(), &error);
    if (!clip) context.error = "Could not read " + context.path + ": " + error;
    return Ref<Object>(clip);
}

} // namespace

// Called by RegisterEngineAudio() (engine/audio/RegisterEngineAudio.cpp).
void RegisterAudioClip() {
    TypeRegistry::Register<AudioClip>();
    AssetImporters::Register("audio", &ImportAudioClip);
}

} // namespace engine
