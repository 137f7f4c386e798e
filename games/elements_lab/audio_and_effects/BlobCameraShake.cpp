// The camera's jitter along the landing's direction.
#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

void BlobCameraShake::Awake() {
    // The listener captures a weak handle, so the subscription does not keep this component alive,
    // and a landing after it has gone does nothing.
    engine::WeakRef<BlobCameraShake> weak(SelfRef<BlobCameraShake>());
    m_Subscription =
        EffectCreature::OnHeavyCollision([weak](float strength, engine::Vector2 normal, engine::Vector3 pos) {
            if (auto shake = weak.Lock()) shake->OnHeavyCollision(strength, normal, pos);
        });
}

void BlobCameraShake::OnDestroy() {
    EffectCreature::Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

void BlobCameraShake::OnHeavyCollision(float strength, engine::Vector2 normal, engine::Vector3) {
    m_ShakeNormal = engine::Vector3(normal.x, normal.y, 0.0f);
    m_ShakeStrength = strength;
    // Strength stretches the time as well as the distance: at the default 0.2, a strength of 2
    // jitters for 0.4 seconds.
    m_ShakeLife = ShakeLifeTime * strength;
}

void BlobCameraShake::Update() {
    if (m_ShakeLife <= 0.0f) return;
    m_ShakeLife -= engine::Time::deltaTime();
    auto t = transform();
    // One random factor scales the whole normal, which keeps the movement on the landing's line.
    // With strength 2, a unit normal and the default scale, a frame moves the object by up to 1.5
    // units either way.
    t->SetPosition(t->position() + engine::Random::Range(-1.0f, 1.0f) * m_ShakeStrength * ShakeScale * m_ShakeNormal);
}

} // namespace Zintra
