// The sky drawn for one camera on the real GL renderer, headless: a sky on the left camera shows
// there and not in the right camera beside it, on its object's layer (a camera blind to that layer
// does not draw it), and scaled by 100 x the camera's far plane (a dome of radius 0.009 stands
// inside the far plane, one of 0.011 beyond it); the moon is carried to the camera raised by the
// sky's offset, and the sky camera turns like the camera it follows.
#include "games/nature/camera/SkyboxRender.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"
#include "games/nature/world/TextureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Camera {
namespace {

using engine::Ref;

// Puts two cameras side by side in a headless window and tells from one pixel in each half whether
// a sky covered the magenta background. SetUp needs its order: the window first, then the sky's
// shader, the bundle and the light cycle whose textures the sky shows. Draw restarts that cycle
// and steps one frame with no game time, so repeated draws see the same sky. The first test reads
// pixels and material textures, the second compares positions and rotations.
class CameraSky : public Feldra::testing::FeldraBundleFixture {
protected:
    static constexpr int kWidth = 160, kHeight = 80;
    void SetUp() override {
        // The engine fixture's set-up is called by name, and the bundle is opened further down,
        // once there is a window and a registered shader.
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        SkyboxRender::RegisterShader();
        OpenBundle();
        auto world = engine::GameObject::Create("World");
        world->AddComponent<TextureController>()->Init({});
        light = world->AddComponent<LightController>();
        LightSet day;
        day.SkyTexture = 0;
        day.Duration = 100.0f;
        // Two equal sets give the cycle both a current and a next sky.
        light->LightCycle = {day, day};
        left = MakeCamera("Left", 0.0f);
        right = MakeCamera("Right", 0.5f);
    }
    void TearDown() override {
        engine::Window::Destroy();
        FeldraBundleFixture::TearDown();
    }
    Ref<engine::Camera> MakeCamera(const char* name, float x) {
        auto go = engine::GameObject::Create(name);
        auto cam = go->AddComponent<engine::Camera>();
        // Each camera gets half the width: x = 0 covers pixels 0 to 79 and x = 0.5 covers 80 to
        // 159.
        cam->SetRect(engine::Rect(x, 0, 0.5f, 1));
        cam->SetFieldOfView(60.0f);
        cam->SetFarClipPlane(500.0f);
        cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // A loud clear colour marks the pixels no sky has touched.
        cam->SetBackgroundColor({1, 0, 1, 1});
        return cam;
    }
    // The colour in the middle of the left and the right half.
    std::pair<engine::Color32, engine::Color32> Draw() {
        light->StartCycleAt(0, 50.0f);
        Frames(1, 0.0);
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        // Pixels lie row by row, so in a 160 wide capture (40, 40) is index 40 * 160 + 40 = 6440.
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y * tex->width() + x)]; };
        // The samples are (40, 40) and (120, 40), the centre of each camera's half.
        return {at(kWidth / 4, kHeight / 2), at(3 * kWidth / 4, kHeight / 2)};
    }
    // The match is exact, so a sky that changes the background even slightly counts as drawn.
    static bool Magenta(engine::Color32 c) { return c.r == 255 && c.g == 0 && c.b == 255; }

    Ref<LightController> light;
    Ref<engine::Camera> left, right;
};

TEST_F(CameraSky, TheSkyIsDrawnForItsOwnCameraOnItsLayerInsideTheFarPlane) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(SkyboxRender::kShaderName));
    // With the far plane at 500 the scale is 50000, so radius 0.009 gives a dome at 450, in view,
    // and 0.011 one at 550, cut away. The last two cases differ only in the culling mask, which
    // pins the result on the layer.
    struct Case {
        float radius;
        int layer;
        bool leftSeesLayer;
        bool leftShowsSky;
    } cases[] = {{0.009f, 0, true, true}, {0.011f, 0, true, false}, {0.009f, 7, true, true}, {0.009f, 7, false, false}};
    for (const Case& c : cases) {
        left->gameObject()->SetLayer(c.layer);
        // For layer 7 the blind mask is ~128, which keeps every other layer visible.
        left->SetCullingMask(c.leftSeesLayer ? ~0 : ~(1 << c.layer));
        auto sky = left->gameObject()->AddComponent<SkyboxRender>();
        sky->SkyboxMesh = PlainSky::MakeDome(c.radius);
        sky->SkyboxMaterial = material;
        const auto [l, r] = Draw();
        EXPECT_EQ(!Magenta(l), c.leftShowsSky) << c.radius << " layer " << c.layer << " seen " << c.leftSeesLayer;
        EXPECT_TRUE(Magenta(r)) << "the camera beside it draws no sky";
        ASSERT_TRUE(sky->material());
        EXPECT_EQ(sky->material()->GetTexture("_MainTex"), light->CurrentSkyTexture) << "the cycle's pictures";
        EXPECT_EQ(sky->material()->GetTexture("_SecTex"), light->NextSkyTexture);
        // The cases share one material, so a sky writing its textures into it directly would
        // change it for the others.
        EXPECT_NE(sky->material(), material) << "each sky draws with its own copy";
        // Removed at once, so the next case does not draw with two skies on the left camera.
        engine::Object::DestroyImmediate(sky);
    }
}

TEST_F(CameraSky, TheMoonRidesTheSkyOfTheCameraDrawnLastAndTheSkyCameraTurnsWithItsCamera) {
    auto holder = engine::GameObject::Create("MoonHolder")->transform();
    auto moon = engine::GameObject::Create("Moon")->AddComponent<Moon>();
    moon->Holder = holder;
    left->transform()->SetPosition({10, 20, 30});
    auto sky = left->gameObject()->AddComponent<SkyboxRender>();
    sky->SkyboxMesh = PlainSky::MakeDome(0.009f);
    sky->YOffset = 115.0f;
    // The pixels are not used here; the call is made for the frame it steps, in which the sky is
    // drawn and moves the moon's holder.
    Draw();
    // The camera's height of 20 plus the offset of 115 gives 135; x and z stay the camera's own.
    EXPECT_NEAR(glm::length(sky->lastCentre() - engine::Vector3(10, 135, 30)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(holder->position() - engine::Vector3(10, 135, 30)), 0.0f, 1e-3f);
    right->transform()->SetPosition({-4, 0, 0});
    auto second = right->gameObject()->AddComponent<SkyboxRender>();
    second->SkyboxMesh = sky->SkyboxMesh;
    Frames(1, 0.0);
    // Rendering this sky by hand after the frame makes it the last one drawn, whatever order the
    // two cameras took within the frame.
    second->ForceRender();
    // No offset was set on the second sky, and the holder is expected exactly at the right camera.
    EXPECT_NEAR(glm::length(holder->position() - engine::Vector3(-4, 0, 0)), 0.0f, 1e-3f) << "the last drawn wins";

    auto follower = engine::GameObject::Create("SkyCamera")->AddComponent<SkyboxCameraController>();
    follower->FollowCamera = left->transform();
    left->transform()->SetRotation(engine::Quat::Euler(20, 70, 0));
    Frames(1, 0.0);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(follower->transform()->rotation(), left->transform()->rotation())), 1.0f, 1e-5f);
}

} // namespace
} // namespace Feldra::Runtime::Camera
