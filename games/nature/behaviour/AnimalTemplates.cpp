// The animals' template objects, built from their assets.
//
// [SECTION] Sources
// [SECTION] Parts of a template
// [SECTION] Building
// [SECTION] The visit's templates
#include "games/nature/behaviour/AnimalTemplates.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Statics.h"
#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/AnimationSoundFx.h"
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/Bones.h"
#include "games/nature/behaviour/FlyerBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/behaviour/WolfBehaviour.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/AnimalShaders.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/SceneComponents.h"

#include "games/kit/scene/ScopedAsset.h"
#include "games/kit/sound/AnimalAudioHub.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Feldra::Runtime::Nature {

using nlohmann::json;

namespace {

// [SECTION] Sources --------------------------------------------------------------------------------

// The text of a scoped asset, trying the extensions the content build may give it.
bool LoadAnimalText(const std::string& path, std::string& text) {
    // A candidate that is missing, is not a text asset or is empty falls through to the next
    // extension, so true always comes with non-empty text. After false the caller's string may
    // still hold what it held before.
    for (const char* ext : {"", ".asset", ".json"}) {
        std::string error;
        if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path + ext))
            if (auto asset = VumoCore::Resources::LoadLinkedAsset(reference->Guid(),
                                                                  engine::Type::Of<engine::TextAsset>(), error)
                                 .As<engine::TextAsset>()) {
                text = asset->bytesString();
                if (!text.empty()) return true;
            }
    }
    return false;
}

// [SECTION] Parts of a template --------------------------------------------------------------------

// The bones each body part's scale applier scales, by the rig's names; a part whose bones the
// model lacks (a bird's ears) has no applier.
struct ScaleBones {
    TransformType type;
    // The part's name inside the asset's ScaleBones object, such as "Ears".
    const char* key;
    std::vector<std::string> bones;
};

// Returns a fresh list on each call, because AddScaleAppliers lets the asset overwrite the bone
// names in it. The legs entry lists names for both four-legged and two-legged rigs; whichever a
// model lacks are skipped without a problem, so one table serves both.
std::vector<ScaleBones> DefaultScaleBones() {
    return {{TransformType::Overall, "Overall", {"Body"}},
            {TransformType::Head, "Head", {"Head"}},
            {TransformType::Legs, "Legs", {"LegFL", "LegFR", "LegBL", "LegBR", "LegL", "LegR"}},
            {TransformType::Ears, "Ears", {"EarL", "EarR"}},
            {TransformType::Tail, "Tail", {"Tail"}},
            {TransformType::Neck, "Neck", {"Neck"}}};
}

// Searches depth first, testing the starting transform before its children, and returns the first
// match. When two bones share a name, the one met earlier in child order wins and the other is
// never scaled.
engine::Ref<engine::Transform> FindNamed(const engine::Ref<engine::Transform>& at, const std::string& name) {
    if (!at) return nullptr;
    if (auto go = at->gameObject(); go && go->name() == name) return at;
    for (int i = 0; i < at->childCount(); ++i)
        if (auto found = FindNamed(at->GetChild(i), name)) return found;
    return nullptr;
}

// The scale appliers of one model: the defaults, or the bones the "bones" section's "ScaleBones"
// names for a part ({"Head": ["Head", "Jaw"]}).
void AddScaleAppliers(const engine::Ref<engine::GameObject>& model, const json& bones,
                      std::vector<std::string>& problems) {
    std::vector<ScaleBones> parts = DefaultScaleBones();
    // Points into the caller's JSON instead of copying it; null means that the default bone names
    // apply to all parts.
    const json* named = bones.is_object() && bones.contains("ScaleBones") ? &bones["ScaleBones"] : nullptr;
    if (named && !named->is_object()) {
        problems.push_back("bones: ScaleBones is not an object; the defaults are kept");
        named = nullptr;
    }
    for (auto& part : parts) {
        // Only names the asset wrote itself are reported when missing. For example, {"Ears":
        // ["EarL", "Horn"]} on a model with just EarL reports Horn and still makes an applier for
        // EarL, whereas a default name that is absent passes silently.
        const bool authored = named && AnimalSettings::ReadStrings(*named, part.key, part.bones, problems);
        std::vector<engine::Ref<engine::Transform>> found;
        for (const std::string& name : part.bones) {
            if (auto bone = FindNamed(model->transform(), name)) found.push_back(bone);
            else if (authored)
                problems.push_back("bones: ScaleBones " + std::string(part.key) + ": no bone \"" + name + "\"");
        }
        if (found.empty()) continue;
        auto applier = model->AddComponent<TransformScaleRandomizer>();
        applier->type = part.type;
        applier->Transforms = std::move(found);
    }
}

// What AddModel made for one view. All the references are null when the view has no model, so
// Build tests them before writing through them.
struct ModelParts {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    engine::Ref<engine::Animation> clips;
    engine::Ref<Nature::Bones> bones;
    engine::Ref<AnimationSoundFx> soundFx;
};

// One view's model under the root: the model's tree named for its view, with its bones and clip sounds.
// The model the asset names under `key`; null (and a problem) when it names none or a missing one.
engine::Ref<engine::SkinnedModel> FindModel(const json& asset, const char* key, const char* objectName,
                                            const AnimalTemplateSources& sources, std::vector<std::string>& problems) {
    std::string path;
    if (!AnimalSettings::ReadString(asset, key, path, problems)) {
        problems.push_back(std::string(key) + ": missing; the template has no " + objectName);
        return nullptr;
    }
    // A source without a model loader counts as a model not found, so a caller may leave the
    // function unset and still get a template with the problem noted.
    auto model = sources.Model ? sources.Model(path) : nullptr;
    if (!model) problems.push_back(std::string(key) + ": no model \"" + path + "\"; the template has no " + objectName);
    return model;
}

// Instantiates one view's model under the root and adds its components. A null model gives empty
// parts and no further problem, since FindModel has already reported the cause, and Build carries
// on with whatever the other view has.
ModelParts AddModel(const engine::Ref<engine::GameObject>& root, const json& asset,
                    const engine::Ref<engine::SkinnedModel>& model, const char* objectName,
                    const AnimalTemplateSources& sources, std::vector<std::string>& problems) {
    ModelParts parts;
    if (!model) return parts;
    engine::Ref<engine::Material> material = sources.Material;
    // The fallback registers the shaders before looking one up by name, so the lookup does not
    // depend on RegisterAnimalTemplateTypes having run first.
    if (!material) {
        RegisterAnimalShaders();
        material = engine::MakeRef<engine::Material>(engine::Shader::Find(kAnimalShader));
    }
    // The model gets its own copy of the material, so a change made to one view's material reaches
    // neither the other view nor the material the sources supplied.
    parts.object = model->Instantiate(engine::MakeRef<engine::Material>(*material));
    parts.object->SetName(objectName);
    parts.object->transform()->SetParent(root->transform(), false);
    parts.renderer = parts.object->GetComponent<engine::SkinnedMeshRenderer>();
    parts.clips = parts.object->GetComponent<engine::Animation>();
    // The animal's behaviour chooses its clips; none starts by itself.
    if (parts.clips) parts.clips->SetPlayAutomatically(false);
    // Named rather than written inline because bones below is a reference: both choices are
    // existing objects, so nothing is copied, and this one has to live as long as bones is used.
    const json empty = json::object();
    const json& bones = asset.contains("bones") ? asset["bones"] : empty;
    parts.bones = parts.object->AddComponent<Nature::Bones>();
    parts.bones->ReadSettings(bones, problems);
    parts.bones->meshRenderer = parts.renderer;
    parts.soundFx = parts.object->AddComponent<AnimationSoundFx>();
    parts.soundFx->ReadSettings(asset.contains("soundFx") ? asset["soundFx"] : empty, problems);
    AddScaleAppliers(parts.object, bones, problems);
    return parts;
}

// Every name other than the three tested gives the terrestrial behaviour. A new entry in
// kBehaviourNames therefore needs a branch here too, or it would pass the check in Build and
// silently become a ground animal.
engine::Ref<AnimalBehaviour> AddBehaviour(const engine::Ref<engine::GameObject>& root, const std::string& name) {
    if (name == "Flyer") return root->AddComponent<FlyerBehaviour>();
    if (name == "Wolf") return root->AddComponent<WolfBehaviour>();
    if (name == "Beaver") return root->AddComponent<BeaverBehaviour>();
    return root->AddComponent<TerrestrialBehaviour>();
}

// The asset's section of that name, or an empty object.
const json& Section(const json& asset, const char* key) {
    // Static because the function returns a reference, which must outlive the call. When the key
    // exists, the result refers into the asset itself and is valid only as long as that is. The
    // section's type is not checked here.
    static const json empty = json::object();
    auto it = asset.find(key);
    return it == asset.end() ? empty : *it;
}

// [SECTION] The visit's templates ------------------------------------------------------------------

std::map<std::string, engine::Ref<engine::GameObject>>& Made() {
    // A local static is built on first use, so the map does not depend on the order in which
    // static objects of different source files are initialised. Get fills it under the asset name
    // and Unload empties it.
    static std::map<std::string, engine::Ref<engine::GameObject>> made;
    return made;
}

// The constant exists for its side effect: initialising it registers the unloading with the
// process state. The map is not touched until the registered function runs.
const bool kMadeReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "behaviour: the animal templates", [] { AnimalTemplates::Unload(); });

} // namespace

void RegisterAnimalTemplateTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<AnimalGameObject>();
    TypeRegistry::Register<AnimalFade>();
    TypeRegistry::Register<Nature::Bones>();
    TypeRegistry::Register<AnimationSoundFx>();
    // Also called from AddModel for each model built without a supplied material, so it has to
    // tolerate being called repeatedly.
    RegisterAnimalShaders();
    AnimationSoundFx::RegisterEvents();
}

// Leaves Material unset, so AddModel creates the animal material itself. The loaders answer null
// on failure without reporting anything; Build turns that null into a problem that names the path.
AnimalTemplateSources AnimalTemplateSources::GameContent() {
    AnimalTemplateSources s;
    s.Model = [](const std::string& path) -> engine::Ref<engine::SkinnedModel> {
        // The path with the mesh extension is tried before the bare one, so "animals/hare" looks
        // for "animals/hare.mesh" first. Textures go the other way round, bare path first.
        for (const char* ext : {".mesh", ""})
            if (auto model = GamesKit::LoadScopedAsset<engine::SkinnedModel>(path + ext)) return model;
        return nullptr;
    };
    s.Texture = [](const std::string& path) -> engine::Ref<engine::Texture> {
        for (const char* ext : {"", ".png"})
            if (auto texture = GamesKit::LoadScopedAsset<engine::Texture2D>(path + ext)) return texture;
        return nullptr;
    };
    s.AudioHub = [](const std::string& path) -> engine::Ref<GamesKit::Zuduze::AnimalAudioHub> {
        std::string text;
        if (!LoadAnimalText(path, text)) return nullptr;
        // With exceptions switched off, malformed text yields a discarded value instead of
        // throwing. The caller then gets null, which Build reports as a missing sound set.
        json j = json::parse(text, nullptr, false);
        if (j.is_discarded()) return nullptr;
        return GamesKit::Zuduze::ReadAnimalAudioHub(
            j, [](std::string_view clip) { return AudioHub::LoadClip(clip); }, path);
    };
    return s;
}

// [SECTION] Building -------------------------------------------------------------------------------

engine::Ref<engine::GameObject> AnimalTemplates::Build(const json& asset, const AnimalTemplateSources& sources,
                                                       std::vector<std::string>& problems) {
    // The one condition that refuses a template. Later faults are added to problems and replaced
    // by a default or left out, so a non-null result does not mean that problems is empty.
    if (!asset.is_object()) {
        problems.push_back("the asset is not a JSON object");
        return nullptr;
    }
    Feldra::AnimalCategory kind = Feldra::AnimalCategory::Hare;
    std::string kindName;
    if (AnimalSettings::ReadString(asset, "AnimalCategory", kindName, problems)) {
        bool found = false;
        // Matches the text against the printed name of each kind, so the spelling must be exact.
        // "Wolf" selects the wolf kind and its default behaviour below; "wolf" is reported and
        // leaves Hare, which leads to "Terrestrial".
        for (int i = 0; i < kAnimalCategoryCount; ++i)
            if (kindName == ToString(static_cast<Feldra::AnimalCategory>(i))) {
                kind = static_cast<Feldra::AnimalCategory>(i);
                found = true;
            }
        if (!found) problems.push_back("AnimalCategory: \"" + kindName + "\" names no kind; Hare is kept");
    } else {
        problems.push_back("AnimalCategory: missing; Hare is kept");
    }

    // The kind only supplies the default. A recognised "behaviour" entry in the asset replaces it
    // without changing the kind, and an unrecognised one is reported while this choice stands.
    std::string behaviourName = kind == Feldra::AnimalCategory::Bird     ? "Flyer"
                                : kind == Feldra::AnimalCategory::Beaver ? "Beaver"
                                : kind == Feldra::AnimalCategory::Wolf   ? "Wolf"
                                                                         : "Terrestrial";
    std::string named;
    if (AnimalSettings::ReadString(asset, "behaviour", named, problems)) {
        bool known = false;
        for (const char* n : kBehaviourNames) known = known || named == n;
        if (known) behaviourName = named;
        else problems.push_back("behaviour: \"" + named + "\" is no behaviour; " + behaviourName + " is kept");
    }

    // The parts the asset names, loaded before the template is made.
    auto zoomModel = FindModel(asset, "model", "ZoomModel", sources, problems);
    auto lodModel = FindModel(asset, "lodModel", "OverviewModel", sources, problems);
    std::vector<std::pair<const char*, engine::Ref<engine::Texture>>> looks;
    const json& lookSection = Section(asset, "look");
    for (const char* key : {"PolarTexture", "VariantTexture"}) {
        std::string path;
        engine::Ref<engine::Texture> texture;
        // An empty path means the look has no such texture and is not a problem; a path that
        // cannot be loaded is.
        if (AnimalSettings::ReadString(lookSection, key, path, problems) && !path.empty()) {
            texture = sources.Texture ? sources.Texture(path) : nullptr;
            if (!texture) problems.push_back(std::string(key) + ": no texture \"" + path + "\"; that look is left out");
        }
        // Added even when the texture is null, so that the entries keep the order of the keys:
        // index 0 is the polar texture and index 1 the variant, as the assignments further down
        // rely on.
        looks.emplace_back(key, texture);
    }
    std::string hubPath;
    engine::Ref<GamesKit::Zuduze::AnimalAudioHub> hub;
    if (AnimalSettings::ReadString(lookSection, "AnimalAudioHub", hubPath, problems)) {
        hub = sources.AudioHub ? sources.AudioHub(hubPath) : nullptr;
        if (!hub) problems.push_back("AnimalAudioHub: no sound set \"" + hubPath + "\"; the animal is silent");
    }

    // Built as a template (never woken, in no scene) also outside a template load.
    engine::TemplateScope scope;
    auto root = engine::GameObject::Create(ToString(kind));
    root->SetTag(ToString(kind)); // each copy carries its kind's name as its tag too
    auto look = root->AddComponent<AnimalGameObject>();
    look->AnimalCategory = kind;
    auto behaviour = AddBehaviour(root, behaviourName);
    auto movement = root->AddComponent<Movement>();
    auto fade = root->AddComponent<AnimalFade>();
    // The fade and the look now refer to each other. Release has both drop their links before the
    // template is destroyed.
    fade->animalGameObject = look;
    look->AnimalFade = fade;

    ModelParts zoom = AddModel(root, asset, zoomModel, "ZoomModel", sources, problems);
    ModelParts lod = AddModel(root, asset, lodModel, "OverviewModel", sources, problems);
    look->AnimalGO = zoom.object;
    look->LODAnimalGO = lod.object;
    look->Bones = zoom.bones;
    look->LODBones = lod.bones;
    look->ActiveBones = lod.bones;
    look->AnimalRender = zoom.renderer;
    look->LODAnimalRender = lod.renderer;
    // Goes through pointers so that both views get the same wiring. The checks matter because a
    // view without a model left its parts null.
    for (ModelParts* parts : {&zoom, &lod}) {
        if (parts->bones) {
            parts->bones->behaviour = behaviour;
            parts->bones->movement = movement;
        }
        if (parts->soundFx) {
            parts->soundFx->behaviour = behaviour;
            parts->soundFx->animalGameObject = look;
        }
        // Both models start hidden; the animal shows the one of the current view when it starts.
        if (parts->object) parts->object->SetActive(false);
    }

    // The settings are read first, so the textures and sound set loaded above stand whatever the
    // section put into those fields.
    look->ReadSettings(lookSection, problems);
    look->PolarTexture = looks[0].second;
    look->VariantTexture = looks[1].second;
    look->AnimalAudioHub = hub;

    movement->ReadSettings(Section(asset, "movement"), problems);
    behaviour->AnimationComponent = zoom.clips;
    behaviour->LODAnimationComponent = lod.clips;
    behaviour->movement = movement;
    behaviour->animalGameObject = look;
    behaviour->ReadSettings(Section(asset, "animal"), problems);
    // The casts test the object that was made, not its name, and they do not exclude each other: a
    // class derived from another one tested here reads both sections. A section for some other
    // behaviour is ignored without a problem.
    if (auto* flyer = dynamic_cast<FlyerBehaviour*>(behaviour.get()))
        flyer->ReadFlyerSettings(Section(asset, "flyer"), problems);
    if (auto* ground = dynamic_cast<TerrestrialBehaviour*>(behaviour.get()))
        ground->ReadTerrestrialSettings(Section(asset, "terrestrial"), problems);
    if (auto* beaver = dynamic_cast<BeaverBehaviour*>(behaviour.get()))
        beaver->ReadBeaverSettings(Section(asset, "beaver"), problems);
    return root;
}

// Reports malformed text as a problem instead of throwing. Text that parses but is not an object,
// such as "[1]", gets past this check and is refused by Build.
engine::Ref<engine::GameObject> AnimalTemplates::BuildText(const std::string& text,
                                                           const AnimalTemplateSources& sources,
                                                           std::vector<std::string>& problems) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problems.push_back("not well-formed JSON");
        return nullptr;
    }
    return Build(j, sources, problems);
}

engine::Ref<engine::GameObject> AnimalTemplates::Get(const std::string& name) {
    auto& made = Made();
    // A stored entry counts only while its reference still tests true; otherwise the template is
    // built again and replaces it.
    if (auto it = made.find(name); it != made.end() && it->second) return it->second;
    std::string text;
    std::vector<std::string> problems;
    engine::Ref<engine::GameObject> made1;
    // An asset whose text is empty is also reported as missing, because LoadAnimalText returns
    // false for it.
    if (LoadAnimalText(name, text)) made1 = BuildText(text, AnimalTemplateSources::GameContent(), problems);
    else problems.push_back("missing");
    for (const std::string& problem : problems) engine::Debug::LogWarning("[Animals] " + name + ": " + problem);
    // Failures are not stored, so the next request for the same name loads the asset and logs its
    // problems again. A template built with problems is stored, and its warnings appear once.
    if (made1) made[name] = made1;
    return made1;
}

void AnimalTemplates::Unload() {
    // Taken out first: a release never finds the map half cleared.
    auto made = std::move(Made());
    // A moved-from map is valid but its contents are unspecified, so clearing it makes sure that
    // it is empty.
    Made().clear();
    for (auto& [name, animal] : made) Release(animal);
}

// Makes the parts let go of one another before destroying the object, because the wiring done in
// Build runs in circles, for instance from the behaviour to the look and from the bones back to
// the behaviour.
void AnimalTemplates::Release(const engine::Ref<engine::GameObject>& animalTemplate) {
    if (animalTemplate.IsNull()) return;
    // The argument asks for parts on inactive objects too. Build leaves both models inactive, so
    // without it their bones and clip sounds would be passed over.
    for (const auto& part : animalTemplate->GetComponentsInChildren<engine::Component>(true)) {
        // Each component takes the first branch that fits. A new component type that holds links
        // to other parts needs a branch of its own here.
        if (auto* look = dynamic_cast<AnimalGameObject*>(part.get())) look->ReleaseLinks();
        else if (auto* behaviour = dynamic_cast<AnimalBehaviour*>(part.get())) behaviour->ReleaseLinks();
        else if (auto* movement = dynamic_cast<Movement*>(part.get())) movement->ReleaseLinks();
        else if (auto* fade = dynamic_cast<AnimalFade*>(part.get())) fade->ReleaseLinks();
        else if (auto* bones = dynamic_cast<Nature::Bones*>(part.get())) bones->ReleaseLinks();
        else if (auto* soundFx = dynamic_cast<AnimationSoundFx*>(part.get())) soundFx->ReleaseLinks();
    }
    if (animalTemplate) engine::Object::DestroyImmediate(animalTemplate);
}

} // namespace Feldra::Runtime::Nature
