// The screen configuration: the real asset and its fixed answers, and the views table's lookup
// (a name that no longer resolves, a type listed twice, empty and unknown GUIDs) and its
// authoring rebuild.
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StorePrefs.h"
#include "screens/views/ActivityIndicator.h"

#include "ScreensTestSupport.h"

#include "engine/core/Resources.h"
#include "engine/io/PlayerPrefs.h"

#include <filesystem>

using namespace VumoStore;

namespace {

// Checks the shared screen configuration and the table that leads from a view type to its prefab.
// A lookup goes from the type to a GUID in the table and from the GUID to a reference in the
// resource map, and the hand-built tables make each of these steps fail on its own. The fixture
// supplies three view types and the GUID that the resource map knows for the connecting indicator.
// Answers that must be the very same object are compared by address.
class StorePrefsTest : public screens_test::ScreensFixture {
protected:
    const std::string connectingGuid = "5a0e4b1f6c1d4e3f9a2b7c8d9e0f1a22";
    const engine::Type& plain = engine::Type::Of<ActivityIndicatorView>();
    const engine::Type& connecting = engine::Type::Of<ActivityIndicatorConnectingView>();
    const engine::Type& signingOut = engine::Type::Of<ActivityIndicatorSigningOutView>();
};

TEST_F(StorePrefsTest, TheAssetIsLoadedOnceAndAnswersProduction) {
    auto prefs = StorePrefs::Instance();
    ASSERT_TRUE(prefs);
    EXPECT_EQ(StorePrefs::Instance().get(), prefs.get());
    prefs->SetEnvironment(StoreEnvironment::Staging);
    // Setting another environment has no effect on the answer: after Staging was set, it still
    // reads Production.
    EXPECT_EQ(prefs->Environment(), StoreEnvironment::Production);
    EXPECT_EQ(&prefs->GetWebServicePrefs(StoreEnvironment::Production), &prefs->WebService());
    EXPECT_NE(&prefs->GetWebServicePrefs(StoreEnvironment::Staging), &prefs->WebService());
    // A value forced into the enum by a cast gives the Development settings, so the lookup returns
    // a valid reference even for a number such as 7.
    EXPECT_EQ(&prefs->GetWebServicePrefs(static_cast<StoreEnvironment>(7)),
              &prefs->GetWebServicePrefs(StoreEnvironment::Development));
    EXPECT_EQ(prefs->WebService().ConfigProductLine(), "Pipkin");
    // 21600 seconds are 6 hours.
    EXPECT_FLOAT_EQ(prefs->BundlesAppsPrefs().SessionInactivityLimitInSeconds(), 21600.0f);
    EXPECT_EQ(StorePrefs_Generated::Instance()->Environment(), StoreEnvironment::Production);
}

TEST_F(StorePrefsTest, TheMockPresetIsRemovedByAnEmptyValue) {
    auto prefs = StorePrefs::Instance();
    EXPECT_FALSE(prefs->MockPreset());
    prefs->SetMockPreset("offline");
    EXPECT_EQ(prefs->MockPreset(), "offline");
    prefs->SetMockPreset("");
    EXPECT_FALSE(prefs->MockPreset());
    // The empty value deletes the key itself and does not store an empty string under it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StorePrefs::MockPresetKey));
}

TEST_F(StorePrefsTest, WithoutTheAssetEveryUseThrows) {
    engine::testing::TempDir empty("pipkin-no-package");
    // Points the built-in resources at a path in an empty directory, so that loading the asset
    // finds nothing.
    engine::Resources::SetBuiltinFile(empty / "Resources.bundle");
    // The second pass shows that a failed load is not remembered as done: the next use throws
    // again and does not return an empty configuration.
    for (int i = 0; i < 2; ++i) {
        try {
            StorePrefs::Instance();
            FAIL() << "no asset, no configuration";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Could not load StorePrefs_Persistant.asset");
        }
    }
}

TEST_F(StorePrefsTest, TheViewsTableSkipsWhatDoesNotResolveAndKeepsTheFirstOfTwins) {
    // One row for each outcome: a name without a type, a good entry, a twin of it with another
    // GUID, a type with an empty GUID, and a type whose GUID the resource map does not know.
    StoreViewsPrefs table({{"VumoStore.NoSuchView", "00000000000000000000000000000001"},
                           {connecting, connectingGuid},
                           {connecting, "00000000000000000000000000000002"},
                           {signingOut, ""},
                           {plain, "0123456789abcdef0123456789abcdef"}});
    // The twin's GUID ends in 2, so getting the fixture's GUID proves that the first entry won.
    EXPECT_EQ(table.GetViewGuidForType(connecting), connectingGuid);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Could not find type for name VumoStore.NoSuchView"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "ActivityIndicatorConnectingView is listed more than once"), 1);

    struct Case {
        const engine::Type* type;
        bool hasPrefab, reference;
        const char* error;
    };
    // Having a prefab only means that a GUID is listed, so the plain indicator has one and still
    // gives no reference. A listed type with an empty GUID logs an error, while a type that is not
    // in the table at all stays silent here.
    for (const auto& c : std::vector<Case>{
             {&connecting, true, true, nullptr},
             {&signingOut, false, false,
              "Could not get prefab for type ActivityIndicatorSigningOutView. Make sure a "
              "prefab is set in StorePrefs"},
             {&plain, true, false,
              "Could not get find prefab guid for type ActivityIndicatorView in resource map. "
              "Make sure you update the resource map"},
             {&engine::Type::Of<View>(), false, false, nullptr},
         }) {
        logs.clear();
        EXPECT_EQ(table.HasViewPrefabForType(*c.type), c.hasPrefab) << c.type->Name();
        EXPECT_EQ(static_cast<bool>(table.GetViewPrefabForType(*c.type)), c.reference) << c.type->Name();
        EXPECT_EQ(Lines(engine::LogType::Error).size(), c.error ? 1u : 0u) << c.type->Name();
        if (c.error) {
            EXPECT_EQ(CountLogs(engine::LogType::Error, c.error), 1) << c.type->Name();
        }
    }
    logs.clear();
    // Asking for the GUID of an unlisted type does log an error, unlike the two calls made for the
    // same type in the loop above.
    EXPECT_FALSE(table.GetViewGuidForType(engine::Type::Of<View>()));
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, "Could not guid for type View. Make sure a prefab is set in StorePrefs"), 1);
}

TEST_F(StorePrefsTest, TheAuthoringRebuildKeepsMarkedEntriesAddsMissingOnesAndSorts) {
    // Starts with one entry that must go, because its name has no type, and one that must stay
    // with its GUID "2".
    StoreViewsPrefs table({{"VumoStore.NoSuchView", "1"}, {signingOut, "2"}});
    table.UpdateViewReferences();
    std::vector<std::string> names;
    for (const auto& r : table.ViewReferences()) names.push_back(r.AssemblyQualifiedName());
    // The order is that of the short names after the last dot. For a name without a dot, npos + 1
    // wraps to 0 and the whole name is compared.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.rfind('.') + 1) < b.substr(b.rfind('.') + 1);
    }));
    EXPECT_EQ(std::count(names.begin(), names.end(), "VumoStore.NoSuchView"), 0);
    EXPECT_EQ(names.size(), ReferenceableViewAttribute::MarkedTypes().size());
    // Only the entry that was there before has a GUID. Those added by the rebuild start with an
    // empty one.
    for (const auto& r : table.ViewReferences())
        EXPECT_EQ(r.ResourceGuid(), r.AssemblyQualifiedName() == signingOut.FullName() ? "2" : "");
}

} // namespace
