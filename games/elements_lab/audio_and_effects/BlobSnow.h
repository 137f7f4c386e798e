// Snow around a cold gas creature: the gas turns snowy at once and thaws back over LifeTime seconds,
// when the snow stops falling.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobSnow : public engine::Component {
public:
    float LifeTime = 20.0f;

    bool Dead() const { return m_Dead; }
    float Life() const { return m_Life; }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> m_Ps;
    float m_Life = 0.0f;
    bool m_Dead = false;
};

} // namespace Zintra
