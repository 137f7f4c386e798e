// The character maker hosted by the app as a child meets it: in from the home menu's tile, in
// portrait, through the intro, the start menu and the loader to the editor's first
// frame, and home through the intro with the game's state reset and the orientation given back;
// twice, with nothing of the first visit left behind; and the zoomed head's menus played with a
// finger: a sticker pulled out of its strip and let go on the head is baked into its layer, an eye
// pulled onto the face stays on it and is there again, on the head's joint, the next time in; the
// editor's music heard, and the tap on the head that zooms onto it.
#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/ShellBridge.h"

#include "games/kit/tween/Tween.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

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
    // The gesture router takes touches: the box's intro (or, on the first openings, its timer) has
    // let input in.
    static bool InputIn() {
        auto camera = engine::Camera::main();
        auto router = camera ? camera->GetComponent<InputManager>() : nullptr;
        return router && router->inputEnabled && router->enabled();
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
        ASSERT_TRUE(FramesUntil(&InEditor, 60.0)) << "the intro, the start menu and the loader lead on";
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

TEST_F(CharacterMakerHosted, AStickerAndAnEyePulledOutOfTheHeadsMenusStayOnTheHeadAndComeBackThere) {
    EnterGame("Dolbo");
    ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
    Frames(2); // the editor has started and shut input off
    ASSERT_TRUE(FramesUntil(&InputIn, 10.0)) << "the box's intro lets input in";
    auto onMain = [](const std::string& name) {
        auto p = engine::Camera::main()->WorldToScreenPoint(engine::GameObject::Find(name)->transform()->position());
        return engine::Vector2(p.x, p.y);
    };
    auto uiCamera = engine::GameObject::Find("Camera")->GetComponent<engine::Camera>();
    auto onUi = [&](const engine::Ref<engine::Transform>& t) {
        auto p = uiCamera->WorldToScreenPoint(t->position());
        return engine::Vector2(p.x, p.y);
    };
    auto tap = [&](engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(60);
    };
    // Pulled up out of the strip and carried to `to`, then let go.
    auto pull = [&](engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        const engine::Vector2 up{from.x, from.y + 60.0f};
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (up - from) * (float(i) / 6.0f));
            Frames(1);
        }
        for (int i = 1; i <= 20; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, up + (to - up) * (float(i) / 20.0f));
            Frames(1);
        }
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(60);
    };
    auto head = engine::GameObject::Find("Head");
    ASSERT_TRUE(head);
    auto layer = head->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->GetTexture(
        SetupCharacterTextures::kStampLayerProperty);
    auto stampLayer = layer.As<engine::RenderTexture>();
    ASSERT_TRUE(stampLayer);
    auto covered = [&] {
        const auto previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(stampLayer);
        engine::Texture2D copy(stampLayer->width(), stampLayer->height(), engine::TextureFormat::RGBA32, false);
        copy.ReadPixels(engine::Rect(0, 0, float(stampLayer->width()), float(stampLayer->height())), 0, 0, false);
        engine::RenderTexture::SetActive(previous);
        int n = 0;
        for (const auto& texel : copy.GetPixels32()) n += texel.a > 0;
        return n;
    };
    const int before = covered();

    tap(onMain("HeadCollider"));
    Frames(60);
    ASSERT_EQ(Game::gameState, GameState::ZoomedInHead);
    auto panel = engine::GameObject::Find("Panel_ZoomedInHead");
    ASSERT_TRUE(panel);
    tap(onUi(panel->transform()->Find("Button_Stamps")));
    ASSERT_EQ(Game::menuState, MenuState::Stamps) << "the stickers' tab opens their strip";
    auto sticker = engine::GameObject::Find("StampButton_1");
    ASSERT_TRUE(sticker);
    // Stickers and face parts are held a little above the finger, where the child can see them.
    const engine::Vector2 onHead = onMain("HeadCollider") - engine::Vector2(0.0f, 120.0f);
    pull(onUi(sticker->transform()), onHead);
    EXPECT_GT(covered(), before + 100) << "the sticker is baked into the head's stamp layer";

    tap(onUi(panel->transform()->Find("Button_Faceparts")));
    ASSERT_EQ(Game::menuState, MenuState::Faceparts);
    auto eye = engine::GameObject::Find("Panel_DraggableFaceStamps")->transform()->Find("Eye_1");
    ASSERT_TRUE(eye);
    const size_t parts = FaceStamps::faceStamps().size();
    pull(onUi(eye), onHead);
    ASSERT_EQ(FaceStamps::faceStamps().size(), parts + 1) << "the eye stays on the face";
    auto placed = FaceStamps::faceStamps().back();
    EXPECT_EQ(placed->name(), "Eye_1");
    ASSERT_TRUE(placed->transform()->parent());
    EXPECT_EQ(placed->transform()->parent()->gameObject()->name(), "head_JNT") << "it moves with the head";
    const engine::Vector3 where = placed->transform()->localPosition();

    // Back to the whole body (the head is saved), home, and in again: the eye is where it was.
    tap({engine::Screen::width() * 0.95f, engine::Screen::height() * 0.9f});
    Frames(60);
    ASSERT_EQ(Game::gameState, GameState::EditCharacter);
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
    EnterGame("Dolbo");
    ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
    Frames(10);
    ASSERT_EQ(FaceStamps::faceStamps().size(), 1u);
    auto again = FaceStamps::faceStamps().front();
    EXPECT_EQ(again->name(), "Eye_1");
    ASSERT_TRUE(again->transform()->parent());
    EXPECT_EQ(again->transform()->parent()->gameObject()->name(), "head_JNT");
    const engine::Vector3 back = again->transform()->localPosition();
    EXPECT_NEAR(back.x, where.x, 1e-4f);
    EXPECT_NEAR(back.y, where.y, 1e-4f);
    EXPECT_NEAR(back.z, where.z, 1e-4f);
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

// What the speakers get, from the audio trace: the editor's music from its first frames, and the
// tap sound of a finger on the head as the view zooms onto it.
TEST_F(CharacterMakerHosted, TheEditorsMusicIsHeardAndATapOnTheHeadSoundsAsItZooms) {
    engine::AudioTrace::Start();
    EnterGame("Dolbo");
    ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
    Frames(2); // the editor has started and shut input off
    ASSERT_TRUE(FramesUntil(&InputIn, 10.0)) << "the box's intro lets input in";
    EXPECT_TRUE(pipkin_test::Heard("EditorMusic")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("charTapClip"));
    const auto head =
        engine::Camera::main()->WorldToScreenPoint(engine::GameObject::Find("HeadCollider")->transform()->position());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {head.x, head.y});
    Frames(3);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {head.x, head.y});
    Frames(60);
    ASSERT_EQ(Game::gameState, GameState::ZoomedInHead);
    EXPECT_TRUE(pipkin_test::Heard("charTapClip")) << "heard: " << pipkin_test::HeardClips();
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Dolbo
