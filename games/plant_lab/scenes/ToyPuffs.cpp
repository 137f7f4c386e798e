// The lab toys' puffs (see the header).
#include "games/plant_lab/scenes/ToyPuffs.h"

#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

#include "engine/core/Debug.h"

#include <cstdint>
#include <vector>

namespace Gruvio {

namespace {

using EffectRef = std::shared_ptr<StrengthBasedParticleSystem>;

// One puff: the hub effect it copies, its own colours (none: the hub's own effect, as it is) and how
// much bigger and fuller than the hub's it bursts (the toys are small in the room's view).
struct PuffLook {
    const char* name;
    EffectRef ParticleSystemHub::*source;
    std::vector<engine::Color> colors;
    float sizeFactor = 1.0f, rateFactor = 1.0f;
};

// The strength curve times a factor (a curve without keys is taken as 1).
engine::AnimationCurve Scaled(const engine::AnimationCurve& curve, float factor) {
    engine::AnimationCurve scaled;
    if (curve.keyCount() == 0) {
        scaled.AddKey(0.0f, factor);
        scaled.AddKey(1.0f, factor);
        return scaled;
    }
    for (const auto& key : curve.keys()) scaled.AddKey(key.time, key.value * factor);
    return scaled;
}

// The puffs' particle seeds start here (16 apart a puff).
constexpr std::uint32_t kFirstSeed = 0x7A11u;

const std::vector<PuffLook>& Looks() {
    static const std::vector<PuffLook> kLooks = {
        {"mushroom explosion", &ParticleSystemHub::mushroomExplostionParticles, {}},
        {"flower_pickup",
         &ParticleSystemHub::nutritionTriggerParticles,
         {engine::Color(1.0f, 0.96f, 0.62f, 1.0f), engine::Color(0.98f, 0.62f, 0.76f, 1.0f),
          engine::Color(1.0f, 1.0f, 1.0f, 1.0f), engine::Color(0.99f, 0.78f, 0.45f, 1.0f)},
         2.6f,
         1.6f},
        {"ball_hit",
         &ParticleSystemHub::landParticles,
         {engine::Color(0.89f, 0.82f, 0.72f, 1.0f), engine::Color(0.79f, 0.7f, 0.59f, 1.0f)},
         1.8f,
         1.3f},
        {"toy_appear",
         &ParticleSystemHub::seedPoof,
         {engine::Color(1.0f, 0.95f, 0.8f, 1.0f), engine::Color(0.86f, 0.95f, 0.75f, 1.0f)},
         1.8f,
         1.0f},
        {"fly_eaten",
         &ParticleSystemHub::pukeParticles,
         {engine::Color(0.36f, 0.3f, 0.26f, 1.0f), engine::Color(0.62f, 0.78f, 0.4f, 1.0f),
          engine::Color(0.25f, 0.22f, 0.2f, 1.0f)},
         1.6f,
         1.0f},
    };
    return kLooks;
}

} // namespace

const std::set<std::string>& ToyPuffs::Names() {
    static const std::set<std::string> kNames = [] {
        std::set<std::string> names;
        for (const auto& look : Looks()) names.insert(look.name);
        return names;
    }();
    return kNames;
}

std::shared_ptr<StrengthBasedParticleSystem> ToyPuffs::Effect(const std::string& name) {
    auto hub = ParticleSystemHub::Instance();
    if (!hub) return nullptr;
    if (_hub.Lock() != hub) {
        _effects.clear();
        _hub = hub;
    }
    if (auto it = _effects.find(name); it != _effects.end()) return it->second;
    std::uint32_t seed = kFirstSeed;
    for (const auto& look : Looks()) {
        seed += 16;
        if (name != look.name) continue;
        const EffectRef& source = (*hub).*(look.source);
        if (!source) return nullptr;
        EffectRef effect;
        if (look.colors.empty()) {
            effect = source;
        } else {
            effect = std::make_shared<StrengthBasedParticleSystem>(*source);
            effect->strengthToSizeModifier = Scaled(source->strengthToSizeModifier, look.sizeFactor);
            effect->strengthToRateModifier = Scaled(source->strengthToRateModifier, look.rateFactor);
        }
        effect->Setup(name);
        // Each system draws from a seed of its own, leaving the game's stream as it was, and takes
        // its pair of colours in turn.
        int k = 0;
        for (const auto& wrapper : effect->particleSystems()) {
            if (!wrapper || !wrapper->particleSystem) continue;
            wrapper->particleSystem->SetRandomSeed(seed + static_cast<std::uint32_t>(k));
            if (look.colors.size() >= 2) {
                const auto& second = look.colors[1 + static_cast<std::size_t>(k) % (look.colors.size() - 1)];
                wrapper->particleSystem->main().startColor = engine::MinMaxGradient(look.colors.front(), second);
            }
            ++k;
        }
        _effects[name] = effect;
        return effect;
    }
    if (_unknownLogged.insert(name).second) engine::Debug::LogWarning("[Lab] No toy puff named " + name);
    return nullptr;
}

void ToyPuffs::Play(const std::string& name, engine::Vector3 at, float strength) {
    if (auto effect = Effect(name)) effect->Play(at, engine::Quat::identity, strength);
}

} // namespace Gruvio
