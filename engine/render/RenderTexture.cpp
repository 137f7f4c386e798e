// RenderTexture: framebuffers (plain and multisampled), resolve, the active target, read-back
// and the pool of temporary textures.
#include "engine/render/RenderTexture.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/RenderTargets.h"

#include <algorithm>
#include <vector>

namespace engine {

using render_internal::GpuHandle;
using render_internal::GraphicsDevice;

namespace {

// Gives textures GL framebuffers to be drawn into, tracks which texture is the active target, and
// recycles temporaries. Drawing and sampling both go through Create, so GL objects appear on first
// use and again after ReleaseAll. With more than one sample, drawing lands in a separate
// multisampled framebuffer; m_NeedsResolve records that, and Resolve copies the colour into the
// texture before it is sampled or read. Pool and Active are process-wide and hold references, so a
// texture in either stays alive until it is dropped there.
struct PoolEntry {
    Ref<RenderTexture> texture;
    int width, height, depth, antiAliasing;
    RenderTextureFormat format;
    bool inUse;
    long long releasedFrame;
};

// Allocated once and not deleted, so no texture destructor runs from here during static
// destruction, when the GL context may be gone.
std::vector<PoolEntry>& Pool() {
    static auto* p = new std::vector<PoolEntry>();
    return *p;
}

Ref<RenderTexture>& Active() {
    static auto* a = new Ref<RenderTexture>();
    return *a;
}

GLenum ColorFormat(RenderTextureFormat f) {
    switch (f) {
    case RenderTextureFormat::ARGBHalf: return GL_RGBA16F;
    case RenderTextureFormat::R8: return GL_R8;
    default: return GL_RGBA8;
    }
}

// Asks GL for the binding, so that code which must bind other framebuffers can put the caller's
// target back.
GLuint BoundDrawFramebuffer() {
    GLint fbo = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    return static_cast<GLuint>(fbo);
}

GLuint GenRenderbuffer(int samples, GLenum format, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return rb;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, RenderTextureReadWrite)
    : m_Depth(depth), m_Format(format) {
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_Wrap = TextureWrapMode::Clamp;
    if (m_Format == RenderTextureFormat::Depth) {
        // A Depth request ends up as ARGB32 with at least some depth: depth 0 becomes 24, while 16
        // stays 16.
        Debug::LogWarning("RenderTexture: depth-only textures are drawn as colour textures with a depth buffer.");
        m_Format = RenderTextureFormat::ARGB32;
        if (m_Depth == 0) m_Depth = 24;
    }
}

RenderTexture::~RenderTexture() { ReleaseAll(); }

void RenderTexture::OnObjectDestroyed() {
    ReleaseAll();
    // Without this the static reference would keep a destroyed texture as the target. It comes
    // last because it may drop a reference to this very object.
    if (Active().get() == this) Active().reset();
}

// Size, format and the requested sample count survive, so the next Create rebuilds an equivalent
// target, though the pixels are lost.
void RenderTexture::ReleaseAll() {
    GraphicsDevice::Release(GraphicsDevice::Kind::Framebuffer, m_Fbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Framebuffer, m_MsaaFbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Renderbuffer, m_DepthRb);
    GraphicsDevice::Release(GraphicsDevice::Kind::Renderbuffer, m_MsaaColorRb);
    GraphicsDevice::Release(GraphicsDevice::Kind::Renderbuffer, m_MsaaDepthRb);
    ReleaseGpu();
    m_NeedsResolve = false;
}

void RenderTexture::SetAntiAliasing(int samples) {
    // Rounds up to the next supported count, with 8 as the ceiling: 3 becomes 4, 5 becomes 8, and
    // 0 or less becomes 1.
    samples = samples <= 1 ? 1 : samples <= 2 ? 2 : samples <= 4 ? 4 : 8;
    if (samples == m_AntiAliasing) return;
    m_AntiAliasing = samples;
    if (IsCreated()) ReleaseAll();
    ChangeTracker::MarkVisualChange();
}

bool RenderTexture::IsCreated() const { return m_Texture.Valid() && m_Fbo.Valid(); }

void RenderTexture::Release() { ReleaseAll(); }

void RenderTexture::DiscardContents() {}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (!GraphicsDevice::CanIssueCommands()) return false;
    if (m_Width <= 0 || m_Height <= 0) {
        Debug::LogError("RenderTexture.Create failed: width and height must be larger than 0.");
        return false;
    }
    // IsCreated needs both the texture and the framebuffer valid; when just one of them is, the
    // leftovers go before new objects are made.
    ReleaseAll();
    const GLuint previous = BoundDrawFramebuffer();
    const uint32_t gen = GraphicsDevice::generation();
    const GLenum colorFormat = ColorFormat(m_Format);
    // 24 and 32 bits both get a 24-bit depth buffer with stencil; 1 to 23 get 16 bits without one.
    // The attachment point must match the format, or the framebuffer is incomplete.
    const GLenum depthFormat = m_Depth >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
    const GLenum depthAttachment = m_Depth >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // m_AntiAliasing keeps the request and m_Samples what is really used: 8 requested with a
    // driver limit of 4 gives 4. Later code tests m_Samples to choose the framebuffer.
    m_Samples = std::max(1, std::min(m_AntiAliasing, static_cast<int>(maxSamples)));

    GLuint tex = 0;
    glGenTextures(1, &tex);
    m_Texture = {tex, gen};
    // A new GL texture starts with default sampler state, so the wrap and filter settings have to
    // be sent again.
    m_SamplerDirty = true;
    GraphicsDevice::BindTexture(0, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), m_Width, m_Height, 0, GL_RGBA,
                 m_Format == RenderTextureFormat::ARGBHalf ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 is allocated; limiting the range to it keeps the texture complete even with a
    // mipmapping filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    ApplySamplerState();

    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    m_Fbo = {fbo, gen};
    GraphicsDevice::BindFramebuffer(fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    // With multisampling the drawing happens in the other framebuffer, which gets its own depth
    // buffer below; this one then only receives resolved colour.
    if (m_Samples == 1 && m_Depth > 0) {
        m_DepthRb = {GenRenderbuffer(1, depthFormat, m_Width, m_Height), gen};
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_DepthRb.id);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && m_Samples > 1) {
        GLuint msaa = 0;
        glGenFramebuffers(1, &msaa);
        m_MsaaFbo = {msaa, gen};
        GraphicsDevice::BindFramebuffer(msaa);
        m_MsaaColorRb = {GenRenderbuffer(m_Samples, colorFormat, m_Width, m_Height), gen};
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_MsaaColorRb.id);
        if (m_Depth > 0) {
            m_MsaaDepthRb = {GenRenderbuffer(m_Samples, depthFormat, m_Width, m_Height), gen};
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_MsaaDepthRb.id);
        }
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!ok) {
        Debug::LogError("RenderTexture.Create failed: the driver refused a " + std::to_string(m_Width) + "x" +
                        std::to_string(m_Height) + " target.");
        ReleaseAll();
        GraphicsDevice::BindFramebuffer(previous);
        return false;
    }
    // Start from transparent black, as a fresh texture reads.
    GraphicsDevice::BindFramebuffer(m_Samples > 1 ? m_MsaaFbo.id : m_Fbo.id);
    // A scissor box left on would limit glClear to part of the new target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
    glClear(GL_COLOR_BUFFER_BIT | (m_Depth > 0 ? GL_DEPTH_BUFFER_BIT : 0));
    // Only the multisampled buffer was cleared; the texture itself was allocated without data, so
    // it needs a resolve before its first sampling, even if nothing is drawn.
    m_NeedsResolve = m_Samples > 1;
    GraphicsDevice::BindFramebuffer(previous);
    return true;
}

bool RenderTexture::BindForDrawing() {
    if (IsDestroyed() || !Create()) return false;
    if (m_Samples > 1) {
        GraphicsDevice::BindFramebuffer(m_MsaaFbo.id);
        // Set at binding time because single draws are not tracked; a bind without drawing costs
        // one extra resolve at most.
        m_NeedsResolve = true;
    } else {
        GraphicsDevice::BindFramebuffer(m_Fbo.id);
    }
    return true;
}

GLuint RenderTexture::resolvedFramebuffer() {
    if (!Create()) return 0;
    Resolve();
    return m_Fbo.id;
}

void RenderTexture::Resolve() {
    if (!m_NeedsResolve || !m_MsaaFbo.Valid() || !m_Fbo.Valid()) return;
    // The scissor test also clips blits, so a leftover box would leave part of the texture stale.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_MsaaFbo.id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Fbo.id);
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The raw binds above went round GraphicsDevice, so it must not rely on the framebuffer it
    // last bound.
    GraphicsDevice::ForgetFramebuffer();
    m_NeedsResolve = false;
}

void RenderTexture::UpdateGpu() {
    if (!Create()) return;
    if (m_NeedsResolve) {
        // Resolving rebinds framebuffers; put the drawing target back afterwards.
        const GLuint previous = BoundDrawFramebuffer();
        Resolve();
        GraphicsDevice::BindFramebuffer(previous);
    }
}

// [SECTION] Temporary pool

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                               RenderTextureReadWrite readWrite, int antiAliasing) {
    // Arguments are normalised before the search, with the same rounding as SetAntiAliasing, so
    // requests for 3 and 4 samples, or for Default and ARGB32, share entries.
    antiAliasing = antiAliasing <= 1 ? 1 : antiAliasing <= 2 ? 2 : antiAliasing <= 4 ? 4 : 8;
    if (format == RenderTextureFormat::Default) format = RenderTextureFormat::ARGB32;
    for (auto& e : Pool()) {
        if (!e.inUse && e.width == width && e.height == height && e.depth == depthBuffer && e.format == format &&
            e.antiAliasing == antiAliasing && e.texture && !e.texture->IsDestroyed()) {
            // The old pixels are not cleared on reuse, so a caller that doesn't draw over the
            // whole texture must clear it first.
            e.inUse = true;
            return e.texture;
        }
    }
    auto rt = MakeRef<RenderTexture>(width, height, depthBuffer, format, readWrite);
    rt->SetName("TempBuffer " + std::to_string(Pool().size()) + " " + std::to_string(width) + "x" +
                std::to_string(height));
    rt->SetAntiAliasing(antiAliasing);
    // The entry records what was requested, not what the texture reports: a Depth texture changes
    // its own format to ARGB32, yet the next Depth request still matches here.
    Pool().push_back({rt, width, height, depthBuffer, antiAliasing, format, true, 0});
    return rt;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (texture.IsNull()) return;
    for (auto& e : Pool()) {
        // Matching is by identity; a texture that did not come from the pool is ignored.
        if (e.texture.get() == texture.get()) {
            e.inUse = false;
            e.releasedFrame = Engine::frameNumber();
            return;
        }
    }
}

void RenderTexture::ReleaseUnusedTemporaries(long long frames) {
    auto& pool = Pool();
    const long long now = Engine::frameNumber();
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](PoolEntry& e) {
                                  bool drop = !e.texture || e.texture->IsDestroyed() ||
                                              (!e.inUse && (now - e.releasedFrame > frames || now < e.releasedFrame));
                                  if (drop && e.texture && Active().get() != e.texture.get()) e.texture->Release();
                                  // The active target is neither freed nor removed, even when its
                                  // time is up; a later call can drop it once another target is
                                  // active.
                                  return drop && Active().get() != e.texture.get();
                              }),
               pool.end());
}

void RenderTexture::ResetTemporaryPool() {
    // Textures still in use lose their GL objects too. Holders keep a valid object that is created
    // again on next use, but ReleaseTemporary no longer finds it.
    for (auto& e : Pool())
        if (e.texture) e.texture->Release();
    Pool().clear();
    Active().reset();
}

// [SECTION] Active target

const Ref<RenderTexture>& RenderTexture::active() { return Active(); }

void RenderTexture::SetActive(const Ref<RenderTexture>& texture) {
    Active() = texture;
    // Without a usable context only the choice is stored; a later BindActiveTarget call applies
    // it.
    if (GraphicsDevice::CanIssueCommands()) render_internal::BindActiveTarget();
}

namespace render_internal {

void ScreenSize(int& width, int& height) {
    width = Display::renderingWidth();
    height = Display::renderingHeight();
}

void ActiveTargetSize(int& width, int& height) {
    // A destroyed texture counts as no target, here as in BindActiveTarget, so size and
    // framebuffer both fall back to the screen.
    if (auto& rt = Active(); rt && !rt->IsDestroyed()) {
        width = rt->width();
        height = rt->height();
        return;
    }
    ScreenSize(width, height);
}

bool BindActiveTarget() {
    if (!GraphicsDevice::CanIssueCommands()) return false;
    int w = 0, h = 0;
    ActiveTargetSize(w, h);
    auto& rt = Active();
    if (rt && !rt->IsDestroyed()) {
        if (!rt->BindForDrawing()) return false;
    } else {
        GraphicsDevice::BindFramebuffer(GraphicsDevice::screenFramebuffer());
    }
    GraphicsDevice::SetViewport(0, 0, w, h);
    return true;
}

// The caller's buffer must hold w * h * 4 bytes: a 10 x 10 read writes 400.
void ReadActiveTarget(int x, int y, int w, int h, uint8_t* rgba) {
    auto& rt = Active();
    GLuint fbo = rt && !rt->IsDestroyed() ? rt->resolvedFramebuffer() : GraphicsDevice::ResolveScreen();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // GL_BACK is valid only for the default framebuffer, number 0; texture framebuffers read from
    // their colour attachment.
    if (fbo == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, BoundDrawFramebuffer());
}

} // namespace render_internal

} // namespace engine
