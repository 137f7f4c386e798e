// Window: the one SDL window with its OpenGL 3.3 core context, standing in for the phone's
// screen. Landscape or portrait by setting (the size is turned to match); resizable; vsync off
// unless asked (WindowSettings::vsync, or later QualitySettings::vSyncCount, which swaps follow;
// a window that shows its frames by copying parts of the back buffer swaps only after a resize,
// so seldom waits). Headless mode runs on SDL's offscreen driver and draws into a framebuffer of its own, so
// it behaves the same on machines without a display.
//
// The screen keeps its last picture between frames, so the renderer may redraw only what
// changed: headless, in the framebuffer; in a window, in the back buffer when the context can
// copy parts of it to the window (Mesa on X11), which is then not swapped; elsewhere in a
// framebuffer of the window's own, copied whole into the back buffer and swapped. The driver
// resizes the back buffer only at a swap, so a window that copies and changed size (turned,
// dragged, full screen) swaps, and shows its frames by swapping until one was drawn on a back
// buffer of the size it has on the X server; it copies parts again from then on.
//
// With QualitySettings::antiAliasing() above 0 the screen is drawn multisampled into a framebuffer
// of the window's own and resolved when the frame is shown or read (changing the setting remakes
// it and redraws); the kept picture stays in the resolved, single-sampled buffer. While a camera
// drawing on the screen does not allow multisampling (Camera::allowMSAA) the screen has none.
//
// The screen may be drawn smaller than the window (a full-screen mode of fewer pixels, asked for
// through Screen::SetResolution or SetRenderSize): it is then drawn into a framebuffer of that
// size and stretched to the window with linear filtering when shown, as a phone's display scales a
// lower mode. The renderer, Screen, touches, the mouse and screenshots all see the drawn size.
//
// The window reports its size to Screen (engine/input) and follows Screen's requests (turning
// the orientation, full screen). PumpEvents handles window events and passes every event to
// Input. Creating the window installs the renderer's frame hooks.
//
// A visible window needs a display: when SDL finds none (no X11 or Wayland server) Create fails
// with a reason saying so, instead of quietly drawing offscreen where nobody sees it; headless
// runs are only ever asked for. A visible window opens, and turns, no larger than the display's
// usable area leaves room for (its frame included), keeping its shape; asked for a new size it
// keeps its centre, moved only as far as keeps it inside that area.
//
// Screen's density is the one SDL reports for the window's display, else Screen::fallbackDpi()
// (a desktop, and the offscreen driver, often report none); a device profile applied later wins.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class WindowOrientation { Landscape, Portrait };

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Pipkin";
    WindowOrientation orientation = WindowOrientation::Landscape;
    // Offscreen drawing without a visible window (also chosen when SDL_VIDEODRIVER=offscreen).
    bool headless = false;
    bool resizable = true;
    bool vsync = false;
};

class ENGINE_RENDER_API Window {
public:
    // Creates the window and its context; null (with the reason in `error` and logged) when SDL
    // or the driver refuses. A second call returns the existing window.
    static Window* Create(const WindowSettings& settings = {}, std::string* error = nullptr);
    // The window, or null before Create and after Destroy.
    static Window* main();
    // Destroys the window and its context; textures and meshes keep their CPU data and upload
    // again into the next context. Call it before shutting SDL down.
    static void Destroy();
    // Called while a window's context is still current, just before it goes: code that makes
    // GL objects of its own (outside the renderer) deletes them here, since their names mean
    // nothing, or something else, in the next context. Listeners stay for every later window.
    static int AddContextEndingListener(std::function<void()> listener);
    static void RemoveContextEndingListener(int id);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the drawing surface in pixels: the drawn picture's (smaller than the window's own
    // while it is stretched).
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // The window's own pixels.
    int windowWidth() const { return m_WindowWidth; }
    int windowHeight() const { return m_WindowHeight; }
    // Draws the screen at that size, stretched to the window; the window's own size, or 0 x 0,
    // draws straight to it again. False (and nothing changes) for a size larger than the window,
    // or when the driver refuses the framebuffer (logged).
    bool SetRenderSize(int width, int height);
    bool stretched() const { return m_Stretched; }
    // The last shown picture as the window shows it (stretched when it is), bottom row first,
    // RGBA; empty without a context.
    std::vector<uint8_t> ReadWindowPicture();
    bool headless() const { return m_Headless; }
    const std::string& title() const { return m_Title; }
    void SetTitle(std::string title);
    void SetSize(int width, int height);
    bool fullScreen() const { return m_FullScreen; }
    void SetFullScreen(bool fullScreen);
    // Minimises the window: the app goes to the background and pauses until it is restored. A
    // headless window has nothing to minimise and pauses at once.
    void Minimize();

    // Handles all waiting events; false once the window was asked to close (Application::Quit
    // has then been called).
    bool PumpEvents();
    // Handles one event polled elsewhere.
    void HandleEvent(const SDL_Event& event);
    bool closeRequested() const { return m_CloseRequested; }

    // Shows the drawn frame (the renderer calls this at the end of a drawn frame). Like a swap,
    // it lets the GPU finish one frame while the next is prepared; headless, the wait for the one
    // before comes in BeforeDrawing.
    void Present();
    // The renderer is about to draw a frame: headless, waits until the GPU has finished the
    // frame before the last presented one.
    void BeforeDrawing();
    // Shows the drawn frame where only these parts (pixels, origin at the lower left) changed
    // since the last present.
    void PresentRegions(const std::vector<RectInt>& regions);
    // Blocks until the GPU has finished everything asked of it (for measurements and tools).
    void WaitForGpu();
    // Frames presented so far, and how many of them the GPU is known to have finished. Only a
    // headless window knows (from its waits in BeforeDrawing); in a window the swap keeps that
    // to itself, and `knowsFinishedFrames` is false.
    uint64_t framesPresented() const { return m_FramesPresented; }
    // Frames shown by swapping the whole back buffer. A window that copies parts of it swaps only
    // after its size changed, until a frame was drawn on a back buffer of the new size.
    uint64_t framesSwapped() const { return m_FramesSwapped; }
    uint64_t framesFinished() const { return m_FramesFinished; }
    bool knowsFinishedFrames() const { return m_Headless && m_Context; }

    SDL_Window* sdlWindow() const { return m_Window; }
    // Samples per pixel of the screen: 0 when it is not multisampled.
    int antiAliasing() const { return m_Samples; }
    // Internal (the renderer, before a frame whose cameras changed): remakes the screen when the
    // samples it should have (the quality setting's, none while a screen camera refuses them)
    // are not those it was made for, and redraws.
    void MatchScreenSamples();

    // The largest size of the shape of width x height that fits in the usable area with room for
    // the window's frame; the size itself when it fits already.
    static void FitToUsableArea(int& width, int& height, int usableWidth, int usableHeight);

private:
    Window() = default;
    bool Init(const WindowSettings& settings, std::string& error);
    bool MakeScreenFramebuffer(int width, int height);
    void ReleaseScreenFramebuffer();
    // Makes (or drops) the multisampled framebuffer the screen is drawn into, for the current
    // quality setting and size, and tells the renderer where the screen is drawn and resolved.
    void MakeSampledFramebuffer(int width, int height);
    void ReleaseSampledFramebuffer();
    void OnQualityChanged();
    // Sets the swaps' wait to QualitySettings::vSyncCount (at least one refresh when the window
    // was made with vsync), when it changed.
    void ApplySwapInterval();
    // Shows the resolved picture (Present after any resolve).
    void ShowResolved();
    void OnResized(int width, int height);
    // Makes the screen's framebuffers for drawing at that size (straight to the window when it is
    // the window's size) and reports it; false when the driver refuses (the old size stays).
    bool UseRenderSize(int width, int height);
    // Stretches the resolved picture over the whole of framebuffer `target` of the window's size.
    void StretchTo(unsigned target);
    // A window that copies parts of its back buffer (internal/WindowCopy.h): copies the rectangle
    // when the back buffer is known to have the window's size, else swaps to have it remade.
    void CopyToWindow(int x, int y, int width, int height);
    void SwapToRemakeBackBuffer();
    bool BackBufferFitsWindow();
    // The window has, on the X server now, the size the engine draws at.
    bool DrawableHasWindowSize() const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_Width = 0; // drawn
    int m_Height = 0;
    int m_WindowWidth = 0; // the window's own
    int m_WindowHeight = 0;
    bool m_Stretched = false;
    std::string m_Title;
    bool m_Headless = false;
    bool m_FullScreen = false;
    bool m_CloseRequested = false;
    bool m_OwnsVideo = false;
    bool m_CopiesToWindow = false; // presents by copying parts of the back buffer, never swaps
    // Copying reads the back buffer the driver made at a frame's first drawing after a swap: it
    // is safe once that buffer is known to have the window's size (m_BackBufferFits).
    bool m_BackBufferFits = false;
    bool m_BackBufferRemade = true;       // no frame has drawn since the last swap (or ever)
    bool m_SizeHeldBeforeDrawing = false; // this frame began to draw on a remade buffer, the window at its size
    uint64_t m_FramesSwapped = 0;
    unsigned m_Fbo = 0, m_ColorRb = 0, m_DepthRb = 0;
    int m_Samples = 0;          // of the screen as made: the setting within what the driver allows
    bool m_AskedVsync = false;  // made with WindowSettings::vsync
    int m_SwapInterval = -1;    // refreshes a swap waits for, as last set (-1: not yet)
    int m_RequestedSamples = 0; // the samples the screen was made for, before the driver's limit
    unsigned m_MsaaFbo = 0, m_MsaaColorRb = 0, m_MsaaDepthRb = 0;
    void* m_PreviousFrame = nullptr;    // fence of the frame before the last presented headless one
    uint64_t m_PreviousFrameNumber = 0; // which presented frame m_PreviousFrame follows
    uint64_t m_FramesPresented = 0;
    uint64_t m_FramesFinished = 0;
    bool m_FrameToFence = false; // a headless frame was presented and has no fence yet
};

} // namespace engine
