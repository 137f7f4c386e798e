// Debug drawing of the physics world over a camera's picture, headless: the shapes' lines land on
// the image while the world lives, and nothing is drawn once it is destroyed.
#include "games/kit/physics2d/DebugDraw.h"
#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

namespace GamesKit {
namespace {

using testing::Physics2DFixture;

// Pairs a physics world with an orthographic camera that renders off screen, so that drawing can
// be judged by counting pixels. SetUp makes the window, then the target, then an inactive camera
// object; the test adds the drawer and switches the object on. LitPixels renders one picture,
// reads it back and counts what differs from the black background.
class Physics2DDebugDraw : public Physics2DFixture {
protected:
    static constexpr int kSize = 64;
    void SetUp() override {
        Physics2DFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = kSize;
        settings.height = kSize;
        settings.headless = true;
        window = engine::Window::Create(settings);
        // A fatal failure here ends SetUp and skips the test body, so no test goes on without a
        // window.
        ASSERT_NE(window, nullptr) << "no headless GL context";
        target = engine::MakeRef<engine::RenderTexture>(kSize, kSize, 24);
        auto go = engine::GameObject::Create("camera");
        go->transform()->SetPosition({0, 0, -10});
        go->SetActive(false);
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        camera->SetTargetTexture(target);
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        Physics2DFixture::TearDown();
        engine::Window::Destroy();
    }
    // Pixels of the camera's picture that are not the black background.
    int LitPixels() {
        camera->Render();
        engine::RenderTexture::SetActive(target);
        engine::Texture2D copy(kSize, kSize, engine::TextureFormat::RGBA32, false);
        copy.ReadPixels(engine::Rect(0, 0, kSize, kSize), 0, 0, false);
        engine::RenderTexture::SetActive(nullptr);
        int lit = 0;
        // Alpha is left out, since the opaque background would add 255. A pixel of (10, 10, 10)
        // sums to 30 and stays dark; (11, 10, 10) counts.
        for (const engine::Color32& c : copy.GetPixels32()) lit += (c.r + c.g + c.b) > 30;
        return lit;
    }
    engine::Window* window = nullptr;
    engine::Ref<engine::RenderTexture> target;
    engine::Ref<engine::Camera> camera;
};

TEST_F(Physics2DDebugDraw, LinesOverThePictureWhileTheWorldLivesAndNoneAfter) {
    auto world = MakeWorld();
    MakeBody("box", 0, 0, B2_STATIC_BODY, 0, 2.0f);
    camera->gameObject()->AddComponent<DebugDraw>();
    camera->gameObject()->SetActive(true);
    EXPECT_EQ(DebugDraw::world(), world->World());
    EXPECT_GT(LitPixels(), 20);
    // The camera keeps its drawer, so the empty picture below comes from the missing world and not
    // from a missing component.
    engine::Object::DestroyImmediate(world->gameObject());
    EXPECT_EQ(DebugDraw::world(), nullptr);
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0);
}

} // namespace
} // namespace GamesKit
