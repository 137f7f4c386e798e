// Three small parts of effect templates: KillTimer deactivates its object after LifeTime seconds;
// FollowBlob turns its object's authored position into an offset from the creature and rides with
// it; RadiationSizeController sizes a radiation particle system after the creature (big: a BLOB of
// height 1.9 or more, a MESH of scale 1 or more; a GAS never) and activates it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API KillTimer : public engine::Component {
public:
    float LifeTime = 20.0f;
    float TimeLeft() const { return m_Life; }

    void Awake() override;
    void Update() override;

private:
    float m_Life = 20.0f;
};

class GAMES_ELEMENTS_LAB_API FollowBlob : public engine::Component {
public:
    void Awake() override;
};

class GAMES_ELEMENTS_LAB_API RadiationSizeController : public engine::Component {
public:
    static constexpr float kBigSize = 20.0f;
    static constexpr float kSmallSize = 15.0f;

    engine::Ref<engine::ParticleSystem> systemToChange;

    void Awake() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override { map.Remap(systemToChange); }
};

} // namespace Zintra
