// GeometryUtility: the planes that bound a camera's view and a box test against them, for game
// code that skips work on what a camera cannot show. The cameras cull their renderers and queued
// meshes by the same test.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

#include <array>
#include <span>

namespace engine {

class Camera;

class ENGINE_RENDER_API GeometryUtility {
public:
    // Left, right, bottom, top, near and far, with unit normals pointing into the view.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // The same for a world-to-clip matrix (projection times view).
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjectionMatrix);
    // True when the box lies at least partly on the inner side of every plane.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

} // namespace engine
