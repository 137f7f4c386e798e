// The ear-clipping triangulator kept for older content: holes are first bridged into single
// outlines, each outline is ear-clipped on its own and the meshes are combined.
#pragma once

#include "vector/Export.h"

#include <cstdint>

#include "vector/Triangulator.h"

namespace VumoPolygon::Meshes {

class VECTOR_API LegacyTriangulator : public ITriangulator {
public:
    MeshPtr CreateMesh(const ClipperLib::Path& polygon) override;
    MeshPtr CreateMesh(const ClipperLib::Paths& polygons) override; // with hole merging
    MeshPtr CreateMesh(const ClipperLib::Paths& polygons, bool mergeHoles);
    MeshPtr CreateMesh(const ClipperLib::PolyTree& polyTree) override;
    void UpdateMesh(VectorMesh& mesh, const ClipperLib::Path& mergedPolygon);

    // Triangle indices into the polygon; a partial list when an outline cannot be clipped.
    static std::vector<std::uint32_t> Triangulate(const ClipperLib::Path& polygon);
    static std::int64_t Area(const ClipperLib::Path& points);
    static bool Snip(const ClipperLib::Path& polygon, int u, int v, int w, int n, const std::vector<int>& V);
    // Points on an edge or a corner count as inside.
    static bool InsideTriangle(ClipperLib::IntPoint A, ClipperLib::IntPoint B, ClipperLib::IntPoint C,
                               ClipperLib::IntPoint P);
};

} // namespace VumoPolygon::Meshes
