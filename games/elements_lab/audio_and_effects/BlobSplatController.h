// Smudges behind a moving solid creature: every contact with the ground, a wall or the roof leaves
// a splat in the creature's colour (at most one a frame, none before the end of the first frame),
// a hard one (force above 0.1) also a burst (at most one each 0.1 s), with a smudge sound now and
// then. A budget of LifeSplats contacts (half for a mesh-shaped creature, which also sweats) ends
// the effect. Splats and bursts rotate through pools of SplatAmmo.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobSplatController : public engine::Component {
public:
    engine::Ref<engine::GameObject> BlobSplatsTemplate;
    engine::Ref<engine::GameObject> SplatEmitterTemplate;
    engine::Ref<engine::GameObject> SweatTemplate;
    int LifeSplats = 400;
    int SplatAmmo = 20;

    // A contact with the ground, a wall or the roof: its world manifold's first point and normal.
    void OnCollsion(const GamesKit::B2DCollisionData& data, float force);
    // A contact at point with the manifold normal and the contact's force.
    void OnCollsion(engine::Vector2 point, engine::Vector2 normal, float force);

    int LifeLeft() const { return m_Life; }
    bool Dead() const { return m_Dead; }
    int SplatsDrawn() const { return m_NextSplat; }
    int BurstsPlayed() const { return m_NextEffect; }
    const std::vector<engine::Ref<engine::GameObject>>& Splats() const { return m_Splats; }
    const engine::Ref<engine::GameObject>& Sweat() const { return m_Sweat; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ClearDrawBlockAtEndOfFrame();
    engine::Routine ClearEffectLock();

    bool m_DrawBlock = true;
    bool m_EffectLock = false;
    bool m_Dead = false;
    int m_Life = 0;
    int m_NextSplat = 0;
    int m_NextEffect = 0;
    float m_SmudgeSoundCooldown = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> m_Splats;
    std::vector<engine::Ref<engine::GameObject>> m_Bursts;
    engine::Ref<engine::GameObject> m_Sweat;
};

} // namespace Zintra
