// The grid characters' shared small helpers: whole numbers with halves to the even neighbour (as
// the cell grid snaps), and the scene's world.
#pragma once

#include "games/inventions/voxels/World.h"

#include <cmath>

namespace Tinkra::Scripts::Characters::internal {

inline float RoundEven(float v) { return std::nearbyint(v); }
inline int RoundEvenInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline Map::World& TheWorld() { return *Map::World::Instance(); }

} // namespace Tinkra::Scripts::Characters::internal
