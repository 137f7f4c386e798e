// The animators' background loader: shared operations, the queue's order and clean-up, and the
// bundles it opens from real files and closes in batches.
#include "games/ghost_house/kit/MeshLoader.h"

#include "engine/core/GameObject.h"
#include "engine/io/BundleWriter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

class GhostMeshLoader : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AssetBundleManager::contentRoot = home();
        AssetBundleManager::Instance().Flush();
    }
    void TearDown() override {
        AssetBundleManager::Instance().Flush();
        AssetBundleManager::contentRoot.clear();
        EngineFixture::TearDown();
    }
    // One animation in a bundle file of its own, where the loader looks for it.
    void WriteAnimationBundle(const std::string& name, float duration) {
        engine::BundleWriter writer;
        const std::string json = R"({"$type": "Wispen.MeshAnimationAsset", "m_Duration": )" + std::to_string(duration) +
                                 R"(, "m_Meshes": []})";
        ASSERT_TRUE(writer.Add("Assets/Games/Wispen/_Resources_/MeshAnimations/" + name + ".asset", "object", json));
        const auto file = AssetBundleManager::BundleFile("MeshAnimations/" + name + ".asset");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(writer.WriteTo(file));
    }
};

TEST_F(GhostMeshLoader, OneOperationPerPathServedByPriorityThenRecency) {
    MeshLoader* loader = MeshLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(MeshLoader::Instance(), loader);
    auto low = loader->Load("MeshAnimations/A.asset", 0);
    Frames(1);
    auto again = loader->Load("MeshAnimations/A.asset", 5);
    EXPECT_EQ(again, low);
    EXPECT_EQ(low->Priority, 5);
    auto lower = loader->Load("MeshAnimations/A.asset", 2);
    EXPECT_EQ(lower->Priority, 5); // raised, never lowered

    MeshLoadOperation a(nullptr), b(nullptr), c(nullptr);
    a.Priority = 0, a.Timestamp = 1;
    b.Priority = 5, b.Timestamp = 2;
    c.Priority = 5, c.Timestamp = 3;
    EXPECT_EQ(c.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), -1);
    EXPECT_EQ(a.CompareTo(c), 1);
    EXPECT_EQ(a.CompareTo(a), 0);
}

TEST_F(GhostMeshLoader, AnUnheldQueuedOperationIsDroppedAndRevivedByTheNextRequest) {
    MeshLoader* loader = MeshLoader::Instance();
    auto op = loader->Load("MeshAnimations/Missing.asset");
    ASSERT_EQ(loader->queue().size(), 1u);
    loader->CleanupList();
    EXPECT_TRUE(loader->queue().empty());
    EXPECT_EQ(op->State, MeshLoadOperationState::Cancelled);
    EXPECT_EQ(loader->Load("MeshAnimations/Missing.asset"), op);
    EXPECT_EQ(op->State, MeshLoadOperationState::Unknown);
    // Held and served: a bundle that cannot be opened ends it without an asset.
    op->ReferenceCount = 1;
    ASSERT_TRUE(FramesUntil([&] { return op->State == MeshLoadOperationState::Done; }));
    EXPECT_FALSE(op->Asset);
}

TEST_F(GhostMeshLoader, BundlesOpenForTheirLoadAndCloseOnceAtTheNextFlush) {
    WriteAnimationBundle("Hop", 0.75f);
    MeshLoader* loader = MeshLoader::Instance();
    auto op = loader->Load("MeshAnimations/Hop.asset", 1);
    op->ReferenceCount = 1;
    ASSERT_TRUE(FramesUntil([&] { return op->State == MeshLoadOperationState::Done; }));
    ASSERT_TRUE(op->Asset);
    EXPECT_FLOAT_EQ(op->Asset->asset.duration, 0.75f);
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    EXPECT_EQ(bundles.openCount(), 1);

    // The last holder lets go; once the queue has dropped it too, the bundle is closed at the
    // loader's next flush.
    op.reset();
    EXPECT_EQ(bundles.openCount(), 1);
    Frames(2);
    EXPECT_EQ(bundles.openCount(), 0);

    // Two removals close a bundle once; a request in between keeps it open.
    ASSERT_TRUE(bundles.FindOrCreate("MeshAnimations/Hop.asset"));
    bundles.Remove("MeshAnimations/Nothing.asset"); // nothing open under it: nothing
    EXPECT_EQ(bundles.closingCount(), 0);
    bundles.Remove("MeshAnimations/Hop.asset");
    bundles.Remove("MeshAnimations/Hop.asset");
    EXPECT_EQ(bundles.closingCount(), 1);
    ASSERT_TRUE(bundles.FindOrCreate("MeshAnimations/Hop.asset"));
    bundles.Flush();
    EXPECT_EQ(bundles.openCount(), 1);
    bundles.Remove("MeshAnimations/Hop.asset");
    bundles.Flush();
    EXPECT_EQ(bundles.openCount(), 0);
}

} // namespace
} // namespace Wispen
