// The game's curves: one curve's readings, the composites' signs and cached durations, the
// rotation curve at infinity, MutableValue, and the tuning curve hub's reader and feel lookup.
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/kit/RegisterKit.h"

#include "engine/core/Type.h"

#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace Maroki {
namespace {

using CurvesTest = engine::testing::EngineFixture;

// Equal values at both ends give a constant curve, as in Ramp(0, 1, 2, 1), which reads 1
// throughout.
engine::AnimationCurve Ramp(float t0, float v0, float t1, float v1) {
    return engine::AnimationCurve::Linear(t0, v0, t1, v1);
}

TEST_F(CurvesTest, ACurvesLengthEndsAndFirstTimeOfAValue) {
    // A curve without keys reads 0 instead of failing. With one key the duration is that key's
    // time, 0.5, not the distance between first and last key, which would be 0.
    const engine::AnimationCurve none;
    engine::AnimationCurve one;
    one.AddKey(0.5f, 3.0f);
    EXPECT_EQ(AnimationCurveExtensions::Duration(none), 0.0f);
    EXPECT_EQ(AnimationCurveExtensions::EndValue(none), 0.0f);
    EXPECT_EQ(AnimationCurveExtensions::Duration(one), 0.5f);
    EXPECT_EQ(AnimationCurveExtensions::StartValue(one), 3.0f);
    EXPECT_EQ(AnimationCurveExtensions::EndValue(one), 3.0f);

    const auto ramp = Ramp(0, 0, 1, 1);
    // The search samples duration x i / steps for i from 0 to steps - 1 and takes the first value
    // strictly closer than the tolerance. On this ramp 200 steps lie 0.005 apart, so 0.495 matches
    // 0.5 within 0.01, while 0.49 is a full 0.01 away and does not. No steps means no samples.
    struct Case {
        float value, tolerance;
        int steps;
        bool found;
        float time;
    } cases[] = {{0.5f, 0.001f, 200, true, 0.5f}, {0.5f, 0.01f, 200, true, 0.495f}, // the first sample within tolerance
                 {0.3f, 0.01f, 0, false, 0.0f},   {0.0f, 0.01f, 1, true, 0.0f},
                 {0.5f, 0.01f, 1, false, 0.0f},   // one step samples only time 0
                 {1.0f, 0.001f, 4, false, 0.0f},  // the last key's time is never sampled
                 {0.5f, 0.0f, 200, false, 0.0f}}; // a tolerance of 0 never matches
    for (const auto& c : cases) {
        // Starts at -1 so that the 0 expected from a failed search proves the time is written then
        // too.
        float t = -1.0f;
        EXPECT_EQ(AnimationCurveExtensions::FindFirstTimeOfValue(ramp, c.value, t, c.tolerance, c.steps), c.found)
            << c.value << " " << c.steps;
        EXPECT_NEAR(t, c.time, 1e-5f);
    }
}

TEST_F(CurvesTest, CompositesApplyTheCallersSignAndCacheTheirNormalisedDuration) {
    Vector3AnimationCurve v;
    v.x = Ramp(0, 1, 2, 1);
    v.y = Ramp(0, 2, 2, 2);
    v.z = Ramp(0, 3, 2, 3);
    // The caller's number multiplies y as a whole, not just its sign: 2 x -1 = -2 and 2 x 2 = 4.
    // The other axes have no flag set and ignore it.
    v.alternateSignY = true;
    EXPECT_EQ(v.Evaluate(1, -1), engine::Vector3(1, -2, 3));
    EXPECT_EQ(v.Evaluate(1, 2), engine::Vector3(1, 4, 3));

    // Normalised time is held to 0..1 and then scaled by the duration, here 2: 0.5 reads the curve
    // at 1, and 3 reads it at 2.
    Vector3AnimationCurve ramp;
    ramp.x = Ramp(0, 0, 2, 2);
    EXPECT_FLOAT_EQ(ramp.EvaluateNormalized(-1).x, 0.0f);
    EXPECT_FLOAT_EQ(ramp.EvaluateNormalized(0.5f).x, 1.0f);
    EXPECT_FLOAT_EQ(ramp.EvaluateNormalized(3).x, 2.0f);
    ramp.x.AddKey(4.0f, 4.0f);
    EXPECT_FLOAT_EQ(ramp.EvaluateNormalized(1).x, 2.0f); // the first duration stays
    EXPECT_FLOAT_EQ(ramp.Duration(), 4.0f);              // the plain duration measures afresh

    // With no keys the duration is 0, and the reading must still be a plain zero vector.
    Vector2AnimationCurve empty;
    EXPECT_EQ(empty.EvaluateNormalized(0.7f), engine::Vector2(0.0f));

    QuaternionAnimationCurve q;
    // At infinity the rotation is read at twice the stored duration, which is -1 until measured.
    // The ramp starts at -2 so that this reading has its own value, -20 degrees, which ToEuler
    // gives as 340.
    q.y = Ramp(-2, -20, 3, 30); // degrees: 10 per second
    const auto fresh = q.EvaluateRotation(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(engine::Quat::ToEuler(fresh).y, 360.0f - 20.0f, 0.1f); // read at 2 x -1 = -2
    // Called for its side effect: it stores the duration, 3, which EvaluateRotation does not
    // measure by itself.
    q.GetDuration();
    const auto known = q.EvaluateRotation(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(engine::Quat::ToEuler(known).y, 30.0f, 0.1f); // at 2 x 3 = 6, held at 30

    // The time curve turns the caller's time into the one the axes are read at: 0.25 becomes 0.5,
    // where x is 5. The duration comes from the time curve and, unlike Vector3AnimationCurve's,
    // stays as first measured.
    NormalizedVector2AnimationCurve n;
    n.timeCurve = Ramp(0, 0, 0.5f, 1);
    n.x = Ramp(0, 0, 1, 10);
    EXPECT_FLOAT_EQ(n.Evaluate(0.25f).x, 5.0f);
    EXPECT_FLOAT_EQ(n.Duration(), 0.5f);
    n.timeCurve.AddKey(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(n.Duration(), 0.5f);
}

TEST_F(CurvesTest, AMutableValueGivesItsKindsNumber) {
    std::mt19937 rng(3);
    MutableValue v;
    v.valueType = MutableValueType::Int;
    v.intValue = 3;
    EXPECT_EQ(v.value(), 3.0f);
    // The curve has no keys, so it reads 0 at 0.4; the 3 left in intValue must not show through.
    v.valueType = MutableValueType::AnimationCurve;
    EXPECT_EQ(v.value(nullptr, 0.4f), 0.0f);
    v.valueType = MutableValueType::RandomBetweenNumbers;
    v.randomMinMax = {2, 2};
    EXPECT_EQ(v.value(&rng), 2.0f);
    // Bounds in the wrong order still give numbers between 1 and 5, both from the caller's
    // generator and without one.
    v.randomMinMax = {5, 1};
    for (int i = 0; i < 50; ++i) {
        const float a = v.value(&rng), b = v.value();
        EXPECT_TRUE(a >= 1.0f && a <= 5.0f) << a;
        EXPECT_TRUE(b >= 1.0f && b <= 5.0f) << b;
    }
}

TEST_F(CurvesTest, TheHubReadsItsGroupsByNameAndAnEmptyFeelListIsRefused) {
    RegisterKit();
    EXPECT_TRUE(engine::TypeRegistry::Find("Maroki.AnimationCurveHub"));
    int groups = 0;
    auto hub = engine::ScriptableObject::CreateInstance<AnimationCurveHub>();
    // The visitor takes auto& because the groups are of different types.
    hub->VisitGroups([&](const char*, auto&) { ++groups; });
    EXPECT_EQ(groups, AnimationCurveHub::kGroupCount);
    // An empty list has no first entry to fall back on, so the answer is null with one logged
    // error.
    EXPECT_EQ(hub->GetFeelCurves(FoodFeel::Hard), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "foodFeelCurves"), 1);

    // Keys are [time, value] pairs. The unknown names and wrong kinds are mixed in with good
    // entries, because a damaged part must cost only itself and a warning, not the whole hub.
    const auto json = nlohmann::json::parse(R"({
        "camera": { "zoomInCurve": { "keys": [[0, 0], [0.5, 1]] }, "zoomSideways": { "keys": [[0, 0]] } },
        "fryingPan": { "fryingPanPressCurve": { "timeCurve": { "keys": [[0, 0], [1, 1]] }, "y": { "keys": [[0, 2], [1, 4]] } } },
        "radio": { "onBeatCurves": [ { "keys": [[0, 1]] }, { "keys": [[0, 2]] } ] },
        "food": { "foodFeelCurves": [ { "foodFeel": "Normal" }, { "foodFeel": 1 }, { "foodFeel": "Squishy" } ] },
        "gui": { "pressRotationCurve": "not a curve" },
        "kitchenSink": {}
    })");
    auto read = ReadAnimationCurveHub(json, "test");
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->camera.zoomInCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(read->fryingPan.fryingPanPressCurve.Evaluate(1.0f).y, 4.0f);
    EXPECT_EQ(read->radio.onBeatCurves.size(), 2u);
    EXPECT_EQ(read->gui.pressRotationCurve.keyCount(), 0u);
    ASSERT_EQ(read->food.foodFeelCurves.size(), 2u); // "Squishy" is left out
    // The entry written as the number 1 is Bouncy: a feel may be given by name or by number.
    EXPECT_EQ(read->GetFeelCurves(FoodFeel::Bouncy)->foodFeel, FoodFeel::Bouncy);
    EXPECT_EQ(read->GetFeelCurves(FoodFeel::Hard)->foodFeel, FoodFeel::Normal); // none for Hard: the first
    for (const char* unknown : {"zoomSideways", "kitchenSink", "foodFeel", "pressRotationCurve"})
        EXPECT_GE(CountLogs(engine::LogType::Warning, unknown), 1) << unknown;
    // Text that does not parse, or whose top level is not an object, gives no hub at all.
    for (const char* bad : {"", "[]", "3", "{"}) EXPECT_FALSE(ReadAnimationCurveHubText(bad, "bad")) << bad;
}

} // namespace
} // namespace Maroki
