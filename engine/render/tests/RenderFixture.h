// A fixture for tests that draw: a clean engine (EngineFixture) and the process's one headless
// window at a small size, with helpers for cameras, pictures and reference images. Reference
// images live in tests/data; PIPKIN_UPDATE_REFERENCES=1 rewrites them (see ImageCompare.h).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

namespace engine::testing {

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 64;

    void SetUp() override {
        EngineFixture::SetUp();
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        window = Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(kWidth, kHeight);
        RenderTexture::SetActive(nullptr);
    }

    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }

    // An orthographic camera at (0, 0, -10) looking along +z; half height `size` world units.
    Ref<Camera> MakeCamera(const std::string& name = "Camera", float size = 2.0f, Color background = Color::black()) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(size);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        cam->SetNearClipPlane(0.1f);
        cam->SetFarClipPlane(100.0f);
        return cam;
    }

    // What the screen shows now.
    Image ScreenImage() {
        auto tex = ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        return ToImage(*tex);
    }

    static Image ToImage(const Texture2D& tex) {
        auto px = tex.GetPixels32();
        return Image::FromBottomUp(tex.width(), tex.height(), reinterpret_cast<const uint8_t*>(px.data()));
    }

    static std::filesystem::path Reference(const std::string& name) {
        return SourceDir() / "engine" / "render" / "tests" / "data" / name;
    }

    // The colour of a screen pixel (origin lower left).
    static Color32 PixelAt(const Image& img, int x, int yFromBottom) {
        const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }

    Window* window = nullptr;
};

} // namespace engine::testing
