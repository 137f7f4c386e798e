// The effect templates, from their art where given and from quads otherwise.
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"

#include "games/elements_lab/audio_and_effects/BlobElectricity.h"
#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"
#include "games/elements_lab/audio_and_effects/BlobLightning.h"
#include "games/elements_lab/audio_and_effects/BlobRain.h"
#include "games/elements_lab/audio_and_effects/BlobSnow.h"
#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/audio_and_effects/KillTimer.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"
#include "games/elements_lab/audio_and_effects/MiniBlobShadow.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/kit/physics2d/B2DBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"

#include <nlohmann/json.hpp>

namespace Zintra {

namespace {

// A quad-built stand-in mesh: a square of `cracks` + 1 strips, so each stage differs.
engine::Ref<engine::Mesh> StripMesh(const std::string& name, int strips) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName(name);
    std::vector<engine::Vector3> v;
    std::vector<int> tris;
    const int n = std::max(strips, 1);
    for (int i = 0; i < n; ++i) {
        const float x0 = -0.5f + static_cast<float>(i) / n, x1 = -0.5f + static_cast<float>(i + 1) / n;
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {{x0, -0.5f, 0.0f}, {x1, -0.5f, 0.0f}, {x1, 0.5f, 0.0f}, {x0, 0.5f, 0.0f}});
        tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(tris);
    return mesh;
}

engine::Ref<engine::Mesh> LoadMesh(const nlohmann::json& path, engine::AssetImportContext* context) {
    if (!path.is_string() || !context || !context->loadDependency) return nullptr;
    auto mesh = context->loadDependency(path.get<std::string>(), engine::Type::Of<engine::Mesh>()).As<engine::Mesh>();
    if (!mesh) engine::Debug::LogError("[BlobEffect] the mesh " + path.get<std::string>() + " does not load");
    return mesh;
}

std::vector<engine::Ref<engine::Mesh>> Meshes(const nlohmann::json& params, const char* key, int fallbackCount,
                                              const std::string& fallbackName, engine::AssetImportContext* context) {
    std::vector<engine::Ref<engine::Mesh>> out;
    if (params.is_object()) {
        if (auto it = params.find(key); it != params.end() && it->is_array()) {
            for (const auto& p : *it)
                if (auto m = LoadMesh(p, context)) out.push_back(m);
        }
    }
    if (out.empty())
        for (int i = 0; i < fallbackCount; ++i) out.push_back(StripMesh(fallbackName + std::to_string(i), i + 1));
    return out;
}

engine::Ref<engine::GameObject> Quad(const std::string& name) {
    auto o = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    o->SetName(name);
    return o;
}

engine::Ref<engine::ParticleSystem> AddEmitter(const engine::Ref<engine::GameObject>& o, float rate, float size) {
    auto ps = o->AddComponent<engine::ParticleSystem>();
    ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    ps->main().startSize = engine::MinMaxCurve(size);
    return ps;
}

// A burst effect: one emitter that does not loop.
engine::Ref<engine::GameObject> Burst(const std::string& name) {
    auto o = engine::GameObject::Create(name);
    auto ps = AddEmitter(o, 0.0f, 0.3f);
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->emission().bursts.push_back({});
    o->AddComponent<EffectGroup>();
    return o;
}

engine::Ref<engine::GameObject> Splat(const nlohmann::json& params, engine::AssetImportContext* context) {
    auto o = Quad("BlobSplat");
    auto splat = o->AddComponent<BlobSplat>();
    splat->SplatMeshes = Meshes(params, "meshes", 3, "Splat", context);
    return o;
}

void AddFlashes(BlobFlashes& flashes, const engine::Ref<engine::GameObject>& root) {
    for (int i = 0; i < 3; ++i) {
        auto flash = Quad("Flash" + std::to_string(i));
        flash->transform()->SetParent(root->transform(), false);
        flash->SetActive(false);
        flashes.flashes.push_back(flash);
    }
    auto plane = Quad("LightningPlane");
    plane->transform()->SetParent(root->transform(), false);
    plane->SetActive(false);
    flashes.lightningPlane = plane;
    flashes.timeRangeMin = 0.8f;
    flashes.timeRangeMax = 2.5f;
    flashes.flashInterval = 0.06f;
}

engine::Ref<engine::GameObject> Mini(const std::string& name, const nlohmann::json& params,
                                     engine::AssetImportContext* context) {
    auto o = Quad(name);
    if (params.is_object()) {
        if (auto it = params.find("miniMeshes"); it != params.end() && it->is_object()) {
            for (const char* form : {"BLOB", "MESH", "GAS"}) {
                if (name.find(form) == std::string::npos) continue;
                if (auto mesh = LoadMesh(it->value(form, nlohmann::json()), context))
                    o->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            }
        }
    }
    auto body = o->AddComponent<GamesKit::B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    o->AddComponent<GamesKit::B2DCircleShape>()->Radius = 0.5f;
    o->AddComponent<ToyDrag>();
    auto mini = o->AddComponent<MiniBlob>();
    auto faces = Meshes(params, "faceMeshes", 2, "MiniFace", context);
    for (size_t i = 0; i < faces.size(); ++i) {
        auto face = Quad("MiniFace" + std::to_string(i));
        face->GetComponent<engine::MeshFilter>()->SetSharedMesh(faces[i]);
        face->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.05f));
        auto eyes = engine::GameObject::Create("Eyes");
        eyes->transform()->SetParent(face->transform(), false);
        face->AddComponent<MiniBlobFace>()->Eyes = eyes->transform();
        mini->FaceTemplates.push_back(face);
    }
    auto shadow = Quad("MiniShadow");
    shadow->AddComponent<MiniBlobShadow>();
    mini->ShadowTemplate = shadow;
    return o;
}

} // namespace

engine::Ref<engine::GameObject> BuildEffectTemplate(const std::string& effect, const nlohmann::json& params,
                                                    engine::AssetImportContext* context) {
    // Built as a template (never woken) also when called outside a template load.
    engine::TemplateScope scope;
    const float lifeTime = params.is_object() ? params.value("lifeTime", 20.0f) : 20.0f;
    auto root = engine::GameObject::Create(effect);
    if (effect == "BlobSnow") {
        AddEmitter(root, 20.0f, 0.2f);
        root->AddComponent<BlobSnow>()->LifeTime = lifeTime;
    } else if (effect == "BlobRain") {
        auto ps = AddEmitter(root, 40.0f, 0.1f);
        ps->collision().enabled = true;
        root->AddComponent<engine::AudioSource>()->SetLoop(true);
        auto rain = root->AddComponent<BlobRain>();
        rain->LifeTime = lifeTime;
        rain->BlobSplatsTemplate = Splat(params, context);
    } else if (effect == "BlobSplatController") {
        auto splats = root->AddComponent<BlobSplatController>();
        splats->BlobSplatsTemplate = Splat(params, context);
        splats->SplatEmitterTemplate = Burst("SplatBurst");
        splats->SweatTemplate = BuildEffectTemplate("BlobSweat", nlohmann::json::object(), nullptr);
    } else if (effect == "BlobSweat" || effect == "BlobSmokeIdle" || effect == "BlobSmokeTrail" ||
               effect == "BlobGasSmokeTrail") {
        AddEmitter(root, effect == "BlobSweat" ? 6.0f : 12.0f, 0.5f);
        root->AddComponent<FollowBlob>();
        root->AddComponent<KillTimer>()->LifeTime = lifeTime;
    } else if (effect == "BlobElectricity") {
        auto crackle = engine::GameObject::Create("Crackle");
        crackle->transform()->SetParent(root->transform(), false);
        auto emitter = AddEmitter(crackle, 15.0f, 2.0f);
        root->AddComponent<engine::AudioSource>()->SetLoop(true);
        root->AddComponent<FollowBlob>();
        auto e = root->AddComponent<BlobElectricity>();
        e->emitter = emitter;
        e->SplatTemplate = Burst("Spark");
        AddFlashes(*e, root);
    } else if (effect == "BlobGasLightning") {
        root->AddComponent<FollowBlob>();
        root->AddComponent<KillTimer>()->LifeTime = lifeTime;
        AddFlashes(*root->AddComponent<BlobLightning>(), root);
    } else if (effect == "MiniBlobController") {
        auto c = root->AddComponent<MiniBlobController>();
        c->MaxMiniBlobs = params.is_object() ? params.value("maxMiniBlobs", 4) : 4;
        c->BlobMiniBlobTemplate = Mini("MiniBLOB", params, context);
        c->HardMiniBlobTemplate = Mini("MiniMESH", params, context);
        c->GasMiniBlobTemplate = Mini("MiniGAS", params, context);
    } else if (effect == "BlobIceBlock") {
        root->AddComponent<engine::MeshFilter>();
        root->AddComponent<engine::MeshRenderer>();
        auto ice = root->AddComponent<BlobIceBlock>();
        ice->iceMeshes = Meshes(params, "meshes", kIceStages, "IceBlock", context);
        // The frozen creature's body: the intact block's outline unless a collision mesh is given.
        auto iceBody = root->AddComponent<B2DIceBlob>();
        iceBody->CollisionMesh = params.is_object() && params.contains("collisionMesh")
                                     ? LoadMesh(params["collisionMesh"], context)
                                     : ice->iceMeshes.front();
        ice->HitEffectTemplate = Burst("IceHit");
        ice->DieEffectTemplate = Burst("IceBreak");
    } else {
        engine::Debug::LogError("[BlobEffect] no effect named " + effect);
        engine::Object::Destroy(root);
        return nullptr;
    }
    return root;
}

engine::Ref<engine::GameObject> BuildEffectTemplateForPath(const std::string& path) {
    const std::string folder = "Blob/";
    if (path.rfind(folder, 0) != 0) return nullptr;
    return BuildEffectTemplate(path.substr(folder.size()), nlohmann::json::object(), nullptr);
}

void RegisterEffectTemplates() {
    engine::TemplateRegistry::Register(
        kEffectTemplateName, [](const nlohmann::json& params, engine::AssetImportContext& context) {
            const std::string effect = params.is_object() ? params.value("effect", std::string()) : std::string();
            return BuildEffectTemplate(effect, params, &context);
        });
}

} // namespace Zintra
