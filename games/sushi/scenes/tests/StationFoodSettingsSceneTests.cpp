// The stations' food settings in the real restaurant: what each station is built with, the grab
// reach a station puts in force only while it is started (and a finger held to it), a food taken
// off the tray by a finger that closes the tray only where the station says so (and is refused
// where foods may not be taken), the pan's steam and bubbles as the hot plate has them, and where
// along the row the view stands.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationDragging.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Maroki {
namespace {

class StationFoodSettingsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray && foods->mainCamera && foods->draggers);
        tray = foods->tray;
        camera = foods->mainCamera.get();
    }
    // A new food on the tray, the tray open at once.
    std::shared_ptr<FoodInstance> FoodOnTheOpenTray() {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        EXPECT_TRUE(tray->AddFood(instance, TrayPlateType::Temporal, false));
        tray->Open(false, false);
        Frames(2);
        return instance;
    }

    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(StationFoodSettingsTest, EveryStationIsBuiltWithItsFoodSettings) {
    struct Case {
        StationType type;
        bool spawn, closesTray, movesBetween, changesStation, smallGrab, depthFake, cools, bubbles;
    } cases[] = {
        // clang-format off
        // type                           spawn  closes moves  change grab   depth  cools  bubbles
        {StationType::Door,               false, false, false, false, false, false, true,  false},
        {StationType::Serving,            true,  false, true,  true,  false, false, true,  false},
        {StationType::Fridge,             true,  false, true,  true,  false, false, true,  false},
        {StationType::FoodPreparation,    true,  false, true,  true,  false, false, true,  false},
        {StationType::PlatePresentation,  true,  false, true,  true,  true,  false, true,  false},
        {StationType::Cutting,            true,  true,  false, false, true,  true,  true,  false},
        {StationType::HotPlate,           true,  true,  false, false, false, false, false, true},
        {StationType::RollMat,            true,  true,  false, false, false, true,  true,  false},
        {StationType::RiceShaping,        true,  true,  false, false, true,  true,  true,  false},
        {StationType::FoodShaping,        true,  true,  false, false, false, false, true,  false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        const Station* s = manager->GetStation(c.type);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->foodCanBeSpawned, c.spawn);
        EXPECT_EQ(s->spawningFoodFromTrayClosesTray, c.closesTray);
        EXPECT_EQ(s->moveFoodBetweenStations, c.movesBetween);
        EXPECT_EQ(s->foodCanChangeStation, c.changesStation);
        EXPECT_EQ(s->applyInteractionSettings, c.smallGrab);
        EXPECT_FLOAT_EQ(s->grabFoodRadius, 0.2f);
        EXPECT_EQ(s->depthFakePhysicsEnabled, c.depthFake);
        EXPECT_EQ(s->enableeHeatDissipation, c.cools);
        EXPECT_TRUE(s->enableHeatSteam);
        EXPECT_EQ(s->enableHeatBubles, c.bubbles);
        EXPECT_FALSE(s->isInterestedInCollisionsWithNonFoods);
        EXPECT_EQ(s->openTrayOffset, engine::Vector3(0.0f));
        EXPECT_EQ(s->openTrayRotation, engine::Vector3(0.0f));
        EXPECT_EQ(s->GetFoodDraggerTemplate() != nullptr, c.spawn) << "a dragger wherever foods come";
        // Only the pan's oil hears a condiment's drops, and rays pass through it.
        if (c.type == StationType::HotPlate) {
            ASSERT_EQ(s->particleColliders.size(), 1u);
            ASSERT_TRUE(s->particleColliders[0]);
            EXPECT_TRUE(s->particleColliders[0]->isTrigger());
            EXPECT_EQ(s->particleColliders[0]->gameObject()->layer(), 2);
        } else {
            EXPECT_TRUE(s->particleColliders.empty());
        }
    }
    EXPECT_TRUE(manager->stationGroups[0]->moveFoodToTemporalTrayPlates) << "the row";
    EXPECT_FALSE(manager->stationGroups[1]->moveFoodToTemporalTrayPlates) << "the sub-stations";
}

TEST_F(StationFoodSettingsTest, AStationsGrabReachIsInForceOnlyWhileItIsStarted) {
    const float wide = FoodManager::defaultGrabbingRadius;
    ASSERT_GT(wide, 0.45f) << "the scene's default reach is wider than the cutting board's";
    RestAt(StationType::FoodPreparation);
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, wide) << "the bench keeps the default";
    // On the way to the plating table no station is started, and no station's reach holds.
    ASSERT_TRUE(manager->Select(StationType::PlatePresentation, true));
    Frames(1);
    ASSERT_FALSE(manager->station()->stationStarted());
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, wide);
    ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, 0.2f) << "arrived";
    ASSERT_TRUE(manager->Select(StationType::Fridge, true));
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, wide) << "left again";

    // At the cutting board a finger grabs a food only within 0.2 of its edge.
    RestAt(StationType::Cutting);
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, 0.2f);
    auto instance = FoodOnTheOpenTray();
    auto food = foods->PassTrayFoodToScene(*instance->trayFood.Lock(), false, true, false, true);
    ASSERT_TRUE(food && food->body);
    const engine::Vector3 above = manager->station()->transform()->position() +
                                  engine::Vector3(0.0f, kFoodSubStationTableTop + 0.4f, kFoodPlaneZ);
    food->transform()->SetPosition(above);
    food->body->SetPosition({above.x, above.y});
    Frames(90);
    const float edge = instance->blueprint->radius;
    struct Case {
        const char* what;
        float beyondEdge;
        bool grabs;
    } cases[] = {
        {"0.35 beyond its edge: out of reach here (the default would reach it)", 0.35f, false},
        {"0.1 beyond its edge: grabbed", 0.1f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.beyondEdge, wide);
        const engine::Vector3 p = food->transform()->position();
        // Beside it along the table (the screen's x), on the food's plane.
        const engine::Vector2 at = ScreenOf(*camera, p + engine::Vector3(edge + c.beyondEdge, 0.0f, 0.0f));
        FingerDown(at);
        EXPECT_EQ(food->dragger != nullptr, c.grabs);
        FingerUp(at, 30);
    }
}

TEST_F(StationFoodSettingsTest, AFoodAFingerTakesOffTheTrayClosesItOnlyWhereTheStationSaysSo) {
    struct Case {
        StationType at;
        bool made;      // the food comes onto the station's table
        bool stillOpen; // the tray afterwards
    } cases[] = {
        {StationType::FoodPreparation, true, true}, {StationType::Cutting, true, false},
        {StationType::Fridge, true, true},          {StationType::HotPlate, true, false},
        {StationType::Door, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.at));
        RestAt(c.at);
        foods->MoveFoodToTray();
        Frames(2);
        const size_t onTables = foods->sceneFoods.size();
        auto instance = FoodOnTheOpenTray();
        ASSERT_TRUE(tray->isOpen);
        auto onTray = instance->trayFood.Lock();
        ASSERT_TRUE(onTray);
        const engine::Vector2 at = ScreenOf(*camera, onTray->transform()->position());
        FingerDown(at);
        FingerSlide(at, at + engine::Vector2(0.0f, 120.0f), 6, 1);
        FingerUp(at + engine::Vector2(0.0f, 120.0f), 20);
        EXPECT_EQ(foods->sceneFoods.size(), onTables + (c.made ? 1u : 0u));
        EXPECT_EQ(instance->trayFood.Lock() != nullptr, !c.made) << "on the tray still";
        EXPECT_EQ(tray->isOpen, c.stillOpen);
    }
}

TEST_F(StationFoodSettingsTest, ThePanSteamsAndBubblesOnlyAsTheHotPlateHasIt) {
    auto* pan = sushi_testing::FindMaster<FryingPan>();
    auto effects = game->particleEffectsManager.Lock();
    ASSERT_TRUE(pan && effects);
    auto* bubbles = effects->GetParticleFx(EffectType::FoodHeatOilBubbles);
    auto* steam = effects->GetParticleFx(EffectType::FoodHeat);
    ASSERT_TRUE(bubbles && steam);
    const auto live = [](ParticleFx& fx) {
        int n = 0;
        for (const auto& ps : fx.Pool()) n += ps->particleCount();
        return n;
    };
    Station* hotPlate = manager->GetStation(StationType::HotPlate);
    ASSERT_TRUE(hotPlate);
    struct Case {
        bool steams, bubbles;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("steam ") + (c.steams ? "on" : "off") + ", bubbles " + (c.bubbles ? "on" : "off"));
        hotPlate->enableHeatSteam = c.steams;
        hotPlate->enableHeatBubles = c.bubbles;
        RestAt(StationType::Fridge);
        Frames(90); // the last case's effects have gone
        RestAt(StationType::HotPlate);
        ASSERT_TRUE(pan->isOn());
        auto instance = FoodOnTheOpenTray();
        auto food = foods->PassTrayFoodToScene(*instance->trayFood.Lock(), false, true, false, true);
        ASSERT_TRUE(food && food->body);
        const engine::Bounds floor = pan->floor->bounds();
        const engine::Vector3 drop{floor.center.x, floor.max().y + 1.0f, food->transform()->position().z};
        food->transform()->SetPosition(drop);
        food->body->SetPosition({drop.x, drop.y});
        food->body->SetVelocity({0.0f, -3.0f});
        int mostBubbles = 0, mostSteam = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            mostBubbles = std::max(mostBubbles, live(*bubbles));
            mostSteam = std::max(mostSteam, live(*steam));
        }
        EXPECT_GT(instance->friedFactor, 0.0f) << "it fries either way";
        EXPECT_EQ(mostBubbles > 0, c.bubbles);
        EXPECT_EQ(mostSteam > 0, c.steams);
        foods->DestroyFoodInstance(instance, true);
    }
}

TEST_F(StationFoodSettingsTest, TheViewsPlaceAlongTheRowRunsFromTheFirstStationToTheLast) {
    StationDragging* dragging = manager->stationDragging.get();
    ASSERT_TRUE(dragging);
    // The row from the door (x 0) to the plating table, four spacings along -x; the pivot's reach
    // runs half a unit past either end.
    const float row = 4.0f * Scenes::kStationSpacing;
    struct Case {
        StationType at;
        float alongStations; // of the station's own and the camera's place
        float alongReach;    // of the pivot within the reach
    } cases[] = {
        {StationType::Door, 0.0f, 0.5f / (row + 1.0f)},
        {StationType::Fridge, 0.5f, 0.5f},
        {StationType::PlatePresentation, 1.0f, 1.0f - 0.5f / (row + 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.at));
        RestAt(c.at);
        Frames(120); // the pivot settles on the station
        EXPECT_NEAR(dragging->GetStationRelativePosition(), c.alongStations, 1e-3f);
        EXPECT_NEAR(dragging->GetCameraRelativePosition(), c.alongStations, 1e-3f);
        EXPECT_NEAR(dragging->GetRelativePosition(), c.alongReach, 1e-3f);
    }
}

} // namespace
} // namespace Maroki
