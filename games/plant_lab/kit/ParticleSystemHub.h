// ParticleSystemHub: the scene's shared strength-based effects, eighteen in their authored order
// (the warm glow and trail, drips, puddles, splashes, footstep dust "FloorFx", ...). One hub per
// lab scene, made by the scene controller from the template "ParticleSystemHub.prefab" in the
// game's scope: content naming, for each effect, its strength curves and its particle systems
//
//     { "$template": "Gruvio.ParticleSystemHub",
//       "effects": { "floorParticleSystem": { "rate": [[0, 0.5], [1, 2]], "speed": ..., "size": ...,
//                    "shape": ..., "systems": [ { "lifetime": [0.4, 0.8], "speed": [0.5, 1.5],
//                    "size": [0.1, 0.25], "color": "#d8c4a8", "color2": "#bfa98c", "gravity": 0.3,
//                    "rate": 12, "burst": [3, 6], "rateOverDistance": 0, "shape": "Hemisphere",
//                    "radius": 0.2, "angle": 25, "endSize": 1.6, "endColor": "#ffffff00",
//                    "drag": 1.5, "sprite": "Particles/Dust.svg", "max": 200 } ] }, ... } }
//
// (curves are [strength, modifier] keys, linear; ranges are [min, max] or one number; a sprite
// draws camera-facing quads of its picture, without one the particles are soft discs). An effect
// the content leaves out stays empty (nothing plays); a system whose values are out of range is
// clamped. The particle templates wait inactive under the hub's "Templates" child. The scene's
// live hub is ParticleSystemHub::Instance() (the template's own never wakes).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AssetImportContext;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API ParticleSystemHub : public SingleBehaviour<ParticleSystemHub> {
public:
    static constexpr const char* RESOURCE_PATH = "ParticleSystemHub";
    static constexpr const char* kTemplateName = "Gruvio.ParticleSystemHub";
    static constexpr int kEffectCount = 18;

    ParticleSystemHub();
    // A copy has effects of its own (the same configurations, no holders yet).
    ParticleSystemHub(const ParticleSystemHub& other);

    std::shared_ptr<StrengthBasedParticleSystem> warmParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> warmTrailParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> drippingParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> drippingTurnParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> puddlesParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> bounceSplashParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> floorParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> footstepsInWaterParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> mushroomExplostionParticles;
    std::shared_ptr<StrengthBasedParticleSystem> speedParticleSystem;
    std::shared_ptr<StrengthBasedParticleSystem> spitParticles;
    std::shared_ptr<StrengthBasedParticleSystem> fartParticles;
    std::shared_ptr<StrengthBasedParticleSystem> landParticles;
    std::shared_ptr<StrengthBasedParticleSystem> seedPoof;
    std::shared_ptr<StrengthBasedParticleSystem> chewingParticles;
    std::shared_ptr<StrengthBasedParticleSystem> pukeParticles;
    std::shared_ptr<StrengthBasedParticleSystem> nutritionTriggerParticles;
    std::shared_ptr<StrengthBasedParticleSystem> pottedPlantSegmentRemovalParticles;

    // The effects' field names, in declaration order.
    static const std::array<const char*, kEffectCount>& EffectNames();
    // The field of that index (0 to kEffectCount - 1), else null.
    std::shared_ptr<StrengthBasedParticleSystem>* Slot(int index);
    std::shared_ptr<StrengthBasedParticleSystem>* Slot(const std::string& name);

    // The footstep dust is set up first, as "FloorFx", not at its template's own place.
    void Start() override;
    // The nutrition station's eaten colours for the crumbs and the puke.
    void SetNutritionParticleColors(const std::vector<engine::Color>& colors);

    // The hub's template from the game's content (logged and null when missing).
    static engine::Ref<engine::GameObject> LoadTemplate();
    // A copy of the template under `parent` (the scene controller's object), or null.
    static engine::Ref<ParticleSystemHub> MakeForScene(const engine::Ref<engine::Transform>& parent);
};

// Builds the hub's template from its content (see above).
GAMES_PLANT_LAB_API engine::Ref<engine::GameObject> BuildParticleSystemHubTemplate(const nlohmann::json& params,
                                                                                   engine::AssetImportContext* context);
// Registers the hub's type and template builder.
GAMES_PLANT_LAB_API void RegisterParticleSystemHub();

} // namespace Gruvio
