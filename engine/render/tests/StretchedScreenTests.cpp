// A full-screen mode smaller than the window: the screen is drawn at that size (Screen, cameras and
// screenshots see it) and the window shows it stretched; the mouse and fingers arrive in the drawn
// pixels; the window's own size, leaving full screen or turning draw straight to the window again;
// a still stretched screen draws no more frames than a straight one.
#include "RenderFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/SdlEvents.h"

using namespace engine;
using namespace engine::testing;

namespace {

class StretchedScreenTest : public RenderFixture {
protected:
    // White over the left half of the view, black on the right.
    Ref<Camera> MakeHalves() {
        Ref<Camera> camera = MakeCamera("Camera", 2.0f, Color::black());
        const float halfWidth = 2.0f * camera->aspect();
        auto go = GameObject::Create("LeftHalf");
        go->transform()->SetPosition({-halfWidth / 2.0f, 0, 0});
        go->transform()->SetLocalScale({halfWidth, 4.0f, 1});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        auto mat = MakeRef<Material>(Shader::Find("Unlit/Color"));
        mat->SetColor(Color::white());
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        return camera;
    }

    // The red channel of the window's picture at (x, y from the bottom).
    uint8_t WindowRed(const std::vector<uint8_t>& px, int x, int y) const {
        return px[(static_cast<size_t>(y) * window->windowWidth() + x) * 4];
    }
};

TEST_F(StretchedScreenTest, ASmallerModeIsDrawnAtItsSizeAndTheWindowShowsItStretched) {
    auto camera = MakeHalves();
    QualitySettings::SetAntiAliasing(4);
    Frames(1);

    Screen::SetResolution(kWidth / 2, kHeight / 2, true);
    EXPECT_TRUE(window->stretched());
    EXPECT_GT(window->antiAliasing(), 1) << "the drawn screen keeps the setting's samples";
    EXPECT_EQ(window->windowWidth(), kWidth) << "the window keeps its size";
    EXPECT_EQ(Screen::width(), kWidth / 2);
    EXPECT_EQ(Screen::height(), kHeight / 2);
    EXPECT_EQ(Screen::currentResolution().width, kWidth / 2);
    EXPECT_EQ(Screen::currentResolution().height, kHeight / 2);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(camera->pixelWidth(), kWidth / 2);
    Screen::SetDpi(320.0f);
    EXPECT_FLOAT_EQ(Screen::dpi(), 160.0f) << "a drawn pixel is two of the window's";

    Frames(1);
    const Image shot = ScreenImage();
    ASSERT_EQ(shot.width, kWidth / 2) << "a screenshot is the drawn picture";
    ASSERT_EQ(shot.height, kHeight / 2);
    EXPECT_EQ(PixelAt(shot, 4, 16).r, 255);
    EXPECT_EQ(PixelAt(shot, 44, 16).r, 0);

    // The window's picture: each drawn pixel covers two by two, and linear filtering blends the
    // two columns at the border of the halves.
    const std::vector<uint8_t> shown = window->ReadWindowPicture();
    ASSERT_EQ(shown.size(), size_t(kWidth) * kHeight * 4);
    EXPECT_EQ(WindowRed(shown, 8, 32), 255);
    EXPECT_EQ(WindowRed(shown, 88, 32), 0);
    EXPECT_EQ(WindowRed(shown, 0, 0), 255);
    EXPECT_EQ(WindowRed(shown, kWidth - 1, kHeight - 1), 0);
    int blended = 0;
    for (int x = kWidth / 2 - 3; x < kWidth / 2 + 3; ++x)
        if (WindowRed(shown, x, 32) > 20 && WindowRed(shown, x, 32) < 235) ++blended;
    EXPECT_GE(blended, 1) << "the border is filtered, not doubled";

    // Nothing changes, nothing is drawn.
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(5);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn) << "a still stretched screen stays idle";

    // The window's own size draws straight to it again.
    Screen::SetResolution(kWidth, kHeight, true);
    EXPECT_FALSE(window->stretched());
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(camera->pixelWidth(), kWidth);
    EXPECT_FLOAT_EQ(Screen::dpi(), 320.0f);
    Frames(1);
    EXPECT_EQ(ScreenImage().width, kWidth);
    const std::vector<uint8_t> straight = window->ReadWindowPicture();
    EXPECT_EQ(WindowRed(straight, kWidth / 2 - 1, 32), 255);
    EXPECT_EQ(WindowRed(straight, kWidth / 2, 32), 0);
}

TEST_F(StretchedScreenTest, LeavingFullScreenTurningResizingAndLargerModesEndTheStretchAsTheyShould) {
    struct Case {
        const char* what;
        void (*after)(Window&);
        int drawnW, drawnH, windowW, windowH;
        bool stretched;
    };
    const Case cases[] = {
        {"leaving full screen", [](Window&) { Screen::SetFullScreen(false); }, kWidth, kHeight, kWidth, kHeight, false},
        {"a window still large enough keeps the mode", [](Window& w) { w.SetSize(120, 80); }, 48, 32, 120, 80, true},
        {"a window too small for the mode draws at its size", [](Window& w) { w.SetSize(40, 30); }, 40, 30, 40, 30,
         false},
        {"turning the screen", [](Window&) { Screen::SetOrientation(ScreenOrientation::Portrait); }, kHeight, kWidth,
         kHeight, kWidth, false},
        {"a mode larger than the window asks the window",
         [](Window&) { Screen::SetResolution(kWidth * 2, kHeight * 2, true); }, kWidth * 2, kHeight * 2, kWidth * 2,
         kHeight * 2, false},
        {"a windowed mode asks the window", [](Window&) { Screen::SetResolution(64, 40, false); }, 64, 40, 64, 40,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        Screen::SetFullScreen(false);
        window->SetSize(kWidth, kHeight);
        Screen::SetResolution(48, 32, true);
        ASSERT_TRUE(window->stretched());
        c.after(*window);
        EXPECT_EQ(window->stretched(), c.stretched);
        EXPECT_EQ(Screen::stretched(), c.stretched);
        EXPECT_EQ(window->width(), c.drawnW);
        EXPECT_EQ(window->height(), c.drawnH);
        EXPECT_EQ(Screen::width(), c.drawnW);
        EXPECT_EQ(Screen::height(), c.drawnH);
        EXPECT_EQ(window->windowWidth(), c.windowW);
        EXPECT_EQ(window->windowHeight(), c.windowH);
        EXPECT_EQ(Screen::windowSize(), Vector2Int(c.windowW, c.windowH));
        Frames(1);
        EXPECT_EQ(ScreenImage().width, c.drawnW);
    }
}

TEST_F(StretchedScreenTest, TheMouseAndFingersArriveInDrawnPixels) {
    MakeCamera();
    struct Case {
        int drawnW, drawnH;
        Vector2 mouse;  // where a click at window pixel (60, 16), top left, arrives
        Vector2 finger; // where a finger at the window's middle arrives
    };
    const Case cases[] = {
        {48, 32, {30.0f, 32.0f - 17.0f * 0.5f}, {24.0f, 16.0f}},
        {24, 32, {15.0f, 32.0f - 17.0f * 0.5f}, {12.0f, 16.0f}}, // stretched wider than tall
        {kWidth, kHeight, {60.0f, 64.0f - 17.0f}, {48.0f, 32.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawnW);
        Screen::SetResolution(c.drawnW, c.drawnH, true);
        Input::ProcessEvent(MouseDown(60, 16));
        Input::ProcessEvent(FingerDown(1, kScreenW / 2, kScreenH / 2));
        Frames(1);
        EXPECT_NEAR(Input::mousePosition().x, c.mouse.x, 1e-4f);
        EXPECT_NEAR(Input::mousePosition().y, c.mouse.y, 1e-4f);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_NEAR(Input::GetTouch(0).position().x, c.finger.x, 1e-4f);
        EXPECT_NEAR(Input::GetTouch(0).position().y, c.finger.y, 1e-4f);
        // Window and screen pixels map back and forth.
        const Vector2 there = Screen::ScreenToWindowPixels(Screen::WindowToScreenPixels({60.0f, 47.0f}));
        EXPECT_NEAR(there.x, 60.0f, 1e-3f);
        EXPECT_NEAR(there.y, 47.0f, 1e-3f);
        Input::ProcessEvent(MouseUp(60, 16));
        Input::ProcessEvent(FingerUp(1, kScreenW / 2, kScreenH / 2));
        Frames(1);
    }
}

} // namespace
