// The crackle of a charged solid creature: sparks where it is grabbed or knocks into something,
// flashes around it, and a charge of 20 that drains by 0.7 a second left alone and 2 a second
// dragged; when it is spent the effect switches itself off, the creature's Voltage goes to 0 and
// its face stops being tickled.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/audio_and_effects/BlobFlashes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobElectricity : public BlobFlashes {
public:
    static constexpr float kCharge = 20.0f;
    static constexpr float kIdleDrain = 0.7f;
    static constexpr float kDraggedDrain = 2.0f;

    engine::Ref<engine::ParticleSystem> emitter;
    engine::Ref<engine::GameObject> SplatTemplate;
    int SplatCount = 4;
    float ammo = kCharge;

    // A grab at pos (on the plane z = 0).
    void OnGrab(engine::Vector3 pos);
    // A knock: too weak (below 0.01) or at the origin makes no spark.
    void OnNormalCollision(float strength, engine::Vector2 normal, engine::Vector3 pos);

    int SparksPlayed() const { return m_NextSplat; }
    const std::vector<engine::Ref<engine::GameObject>>& Sparks() const { return m_Sparks; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void Spark(engine::Vector3 at);
    void Subscribe();
    void Unsubscribe();

    bool m_Started = false;
    int m_NextSplat = 0;
    int m_CollisionToken = 0;
    int m_GrabToken = 0;
    std::vector<engine::Ref<engine::GameObject>> m_Sparks;
    engine::Ref<engine::AudioSource> m_Audio;
};

} // namespace Zintra
