// STTouch: one finger (or one emulated mouse finger) as the touch dispatcher hands it to its
// handlers. Records are reused: a handler that claims a touch sets Used and keeps the record, and
// sees its later states (Hold, then Release) through it, even in frames where the record is no
// longer in the dispatched list. Positions are screen pixels, origin at the lower left.
#pragma once

#include "games/kit/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <ostream>
#include <vector>

namespace engine {
class Camera;
}

namespace GamesKit::Zuduze {

// The numbering is part of the contract: code stores and compares these numbers.
enum class STTouchState { Press = 0, Hold = 1, Release = 2 };

GAMES_KIT_API const char* ToString(STTouchState state);
inline void PrintTo(STTouchState state, std::ostream* os) { *os << ToString(state); }

class GAMES_KIT_API STTouch {
public:
    int Index = 0; // the platform's finger id; 0 for every mouse finger
    engine::Vector2 Position{0.0f};
    engine::Vector2 StartPosition{0.0f};
    STTouchState State = STTouchState::Release;
    int FramesDown = 0;
    bool Used = false;
    // The scene layer of the object holding the touch; written by holders. A new press starts with
    // kNoHolder, so a reused record never carries an earlier finger's holder (which would let a
    // finger that came down elsewhere pass for one sliding over from a button of that layer).
    int HolderLayer = 0;
    static constexpr int kNoHolder = -1;

    // Position in density-independent units (dpi / 160); Position itself on a screen reporting no dpi.
    engine::Vector2 DIPos() const;
    engine::Vector3 ScreenPositionAtDepth(const engine::Camera& camera, float depth) const;
    // With the dispatcher's MainCamera (the zero vector without one).
    engine::Vector3 ScreenPositionAtDepth(float depth) const;
    // The ray from the dispatcher's MainCamera through Position.
    engine::Ray ToRay() const;
    // Where ToRay meets the plane z = depth; the ray's origin when it runs along the plane.
    engine::Vector3 ScreenPositionAtDepthOnPlane(float depth) const;
    engine::Vector3 ScreenPositionOnPlane(const engine::Plane& plane) const;
    static engine::Vector3 RayOnPlane(const engine::Ray& ray, const engine::Plane& plane);
};

using STTouchRef = std::shared_ptr<STTouch>;
using STTouchList = std::vector<STTouchRef>;

} // namespace GamesKit::Zuduze
