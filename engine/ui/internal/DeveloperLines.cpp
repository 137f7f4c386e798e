// DeveloperLines: segments gathered, then one immediate draw with a vertex-colour shader that
// neither tests nor writes depth.
#include "engine/ui/internal/DeveloperLines.h"

#include "engine/io/ProcessState.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine::ui_internal {

namespace {

Ref<Material>& DeveloperLineMaterialSlot() {
    static auto* m = new Ref<Material>();
    return *m;
}

const Ref<Material>& DeveloperLineMaterial() {
    Ref<Material>& m = DeveloperLineMaterialSlot();
    if (m) return m;
    ShaderDesc d;
    d.name = "Hidden/Developer Lines";
    d.vertexSource = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
}
)";
    d.fragmentSource = R"(
in vec4 v_Color;
void main() { o_Color = v_Color; }
)";
    d.renderQueue = RenderQueue::Overlay;
    d.zWrite = false;
    d.zTest = CompareFunction::Always;
    m = MakeRef<Material>(Shader::Register(d));
    return m;
}

const bool kDeveloperLinesReset = ProcessState::Register(ProcessState::Stage::Services, "engine: developer lines",
                                                         [] { DeveloperLineMaterialSlot() = {}; });

} // namespace

void DeveloperLines::Line(const Vector3& a, const Vector3& b, const Color& color) {
    m_Segments.push_back({a, b, color});
}

void DeveloperLines::Box(const Bounds& box, const Color& color) {
    const Vector3 lo = box.min(), hi = box.max();
    auto corner = [&](int i) { return Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z); };
    // Corners i and j share an edge when they differ in exactly one axis.
    for (int i = 0; i < 8; ++i)
        for (int axis = 1; axis < 8; axis <<= 1)
            if (!(i & axis)) Line(corner(i), corner(i | axis), color);
}

void DeveloperLines::Cross(const Vector3& p, float size, const Color& color) {
    const float h = size * 0.5f;
    Line(p - Vector3(h, 0, 0), p + Vector3(h, 0, 0), color);
    Line(p - Vector3(0, h, 0), p + Vector3(0, h, 0), color);
    Line(p - Vector3(0, 0, h), p + Vector3(0, 0, h), color);
}

void DeveloperLines::Draw() const {
    if (m_Segments.empty()) return;
    const Ref<Material>& material = DeveloperLineMaterial();
    if (!material->SetPass(0)) return;
    // World positions under the camera's own view (GL's model-view in a post-render step).
    GL::Begin(GL::LINES);
    for (const Segment& s : m_Segments) {
        GL::Color(s.color);
        GL::Vertex(s.a);
        GL::Vertex(s.b);
    }
    GL::End();
}

} // namespace engine::ui_internal
