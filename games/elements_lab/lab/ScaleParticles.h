// ScaleParticles: a particle system that grows with its object: each frame its start size is the
// size it started with times the object's local x scale, and it emits that many particles a second.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ScaleParticles : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    float m_StartSize = 1.0f;
};

} // namespace Zintra
