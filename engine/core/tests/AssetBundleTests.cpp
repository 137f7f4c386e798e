// Asset bundles and built-in resources on real bundle files: typed loads, templates, async
// loads, unloading that keeps taken objects, releasing unused assets, and refusing bad files.
#include "engine/core/AssetBundle.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TextAsset.h"
#include "engine/io/BundleWriter.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace Demo {
// Writes a small bundle to disk before each test and reads it back through AssetBundle and
// Resources. The fixture registers a scriptable type and a template factory, then packs text,
// object, template and scene entries, two of them also under resource paths. Settings and Marker
// hold values that the bundle's JSON supplies, so a test can tell a real load from a default
// object. Tests about releasing drop their own Ref, ask for the release, run a frame, and only
// then look through a WeakRef.
class Settings : public ScriptableObject {
public:
    int volume = 0;
    bool indexed = false;
    // A missing key falls back to 0, the same as the field's default, so the 7 expected by the
    // tests can only come from the packed JSON.
    void Deserialize(const nlohmann::json& j) override { volume = j.value("volume", 0); }
    // Only this hook sets the flag, which lets the typed load test see that loading runs it as
    // well as Deserialize.
    void OnAfterDeserialize() override { indexed = true; }
};
class Marker : public Component {
public:
    int value = 0;
};
} // namespace Demo

namespace {

class AssetBundleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TypeRegistry::Register<Demo::Settings>();
        // The name has to match the "$template" value in the packed prefab entry. The factory gets
        // that entry's JSON, so the 42 written below ends up in the component.
        TemplateRegistry::Register("Demo.Marker", [](const nlohmann::json& p, AssetImportContext&) {
            auto go = GameObject::Create("MarkerTemplate");
            go->AddComponent<Demo::Marker>()->value = p.value("value", 0);
            return go;
        });
        BundleWriter w;
        // A failed ASSERT here is fatal to SetUp, and gtest then skips the test body, so no test
        // runs against a half-written bundle.
        ASSERT_TRUE(w.Add("Assets/Games/Demo/_Resources_/Hello.txt", "text", "hello"));
        ASSERT_TRUE(w.Add("Assets/Games/Demo/_Resources_/Settings.asset.json", "object",
                          R"({"$type":"Demo.Settings","volume":7})"));
        ASSERT_TRUE(w.Add("Assets/Games/Demo/_Resources_/Marker.prefab.json", "template",
                          R"({"$template":"Demo.Marker","value":42})"));
        ASSERT_TRUE(w.Add("Assets/Games/Demo/_Scenes_/Main.scene", "scene", "{}"));
        // A resource path is a second key to an entry already added. The marker and the scene get
        // none, so the tests reach those two through the bundle alone.
        ASSERT_TRUE(w.AddResource("Demo/Hello", "Assets/Games/Demo/_Resources_/Hello.txt", "text"));
        ASSERT_TRUE(w.AddResource("Demo/Settings", "Assets/Games/Demo/_Resources_/Settings.asset.json", "object"));
        // The file name matters: it becomes the bundle's name, which the first test compares.
        bundlePath = home() / "demo_resources";
        ASSERT_TRUE(w.WriteTo(bundlePath));
    }
    std::filesystem::path bundlePath;
};

TEST_F(AssetBundleTest, LoadsTypedAssetsByPathAndName) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "demo_resources");
    auto text = bundle->LoadAsset<TextAsset>("Assets/Games/Demo/_Resources_/Hello.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    // The bare name matches without folder, extension or letter case: "hello" finds Hello.txt and
    // gives back the very object loaded by full path.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("hello"), text) << "one object per asset, found by bare name too";
    // Both suffixes of Settings.asset.json are left out of the bare name.
    auto settings = bundle->LoadAsset<Demo::Settings>("Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 7);
    EXPECT_TRUE(settings->indexed);
    EXPECT_FALSE(bundle->LoadAsset<Demo::Settings>("Hello")) << "a text asset is not a settings object";
    auto marker = bundle->LoadAsset<Demo::Marker>("Marker");
    ASSERT_TRUE(marker) << "a component type loads the template's component";
    EXPECT_EQ(marker->value, 42);
    // The component belongs to the template itself; loading makes no live copy in the scene.
    EXPECT_TRUE(marker->gameObject()->isTemplate());
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Assets/Games/Demo/_Scenes_/Main.scene"});
}

TEST_F(AssetBundleTest, UnloadKeepsTakenObjectsAndRefusesFurtherLoads) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    auto text = bundle->LoadAsset<TextAsset>("Hello");
    std::string err;
    // The file is intact, so the refusal comes from the first bundle still being loaded, as the
    // error text confirms.
    EXPECT_FALSE(AssetBundle::LoadFromFile(bundlePath, 0, &err)) << "one bundle name at a time";
    EXPECT_NE(err.find("already loaded"), std::string::npos);
    bundle->Unload(false);
    EXPECT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    // The bundle handle can still be called after Unload, but a load through it answers with an
    // empty Ref, even for an asset it gave out earlier.
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Hello"));
    EXPECT_TRUE(AssetBundle::LoadFromFile(bundlePath)) << "after unloading the name can load again";
}

TEST_F(AssetBundleTest, AKeptComponentKeepsItsTemplate) {
    auto bundle = AssetBundle::LoadFromFile(bundlePath);
    // Only the component is held here, never its GameObject, so the template has to be kept alive
    // through the component.
    auto marker = bundle->LoadAsset<Demo::Marker>("Marker");
    ASSERT_TRUE(marker);
    auto op = Resources::UnloadUnusedAssets();
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(marker->gameObject()) << "releasing unused assets keeps a template whose component is held";
    bundle->Unload(false);
    // This second round runs with the bundle unloaded, which leaves the test's Ref as the holder
    // that counts.
    Resources::UnloadUnusedAssets();
    Frames(1);
    ASSERT_TRUE(marker->gameObject()) << "unloading the bundle keeps what was taken from it";
    EXPECT_EQ(marker->gameObject()->GetComponent<Demo::Marker>(), marker);
    // The weak handle is taken before the reset, since afterwards nothing else could tell whether
    // the component is gone.
    WeakRef<Demo::Marker> weak(marker);
    marker.reset();
    Resources::UnloadUnusedAssets();
    Frames(1);
    EXPECT_TRUE(weak.Expired()) << "and lets it go once nothing holds it";
}

TEST_F(AssetBundleTest, AsyncLoadReportsProgressAndDone) {
    auto req = AssetBundle::LoadFromFileAsync(bundlePath);
    EXPECT_FALSE(req->isDone());
    // The number of frames a file load takes is not fixed, so this steps until done, while the
    // asset load below is expected to finish within one frame.
    EXPECT_TRUE(FramesUntil([&] { return req->isDone(); }));
    ASSERT_TRUE(req->assetBundle()) << req->error();
    auto assetReq = req->assetBundle()->LoadAssetAsync<TextAsset>("Hello");
    Frames(1);
    ASSERT_TRUE(assetReq->isDone());
    EXPECT_TRUE(assetReq->asset().As<TextAsset>());
}

TEST_F(AssetBundleTest, CorruptOrTruncatedFilesAreRefusedWithAnError) {
    std::string bytes = engine::testing::ReadFile(bundlePath);
    // Guards the arithmetic below: on a tiny file, size() - 3 would wrap around and the half cut
    // would prove little.
    ASSERT_GT(bytes.size(), 200u);
    struct Case {
        const char* name;
        std::string content;
    };
    std::string flipped = bytes;
    // Flips a single bit near the end. The length stays the same, so a size check alone would not
    // notice it.
    flipped[bytes.size() - 3] ^= 0x40;
    std::string truncated = bytes.substr(0, bytes.size() / 2);
    for (const Case& c : {Case{"flipped", flipped}, Case{"truncated", truncated}, Case{"empty", ""}}) {
        auto path = home() / c.name;
        // Each case gets a file name of its own, so a refusal cannot stem from a bundle name
        // already in use.
        engine::testing::WriteFile(path, c.content);
        std::string err;
        EXPECT_FALSE(AssetBundle::LoadFromFile(path, 0, &err)) << c.name;
        EXPECT_FALSE(err.empty()) << c.name;
        // A failed async load must still reach done, with no bundle and an error text; otherwise a
        // caller waiting on isDone would wait forever.
        auto req = AssetBundle::LoadFromFileAsync(path);
        EXPECT_TRUE(FramesUntil([&] { return req->isDone(); })) << c.name;
        EXPECT_FALSE(req->assetBundle()) << c.name;
        EXPECT_FALSE(req->error().empty()) << c.name;
    }
    std::string err;
    // The file is the intact one that other tests load, so only the expected CRC can cause this
    // refusal.
    EXPECT_FALSE(AssetBundle::LoadFromFile(bundlePath, 12345, &err)) << "a wrong expected CRC refuses the file";
    EXPECT_NE(err.find("CRC"), std::string::npos);
}

TEST_F(AssetBundleTest, BuiltinResourcesLoadByResourcePathAndReleaseWhenUnused) {
    Resources::SetBuiltinFile(bundlePath);
    auto text = Resources::Load<TextAsset>("Demo/Hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(Resources::Load<TextAsset>("Demo/Hello"), text);
    EXPECT_FALSE(Resources::Load<TextAsset>("Demo/Missing"));
    auto req = Resources::LoadAsync<Demo::Settings>("Demo/Settings");
    Frames(1);
    ASSERT_TRUE(req->isDone());
    ASSERT_TRUE(req->asset().As<Demo::Settings>());

    WeakRef<TextAsset> weak(text);
    text.reset();
    auto op = Resources::UnloadUnusedAssets();
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(weak.Expired()) << "an asset nobody holds is released";
}

} // namespace

namespace {

// Prefetching opens the built-in file and runs its warm-up on another thread; the first use
// waits for both and finds what the warm-up loaded, and a missing file or a failing warm-up
// leaves the resources as a plain start would.
TEST_F(AssetBundleTest, PrefetchedBuiltinResourcesAreWhatAPlainStartLoads) {
    struct Case {
        const char* what;
        bool fileExists;
        bool warmThrows;
    };
    for (const Case& c :
         {Case{"prefetched", true, false}, Case{"missing file", false, false}, Case{"warm-up throws", true, true}}) {
        Resources::SetBuiltinFile(c.fileExists ? bundlePath : home() / "no-such-bundle");
        Ref<Object> warmed;
        std::thread::id warmedOn;
        // The lambda writes locals of this loop by reference from another thread. They may be read
        // only after the IsAvailable call below, which waits for the warm-up.
        Resources::Prefetch([&] {
            warmedOn = std::this_thread::get_id();
            warmed = Resources::Load<Demo::Settings>("Demo/Settings");
            // Throws after the load has been stored, so this case also shows that an object loaded
            // before the failure is kept and found again.
            if (c.warmThrows) throw std::runtime_error("warm-up failed");
        });
        EXPECT_EQ(Resources::IsAvailable(), c.fileExists) << c.what;
        EXPECT_NE(warmedOn, std::this_thread::get_id()) << c.what << ": the warm-up ran on the worker";
        auto settings = Resources::Load<Demo::Settings>("Demo/Settings");
        EXPECT_EQ(bool(settings), c.fileExists) << c.what;
        // With the file missing both sides are empty Refs, which compare equal, so the check holds
        // in all three cases.
        EXPECT_EQ(Ref<Object>(settings), warmed) << c.what << ": one object, loaded once";
        if (settings) {
            EXPECT_EQ(settings->volume, 7) << c.what;
        }
        // Clears what this case loaded, so that the next one starts from its own file and
        // prefetch.
        Resources::ResetForTesting();
    }
}

} // namespace
