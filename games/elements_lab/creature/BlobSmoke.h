// BlobSmoke: a smoke trail that rides on the creature and dies out once the creature has travelled
// DistanceLife units: its emission stops, and after the particles' lifetime its object goes.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API BlobSmoke : public engine::Component {
public:
    // Authored.
    float DistanceLife = 10.0f;
    bool GasSmoke = false;

    BlobSmoke() = default;
    BlobSmoke(const BlobSmoke& o) : engine::Component(o), DistanceLife(o.DistanceLife), GasSmoke(o.GasSmoke) {}

    float Life() const { return life; }
    bool Dead() const { return dead; }

    void Start() override;
    void Update() override;

private:
    engine::Routine FadeOut();

    engine::Ref<BlobController> bc;
    float life = 0.0f;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::Transform> bct;
    engine::Vector3 blobLastPos{0.0f};
    bool dead = false;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobSmoke();

} // namespace Zintra
