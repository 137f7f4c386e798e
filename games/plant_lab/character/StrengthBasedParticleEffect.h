// StrengthBasedParticleEffect: a particle effect whose bursts, speeds and sizes follow one strength
// value (footstep dust, splashes).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API StrengthBasedParticleEffect : public engine::Component {
public:
    // Makes the effect's holder under that name, keeping the template's local transform or not.
    void Setup(const std::string& name, bool useTemplateLocalTransform);
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation, float strength);
};

} // namespace Gruvio
