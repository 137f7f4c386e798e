// Small helpers the ground behaviours share: horizontal measures, ranges drawn, masks, neighbour
// lists that may hold animals removed since, limits for zero divisors and the sounds they play.
#pragma once

#include "games/nature/behaviour/Movement.h"
#include "games/nature/world/AudioHub.h"

#include "games/nature/base/Zuduze.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <vector>

namespace Feldra::Runtime::Nature::Ground {

inline engine::Vector2 XZ(engine::Vector3 v) { return {v.x, v.z}; }

inline float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

// A uniform draw from a [min, max] range (either order).
inline float Draw(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }

// Whether a mask holds a value: bit (value mod 32).
inline bool InMask(int mask, int value) { return (static_cast<unsigned>(mask) >> (value % 32)) & 1u; }

// clamp01(a / b); a zero (or negative) divisor gives the limit: 1 for a positive numerator, else 0.
inline float Ratio01(float a, float b) {
    if (b > 0) return engine::Mathf::Clamp01(a / b);
    return a > 0 ? 1.0f : 0.0f;
}

// The first of a neighbour list that is still there, or null.
inline engine::Ref<Movement> FirstAlive(const std::vector<engine::Ref<Movement>>& list) {
    for (const auto& m : list)
        if (m) return m;
    return nullptr;
}

inline bool AnyAlive(const std::vector<engine::Ref<Movement>>& list) { return FirstAlive(list) != nullptr; }

// One of the game's sounds (the sound table's) at a point; nothing without a table or a player.
template <class Member>
void PlayHubEffect(Member member, engine::Vector3 at) {
    auto hub = AudioHub::Instance();
    auto player = External::Zuduze::VovadiDudov::Instance();
    if (hub && player) player->PlayEffect((*hub).*member, at);
}

// One sound set at a point.
inline void PlayEffectAt(const engine::Ref<External::Zuduze::SAEffect>& effect, engine::Vector3 at) {
    if (auto player = External::Zuduze::VovadiDudov::Instance()) player->PlayEffect(effect, at);
}

} // namespace Feldra::Runtime::Nature::Ground
