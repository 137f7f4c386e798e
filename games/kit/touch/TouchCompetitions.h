// The competitions by which a game's touchable objects decide, in the test pass, which of them a
// new touch is for: each object compares itself with the best value recorded in the touch so far
// and, when it is as good or better, records its own. The games differ only in where the compared
// value comes from (the object's position, its point on screen) and in what counts as inside.
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/touch/VTouch.h"

#include <cmath>

namespace GamesKit {

// Two recorded values this close count as a tie (both objects pass).
inline constexpr float kTouchTie = 0.01f;

inline bool ApproxEqual(float a, float b, float threshold) { return std::abs(a - b) < threshold; }

// Nearest depth: passes when the best depth so far is at or behind `depth`, or ties with it;
// then records `depth` unless told not to.
GAMES_KIT_TOUCH_API bool DepthCompetition(VTouch& touch, float depth, bool record = true);
// Lowest height: passes when the best height so far is at or above `height`, and records it.
GAMES_KIT_TOUCH_API bool HeightCompetition(VTouch& touch, float height);
// Nearest centre: passes when the squared distance `distSqr` is no farther than the best so far
// and the touch is `inside` the object's pick area, or when it ties with the best; then records
// `distSqr`.
GAMES_KIT_TOUCH_API bool DistanceCompetition(VTouch& touch, float distSqr, bool inside);

} // namespace GamesKit
