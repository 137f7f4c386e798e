// Window: SDL window and GL context, the headless framebuffer, events, size reports to Screen.
#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/QualitySettings.h"
#include "engine/input/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/GraphicsDevice.h"
#include "engine/render/internal/RenderLoop.h"
#include "engine/render/internal/WindowCopy.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace engine {

using render_internal::GraphicsDevice;
using render_internal::RenderLoop;

namespace {
Window* g_Main = nullptr;

struct ContextEndingListener {
    int id;
    std::function<void()> listener;
};
std::vector<ContextEndingListener>& ContextEndingListeners() {
    static std::vector<ContextEndingListener> listeners;
    return listeners;
}

bool EnvWantsOffscreen() {
    const char* v = std::getenv("SDL_VIDEODRIVER");
    return v && std::strcmp(v, "offscreen") == 0;
}

// SDL drivers that show nothing on a screen ("evdev" is the dummy one with device input): SDL
// falls back to them when it finds no display.
bool IsInvisibleDriver(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

// Asks Mesa's GL drivers for their submission thread: GL calls are then queued, and the driver's
// own work on a draw (for the software rasterizer: the vertex shading and binning of every
// triangle) runs beside the engine thread instead of on it. The software rasterizer's threads then
// leave two cores to those two. What the environment says already wins. Read when the driver
// loads, so it must come before the video subsystem starts.
void AskForDriverThread() {
    if (std::getenv("mesa_glthread")) return;
    setenv("mesa_glthread", "true", 0);
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 3 && !std::getenv("LP_NUM_THREADS")) setenv("LP_NUM_THREADS", std::to_string(cores - 2).c_str(), 0);
}

// Room left around a window for its title bar and borders, and for a desktop's panels.
constexpr int kFrameRoomX = 16;
constexpr int kFrameRoomY = 64;

// The screen's samples: the quality setting's, none while a camera on the screen refuses them.
int WantedScreenSamples() { return Camera::screenSamplesRefused() ? 0 : QualitySettings::antiAliasing(); }

// The density SDL reports for the display, else the one Screen documents for a screen that
// reports none (the offscreen driver and many desktops give none).
float DisplayDensity(int displayIndex) {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi) && ddpi > 0.0f)
        return ddpi;
    return Screen::fallbackDpi();
}
} // namespace

void Window::FitToUsableArea(int& width, int& height, int usableWidth, int usableHeight) {
    const int roomW = usableWidth - kFrameRoomX, roomH = usableHeight - kFrameRoomY;
    if (width <= 0 || height <= 0 || roomW <= 0 || roomH <= 0) return;
    if (width <= roomW && height <= roomH) return;
    const double scale = std::min(static_cast<double>(roomW) / width, static_cast<double>(roomH) / height);
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

Window* Window::main() { return g_Main; }

Window* Window::Create(const WindowSettings& settings, std::string* error) {
    if (g_Main) return g_Main;
    auto* w = new Window();
    std::string why;
    if (!w->Init(settings, why)) {
        Debug::LogError("Window: " + why);
        if (error) *error = why;
        delete w;
        return nullptr;
    }
    g_Main = w;
    return w;
}

int Window::AddContextEndingListener(std::function<void()> listener) {
    static int nextId = 1;
    int id = nextId++;
    ContextEndingListeners().push_back({id, std::move(listener)});
    return id;
}

void Window::RemoveContextEndingListener(int id) {
    auto& all = ContextEndingListeners();
    std::erase_if(all, [id](const ContextEndingListener& l) { return l.id == id; });
}

void Window::Destroy() {
    Window* w = std::exchange(g_Main, nullptr);
    delete w;
}

bool Window::Init(const WindowSettings& settings, std::string& error) {
    m_Headless = settings.headless || EnvWantsOffscreen();
    m_Title = settings.title;
    int w = settings.width > 0 ? settings.width : 1280;
    int h = settings.height > 0 ? settings.height : 720;
    if ((settings.orientation == WindowOrientation::Portrait) == (w > h)) std::swap(w, h);

    if (m_Headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    AskForDriverThread();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL video could not start: ") + SDL_GetError();
            return false;
        }
        m_OwnsVideo = true;
    }
    if (!m_Headless) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (IsInvisibleDriver(driver)) {
            error = std::string("no display to show a window on (SDL found no X11 or Wayland display and chose "
                                "its '") +
                    (driver ? driver : "none") + "' driver; is DISPLAY or WAYLAND_DISPLAY set?)";
            return false;
        }
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitToUsableArea(w, h, usable.w, usable.h);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // Headless drawing goes to a framebuffer of the window's own: the surface needs no more
    // than one colour buffer.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, m_Headless ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, m_Headless ? 0 : 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, m_Headless ? 0 : 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Headless) flags |= SDL_WINDOW_HIDDEN;
    else if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_Window = SDL_CreateWindow(m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_Window) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return false;
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(m_Window, m_Context);
    m_AskedVsync = settings.vsync;
    ApplySwapInterval();
    GraphicsDevice::OnContextCreated();

    // A device profile that names its phone's chip keeps it: the game's filters judge that chip.
    if (const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        renderer && !DeviceProfile::current().graphicsDevice)
        SystemInfo::SetGraphicsDeviceName(renderer);
    GLint maxTex = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTex);
    SystemInfo::SetMaxTextureSize(maxTex);

    if (m_Headless) {
        if (!MakeScreenFramebuffer(w, h)) {
            error = "the offscreen framebuffer could not be made";
            return false;
        }
        m_Width = w;
        m_Height = h;
    } else {
        SDL_GL_GetDrawableSize(m_Window, &m_Width, &m_Height);
        // A swap leaves the back buffer undefined; without a way to show parts of it, the
        // picture is kept in a framebuffer of the window's own.
        m_CopiesToWindow = render_internal::CanCopyBackBufferToWindow();
        if (!m_CopiesToWindow && !MakeScreenFramebuffer(m_Width, m_Height)) {
            error = "the window's framebuffer could not be made";
            return false;
        }
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode) == 0)
            Screen::SetCurrentResolution({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    }
    m_WindowWidth = m_Width;
    m_WindowHeight = m_Height;
    Screen::SetDpi(DisplayDensity(SDL_GetWindowDisplayIndex(m_Window)));
    MakeSampledFramebuffer(m_Width, m_Height);
    QualitySettings::changed.Add(this, &Window::OnQualityChanged);
    GraphicsDevice::InvalidateState();
    Screen::SetStretchedToWindow(0, 0);
    Screen::SetSize(m_Width, m_Height);
    Screen::SetWindowRequestHandler([](int width, int height, bool fullScreen) {
        if (Window* win = Window::main()) {
            win->SetFullScreen(fullScreen);
            win->SetSize(width, height);
        }
    });
    Screen::SetStretchHandler([](int width, int height) {
        Window* win = Window::main();
        if (!win || width > win->windowWidth() || height > win->windowHeight()) return false;
        // A framebuffer the driver refuses is logged and the old size stays: the window itself is
        // not made smaller for it.
        win->SetRenderSize(width, height);
        return true;
    });
    RenderLoop::Install();
    RenderLoop::RequestRedraw();
    return true;
}

Window::~Window() {
    QualitySettings::changed.Remove(this, &Window::OnQualityChanged);
    if (m_Context) {
        SDL_GL_MakeCurrent(m_Window, m_Context);
        auto listeners = ContextEndingListeners(); // a listener may remove itself
        for (auto& l : listeners) l.listener();
        WaitForGpu();
        RenderTexture::ResetTemporaryPool();
        RenderLoop::OnContextLost();
        GraphicsDevice::FlushReleases();
        ReleaseSampledFramebuffer();
        ReleaseScreenFramebuffer();
        GraphicsDevice::OnContextDestroyed();
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) SDL_DestroyWindow(m_Window);
    Screen::SetWindowRequestHandler({});
    Screen::SetStretchHandler({});
    Screen::SetStretchedToWindow(0, 0);
    if (m_OwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::MakeScreenFramebuffer(int width, int height) {
    ReleaseScreenFramebuffer();
    glGenFramebuffers(1, &m_Fbo);
    glGenRenderbuffers(1, &m_ColorRb);
    glGenRenderbuffers(1, &m_DepthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, m_ColorRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_ColorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthRb);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    GraphicsDevice::SetScreenFramebuffer(ok ? m_Fbo : 0);
    GraphicsDevice::ForgetFramebuffer();
    return ok;
}

void Window::ReleaseScreenFramebuffer() {
    if (!m_Fbo) return;
    glDeleteFramebuffers(1, &m_Fbo);
    glDeleteRenderbuffers(1, &m_ColorRb);
    glDeleteRenderbuffers(1, &m_DepthRb);
    m_Fbo = m_ColorRb = m_DepthRb = 0;
    GraphicsDevice::SetScreenFramebuffer(0);
    GraphicsDevice::ForgetFramebuffer();
}

void Window::MakeSampledFramebuffer(int width, int height) {
    ReleaseSampledFramebuffer();
    m_RequestedSamples = WantedScreenSamples();
    int samples = m_RequestedSamples;
    if (samples > 1) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, static_cast<int>(most));
    }
    if (samples > 1) {
        glGenFramebuffers(1, &m_MsaaFbo);
        glGenRenderbuffers(1, &m_MsaaColorRb);
        glGenRenderbuffers(1, &m_MsaaDepthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, m_MsaaColorRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m_MsaaDepthRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, m_MsaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_MsaaColorRb);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_MsaaDepthRb);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            m_Samples = samples;
        } else {
            Debug::LogWarning("Window: the driver refused a multisampled screen of " + std::to_string(samples) +
                              " samples; drawing it single-sampled.");
            ReleaseSampledFramebuffer();
        }
    }
    GraphicsDevice::SetScreenFramebuffer(m_Samples ? m_MsaaFbo : m_Fbo);
    GraphicsDevice::SetScreenResolve(m_Samples > 0, m_Fbo, width, height);
    GraphicsDevice::ForgetFramebuffer();
}

void Window::ReleaseSampledFramebuffer() {
    if (m_MsaaFbo) glDeleteFramebuffers(1, &m_MsaaFbo);
    if (m_MsaaColorRb) glDeleteRenderbuffers(1, &m_MsaaColorRb);
    if (m_MsaaDepthRb) glDeleteRenderbuffers(1, &m_MsaaDepthRb);
    m_MsaaFbo = m_MsaaColorRb = m_MsaaDepthRb = 0;
    m_Samples = 0;
    GraphicsDevice::SetScreenFramebuffer(m_Fbo);
    GraphicsDevice::SetScreenResolve(false, 0, m_Width, m_Height);
    GraphicsDevice::ForgetFramebuffer();
}

void Window::OnQualityChanged() {
    MatchScreenSamples();
    ApplySwapInterval();
}

void Window::ApplySwapInterval() {
    if (!m_Context || m_Headless) return;
    // The window's own setting asks for one refresh a frame; the quality setting may ask for more.
    const int interval = std::max(QualitySettings::vSyncCount(), m_AskedVsync ? 1 : 0);
    if (interval == m_SwapInterval) return;
    SDL_GL_MakeCurrent(m_Window, m_Context);
    // Drivers that wait only for every refresh take 1 for any longer wait.
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) SDL_GL_SetSwapInterval(1);
    m_SwapInterval = interval;
}

void Window::MatchScreenSamples() {
    if (!m_Context || g_Main != this) return;
    if (WantedScreenSamples() == m_RequestedSamples) return;
    MakeSampledFramebuffer(m_Width, m_Height);
    RenderLoop::RequestRedraw();
}

void Window::SetTitle(std::string title) {
    m_Title = std::move(title);
    if (m_Window) SDL_SetWindowTitle(m_Window, m_Title.c_str());
}

void Window::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A window turned upright stays on the display, keeping its shape, as it opened.
    SDL_Rect usable;
    const bool onDisplay =
        !m_Headless && !m_FullScreen && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_Window), &usable) == 0;
    if (onDisplay) FitToUsableArea(width, height, usable.w, usable.h);
    if (width == m_WindowWidth && height == m_WindowHeight) return;
    if (m_Headless) {
        OnResized(width, height);
        return;
    }
    if (onDisplay) {
        // It turns about its centre, moved no further than keeps it inside the usable area.
        int x = 0, y = 0, oldWidth = 0, oldHeight = 0;
        SDL_GetWindowPosition(m_Window, &x, &y);
        SDL_GetWindowSize(m_Window, &oldWidth, &oldHeight);
        x = std::clamp(x + (oldWidth - width) / 2, usable.x, std::max(usable.x, usable.x + usable.w - width));
        y = std::clamp(y + (oldHeight - height) / 2, usable.y, std::max(usable.y, usable.y + usable.h - height));
        SDL_SetWindowPosition(m_Window, x, y);
    }
    SDL_SetWindowSize(m_Window, width, height);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    OnResized(w, h);
}

void Window::Minimize() {
    if (m_Headless || !m_Window) Engine::Pause(true);
    else SDL_MinimizeWindow(m_Window);
}

void Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == m_FullScreen) return;
    m_FullScreen = fullScreen;
    if (m_Headless || !m_Window) return;
    SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    OnResized(w, h);
}

void Window::OnResized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width != m_WindowWidth || height != m_WindowHeight) {
        const int oldWidth = m_WindowWidth, oldHeight = m_WindowHeight;
        m_WindowWidth = width;
        m_WindowHeight = height;
        // The back buffer keeps the old size until a swap; copying from it at the new one could
        // reach beyond it.
        if (m_CopiesToWindow) SwapToRemakeBackBuffer();
        // A stretched picture keeps its size while the window still holds it.
        const bool keep = m_Stretched && m_Width <= width && m_Height <= height;
        if (!UseRenderSize(keep ? m_Width : width, keep ? m_Height : height)) {
            if (m_Headless) {
                Debug::LogError("Window: the offscreen framebuffer could not be resized; keeping the old size.");
                m_WindowWidth = oldWidth;
                m_WindowHeight = oldHeight;
            } else {
                Debug::LogError("Window: the window's framebuffer could not be resized.");
            }
        }
    }
    RenderLoop::RequestRedraw();
}

bool Window::SetRenderSize(int width, int height) {
    if (!m_Context) return false;
    if (width <= 0 || height <= 0) {
        width = m_WindowWidth;
        height = m_WindowHeight;
    }
    if (width > m_WindowWidth || height > m_WindowHeight) return false;
    if (!UseRenderSize(width, height)) {
        Debug::LogError("Window: the driver refused a screen of " + std::to_string(width) + " x " +
                        std::to_string(height) + "; keeping " + std::to_string(m_Width) + " x " +
                        std::to_string(m_Height) + ".");
        return false;
    }
    return true;
}

bool Window::UseRenderSize(int width, int height) {
    const bool stretched = width != m_WindowWidth || height != m_WindowHeight;
    // A stretched picture always needs a framebuffer of its own to be stretched from.
    const bool own = m_Headless || !m_CopiesToWindow || stretched;
    const bool remake = own ? (!m_Fbo || width != m_Width || height != m_Height) : m_Fbo != 0;
    if (remake) {
        if (!own) {
            ReleaseScreenFramebuffer();
        } else if (!MakeScreenFramebuffer(width, height)) {
            if (m_Headless || !m_CopiesToWindow || m_Stretched) MakeScreenFramebuffer(m_Width, m_Height);
            else ReleaseScreenFramebuffer();
            MakeSampledFramebuffer(m_Width, m_Height);
            return false;
        }
    }
    const bool resized = width != m_Width || height != m_Height;
    m_Width = width;
    m_Height = height;
    m_Stretched = stretched;
    if (remake || resized) MakeSampledFramebuffer(width, height);
    Screen::SetStretchedToWindow(stretched ? m_WindowWidth : 0, stretched ? m_WindowHeight : 0);
    Screen::SetSize(width, height);
    RenderLoop::RequestRedraw();
    return true;
}

void Window::StretchTo(unsigned target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_WindowWidth, m_WindowHeight, GL_COLOR_BUFFER_BIT,
                      m_Stretched ? GL_LINEAR : GL_NEAREST);
    GraphicsDevice::ForgetFramebuffer();
}

std::vector<uint8_t> Window::ReadWindowPicture() {
    if (!m_Context || m_WindowWidth <= 0 || m_WindowHeight <= 0) return {};
    std::vector<uint8_t> px(static_cast<size_t>(m_WindowWidth) * m_WindowHeight * 4);
    GLuint temp = 0, tempColor = 0;
    if (m_Fbo) {
        // The shown picture is the resolved one stretched: stretched again here, the same way.
        glGenFramebuffers(1, &temp);
        glGenRenderbuffers(1, &tempColor);
        glBindRenderbuffer(GL_RENDERBUFFER, tempColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_WindowWidth, m_WindowHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, temp);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, tempColor);
        StretchTo(temp);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, temp);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_WindowWidth, m_WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (temp) {
        glDeleteFramebuffers(1, &temp);
        glDeleteRenderbuffers(1, &tempColor);
    }
    GraphicsDevice::ForgetFramebuffer();
    return px;
}

bool Window::PumpEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) HandleEvent(ev);
    return !m_CloseRequested;
}

void Window::HandleEvent(const SDL_Event& ev) {
    if (ev.type == SDL_QUIT) {
        m_CloseRequested = true;
        Application::Quit(0);
    } else if (ev.type == SDL_APP_LOWMEMORY) {
        Engine::LowMemory();
    } else if (ev.type == SDL_WINDOWEVENT && m_Window && ev.window.windowID == SDL_GetWindowID(m_Window)) {
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            if (m_Headless) break;
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(m_Window, &w, &h);
            OnResized(w, h);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED: RenderLoop::RequestRedraw(); break;
        // A minimised window is the app sent to the background: it pauses until restored.
        case SDL_WINDOWEVENT_MINIMIZED: Engine::Pause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            Engine::Pause(false);
            RenderLoop::RequestRedraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Focus(false); break;
        case SDL_WINDOWEVENT_CLOSE:
            m_CloseRequested = true;
            Application::Quit(0);
            break;
        default: break;
        }
    }
    Input::ProcessEvent(ev);
}

void Window::Present() {
    if (!m_Window) return;
    if (m_Samples) GraphicsDevice::ResolveScreen(nullptr, false);
    ShowResolved();
}

void Window::ShowResolved() {
    ++m_FramesPresented;
    if (m_Headless) {
        // Nothing to show. The frame is sent on; BeforeDrawing waits as a swap would.
        glFlush();
        m_FrameToFence = true;
        return;
    }
    if (m_CopiesToWindow && !m_Stretched) {
        CopyToWindow(0, 0, m_Width, m_Height);
        return;
    }
    // The picture is in the window's own framebuffer: copy it whole into the back buffer,
    // stretched when it is smaller.
    StretchTo(0);
    if (m_CopiesToWindow) {
        CopyToWindow(0, 0, m_WindowWidth, m_WindowHeight);
        return;
    }
    SDL_GL_SwapWindow(m_Window);
    ++m_FramesSwapped;
}

void Window::CopyToWindow(int x, int y, int width, int height) {
    if (BackBufferFitsWindow()) render_internal::CopyBackBufferToWindow(x, y, width, height);
    else SwapToRemakeBackBuffer();
}

void Window::SwapToRemakeBackBuffer() {
    // Shows the whole back buffer at its own size, which the X server always takes; the frame
    // after it is drawn whole on the buffer the driver makes for it.
    SDL_GL_SwapWindow(m_Window);
    ++m_FramesSwapped;
    m_BackBufferFits = false;
    m_BackBufferRemade = true;
    m_SizeHeldBeforeDrawing = false;
    RenderLoop::RequestRedraw();
}

bool Window::DrawableHasWindowSize() const {
    int w = 0, h = 0;
    return render_internal::CurrentDrawableSize(w, h) && w == m_WindowWidth && h == m_WindowHeight;
}

bool Window::BackBufferFitsWindow() {
    if (!m_BackBufferFits && m_SizeHeldBeforeDrawing) {
        // The driver made the buffer at the frame's first drawing, after the look in BeforeDrawing:
        // with the window of the same size before and after, it has that size. Asking for the
        // error flag waits until the driver's thread has taken every call so far.
        (void)glGetError();
        m_BackBufferFits = DrawableHasWindowSize();
    }
    m_SizeHeldBeforeDrawing = false;
    return m_BackBufferFits;
}

void Window::PresentRegions(const std::vector<RectInt>& regions) {
    if (!m_Window) return;
    // Only the changed parts of a multisampled screen need resolving: the rest of the resolved
    // picture is still the last frame's.
    if (m_Samples)
        for (const RectInt& r : regions) GraphicsDevice::ResolveScreen(&r, false);
    if (!m_CopiesToWindow || m_Stretched || !BackBufferFitsWindow()) {
        ShowResolved();
        return;
    }
    for (const RectInt& r : regions) render_internal::CopyBackBufferToWindow(r.x, r.y, r.width, r.height);
}

void Window::BeforeDrawing() {
    if (m_CopiesToWindow && !m_BackBufferFits) {
        // A buffer the driver makes at this frame's first drawing has the window's size if the
        // window has it now and still has it when the frame is shown (BackBufferFitsWindow).
        m_SizeHeldBeforeDrawing = m_BackBufferRemade && DrawableHasWindowSize();
        m_BackBufferRemade = false;
    }
    if (!m_Headless || !m_FrameToFence || !m_Context) return;
    // Behave like a double-buffered swap: the GPU may still be drawing the last presented frame
    // while this one is drawn, but not the one before it. The fence is set here rather than at
    // the present, and only now waited for, because each call that answers (a fence is one)
    // waits until the driver's thread has caught up: here it has had the frame's update and the
    // renderers' preparation to do so.
    m_FrameToFence = false;
    GLsync last = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (m_PreviousFrame) {
        glClientWaitSync(static_cast<GLsync>(m_PreviousFrame), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(m_PreviousFrame));
        m_FramesFinished = std::max(m_FramesFinished, m_PreviousFrameNumber);
    }
    m_PreviousFrame = last;
    m_PreviousFrameNumber = m_FramesPresented;
}

void Window::WaitForGpu() {
    if (!m_Context) return;
    glFinish();
    m_FrameToFence = false;
    m_FramesFinished = m_FramesPresented;
    if (m_PreviousFrame) {
        glDeleteSync(static_cast<GLsync>(m_PreviousFrame));
        m_PreviousFrame = nullptr;
    }
}

} // namespace engine

namespace {
const bool kWindowReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: the window and its context", [] { engine::Window::Destroy(); });
} // namespace
