// The shape machine's catalogue and its one-go extrusion, on the built restaurant with the game's
// content: the machine's tool as the restaurant places it, with the catalogue the art build wrote
// and its cross-section models. Every shape type gives a closed, counter-clockwise outline of its
// authored points, shared between calls; the pieces inside a roll come in sets of one, two and
// three (more ingredients take the set of three) lined up in the one-piece texture box; a
// whole-shape food is a new, retargeted copy of its model each time; an
// extruded log has the length and girth asked, closes with its caps, winds outwards and turns its
// far end by the twist; broken outlines and calls without a food are refused without harm.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;
using Type = FoodExtrusionFoodShapeType;

float ShapeDoubleArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a;
}

// The area the cap's triangles cover, each counted with its winding.
float ShapeCapArea(const Shape& s) {
    float a = 0.0f;
    for (size_t t = 0; t + 2 < s.tris.size(); t += 3) {
        const Vector2 p(s.verts[s.tris[t]]), q(s.verts[s.tris[t + 1]]), r(s.verts[s.tris[t + 2]]);
        a += (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    }
    return a;
}

class ShapeCatalogueTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        shaper = dynamic_cast<ShaperTool*>(tools->ToolTypeToTool(ToolType::ShaperTool));
        ASSERT_TRUE(shaper && shaper->shapeCreator && shaper->rollingShapeMesh);
        ASSERT_TRUE(shaper->insideShapesInfoHub) << "the built shape catalogue";
        hub = shaper->insideShapesInfoHub.get();
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods);
        food = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
        ASSERT_TRUE(food);
    }
    void TearDown() override {
        if (food && foods) foods->DestroyFoodInstance(food, true);
        RestaurantSceneTest::TearDown();
    }
    std::shared_ptr<Shape> Outline(Type t) { return hub->GetShape(t)->GetShape(*shaper->shapeCreator); }
    engine::Ref<engine::Mesh> Extrude(const std::shared_ptr<Shape>& s, float length, float girth, float twist,
                                      float endGirth, bool sides, bool notTurned) {
        return shaper->CreateExtrudedShape(nullptr, food.get(), s, length, engine::Matrix4x4(1.0f), girth, twist,
                                           endGirth, true, notTurned, sides);
    }
    ShaperTool* shaper = nullptr;
    FoodExtrusionShapeInfoHub* hub = nullptr;
    FoodManager* foods = nullptr;
    std::shared_ptr<FoodInstance> food;
};

TEST_F(ShapeCatalogueTest, EveryAuthoredShapeMakesAClosedOutlineOfItsType) {
    const std::pair<Type, int> cases[] = {{Type::Cross, 12},    {Type::Heart, 32}, {Type::Long, 18},
                                          {Type::Round, 24},    {Type::Square, 8}, {Type::Triangle, 3},
                                          {Type::HalfRing, 26}, {Type::Star, 10},  {Type::Default, 20}};
    ASSERT_EQ(hub->blueprints.size(), 9u);
    for (const auto& [type, points] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        FoodExtrusionShapeInfo* info = hub->GetShape(type);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->shapeType, type);
        ASSERT_TRUE(info->extrusionMesh) << "the cross-section model";
        auto shape = info->GetShape(*shaper->shapeCreator);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->shapeType, type);
        EXPECT_EQ(shape->pointCount(), points);
        EXPECT_GT(ShapeDoubleArea(shape->points), 0.0f) << "counter-clockwise";
        // The cap covers the outline exactly once, every triangle facing the front.
        EXPECT_EQ(shape->tris.size(), static_cast<size_t>(3 * (points - 2)));
        EXPECT_NEAR(ShapeCapArea(*shape), ShapeDoubleArea(shape->points), 1e-3f);
        EXPECT_TRUE(shape->hasValidUVs);
        for (const auto& uv : shape->uvs) {
            EXPECT_GE(uv.x, -1e-4f);
            EXPECT_LE(uv.x, 1.0001f);
            EXPECT_GE(uv.y, -1e-4f);
            EXPECT_LE(uv.y, 1.0001f);
        }
        // Centred on its box, and the same shape on every call.
        EXPECT_NEAR(shape->bounds.center.x, 0.0f, 1e-4f);
        EXPECT_NEAR(shape->bounds.center.y, 0.0f, 1e-4f);
        EXPECT_EQ(info->GetShape(*shaper->shapeCreator), shape);
    }
    // A type the catalogue does not hold takes its first entry.
    EXPECT_EQ(hub->GetShape(Type::None), hub->blueprints.front().get());
}

TEST_F(ShapeCatalogueTest, AWholeShapeFoodIsANewCopyOfItsModelRetargeted) {
    struct Case {
        Type type;
        float turn, scale;
    };
    for (const Case c :
         {Case{Type::Round, 0.0f, 1.0f}, Case{Type::Star, 90.0f, 0.8f}, Case{Type::Heart, 45.0f, 0.9f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FoodExtrusionShapeInfo* info = hub->GetShape(c.type);
        ASSERT_TRUE(info->fullMesh) << "the whole-shape model";
        const auto original = info->fullMesh->vertices();
        const auto originalUVs = info->fullMesh->uv();
        ASSERT_FALSE(original.empty());
        ASSERT_EQ(originalUVs.size(), original.size());
        const engine::Quaternion rot = engine::Quat::AngleAxis(c.turn, {0.0f, 1.0f, 0.0f});
        const Vector2 uvScale(0.5f, 0.25f), uvOffset(0.5f, 0.5f);
        auto a = info->GetInstanceMeshWithRetargetedUVs(uvScale, uvOffset, rot, Vector3(c.scale));
        auto b = info->GetInstanceMeshWithRetargetedUVs(uvScale, uvOffset, rot, Vector3(c.scale));
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        EXPECT_NE(a, info->fullMesh);
        EXPECT_EQ(info->fullMesh->vertices(), original) << "the model itself stays as it is";
        ASSERT_EQ(a->vertexCount(), static_cast<int>(original.size()));
        for (size_t i = 0; i < original.size(); ++i) {
            const Vector3 expected = rot * (original[i] * c.scale);
            EXPECT_NEAR(glm::length(a->vertices()[i] - expected), 0.0f, 1e-4f);
            EXPECT_NEAR(a->uv()[i].x, uvOffset.x + uvScale.x * originalUVs[i].x, 1e-5f);
            EXPECT_NEAR(a->uv()[i].y, uvOffset.y + uvScale.y * originalUVs[i].y, 1e-5f);
        }
        for (const auto& colour : a->colors32()) EXPECT_EQ(colour, (engine::Color32{0, 0, 0, 0}));
    }
}

TEST_F(ShapeCatalogueTest, InsidePiecesComeInSetsOfOneTwoAndThree) {
    for (Type type : {Type::Round, Type::Star, Type::HalfRing, Type::Default}) {
        SCOPED_TRACE(static_cast<int>(type));
        FoodExtrusionShapeInfo* info = hub->GetShape(type);
        auto& creator = *shaper->shapeCreator;
        auto one = info->GetInsideShape(creator, 1, 0);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->shapeType, type);
        EXPECT_EQ(info->GetInsideShape(creator, 1, 3), one) << "a piece past the set takes its last";
        struct Case {
            int total, distinct;
        };
        for (const Case c : {Case{2, 2}, Case{3, 3}}) {
            SCOPED_TRACE(c.total);
            std::vector<std::shared_ptr<Shape>> set;
            for (int k = 0; k < c.distinct; ++k) {
                auto piece = info->GetInsideShape(creator, c.total, k);
                ASSERT_TRUE(piece);
                for (const auto& other : set) EXPECT_NE(piece, other);
                EXPECT_LT(piece->bounds.size().x, one->bounds.size().x);
                // The pieces' texture lies inside the one-piece cross-section's texture box.
                for (const auto& uv : piece->uvs) {
                    EXPECT_GE(uv.x, -1e-4f);
                    EXPECT_LE(uv.x, 1.0001f);
                }
                set.push_back(piece);
            }
            EXPECT_EQ(info->GetInsideShape(creator, c.total, c.distinct), set.back());
        }
        // Five ingredients use the set of three.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(info->GetInsideShape(creator, 5, k), info->GetInsideShape(creator, 3, k));
    }
}

// Every edge of a closed mesh is shared by two triangles, once in each direction.
void ExpectClosedAndConsistent(const engine::Mesh& mesh) {
    // Cap and side rings repeat positions: weld them by position first.
    std::map<std::tuple<int, int, int>, int> weld;
    std::vector<int> id(mesh.vertexCount());
    for (int v = 0; v < mesh.vertexCount(); ++v) {
        const Vector3 p = mesh.vertices()[v] * 1e4f;
        auto key = std::make_tuple(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                                   static_cast<int>(std::lround(p.z)));
        id[v] = weld.emplace(key, static_cast<int>(weld.size())).first->second;
    }
    std::map<std::pair<int, int>, int> directed;
    const auto tris = mesh.triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        for (int e = 0; e < 3; ++e) ++directed[{id[tris[t + e]], id[tris[t + (e + 1) % 3]]}];
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "an edge walked twice the same way";
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "an open edge";
    }
    // Outward: the enclosed volume is positive, and every triangle faces where its vertices' normals do.
    float volume = 0.0f;
    int against = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector3 a = mesh.vertices()[tris[t]], b = mesh.vertices()[tris[t + 1]], c = mesh.vertices()[tris[t + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        const Vector3 n = glm::cross(b - a, c - a);
        const Vector3 vn = mesh.normals()[tris[t]] + mesh.normals()[tris[t + 1]] + mesh.normals()[tris[t + 2]];
        if (glm::length(n) > 1e-7f && glm::dot(n, vn) <= 0.0f) ++against;
    }
    EXPECT_GT(volume, 0.0f);
    EXPECT_EQ(against, 0);
}

TEST_F(ShapeCatalogueTest, AnExtrudedLogHasTheLengthAndGirthAskedAndClosesOutwards) {
    struct Case {
        const char* name;
        Type type;
        float length, girth, endGirth;
        bool notTurned;
        Vector3 size; // of the baked mesh's box
    };
    const Case cases[] = {
        {"a short round log", Type::Round, 0.7f, 0.5f, -1.0f, true, {0.5f, 0.5f, 0.7f}},
        {"a long square log", Type::Square, 2.0f, 1.0f, -1.0f, true, {1.0f, 1.0f, 2.0f}},
        {"a long log turned to run along x", Type::Round, 1.5f, 0.8f, -1.0f, false, {1.5f, 0.8f, 0.8f}},
        {"a log widening to its end", Type::Round, 1.0f, 0.4f, 1.2f, true, {1.2f, 1.2f, 1.0f}},
        {"a concave star", Type::Star, 0.6f, 1.0f, -1.0f, true, {0.951f, 0.905f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = Outline(c.type);
        ASSERT_TRUE(shape);
        auto mesh = Extrude(shape, c.length, c.girth, 0.0f, c.endGirth, true, c.notTurned);
        ASSERT_TRUE(mesh);
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
        EXPECT_NEAR(size.z, c.size.z, 0.01f);
        EXPECT_EQ(shaper->rollingShapeMesh->GetExtendAxis(), c.notTurned ? 2 : 0);
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
        ExpectClosedAndConsistent(*mesh);
        // The off-screen log is empty again, ready for the next piece.
        EXPECT_EQ(shaper->rollingShapeMesh->vertexCount(), 0);
    }
    // The ends take their own girths: the first cap girth, the last endGirth.
    auto shape = Outline(Type::Round);
    auto mesh = Extrude(shape, 1.0f, 0.4f, 0.0f, 1.2f, true, true);
    ASSERT_TRUE(mesh);
    const int n = shape->pointCount();
    auto capWidth = [&](int from) {
        float lo = 1e9f, hi = -1e9f;
        for (int v = from; v < from + n; ++v) {
            lo = std::min(lo, mesh->vertices()[v].x);
            hi = std::max(hi, mesh->vertices()[v].x);
        }
        return hi - lo;
    };
    EXPECT_NEAR(capWidth(0), 0.4f, 0.01f);
    EXPECT_NEAR(capWidth(mesh->vertexCount() - n), 1.2f, 0.01f);
    // Between them it widens ring by ring, never narrowing again.
    for (int from = n; from + n < mesh->vertexCount(); from += n)
        EXPECT_LE(capWidth(from), capWidth(from + n) + 1e-4f) << "ring at " << from / n;
    // The food's interaction time is stamped.
    EXPECT_EQ(food->lastInteractionTime, FrameTimes::Current().time);
}

TEST_F(ShapeCatalogueTest, SidesAreLeftOutOnRequestAndTwistTurnsTheFarEnd) {
    auto shape = Outline(Type::Square);
    const int n = shape->pointCount();
    auto capsOnly = Extrude(shape, 1.0f, 1.0f, 0.0f, -1.0f, false, true);
    ASSERT_TRUE(capsOnly);
    EXPECT_EQ(capsOnly->vertexCount(), 2 * n) << "the two caps only";
    EXPECT_EQ(capsOnly->triangles().size(), static_cast<size_t>(2 * 3 * (n - 2)));
    // The next log has its sides again.
    auto whole = Extrude(shape, 1.0f, 1.0f, 0.0f, -1.0f, true, true);
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->vertexCount(), 3 * n);

    const float twists[] = {0.0f, 45.0f, 90.0f, -60.0f};
    for (float twist : twists) {
        SCOPED_TRACE(twist);
        auto mesh = Extrude(shape, 1.0f, 1.0f, twist, -1.0f, true, true);
        ASSERT_TRUE(mesh);
        // The first cap (the far end) against the last (where the log starts), point 0 of each.
        const Vector3 far = mesh->vertices()[0], near = mesh->vertices()[mesh->vertexCount() - n];
        float turned = glm::degrees(std::atan2(far.y, far.x) - std::atan2(near.y, near.x));
        while (turned > 180.0f) turned -= 360.0f;
        while (turned < -180.0f) turned += 360.0f;
        EXPECT_NEAR(std::fabs(turned), std::fabs(twist), 0.5f);
        ExpectClosedAndConsistent(*mesh);
    }
}

TEST_F(ShapeCatalogueTest, ALogAroundAFillingIsAnOpenTubeUnlessForcedSolid) {
    auto shape = Outline(Type::Round);
    const int n = shape->pointCount();
    // A whole food that is its own filling (both slice-hole flags) is extruded as a tube round it.
    food->fillSliceHoles = food->offsetSliceHoles = true;
    ASSERT_EQ(food->GetInsideFillingFoodInstance(), food.get());
    struct Case {
        const char* name;
        bool forceNotHollow, capped;
    };
    for (const Case c : {Case{"hollow", false, false}, Case{"forced solid", true, true}}) {
        SCOPED_TRACE(c.name);
        auto mesh = shaper->CreateExtrudedShape(nullptr, food.get(), shape, 1.0f, engine::Matrix4x4(1.0f), 1.0f, 0.0f,
                                                -1.0f, c.forceNotHollow, true, true);
        ASSERT_TRUE(mesh);
        const auto tris = mesh->triangles();
        const int last = mesh->vertexCount() - n;
        const bool usesCaps = std::any_of(tris.begin(), tris.end(), [&](int v) { return v < n || v >= last; });
        EXPECT_EQ(usesCaps, c.capped);
        if (c.capped) ExpectClosedAndConsistent(*mesh);
        else EXPECT_EQ(tris.size() % static_cast<size_t>(6 * n), 0u) << "side walls only";
    }
}

TEST_F(ShapeCatalogueTest, BrokenOutlinesAndMissingFoodsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vector2> points;
    };
    const Case cases[] = {
        {"no point", {}},
        {"two points", {{0, 0}, {1, 0}}},
        {"a point not a number", {{0, 0}, {1, 0}, {nan, 1}}},
        {"a point at infinity", {{0, 0}, {1, 0}, {0, inf}}},
        {"a bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
        {"a corner touching an edge", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}},
        {"a point given twice", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}},
        {"a spike folding back", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}}},
        {"far out", {{0, 0}, {1e6f, 0}, {0, 1}}},
    };
    auto& creator = *shaper->shapeCreator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(creator.CreateShape(c.points, nullptr, true));
        std::vector<Vector3> uvs(c.points.size(), Vector3(0.5f));
        EXPECT_FALSE(creator.CreateShape(c.points, &uvs, false));
    }
    // Coordinates that do not match the points are refused too.
    std::vector<Vector3> two(2, Vector3(0.0f));
    EXPECT_FALSE(creator.CreateShape({{0, 0}, {1, 0}, {0, 1}}, &two, false));

    auto shape = Outline(Type::Round);
    struct Call {
        const char* name;
        bool withFood;
        std::shared_ptr<Shape> shape;
        float length, girth;
    };
    const Call calls[] = {
        {"no food", false, shape, 1.0f, 1.0f},
        {"no outline", true, nullptr, 1.0f, 1.0f},
        {"a length not a number", true, shape, nan, 1.0f},
        {"a negative length", true, shape, -1.0f, 1.0f},
        {"a girth at infinity", true, shape, 1.0f, inf},
        {"a negative girth", true, shape, 1.0f, -0.5f},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(shaper->CreateExtrudedShape(nullptr, c.withFood ? food.get() : nullptr, c.shape, c.length,
                                                 engine::Matrix4x4(1.0f), c.girth, 0.0f, -1.0f, true, true, true));
    }
    // The machine still makes pieces after the refusals.
    EXPECT_TRUE(Extrude(shape, 1.0f, 1.0f, 0.0f, -1.0f, true, true));
}

TEST_F(ShapeCatalogueTest, OutlinesOfEitherWindingComeOutCounterClockwise) {
    // A star drawn clockwise: half its corners turn each way, so only its area tells its winding.
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5708f - 3.14159265f * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Vector3> uvs;
    for (size_t i = 0; i < star.size(); ++i) uvs.push_back({static_cast<float>(i), 0.0f, 0.0f});
    struct Case {
        const char* name;
        bool clockwise;
    };
    for (const Case c : {Case{"clockwise", true}, Case{"counter-clockwise", false}}) {
        SCOPED_TRACE(c.name);
        auto points = star;
        auto coords = uvs;
        if (!c.clockwise) {
            std::reverse(points.begin(), points.end());
            std::reverse(coords.begin(), coords.end());
        }
        auto shape = shaper->shapeCreator->CreateShape(points, &coords, false);
        ASSERT_TRUE(shape);
        EXPECT_GT(ShapeDoubleArea(shape->points), 0.0f);
        EXPECT_NEAR(ShapeCapArea(*shape), ShapeDoubleArea(shape->points), 1e-4f);
        // Each point keeps its own coordinates.
        for (int i = 0; i < shape->pointCount(); ++i) {
            const auto& p = shape->points[i];
            const auto it = std::find(star.begin(), star.end(), p);
            ASSERT_NE(it, star.end());
            EXPECT_EQ(shape->uvs[i].x, static_cast<float>(it - star.begin()));
        }
        // Outward normals: each points away from the middle.
        for (int i = 0; i < shape->pointCount(); i += 2) EXPECT_GT(glm::dot(shape->normals[i], shape->verts[i]), 0.0f);
    }
    // The default outline is simplified and re-centred, and stays the default after a drawn
    // outline has passed through the creator.
    for (const char* when : {"first", "after a drawn star"}) {
        SCOPED_TRACE(when);
        auto round = shaper->shapeCreator->GetShape();
        ASSERT_TRUE(round);
        EXPECT_GE(round->pointCount(), 3);
        EXPECT_FALSE(round->hasValidUVs);
        EXPECT_NEAR(round->totalLength, 3.14159f, 0.05f);
        auto drawn = shaper->shapeCreator->CreateShape(star, nullptr, true);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->pointCount(), 10);
    }
}

} // namespace
} // namespace Maroki
