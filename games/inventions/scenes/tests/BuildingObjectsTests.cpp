// The block template as the content build makes it, and the load test that fills the ground with
// its copies around a free middle.
#include "games/inventions/scenes/BuildingObjects.h"
#include "games/inventions/scenes/SceneControllers.h"

#include "games/inventions/controls/ToolController.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <cmath>

namespace Tinkra::Scripts {
namespace {

// Checks the block template and the block-filling component against the game's real asset bundle.
// The fixture registers the templates, loads the bundle and makes a root with the main scene's
// controller; each test then works on what that bundle supplies. The first looks at a single
// template, the second counts the copies found in the scene and checks where they stand.
class BuildingObjects : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterBuildingObjectTemplates();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // Loading is asynchronous, so frames are run until the request is done; only then is its
        // bundle looked at.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        root = engine::GameObject::Create("MainScene");
        root->AddComponent<MainSceneController>();
    }
    void TearDown() override {
        // The request is still null when SetUp stopped early, and it is disposed of while the
        // engine fixture is still up.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    engine::Ref<engine::GameObject> root;
};

TEST_F(BuildingObjects, TheBlockIsAUnitBoxWithItsModelThatRollersHear) {
    auto block = TouchControl::ToolController::LoadTemplate("BuildingObjects/Block");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->tag(), "BlockCollider");
    auto box = block->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), engine::Vector3(1.0f));
    auto filter = block->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->sharedMesh());
}

TEST_F(BuildingObjects, TheLoadTestFillsRowsAroundTheFreeMiddleUntilOverAThousandAndSaysHowMany) {
    auto test = engine::GameObject::Create("LoadTest")->AddComponent<Testing::PerformanceTest>();
    test->transform()->SetParent(root->transform(), false);
    // One frame is all the component gets to start and place every block.
    Frames(1);
    // Rows of x from -50 hold 81 blocks each (z outside -9..9); the thirteenth passes 1000.
    EXPECT_EQ(test->placed, 13 * 81);
    int inMiddle = 0, blocks = 0;
    // Finding the blocks by tag checks the scene itself and not just the component's own count. It
    // also keeps the check for misplaced blocks from passing on an empty scene.
    for (const auto& go : engine::GameObject::FindGameObjectsWithTag("BlockCollider")) {
        ++blocks;
        const auto p = go->transform()->position();
        // Counts every misplaced block, not only those in the middle. Thirteen rows from x = -50
        // end at -50 + 12 = -38, so a larger x means a row too many.
        if (std::abs(p.x) <= 9 || std::abs(p.z) <= 9 || p.x > -38 || p.y != 0) ++inMiddle;
    }
    EXPECT_EQ(blocks, 13 * 81);
    EXPECT_EQ(inMiddle, 0);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Added 1053 blocks"), 1);
}

} // namespace
} // namespace Tinkra::Scripts
