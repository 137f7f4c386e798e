// FramePacer: real waiting on the window system's events where SDL can (X11, Wayland), on a
// condition variable elsewhere (the offscreen driver, headless runs), woken by Wake.
#include "engine/render/FramePacer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine {

namespace {

struct WakeState {
    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    std::atomic<uint32_t> sdlEvent{0};
};

WakeState& W() {
    static auto* s = new WakeState();
    return *s;
}

// SDL waits on the display connection only for window systems that can be woken this way.
bool SdlCanWait() {
    const Window* w = Window::main();
    if (!w || w->headless()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

} // namespace

double FramePacer::maximumWaitSeconds() { return std::max(0.0, static_cast<double>(Time::maximumDeltaTime())); }

void FramePacer::SetFrameRate(int framesPerSecond) {
    const int fps = framesPerSecond > 0 ? framesPerSecond : 60;
    m_Interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

double FramePacer::Wait() {
    const auto start = Clock::now();
    m_Next += m_Interval;
    if (m_Next < start) m_Next = start; // a slow frame does not make the next ones hurry
    const double interval = std::chrono::duration<double>(m_Interval).count();
    const double idle = std::min(Engine::SecondsUntilWork(), maximumWaitSeconds());
    if (idle <= interval) {
        std::this_thread::sleep_until(m_Next);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    ++m_IdleWaits;
    const auto until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(idle));
    WakeState& w = W();
    if (SdlCanWait()) {
        const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - start).count());
        {
            std::lock_guard lock(w.mutex);
            w.woken = false;
        }
        SDL_WaitEventTimeout(nullptr, std::max(1, ms));
    } else {
        std::unique_lock lock(w.mutex);
        w.changed.wait_until(lock, until, [&] { return w.woken; });
        w.woken = false;
    }
    // The pace starts again from the frame the wait ended for.
    m_Next = Clock::now();
    return std::chrono::duration<double>(m_Next - start).count();
}

void FramePacer::Wake() {
    WakeState& w = W();
    {
        std::lock_guard lock(w.mutex);
        w.woken = true;
    }
    w.changed.notify_all();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // An event of our own ends SDL's wait on the display; the window passes it by.
        uint32_t type = w.sdlEvent.load();
        if (type == 0) {
            type = SDL_RegisterEvents(1);
            if (type == static_cast<uint32_t>(-1)) return;
            w.sdlEvent.store(type);
        }
        SDL_Event ev{};
        ev.type = type;
        SDL_PushEvent(&ev);
    }
}

} // namespace engine
