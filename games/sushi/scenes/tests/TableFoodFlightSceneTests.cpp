// Table foods on the built restaurant as they fly and as each station shows them: a whole food sent
// flying follows the game's curve of a food taken from a box to its target, its body at rest on the
// way except where the station always keeps its physics; a food is drawn by the station it lies on
// (the cutting board's close view, the pan's mask once the pan writes one) and follows the station
// it is carried to; a hidden food hides its pieces and stops its body; the plate spaces the foods coming from the tray
// after each food put on it or lifted off it.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Maroki {
namespace {

using engine::Vector3;

class TableFoodFlightTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen()); }
    // A tuna put on the tray and brought out onto the current station's table.
    engine::Ref<Food> FoodOnTheTable() {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        if (!instance || !tray->AddFood(instance, TrayPlateType::Temporal, false)) return nullptr;
        auto onTray = instance->trayFood.Lock();
        return onTray ? foods->PassTrayFoodToScene(*onTray, false, true, false, true) : nullptr;
    }
};

TEST_F(TableFoodFlightTest, AFoodFliesAlongTheBoxCurveResting) {
    ASSERT_TRUE(foods->curves);
    NormalizedVector3AnimationCurve curve = foods->curves->food.lerpToSceneFromBoxTRSCurve;
    const float duration = curve.Duration();
    ASSERT_GT(duration, 0.1f) << "the game's curve of a food taken from a box";
    struct Case {
        StationType station;
        bool keepsPhysics; // the body goes on being simulated during the flight
    };
    const Case cases[] = {
        {StationType::FoodPreparation, false},
        {StationType::RollMat, false},
        {StationType::Cutting, true},
        {StationType::HotPlate, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.station));
        ASSERT_NO_FATAL_FAILURE(RestAt(c.station));
        auto food = FoodOnTheTable();
        ASSERT_TRUE(food && food->body);
        Frames(2);
        EXPECT_TRUE(food->HasPhysics());
        EXPECT_EQ(food->IsAllwaysOnPhysicsStation(), c.keepsPhysics);
        const Vector3 start = food->transform()->position();
        const Vector3 target = start + Vector3(0.8f, 0.5f, 0.0f);
        const engine::Quaternion turn = engine::Quat::Euler(0.0f, 0.0f, 40.0f);
        const Vector3 startScale = food->transform()->localScale();
        const Vector3 scale = startScale * 1.5f;
        food->LerpIntoScene(target, turn, scale, nullptr);
        EXPECT_TRUE(food->IsLerping());
        EXPECT_EQ(food->HasPhysics(), c.keepsPhysics);
        float elapsed = 0.0f;
        bool checkedMiddle = false;
        while (food->IsLerping() && elapsed < duration * 2.0f) {
            Frames(1);
            elapsed += FrameTimes::Current().deltaTime;
            if (!food->IsLerping()) break;
            EXPECT_EQ(food->HasPhysics(), c.keepsPhysics) << "at " << elapsed << " s";
            // Where the body rests, the curve alone places the food; checked in the flight's middle.
            if (!c.keepsPhysics && elapsed > 0.3f * duration && elapsed < 0.7f * duration) {
                const Vector3 k = curve.Evaluate(elapsed);
                const Vector3 want = start + k.x * (target - start);
                EXPECT_NEAR(food->transform()->position().x, want.x, 1e-3f) << "at " << elapsed << " s";
                EXPECT_NEAR(food->transform()->position().y, want.y, 1e-3f) << "at " << elapsed << " s";
                EXPECT_NEAR(food->transform()->localScale().x, startScale.x + k.z * (scale.x - startScale.x), 1e-4f);
                checkedMiddle = true;
            }
        }
        EXPECT_FALSE(food->IsLerping()) << "the flight ends";
        EXPECT_TRUE(food->HasPhysics()) << "and the body moves again";
        EXPECT_NEAR(food->transform()->position().x, target.x, 0.05f);
        EXPECT_NEAR(food->transform()->localScale().x, scale.x, 1e-4f);
        if (!c.keepsPhysics) {
            EXPECT_TRUE(checkedMiddle);
        }
        foods->DestroyFoodInstance(food->foodInstance, true);
    }
}

// The roll mat stops the body of a food whose physics is put off; the cutting board never does; a
// food whose physics is put off by making it kinematic stays simulated but unpushed.
TEST_F(TableFoodFlightTest, PhysicsPutOffStopsTheBodyOnlyWhereTheStationLetsIt) {
    struct Case {
        StationType station;
        bool kinematic;
        bool simulatedAfter;
        engine::RigidbodyType2D typeAfter;
    };
    const Case cases[] = {
        {StationType::RollMat, false, false, engine::RigidbodyType2D::Dynamic},
        {StationType::Cutting, false, true, engine::RigidbodyType2D::Dynamic},
        {StationType::RollMat, true, true, engine::RigidbodyType2D::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.station)) + (c.kinematic ? " kinematic" : ""));
        ASSERT_NO_FATAL_FAILURE(RestAt(c.station));
        auto food = FoodOnTheTable();
        ASSERT_TRUE(food && food->body);
        food->DisablePhysics(c.kinematic);
        EXPECT_EQ(food->body->simulated(), c.simulatedAfter);
        EXPECT_EQ(food->HasPhysics(), c.simulatedAfter);
        EXPECT_EQ(food->body->bodyType(), c.typeAfter);
        food->EnablePhysics();
        EXPECT_TRUE(food->HasPhysics());
        EXPECT_EQ(food->body->bodyType(), engine::RigidbodyType2D::Dynamic);
        foods->DestroyFoodInstance(food->foodInstance, true);
    }
}

// Hiding a food where it lies: a table food's look and the pieces attached to it stop being drawn
// and its body stops as the station lets it; shown again, both come back at once. A food on the
// plate only hides and shows.
TEST_F(TableFoodFlightTest, HidingAFoodHidesItsPiecesAndStopsItsBodyWhereTheStationLetsIt) {
    struct Case {
        StationType station;
        bool kinematic;
        bool simulatedWhileHidden;
        engine::RigidbodyType2D typeWhileHidden;
    };
    const Case cases[] = {
        {StationType::RollMat, false, false, engine::RigidbodyType2D::Dynamic},
        {StationType::Cutting, false, true, engine::RigidbodyType2D::Dynamic},
        {StationType::RollMat, true, true, engine::RigidbodyType2D::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.station)) + (c.kinematic ? " kinematic" : ""));
        ASSERT_NO_FATAL_FAILURE(RestAt(c.station));
        auto tomato = foods->CreateFoodInstance(foods->Blueprint(FoodType::TOMATO), true);
        ASSERT_TRUE(tomato);
        auto attached = tomato->GetAttachedFoodInstances();
        ASSERT_TRUE(attached && attached->size() == 1u) << "its stem";
        FoodInstance* stem = (*attached)[0];
        auto food = foods->SpawnSceneFood(tomato, foods->physics().planePoint + Vector3(0.0f, 1.0f, 0.0f));
        ASSERT_TRUE(food && food->body && food->renderer);
        Frames(2);

        tomato->DisableRendering(c.kinematic);
        EXPECT_FALSE(food->renderer->enabled());
        EXPECT_EQ(food->HasPhysics(), c.simulatedWhileHidden);
        EXPECT_EQ(food->body->bodyType(), c.typeWhileHidden);
        stem->rootFoodInstanceID = -1;
        Frames(3);
        EXPECT_EQ(stem->rootFoodInstanceID, -1) << "the stem is not drawn while the tomato is hidden";

        tomato->EnableRendering(true, false);
        EXPECT_TRUE(food->renderer->enabled());
        EXPECT_TRUE(food->IsPendingToRender()) << "its pieces are drawn on the next late step";
        EXPECT_TRUE(food->HasPhysics());
        EXPECT_EQ(food->body->bodyType(), engine::RigidbodyType2D::Dynamic);
        Frames(1);
        EXPECT_FALSE(food->IsPendingToRender());
        EXPECT_EQ(stem->rootFoodInstanceID, tomato->instanceID) << "drawn with the tomato again";
        foods->DestroyFoodInstance(tomato, true);
    }

    // On the plating table a food out of the tray goes straight onto the plate.
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::PlatePresentation));
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    ASSERT_TRUE(instance && tray->AddFood(instance, TrayPlateType::Temporal, false));
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray);
    EXPECT_FALSE(foods->PassTrayFoodToScene(*onTray, false, true, false, true));
    auto plated = instance->platingFood.Lock();
    ASSERT_TRUE(plated && plated->renderer);
    ASSERT_FALSE(instance->sceneFood.Lock()) << "the plate's food, not a table food";
    instance->DisableRendering(false);
    EXPECT_FALSE(plated->renderer->enabled());
    instance->EnableRendering(true, false);
    EXPECT_TRUE(plated->renderer->enabled());
    foods->DestroyFoodInstance(instance, true);
}

// On the shape machine's table every kitchen food wider than high that comes out of the tray to
// where the machine takes foods lands with a quarter turn about its depth; a higher one lands as it
// came. Elsewhere none is turned.
TEST_F(TableFoodFlightTest, OnTheShapingTableAWideFoodFromTheTrayLandsWithAQuarterTurn) {
    for (StationType station : {StationType::FoodShaping, StationType::FoodPreparation}) {
        SCOPED_TRACE(ToString(station));
        ASSERT_NO_FATAL_FAILURE(RestAt(station));
        int wide = 0, high = 0;
        for (const auto& blueprint : foods->blueprints) {
            if (!blueprint || blueprint->Type == FoodType::TRASH) continue;
            SCOPED_TRACE(blueprint->name);
            auto instance = foods->CreateFoodInstance(blueprint);
            ASSERT_TRUE(instance && tray->AddFood(instance, TrayPlateType::Temporal, false));
            auto onTray = instance->trayFood.Lock();
            ASSERT_TRUE(onTray);
            auto food = foods->PassTrayFoodToScene(*onTray, true, false, false, true);
            ASSERT_TRUE(food && food->body);
            const engine::Bounds look = instance->GetCombinedLocalBounds(); // with its pieces
            const bool isWide = look.extents.x > look.extents.y;
            (isWide ? wide : high) += 1;
            const float turn = glm::degrees(glm::angle(food->transform()->rotation()));
            const bool turned = station == StationType::FoodShaping && isWide;
            EXPECT_NEAR(turn, turned ? 90.0f : 0.0f, 0.5f);
            EXPECT_NEAR(std::remainder(food->body->rotation(), 360.0f), turned ? 90.0f : 0.0f, 0.5f);
            foods->DestroyFoodInstance(instance, true);
            Frames(1);
        }
        EXPECT_GT(wide, 0);
        EXPECT_GT(high, 0);
    }
}

TEST_F(TableFoodFlightTest, AFoodIsDrawnByTheStationItLiesOnAndFollowsTheStationItIsCarriedTo) {
    struct Case {
        StationType station;
        bool panMasked;
        FoodMaterialType look;
    };
    const Case cases[] = {
        {StationType::FoodPreparation, false, FoodMaterialType::Normal},
        {StationType::Cutting, false, FoodMaterialType::PresentationView},
        {StationType::HotPlate, false, FoodMaterialType::Normal},
        {StationType::HotPlate, true, FoodMaterialType::FryingPanView},
        {StationType::RollMat, false, FoodMaterialType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.station)) + (c.panMasked ? " with the pan's mask" : ""));
        foods->panViewMasked = c.panMasked;
        ASSERT_NO_FATAL_FAILURE(RestAt(c.station));
        auto food = FoodOnTheTable();
        ASSERT_TRUE(food && food->renderer && food->foodInstance);
        EXPECT_EQ(food->GetMaterialType(), c.look);
        auto want = FoodMaterials::Get(*food->foodInstance->blueprint, c.look);
        ASSERT_TRUE(want);
        EXPECT_EQ(food->renderer->sharedMaterial(), want);
        foods->DestroyFoodInstance(food->foodInstance, true);
    }
    foods->panViewMasked = false;

    // Held as the view leaves the cutting board, the food goes along and is drawn plainly there.
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Cutting));
    auto food = FoodOnTheTable();
    ASSERT_TRUE(food);
    ASSERT_EQ(food->GetMaterialType(), FoodMaterialType::PresentationView);
    foods->PrepareFoodForStationTransition(*food, true);
    ASSERT_TRUE(manager->Select(StationType::FoodPreparation, true));
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::FoodPreparation && manager->station()->stationStarted(); }, 5.0));
    ASSERT_TRUE(food) << "carried along";
    ASSERT_EQ(food->foodInstance->sceneFood.Lock(), food) << "still on the table";
    EXPECT_EQ(food->GetMaterialType(), FoodMaterialType::Normal);
    EXPECT_EQ(food->renderer->sharedMaterial(),
              FoodMaterials::Get(*food->foodInstance->blueprint, FoodMaterialType::Normal));
}

// A food put on the plate or lifted off it makes the next food from the tray wait 0.2 s before it
// comes onto the plate.
TEST_F(TableFoodFlightTest, ThePlateSpacesTrayFoodsAfterAFoodIsPutOnItOrLiftedOff) {
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::PlatePresentation));
    auto trayPiece = [&] {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        EXPECT_TRUE(instance && tray->AddFood(instance, TrayPlateType::Temporal, false));
        Frames(15);
        return instance;
    };
    // A food lifted off the plate: a table food over it, then put back on it.
    auto lifted = trayPiece();
    auto onTray = lifted->trayFood.Lock();
    ASSERT_TRUE(onTray);
    ASSERT_FALSE(foods->PassTrayFoodToScene(*onTray, false, false, false, false));
    ASSERT_TRUE(lifted->platingFood.Lock()) << "onto the plate";
    Frames(20);
    struct Case {
        const char* what;
        std::function<bool()> plateMove;
    };
    const Case cases[] = {
        {"lifted off",
         [&] {
             auto plated = lifted->platingFood.Lock();
             return plated && foods->PassPlatingFoodToScene(*plated);
         }},
        {"put on",
         [&] {
             auto table = lifted->sceneFood.Lock();
             return table && foods->PlaceOnPlate(*table);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto waiting = trayPiece();
        auto piece = waiting->trayFood.Lock();
        ASSERT_TRUE(piece);
        ASSERT_TRUE(c.plateMove());
        const float moved = FrameTimes::Current().time;
        EXPECT_FALSE(foods->PassTrayFoodToScene(*piece, false, false, false, false));
        EXPECT_FALSE(waiting->platingFood.Lock()) << "too soon: it stays on the tray";
        EXPECT_EQ(waiting->trayFood.Lock(), piece);
        ASSERT_TRUE(
            FramesUntil([&] { return FrameTimes::Current().time - moved >= FoodManager::kPlatingSpawnInterval; }, 2.0));
        EXPECT_FALSE(foods->PassTrayFoodToScene(*piece, false, false, false, false));
        EXPECT_TRUE(waiting->platingFood.Lock()) << "then it comes onto the plate";
    }
}

// A table food put on the tray comes in where the view saw it, turned to the tray's view as it was
// to the main view and as wide as it looked, and rests at the size the game's remap gives its
// size: a small piece shrunk less than a whole food, a long one more.
TEST_F(TableFoodFlightTest, AFoodPutOnTheTrayComesInAsItLookedAndRestsAtItsRemappedSize) {
    ASSERT_TRUE(foods->curves && tray->trayCamera);
    const engine::AnimationCurve& remap = foods->curves->tray.foodScaleRemappingCurve;
    ASSERT_FALSE(remap.keys().empty()) << "the game's remap";
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::FoodPreparation));
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0) || tray->TakesFood());
    struct Case {
        const char* what;
        float meshScale; // the piece's mesh against a whole tuna's
        float turn;      // degrees about the view's axis
    };
    const Case cases[] = {{"a whole food", 1.0f, 0.0f},
                          {"a small piece, turned", 0.4f, 35.0f},
                          {"a long one", 2.5f, 0.0f},
                          {"a whole food, turned", 1.0f, -60.0f}};
    float wholeRest = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        ASSERT_TRUE(instance && instance->displayMesh);
        auto mesh = engine::MakeRef<engine::Mesh>(*instance->displayMesh);
        std::vector<Vector3> vertices = mesh->vertices();
        for (Vector3& v : vertices) v *= c.meshScale;
        mesh->SetVertices(std::move(vertices));
        mesh->RecalculateBounds();
        instance->displayMesh = mesh;
        auto food = foods->SpawnSceneFood(
            instance, foods->ScreenToFoodPlane({0.5f * static_cast<float>(engine::Screen::width()),
                                                0.6f * static_cast<float>(engine::Screen::height())}));
        ASSERT_TRUE(food);
        food->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, c.turn) * food->transform()->rotation());
        instance->UpdateTRS(*food->transform());
        Frames(1);
        const engine::Quaternion seenTurn = food->transform()->rotation();
        const engine::Bounds seen = instance->GetCombinedBounds(true);
        const engine::Vector2 seenLeft = ScreenOf(*camera, seen.center - seen.extents);
        const engine::Vector2 seenRight = ScreenOf(*camera, seen.center + seen.extents);
        ASSERT_TRUE(foods->MoveSceneFoodToTray(*food, true, TrayPlateType::Normal, true, false));
        auto onTray = instance->trayFood.Lock();
        ASSERT_TRUE(onTray);

        // Turned to the tray's view as it was to the main view.
        const engine::Quaternion toMain = glm::inverse(camera->transform()->rotation()) * seenTurn;
        const engine::Quaternion toTray =
            glm::inverse(tray->trayCamera->transform()->rotation()) * onTray->transform()->rotation();
        EXPECT_GT(std::abs(glm::dot(toMain, toTray)), 1.0f - 1e-4f);
        if (c.turn == 0.0f) {
            // As wide on the screen as it looked on the table.
            const engine::Bounds b = onTray->renderer->bounds();
            const float trayWidth = std::abs(tray->trayCamera->WorldToScreenPoint(b.center + b.extents).x -
                                             tray->trayCamera->WorldToScreenPoint(b.center - b.extents).x);
            const float seenWidth = std::abs(seenRight.x - seenLeft.x);
            ASSERT_GT(seenWidth, 4.0f);
            EXPECT_NEAR(trayWidth / seenWidth, 1.0f, 0.05f);
        }
        // At rest on the tray: one over the remap of its size.
        const Vector3 size = mesh->bounds().size();
        const float want = 1.0f / remap.Evaluate(std::max(size.x, size.y));
        EXPECT_NEAR(onTray->originalScale.x, want, 1e-5f);
        EXPECT_EQ(onTray->originalScale, Vector3(onTray->originalScale.x));
        if (c.meshScale == 1.0f) {
            wholeRest = want;
        } else if (c.meshScale < 1.0f) {
            EXPECT_GT(want, wholeRest) << "shrunk less";
        } else {
            EXPECT_LT(want, wholeRest) << "shrunk more";
        }
        foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
}

} // namespace
} // namespace Maroki
