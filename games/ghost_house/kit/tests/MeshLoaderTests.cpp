// The animators' background loader: shared operations, the queue's order and clean-up, and the
// bundles it opens from real files and closes in batches.
#include "games/ghost_house/kit/MeshLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/BundleWriter.h"
#include "engine/render/MeshFilter.h"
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
    // Its frames are the ghost's idle frames among the built-in resources.
    void WriteAnimationBundle(const std::string& name, float duration) {
        engine::BundleWriter writer;
        const std::string frame =
            R"({"m_Mesh": "Assets/Games/Wispen/_Resources_/MeshFrames/Ghost/Ghost_Idle_1_0001.mesh"})";
        const std::string json = R"({"$type": "Wispen.MeshAnimationAsset", "m_Duration": )" + std::to_string(duration) +
                                 R"(, "m_Meshes": [)" + frame + "," + frame + R"(],
                                 "m_Crop": {"center": [0, 1, 0], "extents": [1, 1, 0]}})";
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

TEST_F(GhostMeshLoader, AnAsyncAnimatorTakesItsAnimationFromTheLoaderAndLetsItGo) {
    WriteAnimationBundle("Wave", 0.5f);
    auto go = engine::GameObject::Create("Waver");
    go->AddComponent<engine::MeshFilter>();
    auto animator = go->AddComponent<MeshAnimator>();
    EXPECT_FALSE(animator->Load()) << "not marked for background loading";
    animator->IsAsync = true;
    animator->AnimationAssetPath = "MeshAnimations/Wave.asset";
    auto wait = animator->Load(3);
    ASSERT_TRUE(wait);
    EXPECT_TRUE(animator->IsLoading());
    ASSERT_TRUE(FramesUntil([&] { return !animator->IsLoading(); }));
    ASSERT_TRUE(animator->IsLoaded());
    EXPECT_EQ(animator->Animation()->frameCount(), 2);
    EXPECT_FLOAT_EQ(animator->Animation()->duration, 0.5f);
    auto op = MeshLoader::Instance()->Find("MeshAnimations/Wave.asset");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->ReferenceCount, 1);
    EXPECT_EQ(op->Priority, 3);

    // The crop box in the world: placed and scaled with the object, recomputed only on a change.
    go->transform()->SetPosition({2, 1, -1.5f});
    go->transform()->SetLocalScale({2, 2, 1});
    engine::Bounds crop = animator->Crop();
    EXPECT_FLOAT_EQ(crop.center.x, 2.0f);
    EXPECT_FLOAT_EQ(crop.center.y, 3.0f);
    EXPECT_FLOAT_EQ(crop.center.z, -1.5f);
    EXPECT_FLOAT_EQ(crop.extents.x, 2.0f);
    EXPECT_FLOAT_EQ(crop.extents.y, 2.0f);
    animator->Crop();
    EXPECT_EQ(animator->cropMediator()->recomputed(), 1);
    go->transform()->SetPosition({3, 1, -1.5f});
    EXPECT_FLOAT_EQ(animator->Crop().center.x, 3.0f);
    EXPECT_EQ(animator->cropMediator()->recomputed(), 2);

    animator->Unload();
    EXPECT_FALSE(animator->IsLoaded());
    EXPECT_EQ(op->ReferenceCount, 0);
}

} // namespace
} // namespace Wispen
