// A finished roll on the built restaurant's roll mat becomes one food: a nori sheet with rice,
// rolled straight by the tool's own shape round the foods lying on it, comes off the mat as one
// table food, the nori its root and the rice its innermost sheet (the one that fills a cut), with a
// rice core and one extruded piece per food inside, its box outline as its collider, the nori
// counted as used, the foods rolled in gone without the mat rolling back and the mat's stack empty;
// the nori is its outer skin, the rice and the foods inside it, and the roll shows the nori on screen.
// The knife cuts it in two rolls on the cutting board. The pieces take the shape most foods were
// shaped to (the first to get there winning a tie); a fourth food is only remembered; a hand roll
// gets its pieces without a core.
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"
#include "games/sushi/tools/rolling/RollFoodCreation.h"

#include "engine/input/Screen.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;
using PieceShape = FoodExtrusionFoodShapeType;

class RollFoodSceneTest : public sushi_testing::RollMatRollTest {
protected:
    void SetUp() override {
        RollMatRollTest::SetUp();
        if (HasFatalFailure()) return;
        station = dynamic_cast<RollingStation*>(manager->GetStation(StationType::RollMat));
        ASSERT_TRUE(station);
        station->rollingTool.triggerRollback = [this](bool) { ++rollbacks; };
        foods->onFoodTypeUsed = [this](FoodType type) { used.push_back(type); };
    }

    // Foods of the kinds lying on the mat (shaped as given), as the roll's ingredients.
    void PutFoods(const std::vector<FoodType>& kinds, const std::vector<PieceShape>& shapes = {}) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            auto food = OnMat(kinds[i], Vector3(-0.8f + 0.5f * float(i), 0.05f, 0.0f));
            ASSERT_TRUE(food);
            if (i < shapes.size()) food->foodInstance->shapeType = shapes[i];
            ingredients.emplace_back(food);
        }
    }

    // The tool's straight roll across the mat from its near edge to completion, baked.
    void RollStraight(RollingDataContainer& data) {
        CylinderRollShape& shape = tool->cylinderRollShape;
        ASSERT_TRUE(shape.RollStart(data, noIngredients, noPressure, {0.0f, 0.0f, 0.75f}));
        for (int i = 1; i <= 8; ++i)
            ASSERT_TRUE(shape.RollTouchUpdate(data, noIngredients, noPressure, {0.0f, 0.0f, 0.75f - 0.1f * i}));
        bool done = false;
        for (int frame = 0; frame < 100 && !done; ++frame)
            done = shape.RollCompletingUpdate(data, noIngredients, noPressure, 1.0f / 30.0f);
        ASSERT_TRUE(done);
        shape.Bake(data, noIngredients);
    }

    engine::Ref<Food> Create(RollingDataContainer& data, const ConeRollShape* cone = nullptr) {
        creation = RollFoodCreation();
        creation.rollingArea = area;
        creation.rollingData = &data;
        creation.rollIngredients = &ingredients;
        creation.coneRollShape = cone;
        creation.origPosRot = data.origPosRot;
        return CreateRollFood(creation);
    }

    // The pieces joined to the roll's root, in joining order.
    static std::vector<FoodInstance*> Attached(const FoodInstance& root) {
        auto list = root.GetAttachedFoodInstances();
        return list ? *list : std::vector<FoodInstance*>{};
    }
    // The extruded pieces of the foods inside (neither a sheet nor the core).
    static std::vector<FoodInstance*> Fillings(const FoodInstance& root) {
        std::vector<FoodInstance*> out;
        for (FoodInstance* p : Attached(root))
            if (p->fillSliceHoles && !p->offsetSliceHoles && !p->destroyOnCut) out.push_back(p);
        return out;
    }
    static std::vector<FoodType> Kinds(const std::vector<FoodInstance*>& pieces) {
        std::vector<FoodType> out;
        for (auto* p : pieces) out.push_back(p->type());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The distances from the roll's axis (its x axis through `axisAt`) of the piece's
    // vertices, in the root's space, sorted.
    static std::vector<float> AxisDistances(const FoodInstance& root, const FoodInstance& piece, Vector3 axisAt) {
        const engine::Matrix4x4 toRoot = glm::inverse(root.localToWorldMatrix) * piece.localToWorldMatrix;
        std::vector<float> out;
        for (const auto& v : piece.displayMesh->vertices()) {
            const Vector3 q = engine::MultiplyPoint3x4(toRoot, v) - axisAt;
            out.push_back(std::sqrt(q.y * q.y + q.z * q.z));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static float Median(const std::vector<float>& sorted) { return sorted.empty() ? 0.0f : sorted[sorted.size() / 2]; }

    RollingStation* station = nullptr;
    int rollbacks = 0;
    std::vector<FoodType> used;
    std::vector<RollIngredient> ingredients;
    RollFoodCreation creation;
};

TEST_F(RollFoodSceneTest, AFinishedRollBecomesOneFoodWithItsFillingsInside) {
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    ASSERT_NO_FATAL_FAILURE(PutFoods({FoodType::TUNA, FoodType::CUCUMBER, FoodType::AVOCADO}));
    std::vector<const FoodInstance*> rolledIn;
    for (const auto& i : ingredients) rolledIn.push_back(i.food->foodInstance.get());
    RollingDataContainer data = MatData();
    ASSERT_NO_FATAL_FAILURE(RollStraight(data));
    const size_t tableFoods = foods->sceneFoods.size();

    auto food = Create(data);
    ASSERT_TRUE(food);
    auto root = food->foodInstance;
    ASSERT_TRUE(root && root->IsRoot());
    EXPECT_EQ(root->type(), FoodType::NORI_SHEET) << "the bottom sheet is the root";
    EXPECT_EQ(root->rollShape, FoodRollShape::Cylinder);
    EXPECT_EQ(foods->sceneFoods.size(), tableFoods - 3 + 1) << "the three foods went into one roll";
    for (const FoodInstance* gone : rolledIn) EXPECT_FALSE(foods->FindInstance(gone));
    EXPECT_TRUE(ingredients.empty());
    EXPECT_FALSE(area->HaveLayers()) << "the mat's stack is cleared";
    EXPECT_EQ(rollbacks, 0) << "taking the foods into the roll does not roll the mat back";
    EXPECT_EQ(used, std::vector<FoodType>{FoodType::NORI_SHEET}) << "the sheet kinds are counted, not the rice";

    const auto attached = Attached(*root);
    ASSERT_EQ(attached.size(), 5u) << "the rice sheet, the core and three pieces";
    EXPECT_FALSE(root->fillSliceHoles || root->offsetSliceHoles);
    FoodInstance* rice = attached[0];
    EXPECT_TRUE(rice->fillSliceHoles && rice->offsetSliceHoles) << "the innermost sheet fills a cut";
    EXPECT_EQ(rice->type(), tool->riceButton->riceBlueprint->foodBlueprint->Type);
    const auto cores = std::count_if(attached.begin(), attached.end(), [](FoodInstance* p) { return p->destroyOnCut; });
    EXPECT_EQ(cores, 1) << "a straight roll has one core, gone at the first cut";
    const auto fillings = Fillings(*root);
    std::vector<FoodType> expected{FoodType::TUNA, FoodType::CUCUMBER, FoodType::AVOCADO};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Kinds(fillings), expected);
    for (FoodInstance* p : fillings) {
        ASSERT_TRUE(p->displayMesh);
        EXPECT_GT(p->displayMesh->vertexCount(), 0);
        EXPECT_TRUE(p->isExtrusion) << "its extrusion box is set";
        EXPECT_GT(p->shapeBounds.extents.x, 0.0f);
    }
    for (const auto& b : creation.foodsInRoll) EXPECT_TRUE(b);
    // The nori is the outer skin: the rice lies inside it, and the core and the pieces inside the
    // sheets, never wider than the rolled sheets are.
    // The core lies along the roll's axis.
    FoodInstance* core =
        *std::find_if(attached.begin(), attached.end(), [](FoodInstance* p) { return p->destroyOnCut; });
    const engine::Matrix4x4 coreToRoot = glm::inverse(root->localToWorldMatrix) * core->localToWorldMatrix;
    const Vector3 axisAt = engine::MultiplyPoint3x4(coreToRoot, core->displayMesh->bounds().center);
    const auto nori = AxisDistances(*root, *root, axisAt);
    const auto riceSheet = AxisDistances(*root, *rice, axisAt);
    EXPECT_GT(Median(nori), Median(riceSheet)) << "the rice is rolled inside the nori";
    for (FoodInstance* p : attached)
        if (p != rice) {
            EXPECT_LT(AxisDistances(*root, *p, axisAt).back(), nori.front()) << "inside the sheets";
        }
    // Its collider is its sheet's box outline.
    ASSERT_EQ(root->hullPaths.size(), 1u);
    EXPECT_EQ(root->hullPaths[0].size(), 4u);
    EXPECT_TRUE(food->polygonCollider);
}

TEST_F(RollFoodSceneTest, TheKnifeCutsARollInTwoRolls) {
    RestAt(StationType::Cutting);
    auto* knife = dynamic_cast<SlicingTool*>(tools->ToolTypeToTool(ToolType::Slicer));
    ASSERT_TRUE(knife);
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    ASSERT_NO_FATAL_FAILURE(PutFoods({FoodType::TUNA, FoodType::CUCUMBER}));
    RollingDataContainer data = MatData();
    ASSERT_NO_FATAL_FAILURE(RollStraight(data));
    auto made = Create(data);
    ASSERT_TRUE(made);
    auto root = made->foodInstance;
    const int group = root->cutPiecesGroupID;
    auto table = manager->station()->transform()->Find("FoodTable");
    ASSERT_TRUE(table);
    auto food = foods->SpawnSceneFood(root, table->position() + Vector3(0.0f, 0.6f, 0.0f));
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return food->body && glm::length(food->body->velocity()) < 0.01f; }, 5.0));
    Frames(15);

    const Vector3 centre = food->transform()->position();
    auto screen = [&](Vector3 w) {
        w.z = foods->physics().planePoint.z;
        return ScreenOf(*foods->mainCamera, w);
    };
    const Vector3 from = centre + Vector3(0.05f, 1.4f, 0.0f), to = centre + Vector3(0.05f, -1.4f, 0.0f);
    FingerDown(screen(from));
    Vector2 last = screen(from);
    for (int i = 1; i <= 16 && !knife->slicedFromTouch(); ++i) {
        last = screen(glm::mix(from, to, float(i) / 16.0f));
        FingerMove(last, 1);
    }
    FingerUp(last, 2);
    ASSERT_TRUE(knife->slicedFromTouch()) << "the swipe cut the roll";

    std::vector<std::shared_ptr<FoodInstance>> pieces;
    for (const auto& i : foods->instances())
        if (i->IsRoot() && i->cutPiecesGroupID == group && i->sceneFood.Lock()) pieces.push_back(i);
    ASSERT_EQ(pieces.size(), 2u);
    size_t fillings = 0;
    for (const auto& p : pieces) {
        EXPECT_EQ(p->rollShape, FoodRollShape::Cylinder) << "each half is still a roll";
        for (FoodInstance* a : Attached(*p)) EXPECT_FALSE(a->destroyOnCut) << "the core is gone at the cut";
        fillings += Fillings(*p).size();
    }
    EXPECT_GE(fillings, 2u) << "the fillings stay inside the halves";
}

TEST_F(RollFoodSceneTest, ThePiecesTakeTheShapeMostFoodsWereShapedTo) {
    const FoodType kinds[] = {FoodType::TUNA, FoodType::CUCUMBER, FoodType::AVOCADO, FoodType::SALMON};
    struct Case {
        std::vector<PieceShape> shapes;
        PieceShape inside;
    } cases[] = {
        {{PieceShape::Round, PieceShape::Round, PieceShape::Star}, PieceShape::Round},
        {{PieceShape::Round, PieceShape::Star}, PieceShape::Round},
        {{PieceShape::Star, PieceShape::Round, PieceShape::Round}, PieceShape::Round},
        {{PieceShape::Round, PieceShape::Star, PieceShape::Star, PieceShape::Round}, PieceShape::Star},
        {{PieceShape::Heart}, PieceShape::Heart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.shapes.size())) + " foods");
        ASSERT_NO_FATAL_FAILURE(LaySheets());
        ASSERT_NO_FATAL_FAILURE(PutFoods(std::vector<FoodType>(kinds, kinds + c.shapes.size()), c.shapes));
        EXPECT_EQ(RollFoodCreationSteps::MajorityShape(ingredients), c.inside);
        RollingDataContainer data = MatData();
        auto food = Create(data);
        ASSERT_TRUE(food);
        const auto fillings = Fillings(*food->foodInstance);
        EXPECT_EQ(fillings.size(), std::min<size_t>(c.shapes.size(), 3));
        for (FoodInstance* p : fillings) EXPECT_EQ(p->shapeType, c.inside);
        foods->DestroyFoodInstance(food->foodInstance, true);
        Frames(2);
    }
}

TEST_F(RollFoodSceneTest, AFourthFoodIsOnlyRemembered) {
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    ASSERT_NO_FATAL_FAILURE(PutFoods({FoodType::TUNA, FoodType::SALMON, FoodType::CUCUMBER, FoodType::AVOCADO}));
    // The smallest by its mesh box stays out of the roll's inside.
    auto volume = [](const RollIngredient& i) {
        const Vector3 s = i.food->foodInstance->displayMesh->bounds().size();
        return s.x * s.y * s.z;
    };
    const auto smallest = std::min_element(ingredients.begin(), ingredients.end(),
                                           [&](const auto& a, const auto& b) { return volume(a) < volume(b); });
    const FoodType left = smallest->food->foodInstance->type();
    std::vector<FoodType> inside;
    for (const auto& i : ingredients)
        if (i.food->foodInstance->type() != left) inside.push_back(i.food->foodInstance->type());
    std::sort(inside.begin(), inside.end());
    RollingDataContainer data = MatData();
    auto food = Create(data);
    ASSERT_TRUE(food);
    const auto& root = *food->foodInstance;
    EXPECT_EQ(Kinds(Fillings(root)), inside) << "the three largest are inside";
    EXPECT_NE(std::find(root.rememberedFoodTypes.begin(), root.rememberedFoodTypes.end(), left),
              root.rememberedFoodTypes.end())
        << "the fourth is remembered";
    for (FoodType t : inside)
        EXPECT_EQ(std::find(root.rememberedFoodTypes.begin(), root.rememberedFoodTypes.end(), t),
                  root.rememberedFoodTypes.end());
}

TEST_F(RollFoodSceneTest, AHandRollGetsItsPiecesWithoutACore) {
    ConeRollShape* cone = tool->coneRollShape;
    ASSERT_TRUE(cone);
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    ASSERT_NO_FATAL_FAILURE(PutFoods({FoodType::TUNA, FoodType::CUCUMBER}));
    RollingDataContainer data = MatData();
    ASSERT_TRUE(cone->RollStart(data, noIngredients, noPressure, {-1.2f, 0.0f, 0.55f}));
    bool done = false;
    for (int frame = 0; frame < 40 && !done; ++frame)
        done = cone->RollCompletingUpdate(data, noIngredients, noPressure, 0.1f);
    ASSERT_TRUE(done);
    const Vector3 radius = cone->Bake(data, noIngredients);
    EXPECT_GT(glm::length(radius), cone->initRadius) << "the cone's radius at the roll's pivot";
    EXPECT_FLOAT_EQ(std::fabs(cone->GetConeRotation()), 7.0f);
    EXPECT_FLOAT_EQ(cone->GetConeOffset(), 0.0f);

    auto food = Create(data, cone);
    ASSERT_TRUE(food);
    const auto& root = *food->foodInstance;
    EXPECT_EQ(root.rollShape, FoodRollShape::Cone);
    const auto attached = Attached(root);
    EXPECT_TRUE(std::none_of(attached.begin(), attached.end(), [](FoodInstance* p) { return p->destroyOnCut; }))
        << "no core in a hand roll";
    EXPECT_EQ(Fillings(root).size(), 2u);
    ASSERT_FALSE(creation.colliderPaths.empty());
    // The built cone outline came with the food data; the roll collides with it (mirrored for a
    // clockwise fold), not with its sheet's box.
    const ColliderOutlines* outlines = foods->outlines();
    ASSERT_TRUE(outlines);
    const auto baked =
        outlines->GetColliderHullPath(RollShape::Cone, cone->rollingDirection == RollingDirection::Clockwise);
    ASSERT_TRUE(baked) << "the built cone outline is loaded";
    EXPECT_EQ(creation.colliderPaths, *baked) << "the baked cone outline";
    EXPECT_GT(creation.colliderPaths.at(0).size(), 4u);
    ASSERT_EQ(root.hullPaths.size(), 1u);
    EXPECT_EQ(root.hullPaths[0], baked->at(0));
    // Its size is the hand roll's: the anticlockwise outline's box lies over the roll's look in x and y.
    const engine::Bounds look = root.displayMesh->bounds();
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    const auto unflipped = outlines->GetColliderHullPath(RollShape::Cone, false);
    ASSERT_TRUE(unflipped);
    for (const auto& p : unflipped->at(0)) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const float overlapX = std::min(maxX, look.max().x) - std::max(minX, look.min().x);
    const float overlapY = std::min(maxY, look.max().y) - std::max(minY, look.min().y);
    EXPECT_GT(overlapX, 0.85f * look.size().x) << "as long as the hand roll";
    EXPECT_GT(overlapY, 0.85f * look.size().y) << "as wide as the hand roll";
    EXPECT_LT(maxX - minX, 1.1f * look.size().x);
    EXPECT_LT(maxY - minY, 1.1f * look.size().y);
    // The built straight-roll outline is loaded beside it.
    EXPECT_TRUE(outlines->GetColliderHullPath(RollShape::Cylinder, false));
}

// The finished roll on screen: its drawn outside is the nori's colour, not the rice's nor the
// fillings'.
TEST_F(RollFoodSceneTest, AFinishedRollShowsItsNoriOnScreen) {
    ASSERT_NO_FATAL_FAILURE(LaySheets());
    ASSERT_NO_FATAL_FAILURE(PutFoods({FoodType::TUNA}));
    RollingDataContainer data = MatData();
    ASSERT_NO_FATAL_FAILURE(RollStraight(data));
    auto food = Create(data);
    ASSERT_TRUE(food && food->body && food->renderer);
    food->body->SetBodyType(engine::RigidbodyType2D::Kinematic); // held still where the camera sees it
    // Once the veil over the arrival has gone, the middle of the roll shows the nori.
    EXPECT_TRUE(ShowsItsNori(*food, 10.0));
}

} // namespace
} // namespace Maroki
