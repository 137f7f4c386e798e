// The ring of minis, their merges, the final pop and the creature's return.
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Places the minis in a ring, merges them while one is dragged, and ends the effect. Awake fills
// m_MiniBlobs, Update thins it out until one mini is left, and FinalPop then waits before
// ResumeBlob hands the creature back. The creature is suspended only when at least one mini was
// made, because its return hangs on the last mini.
void MiniBlobController::Awake() {
    const auto look = EffectCreature::Look();
    const auto& templ = look.shape == EffectShape::GAS    ? GasMiniBlobTemplate
                        : look.shape == EffectShape::MESH ? HardMiniBlobTemplate
                                                          : BlobMiniBlobTemplate;
    if (MaxMiniBlobs < 1) {
        // None would leave the creature put away for good.
        engine::Debug::LogWarning("[MiniBlobController] MaxMiniBlobs " + std::to_string(MaxMiniBlobs) +
                                  " is below 1; one mini is made");
        MaxMiniBlobs = 1;
    }
    const int n = MaxMiniBlobs;
    // The minis share a total size of 10: four get 2.5 each and start 2.5 from the centre.
    const float baseSize = 10.0f / static_cast<float>(n);
    const engine::Vector3 centre = EffectCreature::Position();
    m_MiniBlobs.clear();
    for (int i = 0; i < n && templ; ++i) {
        // Starts straight up and goes clockwise: of four, index 0 points to (0, 1) and index 1 to
        // (1, 0).
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        const engine::Vector3 dir(std::sin(a), std::cos(a), 0.0f);
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
        auto mini = copy ? copy->GetComponent<MiniBlob>() : nullptr;
        if (!mini) {
            // A copy without a MiniBlob is thrown away; its place in the ring stays empty and the
            // others keep their angles.
            if (copy) engine::Object::Destroy(copy);
            continue;
        }
        mini->Setup(look, baseSize, centre + baseSize * dir, 10.0f * dir);
        m_MiniBlobs.push_back(mini);
    }
    if (!templ) engine::Debug::LogError("[MiniBlobController] no mini template for this form; the creature stays");
    if (m_MiniBlobs.empty()) {
        // Without minis nothing could bring the creature back: it is not put away.
        EffectCreature::SetExploded(false);
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(SuspendAtEndOfFrame());
    EffectCreature::Preload("elementEvolvesPop");
    EffectCreature::Preload("elementSticks");
}

engine::Routine MiniBlobController::SuspendAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    EffectCreature::Suspend();
}

void MiniBlobController::Update() {
    // Done first, because the loops below dereference the entries without testing them.
    std::erase_if(m_MiniBlobs, [](const engine::Ref<MiniBlob>& m) { return !m; });
    // Merged minis are noted here and erased after the loops, since erasing inside a range-for
    // would invalidate its iterators. Both loops skip the noted ones, so a mini is not merged
    // twice.
    std::vector<MiniBlob*> merged;
    for (auto& m : m_MiniBlobs) {
        if (!m->IsDraged || std::find(merged.begin(), merged.end(), m.get()) != merged.end()) continue;
        const engine::Vector3 mPos = m->transform()->position();
        for (auto& o : m_MiniBlobs) {
            if (o == m) continue;
            if (std::find(merged.begin(), merged.end(), o.get()) != merged.end()) continue;
            // On a tie the dragged mini counts as the bigger, so equal minis come to it.
            const bool mBigger = m->Size >= o->Size;
            const auto& big = mBigger ? m : o;
            const auto& small = mBigger ? o : m;
            small->TargetBlob = engine::WeakRef<MiniBlob>(big);
            // Two minis of size 2.5 merge below a distance of 2.55. A mini that has just grown is
            // tested with its new Size against the rest in the same pass.
            if (glm::distance(mPos, o->transform()->position()) < kMergeReach * (m->Size + o->Size)) {
                big->Grow(small->Size);
                merged.push_back(small.get());
                small->Merge(big);
                if (small == m) break; // the dragged one is gone into the other
            }
        }
    }
    if (!merged.empty()) {
        std::erase_if(m_MiniBlobs, [&](const engine::Ref<MiniBlob>& m) {
            return std::find(merged.begin(), merged.end(), m.get()) != merged.end();
        });
    }
    // The flag lets this start only once, as the last mini stays in the list during the wait. With
    // a single mini from the start it happens on the first Update.
    if (m_MiniBlobs.size() == 1 && !m_WaitingForFinalBlob) {
        m_MiniBlobs.front()->FinalGrow();
        m_WaitingForFinalBlob = true;
        StartCoroutine(FinalPop());
    }
}

engine::Routine MiniBlobController::FinalPop() {
    co_await engine::WaitForSeconds(kFinalWait);
    EffectCreature::SetExploded(false);
    EffectCreature::PlayOneShot("elementEvolvesPop", 1.0f, 1.0f);
    // Last: it ends this routine with the controller's object.
    ResumeBlob();
}

void MiniBlobController::ResumeBlob() {
    // Also cancels a SuspendAtEndOfFrame still waiting, which would otherwise put the creature
    // away again after the Resume below.
    StopAllCoroutines();
    // The creature's own position is the fallback for when no mini is left to take its place from.
    engine::Vector3 position = EffectCreature::Position();
    if (!m_MiniBlobs.empty() && m_MiniBlobs.back()) {
        position = m_MiniBlobs.back()->transform()->position();
        m_MiniBlobs.back()->Remove();
    }
    m_MiniBlobs.clear();
    gameObject()->SetActive(false);
    EffectCreature::Resume(position, false);
}

} // namespace Zintra
