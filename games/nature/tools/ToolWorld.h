// ToolWorld: what the tools read of the island and the one edit they make of it, in one small seam
// the scene fills from the world root (Size, WaterLevel) and the terrain library (GetDepth,
// GetPointByRay, ToolRaise). Tests fill it with a small island of their own.
#pragma once

#include "engine/core/Math.h"

namespace Feldra::Runtime::Nature {

class ToolWorld {
public:
    virtual ~ToolWorld() = default;
    // Edge length of the square island: it spans 0 to Size in x and z.
    virtual float Size() const = 0;
    // Height of the water surface; the water plane is the horizontal plane at it.
    virtual float WaterLevel() const = 0;
    // The terrain height at map point (x, z).
    virtual float GetDepth(float x, float z) const = 0;
    // Where a ray meets the terrain (the library's ray query); false when it does not.
    virtual bool GetPointByRay(const engine::Ray& ray, float precision, int maxIterations,
                               engine::Vector3& point) const = 0;
    // The terrain library's one height edit, at map point (x, z).
    virtual void ToolRaise(engine::Vector2 at, float radiance, float strength, float smoothStrength,
                           float resistance) = 0;
};

} // namespace Feldra::Runtime::Nature
