// ParticleSystemHub: the scene's shared particle effects (one per lab scene, made by the scene
// controller from the template "ParticleSystemHub").
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/StrengthBasedParticleEffect.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API ParticleSystemHub : public engine::Component {
public:
    static constexpr const char* RESOURCE_PATH = "ParticleSystemHub";

    engine::Ref<StrengthBasedParticleEffect> floorParticleSystem;
    engine::Ref<StrengthBasedParticleEffect> footstepsInWaterParticleSystem;
};

} // namespace Gruvio
