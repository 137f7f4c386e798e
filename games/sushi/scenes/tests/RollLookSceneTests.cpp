// The finished roll's look on the built restaurant's roll mat, rolled by a child's finger from a
// sheet pulled out of the dispenser: put on a tray plate of its own, the log lies down.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/tools/RollingTool.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Maroki {
namespace {

using engine::Vector3;

const Vector3 kLookEdgeStart{0.0f, 0.0f, 0.78f};
const Vector3 kLookAcross{0.0f, 0.0f, -1.0f};

class RollLookSceneTest : public sushi_testing::RollMatStationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterRollMat(20)); }

    // A drag across the mat from its near edge, held until the roll clicks, then let go; the roll.
    Food* RollByFinger() {
        RollAcrossMat(kLookEdgeStart, kLookEdgeStart + kLookAcross * 1.6f, 15, 2);
        return tool->lastCompletedRoll();
    }
};

// A straight roll winds the whole sheet about once and a ninth round: a round log as long as the
// sheet is wide, as thick across as it is high (no part of the sheet left lying flat behind it),
// its thickness 0.9 of the sheet's depth round.
TEST_F(RollLookSceneTest, AStraightRollIsARoundLogAsLongAsTheSheetIsWide) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    const engine::Bounds sheet = area->rollBounds->bounds();
    const float width = sheet.size().x, depth = sheet.size().z;
    Food* roll = RollByFinger();
    ASSERT_TRUE(roll && roll->foodInstance && roll->foodInstance->displayMesh);
    const engine::Vector3 size = roll->foodInstance->GetCombinedLocalBounds().size();
    const float diameter = 0.9f * depth / 3.1415927f;
    EXPECT_NEAR(size.x, width, 0.05f) << "the log's length";
    EXPECT_NEAR(size.y, diameter, 0.25f * diameter) << "its height";
    EXPECT_NEAR(size.z, diameter, 0.25f * diameter) << "its depth: nothing lies flat behind the roll";
    EXPECT_LT(std::fabs(size.y - size.z), 0.15f * diameter) << "round";
}

// Put in the tray on a plate of its own, the log lies across the plate (tilted, turned at most 45
// degrees), not stood on end.
TEST_F(RollLookSceneTest, OnATrayPlateTheRollLiesDown) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    Food* roll = RollByFinger();
    ASSERT_TRUE(roll && roll->foodInstance);
    const std::shared_ptr<FoodInstance> instance = roll->foodInstance;
    const engine::Vector3 size = instance->GetCombinedLocalBounds().size();
    ASSERT_GT(size.x, size.y) << "the log's length is its x";
    ASSERT_TRUE(foods->MoveSceneFoodToTray(*roll, true, TrayPlateType::Normal));
    roll = nullptr;
    TrayFood* onTray = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            onTray = instance->trayFood.Lock().get();
            return onTray && onTray->trayPlate;
        },
        5.0))
        << "on a plate";
    EXPECT_EQ(onTray->trayPlate->plateType, TrayPlateType::Normal);
    const engine::Vector3 along = onTray->GetOriginalTrayRotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_LT(std::fabs(along.y), 0.7f) << "the log's length rises " << along.y << " of its length";
}

} // namespace
} // namespace Maroki
