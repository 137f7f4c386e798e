// Disk space, external storage and permissions over scripted plug-ins: the low-space rule, the
// neutral answers of failing plug-ins, and permission answers that always arrive, once, on the
// main thread.
#include "framework/core/Utils/Disk/AndroidDiskUtil.h"
#include "framework/core/Utils/Disk/AndroidExternalStorageUtil.h"
#include "framework/core/Utils/Disk/DeviceStorageUtil.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/core/Utils/Permissions/PermissionListenerProxy.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "platform/DiskUtil.h"
#include "platform/ExternalStorageUtil.h"
#include "platform/PermissionStatus.h"
#include "platform/PluginException.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

using namespace VumoUtils;

namespace {

// Puts scripted plug-ins in place of the device's and drives the utilities through them, so a test
// chooses each number, answer or failure. The disk tests change fields of a shared ScriptedDisk
// between calls. The permission tests keep the listeners handed to the plug-in and answer them
// from another thread, then run a frame so that waiting answers reach the main thread. Log lines
// are part of the expected behaviour and are counted by type and text.
constexpr std::int64_t MiB = 1024 * 1024;
// Equals the value AndroidDiskUtil answers for a failed query, so the failure tests compare
// against it.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Ignores the storage flag, so internal and external storage report the same numbers. The two
// failures are separate because the low-space rule reads free space and total in separate queries,
// and one may fail while the other answers.
struct ScriptedDisk : platform::vumoutils::IDiskUtil {
    std::int64_t available = 0, total = 0;
    bool failAvailable = false, failTotal = false;
    std::int64_t _GetAvailableBytes(bool) override {
        if (failAvailable) throw platform::PluginException("disk gone");
        return available;
    }
    std::int64_t _GetTotalBytes(bool) override {
        if (failTotal) throw platform::PluginException("disk gone");
        return total;
    }
};

class AndroidDiskUtilTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        disk = std::make_shared<ScriptedDisk>();
        platform::vumoutils::DiskUtil::SetImplementation(disk);
    }
    // Shared with the installed plug-in, so a field changed here shows in the next query without
    // installing anything again.
    std::shared_ptr<ScriptedDisk> disk;
};

// With 200 MiB installed as threshold, 300 - 100 = 200 is low because equality counts, while 300 -
// 99 = 201 is not. Without one, the limit is a tenth of the total: 64000000000 / 10 = 6400000000,
// so a single byte more is enough. A failed free-space query answers kMax, which stays above the
// threshold; a failed total gives threshold 0, and 100 MiB is above that. The last case would
// overflow if the total were multiplied before dividing.
TEST_F(AndroidDiskUtilTest, LowSpaceRule) {
    struct Case {
        const char* what;
        std::int64_t available, total, requested;
        // When false, the stored function is empty and the tenth-of-total rule applies.
        bool withThreshold; // 200 MiB installed
        bool failAvailable, failTotal;
        bool low;
    } cases[] = {
        {"300 left, 100 wanted, 200 threshold", 300 * MiB, 0, 100 * MiB, true, false, false, true},
        {"300 left, 99 wanted", 300 * MiB, 0, 99 * MiB, true, false, false, false},
        {"a tenth of 64 GB left", 6400000000, 64000000000, 0, false, false, false, true},
        {"just over a tenth", 6400000001, 64000000000, 0, false, false, false, false},
        {"failing plug-in with threshold", 0, 0, 0, true, true, true, false},
        {"failing total without threshold", 100 * MiB, 0, 0, false, false, true, false},
        {"huge total without threshold", kMax - 1, kMax - 1, 0, false, false, false, false},
    };
    engine::Debug::SetPrintEnabled(false);
    for (const Case& c : cases) {
        disk->available = c.available;
        disk->total = c.total;
        disk->failAvailable = c.failAvailable;
        disk->failTotal = c.failTotal;
        // The stored function outlives a loop pass. Left in place, the 200 MiB of the second case
        // would decide the third, where 6400000000 bytes would then not be low.
        AndroidDiskUtil::LowDiskSpaceThresholdFunc() = nullptr;
        // Installed through one class and used through the other, which works only while both
        // return the same stored function.
        if (c.withThreshold) DeviceStorageUtil::LowDiskSpaceThresholdFunc() = [](bool) { return 200 * MiB; };
        EXPECT_EQ(AndroidDiskUtil::IsAvailableDiskSpaceLow(c.requested, false), c.low) << c.what;
    }
    engine::Debug::SetPrintEnabled(true);
    DeviceStorageUtil::LowDiskSpaceThresholdFunc() = [](bool) { return std::int64_t(7); };
    EXPECT_EQ(AndroidDiskUtil::LowDiskSpaceThresholdFunc()(true), 7) << "one stored function for both faces";
}

TEST_F(AndroidDiskUtilTest, FailingQueriesAnswerNeutralValuesAndLogTheReason) {
    disk->failAvailable = disk->failTotal = true;
    engine::Debug::SetPrintEnabled(false);
    EXPECT_EQ(AndroidDiskUtil::AvailableBytes(true), kMax);
    EXPECT_EQ(AndroidDiskUtil::TotalBytes(false), kMax);
    EXPECT_EQ(AndroidDiskUtil::LowDiskSpaceThreshold(false), 0)
        << "an unknown total gives no threshold, and no overflow";
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Failed to get disk space availableBytes. Reason: disk gone"), 1);
    // Two lines, since LowDiskSpaceThreshold asks for the total itself and fails again after the
    // direct TotalBytes call. They are counted although printing was off when they were logged.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Failed to get disk space totalBytes. Reason: disk gone"), 2);

    struct BrokenStorage : platform::vumoutils::IExternalStorageUtil {
        bool _IsExternalStorageReadAndWritable() override { throw platform::PluginException("no card"); }
        std::string _GetExternalPublicDirectory() override { throw platform::PluginException("no card"); }
    };
    platform::vumoutils::ExternalStorageUtil::SetImplementation(std::make_shared<BrokenStorage>());
    engine::Debug::SetPrintEnabled(false);
    EXPECT_FALSE(AndroidExternalStorageUtil::IsExternalStorageMounted());
    EXPECT_EQ(AndroidExternalStorageUtil::GetExternalPublicDirectory(), "");
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Failed to get external storage file path. Reason: no card"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "External storage file path is []"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Is external storage mounted? [False]"), 1);

    // With no implementation installed, the desktop one is expected to answer, and it reports the
    // storage as mounted.
    platform::vumoutils::ExternalStorageUtil::SetImplementation(nullptr);
    EXPECT_TRUE(AndroidExternalStorageUtil::IsExternalStorageMounted()) << "the desktop folder";
}

// A permission plug-in that answers when told, on a thread of its own.
struct ScriptedDiskPermissions : platform::vumoutils::IPermissionStatus {
    // In order of request, and kept after an answer, so a test can answer late, out of order or
    // twice.
    std::vector<std::shared_ptr<platform::vumoutils::IPermissionListener>> listeners;
    bool fail = false;
    bool _IsPermissionGranted(platform::Activity*, const std::string&) override {
        if (fail) throw platform::PluginException("bridge down");
        return true;
    }
    bool _HasAskedForPermission(platform::Activity*, const std::string&) override {
        if (fail) throw platform::PluginException("bridge down");
        return false;
    }
    void _AskForPermission(platform::Activity*, const std::string&,
                           std::shared_ptr<platform::vumoutils::IPermissionListener> listener) override {
        // Thrown before the listener is stored, so a failed request leaves nothing that could
        // answer later.
        if (fail) throw platform::PluginException("bridge down");
        listeners.push_back(listener);
    }
    void AnswerFromAnotherThread(size_t index, bool granted) {
        // Joining before returning means Invoke has finished when the test goes on, so the order
        // of answers is fixed and the captured references stay valid.
        std::thread([&, index, granted] { listeners[index]->Invoke(granted); }).join();
    }
};

class AndroidPermissionUtilTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        plugin = std::make_shared<ScriptedDiskPermissions>();
        platform::vumoutils::PermissionStatus::SetImplementation(plugin);
    }
    std::shared_ptr<ScriptedDiskPermissions> plugin;
    const std::string kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
};

// Three answers are given and one is heard. The first belongs to a request that the second one
// replaced, and the last repeats an answer already given.
TEST_F(AndroidPermissionUtilTest, OnlyTheLatestRequestHearsBackOnceOnTheMainThread) {
    std::vector<std::string> heard;
    // Starts as the id of no thread, so the comparison at the end fails if the callback never ran.
    std::thread::id heardOn;
    AndroidPermissionUtil::AskForPermission("android.permission.READ_EXTERNAL_STORAGE",
                                            [&](bool g) { heard.push_back(g ? "first:yes" : "first:no"); });
    AndroidPermissionUtil::AskForPermission(kWrite, [&](bool g) {
        heard.push_back(g ? "second:yes" : "second:no");
        heardOn = std::this_thread::get_id();
    });
    // Both requests reach the plug-in; replacing the first only silences its callback. Stopping
    // here on a mismatch also protects the indexing below.
    ASSERT_EQ(plugin->listeners.size(), 2u);
    plugin->AnswerFromAnotherThread(0, true);
    plugin->AnswerFromAnotherThread(1, true);
    plugin->AnswerFromAnotherThread(1, false);
    EXPECT_TRUE(heard.empty()) << "answers wait for the main thread";
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"second:yes"});
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    EXPECT_FALSE(AndroidPermissionUtil::CurrentListener()) << "no live request after the answer";
}

TEST_F(AndroidPermissionUtilTest, AFailingPluginAnswersFalse) {
    plugin->fail = true;
    // A list rather than a single flag, so that no answer, one refusal and a repeated refusal can
    // be told apart.
    std::vector<bool> heard;
    engine::Debug::SetPrintEnabled(false);
    EXPECT_FALSE(AndroidPermissionUtil::IsPermissionGranted(kWrite));
    EXPECT_FALSE(AndroidPermissionUtil::HasAskedForPermission(kWrite));
    AndroidPermissionUtil::AskForPermission(kWrite, [&](bool g) { heard.push_back(g); });
    engine::Debug::SetPrintEnabled(true);
    EXPECT_TRUE(heard.empty()) << "not on the caller's stack";
    Frames(1);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "a request that could not be made is refused, not left unanswered";
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, "Failed to check ask for " + kWrite + " permission. Reason: bridge down"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error,
                        "Failed to check if " + kWrite + " permission is granted. Reason: bridge down"),
              1);
    // The ordinary line follows the error line and shows the neutral answer, as with the storage
    // queries.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Is [" + kWrite + "] granted? [False]"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Has [" + kWrite + "] asked? [False]"), 1);
}

TEST_F(AndroidPermissionUtilTest, TheDesktopPluginGrantsOnALaterFrame) {
    platform::vumoutils::PermissionStatus::SetImplementation(nullptr);
    std::vector<bool> heard;
    AndroidPermissionUtil::AskForPermission(kWrite, [&](bool g) { heard.push_back(g); });
    // Even an immediate grant must not run the callback inside AskForPermission, so callers see
    // the same order as with a device that answers later.
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(AndroidPermissionUtil::HasAskedForPermission(kWrite));
    EXPECT_TRUE(AndroidPermissionUtil::IsPermissionGranted(kWrite));
}

} // namespace
