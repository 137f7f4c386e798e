// The decoration and attached-object template builders.
#include "games/elements_lab/creature/DecorationTemplates.h"

#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

namespace Zintra {

namespace {

// A model or material by its key: the bundle's own lookup first (a full path, a test's loader),
// then the game's scope.
template <class T>
engine::Ref<T> DecorationAsset(const nlohmann::json& params, const char* field, engine::AssetImportContext* context) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(field);
    if (it == params.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    const std::string key = it->get<std::string>();
    engine::Ref<engine::Object> found;
    if (context && context->loadDependency) found = context->loadDependency(key, engine::Type::Of<T>());
    if (!found.template As<T>()) found = ScopedAssets::Load(key, engine::Type::Of<T>());
    auto typed = found.template As<T>();
    if (!typed) engine::Debug::LogWarning("[BlobDecoration] \"" + key + "\" does not load");
    return typed;
}

template <class V>
V DecorationValue(const nlohmann::json& params, const char* field, V fallback) {
    if (!params.is_object()) return fallback;
    auto it = params.find(field);
    if (it == params.end()) return fallback;
    if constexpr (std::is_same_v<V, bool>) return it->is_boolean() ? it->get<bool>() : fallback;
    else return it->is_number() ? it->get<V>() : fallback;
}

engine::Vector3 DecorationVector(const nlohmann::json& params, const char* field) {
    engine::Vector3 v{0.0f};
    if (!params.is_object()) return v;
    auto it = params.find(field);
    if (it == params.end() || !it->is_array()) return v;
    for (size_t i = 0; i < 3 && i < it->size(); ++i)
        if ((*it)[i].is_number()) v[static_cast<int>(i)] = (*it)[i].get<float>();
    return v;
}

// The drawn part: the model and its material (each decoration tints a copy of its own).
engine::Ref<engine::GameObject> DrawnDecoration(const char* name, const nlohmann::json& params,
                                                engine::AssetImportContext* context) {
    auto root = engine::GameObject::Create(name);
    auto filter = root->AddComponent<engine::MeshFilter>();
    if (auto mesh = DecorationAsset<engine::Mesh>(params, "model", context)) filter->SetSharedMesh(mesh);
    auto renderer = root->AddComponent<engine::MeshRenderer>();
    if (auto material = DecorationAsset<engine::Material>(params, "material", context))
        renderer->SetSharedMaterial(material);
    return root;
}

} // namespace

engine::Ref<engine::GameObject> BuildOutgrowthTemplate(const nlohmann::json& params,
                                                       engine::AssetImportContext* context) {
    auto root = DrawnDecoration("BlobOutgrowth", params, context);
    engine::Ref<BlobOutgrowth> o;
    if (DecorationValue(params, "fixed", false)) o = root->AddComponent<BlobOutgrowthFixed>();
    else o = root->AddComponent<BlobOutgrowth>();
    o->FollowRotation = DecorationValue(params, "FollowRotation", o->FollowRotation);
    o->RotationRate = DecorationValue(params, "RotationRate", o->RotationRate);
    o->Sway = DecorationValue(params, "Sway", o->Sway);
    o->VelocityRotation = DecorationValue(params, "VelocityRotation", o->VelocityRotation);
    o->VelocitySoftLimit = DecorationValue(params, "VelocitySoftLimit", o->VelocitySoftLimit);
    o->Damping = DecorationValue(params, "Damping", o->Damping);
    o->MeshRotation = DecorationValue(params, "MeshRotation", o->MeshRotation);
    o->VelocityLimit = DecorationValue(params, "VelocityLimit", o->VelocityLimit);
    return root;
}

engine::Ref<engine::GameObject> BuildAttachedObjectTemplate(const nlohmann::json& params,
                                                            engine::AssetImportContext* context) {
    auto root = DrawnDecoration("AttachedObject", params, context);
    root->transform()->SetLocalPosition(DecorationVector(params, "position"));
    root->transform()->SetLocalScale(engine::Vector3(DecorationValue(params, "scale", 1.0f)));
    return root;
}

void RegisterDecorationTemplates() {
    engine::TemplateRegistry::Register(kOutgrowthTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildOutgrowthTemplate(params, &context);
                                       });
    engine::TemplateRegistry::Register(kAttachedObjectTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildAttachedObjectTemplate(params, &context);
                                       });
}

} // namespace Zintra
