// The drinks in the kitchen hosted by the app: the character view, entered as the app enters it,
// holds the glass (hidden while there is no drink) with its straw and shadow, and the hose. A
// finger grabs the hose's nozzle and pulls it down: water runs, the glass drops in with water, its
// surface shows and rises, the tap's loops and the glass's clink are heard; let go, the nozzle
// springs back with the release sound. The glass is then slid along the table by the finger.
#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/DrinkHooks.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/kitchen/Hose.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

class DrinksHosted : public testing::KitchenHostedFixture {
protected:
    // In through character select to the character view.
    void ToTheCharacterView() {
        EnterTheKitchen();
        if (HasFatalFailure()) return;
        if (!FramesUntil([] { return InTool(ToolType::CharacterView); }, 5.0)) {
            // The kitchen opened on another tool: Back leads to the character view.
            ASSERT_TRUE(FramesUntil([] { return InTool(ToolRootController::Instance()->toolType); }, 60.0));
            auto back = engine::GameObject::Find("BackButton");
            auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
            Tap(Screen(back->transform()->position(), *gui));
            ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
        }
    }
};

TEST_F(DrinksHosted, TheHoseFillsTheGlassAtTheTableWhichDropsInAndSlidesAndEveryStepIsHeard) {
    engine::AudioTrace::Start();
    ToTheCharacterView();
    auto glass = DrinkingGlass::Instance();
    ASSERT_TRUE(glass) << "the glass stands at the table";
    ASSERT_TRUE(glass->visual && glass->visual->GetComponentInChildren<DrinkingStraw>(true)) << "with its straw";
    ASSERT_TRUE(engine::GameObject::Find("DrinkingShadow"));
    auto nozzle = engine::GameObject::Find("HoseNozzle");
    ASSERT_TRUE(nozzle && nozzle->GetComponent<Hose>()) << "the hose hangs by the glass";
    EXPECT_FALSE(glass->shown) << "no drink yet: no glass";
    EXPECT_EQ(FoodController::Instance()->LiquidState.filledPercent, 0.0f);

    auto cameraObject = engine::GameObject::Find("GameCamera");
    ASSERT_TRUE(cameraObject);
    const auto& camera = *cameraObject->GetComponent<engine::Camera>();
    const engine::Vector3 rest = nozzle->transform()->position();
    const engine::Vector2 grab = Screen(rest, camera);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, grab);
    Frames(2);
    for (int i = 1; i <= 40; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   Screen(rest + engine::Vector3(-0.03f * i, -0.05f * i, 0.0f), camera));
        Frames(2);
    }
    EXPECT_TRUE(glass->shown) << "the water brought the glass in";
    EXPECT_TRUE(DrinkingStraw::Instance()) << "and its straw";
    EXPECT_GT(glass->liquid->state.filledPercent, 0.5f) << "a water step a frame";
    EXPECT_EQ(glass->liquid->state.waterPercent, 1.0f);
    EXPECT_TRUE(glass->liquid->SurfaceShown());
    EXPECT_LT(nozzle->transform()->position().y, rest.y - 1.0f) << "pulled down";
    auto jet = engine::GameObject::Find("WaterJoint1");
    ASSERT_TRUE(jet);
    EXPECT_GT(jet->transform()->localScale().x, 0.9f) << "the water jet runs";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(nozzle->transform()->position(), camera));
    Frames(120);
    EXPECT_LT(glm::length(nozzle->transform()->position() - rest), 1.5f) << "springing back";
    EXPECT_TRUE(pipkin_test::Heard("WaterTapLoop.*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("WaterTapDragLoop.*"));
    EXPECT_TRUE(pipkin_test::Heard("WaterTapRelease.*"));
    EXPECT_TRUE(pipkin_test::Heard("GlassHitTable.*")) << "the glass's clink as it drops in";

    // The glass slides along the table under the finger.
    const float x = glass->transform()->position().x;
    const engine::Vector3 at = glass->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(at, camera));
    Frames(2);
    ASSERT_TRUE(glass->GotTouch());
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   Screen(at + engine::Vector3(-0.1f * i, 0.0f, 0.0f), camera));
        Frames(2);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(at + engine::Vector3(-2.0f, 0.0f, 0.0f), camera));
    Frames(60);
    EXPECT_LT(glass->transform()->position().x, x - 1.0f);
    EXPECT_FALSE(glass->GotTouch());
}

// The sip through the straw: a glass of water poured with the hose, then slid and lifted by the
// finger until the straw's bend meets the character's mouth. The character, offered the drink,
// opens its mouth for the straw, drinks (the glass drains while it sips) and reacts: water is
// neither liked nor disliked.
TEST_F(DrinksHosted, AGlassOfWaterHeldToTheMouthIsSippedThroughTheStrawAndTastesNeutral) {
    engine::AudioTrace::Start();
    ToTheCharacterView();
    auto eater = CharacterController::Instance();
    auto glass = DrinkingGlass::Instance();
    ASSERT_TRUE(eater && glass);
    ASSERT_TRUE(FramesUntil([&] { return eater->state == CharacterState::IDLE; }, 20.0)) << "greeted";
    auto cameraObject = engine::GameObject::Find("GameCamera");
    const auto& camera = *cameraObject->GetComponent<engine::Camera>();

    // Water from the hose brings the glass in.
    auto nozzle = engine::GameObject::Find("HoseNozzle");
    ASSERT_TRUE(nozzle);
    const engine::Vector3 rest = nozzle->transform()->position();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(rest, camera));
    Frames(2);
    for (int i = 1; i <= 40; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   Screen(rest + engine::Vector3(-0.03f * i, -0.05f * i, 0.0f), camera));
        Frames(2);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(nozzle->transform()->position(), camera));
    Frames(90);
    ASSERT_TRUE(glass->shown);
    const float full = glass->liquid->state.filledPercent;
    ASSERT_GT(full, 0.3f);
    ASSERT_EQ(glass->liquid->state.waterPercent, 1.0f);

    // The finger takes the glass and carries it until the straw's bend is at the mouth.
    auto straw = DrinkingStraw::Instance();
    auto& hooks = DrinkHooks::Get();
    ASSERT_TRUE(straw && straw->midJoint && hooks.MouthCenter) << "the eater tells the straw where its mouth is";
    engine::Vector3 finger = glass->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(finger, camera));
    Frames(2);
    ASSERT_TRUE(glass->GotTouch());
    bool sipping = false;
    for (int i = 0; i < 300 && !sipping; ++i) {
        engine::Vector3 gap = hooks.MouthCenter() - straw->midJoint->position();
        gap.z = 0.0f;
        if (glm::length(gap) > 0.2f) finger += gap * 0.2f;
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(finger, camera));
        Frames(2);
        sipping = eater->IsDrink();
    }
    ASSERT_TRUE(sipping) << "the character drinks through the straw; state " << ToString(eater->state);
    EXPECT_EQ(eater->lastReaction, FoodValue::NEUTRAL) << "a drink of water";
    Frames(30);
    EXPECT_LT(glass->liquid->state.filledPercent, full) << "the sip drains the glass";
    EXPECT_TRUE(pipkin_test::Heard("CharacterGirlDrinkingEffect")) << "heard: " << pipkin_test::HeardClips();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(finger, camera));
    ASSERT_TRUE(FramesUntil([&] { return eater->state == CharacterState::IDLE; }, 10.0)) << "and back to idle";
    EXPECT_EQ(eater->lastReaction, FoodValue::NEUTRAL);
}

} // namespace
} // namespace Brasko
