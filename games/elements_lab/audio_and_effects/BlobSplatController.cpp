// The splat budget, the draw block and burst lock, the pools and the smudge sound.
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"

#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <string>

namespace Zintra {

namespace {

// Turns contacts into splats, bursts and sound, using two pools filled once in Awake. A contact
// that passes the gate in OnCollsion costs one unit of budget, moves the next splat to the spot
// and may fire a burst and a sound. Two flags cleared by coroutines and a cooldown counted down in
// Update set the pace. When the budget runs out the controller marks itself dead and deactivates.
// Copies that fail to instantiate are left out of a pool, so its size can be below the count asked
// for.
std::vector<engine::Ref<engine::GameObject>> SplatPool(const engine::Ref<engine::GameObject>& templ, int count) {
    std::vector<engine::Ref<engine::GameObject>> pool;
    if (!templ) return pool;
    for (int i = 0; i < count; ++i) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
        if (!copy) continue;
        copy->SetName(copy->name() + "_" + std::to_string(i));
        copy->SetActive(false);
        pool.push_back(copy);
    }
    return pool;
}

void StopSweat(const engine::Ref<engine::GameObject>& sweat) {
    if (!sweat) return;
    for (auto& ps : sweat->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(false);
}

} // namespace

void BlobSplatController::Awake() {
    if (EffectCreature::Look().shape == EffectShape::MESH) {
        // The sweat is its own effect template unless this controller carries one.
        if (!SweatTemplate) SweatTemplate = BlobEffectLoader::LoadTemplate("Blob/BlobSweat");
        if (SweatTemplate) {
            m_Sweat = VumoNavigation::SceneObjectUtil::Instantiate(SweatTemplate);
            if (m_Sweat) EffectCreature::AttachWithOffset(m_Sweat->transform());
        }
        // Must come before m_Life is set below: 400 becomes 200 for a mesh shape.
        LifeSplats /= 2;
    }
    m_Splats = SplatPool(BlobSplatsTemplate, SplatAmmo);
    m_Bursts = SplatPool(SplatEmitterTemplate, SplatAmmo);
    m_NextSplat = m_NextEffect = 0;
    m_Life = LifeSplats;
    m_DrawBlock = true;
    StartCoroutine(ClearDrawBlockAtEndOfFrame());
    EffectCreature::Preload("elementSmudges1");
    EffectCreature::Preload("elementSmudges2");
}

void BlobSplatController::OnDestroy() {
    for (auto* pool : {&m_Splats, &m_Bursts}) {
        // The copies are not parented to this object in SplatPool, so they are destroyed here by
        // hand.
        for (auto& o : *pool)
            if (o) engine::Object::Destroy(o);
        pool->clear();
    }
}

engine::Routine BlobSplatController::ClearDrawBlockAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    m_DrawBlock = false;
}

engine::Routine BlobSplatController::ClearEffectLock() {
    co_await engine::WaitForSeconds(0.1f);
    m_EffectLock = false;
}

void BlobSplatController::OnCollsion(const GamesKit::B2DCollisionData& data, float force) {
    const auto& m = data.WorldManifold;
    OnCollsion(engine::Vector2(m.pointA.x, m.pointA.y), engine::Vector2(m.normal.x, m.normal.y), force);
}

void BlobSplatController::OnCollsion(engine::Vector2 point, engine::Vector2 normal, float force) {
    // A point within 1e-5 of the origin counts as no contact. Contacts turned away here cost no
    // budget.
    if (glm::dot(point, point) < 1e-10f || m_DrawBlock || m_Dead) return;
    // With a budget of 400, 399 contacts draw and the 400th ends the effect without drawing.
    if (--m_Life <= 0) {
        m_Dead = true;
        StopSweat(m_Sweat);
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 at(point.x, point.y, 0.0f);
    const auto look = EffectCreature::Look();
    ++m_NextSplat;
    if (!m_Splats.empty()) {
        // The counter is raised first, so with 20 copies the first contact takes index 1 and the
        // twentieth index 0; after that the oldest is reused.
        auto& splatObject = m_Splats[static_cast<size_t>(m_NextSplat) % m_Splats.size()];
        if (splatObject) {
            splatObject->transform()->SetPosition(at);
            // A normal of (0, 1) gives 90 + 90 = 180 degrees, one of (0, -1) gives 0.
            const float degrees = std::atan2(normal.y, normal.x) * engine::Mathf::Rad2Deg + 90.0f;
            splatObject->transform()->SetRotation(engine::Quat::Euler(engine::Vector3(0.0f, 0.0f, degrees)));
            // Set before activation, because BlobSplat::OnEnable works its full scale out of Size.
            if (auto splat = splatObject->GetComponent<BlobSplat>()) {
                splat->Color = look.blobColor;
                splat->Size = force;
                splat->Wet = look.wet;
            }
            splatObject->SetActive(true);
        }
    }
    if (force > 0.1f && !m_EffectLock) {
        ++m_NextEffect;
        if (!m_Bursts.empty()) {
            auto& burst = m_Bursts[static_cast<size_t>(m_NextEffect) % m_Bursts.size()];
            if (burst) {
                for (auto& ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true))
                    ps->main().startColor = engine::MinMaxGradient(look.blobColor);
                burst->transform()->SetPosition(at);
                burst->SetActive(true);
                if (auto ps = burst->GetComponent<engine::ParticleSystem>()) ps->Play();
            }
        }
        // Taken even when the burst pool is empty, so m_NextEffect still rises at the same pace.
        m_EffectLock = true;
        StartCoroutine(ClearEffectLock());
    }
    m_DrawBlock = true;
    StartCoroutine(ClearDrawBlockAtEndOfFrame());
    if (m_SmudgeSoundCooldown <= 0.0f) {
        EffectCreature::PlayOneShot(engine::Random::Range(0, 2) == 0 ? "elementSmudges1" : "elementSmudges2",
                                    engine::Random::Range(0.8f, 1.1f), 1.0f);
        m_SmudgeSoundCooldown = engine::Random::Range(0.2f, 0.5f);
    }
}

void BlobSplatController::Update() {
    if (m_SmudgeSoundCooldown > 0.0f) m_SmudgeSoundCooldown -= engine::Time::deltaTime();
}

} // namespace Zintra
