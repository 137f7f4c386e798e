// Test support for what the presentation draws: a headless GL window at 160 x 120 (a 4:3 view),
// made for each test and closed after it, the engine in manual audio mode, a host component
// on which tests run routines the way the navigator would, and copies of the transitions'
// templates.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pipkin_test {

class RoutineHost : public engine::Component {};

class RenderTest : public engine::testing::EngineFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(kWidth, kHeight);
        engine::RenderTexture::SetActive(nullptr);
        host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
        // Other tests map touches on the default screen, which a live window would override.
        engine::Window::Destroy();
    }

    // With PIPKIN_SHOTS_DIR set, the next drawn frame goes there as <name>.png (captured inside
    // the frame, so that the overlay canvases are in the picture too).
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PIPKIN_SHOTS_DIR");
        if (!dir) return;
        std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
        int hook = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame,
                                                [path] { engine::ScreenCapture::CaptureScreenshot(path); });
        engine::Display::RequestRedraw();
        Frames(1);
        engine::Engine::RemovePhaseHook(hook);
    }

    // The colour of a screen pixel (origin lower left) of the frame drawn last.
    static engine::Color32 PixelAt(int x, int y) {
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto pixels = tex->GetPixels32(); // rows from the bottom
        size_t i = static_cast<size_t>(y * tex->width() + x);
        return i < pixels.size() ? pixels[i] : engine::Color32{};
    }
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // A copy of transition T's template (T::Create) with the given direction and duration, left
    // inactive as the navigator leaves it; null (and a failure) when the template is missing.
    template <class T>
    static engine::Ref<T> MakeTransition(VumoNavigation::SceneTransition::Directions direction, float duration) {
        auto transition = T::Create();
        EXPECT_TRUE(transition) << "the transition's template is in the built-in resources";
        if (!transition) return nullptr;
        transition->SetDirection(direction);
        transition->Duration = duration;
        transition->gameObject()->SetActive(false);
        return transition;
    }

    engine::Window* window = nullptr;
    engine::Ref<RoutineHost> host;
};

} // namespace pipkin_test
