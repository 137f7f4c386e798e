// The roll mat's tool in the built restaurant rolls with the game's own roll-tool curves: its
// straight roll reads the tool's copy of the built hub's group, the radius factor stays near 1 and
// the end-of-roll click is still at rest. A flat sheet lying on the roll mat station, rolled by a
// finger's drag through that shape, winds onto the cylinder those curves describe behind the
// fold and stays flat ahead of it, slides back toward its start as it completes, and lies flat
// where it was again once it has rolled back.
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;

// Checks the roll mat's cylinder roll from first touch to rollback by comparing mesh vertices with
// positions worked out from the shape's own planes, axis and radius. SetUp opens the restaurant
// and fetches the rolling tool; LaySheet then builds a single sheet and packs it into data, which
// the shape's start, touch and rollback calls all work on. SheetInRootSpace does the measuring
// before, during and after the roll, vertex by vertex. The sheet must be laid before the shape is
// driven, and the shape belongs to the restaurant's tool, so the roll test ends by resetting it.
class RollShapeSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    // An ASSERT leaves only the function it stands in, so the helpers are wrapped to make SetUp
    // stop too. A fatal failure here keeps the test body from running, so the tests can use roll
    // unchecked.
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        RestAt(StationType::RollMat);
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        roll = dynamic_cast<RollingTool*>(tools->ToolTypeToTool(ToolType::RollTool));
        ASSERT_TRUE(roll) << "the roll mat's tool";
    }

    // A sheet of side 1 lying on the roll mat station, under a roll root whose up faces the view.
    void LaySheet() {
        auto station = manager->GetStation(StationType::RollMat);
        ASSERT_TRUE(station);
        rootObject = engine::GameObject::Create("RollRoot");
        root = rootObject->transform();
        root->SetParent(station->transform(), false);
        // Turning -90 degrees about x sends local up (0, 1, 0) to world (0, 0, -1) and local z to
        // world up. The sheet therefore has no depth in world z, hence the 1 by 1 by 0 box below.
        root->SetPositionAndRotation(station->transform()->position(),
                                     engine::Quat::AngleAxis(-90.0f, engine::Vec3::right));
        kind = std::make_shared<RollLayerBlueprint>();
        auto mesh = engine::MakeRef<engine::Mesh>();
        std::vector<Vector3> vertices, normals;
        // Counting to 16 inclusive gives 17 x 17 = 289 vertices, from -0.5 to 0.5 in steps of
        // 1/16. No triangles are set, since the checks read only vertex positions.
        for (int z = 0; z <= 16; ++z)
            for (int x = 0; x <= 16; ++x) {
                vertices.push_back({-0.5f + x / 16.0f, 0.0f, -0.5f + z / 16.0f});
                normals.push_back(engine::Vec3::up);
            }
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        kind->origMesh = mesh;
        auto go = engine::GameObject::Create("Nori");
        go->transform()->SetParent(root, false);
        sheet = go->AddComponent<RollLayerObject>();
        sheet->layerFilter = go->AddComponent<engine::MeshFilter>();
        sheet->layerRenderer = go->AddComponent<engine::MeshRenderer>();
        sheet->Activate(kind, false);
        const engine::Bounds box(root->position(), {1.0f, 1.0f, 0.0f});
        data = RollingDataContainer(root, TransformState(*root), box, RollingUtils::GetRollerCorners(box, *root),
                                    {sheet->layerRenderer}, {sheet->layerFilter}, {sheet->GetMesh()},
                                    RollingUtils::MakePlane(root->up(), root->position()),
                                    RollingUtils::MakePlane(engine::Vec3::up, engine::Vec3::zero),
                                    {TransformState(Vector3(0.0f), engine::Quat::identity)}, {kind->GetMeshValues()});
    }

    // Vertices go through the world into the root's space, so a slide of the whole root does not
    // show here and has to be checked on the root's position.
    std::vector<Vector3> SheetInRootSpace() const {
        std::vector<Vector3> v;
        auto t = sheet->layerFilter->transform();
        for (const auto& p : sheet->GetMesh()->vertices())
            v.push_back(root->InverseTransformPoint(t->TransformPoint(p)));
        return v;
    }

    RollingTool* roll = nullptr;
    engine::Ref<engine::GameObject> rootObject;
    engine::Ref<engine::Transform> root;
    std::shared_ptr<RollLayerBlueprint> kind;
    engine::Ref<RollLayerObject> sheet;
    RollingDataContainer data;
    std::vector<RollIngredient> ingredients;
    std::vector<RollingPressurePoint> pressurePoints;
};

TEST_F(RollShapeSceneTest, TheRollMatsToolRollsWithTheBuiltCurves) {
    const curve_groups::RollTool& curves = roll->GetRollToolCurves();
    // Compares addresses: the shape must read the tool's own group, not an equal copy.
    EXPECT_EQ(roll->cylinderRollShape.curves(), &curves);
    ASSERT_FALSE(curves.cylinderRollRadiusModifier.keys().empty()) << "the built hub's roll-tool group";
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_GT(curves.cylinderRollRadiusModifier.Evaluate(t), 0.8f) << t;
        EXPECT_LT(curves.cylinderRollRadiusModifier.Evaluate(t), 1.2f) << t;
    }
    // At rest the click squashes nothing.
    EXPECT_NEAR(curves.rollClickFinnishedScaleCurve.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(curves.rollClickFinnishedRotationCurve.Evaluate(0.0f), 0.0f, 1e-6f);
}

TEST_F(RollShapeSceneTest, ASheetOnTheMatWindsOntoTheBuiltCylinderAndLiesFlatAgainAfterRollingBack) {
    ASSERT_NO_FATAL_FAILURE(LaySheet());
    CylinderRollShape& shape = roll->cylinderRollShape;
    const auto& modifier = roll->GetRollToolCurves().cylinderRollRadiusModifier;
    const Vector3 rootAtStart = root->position();
    const std::vector<Vector3> flat = SheetInRootSpace();
    ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
    float last = 0.0f;
    // The finger's z goes from 0.37 at step 1 to 0.45 - 0.96 = -0.51 at step 12, just past the
    // sheet's edge at -0.5, so the last step can complete the roll.
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f - 0.08f * i}));
        const float rate = shape.GetCompletionRate(data);
        EXPECT_GE(rate, last);
        last = rate;
        const float r = shape.rollingLocalRadius();
        const Vector3 axis = RollingUtils::Normalized(shape.rollingLocalAxis);
        // The side that counts as rolled is taken from a point known to be behind the fold, so the
        // check does not depend on which way the plane's normal faces.
        const bool behindPositive = shape.rollingLocalPlane.GetDistanceToPoint(shape.behindRollingPlane) > 0.0f;
        const auto now = SheetInRootSpace();
        int rolled = 0;
        for (size_t v = 0; v < flat.size(); ++v) {
            const float delta = shape.rollingLocalPlane.GetDistanceToPoint(flat[v]);
            if ((delta > 0.0f) != behindPositive) {
                ASSERT_NEAR(glm::distance(now[v], flat[v]), 0.0f, 1e-4f) << "ahead of the fold, still flat";
                continue;
            }
            ++rolled;
            const float k =
                modifier.Evaluate(std::min(std::fabs(shape.startLocalPlane.GetDistanceToPoint(flat[v])) / 2.0f, 1.0f));
            // Drops the flat vertex onto the rolling plane and lifts it by the radius, giving the
            // point of the cylinder's axis level with it. With normal (0, 0, 1), a vertex at z 0.2
            // and delta -0.1 gives z 0.3 and height r.
            const Vector3 axisPoint = flat[v] - delta * shape.rollingLocalPlane.normal + engine::Vec3::up * r;
            const Vector3 radial = now[v] - axisPoint;
            ASSERT_NEAR(glm::length(radial), r * k, 1e-4f) << "on the built cylinder, step " << i;
            // No component along the axis: winding must not shift a vertex sideways.
            ASSERT_NEAR(glm::dot(radial, axis), 0.0f, 1e-4f);
        }
        // Halfway, at z -0.03, the sheet must have vertices on both sides of the fold, or one of
        // the two branches above would have checked nothing.
        if (i == 6) {
            EXPECT_GT(rolled, 0);
            EXPECT_LT(rolled, int(flat.size()));
        }
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
    // Complete, the roll has slid back toward where it started, along the roll's travel.
    const Vector3 slide = root->InverseTransformVector(root->position() - rootAtStart);
    // The finger travelled towards negative z, so sliding back is positive z in the root's space.
    EXPECT_GT(slide.z, 0.05f);

    bool back = false;
    // At most 100 steps of 1/15 s, about 6.7 s, so a rollback that never finishes fails the assert
    // instead of hanging.
    for (int frame = 0; frame < 100 && !back; ++frame)
        back = shape.RollRollbackUpdate(data, ingredients, pressurePoints, 1.0f / 15.0f);
    ASSERT_TRUE(back);
    EXPECT_NEAR(glm::distance(root->position(), rootAtStart), 0.0f, 1e-4f);
    const auto after = SheetInRootSpace();
    for (size_t v = 0; v < flat.size(); ++v) ASSERT_NEAR(glm::distance(after[v], flat[v]), 0.0f, 1e-4f);
    shape.Reset(data, ingredients);
}

} // namespace
} // namespace Maroki
