// Two small rules of the way in and out: a second exit controller that wakes while one lives
// neither replaces it nor, when it goes, clears it; and a station given two fade colours takes
// the first, both in the hub and in the station manager the scene copies the colours into; and
// the screen's border for a food held at its edge is below 5 % and above 95 % of its width, never at them.
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/stations/StationHubs.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class ExitControllerRuleTest : public engine::testing::EngineFixture {};

TEST_F(ExitControllerRuleTest, ASecondControllerNeitherReplacesNorClearsTheLiveOne) {
    auto first = engine::GameObject::Create("controller")->AddComponent<GameController>();
    ASSERT_EQ(GameController::Instance(), first.get());
    auto secondGo = engine::GameObject::Create("controller again");
    auto second = secondGo->AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), first.get()) << "the live one stays";
    engine::Object::DestroyImmediate(secondGo);
    Frames(1);
    EXPECT_EQ(GameController::Instance(), first.get()) << "the second one going does not clear the first";
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(GameController::Instance(), nullptr);
}

TEST_F(ExitControllerRuleTest, AStationGivenTwoColoursFadesInTheFirst) {
    const auto hub = ReadTransitionsHubText(
        R"({"defaultColor": [0.1, 0.1, 0.1, 1],
            "stationColors": [{"station": "HotPlate", "color": [1, 0, 0, 1]},
                              {"station": "HotPlate", "color": [0, 0, 1, 1]}]})",
        "two colours");
    const engine::Color red(1, 0, 0, 1), fallback(0.1f, 0.1f, 0.1f, 1);
    struct Case {
        StationType station;
        engine::Color expected;
    } cases[] = {{StationType::HotPlate, red}, {StationType::Cutting, fallback}};
    auto manager = engine::GameObject::Create("stations")->AddComponent<StationManager>();
    manager->stationColors = hub->stationColors;
    manager->transitionColor = hub->defaultColor;
    for (const auto& c : cases) {
        EXPECT_EQ(hub->GetStationColor(c.station), c.expected) << static_cast<int>(c.station);
        EXPECT_EQ(manager->GetStationColor(c.station), c.expected) << static_cast<int>(c.station);
    }
}

TEST(StationBorderRuleTest, OnlyTheOuterTwentiethsOfTheScreenAreItsBorder) {
    struct Case {
        float width, x;
        bool border;
    } cases[] = {{1000, 49.9f, true},  {1000, 50, false},   {1000, 500, false},   {1000, 950, false},
                 {1000, 950.1f, true}, {1280, 64, false},   {1280, 1216, false},  {1280, 0, true},
                 {1280, 1280, true},   {1280, 63.9f, true}, {1280, 1216.1f, true}};
    for (const auto& c : cases)
        EXPECT_EQ(StationManager::IsScreenPositionOverBorder(engine::Vector3(c.x, 100, 0), c.width), c.border)
            << c.x << " of " << c.width;
}

} // namespace
} // namespace Maroki
