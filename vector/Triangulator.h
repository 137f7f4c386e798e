// How fixed-point polygons (65536 units per world unit) become triangle meshes: a process-wide
// stack of triangulators whose top is used, the tessellating one by default. The stack is
// static and unsynchronised; push a triangulator to change the method and pop it afterwards.
#pragma once

#include "vector/Export.h"

#include <memory>
#include <polyclipping/clipper.hpp>
#include <vector>

#include "vector/VectorMesh.h"

namespace VumoPolygon::Meshes {

class VECTOR_API ITriangulator {
public:
    virtual ~ITriangulator() = default;
    virtual MeshPtr CreateMesh(const ClipperLib::Path& polygon) = 0;
    virtual MeshPtr CreateMesh(const ClipperLib::Paths& polygons) = 0;
    virtual MeshPtr CreateMesh(const ClipperLib::PolyTree& polyTree) = 0;
};

namespace Triangulator {

// Never empty: a tessellating triangulator is pushed whenever the stack is found empty.
VECTOR_API std::shared_ptr<ITriangulator> Current();
VECTOR_API void PushTriangulator(std::shared_ptr<ITriangulator> triangulator);
VECTOR_API void PopTriangulator();

MeshPtr CreateMesh(const ClipperLib::Path& polygon);
MeshPtr CreateMesh(const ClipperLib::Paths& polygons);
MeshPtr CreateMesh(const ClipperLib::PolyTree& polyTree);

// One mesh named "combined mesh" with all inputs in one sub-mesh; null when no mesh is given.
VECTOR_API MeshPtr CombineMeshes(const std::vector<MeshPtr>& meshes);

} // namespace Triangulator
} // namespace VumoPolygon::Meshes
