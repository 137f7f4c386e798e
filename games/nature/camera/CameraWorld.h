// CameraWorld: what the cameras read of the island and the one thing they ask of it. Each field
// the scene fills wins; an empty one reads the world root (NatureController: Size, WaterLevel,
// ViewMode, SetViewMode) when there is one. The terrain height is handed in (the terrain binding's
// GetDepth); without it, or without a world, the island reads as flat and dry, so that a camera
// without a world still runs.
#pragma once

#include "games/nature/Export.h"

#include <functional>

namespace Feldra::Runtime::Camera {

// The world's two views (the world root's NatureViewMode).
enum class CameraViewMode : int { OverView = 0, ZoomView = 1 };

struct GAMES_NATURE_API CameraWorld {
    // Edge length of the square island; it spans 0..Size in x and z.
    std::function<float()> Size;
    // Height of the water surface.
    std::function<float()> WaterLevel;
    // Terrain height at map point (x, z).
    std::function<float(float x, float z)> GetDepth;
    // The world's view mode now.
    std::function<CameraViewMode()> ViewMode;
    // NatureController.SetViewMode(mode, force): the world switches the main camera through
    // CameraController::SetMainCamera.
    std::function<void(CameraViewMode mode, bool force)> SetViewMode;

    // The seam of this visit; reset with the game's statics.
    static CameraWorld& Current();

    float size() const;
    float waterLevel() const;
    float depth(float x, float z) const { return GetDepth ? GetDepth(x, z) : 0.0f; }
    bool zoomView() const;
    // The world's SetViewMode; false when neither the seam nor a world can switch.
    bool setViewMode(CameraViewMode mode, bool force) const;
    // x and z clamped into [margin, Size - margin]; a margin over half the island gives the centre.
    float clampToIsland(float v, float margin) const;
};

} // namespace Feldra::Runtime::Camera
