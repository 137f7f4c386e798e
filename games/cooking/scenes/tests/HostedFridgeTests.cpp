// The character view's furniture in the app as a child meets it: the kitchen opens on the
// character view with the fridge at the left, the shelf of seven tool buttons at the right and the
// wall clock; the fridge slides open by itself (heard), a tapped item pops out onto the table as a
// kitchen food, and that food carried onto the shelf floats over it and, let go on the board's
// button, chimes, fades, zooms and arrives on the cutting board. The visit writes no preference.
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kitchen/Clock.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/FridgeSets.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/kitchen/ToolButton.h"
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
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brasko {
namespace {

using engine::Vector2;
using engine::Vector3;

class FridgeHosted : public testing::KitchenHostedFixture {
protected:
    static Vector2 OnKitchen(Vector3 world) { return Screen(world, *GameCamera::Instance()->cam); }
    // A finger carried from `from` to `to` in `steps` frames (already down).
    void Carry(Vector2 from, Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
    }
};

TEST_F(FridgeHosted, TheFridgeOpensByItselfAFoodTappedOutIsCarriedOntoTheBoardsButtonAndArrivesOnTheBoard) {
    engine::PlayerPrefs::DeleteKey(FridgeSets::VegetarianModePlayerPrefsKey);
    engine::AudioTrace::Start();
    EnterTheCharacterView();

    // Placed: the fridge with both slot sets (the normal one on), the shelf's seven buttons, the clock.
    auto fridge = FridgeController::Instance();
    auto shelf = ShelfController::Instance();
    ASSERT_TRUE(fridge && shelf);
    ASSERT_TRUE(fridge->FoodSpawnerRoot && fridge->VegFoodSpawnerRoot && fridge->FridgeArea);
    EXPECT_TRUE(fridge->FoodSpawnerRoot->activeSelf());
    EXPECT_FALSE(fridge->VegFoodSpawnerRoot->activeSelf());
    EXPECT_EQ(shelf->gameObject()->GetComponentsInChildren<ToolButton>().size(), 7u);
    auto clock = engine::GameObject::Find("Clock");
    ASSERT_TRUE(clock && clock->GetComponent<Clock>() && clock->GetComponent<Clock>()->hoursArm);

    // Nothing to play with: the fridge slides open by itself.
    ASSERT_TRUE(FramesUntil([&] { return fridge->lastProg >= 0.99f; }, 20.0)) << "the fridge opened by itself";
    EXPECT_TRUE(pipkin_test::Heard("FridgeOpen")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(GameController::Instance()->FridgeHasAutoOpen);

    // A tapped item pops out as a kitchen food; the fridge shuts.
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    auto spawner = fridge->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false)[1];
    ASSERT_TRUE(spawner->activeFood);
    Tap(OnKitchen(spawner->activeFood->transform()->position()));
    ASSERT_EQ(fc->GetActiveFood().size(), 1u) << "the item became a kitchen food";
    auto food = fc->GetActiveFood()[0];
    EXPECT_TRUE(fridge->IsClosed);
    ASSERT_TRUE(FramesUntil([&] { return food->Object && food->Object->transform()->position().y < -1.5f; }, 10.0))
        << "it lands on the table";
    Frames(60);

    // Picked up and carried onto the shelf's strip at the right: the shelf opens and the food floats.
    const Vector2 start = OnKitchen(food->Object->transform()->position());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, start);
    Frames(3);
    const Vector2 strip = OnKitchen({shelf->transform()->position().x - 1.85f, 0.0f, 0.0f});
    Carry(start, strip, 20);
    ASSERT_TRUE(FramesUntil([&] { return !shelf->IsClosed && !shelf->Animating(); }, 10.0)) << "the shelf opened";
    EXPECT_TRUE(shelf->IsCurrentFood(food->Object)) << "the food floats over the shelf";
    EXPECT_TRUE(pipkin_test::Heard("ShelfOpen")) << "heard: " << pipkin_test::HeardClips();

    // Let go on the cutting board's button.
    auto board = engine::GameObject::FindWithTag("ToolButtonCuttingBoard");
    ASSERT_TRUE(board);
    const Vector2 button = OnKitchen(board->transform()->position());
    Carry(strip, button, 15);
    Frames(3);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, button);
    Frames(2);
    EXPECT_TRUE(board->GetComponent<ToolButton>()->toolStarted);
    EXPECT_TRUE(shelf->locked);
    EXPECT_TRUE(pipkin_test::Heard("ToolSelectedCuttingBoard")) << "heard: " << pipkin_test::HeardClips();
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CuttingBoard); }, 60.0)) << "the board came up";
    // The food went with the child: not kept for the table, it is the selection the board lays out.
    const auto& table = fc->GetTableFood();
    EXPECT_EQ(std::find(table.begin(), table.end(), food), table.end()) << "not kept for the table";
    const auto& onBoard = fc->GetActiveFood();
    EXPECT_NE(std::find(onBoard.begin(), onBoard.end(), food), onBoard.end()) << "laid out on the board";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FridgeSets::VegetarianModePlayerPrefsKey)) << "read, never written";
}

} // namespace
} // namespace Brasko
