// The content downloader's queue and item states over scripted downloadables: one download at a
// time, requests refused in the wrong state, network and disk checks, lost connections requeued
// at the front, running out of disk, other failures, refresh, removal after its delay, and the
// refresh of all items. The operations finish when the test says; the network comes from the
// platform's switchable stand-in.
#include "HostingTestSupport.h"

#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/DownloaderAdaptor.h"

#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"

#include "engine/core/Application.h"
#include "platform/Connectivity.h"

#include <gtest/gtest.h>

using namespace VumoContentDownloader;
using engine::NetworkReachability;

namespace {

// An operation that stays running until the test finishes it.
template <class Base>
class ScriptedOperation : public Base {
public:
    // Stays true until the test calls Finish or the downloader calls Dispose, so a test picks the
    // exact frame in which a wait can end.
    bool keepWaiting() const override { return !m_Done; }
    bool IsDisposed() const override { return m_Disposed; }
    // Disposing also marks the operation done, so anything still waiting on it stops. m_Disposed
    // is kept apart so that a test can tell a cancelled operation from one that ran to its end.
    void Dispose() override {
        m_Disposed = true;
        m_Done = true;
    }
    void Finish() { m_Done = true; }
    bool m_Done = false, m_Disposed = false;
};

class RefreshOp : public ScriptedOperation<IRefreshOperation> {
public:
    bool IsRemovable() const override { return removable; }
    bool IsDownloaded() const override { return downloaded; }
    bool removable = false, downloaded = false;
};

// The outcome is worked out from two fields: done without an error means downloaded. Finish alone
// is therefore a success, and Fail is a finish with a reason attached.
class DownloadOp : public ScriptedOperation<IDownloadOperation> {
public:
    float Progress() const override { return progress; }
    DownloadError GetDownloadError() const override { return error; }
    bool IsDownloaded() const override { return m_Done && error == DownloadError::None; }
    // Adds to the caller's dictionary and hands the same one back; emplace leaves an "Error" entry
    // that is already there untouched.
    ErrorInfo& GetErrorInfoDictionary(ErrorInfo& info) const override {
        info.emplace("Error", ToString(error));
        return info;
    }
    // The error is stored before the operation is marked done, so it is never seen as finished
    // without an error, which IsDownloaded would report as a success.
    void Fail(DownloadError e) {
        error = e;
        Finish();
    }
    float progress = 0;
    DownloadError error = DownloadError::None;
};

class RemoveOp : public ScriptedOperation<IRemoveOperation> {};

// Keeps every operation it hands out, in order of creation. Tests count them to see what the
// downloader really started and drive the newest one. The shared pointers also keep an operation
// alive for checks after the downloader has let go of it.
class FakeDownloadable : public IDownloadable {
public:
    explicit FakeDownloadable(std::string id) : m_Id(std::move(id)) {}
    std::string Identifier() const override { return m_Id; }
    // A flag and not a count: however often Retain was called, one Release clears it.
    void Retain() override { held = true; }
    void Release() override { held = false; }
    // The flags are copied when the operation is created, so onDevice and removable must be set
    // before the refresh is asked for. Later changes have to be made on the operation itself.
    std::shared_ptr<IRefreshOperation> CreateRefreshOperation(const engine::Ref<engine::Component>&) override {
        refreshes.push_back(std::make_shared<RefreshOp>());
        refreshes.back()->downloaded = onDevice;
        refreshes.back()->removable = removable;
        return refreshes.back();
    }
    std::shared_ptr<IDownloadOperation> CreateDownloadOperation(const engine::Ref<engine::Component>&) override {
        downloads.push_back(std::make_shared<DownloadOp>());
        return downloads.back();
    }
    std::shared_ptr<IRemoveOperation> CreateRemoveOperation(const engine::Ref<engine::Component>&) override {
        removals.push_back(std::make_shared<RemoveOp>());
        return removals.back();
    }
    int GetDownloadSize() const override { return 1; }

    std::string m_Id;
    // Finishing a download does not set onDevice. A test that refreshes after a download has to
    // say itself that the content is there.
    bool held = false, onDevice = false, removable = true;
    std::vector<std::shared_ptr<RefreshOp>> refreshes;
    std::vector<std::shared_ptr<DownloadOp>> downloads;
    std::vector<std::shared_ptr<RemoveOp>> removals;
};

// Answers at once from the engine's network state; counts the checks it was asked for.
class FakeAdaptor : public IDownloaderAdaptor {
public:
    // Done from the start, with an answer fixed at construction; a change of network shows up only
    // in the next check.
    class Check : public IDownloadReachabilityOperation {
    public:
        explicit Check(bool reachable) : m_Reachable(reachable) {}
        bool keepWaiting() const override { return false; }
        bool IsDownloadReachable() const override { return m_Reachable; }
        void Dispose() override {}
        bool m_Reachable;
    };
    engine::Ref<engine::GameObject> DebugContext() override { return {}; }
    bool DownloadViaWiFiOnly() override { return wifiOnly; }
    // Reads the reachability at the moment of the call. The counter lets a test measure how often
    // the waiting loop asks.
    std::shared_ptr<IDownloadReachabilityOperation> CreateDownloadReachabilityYieldInstruction(
        const engine::Ref<engine::Component>&) override {
        ++checks;
        return std::make_shared<Check>(Internal::DownloaderAdaptor::IsNetworkReachable());
    }
    bool wifiOnly = false;
    int checks = 0;
};

class DownloaderTest : public hosting_test::HostingFixture {
protected:
    // The downloader and its adaptor are static, so state left by an earlier test is reset first.
    // The fake adaptor and network are put in place before the downloader is obtained and its
    // first frame runs, so that its loop starts against them.
    void SetUp() override {
        HostingFixture::SetUp();
        Internal::DownloaderAdaptor::ResetForTesting();
        Downloader::ResetForTesting();
        adaptor = std::make_shared<FakeAdaptor>();
        // Hands out the fixture's own adaptor, so a test can change wifiOnly or read checks
        // through the member while the downloader uses the same object. The lambda captures the
        // fixture and must not be called after it is gone.
        Internal::DownloaderAdaptor::CreateAdaptorImpl() = [this] { return adaptor; };
        network = std::make_shared<platform::FixedConnectivity>();
        platform::Connectivity::SetImplementation(network);
        platform::Connectivity::Install();
        downloader = Downloader::Instance();
        Frames(1); // the download loop starts with the component
    }
    void TearDown() override {
        // The disk test leaves a lambda here that refers to a local of its body. It has to be
        // dropped before anything could call it in a later test.
        VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = nullptr;
        Internal::DownloaderAdaptor::ResetForTesting();
        Downloader::ResetForTesting();
        HostingFixture::TearDown();
    }
    // A registered item whose callbacks are logged as "<id> <State>" and "<id> error <Error>".
    std::shared_ptr<IDownloadItem> Item(const std::string& id) {
        auto d = std::make_shared<FakeDownloadable>(id);
        // Use each id once per test. A second call with the same id would replace the fake in this
        // map, while the downloader goes on using the item and downloadable it already has, and
        // the callbacks would be logged twice.
        fakes[id] = d;
        auto item = downloader->CreateDownloadItem(d);
        // The handler reads the state when it is called, so the log holds the states as a listener
        // sees them, in order. Nothing that happens during creation is logged.
        item->OnDownloadStateChange.Add(
            [this, id](IDownloadItem& i) { log.push_back(id + " " + ToString(i.State())); });
        item->OnError.Add([this, id](IDownloadItem& i) { log.push_back(id + " error " + ToString(i.Error())); });
        item->OnRefreshStateChange.Add([this, id](IDownloadItem&) { log.push_back(id + " refreshed"); });
        return item;
    }
    // Only for ids already passed to Item: for any other, operator[] inserts a null pointer, which
    // is then dereferenced.
    FakeDownloadable& Fake(const std::string& id) { return *fakes[id]; }
    // Null until the downloader has created a download operation, so tests run a few frames before
    // they use the result.
    std::shared_ptr<DownloadOp> LastDownload(const std::string& id) {
        auto& d = Fake(id).downloads;
        return d.empty() ? nullptr : d.back();
    }
    // Empties the log as it returns it, so each comparison covers just the events since the
    // previous one.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::shared_ptr<FakeAdaptor> adaptor;
    std::shared_ptr<platform::FixedConnectivity> network;
    engine::Ref<Downloader> downloader;
    std::map<std::string, std::shared_ptr<FakeDownloadable>> fakes;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(DownloaderTest, DownloadsRunOneAtATimeInTheOrderAsked) {
    auto a = Item("a"), b = Item("b");
    std::vector<std::string> events;
    downloader->OnDownloaderDownloadStart.Add(
        [&](IDownloadItem& i) { events.push_back("start " + i.Downloadable()->Identifier()); });
    downloader->OnDownloaderDownloadFinish.Add([&](IDownloadItem& i, bool ok) {
        events.push_back("finish " + i.Downloadable()->Identifier() + (ok ? " ok" : " failed"));
    });
    // A request only queues the item; the download operation is created by the loop in a later
    // frame. That is why "b Queued" comes before "a Downloading" in the expected log.
    a->RequestDownload("");
    b->RequestDownload("Parents Area");
    b->RequestDownload("Parents Area");
    EXPECT_EQ(downloader->QueuedItems().size(), 2u) << "asking twice queues once";
    Frames(3);
    EXPECT_EQ(a->State(), DownloadState::Downloading);
    EXPECT_EQ(b->State(), DownloadState::Queued);
    EXPECT_TRUE(Fake("b").downloads.empty()) << "the second waits for the first";
    // While an item downloads, its progress comes from the running operation; once complete it
    // reads 1 whatever the operation last said, here 0.5.
    LastDownload("a")->progress = 0.5f;
    EXPECT_FLOAT_EQ(a->DownloadProgress(), 0.5f);
    LastDownload("a")->Finish();
    Frames(3);
    EXPECT_EQ(a->State(), DownloadState::Complete);
    EXPECT_FLOAT_EQ(a->DownloadProgress(), 1.0f);
    EXPECT_TRUE(Fake("a").held) << "the downloadable holds what it downloaded";
    EXPECT_EQ(b->State(), DownloadState::Downloading);
    LastDownload("b")->Finish();
    Frames(3);
    EXPECT_EQ(TakeLog(), (Log{"a Queued", "b Queued", "a Downloading", "a Complete", "b Downloading", "b Complete"}));
    EXPECT_EQ(events, (Log{"start a", "finish a ok", "start b", "finish b ok"}));
    EXPECT_FLOAT_EQ(Item("c")->DownloadProgress(), 0.0f);
}

TEST_F(DownloaderTest, RequestsInTheWrongStateChangeNothing) {
    auto item = Item("a");
    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    item->RequestDownload("");
    EXPECT_EQ(item->State(), DownloadState::Queued);
    TakeLog();
    item->RequestDownload("");
    item->RequestRefresh();
    EXPECT_EQ(TakeLog(), Log{"a refreshed"}) << "Queued: no download, no refresh, one refresh callback";
    Frames(3);
    ASSERT_EQ(item->State(), DownloadState::Downloading);
    TakeLog();
    item->RequestDownload("");
    item->RequestRefresh();
    EXPECT_EQ(TakeLog(), Log{"a refreshed"});
    EXPECT_EQ(Fake("a").downloads.size(), 1u);
    // The refresh callback came without any refresh operation being created, so the refusal still
    // answers the caller but does no work.
    EXPECT_TRUE(Fake("a").refreshes.empty());
    LastDownload("a")->Finish();
    Frames(3);
    ASSERT_EQ(item->State(), DownloadState::Complete);
    TakeLog();
    item->RequestDownload("");
    item->CancelDownload(false);
    EXPECT_EQ(item->State(), DownloadState::Complete) << "a plain cancel leaves a complete item alone";
    EXPECT_TRUE(TakeLog().empty());
    item->RequestRefresh();
    EXPECT_EQ(item->State(), DownloadState::Refreshing);
    item->RequestDownload("");
    item->RemoveDownload(2);
    // Neither refused request leaves a trace, and "a refreshed" is also absent, because the
    // accepted refresh has not finished yet.
    EXPECT_EQ(TakeLog(), Log{"a Refreshing"});
    // The operation was created with downloaded false, as the fake's onDevice was never set. It is
    // changed here so that the refresh finds the content and the item returns to Complete.
    Fake("a").refreshes.back()->downloaded = true;
    Fake("a").refreshes.back()->Finish();
    Frames(2);
    EXPECT_EQ(item->State(), DownloadState::Complete);
    item->RemoveDownload(2);
    ASSERT_EQ(item->State(), DownloadState::Removal);
    TakeLog();
    item->RequestDownload("");
    item->RemoveDownload(2);
    EXPECT_TRUE(TakeLog().empty());
    // Items are unique by identifier: a second downloadable with the id "a" gets the existing item
    // back.
    EXPECT_EQ(downloader->CreateDownloadItem(std::make_shared<FakeDownloadable>("a")), item);
    EXPECT_EQ(item->Downloadable().get(), fakes["a"].get()) << "the first downloadable stays";
}

TEST_F(DownloaderTest, DiskAndNetworkAreCheckedWhenADownloadIsAsked) {
    struct Case {
        NetworkReachability network;
        bool wifiOnly, lowDisk;
        DownloadError error;
    };
    // With wifiOnly set, the error is NoWifi both without any network and on carrier data, which
    // counts as no connection under that setting. NoInternet is left for the case where carrier
    // data would have been accepted. The first row has a good network, so the full disk alone
    // refuses it.
    const Case cases[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, true, DownloadError::InsufficientDiskSpace},
        {NetworkReachability::NotReachable, false, false, DownloadError::NoInternet},
        {NetworkReachability::NotReachable, true, false, DownloadError::NoWifi},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, false, DownloadError::NoWifi},
        {NetworkReachability::ReachableViaCarrierDataNetwork, false, false, DownloadError::None},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each row gets a new item because an error stays on its item until cleared. n is already
        // raised when the checks print it, so a failure in the first row, "item0", shows 1.
        auto item = Item("item" + std::to_string(n++));
        network->Set(c.network);
        adaptor->wifiOnly = c.wifiOnly;
        // Captures a reference to the row, which is valid only as long as the array in this test.
        VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = [&c] { return c.lowDisk; };
        item->RequestDownload("");
        EXPECT_EQ(item->Error(), c.error) << n;
        EXPECT_EQ(item->State(), c.error == DownloadError::None ? DownloadState::Queued : DownloadState::Unknown) << n;
        item->CancelDownload(false);
    }
}

TEST_F(DownloaderTest, AnErrorIsReportedOnceUntilItIsCleared) {
    auto item = Item("a");
    network->Set(NetworkReachability::NotReachable);
    item->RequestDownload("");
    // Fails the same way as the first request, but the item already carries NoInternet, so OnError
    // is not called a second time.
    item->RequestDownload("");
    EXPECT_EQ(TakeLog(), Log{"a error NoInternet"});
    item->ClearError();
    EXPECT_EQ(item->Error(), DownloadError::None);
    EXPECT_TRUE(TakeLog().empty()) << "clearing calls nothing";
    item->RequestDownload("");
    EXPECT_EQ(TakeLog(), Log{"a error NoInternet"});
}

TEST_F(DownloaderTest, ALostConnectionRequeuesTheItemAtTheFrontAndResumesWhenTheNetworkIsBack) {
    auto a = Item("a"), b = Item("b");
    a->RequestDownload("");
    b->RequestDownload("");
    Frames(3);
    ASSERT_EQ(a->State(), DownloadState::Downloading);
    // The network goes before the operation fails. If it were still there, the requeued item could
    // start again at once and there would be no wait to observe.
    network->Set(NetworkReachability::NotReachable);
    LastDownload("a")->Fail(DownloadError::LostInternet);
    Frames(3);
    // The error callback comes before the state changes, and the item passes through Unknown on
    // its way back to Queued. Listeners must not take that Unknown as the end of the download.
    EXPECT_EQ(TakeLog(),
              (Log{"a Queued", "b Queued", "a Downloading", "a error LostInternet", "a Unknown", "a Queued"}));
    ASSERT_EQ(downloader->QueuedItems().size(), 2u);
    EXPECT_EQ(downloader->QueuedItems().front().get(), a.get()) << "back at the front";

    // The loop waits silently, checking every half second, not every frame.
    int before = adaptor->checks;
    // At one check per half second, 2 s give about 4 checks; the bounds of 3 and 5 allow for where
    // the interval happens to begin. Checking every frame would give about 120.
    Frames(120); // 2 s
    EXPECT_GE(adaptor->checks - before, 3);
    EXPECT_LE(adaptor->checks - before, 5);
    EXPECT_TRUE(TakeLog().empty()) << "no error is reported again while waiting";
    EXPECT_EQ(Fake("a").downloads.size(), 1u);

    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // 40 frames are about 0.67 s, longer than the half second between checks, so the returned
    // network is noticed within them.
    Frames(40);
    ASSERT_EQ(Fake("a").downloads.size(), 2u) << "the same item again";
    LastDownload("a")->Finish();
    Frames(3);
    EXPECT_EQ(a->State(), DownloadState::Complete);
    EXPECT_EQ(a->Error(), DownloadError::LostInternet) << "the error stays until cleared";
    EXPECT_EQ(b->State(), DownloadState::Downloading);
}

TEST_F(DownloaderTest, ABatchWithoutNetworkWaitsWithEveryItemQueued) {
    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto a = Item("a"), b = Item("b");
    std::vector<std::string> errors;
    // at throws on a missing key, so the handler also requires that both "Error" and "Error
    // Message" were filled in.
    downloader->OnDownloaderDownloadError.Add([&](DownloadError e, const ErrorInfo& info, IDownloadItem& i) {
        errors.push_back(i.Downloadable()->Identifier() + " " + info.at("Error") + " " + info.at("Error Message"));
    });
    // Both requests pass their own check because the network is still there. The failure then
    // comes from the check at the start of the batch, which keeps the items queued instead of
    // refusing them.
    a->RequestDownload("");
    b->RequestDownload("");
    network->Set(NetworkReachability::NotReachable); // gone before the batch begins
    Frames(60);
    EXPECT_EQ(a->State(), DownloadState::Queued);
    EXPECT_EQ(a->Error(), DownloadError::NoInternet);
    EXPECT_EQ(b->Error(), DownloadError::NoInternet);
    // Both items carry the error, but the downloader's own event fires once, for the first item,
    // even though a full second of rechecking has passed.
    EXPECT_EQ(errors, Log{"a NoInternet Internet is not reachable."});
    EXPECT_TRUE(Fake("a").downloads.empty());
    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(40);
    EXPECT_EQ(a->State(), DownloadState::Downloading);

    // Every item cancelled while waiting ends the wait and the batch.
    a->CancelDownload(false);
    b->CancelDownload(false);
    Frames(3);
    EXPECT_EQ(a->State(), DownloadState::Unknown);
    EXPECT_TRUE(downloader->QueuedItems().empty());
}

TEST_F(DownloaderTest, RunningOutOfDiskEndsTheWholeBatch) {
    auto a = Item("a"), b = Item("b"), c = Item("c");
    for (auto& i : {a, b, c}) i->RequestDownload("");
    Frames(3);
    LastDownload("a")->Fail(DownloadError::RunOutOfDiskSpace);
    Frames(3);
    // b and c never started, yet they end with the same error as a and leave the queue. Contrast
    // an UnknownError, which ends only the item it hit.
    for (auto& i : {a, b, c}) {
        EXPECT_EQ(i->State(), DownloadState::Unknown);
        EXPECT_EQ(i->Error(), DownloadError::RunOutOfDiskSpace);
    }
    EXPECT_TRUE(downloader->QueuedItems().empty());
    EXPECT_EQ(downloader->BatchError(), DownloadError::None) << "a later request starts a fresh batch";
}

TEST_F(DownloaderTest, AnotherFailureEndsThatItemAndTheRestGoOn) {
    auto a = Item("a"), b = Item("b");
    a->RequestDownload("");
    b->RequestDownload("");
    Frames(3);
    LastDownload("a")->Fail(DownloadError::UnknownError);
    Frames(4);
    EXPECT_EQ(a->State(), DownloadState::Unknown);
    EXPECT_EQ(a->Error(), DownloadError::UnknownError);
    EXPECT_EQ(b->State(), DownloadState::Downloading);
    b->CancelDownload(false);
    EXPECT_EQ(b->State(), DownloadState::Unknown);
    // Cancelling a running item disposes its operation. The check is possible because the fake
    // still holds that operation.
    EXPECT_TRUE(LastDownload("b")->IsDisposed());
}

TEST_F(DownloaderTest, RefreshHoldsWhatIsOnTheDeviceAndRemovalWaitsItsDelay) {
    auto item = Item("a");
    Fake("a").onDevice = true;
    item->RequestRefresh();
    EXPECT_EQ(item->State(), DownloadState::Refreshing);
    Fake("a").refreshes.back()->Finish();
    Frames(2);
    EXPECT_EQ(item->State(), DownloadState::Complete);
    EXPECT_TRUE(item->IsRemovable());
    EXPECT_TRUE(Fake("a").held);
    // "a refreshed" comes after "a Complete", so a refresh listener already sees the final state.
    EXPECT_EQ(TakeLog(), (Log{"a Refreshing", "a Complete", "a refreshed"}));

    item->RemoveDownload(2.0f);
    EXPECT_EQ(item->State(), DownloadState::Removal);
    // The state changes to Removal at once, but the operation is created only after the delay. 110
    // frames are 1.83 s, short of the 2 s; the 20 after them bring the total to 2.17 s.
    Frames(110); // 1.83 s
    EXPECT_TRUE(Fake("a").removals.empty()) << "not before the delay";
    Frames(20);
    ASSERT_EQ(Fake("a").removals.size(), 1u);
    Fake("a").removals.back()->Finish();
    Frames(2);
    EXPECT_EQ(item->State(), DownloadState::Unknown);
    EXPECT_FALSE(Fake("a").held);
    EXPECT_TRUE(item->IsRemovable()) << "removability keeps its value";

    auto fixed = Item("fixed");
    Fake("fixed").onDevice = true;
    // Copied into the refresh operation, from which the item learns that it may not be removed.
    Fake("fixed").removable = false;
    fixed->RequestRefresh();
    Fake("fixed").refreshes.back()->Finish();
    Frames(2);
    fixed->RemoveDownload(2.0f);
    EXPECT_EQ(fixed->State(), DownloadState::Complete) << "packaged content is not removable";
    // With true, even a Complete item goes to Unknown, where a plain cancel would leave it alone.
    // The downloadable is not released and no content is removed.
    fixed->CancelDownload(true);
    EXPECT_EQ(fixed->State(), DownloadState::Unknown) << "a forced reset changes only the state";
    EXPECT_TRUE(Fake("fixed").held);
}

TEST_F(DownloaderTest, ARefreshOfAllItemsRunsAfterItsDelayAndOnlyOnceAtATime) {
    auto a = Item("a"), b = Item("b");
    downloader->RefreshAllAfterDelay(5);
    // Refused with an error in the log while the first is pending; it is not queued behind it, as
    // the single refresh of each item shows below.
    downloader->RefreshAllAfterDelay(5);
    EXPECT_EQ(CountLogs(engine::LogType::Error,
                        "[Downloader] RefreshAllDownloadItemsAfterDelay-> Refresh already in progress."),
              1);
    // 290 frames are 4.83 s, just short of the delay of 5 s; the next 20 bring it to 5.17 s.
    Frames(290);
    EXPECT_TRUE(Fake("a").refreshes.empty());
    Frames(20);
    EXPECT_EQ(Fake("a").refreshes.size(), 1u);
    EXPECT_EQ(Fake("b").refreshes.size(), 1u);
    downloader->RefreshAllAfterDelay(0);
    // The count covers the whole test, so still 1 means that this third call logged no refusal.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Refresh already in progress"), 1)
        << "accepted again after the first ran";
}

} // namespace
