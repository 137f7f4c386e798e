// StripRenderer: the shared width, colour and facing of line and trail strips, and their drawing:
// the strip is built again when its points changed or the direction it faces did.
#include "engine/render/StripRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

// Holds the look shared by strips and turns their points into triangles when drawn. The setters
// store a value and report it through Changed; CollectDraws then works out which way the strip
// must face, asks StripPoints for the points, and has BuildLineStrip fill the vertex and index
// arrays. Those arrays are kept between draws and reused while m_Built holds and the facing stays
// about the same.
const Ref<Material>& StripRenderer::defaultMaterial() {
    static const Ref<Material>& m = *new Ref<Material>([] {
        auto mat = MakeRef<Material>(Shader::Find("Sprites/Default"));
        mat->SetName("Default-Line");
        return mat;
    }());
    return m;
}

StripRenderer::StripRenderer() { SetSharedMaterial(defaultMaterial()); }

// Takes over the settings only; the built vertices, indices and facing stay with the source, and
// the copy builds its own.
StripRenderer::StripRenderer(const StripRenderer& o)
    : Renderer(o), m_StartWidth(o.m_StartWidth), m_EndWidth(o.m_EndWidth), m_WidthMultiplier(o.m_WidthMultiplier),
      m_WidthCurve(o.m_WidthCurve), m_ColorGradient(o.m_ColorGradient), m_Alignment(o.m_Alignment) {}

void StripRenderer::Changed() {
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void StripRenderer::SetStartWidth(float w) {
    m_StartWidth = w;
    Changed();
}
void StripRenderer::SetEndWidth(float w) {
    m_EndWidth = w;
    Changed();
}
void StripRenderer::SetWidthMultiplier(float m) {
    m_WidthMultiplier = m;
    Changed();
}
void StripRenderer::SetWidthCurve(std::vector<Vector2> keys) {
    // Sorted here so callers may pass keys in any order; x is the position along the strip, y the
    // width.
    std::sort(keys.begin(), keys.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
    m_WidthCurve = std::move(keys);
    Changed();
}
void StripRenderer::SetColorGradient(Gradient gradient) {
    m_ColorGradient = std::move(gradient);
    Changed();
}

namespace {

// `g` with its first (`start`) or last colour and alpha keys set to `c`; a kind of key with fewer
// than two becomes a straight run from one end to the other.
Gradient StripGradientWithEnd(const Gradient& g, bool start, const Color& c) {
    // Read from the old gradient before any key changes, so the far end keeps its look when a
    // straight run replaces a short key list. With one red key, setting the start to blue gives
    // blue at 0 and red at 1.
    const Color other = g.Evaluate(start ? 1.0f : 0.0f);
    std::vector<GradientColorKey> colors = g.colorKeys();
    std::vector<GradientAlphaKey> alphas = g.alphaKeys();
    if (colors.size() < 2) colors = {{start ? c : other, 0.0f}, {start ? other : c, 1.0f}};
    else (start ? colors.front() : colors.back()).color = c;
    if (alphas.size() < 2) alphas = {{start ? c.a : other.a, 0.0f}, {start ? other.a : c.a, 1.0f}};
    else (start ? alphas.front() : alphas.back()).alpha = c.a;
    Gradient out(std::move(colors), std::move(alphas));
    // The constructor is given only the keys, so the blend mode has to be carried over separately.
    out.mode = g.mode;
    return out;
}

} // namespace

void StripRenderer::SetStartColor(const Color& c) { SetColorGradient(StripGradientWithEnd(m_ColorGradient, true, c)); }
void StripRenderer::SetEndColor(const Color& c) { SetColorGradient(StripGradientWithEnd(m_ColorGradient, false, c)); }
void StripRenderer::SetAlignment(LineAlignment a) {
    m_Alignment = a;
    Changed();
}

float StripRenderer::WidthAt(float t) const {
    // A curve with any key replaces the start and end widths entirely. Without one, widths 1 and 3
    // at t = 0.5 with a multiplier of 2 give 4.
    const float w = m_WidthCurve.empty() ? Mathf::LerpUnclamped(m_StartWidth, m_EndWidth, t)
                                         : render_internal::EvaluateWidthKeys(m_WidthCurve, t);
    return w * m_WidthMultiplier;
}

// Straight between the ends or the keys, so the widest is at one of them.
float StripRenderer::widestWidth() const {
    // Absolute values, so a negative width or multiplier still counts by its size.
    float widest = std::max(std::fabs(WidthAt(0)), std::fabs(WidthAt(1)));
    for (const Vector2& k : m_WidthCurve) widest = std::max(widest, std::fabs(k.y * m_WidthMultiplier));
    return widest;
}

void StripRenderer::CollectDraws(const Camera& camera, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed()) return;
    Vector3 facing;
    if (m_Alignment == LineAlignment::View) {
        const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
        // The zero w leaves the camera's position out, so only its direction matters.
        facing = glm::normalize(Vector3(toWorld * Vector4(0, 0, -1, 0))); // the camera's forward
    } else {
        facing = glm::normalize(Vector3(cachedMatrix() * Vector4(0, 0, 1, 0)));
    }
    // A view-aligned strip seen by two cameras with different directions is built again as drawing
    // passes from one to the other.
    if (!m_Built || !ApproximatelyEqual(facing, m_BuiltFacing)) {
        bool loop = false;
        m_Strip.clear();
        StripPoints(m_Strip, loop);
        render_internal::BuildLineStrip(m_Strip, loop, facing, m_Vertices, m_Indices);
        m_BuiltFacing = facing;
        m_Built = true;
        // A new number goes with each build, so an unchanged strip keeps the version it was last
        // drawn with.
        m_BuildVersion = render_internal::NewVertexVersion();
    }
    if (m_Vertices.empty()) return;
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
