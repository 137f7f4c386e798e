// The controls' view with the real control templates from the game's content: on screens of the
// usual shapes, landscape and upright and turned from one to the other, every control of every
// tool set stands wholly on screen with a margin and apart from the others of its set; and, drawn
// on a headless GL screen, the controls show their colours as authored, whatever lights the island.
#include "games/inventions/controls/ControlsView.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/tests/ControlsTestScene.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tinkra::Scripts::ControlsTesting {
namespace {

using Tinkra::Scripts::TouchControl::ControlsView;
using Tinkra::Scripts::TouchControl::ToolController;

// A control's drawn box on the screen, in pixels from the bottom left.
struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

ScreenBox BoxOf(const engine::GameObject& control, const engine::Camera& camera) {
    ScreenBox box;
    for (const auto& renderer : control.GetComponentsInChildren<engine::Renderer>(true)) {
        const engine::Bounds b = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 at = b.center + engine::Vector3((corner & 1) ? b.extents.x : -b.extents.x,
                                                                  (corner & 2) ? b.extents.y : -b.extents.y,
                                                                  (corner & 4) ? b.extents.z : -b.extents.z);
            const engine::Vector3 p = camera.WorldToScreenPoint(at);
            box.x0 = std::min(box.x0, p.x), box.x1 = std::max(box.x1, p.x);
            box.y0 = std::min(box.y0, p.y), box.y1 = std::max(box.y1, p.y);
        }
    }
    return box;
}

class ControlsOnScreen : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        OpenWindow();
        if (HasFatalFailure()) return;
        // What the shell does as it opens the game: the game's scope and its bundle.
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        tools = engine::GameObject::Create("ToolController")->AddComponent<ToolController>();
        view = ControlsView::Build(nullptr, *tools);
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        ControlsScene::TearDown();
    }
    virtual void OpenWindow() {}
    // The set's controls built and come in (their enter clips played out).
    void ShowToolSet(int toolSet) {
        tools->SetActiveCharacter(MakeCharacter("Set " + std::to_string(toolSet), {0, 0, 0}, toolSet));
        Frames(40);
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    engine::Ref<ToolController> tools;
    engine::Ref<ControlsView> view;
};

TEST_F(ControlsOnScreen, EveryControlOfEveryToolSetStandsWhollyOnScreenApartFromTheOthers) {
    const struct {
        const char* shape;
        int width, height;
    } screens[] = {
        {"16:9", 1280, 720},   {"16:9", 1920, 1080}, {"19.5:9", 2532, 1170},
        {"19.5:9", 1792, 828}, {"4:3", 1024, 768},   {"4:3", 2048, 1536},
    };
    for (const auto& screen : screens) {
        for (const bool upright : {false, true}) {
            const int w = upright ? screen.height : screen.width, h = upright ? screen.width : screen.height;
            SCOPED_TRACE(std::string(screen.shape) + " " + std::to_string(w) + " x " + std::to_string(h));
            // Turned from the last screen, as a device is: the same view places itself again.
            engine::Screen::SetSize(w, h);
            const float margin = 0.015f * static_cast<float>(std::min(w, h));
            for (int toolSet : {0, 1, 2, 4, 5, 6}) {
                SCOPED_TRACE("tool set " + std::to_string(toolSet));
                ShowToolSet(toolSet);
                ASSERT_EQ(tools->toolHolders.size(), ToolController::ToolSetLayout(toolSet, 0.0f).size());
                std::vector<std::pair<std::string, ScreenBox>> boxes;
                for (const auto& control : tools->toolHolders) {
                    ASSERT_TRUE(control);
                    const ScreenBox box = BoxOf(*control, *view->camera);
                    const std::string name = control->name();
                    EXPECT_GT(box.x1 - box.x0, 0.04f * static_cast<float>(std::min(w, h))) << name << " is drawn";
                    EXPECT_GE(box.x0, margin) << name << " left";
                    EXPECT_GE(box.y0, margin) << name << " bottom";
                    EXPECT_LE(box.x1, static_cast<float>(w) - margin) << name << " right";
                    EXPECT_LE(box.y1, static_cast<float>(h) - margin) << name << " top";
                    for (const auto& [other, otherBox] : boxes)
                        EXPECT_FALSE(box.Overlaps(otherBox)) << name << " over " << other;
                    boxes.emplace_back(name, box);
                }
            }
        }
    }
}

class ControlsDrawn : public ControlsOnScreen {
protected:
    void OpenWindow() override {
        engine::WindowSettings settings;
        settings.width = kScreenWidth;
        settings.height = kScreenHeight;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
    }
    engine::testing::Image Picture(const char* name) {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / name).string());
        auto texture = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!texture) return {};
        auto pixels = texture->GetPixels32();
        return engine::testing::Image::FromBottomUp(texture->width(), texture->height(),
                                                    reinterpret_cast<const uint8_t*>(pixels.data()));
    }

    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 360;
    engine::Window* window = nullptr;
};

TEST_F(ControlsDrawn, TheControlsShowTheirColoursAsAuthoredFacingTheViewer) {
    // The paint button and the ball with their colours in art/hud_controls.json, each seen at a
    // point of its front where the model carries that colour (the cap beside its highlight, the
    // ball between its patches).
    ShowToolSet(1);
    const engine::testing::Image picture = Picture("controls_drawn.png");
    ASSERT_EQ(picture.width, kScreenWidth);
    const struct {
        const char* name;
        engine::Vector3 front; // in the control's own units
        engine::Color authored;
    } cases[] = {
        {"PaintButton", {0.12f, -0.04f, -0.3f}, {0.93f, 0.36f, 0.52f, 1}},
        {"Ball", {0.1f, 0.0f, -0.6f}, {0.96f, 0.55f, 0.20f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* control = nullptr;
        for (const auto& holder : tools->toolHolders)
            if (holder->name().rfind(c.name, 0) == 0) control = holder.get();
        ASSERT_TRUE(control);
        const engine::Vector3 p = view->camera->WorldToScreenPoint(control->transform()->TransformPoint(c.front));
        const int x = static_cast<int>(p.x), y = kScreenHeight - 1 - static_cast<int>(p.y);
        ASSERT_TRUE(x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight);
        const uint8_t* px = picture.At(x, y);
        const float want[] = {c.authored.r, c.authored.g, c.authored.b};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(px[k] / 255.0f, want[k], 0.09f) << "channel " << k;
    }
}

} // namespace
} // namespace Tinkra::Scripts::ControlsTesting
