// The straight roll told to the sheets' materials, by the roll mat's own cylinder shape on the built
// restaurant's mat: the fold, axis, circumference, radius and centre in each sheet renderer's space,
// four raised spots at most, the rolling keyword on while rolling and everything cleared after.
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingCylinderMaterialSubComponent.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;
using engine::Vector4;
using Values = RollingCylinderMaterialSubComponent;

class RollMaterialValuesSceneTest : public sushi_testing::RollMatRollTest {};

std::string Slot(int i, const char* what) { return "_RollingBuldge" + std::to_string(i) + what; }

TEST_F(RollMaterialValuesSceneTest, TheMatsSheetsTakeTheRollsValuesInTheirOwnSpaceAndLoseThemOnReset) {
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    RollingDataContainer data = MatData();
    CylinderRollShape& shape = tool->cylinderRollShape;
    Values& values = shape.materialSubComponent;
    const Vector3 start{0.0f, 0.0f, 0.75f};
    ASSERT_TRUE(shape.RollStart(data, noIngredients, noPressure, start));
    ASSERT_TRUE(shape.RollTouchUpdate(data, noIngredients, noPressure, {0.0f, 0.0f, 0.35f}));
    values.InitMaterials(data, shape.rollingLocalPos, shape.rollingLocalAxis, shape.rollingLocalDirection,
                         shape.startRollLocalPos, shape.rollingLocalCircumference, shape.rollingLocalRadius());
    // Five raised spots: four slots take the first four, in their order.
    std::vector<RollingBuldge> spots;
    for (int i = 0; i < 5; ++i) spots.emplace_back(Vector3(0.1f * i, 0.0f, 0.2f), 0.02f * (i + 1), 0.3f, 2.0f);
    values.RollMaterials(data, &spots, shape.rollingLocalPos, shape.rollingLocalAxis, shape.rollingLocalDirection,
                         shape.centerLocalPos);
    ASSERT_FALSE(data.meshRenderers.empty());
    for (const auto& renderer : data.meshRenderers) {
        SCOPED_TRACE(renderer->gameObject()->name());
        const auto material = renderer->sharedMaterial();
        ASSERT_TRUE(material);
        const engine::Transform& own = *renderer->transform();
        EXPECT_TRUE(material->IsKeywordEnabled(Values::ROLLING_ON_KEYWORD));
        // The roll's sizes as lengths in the renderer's space (the root's up carried into it).
        const float upScale = glm::length(own.InverseTransformVector(root->TransformVector({0.0f, 1.0f, 0.0f})));
        EXPECT_NEAR(material->GetFloat("_RollingCircumference"), shape.rollingLocalCircumference * upScale, 1e-4f);
        EXPECT_NEAR(material->GetFloat("_RollingRadius"), shape.rollingLocalRadius() * upScale, 1e-4f);
        EXPECT_NEAR(material->GetFloat("_DistanceDivider"), 2.0f * upScale, 1e-4f);
        // The fold's plane holds the roll position, seen from the renderer; the start plane the start.
        const auto onPlane = [&](const char* name, const Vector3& local) {
            const Vector4 plane = material->GetVector(name);
            const Vector3 p = own.InverseTransformPoint(root->TransformPoint(local));
            return glm::dot(-Vector3(plane), p) + plane.w;
        };
        EXPECT_NEAR(onPlane("_RollingPlane", shape.rollingLocalPos), 0.0f, 1e-4f);
        EXPECT_NEAR(onPlane("_StartPlane", shape.startRollLocalPos), 0.0f, 1e-4f);
        EXPECT_GT(std::fabs(onPlane("_RollingPlane", shape.startRollLocalPos)), 0.3f) << "a plane of its own";
        const Vector3 axis = Vector3(material->GetVector("_RollingAxis"));
        const Vector3 expectedAxis = own.InverseTransformDirection(root->TransformDirection(shape.rollingLocalAxis));
        EXPECT_NEAR(glm::distance(axis, expectedAxis), 0.0f, 1e-4f);
        const Vector3 centre = Vector3(material->GetVector("_CenterPos"));
        EXPECT_NEAR(glm::distance(centre, own.InverseTransformPoint(root->TransformPoint(shape.centerLocalPos))), 0.0f,
                    1e-4f);
        for (int i = 0; i < Values::BULDGE_SLOTS; ++i) {
            SCOPED_TRACE(i);
            const Vector3 at = own.InverseTransformPoint(root->TransformPoint(spots[i].projectedPos));
            EXPECT_NEAR(glm::distance(Vector3(material->GetVector(Slot(i, "_pos"))), at), 0.0f, 1e-4f);
            EXPECT_NEAR(material->GetVector(Slot(i, "_info")).x, spots[i].height * upScale, 1e-5f);
        }
        // The mat's sheets are bent on the processor: their shader has no rolling plane.
        EXPECT_FALSE(values.CanBeRolledWithMaterials(*renderer));
    }
    // No spots: every slot cleared to a flat spot.
    values.RollMaterials(data, nullptr, shape.rollingLocalPos, shape.rollingLocalAxis, shape.rollingLocalDirection,
                         shape.centerLocalPos);
    for (const auto& renderer : data.meshRenderers)
        for (int i = 0; i < Values::BULDGE_SLOTS; ++i) {
            const Vector4 info = renderer->sharedMaterial()->GetVector(Slot(i, "_info"));
            EXPECT_EQ(Vector3(info), Values::BULDGE_INFO_RESET);
        }
    values.ResetMaterials(&data);
    values.ResetMaterials(nullptr); // no data: nothing
    for (const auto& renderer : data.meshRenderers) {
        const auto material = renderer->sharedMaterial();
        EXPECT_FALSE(material->IsKeywordEnabled(Values::ROLLING_ON_KEYWORD));
        EXPECT_EQ(material->GetVector("_RollingPlane"), Vector4(0.0f));
        EXPECT_EQ(material->GetVector(Slot(0, "_pos")), Vector4(0.0f));
        EXPECT_EQ(Vector3(material->GetVector(Slot(3, "_info"))), Values::BULDGE_INFO_RESET);
    }
    shape.Reset(data, noIngredients);
}

} // namespace
} // namespace Maroki
