// Small helpers the effects share: the two easings they use (bounce ease-out and exponential
// ease-out of the game's easing rules) and the play and stop of an effect group (every particle
// system and clip on an object and below it).
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace Zintra::EffectKit {

// From b by c over d, bouncing to rest (breakpoints 1/2.75, 2/2.75, 2.5/2.75 of d).
inline float BounceEaseOut(float t, float b, float c, float d) {
    if (!(d > 0.0f)) return b + c;
    t /= d;
    if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}

// b + c at t = d, else c (1 - 2^(-10 t / d)) + b.
inline float ExpoEaseOut(float t, float b, float c, float d) {
    if (t == d) return b + c;
    return c * (1.0f - std::pow(2.0f, -10.0f * t / d)) + b;
}

inline void PlayGroup(const engine::Ref<engine::GameObject>& group) {
    if (!group) return;
    group->SetActive(true);
    for (auto& ps : group->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
    for (auto& clips : group->GetComponentsInChildren<engine::Animation>(true)) clips->Play();
}

inline void StopGroup(const engine::Ref<engine::GameObject>& group) {
    if (!group) return;
    for (auto& ps : group->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(false);
    for (auto& clips : group->GetComponentsInChildren<engine::Animation>(true)) clips->Stop();
}

} // namespace Zintra::EffectKit
