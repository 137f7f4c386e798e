// Plating foods on the built restaurant: the food manager gives a food a plating food and takes it
// away again, passes a food between the table and the plate keeping its pose, puts a food brought
// out of the tray onto a cell of the plate on the plating table, and lets a finger (through the plating tool)
// take one off the plate and put it back or into the tray. The shape machine's box stands on the shaping table: foods
// land on it, and a food dragged over it appears no lower than the station's spawn height.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Moves foods between table, tray and plate in the built restaurant and checks the books kept
// about them. A FoodInstance is the lasting food; its sceneFood, trayFood, platingFood and
// transform links must be locked to be read and follow whatever shows it at the moment, while the
// food manager lists the table foods and plating foods separately. A test first brings the camera
// to a station, because the station decides what a food from the tray becomes, then makes an
// instance, moves it and compares links, lists and pose. Links and lists are checked straight
// after a call, but a replaced or destroyed object is expected to be gone only a frame later.
class PlatingFoodSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    // A fatal assertion inside OpenFoodKitchen returns only from that helper. The wrapper passes
    // the failure on, so SetUp fails and GoogleTest skips the test body instead of running it on a
    // kitchen that did not open.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen()); }
    // The caller gives the instance a table, tray or plating food afterwards.
    std::shared_ptr<FoodInstance> Make(FoodType type = FoodType::TUNA) {
        return foods->CreateFoodInstance(foods->Blueprint(type));
    }
    Station* Plating() const { return manager->GetStation(StationType::PlatePresentation); }
    // The plating table's top, where its foods lie.
    float PlatingTop() const { return Plating()->transform()->position().y + kFoodTableTop; }
    // The test's own shared_ptr keeps the instance in memory, so a non-null pointer says nothing
    // about whether the food still exists in the game. Being in the manager's list does.
    bool Alive(const std::shared_ptr<FoodInstance>& instance) const {
        const auto& all = foods->instances();
        return std::find(all.begin(), all.end(), instance) != all.end();
    }
    // Compares addresses only and does not look into the food, so it can be asked about a plating
    // food that has just been replaced or destroyed. The list holds SceneFood refs, which is why
    // the parameter has the base type.
    bool Listed(const SceneFood* plated) const {
        return std::any_of(foods->platingFoods.begin(), foods->platingFoods.end(),
                           [plated](const engine::Ref<SceneFood>& f) { return f.get() == plated; });
    }
    bool ListedTable(const Food* food) const {
        return std::any_of(foods->sceneFoods.begin(), foods->sceneFoods.end(),
                           [food](const engine::Ref<Food>& f) { return f.get() == food; });
    }
    // The plating tool's plate: the main plate's grid.
    FoodGrid* PlateGrid() const {
        // Gives null when there is no tool manager, when the plating tool has another type, when
        // its mainFoodGrid callback is unset or when the callback itself gives null. Callers
        // assert the result before using it.
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        auto* plating = tools ? dynamic_cast<PlatingTool*>(tools->ToolTypeToTool(ToolType::Plating)) : nullptr;
        return plating && plating->mainFoodGrid ? plating->mainFoodGrid() : nullptr;
    }
    // The bottom of a plating food's look.
    static float LookBottom(const PlatingFood& plated) {
        // Extents are half sizes: a look centred at height 1.0 with a vertical extent of 0.2 has
        // its bottom at 0.8. The drawn bounds are used because a transform's position need not lie
        // at the food's lower edge.
        const engine::Bounds b = plated.renderer->bounds();
        return b.center.y - b.extents.y;
    }
    void Clear() {
        // Walks a copy, because destroying an instance takes it out of the manager's list, and
        // that would upset a loop running over the list itself.
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
    static void ExpectPose(const engine::Transform& t, Vector3 position, Quaternion rotation, Vector3 scale) {
        EXPECT_NEAR(glm::distance(t.position(), position), 0.0f, 1.0e-4f) << "the position is kept";
        // A quaternion and its negative are the same rotation, with dot products of 1 and -1,
        // hence the absolute value. The dot is the cosine of half the angle between the two, so a
        // tolerance of 1e-4 lets through a difference of about 1.6 degrees.
        EXPECT_NEAR(std::abs(glm::dot(t.rotation(), rotation)), 1.0f, 1.0e-4f) << "the rotation is kept";
        EXPECT_NEAR(glm::distance(t.localScale(), scale), 0.0f, 1.0e-4f) << "the scale is kept";
    }
};

TEST_F(PlatingFoodSceneTest, AFoodPassesBetweenTableAndPlateKeepingItsPose) {
    RestAt(StationType::PlatePresentation);
    // A point over the plating table on the plane foods move in; each case shifts it by its
    // offset.
    const Vector3 middle = Plating()->transform()->position() + Vector3(0.0f, 0.6f, kFoodPlaneZ);
    struct Case {
        const char* what;
        Vector3 offset;
        float angle; // about the view's axis, in degrees
        float scale;
    };
    // The offset, turn and size change together, so a pass that loses one of them, or goes back to
    // a default pose, fails in the second and third cases even though the first would hide it.
    const Case cases[] = {
        {"upright, its own size", {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f},
        {"turned and smaller, to one side", {-0.8f, 0.2f, 0.0f}, 35.0f, 0.7f},
        {"turned the other way and larger", {0.9f, 0.4f, 0.0f}, -120.0f, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto instance = Make();
        ASSERT_TRUE(instance);
        auto table = foods->SpawnSceneFood(instance, middle + c.offset);
        ASSERT_TRUE(table);
        const Vector3 position = middle + c.offset;
        const Quaternion rotation = engine::Quat::Euler(0.0f, 0.0f, c.angle);
        const Vector3 scale(c.scale);
        // Set after the spawn, so the pose to be kept is exactly this one, whatever the spawn
        // itself chose.
        table->transform()->SetPositionAndRotation(position, rotation);
        table->transform()->SetLocalScale(scale);

        // Table to plate.
        engine::Ref<Food> oldTable = table;
        auto plated = foods->PassFoodToPlating(*table);
        ASSERT_TRUE(plated);
        // Checked right after the pass and again a frame later, so that a first update which moves
        // the new food is noticed too.
        ExpectPose(*plated->transform(), position, rotation, scale);
        EXPECT_EQ(instance->platingFood.Lock(), plated) << "the instance shows on the plate";
        EXPECT_EQ(instance->transform.Lock(), plated->transform()) << "its transform is the plating food's";
        EXPECT_FALSE(instance->sceneFood.Lock()) << "and it has no table food";
        // The list has to drop the table food at once, although the object itself is looked for as
        // gone only after the frame below.
        EXPECT_FALSE(ListedTable(oldTable.get()));
        EXPECT_TRUE(Listed(plated.get()));
        EXPECT_EQ(plated->foodInstance, instance);
        // The flag marks foods thrown in by a tap on the tray; a pass from the table is not one.
        EXPECT_FALSE(plated->createdOnTrayTap);
        Frames(1);
        EXPECT_FALSE(oldTable) << "the table food is gone";
        ASSERT_TRUE(plated) << "the plating food stays";
        ExpectPose(*plated->transform(), position, rotation, scale);
        auto* filter = plated->renderer ? plated->renderer->GetComponent<engine::MeshFilter>().get() : nullptr;
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->sharedMesh(), instance->displayMesh) << "drawn with the food's own mesh";
        EXPECT_TRUE(plated->renderer->enabled());

        // Plate to table.
        engine::Ref<PlatingFood> oldPlated = plated;
        auto back = foods->PassPlatingFoodToScene(*plated);
        ASSERT_TRUE(back);
        ExpectPose(*back->transform(), position, rotation, scale);
        ASSERT_TRUE(back->body);
        // The body has a position of its own. If it disagreed with the transform, the food would
        // be in one place for physics and in another for drawing.
        EXPECT_NEAR(back->body->position().x, position.x, 1.0e-4f);
        EXPECT_NEAR(back->body->position().y, position.y, 1.0e-4f);
        EXPECT_EQ(instance->sceneFood.Lock(), back);
        EXPECT_EQ(instance->transform.Lock(), back->transform());
        EXPECT_FALSE(instance->platingFood.Lock()) << "off the plate";
        EXPECT_FALSE(Listed(oldPlated.get()));
        EXPECT_TRUE(ListedTable(back.get()));
        Frames(1);
        EXPECT_FALSE(oldPlated) << "the plating food is gone";
        EXPECT_TRUE(Alive(instance)) << "the food itself lives on";
        foods->DestroyFoodInstance(instance, true);
    }
}

TEST_F(PlatingFoodSceneTest, CreatingAndDestroyingAPlatingFoodKeepsItsInstance) {
    RestAt(StationType::PlatePresentation);
    // The second plating food gets the opposite flag, so the two rounds cover a replacement in
    // both directions: put there then tapped, and tapped then put there.
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "thrown in by a tap" : "put there");
        auto instance = Make();
        ASSERT_TRUE(instance);
        auto plated = foods->CreatePlatingFood(instance, tap);
        ASSERT_TRUE(plated);
        EXPECT_EQ(plated->createdOnTrayTap, tap);
        EXPECT_EQ(instance->platingFood.Lock(), plated);
        EXPECT_EQ(instance->transform.Lock(), plated->transform());
        EXPECT_TRUE(plated->parentingTransform) << "what stands on it has a place to hang from";
        EXPECT_EQ(plated->GetMaterialType(), FoodMaterialType::PresentationView);

        // A second one for the same instance replaces the first.
        engine::Ref<PlatingFood> first = plated;
        // The first plating food is deliberately not destroyed beforehand; the manager itself has
        // to retire it and point the instance at the new one.
        auto second = foods->CreatePlatingFood(instance, !tap);
        ASSERT_TRUE(second);
        EXPECT_NE(second.get(), first.get());
        EXPECT_EQ(instance->platingFood.Lock(), second);
        // Counts by instance rather than by object: a stale entry for the first plating food would
        // make this 2. The check on f skips refs whose object is gone.
        EXPECT_EQ(std::count_if(foods->platingFoods.begin(), foods->platingFoods.end(),
                                [&](const engine::Ref<SceneFood>& f) { return f && f->foodInstance == instance; }),
                  1)
            << "one plating food per food";
        Frames(1);
        EXPECT_FALSE(first) << "the first is gone";
        ASSERT_TRUE(second);

        // Removes only what is seen on the plate. The instance stays in the manager's list and can
        // be given another plating food, as the third one below shows.
        foods->DestroyPlatingFood(second.get());
        EXPECT_FALSE(instance->platingFood.Lock());
        EXPECT_FALSE(instance->transform.Lock()) << "nothing shows it now";
        EXPECT_FALSE(Listed(second.get()));
        EXPECT_TRUE(Alive(instance)) << "the food itself is not destroyed";
        foods->DestroyPlatingFood(nullptr); // nothing happens
        Frames(1);
        EXPECT_FALSE(second);

        // Destroying the food takes its plating food along.
        auto third = foods->CreatePlatingFood(instance, tap);
        ASSERT_TRUE(third);
        foods->DestroyFoodInstance(instance, true);
        EXPECT_FALSE(Alive(instance));
        EXPECT_FALSE(Listed(third.get()));
        Frames(1);
        EXPECT_FALSE(third);
    }
    // Asked after both rounds, so an entry left behind by either of them shows up here.
    EXPECT_TRUE(foods->platingFoods.empty());
    EXPECT_FALSE(foods->CreatePlatingFood(nullptr, false)) << "no food, no plating food";
}

TEST_F(PlatingFoodSceneTest, AFoodFromTheTrayOnThePlatingTableRestsOnThePlate) {
    RestAt(StationType::PlatePresentation);
    auto instance = Make();
    ASSERT_TRUE(instance);
    tray->AddFood(instance, TrayPlateType::Temporal, false);
    auto trayFood = instance->trayFood.Lock();
    ASSERT_TRUE(trayFood);
    // An empty result is not a failure here: the return value stands for a table food only, and on
    // the plating table the food made is reached through the instance's platingFood link.
    EXPECT_FALSE(foods->PassTrayFoodToScene(*trayFood, true, false, false, false))
        << "on the plating table no table food is made";
    auto plated = instance->platingFood.Lock();
    ASSERT_TRUE(plated) << "a plating food is";
    EXPECT_FALSE(instance->sceneFood.Lock());
    EXPECT_TRUE(foods->sceneFoods.empty());
    EXPECT_TRUE(Listed(plated.get()));
    EXPECT_FALSE(instance->trayFood.Lock()) << "it left the tray";
    // Waits for both the look's glide and the jump to end, since heights and positions read during
    // either would be those of a food still on its way.
    ASSERT_TRUE(FramesUntil([&] { return !plated->IsLerpingGraphics() && !plated->IsJumping(); }, 3.0));
    // It rests on the plate, in one of its cells.
    const FoodGrid* grid = PlateGrid();
    ASSERT_TRUE(grid);
    const int cell = grid->CellOf(plated->gameObject().get());
    // A negative index means the food is in no cell. This has to be a fatal assertion, because the
    // index is cast to size_t below and a negative one would read far outside the cells.
    ASSERT_GE(cell, 0) << "in a cell of the plate";
    const Vector3 at = grid->cells[static_cast<size_t>(cell)].worldPosition;
    // Height is compared at the look's lower edge, sideways position at the transform: the food is
    // centred on the cell and stands on it.
    EXPECT_NEAR(LookBottom(*plated), at.y, 0.05f) << "resting on the plate";
    EXPECT_NEAR(plated->transform()->position().x, at.x, 1.0e-3f);
    EXPECT_NEAR(plated->transform()->position().z, at.z, 1.0e-3f);
    Frames(20);
    EXPECT_NEAR(LookBottom(*plated), at.y, 0.05f) << "and staying there";

    // Elsewhere a food from the tray is a table food as before.
    foods->DestroyFoodInstance(instance, true);
    // The same call with the same arguments now gives a table food; only the station has changed.
    RestAt(StationType::FoodPreparation);
    auto other = Make();
    tray->AddFood(other, TrayPlateType::Temporal, false);
    EXPECT_TRUE(foods->PassTrayFoodToScene(*other->trayFood.Lock(), true, false, false, false));
    EXPECT_FALSE(other->platingFood.Lock());
    Clear();
}

TEST_F(PlatingFoodSceneTest, AFingerTakesAFoodOffThePlateAndPutsItBackOrIntoTheTray) {
    RestAt(StationType::PlatePresentation);
    auto instance = Make();
    ASSERT_TRUE(instance);
    tray->AddFood(instance, TrayPlateType::Temporal, false);
    // The camera arrived before anything was plated, which opened the tray. The drag below needs
    // it open, as the food is picked up from there.
    ASSERT_TRUE(tray->isOpen) << "the empty plate opens the tray";
    Frames(30);
    // Drawn up out of the tray by a finger, it is a plating food in the finger, held over the
    // plate by the plating tool, and let go over the plating table it rests on the plate.
    auto* tools = sushi_testing::FindMaster<ToolManager>();
    auto* platingTool = tools ? dynamic_cast<PlatingTool*>(tools->ToolTypeToTool(ToolType::Plating)) : nullptr;
    ASSERT_TRUE(platingTool);
    // Read while the tray food still exists, and used again at the end of the test as the place
    // over the tray to let go.
    const Vector2 onTray = ScreenOf(*camera, instance->trayFood.Lock()->transform()->position());
    const Vector3 over = Plating()->transform()->position() + Vector3(0.3f, 1.2f, kFoodPlaneZ);
    const Vector2 overTable = ScreenOf(*camera, over);
    FingerDown(onTray);
    FingerSlide(onTray, overTable, 12, 2);
    Frames(10);
    auto held = instance->platingFood.Lock();
    ASSERT_TRUE(held) << "held as a plating food";
    EXPECT_EQ(platingTool->HeldFood(), held.get()) << "in the plating tool's finger";
    EXPECT_FALSE(instance->sceneFood.Lock()) << "no table food is made";
    FingerUp(overTable, 2);
    // Fetched anew from the instance instead of reusing held, so the test asks that the food is
    // plated, not that the same object survived the drop.
    auto plated = instance->platingFood.Lock();
    ASSERT_TRUE(plated) << "let go over the plating table, it is on the plate";
    EXPECT_FALSE(instance->sceneFood.Lock());
    ASSERT_TRUE(PlateGrid());
    EXPECT_GE(PlateGrid()->CellOf(plated->gameObject().get()), 0) << "in a cell of the plate";
    ASSERT_TRUE(FramesUntil([&] { return !plated->IsJumping(); }, 3.0));
    EXPECT_NEAR(LookBottom(*plated), PlateGrid()->gridTransform->position().y, 0.05f) << "resting on the plate";
    // The tolerance is wide because the food settles into a cell of the grid and not straight
    // below the finger.
    EXPECT_NEAR(plated->transform()->position().x, over.x, 0.6f);

    // Pressed, it comes off the plate into the finger, held by the plating tool as the plated food
    // it is; let go, it is back on the plate.
    const Vector2 onPlate = ScreenOf(*camera, plated->renderer->bounds().center);
    FingerDown(onPlate);
    // Lifting may take some frames after the press, so it is waited for. Here the very same object
    // must be in the finger: a plated food is picked up, not replaced.
    ASSERT_TRUE(FramesUntil([&] { return platingTool->HeldFood() == plated.get(); }, 2.0)) << "lifted off the plate";
    EXPECT_FALSE(instance->sceneFood.Lock()) << "no table food is made";
    // Moved a little (a tap with the tray open would throw it onto the tray).
    const Vector2 aside = onPlate + Vector2(40.0f, 0.0f);
    FingerSlide(onPlate, aside, 4, 2);
    FingerUp(aside, 2);
    ASSERT_TRUE(instance->platingFood.Lock()) << "back on the plate";
    EXPECT_FALSE(platingTool->HeldFood());
    EXPECT_FALSE(instance->sceneFood.Lock());

    // Dragged off the plate down into the open tray and let go there, it goes onto the tray.
    ASSERT_TRUE(tray->isOpen);
    // Read again because the food may have come down elsewhere after the move aside; the old point
    // could miss it.
    const Vector2 from = ScreenOf(*camera, instance->platingFood.Lock()->renderer->bounds().center);
    FingerDown(from);
    ASSERT_TRUE(FramesUntil([&] { return platingTool->HeldFood() != nullptr; }, 2.0));
    FingerSlide(from, onTray, 12, 2);
    FingerUp(onTray, 2);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(instance->trayFood.Lock()); }, 2.0));
    EXPECT_FALSE(instance->platingFood.Lock());
    EXPECT_TRUE(foods->platingFoods.empty());
    Clear();
}

TEST_F(PlatingFoodSceneTest, ThePlatingTableOpensTheTrayOnlyOntoAnEmptyPlate) {
    // Each round starts at another station with the tray closed, so an open tray at the end can
    // only come from arriving at the plating table.
    for (bool withFood : {false, true}) {
        SCOPED_TRACE(withFood ? "a food on the plate" : "an empty plate");
        RestAt(StationType::FoodPreparation);
        std::shared_ptr<FoodInstance> instance;
        if (withFood) {
            instance = Make();
            // The food is plated while the camera rests at the preparation station; it has to be
            // there before the arrival, when the tray decides whether to open.
            ASSERT_TRUE(foods->CreatePlatingFood(instance, false));
        }
        tray->Close(false, false);
        Frames(2);
        ASSERT_FALSE(tray->isOpen);
        RestAt(StationType::PlatePresentation);
        // With withFood false the tray must be open, with withFood true it must have stayed
        // closed.
        EXPECT_EQ(tray->isOpen, !withFood) << "the tray offers its foods to an empty plate only";
        if (instance) foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
}

// [SECTION] The shape machine's box

class ShapeMachineBoxSceneTest : public PlatingFoodSceneTest {
protected:
    // Reaches the shaping station as a player does, by tapping its button at the preparation
    // station, then fills machine and spawn. Tests call it inside ASSERT_NO_FATAL_FAILURE, because
    // a failed assertion here returns only from this helper and the test would go on with null
    // pointers.
    void ZoomIntoShaping() {
        RestAt(StationType::FoodPreparation);
        ToolGUISelectStation* button = BenchButton(StationType::FoodShaping);
        ASSERT_TRUE(button);
        Tap(ScreenOf(*camera, button->transform()->position()));
        // Both conditions are needed: the manager must name the shaping station, and that station
        // must have started, before its tool and spawn point are read.
        ASSERT_TRUE(FramesUntil(
            [&] { return manager->type() == StationType::FoodShaping && manager->station()->stationStarted(); }, 5.0));
        Frames(10);
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        auto* shaper = dynamic_cast<ShaperTool*>(tools->ToolTypeToTool(ToolType::ShaperTool));
        machine = shaper ? shaper->shapeMachine.get() : nullptr;
        ASSERT_TRUE(machine && machine->collider);
        spawn = manager->station()->GetFoodSpawnTransform();
        ASSERT_TRUE(spawn);
    }
    // Both pointers are borrowed from the open scene and are null until ZoomIntoShaping succeeds.
    ShapeMachine* machine = nullptr;
    engine::Transform* spawn = nullptr;
};

TEST_F(ShapeMachineBoxSceneTest, TheMachinesBoxStandsOnTheShapingTableAndFoodsLandOnIt) {
    ASSERT_NO_FATAL_FAILURE(ZoomIntoShaping());
    Station* shaping = manager->station();
    const Vector3 at = shaping->transform()->position();
    const engine::Bounds box = machine->collider->bounds();
    // The counter's height in the world; the sub-station's table top is given relative to the
    // station.
    const float counter = at.y + kFoodSubStationTableTop;
    EXPECT_NEAR(box.center.x, at.x, 0.01f) << "in the middle of the shaping table";
    EXPECT_NEAR(box.center.y - box.extents.y, counter, 0.1f) << "standing on the counter";
    EXPECT_GT(box.extents.x, 1.0f);
    EXPECT_GT(box.extents.y, 1.0f);
    EXPECT_FALSE(machine->collider->isTrigger()) << "solid: foods land on it";
    EXPECT_GT(spawn->position().y, box.center.y + box.extents.y) << "foods appear above it";
    // The spawn point lies to the right of the box. The drag test relies on this, as it treats the
    // spawn point as the right-hand limit of a drag.
    EXPECT_GT(spawn->position().x, box.center.x + box.extents.x) << "beside it";

    // A food let fall over the machine comes to rest on its top.
    auto instance = Make();
    // Starts one unit above the box's top and slightly off its middle, still over the box.
    auto food = foods->SpawnSceneFood(instance, {at.x + 0.2f, box.center.y + box.extents.y + 1.0f, at.z + kFoodPlaneZ});
    ASSERT_TRUE(food && food->body);
    // A newly made body is not moving yet and would pass the speed check at once. These frames let
    // the fall begin, so that the wait below ends at the landing.
    Frames(2);
    ASSERT_TRUE(FramesUntil([&] { return glm::length(food->body->velocity()) < 0.02f; }, 4.0));
    // The collider's shape is what physics sets down on the box, so its edge is preferred; the
    // drawn bounds stand in when the food has no polygon collider.
    const engine::Bounds own = food->polygonCollider ? food->polygonCollider->bounds() : food->renderer->bounds();
    EXPECT_NEAR(own.center.y - own.extents.y, box.center.y + box.extents.y, 0.08f) << "on the machine's top";
    Clear();
}

TEST_F(ShapeMachineBoxSceneTest, AFoodDraggedOverTheMachineAppearsNoLowerThanTheSpawnHeight) {
    ASSERT_NO_FATAL_FAILURE(ZoomIntoShaping());
    const Vector3 at = manager->station()->transform()->position();
    const engine::Bounds box = machine->collider->bounds();
    const float top = box.center.y + box.extents.y;
    const float counter = at.y + kFoodSubStationTableTop;
    const float planeZ = at.z + kFoodPlaneZ;
    auto instance = Make();
    // Far above the station, where nothing is below but the machine and the counter.
    auto food = foods->SpawnSceneFood(instance, {at.x, at.y + 40.0f, planeZ});
    ASSERT_TRUE(food && food->polygonCollider);
    // Without this the food would fall during the test; with simulation off it stays far above the
    // machine and its bounds can be measured in peace.
    food->body->SetSimulated(false);
    // Put upright, because half its height is measured in this pose and the positions below are
    // asked for with the same identity rotation.
    food->transform()->SetPositionAndRotation({at.x, at.y + 40.0f, planeZ}, engine::Quat::identity);
    Frames(1);
    // The spawn position is that of the food's middle, so the expected heights are raised by this
    // much to bring its lower edge onto what is below.
    const float half = food->polygonCollider->bounds().extents.y;
    const float s = spawn->position().x;
    struct Case {
        const char* what;
        float x; // asked, from the station's middle
        float y; // asked, above the counter
        bool dragged;
        float expectX; // from the station's middle
        float expectY; // above the counter, before the food's half height
    };
    // The spawn point and the box's top are turned into the table's own measures, from the
    // station's middle and above the counter, so the rows do not depend on where the station
    // stands.
    const float sx = s - at.x;
    const float spawnY = spawn->position().y - counter;
    const float topY = top - counter;
    // Over the machine the spawn height is a floor for a dragged food. If the top were 1.5 above
    // the counter and the spawn 2.0, the first row would ask for 1.0 and get 2.0, and the second
    // would ask for 2.6 and keep it. Beside the machine 0.2 stays 0.2. Sideways the spawn point is
    // the limit, so sx + 0.5 comes back as sx. A food that is not dragged is raised from 0 to the
    // spawn height but keeps its own x.
    const Case cases[] = {
        {"dragged over the machine, asked below its top", 0.3f, topY - 0.5f, true, 0.3f, spawnY},
        {"dragged over the machine, asked above the spawn", -0.4f, spawnY + 0.6f, true, -0.4f, spawnY + 0.6f},
        {"dragged over the counter beside it", -1.8f, 0.2f, true, -1.8f, 0.2f},
        {"dragged past the spawn point: held at its side", sx + 0.5f, 0.2f, true, sx, 0.2f},
        {"not dragged: at the spawn point's height, on it", 0.3f, 0.0f, false, 0.3f, spawnY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 asked{at.x + c.x, counter + c.y, planeZ};
        // The last argument tells a drag from a plain spawn and is what separates the final row
        // from the others.
        const Vector3 p = foods->GetSpawnPosition(*food, asked, engine::Quat::identity, false, nullptr, c.dragged);
        EXPECT_NEAR(p.x, at.x + c.expectX, 1.0e-3f);
        // With the example heights and a food 0.4 tall, the first row expects its middle 2.2 above
        // the counter: 2.0 for the floor and 0.2 for half the food.
        EXPECT_NEAR(p.y, counter + c.expectY + half, 0.02f) << "on what is below, raised by half its height";
        EXPECT_FLOAT_EQ(p.z, manager->station()->physicsPlaneTransform->position().z) << "on the station's plane";
    }
    // The machine's box lifts a dragged food to the spawn height: without it the food would lie
    // on the box's top, lower.
    EXPECT_GT(spawnY, topY + 0.05f);
    Clear();
}

} // namespace
} // namespace Maroki
