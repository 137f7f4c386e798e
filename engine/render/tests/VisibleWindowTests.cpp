// Window on a real X server (an Xvfb of the test's own; SDL's X11 driver with Mesa's software GL
// over GLX, as a desktop without a graphics card runs the app), where frames are shown by copying
// parts of the back buffer: turning and resizing the window while frames are shown, what the X
// server then shows, and the density Screen takes from SDL. Each case runs its body in a process
// of its own (GoogleTest's re-run of the binary for one statement): the visible window's driver
// never meets the offscreen one of the cases before it, and an X error, which ends the process,
// fails the case with the server's message. Skipped where Xvfb is not installed.
// Built outside the unity build: the X11 headers' macros stay in this file.
#include "RenderFixture.h"

#include "engine/input/DeviceProfile.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/XvfbServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>
#include <vector>

using engine::Color;
using engine::Color32;
using engine::testing::ScopedEnv;
using engine::testing::XvfbServer;

namespace {

// What the X server shows in the window, origin at the lower left like the engine's pixels.
struct XPicture {
    int width = 0, height = 0;
    std::vector<Color32> pixels; // top row first, as X keeps them
    Color32 At(int x, int yFromBottom) const {
        return pixels[static_cast<size_t>(height - 1 - yFromBottom) * width + x];
    }
};

// The lowest set bit's shift and the width of a channel mask, for 24-bit TrueColor and the like.
uint8_t ChannelOfMask(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

XPicture ShownPicture(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XPicture picture;
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return picture;
    ::Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    // Everything sent on the window's connection (the copies) reaches the server first.
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xwindow, &attributes)) return picture;
    XImage* image = XGetImage(display, xwindow, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            picture.pixels.push_back({ChannelOfMask(p, image->red_mask), ChannelOfMask(p, image->green_mask),
                                      ChannelOfMask(p, image->blue_mask), 255});
        }
    XDestroyImage(image);
    return picture;
}

class VisibleWindowTest : public engine::testing::RenderFixture {
protected:
    // The offscreen window of the other render tests is not made: each case makes its own.
    void SetUp() override {
        EngineFixture::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // Runs `body` in a process of its own and expects it to end without a failure or an X error.
    template <class Body>
    void InOwnProcess(Body body) {
        if (!XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
        EXPECT_EXIT(
            {
                body();
                // Without the leak check at exit: the X and GL libraries keep what they made.
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }

    // A visible window of that size on the server.
    engine::Window* OpenWindow(int width, int height) {
        engine::Window::Destroy();
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        std::string error;
        engine::Window* made = engine::Window::Create(settings, &error);
        EXPECT_NE(made, nullptr) << error;
        if (made) {
            EXPECT_FALSE(made->headless());
        }
        return made;
    }

    // The window shows a whole frame of its size: the camera's blue at the four corners and the
    // red quad at its place (world units from the centre; the camera's view is 4 units high).
    void ExpectShows(engine::Window& w, float quadX, const char* when) {
        const XPicture shown = ShownPicture(w.sdlWindow());
        ASSERT_EQ(shown.width, w.windowWidth()) << when;
        ASSERT_EQ(shown.height, w.windowHeight()) << when;
        const Color32 blue(0, 0, 255, 255), red(255, 0, 0, 255);
        const int right = shown.width - 1, top = shown.height - 1;
        EXPECT_EQ(shown.At(0, 0), blue) << when;
        EXPECT_EQ(shown.At(right, 0), blue) << when;
        EXPECT_EQ(shown.At(0, top), blue) << when;
        EXPECT_EQ(shown.At(right, top), blue) << when;
        const float pixelsPerUnit = shown.height / 4.0f;
        const int x = static_cast<int>(shown.width / 2.0f + quadX * pixelsPerUnit);
        EXPECT_EQ(shown.At(x, shown.height / 2), red) << when;
        // Where the quad was before it moved is background again.
        if (quadX != 0.0f) {
            const int before = shown.width / 2 - static_cast<int>(0.4f * pixelsPerUnit);
            EXPECT_EQ(shown.At(before, shown.height / 2), blue) << when;
        }
    }

    engine::Ref<engine::MeshRenderer> MakeRedQuad() {
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor(Color::red());
        auto go = engine::GameObject::Create("Quad");
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        auto quad = go->AddComponent<engine::MeshRenderer>();
        quad->SetSharedMaterial(material);
        return quad;
    }
};

} // namespace

// The window turned upright, back, and dragged larger and smaller: every frame after it shows
// whole at the new size (the driver's back buffer was made again), no copy reaches beyond the
// buffer (the X server would end the process), and once a frame was drawn at the new size the
// window copies only what changed again instead of swapping. Turned taller than the display, it
// keeps its shape within the display.
TEST_F(VisibleWindowTest, ATurnedOrResizedWindowShowsWholeFramesAndThenCopiesPartsAgain) {
    InOwnProcess([this] {
        XvfbServer server(1920, 1080);
        ASSERT_TRUE(server.running()) << server.error();
        ScopedEnv display("DISPLAY", server.display());
        ScopedEnv driver("SDL_VIDEODRIVER", "x11");
        engine::Window* w = OpenWindow(320, 180);
        ASSERT_NE(w, nullptr);
        MakeCamera("Camera", 2.0f, Color::blue());
        auto quad = MakeRedQuad();
        Frames(2);
        ExpectShows(*w, 0.0f, "opened");
        EXPECT_EQ(w->framesSwapped(), 0u) << "a window that opened at its size copies from the start";

        float quadX = 0.0f;
        struct Change {
            const char* what;
            int width, height;
            void (*apply)(engine::Window&, int, int);
        };
        auto turn = [](engine::Window&, int width, int height) {
            engine::Screen::SetOrientation(height > width ? engine::ScreenOrientation::Portrait
                                                          : engine::ScreenOrientation::LandscapeLeft);
        };
        auto drag = [](engine::Window& win, int width, int height) {
            // As a window manager does: the window changes, SDL reports it. At the display's
            // corner, where all of it can be read back.
            SDL_SetWindowPosition(win.sdlWindow(), 0, 0);
            SDL_SetWindowSize(win.sdlWindow(), width, height);
            win.PumpEvents();
        };
        const Change changes[] = {
            {"turned upright", 180, 320, turn},
            {"turned back", 320, 180, turn},
            {"dragged larger", 480, 300, drag},
            {"dragged smaller", 200, 140, drag},
            {"dragged taller than wide", 240, 420, drag},
            {"turned upright again", 240, 420, turn},
            {"turned back again", 420, 240, turn},
            {"dragged to the display's width", 1280, 720, drag},
            // 1280 pixels do not fit 1080 with room for a frame: the shape kept, the height fitted.
            {"turned upright on a display too low for it", 571, 1016, turn},
        };
        for (const Change& c : changes) {
            c.apply(*w, c.width, c.height);
            EXPECT_EQ(w->windowWidth(), c.width) << c.what;
            EXPECT_EQ(w->windowHeight(), c.height) << c.what;
            EXPECT_EQ(engine::Screen::width(), c.width) << c.what;
            int x = -1, y = -1;
            SDL_GetWindowPosition(w->sdlWindow(), &x, &y);
            EXPECT_TRUE(x >= 0 && y >= 0 && x + c.width <= 1920 && y + c.height <= 1080)
                << c.what << ": the window at " << x << "," << y << " leaves the display";
            Frames(2);
            ExpectShows(*w, quadX, c.what);
            // A change of only a part of the picture is copied, not swapped.
            const uint64_t swapped = w->framesSwapped();
            quadX = quadX == 0.0f ? 0.9f : 0.0f;
            quad->transform()->SetPosition({quadX, 0, 0});
            Frames(1);
            ExpectShows(*w, quadX, c.what);
            EXPECT_EQ(w->framesSwapped(), swapped) << c.what << ": the frames after it copy again";
        }
        engine::Window::Destroy();
    });
}

// Screen's density: the one SDL reports for the display, else the documented fallback (never 0
// from a window); a device profile's own density wins over either.
TEST_F(VisibleWindowTest, TheScreenTakesTheDisplaysDensityElseTheFallbackAndADeviceProfilesOwnWins) {
    InOwnProcess([] {
        // SDL reads a display's size in millimetres from the core protocol only without XRandR,
        // whose outputs on Xvfb have none: both ways of answering are then at hand.
        XvfbServer server(1920, 1440, 144);
        ASSERT_TRUE(server.running()) << server.error();
        ScopedEnv display("DISPLAY", server.display());
        struct Case {
            const char* what;
            const char* driver;
            const char* xrandr; // SDL_VIDEO_X11_XRANDR
            const char* device; // a shipped profile applied after the window, or none
            float dpi;
        };
        // The offscreen ones last: a headless window holds SDL to its driver for the process.
        const Case cases[] = {
            {"the display reports its density", "x11", "0", nullptr, 144.0f},
            {"the display reports none", "x11", "1", nullptr, engine::Screen::fallbackDpi()},
            {"a device profile over a reported density", "x11", "0", "phone", 326.0f},
            {"the offscreen driver reports none", "offscreen", "1", nullptr, engine::Screen::fallbackDpi()},
            {"a device profile over the offscreen driver", "offscreen", "1", "tablet", 132.0f},
        };
        for (const Case& c : cases) {
            ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
            ScopedEnv xrandr("SDL_VIDEO_X11_XRANDR", c.xrandr);
            engine::Window::Destroy();
            engine::WindowSettings settings;
            settings.width = 320;
            settings.height = 180;
            std::string error;
            ASSERT_NE(engine::Window::Create(settings, &error), nullptr) << c.what << ": " << error;
            if (c.device) engine::DeviceProfile::Apply(engine::DeviceProfile::Load(c.device));
            EXPECT_NEAR(engine::Screen::dpi(), c.dpi, 0.5f) << c.what;
        }
        engine::Window::Destroy();
    });
}
