// GlDrawingTime: the processor time the calling thread spends inside the GL calls that do a GPU's
// work: draws, clears, blits, mipmap building, flushes, fences and waits. With the software
// rasterizer (llvmpipe) the thread that issues a draw also shades its vertices and sets up and
// bins its triangles before the rasterizer's own threads fill them in, so that part of the
// drawing lands on the engine's thread. Benchmarks of the engine's own processor time take it out.
//
// Installed over libepoxy's dispatch pointers (writable globals) once the context is current;
// each wrapper calls the driver's own function, looked up through SDL, since a dispatch pointer
// not yet used still points at libepoxy's resolver, which would call the wrapper back.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <ctime>
#include <type_traits>

namespace bench {

inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Milliseconds spent inside the timed calls since start-up.
inline double& GlDrawingMs() {
    static double ms = 0;
    return ms;
}

namespace gl_drawing_internal {

template <auto& Slot, class F>
struct Timed;

template <auto& Slot, class R, class... A>
struct Timed<Slot, R (*)(A...)> {
    static inline R (*original)(A...) = nullptr;
    static R Call(A... args) {
        const double t0 = ThreadCpuMs();
        if constexpr (std::is_void_v<R>) {
            original(args...);
            GlDrawingMs() += ThreadCpuMs() - t0;
        } else {
            R result = original(args...);
            GlDrawingMs() += ThreadCpuMs() - t0;
            return result;
        }
    }
    static void Install(const char* name) {
        if (Slot == &Call) return;
        auto* fn = reinterpret_cast<R (*)(A...)>(SDL_GL_GetProcAddress(name));
        if (!fn) return; // left untimed
        original = fn;
        Slot = &Call;
    }
};

template <auto& Slot>
void Install(const char* name) {
    Timed<Slot, std::remove_reference_t<decltype(Slot)>>::Install(name);
}

} // namespace gl_drawing_internal

// Call once the GL context is current.
inline void InstallGlDrawingTime() {
    using namespace gl_drawing_internal;
    Install<epoxy_glDrawElements>("glDrawElements");
    Install<epoxy_glDrawElementsBaseVertex>("glDrawElementsBaseVertex");
    Install<epoxy_glDrawArrays>("glDrawArrays");
    Install<epoxy_glClear>("glClear");
    Install<epoxy_glBlitFramebuffer>("glBlitFramebuffer");
    Install<epoxy_glGenerateMipmap>("glGenerateMipmap");
    Install<epoxy_glFlush>("glFlush");
    Install<epoxy_glFinish>("glFinish");
    Install<epoxy_glFenceSync>("glFenceSync");
    Install<epoxy_glClientWaitSync>("glClientWaitSync");
}

} // namespace bench
