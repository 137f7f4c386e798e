// Rain from a gas creature in motion: the rain rides with the creature in its gas colour, every
// other drop that lands leaves a small wet splat, and after LifeTime seconds it stops and its sound
// fades out (2 a second).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobRain : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    float LifeTime = 20.0f;
    engine::Ref<engine::GameObject> BlobSplatsTemplate;
    int SplatAmmo = 20;

    // One drop hit at a point: odd drops (the first, third, ...) leave a splat.
    void OnDrop(engine::Vector3 at);
    void OnParticleCollision(engine::GameObject& other) override;

    int RainCount() const { return m_RainCount; }
    int SplatsDrawn() const { return m_NextSplat; }
    bool Dead() const { return m_Dead; }
    const std::vector<engine::Ref<engine::GameObject>>& Splats() const { return m_Splats; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ParticleSystem> m_Ps;
    engine::Ref<engine::AudioSource> m_Audio;
    std::vector<engine::Ref<engine::GameObject>> m_Splats;
    std::vector<engine::ParticleCollisionEvent> m_Events;
    int m_NextSplat = 0;
    int m_RainCount = 0;
    float m_Life = 20.0f;
    bool m_Dead = false;
};

} // namespace Zintra
