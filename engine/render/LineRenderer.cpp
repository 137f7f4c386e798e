// LineRenderer: points to a strip of quads, rebuilt when the line, the object or the facing
// direction changed.
#include "engine/render/LineRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

using render_internal::BatchVertex;

const Ref<Material>& LineRenderer::defaultMaterial() {
    static const Ref<Material>& m = *new Ref<Material>([] {
        auto mat = MakeRef<Material>(Shader::Find("Sprites/Default"));
        mat->SetName("Default-Line");
        return mat;
    }());
    return m;
}

LineRenderer::LineRenderer() {
    SetSharedMaterial(defaultMaterial());
    m_Positions = {{0, 0, 0}, {0, 0, 1}};
}

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o), m_Positions(o.m_Positions), m_StartWidth(o.m_StartWidth), m_EndWidth(o.m_EndWidth),
      m_WidthMultiplier(o.m_WidthMultiplier), m_WidthCurve(o.m_WidthCurve), m_StartColor(o.m_StartColor),
      m_EndColor(o.m_EndColor), m_WorldSpace(o.m_WorldSpace), m_Loop(o.m_Loop), m_Alignment(o.m_Alignment) {}

void LineRenderer::Changed() {
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0));
    Changed();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index out of bounds.");
        return Vector3(0);
    }
    return m_Positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index out of bounds.");
        return;
    }
    m_Positions[static_cast<size_t>(index)] = position;
    Changed();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_Positions = std::move(positions);
    Changed();
}

void LineRenderer::SetStartWidth(float w) {
    m_StartWidth = w;
    Changed();
}
void LineRenderer::SetEndWidth(float w) {
    m_EndWidth = w;
    Changed();
}
void LineRenderer::SetWidthMultiplier(float m) {
    m_WidthMultiplier = m;
    Changed();
}
void LineRenderer::SetWidthCurve(std::vector<Vector2> keys) {
    std::sort(keys.begin(), keys.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
    m_WidthCurve = std::move(keys);
    Changed();
}
void LineRenderer::SetStartColor(const Color& c) {
    m_StartColor = c;
    Changed();
}
void LineRenderer::SetEndColor(const Color& c) {
    m_EndColor = c;
    Changed();
}
void LineRenderer::SetUseWorldSpace(bool v) {
    m_WorldSpace = v;
    Changed();
}
void LineRenderer::SetLoop(bool v) {
    m_Loop = v;
    Changed();
}
void LineRenderer::SetAlignment(LineAlignment a) {
    m_Alignment = a;
    Changed();
}

float LineRenderer::WidthAt(float t) const {
    float w;
    if (m_WidthCurve.empty()) {
        w = Mathf::LerpUnclamped(m_StartWidth, m_EndWidth, t);
    } else if (t <= m_WidthCurve.front().x) {
        w = m_WidthCurve.front().y;
    } else if (t >= m_WidthCurve.back().x) {
        w = m_WidthCurve.back().y;
    } else {
        size_t i = 1;
        while (i < m_WidthCurve.size() && m_WidthCurve[i].x < t) ++i;
        const Vector2 a = m_WidthCurve[i - 1], b = m_WidthCurve[i];
        w = b.x > a.x ? Mathf::LerpUnclamped(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return w * m_WidthMultiplier;
}

Bounds LineRenderer::localBounds() const {
    if (m_Positions.empty()) return {};
    Vector3 mn = m_Positions[0], mx = m_Positions[0];
    for (auto& p : m_Positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

bool LineRenderer::PrepareForRender() {
    if (m_Positions.size() < 2) return false;
    bool moved = RefreshMatrix();
    if (!moved && m_Built) return true;
    // Points in world space and bounds grown by the widest half width in every direction.
    const Matrix4x4& m = cachedMatrix();
    m_WorldPoints.resize(m_Positions.size());
    float widest = 0;
    for (size_t i = 0; i < m_Positions.size(); ++i) {
        m_WorldPoints[i] = m_WorldSpace ? m_Positions[i] : Vector3(m * Vector4(m_Positions[i], 1.0f));
        widest =
            std::max(widest, std::fabs(WidthAt(static_cast<float>(i) / static_cast<float>(m_Positions.size() - 1))));
    }
    for (auto& k : m_WidthCurve) widest = std::max(widest, std::fabs(k.y * m_WidthMultiplier));
    Vector3 mn = m_WorldPoints[0], mx = m_WorldPoints[0];
    for (auto& p : m_WorldPoints) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    m_WorldBounds.SetMinMax(mn - Vector3(widest * 0.5f), mx + Vector3(widest * 0.5f));
    m_Built = false;
    return true;
}

void LineRenderer::Build(const Vector3& facing) {
    const size_t n = m_WorldPoints.size();
    const size_t count = m_Loop ? n + 1 : n; // a loop repeats the first point at the end
    auto point = [&](size_t i) { return m_WorldPoints[i % n]; };
    // Length fractions.
    std::vector<float> along(count, 0.0f);
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::length(point(i) - point(i - 1));
    const float total = along.back();
    for (size_t i = 0; i < count; ++i) along[i] = total > 0 ? along[i] / total : static_cast<float>(i) / (count - 1);

    m_Vertices.resize(count * 2);
    m_Indices.clear();
    m_Indices.reserve((count - 1) * 6);
    Vector3 lastSide(0, 1, 0);
    for (size_t i = 0; i < count; ++i) {
        Vector3 prev = i > 0 ? point(i - 1) : (m_Loop ? point(n - 1) : point(i));
        Vector3 next = i + 1 < count ? point(i + 1) : (m_Loop ? point(1) : point(i));
        Vector3 tangent = next - prev;
        Vector3 side = glm::cross(tangent, facing);
        float len = glm::length(side);
        side = len > 1e-8f ? side / len : lastSide;
        lastSide = side;
        const float t = along[i];
        const float half = WidthAt(t) * 0.5f;
        const Color32 c(Color::Lerp(m_StartColor, m_EndColor, t));
        const Vector3 normal = -facing;
        m_Vertices[i * 2] = {point(i) + side * half, normal, {t, 1}, c};
        m_Vertices[i * 2 + 1] = {point(i) - side * half, normal, {t, 0}, c};
        if (i > 0) {
            const uint32_t a = static_cast<uint32_t>((i - 1) * 2);
            m_Indices.insert(m_Indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
    m_BuiltFacing = facing;
    m_Built = true;
    m_BuildVersion = render_internal::NewVertexVersion();
}

void LineRenderer::CollectDraws(const Camera& camera, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed() || m_WorldPoints.size() < 2) return;
    Vector3 facing;
    if (m_Alignment == LineAlignment::View) {
        const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
        facing = glm::normalize(Vector3(toWorld * Vector4(0, 0, -1, 0))); // the camera's forward
    } else {
        facing = glm::normalize(Vector3(cachedMatrix() * Vector4(0, 0, 1, 0)));
    }
    if (!m_Built || !ApproximatelyEqual(facing, m_BuiltFacing)) Build(facing);
    render_internal::DrawSource s;
    s.material = mat;
    s.vertices = m_Vertices.data();
    s.vertexCount = static_cast<int>(m_Vertices.size());
    s.indices = m_Indices.data();
    s.indexCount = static_cast<int>(m_Indices.size());
    s.vertexVersion = m_BuildVersion;
    out.push_back(s);
}

} // namespace engine
