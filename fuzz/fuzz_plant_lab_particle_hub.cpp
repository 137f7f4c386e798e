// Fuzz target: the plant lab's particle hub content ("ParticleSystemHub.prefab") as its template
// builder takes it (BuildParticleSystemHubTemplate, no bundle to load sprites from). Properties
// checked: building never fails hard; the hub holds its eighteen effects; every particle template
// kept has finite start values, a particle limit and bursts within the builder's caps; a burst
// played at any strength from the content's curves stays finite.
#include "FuzzSupport.h"

#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

void CheckFinite(float v, const char* field) {
    if (!std::isfinite(v)) pipkin::fuzz::Fail(std::string("a ") + field + " that is not finite was kept");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    auto root = BuildParticleSystemHubTemplate(json, nullptr);
    if (!root) pipkin::fuzz::Fail("no hub was built");
    auto hub = root->GetComponent<ParticleSystemHub>();
    if (!hub) pipkin::fuzz::Fail("the hub has no hub component");
    for (int i = 0; i < ParticleSystemHub::kEffectCount; ++i) {
        auto* slot = hub->Slot(i);
        if (!slot || !*slot) pipkin::fuzz::Fail("an effect of the hub is missing");
        const auto& effect = **slot;
        for (float strength : {-1.0f, 0.0f, 0.5f, 1.0f, 10.0f})
            for (const auto* curve : {&effect.strengthToRateModifier, &effect.strengthToSpeedModifier,
                                      &effect.strengthToSizeModifier, &effect.strengthToShapeSizeModifier})
                CheckFinite(StrengthBasedParticleSystem::Modifier(*curve, strength), "strength modifier");
        for (const auto& configuration : effect.particleConfigurations) {
            const auto& system = configuration.particleSystemPrefab;
            if (!system) continue;
            auto& main = const_cast<engine::ParticleSystem&>(*system).main();
            for (float v :
                 {main.startLifetime.constantMin, main.startLifetime.constantMax, main.startSpeed.constantMin,
                  main.startSpeed.constantMax, main.startSize.constantMin, main.startSize.constantMax, main.duration})
                CheckFinite(v, "start value");
            if (main.maxParticles < 0 || main.maxParticles > 2000) pipkin::fuzz::Fail("a particle limit out of caps");
            for (const auto& burst : const_cast<engine::ParticleSystem&>(*system).emission().bursts)
                if (burst.count < 0 || burst.maxCount > 2000) pipkin::fuzz::Fail("a burst out of caps");
        }
    }
    engine::Object::DestroyImmediate(root);
    return 0;
}
