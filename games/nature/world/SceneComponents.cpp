// The shadow switch, the scatterer, the random clip player and the bone scales.
#include "games/nature/world/SceneComponents.h"

#include "games/nature/world/TreeController.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace Feldra {

// Runs once: without a filter, or when the filter passes, the light stays as it was set, and a
// later change of the filter's answer is not picked up.
void ShadowFilter::Start() {
    if (!ShadowDeviceLockFilter || ShadowDeviceLockFilter->Passed()) return;
    if (auto light = GetComponent<engine::Light>()) light->SetShadows(engine::LightShadows::None);
}

void Spawner::Start() { Spawn(); }

// A spawner without copies returns before the check that warns, so it stays silent. The island
// found through the tree controller is kept in World for later calls. Each further call adds
// another full set of copies.
void Spawner::Spawn() {
    if (Copies < 1) return;
    if (!World)
        if (auto* trees = Runtime::Nature::TreeController::Instance()) World = trees->World();
    if (!Template || !World) {
        engine::Debug::LogWarning("Spawner " + gameObject()->name() + ": no template or no island, nothing spawned");
        return;
    }
    const engine::Vector3 origin = transform()->position();
    for (int i = 0; i < Copies; ++i) {
        // The y of this 2D point holds the world z. With origin.x = 10 and Size.x = 3 the draw
        // runs from 7 to 13.
        engine::Vector2 p{origin.x + engine::Random::Range(-Size.x, Size.x),
                          origin.z + engine::Random::Range(-Size.z, Size.z)};
        // The point is corrected before the height is read; the other way round, a moved copy
        // would stand at the height of its old place.
        p = World->PosSafe2DWithScatter(p, 0.0f);
        const float height = World->GetDepth(p.x, p.y);
        const auto turn = engine::Quat::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 359)), 0.0f);
        auto copy = engine::Object::Instantiate(Template, engine::Vector3(p.x, height, p.y), turn);
        copy->transform()->SetParent(transform(), true);
    }
}

// The states are borrowed from the player, not owned. The routine starts even without a player or
// clips.
void RandomAnimation::Start() {
    m_Player = GetComponent<engine::Animation>().get();
    animations.clear();
    if (m_Player)
        for (int i = 0; i < m_Player->GetClipCount(); ++i) animations.push_back(m_Player->GetStateAt(i));
    StartCoroutine(PlayAtRandom());
}

engine::Routine RandomAnimation::PlayAtRandom() {
    for (;;) {
        // The wait comes first in the loop so that every `continue` below leads back to a
        // suspension; otherwise a player without clips would spin here forever.
        co_await engine::WaitForSeconds(engine::Random::Range(kMinWait, kMaxWait));
        // A player without clips has nothing to draw from; the routine keeps waiting.
        if (!m_Player || animations.empty()) continue;
        engine::AnimationState* state =
            animations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animations.size())))];
        if (!state) continue;
        // The speed stays on the state until that clip is drawn again.
        state->SetSpeed(engine::Random::Range(kMinSpeed, kMaxSpeed));
        m_Player->CrossFade(state->name(), kCrossFade);
    }
}

// A missing bone gets a scale of 1 as a placeholder, so that orgScales and Transforms keep
// matching indices.
void TransformScaleRandomizer::Start() {
    orgScales.clear();
    for (const auto& bone : Transforms) orgScales.push_back(bone ? bone->localScale() : engine::Vector3(1));
    UpdateScale();
}

// Without the remap the copied references would still name the template's bones, and scaling the
// copy would change the template.
void TransformScaleRandomizer::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& bone : Transforms) map.Remap(bone);
}

float TransformScaleRandomizer::Factor() const { return animal ? animal->BoneScaleFor(type) : 1.0f; }

// The factor multiplies the kept scale, not the present one, so repeated calls do not add up: a
// kept 2 with factor 1.5 gives 3 every time. Before Start orgScales is empty and nothing is
// scaled.
void TransformScaleRandomizer::UpdateScale() {
    const float factor = Factor();
    for (size_t i = 0; i < Transforms.size() && i < orgScales.size(); ++i)
        if (Transforms[i]) Transforms[i]->SetLocalScale(orgScales[i] * factor);
}

} // namespace Feldra
