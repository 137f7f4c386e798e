// The web channels against a real HTTP server on 127.0.0.1 serving the bundle files the content
// build tool wrote: the asset-host lookup (its URL, sharing, reuse and 30 s deadline on the engine's
// clock), hosted and cloud downloads through the bundle cache with their "[HAB] "/"[CCD] " errors,
// and the combined adaptor's choice by download region.
#include "framework/core/AssetBundles/AssetBundleCache.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/AssetBundles/CloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/CloudContentDeliveryHostProvider.h"
#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleOrCloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/internal/WebDownloadAdaptor.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "platform/DiskUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/io/BundleCache.h"
#include "engine/io/Crc32.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace VumoCore::AssetBundles;
using engine::testing::HttpTestServer;

namespace {

// Builds a package with one bundle, "brasko", that has both web channels, and serves the built
// file from a local server under two prefixes. The settings written into the package point the
// default host, the host lookup and the geolocation check at that server. Each test sets the
// routes it needs, creates an adaptor, runs frames until it is done and then compares errors,
// request counts and cache contents. Tests that change settings have to build and start again
// through Use().
class HostedDeliveryTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        content.Write("Assets/Games/Brasko/_Resources_/Hello.txt", "hello from the host");
        content.SetBundles({{"remoteAdaptorTypes", {"HostedAssetBundle", "CloudContentDelivery"}},
                            {"bundles",
                             {{{"name", "brasko"},
                               {"folders", {"Assets/Games/Brasko"}},
                               {"adaptorTypes", {"HostedAssetBundle", "CloudContentDelivery"}},
                               {"path", "games"},
                               {"installTimeDelivery", false}}}}});
        // The settings go into the content before Use() builds it. The empty geolocation key
        // leaves the download region undetermined unless a test writes another one.
        WritePrefs(true, "");
        Use();
    }
    // Built-in settings of the hosted channel (and of the geolocation check, with this key).
    void WritePrefs(bool hostedPrefs, const std::string& ipApiKey) {
        // With hostedPrefs false the file is removed, not just left unwritten, because SetUp has
        // already put one into the content.
        const auto hosted = "Assets/Framework/VumoCore/Resources/HostedAssetBundlePrefs_Generated.asset.json";
        if (hostedPrefs)
            content.Write(hosted, nlohmann::json{{"$type", "VumoCore.AssetBundles.HostedAssetBundlePrefs_Generated"},
                                                 {"m_DefaultHost", server.url() + "/default/"},
                                                 {"m_HostProviderUrl", server.url() + "/lookup/"}}
                                      .dump());
        else std::filesystem::remove(content.root() / hosted);
        content.Write("Assets/Framework/VumoCore/Resources/IpApiPrefs_Generated.asset.json",
                      nlohmann::json{{"$type", "VumoCore.DownloadRegion.IpApiPrefs_Generated"},
                                     {"m_IpApiKey", ipApiKey},
                                     {"m_IpApiUrl", server.url()}}
                          .dump());
    }
    // Builds the content, starts on the result and renews everything derived from the bundle file.
    // It has to run again after WritePrefs, since the running framework reads its settings from
    // the built package.
    void Use() {
        package = content.Build();
        UsePackage(package);
        bundleFile = package / "StreamingAssets" / "brasko";
        bytes = engine::testing::ReadFile(bundleFile);
        // Hash, checksum and size come from the very bytes the server hands out, so a complete
        // download passes the cache's check. A rebuild replaces the entry along with the file.
        entry = std::make_unique<AssetBundleMetadata>(
            "brasko", engine::Hash128::Compute(bytes), engine::Crc32::Compute(bytes), "games",
            static_cast<std::int64_t>(bytes.size()),
            AdaptorTypeSet{AssetBundleAdaptorType::HostedAssetBundle, AssetBundleAdaptorType::CloudContentDelivery},
            false);
        // Both prefixes serve the same file, so the request counts alone reveal whether the
        // default host or the looked-up host was used.
        server.RouteFile("/default/games/brasko", bundleFile);
        server.RouteFile("/cdn/games/brasko", bundleFile);
    }
    // This is the full shape of a usable answer; the fallback test leaves parts of it out.
    void AnswerHost(const std::string& host) {
        server.RouteJson("/lookup/config/hab", nlohmann::json{{"status", 200}, {"hab", {{"host", host}}}}.dump());
    }
    template <class A>
    void Finish(const std::shared_ptr<A>& adaptor) {
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_TRUE(FramesUntil([&] { return adaptor->isDone(); }));
    }
    std::string Text(const engine::Ref<engine::AssetBundle>& bundle) {
        auto text =
            bundle ? bundle->LoadAsset<engine::TextAsset>("Assets/Games/Brasko/_Resources_/Hello.txt") : nullptr;
        // A missing bundle and a missing asset both give a visible text, so the comparison fails
        // with a readable message instead of following a null pointer.
        return text ? text->text() : std::string("<none>");
    }

    HttpTestServer server;
    std::filesystem::path package, bundleFile;
    std::string bytes;
    std::unique_ptr<AssetBundleMetadata> entry;
};

TEST_F(HostedDeliveryTest, TheLookupUrlCarriesTheEncodedAppFacts) {
    // An empty base address gives an empty URL instead of a relative one.
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl(""), "");
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("https://h.example//"),
              "https://h.example/config/hab?appVersion=&locale=&platform=&bundleId=")
        << "no hook: empty values; a single slash before config/hab";
    // Fills the hooks that supply the app facts. Before this call the version and platform in the
    // URL are empty, afterwards they are 1.0.0 and GooglePlay.
    PipkinApp::PipkinBundleServicesManager::InitializeOnLoad();
    VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("fr-CA"));
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("https://h.example"),
              "https://h.example/config/hab?appVersion=1.0.0&locale=fr-CA&platform=GooglePlay&bundleId=")
        << "without a locale hook the current locale is sent";
    // Clears the fr-CA set above, so the next locale in the URL can only come from the hook.
    VumoLocalization::Locale::ResetCurrentForTesting();
    PipkinApp::PipkinBundleServicesManager::LocaleIdentifierFunc() = [] { return std::string("zh-Hans"); };
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("https://h.example/"),
              "https://h.example/config/hab?appVersion=1.0.0&locale=zh-Hans&platform=GooglePlay&bundleId=");
    PipkinApp::PipkinBundleServicesManager::ProductLineFunc() = [] { return std::string("kids & family"); };
    // Values are percent-encoded one by one: the space becomes %20 and the slash %2F, so neither
    // can break the query. The productLine parameter appears only now that its hook is set; the
    // URLs above leave it out altogether.
    PipkinApp::PipkinBundleServicesManager::LocaleIdentifierFunc() = [] { return std::string("pt BR/x"); };
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("https://h.example"),
              "https://h.example/config/hab?appVersion=1.0.0&locale=pt%20BR%2Fx&platform=GooglePlay&bundleId="
              "&productLine=kids%20%26%20family");
}

TEST_F(HostedDeliveryTest, ALookupIsSharedThenReusedFor15Seconds) {
    AnswerHost(server.url() + "/cdn");
    // The answer comes after this moment, so it holds until at least 15 s past it, however many
    // frames (each moving the clock) the downloads below take on a slow build.
    const auto beforeLookup = engine::Clock::UtcNow();
    // Both fetches are created before any frame runs, so the second finds the first one's lookup
    // still open and joins it.
    auto a = HostedAssetBundleAdaptor::Create(*entry, true);
    auto b = HostedAssetBundleAdaptor::Create(*entry, true);
    // Nothing is cached yet, so the disk check still applies; further down the same question is
    // answered with true for a cached version.
    EXPECT_FALSE(a->canSkipLowDiskSpaceCheck());
    Finish(a);
    Finish(b);
    EXPECT_EQ(a->error(), "");
    EXPECT_EQ(b->error(), "");
    EXPECT_EQ(server.RequestCount("/lookup/config/hab"), 1) << "one lookup for fetches that start together";
    // Only the lookup is shared. Each fetch makes its own download request, hence two for a and b.
    EXPECT_EQ(server.RequestCount("/cdn/games/brasko"), 2);
    EXPECT_EQ(server.RequestCount("/default/games/brasko"), 0);
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached(*entry));

    const double sinceLookup = std::chrono::duration<double>(engine::Clock::UtcNow() - beforeLookup).count();
    // Moves the clock to 12 s after the moment noted above, less what the downloads already used:
    // with 0.5 s gone, one frame of 11.5 s is run. The answer is then at most 12 s old, inside the
    // 15 s limit; if 12 s have already passed, no time is added.
    if (sinceLookup < 12.0) Frames(1, 12.0 - sinceLookup);
    auto c = HostedAssetBundleAdaptor::Create(*entry, true);
    Finish(c);
    EXPECT_EQ(server.RequestCount("/lookup/config/hab"), 1) << "an answer is reused within 15 seconds";
    // Another 20 s puts the answer past 15 s whatever its age was before this step.
    Frames(1, 20.0);
    auto d = HostedAssetBundleAdaptor::Create(*entry, false);
    EXPECT_TRUE(d->canSkipLowDiskSpaceCheck()) << "this version is cached";
    Finish(d);
    // The host is looked up again even though d finds its version cached, so a cache hit saves the
    // download but not the lookup.
    EXPECT_EQ(server.RequestCount("/lookup/config/hab"), 2) << "an old answer is replaced";
    EXPECT_EQ(server.RequestCount("/cdn/games/brasko"), 2) << "a cached version is not downloaded again";
    EXPECT_EQ(Text(d->assetBundle()), "hello from the host");
    EXPECT_FLOAT_EQ(d->progress(), 1.0f);
}

TEST_F(HostedDeliveryTest, ALookupWithoutAUsableHostFallsBackToTheDefaultHost) {
    struct Case {
        const char* what;
        std::function<void()> route;
        const char* warning;
    } cases[] = {
        {"empty host", [&] { AnswerHost(""); }, nullptr},
        {"malformed answer", [&] { server.RouteJson("/lookup/config/hab", R"({"status":200,"hab":)"); },
         "[HostedAssetBundleHostProvider] Request response parsing failed: data = {\"status\":200,\"hab\":"},
        {"no hab object", [&] { server.RouteJson("/lookup/config/hab", R"({"status":200})"); },
         "Request response parsing failed"},
        {"server error", [&] { server.RouteJson("/lookup/config/hab", "{}", 503); },
         "[HostedAssetBundleHostProvider] Request failed: status = 503, error='HTTP/1.1 503 Service Unavailable'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a clean start. A host answer kept from the case before could be reused
        // for 15 s, and a bundle left in the cache would need no download, so the default host
        // would show no request.
        HostedAssetBundleAdaptor::ResetForTesting();
        engine::BundleCache::ClearCache();
        server.ClearRequests();
        logs.clear();
        c.route();
        auto fetch = HostedAssetBundleAdaptor::Create(*entry, true);
        Finish(fetch);
        // Trouble with the lookup is only logged; it does not become the error of the fetch, which
        // succeeds from the default host.
        EXPECT_EQ(fetch->error(), "");
        EXPECT_EQ(server.RequestCount("/default/games/brasko"), 1);
        // The empty host is a well-formed answer, so that case names no warning to look for.
        if (c.warning) {
            EXPECT_EQ(CountLogs(engine::LogType::Warning, c.warning), 1);
        }
    }
}

TEST_F(HostedDeliveryTest, ALookupThatDoesNotAnswerIsCancelledAfter30Seconds) {
    HttpTestServer::Response slow{
        200, {}, nlohmann::json{{"status", 200}, {"hab", {{"host", server.url() + "/cdn"}}}}.dump()};
    // The delay is far longer than the 30 s deadline, so the answer cannot arrive first;
    // ReleaseDelays() below sets it free when the test wants it.
    slow.delaySeconds = 120;
    server.Route("/lookup/config/hab", slow);
    auto fetch = HostedAssetBundleAdaptor::Create(*entry, true);
    // This is the provider the fetch is already waiting on, so its state can be followed directly.
    auto provider = HostedAssetBundleAdaptor::GetHostProvider(AssetBundleLoader::Instance());
    // Small steps bracket the deadline: 116 frames of 0.25 s make 29 s, still running, and the 8
    // frames that follow bring it to 31 s, past the limit.
    Frames(29 * 4, 0.25);
    EXPECT_EQ(provider->State(), HostProviderState::Running);
    EXPECT_TRUE(fetch->keepWaiting());
    Frames(2 * 4, 0.25);
    EXPECT_EQ(provider->State(), HostProviderState::Error);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[HostedAssetBundleHostProvider] Cancelling due to timeout..."), 1);
    Finish(fetch);
    EXPECT_EQ(fetch->error(), "");
    EXPECT_EQ(server.RequestCount("/default/games/brasko"), 1) << "the default host serves meanwhile";
    server.ReleaseDelays();
    // The provider's state is already Error and does not change again, so the log line is the sign
    // that the late answer has come back.
    ASSERT_TRUE(FramesUntil([&] {
        return CountLogs(engine::LogType::Warning,
                         "[HostedAssetBundleHostProvider] Operation was cancelled. Ignoring web request return.") == 1;
    }));
    // The late answer names the /cdn host; an empty host name shows that a cancelled lookup takes
    // nothing from it.
    EXPECT_EQ(provider->HostName(), "") << "the late answer is dropped";
}

TEST_F(HostedDeliveryTest, FailedDownloadsEndWithTheirPrefixAndKeepTheGoodVersion) {
    AnswerHost(server.url() + "/cdn");
    // Puts a good version of "brasko" into the cache first, so the end of the test can show that
    // the failures leave it alone.
    auto good = HostedAssetBundleAdaptor::Create(*entry, true);
    Finish(good);
    ASSERT_EQ(good->error(), "");
    engine::Hash128 goodHash = entry->Hash();

    std::string corrupt = bytes;
    // Flips two bits in the middle byte and keeps the length, so only the checksum can tell that
    // the body is damaged.
    corrupt[corrupt.size() / 2] ^= 0x11;
    server.Route("/cdn/games/next", {200, {}, corrupt});
    HttpTestServer::Response cut{200, {}, bytes};
    // The connection ends after a third of the body, which has to be reported as a partial file
    // and not as a bad checksum.
    cut.cutAfter = bytes.size() / 3;
    server.Route("/cdn/games/cut", cut);
    // A hash that is not in the cache forces a real download attempt where the name is usable. No
    // route exists for "missing", which gives the 404.
    auto otherHash = engine::Hash128::Compute("another version");
    struct Case {
        std::string name;
        engine::Hash128 hash;
        const char* error;
    } cases[] = {
        {"next", otherHash, "[HAB] Cannot cache bundle next"},
        {"cut", otherHash, "[HAB] Transferred a partial file"},
        {"missing", otherHash, "[HAB] HTTP/1.1 404 Not Found"},
        {"", otherHash, "[HAB] Missing asset bundle name"},
        {"brasko", engine::Hash128(), "[HAB] Missing asset bundle hash"},
    };
    for (const Case& c : cases) {
        // The checksum is that of the good file, so the damaged body served for "next" fails to
        // match it.
        AssetBundleMetadata bad(c.name, c.hash, entry->Crc(), "games", 1, entry->AdaptorTypes(), false);
        auto fetch = HostedAssetBundleAdaptor::Create(bad, false);
        Finish(fetch);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and any detail after the listed text is allowed.
        EXPECT_EQ(fetch->error().rfind(c.error, 0), 0u) << c.name << ": " << fetch->error();
        EXPECT_FALSE(fetch->assetBundle());
        EXPECT_FALSE(engine::BundleCache::IsVersionCached(c.name, otherHash)) << c.name;
    }
    EXPECT_TRUE(engine::BundleCache::IsVersionCached("brasko", goodHash));
    // Compares the stored file byte for byte, since a version could still count as cached after
    // its contents were overwritten.
    EXPECT_EQ(engine::testing::ReadFile(engine::BundleCache::PathFor("brasko", goodHash)), bytes);
}

TEST_F(HostedDeliveryTest, ADownloadFromATricklingHostEndsAsATimeout) {
    // Has to be a copy: the next line writes through the reference that the function returns, and
    // the old limits are needed again below.
    const engine::WebRequest::TransferLimits saved = engine::WebRequest::DefaultTransferLimits();
    engine::WebRequest::DefaultTransferLimits() = {1, 512, 1};
    AnswerHost(server.url() + "/slow");
    HttpTestServer::Response trickles{200, {}, bytes};
    // The server keeps sending, only very slowly, so the transfer never falls silent and has to be
    // ended by the transfer limits.
    trickles.trickleSeconds = 0.05;
    server.Route("/slow/games/brasko", trickles);
    auto fetch = HostedAssetBundleAdaptor::Create(*entry, false);
    // Uses EXPECT and not ASSERT, so that even a download that never ends still reaches the lines
    // restoring the shared limits and releasing the server.
    EXPECT_TRUE(FramesUntil([&] { return fetch->isDone(); }, 20.0)) << "the download never ended";
    engine::WebRequest::DefaultTransferLimits() = saved;
    server.ReleaseDelays();
    EXPECT_EQ(fetch->error(), "[HAB] Request timeout");
    EXPECT_FLOAT_EQ(fetch->progress(), -1.0f);
    // The part that did arrive must not pass for a cached version.
    EXPECT_FALSE(engine::BundleCache::IsVersionCached("brasko", entry->Hash()));
}

TEST_F(HostedDeliveryTest, WithoutTheHostedSettingsTheFetchFails) {
    WritePrefs(false, "");
    content.Write("Assets/Framework/Other/Resources/Placeholder.txt", "x");
    // Removing the settings file takes effect only in a newly built package.
    Use();
    engine::Debug::SetPrintEnabled(false);
    auto fetch = HostedAssetBundleAdaptor::Create(*entry, false);
    Finish(fetch);
    engine::Debug::SetPrintEnabled(true);
    // With no settings there is neither a lookup address nor a default host, so the fetch ends in
    // an error instead of falling back.
    EXPECT_EQ(fetch->error(), "[HAB] Could not load HostedAssetBundlePrefs_Generated.");
    EXPECT_FLOAT_EQ(fetch->progress(), -1.0f);
}

TEST_F(HostedDeliveryTest, CloudDownloadsUseTheProjectAndBucketAddress) {
    // The project id goes into the host name and the bucket id into the path. The URL ends in an
    // open "path=", to which the bundle's path and name are joined.
    EXPECT_EQ(CloudContentDeliveryHostProvider::GetRequestUrl("p", "b"),
              "https://p.client-api.content-delivery.invalid/client_api/v1/buckets/b/entry_by_path/content/?path=");
    EXPECT_EQ(CloudContentDeliveryHostProvider::GetRequestUrl("", "b"), "");
    // {PID} is replaced by the project id, so with project "p" the requests arrive under /p/ on
    // the test server.
    CloudContentDeliveryHostProvider::HostAddress() = server.url() + "/{PID}/";
    server.RouteFile("/p/client_api/v1/buckets/b/entry_by_path/content/", bundleFile);

    engine::Debug::SetPrintEnabled(false);
    // The options hook is not set yet; the fetch reports that instead of trying an address without
    // ids.
    auto noOptions = CloudContentDeliveryAdaptor::Create(*entry, false);
    Finish(noOptions);
    EXPECT_EQ(noOptions->error(), "[CCD] Missing cloud content delivery options");

    auto holder = engine::GameObject::Create("Options");
    auto options = holder->AddComponent<CloudContentDeliveryOptions>();
    // The hook hands out the same options object every time, so the ids set on it below reach
    // later fetches without setting the hook again.
    CloudContentDeliveryOptionsUtil::GetCurrentOptionFunc() = [options] { return options; };
    auto noIds = CloudContentDeliveryAdaptor::Create(*entry, false);
    Finish(noIds);
    EXPECT_EQ(noIds->error(), "[CCD] Missing cloud content delivery project or bucket id");
    engine::Debug::SetPrintEnabled(true);

    options->SetProjectId("p");
    options->SetBucketId("b");
    auto fetch = CloudContentDeliveryAdaptor::Create(*entry, false);
    Finish(fetch);
    ASSERT_EQ(fetch->error(), "");
    EXPECT_EQ(Text(fetch->assetBundle()), "hello from the host");
    auto requests = server.Requests();
    // Exactly one request shows that the two failed fetches above stopped before they reached the
    // server.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/p/client_api/v1/buckets/b/entry_by_path/content/");
    // The slash after "path=" comes from the joining rule: "path=", "games" and "brasko" give
    // path=/games/brasko.
    EXPECT_EQ(requests[0].query, "path=/games/brasko");
    fetch->assetBundle()->Unload(false);

    server.RemoveRoute("/p/client_api/v1/buckets/b/entry_by_path/content/");
    // The new name and hash are not in the cache, so the fetch has to ask the server, where the
    // route has just been removed.
    AssetBundleMetadata other("other", engine::Hash128::Compute("x"), 1, "games", 1, entry->AdaptorTypes(), false);
    auto missing = CloudContentDeliveryAdaptor::Create(other, false);
    Finish(missing);
    EXPECT_EQ(missing->error(), "[CCD] HTTP/1.1 404 Not Found");
}

TEST_F(HostedDeliveryTest, TheCombinedAdaptorChoosesByDownloadRegion) {
    // No geolocation key: the region stays undetermined, so the cloud channel is used.
    engine::Debug::SetPrintEnabled(false);
    int completions = 0;
    AssetBundleAdaptorType seen = AssetBundleAdaptorType::Unknown;
    auto unknown = HostedAssetBundleOrCloudContentDeliveryAdaptor::Create(
        *entry, true, [&](HostedAssetBundleOrCloudContentDeliveryAdaptor& a) {
            // Counts the calls as well as noting the type: the callback has to come exactly once,
            // also when the fetch fails, and the chosen channel is already set by then.
            ++completions;
            seen = a.adaptorType();
        });
    Finish(unknown);
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(seen, AssetBundleAdaptorType::CloudContentDelivery);
    // No options are set in this test, so the [CCD] error itself proves that the cloud channel was
    // tried.
    EXPECT_EQ(unknown->error(), "[CCD] Missing cloud content delivery options");
    EXPECT_EQ(completions, 1);

    // A region outside the restricted ones gets the hosted channel.
    WritePrefs(true, "key");
    // Starts again with the geolocation key in the package, so that the region can be determined
    // this time.
    Use();
    server.RouteJson("/json/", R"({"status":"success","countryCode":"DE"})");
    AnswerHost(server.url() + "/cdn");
    // The completion callback is optional; here the result is read from the adaptor itself.
    auto hosted = HostedAssetBundleOrCloudContentDeliveryAdaptor::Create(*entry, false, nullptr);
    EXPECT_EQ(hosted->adaptorType(), AssetBundleAdaptorType::Unknown) << "not chosen before the region is known";
    Finish(hosted);
    EXPECT_EQ(hosted->adaptorType(), AssetBundleAdaptorType::HostedAssetBundle);
    EXPECT_EQ(hosted->error(), "");
    EXPECT_EQ(Text(hosted->assetBundle()), "hello from the host");
    EXPECT_FLOAT_EQ(hosted->progress(), 1.0f);
}

TEST_F(HostedDeliveryTest, TheRoadOfOneAssetLoadThroughTheAssetHost) {
    WritePrefs(true, "key");
    Use();
    PipkinApp::PipkinBundleServicesManager::InitializeOnLoad();
    server.RouteJson("/json/", R"({"status":"success","countryCode":"DE"})");
    AnswerHost(server.url() + "/cdn");
    // The guid of an asset is the MD5 of its project path, so the test can work it out without
    // reading the catalogue.
    auto reference = VumoCore::Resources::ResourceReferenceGuidUtil::GetResourceReference(
        engine::Md5Hex("Assets/Games/Brasko/_Resources_/Hello.txt"));
    auto request = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<engine::TextAsset>(reference);
    ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
    ASSERT_EQ(request->error(), "");
    EXPECT_EQ(request->assetAs<engine::TextAsset>()->text(), "hello from the host");
    // One request at each stage, in the order region, host, bundle, shows that a single asset load
    // repeats none of them.
    EXPECT_EQ(server.RequestCount("/json/"), 1);
    EXPECT_EQ(server.RequestCount("/lookup/config/hab"), 1);
    EXPECT_EQ(server.RequestCount("/cdn/games/brasko"), 1);
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("brasko"));
    // The handle must be gone before the second load; while it is registered, that load would
    // share the open bundle and not reach the disk check.
    ASSERT_TRUE(FramesUntil([&] { return AssetBundleReference::References().empty(); }));

    // The same road on a nearly full disk ends with the low-disk text before anything is fetched.
    engine::BundleCache::ClearCache();
    struct FullDisk : platform::vumoutils::IDiskUtil {
        // Reports 104857600 free bytes (100 MiB) of a total of 1 TiB, little enough for the check
        // to stop this load.
        std::int64_t _GetAvailableBytes(bool) override { return 100 * 1024 * 1024; }
        std::int64_t _GetTotalBytes(bool) override { return 1LL << 40; }
    };
    platform::vumoutils::DiskUtil::SetImplementation(std::make_shared<FullDisk>());
    engine::Debug::SetPrintEnabled(false);
    auto full = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<engine::TextAsset>(reference);
    ASSERT_TRUE(FramesUntil([&] { return full->isDone(); }));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(full->error(), LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError);
    EXPECT_FALSE(full->asset());
    // The count is unchanged from the first load, so the second was turned away before it asked
    // for the bundle.
    EXPECT_EQ(server.RequestCount("/cdn/games/brasko"), 1);
}

TEST_F(HostedDeliveryTest, CombineUrlJoinsWithSingleSlashes) {
    using internal::WebDownloadAdaptor;
    struct Case {
        std::vector<std::string> parts;
        const char* url;
    } cases[] = {
        {{"https://h/", "/games/", "x"}, "https://h/games/x"},
        {{"https://h", "", "x"}, "https://h/x"},
        {{"", "games", "x"}, "games/x"},
        {{"https://h//", "//x"}, "https://h/x"},
        {{"a?path=", "games", "x"}, "a?path=/games/x"},
    };
    // The last case fixes the rule the cloud channel needs: a part ending in "=" is still followed
    // by a slash.
    for (const Case& c : cases) EXPECT_EQ(WebDownloadAdaptor::CombineUrl(c.parts), c.url);
}

} // namespace
