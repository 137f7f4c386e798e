// The director's stand-in on a small rig built here: the pose rows by zoomed view, the held pose
// and its release, the still rows when nothing plays, the face reaction and the turn back to the
// camera.
#include "games/character_maker/character/CharacterAnimation.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/tests/SmallRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Dolbo;
using engine::GameObject;
using engine::Ref;

namespace {

class DirectorStandInTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim_testing::EnterEditorScene();
        std::vector<std::string> names(Animation3D::CatalogueClipNames().begin(),
                                       Animation3D::CatalogueClipNames().end());
        auto rig = anim_testing::BuildSmallRig(names, 1.0f);
        // A held pose stays on its last frame.
        rig.AddClip("PoseHeadFreeze", 1.0f, engine::WrapMode::ClampForever);
        character = rig.character;
        clips = rig.clips;
        character->AddComponent<Animation3D>();
        control = character->AddComponent<AnimControl>();
        director = character->AddComponent<CharacterAnimation>();
        Frames(1);
    }

    Ref<GameObject> character;
    Ref<engine::Animation> clips;
    Ref<AnimControl> control;
    Ref<CharacterAnimation> director;
};

TEST_F(DirectorStandInTest, AZoomHoldsThePartsPoseAndTheZoomOutPlaysItsStop) {
    struct Case {
        GameState state;
        const char* start;
        const char* stop;
    };
    const std::vector<Case> cases = {
        {GameState::ZoomedInHead, "PoseHeadStart", "PoseHeadStop"},
        {GameState::ZoomedInBody, "PoseChestStart", "PoseChestStop"},
        {GameState::ZoomedInLegs, "PoseLegsLoop", "PoseLegsStop"},
        {GameState::ZoomedInLeftArm, "PoseLeftArmStart", "PoseLeftArmStop"},
        {GameState::ZoomedInRightArm, "PoseRightArmStart", "PoseRightArmStop"},
    };
    EXPECT_EQ(CharacterAnimation::anim, clips);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        Game::gameState = c.state;
        director->PlayCharacterPose();
        EXPECT_EQ(control->GetCurrent3DAnimation(), c.start);
        Game::gameState = GameState::EditCharacter;
        director->StopCharacterPose(c.state);
        EXPECT_EQ(control->GetCurrent3DAnimation(), c.stop);
    }
    director->PlayCharacterPose();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "No pose start animation found for EditCharacter"), 1);
    director->StopCharacterPose(GameState::EditCharacter);
    EXPECT_EQ(control->GetCurrent3DAnimation(), "PoseRightArmStop") << "nothing to stop on the whole character";
}

TEST_F(DirectorStandInTest, AHeldPoseKeepsStillRowsAwayUntilTheFingerLifts) {
    Game::gameState = GameState::EditCharacter;
    Game::menuState = MenuState::Stamps;
    Frames(2);
    const std::string still = control->GetCurrent3DAnimation();
    EXPECT_EQ(still, "CharacterIdle3Breathing1") << "with nothing playing the whole character breathes";

    clips->Stop();
    director->FreezeAnimationInPose("Head");
    EXPECT_TRUE(clips->IsPlaying("PoseHeadFreeze"));
    director->FreezeAnimationInPose("Chest");
    Frames(120);
    EXPECT_TRUE(clips->IsPlaying("PoseHeadFreeze")) << "a second freeze and the still rows change nothing";
    director->ResumeAnimation();
    EXPECT_FALSE(director->isFrozen);
    EXPECT_FALSE(clips->isPlaying());
    Frames(1);
    EXPECT_TRUE(clips->IsPlaying("CharacterIdle3Breathing1"));

    // While painting the whole character nothing new starts.
    Game::menuState = MenuState::Paint;
    clips->Stop();
    Frames(3);
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(DirectorStandInTest, AResetTurnsTheCharacterBackAtFiveRadiansASecondAndSquaresItToTheCamera) {
    Game::menuState = MenuState::Paint;
    character->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f}); // facing away from the camera
    director->ResetRotation();
    Frames(1, 0.1);
    const engine::Vector3 f = character->transform()->forward();
    EXPECT_NEAR(std::acos(std::clamp(f.z, -1.0f, 1.0f)), 0.5f, 1e-3f) << "half a radian in a tenth of a second";
    Frames(10, 0.1);
    EXPECT_FALSE(director->resetRotation);
    const engine::Vector3 e = character->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 180.1f, 1e-3f);
}

TEST_F(DirectorStandInTest, AFaceReactionPullsAFaceAndLetsItGo) {
    auto mouth = GameObject::Create("Mouth_1");
    mouth->SetTag("Mouth");
    mouth->transform()->SetParent(character->transform());
    mouth->AddComponent<FaceStampPaint>();
    auto sprite = mouth->AddComponent<engine::SpriteAnimator>();
    for (const char* e : {"Happy_1", "Surprised_1", "Pleased_1"})
        for (const std::string& n : {std::string(e), AnimControl::ReverseName(e)})
            sprite->AddClip({"Mouth_1_" + n, {engine::MakeRef<engine::Sprite>()}});
    director->PlayFaceReaction("Mouth");
    const std::string face = control->lastMouthAnim;
    EXPECT_TRUE(face == "Happy_1" || face == "Surprised_1" || face == "Pleased_1") << face;
    EXPECT_EQ(sprite->currentClipName(), "Mouth_1_" + face);
    Frames(60);
    EXPECT_EQ(control->lastMouthAnim, AnimControl::ReverseName(face));
    EXPECT_EQ(control->lastEyeAnim, "BlinkReverse_1");
    director->PlayFaceReaction("Nose");
    EXPECT_EQ(control->lastMouthAnim, AnimControl::ReverseName(face));
}

TEST_F(DirectorStandInTest, TheResetForgetsTheRigsClipPlayer) {
    ASSERT_TRUE(CharacterAnimation::anim);
    ResetStatics();
    EXPECT_FALSE(CharacterAnimation::anim);
}

} // namespace
