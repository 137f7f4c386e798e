// Food and drink carried between the table and the tools in the app: a table food a tool button
// takes along is laid out on the cutting board and comes back to the table once, visit after visit.
// The juice reaches the table: the kitchen entered as a child does, the juicer loaded as
// its tool button asks for it, a food blended with the juicer's button, and back at the character
// view the glass shows that juice (the kitchen's one drink, not water), dropping in.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

class JuiceHosted : public testing::KitchenHostedFixture {
protected:
    static engine::Vector2 OnGui(engine::Vector3 world) {
        auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
        const auto p = gui->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_F(JuiceHosted, TheJuicePouredInTheJuicerIsTheDrinkTheTablesGlassShows) {
    EnterTheCharacterView();
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    EXPECT_FALSE(DrinkingGlass::Instance() && DrinkingGlass::Instance()->shown) << "no glass without a drink";

    ToolLoader::Instance()->Load("Tools/Juicer");
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::Juicer); }, 60.0));
    auto jc = JuicerController::Instance();
    auto blueprint = FoodBlueprint::Load("Food/Orange.asset");
    ASSERT_TRUE(jc && blueprint);
    ASSERT_TRUE(fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, {-2.0f, 2.0f, 0.0f}, engine::Quat::identity,
                               false, true, fc->FoodLayer));
    Frames(60);
    Tap(OnGui(jc->ButtonTransform->position()));
    ASSERT_TRUE(
        FramesUntil([&] { return jc->state == JuicerController::State::Default && jc->mixesFinished > 0; }, 12.0))
        << "blended and poured";
    ToolLoader::Instance()->Load("Tools/CharacterView");
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    auto glass = DrinkingGlass::Instance();
    ASSERT_TRUE(glass && glass->liquid);
    EXPECT_TRUE(glass->shown) << "the glass comes with the juice";
    EXPECT_FALSE(glass->liquid->state.empty);
    EXPECT_GE(glass->liquid->state.filledPercent, Liquid::FirstPour) << "the first pour and more";
    EXPECT_FLOAT_EQ(glass->liquid->state.waterPercent, 0.0f) << "juice, not water";
    EXPECT_FALSE(Liquid::WasPoured()) << "it dropped in, taking the pour's news";
}

TEST_F(JuiceHosted, ATableFoodTakenToTheBoardIsLaidOutThereAndComesBackOnce) {
    EnterTheCharacterView();
    auto fc = FoodController::Instance();
    auto blueprint = FoodBlueprint::Load("Food/Pear.asset");
    ASSERT_TRUE(fc && blueprint);
    ASSERT_TRUE(
        fc->CreateTableFood(fc->CreateFoodInstance(blueprint), nullptr, {0.0f, -1.0f, 0.0f}, 0.0f, fc->FoodLayer));
    Frames(10);
    for (int visit = 0; visit < 2; ++visit) {
        // As a tool button does once the screen is black: the selection travels along.
        fc->ForceSelectFood();
        fc->RemoveSelectedFoodFromTable();
        ToolLoader::Instance()->Load("Tools/CuttingBoard");
        ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CuttingBoard); }, 60.0)) << visit;
        Frames(10);
        ASSERT_EQ(fc->GetActiveFood().size(), 1u) << "the pear is on the board, visit " << visit;
        ToolLoader::Instance()->Load("Tools/CharacterView");
        ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0)) << visit;
        Frames(10);
        EXPECT_EQ(fc->GetActiveFood().size(), 1u) << "one pear back at the table, visit " << visit;
        EXPECT_EQ(fc->GetTableFood().size(), 1u) << visit;
    }
}

} // namespace
} // namespace Brasko
