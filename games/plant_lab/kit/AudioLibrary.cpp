// The plant lab's policy for the shared sound core, and its sound sets read from the game's scope.
#include "games/plant_lab/kit/AudioLibrary.h"

#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SoundOverScenes.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

using GamesKit::Zuduze::ZuduzePolicy;

// Sets up the game's sound player and turns set names into playable sounds. A name becomes a
// content path, the path a scoped reference, the reference a JSON text, and the shared reader
// builds the set from that text, calling back into LoadSoundClip for its clips. LoadSoundEffect
// and LoadSoundLoop add a check of the kind on top. The player and the audition take the same
// policy, so a set is auditioned under the rules it plays by in the game.
ZuduzePolicy PlantLabAudioPolicy() {
    ZuduzePolicy policy;
    policy.effectOutput = ZuduzePolicy::EffectOutput::PooledSource;
    policy.effectRotation = ZuduzePolicy::EffectRotation::WholePool;
    policy.clipChoice = ZuduzePolicy::ClipChoice::ShuffleBag;
    policy.sourceSpace = ZuduzePolicy::SourceSpace::FlatUnless3d;
    return policy;
}

// LoadSoundSet hands these limits to the reader with every set, so a change here affects all of
// the game's sets at once.
GamesKit::Zuduze::SoundSetLimits PlantLabSoundSetLimits() {
    GamesKit::Zuduze::SoundSetLimits limits;
    limits.priorityMin = 1;
    limits.priorityMax = 255;
    limits.pitchOffsetMax = 10.0f;
    limits.pitchMax = 10.0f;
    limits.volumeFactorMax = 50.0f;
    limits.fadeMin = 0.001f;
    limits.fadeMax = 10.0f;
    return limits;
}

engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host) {
    auto player = host.AddComponent<VovadiDudov>();
    // The policy and counts are written after the component is added, which is why the host should
    // still be inactive: the player must not make its sources before these values are in place.
    player->policy = PlantLabAudioPolicy();
    player->instancePolicy = GamesKit::Zuduze::SinglePolicy::DestroyEarlier; // as every single base of the game
    player->EffectSrcCount = kEffectSourceCount;
    player->LoopSrcCount = kLoopSourceCount;
    return player;
}

engine::Ref<SAEditorTestEffect> AddAudition(engine::GameObject& host) {
    auto audition = host.AddComponent<SAEditorTestEffect>();
    audition->policy = PlantLabAudioPolicy();
    return audition;
}

// The name goes in unchanged, so "ambienceSnippet1" gives "Audio/Sets/ambienceSnippet1.json".
std::string SoundSetPath(std::string_view name) { return "Audio/Sets/" + std::string(name) + ".json"; }

// Only resolves the reference and does not load or parse the set, so a true answer does not
// promise that LoadSoundSet succeeds. It suits probing for numbered sets, where the first miss is
// expected and should not log a warning.
bool HasSoundSet(std::string_view name) {
    return static_cast<bool>(VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(SoundSetPath(name)));
}

// An unresolved reference or a load that gives no request leaves the clip null, and nothing is
// logged here; the caller has to handle the null.
engine::Ref<engine::AudioClip> LoadSoundClip(std::string_view path) {
    engine::Ref<engine::AudioClip> clip;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(path)))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference))
            clip = request->assetAs<engine::AudioClip>();
    return clip;
}

engine::Ref<SABase> LoadSoundSet(std::string_view name) {
    const std::string path = SoundSetPath(name);
    std::string text, error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    // An unresolved path, a failed load, an asset that is not text and an empty file all arrive
    // here as empty text, so they share one warning and a null result.
    if (text.empty()) {
        engine::Debug::LogWarning("Sound set missing: " + path);
        return nullptr;
    }
    // The reader logs each field it refuses and each clip it does not find.
    return GamesKit::Zuduze::ReadSoundSetText(
        text, [](std::string_view clip) { return LoadSoundClip(clip); }, name, PlantLabSoundSetLimits());
}

namespace {
// Narrows a loaded set to the kind the caller needs. For example, asking LoadSoundEffect for a set
// that was read as a loop logs the wrong kind and gives null, so the caller never receives a set
// of the other type.
template <class T>
engine::Ref<T> LoadSoundSetOfKind(std::string_view name) {
    auto set = LoadSoundSet(name);
    // LoadSoundSet has already reported the problem, so no second warning is logged.
    if (!set) return nullptr;
    auto typed = set.template As<T>();
    if (!typed) engine::Debug::LogWarning("Sound set of the wrong kind: " + SoundSetPath(name));
    return typed;
}
} // namespace

engine::Ref<SAEffect> LoadSoundEffect(std::string_view name) { return LoadSoundSetOfKind<SAEffect>(name); }
engine::Ref<SALoop> LoadSoundLoop(std::string_view name) { return LoadSoundSetOfKind<SALoop>(name); }

// The first three types belong to the shared kit's namespace, so their names under this game are
// given explicitly; the game's own types are registered without one. A new hub type needs its own
// line here to be registered with the others.
void RegisterAudioLibrary() {
    engine::TypeRegistry::Register<VovadiDudov>("Gruvio.VovadiDudov");
    engine::TypeRegistry::Register<SASource>("Gruvio.SASource");
    engine::TypeRegistry::Register<SAEditorTestEffect>("Gruvio.SAEditorTestEffect");
    engine::TypeRegistry::Register<SceneAudioHub>();
    engine::TypeRegistry::Register<AudioHub>();
    engine::TypeRegistry::Register<LabAudioHub>();
    engine::TypeRegistry::Register<CloningMachineAudioHub>();
    engine::TypeRegistry::Register<CrossBreedAudioHub>();
    engine::TypeRegistry::Register<GrowLightAudioHub>();
    engine::TypeRegistry::Register<NutritionAudioHub>();
    engine::TypeRegistry::Register<WaterTankAudioHub>();
    engine::TypeRegistry::Register<ChartAudioHub>();
    engine::TypeRegistry::Register<SoundOverScenes>();
    engine::TypeRegistry::Register<AmbienceSnippetsContent>();
}

} // namespace Gruvio
