// Set-up for canvas tests that draw: the UI fixture plus the process's headless window, and a
// capture of the screen taken at the end of a drawn frame (after the canvases' overlay pass).
#pragma once

#include "UITestSupport.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"

#include <filesystem>

namespace engine::testing {

class UIRenderFixture : public UIFixture {
protected:
    void OpenWindow(int width, int height) {
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.headless = true;
        window = Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(width, height);
        Screen::SetSize(width, height);
        RenderTexture::SetActive(nullptr);
    }
    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        UIFixture::TearDown();
        // Tests without a window must not see this one's size through the cameras.
        Window::Destroy();
    }

    // Runs one drawn frame and returns the screen as it was drawn.
    Image CaptureFrame() {
        Image out;
        ChangeTracker::MarkVisualChange();
        int hook = Engine::AddPhaseHook(
            FramePhase::EndOfFrame,
            [&] {
                if (auto tex = ScreenCapture::CaptureScreenshotAsTexture()) {
                    auto px = tex->GetPixels32();
                    out = Image::FromBottomUp(tex->width(), tex->height(), reinterpret_cast<const uint8_t*>(px.data()));
                }
            },
            0);
        Frames(1);
        Engine::RemovePhaseHook(hook);
        return out;
    }

    static Color32 PixelAt(const Image& img, int x, int yFromBottom) {
        const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }

    static std::filesystem::path Reference(const std::string& name) {
        return SourceDir() / "engine" / "ui" / "tests" / "data" / name;
    }

    Window* window = nullptr;
};

} // namespace engine::testing
