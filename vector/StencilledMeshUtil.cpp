// Stencilling of coloured meshes.
#include "vector/StencilledMeshUtil.h"

#include "vector/ColoredMeshUtil.h"
#include "vector/Triangulator.h"
#include "vector/VumoClipper.h"

namespace VumoPolygon::Meshes::StencilledMeshUtil {

MeshPtr CreateStencilledMesh(const MeshPtr& meshToBeStencilled, const MeshPtr& stencilMesh) {
    return CreateStencilledMesh(meshToBeStencilled, glm::mat4(1.0f), stencilMesh, glm::mat4(1.0f));
}

// Each part is clipped on its own so that its colour can be put back afterwards: the first colour
// of the part goes on the whole piece triangulated from it. Join then makes one mesh of the
// pieces.
MeshPtr CreateStencilledMesh(const MeshPtr& meshToBeStencilled, const glm::mat4& meshMatrix, const MeshPtr& stencilMesh,
                             const glm::mat4& stencilMatrix) {
    if (!meshToBeStencilled || !stencilMesh) return nullptr;
    auto stencil = VumoClipper::CreatePolygons(*stencilMesh, stencilMatrix);
    std::vector<MeshPtr> parts;
    for (const auto& part : ColoredMeshUtil::Split(meshToBeStencilled)) {
        auto region = VumoClipper::CreatePolygons(*part, meshMatrix);
        // A part without polygons is left out; without stencil polygons every part is, and Join
        // gets an empty list.
        if (!region || !stencil) continue;
        ClipperLib::PolyTree tree;
        VumoClipper::Intersect(*region, *stencil, tree);
        MeshPtr m = Triangulator::CreateMesh(tree);
        if (!m) continue;
        // A part without colours turns opaque white.
        ColoredMeshUtil::SetMeshColor(m.get(), part->colors32.empty() ? VumoVectorGraphics::Color32{255, 255, 255, 255}
                                                                      : part->colors32[0]);
        parts.push_back(m);
    }
    return ColoredMeshUtil::Join(parts, meshToBeStencilled->name + "-" + stencilMesh->name);
}

} // namespace VumoPolygon::Meshes::StencilledMeshUtil
