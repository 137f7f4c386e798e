// The decoration and attached-object template builders.
#include "games/elements_lab/creature/DecorationTemplates.h"

#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/kit/TemplateParams.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace Zintra {

namespace {

// Turns template JSON into decoration objects of two kinds: outgrowths, which carry a component
// that moves them along the outline, and attached objects, which have only a place and a size.
// Both start from the same drawn root and differ in what is put on it afterwards.
// RegisterDecorationTemplates has to run before the template registry can resolve either name.
constexpr const char* kDecorationLog = "BlobDecoration";

// The type of the fallback picks the reader: false leads to Flag, 1.0f to Number. A fallback must
// therefore have exactly the field's type, since an integer literal would make the result an
// integer too.
template <class V>
V DecorationValue(const nlohmann::json& params, const char* field, V fallback) {
    if constexpr (std::is_same_v<V, bool>) return TemplateParams::Flag(params, field, fallback);
    else return TemplateParams::Number(params, field, fallback);
}

// The drawn part: the model and its material (each decoration tints a copy of its own).
engine::Ref<engine::GameObject> DrawnDecoration(const char* name, const nlohmann::json& params,
                                                engine::AssetImportContext* context) {
    return TemplateParams::DrawnRoot(name, params, context, kDecorationLog);
}

} // namespace

engine::Ref<engine::GameObject> BuildOutgrowthTemplate(const nlohmann::json& params,
                                                       engine::AssetImportContext* context) {
    auto root = DrawnDecoration("BlobOutgrowth", params, context);
    engine::Ref<BlobOutgrowth> o;
    // The kind is settled here, because the component's type cannot change later. Both kinds are
    // held through the base class, whose fields take all the values below, so one list of
    // assignments serves both.
    if (DecorationValue(params, "fixed", false)) o = root->AddComponent<BlobOutgrowthFixed>();
    else o = root->AddComponent<BlobOutgrowth>();
    // Each field's current value goes in as its own fallback, which keeps the defaults in the
    // class alone: Damping, for example, is passed in as 10. A new authored field needs a line of
    // this form to be read from the template.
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
    // Position and scale are local, so they count from whatever parent the object is given later.
    root->transform()->SetLocalPosition(TemplateParams::Vector(params, "position"));
    // One number fills all three axes: 0.5 gives (0.5, 0.5, 0.5).
    root->transform()->SetLocalScale(engine::Vector3(DecorationValue(params, "scale", 1.0f)));
    return root;
}

void RegisterDecorationTemplates() {
    // The registry passes the import context by reference while the builders take a pointer, so
    // these lambdas only adapt the call.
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
