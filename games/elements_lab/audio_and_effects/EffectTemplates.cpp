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
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/kit/ScopedAssets.h"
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
#include "engine/render/Texture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Zintra {

namespace {

std::string ContextName(engine::AssetImportContext* context) {
    return context && !context->path.empty() ? context->path : std::string("template");
}

// A quad-built stand-in mesh: a square of `cracks` + 1 strips, so each stage differs.
engine::Ref<engine::Mesh> StripMesh(const std::string& name, int strips) {
    // Makes the same unit square whatever the count, cut into upright strips of four vertices
    // each; neighbours share none.
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName(name);
    std::vector<engine::Vector3> v;
    std::vector<int> tris;
    // A count below 1 still gives one strip instead of an empty mesh.
    const int n = std::max(strips, 1);
    for (int i = 0; i < n; ++i) {
        // Two strips run from -0.5 to 0 and from 0 to 0.5.
        const float x0 = -0.5f + static_cast<float>(i) / n, x1 = -0.5f + static_cast<float>(i + 1) / n;
        // Index of this strip's first vertex: 0, 4, 8 and so on, read before the four are added.
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {{x0, -0.5f, 0.0f}, {x1, -0.5f, 0.0f}, {x1, 0.5f, 0.0f}, {x0, 0.5f, 0.0f}});
        // Both triangles turn the same way, clockwise with x to the right and y up, so the two
        // halves of a strip face the same side.
        tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(tris);
    return mesh;
}

// A path that is not a string, or a missing context or loader, gives null without a word; only a
// load that was tried and failed is logged.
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
    // With a count of 3 and the name Splat this gives Splat0 with one strip, Splat1 with two and
    // Splat2 with three.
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
    // Without play on awake, activating a copy shows nothing until Play is called, as
    // BlobSplatController does for its bursts. It looks for the system on the root, which is where
    // AddEmitter has put it.
    ps->main().playOnAwake = false;
    ps->emission().bursts.push_back({});
    o->AddComponent<EffectGroup>();
    return o;
}

// Leaves Color, Size and Wet at their defaults, since BlobSplatController sets them at each
// contact.
engine::Ref<engine::GameObject> Splat(const nlohmann::json& params, engine::AssetImportContext* context) {
    auto o = Quad("BlobSplat");
    auto splat = o->AddComponent<BlobSplat>();
    splat->SplatMeshes = Meshes(params, "meshes", 3, "Splat", context);
    return o;
}

// Serves both BlobElectricity and BlobLightning through their common BlobFlashes part. The quads
// hang below the root and start hidden.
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
                // The form is read off the name: MiniMESH contains MESH and so takes the path
                // under that key. The match is case sensitive, so the names passed by
                // BuildEffectTemplate matter.
                if (name.find(form) == std::string::npos) continue;
                // A form with no entry gives a null path, and the plain quad mesh stays.
                if (auto mesh = LoadMesh(it->value(form, nlohmann::json()), context))
                    o->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            }
        }
    }
    auto body = o->AddComponent<GamesKit::B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    o->AddComponent<GamesKit::B2DCircleShape>()->Radius = 0.5f;
    o->AddComponent<ToyDrag>()->IsMiniBlob = true;
    auto mini = o->AddComponent<MiniBlob>();
    auto faces = Meshes(params, "faceMeshes", 2, "MiniFace", context);
    for (size_t i = 0; i < faces.size(); ++i) {
        auto face = Quad("MiniFace" + std::to_string(i));
        face->GetComponent<engine::MeshFilter>()->SetSharedMesh(faces[i]);
        // A small step in z keeps the face out of the mini's own plane.
        face->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.05f));
        // An empty child stands in for the eyes, so that Eyes has a transform to point at.
        auto eyes = engine::GameObject::Create("Eyes");
        eyes->transform()->SetParent(face->transform(), false);
        face->AddComponent<MiniBlobFace>()->Eyes = eyes->transform();
        // Faces and shadow are not parented to the mini; it holds them as templates of their own.
        mini->FaceTemplates.push_back(face);
    }
    auto shadow = Quad("MiniShadow");
    shadow->AddComponent<MiniBlobShadow>();
    mini->ShadowTemplate = shadow;
    return o;
}

// ---- The content files' form: one builder per component, the component's authored values under
// its field names, other templates by their scoped paths, art by its scoped keys.

template <class T>
engine::Ref<T> ContentAsset(const nlohmann::json& key, const engine::Type& type, engine::AssetImportContext* context) {
    // No key at all is a normal case and gives null in silence, which lets callers pass optional
    // fields straight in.
    if (!key.is_string() || key.get<std::string>().empty()) return nullptr;
    const std::string k = key.get<std::string>();
    engine::Ref<engine::Object> found;
    // The import context is asked first; ScopedAssets steps in when there is no context or loader,
    // or when it finds nothing.
    if (context && context->loadDependency) found = context->loadDependency(k, type);
    if (!found) found = ScopedAssets::Load(k, type);
    auto typed = found.template As<T>();
    // Reached as well when something was found under the key but is not a T.
    if (!typed) engine::Debug::LogError("[BlobEffect] " + ContextName(context) + ": " + k + " does not load");
    return typed;
}

engine::Ref<engine::Mesh> ContentMesh(const nlohmann::json& key, engine::AssetImportContext* context) {
    return ContentAsset<engine::Mesh>(key, engine::Type::Of<engine::Mesh>(), context);
}

engine::Ref<engine::Material> ContentMaterial(const nlohmann::json& key, engine::AssetImportContext* context) {
    return ContentAsset<engine::Material>(key, engine::Type::Of<engine::Material>(), context);
}

// Another template by its scoped path (the template suffix added); null when it does not load.
engine::Ref<engine::GameObject> ContentTemplate(const nlohmann::json& path, engine::AssetImportContext* context) {
    // Tested before TemplateKey adds the suffix, because ContentAsset would then see a non-empty
    // key and log an error for a field that was just left out.
    if (!path.is_string() || path.get<std::string>().empty()) return nullptr;
    return ContentAsset<engine::GameObject>(nlohmann::json(ScopedAssets::TemplateKey(path.get<std::string>())),
                                            engine::Type::Of<engine::GameObject>(), context);
}

// Unlike json's value(), which throws on a value of the wrong type or on a non-object, this falls
// back in both cases.
float Number(const nlohmann::json& p, const char* key, float fallback) {
    if (!p.is_object()) return fallback;
    auto it = p.find(key);
    return it != p.end() && it->is_number() ? it->get<float>() : fallback;
}

engine::Color ContentColour(const nlohmann::json& c, engine::Color fallback) {
    // Three numbers give an opaque colour, a fourth is the alpha. [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1), while [1, 0.5] or an array holding a string yields the whole fallback.
    if (!c.is_array() || c.size() < 3) return fallback;
    for (const auto& v : c)
        if (!v.is_number()) return fallback;
    return engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                         c.size() > 3 ? c[3].get<float>() : 1.0f);
}

// A particle look: colour, rate, life, size, speed, spread, gravity, burst, loop, collision.
void ApplyParticles(const engine::Ref<engine::ParticleSystem>& ps, const nlohmann::json& look,
                    engine::AssetImportContext* context) {
    // A look that is not an object leaves the system at the engine's defaults; the fallbacks below
    // apply only to fields missing from an object.
    if (!look.is_object()) return;
    ps->main().startColor =
        engine::MinMaxGradient(ContentColour(look.value("color", nlohmann::json()), engine::Color::white()));
    ps->emission().rateOverTime = engine::MinMaxCurve(Number(look, "rate", 10.0f));
    ps->main().startLifetime = engine::MinMaxCurve(Number(look, "lifetime", 1.0f));
    ps->main().startSize = engine::MinMaxCurve(Number(look, "startSize", 0.3f));
    ps->main().startSpeed = engine::MinMaxCurve(Number(look, "speed", 1.0f));
    ps->main().gravityModifier = engine::MinMaxCurve(Number(look, "gravity", 0.0f));
    // The spread is the full opening and the shape takes half: 360 gives 180, 90 gives 45. The
    // clamp holds out-of-range input to 0 to 180.
    ps->shape().angle = std::clamp(Number(look, "spread", 360.0f) * 0.5f, 0.0f, 180.0f);
    ps->main().loop = look.value("loop", true);
    // Follows the loop flag just set: looping looks start by themselves, one-shot looks wait for a
    // Play call.
    ps->main().playOnAwake = ps->main().loop;
    // The number is cut to a whole one, so 0.9 adds no burst.
    if (const int burst = static_cast<int>(Number(look, "burst", 0.0f)); burst > 0) {
        engine::ParticleBurst b;
        b.count = burst;
        ps->emission().bursts.push_back(b);
    }
    ps->collision().enabled = look.value("collide", false);
    if (auto texture = ContentAsset<engine::Texture>(look.value("texture", nlohmann::json()),
                                                     engine::Type::Of<engine::Texture>(), context)) {
        // Copied so that the texture goes on this effect's material alone; setting it on the
        // default material would change the other systems that use that one.
        auto material = engine::MakeRef<engine::Material>(*engine::ParticleSystem::defaultMaterial());
        material->SetMainTexture(texture);
        ps->SetSharedMaterial(material);
    }
}

// The first particle look goes on the root, later ones on children.
engine::Ref<engine::ParticleSystem> ContentParticles(const engine::Ref<engine::GameObject>& root,
                                                     const nlohmann::json& p, engine::AssetImportContext* context) {
    // Stays null when the content lists no particles; ContentRain and ContentElectricity test the
    // root for that case and add an emitter.
    engine::Ref<engine::ParticleSystem> first;
    if (!p.is_object() || !p.contains("particles") || !p["particles"].is_array()) return first;
    int index = 0;
    for (const auto& look : p["particles"]) {
        // The root is where the builders, and BlobSplatController for its bursts, look for the
        // main emitter with GetComponent.
        engine::Ref<engine::GameObject> host = root;
        if (index > 0) {
            host = engine::GameObject::Create("Particles" + std::to_string(index));
            host->transform()->SetParent(root->transform(), false);
        }
        auto ps = host->AddComponent<engine::ParticleSystem>();
        ApplyParticles(ps, look, context);
        if (!first) first = ps;
        ++index;
    }
    return first;
}

void ContentLooks(const engine::Ref<engine::GameObject>& o, const nlohmann::json& p,
                  engine::AssetImportContext* context) {
    if (!p.is_object()) return;
    if (p.contains("model")) {
        if (auto mesh = ContentMesh(p["model"], context)) {
            // A root from Quad already has a filter and a renderer, one from ContentRoot may have
            // neither, so each is added only when missing.
            auto filter = o->GetComponent<engine::MeshFilter>();
            if (!filter) filter = o->AddComponent<engine::MeshFilter>();
            filter->SetSharedMesh(mesh);
            if (!o->GetComponent<engine::MeshRenderer>()) o->AddComponent<engine::MeshRenderer>();
        }
    }
    if (p.contains("material")) {
        if (auto material = ContentMaterial(p["material"], context)) {
            // The model is handled first because it adds the renderer that the material needs.
            // With no renderer the material is passed over.
            if (auto r = o->GetComponent<engine::Renderer>()) r->SetSharedMaterial(material);
        }
    }
    if (p.contains("audio") && p["audio"].is_object()) {
        auto source = o->AddComponent<engine::AudioSource>();
        source->SetLoop(p["audio"].value("loop", false));
        const std::string clip = p["audio"].value("clip", std::string());
        if (!clip.empty()) {
            // An unknown clip name leaves the source in place without a clip.
            if (auto c = AudioManager::GetClip(clip)) source->SetClip(c);
        }
        source->SetPlayOnAwake(true);
    }
    // Builders that need FollowBlob in any case check for it afterwards, so it is not added twice.
    if (p.value("followCreature", false)) o->AddComponent<FollowBlob>();
    // Only a positive life adds the timer; 0 or a missing field leaves it off.
    if (const float life = Number(p, "KillTimer", 0.0f); life > 0.0f) o->AddComponent<KillTimer>()->LifeTime = life;
}

// Flash shapes and the plane, as textured quads (hidden).
void ContentFlashes(BlobFlashes& flashes, const engine::Ref<engine::GameObject>& root, const nlohmann::json& p,
                    engine::AssetImportContext* context) {
    flashes.timeRangeMin = Number(p, "timeRangeMin", 1.0f);
    flashes.timeRangeMax = Number(p, "timeRangeMax", 3.0f);
    flashes.flashInterval = Number(p, "flashInterval", 0.05f);
    // The quad is made even when its texture is missing or fails to load, so the list keeps one
    // entry per listed flash.
    auto texturedQuad = [&](const std::string& name, const nlohmann::json& texture) {
        auto q = Quad(name);
        q->transform()->SetParent(root->transform(), false);
        if (auto t = ContentAsset<engine::Texture>(texture, engine::Type::Of<engine::Texture>(), context)) {
            if (auto r = q->GetComponent<engine::Renderer>()) r->material()->SetMainTexture(t);
        }
        q->SetActive(false);
        return q;
    };
    int i = 0;
    if (p.contains("flashes") && p["flashes"].is_array())
        for (const auto& t : p["flashes"]) flashes.flashes.push_back(texturedQuad("Flash" + std::to_string(i++), t));
    // With nothing listed i is still 0, so three plain quads named Flash0 to Flash2 are added.
    if (flashes.flashes.empty())
        for (; i < 3; ++i) flashes.flashes.push_back(texturedQuad("Flash" + std::to_string(i), nlohmann::json()));
    flashes.lightningPlane = texturedQuad("LightningPlane", p.value("lightningPlane", nlohmann::json()));
}

using ContentBuilder = engine::Ref<engine::GameObject> (*)(const nlohmann::json& p, engine::AssetImportContext* c);

// Common start of most content builders: an object named after the content's path, then its
// particles, then its looks. Builders that start from a quad or a bare mesh object skip this and
// call ContentLooks themselves, so a particles entry has no effect there.
engine::Ref<engine::GameObject> ContentRoot(const char* fallbackName, const nlohmann::json& p,
                                            engine::AssetImportContext* context) {
    std::string name = fallbackName;
    if (context && !context->path.empty()) {
        name = context->path;
        // The folders go first, as a dot in a folder name would otherwise cut the name short:
        // fx.old/BlobRain.template.json ends as BlobRain.
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.find('.'); dot != std::string::npos) name = name.substr(0, dot);
    }
    auto root = engine::GameObject::Create(name);
    ContentParticles(root, p, context);
    ContentLooks(root, p, context);
    return root;
}

engine::Ref<engine::GameObject> ContentEffectGroup(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("EffectGroup", p, c);
    root->AddComponent<EffectGroup>();
    return root;
}

engine::Ref<engine::GameObject> ContentSnow(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobSnow", p, c);
    root->AddComponent<BlobSnow>()->LifeTime = Number(p, "LifeTime", 20.0f);
    return root;
}

engine::Ref<engine::GameObject> ContentSplat(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = Quad("BlobSplat");
    ContentLooks(root, p, c);
    auto splat = root->AddComponent<BlobSplat>();
    splat->MaxLifeTime = Number(p, "MaxLifeTime", 2.0f);
    if (p.contains("SplatMeshes") && p["SplatMeshes"].is_array())
        for (const auto& m : p["SplatMeshes"])
            if (auto mesh = ContentMesh(m, c)) splat->SplatMeshes.push_back(mesh);
    if (splat->SplatMeshes.empty()) splat->SplatMeshes = Meshes(nlohmann::json(), "meshes", 3, "Splat", nullptr);
    return root;
}

engine::Ref<engine::GameObject> ContentSplatController(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobSplatController", p, c);
    auto splats = root->AddComponent<BlobSplatController>();
    splats->LifeSplats = static_cast<int>(Number(p, "LifeSplats", 400.0f));
    // At least 1, since a pool of none would leave BlobSplatController counting contacts without
    // drawing.
    splats->SplatAmmo = std::max(1, static_cast<int>(Number(p, "SplatAmmo", 20.0f)));
    splats->BlobSplatsTemplate = ContentTemplate(p.value("BlobSplatsTemplate", nlohmann::json()), c);
    // A template that is left out or does not load is replaced by a built one. SweatTemplate stays
    // empty here, so for a mesh-shaped creature the controller loads its own in Awake.
    if (!splats->BlobSplatsTemplate) splats->BlobSplatsTemplate = Splat(nlohmann::json(), nullptr);
    splats->SplatEmitterTemplate = ContentTemplate(p.value("SplatEmitterTemplate", nlohmann::json()), c);
    if (!splats->SplatEmitterTemplate) splats->SplatEmitterTemplate = Burst("SplatBurst");
    return root;
}

engine::Ref<engine::GameObject> ContentRain(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobRain", p, c);
    // Only for content with no particle look of its own; a listed look keeps its own collide
    // setting, which is off unless given.
    if (!root->GetComponent<engine::ParticleSystem>()) AddEmitter(root, 30.0f, 0.2f)->collision().enabled = true;
    auto rain = root->AddComponent<BlobRain>();
    rain->LifeTime = Number(p, "LifeTime", 20.0f);
    rain->SplatAmmo = std::max(1, static_cast<int>(Number(p, "SplatAmmo", 20.0f)));
    rain->BlobSplatsTemplate = ContentTemplate(p.value("BlobSplatsTemplate", nlohmann::json()), c);
    if (!rain->BlobSplatsTemplate) rain->BlobSplatsTemplate = Splat(nlohmann::json(), nullptr);
    return root;
}

engine::Ref<engine::GameObject> ContentSmoke(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobSmoke", p, c);
    if (!root->GetComponent<FollowBlob>()) root->AddComponent<FollowBlob>();
    root->AddComponent<EffectGroup>();
    return root;
}

engine::Ref<engine::GameObject> ContentElectricity(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobElectricity", p, c);
    if (!root->GetComponent<FollowBlob>()) root->AddComponent<FollowBlob>();
    // Finds the first listed particle look. The fallback fills the gap before the emitter is
    // handed to the effect and to RadiationSizeController, which both keep a reference to it.
    auto emitter = root->GetComponent<engine::ParticleSystem>();
    if (!emitter) emitter = AddEmitter(root, 15.0f, 2.0f);
    auto e = root->AddComponent<BlobElectricity>();
    e->emitter = emitter;
    e->SplatCount = std::max(1, static_cast<int>(Number(p, "SplatCount", 4.0f)));
    e->SplatTemplate = ContentTemplate(p.value("SplatTemplate", nlohmann::json()), c);
    if (!e->SplatTemplate) e->SplatTemplate = Burst("Spark");
    ContentFlashes(*e, root, p, c);
    if (p.value("RadiationSizeController", false))
        root->AddComponent<RadiationSizeController>()->systemToChange = emitter;
    return root;
}

engine::Ref<engine::GameObject> ContentLightning(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("BlobGasLightning", p, c);
    if (!root->GetComponent<FollowBlob>()) root->AddComponent<FollowBlob>();
    ContentFlashes(*root->AddComponent<BlobLightning>(), root, p, c);
    return root;
}

// Three numbers, or the fallback.
engine::Vector3 ContentVector(const nlohmann::json& v, engine::Vector3 fallback) {
    // Exactly three numbers are wanted, unlike ContentColour, which takes three or more; a vector
    // is taken whole or not at all.
    if (!v.is_array() || v.size() != 3) return fallback;
    for (const auto& n : v)
        if (!n.is_number()) return fallback;
    return engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

// A mini's face: its model and material, where it sits on the mini ("position", the mini's own
// units; the mini's copy is offset by the mini's place, so this is its rest place on the mini) and
// the part that leans as its eyes.
engine::Ref<engine::GameObject> ContentMiniFace(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("MiniFace", p, c);
    if (p.is_object())
        root->transform()->SetLocalPosition(
            ContentVector(p.value("position", nlohmann::json()), engine::Vector3(0.0f)));
    auto face = root->AddComponent<MiniBlobFace>();
    const std::string eyes = p.is_object() ? p.value("Eyes", std::string("self")) : std::string("self");
    // The word self, an empty name and a name that is not found all end at the root's transform,
    // so Eyes is not left null.
    auto eyesTransform = eyes == "self" || eyes.empty() ? nullptr : root->transform()->Find(eyes);
    face->Eyes = eyesTransform ? eyesTransform : root->transform();
    return root;
}

engine::Ref<engine::GameObject> ContentMiniShadow(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = Quad("MiniShadow");
    ContentLooks(root, p, c);
    auto shadow = root->AddComponent<MiniBlobShadow>();
    shadow->MaxDistance = Number(p, "MaxDistance", 10.0f);
    // The fallback is the component's own default colour, so content without one changes nothing.
    shadow->ShadowColor = ContentColour(p.value("ShadowColor", nlohmann::json()), shadow->ShadowColor);
    shadow->ZOffset = Number(p, "ZOffset", 0.1f);
    return root;
}

engine::Ref<engine::GameObject> ContentMini(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = Quad("MiniBlob");
    ContentLooks(root, p, c);
    auto body = root->AddComponent<GamesKit::B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    const float radius = p.is_object() && p.contains("body") ? Number(p["body"], "radius", 0.5f) : 0.5f;
    root->AddComponent<GamesKit::B2DCircleShape>()->Radius = radius;
    if (!p.is_object() || p.value("toyDrag", true)) root->AddComponent<ToyDrag>()->IsMiniBlob = true;
    auto mini = root->AddComponent<MiniBlob>();
    if (p.is_object() && p.contains("FaceTemplates") && p["FaceTemplates"].is_array())
        for (const auto& f : p["FaceTemplates"])
            if (auto face = ContentTemplate(f, c)) mini->FaceTemplates.push_back(face);
    mini->ShadowTemplate = ContentTemplate(p.value("ShadowTemplate", nlohmann::json()), c);
    if (p.is_object()) mini->BlobGasFaceMaterial = ContentMaterial(p.value("BlobGasFaceMaterial", nlohmann::json()), c);
    return root;
}

engine::Ref<engine::GameObject> ContentMiniController(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = ContentRoot("MiniBlobController", p, c);
    auto controller = root->AddComponent<MiniBlobController>();
    controller->MaxMiniBlobs = static_cast<int>(Number(p, "MaxMiniBlobs", 4.0f));
    controller->BlobMiniBlobTemplate = ContentTemplate(p.value("BlobMiniBlobTemplate", nlohmann::json()), c);
    controller->HardMiniBlobTemplate = ContentTemplate(p.value("HardMiniBlobTemplate", nlohmann::json()), c);
    controller->GasMiniBlobTemplate = ContentTemplate(p.value("GasMiniBlobTemplate", nlohmann::json()), c);
    return root;
}

engine::Ref<engine::GameObject> ContentIceBlock(const nlohmann::json& p, engine::AssetImportContext* c) {
    auto root = engine::GameObject::Create("BlobIceBlock");
    // Both are added before ContentLooks so that a material finds a renderer even when the content
    // names no model.
    root->AddComponent<engine::MeshFilter>();
    root->AddComponent<engine::MeshRenderer>();
    ContentLooks(root, p, c);
    auto ice = root->AddComponent<BlobIceBlock>();
    ice->MaxHp = Number(p, "MaxHp", 10.0f);
    if (p.is_object() && p.contains("iceMeshes") && p["iceMeshes"].is_array())
        for (const auto& m : p["iceMeshes"])
            if (auto mesh = ContentMesh(m, c)) ice->iceMeshes.push_back(mesh);
    if (ice->iceMeshes.empty()) ice->iceMeshes = Meshes(nlohmann::json(), "meshes", kIceStages, "IceBlock", nullptr);
    ice->HitEffectTemplate = ContentTemplate(p.value("HitEffectTemplate", nlohmann::json()), c);
    if (!ice->HitEffectTemplate) ice->HitEffectTemplate = Burst("IceHit");
    ice->DieEffectTemplate = ContentTemplate(p.value("DieEffectTemplate", nlohmann::json()), c);
    if (!ice->DieEffectTemplate) ice->DieEffectTemplate = Burst("IceBreak");
    auto iceBody = root->AddComponent<B2DIceBlob>();
    const auto bodyValues = p.is_object() ? p.value("B2DIceBlob", nlohmann::json::object()) : nlohmann::json::object();
    iceBody->CollisionMesh =
        bodyValues.contains("CollisionMesh") ? ContentMesh(bodyValues["CollisionMesh"], c) : nullptr;
    // Covers both a collision mesh that was not given and one that did not load.
    if (!iceBody->CollisionMesh) iceBody->CollisionMesh = ice->iceMeshes.front();
    return root;
}

// Ties each type name to its builder. RegisterEffectTemplates walks this table, so a new builder
// has to be entered here before content can reach it.
const std::pair<const char*, ContentBuilder> kContentBuilders[] = {
    {"Zintra.EffectGroup", ContentEffectGroup},
    {"Zintra.BlobSnow", ContentSnow},
    {"Zintra.BlobSplat", ContentSplat},
    {"Zintra.BlobSplatController", ContentSplatController},
    {"Zintra.BlobRain", ContentRain},
    {"Zintra.BlobSmoke", ContentSmoke},
    {"Zintra.BlobElectricity", ContentElectricity},
    {"Zintra.BlobLightning", ContentLightning},
    {"Zintra.MiniBlobFace", ContentMiniFace},
    {"Zintra.MiniBlobShadow", ContentMiniShadow},
    {"Zintra.MiniBlob", ContentMini},
    {"Zintra.MiniBlobController", ContentMiniController},
    {"Zintra.BlobIceBlock", ContentIceBlock},
};

} // namespace

// Builds by effect name, with the layout fixed in code and params giving only art paths and a few
// values. Both the registry entry and BuildEffectTemplateForPath end here. The result is null for
// an unknown name.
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
        // Calls itself once with no parameters, so the sweat gets the default life of 20 whatever
        // lifeTime this effect was given. With the template in place, the controller's Awake does
        // not load one.
        splats->SweatTemplate = BuildEffectTemplate("BlobSweat", nlohmann::json::object(), nullptr);
    } else if (effect == "BlobSweat" || effect == "BlobSmokeIdle" || effect == "BlobSmokeTrail" ||
               effect == "BlobGasSmokeTrail") {
        AddEmitter(root, effect == "BlobSweat" ? 6.0f : 12.0f, 0.5f);
        root->AddComponent<FollowBlob>();
        root->AddComponent<KillTimer>()->LifeTime = lifeTime;
    } else if (effect == "BlobElectricity") {
        auto crackle = engine::GameObject::Create("Crackle");
        crackle->transform()->SetParent(root->transform(), false);
        // The emitter sits on a child here, so it has to be handed over by reference; a
        // GetComponent on the root would not find it.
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
        // The form in each name picks the mesh in Mini, so these names are more than labels.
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
        // The root was created before the name was checked, so it has to be destroyed again.
        engine::Object::Destroy(root);
        return nullptr;
    }
    return root;
}

engine::Ref<engine::GameObject> BuildEffectTemplateForPath(const std::string& path) {
    const std::string folder = "Blob/";
    // Searching backwards from position 0 makes this a prefix test. Blob/BlobSweat goes on as
    // BlobSweat; a path outside the folder gives null without a log, unlike an unknown name inside
    // it.
    if (path.rfind(folder, 0) != 0) return nullptr;
    return BuildEffectTemplate(path.substr(folder.size()), nlohmann::json::object(), nullptr);
}

void RegisterEffectTemplates() {
    for (const auto& entry : kContentBuilders) {
        // Copied out of the entry so that the registered lambda carries the function pointer
        // itself.
        const auto build = entry.second;
        engine::TemplateRegistry::Register(entry.first,
                                           [build](const nlohmann::json& params, engine::AssetImportContext& context) {
                                               // Lives until the builder has returned, so the
                                               // objects made by its helpers fall under the
                                               // template scope too.
                                               engine::TemplateScope scope;
                                               return build(params, &context);
                                           });
    }
    engine::TemplateRegistry::Register(
        kEffectTemplateName, [](const nlohmann::json& params, engine::AssetImportContext& context) {
            // A missing effect name goes through as an empty one and ends in the branch that logs
            // an error.
            const std::string effect = params.is_object() ? params.value("effect", std::string()) : std::string();
            return BuildEffectTemplate(effect, params, &context);
        });
}

} // namespace Zintra
