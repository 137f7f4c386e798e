// The toolkit's shared records and constants, in namespace VectorUtils: tessellation options,
// geometry usage flags, the stroke joining record, atlas records, alignments, the two walks
// over a scene tree and the bounds of fixed-point polygon lists.
// The toolkit's operations live in the same namespace, grouped by concern in
// BezierMath.h, ShapeBuilder.h, GeometryBuilder.h, Gradients.h, SceneTessellator.h,
// StrokeTessellator.h, AtlasBuilder.h and VertexColorMesh.h. The Engine* files and VectorShaders.h
// connect the toolkit to the engine.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <polyclipping/clipper.hpp>
#include <unordered_map>
#include <vector>

#include "vector/Matrix2D.h"
#include "vector/RawTexture.h"
#include "vector/RectLong.h"
#include "vector/Scene.h"

namespace VumoVectorGraphics::VectorUtils {

// The general "too small" threshold (bit pattern 0x358637BD).
inline constexpr float Epsilon = 0.000001f;
// Turns a polygon area at the clipping scale (100000 per unit) into world units squared.
inline constexpr double TinyPolygonAreaConversion = 1e-10;

using Polygon = ClipperLib::Path;
using PolygonList = ClipperLib::Paths;
// Per-node opacity factors for tessellation; a node missing from the map has factor 1.
using NodeOpacityMap = std::unordered_map<const SceneNode*, float>;

struct SceneNodeWorldTransform {
    std::shared_ptr<SceneNode> Node;
    std::shared_ptr<SceneNode> Parent;
    Matrix2D WorldTransform = Matrix2D::identity();
    float WorldOpacity = 1.0f;
};

enum class GeometryUsage { Unknown = 0, Mesh = 1, Bounds = 2 };

// A geometry with the Mesh bit is drawn; one with the Bounds bit counts toward bounds.
enum class GeometryUsageFlags : std::int32_t { None = 0, Mesh = 2, Bounds = 4, All = -1 };
constexpr GeometryUsageFlags operator&(GeometryUsageFlags a, GeometryUsageFlags b) {
    return static_cast<GeometryUsageFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr GeometryUsageFlags operator|(GeometryUsageFlags a, GeometryUsageFlags b) {
    return static_cast<GeometryUsageFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr GeometryUsageFlags operator~(GeometryUsageFlags a) {
    return static_cast<GeometryUsageFlags>(~static_cast<std::int32_t>(a));
}
constexpr bool HasFlag(GeometryUsageFlags flags, GeometryUsageFlags bit) {
    return (flags & bit) != GeometryUsageFlags::None;
}

class VECTOR_API TessellationOptions {
public:
    float MaxCordDeviation() const { return m_MaxCordDev; }
    // Stores max(value, 0) and its square; float max switches the chord test off.
    void SetMaxCordDeviation(float value);
    float MaxCordDeviationSquared() const { return m_MaxCordDevSq; }
    float MaxTanAngleDeviation() const { return m_MaxTanAngleDev; }
    // Clamped to [Epsilon, pi/2]; the cosine is kept alongside.
    void SetMaxTanAngleDeviation(float value);
    float MaxTanAngleDeviationCosine() const { return m_MaxTanAngleDevCosine; }
    float SamplingStepSize() const { return m_StepSize; }
    // The curve-parameter step of the distance iterator, clamped to [Epsilon, 1].
    void SetSamplingStepSize(float value);
    float StepDistance() const { return m_StepDistance; }
    void SetStepDistance(float value) { m_StepDistance = value; }

private:
    float m_MaxCordDev = 0, m_MaxCordDevSq = 0, m_MaxTanAngleDev = 0, m_MaxTanAngleDevCosine = 0, m_StepSize = 0;
    float m_StepDistance = 0;
};

// One corner between two stroke segments (see StrokeTessellator).
struct JoiningInfo {
    glm::vec2 JoinPos{0}, TanAtEnd{0}, TanAtStart{0}, NormAtEnd{0}, NormAtStart{0};
    glm::vec2 PosThicknessStart{0}, NegThicknessStart{0}, PosThicknessEnd{0}, NegThicknessEnd{0};
    glm::vec2 PosThicknessClosingPoint{0}, NegThicknessClosingPoint{0};
    bool RoundPosThickness = false;
    bool SimpleJoin = false;
    glm::vec2 InnerCornerVertex{0};
    float InnerCornerDistToEnd = 0, InnerCornerDistFromStart = 0;
};

struct PackRectItem {
    glm::vec2 Position{0}, Size{0}; // in texels
    bool Rotated = false;
    std::shared_ptr<IFill> Fill;
    int SettingIndex = 0;
};

struct AtlasEntry {
    RawTexture Texture;
    PackRectItem AtlasLocation;
};

// The fill atlas: RGBA8 pixels, meant to be uploaded without mipmaps, linear, clamped.
struct TextureAtlas {
    std::shared_ptr<RawTexture> Texture;
    std::vector<PackRectItem> Entries;
};

enum class Alignment {
    Center = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    LeftCenter = 4,
    RightCenter = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    Custom = 9,
    SVGOrigin = 10
};

enum class WindingDir { CW = 0, CCW = 1 };

// Bounds of fixed-point polygons; empty input gives RectLong::zero().
VECTOR_API RectLong Bounds(const Polygon& polygon);
VECTOR_API RectLong Bounds(const PolygonList& polygonList);

// Pre-order depth-first walk: the root, then each child's walk in list order.
VECTOR_API std::vector<std::shared_ptr<SceneNode>> SceneNodes(const std::shared_ptr<SceneNode>& root);
// Pre-order walk with accumulated world transform (parent on the left) and opacity.
// The root's record names the root itself as its parent; the map applies to the root too.
VECTOR_API std::vector<SceneNodeWorldTransform> WorldTransformedSceneNodes(const std::shared_ptr<SceneNode>& root,
                                                                           const NodeOpacityMap* nodeOpacities);
VECTOR_API std::vector<SceneNodeWorldTransform> WorldTransformedSceneNodes(const std::shared_ptr<SceneNode>& child,
                                                                           const NodeOpacityMap* nodeOpacities,
                                                                           const SceneNodeWorldTransform& parent);

} // namespace VumoVectorGraphics::VectorUtils
