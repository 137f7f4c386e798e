// What a roll works on, gathered by the roll mat tool as a roll starts: the roll root the shapes
// move, the roll space's original pose, the mat's bounds, corners and planes, and per sheet on the
// mat (bottom first) its renderer, filter, own mesh, rest pose and flat geometry.
#pragma once

#include "games/sushi/tools/rolling/MeshValues.h"
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

struct RollingDataContainer {
    engine::Ref<engine::Transform> rollingRoot;
    TransformState origPosRot;
    engine::Bounds rollBounds;
    std::vector<engine::Vector3> rollerCorners;
    engine::Plane surfacePlane;
    engine::Plane surfaceLocalPlane;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<engine::Ref<engine::Mesh>> meshes;
    std::vector<TransformState> meshesOrigPosRot;
    std::vector<MeshValues> meshesOrigValues;
    float clickFinnishTime = 0.0f;

    RollingDataContainer() = default;
    RollingDataContainer(engine::Ref<engine::Transform> rollingRoot_, const TransformState& origPosRot_,
                         const engine::Bounds& rollBounds_, std::vector<engine::Vector3> rollerCorners_,
                         std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers_,
                         std::vector<engine::Ref<engine::MeshFilter>> meshFilters_,
                         std::vector<engine::Ref<engine::Mesh>> meshes_, const engine::Plane& surfacePlane_,
                         const engine::Plane& surfaceLocalPlane_, std::vector<TransformState> meshesOrigPosRot_,
                         std::vector<MeshValues> meshesOrigValues_)
        : rollingRoot(std::move(rollingRoot_)), origPosRot(origPosRot_), rollBounds(rollBounds_),
          rollerCorners(std::move(rollerCorners_)), surfacePlane(surfacePlane_), surfaceLocalPlane(surfaceLocalPlane_),
          meshRenderers(std::move(meshRenderers_)), meshFilters(std::move(meshFilters_)), meshes(std::move(meshes_)),
          meshesOrigPosRot(std::move(meshesOrigPosRot_)), meshesOrigValues(std::move(meshesOrigValues_)) {}
};

} // namespace Maroki
