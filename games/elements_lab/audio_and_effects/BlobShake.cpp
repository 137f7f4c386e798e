// Shakes of lab objects: the lift and length from strength, distance and a random factor, the
// bounce back to rest, and the gate for heavy landings.
#include "games/elements_lab/audio_and_effects/BlobShake.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"
#include "games/elements_lab/kit/Ease.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {

void BlobShake::Awake() {
    m_Awoken = true;
    m_OrgY = transform()->position().y;
    engine::WeakRef<BlobShake> weak(SelfRef<BlobShake>());
    m_Subscription =
        EffectCreature::OnHeavyCollision([weak](float strength, engine::Vector2 normal, engine::Vector3 pos) {
            if (auto shake = weak.Lock()) shake->OnHeavyCollision(strength, normal, pos);
        });
}

void BlobShake::OnDestroy() {
    EffectCreature::Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

void BlobShake::OnHeavyCollision(float strength, engine::Vector2 normal, engine::Vector3 pos) {
    if (canShake) Shake(strength, normal, pos);
}

void BlobShake::GenericShake() { Shake(0.2f, engine::Vector2(0.0f, 1.0f), transform()->position()); }

void BlobShake::Shake(float strength, engine::Vector2 normal, engine::Vector3 pos) {
    const float r = engine::Random::Range(0.8f, 1.2f);
    if (IsShaking()) return;
    if (!m_Awoken) m_OrgY = transform()->position().y;
    const float distance = glm::distance(pos, transform()->position());
    const float k = (kReach - distance) / kReach * r;
    // A landing out of reach would mark a shake as running with nothing to run; it starts none.
    const float duration = k * ShakeLifeTime * strength;
    if (!(k > 0.0f) || !(duration > 0.0f)) return;
    m_ShakeLife = m_Duration = duration;
    m_StartY = m_OrgY + std::fabs(normal.y) * k * ShakeScale * strength;
}

void BlobShake::DontShakeFor(float seconds) {
    canShake = false;
    ChangeCanShake(seconds);
}

void BlobShake::ChangeCanShake(float seconds) {
    Invoke([this] { canShake = !canShake; }, seconds);
}

void BlobShake::Update() {
    if (m_ShakeLife <= 0.0f) return;
    auto t = transform();
    m_ShakeLife -= engine::Time::deltaTime();
    if (m_ShakeLife < 0.0f) {
        m_ShakeLife = 0.0f;
        m_StartY = m_OrgY;
        auto p = t->position();
        t->SetPosition(engine::Vector3(p.x, m_OrgY, p.z));
        return;
    }
    const float y = Ease::BounceEaseOut(m_Duration - m_ShakeLife, m_StartY, m_OrgY - m_StartY, m_Duration);
    auto p = t->position();
    t->SetPosition(engine::Vector3(p.x, y, p.z));
}

} // namespace Zintra
