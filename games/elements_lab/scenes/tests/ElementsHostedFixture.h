// The elements lab hosted by the app, for the tests that play its scenes as a child does: in from
// the home menu's tile to the game's first scene, and on to any scene of the game by its name (the
// way the game's own buttons go: through the scene navigator, the old scene unloaded first). Each
// case starts from a fresh data folder (no progress file) unless it writes its own first
// (WriteProgress, before Enter).
#pragma once

#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/kit/scene/ScopedSceneRoot.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Zintra::testing {

class ElementsHosted : public pipkin_test::HostedGameFixture {
protected:
    // (the test start registered the game once; the shell's reset between cases forgets the scenes)
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    // The root of the scene of that name when it is the scene on show (a child object of another
    // scene may carry the same name: the lab's tool buttons are named for their scenes).
    static engine::Ref<engine::GameObject> SceneRoot(const std::string& name) {
        const auto scene = engine::SceneManager::GetActiveScene();
        if (scene.path() != ScenePath(name)) return nullptr;
        for (const auto& root : scene.GetRootGameObjects())
            if (root && root->name() == name) return root;
        return nullptr;
    }
    // Whether the scene of that name is on show and built.
    static bool SceneIsUp(const std::string& name) {
        auto root = SceneRoot(name);
        if (!root || !root->activeInHierarchy()) return false;
        auto scoped = root->GetComponent<GamesKit::ScopedSceneRoot>();
        if (scoped && !scoped->assembled) return false;
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        return !navigator || !navigator->IsBusy();
    }
    static bool InLab() { return LabController::Current() && SceneIsUp(SceneNames::kLab); }

    // In from the tile, until the game's first scene (whichever the content names) is up.
    void Enter() {
        EnterGame("Zintra");
        Frames(2);
    }
    // In from the tile, then straight to the lab.
    void EnterLab() {
        Enter();
        if (!InLab()) LoadScene(SceneNames::kLab);
        ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab is up";
        Frames(10);
    }
    // A returning child's lab: a progress file that has seen the first-start introduction, with
    // the lab's first element (lithium) made, written before the game reads it; then the lab.
    void EnterLabAsReturningChild(const std::string& element = "Li") {
        WriteProgress("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PersistentData LastUsedElement=\"" + element +
                      "\" FirstStart=\"true\" ResetCount=\"0\"><EvolvedElements><AtomicNumber>3</AtomicNumber>"
                      "</EvolvedElements></PersistentData>\n");
        EnterLab();
    }
    // To the scene of that name as the game goes there, until it is up and built.
    void LoadScene(const std::string& name) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        ASSERT_TRUE(FramesUntil([&] { return !navigator->IsBusy(); }, 30.0));
        auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(name + ".scene");
        navigator->TryNavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
        ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(name); }, 60.0)) << name << " is up";
        Frames(3);
    }
    // Until the scene's veil has lifted: while it fades in, the camera still travels (a finger held
    // still moves over the world) and the scene switch takes no way out.
    void UntilVeilLifted() {
        ASSERT_TRUE(FramesUntil(
            [] {
                auto veil = SceneSwitch::Instance();
                return !veil || !veil->Faiding;
            },
            5.0))
            << "the veil lifted";
    }
    // The progress file a returning child has, written before the game reads it.
    static void WriteProgress(const std::string& xml) {
        ASSERT_TRUE(engine::AtomicFile::Write(EvolutionTracker::DefaultPath(), xml).ok());
    }
    static std::string ReadProgress() {
        std::string bytes;
        (void)engine::AtomicFile::Read(EvolutionTracker::DefaultPath(), bytes);
        return bytes;
    }

    void Tap(engine::Vector2 at, int holdFrames = 2) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(holdFrames);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    // Where a world point shows on the screen through that camera.
    static engine::Vector2 OnScreen(const engine::Camera& camera, engine::Vector3 world) {
        const auto p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

} // namespace Zintra::testing
