// The straight roll on real scene objects: a roll root turned so that the mat faces the camera, two
// sheets (a bottom one and one lying on it) with real mesh filters and meshes prepared by their
// kind, and a food lying on them. A finger's drag is played as a list of roll positions. What is
// checked is the geometry itself: points on the unrolled side stay where they were, points on the
// rolled side lie on the cylinder of the roll's radius (less their height above the mat), wound by
// the distance they lie past the fold, without sliding along the axis; the completion rate climbs
// to 1; rolling back lays the sheets flat again; a baked roll keeps the sheets and the food where
// they are in the world; and bad positions and sheets are refused without harm.
#include "games/sushi/food/Food.h"
#include "games/sushi/tools/rolling/CylinderRollShape.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;

constexpr float kTol = 1e-4f;

// A flat square sheet of side 1 in its x-z plane, normals up, as a grid of cells.
engine::Ref<engine::Mesh> FlatSheet(int cells) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            vertices.push_back({-0.5f + float(x) / cells, 0.0f, -0.5f + float(z) / cells});
            normals.push_back(engine::Vec3::up);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int i = z * (cells + 1) + x;
            triangles.insert(triangles.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles);
    return mesh;
}

class CylinderRollTest : public engine::testing::EngineFixture {
protected:
    // The roll root's pose: somewhere off the origin, its up toward the camera (world -z).
    const Vector3 kRootPosition{0.4f, -0.3f, 2.0f};
    const engine::Quaternion kRootRotation = engine::Quat::AngleAxis(-90.0f, engine::Vec3::right);
    static constexpr float kUpperLayerHeight = 0.01f;

    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        rootObject = engine::GameObject::Create("RollRoot");
        root = rootObject->transform();
        root->SetPositionAndRotation(kRootPosition, kRootRotation);
        // The mat's box: the sheet's square, flat in world z.
        const engine::Bounds rollBounds(kRootPosition, {1.0f, 1.0f, 0.0f});

        noriKind = std::make_shared<RollLayerBlueprint>();
        noriKind->origMesh = FlatSheet(20);
        riceKind = std::make_shared<RollLayerBlueprint>();
        riceKind->origMesh = FlatSheet(10);
        AddLayer(noriKind, 0.0f);
        AddLayer(riceKind, kUpperLayerHeight);

        std::vector<engine::Ref<engine::MeshRenderer>> renderers;
        std::vector<engine::Ref<engine::MeshFilter>> filters;
        std::vector<engine::Ref<engine::Mesh>> meshes;
        std::vector<TransformState> restPoses;
        std::vector<MeshValues> values;
        for (auto& layer : layers) {
            renderers.push_back(layer->layerRenderer);
            filters.push_back(layer->layerFilter);
            meshes.push_back(layer->GetMesh());
            auto t = layer->layerFilter->transform();
            restPoses.emplace_back(t->localPosition(), t->localRotation());
            values.push_back(layer->rollLayerBlueprint->GetMeshValues());
        }
        data = RollingDataContainer(root, TransformState(*root), rollBounds,
                                    RollingUtils::GetRollerCorners(rollBounds, *root), renderers, filters, meshes,
                                    RollingUtils::MakePlane(root->up(), root->position()),
                                    RollingUtils::MakePlane(engine::Vec3::up, engine::Vec3::zero), restPoses, values);

        auto foodObject = engine::GameObject::Create("Cucumber");
        foodObject->transform()->SetParent(root, false);
        foodObject->transform()->SetLocalPosition({0.1f, 0.02f, 0.3f});
        food = foodObject->AddComponent<Food>();
        ingredients.emplace_back(food);
    }

    void AddLayer(const std::shared_ptr<RollLayerBlueprint>& kind, float height) {
        auto go = engine::GameObject::Create("Layer");
        go->transform()->SetParent(root, false);
        auto layer = go->AddComponent<RollLayerObject>();
        layer->layerFilter = go->AddComponent<engine::MeshFilter>();
        layer->layerRenderer = go->AddComponent<engine::MeshRenderer>();
        layer->Activate(kind, false);
        go->transform()->SetLocalPosition({0.0f, height, 0.0f});
        layers.push_back(layer);
        heights.push_back(height);
    }

    // Every sheet vertex in roll-root space, as the sheets are now.
    std::vector<std::vector<Vector3>> RootSpaceVertices() const {
        std::vector<std::vector<Vector3>> all;
        for (auto& layer : layers) {
            auto t = layer->layerFilter->transform();
            std::vector<Vector3> v;
            for (const auto& p : layer->GetMesh()->vertices())
                v.push_back(root->InverseTransformPoint(t->TransformPoint(p)));
            all.push_back(v);
        }
        return all;
    }
    std::vector<std::vector<Vector3>> WorldVertices() const {
        std::vector<std::vector<Vector3>> all;
        for (auto& layer : layers) {
            auto t = layer->layerFilter->transform();
            std::vector<Vector3> v;
            for (const auto& p : layer->GetMesh()->vertices()) v.push_back(t->TransformPoint(p));
            all.push_back(v);
        }
        return all;
    }
    std::vector<std::vector<Vector3>> WorldNormals() const {
        std::vector<std::vector<Vector3>> all;
        for (auto& layer : layers) {
            auto t = layer->layerFilter->transform();
            std::vector<Vector3> v;
            for (const auto& n : layer->GetMesh()->normals()) v.push_back(t->TransformDirection(n));
            all.push_back(v);
        }
        return all;
    }
    // The flat sheets in roll-root space.
    std::vector<std::vector<Vector3>> FlatVertices() const {
        std::vector<std::vector<Vector3>> all;
        for (size_t i = 0; i < layers.size(); ++i) {
            std::vector<Vector3> v;
            for (const auto& p : layers[i]->rollLayerBlueprint->origMesh->vertices())
                v.push_back(p + Vector3(0.0f, heights[i], 0.0f));
            all.push_back(v);
        }
        return all;
    }

    // Checks the sheets against the roll's state: which side of the fold, and on the rolled side
    // the cylinder, the winding and the axial position. Returns how many points were rolled.
    int ExpectSheetsFollowTheFold(const CylinderRollShape& shape, const char* when) {
        const float c = shape.rollingLocalCircumference;
        const float r = shape.rollingLocalRadius();
        const Vector3 axisDir = RollingUtils::Normalized(shape.rollingLocalAxis);
        const Vector3 foldNormal = shape.rollingLocalPlane.normal;
        const bool behindPositive = shape.rollingLocalPlane.GetDistanceToPoint(shape.behindRollingPlane) > 0.0f;
        const auto now = RootSpaceVertices();
        const auto flat = FlatVertices();
        int rolled = 0;
        for (size_t li = 0; li < flat.size(); ++li)
            for (size_t vi = 0; vi < flat[li].size(); ++vi) {
                const Vector3 p = flat[li][vi], q = now[li][vi];
                const float delta = shape.rollingLocalPlane.GetDistanceToPoint(p);
                if ((delta > 0.0f) != behindPositive) {
                    EXPECT_NEAR(glm::distance(p, q), 0.0f, kTol) << when << ": an unrolled point moved";
                    continue;
                }
                ++rolled;
                // The point's own spot of the fold line, the cylinder's axis r above it.
                const Vector3 foldPoint = p - delta * foldNormal - engine::Vec3::up * heights[li];
                const Vector3 axisPoint = foldPoint + engine::Vec3::up * r;
                const Vector3 radial = q - axisPoint;
                EXPECT_NEAR(glm::dot(radial, axisDir), 0.0f, kTol) << when << ": slid along the axis";
                EXPECT_NEAR(glm::length(radial), r - heights[li], kTol) << when << ": off the cylinder";
                // Wound by its distance past the fold: an arc of that length on the circumference.
                const float turn = 6.2831855f * std::fabs(delta) / c;
                if (glm::length(radial) > 1e-3f) {
                    const Vector3 dir = radial / glm::length(radial);
                    EXPECT_NEAR(glm::dot(dir, engine::Vec3::down), std::cos(turn), 2e-3f) << when;
                    // The first half turn goes back over the rolled part, away from the fold's travel.
                    EXPECT_NEAR(glm::dot(dir, -foldNormal), std::sin(turn), 2e-3f) << when;
                }
            }
        return rolled;
    }

    bool Finite() const {
        for (const auto& layer : RootSpaceVertices())
            for (const auto& v : layer)
                if (!RollingUtils::IsFinite(v)) return false;
        return true;
    }

    engine::Ref<engine::GameObject> rootObject;
    engine::Ref<engine::Transform> root;
    std::shared_ptr<RollLayerBlueprint> noriKind, riceKind;
    std::vector<engine::Ref<RollLayerObject>> layers;
    std::vector<float> heights;
    RollingDataContainer data;
    engine::Ref<Food> food;
    std::vector<RollIngredient> ingredients;
    std::vector<RollingPressurePoint> pressurePoints;
};

struct DragCase {
    const char* name;
    Vector3 start;
    Vector3 end;
    float completeDistance;
};

const DragCase kDrags[] = {
    {"toward the far side", {0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, -0.9f}, 1.0f},
    {"from the right side", {0.45f, 0.0f, 0.0f}, {-0.9f, 0.0f, 0.0f}, 1.0f},
    {"across the diagonal", {0.35f, 0.0f, 0.35f}, {-0.7f, 0.0f, -0.7f}, 1.4142135f},
};

TEST_F(CylinderRollTest, ADragWindsTheSheetsOntoTheCylinderBehindTheFoldAndCompletesMonotonically) {
    for (const auto& drag : kDrags) {
        SCOPED_TRACE(drag.name);
        CylinderRollShape shape;
        ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, drag.start));
        EXPECT_NEAR(shape.CalculateRollingCompleteDistance(), drag.completeDistance, 1e-4f);
        EXPECT_NEAR(shape.rollingLocalRadius(), 0.9f / 6.2831855f, 1e-6f);
        float last = shape.GetCompletionRate(data);
        int lastRolled = 0;
        constexpr int kSteps = 24;
        for (int i = 1; i <= kSteps; ++i) {
            const Vector3 at = glm::mix(drag.start, drag.end, float(i) / kSteps);
            ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, at));
            const float rate = shape.GetCompletionRate(data);
            EXPECT_GE(rate, last) << "step " << i;
            last = rate;
            const int rolled = ExpectSheetsFollowTheFold(shape, drag.name);
            EXPECT_GE(rolled, lastRolled) << "step " << i;
            lastRolled = rolled;
            // A third of the way through the drag, a part of the sheets is rolled and a part still flat.
            if (i == kSteps / 3) {
                EXPECT_GT(rolled, 0);
                EXPECT_LT(rate, 1.0f);
                EXPECT_GT(rate, 0.0f);
            }
        }
        EXPECT_FLOAT_EQ(last, 1.0f);
        // The whole of both sheets is on the roll at the end.
        EXPECT_EQ(lastRolled, int(FlatVertices()[0].size() + FlatVertices()[1].size()));
        shape.Reset(data, ingredients);
    }
}

TEST_F(CylinderRollTest, AReleasedRollRollsOnToCompletionOrBackToFlatSheets) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "completing" : "rolling back");
        CylinderRollShape shape;
        const Vector3 start{0.0f, 0.0f, 0.45f};
        ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, start));
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.0f}));
        const float released = shape.GetCompletionRate(data);
        ASSERT_GT(released, 0.3f);
        ASSERT_LT(released, 0.7f);
        bool done = false;
        float last = released;
        int frames = 0;
        for (; frames < 200 && !done; ++frames) {
            done = complete ? shape.RollCompletingUpdate(data, ingredients, pressurePoints, 1.0f / 15.0f)
                            : shape.RollRollbackUpdate(data, ingredients, pressurePoints, 1.0f / 15.0f);
            const float rate = shape.GetCompletionRate(data);
            if (complete) EXPECT_GE(rate, last);
            else EXPECT_LE(rate, last);
            last = rate;
            ExpectSheetsFollowTheFold(shape, complete ? "completing" : "rolling back");
        }
        ASSERT_TRUE(done);
        if (complete) {
            EXPECT_FLOAT_EQ(last, 1.0f);
            // At one roll unit per second from about half way: well under a second of frames.
            EXPECT_LE(frames, 12);
        } else {
            EXPECT_FLOAT_EQ(last, 0.0f);
            const auto now = RootSpaceVertices();
            const auto flat = FlatVertices();
            for (size_t li = 0; li < flat.size(); ++li)
                for (size_t vi = 0; vi < flat[li].size(); ++vi)
                    ASSERT_NEAR(glm::distance(now[li][vi], flat[li][vi]), 0.0f, kTol) << "not flat again";
        }
        shape.Reset(data, ingredients);
        EXPECT_EQ(shape.rollingLocalPos, Vector3(0.0f));
        EXPECT_EQ(shape.startLocalPlane.normal, Vector3(0.0f));
        // The last roll's direction and centre are kept for whoever reads them after.
        EXPECT_NE(shape.rollingLocalTargetDirection, Vector3(0.0f));
        EXPECT_NE(shape.centerLocalPos, Vector3(0.0f));
    }
}

TEST_F(CylinderRollTest, TheFoodWindsWithTheSheetAndComesBackOnReset) {
    CylinderRollShape shape;
    const TransformState before(food->transform()->localPosition(), food->transform()->localRotation(),
                                food->transform()->localScale());
    ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
    // The fold has not reached the food: it has not moved.
    ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.4f}));
    EXPECT_NEAR(glm::distance(food->transform()->localPosition(), before.position), 0.0f, kTol);
    // Past it: on the circle of the roll's radius less its height above the mat.
    ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.1f}));
    const Vector3 at = food->transform()->localPosition();
    const Vector3 axisPoint{before.position.x, shape.rollingLocalRadius(), 0.1f};
    EXPECT_NEAR(glm::distance(at, axisPoint), shape.rollingLocalRadius() - before.position.y, kTol);
    EXPECT_NEAR(at.x, before.position.x, kTol);
    shape.Reset(data, ingredients);
    EXPECT_NEAR(glm::distance(food->transform()->localPosition(), before.position), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Quat::Angle(food->transform()->localRotation(), before.rotation), 0.0f, 1e-3f);
}

TEST_F(CylinderRollTest, ABakedRollKeepsTheSheetsAndTheFoodInTheWorldAndCentresTheRootOnTheRoll) {
    CylinderRollShape shape;
    ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
    ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, -0.2f}));
    for (int i = 0; i < 100 && !shape.RollCompletingUpdate(data, ingredients, pressurePoints, 1.0f / 15.0f); ++i) {}
    ASSERT_FLOAT_EQ(shape.GetCompletionRate(data), 1.0f);
    const auto worldBefore = WorldVertices();
    const auto normalsBefore = WorldNormals();
    const Vector3 foodBefore = food->transform()->position();
    const Vector3 centreWorld = root->TransformPoint(shape.CalculatePivotOffset());

    const Vector3 radius = shape.Bake(data, ingredients);
    EXPECT_NEAR(glm::length(radius), shape.rollingLocalRadius(), 1e-5f);
    EXPECT_NEAR(glm::dot(RollingUtils::Normalized(radius), data.surfacePlane.normal), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(root->position(), centreWorld), 0.0f, kTol);
    EXPECT_NEAR(glm::distance(food->transform()->position(), foodBefore), 0.0f, kTol);
    const auto worldAfter = WorldVertices();
    for (size_t li = 0; li < worldBefore.size(); ++li) {
        auto t = layers[li]->layerFilter->transform();
        EXPECT_EQ(t->localPosition(), Vector3(0.0f));
        EXPECT_EQ(t->localScale(), Vector3(1.0f));
        for (size_t vi = 0; vi < worldBefore[li].size(); ++vi)
            ASSERT_NEAR(glm::distance(worldAfter[li][vi], worldBefore[li][vi]), 0.0f, 1e-3f)
                << "layer " << li << " vertex " << vi << " moved in the world";
    }
    // The baked sheets face the way they faced while rolled.
    const auto normalsAfter = WorldNormals();
    for (size_t li = 0; li < normalsBefore.size(); ++li) {
        for (size_t vi = 0; vi < normalsBefore[li].size(); ++vi)
            ASSERT_NEAR(glm::distance(normalsAfter[li][vi], normalsBefore[li][vi]), 0.0f, 1e-3f)
                << "layer " << li << " normal " << vi << " turned in the world";
    }
}

TEST_F(CylinderRollTest, BadRollPositionsAreRefusedWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct StartCase {
        const char* name;
        Vector3 start;
    };
    for (const auto& c : {StartCase{"not a number", {nan, 0.0f, 0.3f}}, StartCase{"infinite", {inf, 0.0f, 0.0f}},
                          StartCase{"at the origin: no direction", {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        CylinderRollShape shape;
        EXPECT_FALSE(shape.RollStart(data, ingredients, pressurePoints, c.start));
        EXPECT_EQ(shape.rollingLocalPos, Vector3(0.0f));
        EXPECT_EQ(shape.rollingLocalCircumference, 0.0f);
        // Touch updates and automatic steps of a roll that never started bend nothing.
        EXPECT_FALSE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.1f}));
        shape.RollCompletingUpdate(data, ingredients, pressurePoints, 1.0f / 15.0f);
        EXPECT_EQ(shape.GetCompletionRate(data), 0.0f);
        EXPECT_TRUE(Finite());
        const auto now = RootSpaceVertices();
        const auto flat = FlatVertices();
        for (size_t li = 0; li < flat.size(); ++li)
            for (size_t vi = 0; vi < flat[li].size(); ++vi)
                ASSERT_NEAR(glm::distance(now[li][vi], flat[li][vi]), 0.0f, kTol) << "bent without a roll";
    }

    struct UpdateCase {
        const char* name;
        Vector3 at;
        bool accepted;
    };
    for (const auto& c :
         {UpdateCase{"a zero-length drag", {0.0f, 0.0f, 0.45f}, true},
          UpdateCase{"not a number", {0.0f, nan, 0.0f}, false}, UpdateCase{"infinite", {0.0f, 0.0f, -inf}, false}}) {
        SCOPED_TRACE(c.name);
        CylinderRollShape shape;
        ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.2f}));
        const auto before = RootSpaceVertices();
        const float rate = shape.GetCompletionRate(data);
        EXPECT_EQ(shape.RollTouchUpdate(data, ingredients, pressurePoints, c.at), c.accepted);
        EXPECT_TRUE(Finite());
        EXPECT_TRUE(std::isfinite(shape.GetCompletionRate(data)));
        if (!c.accepted) {
            EXPECT_EQ(shape.GetCompletionRate(data), rate);
            EXPECT_EQ(RootSpaceVertices(), before);
        } else {
            ExpectSheetsFollowTheFold(shape, c.name);
        }
        // A frame time that is not a number moves nothing.
        const Vector3 pos = shape.rollingLocalPos;
        shape.RollCompletingUpdate(data, ingredients, pressurePoints, nan);
        EXPECT_EQ(shape.rollingLocalPos, pos);
        shape.Reset(data, ingredients);
    }
}

TEST_F(CylinderRollTest, SheetsThatCannotBendArePassedOverAndTheOthersStillBend) {
    // An empty sheet and a sheet whose buffers do not match its vertices are passed over; the
    // good sheet beside them still bends.
    auto emptyKind = std::make_shared<RollLayerBlueprint>();
    emptyKind->origMesh = engine::MakeRef<engine::Mesh>();
    AddLayer(emptyKind, 0.02f);
    data.meshRenderers.push_back(layers.back()->layerRenderer);
    data.meshFilters.push_back(layers.back()->layerFilter);
    data.meshes.push_back(layers.back()->GetMesh());
    data.meshesOrigPosRot.emplace_back(Vector3(0.0f, 0.02f, 0.0f), engine::Quat::identity);
    data.meshesOrigValues.push_back(emptyKind->GetMeshValues());
    MeshValues torn = noriKind->GetMeshValues();
    torn.verteciesBuffer = std::make_shared<std::vector<Vector3>>(3);
    data.meshesOrigValues[0] = torn;
    CylinderRollShape shape;
    ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
    ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(layers[0]->GetMesh()->vertices(), noriKind->origMesh->vertices());
    EXPECT_TRUE(layers[2]->GetMesh()->vertices().empty());
    EXPECT_NE(layers[1]->GetMesh()->vertices(), riceKind->origMesh->vertices());
    EXPECT_TRUE(Finite());
}

TEST_F(CylinderRollTest, TheRollTurnsTowardADragWithinSixtyDegreesAsTheFingerPulls) {
    curve_groups::RollTool curves;
    // Half a unit of pull turns the roll fully onto the drag.
    curves.rollDistanceToDirection = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    struct TurnCase {
        const char* name;
        float dragDegrees; // the drag's angle from the roll's first direction
        float pull;        // how far along that drag the finger goes
        bool turns;        // whether the drag becomes the roll's target
    };
    const TurnCase cases[] = {
        {"a slight turn, pulled a little", 30.0f, 0.1f, true},
        {"a slight turn, pulled far", 30.0f, 0.6f, true},
        {"just within the limit", 59.0f, 0.9f, true},
        {"beyond the limit", 70.0f, 0.9f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CylinderRollShape shape;
        shape.SetCurves(&curves);
        const Vector3 start{0.0f, 0.0f, 0.45f};
        ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, start));
        const Vector3 first = shape.rollingLocalDirection;
        const Vector3 drag = engine::Quat::AngleAxis(c.dragDegrees, engine::Vec3::up) * first;
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, start + drag * c.pull));
        // The turn follows the pull from the sheet's edge along the curve: part of the way while
        // the finger is near the edge, all of it from half a unit on.
        const float t =
            engine::Mathf::Clamp01(shape.origStartLocalPlane.GetDistanceToPoint(start + drag * c.pull) / 0.5f);
        const Vector3 expected = c.turns ? first + (drag - first) * t : first;
        EXPECT_NEAR(glm::distance(shape.rollingLocalDirection, expected), 0.0f, 1e-4f);
        if (c.pull > 0.5f) {
            EXPECT_NEAR(RollingUtils::Angle(shape.rollingLocalDirection, first), c.turns ? c.dragDegrees : 0.0f, 0.05f);
        }
        EXPECT_NEAR(glm::dot(shape.rollingLocalAxis, shape.rollingLocalDirection), 0.0f, 1e-5f);
        ExpectSheetsFollowTheFold(shape, c.name);
        shape.Reset(data, ingredients);
    }
}

TEST_F(CylinderRollTest, OnlyTheFirstFourPressurePointsFollowTheRoll) {
    for (const size_t count : {size_t(0), size_t(2), size_t(6)}) {
        SCOPED_TRACE(count);
        CylinderRollShape shape;
        std::vector<RollingPressurePoint> points(count);
        for (size_t i = 0; i < count; ++i) {
            points[i].localPressurePoint = {-0.3f + 0.1f * float(i), 0.0f, 0.1f};
            points[i].pressure = 1.0f;
            points[i].projectedPos = Vector3(7.0f);
        }
        ASSERT_TRUE(shape.RollStart(data, ingredients, points, {0.0f, 0.0f, 0.45f}));
        // The fold the points are laid on is the one the last update left.
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, points, {0.0f, 0.0f, 0.2f}));
        ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, points, {0.0f, 0.0f, 0.2f}));
        for (size_t i = 0; i < count; ++i) {
            if (i >= size_t(RollingUtils::PRESSURE_POINT_NUMMER_LIMIT)) {
                EXPECT_EQ(points[i].projectedPos, Vector3(7.0f)) << i;
                continue;
            }
            // Above the finger's spot of the fold line, at the top of the roll.
            EXPECT_NEAR(
                glm::distance(points[i].closestPointOnRollPlane, Vector3(points[i].localPressurePoint.x, 0.0f, 0.2f)),
                0.0f, kTol)
                << i;
            EXPECT_NEAR(glm::distance(points[i].projectedPos, points[i].closestPointOnRollPlane +
                                                                  engine::Vec3::up * shape.rollingLocalRadius()),
                        0.0f, kTol);
            EXPECT_NEAR(points[i].pullMod, 0.2f, kTol) << i;
        }
        EXPECT_TRUE(Finite());
        shape.Reset(data, ingredients);
    }
}

TEST_F(CylinderRollTest, FingersDentTheRollByTheStrongestSqueezeByTheLastAndTheClickSquashesIt) {
    CylinderRollShape shape;
    ASSERT_TRUE(shape.RollStart(data, ingredients, pressurePoints, {0.0f, 0.0f, 0.45f}));
    // The fold between grid lines, so that every point is plainly on one side of it.
    ASSERT_TRUE(shape.RollTouchUpdate(data, ingredients, pressurePoints, {0.0f, 0.0f, -0.13f}));
    const auto plain = RootSpaceVertices();
    // The same roll state bends the same way again: nothing accumulates.
    shape.meshSubComponent.RollMeshes(data, shape, {}, nullptr, Vector3(0.0f), false);
    EXPECT_EQ(RootSpaceVertices(), plain);

    const float r = shape.rollingLocalRadius();
    const float fold = -0.13f;
    // A point on the top of the roll above the fold, at x along the roll's axis.
    const auto top = [&](float x) { return Vector3(x, r, fold); };
    const auto press = [&](float x, float pressure) {
        RollingPressurePoint p;
        p.projectedPos = top(x);
        p.pressure = pressure;
        return p;
    };
    struct PressCase {
        const char* name;
        std::vector<RollingPressurePoint> points;
        float falloff;     // the squeeze's weight at every distance from the fold
        float clickSquash; // the click's scale curve at the click time
        // Where a plain roll's point goes.
        std::function<Vector3(const Vector3& plainPoint)> expected;
    };
    const Vector3 squeeze = RollingCylinderMeshSubComponent::SQUEEZE_SCALE;
    // A scaling in the roll's frame (x the axis, y up, z the travel) about a point.
    const auto scaledAbout = [&](const Vector3& q, const Vector3& about) { return about + (q - about) * squeeze; };
    const std::vector<PressCase> cases = {
        {"no fingers", {}, 1.0f, 0.0f, [](const Vector3& q) { return q; }},
        {"two fingers dent, the stronger where both reach",
         {press(-0.2f, 0.5f), press(0.05f, 1.0f)},
         0.0f,
         0.0f,
         [&](const Vector3& q) {
             const float reachA = 0.5f * engine::Mathf::Clamp01(0.2f - std::fabs(q.x + 0.2f)) * 0.2f;
             const float reachB = 1.0f * engine::Mathf::Clamp01(0.2f - std::fabs(q.x - 0.05f)) * 0.2f;
             const Vector3 axisPoint(q.x, r, fold);
             const float h = glm::length(q - axisPoint) < r - 0.005f ? kUpperLayerHeight : 0.0f;
             return q - RollingUtils::Normalized(q - axisPoint) * std::max(reachA, reachB) * ((r - h) / r);
         }},
        {"the squeeze is the last of the first four fingers'",
         {press(-5.0f, 1.0f), press(-6.0f, 1.0f), press(-7.0f, 1.0f), press(0.8f, 1.0f), press(0.0f, 0.3f)},
         1.0f,
         0.0f,
         [&](const Vector3& q) { return scaledAbout(q, top(0.8f)); }},
        {"the click squashes the roll about its centre",
         {},
         0.0f,
         1.0f,
         [&](const Vector3& q) { return scaledAbout(q, shape.centerLocalPos); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        curve_groups::RollTool curves;
        curves.pressureScaleFalloff = engine::AnimationCurve::Constant(0.0f, 1.0f, c.falloff);
        curves.rollClickFinnishedScaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.clickSquash);
        shape.SetCurves(&curves);
        shape.meshSubComponent.RollMeshes(data, shape, {}, &c.points, Vector3(0.0f), false);
        const auto now = RootSpaceVertices();
        int moved = 0;
        for (size_t li = 0; li < plain.size(); ++li)
            for (size_t vi = 0; vi < plain[li].size(); ++vi) {
                const Vector3 q = plain[li][vi];
                const bool rolled = glm::distance(q, FlatVertices()[li][vi]) > 1e-6f;
                // The dent and squeeze keep to the rolled part; the flat part stays.
                const Vector3 want = rolled ? c.expected(q) : q;
                ASSERT_NEAR(glm::distance(now[li][vi], want), 0.0f, 2e-4f) << "layer " << li << " vertex " << vi;
                if (glm::distance(now[li][vi], q) > 1e-4f) ++moved;
            }
        if (!c.points.empty() || c.clickSquash > 0.0f) {
            EXPECT_GT(moved, 0);
        }
        shape.SetCurves(nullptr);
    }
}

TEST_F(CylinderRollTest, FoodsAreDrawnInTurnedAlongTheRollAndSquashedAsTheFoldComes) {
    curve_groups::RollTool curves;
    curves.ingredientAlignCylinderCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (auto* c : {&curves.ingredientAlignScaleCurve.x, &curves.ingredientAlignScaleCurve.y})
        *c = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct FoodCase {
        const char* name;
        Vector3 at;
        float turnDegrees; // the food's turn about the mat's normal
        Vector3 extents;   // its mesh's half sizes
    };
    const FoodCase cases[] = {
        {"a small round food", {0.1f, 0.0f, 0.2f}, 0.0f, {0.03f, 0.03f, 0.02f}},
        {"a long food", {-0.1f, 0.0f, 0.2f}, 60.0f, {0.2f, 0.03f, 0.02f}},
        {"a food near the mat's edge", {0.45f, 0.0f, 0.2f}, 0.0f, {0.03f, 0.03f, 0.02f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Food");
        go->transform()->SetParent(root, false);
        go->transform()->SetLocalPositionAndRotation(c.at, engine::Quat::AngleAxis(c.turnDegrees, engine::Vec3::up));
        auto piece = go->AddComponent<Food>();
        piece->foodInstance = std::make_shared<FoodInstance>();
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({-c.extents, c.extents});
        mesh->RecalculateBounds();
        piece->foodInstance->displayMesh = mesh;
        std::vector<RollIngredient> foods{RollIngredient(piece)};
        const engine::Quaternion startRotation = go->transform()->localRotation();

        CylinderRollShape shape;
        shape.SetCurves(&curves);
        ASSERT_TRUE(shape.RollStart(data, foods, pressurePoints, {0.0f, 0.0f, 0.49f}));
        const float r = shape.rollingLocalRadius();
        float lastReach = glm::length(c.at - engine::Vec3::up * r);
        float lastTurn = 180.0f;
        float lastDirection = 0.0f;
        // The fold comes toward the food from the sheet's edge, 0.3 behind it (its align time
        // rising from 0), to the food itself (time 1).
        for (const float fold : {0.49f, 0.4f, 0.3f, 0.2f}) {
            SCOPED_TRACE(fold);
            ASSERT_TRUE(shape.RollTouchUpdate(data, foods, pressurePoints, {0.0f, 0.0f, fold}));
            const float time = foods[0].alignAnimationTime;
            EXPECT_NEAR(time, 1.0f - std::min((fold - 0.2f) / 0.3f, 1.0f), 1e-4f);
            auto t = go->transform();
            if (c.extents.x < 1.2f * c.extents.y) {
                // Round and smaller than the roll: not turned, shrunk evenly by up to 15 %.
                if (fold > 0.2f) {
                    EXPECT_NEAR(engine::Quat::Angle(t->localRotation(), startRotation), 0.0f, 1e-2f);
                }
                EXPECT_NEAR(glm::distance(t->localScale(), Vector3(1.0f - 0.15f * time)), 0.0f, 1e-4f);
            } else {
                // Long: its long axis turns onto the roll's axis, the nearer way, and keeps to it.
                const Vector3 longAxis = t->localRotation() * engine::Vec3::right;
                const float turn = std::min(RollingUtils::Angle(longAxis, shape.rollingLocalAxis),
                                            RollingUtils::Angle(longAxis, -shape.rollingLocalAxis));
                EXPECT_NEAR(turn, c.turnDegrees * (1.0f - time), 0.1f);
                EXPECT_LE(turn, lastTurn);
                lastTurn = turn;
                if (lastDirection != 0.0f) {
                    EXPECT_EQ(foods[0].rollAlignDirection, lastDirection);
                }
                lastDirection = foods[0].rollAlignDirection;
                EXPECT_NE(lastDirection, 0.0f);
                // Stretched along its length, narrowed across.
                EXPECT_NEAR(t->localScale().x, 1.0f + 0.2f * time, 1e-4f);
                EXPECT_LE(t->localScale().y, 1.0f);
            }
            if (fold > 0.2f) {
                // Not yet rolled: a food farther out than the limit is drawn in toward the roll.
                const float reach = glm::length(t->localPosition() - engine::Vec3::up * r);
                const float limit = 0.9f * 0.5f - 0.04f;
                if (glm::length(c.at) > limit) {
                    EXPECT_LE(reach, lastReach + 1e-5f);
                    if (time > 0.0f) {
                        EXPECT_LT(reach, glm::length(c.at - engine::Vec3::up * r));
                    }
                } else {
                    EXPECT_NEAR(glm::distance(t->localPosition(), c.at), 0.0f, 1e-5f);
                }
                lastReach = reach;
            }
        }
        shape.Reset(data, foods);
        EXPECT_NEAR(glm::distance(go->transform()->localPosition(), c.at), 0.0f, 1e-6f);
        EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f));
    }
}

} // namespace
} // namespace Maroki
