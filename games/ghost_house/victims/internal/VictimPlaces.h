// The places a victim's parts compare and walk to: a transform's place in the plane, and whether
// two places are one spot.
#pragma once

#include "games/ghost_house/base/HouseUnits.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Wispen::VictimPlaces {

// A stroll shorter than this is no walk to watch: another spot is picked. (A quarter of the rest
// view's height.)
inline constexpr float kShortestStroll = HouseUnits::Scaled(1.0f);

inline bool SamePosition(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

inline engine::Vector2 XY(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}

} // namespace Wispen::VictimPlaces
