// The scene's particle hub and its template builder (ParticleSystemHub.h). Content numbers are
// range-checked as they are read: lifetimes, sizes and radii are kept at 0 or more and below
// stated caps, counts at 0 to kMaxParticlesPerSystem, so a damaged file draws little rather than
// much.
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "games/plant_lab/kit/ScopedAssets.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Gruvio {

using engine::AnimationCurve;
using engine::ParticleSystem;
using engine::Ref;
using nlohmann::json;

namespace {

// Upper bounds that the readers below clamp to. kHubMaxSeconds limits duration and lifetime,
// kHubMaxValue limits values such as speed, size and radius, and the emission rates may go to ten
// times kHubMaxValue.
constexpr int kHubMaxParticlesPerSystem = 2000;
constexpr float kHubMaxSeconds = 30.0f;
constexpr float kHubMaxValue = 100.0f;

// A number outside lo to hi is clamped, but anything that is not a finite number gives the
// fallback. With lo 0 and hi 30, 45 gives 30 and the text "45" gives the fallback. The fallback is
// returned unclamped, which lets HubCurve pass NAN to recognise a bad entry.
float HubNumber(const json& j, float fallback, float lo, float hi) {
    if (!j.is_number()) return fallback;
    const float v = j.get<float>();
    // Tested before the clamp, which would turn an infinity into hi rather than the fallback.
    if (!std::isfinite(v)) return fallback;
    return std::min(hi, std::max(lo, v));
}

// One number or [min, max].
engine::MinMaxCurve HubRange(const json& parent, const char* key, float fallback, float lo, float hi) {
    auto it = parent.find(key);
    if (it == parent.end()) return engine::MinMaxCurve(fallback);
    if (it->is_array() && it->size() == 2) {
        // A bad end takes the fallback by itself, and the ends are put in order: [5, 2] becomes 2
        // to 5, and with a fallback of 1, ["x", 3] becomes 1 to 3.
        const float a = HubNumber((*it)[0], fallback, lo, hi), b = HubNumber((*it)[1], fallback, lo, hi);
        return engine::MinMaxCurve(std::min(a, b), std::max(a, b));
    }
    // An array of another length also lands here and, not being a number, gives the fallback.
    return engine::MinMaxCurve(HubNumber(*it, fallback, lo, hi));
}

// "#rrggbb" or "#rrggbbaa".
bool HubColour(const json& parent, const char* key, engine::Color& out) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_string()) return false;
    const std::string s = it->get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so "#rrggbb" comes out opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9: at i = 3 the condition compares 7
    // with the length, which holds for the longer form alone.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const std::string pair = s.substr(1 + i * 2, 2);
        char* end = nullptr;
        const unsigned long v = std::strtoul(pair.c_str(), &end, 16);
        // A pair such as "g0" stops the parse before its end, and the whole colour is refused.
        // `out` is written after the loop, so a refusal leaves it as it was.
        if (!end || *end != '\0') return false;
        channels[i] = static_cast<unsigned>(v);
    }
    out = engine::Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

// [[strength, modifier], ...], linear between keys; anything else is a curve without keys.
AnimationCurve HubCurve(const json& parent, const char* key) {
    AnimationCurve curve;
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_array()) return curve;
    std::vector<engine::Keyframe> keys;
    for (const auto& k : *it) {
        if (!k.is_array() || k.size() != 2) continue;
        // NAN as the fallback marks an entry that is not a number; the key is then dropped as a
        // whole rather than given a made-up value.
        const float t = HubNumber(k[0], NAN, -kHubMaxValue, kHubMaxValue);
        const float v = HubNumber(k[1], NAN, -kHubMaxValue, kHubMaxValue);
        if (std::isnan(t) || std::isnan(v)) continue;
        // Keys must rise strictly in strength; one at or below the last key kept is dropped, not
        // sorted in. [[0, 1], [1, 2], [0.5, 3]] keeps the first two. The comparison follows the
        // clamp, so strengths 150 and 200 both become 100 and the first stays.
        if (!keys.empty() && t <= keys.back().time) continue;
        keys.push_back(engine::Keyframe{t, v});
    }
    if (keys.empty()) return curve;
    return AnimationCurve(keys, engine::CurveInterpolation::Linear);
}

engine::ParticleSystemShapeType HubShape(const json& system) {
    static const std::pair<const char*, engine::ParticleSystemShapeType> kShapes[] = {
        {"Point", engine::ParticleSystemShapeType::Point},
        {"Circle", engine::ParticleSystemShapeType::Circle},
        {"Cone", engine::ParticleSystemShapeType::Cone},
        {"Box", engine::ParticleSystemShapeType::Box},
        {"Sphere", engine::ParticleSystemShapeType::Sphere},
        {"Hemisphere", engine::ParticleSystemShapeType::Hemisphere},
        {"Edge", engine::ParticleSystemShapeType::Edge}};
    // Names are matched with exact case; a missing, unknown or non-text shape gives Cone.
    auto it = system.find("shape");
    if (it != system.end() && it->is_string())
        for (const auto& [name, type] : kShapes)
            if (*it == name) return type;
    return engine::ParticleSystemShapeType::Cone;
}

// Builds one particle system on its own child object of `parent`. The numbers are read one by one,
// so a missing or malformed one falls back to its default without costing the rest of the system.
Ref<ParticleSystem> HubSystem(const json& j, const std::string& name, const Ref<engine::Transform>& parent,
                              engine::AssetImportContext* context) {
    auto go = engine::GameObject::Create(name);
    // Parented before the component is added, so the particle system is created under the inactive
    // "Templates" object and not on an active object at the root.
    go->transform()->SetParent(parent, false);
    auto system = go->AddComponent<ParticleSystem>();
    auto& main = system->main();
    main.playOnAwake = false;
    main.loop = j.value("loop", false);
    // A null json stands in for a missing key, and HubNumber answers it with the fallback. The
    // floor of 0.05 keeps the duration above zero.
    main.duration = HubNumber(j.contains("duration") ? j["duration"] : json(), 1.0f, 0.05f, kHubMaxSeconds);
    main.startLifetime = HubRange(j, "lifetime", 1.0f, 0.0f, kHubMaxSeconds);
    main.startSpeed = HubRange(j, "speed", 1.0f, -kHubMaxValue, kHubMaxValue);
    main.startSize = HubRange(j, "size", 0.2f, 0.0f, kHubMaxValue);
    main.gravityModifier = HubRange(j, "gravity", 0.0f, -kHubMaxValue, kHubMaxValue);
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = static_cast<int>(
        HubNumber(j.contains("max") ? j["max"] : json(), 200.0f, 0.0f, static_cast<float>(kHubMaxParticlesPerSystem)));
    engine::Color a, b;
    // Without a valid "color" the start colour stays as the system has it, and "color2" is not
    // read.
    if (HubColour(j, "color", a)) main.startColor = HubColour(j, "color2", b) ? engine::MinMaxGradient(a, b) : a;
    auto& emission = system->emission();
    emission.rateOverTime = HubRange(j, "rate", 0.0f, 0.0f, kHubMaxValue * 10.0f);
    emission.rateOverDistance = HubRange(j, "rateOverDistance", 0.0f, 0.0f, kHubMaxValue * 10.0f);
    if (auto it = j.find("burst"); it != j.end() && it->is_array() && it->size() == 2) {
        engine::ParticleBurst burst;
        const float cap = static_cast<float>(kHubMaxParticlesPerSystem);
        burst.count = static_cast<int>(HubNumber((*it)[0], 0.0f, 0.0f, cap));
        // The maximum is raised to the count when it is lower, so [10, 4] gives 10 to 10 and [3,
        // 8] stays 3 to 8. Fractions are cut off before the comparison.
        burst.maxCount = std::max(burst.count, static_cast<int>(HubNumber((*it)[1], 0.0f, 0.0f, cap)));
        emission.bursts.push_back(burst);
    }
    auto& shape = system->shape();
    shape.enabled = true;
    shape.shapeType = HubShape(j);
    shape.radius = HubNumber(j.contains("radius") ? j["radius"] : json(), 0.1f, 0.0f, kHubMaxValue);
    shape.angle = HubNumber(j.contains("angle") ? j["angle"] : json(), 25.0f, 0.0f, 90.0f);
    auto& life = system->lifetime();
    life.endSize = HubNumber(j.contains("endSize") ? j["endSize"] : json(), 1.0f, 0.0f, kHubMaxValue);
    life.drag = HubNumber(j.contains("drag") ? j["drag"] : json(), 0.0f, 0.0f, kHubMaxValue);
    if (engine::Color end; HubColour(j, "endColor", end)) life.endColor = end;
    system->SetDiscSoftness(0.6f);
    // A sprite needs an import context that can load dependencies; without one the entry is
    // ignored and no warning is logged.
    if (auto it = j.find("sprite"); it != j.end() && it->is_string() && context && context->loadDependency) {
        const std::string path = it->get<std::string>();
        auto sprite = context->loadDependency(path, engine::Type::Of<engine::Sprite>()).As<engine::Sprite>();
        auto shader = engine::Shader::Find("Sprites/Default");
        // The shader makes the material and the texture fills it, so both are needed. If either is
        // missing, the system is still returned, without this material and render mode.
        if (sprite && sprite->texture() && shader) {
            auto material = engine::MakeRef<engine::Material>(shader);
            material->SetMainTexture(sprite->texture());
            system->SetSharedMaterial(material);
            system->SetRenderMode(engine::ParticleSystemRenderMode::Billboard);
        } else {
            engine::Debug::LogWarning("[ParticleSystemHub] " + name + ": no sprite " + path + "; drawn as discs");
        }
    }
    return system;
}

} // namespace

// [SECTION] The hub

const std::array<const char*, ParticleSystemHub::kEffectCount>& ParticleSystemHub::EffectNames() {
    // Slot's table has the same order: the lookup by name finds the index here and takes the field
    // there, so a name added or moved in one must be added or moved in the other. The content's
    // effect keys have to match these spellings exactly, "mushroomExplostionParticles" included.
    static const std::array<const char*, kEffectCount> kNames = {"warmParticleSystem",
                                                                 "warmTrailParticleSystem",
                                                                 "drippingParticleSystem",
                                                                 "drippingTurnParticleSystem",
                                                                 "puddlesParticleSystem",
                                                                 "bounceSplashParticleSystem",
                                                                 "floorParticleSystem",
                                                                 "footstepsInWaterParticleSystem",
                                                                 "mushroomExplostionParticles",
                                                                 "speedParticleSystem",
                                                                 "spitParticles",
                                                                 "fartParticles",
                                                                 "landParticles",
                                                                 "seedPoof",
                                                                 "chewingParticles",
                                                                 "pukeParticles",
                                                                 "nutritionTriggerParticles",
                                                                 "pottedPlantSegmentRemovalParticles"};
    return kNames;
}

std::shared_ptr<StrengthBasedParticleSystem>* ParticleSystemHub::Slot(int index) {
    std::shared_ptr<StrengthBasedParticleSystem>* slots[kEffectCount] = {&warmParticleSystem,
                                                                         &warmTrailParticleSystem,
                                                                         &drippingParticleSystem,
                                                                         &drippingTurnParticleSystem,
                                                                         &puddlesParticleSystem,
                                                                         &bounceSplashParticleSystem,
                                                                         &floorParticleSystem,
                                                                         &footstepsInWaterParticleSystem,
                                                                         &mushroomExplostionParticles,
                                                                         &speedParticleSystem,
                                                                         &spitParticles,
                                                                         &fartParticles,
                                                                         &landParticles,
                                                                         &seedPoof,
                                                                         &chewingParticles,
                                                                         &pukeParticles,
                                                                         &nutritionTriggerParticles,
                                                                         &pottedPlantSegmentRemovalParticles};
    return index >= 0 && index < kEffectCount ? slots[index] : nullptr;
}

std::shared_ptr<StrengthBasedParticleSystem>* ParticleSystemHub::Slot(const std::string& name) {
    for (int i = 0; i < kEffectCount; ++i)
        if (name == EffectNames()[static_cast<std::size_t>(i)]) return Slot(i);
    return nullptr;
}

// Fills every slot, which lets BuildParticleSystemHubTemplate dereference a slot without testing
// the pointer inside it.
ParticleSystemHub::ParticleSystemHub() {
    for (int i = 0; i < kEffectCount; ++i) *Slot(i) = std::make_shared<StrengthBasedParticleSystem>();
}

// Copying the pointers would make two hubs share their effects, so that colours set or a
// configuration added in one showed in the other. Each effect is copied into a new object instead,
// and an empty slot gets a default effect.
ParticleSystemHub::ParticleSystemHub(const ParticleSystemHub& other)
    : Gruvio::SingleBehaviour<ParticleSystemHub>(other) {
    for (int i = 0; i < kEffectCount; ++i) {
        // Slot has no const form, so the const is cast away; the other hub is only read.
        const auto& theirs = *const_cast<ParticleSystemHub&>(other).Slot(i);
        *Slot(i) = theirs ? std::make_shared<StrengthBasedParticleSystem>(*theirs)
                          : std::make_shared<StrengthBasedParticleSystem>();
    }
}

void ParticleSystemHub::Start() {
    if (floorParticleSystem) floorParticleSystem->Setup("FloorFx", false);
}

void ParticleSystemHub::SetNutritionParticleColors(const std::vector<engine::Color>& colors) {
    if (chewingParticles) chewingParticles->SetColors(colors);
    if (pukeParticles) pukeParticles->SetColors(colors);
}

Ref<engine::GameObject> ParticleSystemHub::LoadTemplate() {
    const std::string path = std::string(RESOURCE_PATH) + ".prefab";
    auto hub = ScopedAssets::Load<engine::GameObject>(path);
    if (!hub) engine::Debug::LogWarning("[ParticleSystemHub] No template " + path + " in the game's content");
    return hub;
}

// Null when the template is missing, when instantiating gives nothing or when the copy has no hub
// component.
Ref<ParticleSystemHub> ParticleSystemHub::MakeForScene(const Ref<engine::Transform>& parent) {
    auto hubTemplate = LoadTemplate();
    if (!hubTemplate) return {};
    auto copy = parent ? engine::Object::Instantiate(hubTemplate, parent, false)
                       : VumoNavigation::SceneObjectUtil::Instantiate(hubTemplate);
    if (!copy) return {};
    // Gives the copy the template's own name, whatever name instantiating left on it.
    copy->SetName(RESOURCE_PATH);
    return copy->GetComponent<ParticleSystemHub>();
}

// [SECTION] The template

Ref<engine::GameObject> BuildParticleSystemHubTemplate(const json& params, engine::AssetImportContext* context) {
    auto root = engine::GameObject::Create(ParticleSystemHub::RESOURCE_PATH);
    auto hub = root->AddComponent<ParticleSystemHub>();
    auto templates = engine::GameObject::Create("Templates");
    templates->transform()->SetParent(root->transform(), false);
    // Inactive before any system is put under it, so the prefabs are inactive in the hierarchy and
    // do not play as part of the hub.
    templates->SetActive(false);
    // For JSON that is not an object the end iterator stands in, and the test below returns the
    // bare hub: its effects exist, but without curves or systems from the content.
    auto effects = params.is_object() ? params.find("effects") : params.end();
    if (!params.is_object() || effects == params.end() || !effects->is_object()) {
        engine::Debug::LogWarning("[ParticleSystemHub] The hub's content names no effects");
        return root;
    }
    for (auto it = effects->begin(); it != effects->end(); ++it) {
        auto* slot = hub->Slot(it.key());
        if (!slot) {
            engine::Debug::LogWarning("[ParticleSystemHub] No effect " + it.key() + " in the hub; skipped");
            continue;
        }
        const json& effect = it.value();
        if (!effect.is_object()) continue;
        auto& target = **slot;
        target.strengthToRateModifier = HubCurve(effect, "rate");
        target.strengthToSpeedModifier = HubCurve(effect, "speed");
        target.strengthToSizeModifier = HubCurve(effect, "size");
        target.strengthToShapeSizeModifier = HubCurve(effect, "shape");
        auto systems = effect.find("systems");
        // The curves read above are kept even when the effect lists no systems.
        if (systems == effect.end() || !systems->is_array()) continue;
        int index = 0;
        for (const auto& system : *systems) {
            // An effect takes at most 8 systems. The index goes up for accepted systems alone, so
            // an entry that is not an object uses neither a place nor a number: [{}, 5, {}] under
            // "seedPoof" gives "seedPoof_0" and "seedPoof_1".
            if (!system.is_object() || index >= 8) continue;
            ParticleSystemConfiguration configuration;
            configuration.particleSystemPrefab =
                HubSystem(system, it.key() + "_" + std::to_string(index++), templates->transform(), context);
            target.particleConfigurations.push_back(configuration);
        }
    }
    return root;
}

void RegisterParticleSystemHub() {
    engine::TypeRegistry::Register<ParticleSystemHub>();
    engine::TemplateRegistry::Register(ParticleSystemHub::kTemplateName,
                                       [](const json& params, engine::AssetImportContext& context) {
                                           // The builder takes a pointer so that a direct caller
                                           // can pass null, which leaves the sprites out; the
                                           // registry's context is a reference and is always
                                           // there.
                                           return BuildParticleSystemHubTemplate(params, &context);
                                       });
}

} // namespace Gruvio
