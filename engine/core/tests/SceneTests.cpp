// Scenes built in code: additive loads over frames, creation hooks during the load, unloading,
// the active scene, and the start-up phases.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

// Registers small scenes built by functions, loads and unloads them through SceneManager, and
// checks which objects exist, which scene is active and in what order the callbacks ran.
// Controller writes its callbacks to the list this pointer names, and the SceneTest fixture points
// it at its own list for the length of a test. With the pointer null, Controller records nothing.
// Asynchronous loads and unloads need frames to be stepped, whereas LoadScene gives its result at
// once.
std::vector<std::string>* g_Events = nullptr;

class Controller : public Component {
public:
    // Records the object's own scene and the active one, since the two differ in an additive load:
    // "Awake in Menu, active Boot".
    void Awake() override {
        if (g_Events)
            g_Events->push_back("Awake in " + gameObject()->scene().name() + ", active " +
                                SceneManager::GetActiveScene().name());
    }
    void Start() override {
        if (g_Events) g_Events->push_back("Start");
    }
};

class SceneTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Events = &events;
        // The function is not the scene but its builder: it runs when the scene is loaded and
        // creates the objects then.
        SceneManager::RegisterScene("Assets/Games/Menu/_Scenes_/Menu.scene", [](Scene) {
            auto root = GameObject::Create("MenuRoot");
            root->AddComponent<Controller>();
        });
        SceneManager::RegisterScene("Assets/Start/Boot.scene", [](Scene) { GameObject::Create("BootRoot"); });
    }
    void TearDown() override {
        // Cleared before the base teardown, so a callback that runs during it finds no list to
        // write to.
        g_Events = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<std::string> events;
};

TEST_F(SceneTest, ScenePathDropsRootFolderAndExtension) {
    // "Assets/" and ".unity" are both cut. The bare file name below has no root folder to drop and
    // gives an empty path.
    EXPECT_EQ(SceneManager::ToScenePath("Assets/Games/Menu/Main.unity"), "Games/Menu/Main");
    EXPECT_EQ(SceneManager::ToScenePath("Main.unity"), "");
    EXPECT_EQ(SceneManager::ToScenePath(""), "");
}

TEST_F(SceneTest, AdditiveLoadCompletesOverFramesAndWakesObjectsInTheLoadingScene) {
    SceneManager::LoadScene("Boot");
    // The scene is asked for without "Assets/" and its extension, although its handle reports the
    // full registered path further down.
    auto op = SceneManager::LoadSceneAsync("Games/Menu/_Scenes_/Menu", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    // The first frame only moves the progress. The scene's objects are created in the second, so
    // no callback may have been recorded yet.
    Frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "Awake in Menu, active Boot") << "additive loads leave the active scene alone";
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Boot");
    EXPECT_EQ(SceneManager::GetSceneAt(1).path(), "Assets/Games/Menu/_Scenes_/Menu.scene");
    // The additive load left Boot active, so the switch has to be asked for; the newly loaded
    // scene comes last, at index 1.
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneAt(1)));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneTest, AHeldLoadWaitsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::LoadScene("Boot");
    auto op = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    // Set before any frame is stepped; a plain load would be finished after two.
    op->SetAllowSceneActivation(false);
    // Held for several frames: the progress stands at 0.9 and nothing of the scene exists.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_FALSE(op->isDone()) << "frame " << frame;
        EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "frame " << frame;
        EXPECT_FALSE(GameObject::Find("MenuRoot")) << "frame " << frame;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot") << "frame " << frame;
    }
    EXPECT_TRUE(events.empty());
    op->SetAllowSceneActivation(true);
    // One frame is enough after the release, since only the activation was still outstanding.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    EXPECT_FALSE(GameObject::Find("BootRoot")) << "a single load replaces the loader once it activates";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjects) {
    SceneManager::LoadScene("Boot");
    Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    // LoadScene has built the scene by the time it returns, so the root is found without stepping
    // a frame.
    auto root = GameObject::Find("MenuRoot");
    ASSERT_TRUE(root);
    auto op = SceneManager::UnloadSceneAsync(menu);
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    // The test still holds this handle, but a handle to a destroyed object tests as false.
    EXPECT_FALSE(root);
    EXPECT_FALSE(menu.isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    // An unknown name gives a null operation, so callers have to test the result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "Nowhere"), 1);
}

TEST_F(SceneTest, StartupRunsLoadPhasesAroundTheFirstScene) {
    using P = RuntimeInitializeLoadType;
    // The phases are registered out of order, so the list expected below can come only from the
    // phase each belongs to.
    RuntimeInitialize::Register(P::AfterSceneLoad, [this] { events.push_back("AfterSceneLoad"); });
    RuntimeInitialize::Register(P::BeforeSceneLoad, [this] { events.push_back("BeforeSceneLoad"); });
    RuntimeInitialize::Register(P::SubsystemRegistration, [this] { events.push_back("SubsystemRegistration"); });
    RuntimeInitialize::Register(P::AfterAssembliesLoaded, [this] { events.push_back("AfterAssembliesLoaded"); });
    Engine::Startup("Menu");
    Frames(1);
    // Awake belongs to the load itself and comes before AfterSceneLoad; Start comes after that
    // phase.
    EXPECT_EQ(events, (std::vector<std::string>{"SubsystemRegistration", "AfterAssembliesLoaded", "BeforeSceneLoad",
                                                "Awake in Menu, active Menu", "AfterSceneLoad", "Start"}));
}

TEST_F(SceneTest, StartupRemovesWhatInterruptedSavesLeftBehind) {
    const auto stale = Paths::persistentDataPath() / ".prefs.json.tmp-k1ll3d00";
    // Lies in a folder below the cache path, so the clean-up has to look further than the top
    // level.
    const auto cached = Paths::temporaryCachePath() / "bundles" / ".demo.tmp-k1ll3d00";
    const auto kept = Paths::persistentDataPath() / "prefs.json";
    for (const auto& file : {stale, cached, kept}) {
        engine::testing::WriteFile(file, "half");
        // All three get the same age of one hour, so the file that is kept differs from the others
        // by its name, not its date.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Engine::Startup("Menu");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(SceneTest, WhatTheStartSavesIsWrittenAtTheEndOfTheFirstFrame) {
    using P = RuntimeInitializeLoadType;
    for (P phase : {P::BeforeSceneLoad, P::AfterSceneLoad})
        RuntimeInitialize::Register(phase, [phase] {
            // The phase number makes two separate keys, one for each registered call.
            PlayerPrefs::SetInt("phase" + std::to_string(static_cast<int>(phase)), 1);
            PlayerPrefs::Save();
        });
    Engine::Startup("Menu");
    // Both phases have already called Save, yet the changes are still pending: saves made during
    // the start are held back until the first frame ends.
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    Frames(1);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // After the start a save writes at once again.
    PlayerPrefs::SetInt("later", 1);
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene) {
    SceneManager::LoadScene("Boot");
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    auto go = GameObject::Create("Loose");
    // Menu was loaded last, but an additive load does not make it active, so the new object goes
    // to Boot.
    EXPECT_EQ(go->scene().name(), "Boot");
}

} // namespace

TEST_F(SceneTest, ABareNameMeansTheSceneOfTheSceneBundleLoadedNow) {
    // Two games both have a "Main"; which one a bare name loads follows the game being played.
    SceneManager::RegisterScene("Assets/Games/Alpha/_Scenes_/Main.scene",
                                [](Scene) { GameObject::Create("AlphaRoot"); });
    SceneManager::RegisterScene("Assets/Games/Beta/_Scenes_/Main.scene", [](Scene) { GameObject::Create("BetaRoot"); });
    // Packs the one scene path of a game into a bundle file below the test's home folder and loads
    // it back. The checks inside are EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    auto bundleOf = [&](const std::string& game) {
        BundleWriter w;
        EXPECT_TRUE(w.Add("Assets/Games/" + game + "/_Scenes_/Main.scene", "scene", "{}"));
        const auto path = home() / (game + "_scenes");
        EXPECT_TRUE(w.WriteTo(path));
        return AssetBundle::LoadFromFile(path);
    };
    // The scenes were registered Alpha first, then Beta. Going through both games means that
    // neither "first registered wins" nor "last registered wins" could pass.
    for (const char* game : {"Beta", "Alpha"}) {
        auto bundle = bundleOf(game);
        ASSERT_TRUE(bundle);
        SceneManager::LoadScene("Main");
        EXPECT_TRUE(GameObject::Find(std::string(game) + "Root")) << game;
        EXPECT_EQ(SceneManager::GetActiveScene().path(), "Assets/Games/" + std::string(game) + "/_Scenes_/Main.scene");
        // Unloaded before the next round, so the bare name has one bundle to follow at a time.
        bundle->Unload(false);
    }
    // Both bundles are unloaded by now, so the full path is all that picks Beta here.
    auto op = SceneManager::LoadSceneAsync("Games/Beta/_Scenes_/Main", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    Frames(2);
    EXPECT_TRUE(GameObject::Find("BetaRoot")) << "a scene path names one scene whatever is loaded";
}
