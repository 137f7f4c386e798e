// Hosted games downloaded for real: the nine games' bundles from the built package served by a
// real HTTP server on 127.0.0.1 into the engine's download cache through the content downloader's
// queue, with faults injected on the wire (a drop mid-body, 404, 500, a body that fails its CRC,
// a stall, a slow trickle), the network switched by the platform stand-in, and the disk made full
// through the low-disk guard's disk figures. What stays in the cache after each is checked on disk.
#include "HostingTestSupport.h"

#include "hosting/downloader/AssetBundleDownloadOperations.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/project/DownloadSettings.h"
#include "hosting/project/NavigateToErrorSceneController.h"

#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"

#include "engine/io/BundleCache.h"
#include "engine/io/Crc32.h"
#include "engine/io/Hash128.h"
#include "engine/io/Paths.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/ui/Text.h"
#include "platform/DiskUtil.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace engine;
using namespace VumoContentDownloader;
using engine::testing::HttpTestServer;
using PipkinBundle::App::ContentDownloader::AssetHostSettings;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

// The order counts: the first test compares this list index by index with the downloader's items.
const std::vector<std::string> kGames = {"Wispen", "Tinkra", "Feldra", "Dolbo", "Gruvio",
                                         "Zintra", "Pawlo",  "Brasko", "Maroki"};

// Free disk bytes the test sets.
class ScriptedDisk : public platform::vumoutils::IDiskUtil {
public:
    // Read afresh at each query, so a test can change available in the middle of a download and
    // the guard sees the new figure.
    std::int64_t _GetAvailableBytes(bool) override { return available; }
    std::int64_t _GetTotalBytes(bool) override { return std::int64_t(64) << 30; }
    // Far above the guard's 200 MiB, so the disk plays no part unless a test lowers it. The shift
    // needs 64 bits: 8 << 30 is 8,589,934,592, too large for a 32-bit int.
    std::int64_t available = std::int64_t(8) << 30;
};

// Runs the shell against a local HTTP server that holds the hosted bundles. Tests replace single
// routes to inject a fault and put the real file back to let a download succeed.
class DownloadTest : public hosting_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        disk = std::make_shared<ScriptedDisk>();
        // Set before the low-disk guard is initialised, so that the guard reads the scripted
        // figures and not those of the real disk.
        platform::vumoutils::DiskUtil::SetImplementation(disk);
        PipkinApp::PipkinBundleServicesManager::InitializeOnLoad(); // the low-disk guard
        PipkinApp::Content::DownloadSettings::SetDownloadViaWifiOnly(false);
        for (const auto& entry : std::filesystem::directory_iterator(Hosted()))
            server.RouteFile("/games/" + entry.path().filename().string(), entry.path());
        // The host address and the routes are in place before StartShell, so whatever the shell
        // sets up at its start already meets the test server.
        AssetHostSettings::SetAssetHostUrlForThisRun(server.url());
        StartShell();
    }
    static std::filesystem::path Hosted() { return engine::testing::PackageDir() / "Hosted" / "games"; }
    // What the host's catalogue gives for a game: its two bundles' sizes, in megabytes rounded up.
    static int HostedMegabytes(const std::string& game) {
        // Bundle files carry the game's name in lower case: "Wispen" has "wispen" and
        // "wispen_scenes".
        std::string name = game;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto bytes =
            std::filesystem::file_size(Hosted() / name) + std::filesystem::file_size(Hosted() / (name + "_scenes"));
        // Adding one byte less than a megabyte before the shift rounds up: 1,048,576 bytes give 1
        // and 1,048,577 give 2. The two sizes are summed first, since rounding them separately
        // could count a megabyte too many.
        return static_cast<int>((bytes + (1u << 20) - 1) >> 20);
    }
    std::shared_ptr<IDownloadItem> Item(const std::string& game) {
        return Downloader::Instance()->GetDownloadItem(game);
    }
    bool WaitForState(const std::shared_ptr<IDownloadItem>& item, DownloadState state, double seconds = 20) {
        return FramesUntil([&] { return item->State() == state; }, seconds);
    }
    // True for any cached version of the bundle, whichever it is; tests that care about the
    // version compare the hashes themselves.
    static bool Cached(const std::string& bundle) { return !BundleCache::GetCachedVersions(bundle).empty(); }
    // Files of unfinished downloads lying around.
    static int PartialFiles() {
        // A missing directory counts as 0, because it may not exist before the first download.
        // Only regular files directly inside it are counted.
        int n = 0;
        auto dir = engine::Paths::temporaryCachePath() / "downloads";
        std::error_code ec;
        if (std::filesystem::exists(dir, ec))
            for (const auto& e : std::filesystem::directory_iterator(dir, ec)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    std::string ErrorSceneText() {
        auto scene = CurrentScene();
        auto text = scene ? scene->transform()->Find("Canvas/ErrorText") : nullptr;
        return text ? text->GetComponent<Text>()->text() : std::string("(no error scene)");
    }

    HttpTestServer server;
    std::shared_ptr<ScriptedDisk> disk;
};

TEST_F(DownloadTest, EveryGameIsRegisteredAtLoadAndRefreshedFiveSecondsLater) {
    auto all = Downloader::Instance()->GetAllDownloadItems();
    ASSERT_EQ(all.size(), kGames.size());
    for (size_t i = 0; i < kGames.size(); ++i) {
        EXPECT_EQ(all[i]->Downloadable()->Identifier(), kGames[i]);
        // Nothing has been refreshed yet. The state reads Unknown after the refresh too, so the
        // pending flag and IsRemovable are what tell the two moments apart.
        EXPECT_EQ(all[i]->State(), DownloadState::Unknown);
        EXPECT_EQ(all[i]->Downloadable()->GetDownloadSize(), HostedMegabytes(kGames[i]))
            << "the bundle pair's bytes, rounded up to whole megabytes";
    }
    Frames(240); // 4 s
    EXPECT_TRUE(Downloader::Instance()->IsRefreshAllPending());
    // At 60 frames a second this brings the total to 330 frames, or 5.5 s, just past the refresh
    // at five seconds.
    Frames(90);
    for (const auto& item : all) {
        EXPECT_EQ(item->State(), DownloadState::Unknown) << "hosted and not yet in the cache";
        EXPECT_TRUE(item->IsRemovable());
    }
    EXPECT_EQ(server.Requests().size(), 0u) << "a refresh downloads nothing";
}

TEST_F(DownloadTest, SizesAreTheCatalogueSizesInBytesAndRoundedUpToWholeMegabytes) {
    using VumoCore::AssetBundles::AssetBundleMap;
    using VumoCore::AssetBundles::AssetBundleMetadata;
    // Only the name and the size matter here. The hash is made from the name and the CRC is a
    // filler, since no bundle is loaded.
    auto entry = [](const std::string& name, std::int64_t size) {
        return AssetBundleMetadata(name, Hash128::Compute(name), 1, "", size, {}, false);
    };
    AssetBundleMap::Replace(std::make_unique<AssetBundleMap>(
        VumoCore::AssetBundles::AdaptorTypeSet{},
        std::vector<AssetBundleMetadata>{entry("three", 3 << 20), entry("fifth", (1 << 20) / 5),
                                         entry("one", 1 << 20)}));
    struct Case {
        std::vector<std::string> names;
        int megabytes;
        std::int64_t bytes;
    };
    // The first case adds 3,145,728 and 209,715 bytes to 3,355,443, a little over 3 MB, so it
    // shows 4. An empty name and a name the catalogue lacks add nothing: {"", "one"} is still 1
    // MB, and {"nowhere"} is 0.
    for (const Case& c : {Case{{"three", "fifth"}, 4, (3 << 20) + (1 << 20) / 5}, Case{{"one"}, 1, 1 << 20},
                          Case{{}, 0, 0}, Case{{"", "one"}, 1, 1 << 20}, Case{{"nowhere"}, 0, 0}}) {
        Internal::AssetBundles::AssetBundleDownloadable d("x", c.names);
        EXPECT_EQ(d.GetDownloadSize(), c.megabytes) << c.names.size();
        EXPECT_EQ(d.GetDownloadSizeInBytes(), c.bytes) << c.names.size();
    }
}

TEST_F(DownloadTest, ADownloadGoesThroughTheQueueWithProgressIntoTheCache) {
    // The last value is a rate taken from the file's own size, so the transfer spans several
    // frames however large the bundle is, and steps of progress can be seen.
    server.Route("/games/wispen", {200,
                                   {},
                                   "",
                                   Hosted() / "wispen",
                                   0,
                                   std::nullopt,
                                   std::nullopt,
                                   0,
                                   static_cast<double>(std::filesystem::file_size(Hosted() / "wispen")) * 2.0});
    auto item = Item("Wispen");
    std::vector<std::string> states;
    // Added before the request, so the list holds the whole path from the first change on. The
    // Unknown the item starts in is not a change and does not appear.
    item->OnDownloadStateChange.Add([&](IDownloadItem& i) { states.push_back(ToString(i.State())); });
    item->RequestDownload("Parents Area");
    std::vector<float> progress;
    ASSERT_TRUE(FramesUntil([&] {
        // A value is kept only when it differs from the last one, so three entries below mean
        // three distinct steps and not three frames at the same value.
        if (item->State() == DownloadState::Downloading &&
            (progress.empty() || progress.back() != item->DownloadProgress()))
            progress.push_back(item->DownloadProgress());
        return item->State() == DownloadState::Complete;
    }));
    EXPECT_EQ(states, (std::vector<std::string>{"Queued", "Downloading", "Complete"}));
    ASSERT_GE(progress.size(), 3u) << "the trickle shows steps between";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The item has two bundles that share the bar equally, so a value between 0.05 and 0.5 can
    // only be seen while the first, the slowed one, is arriving.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.05f && p < 0.5f; }))
        << "the first bundle fills the first half";
    EXPECT_FLOAT_EQ(item->DownloadProgress(), 1.0f);
    EXPECT_TRUE(Cached("wispen") && Cached("wispen_scenes"));
    EXPECT_EQ(PartialFiles(), 0);
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);

    // Now it plays without any network, from the cache.
    network->Set(NetworkReachability::NotReachable);
    Navigator()->NavigateToContent(Game("Wispen"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    // The count is still that of the download, so entering the game asked the server for nothing.
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);
    ASSERT_TRUE(Click("Button"));
    ASSERT_TRUE(WaitFor(State::Project));

    // Removing clears the cache after the parents area's delay of two seconds (a refresh, as the
    // parents area's list makes, finds the hosted content removable).
    item->RequestRefresh();
    ASSERT_TRUE(WaitForState(item, DownloadState::Complete));
    ASSERT_TRUE(item->IsRemovable());
    item->RemoveDownload(2.0f);
    EXPECT_EQ(item->State(), DownloadState::Removal);
    // 100 frames are about 1.7 s, short of the two-second delay: the state already says Removal
    // while the files are still there.
    Frames(100);
    EXPECT_TRUE(Cached("wispen"));
    ASSERT_TRUE(WaitForState(item, DownloadState::Unknown));
    EXPECT_FALSE(Cached("wispen") || Cached("wispen_scenes"));
}

TEST_F(DownloadTest, AFailedDownloadLeavesNothingBehindAndNamesTheBundle) {
    const std::string good = engine::testing::ReadFile(Hosted() / "tinkra");
    struct Fault {
        const char* what;
        HttpTestServer::Response response;
    };
    // Four ways to fail, all on the game's first bundle. The last sends another game's intact
    // bundle, so the transfer itself succeeds and only the checksum can tell that the content is
    // wrong.
    std::vector<Fault> faults = {
        {"a drop mid-body", {200, {}, good, {}, 0, good.size() / 2}},
        {"not found", {404, {}, "not here"}},
        {"a server error", {500, {}, "broken"}},
        {"a body that fails its CRC", {200, {}, engine::testing::ReadFile(Hosted() / "feldra")}},
    };
    auto item = Item("Tinkra");
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Only "tinkra" is replaced. "tinkra_scenes" could still be fetched, so its absence from
        // the cache below proves that the first failure ended the item.
        server.Route("/games/tinkra", fault.response);
        ErrorInfo info;
        auto onError = [&](DownloadError, const ErrorInfo& i, IDownloadItem&) { info = i; };
        Downloader::Instance()->OnDownloaderDownloadError.Add(onError);
        // An error stays on the item until it is cleared, and the last round's would otherwise be
        // taken for this one's.
        item->ClearError();
        item->RequestDownload("");
        ASSERT_TRUE(FramesUntil(
            [&] { return item->State() == DownloadState::Unknown && item->Error() != DownloadError::None; }));
        // The listener refers to this round's info, so it has to go before the round ends.
        Downloader::Instance()->OnDownloaderDownloadError.Clear();
        EXPECT_EQ(item->Error(), DownloadError::UnknownError);
        EXPECT_EQ(info["Asset Bundle Name"], "tinkra");
        EXPECT_EQ(info["Adaptor Type"], "HostedAssetBundle");
        EXPECT_FALSE(info["Error Message"].empty());
        EXPECT_FALSE(Cached("tinkra")) << "nothing half-written is taken for the bundle";
        EXPECT_FALSE(Cached("tinkra_scenes")) << "a later bundle is not tried";
        EXPECT_EQ(PartialFiles(), 0);
    }
    // A fresh request after the failures fetches afresh and succeeds.
    server.RouteFile("/games/tinkra", Hosted() / "tinkra");
    item->ClearError();
    item->RequestDownload("");
    ASSERT_TRUE(WaitForState(item, DownloadState::Complete));
    EXPECT_TRUE(Cached("tinkra"));
}

} // namespace

namespace {

TEST_F(DownloadTest, ALostConnectionIsRequeuedAtTheFrontAndResumesWhenTheNetworkIsBack) {
    const std::string good = engine::testing::ReadFile(Hosted() / "dolbo");
    // The body drops part way, a moment after the network went away.
    server.Route("/games/dolbo", {200, {}, good, {}, 0.3, good.size() / 3});
    auto dolbo = Item("Dolbo"), gruvio = Item("Gruvio");
    dolbo->RequestDownload("");
    gruvio->RequestDownload("");
    ASSERT_TRUE(WaitForState(dolbo, DownloadState::Downloading));
    // This must happen before the drop. A drop with the network up counts as UnknownError and ends
    // the item, as in the test above; with the network gone it is LostInternet and the item is
    // queued again.
    network->Set(NetworkReachability::NotReachable);
    ASSERT_TRUE(FramesUntil([&] { return dolbo->Error() == DownloadError::LostInternet; }));
    // Lets the queue put the item back after the error has been raised.
    Frames(2);
    EXPECT_EQ(dolbo->State(), DownloadState::Queued);
    auto queued = Downloader::Instance()->QueuedItems();
    // Dolbo and Gruvio are both waiting: the lost connection did not cost the second item its
    // place.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued.front(), dolbo) << "back at the front";
    EXPECT_EQ(gruvio->Error(), DownloadError::None) << "the wait after a lost connection reports nothing";
    EXPECT_FALSE(Cached("dolbo"));
    EXPECT_EQ(PartialFiles(), 0);

    // The whole file is served again before the network returns, or the resumed download would run
    // into the same cut.
    server.RouteFile("/games/dolbo", Hosted() / "dolbo");
    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nobody asks again: the queue goes on by itself once the network is back, with Dolbo first
    // and Gruvio after it.
    ASSERT_TRUE(WaitForState(dolbo, DownloadState::Complete));
    EXPECT_EQ(dolbo->Error(), DownloadError::LostInternet) << "kept until cleared";
    ASSERT_TRUE(WaitForState(gruvio, DownloadState::Complete));
    EXPECT_TRUE(Cached("dolbo") && Cached("gruvio_scenes"));
}

TEST_F(DownloadTest, AFullDiskRefusesTheRequestAndRunningOutEndsTheBatch) {
    disk->available = 100 << 20; // below the 200 MiB guard
    auto zintra = Item("Zintra"), pawlo = Item("Pawlo");
    zintra->RequestDownload("");
    // No frame has run since the request, so the refusal comes straight from RequestDownload and
    // the item never enters the queue.
    EXPECT_EQ(zintra->State(), DownloadState::Unknown);
    EXPECT_EQ(zintra->Error(), DownloadError::InsufficientDiskSpace);

    disk->available = std::int64_t(8) << 30;
    const auto size = std::filesystem::file_size(Hosted() / "zintra");
    // A slow rate taken from the file's size keeps the bundle arriving well beyond the few frames
    // that pass before the disk fills.
    server.Route("/games/zintra", {200, {}, "", Hosted() / "zintra", 0, std::nullopt, std::nullopt, 0, size / 2.0});
    zintra->ClearError();
    zintra->RequestDownload("");
    pawlo->RequestDownload("");
    ASSERT_TRUE(WaitForState(zintra, DownloadState::Downloading));
    Frames(5);
    disk->available = 50 << 20; // the disk fills while the bundle trickles in
    ASSERT_TRUE(FramesUntil([&] { return zintra->State() == DownloadState::Unknown; }));
    Frames(2);
    // Pawlo was only queued and gets the same error as Zintra. Its download would meet the same
    // full disk, so the whole batch ends. The error also differs from the InsufficientDiskSpace of
    // a request refused at the start.
    for (const auto& item : {zintra, pawlo}) {
        EXPECT_EQ(item->Error(), DownloadError::RunOutOfDiskSpace);
        EXPECT_EQ(item->State(), DownloadState::Unknown);
    }
    EXPECT_TRUE(Downloader::Instance()->QueuedItems().empty());
    EXPECT_FALSE(Cached("zintra"));
}

TEST_F(DownloadTest, ABadNewVersionNeverReplacesTheGoodCachedOne) {
    auto item = Item("Brasko");
    item->RequestDownload("");
    ASSERT_TRUE(WaitForState(item, DownloadState::Complete));
    const auto v1 = BundleCache::GetCachedVersions("brasko");
    ASSERT_EQ(v1.size(), 1u);

    // The catalogue moves on to a new version of the bundle (here: the bytes of another bundle).
    using namespace VumoCore::AssetBundles;
    // The bytes of "maroki" stand for the new "brasko". The hash, CRC and size in the new entry
    // are computed from them, so exactly these bytes pass as the new version; the other entries
    // are copied unchanged.
    const std::string next = engine::testing::ReadFile(Hosted() / "maroki");
    std::vector<AssetBundleMetadata> entries;
    for (const auto& e : AssetBundleMap::Instance().Entries())
        entries.push_back(e.Name() != "brasko"
                              ? e
                              : AssetBundleMetadata("brasko", Hash128::Compute(next), Crc32::Compute(next), e.Path(),
                                                    static_cast<std::int64_t>(next.size()), e.AdaptorTypes(), false));
    // The new map is built completely from the old one's data before Replace swaps them.
    AssetBundleMap::Replace(
        std::make_unique<AssetBundleMap>(AssetBundleMap::Instance().SupportedRemoteAdaptorTypes(), entries));
    // Back to Unknown with nothing held, as the next start with the new catalogue finds it.
    item->CancelDownload(true);
    item->Downloadable()->Release();
    Frames(2);
    // The first body stops 10 bytes short. The second has the full length but another last byte,
    // so its size looks right and only the checksum gives it away.
    for (const auto& bad : {HttpTestServer::Response{200, {}, next, {}, 0, next.size() - 10},
                            HttpTestServer::Response{200, {}, next.substr(0, next.size() - 1) + "x"}}) {
        server.Route("/games/brasko", bad);
        item->ClearError();
        item->RequestDownload("");
        ASSERT_TRUE(FramesUntil([&] { return item->Error() != DownloadError::None; }));
        // Equality with v1 checks two things: the bad version was not added, and the good one was
        // not removed to make room for it.
        EXPECT_EQ(BundleCache::GetCachedVersions("brasko"), v1) << "the good version stays";
        EXPECT_EQ(PartialFiles(), 0);
    }
    server.Route("/games/brasko", {200, {}, next});
    item->ClearError();
    item->RequestDownload("");
    ASSERT_TRUE(WaitForState(item, DownloadState::Complete));
    // Exactly one version is left and it is the new one, so the old one goes only when a good
    // replacement has arrived.
    EXPECT_EQ(BundleCache::GetCachedVersions("brasko"), std::vector<Hash128>{Hash128::Compute(next)})
        << "the good new version replaces the old one";
}

TEST_F(DownloadTest, AStalledDownloadCanBeCancelledAndAskedForAgain) {
    // The body stops arriving part way while the connection stays open, so the download neither
    // fails nor finishes by itself.
    server.Route("/games/feldra", {200, {}, "", Hosted() / "feldra", 0, std::nullopt, 200});
    auto item = Item("Feldra");
    // Starts as true, so a false below proves that the finish event was really raised, with ok
    // false.
    bool finished = true;
    Downloader::Instance()->OnDownloaderDownloadFinish.Add([&](IDownloadItem&, bool ok) { finished = ok; });
    item->RequestDownload("");
    ASSERT_TRUE(WaitForState(item, DownloadState::Downloading));
    Frames(30);
    EXPECT_EQ(item->State(), DownloadState::Downloading) << "a stall is only waited on";
    item->CancelDownload(false);
    // The state changes within the call; the finish event is given two more frames before it is
    // checked.
    EXPECT_EQ(item->State(), DownloadState::Unknown);
    Frames(2);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(Cached("feldra"));
    // The file may go a little later than the state changes, so this waits up to five seconds. The
    // check that follows decides the result, whatever this returns.
    FramesUntil([&] { return PartialFiles() == 0; }, 5);
    EXPECT_EQ(PartialFiles(), 0) << "the cancelled fetch's file is removed";
    server.RouteFile("/games/feldra", Hosted() / "feldra");
    item->RequestDownload("");
    ASSERT_TRUE(WaitForState(item, DownloadState::Complete));
    // One request for the stalled fetch and one for the new: the second download did not attach
    // itself to the cancelled one.
    EXPECT_EQ(server.RequestCount("/games/feldra"), 2) << "a fresh fetch, not the old one's outcome";
    server.ReleaseDelays();
}

TEST_F(DownloadTest, TwoDownloadablesSharingABundleFetchItOnce) {
    auto downloader = Downloader::Instance();
    using Internal::AssetBundles::AssetBundleDownloadable;
    // The two items are created but never asked to download. The fetching is done by the two
    // operations below, which name the same bundle.
    auto a = downloader->CreateDownloadItem(
        std::make_shared<AssetBundleDownloadable>("A", std::vector<std::string>{"pawlo"}));
    auto b = downloader->CreateDownloadItem(
        std::make_shared<AssetBundleDownloadable>("B", std::vector<std::string>{"pawlo", "pawlo_scenes"}));
    auto sharedOp = Internal::AssetBundles::AssetBundlesDownloadOperation::Create({"pawlo"}, downloader);
    // Created before the first has finished, so it has to join the fetch under way; a request of
    // its own would raise the count below to 2.
    auto otherOp = Internal::AssetBundles::AssetBundlesDownloadOperation::Create({"pawlo"}, downloader);
    ASSERT_TRUE(FramesUntil([&] { return sharedOp->isDone() && otherOp->isDone(); }));
    EXPECT_TRUE(sharedOp->IsDownloaded() && otherOp->IsDownloaded());
    EXPECT_EQ(server.RequestCount("/games/pawlo"), 1);
    EXPECT_FLOAT_EQ(sharedOp->Progress(), 0.0f) << "a finished operation reads 0";
    // Both operations are disposed separately, even though a single fetch served them.
    sharedOp->Dispose();
    otherOp->Dispose();
    (void)a;
    (void)b;
}

} // namespace
