// Geometry from a path: copies of a base mesh by parameter span (one more, empty, on a loop), a
// copy's vertices bent from its start to its end, the UV along the path, a refused path, clones
// spread over a stretch (none for an empty stretch, one where they would pile up), and the
// evaluators.
#include "games/sushi/paths/MeshAlongPath.h"

#include "games/sushi/paths/Spline.h"
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Maroki {
namespace {

using MeshAlongPathTest = engine::testing::EngineFixture;
using engine::Vector3;

engine::Ref<PlaygroundSpline> StraightAlongX(const engine::Ref<engine::GameObject>& go, bool loop) {
    auto spline = go->AddComponent<PlaygroundSpline>();
    spline->SetAuthoredPoints({{0, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0}, {10, 0, 0}}, loop);
    return spline;
}

// Two vertices at the base mesh's lowest and highest z, one triangle.
engine::Ref<engine::Mesh> Rod() {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{0, 0, -0.5f}, {0, 0, 0.5f}, {0, 1, 0.5f}});
    mesh->SetUVs({{0, 0.5f}, {1, 0.5f}, {0.5f, 1}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST_F(MeshAlongPathTest, CopiesFollowTheirParameterSpans) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> starts;
    } cases[] = {
        {"open: 0, 0.25, 0.5, 0.75", false, {0.0f, 0.25f, 0.5f, 0.75f}},
        {"a loop builds one more, empty, at the end", true, {0.0f, 0.25f, 0.5f, 0.75f, 0.9999f}},
    };
    for (const auto& c : cases) {
        auto go = engine::GameObject::Create("bent");
        auto bender = go->AddComponent<MeshFollowPath>();
        bender->path = StraightAlongX(go, c.loop);
        bender->baseMesh = Rod();
        bender->distributionMode = MeshDistributionMode::TemporalDistributed;
        bender->temporalInterval = 0.25f;
        auto mesh = bender->Rebuild();
        ASSERT_TRUE(mesh) << c.name;
        ASSERT_EQ(bender->CopyStarts().size(), c.starts.size()) << c.name;
        for (size_t i = 0; i < c.starts.size(); ++i) EXPECT_NEAR(bender->CopyStarts()[i], c.starts[i], 1e-5f);
        EXPECT_EQ(mesh->vertexCount(), static_cast<int>(3 * c.starts.size()));
        if (c.loop) continue;
        // The first copy: its low end at 0, its high end at 0.25; the last one's far end at 0.9999.
        const auto& v = mesh->vertices();
        EXPECT_NEAR(v[0].x, 0.0f, 1e-3f);
        EXPECT_NEAR(v[1].x, 2.5f, 1e-3f);
        EXPECT_NEAR(v[10].x, 9.999f, 1e-2f);
        // UV x runs along the path's length; the far end of the last copy is beyond the table: 1.
        EXPECT_NEAR(mesh->uv()[1].x, 0.25f, 1e-2f);
        EXPECT_NEAR(mesh->uv()[10].x, 1.0f, 1e-3f);
    }

    auto go = engine::GameObject::Create("refused");
    auto bender = go->AddComponent<MeshFollowPath>();
    bender->path = go->AddComponent<PlaygroundSpline>(); // no points
    bender->baseMesh = Rod();
    EXPECT_EQ(bender->Rebuild(), nullptr);
    bender->Start();
    EXPECT_FALSE(bender->enabled()) << "the game plays: the bender switches itself off";
}

TEST_F(MeshAlongPathTest, ClonesSpreadOverAStretch) {
    struct Case {
        const char* name;
        float start, end, spacing;
        int expected;
    } cases[] = {
        {"one a unit over [0, 0.5]: the first a spacing after the start", 0.0f, 0.5f, 1.0f, 5},
        {"an empty stretch places none", 0.5f, 0.5f, 1.0f, 0},
        {"no spacing: one clone, not a pile in one place", 0.0f, 0.5f, 0.0f, 1},
    };
    for (const auto& c : cases) {
        auto go = engine::GameObject::Create("spread");
        auto spline = StraightAlongX(go, false);
        auto stretch = go->AddComponent<SplineExtensionValueCurve>();
        stretch->startTime = c.start;
        stretch->endTime = c.end;
        auto clone = engine::GameObject::Create("clone");
        auto populate = go->AddComponent<PopulateOverPath>();
        populate->spline = spline;
        populate->populationArea = stretch;
        populate->cloneObject = clone;
        populate->spacing = c.spacing;
        EXPECT_EQ(populate->Populate(), c.expected) << c.name;
        EXPECT_EQ(go->transform()->childCount(), c.expected) << c.name;
        if (c.expected == 5) {
            EXPECT_NEAR(go->transform()->GetChild(0)->position().x, 1.0f, 1e-2f);
        }
        EXPECT_EQ(populate->Populate(), 0) << "once";
    }
}

TEST_F(MeshAlongPathTest, EvaluatorsAreNotLimited) {
    EXPECT_FLOAT_EQ(CubicBezier::CubicBezierEvaluator1D(0, 1, 2, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(CubicBezier::CubicBezierEvaluator1D(0, 1, 2, 3, 2.0f), 6.0f);
    CubicBezier2D curve{{0, 0}, {1, 2}, {2, 4}, {3, 6}};
    EXPECT_FLOAT_EQ(curve.EvaluateY(0.5f), 3.0f);
    CubicBezier1D values{1, 2, 3, 4};
    EXPECT_EQ(values.p(), engine::Vector4(1, 2, 3, 4));
}

} // namespace
} // namespace Maroki
