// The renderer's private view of the GL context: whether one is live, on which thread, the
// release of GPU objects (at once on the main thread with the context, else queued until the
// next frame), a small cache of GL state, the screen's framebuffer, and the frame counters of
// RenderStats. Private to engine/render.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderStats.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <thread>

namespace engine {

enum class BlendMode : uint8_t;
enum class CompareFunction : uint8_t;
enum class CullMode : uint8_t;
enum class StencilOp : uint8_t;

namespace render_internal {

// A GL object made in one context. The context generation tells whether the handle still
// belongs to the live context (a new window means a new context where old handles mean nothing).
struct GpuHandle {
    GLuint id = 0;
    uint32_t generation = 0;
    bool Valid() const;
};

// The stencil test and operations of a draw, resolved to numbers.
struct StencilState {
    CompareFunction compare;
    int ref = 0;
    uint8_t readMask = 255, writeMask = 255;
    StencilOp pass, fail, zFail;
    bool operator==(const StencilState&) const = default;
};

class GraphicsDevice {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    // Called by the window when its context becomes current for the first time, and when it goes.
    static void OnContextCreated();
    static void OnContextDestroyed();
    // A context exists and this is the thread that made it.
    static bool CanIssueCommands();
    static bool HasContext();
    static uint32_t generation();

    // Releases a GL object: now when commands can be issued, else at the next Flush on the main
    // thread. Handles of a context that is gone are dropped.
    static void Release(Kind kind, GpuHandle& handle);
    static void FlushReleases();

    // The framebuffer that stands for the screen: 0 for a window, an own one when headless.
    static GLuint screenFramebuffer();
    static void SetScreenFramebuffer(GLuint fbo);
    // A multisampled screen framebuffer is resolved into `resolved` (0: the window's back
    // buffer) of width x height pixels before its picture is shown or read.
    static void SetScreenResolve(bool multisampled, GLuint resolved, int width, int height);
    static bool screenMultisampled();
    // Resolves the part of the multisampled screen (whole when `part` is null) and returns the
    // framebuffer to read the screen's picture from. `keepState` puts the draw binding and the
    // scissor test back (a query, which waits for the driver's thread: for reads, not for each
    // present, which leaves the scissor off and the binding forgotten). Without multisampling,
    // the screen framebuffer itself.
    static GLuint ResolveScreen(const RectInt* part = nullptr, bool keepState = true);
    // Binds a framebuffer for reading and drawing.
    static void BindFramebuffer(GLuint fbo);
    // After binding framebuffers by hand (read and draw apart, for blits).
    static void ForgetFramebuffer();
    static void SetViewport(int x, int y, int w, int h);

    // Cached state.
    static void UseProgram(GLuint program);
    static void BindVertexArray(GLuint vao);
    // Binds a texture to a unit and leaves that unit active.
    static void BindTexture(int unit, GLuint texture);
    static void SetBlend(BlendMode mode);
    static void SetDepth(bool test, CompareFunction func, bool write);
    static void SetCull(CullMode mode);
    // The stencil test as given, or off with null.
    static void SetStencil(const StencilState* state);
    // Lets a clear reach every stencil bit (before a glClear with GL_STENCIL_BUFFER_BIT).
    static void AllowStencilClear();
    // A clear of the bound framebuffer's whole depth buffer, to the far value, left undone until
    // something tests or writes depth there (PayDepthClear): 2D scenes never do, and the clear is
    // a pass over the whole target. Until then the depth buffer counts as cleared, so a clear of
    // part of it is not needed either (DepthClearOwed).
    static void OweDepthClear();
    static bool DepthClearOwed();
    // Does the bound framebuffer's owed depth clear, if any (the stencil's too: they clear
    // together); before a draw that uses depth or stencil.
    static void PayDepthClear();
    // Forgets the cache (after code outside the renderer touched GL state).
    static void InvalidateState();

    static RenderStats& stats();
    static void CountDraw(int vertices);
};

} // namespace render_internal
} // namespace engine
