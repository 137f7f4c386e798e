// Scene to geometries: fills (fan for convex single contours, GLU tessellator otherwise),
// strokes, opacity, clipping and hidden names.
#include "vector/SceneTessellator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "vector/BezierMath.h"
#include "vector/GeometryBuilder.h"
#include "vector/PathDistanceForwardIterator.h"
#include "vector/PathPatternIterator.h"
#include "vector/StrokeTessellator.h"
#include "vector/VectorClip.h"
#include "vector/VectorLog.h"
#include "vector/internal/GluTessellator.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

// Walks a scene tree depth first and turns its shapes into triangle geometries in painter's order:
// a node's own shapes come before its children's, and a shape's fill before its stroke. TraceShape
// flattens contours to points for fills and clip regions; strokes go through TessellatePath. World
// transform, opacity and usage flags are handed down the recursion. The clip stack in VectorClip
// is shared between calls: TessellateScene resets it, and a node with a clipper pushes its region
// before its pieces are clipped and pops it after its children. Shapes beyond
// MaxTessellatedCoordinate are skipped with a warning.
GeometryList TessellateScene(const Scene& scene, const TessellationOptions& options,
                             const NodeOpacityMap* nodeOpacities) {
    VectorClip::ResetClip();
    const auto& root = scene.Root();
    if (!root) return {};
    // The recursion works out flags for children, so the root's own names are checked here.
    GeometryUsageFlags flags = GetGeometryUsageFlags(root.get(), GeometryUsageFlags::All);
    return TessellateNodeHierarchyRecursive(root, options, root->Transform(), 1.0f, nodeOpacities, flags);
}

namespace {

// The first coordinate of the shape beyond the range, in its own space or the world's (NaN
// included); nullopt when it fits.
std::optional<float> OutOfRange(const Shape& shape, const Matrix2D& world) {
    // Written as a negated <= so that NaN, which fails the comparison, counts as beyond; a plain >
    // would let it through.
    auto beyond = [](float v) { return !(std::fabs(v) <= MaxTessellatedCoordinate); };
    // Control points are tested along with start points: a cubic stays within the hull of its four
    // points, so bounding them bounds the curve.
    for (const auto& contour : shape.Contours())
        for (const auto& s : contour.Segments)
            for (glm::vec2 p : {s.P0, s.P1, s.P2}) {
                if (beyond(p.x)) return p.x;
                if (beyond(p.y)) return p.y;
                // Both spaces count, because tracing runs on untransformed points: a point at
                // twice the limit scaled by 0.1 fits the world but is refused above.
                const glm::vec2 w = world.MultiplyPoint(p);
                if (beyond(w.x)) return w.x;
                if (beyond(w.y)) return w.y;
            }
    return std::nullopt;
}

std::string Describe(const SceneNode& node, float value) {
    std::ostringstream text;
    text << "a shape" << (node.ID().empty() ? std::string() : " (id '" + node.ID() + "')") << " reaches the coordinate "
         << value << ", beyond the " << MaxTessellatedCoordinate << " units art may span";
    return text.str();
}

} // namespace

std::string FindCoordinatesOutOfRange(const Scene& scene) {
    if (!scene.Root()) return {};
    for (const auto& rec : WorldTransformedSceneNodes(scene.Root(), nullptr)) {
        if (!rec.Node) continue;
        for (const auto& shape : rec.Node->Shapes())
            if (shape)
                if (auto v = OutOfRange(*shape, rec.WorldTransform)) return Describe(*rec.Node, *v);
        // A clipper is linked apart from the children and its transforms are relative to the node
        // it clips, hence the product of both transforms in the test.
        if (const auto& clipper = rec.Node->Clipper())
            for (const auto& c : WorldTransformedSceneNodes(clipper, nullptr))
                for (const auto& shape : c.Node ? c.Node->Shapes() : std::vector<std::shared_ptr<Shape>>{})
                    if (shape)
                        if (auto v = OutOfRange(*shape, rec.WorldTransform * c.WorldTransform))
                            return Describe(*c.Node, *v);
    }
    return {};
}

// Clears just the Mesh bit, and since a child starts from its parent's result, the whole subtree
// under a hidden node loses it too. The geometry is still built and carries the reduced flags.
GeometryUsageFlags GetGeometryUsageFlags(const SceneNode* node, GeometryUsageFlags parentFlags) {
    if (node && (IsSpecialHiddenName(node->DataName()) || IsSpecialHiddenName(node->ID())))
        return parentFlags & ~GeometryUsageFlags::Mesh;
    return parentFlags;
}

bool IsSpecialHiddenName(const std::string& check) {
    if (check.empty()) return false;
    std::string lower = check;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The second spelling has the tilde written as its hex code 7E, so 'Layer_x7E_Hidden' matches
    // after lowercasing.
    return lower.find("~hidden") != std::string::npos || lower.find("_x7e_hidden") != std::string::npos;
}

void SwapXY(glm::vec2& v) { std::swap(v.x, v.y); }

// worldTransform and worldOpacity already include this node's own values, which the caller
// applied. The returned pieces are faded, placed and clipped, so the caller must not repeat those
// steps.
GeometryList TessellateNodeHierarchyRecursive(const std::shared_ptr<SceneNode>& node,
                                              const TessellationOptions& options, const Matrix2D& worldTransform,
                                              float worldOpacity, const NodeOpacityMap* nodeOpacities,
                                              GeometryUsageFlags geomFlags) {
    GeometryList geoms;
    if (!node) return geoms;
    const bool clips = node->Clipper() != nullptr;
    // The region goes on the stack before the loops below, as both this node's pieces and its
    // descendants' are clipped while it is there.
    if (clips) VectorClip::PushClip(TraceClipRegion(node->Clipper(), options), worldTransform);

    for (const auto& shape : node->Shapes()) {
        if (!shape) continue;
        if (auto v = OutOfRange(*shape, worldTransform)) {
            VectorLog::Warning(Describe(*node, *v) + "; skipping it");
            continue;
        }
        // The flag alone is not enough: the fan has one centre and cannot represent holes or
        // several outlines.
        bool isConvex = shape->IsConvex() && shape->Contours().size() == 1;
        TessellateShape(*shape, geoms, options, isConvex, geomFlags);
    }
    // Runs before the children are appended: their pieces were faded, transformed and clipped in
    // their own call, and would otherwise be treated twice.
    for (auto& geom : geoms) {
        geom->Color.a *= worldOpacity;
        geom->SetWorldTransform(worldTransform);
        VectorClip::ClipGeometry(*geom);
    }

    for (const auto& child : node->Children()) {
        if (!child) continue;
        float factor = 1.0f;
        if (nodeOpacities) {
            auto it = nodeOpacities->find(child.get());
            if (it != nodeOpacities->end()) factor = it->second;
        }
        const Matrix2D childTransform = worldTransform * child->Transform();
        const GeometryUsageFlags childFlags = GetGeometryUsageFlags(child.get(), geomFlags);
        GeometryList childGeoms;
        if (factor < 1.0f) {
            // A translucent node is one layer: its pieces are flattened in painter's order first,
            // so overlaps (and a fill under its own stroke) do not show through, then faded.
            childGeoms =
                TessellateNodeHierarchyRecursive(child, options, childTransform, 1.0f, nodeOpacities, childFlags);
            if (childGeoms.size() > 1) FlattenGeometry(childGeoms);
            // The recursion above ran with opacity 1, so the whole factor is applied here once: a
            // node at 0.5 under a world opacity of 0.8 has its alphas multiplied by 0.4.
            for (auto& g : childGeoms) g->Color.a *= factor * worldOpacity;
        } else {
            childGeoms = TessellateNodeHierarchyRecursive(child, options, childTransform, factor * worldOpacity,
                                                          nodeOpacities, childFlags);
        }
        geoms.insert(geoms.end(), childGeoms.begin(), childGeoms.end());
    }

    if (clips) VectorClip::PopClip();
    return geoms;
}

// Returns each contour as a separate outline, without telling which shape it came from. Points are
// transformed after tracing, so the step distance is measured in the shape's own units.
std::vector<std::vector<glm::vec2>> TraceNodeHierarchyShapes(const std::shared_ptr<SceneNode>& root,
                                                             const TessellationOptions& options) {
    std::vector<std::vector<glm::vec2>> shapes;
    for (const auto& rec : WorldTransformedSceneNodes(root, nullptr)) {
        if (!rec.Node) continue;
        for (const auto& shape : rec.Node->Shapes()) {
            if (!shape) continue;
            for (const auto& contour : shape->Contours()) {
                auto points = TraceShape(contour, shape->PathProps().Stroke, options);
                if (points.empty()) continue;
                for (auto& p : points) p = rec.WorldTransform.MultiplyPoint(p);
                shapes.push_back(std::move(points));
            }
        }
    }
    return shapes;
}

// The polygons are relative to the clipped node, whose world transform the caller hands to
// PushClip beside them.
std::vector<std::vector<glm::vec2>> TraceClipRegion(const std::shared_ptr<SceneNode>& root,
                                                    const TessellationOptions& options) {
    std::vector<std::vector<glm::vec2>> region;
    for (const auto& rec : WorldTransformedSceneNodes(root, nullptr)) {
        if (!rec.Node) continue;
        for (const auto& shape : rec.Node->Shapes()) {
            if (!shape) continue;
            if (auto v = OutOfRange(*shape, rec.WorldTransform)) {
                VectorLog::Warning(Describe(*rec.Node, *v) + "; it clips nothing");
                continue;
            }
            ClipperLib::Paths traced;
            for (const auto& contour : shape->Contours()) {
                auto points = TraceShape(contour, shape->PathProps().Stroke, options);
                if (points.size() < 3) continue;
                ClipperLib::Path path;
                path.reserve(points.size());
                for (auto p : points) path.push_back(VectorClip::ToIntPoint(rec.WorldTransform.MultiplyPoint(p)));
                traced.push_back(std::move(path));
            }
            if (traced.empty()) continue;
            // Each shape's own rule decides what it covers; the union comes out turning one way,
            // so the shapes' regions add up under the non-zero rule whatever way they were drawn.
            const auto rule = shape->Fill() && shape->Fill()->Mode() == FillMode::OddEven ? ClipperLib::pftEvenOdd
                                                                                          : ClipperLib::pftNonZero;
            ClipperLib::Paths covered;
            try {
                ClipperLib::Clipper clipper;
                clipper.AddPaths(traced, ClipperLib::ptSubject, true);
                clipper.Execute(ClipperLib::ctUnion, covered, rule, rule);
            } catch (const ClipperLib::clipperException& e) {
                // Clipper throws for coordinates outside its integer range; only this shape's
                // share of the region is lost.
                VectorLog::Warning(std::string("Clip shape cannot be traced: ") + e.what());
                continue;
            }
            for (const auto& path : covered) {
                std::vector<glm::vec2> polygon;
                polygon.reserve(path.size());
                for (const auto& p : path) polygon.push_back(VectorClip::ToVector2(p));
                region.push_back(std::move(polygon));
            }
        }
    }
    return region;
}

void TessellateShape(const Shape& shape, GeometryList& geoms, const TessellationOptions& options, bool isConvex,
                     GeometryUsageFlags geomFlags) {
    // Fills and strokes alike lay their paint over the shape's own box.
    const Rect box = ContoursBounds(shape.Contours());
    // geoms may already hold pieces of earlier shapes; remembering the size limits the FillBox
    // pass below to what this fill adds.
    const size_t firstGeometry = geoms.size();
    const auto& fill = shape.Fill();
    // A pattern fill yields no fill geometry, but the stroke below is still drawn.
    if (fill && !std::dynamic_pointer_cast<PatternFill>(fill)) {
        // Gradient and texture fills keep white here and travel by the geometry's Fill; a solid
        // colour of alpha 0.5 with opacity 0.5 ends at alpha 0.25.
        VumoVectorGraphics::Color color = VumoVectorGraphics::Color::white();
        if (auto solid = std::dynamic_pointer_cast<SolidFill>(fill)) color = solid->Color();
        color.a *= fill->Opacity();
        if (isConvex && shape.Contours().size() == 1)
            TessellateConvexContour(shape, shape.PathProps().Stroke, color, geoms, options, geomFlags);
        else TessellateShapeLibTess(shape, color, geoms, options, geomFlags);
    }
    for (size_t i = firstGeometry; i < geoms.size(); ++i) geoms[i]->FillBox = box;

    const auto& stroke = shape.PathProps().Stroke;
    // The negated comparison turns away a NaN thickness as well as zero and negative ones.
    if (!stroke || !(stroke->HalfThickness() > Epsilon)) return;
    VumoVectorGraphics::Color strokeColor = VumoVectorGraphics::Color::white();
    std::shared_ptr<IFill> strokeFill;
    if (auto solid = std::dynamic_pointer_cast<SolidFill>(stroke->Fill())) strokeColor = solid->Color();
    else strokeFill = stroke->Fill();
    for (const auto& contour : shape.Contours()) {
        std::vector<glm::vec2> vertices;
        std::vector<int> indices;
        TessellatePath(contour, shape.PathProps(), options, vertices, indices);
        AdjustWinding(vertices, indices, WindingDir::CCW);
        if (indices.empty()) continue;
        // The strip's triangles all turn one way after the rewinding, so a non-zero union
        // keeps places the stroke covers twice (self-crossing paths, tight inner curves).
        auto geom =
            std::make_shared<Geometry>(std::move(vertices), std::move(indices), Geometry::TriangleUnion::NonZero);
        geom->Color = strokeColor;
        geom->Fill = strokeFill;
        geom->FillTransform = stroke->FillTransform();
        geom->FillBox = box;
        geom->UsageFlags = geomFlags;
        if (geom->IsValid()) geoms.push_back(geom);
    }
}

// Walks the contour by arc length and records points at steps, at segment joins and at the dash
// boundaries of the stroke's pattern. The result is empty for fewer than two segments, non-finite
// coordinates or an infinite length, so callers have to cope with that.
std::vector<glm::vec2> TraceShape(const BezierContour& contour, const std::shared_ptr<Stroke>& stroke,
                                  const TessellationOptions& options) {
    // The step divides the length below, so a value near zero is refused by exception, while bad
    // art only logs and yields no points.
    if (options.StepDistance() < Epsilon) throw std::invalid_argument("stepDistance too small");
    std::vector<glm::vec2> points;
    if (contour.Segments.size() < 2) return points;
    if (!internal::AllFinite(contour.Segments)) {
        VectorLog::Warning("Shape has coordinates that are not finite, skipping...");
        return points;
    }

    std::vector<float> lengths = SegmentsLengths(contour.Segments, contour.Closed, 0.001f);
    float sum = 0.0f;
    for (float l : lengths) sum += l;
    // Finite coordinates can still add up to an infinite length, and the conversion to int below
    // would then be undefined.
    if (!std::isfinite(sum)) {
        VectorLog::Warning("Shape too large to trace, skipping...");
        return points;
    }
    const float stepDistance = internal::BoundedStepDistance(options.StepDistance(), sum);
    if (stepDistance > options.StepDistance())
        VectorLog::Warning("Shape too long for its step distance; tracing it more coarsely");
    size_t capacity = static_cast<size_t>(std::max(static_cast<int>(sum / stepDistance + 0.5f), 2));
    static const std::vector<float> kNoPattern;
    const auto& pattern = stroke && !internal::PatternTooFine(stroke->Pattern(), sum) ? stroke->Pattern() : kNoPattern;
    capacity += pattern.size() * 2;
    // The cap of 1048576 only limits the upfront allocation; the vector still grows past it.
    points.reserve(std::min<size_t>(capacity, 1u << 20));

    PathPatternIterator patternIt(pattern, stroke ? stroke->PatternOffset() : 0.0f);
    PathDistanceForwardIterator pathIt(contour.Segments, true, options.MaxCordDeviationSquared(),
                                       options.MaxTanAngleDeviationCosine(), options.SamplingStepSize());
    points.push_back(pathIt.EvalCurrent());
    bool ended = false;
    while (!ended && !pathIt.Ended()) {
        const float startingLength = pathIt.LengthSoFar();
        const float distance = patternIt.segmentLength();
        float step = std::min(stepDistance, distance);
        float unitsRemaining = 0.0f;
        for (;;) {
            auto result = pathIt.AdvanceBy(step, unitsRemaining);
            // Crossing into the next segment can leave part of the step unspent; recording the
            // join keeps the corner, which a straight step across would cut off.
            if (result == PathDistanceForwardIterator::Result::NewSegment) points.push_back(pathIt.EvalCurrent());
            if (result == PathDistanceForwardIterator::Result::Ended) {
                ended = true;
                break;
            }
            // With the step used up, the loop goes on only if TryGetMoreRemainingUnits supplies
            // more length for the same dash or gap; otherwise the outer loop records the point and
            // advances the pattern.
            if (unitsRemaining <= Epsilon &&
                !TryGetMoreRemainingUnits(unitsRemaining, pathIt, startingLength, distance, stepDistance))
                break;
            if (result == PathDistanceForwardIterator::Result::Stepped) points.push_back(pathIt.EvalCurrent());
            step = unitsRemaining;
        }
        if (ended) break;
        points.push_back(pathIt.EvalCurrent());
        patternIt.Advance();
    }
    // When the walk comes back to its start, the last point repeats the first; left in, it would
    // give the fan a sliver triangle. The test compares the squared distance.
    if (points.size() >= 2 && internal::SqrMagnitude(points.front() - points.back()) < Epsilon) points.pop_back();
    return points;
}

// Builds a fan: vertex 0 is the mean of the segment start points, which lies inside a convex
// outline, and each outline edge makes one triangle with it. A concave contour would not be
// covered correctly, so the caller vouches for convexity.
void TessellateConvexContour(const Shape& shape, const std::shared_ptr<Stroke>& stroke, VumoVectorGraphics::Color color,
                             GeometryList& geoms, const TessellationOptions& options, GeometryUsageFlags geomFlags) {
    if (shape.Contours().size() != 1) return;
    const BezierContour& contour = shape.Contours()[0];
    if (contour.Segments.empty()) return;
    glm::vec2 centre(0.0f);
    for (const auto& s : contour.Segments) centre += s.P0;
    centre /= static_cast<float>(contour.Segments.size());

    std::vector<glm::vec2> traced = TraceShape(contour, stroke, options);
    const int n = static_cast<int>(traced.size());
    std::vector<glm::vec2> vertices;
    vertices.reserve(n + 1);
    vertices.push_back(centre);
    vertices.insert(vertices.end(), traced.begin(), traced.end());
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(n) * 3);
    for (int j = 0; j < n; ++j) {
        // Outline points sit at indices 1 to n. For n = 4, j = 3 gives next = 5, which wraps to 1,
        // so the last triangle is {0, 4, 1}.
        int next = j + 2;
        if (next == n + 1) next = 1;
        indices.insert(indices.end(), {0, j + 1, next});
    }
    auto geom = std::make_shared<Geometry>(std::move(vertices), std::move(indices));
    geom->Color = color;
    geom->Fill = shape.Fill();
    geom->FillTransform = shape.FillTransform();
    geom->UsageFlags = geomFlags;
    if (geom->IsValid()) geoms.push_back(geom);
}

void TessellateShapeLibTess(const Shape& shape, VumoVectorGraphics::Color color, GeometryList& geoms,
                            const TessellationOptions& options, GeometryUsageFlags geomFlags) {
    // Tessellating in a frame turned by 45 degrees keeps axis-aligned edges off the
    // sweep line's degenerate cases.
    const Matrix2D forward = Matrix2D::RotateLH(0.7853982f);
    // Turns the result back, because the fill transform and FillBox refer to the shape's own
    // unrotated frame.
    const Matrix2D backward = Matrix2D::RotateLH(-0.7853982f);
    std::vector<std::vector<glm::dvec2>> contours;
    contours.reserve(shape.Contours().size());
    for (const auto& contour : shape.Contours()) {
        auto traced = TraceShape(contour, shape.PathProps().Stroke, options);
        std::vector<glm::dvec2> c;
        c.reserve(traced.size());
        for (auto p : traced) {
            glm::vec2 r = forward.MultiplyPoint(p);
            c.push_back({r.x, r.y});
        }
        contours.push_back(std::move(c));
    }
    const bool oddEven = shape.Fill() && shape.Fill()->Mode() == FillMode::OddEven;
    auto tess =
        internal::Tessellate(contours, oddEven ? internal::TessWinding::OddEven : internal::TessWinding::NonZero);
    // Failure costs the shape its fill only; TessellateShape still goes on to the stroke.
    if (tess.Failed) {
        VectorLog::Warning("Shape tessellation failed, skipping...");
        return;
    }
    if (tess.Indices.empty()) return;
    std::vector<glm::vec2> vertices;
    vertices.reserve(tess.Vertices.size());
    for (const auto& v : tess.Vertices)
        vertices.push_back(backward.MultiplyPoint({static_cast<float>(v.x), static_cast<float>(v.y)}));
    auto geom = std::make_shared<Geometry>(std::move(vertices), std::move(tess.Indices));
    geom->Color = color;
    geom->Fill = shape.Fill();
    geom->FillTransform = shape.FillTransform();
    geom->UsageFlags = geomFlags;
    if (geom->IsValid()) geoms.push_back(geom);
}

// Rewrites the index order and never the vertices. Triangles with an index out of range are left
// as they are, and so is a trailing incomplete triple.
void AdjustWinding(const std::vector<glm::vec2>& vertices, std::vector<int>& indices, WindingDir dir) {
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        glm::vec2 a = vertices[ia], b = vertices[ib], c = vertices[ic];
        // Twice the signed area, positive for counter-clockwise with y up. For (0,0), (0,1), (1,0)
        // it is 0*0 - 1*1 = -1, so a CCW request swaps the first two indices; a zero-area triangle
        // is left alone.
        float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if ((dir == WindingDir::CCW && cross < 0.0f) || (dir == WindingDir::CW && cross > 0.0f))
            std::swap(indices[i], indices[i + 1]);
    }
}

} // namespace VumoVectorGraphics::VectorUtils
