// The start menu as a child meets it, in from the home menu's tile: its parts in the scene (the
// controller on the main camera with the camera's idle, the interface's buttons over the menu's
// own atlas, the white plane, the music, the three rigs idling from the one bag); the hidden
// button dressing the rigs as the start characters it counts down to, with their pictures and
// face parts; the grown-ups' button asking for the shell's gate and the music button turning the
// music over; the back key quitting; play leading to the editor, which marks the game in play, and
// home again with the menu's state put back.
#include "games/character_maker/base/MenuSceneState.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/StartMenuParts.h"
#include "games/character_maker/show/FadeIn.h"
#include "games/character_maker/show/MenuScene.h"
#include "games/character_maker/show/StartCharacters.h"
#include "games/character_maker/show/StartMenuShowcase.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIButtonMessage.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"
#include "screens/core/AccountFlows.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// Drives the start menu inside the hosted app: each test enters the game from the home menu, taps
// buttons through injected touches and then reads the scene's objects. EnterMenu comes first in
// each test, since Tap and the checks look objects up by name in the built menu. The rigs' tables,
// StartCharacters::characters and the idle bag, are static, so the tests watch them shrink as rigs
// are dressed or start an idle. Content fetches the game's own assets, to compare with what the
// scene shows.
class StartMenuHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    // The scene's name alone is not enough: "Showcase" must be found too, so that the wait ends on
    // a menu with its objects in place. It is static so that its address can be handed to
    // FramesUntil.
    static bool InMenu() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::MenuScene && GameObject::Find("Showcase");
    }
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               GameObject::Find("Character");
    }
    // In, and on until the interface's intro has shown the buttons.
    Ref<MenuScene> EnterMenu() {
        // Returns null when the menu does not come within 60 s or no main camera carries the
        // controller, so callers assert on the result before they use it. The 50 frames let the
        // interface's intro run; a tap before that could miss buttons not yet shown.
        EnterGame("Dolbo");
        if (!FramesUntil(&InMenu, 60.0)) return nullptr;
        Frames(50);
        auto camera = engine::Camera::main();
        return camera ? camera->gameObject()->GetComponent<MenuScene>() : nullptr;
    }
    // The button's world position is projected through the interface's own camera, the object
    // "Camera", not the main one that carries the controller. Both objects must be in the scene,
    // as the lookups are used without a check.
    void Tap(const std::string& button) {
        auto uiCamera = GameObject::Find("Camera")->GetComponent<engine::Camera>();
        auto p = uiCamera->WorldToScreenPoint(GameObject::Find(button)->transform()->position());
        // Began and Ended share touch id 0 and the same point, so they make one press that does
        // not move. The frames between let the interface see the finger down before it lifts, and
        // the last two let the button's action run.
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {p.x, p.y});
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {p.x, p.y});
        Frames(2);
    }
    // Resolves a content path to a reference and loads it; a path the maps do not know, or a load
    // that gives no request, ends in null rather than a crash, so callers can assert.
    template <class T>
    static Ref<T> Content(const std::string& path) {
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
        auto request = reference ? VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference) : nullptr;
        // The word "template" is needed because the request's type depends on T; without it the
        // "<" would be read as a comparison.
        return request ? request->template assetAs<T>() : nullptr;
    }
};

TEST_F(StartMenuHosted, TheMenusPartsStandInItsSceneAndItsRigsIdle) {
    auto menu = EnterMenu();
    ASSERT_TRUE(menu) << "the controller on the main camera";
    EXPECT_EQ(MenuSceneState::activeScene, "Menu");
    EXPECT_TRUE(menu->GetComponent<engine::Animation>()->HasClip(MenuScene::kCameraIdleClip));
    EXPECT_TRUE(menu->GetComponent<StartCharacters>()) << "the table on the main camera";
    EXPECT_EQ(menu->camTrans, menu->transform());
    ASSERT_TRUE(menu->bgTrans);
    EXPECT_EQ(menu->bgTrans->gameObject()->name(), "Background");
    EXPECT_EQ(menu->panOutTime, kStartMenuPanOutTime);
    EXPECT_TRUE(menu->buttonClip) << "the play button's click";
    ASSERT_TRUE(menu->loadedAtlas()) << "GUI_StartMenu from the game's content";
    // The panels keep pointing at one atlas that forwards to its replacement, so the loaded atlas
    // must be the one set there.
    EXPECT_EQ(menu->guiPanelAtlas->replacement(), menu->loadedAtlas());
    ASSERT_TRUE(menu->guiAnim && menu->playButtonAnim);
    EXPECT_TRUE(menu->guiAnim->gameObject()->activeSelf()) << "the intro has shown the interface";
    EXPECT_EQ(menu->playButtonAnim->transform()->parent()->gameObject()->name(), "PlayButton");
    for (const char* name : {"PlayButton", "AndroidSettingsButton", "ForParentsButton", "ShowcaseButton"}) {
        SCOPED_TRACE(name);
        auto go = GameObject::Find(name);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->GetComponent<engine::Collider>());
        EXPECT_TRUE(go->GetComponent<GamesKit::UIButtonMessage>());
    }
    ASSERT_TRUE(GameObject::Find("WhitePlane"));
    EXPECT_TRUE(GameObject::Find("WhitePlane")->GetComponent<engine::Renderer>());
    EXPECT_TRUE(GameObject::Find("WhitePlane")->GetComponent<FadeIn>()) << "the white fade";
    auto music = GameObject::Find("Music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->clip()) << "the menu's music";
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());

    // The three stand on the low rig of the game's own models, not the editor's character.
    auto lowRig = Content<engine::SkinnedModel>("Models/friends_rig_low.mesh");
    auto editorRig = Content<engine::SkinnedModel>("Models/friends_rig.mesh");
    ASSERT_TRUE(lowRig && editorRig) << "both rigs among the game's models";
    // The low rig must have strictly fewer vertices, or the vertex count compared for each part
    // below could not tell the two models apart.
    ASSERT_LT(lowRig->mesh()->vertexCount(), editorRig->mesh()->vertexCount());

    ASSERT_TRUE(StartCharacters::characters);
    ASSERT_TRUE(LoadCharacter_StartMenu::idleAnimations);
    // The full catalogue keeps its 13 rows, while idleAnimations is the bag that rows are drawn
    // from. The last check of this test relies on that difference: a bag below 13 means some rig
    // has drawn.
    EXPECT_EQ(LoadCharacter_StartMenu::orgIdleAnimations->size(), 13u) << "the catalogue built before the showcase";
    // Rigs are numbered from 1, so the names looked up are the prefix followed by 1, 2 and 3.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto rig = GameObject::Find(LoadCharacter_StartMenu::kRigPrefix + std::to_string(n));
        ASSERT_TRUE(rig);
        for (const char* part : LoadCharacter_StartMenu::kPartNames) {
            auto low = rig->transform()->Find(std::string("GEO/LOW/") + part + "_LOW");
            ASSERT_TRUE(low) << part;
            auto renderer = low->gameObject()->GetComponent<engine::Renderer>();
            ASSERT_TRUE(renderer && renderer->sharedMaterial()) << part;
            auto skinned = low->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_TRUE(skinned && skinned->sharedMesh()) << part;
            EXPECT_EQ(skinned->sharedMesh()->vertexCount(), lowRig->mesh()->vertexCount()) << part << " of the low rig";
        }
        EXPECT_TRUE(rig->transform()->Find(LoadCharacter_StartMenu::kHeadJointPath));
        EXPECT_TRUE(rig->transform()->Find("GEO/LOW/Head_LOW")->gameObject()->GetComponent<engine::Collider>());
        EXPECT_TRUE(rig->GetComponent<AnimControl>());
        EXPECT_TRUE(rig->GetComponent<AnimateCharacterStartMenu>());
        auto clips = rig->GetComponent<engine::Animation>();
        ASSERT_TRUE(clips);
        // The bag is shared, so a rig may draw any row; each rig therefore needs the clips of the
        // whole catalogue, not a share of them.
        for (const auto& row : *LoadCharacter_StartMenu::orgIdleAnimations)
            EXPECT_TRUE(clips->HasClip(row->anim3D)) << row->anim3D;
    }
    // A rig starts an idle within its first wait (at most 1.2 s, of which the entry has waited
    // some): the shared bag has given a row.
    EXPECT_TRUE(FramesUntil([] { return LoadCharacter_StartMenu::idleAnimations->size() < 13u; }, 1.5));
}

TEST_F(StartMenuHosted, TheHiddenButtonDressesTheThreeRigsAsTheStartCharactersItCountsDownTo) {
    ASSERT_TRUE(EnterMenu());
    const auto now = VumoUtils::DateTime::Now();
    // The expected characters depend on the day the test runs, so the date goes through the same
    // IsChristmas rule that the game's class offers.
    const bool christmas = LoadCharacter_StartMenu::IsChristmas(now.Month(), now.Day());
    const int ids[] = {christmas ? 106 : 30, christmas ? 105 : 29, christmas ? 104 : 28};
    std::vector<StartCharacterRecord> expected;
    // The ids are the outer loop, so expected follows the countdown and not the table's order:
    // outside Christmas, expected[0] is character 30, then 29 and 28. The records are collected
    // before the tap because dressing takes them out of the table.
    for (int id : ids)
        for (const auto& c : *StartCharacters::characters)
            if (c->id == id) expected.push_back(c);
    ASSERT_EQ(expected.size(), 3u);

    // Nothing waits after the tap beyond its own frames, so all three rigs have to be dressed by
    // the time it returns.
    Tap("ShowcaseButton");
    for (int n = 1; n <= 3; ++n) {
        // Rig 1 wears the first of the countdown: with ids 30, 29 and 28, n = 3 reads expected[2],
        // character 28.
        const auto& character = expected[n - 1];
        SCOPED_TRACE(character->id);
        auto rig = GameObject::Find(LoadCharacter_StartMenu::kRigPrefix + std::to_string(n));
        for (const char* part : LoadCharacter_StartMenu::kPartNames) {
            auto material = rig->transform()
                                ->Find(std::string("GEO/LOW/") + part + "_LOW")
                                ->gameObject()
                                ->GetComponent<engine::Renderer>()
                                ->sharedMaterial();
            auto paint = Content<engine::Texture2D>(LoadCharacter_StartMenu::TexturePath(character->id, part, "paint"));
            ASSERT_TRUE(paint) << part;
            // Compares the texture objects themselves, so the material must hold the very asset
            // that Content gets for that path, not an equal copy.
            EXPECT_EQ(material->GetTexture("_MainTex"), paint) << part;
            EXPECT_TRUE(material->GetTexture("_Current")) << part << "'s stickers";
        }
        auto joint = rig->transform()->Find(LoadCharacter_StartMenu::kHeadJointPath);
        std::vector<std::string> names;
        for (int i = 0; i < joint->childCount(); ++i) {
            auto child = joint->GetChild(i)->gameObject();
            // The head joint may have other children; only those with FaceStampPaint count as face
            // parts. Their names are gathered in child order, so the comparison with partNames
            // below checks the order as well as the set.
            if (!child->GetComponent<FaceStampPaint>()) continue;
            names.push_back(child->name());
            EXPECT_FALSE(child->GetComponent<engine::Collider>()) << "the part's collider gone";
            auto filter = child->GetComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh()) << child->name();
            EXPECT_GT(filter->sharedMesh()->vertexCount(), 0) << child->name() << " lies on the head";
        }
        EXPECT_EQ(names, character->partNames);
    }
    // Outside Christmas, 27 left plus the three worn makes 30, so a character that was shown but
    // not removed would be noticed here.
    EXPECT_EQ(StartCharacters::characters->size(), christmas ? 3u : 27u) << "each taken from the list";
}

TEST_F(StartMenuHosted, TheBackKeyQuitsAndPlayLeadsToTheEditorAndHomeAgain) {
    auto menu = EnterMenu();
    ASSERT_TRUE(menu);
    int quits = 0;
    // The hook is replaced by a counter, so the back key is observed without running the quit that
    // the scene had set.
    menu->hooks.quit = [&] { ++quits; };
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames(1);
    // The release gets a frame of its own before the count is read, so a quit on both press and
    // release would give 2 and fail.
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
    Frames(1);
    EXPECT_EQ(quits, 1);

    Tap("PlayButton");
    // The controller is read here for the last time, while the menu is still fading; the waits
    // below move on to other scenes.
    EXPECT_TRUE(menu->playPressed);
    EXPECT_FALSE(GameObject::Find("ForParentsButton"));
    EXPECT_FALSE(GameObject::Find("AndroidSettingsButton"));
    ASSERT_TRUE(FramesUntil(&InEditor, 60.0)) << "the fade, the loader, the editor";
    // activeScene is a plain string kept outside the scenes: "InGame" once the editor is in, and
    // "Menu" again after the way home, which the next entry starts from.
    EXPECT_EQ(MenuSceneState::activeScene, "InGame");
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(MenuSceneState::activeScene, "Menu");
}

TEST_F(StartMenuHosted, TheGrownUpsButtonAsksTheShellAndTheMusicButtonTurnsTheMusicOver) {
    auto menu = EnterMenu();
    ASSERT_TRUE(menu);
    // The shell's parents' corner (behind its grown-up gate) is the app's; here the ask is seen.
    ASSERT_TRUE(menu->hooks.openForParents);
    int asked = 0;
    // The init capture copies the shell's hook before the assignment replaces it. Calling
    // menu->hooks.openForParents from inside the lambda instead would make it call itself without
    // end.
    menu->hooks.openForParents = [&, shell = menu->hooks.openForParents] {
        ++asked;
        shell();
    };
    Tap("ForParentsButton");
    EXPECT_EQ(asked, 1);
    Frames(5);
    // The ask may leave the parental lock waiting; it is cancelled so that it does not linger over
    // the music taps that follow. No lock waiting is accepted too.
    if (auto gate = VumoStore::ParentalLockCoordinator::Waiting()) gate->Cancel();

    auto music = GameObject::Find("Music")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    Tap("AndroidSettingsButton");
    // The default of 1 makes a missing key read as music on, so a 0 here can only have been stored
    // by the tap.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MenuScene::kMusicEnabledKey, 1), 0);
    EXPECT_FALSE(music->isPlaying());
    Tap("AndroidSettingsButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MenuScene::kMusicEnabledKey, 1), 1);
    EXPECT_TRUE(music->isPlaying());
}

} // namespace
} // namespace Dolbo
