// The desktop stand-ins of the device's plug-ins: disk figures from the file system, the
// external-storage folder, permissions answered on a later frame through the main-thread
// dispatcher, and asset packs served from the package folder, never marked whole when the disk
// could not take them.
#include "platform/Activity.h"
#include "platform/Connectivity.h"
#include "platform/DiskUtil.h"
#include "platform/ExternalStorageUtil.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/PermissionStatus.h"
#include "platform/PlayAssetDelivery.h"
#include "platform/PluginException.h"

#include "engine/core/TextAsset.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <thread>

using namespace platform;
using namespace platform::vumoutils;

namespace {

class PlatformTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture comes up first and goes down last, so its environment surrounds the
        // package folder.
        EngineFixture::SetUp();
        package = std::make_unique<engine::testing::TempDir>("pipkin-package");
        packageEnv = std::make_unique<engine::testing::ScopedEnv>("PIPKIN_PACKAGE_DIR", package->path().string());
    }
    void TearDown() override {
        // The variable is restored before the folder is deleted, so it does not name a folder that
        // is gone.
        packageEnv.reset();
        package.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<engine::testing::TempDir> package;
    std::unique_ptr<engine::testing::ScopedEnv> packageEnv;
};

TEST_F(PlatformTest, DiskFiguresComeFromTheFileSystem) {
    // Both values of the flag must give plausible figures. The test can rely on relations alone,
    // since the real numbers differ from machine to machine.
    for (bool external : {false, true}) {
        std::int64_t total = DiskUtil::_GetTotalBytes(external);
        std::int64_t available = DiskUtil::_GetAvailableBytes(external);
        EXPECT_GT(total, 0);
        EXPECT_GE(available, 0);
        EXPECT_LE(available, total);
    }
    EXPECT_TRUE(ExternalStorageUtil::_IsExternalStorageReadAndWritable());
    EXPECT_EQ(ExternalStorageUtil::_GetExternalPublicDirectory(), engine::Paths::externalStoragePath().string());
}

// Keeps the answers in order and the thread of the latest one, so a test can tell a missing answer
// from a repeated one and see where it was delivered.
struct Listener : IPermissionListener {
    std::vector<bool> answers;
    std::thread::id thread;
    void Invoke(bool granted) override {
        answers.push_back(granted);
        thread = std::this_thread::get_id();
    }
};

TEST_F(PlatformTest, PermissionAnswerComesOnALaterFrameOnTheMainThread) {
    auto activity = Activity::currentActivity();
    const std::string permission = "android.permission.WRITE_EXTERNAL_STORAGE";
    EXPECT_TRUE(PermissionStatus::_IsPermissionGranted(activity.get(), permission));
    EXPECT_FALSE(PermissionStatus::_HasAskedForPermission(activity.get(), permission));
    auto listener = std::make_shared<Listener>();
    PermissionStatus::_AskForPermission(activity.get(), permission, listener);
    // No frame has run since the request, so an entry here would mean that the listener was called
    // from inside _AskForPermission.
    EXPECT_TRUE(listener->answers.empty()) << "never on the caller's stack";
    Frames(1);
    // Comparing the whole vector checks the number of answers as well as the value: a second
    // answer would fail here too.
    EXPECT_EQ(listener->answers, std::vector<bool>{true});
    EXPECT_EQ(listener->thread, std::this_thread::get_id());
    EXPECT_TRUE(PermissionStatus::_HasAskedForPermission(activity.get(), permission));
    EXPECT_THROW(PermissionStatus::_IsPermissionGranted(nullptr, permission), PluginException);
}

TEST_F(PlatformTest, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    MainThreadDispatcher::Install();
    std::thread::id ranOn;
    // The join ensures that Post has returned before the checks and that the two threads do not
    // touch ranOn at once. The posted work holds ranOn by reference, so it has to run before this
    // test returns.
    std::thread([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default-constructed id stands for no thread, so equality here means that the posted work
    // has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(MainThreadDispatcher::IsMainThread());
}

TEST_F(PlatformTest, AssetPacksAreRetrievedFromThePackageFolder) {
    engine::BundleWriter w;
    // 5 << 20 is 5 * 1,048,576 = 5,242,880 bytes, large enough for the retrieval to be seen half
    // done after one frame.
    ASSERT_TRUE(w.Add("Assets/Pack/Hello.txt", "text", std::string(5 << 20, 'h')));
    // The pack's folder and the bundle inside it share one name; the bundle is later requested by
    // that name alone.
    ASSERT_TRUE(w.WriteTo(package->path() / "AssetPacks" / "extras" / "extras"));

    EXPECT_FALSE(PlayAssetDelivery::IsDownloaded("extras"));
    auto pack = PlayAssetDelivery::RetrieveAssetPackAsync("extras");
    ASSERT_TRUE(pack);
    Frames(1);
    EXPECT_FALSE(pack->IsDone()) << "5 MiB take more than one frame";
    // Progress above zero while the request is unfinished shows that the first frame did part of
    // the work.
    EXPECT_GT(pack->DownloadProgress(), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return pack->IsDone(); }));
    EXPECT_EQ(pack->Error(), AssetDeliveryErrorCode::NoError);
    EXPECT_TRUE(PlayAssetDelivery::IsDownloaded("extras"));

    auto bundle = PlayAssetDelivery::RetrieveAssetBundleAsync("extras");
    ASSERT_TRUE(FramesUntil([&] { return bundle->IsDone(); }));
    ASSERT_EQ(bundle->Error(), AssetDeliveryErrorCode::NoError);
    ASSERT_TRUE(bundle->AssetBundle());
    EXPECT_TRUE(bundle->AssetBundle()->LoadAsset<engine::TextAsset>("Hello"));

    // An absent pack still yields a request, which ends with an error on a later frame. A name
    // that would climb out of the folder yields a null request instead, so callers have to check
    // the pointer first.
    auto missing = PlayAssetDelivery::RetrieveAssetPackAsync("nothing");
    ASSERT_TRUE(FramesUntil([&] { return missing->IsDone(); }));
    EXPECT_EQ(ToString(missing->Error()), "BundleUnavailable");
    EXPECT_FALSE(PlayAssetDelivery::RetrieveAssetPackAsync("../escape")) << "no request at all";
}

TEST_F(PlatformTest, CancellingAPackLeavesNothingOnTheDevice) {
    engine::BundleWriter w;
    // 12 MiB keeps the retrieval running past the two frames below; a smaller pack might finish
    // first and leave nothing to cancel.
    ASSERT_TRUE(w.Add("Assets/Pack/Big.txt", "text", std::string(12 << 20, 'b')));
    ASSERT_TRUE(w.WriteTo(package->path() / "AssetPacks" / "big" / "big"));
    auto pack = PlayAssetDelivery::RetrieveAssetPackAsync("big");
    Frames(2);
    ASSERT_FALSE(pack->IsDone());
    PlayAssetDelivery::AttemptCancel(*pack);
    // The cancellation is given one frame to take effect before the result is read.
    Frames(1);
    ASSERT_TRUE(pack->IsDone());
    EXPECT_EQ(pack->Error(), AssetDeliveryErrorCode::Canceled);
    EXPECT_FALSE(PlayAssetDelivery::IsDownloaded("big"));
    // Looks at the disk as well as at IsDownloaded, because leftovers of a partial copy could sit
    // there without being reported as a pack.
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::persistentDataPath() / "AssetPacks" / "big"));
}

TEST_F(PlatformTest, NetworkStateFollowsTheVariableUntilATestSwitchesIt) {
    using engine::NetworkReachability;
    Connectivity::Install();
    struct Case {
        const char* value;
        NetworkReachability expected;
    };
    for (const Case& c : {Case{"none", NetworkReachability::NotReachable},
                          Case{"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                          Case{"", NetworkReachability::ReachableViaLocalAreaNetwork}}) {
        // Lives for one turn of the loop. Install is not repeated between turns, so the changed
        // variable has to be noticed when reachability is asked for.
        engine::testing::ScopedEnv env("PIPKIN_NETWORK", c.value);
        EXPECT_EQ(engine::Application::internetReachability(), c.expected) << c.value;
    }
    auto fixed = std::make_shared<FixedConnectivity>(NetworkReachability::NotReachable);
    Connectivity::SetImplementation(fixed);
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    // The test keeps its own pointer to the installed object, so a change made through it must
    // show up without installing it again.
    fixed->Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Takes the fixed state out again so that it does not carry over into later tests.
    Connectivity::SetImplementation(nullptr);
}

// While it lives, this process cannot make a file longer than `bytes` (a disk that fills up).
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, as the code under test needs.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        // Lowers the soft limit and leaves the hard one alone: an unprivileged process may raise
        // its soft limit back up to the hard limit, but cannot raise a lowered hard limit.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit returns before the signal's default action does, so no write in between can
    // end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit saved{};
};

TEST_F(PlatformTest, APackThatCannotBeWrittenWholeIsNeverMarkedComplete) {
    // Small files: a buffered copy would only find out when it closes them.
    const auto store = package->path() / "AssetPacks" / "small";
    // With the limit of 500 bytes, this file of 900 cannot be copied whole while the one of 300
    // can. One good file must not make the pack count as complete.
    engine::testing::WriteFile(store / "small", std::string(900, 's'));
    engine::testing::WriteFile(store / "more" / "notes.txt", std::string(300, 'n'));
    std::shared_ptr<PlayAssetPackRequest> pack;
    {
        // The limit holds for the whole process, so the source files are written before it starts
        // and the block ends it before the checks and the second attempt.
        FileSizeLimit full(500);
        pack = PlayAssetDelivery::RetrieveAssetPackAsync("small");
        ASSERT_TRUE(FramesUntil([&] { return pack->IsDone(); }));
    }
    EXPECT_EQ(pack->Error(), AssetDeliveryErrorCode::InsufficientStorage);
    EXPECT_FALSE(PlayAssetDelivery::IsDownloaded("small"));
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::persistentDataPath() / "AssetPacks" / "small"));

    // With room again the same pack arrives whole.
    auto again = PlayAssetDelivery::RetrieveAssetPackAsync("small");
    // The second request starts after a failed one for the same name, so it also shows that the
    // failure does not block a retry.
    ASSERT_TRUE(FramesUntil([&] { return again->IsDone(); }));
    EXPECT_EQ(again->Error(), AssetDeliveryErrorCode::NoError);
    // Compares the content, since a file cut off at 500 bytes would exist too.
    EXPECT_EQ(engine::testing::ReadFile(engine::Paths::persistentDataPath() / "AssetPacks" / "small" / "small"),
              std::string(900, 's'));
}

} // namespace
