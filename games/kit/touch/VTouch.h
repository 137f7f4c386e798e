// VTouch: one touch of one frame as the games' own touch sources hand it to their touchable
// objects, shared by reference between them for the frame, with the best depth, height and
// distance the objects' competitions found so far; and TouchPolicy, what the games' sources do
// differently (see TouchPasses and TouchReader, which take it).
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <limits>
#include <memory>

namespace GamesKit {

class VTouch {
public:
    engine::Vector3 position{0.0f};
    engine::Vector3 rawPosition{0.0f};
    engine::Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    engine::TouchPhase phase = engine::TouchPhase::Canceled;
    int touchIndex = -1;
    float testDepth = std::numeric_limits<float>::infinity();
    float testDistSqr = std::numeric_limits<float>::infinity();
    float testHeight = std::numeric_limits<float>::infinity();
    // Set by an object that takes the touch over the others (a game that has none never reads it).
    bool touchOverridden = false;

    VTouch() = default;
    // (implicit: a device touch converts as it is)
    VTouch(const engine::Touch& t)
        : position(t.position().x, t.position().y, 0.0f), rawPosition(t.rawPosition().x, t.rawPosition().y, 0.0f),
          deltaPosition(t.deltaPosition()), deltaTime(t.deltaTime()), phase(t.phase()), touchIndex(t.fingerId()) {}

    bool ending() const { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }
};
using VTouchPtr = std::shared_ptr<VTouch>;

struct TouchPolicy {
    // While the game holds its input (room switches, zooms, scene changes): either only ending and
    // cancelled touches still reach the objects, so that a held object is let go, or the source
    // does nothing at all that frame.
    enum class WhileBusy { PassEndings, HoldAll };
    WhileBusy whileBusy = WhileBusy::PassEndings;
    // Device touches beyond this many at once count as none.
    int maxTouches = 11;
};

} // namespace GamesKit
