// The screen fade as drawn on a headless GL screen over a white picture: 0.5 leaves the picture
// as it is, 1 and above hide it, the values between blend, and a finished fade out draws nothing.
#include "games/nature/camera/CameraFade.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace Feldra::Runtime::Camera {
namespace {

// Renders a fade over a plain white picture and judges it by the middle pixel. SetUp stacks two
// cameras in a headless window, the second carrying the fade, and Middle steps one frame and reads
// the screen back. The test drives one shared fade through its cases in order, so the final check
// on its draw flag depends on the last case being the ended fade out.
class ScreenFadeDrawn : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 120;
        settings.headless = true;
        window = engine::Window::Create(settings);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so nothing runs on
        // a null window.
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        auto world = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
        world->SetClearFlags(engine::CameraClearFlags::SolidColor);
        world->SetBackgroundColor(engine::Color::white());
        auto gui = engine::GameObject::Create("GuiCamera");
        auto guiCamera = gui->AddComponent<engine::Camera>();
        guiCamera->SetOrthographic(true);
        // Clearing depth alone keeps the white the world camera has drawn; a colour clear here
        // would wipe the picture the fade is measured against.
        guiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
        guiCamera->SetDepth(1);
        fade = gui->AddComponent<CameraFade>();
    }
    // The middle pixel's red, green and blue after one frame.
    std::array<int, 3> Middle() {
        Frames(1);
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        // -1 lies below the low bound of every case, so a failed capture fails the test instead of
        // passing for a black screen.
        if (!tex) return {-1, -1, -1};
        auto px = tex->GetPixels32();
        const auto image = engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                                reinterpret_cast<const uint8_t*>(px.data()));
        // At 160 by 120 this is pixel (80, 60).
        const uint8_t* p = image.At(image.width / 2, image.height / 2);
        return {p[0], p[1], p[2]};
    }
    engine::Window* window = nullptr;
    engine::Ref<CameraFade> fade;
};

TEST_F(ScreenFadeDrawn, HalfLeavesThePictureAndOneHidesIt) {
    const struct {
        const char* name;
        std::function<void(CameraFade&)> set;
        // Half of white is 127.5, inside the 120 to 160 asked of the half way case, while 250 to
        // 255 allows only rounding away from untouched white.
        int low, high; // bounds of each channel
    } cases[] = {
        {"covered at the start", [](CameraFade& f) { f.ShowFade(); }, 0, 60},
        {"fully in", [](CameraFade& f) { f.UpdateFadeIn(1); }, 0, 60},
        {"half way", [](CameraFade& f) { f.UpdateFadeOut(0.5f); }, 120, 160},
        {"drawn at 0.5", [](CameraFade& f) { f.UpdateFadeIn(0); }, 250, 255},
        {"a fade out ended", [](CameraFade& f) { f.UpdateFadeOut(1); }, 250, 255},
    };
    fade->Setup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*fade);
        const auto rgb = Middle();
        for (int v : rgb) {
            EXPECT_GE(v, c.low);
            EXPECT_LE(v, c.high);
        }
    }
    // The last two cases look alike on screen, so only this flag tells a fade drawn without effect
    // from one no longer drawn.
    EXPECT_FALSE(fade->draw) << "nothing is drawn once the fade out has ended";
}

} // namespace
} // namespace Feldra::Runtime::Camera
