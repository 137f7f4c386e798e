// Window: orientation by setting, sizes reported to Screen, Screen's requests followed, and the
// headless surface following resizes.
#include "RenderFixture.h"

#include "engine/input/Screen.h"

#include <cstdlib>
#include <string>
#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {
class WindowTest : public RenderFixture {};
} // namespace

TEST_F(WindowTest, PortraitSettingTurnsTheSizeAndScreenHearsIt) {
    Window::Destroy();
    WindowSettings s;
    s.width = 160;
    s.height = 90;
    s.orientation = WindowOrientation::Portrait;
    s.headless = true;
    window = Window::Create(s);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 90);
    EXPECT_EQ(window->height(), 160);
    EXPECT_EQ(Screen::width(), 90);
    EXPECT_EQ(Screen::height(), 160);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(window->headless());
    EXPECT_EQ(window->title(), "Pipkin");
}

TEST_F(WindowTest, ResizingReachesScreenCamerasAndTheSurface) {
    auto cam = MakeCamera("Camera", 2.0f, Color::red());
    window->SetSize(50, 40);
    EXPECT_EQ(Screen::width(), 50);
    EXPECT_EQ(Screen::height(), 40);
    EXPECT_EQ(cam->pixelWidth(), 50);
    EXPECT_NEAR(cam->aspect(), 1.25f, 1e-6f);
    Frames(1);
    Image img = ScreenImage();
    EXPECT_EQ(img.width, 50);
    EXPECT_EQ(img.height, 40);
    EXPECT_EQ(PixelAt(img, 49, 39), Color32(255, 0, 0, 255));
}

TEST_F(WindowTest, ScreenOrientationRequestsTurnTheWindow) {
    window->SetSize(96, 64);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(window->width(), 64);
    EXPECT_EQ(window->height(), 96);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(window->width(), 96);
}

TEST(WindowFit, AWindowTooBigForTheUsableAreaShrinksKeepingItsShape) {
    struct Case {
        int w, h, usableW, usableH, wantW, wantH;
    };
    const Case cases[] = {
        {1280, 720, 1920, 1080, 1280, 720}, // fits: unchanged
        {720, 1280, 1920, 1080, 571, 1016}, // portrait on a 1080-pixel-high screen
        {1280, 720, 1024, 600, 952, 536},   // landscape on a small screen: the height decides
        {1280, 720, 800, 1280, 784, 441},   // a turned screen: the width decides
        {1280, 720, 0, 0, 1280, 720},       // no usable area reported: unchanged
        {1280, 720, 10, 10, 1280, 720},     // less than the frame's room: unchanged
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        Window::FitToUsableArea(w, h, c.usableW, c.usableH);
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h << " in " << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h << " in " << c.usableW << "x" << c.usableH;
        EXPECT_NEAR(static_cast<double>(w) / h, static_cast<double>(c.w) / c.h, 0.01);
    }
}

// The driver's own submission thread is asked for before the driver loads, and the software
// rasterizer leaves a core each to the engine's thread and the driver's; what the environment says
// already wins. Runs in a process of its own under ctest: the settings are put back all the same.
TEST(WindowDriverThread, TheWindowAsksForItUnlessTheEnvironmentSaysAlready) {
    const unsigned cores = std::thread::hardware_concurrency();
    const std::string rasterizers = cores > 3 ? std::to_string(cores - 2) : "";
    struct Case {
        const char* glthread;   // set before the window is made; null: unset
        const char* rasterizer; // LP_NUM_THREADS before
        std::string wantGlthread, wantRasterizer;
    };
    const Case cases[] = {
        {nullptr, nullptr, "true", rasterizers},
        {"false", nullptr, "false", ""},
        {nullptr, "3", "true", "3"},
    };
    auto value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    const std::string glthreadBefore = value("mesa_glthread"), rasterizerBefore = value("LP_NUM_THREADS");
    auto put = [](const char* name, const char* v) {
        if (v && *v) setenv(name, v, 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        Window::Destroy();
        put("mesa_glthread", c.glthread);
        put("LP_NUM_THREADS", c.rasterizer);
        WindowSettings s;
        s.width = 32;
        s.height = 32;
        s.headless = true;
        ASSERT_NE(Window::Create(s), nullptr);
        EXPECT_EQ(value("mesa_glthread"), c.wantGlthread) << (c.glthread ? c.glthread : "unset");
        EXPECT_EQ(value("LP_NUM_THREADS"), c.wantRasterizer) << (c.rasterizer ? c.rasterizer : "unset");
    }
    Window::Destroy();
    put("mesa_glthread", glthreadBefore.c_str());
    put("LP_NUM_THREADS", rasterizerBefore.c_str());
}
