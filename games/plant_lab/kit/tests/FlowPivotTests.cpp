// The drain pipe's drops on a real renderer's material: parked drops wait outside the pipe; while
// the drain flows the first starts at once and the next once the first is past the spawn gap (0.7
// of its random factor with a full tank); stopped, every drop runs on to the end and parks.
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using engine::Vector3;
using engine::Vector4;

using PlantLabFlowPivot = engine::testing::EngineFixture;

TEST_F(PlantLabFlowPivot, DropsStartOneBehindTheOtherWhileFlowingAndParkWhenStopped) {
    RegisterPlantShaders();
    auto pipe = engine::GameObject::Create("pipe");
    pipe->transform()->SetPosition({10, 0, 0});
    pipe->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader)));
    auto flow = engine::GameObject::Create("flow")->AddComponent<FlowPivot>();
    flow->targetTrans = pipe->transform();
    flow->spline = [](float t) { return Vector3(10.0f, -2.0f * t, 0.0f); };
    flow->speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1); // a full tank runs a drop in ~1 s
    flow->speedToSizeCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    flow->SetupFlow();
    ASSERT_EQ(flow->_flowPoints.size(), 2u);
    ASSERT_TRUE(flow->_material);
    const int first = engine::Shader::PropertyToID("_DeformLocalPos0");
    const int second = engine::Shader::PropertyToID("_DeformLocalPos1");
    EXPECT_EQ(flow->_flowPoints[1].propertyId, second);

    flow->Step(0.1f);
    EXPECT_EQ(Vector3(flow->_material->GetVector(first)), FlowPivot::kParked) << "not flowing: parked";
    for (const auto& drop : flow->_flowPoints) EXPECT_EQ(drop.time, 1.0f);

    flow->isFlowing = true;
    flow->speed = 1.0f;
    flow->Step(0.1f);
    EXPECT_EQ(flow->_flowPoints[0].time, 0.0f) << "the first starts";
    EXPECT_EQ(flow->_flowPoints[1].time, 1.0f) << "the second waits for the gap";
    EXPECT_GE(flow->_nextWaterSpawn, 0.4f * 0.7f - 1e-5f);
    EXPECT_LE(flow->_nextWaterSpawn, 0.6f * 0.7f + 1e-5f);
    EXPECT_GE(flow->_flowPoints[0].size, 0.5f * 0.8f - 1e-5f);
    EXPECT_LE(flow->_flowPoints[0].size, 0.5f * 1.1f + 1e-5f);
    const float gap = flow->_nextWaterSpawn;
    int steps = 0;
    while (flow->_flowPoints[1].time == 1.0f && steps < 100) {
        flow->Step(0.05f);
        ++steps;
    }
    EXPECT_LT(steps, 100) << "the second follows";
    EXPECT_GT(flow->_flowPoints[0].time, gap) << "past the gap when the second starts";
    // On the path, in the pipe's own space (x 10 in the world is its 0).
    const Vector4 on = flow->_material->GetVector(first);
    EXPECT_NEAR(on.x, 0.0f, 1e-4f);
    EXPECT_LT(on.y, 0.0f);

    flow->isFlowing = false;
    for (int i = 0; i < 100; ++i) flow->Step(0.05f);
    for (const auto& drop : flow->_flowPoints) EXPECT_EQ(drop.time, 1.0f);
    flow->Step(0.05f);
    EXPECT_EQ(Vector3(flow->_material->GetVector(first)), FlowPivot::kParked);
    EXPECT_EQ(Vector3(flow->_material->GetVector(second)), FlowPivot::kParked);
}

} // namespace
} // namespace Gruvio
