// The toy and toy-shadow template builders, the box's clip, and the toys' registration.
#include "games/elements_lab/lab/ToyTemplates.h"

#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/kit/TemplateParams.h"
#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/lab/ToyMagnetic.h"
#include "games/elements_lab/lab/ToyShadow.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/kit/physics2d/B2DBody.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zintra {

namespace {

// Turns JSON parameters into ready-made objects: one builder assembles a toy with its body, shape,
// drag and shadow handler, the other the quad that such a handler later instantiates. Missing
// numbers fall back to a literal or to the value the freshly added component already holds, so a
// nearly empty file still gives a toy. RegisterLabToys ties both builders to their template names,
// while the box's clip is made separately from keyframes in code.
constexpr const char* kToyLog = "Toy";

template <class T>
engine::Ref<T> ToyAsset(const nlohmann::json& params, const char* field, engine::AssetImportContext* context) {
    return TemplateParams::Asset<T>(params, field, context, kToyLog);
}

} // namespace

engine::Ref<engine::GameObject> BuildToyTemplate(const nlohmann::json& params, engine::AssetImportContext* context) {
    auto root = TemplateParams::DrawnRoot("Toy", params, context, kToyLog);
    // The is_object test comes first because a string-key lookup or value() on JSON that is not an
    // object throws; the same guard stands before the other direct lookups.
    root->SetTag(params.is_object() && params.contains("tag") && params["tag"].is_string()
                     ? params["tag"].get<std::string>()
                     : std::string(kToyTag));

    auto body = root->AddComponent<GamesKit::B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    body->ZeroZ = true;
    GamesKit::B2DShape* shape = nullptr;
    // A two-element "box" wins over "circle"; any other "box" is passed over and the circle is
    // built. [2, 1] gives half extents 1 and 0.5, and an entry that is not a number counts as 1,
    // so 0.5.
    if (params.is_object() && params.contains("box") && params["box"].is_array() && params["box"].size() == 2) {
        auto box = root->AddComponent<GamesKit::B2DBoxShape>();
        // ("box" is the toy's whole size; a box shape takes half extents)
        box->width = (params["box"][0].is_number() ? params["box"][0].get<float>() : 1.0f) * 0.5f;
        box->height = (params["box"][1].is_number() ? params["box"][1].get<float>() : 1.0f) * 0.5f;
        shape = box.get();
    } else {
        auto circle = root->AddComponent<GamesKit::B2DCircleShape>();
        circle->Radius = TemplateParams::Number(params, "circle", 0.5f);
        shape = circle.get();
    }
    // Both shapes get these settings through the base pointer, so a new shape kind has to set it
    // too, since it is null until then.
    shape->density = TemplateParams::Number(params, "density", 1.0f);
    shape->friction = TemplateParams::Number(params, "friction", 0.4f);
    shape->restitution = TemplateParams::Number(params, "restitution", 0.4f);

    auto drag = root->AddComponent<ToyDrag>();
    drag->SpawnCategoryBits = TemplateParams::Bits(params, "SpawnCategoryBits", drag->SpawnCategoryBits);
    drag->SpawnMaskBits = TemplateParams::Bits(params, "SpawnMaskBits", drag->SpawnMaskBits);
    // Added even when no shadow is named; the handler then warns at start and casts none.
    auto shadowHandler = root->AddComponent<ToyShadowHandler>();
    if (params.is_object() && params.contains("shadow") && params["shadow"].is_string()) {
        const std::string path = params["shadow"].get<std::string>();
        const std::string key = ScopedAssets::TemplateKey(path);
        engine::Ref<engine::Object> found;
        // The import context may be null or carry no loader; either way found stays empty and the
        // direct load below takes over.
        if (context && context->loadDependency)
            found = context->loadDependency(key, engine::Type::Of<engine::GameObject>());
        // Also reached when the dependency came back as something other than a GameObject.
        if (!found.As<engine::GameObject>()) found = ScopedAssets::Load(key, engine::Type::Of<engine::GameObject>());
        shadowHandler->ShadowPrefab = found.As<engine::GameObject>();
        if (!shadowHandler->ShadowPrefab) engine::Debug::LogWarning("[Toy] the shadow \"" + path + "\" does not load");
    }
    if (params.is_object() && params.value("magnetic", false)) root->AddComponent<ToyMagnetic>();
    return root;
}

// Builds the quad with its ToyShadow. CollideLayers is not read from the parameters, so it keeps
// the component's default of all layers, and Toy stays unset because the handler fills it in on
// the copy it makes.
engine::Ref<engine::GameObject> BuildToyShadowTemplate(const nlohmann::json& params,
                                                       engine::AssetImportContext* context) {
    auto root = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    root->SetName("ToyShadow");
    if (auto material = ToyAsset<engine::Material>(params, "material", context))
        if (auto renderer = root->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    auto shadow = root->AddComponent<ToyShadow>();
    shadow->MaxDistance = TemplateParams::Number(params, "MaxDistance", shadow->MaxDistance);
    shadow->ShadowColor = TemplateParams::Colour(params, "ShadowColor", shadow->ShadowColor);
    shadow->ZOffset = TemplateParams::Number(params, "ZOffset", shadow->ZOffset);
    shadow->ShadowDepth = TemplateParams::Number(params, "ShadowDepth", shadow->ShadowDepth);
    return root;
}

engine::Ref<engine::AnimationClip> ToyBoxClickedClip(const char* lidPath) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(ToyBox::kClickedClip);
    clip->SetWrapMode(engine::WrapMode::Once);
    using K = engine::Keyframe;
    const auto smooth = engine::CurveInterpolation::Smooth;
    // Width and height move against each other: at 0.08 s the box is 1.12 wide and 0.84 high, at
    // 0.2 s 0.94 wide and 1.1 high. Both curves end at 1, so playing once leaves the scale where
    // it began.
    clip->SetCurve("", "localScale.x",
                   engine::AnimationCurve(
                       {K{0.0f, 1.0f}, K{0.08f, 1.12f}, K{0.2f, 0.94f}, K{0.34f, 1.03f}, K{0.5f, 1.0f}}, smooth));
    clip->SetCurve("", "localScale.y",
                   engine::AnimationCurve(
                       {K{0.0f, 1.0f}, K{0.08f, 0.84f}, K{0.2f, 1.1f}, K{0.34f, 0.97f}, K{0.5f, 1.0f}}, smooth));
    // The lid swings to -38 degrees by 0.12 s, eases to -30, passes its closed angle by 4 at 0.42
    // s and settles at 0.
    clip->SetCurve(lidPath, "localEulerAngles.z",
                   engine::AnimationCurve(
                       {K{0.0f, 0.0f}, K{0.12f, -38.0f}, K{0.3f, -30.0f}, K{0.42f, 4.0f}, K{0.5f, 0.0f}}, smooth));
    return clip;
}

void RegisterLabToys() {
    engine::TypeRegistry::Register<ToyBox>();
    engine::TypeRegistry::Register<ToyMagnetic>();
    engine::TypeRegistry::Register<ToyShadowHandler>();
    engine::TypeRegistry::Register<ToyShadow>();
    // The lambda only adapts the registry's context reference to the pointer the builder takes.
    engine::TemplateRegistry::Register(kToyTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildToyTemplate(params, &context);
                                       });
    engine::TemplateRegistry::Register(kToyShadowTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildToyShadowTemplate(params, &context);
                                       });
}

} // namespace Zintra
