// A chunk as drawn: the world's chunks with their real materials from the game's content, on a
// headless GL screen, seen from above at an angle; with PIPKIN_SHOTS_DIR set the picture is kept.
#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using engine::Vector3;
using Tinkra::Scripts::Voxels::Block;
using Tinkra::Scripts::Voxels::GroundChunk;
using Tinkra::Scripts::Voxels::VoxelChunks;
using Tinkra::Scripts::Voxels::VoxelRenderer;

class VoxelDrawTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        VoxelRenderer::RegisterShaders();
        // What the shell does as it opens the game: the game's scope and its bundle.
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    engine::testing::Image Picture() {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / "voxel_chunk.png").string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }

    engine::Window* window = nullptr;
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(VoxelDrawTests, AChunkDrawsItsShadedBlocksOnItsGround) {
    VoxelChunks store;
    store.initChunks();
    // A red step of blocks on chunk 2-2, ground all one green.
    for (uint8_t& g : store.groundColors) g = 33;
    const Vector3 base(-5, 0, -5);
    for (int i = 0; i < 3; ++i)
        for (int h = 0; h <= i; ++h) store.addBlockAtPosition(base + Vector3(float(i), 0, 0), Block{1});
    store.addBlockAtPosition(base + Vector3(0, 0, 1), 1, 0);
    Frames(1); // the components start: materials, ground meshes

    ASSERT_TRUE(VoxelRenderer::material) << "the block material from the game's content";
    EXPECT_EQ(VoxelRenderer::material->shader()->name(), VoxelRenderer::shaderName);
    ASSERT_TRUE(GroundChunk::material);

    auto cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->SetFieldOfView(40);
    cam->SetBackgroundColor(engine::Color(0.2f, 0.3f, 0.5f, 1));
    cam->transform()->SetPosition(Vector3(-4, 7, -12));
    cam->transform()->LookAt(Vector3(-4, 1, -4.5f));

    const engine::testing::Image img = Picture();
    ASSERT_EQ(img.width, 320);
    // The blocks in their colour, shaded face by face and corner by corner; the ground in its
    // colour under them, filling the bottom of the view.
    int red = 0, green = 0, darkestRed = 255, lightestRed = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[0] > 100 && p[0] > p[1] + 50 && p[0] > p[2] + 50) {
                ++red;
                darkestRed = std::min<int>(darkestRed, p[0]);
                lightestRed = std::max<int>(lightestRed, p[0]);
            }
            if (p[1] > p[0] + 20 && p[1] > p[2] + 20) ++green;
        }
    }
    EXPECT_GT(red, 2000) << "the blocks are drawn in their colour";
    EXPECT_GT(lightestRed - darkestRed, 40) << "and shaded";
    EXPECT_GT(green, 10000) << "the ground is drawn in its colour";
    const uint8_t* bottom = img.At(img.width / 2, img.height - 3);
    EXPECT_GT(bottom[1], bottom[0] + 20) << "the ground fills the bottom of the view";
}

} // namespace
