// The face and voice template builders.
#include "games/elements_lab/creature/FaceTemplates.h"

#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

namespace Zintra {

namespace {

// Builds the creature's face and voice objects from template JSON, tolerating bad data: entries of
// the wrong type are skipped or replaced by a default, and a builder still returns an object. The
// face path loads a model and material through FaceAsset, instantiates them, then adds the
// optional marker and the clips' wrap modes. The voice path loads no assets; it fills a BlobVoice
// with names that its Awake later turns into keys.
constexpr const char* kVertexColourShader = "Vumo Vumo/Core/Vertex Color Opaque";

// A missing key, a value that is not a string and params that are not an object all give an empty
// string, which the callers treat as "not named".
std::string Text(const nlohmann::json& params, const char* key) {
    if (!params.is_object()) return {};
    auto it = params.find(key);
    return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The art names the face's model and material by their keys in the game's scope ("Models/...",
// "Materials/..."), which the bundle's own lookup (paths and file names) does not know: the key
// is tried there first (a full path, a test's loader), then in the game's scope.
template <class T>
engine::Ref<T> FaceAsset(const std::string& key, engine::AssetImportContext* context) {
    // An empty key is no error here; the callers decide whether to log it.
    if (key.empty()) return nullptr;
    engine::Ref<engine::Object> found;
    if (context && context->loadDependency) found = context->loadDependency(key, engine::Type::Of<T>());
    // The cast is tested rather than the pointer, so a dependency of another type counts as not
    // found and the scoped lookup still gets its turn.
    if (!found.template As<T>()) found = ScopedAssets::Load(key, engine::Type::Of<T>());
    return found.template As<T>();
}

// Falls back to a new material with the vertex colour shader. An empty path does so silently, and
// a named material that fails to load is logged first.
engine::Ref<engine::Material> FaceMaterial(const std::string& path, engine::AssetImportContext* context) {
    if (auto m = FaceAsset<engine::Material>(path, context)) return m;
    if (!path.empty()) engine::Debug::LogWarning("[BlobFace] the face material \"" + path + "\" does not load");
    return engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColourShader));
}

// The object's presence alone adds the marker: an empty "BlobFaceMetaData": {} gives one with its
// default EyeLidControl, and only a boolean replaces that default.
void AddMarker(engine::GameObject& root, const nlohmann::json& params) {
    if (!params.is_object()) return;
    auto it = params.find("BlobFaceMetaData");
    if (it == params.end() || !it->is_object()) return;
    auto meta = root.AddComponent<BlobFaceMetaData>();
    if (auto lids = it->find("EyeLidControl"); lids != it->end() && lids->is_boolean())
        meta->EyeLidControl = lids->get<bool>();
}

// Only clips listed with an object value and known to the animation are changed; others keep their
// mode. Given {"idle": {"loop": true}, "blink": {}}, idle loops and blink plays once, because a
// missing or non-boolean loop counts as false.
void SetWrapModes(engine::Animation& anim, const nlohmann::json& params) {
    if (!params.is_object()) return;
    auto clips = params.find("clips");
    if (clips == params.end() || !clips->is_object()) return;
    for (const auto& [name, value] : clips->items()) {
        auto* state = anim.GetState(name);
        if (!state || !value.is_object()) continue;
        const auto loop = value.find("loop");
        state->SetWrapMode(loop != value.end() && loop->is_boolean() && loop->get<bool>() ? engine::WrapMode::Loop
                                                                                          : engine::WrapMode::Once);
    }
}

// Keeps the usable names and warns at most once per group: ["a", 3, "b"] yields a and b with one
// warning. An absent key is a valid empty group and gives no warning.
std::vector<std::string> Group(const nlohmann::json& params, const char* key) {
    std::vector<std::string> out;
    if (!params.is_object()) return out;
    auto it = params.find(key);
    if (it == params.end()) return out;
    bool bad = !it->is_array();
    if (!bad)
        for (const auto& e : *it) {
            if (e.is_string()) out.push_back(e.get<std::string>());
            else bad = true;
        }
    if (bad) engine::Debug::LogWarning(std::string("[BlobVoice] the group \"") + key + "\" is not a list of names");
    return out;
}

} // namespace

engine::Ref<engine::GameObject> BuildFaceTemplate(const nlohmann::json& params, engine::AssetImportContext* context) {
    const std::string modelPath = Text(params, "model");
    engine::Ref<engine::GameObject> root;
    // The material is looked up only once the model is there, so a missing model is not followed
    // by a material warning as well.
    if (auto model = FaceAsset<engine::SkinnedModel>(modelPath, context))
        root = model->Instantiate(FaceMaterial(Text(params, "material"), context));
    // Covers both a model that did not load and an instantiation that gave nothing; the empty
    // object lets the steps below run without null checks.
    if (!root) {
        engine::Debug::LogError("[BlobFace] the face model \"" + modelPath + "\" does not load");
        root = engine::GameObject::Create("Face");
    }
    AddMarker(*root, params);
    if (auto anim = root->GetComponent<engine::Animation>()) {
        anim->SetPlayAutomatically(false);
        SetWrapModes(*anim, params);
    }
    return root;
}

engine::Ref<engine::GameObject> BuildVoiceTemplate(const nlohmann::json& params) {
    auto root = engine::GameObject::Create("BlobVoice");
    auto voice = root->AddComponent<BlobVoice>();
    // An absent or empty folder keeps the class's default. The voice joins folder and name with
    // nothing between them, so an authored folder must end in its slash.
    if (auto folder = Text(params, "folder"); !folder.empty()) voice->folder = folder;
    // The groups hold the names as authored at this point; the folder is put before them when the
    // voice wakes.
    voice->happy = Group(params, "happy");
    voice->hit = Group(params, "hit");
    voice->pickedUp = Group(params, "pickedUp");
    voice->anticipation = Group(params, "anticipation");
    voice->tickle = Group(params, "tickle");
    return root;
}

void RegisterFaceTemplates() {
    engine::TemplateRegistry::Register(kFaceTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildFaceTemplate(params, &context);
                                       });
    // The voice builder loads no dependencies, so the import context is dropped here.
    engine::TemplateRegistry::Register(
        kVoiceTemplateName,
        [](const nlohmann::json& params, engine::AssetImportContext&) { return BuildVoiceTemplate(params); });
}

} // namespace Zintra
