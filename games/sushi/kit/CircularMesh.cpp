// The circle's mesh (see the header).
#include "games/sushi/kit/CircularMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The circle's points: `detail` of them from the top, counter-clockwise, the last at the first.
std::vector<Vector3> CirclePoints(float size, int detail) {
    std::vector<Vector3> points(static_cast<size_t>(detail));
    for (int i = 0; i < detail; ++i) {
        // Dividing by detail - 1 puts the last point back on the first: five points lie at 0, 90,
        // 180, 270 and 360 degrees. detail must be at least 2.
        const float theta = kTwoPi * static_cast<float>(i) / static_cast<float>(detail - 1);
        points[static_cast<size_t>(i)] = {-size * std::sin(theta), size * std::cos(theta), 0.0f};
    }
    return points;
}

// What one build of an arc of n points reads.
struct ArcBuild {
    // Held by reference, so both vectors must outlive the build and keep their size during it.
    const std::vector<Vector3>& points; // `detail` of them
    // Entry 2i belongs to the point's first edge vertex and 2i + 1 to its second, the same layout
    // as the vertex buffer.
    const std::vector<Color32>& colors; // two per point
    bool disc;
    bool linear; // both edges follow the colours
    float width;
    int detail;
    int n;   // points drawn
    float g; // how far the last drawn point goes along its segment
};

// Points `start`..n-1 of the arc into the buffers (sized for n points).
void BuildArc(const ArcBuild& b, int start, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
              std::vector<int>& tris, std::vector<Color32>& meshColors) {
    const auto& p = b.points;
    const auto at = [&p](int i) { return p[static_cast<size_t>(i)]; };
    const auto lerp = [](const Vector3& x, const Vector3& y, float t) { return x + (y - x) * t; };
    for (int i = start; i < b.n; ++i) {
        Vector3 c, d;
        // Every point but the last sits on the circle and takes its direction from the segment to
        // the next one. The last is moved along its segment by g, so the arc grows smoothly
        // instead of in whole steps.
        if (i < b.n - 1) {
            c = at(i);
            d = at(i + 1);
        } else if (b.n <= 2) {
            c = lerp(at(0), at(1), b.g);
            d = lerp(at(1), at(b.n), b.g);
        } else if (b.n < b.detail) {
            // With a span of 7.25, n is 8 and g about 0.25: c lies a quarter of the way from point
            // 6 to point 7, and d the same way from 7 to 8, which gives the direction.
            c = lerp(at(b.n - 2), at(b.n - 1), b.g);
            d = lerp(at(b.n - 1), at(b.n), b.g);
        } else {
            // All points are drawn, so there is no point n to read. Point 0 coincides with the
            // last one and stands in for it.
            c = lerp(at(b.n - 2), at(0), b.g);
            d = lerp(at(0), at(1), b.g);
        }
        const Vector3 along = d - c;
        // The cross product with the forward axis gives the direction across the stroke, within
        // the circle's plane.
        Vector3 side = glm::cross(engine::Vec3::forward, along);
        const float length = glm::length(side);
        // Points that coincide, as with size 0, would divide by zero; a zero side puts both ring
        // vertices on c.
        side = length > 1.0e-6f ? side / length : Vector3(0.0f);
        const size_t v = static_cast<size_t>(2 * i);
        // The circle line runs through the middle of the stroke: size 1 and width 0.2 put the
        // edges at about 0.9 and 1.1. A disc moves this vertex to the centre, yet its rim still
        // depends on the width.
        verts[v] = b.disc ? Vector3(0.0f) : c + side * (b.width * 0.5f);
        verts[v + 1] = c - side * (b.width * 0.5f);
        // Measured against the full detail, not the points drawn, so a growing arc uncovers the
        // texture instead of stretching it.
        const float u = static_cast<float>(i) / static_cast<float>(b.detail - 1);
        uvs[v] = {u, 0.0f};
        uvs[v + 1] = {u, 1.0f};
        // Unless both edges follow the colours, this edge keeps the first point's colour
        // throughout and the gradient shows on the other edge alone.
        meshColors[v] = b.linear ? b.colors[v] : b.colors[0];
        meshColors[v + 1] = b.colors[v + 1];
        if (i >= 1) {
            // Joins this point to the previous one. For i = 3 the indices start at 12 and form 4,
            // 5, 6 and 6, 5, 7. In a partial build the first quad uses vertices left by the build
            // before.
            const size_t t = static_cast<size_t>(6 * i - 6);
            const int k = 2 * i;
            tris[t] = k - 2;
            tris[t + 1] = k - 1;
            tris[t + 2] = k;
            tris[t + 3] = k;
            tris[t + 4] = k - 1;
            tris[t + 5] = k + 1;
        }
    }
}

void FillMesh(engine::Mesh& mesh, const std::vector<Vector3>& verts, const std::vector<Vector2>& uvs,
              const std::vector<int>& tris, const std::vector<Color32>& colors) {
    // The vertex count may have shrunk since the last fill, so the old content goes first and the
    // vertices go in before the triangles that index them.
    mesh.Clear();
    mesh.SetVertices(verts);
    mesh.SetUVs(uvs);
    mesh.SetTriangles(tris);
    mesh.SetColors32(colors);
    mesh.RecalculateNormals();
}

} // namespace

void CircularMesh::Setup() {
    MasterBehaviour::Setup();
    if (!_meshFilter) _meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!_meshFilter) _meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    if (!ccMeshRenderer) ccMeshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!ccMeshRenderer) ccMeshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
    // A copied object shares its source's mesh: it draws a circle of its own.
    _mesh = engine::MakeRef<engine::Mesh>();
    _mesh->SetName("CircularMesh");
    _meshFilter->SetSharedMesh(_mesh);
    // Kept as the fixed reference for rotateOnNegative, so repeated calls turn to or from this
    // direction and never add up.
    _initForward = transform()->forward();
    _mesh->MarkDynamic();
    if (material) ccMeshRenderer->SetSharedMaterial(material);
    _previousDetail = -1; // the first build is a full one
    SetCircle(circleAmount, circleWidth, circleSize, detail);
}

void CircularMesh::Tick() {
    MasterBehaviour::Tick();
    if (!_mesh) return;
    // Compares the public fields with the last built values, so writing to one takes effect at the
    // next Tick. detail is clamped first because the stored value is the clamped one.
    if (circleAmount != _previousCircleAmount || circleWidth != _previousCircleWidth ||
        circleSize != _previousCircleSize || std::clamp(detail, kMinDetail, kMaxDetail) != _previousDetail ||
        circleType != _previousCircleType || circleColorType != _previousCircleColorType)
        SetCircle(circleAmount, circleWidth, circleSize, detail);
}

void CircularMesh::SetCircle(float amount) { SetCircle(amount, circleWidth, circleSize, detail); }

void CircularMesh::SetCircle(float amount, float width, float size, int newDetail) {
    if (!std::isfinite(amount)) amount = 0.0f;
    if (!std::isfinite(width)) width = 0.0f;
    if (!std::isfinite(size)) size = 0.0f;
    // 1 stays 1; 1.5 draws 0.499.
    const float a = std::fmod(amount, 1.001f);
    if (rotateOnNegative)
        transform()->SetRotation(engine::Quat::LookRotation(a < 0.0f ? -_initForward : _initForward, engine::Vec3::up));
    newDetail = std::clamp(newDetail, kMinDetail, kMaxDetail);

    // Has to be worked out before the previous values are overwritten below.
    bool full = width != _previousCircleWidth || circleType != _previousCircleType ||
                circleColorType != _previousCircleColorType || _colorsUpdated;
    circleAmount = amount;
    circleWidth = width;
    // Must be set before SetPoints, which reads the radius from this field.
    circleSize = size;
    detail = newDetail;
    if (newDetail != _previousDetail || size != _previousCircleSize ||
        _points.size() != static_cast<size_t>(newDetail)) {
        SetPoints(newDetail);
        full = true;
    }
    _previousCircleAmount = amount;
    _previousCircleWidth = width;
    _previousCircleSize = size;
    _previousDetail = newDetail;
    _previousCircleType = circleType;
    _previousCircleColorType = circleColorType;
    _colorsUpdated = false;
    // Before Setup there is no mesh, but the values and points are already stored and Setup builds
    // from the fields.
    if (!_mesh) return;

    if (a == 0.0f) {
        // Zero points drawn forces the next non-zero amount into a full build.
        _previousTotalPoints = 0;
        _lastBuildStart = 0;
        _mesh->Clear();
        return;
    }
    // An amount of -0.25 with detail 40 gives a span of 10 and so 10 points; the sign affects only
    // the rotation.
    const float span = std::abs(a) * static_cast<float>(newDetail);
    const int n = std::clamp(static_cast<int>(std::ceil(span)), 1, newDetail);
    int start = 0;
    // A shorter arc or a change that touches every vertex starts over from point 0; only growth
    // can reuse the buffers.
    if (_previousTotalPoints == 0 || _previousTotalPoints > n || full) {
        _verts.assign(static_cast<size_t>(2 * n), Vector3(0.0f));
        _uvs.assign(static_cast<size_t>(2 * n), Vector2(0.0f));
        _meshColors.assign(static_cast<size_t>(2 * n), Color32());
        _tris.assign(static_cast<size_t>(6 * (n - 1)), 0);
    } else {
        // Only the last two points drawn before and the new ones.
        _verts.resize(static_cast<size_t>(2 * n));
        _uvs.resize(static_cast<size_t>(2 * n));
        _meshColors.resize(static_cast<size_t>(2 * n));
        _tris.resize(static_cast<size_t>(6 * (n - 1)));
        // Going from 10 points to 12 starts at 8. The old last point was placed part way along its
        // segment and has to move to its full position.
        start = std::max(0, std::min(n, _previousTotalPoints - 2));
    }
    float whole = 0.0f;
    // The small offset keeps a whole span from giving a fraction of 0: a span of 10 yields about
    // 0.9999, so the last point reaches the end of its segment instead of falling back to its
    // start.
    const float g = std::clamp(std::modf(span - 0.0001f, &whole), 0.0f, 1.0f);
    // BuildArc reads two colours per point, so a table that is too short is topped up with the
    // solid colour.
    if (_colors.size() < static_cast<size_t>(2 * newDetail))
        _colors.resize(2 * static_cast<size_t>(newDetail), vertexSolidColor);
    const ArcBuild build{_points,
                         _colors,
                         circleType == CircularMeshType::Disc,
                         circleColorType == CircularMeshColorType::GradientLinear,
                         width,
                         newDetail,
                         n,
                         g};
    BuildArc(build, start, _verts, _uvs, _tris, _meshColors);
    _previousTotalPoints = n;
    _lastBuildStart = start;
    // The whole mesh is uploaded even after a partial build; the saving is in computing the
    // vertices.
    FillMesh(*_mesh, _verts, _uvs, _tris, _meshColors);
}

void CircularMesh::SetPoints(int newDetail) {
    newDetail = std::clamp(newDetail, kMinDetail, kMaxDetail);
    _points = CirclePoints(circleSize, newDetail);
    // The solid colour fills the table first and sizes it; a gradient then overwrites every entry.
    _colors.assign(2 * static_cast<size_t>(newDetail), vertexSolidColor);
    if (circleColorType != CircularMeshColorType::Solid)
        for (int i = 0; i < newDetail; ++i) {
            // Runs from 0 to 1 inclusive, so the two ends of the gradient meet at the top of a
            // full circle.
            const Color32 c = vertexGradientColor.Evaluate(static_cast<float>(i) / static_cast<float>(newDetail - 1));
            _colors[2 * static_cast<size_t>(i)] = c;
            _colors[2 * static_cast<size_t>(i) + 1] = c;
        }
}

void CircularMesh::SetColor(const Color32& color) {
    circleColorType = CircularMeshColorType::Solid;
    vertexSolidColor = color;
    const int d = std::clamp(detail, kMinDetail, kMaxDetail);
    if (_points.size() != static_cast<size_t>(d)) {
        SetPoints(d); // the next Tick builds
        return;
    }
    _colors.assign(2 * static_cast<size_t>(d), color);
    // A new colour is not among the values SetCircle compares. Without this flag an unchanged
    // amount would give a partial build and recolour only the last two points.
    _colorsUpdated = true;
    SetCircle(circleAmount, circleWidth, circleSize, detail);
}

void CircularMesh::SetColor(const engine::Gradient& gradient) {
    vertexGradientColor = gradient;
    circleColorType = CircularMeshColorType::GradientFlower;
    const int d = std::clamp(detail, kMinDetail, kMaxDetail);
    if (_points.size() != static_cast<size_t>(d)) {
        SetPoints(d);
        return;
    }
    // The table is refilled here because SetCircle calls SetPoints only when the detail, the size
    // or the point count differs.
    _colors.resize(2 * static_cast<size_t>(d));
    for (int i = 0; i < d; ++i) {
        const Color32 c = gradient.Evaluate(static_cast<float>(i) / static_cast<float>(d - 1));
        _colors[2 * static_cast<size_t>(i)] = c;
        _colors[2 * static_cast<size_t>(i) + 1] = c;
    }
    _colorsUpdated = true;
    SetCircle(circleAmount, circleWidth, circleSize, detail);
}

void CircularMesh::SetCircleWithColorOnly(const Color32& color) {
    if (!_mesh) return;
    // Paints just the vertices already built and leaves the colour table alone, so the next full
    // build brings the table's colours back.
    std::fill(_meshColors.begin(), _meshColors.end(), color);
    FillMesh(*_mesh, _verts, _uvs, _tris, _meshColors);
}

engine::Ref<engine::Mesh> CircularMesh::MakeRing(float innerRadius, float outerRadius, int segments) {
    segments = std::clamp(segments, 3, 512);
    // The negated comparisons also catch NaN, which fails every comparison. Any unusable pair
    // falls back to radii 0 and 1.
    if (!(innerRadius >= 0.0f) || !(outerRadius > innerRadius) || !std::isfinite(outerRadius)) {
        innerRadius = 0.0f;
        outerRadius = 1.0f;
    }
    // One more point than segments, to close the ring: 8 segments need 9 points, 18 vertices and
    // 48 indices.
    const int n = segments + 1;
    // BuildArc spreads the width to both sides, so the points go on the middle radius: 0.8 and 1.2
    // give radius 1.0 and width 0.4.
    const auto points = CirclePoints((innerRadius + outerRadius) * 0.5f, n);
    const std::vector<Color32> white(2 * static_cast<size_t>(n), Color32(255, 255, 255, 255));
    std::vector<Vector3> verts(2 * static_cast<size_t>(n));
    std::vector<Vector2> uvs(2 * static_cast<size_t>(n));
    std::vector<Color32> colors(2 * static_cast<size_t>(n));
    std::vector<int> tris(6 * static_cast<size_t>(segments));
    // With n equal to detail the last point takes the closing branch, and 0.9999 brings it almost
    // exactly onto the first.
    BuildArc({points, white, false, false, outerRadius - innerRadius, n, n, 0.9999f}, 0, verts, uvs, tris, colors);
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("TrayRing");
    FillMesh(*mesh, verts, uvs, tris, colors);
    return mesh;
}

} // namespace Maroki
