// The ice block's cracks and break: hit points to mesh stage, pooled crack effects, the break at the
// end of the frame and the thaw.
#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"

#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/audio_and_effects/EffectCreature.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/EffectGroup.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zintra {

namespace {

// Turns damage to a frozen creature into cracks, effects and finally a thaw. The hook given to
// BlobController finds or copies a block, resets it and returns its B2DIceBlob. That body reports
// knocks through OnIceHit to Hit, which lowers m_Hp and picks the mesh from what is left. At zero
// a routine hides the renderer and unfreezes the creature; the block object stays, and Reset shows
// it again.
void PlayIceEffect(const engine::Ref<engine::GameObject>& effect, engine::Vector3 at) {
    if (!effect) return;
    effect->transform()->SetPosition(at);
    if (auto group = effect->GetComponent<EffectGroup>()) group->Play();
}

engine::Ref<engine::GameObject> CopyIceEffect(const engine::Ref<engine::GameObject>& templ, const std::string& name) {
    if (!templ) return nullptr;
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
    if (!copy) return nullptr;
    copy->SetName(name);
    if (auto group = copy->GetComponent<EffectGroup>()) group->Stop();
    return copy;
}

} // namespace

void BlobIceBlock::InstallFreezeHook() {
    BlobController::TakeIceBlock = []() -> engine::Ref<B2DIceBlob> {
        auto ice = Instance();
        if (!ice) {
            // The search takes in inactive blocks; if there are several, the last one found is
            // used.
            for (auto& found : engine::Object::FindObjectsOfType<BlobIceBlock>(true)) ice = found;
            if (ice) ice->gameObject()->SetActive(true);
        }
        if (!ice) {
            auto templ = BlobEffectLoader::LoadTemplate("Blob/BlobIceBlock");
            auto copy = templ ? VumoNavigation::SceneObjectUtil::Instantiate(templ) : nullptr;
            ice = copy ? copy->GetComponent<BlobIceBlock>() : nullptr;
        }
        if (!ice) {
            engine::Debug::LogWarning("[BlobIceBlock] the ice block template does not load; nothing to freeze into");
            return nullptr;
        }
        ice->Reset();
        return ice->GetComponent<B2DIceBlob>();
    };
}

// The share of health left is scaled to the mesh steps, rounded and counted back from the last
// mesh. With 5 meshes and maxHp 10, hp 7 gives 2.8, rounded to 3, so index 1; hp 1.25 gives 0.5,
// rounded to 0, so index 4. The most cracked mesh can therefore show before the hit points are
// gone.
int BlobIceBlock::MeshIndexFor(float hp, float maxHp, int meshCount) {
    if (meshCount <= 0) return -1;
    // Written as a negation so that a NaN maximum also ends here, before the division.
    if (!(maxHp > 0.0f)) return 0;
    const float steps = static_cast<float>(meshCount - 1);
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const int k = static_cast<int>(std::nearbyint(std::clamp(hp, 0.0f, maxHp) * steps / maxHp));
    return (meshCount - 1) - std::clamp(k, 0, meshCount - 1);
}

void BlobIceBlock::Awake() {
    SingleBehaviour<BlobIceBlock>::Awake();
    EffectCreature::AttachWithOffset(transform());
    m_Filter = GetComponent<engine::MeshFilter>();
    m_Renderer = GetComponent<engine::Renderer>();
    m_HitEffects.clear();
    // Without a template the slots are filled with nulls; the pool keeps its size and
    // PlayIceEffect skips them.
    for (int i = 0; i < kHitEffects; ++i)
        m_HitEffects.push_back(CopyIceEffect(HitEffectTemplate, "IceHit_" + std::to_string(i)));
    m_DieEffect = CopyIceEffect(DieEffectTemplate, "IceBreak");
    m_NextHitEffect = 0;
    // The ice body on the same object reports the drags and knocks that chip it.
    if (auto body = GetComponent<B2DIceBlob>()) {
        engine::WeakRef<BlobIceBlock> weak(SelfRef<BlobIceBlock>());
        body->OnIceHit = [weak](engine::Vector2 point, float damage, bool wall) {
            if (auto ice = weak.Lock()) ice->Hit(point, damage, wall);
        };
    }
    // Must come before Reset, which does nothing while this is false.
    m_Started = true;
    Reset();
    for (const char* name : {"iceCrack1", "iceCrack2", "iceCrack3", "iceCrack4", "iceBreak"})
        EffectCreature::Preload(name);
}

void BlobIceBlock::OnDestroy() {
    for (auto& effect : m_HitEffects)
        if (effect) engine::Object::Destroy(effect);
    if (m_DieEffect) engine::Object::Destroy(m_DieEffect);
    m_HitEffects.clear();
    m_DieEffect = nullptr;
    SingleBehaviour<BlobIceBlock>::OnDestroy();
}

void BlobIceBlock::Show(int index) {
    // Also catches the -1 that MeshIndexFor gives for an empty mesh list; the current mesh and
    // m_Shown then stay.
    if (index < 0 || index >= static_cast<int>(iceMeshes.size())) return;
    m_Shown = index;
    if (m_Filter) m_Filter->SetSharedMesh(iceMeshes[index]);
}

void BlobIceBlock::Reset() {
    if (!m_Started) return;
    Show(0);
    m_Hp = MaxHp;
    if (m_Renderer) m_Renderer->SetEnabled(true);
}

void BlobIceBlock::Hit(engine::Vector2 pos, float dmg, bool) {
    // Once the points are at 0 further hits are dropped, so the break starts only once until Reset
    // refills them.
    if (!m_Started || m_Hp <= 0.0f) return;
    m_Hp = std::max(m_Hp - dmg, 0.0f);
    const int index = MeshIndexFor(m_Hp, MaxHp, static_cast<int>(iceMeshes.size()));
    if (index != m_Shown) Show(index);
    if (m_Hp <= 0.0f) {
        // The sound starts at once, while the visible break and the thaw wait for the end of the
        // frame.
        StartCoroutine(BreakAtEndOfFrame());
        EffectCreature::PlayOneShot("iceBreak", 1.0f, 1.0f);
    } else {
        // The upper bound is exclusive, so this draws iceCrack1 to iceCrack4.
        EffectCreature::PlayOneShot("iceCrack" + std::to_string(engine::Random::Range(1, 5)),
                                    engine::Random::Range(0.8f, 1.2f), 1.0f);
    }
    // The breaking hit plays a crack effect too, at the point of impact; the break effect plays at
    // the block's own position.
    if (!m_HitEffects.empty()) {
        const auto& effect = m_HitEffects[static_cast<size_t>(m_NextHitEffect) % m_HitEffects.size()];
        ++m_NextHitEffect;
        PlayIceEffect(effect, engine::Vector3(pos.x, pos.y, transform()->position().z + 0.2f));
    }
}

engine::Routine BlobIceBlock::BreakAtEndOfFrame() {
    // Hits come in through the ice body's callback; waiting here keeps the thaw from happening
    // inside that call.
    co_await engine::WaitForEndOfFrame();
    PlayIceEffect(m_DieEffect, transform()->position());
    if (m_Renderer) m_Renderer->SetEnabled(false);
    EffectCreature::Unfreeze();
}

} // namespace Zintra
