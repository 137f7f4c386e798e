// Window: orientation by setting, sizes reported to Screen, Screen's requests followed, and the
// headless surface following resizes.
#include "RenderFixture.h"

#include "engine/input/Screen.h"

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
