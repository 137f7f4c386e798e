// GL: the matrix stack over the shared view matrices, and Begin/End vertex lists.
#include "engine/render/GL.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/RenderTargets.h"

#include <vector>

namespace engine {

using namespace render_internal;

namespace {

// Keeps a matrix stack and one vertex list, both process-wide, on top of the renderer's current
// view matrices. The matrix calls build or edit a copy of those matrices and store it through
// Apply. Begin empties the vertex list, Vertex3 adds to it with the latest colour and texture
// coordinate, and End draws it with the material of the current pass.
std::vector<ViewMatrices>& Stack() {
    static auto* s = new std::vector<ViewMatrices>();
    return *s;
}

// A mode of -1 means that no list is open. The colour and texture coordinate are not reset by
// Begin, so they carry over from one list to the next.
struct Immediate {
    int mode = -1;
    Color32 color{255, 255, 255, 255};
    Vector2 uv{0};
    std::vector<BatchVertex> vertices;
};
Immediate& Imm() {
    static auto* i = new Immediate();
    return *i;
}

void Apply(ViewMatrices m) {
    // The product is stored beside its factors, so it has to be worked out again after a change to
    // either one.
    m.viewProjection = m.projection * m.view;
    SetViewMatrices(m);
}

} // namespace

void GL::PushMatrix() { Stack().push_back(viewMatrices()); }

void GL::PopMatrix() {
    auto& s = Stack();
    if (s.empty()) {
        Debug::LogError("GL.PopMatrix without a matching PushMatrix.");
        return;
    }
    SetViewMatrices(s.back());
    s.pop_back();
}

void GL::LoadIdentity() {
    ViewMatrices m = viewMatrices();
    m.view = Matrix4x4(1);
    Apply(m);
}

void GL::LoadPixelMatrix() {
    int w = 0, h = 0;
    ActiveTargetSize(w, h);
    LoadPixelMatrix(0, static_cast<float>(w), 0, static_cast<float>(h));
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    // Starting from fresh matrices drops the camera's view and projection, so callers who need
    // them back wrap this in PushMatrix and PopMatrix. With an 800 by 600 target, x = 400 lands at
    // clip 0, the middle.
    ViewMatrices m;
    m.view = Matrix4x4(1);
    m.projection = glm::ortho(left, right, bottom, top, -1000.0f, 1000.0f);
    m.overlay = true;
    Apply(m);
}

void GL::LoadOrtho() {
    ViewMatrices m;
    m.view = Matrix4x4(1);
    m.projection = glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
    m.overlay = true;
    Apply(m);
}

void GL::LoadProjectionMatrix(const Matrix4x4& projection) {
    ViewMatrices m = viewMatrices();
    m.projection = projection;
    // Ends the overlay state a pixel or orthographic matrix may have set, so depth counts again.
    m.overlay = false;
    Apply(m);
}

void GL::MultMatrix(const Matrix4x4& mat) {
    ViewMatrices m = viewMatrices();
    // Multiplying on the right applies the new matrix to vertices before the ones already loaded,
    // so nested transforms are given outermost first.
    m.view = m.view * mat;
    Apply(m);
}

Matrix4x4 GL::modelview() { return viewMatrices().view; }

void GL::SetModelview(const Matrix4x4& mat) {
    ViewMatrices m = viewMatrices();
    m.view = mat;
    Apply(m);
}

void GL::Viewport(const Rect& r) {
    if (!GraphicsDevice::CanIssueCommands()) return;
    GraphicsDevice::SetViewport(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                static_cast<int>(r.height));
}

void GL::Clear(bool clearDepth, bool clearColor, const engine::Color& bg, float depth) {
    if (!GraphicsDevice::CanIssueCommands()) return;
    GLbitfield bits = (clearDepth ? GL_DEPTH_BUFFER_BIT : 0) | (clearColor ? GL_COLOR_BUFFER_BIT : 0);
    if (!bits) return;
    // An owed clear of the whole depth buffer comes first: this one may cover only a part, or
    // clear to another value.
    if (clearDepth) GraphicsDevice::PayDepthClear();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClearDepth(depth);
    // glClear leaves the depth buffer alone while depth writes are masked off, so they are
    // switched on first.
    GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
    glClear(bits);
}

void GL::Begin(int mode) {
    auto& i = Imm();
    i.mode = mode;
    i.vertices.clear();
}

void GL::Color(const engine::Color& c) { Imm().color = Color32(c); }

void GL::TexCoord2(float u, float v) { Imm().uv = {u, v}; }

void GL::Vertex3(float x, float y, float z) {
    auto& i = Imm();
    if (i.mode < 0) return;
    i.vertices.push_back({{x, y, z}, {0, 0, -1}, i.uv, i.color});
}

void GL::End() {
    auto& im = Imm();
    const int mode = im.mode;
    // The list is closed before the checks below, so an End that returns early still leaves no
    // list open.
    im.mode = -1;
    Material* mat = passMaterial();
    if (mode < 0 || im.vertices.empty()) return;
    if (!mat) {
        Debug::LogError("GL.End: no material pass is set (call Material.SetPass first).");
        return;
    }
    if (!BindMaterial(*mat, nullptr, nullptr)) return;
    const int n = static_cast<int>(im.vertices.size());
    std::vector<uint32_t> idx;
    GLenum prim = GL_TRIANGLES;
    switch (mode) {
    case QUADS:
        // Each four vertices become two triangles that share the diagonal from b to b + 2. Eight
        // vertices give 0 1 2, 0 2 3, 4 5 6, 4 6 7; with six, the last two are left out.
        for (int q = 0; q + 3 < n; q += 4) {
            const uint32_t b = static_cast<uint32_t>(q);
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        break;
    case LINES: prim = GL_LINES; break;
    case LINE_STRIP: prim = GL_LINE_STRIP; break;
    case TRIANGLE_STRIP: prim = GL_TRIANGLE_STRIP; break;
    default: break;
    }
    // Quads with fewer than four vertices keep an empty index list here; without the mode check,
    // three of them would be drawn as a triangle.
    if (idx.empty() && mode != QUADS) {
        idx.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) idx[static_cast<size_t>(k)] = static_cast<uint32_t>(k);
    }
    DrawStream(im.vertices.data(), n, idx.data(), static_cast<int>(idx.size()), prim);
}

void GL::Flush() {
    if (GraphicsDevice::CanIssueCommands()) glFlush();
}

} // namespace engine
