// The stations' own materials in the built restaurant: the bench's five station buttons share one
// shine material and the fridge another, both running their "_CustomTime" while the bench is
// current; the hot plate's and the roll mat's tables are pushed toward the view (the roll mat's
// drawn at queue 1997, just before the foods). Coming to the bench from the fridge with the tray
// open closes the tray 0.15 s later.
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Maroki {
namespace {

class StationMaterialsSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
    static bool Pushed(const engine::Material& m) {
        const auto& k = m.shaderKeywords();
        return std::find(k.begin(), k.end(), "PUSH_Z") != k.end() &&
               std::find(k.begin(), k.end(), "PUSH_Z_OFF") == k.end() && m.GetFloat("_PushZ") == -0.1f;
    }
};

TEST_F(StationMaterialsSceneTest, TheBenchsShineAndTheHotPlatesAndRollMatsTablesHaveTheirMaterials) {
    auto* bench = dynamic_cast<FoodPreparationStation*>(manager->GetStation(StationType::FoodPreparation));
    auto* hotPlate = dynamic_cast<FryingStation*>(manager->GetStation(StationType::HotPlate));
    auto* rollMat = dynamic_cast<RollingStation*>(manager->GetStation(StationType::RollMat));
    ASSERT_TRUE(bench && hotPlate && rollMat);
    ASSERT_TRUE(bench->toolMaterial && bench->fridgeWheelMaterial);
    EXPECT_NE(bench->toolMaterial, bench->fridgeWheelMaterial);
    int sharing = 0;
    for (const auto& r : bench->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if (r->sharedMaterial() == bench->toolMaterial) ++sharing;
    EXPECT_GE(sharing, 5) << "the five station buttons share it";

    RestAt(StationType::FoodPreparation);
    const float shine = bench->toolMaterial->GetFloat("_CustomTime");
    EXPECT_GT(shine, 0.0f) << "it runs while the bench is current";
    EXPECT_LT(shine, 4.0f);
    EXPECT_FLOAT_EQ(bench->fridgeWheelMaterial->GetFloat("_CustomTime"), shine);

    ASSERT_TRUE(hotPlate->tableRenderer);
    EXPECT_TRUE(Pushed(*hotPlate->tableRenderer->material()));
    ASSERT_FALSE(rollMat->tableRenderers.empty());
    for (const auto& r : rollMat->tableRenderers) {
        EXPECT_TRUE(Pushed(*r->material()));
        EXPECT_EQ(r->material()->renderQueue(), 1997);
    }
}

TEST_F(StationMaterialsSceneTest, FromTheFridgeWithTheTrayOpenTheBenchClosesItFifteenHundredthsOfASecondLater) {
    auto tray = engine::Object::FindObjectOfType<TrayManager>();
    ASSERT_TRUE(tray);
    RestAt(StationType::Fridge);
    tray->Open(false, false);
    Frames(2);
    ASSERT_TRUE(tray->isOpen);
    ASSERT_TRUE(manager->Select(StationType::FoodPreparation, true));
    // Frames of 1/60 s: still open before 0.15 s, closed by 0.15 s and one frame.
    float elapsed = 0.0f;
    while (tray->isOpen && elapsed < 1.0f) {
        Frames(1);
        elapsed += 1.0f / 60.0f;
    }
    EXPECT_FALSE(tray->isOpen);
    EXPECT_GE(elapsed, FoodPreparationStation::kTrayCloseDelay - 1e-4f);
    EXPECT_LE(elapsed, FoodPreparationStation::kTrayCloseDelay + 1.0f / 60.0f + 1e-4f);
}

} // namespace
} // namespace Maroki
