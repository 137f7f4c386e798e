// The island as drawn: the segments' ground through their immediate draws with the world's own
// ground shader, on a headless GL screen, seen from above; grass on dry land, sand by the water.
// With PIPKIN_SHOTS_DIR set the pictures are kept.
#include "games/nature/world/NatureController.h"

#include "FakeTerrain.h"

#include "games/nature/base/CullableCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Feldra::Runtime::Nature::CullableCamera;
using Feldra::Runtime::Nature::NatureController;
using Feldra::Runtime::Nature::NatureViewMode;
using Feldra::Runtime::Nature::testing::FakeTerrain;

// Draws flat ground of a chosen height through a real camera into a small hidden window, reads the
// picture back and judges it by counting pixels of each colour. The window must exist before the
// scene is built, and a frame must run before the map or the picture is looked at. Both heights go
// through the same steps, so the colour follows from the height alone.
class WorldDrawTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 120;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        // Full white ambient light keeps the ground's colours from being dimmed or tinted before
        // they are counted.
        engine::RenderSettings::SetAmbientLight(engine::Color(1, 1, 1, 1));
    }
    engine::testing::Image Picture(const std::string& name) {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        // A failed capture gives an empty image, which the caller catches by checking the width.
        if (!tex) return {};
        auto px = tex->GetPixels32();
        // The captured rows start at the bottom of the screen.
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }
    engine::Window* window = nullptr;
};

TEST_F(WorldDrawTests, TheGroundDrawsAsGrassOnDryLandAndAsSandByTheWater) {
    struct Case {
        const char* what;
        float height;
        bool grass;
    };
    const Case cases[] = {{"dry land", 2.0f, true}, {"a beach", 0.2f, false}};
    for (const Case& c : cases) {
        auto cameraGo = engine::GameObject::Create("Camera");
        cameraGo->transform()->SetPosition({50, 60, 50});
        // A quarter turn about x points the camera straight down from 60 units up.
        cameraGo->transform()->SetRotation(engine::Quaternion(glm::radians(engine::Vector3{90, 0, 0})));
        auto camera = cameraGo->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Black passes neither colour test below, so any part of the view the ground leaves bare
        // counts for neither.
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        camera->SetFarClipPlane(500);
        auto cull = cameraGo->AddComponent<CullableCamera>();

        auto root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
        root->WaterLevel = 0;
        // Ground less than 0.5 above the water is beach: 0.2 gives sand, while 2 lies between that
        // and the mountains at 6 and gives grass.
        root->BeachOffset = 0.5f;
        root->MountainLevel = 6;
        auto terrain = std::make_shared<FakeTerrain>();
        const float h = c.height;
        terrain->height = [h](float, float) { return h; };
        root->SetTerrain(terrain);
        // The lambda holds its own reference to the culling camera and returns it for whatever
        // view mode is asked.
        root->hooks.CullingCameraOf = [cull](NatureViewMode) { return cull.get(); };
        Frames(1);
        ASSERT_TRUE(root->HasMap());

        const auto img = Picture(std::string("nature_ground_") + (c.grass ? "grass" : "sand"));
        ASSERT_EQ(img.width, 160) << c.what;
        int grass = 0, sand = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.At(x, y);
                // Grass is clearly greener than red and blue: (90, 140, 60) passes, as 140 is
                // above 110 and 100. Sand has red above green and green well above blue, as in
                // (200, 180, 120). No pixel can count as both.
                if (p[1] > p[0] + 20 && p[1] > p[2] + 40) ++grass;
                if (p[0] > p[1] && p[1] > p[2] + 40) ++sand;
            }
        }
        const int all = img.width * img.height;
        // Of 19200 pixels, more than 9600 must have the expected colour and fewer than 960 the
        // other, which leaves room for shading and edges.
        EXPECT_GT(c.grass ? grass : sand, all / 2) << c.what << ": the map fills the view in its colour";
        EXPECT_LT(c.grass ? sand : grass, all / 20) << c.what;
        // Destroyed at once, so that this case's ground and camera are gone before the next case
        // draws.
        engine::Object::DestroyImmediate(root->gameObject());
        engine::Object::DestroyImmediate(cameraGo);
    }
}

} // namespace
