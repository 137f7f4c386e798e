// The bundle catalogue: reading the table the content build writes (and refusing broken ones),
// the adaptor chosen for each combination of channels and remote-channel preferences, the region
// steering of the automatic channel, and the switch to the cloud after a hosted failure.
#include "framework/core/AssetBundles/AssetBundleCache.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/CloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleOrCloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/PlayAssetDeliveryAdaptor.h"
#include "framework/core/AssetBundles/StreamingAssetsAdaptor.h"
#include "framework/core/DownloadRegion/DownloadRegionOperation.h"
#include "framework/core/DownloadRegion/DownloadRegionService.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>

using namespace VumoCore::AssetBundles;
using Type = AssetBundleAdaptorType;

namespace {

// Checks which adaptor the catalogue builds for a bundle, what it answers about single bundles,
// how it is read from a content build and how its automatic remote channel changes. Most tests
// construct a map by hand from Entry values; the one on the content build goes through the
// process-wide instance. Stored preferences, the region service and its hook, and the built-in
// resource file all outlive a single map, so the cases wipe or reset what they depend on.
AssetBundleMetadata Entry(const std::string& name, AdaptorTypeSet types, bool installTime = false) {
    // The hash is computed from the name, which gives a valid one without any bundle file. The
    // size of 100 is what the size question further down expects.
    return AssetBundleMetadata(name, engine::Hash128::Compute(name), 1, "games", 100, std::move(types), installTime);
}

// The adaptor a guard wraps, or the adaptor itself.
const IAssetBundleAdaptor* Inner(const std::shared_ptr<IAssetBundleAdaptor>& adaptor) {
    // The result owns nothing and is valid only while the adaptor lives. A null adaptor fails the
    // cast and comes back as null.
    if (auto guard = std::dynamic_pointer_cast<LowDiskSpaceAssetBundleAdaptor>(adaptor)) return guard->wrapped().get();
    return adaptor.get();
}

class AssetBundleMapTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Silences printing only: the tests still count messages through the captured logs.
        // Switched back on in TearDown, because the setting is not tied to one test.
        engine::Debug::SetPrintEnabled(false);
    }
    void TearDown() override {
        engine::Debug::SetPrintEnabled(true);
        FrameworkFixture::TearDown();
    }
};

// Each row builds a map holding the single bundle "b" and states the adaptor kind, whether the
// low-disk guard wraps it, and the logged reason. The reason is compared as well as the type
// because different rules lead to the same adaptor: the cloud is reached by the automatic choice,
// by a custom choice and as the bundle's only channel.
TEST_F(AssetBundleMapTest, EachBundleGetsTheAdaptorItsChannelsAndPreferencesCallFor) {
    enum class Expect { None, Streaming, PlayAsset, Hosted, Cloud, Combined };
    struct Case {
        const char* what;
        // The remote channels the map is built with, while the next field holds the channels of
        // the bundle itself. The "single remote" row leaves this set empty and still expects the
        // cloud, so a bundle's only channel is taken without regard to it.
        AdaptorTypeSet supported;
        AdaptorTypeSet types;
        bool installTime;
        // Three-valued on purpose: 0 writes false and 1 would write true, while -1 writes nothing,
        // so that the default itself is under test.
        int useAuto;   // -1: leave the default
        Type autoType; // written after the map is built (Unknown: leave it)
        Type customType;
        Expect expect;
        // False where no adaptor is made and for the packaged file, which needs no disk space;
        // true for the store pack and the remote adaptors.
        bool wrapped;
        // Null leaves the log unchecked, as in the row that expects the combined adaptor.
        const char* reason;
    } cases[] = {
        {"only Unknown",
         {},
         {Type::Unknown},
         false,
         -1,
         Type::Unknown,
         Type::Unknown,
         Expect::None,
         false,
         " - Found single adaptor type Unknown"},
        {"packaged beats remote",
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         {Type::StreamingAssets, Type::HostedAssetBundle, Type::CloudContentDelivery},
         false,
         -1,
         Type::Unknown,
         Type::Unknown,
         Expect::Streaming,
         false,
         " - Use streaming asset adaptor as it is supported"},
        {"install-time pack",
         {Type::HostedAssetBundle},
         {Type::PlayAssetDelivery, Type::HostedAssetBundle},
         true,
         -1,
         Type::Unknown,
         Type::Unknown,
         Expect::PlayAsset,
         true,
         " - Use PlayAssetDelivery as it is supported (install-time)"},
        {"pack that is not install-time",
         {Type::HostedAssetBundle},
         {Type::PlayAssetDelivery, Type::HostedAssetBundle},
         false,
         -1,
         Type::Unknown,
         Type::Unknown,
         Expect::Hosted,
         true,
         " - Use current remote adaptor type."},
        {"both remote, automatic hosted",
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         false,
         -1,
         Type::HostedAssetBundle,
         Type::Unknown,
         Expect::Combined,
         true,
         nullptr},
        {"both remote, automatic cloud",
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         false,
         -1,
         Type::CloudContentDelivery,
         Type::Unknown,
         Expect::Cloud,
         true,
         " - Force Cloud Content Delivery"},
        {"custom cloud",
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         false,
         0,
         Type::Unknown,
         Type::CloudContentDelivery,
         Expect::Cloud,
         true,
         " - Use current remote adaptor type."},
        {"custom unset",
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         {Type::HostedAssetBundle, Type::CloudContentDelivery},
         false,
         0,
         Type::Unknown,
         Type::Unknown,
         Expect::Hosted,
         true,
         " - Use any adaptor supported by our asset."},
        {"single remote",
         {},
         {Type::CloudContentDelivery},
         false,
         -1,
         Type::Unknown,
         Type::Unknown,
         Expect::Cloud,
         true,
         " - Found single adaptor type CloudContentDelivery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preferences outlive the map that wrote them, so a channel set by one row would steer the
        // next. They are wiped before the map is built, so that its constructor starts without
        // them too.
        engine::PlayerPrefs::DeleteAll();
        AssetBundleMap map(c.supported, {Entry("b", c.types, c.installTime)});
        // In the "custom cloud" row useAuto is 0, so the automatic choice is switched off;
        // autoType is Unknown and is skipped; customType then selects the cloud. "custom unset"
        // differs only in leaving customType out, and falls back to the hosted channel.
        if (c.useAuto >= 0) map.SetUseAutoRemoteAdaptorType(c.useAuto != 0);
        if (c.autoType != Type::Unknown) map.SetAutoRemoteAdaptorType(c.autoType);
        if (c.customType != Type::Unknown) map.SetCustomRemoteAdaptorType(c.customType);
        // Building the map and writing its preferences may log as well, so the capture starts
        // afresh and the count below concerns CreateAdaptor alone.
        logs.clear();
        auto adaptor = map.CreateAdaptor("b", true);
        const IAssetBundleAdaptor* inner = Inner(adaptor);
        switch (c.expect) {
        case Expect::None: EXPECT_FALSE(adaptor); break;
        // A cast to the wrong type gives null, and so does a null adaptor, so both fail the
        // expectation without a separate test.
        case Expect::Streaming: EXPECT_TRUE(dynamic_cast<const StreamingAssetsAdaptor*>(inner)); break;
        case Expect::PlayAsset: EXPECT_TRUE(dynamic_cast<const PlayAssetDeliveryAdaptor*>(inner)); break;
        case Expect::Hosted: EXPECT_TRUE(dynamic_cast<const HostedAssetBundleAdaptor*>(inner)); break;
        case Expect::Cloud: EXPECT_TRUE(dynamic_cast<const CloudContentDeliveryAdaptor*>(inner)); break;
        case Expect::Combined:
            EXPECT_TRUE(dynamic_cast<const HostedAssetBundleOrCloudContentDeliveryAdaptor*>(inner));
            break;
        }
        if (adaptor) {
            // Compared for equality, so an unexpected guard fails the row just as a missing one
            // does.
            EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<LowDiskSpaceAssetBundleAdaptor>(adaptor)), c.wrapped);
        }
        if (c.reason) {
            // The count must be exactly one, so a reason that is logged twice fails as well.
            EXPECT_EQ(CountLogs(engine::LogType::Log,
                                std::string("[AssetBundleMap] CreateAdaptor-> AssetBundle b") + c.reason),
                      1);
        }
        // Ends whatever work the adaptor has started before the next row wipes the preferences.
        if (adaptor) adaptor->Dispose();
    }
    // An unknown name gives a null adaptor and two messages, an error for the lookup and a warning
    // for the creation. The capture still holds the last row's messages, but no row uses this
    // name, so the counts stay exact.
    AssetBundleMap map({}, {});
    EXPECT_FALSE(map.CreateAdaptor("zzz", false));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[AssetBundleMap] Could not find metadata for asset bundle zzz"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[AssetBundleMap] No information found for asset bundle zzz."), 1);
}

TEST_F(AssetBundleMapTest, QuestionsAboutSingleBundles) {
    // One entry per kind: packaged, store pack, install-time pack, web, and a web bundle whose
    // hash is not valid.
    AssetBundleMap map({Type::HostedAssetBundle},
                       {Entry("local", {Type::StreamingAssets}), Entry("pack", {Type::PlayAssetDelivery}),
                        Entry("installed", {Type::PlayAssetDelivery}, true), Entry("web", {Type::HostedAssetBundle}),
                        AssetBundleMetadata("nohash", engine::Hash128(), 0, "", 5, {Type::HostedAssetBundle}, false)});
    EXPECT_FALSE(map.IsRemote("local"));
    EXPECT_TRUE(map.IsRemote("pack"));
    // Shares its channel with "pack" and differs only in the install-time flag, so that flag alone
    // makes it local.
    EXPECT_FALSE(map.IsRemote("installed"));
    EXPECT_TRUE(map.IsRemote("web"));
    // An unknown name answers false here, so false does not prove that the bundle exists.
    EXPECT_FALSE(map.IsRemote("unknown"));
    EXPECT_EQ(map.GetFileSize("web"), 100);
    // A caller that adds up sizes has to test for this constant first, since an unknown bundle is
    // reported through the value and a warning, not by an exception.
    EXPECT_EQ(map.GetFileSize("unknown"), AssetBundleMap::UnknownFileSize);
    EXPECT_EQ(CountLogs(engine::LogType::Warning,
                        "[AssetBundleMap] Asset bundle unknown was not found, no size can be returned."),
              1);
    EXPECT_FALSE(map.GetAssetBundleHash("unknown").isValid());
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("nohash", engine::Hash128())) << "the zero hash is no version";
    EXPECT_TRUE(map.GetSupportedAdaptorTypes("unknown").empty());

    EXPECT_EQ(map.AutoRemoteAdaptorType(), Type::HostedAssetBundle) << "one remote channel: it is the automatic one";
    // The map was built with the hosted channel alone, so the setter refuses the cloud, logs an
    // error and leaves the preference unset.
    map.SetCustomRemoteAdaptorType(Type::CloudContentDelivery);
    EXPECT_EQ(map.CustomRemoteAdaptorType(), Type::Unknown);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[AssetBundleMap] Cannot set custom remote adaptor as "
                                                "CloudContentDelivery, as it is not supported in current build."),
              1);
    // Written straight to the store, past the setter and its check, to show that reading validates
    // too: 42 must come back as Unknown and not as a cast number. The automatic choice then still
    // yields the hosted channel.
    engine::PlayerPrefs::SetInt(AssetBundleMap::CustomRemoteAdaptorTypeKey, 42);
    EXPECT_EQ(map.CustomRemoteAdaptorType(), Type::Unknown) << "a stored value outside the enumeration";
    EXPECT_TRUE(map.UseAutoRemoteAdaptorType());
    EXPECT_EQ(map.CurrentRemoteAdaptorType(), Type::HostedAssetBundle);
    // Writes the map as text, reads it back and compares the JSON, with the invalid hash and the
    // empty path among the entries. A field added to the writer but not to the reader breaks this
    // line once an entry carries a value for it.
    EXPECT_EQ(AssetBundleMap::FromJson(nlohmann::json::parse(map.ToJsonString()))->ToJson(), map.ToJson());
}

TEST_F(AssetBundleMapTest, TheCatalogueComesFromTheContentBuildAndBrokenOnesGiveAnEmptyMap) {
    content.Write("Assets/Games/A/Hello.txt", "hello");
    content.SetBundles({{"remoteAdaptorTypes", {"HostedAssetBundle"}},
                        {"bundles",
                         {{{"name", "a"},
                           {"folders", {"Assets/Games/A"}},
                           {"adaptorTypes", {"StreamingAssets", "HostedAssetBundle"}},
                           {"path", "games"},
                           {"installTimeDelivery", false}}}}});
    auto package = content.Build();
    UsePackage(package);
    // The expected size, hash and checksum are computed from the built file itself, so the
    // bundle's content can change without touching the expectations.
    std::string bytes = engine::testing::ReadFile(package / "StreamingAssets" / "a");
    AssetBundleMap& map = AssetBundleMap::Instance();
    // Equal addresses show that repeated calls return one object and not a newly parsed map.
    EXPECT_EQ(&map, &AssetBundleMap::Instance());
    const AssetBundleMetadata* a = map.GetAssetBundleMetadata("a");
    // An assertion and not an expectation, because the lines below dereference the pointer.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Size(), static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(a->Hash(), engine::Hash128::Compute(bytes));
    EXPECT_EQ(a->Crc(), engine::Crc32::Compute(bytes));
    EXPECT_EQ(a->Path(), "games");
    EXPECT_EQ(map.SupportedRemoteAdaptorTypes(), AdaptorTypeSet{Type::HostedAssetBundle});

    struct Case {
        const char* what;
        const char* text; // null: no catalogue at all
        // Tells a catalogue that is present but unusable, which logs an error and the warning,
        // from one that is absent, which logs the warning alone.
        bool parseError;
    } cases[] = {
        {"malformed", R"({"assetBundles": [)", true},
        {"repeated name", R"({"remoteAdaptorTypes":[],"assetBundles":[{"name":"x"},{"name":"x"}]})", true},
        {"wrong kind", R"({"remoteAdaptorTypes":[],"assetBundles":{"name":"x"}})", true},
        {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::BundleWriter w;
        // Set for the "missing" row too, so that its file has a resource index which merely lacks
        // the catalogue.
        w.SetHasResourceIndex(true);
        if (c.text) {
            ASSERT_TRUE(w.Add("Assets/Resources/AssetBundleMap.json", "text", c.text));
            ASSERT_TRUE(w.AddResource("AssetBundleMap", "Assets/Resources/AssetBundleMap.json", "text"));
        }
        // Named after the row, so the file still in use from the previous row is not overwritten.
        auto file = home() / (std::string("resources-") + c.what);
        ASSERT_TRUE(w.WriteTo(file));
        engine::Resources::SetBuiltinFile(file);
        // Drops the instance read from the previous file; without this, Instance would return the
        // old map and the new file would go unread. The file is switched first, so the next
        // Instance call reads the new one.
        AssetBundleMap::ResetForTesting();
        logs.clear();
        AssetBundleMap& broken = AssetBundleMap::Instance();
        EXPECT_TRUE(broken.Entries().empty());
        EXPECT_EQ(
            CountLogs(engine::LogType::Error, "[AssetBundleMap] Could not parse file AssetBundleMap from resources."),
            c.parseError ? 1 : 0);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "[AssetBundleMap] Could not load map. Using default empty map."),
                  1);
        // The empty map stays usable: asking it for a bundle gives null, and it has no automatic
        // channel.
        EXPECT_FALSE(broken.CreateAdaptor("x", false));
        EXPECT_EQ(broken.AutoRemoteAdaptorType(), Type::Unknown);
    }
}

// The blocks build on each other and their order matters. The hosted answer of the first, given
// for an undetermined region, does not bind the second, while the cloud answer of the second has
// to survive the resets and the removal of the region hook.
TEST_F(AssetBundleMapTest, TheRegionSteersTheAutomaticChannel) {
    const AdaptorTypeSet both{Type::HostedAssetBundle, Type::CloudContentDelivery};
    {
        // Undetermined region (no geolocation key): treated as not restricted.
        AssetBundleMap map(both, {});
        EXPECT_EQ(map.AutoRemoteAdaptorType(), Type::HostedAssetBundle);
    }
    AssetBundleMap::ResetForTesting();
    // The region service is reset together with the map, so that the region is determined anew and
    // the hook set next takes effect.
    VumoCore::DownloadRegion::DownloadRegionService::ResetForTesting();
    VumoCore::DownloadRegion::DownloadRegionOperation::GetDeviceRegionCodeFunc() = [] { return std::string("TW"); };
    {
        AssetBundleMap map(both, {});
        EXPECT_EQ(map.AutoRemoteAdaptorType(), Type::CloudContentDelivery) << "a restricted region takes the cloud";
    }
    AssetBundleMap::ResetForTesting();
    VumoCore::DownloadRegion::DownloadRegionService::ResetForTesting();
    // Puts the hook back to empty. It is reached through a static function, so a fixed region left
    // here would carry over into later tests.
    VumoCore::DownloadRegion::DownloadRegionOperation::GetDeviceRegionCodeFunc() = nullptr;
    {
        AssetBundleMap map(both, {});
        EXPECT_EQ(map.AutoRemoteAdaptorType(), Type::CloudContentDelivery) << "a channel once chosen stays";
    }
    AssetBundleMap::ResetForTesting();
    // Two remote channels led to the cloud above, but with only the hosted one supported that
    // earlier choice must not win.
    AssetBundleMap onlyHosted({Type::HostedAssetBundle}, {});
    EXPECT_EQ(onlyHosted.AutoRemoteAdaptorType(), Type::HostedAssetBundle) << "one remote channel: always it";
}

TEST_F(AssetBundleMapTest, AHostedFailureSwitchesTheAutomaticChannelToTheCloud) {
    // Created first, because its address goes into the preference files below. It is given a route
    // for the region lookup only, so the bundle request ends in a 404.
    engine::testing::HttpTestServer server;
    content.Write("Assets/Framework/VumoCore/Resources/HostedAssetBundlePrefs_Generated.asset.json",
                  nlohmann::json{{"$type", "VumoCore.AssetBundles.HostedAssetBundlePrefs_Generated"},
                                 {"m_DefaultHost", server.url() + "/nothing-here"},
                                 {"m_HostProviderUrl", ""}}
                      .dump());
    content.Write("Assets/Framework/VumoCore/Resources/IpApiPrefs_Generated.asset.json",
                  nlohmann::json{{"$type", "VumoCore.DownloadRegion.IpApiPrefs_Generated"},
                                 {"m_IpApiKey", "k"},
                                 {"m_IpApiUrl", server.url()}}
                      .dump());
    // The preference files have to be written before this build, since the package is made from
    // the content as it stands now.
    UsePackage(content.Build());
    server.RouteJson("/json/", R"({"status":"success","countryCode":"DE"})");
    AssetBundleMap map({Type::HostedAssetBundle, Type::CloudContentDelivery},
                       {Entry("web", {Type::HostedAssetBundle, Type::CloudContentDelivery})});
    // The region arrives over HTTP, so the automatic channel may settle only after some frames.
    // Creating the adaptor earlier could pick another channel, and the hosted failure would not
    // happen.
    ASSERT_TRUE(FramesUntil([&] { return map.AutoRemoteAdaptorType() == Type::HostedAssetBundle; }));
    auto adaptor = map.CreateAdaptor("web", false);
    ASSERT_TRUE(FramesUntil([&] { return adaptor->isDone(); }));
    // The hosted channel's prefix followed by the server's status line, joined the way
    // WebDownloadAdaptor::Fail does it.
    EXPECT_EQ(adaptor->error(), "[HAB] HTTP/1.1 404 Not Found");
    // One failed bundle moves the automatic channel of the whole map, not just that bundle's own
    // adaptor.
    EXPECT_EQ(map.AutoRemoteAdaptorType(), Type::CloudContentDelivery);
    EXPECT_EQ(CountLogs(engine::LogType::Log,
                        "[AssetBundleMap] HAB error: [HAB] HTTP/1.1 404 Not Found, will switch to CCD."),
              1);
    auto next = map.CreateAdaptor("web", false);
    // The bundle still supports both channels, yet the plain cloud adaptor is expected now and not
    // the combined one.
    EXPECT_TRUE(dynamic_cast<const CloudContentDeliveryAdaptor*>(Inner(next))) << "later bundles go to the cloud";
    // The type is all that matters here, so the work is ended before the server and the map go out
    // of scope.
    next->Dispose();
}

} // namespace
