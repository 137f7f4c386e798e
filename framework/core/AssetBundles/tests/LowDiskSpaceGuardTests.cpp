// The low-disk guard around a scripted fetch: when the hook is asked, what cancelling does, and
// that cancelling is final.
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

using namespace VumoCore::AssetBundles;

namespace {

// Puts a hand-driven fetch behind the low-disk guard and checks what the guard reports while the
// fetch and the disk state change under it. Tests steer the fetch through its plain fields, and
// the disk through the fixture's low flag, which the installed hook reads at each call. Polling
// keepWaiting is what makes the guard ask the hook, so a changed flag shows only after the next
// poll.
struct ScriptedFetch : IAssetBundleAdaptor {
    bool waiting = true;
    bool needsNoSpace = false;
    std::string failure;
    int disposed = 0;
    engine::Ref<engine::AssetBundle> assetBundle() const override { return {}; }
    AssetBundleAdaptorType adaptorType() const override { return AssetBundleAdaptorType::HostedAssetBundle; }
    std::string assetBundleName() const override { return "x"; }
    std::string error() const override { return failure; }
    bool keepWaiting() const override { return waiting; }
    float progress() const override { return 0.5f; }
    bool canSkipLowDiskSpaceCheck() const override { return needsNoSpace; }
    void Dispose() override { ++disposed; }
};

class LowDiskSpaceGuardTest : public pipkin::testing::FrameworkFixture {
protected:
    int asked = 0;
    bool low = false;
    void InstallHook() {
        // The hook is one static slot, not a guard's own member. It captures this fixture, so it
        // may be called only while the fixture lives.
        LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = [this] {
            ++asked;
            return low;
        };
    }
};

TEST_F(LowDiskSpaceGuardTest, ALowDiskEndsAFetchThatNeedsSpaceForGood) {
    InstallHook();
    auto fetch = std::make_shared<ScriptedFetch>();
    LowDiskSpaceAssetBundleAdaptor guard(fetch);
    EXPECT_TRUE(guard.keepWaiting());
    EXPECT_EQ(asked, 1);
    low = true;
    EXPECT_FALSE(guard.keepWaiting());
    EXPECT_TRUE(guard.isCancelled());
    EXPECT_EQ(guard.error(), LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError);
    // Both grounds for cancelling are withdrawn, yet the guard must stay cancelled and keep its
    // error.
    low = false;
    fetch->waiting = false;
    EXPECT_TRUE(guard.isDone());
    EXPECT_EQ(guard.error(), "VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor.LowDiskSpaceError")
        << "the low-disk text stays after the fetch finished";
    EXPECT_EQ(guard.adaptorType(), AssetBundleAdaptorType::HostedAssetBundle);
    EXPECT_FLOAT_EQ(guard.progress(), 0.5f);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "VumoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> Cancel"), 1);
    guard.Dispose();
    // The count covers the cancel as well as this call: the fetch is disposed once in total.
    EXPECT_EQ(fetch->disposed, 1);
    EXPECT_FALSE(guard.keepWaiting());
}

TEST_F(LowDiskSpaceGuardTest, FetchesThatNeedNoSpaceOrHaveNoHookAreNeverCancelled) {
    InstallHook();
    low = true;
    auto cached = std::make_shared<ScriptedFetch>();
    // low is already true, so this flag alone keeps the fetch from being cancelled.
    cached->needsNoSpace = true;
    LowDiskSpaceAssetBundleAdaptor guardCached(cached);
    EXPECT_TRUE(guardCached.keepWaiting());
    EXPECT_EQ(asked, 0) << "a cached bundle never asks the hook";

    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = nullptr;
    auto fetch = std::make_shared<ScriptedFetch>();
    LowDiskSpaceAssetBundleAdaptor unhooked(fetch);
    EXPECT_TRUE(unhooked.keepWaiting());
    // With no cancel, the fetch's own error passes through unchanged.
    fetch->failure = "[HAB] boom";
    fetch->waiting = false;
    EXPECT_EQ(unhooked.error(), "[HAB] boom");

    // A null fetch is accepted with a warning and counts as finished at once, without an error.
    LowDiskSpaceAssetBundleAdaptor empty(nullptr);
    EXPECT_FALSE(empty.keepWaiting());
    EXPECT_EQ(empty.error(), "");
    EXPECT_EQ(empty.adaptorType(), AssetBundleAdaptorType::Unknown);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "adaptor instance passed to constructor is null."), 1);
}

} // namespace
