// Sparks, the drain of the charge and the crackle's sound and emission, by whether the creature is
// dragged.
#include "games/elements_lab/audio_and_effects/BlobElectricity.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"
#include "games/elements_lab/kit/EffectGroup.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <string>

namespace Zintra {

// Runs the electric charge on a creature. Update drains ammo every frame, drives the flashes
// inherited from BlobFlashes and switches the object off once the charge is spent. Grabs and
// collisions arrive from EffectCreature through two subscriptions and end in Spark, which replays
// one of the copies pooled in Awake. The subscriptions are held while the effect is enabled, and a
// non-zero token marks one as held.
void BlobElectricity::OnAfterInstantiate(const engine::CloneMap& map) {
    BlobFlashes::OnAfterInstantiate(map);
    map.Remap(emitter);
}

void BlobElectricity::Awake() {
    ResetFlashes();
    m_Audio = GetComponent<engine::AudioSource>();
    m_Sparks.clear();
    for (int i = 0; i < SplatCount && SplatTemplate; ++i) {
        auto spark = VumoNavigation::SceneObjectUtil::Instantiate(SplatTemplate);
        if (!spark) continue;
        spark->SetName(SplatTemplate->name() + "_" + std::to_string(i));
        if (auto group = spark->GetComponent<EffectGroup>()) group->Stop();
        m_Sparks.push_back(spark);
    }
    m_NextSplat = 0;
    EffectCreature::Preload("electricSpark1");
    EffectCreature::Preload("electricSpark2");
    // Set once the pool exists: an OnEnable that comes earlier subscribes nothing, and Awake
    // subscribes for itself on the next line.
    m_Started = true;
    Subscribe();
}

void BlobElectricity::OnEnable() {
    if (m_Started) Subscribe();
}

void BlobElectricity::OnDisable() {
    Unsubscribe();
    ResetFlashes();
}

void BlobElectricity::OnDestroy() {
    Unsubscribe();
    for (auto& spark : m_Sparks)
        if (spark) engine::Object::Destroy(spark);
    m_Sparks.clear();
}

void BlobElectricity::Subscribe() {
    // Awake and OnEnable can both get here; a held token keeps the handlers from being registered
    // twice.
    if (m_CollisionToken != 0 || m_GrabToken != 0) return;
    // The handlers hold only a weak reference, so a registration neither keeps this component
    // alive nor calls into a destroyed one.
    engine::WeakRef<BlobElectricity> weak(SelfRef<BlobElectricity>());
    m_CollisionToken =
        EffectCreature::OnNormalCollision([weak](float strength, engine::Vector2 normal, engine::Vector3 pos) {
            if (auto e = weak.Lock()) e->OnNormalCollision(strength, normal, pos);
        });
    m_GrabToken = EffectCreature::OnGrab([weak](engine::Vector3 pos) {
        if (auto e = weak.Lock()) e->OnGrab(pos);
    });
}

void BlobElectricity::Unsubscribe() {
    EffectCreature::Unsubscribe(m_CollisionToken);
    EffectCreature::Unsubscribe(m_GrabToken);
    m_CollisionToken = m_GrabToken = 0;
}

void BlobElectricity::Spark(engine::Vector3 at) {
    if (!m_Sparks.empty()) {
        // Copies are used in turn: with 4 of them, calls 0 to 5 take copies 0, 1, 2, 3, 0, 1, so
        // the one played longest ago restarts.
        auto& spark = m_Sparks[static_cast<size_t>(m_NextSplat) % m_Sparks.size()];
        if (spark) {
            spark->transform()->SetPosition(at);
            if (auto group = spark->GetComponent<EffectGroup>()) group->Play();
        }
    }
    ++m_NextSplat;
    EffectCreature::PlayOneShot(engine::Random::Range(0, 2) == 0 ? "electricSpark1" : "electricSpark2", 1.0f, 1.0f);
}

void BlobElectricity::OnGrab(engine::Vector3 pos) { Spark(pos); }

void BlobElectricity::OnNormalCollision(float strength, engine::Vector2 normal, engine::Vector3 pos) {
    // The dot product is a squared length, so 1e-10 rules out positions within 0.00001 of the
    // origin.
    if (strength < 0.01f || glm::dot(pos, pos) < 1e-10f) return;
    Spark(pos + 0.3f * engine::Vector3(normal.x, normal.y, 0.0f));
}

void BlobElectricity::Update() {
    const float dt = engine::Time::deltaTime();
    // A shadow 6 wide gives scale 1, one 3 wide gives 0.5.
    const float w = EffectCreature::ShadowWidth() / 6.0f;
    transform()->SetLocalScale(engine::Vector3(w));
    TickFlashes(dt);
    const bool dragged = EffectCreature::IsDragged();
    if (m_Audio) {
        m_Audio->SetVolume(dragged ? 1.0f : 0.2f);
        m_Audio->SetPitch(dragged ? 1.15f : 1.0f);
    }
    if (emitter) {
        emitter->main().startSize = engine::MinMaxCurve(dragged ? 4.0f : 2.0f);
        emitter->emission().rateOverTime = engine::MinMaxCurve(dragged ? 30.0f : 15.0f);
    }
    // A full charge of 20 lasts about 28.6 seconds left alone (20 / 0.7) and 10 seconds dragged
    // (20 / 2).
    ammo -= (dragged ? kDraggedDrain : kIdleDrain) * dt;
    if (ammo <= 0.0f) {
        // Switching off leads to OnDisable, which drops the subscriptions and hides the flashes.
        gameObject()->SetActive(false);
        EffectCreature::SetVoltage(0.0f);
        EffectCreature::SetTickling(false);
    }
}

} // namespace Zintra
