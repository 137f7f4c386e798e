// The stand-in sky and the moon drawn on the real GL renderer, headless: with the bundle's day
// sky the horizon is paler than the zenith; blended halfway into the night sky, the colour stands
// between the two; at midnight the moon hangs in front of a camera facing +z, cream on the dark
// sky, and at noon it is gone.
#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"
#include "games/nature/world/TextureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/ImageCompare.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Feldra {
namespace {

using engine::Ref;
using engine::testing::Image;

class FeldraSkyRender : public testing::FeldraBundleFixture {
protected:
    static constexpr int kWidth = 160, kHeight = 120;
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        Moon::RegisterShader();
        PlainSky::RegisterShader();
        OpenBundle();

        auto world = engine::GameObject::Create("World");
        textures = world->AddComponent<TextureController>();
        textures->Init({});
        light = world->AddComponent<LightController>();
        LightSet day, night;
        day.SkyTexture = 0;
        day.Duration = 100.0f;
        night.DayTime = DayTime::Night;
        night.SkyTexture = 2;
        night.Duration = 100.0f;
        light->LightCycle = {day, night};

        auto cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetFarClipPlane(1000.0f);
        camera->SetBackgroundColor({1, 0, 1, 1});
        cameraObject->transform()->SetPosition({0, 0, 0});

        auto skyObject = engine::GameObject::Create("Sky");
        sky = skyObject->AddComponent<PlainSky>();
        sky->YOffset = 115.0f;
        holder = engine::GameObject::Create("MoonHolder")->transform();
        auto moonObject = engine::GameObject::Create("Moon");
        moonObject->transform()->SetParent(holder, false);
        moonObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(Moon::LoadModel());
        moonObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find(Moon::kShaderName)));
        moon = moonObject->AddComponent<Moon>();
        moon->Holder = holder;
        Frames(1, 0.0);
    }
    void TearDown() override {
        engine::Window::Destroy();
        FeldraBundleFixture::TearDown();
    }
    // Holds the day `set` `time` seconds in and draws a frame.
    Image Draw(int set, float time, engine::Vector3 lookEuler) {
        camera->transform()->SetRotation(engine::Quat::Euler(lookEuler));
        light->StartCycleAt(set, time);
        Frames(1, 0.0);
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return Image::FromBottomUp(tex->width(), tex->height(), reinterpret_cast<const uint8_t*>(px.data()));
    }
    static float Brightness(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0f; }

    Ref<TextureController> textures;
    Ref<LightController> light;
    Ref<engine::Camera> camera;
    Ref<PlainSky> sky;
    Ref<engine::Transform> holder;
    Ref<Moon> moon;
};

TEST_F(FeldraSkyRender, TheDaySkyIsPalerAtTheHorizonThanOverheadAndBlendsIntoTheNight) {
    const Image up = Draw(0, 0.0f, {-60, 0, 0}); // looking up, the zenith at the top
    ASSERT_EQ(up.width, kWidth);
    const uint8_t* zenith = up.At(kWidth / 2, 2);
    EXPECT_GT(zenith[2], zenith[0]) << "blue overhead";
    const Image level = Draw(0, 0.0f, {0, 0, 0});
    const uint8_t* horizon = level.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(Brightness(horizon), Brightness(zenith) + 10) << "paler at the horizon";
    for (int y : {0, kHeight / 2, kHeight - 1}) {
        const uint8_t* p = level.At(0, y);
        EXPECT_FALSE(p[0] == 255 && p[1] == 0 && p[2] == 255) << "the sky covers the whole view, row " << y;
    }

    const Image dusk = Draw(0, 50.0f, {0, 0, 0}); // halfway from the day sky to the night sky
    const Image night = Draw(1, 0.0f, {0, 0, 0});
    const float b = Brightness(dusk.At(kWidth / 2, kHeight / 2));
    EXPECT_LT(b, Brightness(horizon) - 10);
    EXPECT_GT(b, Brightness(night.At(kWidth / 2, kHeight / 2)) + 10);
}

TEST_F(FeldraSkyRender, AtMidnightTheMoonShinesAheadAndAtNoonItIsGone) {
    // Midnight is the start of the night set: the moon at (0, -65, 225) from a holder 115 up, that
    // is 50 above the camera's height and 225 ahead; looking up at it by atan(50 / 225).
    const float pitch = -std::atan(50.0f / 225.0f) * 180.0f / std::numbers::pi_v<float>;
    const Image midnight = Draw(1, 0.0f, {pitch, 0, 0});
    const uint8_t* centre = midnight.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre[0], 200) << "cream";
    EXPECT_GT(centre[0], centre[2]);
    const uint8_t* beside = midnight.At(4, kHeight / 2);
    EXPECT_LT(Brightness(beside), Brightness(centre) - 60) << "the night sky around it";

    const Image noon = Draw(0, 0.0f, {pitch, 0, 0}); // half a day from midnight
    const uint8_t* empty = noon.At(kWidth / 2, kHeight / 2);
    EXPECT_FALSE(moon->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_LT(std::abs(Brightness(empty) - Brightness(noon.At(4, kHeight / 2))), 20) << "only sky";
}

} // namespace
} // namespace Feldra
