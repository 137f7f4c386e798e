// The live GL context's bookkeeping: thread, generation, deferred releases, state cache, stats.
#include "engine/render/internal/GraphicsDevice.h"

#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace engine::render_internal {

namespace {

struct PendingRelease {
    GraphicsDevice::Kind kind;
    GpuHandle handle;
};

struct State {
    bool hasContext = false;
    std::thread::id thread;
    uint32_t generation = 0;
    std::mutex releaseMutex;
    std::vector<PendingRelease> pending;
    GLuint screenFbo = 0;
    bool screenMultisampled = false;
    GLuint screenResolved = 0;
    int screenWidth = 0, screenHeight = 0;

    // Cache; "unknown" values force the next call through.
    bool known = false;
    GLuint program = 0;
    GLuint vao = 0;
    GLuint fbo = 0;
    std::array<GLuint, 16> textures{};
    int activeUnit = -1;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = false, depthWrite = true;
    CompareFunction depthFunc = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
    bool stencilTest = false;
    StencilState stencil{CompareFunction::Always, 0, 255, 255, StencilOp::Keep, StencilOp::Keep, StencilOp::Keep};
    int vx = -1, vy = -1, vw = -1, vh = -1;
    // Framebuffers whose depth clear is owed (see OweDepthClear).
    std::vector<GLuint> owedDepth;

    RenderStats stats;
};

State& DeviceGlobals() {
    static State* s = new State();
    return *s;
}

void DeleteNow(GraphicsDevice::Kind kind, GLuint id) {
    switch (kind) {
    case GraphicsDevice::Kind::Texture: glDeleteTextures(1, &id); break;
    case GraphicsDevice::Kind::Buffer: glDeleteBuffers(1, &id); break;
    case GraphicsDevice::Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case GraphicsDevice::Kind::Framebuffer:
        // A new framebuffer given the same name owes nothing.
        std::erase(DeviceGlobals().owedDepth, id);
        glDeleteFramebuffers(1, &id);
        break;
    case GraphicsDevice::Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case GraphicsDevice::Kind::Program: glDeleteProgram(id); break;
    }
}

GLenum ToGL(CompareFunction f) {
    switch (f) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

} // namespace

bool GpuHandle::Valid() const {
    return id != 0 && generation == DeviceGlobals().generation && DeviceGlobals().hasContext;
}

void GraphicsDevice::OnContextCreated() {
    auto& s = DeviceGlobals();
    s.hasContext = true;
    s.thread = std::this_thread::get_id();
    ++s.generation;
    {
        std::lock_guard lock(s.releaseMutex);
        s.pending.clear(); // handles of an older context
    }
    s.screenFbo = 0;
    s.screenMultisampled = false;
    s.screenResolved = 0;
    s.owedDepth.clear();
    InvalidateState();
}

void GraphicsDevice::OnContextDestroyed() {
    auto& s = DeviceGlobals();
    s.hasContext = false;
    ++s.generation; // every handle made so far is void
    std::lock_guard lock(s.releaseMutex);
    s.pending.clear();
    s.screenFbo = 0;
    s.screenMultisampled = false;
    s.screenResolved = 0;
    s.owedDepth.clear();
}

bool GraphicsDevice::HasContext() { return DeviceGlobals().hasContext; }

bool GraphicsDevice::CanIssueCommands() {
    return DeviceGlobals().hasContext && DeviceGlobals().thread == std::this_thread::get_id();
}

uint32_t GraphicsDevice::generation() { return DeviceGlobals().generation; }

void GraphicsDevice::Release(Kind kind, GpuHandle& handle) {
    auto& s = DeviceGlobals();
    GpuHandle h = handle;
    handle = {};
    if (h.id == 0 || h.generation != s.generation || !s.hasContext) return;
    if (CanIssueCommands()) {
        if (kind == Kind::Texture) {
            for (auto& t : s.textures)
                if (t == h.id) t = 0;
        }
        if (kind == Kind::Program && s.program == h.id) s.program = 0;
        if (kind == Kind::VertexArray && s.vao == h.id) s.vao = 0;
        if (kind == Kind::Framebuffer && s.fbo == h.id) s.fbo = static_cast<GLuint>(-1);
        DeleteNow(kind, h.id);
        return;
    }
    std::lock_guard lock(s.releaseMutex);
    s.pending.push_back({kind, h});
}

void GraphicsDevice::FlushReleases() {
    if (!CanIssueCommands()) return;
    auto& s = DeviceGlobals();
    std::vector<PendingRelease> list;
    {
        std::lock_guard lock(s.releaseMutex);
        list.swap(s.pending);
    }
    for (auto& p : list) {
        if (p.handle.generation == s.generation) DeleteNow(p.kind, p.handle.id);
    }
    if (!list.empty()) InvalidateState();
}

GLuint GraphicsDevice::screenFramebuffer() { return DeviceGlobals().screenFbo; }
void GraphicsDevice::SetScreenFramebuffer(GLuint fbo) { DeviceGlobals().screenFbo = fbo; }

void GraphicsDevice::SetScreenResolve(bool multisampled, GLuint resolved, int width, int height) {
    auto& s = DeviceGlobals();
    s.screenMultisampled = multisampled;
    s.screenResolved = multisampled ? resolved : 0;
    s.screenWidth = width;
    s.screenHeight = height;
}

bool GraphicsDevice::screenMultisampled() { return DeviceGlobals().screenMultisampled; }

GLuint GraphicsDevice::ResolveScreen(const RectInt* part, bool keepState) {
    auto& s = DeviceGlobals();
    if (!s.screenMultisampled) return s.screenFbo;
    RectInt r = part ? *part : RectInt{0, 0, s.screenWidth, s.screenHeight};
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, s.screenWidth), y1 = std::min(r.y + r.height, s.screenHeight);
    if (x1 <= x0 || y1 <= y0) return s.screenResolved;
    GLint previous = 0;
    GLboolean scissor = GL_FALSE;
    if (keepState) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.screenFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.screenResolved);
    // A multisampled source needs the same rectangle on both sides.
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (keepState) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    ForgetFramebuffer();
    return s.screenResolved;
}

void GraphicsDevice::BindFramebuffer(GLuint fbo) {
    auto& s = DeviceGlobals();
    if (s.known && s.fbo == fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    s.fbo = fbo;
}

void GraphicsDevice::ForgetFramebuffer() { DeviceGlobals().fbo = static_cast<GLuint>(-1); }

void GraphicsDevice::SetViewport(int x, int y, int w, int h) {
    auto& s = DeviceGlobals();
    if (s.known && s.vx == x && s.vy == y && s.vw == w && s.vh == h) return;
    glViewport(x, y, w, h);
    s.vx = x, s.vy = y, s.vw = w, s.vh = h;
}

void GraphicsDevice::UseProgram(GLuint program) {
    auto& s = DeviceGlobals();
    if (s.known && s.program == program) return;
    glUseProgram(program);
    s.program = program;
}

void GraphicsDevice::BindVertexArray(GLuint vao) {
    auto& s = DeviceGlobals();
    if (s.known && s.vao == vao) return;
    glBindVertexArray(vao);
    s.vao = vao;
}

void GraphicsDevice::BindTexture(int unit, GLuint texture) {
    auto& s = DeviceGlobals();
    if (unit < 0 || unit >= static_cast<int>(s.textures.size())) return;
    // The unit is left active, so texture parameters and uploads that follow apply to this texture.
    if (!s.known || s.activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        s.activeUnit = unit;
    }
    if (s.known && s.textures[unit] == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    s.textures[unit] = texture;
}

void GraphicsDevice::SetBlend(BlendMode mode) {
    auto& s = DeviceGlobals();
    if (s.known && s.blend == mode) return;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        switch (mode) {
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        default: break;
        }
    }
    s.blend = mode;
}

void GraphicsDevice::SetDepth(bool test, CompareFunction func, bool write) {
    auto& s = DeviceGlobals();
    if (func == CompareFunction::Disabled) test = false;
    if (!s.known || s.depthTest != test) {
        if (test) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        s.depthTest = test;
    }
    if (test && (!s.known || s.depthFunc != func)) {
        glDepthFunc(ToGL(func));
        s.depthFunc = func;
    }
    if (!s.known || s.depthWrite != write) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        s.depthWrite = write;
    }
}

void GraphicsDevice::SetCull(CullMode mode) {
    auto& s = DeviceGlobals();
    if (s.known && s.cull == mode) return;
    if (mode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // The engine's front faces are wound clockwise as the camera sees them (see Primitives'
        // quad and the content build's models); GL's default is the other way.
        glFrontFace(GL_CW);
        glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    s.cull = mode;
}

namespace {
GLenum ToGL(StencilOp op) {
    switch (op) {
    case StencilOp::Zero: return GL_ZERO;
    case StencilOp::Replace: return GL_REPLACE;
    case StencilOp::IncrementSaturate: return GL_INCR;
    case StencilOp::DecrementSaturate: return GL_DECR;
    case StencilOp::Invert: return GL_INVERT;
    case StencilOp::IncrementWrap: return GL_INCR_WRAP;
    case StencilOp::DecrementWrap: return GL_DECR_WRAP;
    default: return GL_KEEP;
    }
}
} // namespace

void GraphicsDevice::SetStencil(const StencilState* state) {
    auto& s = DeviceGlobals();
    const bool test = state && state->compare != CompareFunction::Disabled;
    if (!s.known || s.stencilTest != test) {
        if (test) glEnable(GL_STENCIL_TEST);
        else glDisable(GL_STENCIL_TEST);
        s.stencilTest = test;
    }
    if (!test || (s.known && s.stencil == *state)) return;
    glStencilFunc(ToGL(state->compare), state->ref, state->readMask);
    glStencilOp(ToGL(state->fail), ToGL(state->zFail), ToGL(state->pass));
    glStencilMask(state->writeMask);
    s.stencil = *state;
}

void GraphicsDevice::AllowStencilClear() {
    auto& s = DeviceGlobals();
    glStencilMask(0xFF);
    s.stencil.writeMask = 255;
}

namespace {
GLuint BoundFramebuffer() {
    auto& s = DeviceGlobals();
    if (s.fbo != static_cast<GLuint>(-1)) return s.fbo;
    GLint fbo = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    return static_cast<GLuint>(fbo);
}

// The bound framebuffer's entry among those owing a depth clear, or the end.
std::vector<GLuint>::iterator OwedEntry() {
    auto& owed = DeviceGlobals().owedDepth;
    return owed.empty() ? owed.end() : std::find(owed.begin(), owed.end(), BoundFramebuffer());
}
} // namespace

void GraphicsDevice::OweDepthClear() {
    if (OwedEntry() == DeviceGlobals().owedDepth.end()) DeviceGlobals().owedDepth.push_back(BoundFramebuffer());
}

bool GraphicsDevice::DepthClearOwed() { return OwedEntry() != DeviceGlobals().owedDepth.end(); }

void GraphicsDevice::PayDepthClear() {
    auto& s = DeviceGlobals();
    const auto it = OwedEntry();
    if (it == s.owedDepth.end()) return;
    s.owedDepth.erase(it);
    // The whole buffer, whatever part of it is being drawn.
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (scissor) glDisable(GL_SCISSOR_TEST);
    SetDepth(false, CompareFunction::Always, true);
    glClearDepth(1.0);
    glClearStencil(0);
    AllowStencilClear();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    ++s.stats.depthClears;
}

void GraphicsDevice::InvalidateState() {
    auto& s = DeviceGlobals();
    s.known = false;
    if (!CanIssueCommands()) return;
    // Put GL into the cached values so that the cache is right again.
    s.program = 0;
    glUseProgram(0);
    s.vao = 0;
    glBindVertexArray(0);
    s.textures.fill(0);
    for (int i = 0; i < static_cast<int>(s.textures.size()); ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    s.activeUnit = 0;
    glDisable(GL_BLEND);
    s.blend = BlendMode::Opaque;
    glDisable(GL_DEPTH_TEST);
    s.depthTest = false;
    glDepthFunc(GL_LEQUAL);
    s.depthFunc = CompareFunction::LessEqual;
    glDepthMask(GL_TRUE);
    s.depthWrite = true;
    glDisable(GL_CULL_FACE);
    s.cull = CullMode::Off;
    glDisable(GL_STENCIL_TEST);
    s.stencilTest = false;
    s.stencil = {CompareFunction::Always, 0, 255, 255, StencilOp::Keep, StencilOp::Keep, StencilOp::Keep};
    glStencilFunc(GL_ALWAYS, 0, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0xFF);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLint fbo = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    s.fbo = static_cast<GLuint>(fbo);
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    s.vx = vp[0], s.vy = vp[1], s.vw = vp[2], s.vh = vp[3];
    s.known = true;
}

RenderStats& GraphicsDevice::stats() { return DeviceGlobals().stats; }

void GraphicsDevice::CountDraw(int vertices) {
    auto& s = DeviceGlobals();
    ++s.stats.drawCalls;
    ++s.stats.totalDrawCalls;
    s.stats.vertices += vertices;
    // No flush here: a software rasterizer (llvmpipe) takes each flush as the end of a scene it
    // bins and draws on its own, so flushing inside a frame costs a whole pass over the target's
    // tiles per flush. The frame's single flush at presenting already lets the rasterizer draw
    // one frame while the next is set up.
}

} // namespace engine::render_internal

namespace engine {

const RenderStats& RenderStats::Get() { return render_internal::GraphicsDevice::stats(); }

void RenderStats::Reset() { render_internal::GraphicsDevice::stats() = RenderStats{}; }

} // namespace engine
