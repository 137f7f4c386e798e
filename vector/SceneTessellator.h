// Scene tessellation (namespace VectorUtils): a vector scene becomes a flat list of
// geometries, one per shape fill and one per stroked contour, with per-node opacity (a
// translucent node is flattened first, so it fades as one layer), clipping through the clip
// stack (each clip shape under its own fill rule) and the hidden-name rule (nodes whose name holds
// "~hidden" count for bounds but are not drawn). Uses the static clip stack: one scene
// at a time.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "vector/Geometry.h"
#include "vector/Scene.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

// The largest coordinate, in a shape's own units and in the scene's, that tessellation takes: far
// beyond any canvas, and small enough that sampling and clipping stay quick. Shapes reaching
// beyond it are left out with a warning.
inline constexpr float MaxTessellatedCoordinate = 100000.0f;
// What reaches beyond MaxTessellatedCoordinate first (the shape and the coordinate), for an error
// message; empty when nothing does.
VECTOR_API std::string FindCoordinatesOutOfRange(const Scene& scene);

// Throws std::invalid_argument("stepDistance too small") for a step distance below Epsilon.
VECTOR_API GeometryList TessellateScene(const Scene& scene, const TessellationOptions& tessellationOptions,
                                        const NodeOpacityMap* nodeOpacities = nullptr);
GeometryUsageFlags GetGeometryUsageFlags(const SceneNode* node, GeometryUsageFlags parentFlags);
VECTOR_API GeometryList TessellateNodeHierarchyRecursive(const std::shared_ptr<SceneNode>& node,
                                                         const TessellationOptions& tessellationOptions,
                                                         const Matrix2D& worldTransform, float worldOpacity,
                                                         const NodeOpacityMap* nodeOpacities,
                                                         GeometryUsageFlags geomFlags);
// One polygon per traced contour, in the root's coordinate space (stroke widths play no part).
std::vector<std::vector<glm::vec2>> TraceNodeHierarchyShapes(const std::shared_ptr<SceneNode>& root,
                                                             const TessellationOptions& tessellationOptions);
// The region a clipper node covers, in the root's coordinate space: each shape's traced contours
// under the shape's own fill rule, as polygons whose non-zero union is the region.
std::vector<std::vector<glm::vec2>> TraceClipRegion(const std::shared_ptr<SceneNode>& root,
                                                    const TessellationOptions& tessellationOptions);
VECTOR_API void TessellateShape(const Shape& vectorShape, GeometryList& geoms,
                                const TessellationOptions& tessellationOptions, bool isConvex,
                                GeometryUsageFlags geomFlags);
// The sampled outline of one contour, always walked round to its start.
VECTOR_API std::vector<glm::vec2> TraceShape(const BezierContour& contour, const std::shared_ptr<Stroke>& stroke,
                                             const TessellationOptions& tessellateOptions);
void TessellateConvexContour(const Shape& shape, const std::shared_ptr<Stroke>& stroke, VumoVectorGraphics::Color color,
                             GeometryList& geoms, const TessellationOptions& tessellationOptions,
                             GeometryUsageFlags geomFlags);
void TessellateShapeLibTess(const Shape& vectorShape, VumoVectorGraphics::Color color, GeometryList& geoms,
                            const TessellationOptions& tessellationOptions, GeometryUsageFlags geomFlags);
// Swaps the first two indices of every triangle not already turning the asked way.
VECTOR_API void AdjustWinding(const std::vector<glm::vec2>& vertices, std::vector<int>& indices, WindingDir dir);
VECTOR_API bool IsSpecialHiddenName(const std::string& check);
void SwapXY(glm::vec2& v);

} // namespace VumoVectorGraphics::VectorUtils
