// The vector scene model: a tree of nodes holding shapes made of cubic Bezier contours,
// with fills and strokes. Produced by the SVG reader, consumed by scene tessellation.
// Reference records are shared_ptr-held; contours, segments and stops are plain values.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "vector/Color.h"
#include "vector/Matrix2D.h"
#include "vector/RawTexture.h"
#include "vector/Rect.h"

namespace VumoVectorGraphics {

class SceneNode;
class Stroke;

// One element of a path: the start point P0 of cubic i and its control points P1, P2.
// The end point of cubic i is P0 of the next element; a closed path's last element
// carries the control points of the cubic back to element 0.
struct BezierPathSegment {
    glm::vec2 P0{0}, P1{0}, P2{0};
};

struct BezierSegment {
    glm::vec2 P0{0}, P1{0}, P2{0}, P3{0};
};

struct BezierContour {
    std::vector<BezierPathSegment> Segments;
    bool Closed = false;
};

enum class PathEnding { Chop = 0, Square = 1, Round = 2 };
enum class PathCorner { Tipped = 0, Round = 1, Beveled = 2 };

struct PathProperties {
    std::shared_ptr<VumoVectorGraphics::Stroke> Stroke;
    PathEnding Head = PathEnding::Chop;
    PathEnding Tail = PathEnding::Chop;
    PathCorner Corners = PathCorner::Tipped;
};

enum class FillMode { NonZero = 0, OddEven = 1 };
enum class GradientFillType { Linear = 0, Radial = 1 };
enum class AddressMode { Wrap = 0, Clamp = 1, Mirror = 2 };

// Fills are compared by identity: the atlas keeps one entry per fill object.
class VECTOR_API IFill {
public:
    virtual ~IFill() = default;
    float Opacity() const { return m_Opacity; }
    void SetOpacity(float v) { m_Opacity = v; } // stored as given, not clamped
    FillMode Mode() const { return m_Mode; }
    void SetMode(FillMode v) { m_Mode = v; }

private:
    float m_Opacity = 1.0f;
    FillMode m_Mode = FillMode::NonZero;
};

class VECTOR_API SolidFill : public IFill {
public:
    SolidFill() = default;
    explicit SolidFill(VumoVectorGraphics::Color c) : m_Color(c) {}
    VumoVectorGraphics::Color Color() const { return m_Color; }
    void SetColor(VumoVectorGraphics::Color c) { m_Color = c; }

private:
    VumoVectorGraphics::Color m_Color;
};

struct GradientStop {
    VumoVectorGraphics::Color Color;
    float StopPercentage = 0; // position in [0, 1], stops in ascending order
};

class VECTOR_API GradientFill : public IFill {
public:
    GradientFillType Type() const { return m_Type; }
    void SetType(GradientFillType v) { m_Type = v; }
    const std::vector<GradientStop>& Stops() const { return m_Stops; }
    std::vector<GradientStop>& Stops() { return m_Stops; }
    void SetStops(std::vector<GradientStop> v) { m_Stops = std::move(v); }
    AddressMode Addressing() const { return m_Addressing; }
    void SetAddressing(AddressMode v) { m_Addressing = v; }
    // The focal point in the unit disc, (0, 0) being the centre.
    glm::vec2 RadialFocus() const { return m_RadialFocus; }
    void SetRadialFocus(glm::vec2 v) { m_RadialFocus = v; }

private:
    GradientFillType m_Type = GradientFillType::Linear;
    std::vector<GradientStop> m_Stops;
    AddressMode m_Addressing = AddressMode::Wrap;
    glm::vec2 m_RadialFocus{0};
};

class VECTOR_API TextureFill : public IFill {
public:
    const std::shared_ptr<const VectorUtils::RawTexture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<const VectorUtils::RawTexture> t) { m_Texture = std::move(t); }
    AddressMode Addressing() const { return m_Addressing; }
    void SetAddressing(AddressMode v) { m_Addressing = v; }

private:
    std::shared_ptr<const VectorUtils::RawTexture> m_Texture;
    AddressMode m_Addressing = AddressMode::Wrap;
};

// A repeating tile; kept in the model, not drawn by tessellation.
class VECTOR_API PatternFill : public IFill {
public:
    const std::shared_ptr<SceneNode>& Pattern() const { return m_Pattern; }
    void SetPattern(std::shared_ptr<SceneNode> n) { m_Pattern = std::move(n); }
    VumoVectorGraphics::Rect Rect() const { return m_Rect; }
    void SetRect(VumoVectorGraphics::Rect r) { m_Rect = r; }

private:
    std::shared_ptr<SceneNode> m_Pattern;
    VumoVectorGraphics::Rect m_Rect;
};

class VECTOR_API Stroke {
public:
    const std::shared_ptr<IFill>& Fill() const { return m_Fill; }
    void SetFill(std::shared_ptr<IFill> f) { m_Fill = std::move(f); }
    Matrix2D FillTransform() const { return m_FillTransform; }
    void SetFillTransform(const Matrix2D& m) { m_FillTransform = m; }
    float HalfThickness() const { return m_HalfThickness; }
    void SetHalfThickness(float v) { m_HalfThickness = v; }
    // Dash and gap lengths, starting with a dash; empty for a solid stroke.
    const std::vector<float>& Pattern() const { return m_Pattern; }
    void SetPattern(std::vector<float> p) { m_Pattern = std::move(p); }
    float PatternOffset() const { return m_PatternOffset; }
    void SetPatternOffset(float v) { m_PatternOffset = v; }
    float TippedCornerLimit() const { return m_TippedCornerLimit; }
    void SetTippedCornerLimit(float v) { m_TippedCornerLimit = v; }
    // The solid fill's colour, or transparent black for any other fill.
    VumoVectorGraphics::Color Color() const;
    // Replaces the fill with a new solid fill of this colour.
    void SetColor(VumoVectorGraphics::Color c) { m_Fill = std::make_shared<SolidFill>(c); }

private:
    std::shared_ptr<IFill> m_Fill;
    Matrix2D m_FillTransform = Matrix2D::identity();
    float m_HalfThickness = 0;
    std::vector<float> m_Pattern;
    float m_PatternOffset = 0;
    float m_TippedCornerLimit = 0;
};

class Shape {
public:
    const std::vector<BezierContour>& Contours() const { return m_Contours; }
    std::vector<BezierContour>& Contours() { return m_Contours; }
    void SetContours(std::vector<BezierContour> c) { m_Contours = std::move(c); }
    const std::shared_ptr<IFill>& Fill() const { return m_Fill; }
    void SetFill(std::shared_ptr<IFill> f) { m_Fill = std::move(f); }
    Matrix2D FillTransform() const { return m_FillTransform; }
    void SetFillTransform(const Matrix2D& m) { m_FillTransform = m; }
    const PathProperties& PathProps() const { return m_PathProps; }
    PathProperties& PathProps() { return m_PathProps; }
    void SetPathProps(PathProperties p) { m_PathProps = std::move(p); }
    bool IsConvex() const { return m_IsConvex; }
    void SetIsConvex(bool v) { m_IsConvex = v; }

private:
    std::vector<BezierContour> m_Contours;
    std::shared_ptr<IFill> m_Fill;
    Matrix2D m_FillTransform = Matrix2D::identity();
    PathProperties m_PathProps;
    bool m_IsConvex = false;
};

class SceneNode {
public:
    const std::vector<std::shared_ptr<SceneNode>>& Children() const { return m_Children; }
    std::vector<std::shared_ptr<SceneNode>>& Children() { return m_Children; }
    void SetChildren(std::vector<std::shared_ptr<SceneNode>> c) { m_Children = std::move(c); }
    const std::vector<std::shared_ptr<Shape>>& Shapes() const { return m_Shapes; }
    std::vector<std::shared_ptr<Shape>>& Shapes() { return m_Shapes; }
    void SetShapes(std::vector<std::shared_ptr<Shape>> s) { m_Shapes = std::move(s); }
    // Relative to the parent node.
    Matrix2D Transform() const { return m_Transform; }
    void SetTransform(const Matrix2D& m) { m_Transform = m; }
    // A node whose shapes clip this node and its subtree, or none.
    const std::shared_ptr<SceneNode>& Clipper() const { return m_Clipper; }
    void SetClipper(std::shared_ptr<SceneNode> n) { m_Clipper = std::move(n); }
    const std::string& ID() const { return m_ID; }
    void SetID(std::string v) { m_ID = std::move(v); }
    const std::string& DataName() const { return m_DataName; }
    void SetDataName(std::string v) { m_DataName = std::move(v); }

private:
    std::vector<std::shared_ptr<SceneNode>> m_Children;
    std::vector<std::shared_ptr<Shape>> m_Shapes;
    Matrix2D m_Transform = Matrix2D::identity();
    std::shared_ptr<SceneNode> m_Clipper;
    std::string m_ID;
    std::string m_DataName;
};

class Scene {
public:
    const std::shared_ptr<SceneNode>& Root() const { return m_Root; }
    void SetRoot(std::shared_ptr<SceneNode> n) { m_Root = std::move(n); }

private:
    std::shared_ptr<SceneNode> m_Root;
};

} // namespace VumoVectorGraphics
