// An object (the lab camera) that jitters along the line of a heavy landing for a moment: a new
// landing restarts the jitter. The jitter is a random walk that is not undone.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobCameraShake : public engine::Component {
public:
    float ShakeLifeTime = 0.2f;
    float ShakeScale = 0.75f;

    // The heavy-landing handler.
    void OnHeavyCollision(float strength, engine::Vector2 normal, engine::Vector3 pos);
    float LifeLeft() const { return m_ShakeLife; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_ShakeLife = 0.0f;
    engine::Vector3 m_ShakeNormal{0.0f};
    float m_ShakeStrength = 0.0f;
    int m_Subscription = 0;
};

} // namespace Zintra
