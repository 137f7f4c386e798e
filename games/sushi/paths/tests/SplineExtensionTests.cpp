// Data laid over a path: direction keys interpolated (on a loop the stretch past the last key runs
// on to the first; an empty list answers zero and names its fault), axes of the path as key
// directions, trigger areas by time and by place, an event area's enter, update and exit, and a
// value curve over a stretch.
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

using SplineExtensionTest = engine::testing::EngineFixture;
using engine::Vector3;

// The handles sit at the thirds of a straight line, so the curve runs at even speed and time and
// place convert directly: on the open path the point at t is (10 t, 0, 0), and x = 2.5 is t =
// 0.25. The tests below lean on this for their expected values.
engine::Ref<PlaygroundSpline> AlongX(const engine::Ref<engine::GameObject>& go, bool loop) {
    auto spline = go->AddComponent<PlaygroundSpline>();
    spline->SetAuthoredPoints({{0, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0}, {10, 0, 0}}, loop);
    return spline;
}

TEST_F(SplineExtensionTest, DirectionKeysInterpolateAndWrapOnALoop) {
    // Both directions have y = 0, which is why the checks compare x and z alone.
    const Vector3 a{1, 0, 0}, b{0, 0, 1};
    struct Case {
        const char* name;
        bool loop;
        float t;
        Vector3 expected;
    } cases[] = {
        {"loop, past the last key: from B towards A by u = 0.1 / 0.4 = 0.25", true, 0.9f, b + (a - b) * 0.25f},
        {"loop, before the first key: u = (0.1 + 0.2) / 0.4 = 0.75", true, 0.1f, b + (a - b) * 0.75f},
        {"between the keys", false, 0.5f, a + (b - a) * 0.5f},
        {"open, after the last key holds it", false, 0.9f, b},
        {"open, before the first key holds it", false, 0.1f, a},
    };
    for (const auto& c : cases) {
        // A fresh object for each case keeps keys and registered extensions from carrying over
        // into the next one.
        auto go = engine::GameObject::Create("keys");
        auto keys = go->AddComponent<SplineExtensionDirectionVector>();
        keys->Init(AlongX(go, c.loop));
        // The blend is a plain linear one and is not brought back to unit length: halfway between
        // the keys, (0.5 - 0.2) / 0.6 = 0.5 gives (0.5, 0, 0.5), about 0.71 long.
        keys->directionVectors = {DirectionVector(0.2f, a), DirectionVector(0.8f, b)};
        const Vector3 got = keys->GetInterpolatedDirectionVector(c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.name;
    }

    auto go = engine::GameObject::Create("one and none");
    auto keys = go->AddComponent<SplineExtensionDirectionVector>();
    keys->Init(AlongX(go, false));
    EXPECT_EQ(keys->DirectionVectorsCount(), 2) << "a new list starts with keys at 0 and 1";
    // A single key has no neighbour to blend with, so it must answer for times before, at and
    // after its own.
    keys->directionVectors = {DirectionVector(0.5f, a)};
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(keys->GetInterpolatedDirectionVector(t), a);
    keys->directionVectors.clear();
    EXPECT_NE(keys->Check().find("at least one key"), std::string::npos);
    EXPECT_EQ(keys->GetInterpolatedDirectionVector(0.5f), Vector3(0.0f)) << "no key: zero, never a crash";
    keys->RemoveDirectionVector(0); // nothing to remove
    EXPECT_EQ(keys->GetDirectionVector(0), nullptr);
}

TEST_F(SplineExtensionTest, KeysTakeThePathsAxesAndTargets) {
    auto go = engine::GameObject::Create("axes");
    auto spline = AlongX(go, false);
    auto keys = go->AddComponent<SplineExtensionDirectionVector>();
    keys->Init(spline);
    EXPECT_EQ(spline->splineExtensions.size(), 1u);
    keys->Init(spline);
    EXPECT_EQ(spline->splineExtensions.size(), 1u) << "registered once";

    // The mode is set first, then the direction within that mode. The second call also moves the
    // key from time 0 to 0.5. The path runs along +x, so Back is -x.
    keys->SetDirectionMode(0, 0.0f, DirectionMode::Predefined);
    keys->SetPredefinedDirectionMode(0, 0.5f, PredefinedDirectionModes::Back);
    EXPECT_NEAR(keys->directionVectors[0].direction.x, -1.0f, 1e-4f);
    EXPECT_EQ(keys->directionVectors[0].time, 0.5f);

    auto target = engine::GameObject::Create("target");
    // The key at time 1 sits at (10, 0, 0), so the target lies (0, 0, 10) away and the unit
    // direction is +z. Moved to (20, 0, 0), it lies (10, 0, 0) away, which is +x.
    target->transform()->SetPosition({10, 0, 10});
    keys->SetDirectionMode(1, 1.0f, DirectionMode::Transform);
    keys->SetDirectionTransform(1, 1.0f, target->transform());
    EXPECT_NEAR(keys->directionVectors[1].direction.z, 1.0f, 1e-4f);
    target->transform()->SetPosition({20, 0, 0});
    spline->RefreshSplineExtensions();
    EXPECT_NEAR(keys->directionVectors[1].direction.x, 1.0f, 1e-4f) << "refreshed from the path";
}

TEST_F(SplineExtensionTest, AreasByTimeAndPlaceAndTheirEvents) {
    auto go = engine::GameObject::Create("area");
    auto spline = AlongX(go, false);
    auto area = go->AddComponent<SplineExtensionEventArea>();
    area->Init(spline);
    // On this path the area covers x from 2.5 to 7.5.
    area->startTime = 0.25f;
    area->endTime = 0.75f;
    EXPECT_TRUE(area->IsWithinArea(0.5f));
    EXPECT_FALSE(area->IsWithinArea(0.8f));
    EXPECT_NEAR(area->Evaluate(0.5f), 0.5f, 1e-5f);
    // A Vector3 asks by place where a float asks by time. Both places tested here lie beside t =
    // 0.5, inside the time range, so it is the distance from the path, 0.5 against 2, that
    // decides.
    EXPECT_TRUE(area->IsWithinArea(Vector3{5, 0.5f, 0}));
    EXPECT_FALSE(area->IsWithinArea(Vector3{5, 2, 0})) << "outside the radius";
    EXPECT_EQ(area->Evaluate(Vector3{5, 2, 0}), 0.0f);

    auto agent = engine::GameObject::Create("agent");
    agent->transform()->SetPosition({5, 0, 0});
    // The null entry checks that an empty agent slot is passed over while the real agent still
    // gets its events.
    area->eventTriggerAgents = {agent->transform(), nullptr};
    std::vector<std::string> heard;
    area->onEnter = [&heard](const engine::Ref<engine::GameObject>&, float) { heard.push_back("enter"); };
    area->onUpdate = [&heard](const engine::Ref<engine::GameObject>&, float) { heard.push_back("update"); };
    area->onExit = [&heard](const engine::Ref<engine::GameObject>&, float) { heard.push_back("exit"); };
    area->Start(); // starts inside: enter on the first look
    area->Update();
    // x = 9.5 is t = 0.95, past the end at 0.75. Two updates follow outside the area, and the
    // expected list holds a single exit, so staying outside must add nothing.
    agent->transform()->SetPosition({9.5f, 0, 0});
    area->Update();
    area->Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "update", "exit"}));
}

TEST_F(SplineExtensionTest, AValueCurveOverAStretch) {
    for (bool loop : {false, true}) {
        auto go = engine::GameObject::Create("values");
        auto values = go->AddComponent<SplineExtensionValueCurve>();
        values->Init(AlongX(go, loop));
        values->valueCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 2.0f}});
        values->startTime = 0.25f;
        values->endTime = 0.75f;
        EXPECT_NEAR(values->Evaluate(0.5f), 1.0f, 1e-5f);
        // Outside the stretch the answer is zero, not the curve's nearest value, on an open path
        // and a loop alike.
        EXPECT_EQ(values->Evaluate(0.8f), 0.0f);
        // On the open path 1.5 is beyond the stretch and gives 0; on the loop it reads the middle
        // of the curve, 1.
        EXPECT_NEAR(values->Evaluate(1.5f), loop ? 1.0f : 0.0f, 1e-5f) << "a loop wraps 1.5 to 0.5";
    }
}

} // namespace
} // namespace Maroki
