// The animation director and the drag rotation in the game as a child meets it, in from the home
// menu's tile: placed with their sounds (a mouth's face voiced), the character facing the camera
// along its forward; a tap on a part poses it and the way back plays the pose's stop and a
// reaction; a stroke holds the pose until the finger lifts; a flick spins the character creaking
// and ends dizzy; an eye pulled onto the face pulls a face.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/RotationManager3D.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/show/AnimateBox.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Dolbo {
namespace {

using engine::GameObject;

class DirectorPartsHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               GameObject::Find("Character");
    }
    void Enter() {
        engine::AudioTrace::Start();
        EnterGame("Dolbo");
        ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
        // The box's intro is over: input is in, the director free, the sounds have loaded.
        ASSERT_TRUE(FramesUntil(
            [] {
                auto root = GameObject::Find("root_box");
                auto box = root ? root->GetComponent<AnimateBox>() : nullptr;
                return box && box->animState == BoxAnimationState::OnScreen;
            },
            20.0));
        Frames(30);
        character = GameObject::Find("Character");
        director = character->GetComponent<CharacterAnimation>();
        control = character->GetComponent<AnimControl>();
        ASSERT_TRUE(director);
        // Input comes in once the editor has opened (and the character has climbed out of its box).
        auto router = GameObject::Find("Main Camera")->GetComponent<InputManager>();
        ASSERT_TRUE(FramesUntil([&] { return router->inputEnabled && !director->isFrozen; }, 20.0));
        Frames(10);
    }
    void Leave() {
        LeaveEditor();
        ASSERT_TRUE(WaitFor(State::Project));
        engine::AudioTrace::Stop();
    }
    static engine::Vector2 OnMain(const char* name) {
        auto p = engine::Camera::main()->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
        return {p.x, p.y};
    }
    static engine::Vector2 OnUi(const engine::Ref<engine::Transform>& t) {
        auto p = GameObject::Find("Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    void Tap(engine::Vector2 at, int settle = 60) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(settle);
    }
    // A finger moved from `from` by `by` in `steps` frames, still down at the end.
    void Move(engine::Vector2 from, engine::Vector2 by, int steps) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + by * (float(i) / float(steps)));
            Frames(1);
        }
    }
    void Lift(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    engine::Vector2 Empty() const { return {engine::Screen::width() * 0.95f, engine::Screen::height() * 0.9f}; }

    engine::Ref<GameObject> character;
    engine::Ref<CharacterAnimation> director;
    engine::Ref<AnimControl> control;
};

TEST_F(DirectorPartsHosted, TheDirectorAndTheDragRotationArePlacedWithTheirSoundsAndTheCharacterFacesTheCamera) {
    Enter();
    EXPECT_TRUE(CharacterAnimation::anim) << "the rig's clip player";
    EXPECT_EQ(director->animControl, control);
    for (const auto* list : {&director->happyClips, &director->surprisedClips, &director->pleasedClips}) {
        EXPECT_EQ(list->size(), 3u);
        for (const auto& clip : *list) EXPECT_TRUE(clip);
    }
    auto camera = GameObject::Find("Main Camera");
    auto rotation = camera->GetComponent<RotationManager3D>();
    ASSERT_TRUE(rotation);
    EXPECT_EQ(RotationManager3D::instance, rotation);
    EXPECT_EQ(rotation->rotateClips.size(), 4u);
    auto creak = GameObject::Find("PitchEffectAudioSource");
    ASSERT_TRUE(creak);
    EXPECT_EQ(rotation->audioSource, creak->GetComponent<engine::AudioSource>());
    EXPECT_EQ(rotation->charAnim, director);

    // Facing the camera is the character's forward, its rest angle about 0 on its stand (the box's
    // climb-out stood it at (0, 180.1, 0) in the world, 0.1 on the stand).
    const engine::Vector3 forward = character->transform()->forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_NEAR(character->transform()->localEulerAngles().y, 0.1f, 1e-3f);
    ASSERT_TRUE(character->transform()->parent());
    EXPECT_EQ(character->transform()->parent()->gameObject()->name(), "CharacterStand");

    // A mouth's face is voiced with one of the three babbles.
    EXPECT_FALSE(pipkin_test::Heard("(happy|surprised|pleased)Clips_[0-9]"));
    director->PlayFaceReaction("Mouth");
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard("(happy|surprised|pleased)Clips_[0-9]")) << "heard: " << pipkin_test::HeardClips();

    const auto& hooks = GameObject::Find("UI")->GetComponent<UserInteraction>()->hooks;
    EXPECT_TRUE(hooks.isZooming && hooks.setZooming && hooks.clearTutorial && hooks.resetRotation &&
                hooks.playCharacterPose && hooks.stopCharacterPose && hooks.playReaction && hooks.resumeAnimation &&
                hooks.resetFaceAnimation && hooks.rotateCharacter);
    Leave();
}

TEST_F(DirectorPartsHosted, ATapOnAPartPosesItAStrokeHoldsThePoseAndTheWayBackPlaysItsStop) {
    Enter();
    EXPECT_TRUE(director->isTutorial);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnMain("BodyCollider"));
    Frames(3);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, OnMain("BodyCollider"));
    Frames(4);
    ASSERT_EQ(Game::gameState, GameState::ZoomedInBody);
    EXPECT_FALSE(director->isTutorial) << "the first zoom ends the tutorial";
    EXPECT_TRUE(director->Zooming()) << "the camera is on its way";
    EXPECT_EQ(control->GetCurrent3DAnimation(), "PoseChestStart");
    Frames(70);
    EXPECT_FALSE(director->Zooming());

    // A stroke up the chest (the paint menu is open) holds the pose until the finger lifts.
    Frames(60); // the paint menu's panels are in and input is back
    ASSERT_EQ(Game::menuState, MenuState::Paint);
    // Above the menus at the bottom of the screen.
    const engine::Vector2 chest = OnMain("BodyCollider") + engine::Vector2(0.0f, 150.0f);
    Move(chest - engine::Vector2(0.0f, 60.0f), {0.0f, 120.0f}, 12);
    EXPECT_TRUE(director->isFrozen);
    EXPECT_TRUE(CharacterAnimation::anim->IsPlaying("PoseChestFreeze"));
    Lift(chest + engine::Vector2(0.0f, 60.0f));
    EXPECT_FALSE(director->isFrozen);

    // The zoomed body fills the screen with parts: the overlay's back button's operation takes the
    // view back to the whole character.
    engine::SendMessage(*GameObject::Find("UI"), "BackToEditCharacter");
    Frames(2);
    ASSERT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(control->GetCurrent3DAnimation(), "PoseChestStop");
    // Back on the whole character it reacts to the edited chest, or (one time in seven) hastens an idle.
    Frames(70);
    auto in = [&](const Animations3DSet& rows) {
        return std::find(rows.begin(), rows.end(), control->currAnim3D) != rows.end();
    };
    EXPECT_TRUE(in(director->reactionAnimations.at("Body")) || in(director->reactionAnimations.at("Full")) ||
                in(director->idleAnimations) || in(director->idleAnimationsNoMouth))
        << control->GetCurrent3DAnimation();
    Leave();
}

TEST_F(DirectorPartsHosted, AFlickSpinsTheCharacterCreakingAndItEndsDizzy) {
    Enter();
    const float before = character->transform()->localEulerAngles().y;
    const float w = static_cast<float>(engine::Screen::width());
    const engine::Vector2 from{0.8f * w, 0.9f * static_cast<float>(engine::Screen::height())};
    Move(from, {-0.6f * w, 0.0f}, 3);
    Lift(from - engine::Vector2(0.6f * w, 0.0f));
    EXPECT_TRUE(director->isRotating) << "a flick of more than 100 pixels in one step";
    Frames(2);
    EXPECT_NE(character->transform()->localEulerAngles().y, before);
    EXPECT_TRUE(pipkin_test::Heard("rotateClips_[0-9]")) << "heard: " << pipkin_test::HeardClips();
    ASSERT_TRUE(FramesUntil([&] { return !director->isRotating; }, 10.0));
    const auto& dizzy = director->rotationReactionAnimations;
    EXPECT_NE(std::find(dizzy.begin(), dizzy.end(), control->currAnim3D), dizzy.end())
        << control->GetCurrent3DAnimation();
    Leave();
}

TEST_F(DirectorPartsHosted, AnEyePulledOntoTheFacePullsAFace) {
    Enter();
    Tap(OnMain("HeadCollider"));
    Frames(30);
    ASSERT_EQ(Game::gameState, GameState::ZoomedInHead);
    auto panel = GameObject::Find("Panel_ZoomedInHead");
    Tap(OnUi(panel->transform()->Find("Button_Faceparts")));
    ASSERT_EQ(Game::menuState, MenuState::Faceparts);
    auto eye = GameObject::Find("Panel_DraggableFaceStamps")->transform()->Find("Eye_1");
    ASSERT_TRUE(eye);
    const engine::Vector2 from = OnUi(eye);
    const engine::Vector2 onHead = OnMain("HeadCollider") - engine::Vector2(0.0f, 120.0f);
    const size_t parts = FaceStamps::faceStamps().size();
    Move(from, {0.0f, 60.0f}, 6);
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   from + engine::Vector2(0.0f, 60.0f) +
                                       (onHead - from - engine::Vector2(0.0f, 60.0f)) * (float(i) / 20.0f));
        Frames(1);
    }
    EXPECT_TRUE(director->isFrozen) << "held in the head's pose while the eye is under the finger";
    control->lastEyeAnim.clear();
    Lift(onHead);
    ASSERT_EQ(FaceStamps::faceStamps().size(), parts + 1) << "the eye stays on the face";
    const std::string face = control->lastEyeAnim;
    EXPECT_TRUE(face == "Happy_1" || face == "Surprised_1" || face == "Pleased_1") << "'" << face << "'";
    Frames(60);
    EXPECT_EQ(control->lastEyeAnim, AnimControl::ReverseName(face)) << "and lets it go";
    Leave();
}

} // namespace
} // namespace Dolbo
