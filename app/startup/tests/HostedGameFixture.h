// A game hosted by the app, for the tests that play it as a child does: the app started on the
// home menu with the shell's state put back around each case, the way into a game as its tile
// asks, and the wait for the project navigator to settle. A game's fixture registers its scenes in
// RegisterGame, before the app's start-up, and names the home menu's scene in HomeScene.
#pragma once

#include "app/startup/AppStartup.h"
#include "app/startup/tests/ShellTestReset.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace pipkin_test {

class HostedGameFixture : public RenderTest {
protected:
    using State = PipkinApp::Project::ProjectNavigatorState;

    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1024, 640);
        PipkinApp::Hosting::ResetForTesting();
        engine::Physics::ResetForTesting();
        engine::Physics2D::ResetForTesting();
        engine::Input::ResetForTesting();
        VumoNavigation::SceneNavigator::ResetForTesting();
        VumoTouch::TouchDispatcher::ResetForTesting();
        engine::Input::Install();
        RegisterGame();
        PipkinApp::AppStartup::Register({});
        engine::Engine::Startup(HomeScene());
        Frames(2);
    }
    void TearDown() override {
        RenderTest::TearDown();
        ResetShellForTesting();
    }
    // Every file below the folders a game could write to (data, external storage, pictures), by
    // path, with its bytes (a folder by its path and a slash): what a visit that stores nothing
    // leaves as it was.
    static std::map<std::string, std::string> WritableFolders() {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> files;
        for (const fs::path& root : {engine::Paths::persistentDataPath(), engine::Paths::externalStoragePath(),
                                     engine::Paths::picturesPath()}) {
            std::error_code ec;
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                if (!it->is_regular_file()) {
                    files[it->path().string() + "/"] = "";
                    continue;
                }
                std::ifstream in(it->path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                files[it->path().string()] = bytes.str();
            }
        }
        return files;
    }
    // Fails for every file a visit wrote, changed or removed since `before`.
    static void ExpectUnchanged(const std::map<std::string, std::string>& before) {
        const auto after = WritableFolders();
        for (const auto& [path, bytes] : after) {
            auto it = before.find(path);
            EXPECT_TRUE(it != before.end()) << "written by the visit: " << path;
            if (it != before.end()) {
                EXPECT_TRUE(it->second == bytes) << "changed by the visit: " << path;
            }
        }
        for (const auto& entry : before)
            EXPECT_TRUE(after.count(entry.first)) << "removed by the visit: " << entry.first;
    }

    // The game's scenes and whatever else it registers for the case.
    virtual void RegisterGame() = 0;
    // The scene the app starts on: the home menu's.
    virtual const char* HomeScene() const = 0;

    // Into the game of that submodule name as its tile asks, until the shell shows its content.
    void EnterGame(const std::string& submodule) {
        auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        engine::Ref<PipkinApp::Content::ContentInfo> game;
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == submodule) game = c;
        ASSERT_TRUE(game) << submodule;
        ASSERT_TRUE(navigator->TryNavigateToContent(game, false));
        ASSERT_TRUE(WaitFor(State::Content));
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = PipkinApp::Project::ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            60.0);
    }
};

} // namespace pipkin_test
