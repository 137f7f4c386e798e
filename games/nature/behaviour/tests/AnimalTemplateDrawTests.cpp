// A hare of the game's content as the registry copies it, drawn with the animals' own shaders on a
// headless GL screen under a sun: its normal look in its vertex colours and tint, its polar look in
// the polar picture's colours, and the fading shader's "_Fade" hiding and showing it. With
// PIPKIN_SHOTS_DIR set the pictures are kept.
#include "games/nature/behaviour/AnimalTemplates.h"

#include "games/nature/base/SimplyTween.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalShaders.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Feldra::Runtime::Nature {
namespace {

const engine::Color kSky(0.2f, 0.3f, 0.8f, 1);

class AnimalTemplateDraw : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 120;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
        RegisterAnimalTemplateTypes();
        engine::GameObject::Create("SimplyTween")->AddComponent<SimplyTween>();
        auto sun = engine::GameObject::Create("Sun");
        sun->transform()->SetRotation(engine::Quat::Euler(40, 30, 0));
        auto light = sun->AddComponent<engine::Light>();
        light->SetType(engine::LightType::Directional);
        auto cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        cam->SetFieldOfView(30);
        cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(kSky);
        cam->transform()->SetPosition({0, 0.5f, -3.5f});
        cam->transform()->LookAt({0, 0.3f, 0});
    }
    void TearDown() override {
        bundle.reset();
        EngineFixture::TearDown();
    }
    struct Seen {
        int painted = 0;            // pixels that are not the sky
        double r = 0, g = 0, b = 0; // their mean colour
    };
    Seen Look(const char* shot) {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / shot).string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        Seen s;
        if (!tex) return s;
        for (const auto& p : tex->GetPixels32()) {
            const bool sky = std::abs(p.r - 51) < 4 && std::abs(p.g - 77) < 4 && std::abs(p.b - 204) < 4;
            if (sky) continue;
            ++s.painted;
            s.r += p.r;
            s.g += p.g;
            s.b += p.b;
        }
        if (s.painted) s.r /= s.painted, s.g /= s.painted, s.b /= s.painted;
        return s;
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(AnimalTemplateDraw, TheHareShowsItsCoatItsPolarLookAndFades) {
    auto hareTemplate = AnimalTemplates::Get("Animals/Hare");
    ASSERT_TRUE(hareTemplate);
    auto hare = engine::Object::Instantiate(hareTemplate);
    auto look = hare->GetComponent<AnimalGameObject>();
    ASSERT_TRUE(look && look->LODAnimalRender);
    const auto renderer = look->LODAnimalRender;
    const auto fadeShader = engine::Shader::Find(kFadeAnimalShader);

    // Its first second it is hidden, then it fades in.
    Frames(1);
    EXPECT_EQ(Look("nature_hare_hidden.png").painted, 0);
    Frames(60 + 35);
    const Seen half = Look("nature_hare_fading.png");
    EXPECT_EQ(renderer->sharedMaterial()->shader(), fadeShader);
    EXPECT_GT(half.painted, 200);
    Frames(60);
    const Seen coat = Look("nature_hare.png");
    EXPECT_EQ(renderer->sharedMaterial()->shader(), engine::Shader::Find(kAnimalShader));
    EXPECT_TRUE(renderer->skinnedOnGpu());
    EXPECT_GT(coat.painted, 200);
    // Half faded it lets the sky through: bluer than the coat itself.
    EXPECT_GT(half.b - half.r, coat.b - coat.r);

    // The polar look paints it from the polar picture: a paler coat.
    ASSERT_TRUE(look->PolarTexture);
    look->MakePolar();
    const Seen polar = Look("nature_hare_polar.png");
    EXPECT_NEAR(polar.painted, coat.painted, coat.painted * 0.05);
    EXPECT_GT(polar.r + polar.g + polar.b, coat.r + coat.g + coat.b + 30);

    // Faded out it is gone.
    look->RemoveMe();
    Frames(40);
    EXPECT_EQ(Look("nature_hare_gone.png").painted, 0);
}

} // namespace
} // namespace Feldra::Runtime::Nature
