// The resource, scene and submodule maps as the content build writes them: lookups by GUID and by
// path through one index, unknown keys as empty rows, the scene-path rule, submodule lookups in
// table order, the comparers, and an index that keeps going past a repeated key.
#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReferenceComparer.h"
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"
#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/SubmoduleInfo.h"
#include "framework/core/Submodules/SubmoduleMap.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/Hash128.h"

#include <gtest/gtest.h>

#include <unordered_set>

using VumoCore::InvalidOperationException;
using namespace VumoCore::Resources;
using namespace VumoCore::Scenes;
using namespace VumoCore::Submodules;

namespace Games::A {
// Shares its class name with the one in Games::AB; only the namespace tells them apart, so
// submodule lookups must go by the full type. The table rows in SetUp spell it
// "Games.A.SubmoduleInfo".
class SubmoduleInfo final : public VumoCore::Submodules::SubmoduleInfo {};
} // namespace Games::A
namespace Games::AB {
class SubmoduleInfo final : public VumoCore::Submodules::SubmoduleInfo {};
} // namespace Games::AB

namespace {

// Lies under the folder given to bundle "a" in SetUp, so its row carries a bundle name and an
// empty resource path.
const char* kMappedBundled = "Assets/Games/A/_Resources_/Hello.txt";
// Lies outside the bundled folder. Its resource path is what follows "Resources/", without the
// extension: "X/Settings".
const char* kMappedBuiltIn = "Assets/Framework/X/Resources/X/Settings.txt";
const char* kScene = "Assets/Games/A/_Scenes_/Main.scene";

class ReferenceMapsTest : public pipkin::testing::FrameworkFixture {
protected:
    // The files, bundle list and submodule table have to be in place before Build, because the
    // package made from them is what the lookups read. The two submodule types are registered so
    // that the type names in the table can be resolved.
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::TypeRegistry::Register<Games::A::SubmoduleInfo>();
        engine::TypeRegistry::Register<Games::AB::SubmoduleInfo>();
        content.Write(kMappedBundled, "hello");
        content.Write(kMappedBuiltIn, "settings");
        content.Write(kScene, "{}");
        content.Write("Assets/Games/AB/_Resources_/Other.txt", "other");
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "a"},
                               {"folders", {"Assets/Games/A"}},
                               {"adaptorTypes", {"StreamingAssets"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        // Row order matters here. "Assets/Games" is a prefix of both other paths, so Ghost must
        // stay last, or it would win every path lookup below them. No type is registered under its
        // type name, which gives the tests a row that matches a path but has no type.
        content.SetSubmodules({
            {{"SubmoduleName", "A"}, {"SubmodulePath", "Assets/Games/A"}, {"SubmoduleType", "Games.A.SubmoduleInfo"}},
            {{"SubmoduleName", "AB"},
             {"SubmodulePath", "Assets/Games/AB"},
             {"SubmoduleType", "Games.AB.SubmoduleInfo"}},
            {{"SubmoduleName", "Ghost"}, {"SubmodulePath", "Assets/Games"}, {"SubmoduleType", "Nowhere.SubmoduleInfo"}},
        });
        UsePackage(content.Build());
    }
    // The content build names assets by the MD5 of their asset path.
    static std::string GuidOf(const char* assetPath) { return engine::Md5Hex(assetPath); }
};

TEST_F(ReferenceMapsTest, ResourceMapResolvesGuidsAndPathsThroughOneIndex) {
    const std::string bundled = GuidOf(kMappedBundled), builtIn = GuidOf(kMappedBuiltIn);
    EXPECT_TRUE(ResourceMap::Contains(bundled));
    EXPECT_EQ(ResourceMap::GetAssetBundleName(bundled), "a");
    EXPECT_EQ(ResourceMap::GetAssetPath(bundled), kMappedBundled);
    EXPECT_EQ(ResourceMap::GetResourcePath(bundled), "") << "a bundled asset is not a built-in resource";
    // The mirror of the bundled row: no bundle name, but a resource path.
    EXPECT_EQ(ResourceMap::GetAssetBundleName(builtIn), "");
    EXPECT_EQ(ResourceMap::GetResourcePath(builtIn), "X/Settings");

    auto map = ResourceMap::Instance();
    // Each lookup is deliberately given the other kind of key: a path where a GUID is asked for,
    // then a GUID where a path is asked for.
    EXPECT_EQ(map->ValueForGuid(kMappedBundled).Guid, bundled) << "a lookup by GUID also answers an asset path";
    EXPECT_EQ(map->ValueForAssetPath(bundled).AssetPath, kMappedBundled);

    // A GUID without a row still yields a usable reference, whose other fields answer with empty
    // strings.
    auto unknown = ResourceReferenceGuidUtil::GetResourceReference("0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(ResourceMap::Contains(unknown->Guid()));
    EXPECT_EQ(unknown->AssetBundleName(), "");
    EXPECT_EQ(unknown->AssetPath(), "");
    EXPECT_EQ(unknown->ResourcePath(), "");
    // A lookup by path has no row to take a GUID from, so even the GUID of this reference is
    // empty.
    auto byPath = ResourceMap::GetResourceReference("Assets/Nowhere.txt");
    ASSERT_TRUE(byPath) << "never null";
    EXPECT_EQ(byPath->Guid(), "");
    EXPECT_EQ(ResourceMap::GetResourceReference(kMappedBundled)->Guid(), bundled);
}

// The games release unused assets at many turns of their play; the map, megabytes of rows in the
// real package, stays loaded through them, so that the next reference load does not read it again.
// The built-in resources of another package bring their own map.
TEST_F(ReferenceMapsTest, TheResourceMapStaysLoadedThroughAReleaseOfUnusedAssets) {
    // Held weakly so that the test does not keep the map alive itself. With a strong reference the
    // check after the release would pass whatever the release did.
    engine::WeakRef<ResourceMap> first(ResourceMap::Instance());
    auto release = engine::Resources::UnloadUnusedAssets();
    Frames(1);
    // The release must have finished first, otherwise a map that is still loaded would prove
    // nothing.
    ASSERT_TRUE(release->isDone());
    ASSERT_FALSE(first.Expired()) << "the map is still loaded, though the test let it go";
    EXPECT_EQ(ResourceMap::Instance(), first.Lock());
    EXPECT_EQ(ResourceMap::GetAssetPath(GuidOf(kMappedBundled)), kMappedBundled);

    // The added file gives the second package a row that the first map cannot hold, so the bundle
    // lookup at the end shows which map answers.
    content.Write("Assets/Games/A/_Resources_/Later.txt", "later");
    UsePackage(content.Build());
    EXPECT_NE(ResourceMap::Instance(), first.Lock()) << "a new package's map";
    EXPECT_EQ(ResourceMap::GetAssetBundleName(GuidOf("Assets/Games/A/_Resources_/Later.txt")), "a");
}

TEST_F(ReferenceMapsTest, SceneMapAndScenePaths) {
    const std::string guid = GuidOf(kScene);
    EXPECT_TRUE(SceneMap::Contains(guid));
    // Looks up by asset path, while the SceneReference constructor used further down takes a GUID.
    // Both must lead to equal references.
    SceneReference scene = SceneMap::GetSceneReference(kScene);
    EXPECT_EQ(scene.Guid(), guid);
    EXPECT_EQ(scene.AssetBundleName(), "a");
    EXPECT_EQ(scene.ScenePath(), "Games/A/_Scenes_/Main");
    EXPECT_TRUE(SceneMap::GetSceneReference("Assets/None.scene").IsEmpty());
    EXPECT_EQ(SceneReference().ScenePath(), "");
    EXPECT_EQ(SceneReference(guid), scene);

    // The dot in "Assets/A.b/C" stands before the last slash, so it is no extension and stays.
    // "Main.scene" shrinks to "Main", which has no first folder to drop, and gives an empty path.
    // "Assets//A.scene" loses only the text through the first slash, which leaves "/A".
    struct Case {
        const char* assetPath;
        const char* scenePath;
    } cases[] = {
        {"Assets/Games/Menu/Main.scene", "Games/Menu/Main"},
        {"Assets/A/B.x", "A/B"},
        {"Assets/A.b/C", "A.b/C"},
        {"Main.scene", ""},
        {"Assets//A.scene", "/A"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SceneMap::AssetPathToScenePath(c.assetPath), c.scenePath) << c.assetPath;
}

TEST_F(ReferenceMapsTest, SubmoduleLookupsScanTheTableInOrder) {
    EXPECT_TRUE(SubmoduleMap::Contains<Games::A::SubmoduleInfo>());
    EXPECT_EQ(SubmoduleMap::GetSubmoduleName<Games::AB::SubmoduleInfo>(), "AB");
    EXPECT_EQ(SubmoduleMap::GetSubmodulePath<Games::A::SubmoduleInfo>(), "Assets/Games/A");
    // This type has no row in the table, so it is not contained and its name is empty; neither
    // call throws.
    EXPECT_FALSE(SubmoduleMap::Contains<VumoCore::SubmoduleInfo>());
    EXPECT_EQ(SubmoduleMap::GetSubmoduleName<VumoCore::SubmoduleInfo>(), "");
    // "Assets/Games/A" is a prefix of "Assets/Games/AB/x" and is listed first, so it wins.
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Assets/Games/AB/x"), &engine::Type::Of<Games::A::SubmoduleInfo>());
    // Only Ghost's "Assets/Games" is a prefix of this path. "Elsewhere" on the next line matches
    // no row at all, and the caller gets null in both cases.
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Assets/Games/Zed"), nullptr) << "the row's type does not resolve";
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Elsewhere"), nullptr);
    // A row with an unresolved type keeps its place as a null entry, so positions in the list
    // still match the table rows. Callers have to expect nulls.
    auto types = SubmoduleMap::SubmoduleTypes();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[2], nullptr);
    // Nothing sets a name or path on this object; what it reports matches the table row of its own
    // type.
    auto info = engine::ScriptableObject::CreateInstance<Games::AB::SubmoduleInfo>();
    EXPECT_EQ(info->SubmoduleName(), "AB");
    EXPECT_EQ(info->SubmodulePath(), "Assets/Games/AB");
}

TEST_F(ReferenceMapsTest, ComparersKeyReferencesByGuid) {
    // Two separate objects with one GUID, so comparing addresses would call them different.
    auto a = ResourceReference::Create("f27554e0659a2538bd5a452a840f564a");
    auto b = ResourceReference::Create("f27554e0659a2538bd5a452a840f564a");
    ResourceReferenceComparer byClass;
    ResourceReferenceInterfaceComparer byInterface;
    EXPECT_TRUE(byClass.Equals(*a, *b));
    // Equal references must hash alike, or a hashed container could keep both.
    EXPECT_EQ(byClass.GetHashCode(*a), byClass.GetHashCode(*b));
    EXPECT_TRUE(byInterface.Equals(*a, *b));
    EXPECT_EQ(byInterface.GetHashCode(*a), byInterface.GetHashCode(*b));
    EXPECT_TRUE(byClass.Equals(*ResourceReference::Create(""), *ResourceReference::Create("")));
}

TEST_F(ReferenceMapsTest, RepeatedKeyIsLoggedAndLaterRowsStayIndexed) {
    // Filled by hand, since the test needs a table with a repeated path. The second row repeats
    // only the path; its GUID is new, yet the whole row stays out of the index, so that GUID is
    // not found either.
    auto map = engine::ScriptableObject::CreateInstance<ResourceMap>();
    map->SetValues({
        {"Assets/one.txt", "11111111111111111111111111111111", "", "one"},
        {"Assets/one.txt", "22222222222222222222222222222222", "", "dupe"},
        {"Assets/three.txt", "33333333333333333333333333333333", "", "three"},
    });
    EXPECT_EQ(map->ValueForAssetPath("Assets/one.txt").ResourcePath, "one") << "the first row wins";
    EXPECT_FALSE(map->HasValueForGuid("22222222222222222222222222222222")) << "the repeated row is skipped";
    EXPECT_TRUE(map->HasValueForGuid("33333333333333333333333333333333")) << "rows after a repeated key are indexed";
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[ResourceMap] A duplicated value for Assets/one.txt"), 1);
}

TEST_F(ReferenceMapsTest, MissingTablesAndTheEditorModeRaise) {
    // With no built-in file to read, each of the three tables fails to load.
    engine::Resources::SetBuiltinFile(home() / "no-such-file");
    engine::Debug::SetPrintEnabled(false);
    struct Case {
        // Wrapped in a function so that the throwing call runs inside the try block below, not
        // while the table of cases is built.
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[] { ResourceMap::Instance(); }, "Could not load resource map."},
        {[] { SceneMap::Contains("x"); }, "Could not load scene map."},
        {[] { SubmoduleMap::Contains<Games::A::SubmoduleInfo>(); }, "SubmoduleMap not found."},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    engine::Debug::SetPrintEnabled(true);
    // The refused change must leave the mode as it was.
    EXPECT_THROW(ResourceMap::SetMode(ResourceMapMode::Editor), InvalidOperationException);
    EXPECT_EQ(ResourceMap::Mode(), ResourceMapMode::Player);
}

} // namespace
