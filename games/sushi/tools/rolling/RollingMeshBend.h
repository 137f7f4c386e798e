// What both bends of the roll mat's sheets share (RollingCylinderMeshSubComponent for the straight
// roll, RollingConeMeshSubComponent for the hand roll). Every call starts again from each sheet's
// flat vertices and normals (never written), so bending does not accumulate. A vertex on the rolled
// side of the fold is handed to the shape's winding, which says where on the roll it lies; it is
// then dented and squeezed by the pressing fingers and squashed by the end-of-roll click. The rest
// stays flat. Baking writes the bent shape into the meshes relative to an offset, turned as the
// winding says so that the sheets keep their places and facings in the world, and resets each
// sheet object's pose.
#pragma once

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

// A vertex wound onto the roll, in the roll root's space.
struct RollWoundVertex {
    engine::Vector3 position{0.0f};
    // The point of the roll's axis the vertex is wound about, and the roll's radius there.
    engine::Vector3 axisPoint{0.0f};
    float radius = 0.0f;
    // How far the vertex stands out from the axis side of the sheet: a finger's dent reaches it by
    // depth over radius.
    float depth = 0.0f;
    // The turn of the vertex's normal.
    engine::Quaternion turn = engine::Quat::identity;
};

// The shape's part of a bend.
class RollWinding {
public:
    virtual ~RollWinding() = default;
    // Where a vertex p (root space) on the rolled side of the fold lies on the roll.
    virtual RollWoundVertex Wind(const engine::Vector3& p) const = 0;
    // The turn of a baked sheet's vertices and normals.
    virtual engine::Quaternion BakeTurn(const engine::Transform& layer,
                                        const engine::Vector3& worldRollNormal) const = 0;
    // The sheet object's rotation once baked (its position and scale are reset as well).
    virtual void RestLayer(engine::Transform& layer) const = 0;
};

// One bend of the roll's sheets: the fingers' squeeze and the click, then the walk over the sheets.
class RollingMeshBend {
public:
    // The squeeze scale is the shape's own; the click squashes about clickCentre.
    RollingMeshBend(const RollingDataContainer& rollingData, const engine::Vector3& rollingDirection,
                    const engine::Vector3& clickCentre, const engine::Vector3& squeezeScale,
                    const std::vector<RollingPressurePoint>* pressurePoints, const curve_groups::RollTool* curves);

    // Bends every sheet of rollingData whose flat arrays and buffers match; the fold is rollPlane
    // and behindRollPlane a point on its rolled side.
    void BendLayers(RollingDataContainer& rollingData, const engine::Plane& rollPlane,
                    const engine::Vector3& behindRollPlane, const engine::Vector3& offset, bool bake,
                    const RollWinding& winding) const;

private:
    // The wound vertex dented, squeezed and clicked; foldDistance is its distance from the fold.
    engine::Vector3 Press(const RollWoundVertex& wound, float foldDistance) const;

    const std::vector<RollingPressurePoint>* _pressurePoints;
    size_t _pointCount = 0;
    engine::Matrix4x4 _squeeze{1.0f};
    engine::Matrix4x4 _click{1.0f};
    const engine::AnimationCurve* _falloff = nullptr;
};

} // namespace Maroki
