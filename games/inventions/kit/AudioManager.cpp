// The workshop's effect player: template sources in rotation over the framework's pooled players.
#include "games/inventions/kit/AudioManager.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/GamePreferences.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts {

using engine::Ref;

Ref<AudioManager> AudioManager::instance;

namespace {

// Initialising this constant is what makes the registration; nothing here reads its value. The
// callback clears the static instance, which would otherwise keep its value for as long as the
// process runs.
const bool kAudioManagerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "Tinkra: the audio manager",
                                   [] { AudioManager::instance = nullptr; });

// A carrier of positional effects: linear roll-off to the game's hearing distance.
Ref<engine::GameObject> MakeCarrier(const Ref<engine::Transform>& parent) {
    auto carrier = engine::GameObject::Create("3D audio");
    carrier->transform()->SetParent(parent, false);
    auto source = carrier->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(1.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetMaxDistance(AudioManager::k3DMaxDistance);
    return carrier;
}

} // namespace

// Takes a full path with its extension. A path without a reference, a load without a request and
// an asset that is not a clip all end in null, so callers need only one test.
Ref<engine::AudioClip> AudioManager::LoadClip(const std::string& scopedPath) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference);
    return request ? request->assetAs<engine::AudioClip>() : nullptr;
}

// The .aif spelling is tried only when .aiff gives no clip, so .aiff wins when both exist.
Ref<engine::AudioClip> AudioManager::FindClip(const std::string& clipName) {
    if (auto clip = LoadClip("Audio/" + clipName + ".aiff")) return clip;
    return LoadClip("Audio/" + clipName + ".aif");
}

void AudioManager::Awake() {
    instance = SelfRef<AudioManager>();
    // Collected before the music source is added to the same object; in the other order the
    // looping music source would join the effects' rotation and its loop setting would be copied
    // to effects.
    sources = GetComponents<engine::AudioSource>();
    if (sources.empty()) {
        for (int i = 0; i < kTemplateSources; ++i) {
            auto source = gameObjectPtr()->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
            sources.push_back(source);
        }
    }
    musicSource = gameObjectPtr()->AddComponent<engine::AudioSource>();
    musicSource->SetPlayOnAwake(false);
    musicSource->SetLoop(true);
    // musicVolume is read only here, so a later change to the field does not reach the source.
    musicSource->SetVolume(musicVolume);
    sources3D.clear();
    for (int i = 0; i < k3DSources; ++i) sources3D.push_back(MakeCarrier(transform()));
}

void AudioManager::OnDestroy() {
    // A manager that woke later may have taken the place: if A wakes, then B, destroying A must
    // leave B as the instance.
    if (instance.get() == this) instance = nullptr;
}

void AudioManager::Play(const std::string& clipName, float pitch) {
    if (instance) instance->PlayAndForget(clipName, pitch);
}

// The second argument must be a real float or bool. An int or double converts equally well to
// either, so such a call is ambiguous and does not compile; with no second argument this overload
// is the one chosen.
void AudioManager::Play(const std::string& clipName, bool music) {
    if (!instance) return;
    if (music) instance->PlayMusic(clipName);
    else instance->PlayAndForget(clipName, 1.0f);
}

void AudioManager::Play3D(const std::string& clipName, const Ref<engine::GameObject>& attachToThis) {
    if (instance) instance->PlayAndForget3D(clipName, attachToThis);
}

Ref<VumoAudio::AudioPlayer> AudioManager::PlayAndForget(const std::string& clipName, float pitch) {
    if (sources.empty()) return nullptr;
    // The index is a public field and the list may change size, so an index out of range restarts
    // at 0 instead of reading past the end.
    if (currentSource < 0 || currentSource >= static_cast<int>(sources.size())) currentSource = 0;
    auto source = sources[static_cast<size_t>(currentSource)];
    // Moves on before playing, so a turn is used up even when nothing starts. With eight sources,
    // slot 7 is followed by (7 + 1) % 8 = 0.
    currentSource = (currentSource + 1) % static_cast<int>(sources.size());
    // The pitch goes onto the template first because PlayClip copies it from there to the player.
    if (source) source->SetPitch(pitch);
    return PlayClip(clipName, source);
}

Ref<VumoAudio::AudioPlayer> AudioManager::PlayAndForget3D(const std::string& clipName,
                                                          const Ref<engine::GameObject>& attachToThis) {
    if (sources3D.empty()) return nullptr;
    if (current3DSource < 0 || current3DSource >= static_cast<int>(sources3D.size())) current3DSource = 0;
    // A reference, so that a carrier made anew below is stored back in its slot.
    auto& carrier = sources3D[static_cast<size_t>(current3DSource)];
    // A carrier goes with the object it followed when that object is destroyed: make another.
    if (!carrier) carrier = MakeCarrier(transform());
    // Without an object to follow, the carrier stays under its present parent.
    if (attachToThis) {
        carrier->transform()->SetParent(attachToThis->transform(), false);
        carrier->transform()->SetLocalPosition(engine::Vec3::zero);
    }
    current3DSource = (current3DSource + 1) % k3DSources;
    return PlayClip(clipName, carrier->GetComponent<engine::AudioSource>());
}

Ref<VumoAudio::AudioPlayer> AudioManager::PlayMusic(const std::string& clipName) {
    return PlayClip(clipName, musicSource);
}

Ref<VumoAudio::AudioPlayer> AudioManager::PlayClip(const std::string& clipName,
                                                   const Ref<engine::AudioSource>& source) {
    // Checked first, so with sound off no clip is looked up or loaded.
    if (!GamePreferences::SoundEnabled()) return nullptr;
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return nullptr;
    // Effects repeat (a wheel's ticks, footsteps): each name is looked up once per manager.
    auto& clip = m_Clips[clipName];
    // A name that finds no clip leaves a null entry, which counts as not yet looked up, so the
    // search is repeated at the next play.
    if (!clip) clip = FindClip(clipName);
    auto player = manager->Play(clip);
    if (!player) return nullptr;
    // The settings are copied as plain values once the player exists, so the template can serve
    // another effect without changing this one. Without a source the player keeps the settings it
    // came with.
    if (source) {
        auto playing = player->Source();
        playing->SetVolume(source->volume());
        playing->SetPitch(source->pitch());
        playing->SetLoop(source->loop());
    }
    return player;
}

} // namespace Tinkra::Scripts
