// The eater as the app shows it: chosen in character select, it sits in the kitchen's character
// view with its bones, mouth colliders, taste table and 32 sounds, greets once, and follows a finger
// held on the screen. A food dragged to its mouth opens it, and let go there is eaten, chewed and
// answered; three quick bites burp. A choice outside the three characters brings the girl.
#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterLoader.h"
#include "games/cooking/character/CharacterMouth.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

class EaterHosted : public testing::KitchenHostedFixture {
protected:
    // In the kitchen's character view with `who` chosen (or `override` put in place of the choice
    // while the kitchen loads).
    void IntoTheCharacterView(Character who, std::optional<int> override = std::nullopt) {
        EnterCharacterSelect();
        if (HasFatalFailure()) return;
        TapPlate(who);
        if (HasFatalFailure()) return;
        if (override) {
            // The choice is written as the loading scene is asked for; the kitchen reads it later.
            ASSERT_TRUE(FramesUntil([who] { return CharacterChoice::CharacterToLoad == who; }, 10.0));
            CharacterChoice::CharacterToLoad = static_cast<Character>(*override);
        }
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
        ASSERT_TRUE(FramesUntil(
            [] {
                auto e = CharacterController::Instance();
                return e && e->state == CharacterState::IDLE;
            },
            10.0))
            << "the eater is free after its greeting";
    }
    static engine::Camera& ViewCamera() { return *GameCamera::Instance()->GetComponent<engine::Camera>(); }
    // A food of `kind` lying on the table at x.
    static FoodGameObject* TableFood(const char* kind, float x) {
        auto foods = FoodController::Instance();
        auto print = FoodBlueprint::Load(std::string("Food/") + kind + ".asset");
        if (!foods || !print) return nullptr;
        return foods->CreateFood(foods->CreateFoodInstance(print), nullptr, {x, -2.0f, 0.0f}, engine::Quat::identity,
                                 true, true, foods->FoodLayer);
    }
    // Drags a food from where it lies to the mouth, holds it there `holdFrames`, and lets go there.
    void FeedByHand(FoodGameObject* food, int holdFrames = 6, bool letGo = true) {
        auto mouth = CharacterMouth::Instance();
        const engine::Vector2 from = Screen(food->GetCenterInWorld(), ViewCamera());
        const engine::Vector2 to = Screen(mouth->InnerCollider->transform()->position(), ViewCamera());
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(3);
        for (int i = 1; i <= 20; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / 20.0f));
            Frames(1);
        }
        for (int i = 0; i < holdFrames; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, to + engine::Vector2(i % 2 ? 1.0f : -1.0f, 0.0f));
            Frames(1);
        }
        if (!letGo) return;
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(2);
    }
};

TEST_F(EaterHosted, TheChosenEaterSitsInTheViewGreetsOnceAndFollowsAHeldFinger) {
    engine::AudioTrace::Start();
    IntoTheCharacterView(Character::BOY);
    auto eater = CharacterController::Instance();
    auto eyes = CharacterEyesController::Instance();
    auto mouth = CharacterMouth::Instance();
    ASSERT_TRUE(eater && eyes && mouth);
    EXPECT_EQ(eater->gameObject()->name(), "Boy");
    EXPECT_EQ(CharacterLoader::Instance()->loaded, Character::BOY);
    EXPECT_TRUE(eyes->LeftEye && eyes->RightEye && eyes->NeckBone && eyes->HeadBone);
    EXPECT_TRUE(mouth->InnerCollider && mouth->OuterCollider && eater->EatingPos);
    EXPECT_EQ(eater->DrinkTargets.size(), 1u);
    ASSERT_TRUE(eater->FoodEvaluation);
    for (int i = 0; i < kCharacterSoundCount; ++i)
        EXPECT_TRUE(eater->Sounds[i]) << CharacterSoundName(static_cast<CharacterSound>(i));
    for (int i = 0; i < kCharacterClipCount; ++i)
        EXPECT_TRUE(eater->animation()->GetClip(CharacterClipName(static_cast<CharacterClip>(i))))
            << CharacterClipName(static_cast<CharacterClip>(i));
    EXPECT_TRUE(pipkin_test::Heard("CharacterBoyGreetingEffect")) << pipkin_test::HeardClips();
    EXPECT_FALSE(CharacterChoice::DoGreetingAnimation) << "it greets once";
    EXPECT_NEAR(glm::distance(eyes->MouthCenter, eater->DrinkTargets[0]->position()), 0.0f, 1e-4f);

    // A finger held on the right of the screen turns the head that way.
    const engine::Quaternion before = eyes->HeadBone->rotation();
    const engine::Vector2 right = Screen({6.0f, 2.0f, 0.0f}, ViewCamera());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, right);
    for (int i = 0; i < 40; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, right + engine::Vector2(i % 2 ? 1.0f : -1.0f, 0.0f));
        Frames(1);
    }
    EXPECT_TRUE(eyes->touch) << "the gaze took the finger";
    EXPECT_GT(engine::Quat::Angle(before, eyes->HeadBone->rotation()), 3.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, right);
    Frames(3);
    EXPECT_FALSE(eyes->touch);
}

TEST_F(EaterHosted, AFoodHeldToTheMouthIsEatenChewedAndAnsweredAndThreeQuickBitesBurp) {
    engine::AudioTrace::Start();
    IntoTheCharacterView(Character::GIRL);
    auto eater = CharacterController::Instance();
    auto carrot = TableFood("Carrot", -3.0f);
    ASSERT_TRUE(carrot);
    Frames(20);
    const engine::Vector2 from = Screen(carrot->GetCenterInWorld(), ViewCamera());
    (void)from;
    FeedByHand(carrot, 8);
    EXPECT_EQ(eater->state, CharacterState::EATING) << ToString(eater->state);
    EXPECT_TRUE(pipkin_test::Heard("CharacterGirlGapingEffect")) << pipkin_test::HeardClips();
    ASSERT_TRUE(FramesUntil([] { return pipkin_test::Heard("CharacterGirlBiteEffect"); }, 3.0))
        << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("CharacterGirlChewSmallEffect") ||
                pipkin_test::Heard("CharacterGirlChewMediumEffect") || pipkin_test::Heard("CharacterGirlChewBigEffect"))
        << pipkin_test::HeardClips();
    // Two more bites while it still chews: the third within 1.5 s of the one before burps.
    for (float x : {-1.0f, 1.0f}) {
        auto more = TableFood("Carrot", x);
        ASSERT_TRUE(more);
        Frames(10);
        eater->Eat(more, {});
        EXPECT_EQ(eater->state, CharacterState::EATING);
    }
    EXPECT_EQ(eater->eatInRow, 2);
    ASSERT_TRUE(FramesUntil([] { return pipkin_test::Heard("CharacterGirlBurpReactionEffect"); }, 5.0))
        << pipkin_test::HeardClips();
    EXPECT_EQ(eater->lastReaction, FoodValue::BURP);
    ASSERT_TRUE(FramesUntil([eater] { return eater->state == CharacterState::IDLE; }, 6.0));
}

TEST_F(EaterHosted, AFoodHeldAtTheOpenMouthForThreeSecondsIsEatenWhileStillHeld) {
    engine::AudioTrace::Start();
    IntoTheCharacterView(Character::MONSTER);
    auto eater = CharacterController::Instance();
    auto food = TableFood("Tomato", 3.0f);
    ASSERT_TRUE(food);
    // (the eater glances at the new food and answers it first)
    Frames(60);
    FeedByHand(food, 6, false);
    ASSERT_EQ(eater->state, CharacterState::GAPEING) << ToString(eater->state);
    const engine::Vector2 at = Screen(CharacterMouth::Instance()->InnerCollider->transform()->position(), ViewCamera());
    int frames = 0;
    for (; frames < 400 && eater->state == CharacterState::GAPEING; ++frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, at + engine::Vector2(frames % 2 ? 1.0f : -1.0f, 0.0f));
        Frames(1);
    }
    EXPECT_EQ(eater->state, CharacterState::EATING) << "eaten while the finger still holds it";
    EXPECT_GT(frames, 150) << "not before 3 s";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(2);
    ASSERT_TRUE(FramesUntil([] { return pipkin_test::Heard("CharacterMonsterBiteEffect"); }, 3.0))
        << pipkin_test::HeardClips();
}

TEST_F(EaterHosted, AChoiceOutsideTheThreeCharactersBringsTheGirl) {
    IntoTheCharacterView(Character::MONSTER, 7);
    ASSERT_TRUE(CharacterLoader::Instance());
    EXPECT_EQ(CharacterLoader::Instance()->loaded, Character::GIRL);
    EXPECT_TRUE(engine::GameObject::Find("Girl"));
    EXPECT_TRUE(CharacterController::Instance());
}

} // namespace
} // namespace Brasko
