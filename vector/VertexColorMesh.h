// Meshes that carry their fills in the vertex colours (namespace VectorUtils), for drawing with a
// plain vertex-colour shader and no atlas: solid fills keep their colour, gradient and texture
// fills are sampled at the vertices of copies of their geometries, cut first at every level where
// a gradient's colour bends (each stop, and each repeat under the repeat and reflect spreads) and
// then split where the colour still bends between vertices: a linear gradient's plateaus and steps
// come out exact, a linear two-stop gradient adds no vertices, and a radial one is cut along a fan
// of rays from its focus, as many as keep its colour within the tolerance everywhere.
// Builds on BuildMeshFromGeometry (GeometryBuilder.h) and the gradient sampling of Gradients.h.
#pragma once

#include "vector/Export.h"

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "vector/Color.h"
#include "vector/Geometry.h"
#include "vector/GeometryBuilder.h"
#include "vector/Rect.h"

namespace VumoVectorGraphics::VectorUtils {

struct VertexColorOptions {
    // An edge is split while the fill's colour at its middle differs from the mean of its ends
    // by more than this in some channel (0..1); a radial gradient's fan keeps its colours, once
    // stored in 8 bits, within this of the exact gradient everywhere.
    float ColorTolerance = 1.5f / 255.0f;
    // Edges this short (scene units) are never split.
    float MinEdgeLength = 0.5f;
    // Upper bound of vertices added per geometry, so a wild fill cannot explode the mesh.
    int MaxAddedVertices = 20000;
};

// BuildMeshFromGeometry with the fills sampled into the colours; the geometries are left as they are.
VECTOR_API MeshPtr BuildVertexColorMesh(const GeometryList& geoms, VumoVectorGraphics::Rect rect,
                                        float svgPixelsPerUnit, Alignment alignment, glm::vec2& customPivot,
                                        bool flipYAxis, const VertexColorOptions& options = {});

// The fill's colour at a fill-space coordinate (GenerateShapeUVs): a gradient's stops after its
// addressing and radial mapping, a texture's texel (bilinear); opaque white for other fills.
VECTOR_API VumoVectorGraphics::Color SampleFill(const IFill& fill, glm::vec2 uv);

// Splits every edge, at its middle, for which split(a, b) holds; triangles keep their turning
// direction and neighbours stay joined (the decision is taken per edge). Repeats while edges were
// split, at most maxPasses times or until maxAddedVertices were added. Returns the vertices added.
VECTOR_API int SplitEdges(std::vector<glm::vec2>& vertices, std::vector<int>& indices,
                          const std::function<bool(glm::vec2, glm::vec2)>& split, int maxPasses, int maxAddedVertices);

} // namespace VumoVectorGraphics::VectorUtils
