// Bundle downloads through the cache against a real HTTP server: a fetched version lands in the
// cache and opens, a cached version needs no network, and bad downloads (wrong CRC, cut short,
// HTTP errors, a host that stalls) fail with a text and never replace the good cached version.
#include "engine/net/AssetBundleDownloadRequest.h"

#include "engine/core/TextAsset.h"
#include "engine/io/BundleCache.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::HttpTestServer;

namespace {

// The tests share one bundle built in memory, its hash and CRC, and a local server that sends
// those bytes at /games/demo. Fetch can ask for another path but keeps the same name and hash, so
// a test picks what the server answers while the cache key stays put. It runs frames until the
// request is done; the test then looks at the request, the cache and the server's count. Order
// matters: once the good version is cached, later fetches no longer reach the server.
class AssetBundleDownloadTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BundleWriter w;
        // A fatal failure here keeps the test body from running, so no test works with an empty
        // bundle.
        ASSERT_TRUE(w.Add("Assets/Games/Demo/Hello.txt", "text", "hello"));
        ASSERT_TRUE(w.Build(bytes));
        hash = Hash128::Compute(bytes);
        crc = Crc32::Compute(bytes);
        server.Route("/games/demo", {200, {}, bytes});
    }
    // The hash is that of the good bytes whatever the path serves. The wait uses EXPECT because
    // ASSERT needs a function returning void, so after a failed wait the caller gets a request
    // that is still unfinished.
    std::shared_ptr<AssetBundleDownloadRequest> Fetch(const std::string& path, std::uint32_t expectedCrc,
                                                      bool load = true) {
        auto r = AssetBundleDownloadRequest::Get(server.url() + path, "demo", hash, expectedCrc);
        r->SetLoadBundle(load);
        r->SendWebRequest();
        EXPECT_TRUE(FramesUntil([&] { return r->isDone(); }));
        return r;
    }
    HttpTestServer server;
    std::string bytes;
    Hash128 hash;
    std::uint32_t crc = 0;
};

TEST_F(AssetBundleDownloadTest, DownloadsIntoTheCacheOpensAndLaterUsesTheCache) {
    auto first = Fetch("/games/demo", crc);
    ASSERT_EQ(first->error(), "");
    EXPECT_FALSE(first->fromCache());
    ASSERT_TRUE(first->assetBundle());
    EXPECT_EQ(first->assetBundle()->LoadAsset<TextAsset>("Hello")->text(), "hello");
    EXPECT_TRUE(BundleCache::IsVersionCached("demo", hash));
    first->assetBundle()->Unload(false);

    auto second = Fetch("/games/demo", crc);
    EXPECT_EQ(second->error(), "");
    EXPECT_TRUE(second->fromCache());
    EXPECT_TRUE(second->assetBundle());
    EXPECT_EQ(server.RequestCount("/games/demo"), 1) << "a cached version needs no network";

    // Fetch would run frames and hide what is checked here: the request is done as soon as
    // SendWebRequest returns.
    auto downloadOnly = AssetBundleDownloadRequest::Get(server.url() + "/games/demo", "demo", hash, crc);
    downloadOnly->SetLoadBundle(false);
    downloadOnly->SendWebRequest();
    EXPECT_TRUE(downloadOnly->isDone()) << "cached and download-only: done at once";
    EXPECT_FALSE(downloadOnly->assetBundle());
}

TEST_F(AssetBundleDownloadTest, BadDownloadsFailAndNeverReplaceTheCachedVersion) {
    HttpTestServer::Response cut{200, {}, bytes};
    cut.cutAfter = bytes.size() / 2;
    server.Route("/cut", cut);
    std::string corrupt = bytes;
    // XOR with a nonzero value is sure to change the byte but keeps the size, so the transfer
    // completes and only a check of the content can refuse it.
    corrupt[corrupt.size() - 1] ^= 0x5a;
    server.Route("/corrupt", {200, {}, corrupt});
    struct Case {
        const char* path;
        std::uint32_t crc;
        const char* errorPart;
    } cases[] = {
        {"/missing", crc, "404"},
        {"/cut", crc, "partial"},
        {"/corrupt", crc, "CRC mismatch"},
        {"/corrupt", 0, "corrupt"}, // no catalogue CRC: the bundle's own check refuses it
    };
    // These cases must come before the good fetch below: with the version cached, they would
    // succeed without asking the server.
    for (const Case& c : cases) {
        auto r = Fetch(c.path, c.crc);
        EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << c.path << ": " << r->error();
        EXPECT_FALSE(r->assetBundle()) << c.path;
        EXPECT_FALSE(BundleCache::IsVersionCached("demo", hash)) << c.path;
    }
    // The folder itself has to exist, since is_empty throws for a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(Paths::temporaryCachePath() / "downloads")) << "no partial files left";

    ASSERT_EQ(Fetch("/games/demo", crc, false)->error(), "");
    ASSERT_TRUE(BundleCache::IsVersionCached("demo", hash));
    std::string good = engine::testing::ReadFile(BundleCache::PathFor("demo", hash));
    EXPECT_EQ(good, bytes);
    // Once a good version is cached the fetch takes it from the cache, so a bad server is never asked.
    auto again = Fetch("/corrupt", crc);
    EXPECT_EQ(again->error(), "");
    EXPECT_EQ(engine::testing::ReadFile(BundleCache::PathFor("demo", hash)), bytes);
}

TEST_F(AssetBundleDownloadTest, AStalledDownloadEndsAsATimeoutAndLeavesNoPartialFile) {
    const WebRequest::TransferLimits saved = WebRequest::DefaultTransferLimits();
    WebRequest::DefaultTransferLimits() = {1, 512, 1};
    HttpTestServer::Response stalls{200, {}, bytes};
    stalls.stallAfter = bytes.size() / 2;
    server.Route("/stalls", stalls);
    auto r = AssetBundleDownloadRequest::Get(server.url() + "/stalls", "demo", hash, crc);
    r->SendWebRequest();
    // EXPECT, not ASSERT, so that the limits, which every later request in the process would
    // share, are put back even when the wait fails.
    EXPECT_TRUE(FramesUntil([&] { return r->isDone(); }, 20.0)) << "the download never ended";
    WebRequest::DefaultTransferLimits() = saved;
    server.ReleaseDelays();
    EXPECT_EQ(r->error(), "Request timeout");
    EXPECT_FALSE(r->assetBundle());
    EXPECT_FALSE(BundleCache::IsVersionCached("demo", hash));
    EXPECT_TRUE(std::filesystem::is_empty(Paths::temporaryCachePath() / "downloads")) << "no partial files left";
}

} // namespace
