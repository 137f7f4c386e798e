// Reading template parameters (see the header).
#include "games/elements_lab/kit/TemplateParams.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Zintra::TemplateParams {

namespace {

// Reads template parameters so that a missing field or a value of the wrong kind gives a default
// instead of an exception. Field does the lookup and returns null when there is nothing to read;
// the readers then check the value's kind before converting it. DrawnRoot uses the header's Asset
// to build an object with a mesh and a material.
const nlohmann::json* Field(const nlohmann::json& params, const char* field) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(field);
    // Points into `params`, so it is valid only while that document lives unchanged.
    return it == params.end() ? nullptr : &*it;
}

} // namespace

float Number(const nlohmann::json& params, const char* field, float fallback) {
    const auto* v = Field(params, field);
    return v && v->is_number() ? v->get<float>() : fallback;
}

bool Flag(const nlohmann::json& params, const char* field, bool fallback) {
    const auto* v = Field(params, field);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

int32_t Bits(const nlohmann::json& params, const char* field, int32_t fallback) {
    const auto* v = Field(params, field);
    // The parser stores 3 as an integer but 3.0 as a float, so 3.0 falls back too.
    return v && v->is_number_integer() ? v->get<int32_t>() : fallback;
}

engine::Vector3 Vector(const nlohmann::json& params, const char* field) {
    engine::Vector3 out{0.0f};
    const auto* v = Field(params, field);
    if (!v || !v->is_array()) return out;
    // For example [1, "x", 3, 4] gives (1, 0, 3).
    for (size_t i = 0; i < 3 && i < v->size(); ++i)
        if ((*v)[i].is_number()) out[static_cast<int>(i)] = (*v)[i].get<float>();
    return out;
}

engine::Color Colour(const nlohmann::json& params, const char* field, engine::Color fallback) {
    const auto* v = Field(params, field);
    if (!v || !v->is_array() || v->size() < 3) return fallback;
    // Starting from the fallback lets a three-part array keep its alpha: [1, 0, 0] over a fallback
    // alpha of 0.5 gives (1, 0, 0, 0.5).
    float c[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
    for (size_t i = 0; i < 4 && i < v->size(); ++i)
        if ((*v)[i].is_number()) c[i] = (*v)[i].get<float>();
    return {c[0], c[1], c[2], c[3]};
}

engine::Ref<engine::GameObject> DrawnRoot(const char* name, const nlohmann::json& params,
                                          engine::AssetImportContext* context, const char* tag) {
    auto root = engine::GameObject::Create(name);
    auto filter = root->AddComponent<engine::MeshFilter>();
    if (auto mesh = Asset<engine::Mesh>(params, "model", context, tag)) filter->SetSharedMesh(mesh);
    auto renderer = root->AddComponent<engine::MeshRenderer>();
    if (auto material = Asset<engine::Material>(params, "material", context, tag))
        renderer->SetSharedMaterial(material);
    return root;
}

} // namespace Zintra::TemplateParams
