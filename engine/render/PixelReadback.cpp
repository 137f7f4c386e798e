// PixelReadback: render texture reads into pixel-pack buffers. Every call that answers (a name, a
// fence, a map, an unmap) waits until the driver's thread has caught up with what was sent before
// it, which at the end of a frame is the whole frame's drawing. So a request only sends calls that
// answer nothing (its buffer name was made ahead), and the rest waits for the frame's start of
// drawing, just after the window's own wait, when the driver's thread has nothing left to do: there
// a request gets its fence, a passed fence its buffer mapped, and a copied buffer its unmap. The
// copy into the caller's bytes and the callback come at the start of the next frame.
#include "engine/render/PixelReadback.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/render/internal/GraphicsDevice.h"
#include "engine/render/internal/Readbacks.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <utility>

namespace engine {

using render_internal::GpuHandle;
using render_internal::GraphicsDevice;

namespace {

// A frame's start of drawing that never comes (nothing is drawn) would hold a request for ever:
// after this many frames without it the request is completed at once (the driver is idle then).
constexpr int kFramesBeforeForcing = 8;
// Buffer names kept made for the next requests.
constexpr size_t kSpareNames = 2;
// The bytes copied out of a mapped buffer at the start of one frame: a large read is handed over
// after a few frames, none of which copies for long.
constexpr size_t kCopyBytesPerFrame = size_t{4} << 20;

// Reading until the fence passes, Mapped until copied out, Copied until unmapped, then Done.
enum class Stage { Reading, Mapped, Copied, Done };

struct ReadRequest {
    GpuHandle buffer;
    GLsync fence = nullptr;
    size_t bytes = 0;
    Stage stage = Stage::Reading;
    const uint8_t* mapped = nullptr;
    std::vector<uint8_t> pixels; // copied out so far
    int framesWaited = 0;
    PixelReadback::Callback done;
};

struct ReadbackState {
    std::deque<ReadRequest> requests;
    std::vector<GpuHandle> spare;
};

ReadbackState& Readbacks() {
    static auto* s = new ReadbackState();
    return *s;
}

bool Live(const ReadRequest& r) { return r.buffer.Valid() && GraphicsDevice::CanIssueCommands(); }

void DropFence(ReadRequest& r) {
    if (r.fence && Live(r)) glDeleteSync(r.fence);
    r.fence = nullptr;
}

// Maps the finished buffer; false when the driver refuses (logged).
bool Map(ReadRequest& r) {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, r.buffer.id);
    r.mapped = static_cast<const uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(r.bytes), GL_MAP_READ_BIT));
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!r.mapped) Debug::LogError("PixelReadback: the driver did not map a finished read");
    r.stage = Stage::Mapped;
    return r.mapped != nullptr;
}

// Unmaps and keeps the name for a later request (or frees it).
void Retire(ReadRequest& r) {
    DropFence(r);
    if (Live(r) && r.mapped) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, r.buffer.id);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    }
    r.mapped = nullptr;
    if (Live(r) && Readbacks().spare.size() < kSpareNames) {
        // Its storage goes; the name stays for the next request.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, r.buffer.id);
        glBufferData(GL_PIXEL_PACK_BUFFER, 0, nullptr, GL_STREAM_READ);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        Readbacks().spare.push_back(std::exchange(r.buffer, {}));
    }
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, r.buffer);
}

// Copies the next part of a mapped buffer out (all of it with no limit); true once it is all out.
// A lost or unmapped buffer has nothing to copy.
bool CopyOut(ReadRequest& r, size_t limit) {
    if (!r.mapped || !Live(r)) return true;
    if (r.pixels.capacity() < r.bytes) r.pixels.reserve(r.bytes); // touched only as it is filled
    const size_t n = std::min(limit, r.bytes - r.pixels.size());
    r.pixels.insert(r.pixels.end(), r.mapped + r.pixels.size(), r.mapped + r.pixels.size() + n);
    return r.pixels.size() == r.bytes;
}

// The bytes copied out (none for a lost or unmapped buffer) to the callback.
void Deliver(ReadRequest& r) {
    std::vector<uint8_t> pixels;
    if (r.mapped && Live(r) && r.pixels.size() == r.bytes) pixels = std::move(r.pixels);
    r.pixels = {};
    r.stage = Stage::Copied;
    auto done = std::move(r.done);
    r.done = nullptr;
    if (done) done(std::move(pixels)); // may make a new request: it goes to the back
}

// Completes the request now, waiting for the GPU as far as needed, and frees its buffer.
void CompleteNow(ReadRequest& r) {
    if (r.stage == Stage::Reading && Live(r)) {
        if (!r.fence) r.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glClientWaitSync(r.fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        Map(r);
    }
    if (r.stage == Stage::Mapped) {
        CopyOut(r, r.bytes);
        Deliver(r);
    } else if (r.stage == Stage::Reading) {
        Deliver(r); // nothing to copy: the context is gone
    }
    if (r.stage != Stage::Done) Retire(r);
    r.stage = Stage::Done;
}

void DropDone() {
    auto& requests = Readbacks().requests;
    while (!requests.empty() && requests.front().stage == Stage::Done) requests.pop_front();
    std::erase_if(requests, [](const ReadRequest& r) { return r.stage == Stage::Done; });
}

void Install() {
    static const bool installed = [] {
        // First of the frame: what the last frame's drawing start mapped is copied out.
        Engine::AddPhaseHook(FramePhase::BeforeUpdate, &PixelReadback::Poll, -(1 << 20) + 1);
        Engine::AddWakeCheck(
            [] { return Readbacks().requests.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
        Engine::AddPauseHook([](bool paused) {
            if (paused) PixelReadback::FinishAll();
        });
        Engine::AddQuitHook(&PixelReadback::FinishAll);
        Window::AddContextEndingListener([] {
            PixelReadback::FinishAll();
            for (auto& name : Readbacks().spare) GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, name);
            Readbacks().spare.clear();
        });
        return true;
    }();
    (void)installed;
}

// A case never leaves a read to the next: what is still pending completes (or, without its
// context, calls back empty).
const bool kPixelReadbackReset = ProcessState::Register(ProcessState::Stage::Services, "engine: pixel read-backs", [] {
    PixelReadback::FinishAll();
    for (auto& name : Readbacks().spare) GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, name);
    Readbacks().spare.clear();
});

} // namespace

bool PixelReadback::Request(const Ref<RenderTexture>& texture, Callback done) {
    if (!texture || texture->IsDestroyed()) {
        Debug::LogError("PixelReadback: no texture to read");
        return false;
    }
    if (!GraphicsDevice::CanIssueCommands()) {
        Debug::LogError("PixelReadback needs a graphics context.");
        return false;
    }
    const GLuint fbo = texture->resolvedFramebuffer();
    if (fbo == 0) {
        Debug::LogError("PixelReadback: " + texture->name() + " cannot be read");
        return false;
    }
    Install();
    auto& s = Readbacks();
    const int w = texture->width(), h = texture->height();
    ReadRequest r;
    r.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    r.done = std::move(done);
    std::erase_if(s.spare, [](const GpuHandle& name) { return !name.Valid(); });
    if (!s.spare.empty()) {
        r.buffer = s.spare.back();
        s.spare.pop_back();
    } else {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer); // waits for the driver: only when no name was made ahead
        r.buffer = {buffer, GraphicsDevice::generation()};
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, r.buffer.id);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(r.bytes), nullptr, GL_STREAM_READ);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); // into the buffer
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // The read binding is left changed: the next bind through the device sets both again.
    GraphicsDevice::ForgetFramebuffer();
    glFlush(); // the driver starts on it now, not at the next frame's first wait
    s.requests.push_back(std::move(r));
    return true;
}

void PixelReadback::Poll() {
    auto& requests = Readbacks().requests;
    // By index: a callback may add a request at the back.
    for (size_t i = 0; i < requests.size(); ++i) {
        ReadRequest& r = requests[i];
        if (r.stage == Stage::Mapped) {
            // Unmapped at the next start of drawing; one part copied a frame, the oldest first.
            if (!CopyOut(r, kCopyBytesPerFrame)) break;
            Deliver(requests[i]);
        } else if (r.stage == Stage::Copied) {
            if (++r.framesWaited > kFramesBeforeForcing) CompleteNow(r);
        } else if (r.stage == Stage::Reading) {
            if (Live(r) && ++r.framesWaited <= kFramesBeforeForcing) break; // later ones are later still
            CompleteNow(requests[i]); // its context is gone (called back empty), or nothing is drawn
        }
    }
    DropDone();
}

void PixelReadback::FinishAll() {
    auto& requests = Readbacks().requests;
    for (size_t i = 0; i < requests.size(); ++i) CompleteNow(requests[i]);
    DropDone();
}

int PixelReadback::Pending() {
    int n = 0;
    for (const auto& r : Readbacks().requests)
        if (r.stage == Stage::Reading || r.stage == Stage::Mapped) ++n;
    return n;
}

void render_internal::PixelReadbacksAtDrawingStart() {
    auto& s = Readbacks();
    // The driver's thread is idle here: a name made now costs nothing, and the first request then
    // finds one.
    while (s.spare.empty()) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        s.spare.push_back({buffer, GraphicsDevice::generation()});
    }
    for (auto& r : s.requests) {
        if (r.stage == Stage::Copied) {
            Retire(r);
            r.stage = Stage::Done;
        }
    }
    DropDone();
    if (s.requests.empty()) return;
    for (auto& r : s.requests) {
        if (r.stage != Stage::Reading || !Live(r)) continue;
        if (!r.fence) {
            // Behind the read: passed once the read is done.
            r.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            continue;
        }
        const GLenum state = glClientWaitSync(r.fence, 0, 0);
        if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED) break; // later ones are later still
        DropFence(r);
        Map(r);
    }
}

} // namespace engine
