// The game's trees as drawn: a small grove of all five kinds planted by the tree controller on an
// island of the tests, merged by a segment's combiner, drawn in their vertex colours on a headless
// GL screen with their shadows; with PIPKIN_SHOTS_DIR set the picture is kept.
#include "games/nature/world/TreeCombiner.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::Vector3;
using namespace Feldra::Runtime::Nature;
using Feldra::Runtime::Nature::testing::VegetationIsland;

// Opens a hidden 480 by 320 window and loads the game's bundle, so a test can draw real assets and
// read the pixels back. Pixel counts in the test depend on this size.
class TreeDraw : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 480;
        settings.height = 320;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        // A request can be done without having a bundle, so the result is checked separately from
        // the wait.
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, for instance for want of a GL
        // context, and then there is no request to dispose of.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    // Runs one frame first, so that the objects just created are on the screen before it is
    // captured. The pixels come with the bottom row first and are turned, so row 0 of the returned
    // image is the top. A failed capture gives an empty image, which the test's width check
    // catches.
    engine::testing::Image Picture() {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / "nature_trees.png").string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }
    // The object is not returned: it stays in the scene until the engine is taken down, so each
    // call adds one more thing to the picture.
    void Draw(const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& material) {
        auto go = engine::GameObject::Create("Drawn");
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }

    engine::Window* window = nullptr;
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(TreeDraw, AGroveOfTheFiveKindsDrawsGreenCrownsOverTheirShadows) {
    engine::Random::InitState(5);
    VegetationIsland island;
    island.height = [](float, float) { return 0.0f; };
    auto go = engine::GameObject::Create("Trees");
    auto controller = go->AddComponent<TreeController>();
    controller->SetWorld(&island);
    controller->treeBrushes = TreeBrush::LoadAll();
    TreeCombiner combiner;
    std::vector<TreeObjectInstance*> grove;
    for (int kind = 0; kind < Feldra::kTreeCategoryCount; ++kind) {
        const TreeBrush* brush = controller->BrushFor(static_cast<Feldra::TreeCategory>(kind));
        ASSERT_NE(brush, nullptr);
        // The trees stand at x = 20, 25.5, 31, 36.5 and 42, with every second one 2 further back,
        // about 5.9 from its neighbours. Collisions are not ignored, so a crown too wide for this
        // spacing fails the test.
        TreeObjectInstance* tree = controller->PlaceTree({20.0f + 5.5f * kind, 30.0f + 2.0f * (kind % 2)}, brush,
                                                         brush->GetRandomTree(), false);
        ASSERT_NE(tree, nullptr);
        // PlaceTree leaves a tree at a quarter of its size, so it is grown before the combiner
        // takes it and the merged mesh shows it full-sized.
        tree->GrowTo(tree->MaxGrowth);
        combiner.AddTree(tree);
        // Kept for the trunk checks at the end; the pointers are good as long as the controller's
        // object lives.
        grove.push_back(tree);
    }
    combiner.Combine(false);
    ASSERT_NE(combiner.mesh, nullptr);
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    Draw(combiner.mesh, material);
    // The shadow mesh shares the material because the colours are in the vertices of both meshes.
    Draw(combiner.shadowMesh, material);

    auto cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->SetFieldOfView(40);
    cam->SetBackgroundColor(engine::Color(0.98f, 0.92f, 0.78f, 1));
    // x = 31 is the middle of the row, and the camera looks along z and slightly down, so crowns,
    // trunks and the shadows on the ground are all in view.
    cam->transform()->SetPosition(Vector3(31, 9, 10));
    cam->transform()->LookAt(Vector3(31, 2, 31));

    const engine::testing::Image img = Picture();
    ASSERT_EQ(img.width, 480);
    int green = 0, bark = 0, shadow = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            // Each test compares channels instead of matching exact colours, so shading can vary.
            // The background, about 250, 235, 199, counts for none of the three: its green is
            // below its red, and its red is just 15 above its green where bark needs more than 25.
            if (p[1] > p[0] + 15 && p[1] > p[2] + 5) ++green;
            if (p[0] > p[1] + 25 && p[1] > p[2] + 10 && p[0] < 200) ++bark;
            if (p[0] < 90 && p[1] < 90 && p[2] < 80) ++shadow;
        }
    EXPECT_GT(green, 8000) << "the crowns are drawn in their greens";
    EXPECT_GT(bark, 40) << "the trunks in their bark";
    EXPECT_GT(shadow, 300) << "the shadows under them";
    // Each trunk in its own bark, a little above the ground: brown, the birch's white.
    for (int kind = 0; kind < Feldra::kTreeCategoryCount; ++kind) {
        SCOPED_TRACE(kind);
        const Vector3 at = cam->WorldToScreenPoint(grove[kind]->Positions + Vector3(0, 0.35f, 0));
        // Screen points count y from the bottom and the image counts rows from the top, so y = 100
        // is row 219 of 320.
        const uint8_t* p = img.At(static_cast<int>(at.x), img.height - 1 - static_cast<int>(at.y));
        if (kind == static_cast<int>(Feldra::TreeCategory::Birch)) {
            EXPECT_TRUE(p[0] > 150 && p[1] > 150 && p[2] > 130 && p[0] - p[2] < 40)
                << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
        } else {
            EXPECT_TRUE(p[0] > p[1] + 15 && p[1] > p[2]) << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
        }
    }
    // The island is local to the test and dies before TearDown, so the controller and its trees
    // are destroyed here, while they can still take their entries off it.
    engine::Object::DestroyImmediate(go);
}

} // namespace
