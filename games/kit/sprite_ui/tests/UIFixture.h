// A fixture for the interface toolkit's tests: a clean engine, the process's headless window at
// 96 by 64 pixels and an orthographic camera that counts one world unit per pixel (the screen's
// centre at the origin), with a small atlas of flat-coloured sprites.
#pragma once

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace GamesKit::testing {

class UIFixture : public engine::testing::EngineFixture {
protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 64;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(kWidth, kHeight);
        engine::RenderTexture::SetActive(nullptr);
        auto go = engine::GameObject::Create("UI Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(100.0f);
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
        // The touch tests map fingers on the default screen, which a live window would override.
        engine::Window::Destroy();
    }

    // An atlas whose texture is a row of 8 by 8 cells, one flat colour each, with a sprite per
    // cell under the given names (the whole cell), plus "Wide": the first two cells together.
    static engine::Ref<UIAtlas> MakeAtlas(const std::string& name,
                                          const std::vector<std::pair<std::string, engine::Color32>>& cells) {
        const int w = 8 * static_cast<int>(cells.size());
        auto tex = engine::MakeRef<engine::Texture2D>(w, 8, engine::TextureFormat::RGBA32, false);
        std::vector<engine::Color32> px(static_cast<size_t>(w) * 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = cells[static_cast<size_t>(x / 8)].second;
        tex->SetPixels32(px);
        tex->SetFilterMode(engine::FilterMode::Point);
        tex->Apply(false);
        auto sprites = engine::MakeRef<engine::SpriteAtlas>(tex);
        for (size_t i = 0; i < cells.size(); ++i)
            sprites->AddSprite(cells[i].first,
                               engine::Sprite::Create(tex, engine::Rect(8.0f * i, 0, 8, 8), {0.5f, 0.5f}, 1.0f));
        if (cells.size() >= 2)
            sprites->AddSprite("Wide", engine::Sprite::Create(tex, engine::Rect(0, 0, 16, 8), {0.5f, 0.5f}, 1.0f));
        auto go = engine::GameObject::Create(name);
        auto atlas = go->AddComponent<UIAtlas>();
        atlas->SetSpriteAtlas(sprites);
        return atlas;
    }

    static engine::Ref<UIPanel> MakePanel(const std::string& name = "Panel") {
        return engine::GameObject::Create(name)->AddComponent<UIPanel>();
    }

    // A sprite widget under the panel at a local position and size.
    static engine::Ref<UISprite> MakeSprite(const engine::Ref<UIPanel>& panel, const engine::Ref<UIAtlas>& atlas,
                                            const std::string& sprite, engine::Vector3 pos, engine::Vector2 size,
                                            int depth = 0) {
        auto go = engine::GameObject::Create(sprite);
        go->transform()->SetParent(panel->transform(), false);
        go->transform()->SetLocalPosition(pos);
        go->transform()->SetLocalScale({size.x, size.y, 1});
        auto s = go->AddComponent<UISprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName(sprite);
        s->SetDepth(depth);
        return s;
    }

    engine::testing::Image ScreenImage() {
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }
    // Colours within a tolerance per channel (alpha not compared).
    static bool ColorNear(engine::Color32 a, engine::Color32 b, int tol = 4) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    // The colour of a screen pixel (origin lower left).
    static engine::Color32 PixelAt(const engine::testing::Image& img, int x, int yFromBottom) {
        const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }
    static std::filesystem::path Reference(const std::string& name) {
        return engine::testing::SourceDir() / "games" / "kit" / "sprite_ui" / "tests" / "data" / name;
    }

    engine::Window* window = nullptr;
    engine::Ref<engine::Camera> camera;
};

} // namespace GamesKit::testing
