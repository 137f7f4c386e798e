// LineRenderer: points to a strip of quads, rebuilt when the line, the object or the facing
// direction changed.
#include "engine/render/LineRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/internal/LineStrip.h"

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
    } else {
        w = render_internal::EvaluateWidthKeys(m_WidthCurve, t);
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
    std::vector<render_internal::StripPoint> strip(count);
    for (size_t i = 0; i < count; ++i) {
        const float t = total > 0 ? along[i] / total : static_cast<float>(i) / (count - 1);
        strip[i] = {point(i), WidthAt(t), Color32(Color::Lerp(m_StartColor, m_EndColor, t)), t};
    }
    render_internal::BuildLineStrip(strip, m_Loop, facing, m_Vertices, m_Indices);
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
