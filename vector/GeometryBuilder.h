// Operations on lists of tessellated geometries (namespace VectorUtils): one mesh with a
// chosen pivot, the gathered vertex channels, flattening of overlaps in painter's order
// (translucent overlaps become pieces of their own with the blended colour), removal of
// tiny polygons and translucent geometries, and cutting a coloured mesh into horizontal
// bands for bending.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <vector>

#include "vector/Color.h"
#include "vector/Geometry.h"
#include "vector/Rect.h"
#include "vector/VectorMesh.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

using VumoPolygon::Meshes::MeshPtr;

// rect is in mesh units, or the zero rect to take the bounds of the bounds-geometries.
// customPivot is read for Custom alignment and written back otherwise.
VECTOR_API MeshPtr BuildMeshFromGeometry(const GeometryList& geoms, VumoVectorGraphics::Rect rect,
                                         float svgPixelsPerUnit, Alignment alignment, glm::vec2& customPivot,
                                         int gradientResolution, bool flipYAxis);

void FillVertexChannels(const GeometryList& geoms, float pixelsPerUnit, bool hasUVs, std::vector<glm::vec2>& vertices,
                        std::vector<int>& indices, std::vector<VumoVectorGraphics::Color>& colors,
                        std::vector<glm::vec2>& uvs, std::vector<glm::vec2>& settingIndices, bool flipYAxis);

// Normalised to the box for every alignment except Custom.
VECTOR_API glm::vec2 GetPivot(Alignment alignment, glm::vec2 customPivot, const VumoVectorGraphics::Rect& bbox,
                              bool flipYAxis);
void RealignVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& bounds, bool flip);
void TranslateVertices(std::vector<glm::vec2>& vertices, glm::vec2 translation);
void FlipVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& bounds);
void ClampVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& bounds);

// Rewrites the list so drawn geometries no longer overlap; geometries without polygons are dropped.
VECTOR_API void FlattenGeometry(GeometryList& geoms);
// Drops polygons of area 0..tinyPolygonArea (world units squared); holes always stay.
VECTOR_API void RemoveTinyPolygons(GeometryList& geoms, double tinyPolygonArea, double& totalOriginalArea,
                                   double& totalNewArea);
VECTOR_API double CalcAreaForTinyPolygons(const Polygon& polygon);
// Removes every geometry whose alpha is below 1.
VECTOR_API void RemoveTransparentGeometry(GeometryList& geoms);
// Null (with a warning) for a missing mesh or a slice thickness that is not positive.
VECTOR_API MeshPtr SliceMeshForBending(const MeshPtr& mesh, float sliceThickness, float startOffset);

} // namespace VumoVectorGraphics::VectorUtils
