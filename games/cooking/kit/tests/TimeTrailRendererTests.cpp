// The butter's trail: the ribbon's first frame (two points of one age: u = 0, never NaN), colour
// and width tables along a point's age, point insertion and expiry, and the thresholds' growth on a
// long trail; a trail switched off takes its ribbon away.
#include "games/cooking/kit/TimeTrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Brasko {
namespace {

using CookingTrail = engine::testing::EngineFixture;

TEST_F(CookingTrail, TheFirstFramesRibbonHasUZeroAndLaterOnesRunFromZeroToOne) {
    const std::vector<TrailPoint> same = {{2.0f, {0, 0, 0}}, {2.0f, {0, 0, 0}}};
    TrailRibbon first = BuildTrailRibbon(same, 2.0f, 1.0f, {}, {});
    ASSERT_EQ(first.uvs.size(), 4u);
    for (const auto& uv : first.uvs) EXPECT_EQ(uv.x, 0.0f);
    EXPECT_EQ(first.triangles.size(), 6u);

    const std::vector<TrailPoint> three = {{3.0f, {2, 0, 0}}, {2.5f, {1, 0, 0}}, {2.0f, {0, 0, 0}}};
    TrailRibbon r = BuildTrailRibbon(three, 3.0f, 1.0f, {}, {2.0f});
    ASSERT_EQ(r.vertices.size(), 6u);
    EXPECT_EQ(r.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3}));
    const float u[] = {0.0f, 0.5f, 1.0f};
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(r.uvs[2 * j].x, u[j]);
        EXPECT_FLOAT_EQ(r.uvs[2 * j + 1].y, 1.0f);
        // Width 2 across the point's local y.
        EXPECT_FLOAT_EQ(r.vertices[2 * j].y, 1.0f);
        EXPECT_FLOAT_EQ(r.vertices[2 * j + 1].y, -1.0f);
    }
    // No colours: every channel fades with age.
    EXPECT_FLOAT_EQ(r.colors[2].a, 0.5f);
}

TEST_F(CookingTrail, ColourAndWidthTablesAlongAPointsAge) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    const struct {
        const char* name;
        std::vector<engine::Color> colors;
        float t;
        engine::Color expected;
    } colours[] = {{"one colour, young", {red}, 0.0f, red},
                   {"one colour at its life time: transparent black", {red}, 1.0f, engine::Color::clear()},
                   {"two, halfway", {red, blue}, 0.5f, {0.5f, 0, 0.5f, 1}},
                   {"three, a quarter", {red, green, blue}, 0.25f, {0.5f, 0.5f, 0, 1}},
                   {"three, past the end", {red, green, blue}, 1.5f, blue},
                   {"none, before birth", {}, -1.0f, {1, 1, 1, 1}}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.name);
        const engine::Color got = TrailColorAt(c.colors, c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
    }
    EXPECT_FLOAT_EQ(TrailWidthAt({}, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(TrailWidthAt({0.4f}, 0.9f), 0.4f);
    EXPECT_FLOAT_EQ(TrailWidthAt({1.0f, 3.0f}, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(TrailWidthAt({1.0f, 3.0f, 5.0f}, 0.75f), 4.0f);
}

TEST_F(CookingTrail, ASwitchedOffObjectTakesItsRibbonOffTheScreen) {
    // The knife's swish is switched off between strokes: its last ribbon must not stay drawn.
    auto go = engine::GameObject::Create("Swish");
    auto trail = go->AddComponent<TimeTrailRenderer>();
    trail->lifeTime = 100.0f;
    for (int i = 0; i < 5; ++i) {
        go->transform()->SetPosition({1.5f * float(i), 0, 0});
        Frames(1);
    }
    auto ribbon = trail->RibbonObject();
    ASSERT_TRUE(ribbon);
    auto drawn = ribbon->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(drawn && drawn->enabled()) << "a moving swish draws its ribbon";
    ASSERT_GE(trail->Points().size(), 2u);
    go->SetActive(false);
    Frames(3);
    EXPECT_FALSE(drawn->enabled()) << "hidden with its owner";
    EXPECT_TRUE(trail->Points().empty());
    // On again somewhere else: a fresh ribbon from there, not a streak from the old place.
    go->transform()->SetPosition({-20.0f, 5.0f, 0.0f});
    go->SetActive(true);
    Frames(1);
    ASSERT_FALSE(trail->Points().empty());
    for (const auto& p : trail->Points()) EXPECT_NEAR(p.position.x, -20.0f, 1e-4f);
    engine::Object::DestroyImmediate(go);
    Frames(1);
}

TEST_F(CookingTrail, AMovingObjectFixesPointsThatAgeOutAndALongTrailGrowsCoarser) {
    auto go = engine::GameObject::Create("Butter");
    auto trail = go->AddComponent<TimeTrailRenderer>();
    trail->lifeTime = 100.0f; // nothing expires while the trail grows
    Frames(1);
    // The test steps the trail itself from here on.
    trail->SetEnabled(false);
    float now = engine::Time::time();
    trail->Step(now);
    ASSERT_EQ(trail->Points().size(), 2u) << "the first frame makes two points";
    EXPECT_EQ(trail->RibbonMesh()->vertexCount(), 4);
    // Each step moves past maxVertexDistance: a new point per step.
    for (int i = 1; i <= 29; ++i) {
        go->transform()->SetPosition({1.5f * float(i), 0, 0});
        trail->Step(now += 0.01f);
    }
    EXPECT_EQ(trail->Points().size(), 31u);
    EXPECT_EQ(trail->optimizeCount, 30);
    // The next frame starts with 31 points: the thresholds grow before its point is fixed.
    go->transform()->SetPosition({1.5f * 30.0f, 0, 0});
    trail->Step(now += 0.01f);
    EXPECT_EQ(trail->Points().size(), 32u);
    EXPECT_EQ(trail->optimizeCount, 31);
    EXPECT_NEAR(trail->maxAngle, 2.1f, 1e-5f);
    EXPECT_NEAR(trail->maxVertexDistance, 1.05f, 1e-5f);
    EXPECT_EQ(trail->RibbonMesh()->triangles().size(), 6u * 31u);
    for (const auto& uv : trail->RibbonMesh()->uv()) EXPECT_TRUE(std::isfinite(uv.x));

    // Switched off: no new points; the old ones age out, and below two nothing is drawn.
    trail->emit = false;
    trail->lifeTime = 0.5f;
    trail->Step(now += 1.0f);
    EXPECT_TRUE(trail->Points().empty());
    trail->emit = true;
    trail->Step(now += 1.0f);
    EXPECT_TRUE(trail->Points().empty()) << "once off, off for good";
    auto ribbon = trail->RibbonObject();
    engine::Object::DestroyImmediate(go);
    Frames(1);
    EXPECT_FALSE(ribbon) << "the ribbon goes with its trail";
}

} // namespace
} // namespace Brasko
