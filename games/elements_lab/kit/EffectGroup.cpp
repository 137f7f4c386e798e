// The effect group's play and stop over the particle systems and animations below it.
#include "games/elements_lab/kit/EffectGroup.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Zintra {

void EffectGroup::Play() {
    Active = true;
    // Each system plays itself only: the walk below already reaches its children.
    for (const auto& ps : GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
    for (const auto& anim : GetComponentsInChildren<engine::Animation>(true)) anim->Play();
}

void EffectGroup::Stop() {
    Active = false;
    for (const auto& ps : GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(false);
    for (const auto& anim : GetComponentsInChildren<engine::Animation>(true)) anim->Stop();
}

} // namespace Zintra
