// The async loader on real content built by the content build tool: templates loaded by GUID
// over frames and spawned together under their parents with their placeholders hidden, spawned
// parts and the notification root told, a failed load leaving its placeholder, and a run cut
// short by deactivation resuming with what it had loaded.
#include "menu/controls/AsyncLoader.h"

#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Hash128.h"

#include <gtest/gtest.h>

using PipkinBundle::Menu::View::Loading::AsyncLoader;
using PipkinBundle::Menu::View::Loading::IAsyncLoaderItem;

namespace MenuLoaderTest {
// Serves in two roles: on the template it marks an instance that Spawned can count, and under a
// notification root it records being told. A counter rather than a flag lets the tests catch a
// second notification.
class Part : public engine::Component, public IAsyncLoaderItem {
public:
    int spawns = 0;
    void OnAsyncSpawn() override { ++spawns; }
};
} // namespace MenuLoaderTest

namespace {

// Resources are identified by the MD5 of their asset path, so the folder must match the one SetUp
// writes to. The path ends in ".prefab" although the source file on disk is ".prefab.json".
std::string Guid(const std::string& name) { return engine::Md5Hex("Assets/Games/A/_Resources_/" + name + ".prefab"); }

class AsyncLoaderTest : public pipkin::testing::FrameworkFixture {
protected:
    // The content has to be written and its bundle described before Build packs it, and UsePackage
    // then makes the result available to the loader.
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::TemplateRegistry::Register("MenuLoaderTest.Part",
                                           [](const nlohmann::json& p, engine::AssetImportContext&) {
                                               auto go = engine::GameObject::Create(p.value("name", "Part"));
                                               go->AddComponent<MenuLoaderTest::Part>();
                                               // A position away from the origin lets a test see
                                               // that spawning moves the instance to its parent's
                                               // origin.
                                               go->transform()->SetLocalPosition({3, 4, 5});
                                               return go;
                                           });
        for (const char* name : {"One", "Two", "Three"})
            content.Write(std::string("Assets/Games/A/_Resources_/") + name + ".prefab.json",
                          std::string(R"({"$template":"MenuLoaderTest.Part","name":")") + name + "\"}");
        content.Write("Assets/Games/A/_Resources_/Note.txt", "not a template");
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "a"},
                               {"folders", {"Assets/Games/A"}},
                               {"adaptorTypes", {"StreamingAssets"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        UsePackage(content.Build());
    }

    // The loader's object stays inactive while its entries are filled in, so loading begins only
    // when a test activates it. Each entry gets its own root with a placeholder below it, which
    // makes the results checkable entry by entry.
    engine::Ref<AsyncLoader> MakeLoader(const std::vector<std::string>& guids) {
        auto go = engine::GameObject::Create("Loader");
        go->SetActive(false);
        auto loader = go->AddComponent<AsyncLoader>();
        for (const auto& guid : guids) {
            AsyncLoader::ResourceSceneObject entry;
            entry.m_TemplateResourceGuid = guid;
            auto root = engine::GameObject::Create("Root");
            entry.m_Root = root->transform();
            auto placeholder = engine::GameObject::Create("Placeholder");
            placeholder->transform()->SetParent(root->transform(), false);
            entry.m_PlaceholderToDisable = placeholder;
            loader->m_ResourceSceneObjects.push_back(entry);
        }
        return loader;
    }
    // Counts parts below the entry's root, inactive ones included. The placeholder carries no
    // Part, so the count is 0 until an instance arrives.
    static int Spawned(const AsyncLoader::ResourceSceneObject& entry) {
        return static_cast<int>(entry.m_Root->GetComponentsInChildren<MenuLoaderTest::Part>(true).size());
    }
};

} // namespace

// Mixes entries that give an instance (0, 2 and 3) with ones that give none (1, 4 and 5), to show
// that a failure neither blocks the others nor keeps the loader from completing.
TEST_F(AsyncLoaderTest, TemplatesLoadOverFramesAndSpawnTogetherInPlace) {
    auto loader = MakeLoader({Guid("One"), "", Guid("Two"), Guid("One"), Guid("Note"), Guid("Missing")});
    // Completion must be reached with these in the list too, though they add nothing under the
    // roots.
    loader->m_AdditionalResources = {"", Guid("Note"), "0123456789abcdef0123456789abcdef"};
    auto notified = engine::GameObject::Create("Notified");
    auto watcher = notified->AddComponent<MenuLoaderTest::Part>();
    loader->m_NotificationRoot = notified->transform();
    loader->gameObject()->SetActive(true);
    int firstFrameWithParts = -1, frame = 0;
    // The condition doubles as a probe: on each call it counts the parts under all roots and notes
    // the first call that finds some. Had the instances come one by one, that first count would be
    // below 3.
    ASSERT_TRUE(FramesUntil([&] {
        ++frame;
        int parts = 0;
        for (const auto& e : loader->m_ResourceSceneObjects) parts += Spawned(e);
        if (parts && firstFrameWithParts < 0) {
            firstFrameWithParts = frame;
            EXPECT_EQ(parts, 3) << "all instances appear in the same frame";
        }
        return loader->IsSpawningComplete();
    }));
    EXPECT_GT(firstFrameWithParts, 1) << "the loads take frames";
    const auto& entries = loader->m_ResourceSceneObjects;
    const int expected[] = {1, 0, 1, 1, 0, 0}; // the same GUID twice gives two instances
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(Spawned(entries[i]), expected[i]) << "entry " << i;
        // Placeholder and instance exclude each other: with one part the placeholder must be off,
        // with none it must still be on.
        EXPECT_EQ(entries[i].m_PlaceholderToDisable->activeSelf(), expected[i] == 0)
            << "a placeholder stays until its part comes, entry " << i;
    }
    auto part = entries[0].m_Root->GetComponentsInChildren<MenuLoaderTest::Part>(true).front();
    EXPECT_EQ(part->spawns, 1);
    // The template was built at x = 3 and z = 5, so zeros here can only come from the spawning.
    EXPECT_FLOAT_EQ(part->transform()->localPosition().x, 0) << "affixed to its parent";
    EXPECT_FLOAT_EQ(part->transform()->localPosition().z, 0);
    EXPECT_EQ(part->transform()->parent(), entries[0].m_Root);
    // The notification root is told once for the whole run, not once for each of the three
    // instances.
    EXPECT_EQ(watcher->spawns, 1);
    EXPECT_EQ(loader->LoadedTemplateCount(), 0u) << "no template kept after completion";

    // Complete once: enabling again spawns nothing more.
    loader->gameObject()->SetActive(false);
    loader->gameObject()->SetActive(true);
    // A few frames give a wrongly restarted run time to show itself.
    Frames(5);
    EXPECT_EQ(Spawned(entries[0]), 1);
    EXPECT_EQ(watcher->spawns, 1);
}

// With no entries there is no load to wait for, so a single frame must be enough. The watcher sits
// on an inactive child of the notification root to check that the search reaches it.
TEST_F(AsyncLoaderTest, WithNothingToLoadItCompletesAtOnceAndNotifies) {
    auto loader = MakeLoader({});
    auto notified = engine::GameObject::Create("Notified");
    auto inactive = engine::GameObject::Create("Inactive");
    inactive->transform()->SetParent(notified->transform(), false);
    inactive->SetActive(false);
    auto watcher = inactive->AddComponent<MenuLoaderTest::Part>();
    loader->m_NotificationRoot = notified->transform();
    loader->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(loader->IsSpawningComplete());
    EXPECT_EQ(watcher->spawns, 1) << "inactive components are told too";
}

TEST_F(AsyncLoaderTest, DeactivatedMidwayItResumesWithWhatItHadLoaded) {
    auto loader = MakeLoader({Guid("One"), Guid("Two"), Guid("Three")});
    loader->gameObject()->SetActive(true);
    // The test needs to stop the run between the first and the second load. It relies on seeing a
    // count of exactly 1, so it would fail here if two templates arrived between two checks.
    ASSERT_TRUE(FramesUntil([&] { return loader->LoadedTemplateCount() == 1; }));
    loader->gameObject()->SetActive(false);
    // The count must still be 1 after these frames, which shows that loading stands still while
    // the object is inactive.
    Frames(5);
    EXPECT_FALSE(loader->IsSpawningComplete());
    EXPECT_EQ(loader->LoadedTemplateCount(), 1u) << "the first template is kept";
    for (const auto& e : loader->m_ResourceSceneObjects) EXPECT_EQ(Spawned(e), 0);
    loader->gameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return loader->IsSpawningComplete(); }));
    // Exactly one each: the template loaded before the break is neither lost nor spawned twice.
    for (const auto& e : loader->m_ResourceSceneObjects) EXPECT_EQ(Spawned(e), 1);
}
