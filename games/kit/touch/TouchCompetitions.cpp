// The touch competitions: compare with the touch's best, record on passing.
#include "games/kit/touch/TouchCompetitions.h"

namespace GamesKit {

bool DepthCompetition(VTouch& touch, float depth, bool record) {
    if (touch.testDepth >= depth || ApproxEqual(touch.testDepth, depth, kTouchTie)) {
        if (record) touch.testDepth = depth;
        return true;
    }
    return false;
}

bool HeightCompetition(VTouch& touch, float height) {
    // The best starts at infinity, so the first finite height passes. Equal heights pass as well.
    if (touch.testHeight >= height) {
        touch.testHeight = height;
        return true;
    }
    return false;
}

bool DistanceCompetition(VTouch& touch, float distSqr, bool inside) {
    if ((touch.testDistSqr >= distSqr && inside) || ApproxEqual(touch.testDistSqr, distSqr, kTouchTie)) {
        touch.testDistSqr = distSqr;
        return true;
    }
    return false;
}

} // namespace GamesKit
