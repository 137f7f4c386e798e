// The character maker hosted by the app as a child meets it: in from the home menu's tile, in
// portrait, through the intro, the start menu's stand-in and the loader to the editor's first
// frame, and home through the intro with the game's state reset and the orientation given back;
// twice, with nothing of the first visit left behind.
#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/ShellBridge.h"

#include "games/kit/Tween.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Dolbo {
namespace {

class CharacterMakerHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               engine::GameObject::Find("Character");
    }
    // The game's scenes loaded now.
    static int GameScenesLoaded() {
        int n = 0;
        for (const auto& scene : engine::SceneManager::GetLoadedScenes()) n += scene.name().rfind("Dolbo_", 0) == 0;
        return n;
    }
};

TEST_F(CharacterMakerHosted, InFromTheTileInPortraitToTheEditorAndHomeTwiceWithNothingLeftBehind) {
    const auto homeOrientation = engine::Screen::orientation();
    ASSERT_NE(homeOrientation, engine::ScreenOrientation::Portrait);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        EnterGame("Dolbo");
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
        ASSERT_TRUE(FramesUntil(&InEditor, 60.0)) << "the intro, the menu's stand-in and the loader lead on";
        Frames(1); // the editor's first frame drawn
        EXPECT_EQ(GameScenesLoaded(), 1);
        // The character is the game's model, split into its six parts with their paint layers.
        for (const BodyPart& part : kBodyParts) {
            SCOPED_TRACE(part.objectName);
            auto go = engine::GameObject::Find(part.objectName);
            ASSERT_TRUE(go);
            auto renderer = go->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_TRUE(renderer);
            EXPECT_EQ(renderer->sharedMesh()->subMeshCount(), 1);
            ASSERT_TRUE(renderer->sharedMaterial());
            EXPECT_TRUE(renderer->sharedMaterial()->mainTexture()) << "the authored paint layer";
            EXPECT_EQ(renderer->sharedMaterial()->shader(), engine::Shader::Find(kBodyPartShader));
            EXPECT_TRUE(renderer->sharedMaterial()->GetTexture(SetupCharacterTextures::kStampLayerProperty))
                << "its stamp layer, made as the editor starts";
            EXPECT_EQ(go->layer(), part.colliderLayer);
            auto tap = engine::GameObject::Find(part.colliderName);
            ASSERT_TRUE(tap);
            EXPECT_EQ(tap->layer(), part.tapLayer);
            EXPECT_TRUE(tap->GetComponent<LinePaint>()) << "the part's brush";
        }
        EXPECT_EQ(Game::gameState, GameState::EditCharacter);
        EXPECT_EQ(Game::menuState, MenuState::None) << "the editor starts on the whole body, no menu open";
        ASSERT_TRUE(engine::GameObject::Find("UI"));
        EXPECT_TRUE(engine::GameObject::Find("UI")->GetComponent<UserInteraction>()) << "the editor's controller";

        // An edit in progress, then the editor's way out.
        Game::gameState = GameState::ZoomedInBody;
        Game::menuState = MenuState::Stamps;
        Game::editedBodyPart = "Body";
        const int left = ShellBridge::timesLeft;
        LeaveEditor();
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(30);
        EXPECT_EQ(ShellBridge::timesLeft, left + 1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), PipkinBundle::Menu::Scene::kMenuScene);
        EXPECT_EQ(GameScenesLoaded(), 0);
        EXPECT_FALSE(engine::GameObject::Find("Character"));
        EXPECT_FALSE(engine::GameObject::Find(GamesKit::Tweens::kObjectName)) << "the tween engine's object goes too";
        EXPECT_EQ(engine::Screen::orientation(), homeOrientation) << "the orientation from before the game";
        EXPECT_EQ(Game::gameState, GameState::EditCharacter);
        EXPECT_EQ(Game::menuState, MenuState::Paint);
        EXPECT_EQ(Game::editedBodyPart, "");
    }
}

} // namespace
} // namespace Dolbo
