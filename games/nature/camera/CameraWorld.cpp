// CameraWorld: the seam of this visit and the island clamp the cameras share.
#include "games/nature/camera/CameraWorld.h"

#include "games/nature/base/Statics.h"
#include "games/nature/world/NatureController.h"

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

float CameraWorld::size() const {
    if (Size) return Size();
    const auto* world = Nature::NatureController::Instance();
    return world ? world->Size : 0.0f;
}

float CameraWorld::waterLevel() const {
    if (WaterLevel) return WaterLevel();
    const auto* world = Nature::NatureController::Instance();
    return world ? world->WaterLevel : 0.0f;
}

bool CameraWorld::zoomView() const {
    if (ViewMode) return ViewMode() == CameraViewMode::ZoomView;
    const auto* world = Nature::NatureController::Instance();
    return world && world->ViewMode == Nature::NatureViewMode::ZoomView;
}

bool CameraWorld::setViewMode(CameraViewMode mode, bool force) const {
    if (SetViewMode) {
        SetViewMode(mode, force);
        return true;
    }
    auto* world = Nature::NatureController::Instance();
    if (!world) return false;
    world->SetViewMode(
        mode == CameraViewMode::ZoomView ? Nature::NatureViewMode::ZoomView : Nature::NatureViewMode::OverView, force);
    return true;
}

float CameraWorld::clampToIsland(float v, float margin) const {
    const float s = size();
    // A margin wider than half the island leaves no room between the bounds: the centre is the
    // one point that keeps the margin as far as it can be kept.
    if (margin * 2.0f >= s) return s * 0.5f;
    return std::clamp(v, margin, s - margin);
}

} // namespace Feldra::Runtime::Camera
