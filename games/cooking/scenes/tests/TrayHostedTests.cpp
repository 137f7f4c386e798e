// The tray in the kitchen as the app runs it: "Game" carries the tray with its built board, plates
// and condiments (the lemon with its "Squeeze" clip) and the tray camera with the audio listener;
// the tray button opens it (heard); a finger carries the salt off the tray and shakes it over the
// kitchen (the shake heard), and closing the tray sends it home (the put-down heard); the tray's
// plate food stays through a change of tool. At the table the salt shaken over the glass seasons the
// drink, and the juicer, the oven and the food counter read the tray.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodCounter.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayItem.h"
#include "games/cooking/tray/TraySpot.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

class TrayHosted : public testing::KitchenHostedFixture {
protected:
    void Touch(engine::TouchPhase phase, engine::Vector2 at, int frames = 1) {
        engine::Input::InjectTouch(0, phase, at);
        Frames(frames);
    }
};

TEST_F(TrayHosted, TheTrayOpensItsSaltShakesOverTheKitchenAndItsPlatesKeepFoodAcrossTools) {
    engine::AudioTrace::Start();
    EnterTheCharacterView();
    if (HasFatalFailure()) return;

    // What "Game" carries: the tray with its built look, and the tray camera with the listener.
    auto tray = TrayController::Instance();
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->gameObject()->scene().path(), ScenePath(SceneNames::Game));
    ASSERT_EQ(tray->plates.size(), 5u);
    ASSERT_EQ(tray->trayItems.size(), 7u);
    EXPECT_TRUE(engine::GameObject::Find("ShelfLook")->GetComponent<engine::MeshFilter>()) << "the built board";
    auto lemon = tray->trayItems[3];
    ASSERT_TRUE(lemon->IsLemon());
    ASSERT_TRUE(lemon->LemonAnimation) << "the lemon's rig";
    EXPECT_TRUE(lemon->LemonAnimation->GetClip("Squeeze"));
    for (const auto& item : tray->trayItems) EXPECT_TRUE(item->ShakeSoundEffect) << static_cast<int>(item->taste);
    auto trayCamera = TrayCamera::Instance();
    auto game = GameCamera::Instance();
    ASSERT_TRUE(trayCamera && game);
    Frames(2);
    auto listener = VumoAudio::AudioManager::Instance();
    ASSERT_TRUE(listener);
    EXPECT_NEAR(glm::length(listener->transform()->position() - game->transform()->position()), 0.0f, 1e-3f)
        << "sounds are heard from the kitchen camera";

    // The tray button opens the tray.
    auto guiCamera = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
    auto button = engine::GameObject::Find("TrayButton");
    ASSERT_TRUE(button);
    Tap(Screen(button->transform()->position(), *guiCamera));
    ASSERT_FALSE(tray->IsClosed);
    Frames(60);
    EXPECT_TRUE(pipkin_test::Heard("TrayOpen")) << "heard: " << pipkin_test::HeardClips();

    // A finger takes the salt up off the tray and shakes it over the kitchen.
    auto salt = tray->trayItems[0];
    auto camera = game->cam;
    const engine::Vector2 from = Screen(salt->transform()->position() + engine::Vector3(0, 0.7f, 0), *camera);
    Touch(engine::TouchPhase::Began, from, 2);
    const engine::Vector2 over = Screen({0.0f, 0.5f, 0.0f}, *camera);
    for (int i = 1; i <= 10; ++i) Touch(engine::TouchPhase::Moved, from + (over - from) * (i / 10.0f));
    ASSERT_TRUE(salt->outsideTray) << "carried over the kitchen";
    for (int shake = 0; shake < 4; ++shake) {
        for (int i = 0; i < 4; ++i) Touch(engine::TouchPhase::Moved, over - engine::Vector2(0, 8.0f * i));
        for (int i = 0; i < 4; ++i) Touch(engine::TouchPhase::Moved, over - engine::Vector2(0, 24.0f - 8.0f * i));
    }
    EXPECT_GE(salt->shakes, 2);
    Frames(10);
    EXPECT_TRUE(pipkin_test::Heard("ShakeRattle[123]|ShakePuff")) << "heard: " << pipkin_test::HeardClips();
    Touch(engine::TouchPhase::Ended, over, 2);
    Frames(60);
    EXPECT_TRUE(pipkin_test::Heard("PutDownTrayItem")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(tray->GetTrayItemsInScene().empty()) << "let go, it counts as home";
    EXPECT_FALSE(salt->outsideTray);

    // A food kept on a plate stays there through a change of tool.
    auto kept = FoodInstance::Create(engine::ScriptableObject::CreateInstance<FoodBlueprint>(), 999, false);
    kept->rootAABBSize = {2.0f, 2.0f, 1.0f};
    tray->plates[1]->AddFood(kept, 0.0f);
    auto back = engine::GameObject::Find("BackButton");
    Tap(Screen(back->transform()->position(), *guiCamera));
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    EXPECT_EQ(TrayController::Instance(), tray) << "the tray outlasts the tool";
    EXPECT_TRUE(tray->plates[1]->GotFood());
    EXPECT_TRUE(tray->tempSpots.empty());
}

// The tray as the rest of the kitchen reads it, at the table: a glass of water stands there; the
// tray opened blocks the juicer's button; the salt carried off it locks the oven's door and,
// shaken over the glass, salts the drink; and the food counter's real food includes the tray's.
TEST_F(TrayHosted, TheSaltShakenOverTheTablesDrinkSeasonsItAndTheToolsAndTheCounterReadTheTray) {
    engine::AudioTrace::Start();
    EnterTheCharacterView();
    if (HasFatalFailure()) return;
    auto glass = DrinkingGlass::Instance();
    auto drinkBox = engine::GameObject::Find("LiquidHitBox");
    ASSERT_TRUE(glass && glass->liquid && drinkBox);
    glass->liquid->FillWaterTo(0.5f);
    Frames(60);
    ASSERT_TRUE(glass->shown);

    auto tray = TrayController::Instance();
    ASSERT_TRUE(tray);
    ASSERT_TRUE(JuicerController::TrayIsOpen && OvenController::CondimentsOut) << "the tray fills both";
    EXPECT_FALSE(JuicerController::TrayIsOpen());
    Tap(Screen(engine::GameObject::Find("TrayButton")->transform()->position(),
               *engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>()));
    Frames(60);
    ASSERT_FALSE(tray->IsClosed);
    EXPECT_TRUE(JuicerController::TrayIsOpen()) << "the juicer's button is blocked while the tray is open";
    EXPECT_FALSE(OvenController::CondimentsOut());

    // The salt carried off the tray until its stream hangs over the drink.
    auto salt = tray->trayItems[0];
    const auto& camera = *GameCamera::Instance()->cam;
    const engine::Vector3 from = salt->transform()->position() + engine::Vector3(0, 0.7f, 0);
    Touch(engine::TouchPhase::Began, Screen(from, camera), 2);
    engine::Vector3 finger = drinkBox->transform()->position() + engine::Vector3(0.0f, 1.5f, 0.0f);
    for (int i = 1; i <= 10; ++i)
        Touch(engine::TouchPhase::Moved, Screen(from + (finger - from) * (i / 10.0f), camera));
    ASSERT_TRUE(salt->outsideTray);
    EXPECT_TRUE(OvenController::CondimentsOut()) << "a condiment out locks the oven's door";
    for (int i = 0; i < 20; ++i) {
        // The hit box's middle (it keeps in line with the view, off the drink's own x).
        engine::Vector3 gap = drinkBox->GetComponent<engine::BoxCollider>()->bounds().center -
                              salt->particleSystem->transform()->position();
        gap.z = 0.0f;
        finger += gap * 0.5f;
        Touch(engine::TouchPhase::Moved, Screen(finger, camera), 3);
    }
    for (int shake = 0; shake < 6; ++shake) {
        for (int i = 0; i < 3; ++i)
            Touch(engine::TouchPhase::Moved, Screen(finger - engine::Vector3(0, 0.05f * i, 0), camera));
        for (int i = 0; i < 3; ++i)
            Touch(engine::TouchPhase::Moved, Screen(finger - engine::Vector3(0, 0.1f - 0.05f * i, 0), camera));
    }
    Frames(60);
    EXPECT_GE(salt->shakes, 2);
    EXPECT_GT(glass->liquid->state.Salty, 0.0f) << "the salt landed in the drink";
    EXPECT_GT(FoodController::Instance()->LiquidState.Salty, 0.0f) << "and the kitchen's drink keeps it";
    Touch(engine::TouchPhase::Ended, Screen(finger, camera), 2);
    Frames(60);
    EXPECT_FALSE(OvenController::CondimentsOut()) << "home again";

    // The counter's real food counts the tray's.
    auto kept = FoodInstance::Create(engine::ScriptableObject::CreateInstance<FoodBlueprint>(), 999, false);
    kept->rootAABBSize = {2.0f, 2.0f, 1.0f};
    tray->plates[1]->AddFood(kept, 0.0f);
    auto readouts = engine::GameObject::Find("DeveloperReadouts");
    ASSERT_TRUE(readouts);
    auto counter = readouts->GetComponent<FoodCounter>();
    ASSERT_TRUE(counter && counter->trayFoodCount);
    counter->Count();
    EXPECT_GE(tray->FoodCount(), 1);
    EXPECT_EQ(counter->totalRealFood, counter->foodInstances + tray->FoodCount());
}

} // namespace
} // namespace Brasko
