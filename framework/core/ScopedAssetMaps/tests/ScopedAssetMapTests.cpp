// Scoped asset maps as the content build writes them: a game's scope loads and unloads, its short
// paths resolve to references, and the road of one asset load from a scoped path through the
// loader and the packaged channel of a real bundle.
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMapEditorAdaptor.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/TextAsset.h"
#include "engine/io/Hash128.h"

#include <gtest/gtest.h>

using VumoScopedAssetMaps::ScopedAssetMap;
using VumoScopedAssetMaps::ScopedAssetMapEditorAdaptor;

namespace {

// Builds a small content package with two scopes, Brasko and Maroki, and runs the scoped maps
// against it. The tests load a scope, resolve short paths through the static lookups, and check
// the logged errors as well as the results. One test also fills a map by hand to reach duplicate
// rows, and the last follows a resolved reference through a real asset load.
class ScopedAssetMapTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The maps should know this file as "Textures/Ghost.txt" and the scene below as
        // "Room.scene": what follows the marker folder, extension kept.
        content.Write("Assets/Games/Brasko/_Resources_/Textures/Ghost.txt", "boo");
        content.Write("Assets/Games/Brasko/_Scenes_/Room.scene", "{}");
        content.Write("Assets/Games/Maroki/_Resources_/Only.txt", "resources only");
        // Brasko's folder is the only one put in a bundle. Its single adaptor type is what the log
        // line expected in the last test reports.
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "brasko"},
                               {"folders", {"Assets/Games/Brasko"}},
                               {"adaptorTypes", {"StreamingAssets"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        // The submodule names are the scope names that the tests pass to LoadAssetScope.
        content.SetSubmodules({
            {{"SubmoduleName", "Brasko"},
             {"SubmodulePath", "Assets/Games/Brasko"},
             {"SubmoduleType", "Brasko.SubmoduleInfo"}},
            {{"SubmoduleName", "Maroki"},
             {"SubmodulePath", "Assets/Games/Maroki"},
             {"SubmoduleType", "Maroki.SubmoduleInfo"}},
        });
        // Files, bundles and submodules must all be set before this call, which builds the package
        // from them.
        UsePackage(content.Build());
    }
};

// Follows one scope through its whole life: unknown before loading, resolved while loaded, refused
// on a second load, and unknown again after unloading.
TEST_F(ScopedAssetMapTest, AScopeResolvesItsShortPathsWhileLoaded) {
    EXPECT_FALSE(ScopedAssetMap::GetResourceReference("Textures/Ghost.txt")) << "no scope loaded";
    EXPECT_TRUE(ScopedAssetMap::GetSceneReference("Room.scene").IsEmpty());

    ScopedAssetMap::LoadAssetScope("Brasko", "Assets/Games/Brasko");
    auto ghost = ScopedAssetMap::GetResourceReference("Textures/Ghost.txt");
    ASSERT_TRUE(ghost);
    // The expected GUID is the MD5 hex of the full project path, not of the short path used for
    // the lookup.
    EXPECT_EQ(ghost->Guid(), engine::Md5Hex("Assets/Games/Brasko/_Resources_/Textures/Ghost.txt"));
    EXPECT_EQ(ghost->AssetBundleName(), "brasko");
    // The scene path has lost the leading "Assets/" and the ".scene" extension.
    EXPECT_EQ(ScopedAssetMap::GetSceneReference("Room.scene").ScenePath(), "Games/Brasko/_Scenes_/Room");
    EXPECT_FALSE(ScopedAssetMap::GetResourceReference("Nothing.txt"));

    // The repeated load stops at the scene table, so the scene error is logged once and the table
    // keeps its one row.
    ScopedAssetMap::LoadAssetScope("Brasko", "Assets/Games/Brasko");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[ScopedAssetMap] ScopedSceneMap already added with name: Brasko"), 1);
    EXPECT_EQ(ScopedAssetMap::LoadedSceneMapsByScopeName().size(), 1u);

    ScopedAssetMap::UnloadAssetScope("Brasko");
    EXPECT_FALSE(ScopedAssetMap::GetResourceReference("Textures/Ghost.txt"));
    // By now neither table has the scope, so this second unload logs one error for each.
    ScopedAssetMap::UnloadAssetScope("Brasko");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[ScopedAssetMap] Could not unload ScopedSceneMap for scope: Brasko"),
              1);
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, "[ScopedAssetMap] Could not unload ScopedResourceMap for scope: Brasko"), 1);
}

// Covers a scope resolved through its resource map, the first-row rule for duplicate paths, and
// the path rules of the editor adaptor.
TEST_F(ScopedAssetMapTest, AScopeWithOnlyResourcesAndDuplicateRows) {
    // The content build writes both maps for a scope; a scope whose scene map is missing still
    // resolves its resources.
    engine::Resources::UnloadAsset(engine::Resources::Load<ScopedAssetMap>("Maroki/ScopedSceneMap"));
    ScopedAssetMap::LoadAssetScope("Maroki");
    EXPECT_TRUE(ScopedAssetMap::GetResourceReference("Only.txt"));

    auto map = engine::ScriptableObject::CreateInstance<ScopedAssetMap>();
    // Row 1 repeats the path of row 0. Row 2 checks that indexing carries on after the skipped
    // row.
    map->SetValues({{"11111111111111111111111111111111", "A.txt"},
                    {"22222222222222222222222222222222", "A.txt"},
                    {"33333333333333333333333333333333", "B.txt"}});
    EXPECT_EQ(map->ValueForScopedAssetPath("A.txt").Guid, "11111111111111111111111111111111") << "the first row wins";
    EXPECT_TRUE(map->HasValueForGuid("33333333333333333333333333333333"));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[ScopedAssetMap] A duplicated value for A.txt already exist! Existing "
                                                "guid: 11111111111111111111111111111111, "
                                                "new guid that will be skipped: 22222222222222222222222222222222"),
              1);

    // An empty string means that the rule does not apply. The second path holds both resource
    // folders and shows that "_Resources_" is preferred; the last holds no marker folder and gets
    // nothing from either rule.
    struct Case {
        const char* path;
        const char* resource;
        const char* scene;
    } cases[] = {
        {"Assets/Games/A/_Resources_/Templates/Ghost.prefab", "Templates/Ghost.prefab", ""},
        {"Assets/Games/A/Resources/X/_Resources_/Y.png", "Y.png", ""},
        {"Assets/Games/A/Resources/Sounds/Boo.wav", "Sounds/Boo.wav", ""},
        {"Assets/Games/A/_Scenes_/Room.scene", "", "Room.scene"},
        {"Assets/Games/A/Other/x.txt", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScopedAssetMapEditorAdaptor::GetScopedResourcePath(c.path), c.resource) << c.path;
        EXPECT_EQ(ScopedAssetMapEditorAdaptor::GetScopedSceneAssetPath(c.path), c.scene) << c.path;
    }
}

// Resolves a short path, loads the asset behind it, and then watches the bundle reference go away.
TEST_F(ScopedAssetMapTest, OneAssetLoadFromAScopedPathThroughAPackagedBundle) {
    ScopedAssetMap::LoadAssetScope("Brasko");
    auto reference = ScopedAssetMap::GetResourceReference("Textures/Ghost.txt");
    auto request = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<engine::TextAsset>(reference);
    // The load must not finish within the call itself; frames have to run before it is done.
    EXPECT_TRUE(request->keepWaiting());
    ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
    ASSERT_EQ(request->error(), "");
    EXPECT_EQ(request->assetAs<engine::TextAsset>()->text(), "boo");
    EXPECT_EQ(
        CountLogs(engine::LogType::Log,
                  "[AssetBundleMap] CreateAdaptor-> AssetBundle brasko - Found single adaptor type StreamingAssets"),
        1);
    // Both the reference and the finished request are still in scope here, so the bundle has to be
    // let go without waiting for them to be destroyed.
    ASSERT_TRUE(FramesUntil([&] { return VumoCore::AssetBundles::AssetBundleReference::References().empty(); }))
        << "the bundle goes once its last holder lets go";
}

} // namespace
