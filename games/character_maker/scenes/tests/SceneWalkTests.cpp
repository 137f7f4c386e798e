// The game's scene flow on its own (no shell around it): the walk from the intro through the stand-in
// start menu, the empty scene and the loader to the editor with the objects the editor's parts find
// by name, and the editor's exit back through the intro, which resets the game's state and shows
// no start menu.
#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/ShellBridge.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/GlueComponents.h"
#include "hosting/project/TagManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Dolbo {
namespace {

class SceneWalk : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterCharacterMakerScenes();
        engine::SceneManager::sceneLoaded += m_Noted;
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded -= m_Noted;
        RenderTest::TearDown();
    }
    // Frames until the active scene is `name` and built (or a few seconds have passed).
    bool WalkTo(const std::string& name) {
        return FramesUntil([&] {
            return engine::SceneManager::GetActiveScene().name() == name && engine::GameObject::Find("Character");
        });
    }
    // Every scene loaded, in order, and the game time of each load.
    std::vector<std::string> seen;
    std::vector<double> loadedAt;

private:
    engine::Event<engine::Scene, engine::LoadSceneMode>::Handler m_Noted{
        [this](engine::Scene scene, engine::LoadSceneMode) {
            seen.push_back(scene.name());
            loadedAt.push_back(engine::Time::timeAsDouble());
        }};
};

TEST_F(SceneWalk, FromTheIntroThroughTheMenuTheEmptySceneAndTheLoaderToTheEditor) {
    engine::SceneManager::LoadScene(SceneNames::IntroScene);
    ASSERT_TRUE(WalkTo(SceneNames::EditCharacter));
    EXPECT_EQ(seen, (std::vector<std::string>{SceneNames::IntroScene, SceneNames::MenuScene,
                                              SceneNames::EmptySceneBeforeLoader, SceneNames::LoadingScene,
                                              SceneNames::EditCharacter}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "every step is a single-scene load";
    ASSERT_EQ(loadedAt.size(), 5u);
    EXPECT_GE(loadedAt[4] - loadedAt[3], LoadingScene::kWaitSeconds - 1e-6) << "the loader waits 0.1 s first";
    EXPECT_LE(loadedAt[4] - loadedAt[3], LoadingScene::kWaitSeconds + 4.0 / 60.0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    // The objects the editor's parts find by name, layer or tag.
    for (const char* name : {"UI", "Character", "friends_rig", "head_JNT", "Camera", "Main Camera", "ScreenShotCamera",
                             "Music", "WhitePlane"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::GameObject::Find(name));
    }
    for (const BodyPart& part : kBodyParts) {
        SCOPED_TRACE(part.objectName);
        auto mesh = engine::GameObject::Find(part.objectName);
        auto tap = engine::GameObject::Find(part.colliderName);
        ASSERT_TRUE(mesh && tap);
        EXPECT_EQ(mesh->layer(), part.colliderLayer);
        EXPECT_TRUE(mesh->GetComponent<engine::Collider>());
        EXPECT_EQ(tap->layer(), part.tapLayer);
        EXPECT_EQ(tap->tag(), kBodyCollidersTag);
        EXPECT_TRUE(tap->GetComponent<engine::Collider>());
    }
}

TEST_F(SceneWalk, TheEditorsExitResetsTheGameAndShowsNoStartMenu) {
    engine::SceneManager::LoadScene(SceneNames::IntroScene);
    ASSERT_TRUE(WalkTo(SceneNames::EditCharacter));
    Game::gameState = GameState::ZoomedInHead;
    Game::menuState = MenuState::Faceparts;
    Game::editedBodyPart = "Head";
    const int left = ShellBridge::timesLeft;

    seen.clear();
    LeaveEditor();
    Frames(90);
    EXPECT_EQ(seen, (std::vector<std::string>{SceneNames::IntroScene}))
        << "the movie step loads nothing on the way back";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::IntroScene);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_TRUE(MoviePlayer::IsGoingToProjectNav);
    EXPECT_FALSE(IntroSceneActivator::ManuelActivate()) << "cleared by the activator";
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(Game::editedBodyPart, "");

    // A later entry is a normal one: the flag is down and the walk runs again.
    seen.clear();
    engine::SceneManager::LoadScene(SceneNames::IntroScene);
    EXPECT_FALSE(MoviePlayer::IsGoingToProjectNav);
    ASSERT_TRUE(WalkTo(SceneNames::EditCharacter));
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(SceneWalk, TheLayerNamesOfTheContentDescriptionAreTheLayersTheGameUses) {
    struct Case {
        std::string name;
        int layer;
    };
    const Case cases[] = {
        {"ArmL", Layers::kArmL},
        {"Head", Layers::kHead},
        {"LegR", Layers::kLegR},
        {"AtlasUI", Layers::kUI},
        {"FaceParts", Layers::kFacePartOnHead},
        {"LooseDecal", Layers::kLooseDecal},
        {"Stamps", Layers::kStampOnBody},
        {"DraggableMenuItem", Layers::kDraggableMenuItem},
        {"TappableMenuItem", Layers::kTappableMenuItem},
        {"HeadCollider", Layers::kHeadCollider},
        {"LegsCollider", Layers::kLegsCollider},
        {"Nowhere", -1},
    };
    ASSERT_EQ(LayerMask::Map().size(), 32u);
    // The names are the engine's while the game runs (the shell pushes them on entry).
    engine::Resources::Load<PipkinApp::Content::ContentInfo>("Dolbo/ContentInfo")->m_TagManager->Push();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::GetMask({"HeadCollider", "BodyCollider", "ArmLCollider", "ArmRCollider", "LegsCollider"}),
              kTapLayerMask);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

} // namespace
} // namespace Dolbo
