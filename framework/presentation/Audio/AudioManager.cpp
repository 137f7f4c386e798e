// The audio manager: the singleton, the player pool and master volume fades.
#include "framework/presentation/Audio/AudioManager.h"

#include "framework/presentation/Audio/AudioManagerSettings.h"
#include "framework/presentation/Audio/internal/RunFadeVolume.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

namespace VumoAudio {

using engine::Ref;

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterAudioManager() {
    // Running after the scene load lets Instance() find a manager placed in the first scene before
    // it would create one.
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad,
                                        &AudioManager::InitializeOnLoad, "VumoAudio.AudioManager.InitializeOnLoad");
}

Ref<AudioManager> AudioManager::Instance() {
    // Checked first, so a call during shutdown neither searches for a manager nor creates a new
    // object.
    if (s_State == AudioManagerState::Quit) return nullptr;
    if (!s_Instance) s_Instance = engine::Object::FindObjectOfType<AudioManager>();
    if (!s_Instance) {
        auto go = engine::GameObject::Create("AudioManager");
        auto manager = go->AddComponent<AudioManager>();
        s_Instance = manager;
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Instance;
}

void AudioManager::InitializeOnLoad() { Instance(); }

// Clearing s_State also undoes Quit, which would otherwise keep Instance() at null. The settings
// go too, since Awake() reads them through a cache of their own.
void AudioManager::ResetForTesting() {
    s_State = AudioManagerState::Unknown;
    s_Instance = nullptr;
    AudioManagerSettings::ResetForTesting();
}

void AudioManager::Awake() {
    // The first manager serves; one placed in a scene later removes itself.
    if (s_Instance && s_Instance.get() != this) {
        // Returning here keeps the extra manager from taking over s_Instance or adding a listener
        // of its own.
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = SelfRef<AudioManager>();
    if (!GetComponent<engine::AudioListener>() && AudioManagerSettings::Instance()->ShouldCreateAudioListener()) {
        gameObjectPtr()->AddComponent<engine::AudioListener>();
    }
}

void AudioManager::OnApplicationQuit() { s_State = AudioManagerState::Quit; }

// Made on first use. The pool object is inactive, so the players under it are inactive in the
// hierarchy, where AudioPlayer::FadeVolume() ignores them, until ParentAudioPlayer() moves them
// out.
Ref<engine::Transform> AudioManager::AudioPlayerPool() {
    if (m_AudioPlayerPool) return m_AudioPlayerPool;
    if (!m_Transform) m_Transform = transform();
    auto go = engine::GameObject::Create("AudioPlayerPool");
    go->SetActive(false);
    m_AudioPlayerPool = go->transform();
    m_AudioPlayerPool->SetParent(m_Transform, false);
    m_AudioPlayerPool->SetLocalPosition(engine::Vec3::zero);
    m_AudioPlayerPool->SetLocalRotation(engine::Quat::identity);
    m_AudioPlayerPool->SetLocalScale(engine::Vec3::one);
    return m_AudioPlayerPool;
}

// Only looks: the player stays the pool's first child until it is reparented, so two calls in a
// row return the same one. Play() reparents it at once.
Ref<AudioPlayer> AudioManager::FindAudioPlayer() {
    auto pool = AudioPlayerPool();
    if (pool->childCount() == 0) return nullptr;
    return pool->GetChild(0)->GetComponent<AudioPlayer>();
}

Ref<AudioPlayer> AudioManager::CreateAudioPlayer() {
    auto go = engine::GameObject::Create("AudioPlayer");
    auto player = go->AddComponent<AudioPlayer>();
    player->Source();
    ParentAudioPlayer(player, AudioPlayerPool());
    return player;
}

// A null parent means the manager itself. The local pose is reset so that the player sits exactly
// at its new parent, with no offset left from the last one.
void AudioManager::ParentAudioPlayer(const Ref<AudioPlayer>& player, const Ref<engine::Transform>& parent) {
    if (!player) return;
    if (!m_Transform) m_Transform = transform();
    auto t = player->transform();
    t->SetParent(parent ? parent : m_Transform, false);
    t->SetLocalPosition(engine::Vec3::zero);
    t->SetLocalRotation(engine::Quat::identity);
    t->SetLocalScale(engine::Vec3::one);
}

Ref<AudioPlayer> AudioManager::Play(const Ref<engine::AudioClip>& clip) { return Play(clip, nullptr); }

Ref<AudioPlayer> AudioManager::Play(const Ref<engine::AudioClip>& clip, const Ref<engine::Transform>& parent) {
    if (!clip) return nullptr;
    Ref<AudioPlayer> player = FindAudioPlayer();
    if (!player) player = CreateAudioPlayer();
    // Moves the player out of the inactive pool before its source is started.
    ParentAudioPlayer(player, parent);
    auto source = player->Source();
    source->SetClip(clip);
    source->SetTime(0.0f);
    player->Play();
    return player;
}

// Here the source's own object is moved: under the parent, or under the manager when that is null,
// with its local pose reset. A second call on the same source reuses the AudioPlayer added by the
// first.
Ref<AudioPlayer> AudioManager::Play(const Ref<engine::AudioSource>& source, const Ref<engine::Transform>& parent) {
    if (!source || !source->clip()) return nullptr;
    Ref<AudioPlayer> player = source->GetComponent<AudioPlayer>();
    if (!player) player = source->gameObjectPtr()->AddComponent<AudioPlayer>();
    ParentAudioPlayer(player, parent);
    // Makes Cleanup() leave the object alone when the sound ends, so the source keeps its clip and
    // settings.
    player->DontPool = true;
    player->Play();
    return player;
}

void AudioManager::PoolAudioPlayer(const Ref<AudioPlayer>& player) {
    if (!player) return;
    player->ResetAudioSource();
    ParentAudioPlayer(player, AudioPlayerPool());
}

float AudioManager::Volume() const { return engine::AudioListener::volume(); }

void AudioManager::SetVolume(float volume) { engine::AudioListener::SetVolume(volume); }

void AudioManager::FadeVolume(float from, float to, float duration, AudioPlayer::Delegate completionDelegate) {
    // Only a negative start means the current volume; 0 is a real start. With the master at 0.6,
    // FadeOut() passes -1 and so fades from 0.6 to 0, while FadeIn() starts from 0.
    VolumeFadeParameters parameters{std::move(completionDelegate), duration, from < 0.0f ? Volume() : from, to};
    StopCoroutine(internal::kFadeRoutineName);
    StartCoroutine(internal::kFadeRoutineName,
                   internal::RunFadeVolume(
                       std::move(parameters), [](float v) { engine::AudioListener::SetVolume(v); }, nullptr));
}

void AudioManager::FadeIn(float duration) { FadeVolume(0.0f, 1.0f, duration, nullptr); }

void AudioManager::FadeOut() { FadeVolume(-1.0f, 0.0f, 0.5f, nullptr); }

} // namespace VumoAudio

namespace {
// The initializer registers the reset while the program's statics are set up, so no start-up code
// has to call it.
const bool kAudioManagerReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: audio manager",
                                   [] { VumoAudio::AudioManager::ResetForTesting(); });
} // namespace
