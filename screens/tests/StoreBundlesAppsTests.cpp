// The family of apps: lookups that take the first entry, the installed question against the
// platform's list of installed apps, store pages, the current product, the entry state cycle and
// the list controllers' refreshes; the settings shortcuts and the app version.
#include "screens/apps/AbstractProductStoreApps.h"
#include "screens/apps/AppInfoUtil.h"
#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/StorePrefs.h"

#include "ScreensTestSupport.h"

#include "platform/Activity.h"
#include "platform/DeviceInfo.h"
#include "platform/InternalStore.h"
#include "platform/UrlOpener.h"

#include "engine/core/Engine.h"

using namespace VumoStore;

namespace {

// The platforms as a list of their own: a braced list of one JSON value would be that value itself
// for one compiler and a one-element array for another.
nlohmann::json App(const std::string& name, const std::string& productLine, std::vector<nlohmann::json> platforms,
                   const std::string& url = "https://apps.pipkin.example/x") {
    // The name is used in two ways so that a test can tell them apart: App("Bramble", ...) has the
    // plain name "Bramble" and a localized default of "Bramble long". No short-name definition is
    // written, which the lookup test relies on.
    return {{"m_AppName", name},
            {"m_UniversalStoreUrl", {{"m_Url", url}}},
            {"m_ProductLine", productLine},
            {"m_AppNameStringDefinition", {{"m_Key", "test." + name}, {"m_DefaultValue", name + " long"}}},
            {"m_PlatformData", nlohmann::json(std::move(platforms))}};
}
nlohmann::json Play(const std::string& bundleId, const std::string& appId = "42") {
    // Carries both a bundle identifier and a URL scheme, so a lookup has to choose between them.
    // The id is text because one test needs a value that is not a number.
    return {
        {"m_Platform", "GooglePlay"}, {"m_BundleIdentifier", bundleId}, {"m_UrlScheme", "scheme"}, {"m_AppID", appId}};
}
nlohmann::json Ios(const std::string& scheme) {
    // Has no bundle identifier and is for another platform than the one the tests run as, so an
    // app with just this entry counts as unsupported here.
    return {{"m_Platform", "iOS"}, {"m_UrlScheme", scheme}, {"m_AppID", "7"}};
}

class StoreBundlesAppsTest : public screens_test::ScreensFixture {
protected:
    void TearDown() override {
        // The installed list, the requested URLs and the store-closed slot are static and would
        // carry over into the next test, so they are emptied before the engine goes down.
        platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
        platform::UrlOpener::ClearRequestedUrls();
        platform::vumointernalstore::InternalStore::StoreClosed() = nullptr;
        ScreensFixture::TearDown();
    }
    // A screen configuration with this family list and product line.
    static void UseApps(nlohmann::json list, const std::string& productLine = "Pipkin") {
        // Builds the preferences from JSON and puts them in place of the current instance, so call
        // this before anything reads StorePrefs::Instance(). The default product line makes Pipkin
        // the current product; an empty one leaves no current product.
        auto prefs = engine::MakeRef<StorePrefs>();
        prefs->Deserialize({{"m_BundlesAppsPrefs", {{"m_BundlesAppPrefsList", list}}},
                            {"m_WebServiceProductionPrefs", {{"m_ProductLine", productLine}}}});
        StorePrefs::SetInstanceForTesting(prefs);
    }
};

TEST_F(StoreBundlesAppsTest, AnalyticsNamesOfTheFamily) {
    // Plain numbers are cast to the enum, so the test also pins the numeric values. Both 0 and 7
    // have no abbreviated name and give empty text.
    const std::vector<std::pair<int, std::string>> cases{{0, ""},       {1, "Orlanda"}, {2, "Bramble"}, {3, "CHB"},
                                                         {4, "Pipkin"}, {5, "CRX"},     {7, ""}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(static_cast<StoreBundlesAppName>(value)),
                  name)
            << value;
}

TEST_F(StoreBundlesAppsTest, TheRealFamilyAnswersWhatIsInstalledFromThePlatformsList) {
    EXPECT_EQ(StoreBundlesAppUtil::GetInstalledExternalApps(),
              std::vector<StoreBundlesAppName>{StoreBundlesAppName::Pipkin})
        << "this app is installed, the others are not";
    EXPECT_FALSE(StoreBundlesAppUtil::AreAllAvailableAppsInstalled());
    // Pipkin is not in this list, yet it stays in the result between the other two: the running
    // app counts as installed without being named.
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({"com.pipkin.bramble", "com.pipkin.curlix"});
    EXPECT_EQ(StoreBundlesAppUtil::GetInstalledExternalApps(),
              (std::vector<StoreBundlesAppName>{StoreBundlesAppName::Bramble, StoreBundlesAppName::Pipkin,
                                                StoreBundlesAppName::Curlix}));
    EXPECT_TRUE(ProductStoreResolver(StoreBundlesAppName::Bramble).IsProductInstalled());
    EXPECT_TRUE(ProductStoreResolver(StoreBundlesAppName::Pipkin).IsCurrentProduct());
    EXPECT_FALSE(ProductStoreResolver(StoreBundlesAppName::Bramble).IsCurrentProduct());
    EXPECT_EQ(StorePrefs::Instance()->BundlesAppsPrefs().GetLocalizedAppName("Curlix"), "Curlix");
}

TEST_F(StoreBundlesAppsTest, LookupsTakeTheFirstEntryAndMissingRecordsOnlyWarn) {
    // Two entries share the name Bramble but differ in product line and bundle identifier, which
    // shows which entry a lookup used.
    UseApps({App("Bramble", "B1", {Play("com.b.one")}), App("Bramble", "B2", {Play("com.b.two")}),
             App("Orlanda", "O", {Ios("orlanda")})});
    const auto& apps = StorePrefs::Instance()->BundlesAppsPrefs();
    EXPECT_EQ(apps.GetStoreBundlesAppPrefs(StoreBundlesAppName::Bramble)->ProductLine(), "B1");
    EXPECT_EQ(apps.GetBundleIdOrUrlScheme(StoreBundlesAppName::Bramble), "com.b.one")
        << "the bundle identifier on this platform, though a scheme is set";
    // Searching by product line does reach the second entry: "B2" belongs to it, and the answer is
    // still the name Bramble.
    EXPECT_EQ(apps.GetStoreBundlesAppName("B2"), StoreBundlesAppName::Bramble);
    EXPECT_EQ(apps.GetStoreBundlesAppName("nothing"), StoreBundlesAppName::Unknown);
    EXPECT_EQ(apps.GetLocalizedAppName(StoreBundlesAppName::Bramble), "Bramble long");
    EXPECT_EQ(apps.GetLocalizedShortAppName(StoreBundlesAppName::Bramble), "") << "no short-name definition";

    // Curlix has no entry in this list. The two calls return an empty value and log one warning
    // apiece, which makes the count of two below.
    EXPECT_EQ(apps.GetUniversalStoreUrl(StoreBundlesAppName::Curlix), "");
    EXPECT_TRUE(apps.GetSupportedPlatforms(StoreBundlesAppName::Curlix).empty());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Store Bundles Apps Prefs] AppName (Curlix) is missing from "
                                                  "BundlesAppPrefsList."),
              2);

    // "orlanda" is the scheme of the iOS entry. It is listed as installed to show that a match on
    // another platform's entry does not count.
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({"com.b.one", "com.b.two", "orlanda"});
    EXPECT_EQ(StoreBundlesAppUtil::GetInstalledExternalApps(),
              (std::vector<StoreBundlesAppName>{StoreBundlesAppName::Bramble, StoreBundlesAppName::Bramble}))
        << "listed twice, found twice (by the first entry's id); an app only on iOS is never installed here";
    EXPECT_EQ(
        CountLogs(engine::LogType::Warning, "AppName (Orlanda) is missing an entry for the platform (GooglePlay)"), 2);
    EXPECT_TRUE(StoreBundlesAppUtil::AreAllAvailableAppsInstalled()) << "the iOS-only app is left out";
    EXPECT_FALSE(ProductStoreResolver(StoreBundlesAppName::Orlanda).IsCurrentPlatformSupported());
}

TEST_F(StoreBundlesAppsTest, AStorePageOpensOnlyWithARecordANumericIdAndAUrl) {
    // The entries after Bramble fail for one reason apiece: Chatterby's id "4x2" is not a number,
    // Curlix has an empty URL, and Orlanda has no entry for this platform. Pipkin, asked for
    // below, has no record at all.
    UseApps({App("Bramble", "B", {Play("com.b", "42")}, "https://apps.pipkin.example/bramble"),
             App("Chatterby", "C", {Play("com.c", "4x2")}), App("Curlix", "X", {Play("com.x")}, ""),
             App("Orlanda", "O", {Ios("o")})});
    struct Case {
        StoreBundlesAppName name;
        bool opens;
    };
    for (const auto& c : std::vector<Case>{{StoreBundlesAppName::Bramble, true},
                                           {StoreBundlesAppName::Chatterby, false},
                                           {StoreBundlesAppName::Curlix, false},
                                           {StoreBundlesAppName::Orlanda, false},
                                           {StoreBundlesAppName::Pipkin, false}})
        EXPECT_EQ(StoreBundlesAppUtil::OpenStorePageByAppName(c.name), c.opens) << ToString(c.name);
    // Five pages were asked for and one URL was requested, so the refused ones did not reach the
    // opener.
    EXPECT_EQ(platform::UrlOpener::RequestedUrls(), std::vector<std::string>{"https://apps.pipkin.example/bramble"});
    EXPECT_FALSE(platform::UrlOpener::launchEnabled()) << "tests never open a browser";
    // This call reports success, yet the number of requested URLs stays at the one from Bramble.
    EXPECT_TRUE(StoreBundlesAppUtil::OpenAppleStoreHampraProductPage());
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), 1u) << "the brand's page opens nothing here";
}

TEST_F(StoreBundlesAppsTest, NoAppIsCurrentWithoutAProductLine) {
    // Both apps have product lines of their own, but the configured line is empty. Unknown is
    // asked about too, since it has no entry and so no product line to compare with the empty one.
    UseApps({App("Bramble", "Bramble", {Play("b")}), App("Pipkin", "Pipkin", {Play("p")})}, "");
    for (auto name : {StoreBundlesAppName::Bramble, StoreBundlesAppName::Pipkin, StoreBundlesAppName::Unknown})
        EXPECT_FALSE(ProductStoreResolver(name).IsCurrentProduct()) << ToString(name);
}

enum class EntryState { Download, Play };

class Resolver : public AbstractProductStateResolver<EntryState> {
public:
    EntryState ResolveState() override {
        // ProductStoreResolver is here the inherited member, not the type of the same name. It is
        // asked again on each call, so a refresh picks up a changed list of installed apps.
        return ProductStoreResolver.IsProductInstalled() ? EntryState::Play : EntryState::Download;
    }
};

// An entry that writes its hooks to a log, so a test can read both which state was activated and
// that the pre hook ran before the post hook.
class Entry : public AbstractProductStoreApp<EntryState> {
public:
    std::vector<std::string> log;
    Resolver resolver;
    // The type needs its namespace here because the method of the same name hides it inside this
    // class.
    const VumoStore::ProductStoreResolver* ProductStoreResolver() override { return &resolver.ProductStoreResolver; }
    AbstractProductStateResolver<EntryState>* ProductStateResolver() override { return &resolver; }
    void OnPreStateActivation() override { log.push_back("pre"); }
    void OnPostStateActivation(EntryState state) override {
        log.push_back(state == EntryState::Play ? "play" : "download");
    }
    void Start() override {
        // The product name and both hooks are set before the refresh. A refresh that came first
        // would resolve without the name and leave nothing in the log.
        resolver.ProductStoreResolver.ProductName = StoreBundlesAppName::Bramble;
        resolver.PreStateActivationAction = [this] { OnPreStateActivation(); };
        resolver.PostStateActivationAction = [this](EntryState s) { OnPostStateActivation(s); };
        resolver.RefreshState();
    }
};

// A list that counts its refreshes and passes them on to its entries. The count rises even when
// the list is empty, as the second list in the test below is.
class List : public AbstractProductStoreAppsController<EntryState> {
public:
    int refreshes = 0;
    void RefreshStoreProductApps() override {
        ++refreshes;
        // Skips empty references and entries without a resolver.
        for (auto& app : m_StoreProductApps)
            if (app && app->ProductStateResolver()) app->ProductStateResolver()->RefreshState();
    }
};

TEST_F(StoreBundlesAppsTest, EntriesFollowTheDeviceWhenTheListsRefresh) {
    auto first = engine::GameObject::Create("First")->AddComponent<List>();
    auto entry = first->gameObject()->AddComponent<Entry>();
    first->StoreProductApps().push_back(entry);
    // Start runs during this frame: the entry resolves to download, since Bramble is not installed
    // yet, and the first list takes the store-closed slot. The second list is made afterwards so
    // that it starts last and takes the slot over.
    Frames(1);
    auto second = engine::GameObject::Create("Second")->AddComponent<List>();
    Frames(1);
    EXPECT_EQ(entry->log, (std::vector<std::string>{"pre", "download"}));

    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({"com.pipkin.bramble"});
    // The first pair of brackets fetches the slot and the second calls what it holds. Just the
    // second list refreshes, and it has no entries, so the entry's log does not change yet.
    platform::vumointernalstore::InternalStore::StoreClosed()();
    EXPECT_EQ(first->refreshes, 0) << "the store-closed callback belongs to the list that started last";
    EXPECT_EQ(second->refreshes, 1);
    engine::Engine::Focus(false); // losing focus does nothing
    // Gaining focus reaches both lists, unlike the slot. The first list now refreshes its entry,
    // which finds Bramble installed and adds "pre" and "play" to the log.
    engine::Engine::Focus(true);
    EXPECT_EQ(first->refreshes, 1);
    EXPECT_EQ(second->refreshes, 2);
    EXPECT_EQ(entry->log, (std::vector<std::string>{"pre", "download", "pre", "play"}));
    // The log had four lines, and setting the state it already has adds two more.
    entry->resolver.SetState(EntryState::Play);
    EXPECT_EQ(entry->log.size(), 6u) << "the same state again still runs both hooks";

    // The slot holds its list weakly and goes with the list that filled it.
    engine::WeakRef<List> left(second);
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_TRUE(platform::vumointernalstore::InternalStore::StoreClosed()) << "the first list did not own it";
    engine::Object::Destroy(second->gameObject());
    // The local reference has to go before the check, because it would keep the list alive and the
    // weak reference could not expire.
    second = nullptr;
    Frames(1);
    EXPECT_FALSE(platform::vumointernalstore::InternalStore::StoreClosed());
    EXPECT_TRUE(left.Expired()) << "nothing keeps a list that has been left";
}

TEST_F(StoreBundlesAppsTest, TheVersionIsMajorMinorAndTheBuildNumber) {
    struct Case {
        std::string text;
        int build;
        std::string expected;
    };
    // The third part of the text gives way to the build number: "3.4.9" with build 120 is 3.4.120.
    // If major and minor cannot both be read, both become zero, so "3" with build 7 is 0.0.7 and
    // not 3.0.7.
    for (const auto& c : std::vector<Case>{{"3.4.9", 120, "3.4.120"},
                                           {"3.4", 5, "3.4.5"},
                                           {"3.4.9.1", 2, "3.4.2"},
                                           {"3", 7, "0.0.7"},
                                           {"abc", 7, "0.0.7"},
                                           {"3.x", 1, "0.0.1"},
                                           {"", 0, "0.0.0"}}) {
        auto v = AppInfoUtil::VersionOf(c.text, c.build);
        EXPECT_EQ(std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Build), c.expected)
            << c.text;
    }
    EXPECT_EQ(AppInfoUtil::VersionString(), "1.0.0") << "the product information of the built settings";
    EXPECT_EQ(AppInfoUtil::Identifier(), "com.pipkin.app");
}

TEST_F(StoreBundlesAppsTest, TheSettingsShortcutsAskTheActivityAndOnlyLogFailures) {
    auto activity = std::make_shared<platform::Activity>("MainActivity");
    platform::Activity::SetCurrentActivity(activity);
    NativeSettingsApp::Open();
    NativeSettingsApp::OpenWifiSettings();
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(activity->startedActivities().size(), 2u);
    EXPECT_EQ(activity->startedActivities()[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(activity->startedActivities()[0].data, "package:com.pipkin.app");
    EXPECT_EQ(activity->startedActivities()[0].flags, 0x10000000);
    EXPECT_EQ(activity->startedActivities()[1].action, "android.settings.WIFI_SETTINGS");

    // With no current activity both shortcuts return normally and leave one error line apiece.
    platform::Activity::SetCurrentActivity(nullptr);
    NativeSettingsApp::Open();
    NativeSettingsApp::OpenWifiSettings();
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, "Failed to open settings menu on Android. there is no current activity"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Failed to open Wifi settings menu on Android. "), 1);
    // The current activity is static, so the test ends with one in place and not with null.
    platform::Activity::SetCurrentActivity(std::make_shared<platform::Activity>("MainActivity"));
}

} // namespace
