// CameraWorld: the seam of this visit and the island clamp the cameras share.
#include "games/nature/camera/CameraWorld.h"

#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Feldra::Runtime::Camera {

namespace {
CameraWorld& CameraWorldSlot() {
    static CameraWorld world;
    return world;
}
const bool kCameraWorldReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "camera: the island seam", [] { CameraWorldSlot() = {}; });
} // namespace

CameraWorld& CameraWorld::Current() { return CameraWorldSlot(); }

float CameraWorld::clampToIsland(float v, float margin) const {
    const float s = size();
    // A margin wider than half the island leaves no room between the bounds: the centre is the
    // one point that keeps the margin as far as it can be kept.
    if (margin * 2.0f >= s) return s * 0.5f;
    return std::clamp(v, margin, s - margin);
}

} // namespace Feldra::Runtime::Camera
