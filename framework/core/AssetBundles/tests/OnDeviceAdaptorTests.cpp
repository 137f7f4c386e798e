// The on-device channels on real bundles written by the content build tool: packaged files, the
// store's asset packs (the desktop stand-in serving packs from the package folder, and a scripted
// library for what the desktop one never does), and the on-demand channel of another platform.
#include "framework/core/AssetBundles/OnDemandResourcesAdaptor.h"
#include "framework/core/AssetBundles/PlayAssetDeliveryAdaptor.h"
#include "framework/core/AssetBundles/StreamingAssetsAdaptor.h"
#include "framework/core/Exceptions.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/TextAsset.h"
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

using namespace VumoCore::AssetBundles;

namespace {

// A store library that answers as told.
struct ScriptedStore : platform::IPlayAssetDelivery {
    // When false, bundle requests are answered with null, which drives the adaptor's failure path.
    bool giveRequests = true;
    // The latest request handed out, shared with the adaptor so that a test can move its progress
    // or finish it by hand.
    std::shared_ptr<platform::PlayAssetBundleRequest> bundleRequest;
    int cancels = 0;
    // Never on the device, so an adaptor using this store has to request its bundle.
    bool IsDownloaded(const std::string&) override { return false; }
    std::shared_ptr<platform::PlayAssetPackRequest> RetrieveAssetPackAsync(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<platform::PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& name) override {
        if (!giveRequests) return nullptr;
        bundleRequest = std::make_shared<platform::PlayAssetBundleRequest>(name);
        return bundleRequest;
    }
    void AttemptCancel(platform::PlayAssetPackRequest&) override { ++cancels; }
};

class OnDeviceAdaptorTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the steps below use its content and package
        // helpers.
        FrameworkFixture::SetUp();
        content.Write("Assets/Games/A/Hello.txt", "hello");
        // One bundle, a, holds the single text file and lists both on-device channels; the remote
        // list stays empty.
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "a"},
                               {"folders", {"Assets/Games/A"}},
                               {"adaptorTypes", {"StreamingAssets", "PlayAssetDelivery"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        package = content.Build();
        // The built package has to be in use before a test reads the streaming assets path or
        // creates an adaptor.
        UsePackage(package);
    }
    // Runs frames until the adaptor reports done. A failed ASSERT here returns from this helper
    // only, so the calling test still runs on to its own checks.
    template <class A>
    void Finish(const std::shared_ptr<A>& adaptor) {
        ASSERT_TRUE(FramesUntil([&] { return adaptor->isDone(); }));
    }
    std::filesystem::path package;
};

TEST_F(OnDeviceAdaptorTest, PackagedBundlesLoadFromTheStreamingAssetsFolder) {
    const StreamingAssetsAdaptorOptions options{engine::Paths::streamingAssetsPath().string()};
    auto adaptor = StreamingAssetsAdaptor::Create("a", options, false);
    // Create only starts the load: the adaptor still waits until frames have run.
    EXPECT_TRUE(adaptor->keepWaiting());
    EXPECT_TRUE(adaptor->canSkipLowDiskSpaceCheck());
    Finish(adaptor);
    EXPECT_EQ(adaptor->error(), "");
    EXPECT_FLOAT_EQ(adaptor->progress(), 1.0f);
    ASSERT_TRUE(adaptor->assetBundle());
    EXPECT_EQ(adaptor->assetBundle()->LoadAsset<engine::TextAsset>("Assets/Games/A/Hello.txt")->text(), "hello");
    EXPECT_EQ(adaptor->adaptorType(), AssetBundleAdaptorType::StreamingAssets);

    // The folder does not exist, so finishing without an error state shows that the path was not
    // needed. Progress goes straight to 1.
    auto onlyCheck = StreamingAssetsAdaptor::Create("a", {"/nowhere"}, true);
    EXPECT_TRUE(onlyCheck->isDone()) << "download-only finishes inside the call and touches no file";
    EXPECT_FLOAT_EQ(onlyCheck->progress(), 1.0f);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[StreamingAssetsAdaptor] Bundle loading skipped : a"), 1);

    // Printing is off because the failure below is expected; it is turned on again once the checks
    // are done.
    engine::Debug::SetPrintEnabled(false);
    auto missing = StreamingAssetsAdaptor::Create("nothing", options, false);
    Finish(missing);
    EXPECT_EQ(missing->error(), "Could not load asset bundle from file: " + options.GetAssetBundlePath("nothing"));
    // A progress of -1 marks a failed fetch, as opposed to 1 for a finished one.
    EXPECT_FLOAT_EQ(missing->progress(), -1.0f);
    EXPECT_FALSE(missing->assetBundle());
    engine::Debug::SetPrintEnabled(true);

    // An empty bundle name and an empty folder are refused by an exception from Create, not
    // through error().
    EXPECT_THROW(StreamingAssetsAdaptor::Create("", options, false), VumoCore::ArgumentNullException);
    EXPECT_THROW(StreamingAssetsAdaptor::Create("a", {""}, false), VumoCore::ArgumentNullException);
}

TEST_F(OnDeviceAdaptorTest, StorePacksComeFromTheStoreAndCountAsOnTheDeviceOnceThere) {
    // The desktop store looks for a pack in AssetPacks under the pack's name, with the bundle file
    // inside, hence a/a. The copy must be in place before the first Create.
    std::filesystem::create_directories(package / "AssetPacks" / "a");
    std::filesystem::copy_file(package / "StreamingAssets" / "a", package / "AssetPacks" / "a" / "a");

    auto first = PlayAssetDeliveryAdaptor::Create("a", false);
    EXPECT_FALSE(first->canSkipLowDiskSpaceCheck()) << "the pack is not on the device yet";
    Finish(first);
    ASSERT_EQ(first->error(), "");
    ASSERT_TRUE(first->assetBundle());
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    // The bundle is released before the second fetch, so that fetch does not start with it still
    // loaded.
    first->assetBundle()->Unload(false);

    // The first fetch has put the pack on the device, so the same name now skips the disk check.
    auto again = PlayAssetDeliveryAdaptor::Create("a", true);
    EXPECT_TRUE(again->canSkipLowDiskSpaceCheck()) << "already on the device";
    Finish(again);
    EXPECT_EQ(again->error(), "");
    EXPECT_FALSE(again->assetBundle()) << "download-only loads nothing";

    engine::Debug::SetPrintEnabled(false);
    // No pack folder zzz was made, so the store itself reports the failure and the adaptor passes
    // its code on as the error text.
    auto missing = PlayAssetDeliveryAdaptor::Create("zzz", false);
    Finish(missing);
    EXPECT_EQ(missing->error(), "BundleUnavailable");
    EXPECT_FLOAT_EQ(missing->progress(), -1.0f);
    // The log is still counted although printing is off.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Couldn't load bundle zzz : BundleUnavailable"), 1);
    // Unlike the streaming channel, an empty name gives an adaptor that has already failed instead
    // of an exception.
    auto unnamed = PlayAssetDeliveryAdaptor::Create("", false);
    EXPECT_TRUE(unnamed->isDone());
    EXPECT_EQ(unnamed->error(), "[PlayAssetDelivery] Missing asset bundle name");
    engine::Debug::SetPrintEnabled(true);
}

TEST_F(OnDeviceAdaptorTest, AStoreThatGivesNoRequestIsAFailure) {
    auto store = std::make_shared<ScriptedStore>();
    store->giveRequests = false;
    // The scripted store has to replace the desktop one before Create, which asks for the bundle
    // at once.
    platform::PlayAssetDelivery::SetImplementation(store);
    engine::Debug::SetPrintEnabled(false);
    auto adaptor = PlayAssetDeliveryAdaptor::Create("a", false);
    engine::Debug::SetPrintEnabled(true);
    // The refusal is met inside Create, so no frame has to run before the adaptor is done.
    ASSERT_TRUE(adaptor->isDone());
    EXPECT_EQ(adaptor->error(), "[PlayAssetDelivery] Could not request asset pack a");
    EXPECT_FLOAT_EQ(adaptor->progress(), -1.0f);
    EXPECT_FALSE(adaptor->assetBundle());
}

TEST_F(OnDeviceAdaptorTest, DisposingARunningStoreFetchCancelsItsRequest) {
    auto store = std::make_shared<ScriptedStore>();
    platform::PlayAssetDelivery::SetImplementation(store);
    auto adaptor = PlayAssetDeliveryAdaptor::Create("a", false);
    Frames(2);
    store->bundleRequest->SetProgress(0.4f);
    // The frame lets the adaptor pick up the progress just set on the request.
    Frames(1);
    EXPECT_FLOAT_EQ(adaptor->progress(), 0.4f);
    // Disposing while the request is still running must cancel it exactly once and end the wait.
    adaptor->Dispose();
    EXPECT_EQ(store->cancels, 1);
    EXPECT_FALSE(adaptor->keepWaiting());
    // The store may still finish a request after it was cancelled; the two frames give a late
    // answer the chance to reach the adaptor.
    store->bundleRequest->Finish(platform::AssetDeliveryErrorCode::NoError);
    Frames(2);
    EXPECT_EQ(adaptor->error(), "") << "a disposed adaptor stays quiet";
}

TEST_F(OnDeviceAdaptorTest, OnDemandResourcesAreNotOnThisPlatform) {
    auto adaptor = OnDemandResourcesAdaptor::Create("a", false, nullptr);
    // An unsupported platform gives a finished, failed adaptor, so callers handle it like a failed
    // fetch. It skips the disk check.
    ASSERT_TRUE(adaptor->isDone());
    EXPECT_EQ(adaptor->error(), "OnDemandResources is not available on the current platform: LinuxPlayer");
    EXPECT_FLOAT_EQ(adaptor->progress(), -1.0f);
    EXPECT_TRUE(adaptor->canSkipLowDiskSpaceCheck());
    adaptor->Dispose();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "OnDemandResourcesAdaptor.Dispose()"), 1);
    // The name is checked before the platform: an empty one throws even here, where a valid one
    // only yields a failed adaptor.
    EXPECT_THROW(OnDemandResourcesAdaptor::Create("", false, nullptr), VumoCore::ArgumentNullException);
}

} // namespace
