// A press on a station's view is held by the station manager while it waits to see whether the
// selected tool wants it: on the built restaurant resting at the plating table, a finger on a food
// on the plate is followed by the station first and handed to the plating tool once held, which
// lifts the food, the view staying where it is.
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class StationTouchHandOverSceneTest : public sushi_testing::RestaurantSceneTest {};

TEST_F(StationTouchHandOverSceneTest, APressOnAPlatedFoodWaitsAtTheStationThenGoesToThePlatingTool) {
    ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
    RestAt(StationType::PlatePresentation);
    auto* switching = engine::Object::FindObjectOfType<PlateSwitching>().get();
    auto* tools = sushi_testing::FindMaster<ToolManager>();
    auto* stations = sushi_testing::FindMaster<StationManager>();
    ASSERT_TRUE(switching && tools && stations && stations->stationDragging);
    auto* tool = dynamic_cast<PlatingTool*>(tools->ToolTypeToTool(ToolType::Plating));
    ASSERT_TRUE(tool);
    ASSERT_TRUE(FramesUntil([&] { return tool->IsSelected(); }, 3.0));
    FoodGrid& grid = *switching->selectedMainPlate()->foodGrid;
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    auto plated = instance ? foods->CreatePlatingFood(instance, false) : nullptr;
    ASSERT_TRUE(plated);
    grid.RefreshWorldPositions();
    plated->transform()->SetPosition(grid.cells[0].worldPosition + Vector3(0.0f, 0.5f, 0.0f));
    tool->AddFoodToPlate(*plated);
    Frames(60);
    const Vector3 view = camera->transform()->position();
    const Vector2 at = ScreenOf(*camera, plated->renderer->bounds().center);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    bool waited = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            waited = waited || stations->IsWaitingToPassTouchToTool();
            return tool->HeldFood() == plated.get();
        },
        2.0))
        << "the plating tool takes the press and lifts the food";
    EXPECT_TRUE(waited) << "the station followed the press while it waited for the tool";
    EXPECT_FALSE(stations->IsWaitingToPassTouchToTool()) << "handed over, it waits no more";
    EXPECT_FALSE(stations->stationDragging->IsDragging()) << "the view was not dragged";
    Frames(5);
    EXPECT_NEAR(glm::distance(camera->transform()->position(), view), 0.0f, 1e-4f) << "the view stays";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(2);
}

} // namespace
} // namespace Maroki
