// Bundle handles on a real packaged bundle: reference counting with the automatic releases,
// sharing between requests, failed loads, and the refresh check of which bundles are missing.
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/AssetBundles/RefreshAssetBundlesOperation.h"
#include "framework/core/Exceptions.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/io/BundleCache.h"

#include <gtest/gtest.h>

using namespace VumoCore::AssetBundles;

namespace {

// Builds a package with three bundles and starts the framework on it before each test. Bundles "a"
// and "b" are delivered in the package, while "web" has web channels only and so counts as missing
// until it is cached. The tests then drive loading frame by frame, because handles finish, and
// give back their automatic references, only as frames pass.
class AssetBundleReferenceTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        content.Write("Assets/Games/A/Hello.txt", "hello");
        content.Write("Assets/Games/B/Other.txt", "other");
        content.Write("Assets/Games/C/Web.txt", "web");
        auto bundle = [](const char* name, const char* folder, nlohmann::json channels) {
            return nlohmann::json{{"name", name},
                                  {"folders", {folder}},
                                  {"adaptorTypes", channels},
                                  {"path", "games"},
                                  {"installTimeDelivery", false}};
        };
        // The asset files and the catalogue have to be written before Build, and UsePackage can
        // only start on what Build returned.
        content.SetBundles(
            {{"remoteAdaptorTypes", {"HostedAssetBundle"}},
             {"bundles",
              {bundle("a", "Assets/Games/A", {"StreamingAssets"}), bundle("b", "Assets/Games/B", {"StreamingAssets"}),
               bundle("web", "Assets/Games/C", {"HostedAssetBundle", "CloudContentDelivery"})}}});
        package = content.Build();
        UsePackage(package);
    }
    // Kept as a member because tests delete a bundle file from it, start on it a second time, or
    // copy a bundle from it into the download cache.
    std::filesystem::path package;
};

TEST_F(AssetBundleReferenceTest, ARetainedHandleLivesUntilItsLastRelease) {
    auto handle = AssetBundleReference::FindOrCreateReference("a");
    // This is the only reference that is not given back by itself. Without it the handle would be
    // disposed soon after loading, as the next test shows.
    handle->Retain();
    EXPECT_EQ(handle->ReferenceCount(), 4) << "born, the load, the find, the caller";
    EXPECT_TRUE(handle->keepWaiting());
    // Finding the handle again while it loads starts no second load. Whatever this find adds to
    // the count is also returned automatically, since the count still settles at 1 below.
    EXPECT_EQ(AssetBundleReference::FindOrCreateReference("a"), handle);
    ASSERT_TRUE(FramesUntil([&] { return handle->isDone(); }));
    // The automatic releases may come after the load reports done, so one more frame runs before
    // the count is read: of the four references, three are gone and the caller's remains.
    Frames(1);
    EXPECT_EQ(handle->ReferenceCount(), 1);
    ASSERT_TRUE(handle->assetBundle());
    // Held apart from the handle so that the bundle's state can still be asked after the handle
    // has let go of it.
    auto bundle = handle->assetBundle();
    EXPECT_FLOAT_EQ(handle->progress(), 1.0f);
    // The asset has to be taken while the bundle is still loaded; its text is read after the
    // unload.
    auto text = bundle->LoadAsset<engine::TextAsset>("Assets/Games/A/Hello.txt");

    handle->Release();
    // Minus one marks a disposed handle and is not a true count: the last release takes it from 1
    // straight to -1, and later releases leave it there.
    EXPECT_EQ(handle->ReferenceCount(), -1);
    EXPECT_FALSE(bundle->isLoaded()) << "the last release unloads the bundle";
    EXPECT_EQ(text->text(), "hello") << "objects already taken stay alive";
    EXPECT_TRUE(AssetBundleReference::References().empty());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "AssetBundleReference.Dispose(): a"), 1);
    handle->Release();
    EXPECT_EQ(handle->ReferenceCount(), -1) << "extra releases do nothing";
    auto fresh = AssetBundleReference::FindOrCreateReference("a");
    EXPECT_NE(fresh, handle) << "a new request builds a new handle";
}

TEST_F(AssetBundleReferenceTest, AnUnretainedHandleGoesAfterTheAutomaticReleases) {
    auto handle = AssetBundleReference::FindOrCreateReference("a");
    // Waits for the disposed mark instead of isDone(), because with no Retain the handle may
    // already be gone by the time a finished load could be examined.
    ASSERT_TRUE(FramesUntil([&] { return handle->ReferenceCount() == -1; }));
    EXPECT_TRUE(AssetBundleReference::References().empty());
    // FindReference only looks the name up. Unlike FindOrCreateReference it returns null for an
    // unregistered name and leaves the registry as it is.
    EXPECT_FALSE(AssetBundleReference::FindReference("a")) << "nothing registered, nothing started";
    EXPECT_THROW(AssetBundleReference::FindOrCreateReference(""), VumoCore::ArgumentNullException);
}

// A case that ends while a bundle is still loading must not leave its handle to the next start,
// where the load routine no longer runs and every request for the bundle would wait for ever.
TEST_F(AssetBundleReferenceTest, AFreshStartForgetsAHandleWhoseLoadWasCutOff) {
    auto cutOff = AssetBundleReference::FindOrCreateReference("a");
    // Guards the premise of the test: had the load already ended here, the restart below would cut
    // nothing off.
    ASSERT_TRUE(cutOff->keepWaiting());
    // Using the same package again acts as a fresh start, which has to empty the registry even
    // though cutOff still points at the old handle.
    UsePackage(package);
    EXPECT_TRUE(AssetBundleReference::References().empty());
    auto handle = AssetBundleReference::FindOrCreateReference("a");
    // Keeps the new handle alive past its automatic releases, so its bundle can still be checked
    // once it is done.
    handle->Retain();
    EXPECT_NE(handle, cutOff);
    ASSERT_TRUE(FramesUntil([&] { return handle->isDone(); }));
    EXPECT_TRUE(handle->assetBundle()) << handle->error();
    handle->Release();
}

TEST_F(AssetBundleReferenceTest, LoaderRequestsShareAHandle) {
    auto first = AssetBundleLoader::LoadAsync("b");
    auto second = AssetBundleLoader::LoadAsync("b");
    EXPECT_EQ(first->reference(), second->reference());
    ASSERT_TRUE(FramesUntil([&] { return first->isDone(); }));
    // Lets the automatic releases run out, so that only the two requests' own references are left.
    // The count of 1 after the first request is disposed depends on this: 2 - 1 = 1.
    Frames(2);
    auto bundle = second->assetBundle();
    ASSERT_TRUE(bundle);
    first->Dispose();
    // A request gives back its reference once only. If this call released again, the count would
    // drop from 1 and take the bundle away from the second request.
    first->Dispose();
    EXPECT_TRUE(bundle->isLoaded()) << "the second request still holds it";
    EXPECT_EQ(second->reference()->ReferenceCount(), 1) << "a second Dispose gives nothing back";
    second->Dispose();
    EXPECT_FALSE(bundle->isLoaded());
    // A disposed request hides its bundle and stops asking to wait, so a routine waiting on it is
    // not held up.
    EXPECT_FALSE(second->assetBundle());
    EXPECT_FALSE(second->keepWaiting());
}

TEST_F(AssetBundleReferenceTest, AFailedLoadKeepsItsErrorUntilReleased) {
    engine::Debug::SetPrintEnabled(false);
    // The catalogue still lists "b", so its adaptor is created and then fails on the absent file.
    // The name "zzz" is in no catalogue entry and fails one step earlier, which is why its error
    // channel stays Unknown.
    std::filesystem::remove(package / "StreamingAssets" / "b");
    struct Case {
        const char* name;
        std::string error;
        AssetBundleAdaptorType channel;
    } cases[] = {
        {"zzz", "Could not create adaptor for asset bundle: zzz", AssetBundleAdaptorType::Unknown},
        {"b", "Could not load asset bundle from file: " + (package / "StreamingAssets" / "b").string(),
         AssetBundleAdaptorType::StreamingAssets},
    };
    for (const Case& c : cases) {
        auto handle = AssetBundleReference::FindOrCreateReference(c.name);
        // Without this reference the automatic releases would dispose the failed handle before its
        // error could be read.
        handle->Retain();
        ASSERT_TRUE(FramesUntil([&] { return handle->isDone(); }));
        Frames(1);
        EXPECT_EQ(handle->error(), c.error);
        EXPECT_EQ(handle->errorAdaptorType(), c.channel);
        // Progress of -1 tells a failed load apart from one that has merely not advanced yet.
        EXPECT_FLOAT_EQ(handle->progress(), -1.0f);
        EXPECT_FALSE(handle->assetBundle());
        EXPECT_FALSE(handle->adaptor()) << "a failed adaptor is disposed";
        // A failed handle stays findable while somebody holds it, so the name gets a clean new
        // attempt only after the last release.
        EXPECT_EQ(AssetBundleReference::FindReference(c.name), handle) << "still registered";
        Frames(1);
        handle->Release();
        EXPECT_TRUE(AssetBundleReference::References().empty());
    }
    engine::Debug::SetPrintEnabled(true);
}

TEST_F(AssetBundleReferenceTest, TheRefreshListsBundlesThatAreNotOnTheDevice) {
    // An empty component is enough here, since Create only needs a live component as its runner;
    // passing none is an error, as checked below.
    class Runner : public engine::Component {};
    auto runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    engine::Debug::SetPrintEnabled(false);
    // An empty list and no list differ: the first is complete and the second an error. Both states
    // are settled when Create returns, without a frame passing.
    auto empty = RefreshAssetBundlesOperation::Create(runner, std::vector<std::string>{});
    EXPECT_EQ(empty->AssetBundleOperationState(), RefreshAssetBundlesOperation::OperationState::Complete)
        << "complete at once";
    EXPECT_EQ(RefreshAssetBundlesOperation::Create(runner, std::nullopt)->AssetBundleOperationState(),
              RefreshAssetBundlesOperation::OperationState::Error);
    EXPECT_EQ(RefreshAssetBundlesOperation::Create({}, std::vector<std::string>{"a"})->AssetBundleOperationState(),
              RefreshAssetBundlesOperation::OperationState::Error);

    auto before = RefreshAssetBundlesOperation::Create(runner, std::vector<std::string>{"a", "web", "unknown"});
    ASSERT_TRUE(FramesUntil([&] { return before->isDone(); }));
    // The list keeps the order of the request. "a" drops out because it ships in the package,
    // while a name the catalogue does not know is still reported as missing.
    EXPECT_EQ(before->AssetBundlesToDownload(), (std::vector<std::string>{"web", "unknown"}));
    EXPECT_TRUE(before->HasRemovableAssetBundles());

    // Put the catalogue's version of "web" into the download cache.
    const auto* web = AssetBundleMap::Instance().GetAssetBundleMetadata("web");
    // The cache tells versions apart by name and hash, so the file has to be stored under the
    // catalogue's hash; under another one "web" would still be listed.
    ASSERT_TRUE(engine::BundleCache::Store("web", web->Hash(), web->Crc(), package / "StreamingAssets" / "web").ok());
    auto after = RefreshAssetBundlesOperation::Create(runner, std::vector<std::string>{"web", "a"});
    ASSERT_TRUE(FramesUntil([&] { return after->isDone(); }));
    EXPECT_FALSE(after->HasAssetBundlesToDownload());
    EXPECT_TRUE(after->HasRemovableAssetBundles());
    engine::Debug::SetPrintEnabled(true);
}

} // namespace
