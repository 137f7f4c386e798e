// The kitchen's built content for its scenes (see the header).
#include "games/cooking/scenes/SceneArt.h"

#include "games/cooking/kit/AudioHubs.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

namespace Brasko::SceneArt {

namespace {

// Turns scoped paths into things a scene can use: model trees, mesh props, clips, sound sets and
// filled sound banks. Meshes, models and clips load straight through this template, while sound
// sets and banks are first read as JSON text and then parsed, with a lookup that fetches the clips
// they name. A failed load comes back as null, an empty string or a count of 0, so callers test
// the result instead of catching anything. The loading scene's component at the end only plays
// clips and particles already on its object.
template <class T>
engine::Ref<T> LoadAsset(std::string_view path) {
    return GamesKit::LoadScopedAsset<T>(std::string(path));
}

// A path with no reference and a load that fails both end as an empty string, which the callers
// take to mean missing. The loader's error text is not passed on.
std::string TextOfSceneArt(std::string_view path) {
    std::string error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(path)))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            return asset->bytesString();
    return {};
}

// Sound sets name their clips by path; this hands the set reader Clip as the way to resolve them.
GamesKit::Zuduze::ClipLookup Clips() {
    return [](std::string_view path) { return Clip(path); };
}

// A bank's text read as one object of sound sets by field name; `fill` takes each one read.
template <class Fill>
int FillBank(std::string_view text, std::string_view what, Fill fill) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the warning below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (text.empty() || !json.is_object()) {
        engine::Debug::LogWarning("Sound bank missing or unreadable: " + std::string(what));
        return 0;
    }
    // Counts the sets the hub accepted, not the fields read: a bank of three fields, one
    // unreadable and one unknown to the hub, returns 1.
    int filled = 0;
    for (auto it = json.begin(); it != json.end(); ++it)
        if (auto set = GamesKit::Zuduze::ReadSoundSet(it.value(), Clips(), it.key()))
            filled += fill(it.key(), set) ? 1 : 0;
    return filled;
}

} // namespace

engine::Ref<engine::Material> ModelMaterial() { return GamesKit::SceneBuilding::VertexColourMaterial(); }

// Each call makes a new Material, so changing the alpha of one leaves the others as they were.
engine::Ref<engine::Material> FadingModelMaterial() {
    return engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
}

engine::Ref<engine::GameObject> Model(const engine::Ref<engine::GameObject>& parent, const std::string& model,
                                      const std::string& name, engine::Vector3 at, float scale) {
    const std::string path = "Models/" + model + ".mesh";
    auto asset = LoadAsset<engine::SkinnedModel>(path);
    if (!asset) {
        engine::Debug::LogWarning("No model " + path + " in the kitchen's content");
        return nullptr;
    }
    auto root = asset->Instantiate(ModelMaterial());
    root->SetName(name);
    // Passing false keeps the local values when the parent changes, so `at` and `scale` are in the
    // parent's space; without a parent they are world values.
    if (parent) root->transform()->SetParent(parent->transform(), false);
    root->transform()->SetLocalPosition(at);
    root->transform()->SetLocalScale(engine::Vector3(scale));
    return root;
}

engine::Ref<engine::GameObject> Prop(const engine::Ref<engine::GameObject>& parent, const std::string& key,
                                     const std::string& name, engine::Vector3 at, float scale,
                                     engine::Ref<engine::Material> material) {
    // Loaded before the object is created, so a missing mesh leaves no empty object behind in the
    // scene.
    auto mesh = LoadAsset<engine::Mesh>(key);
    if (!mesh) {
        engine::Debug::LogWarning("No mesh " + key + " in the kitchen's content");
        return nullptr;
    }
    auto go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // Props given the same material share it, so a part that fades needs one of its own from
    // FadingModelMaterial.
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material ? material : ModelMaterial());
    return go;
}

// A null model, a tree without an Animation on its root and an unknown clip all give false, so the
// result of Model can be passed in unchecked.
bool PlayLoop(const engine::Ref<engine::GameObject>& model, const std::string& clip) {
    auto clips = model ? model->GetComponent<engine::Animation>() : nullptr;
    auto* state = clips ? clips->GetState(clip) : nullptr;
    if (!state) return false;
    // The wrap mode is set on this model's state before playing, so the clip repeats whatever mode
    // it came with.
    state->SetWrapMode(engine::WrapMode::Loop);
    return clips->Play(clip);
}

engine::Ref<engine::AudioClip> Clip(std::string_view path) { return LoadAsset<engine::AudioClip>(path); }

engine::Ref<SABase> SoundSet(std::string_view path) {
    const std::string text = TextOfSceneArt(path);
    if (text.empty()) {
        engine::Debug::LogWarning("Sound set missing: " + std::string(path));
        return nullptr;
    }
    return GamesKit::Zuduze::ReadSoundSetText(text, Clips(), path);
}

// Narrows SoundSet's result: a set that reads well but is of another kind also comes back null,
// with a warning.
engine::Ref<SAEffect> Effect(std::string_view path) {
    auto effect = SoundSet(path).As<SAEffect>();
    if (!effect) engine::Debug::LogWarning("No sound effect at " + std::string(path));
    return effect;
}

int FillSelectionHub(SelectionAudioHub& hub) {
    constexpr std::string_view path = "Audio/SelectionAudioHub.json";
    return FillSelectionHubText(hub, TextOfSceneArt(path), path);
}

// The hub is captured by reference, which holds because FillBank calls the lambda only while it
// runs.
int FillSelectionHubText(SelectionAudioHub& hub, std::string_view text, std::string_view what) {
    return FillBank(text, what, [&hub](const std::string& field, const engine::Ref<SABase>& set) {
        // Picks the address of the hub's member for this field, or null for a name not listed; a
        // new button needs its own line here to be filled.
        engine::Ref<SAEffect>* slot = field == "PlayButton"              ? &hub.PlayButton
                                      : field == "CharacterSelectButton" ? &hub.CharacterSelectButton
                                      : field == "BackButton"            ? &hub.BackButton
                                      : field == "DownButton"            ? &hub.DownButton
                                      : field == "ReleaseButton"         ? &hub.ReleaseButton
                                                                         : nullptr;
        // The set arrives as the base type, so a known field holding another kind of set is
        // refused too, and the member keeps what it had.
        auto effect = set.As<SAEffect>();
        if (!slot || !effect) {
            engine::Debug::LogWarning("The selection bank has no effect named " + field);
            return false;
        }
        *slot = effect;
        return true;
    });
}

int FillGameHub(GameAudioHub& hub) {
    constexpr std::string_view path = "Audio/GameAudioHub.json";
    return FillGameHubText(hub, TextOfSceneArt(path), path);
}

// Here the hub matches names to its own fields through SetSound, whose answer decides whether the
// set is counted.
int FillGameHubText(GameAudioHub& hub, std::string_view text, std::string_view what) {
    return FillBank(text, what, [&hub](const std::string& field, const engine::Ref<SABase>& set) {
        return hub.SetSound(field, set);
    });
}

} // namespace Brasko::SceneArt

namespace Brasko {

void LoaderParticles::Start() {
    auto clips = GetComponent<engine::Animation>();
    // Both clips must be there or neither is played; the pepper falls in either case.
    if (clips && clips->GetClip("Appear") && clips->GetState("Loading")) {
        // Only "Loading" is made to loop. "Appear" has to come to an end, since the queued clip
        // waits for it.
        clips->GetState("Loading")->SetWrapMode(engine::WrapMode::Loop);
        clips->Play("Appear");
        clips->PlayQueued("Loading");
    }
    Pepper();
}

// Does nothing until a particle system has been linked.
void LoaderParticles::Pepper() {
    if (pepperPS) pepperPS->Play();
}

} // namespace Brasko
