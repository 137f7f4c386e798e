// AnimationCurve: Hermite segments against values worked by hand from the basis functions
// (h00 = 2t^3 - 3t^2 + 1, h10 = t^3 - 2t^2 + t, h01 = -2t^3 + 3t^2, h11 = t^3 - t^2, slopes
// scaled by the segment's length), steps, the slopes made from keys, wrap modes on both sides,
// and curves read from a stored clip.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// Checks Evaluate mainly through tables of times and expected values. The first curves are given
// their slopes outright, with kInf as the slope that marks a step; later ones get slopes from an
// interpolation mode, are read outside their keys, or come from JSON. Overshoot is the shared
// reference: its 0.8125 at 0.5 s returns in the wrapping and stored-curve tests. The last test
// needs no worked numbers, since it holds one Evaluate overload against the other.
const float kInf = std::numeric_limits<float>::infinity();

// (0, 0) leaving with slope 2, (2, 1) arriving with slope -1: m0 = 4, m1 = -2 over the segment.
AnimationCurve Overshoot() { return AnimationCurve({{0, 0, 0, 2}, {2, 1, -1, 0}}, CurveInterpolation::Free); }

} // namespace

TEST(AnimationCurveHermite, ValuesMatchTheWorkedTable) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // With both slopes zero only the h01 term counts, as the first value is 0 too: at 0.25 it
    // gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}}, CurveInterpolation::Free);
    const AnimationCurve step({{0, 0, 0, kInf}, {1, 1, 0, 0}}, CurveInterpolation::Free);
    // Here the infinite slope sits on the arriving side while the first key leaves with slope 0,
    // so one infinite end must be enough to make the whole segment a step.
    const AnimationCurve stepIn({{0, 0, 0, 0}, {1, 1, kInf, 0}}, CurveInterpolation::Free);
    // Times are in seconds, not shares of the segment: Overshoot is two seconds long, so reading
    // it at 0.5 lands on a quarter of the segment.
    const Case cases[] = {
        {"flat ends: smoothstep at a quarter", flat, 0.25f, 0.15625f},
        {"flat ends: half way", flat, 0.5f, 0.5f},
        {"flat ends: three quarters", flat, 0.75f, 0.84375f},
        // 0.140625 * 4 + 0.15625 * 1 + (-0.046875) * (-2)
        {"slopes: a quarter of the segment", Overshoot(), 0.5f, 0.8125f},
        // 0.125 * 4 + 0.5 * 1 + (-0.125) * (-2): above the last key's value
        {"slopes: half way overshoots", Overshoot(), 1.0f, 1.25f},
        // 0.046875 * 4 + 0.84375 * 1 + (-0.140625) * (-2)
        {"slopes: three quarters", Overshoot(), 1.5f, 1.3125f},
        {"slopes: on the last key", Overshoot(), 2.0f, 1.0f},
        {"infinite out-slope holds the first value", step, 0.99f, 0.0f},
        {"infinite in-slope holds the first value", stepIn, 0.5f, 0.0f},
        {"a step takes the new value on its key", step, 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

// The second segment is twice as long as the first, so a slope or a share not scaled by length
// shows up. Linear at 2.5 is three quarters through it: 10 - 0.75 * 10 = 2.5.
TEST(AnimationCurveHermite, SlopesMadeFromKeysFollowTheirMode) {
    struct Case {
        CurveInterpolation mode;
        float t;
        float expected;
    };
    // Keys (0, 0), (1, 10), (3, 0).
    const Case cases[] = {
        {CurveInterpolation::Linear, 0.5f, 5},
        {CurveInterpolation::Linear, 2.5f, 2.5f},
        {CurveInterpolation::Constant, 0.9f, 0},
        {CurveInterpolation::Constant, 2.9f, 10},
        // Middle slope (0 - 0) / 3 = 0: both segments are flat-ended smoothsteps.
        {CurveInterpolation::Smooth, 0.25f, 1.5625f},
        {CurveInterpolation::Smooth, 2.0f, 5},
    };
    for (const Case& c : cases) {
        // Keys written with only a time and a value leave their slopes to the mode, unlike the
        // four-number keys of the Free curves.
        AnimationCurve curve({{0, 0}, {1, 10}, {3, 0}}, c.mode);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode) << " t " << c.t;
    }
    AnimationCurve grown({{0, 0}, {1, 10}}, CurveInterpolation::Linear);
    // The key at 1 was the last one and now has a segment after it, so its out-slope has to be
    // made anew: (0 - 10) / (2 - 1) = -10, which puts 5 half way down.
    grown.AddKey(2, 0);
    EXPECT_NEAR(grown.Evaluate(1.5f), 5.0f, 1e-4f) << "a key added to a made curve gets made slopes";
    EXPECT_FLOAT_EQ(grown.keys()[1].outTangent, -10.0f);
}

TEST(AnimationCurveHermite, WrapModesFoldTimeOnEitherSide) {
    // An infinite time cannot be folded into the range, because the remainder of infinity is NaN,
    // so the repeating modes need a case of their own for it.
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    struct Case {
        // The keys start at 1, not 0, so folding must work from the first key's time. Loop at 4 is
        // 3 past the start; 3 mod 2 = 1 gives time 2 and value 2. PingPong at 5.5 is 4.5 past the
        // start; 4.5 mod 4 = 0.5 gives time 1.5 and value 1.
        WrapMode pre, post;
        float t;
        float expected;
    };
    // Linear from (1, 0) to (3, 4): value = 2 * (time - 1) inside.
    const Case cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, -10, 0},
        {WrapMode::ClampForever, WrapMode::ClampForever, 10, 4},
        {WrapMode::Once, WrapMode::Default, 10, 4},
        {WrapMode::Loop, WrapMode::Loop, 4, 2},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 1},
        {WrapMode::Loop, WrapMode::Loop, 0, 2},
        {WrapMode::Loop, WrapMode::Loop, -0.5f, 1},
        {WrapMode::PingPong, WrapMode::PingPong, 4, 2},
        {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 1},
        {WrapMode::PingPong, WrapMode::PingPong, 0, 2},
        {WrapMode::PingPong, WrapMode::PingPong, 9, 0},
        {WrapMode::Loop, WrapMode::ClampForever, 0, 2},
        {WrapMode::Loop, WrapMode::ClampForever, 4, 4},
        {WrapMode::ClampForever, WrapMode::PingPong, 0, 0},
        // An endless time holds the end it lies beyond (it used to read past the last key).
        {WrapMode::Loop, WrapMode::Loop, kEndless, 4},
        {WrapMode::Loop, WrapMode::Loop, -kEndless, 0},
        {WrapMode::PingPong, WrapMode::PingPong, kEndless, 4},
        {WrapMode::PingPong, WrapMode::PingPong, -kEndless, 0},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f)
            << "pre " << static_cast<int>(c.pre) << " post " << static_cast<int>(c.post) << " t " << c.t;
    }
    AnimationCurve looped = Overshoot();
    looped.SetPostWrapMode(WrapMode::Loop);
    // 2.5 lies 0.5 past the last key, so it folds back to 0.5 and must give the value worked out
    // for Overshoot there.
    EXPECT_NEAR(looped.Evaluate(2.5f), 0.8125f, 1e-5f) << "a looped Hermite segment repeats its middle";
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.5f), 7.0f);
    // A quarter of the way through two seconds, so the ease matches the flat-ended smoothstep
    // value at 0.25.
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f, 1e-5f);
}

TEST(AnimationCurveHermite, StoredCurvesKeepTheirSlopesAndWrapModes) {
    // The same keys as Overshoot with a different wrap mode on each side, so that modes read into
    // the wrong side would be noticed.
    const auto curve = AnimationClip::ParseCurve(nlohmann::json::parse(
        R"({"keys": [[0, 0, 0, 2], [2, 1, -1, 0]], "preWrapMode": "PingPong", "postWrapMode": "Loop"})"));
    // No interpolation is named in the text; slopes stored with the keys are what make the curve
    // Free.
    EXPECT_EQ(curve.interpolation(), CurveInterpolation::Free);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.8125f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.8125f, 1e-5f);
    // PingPong mirrors -0.5 to 0.5. Loop would fold it to 1.5 and give 1.3125, just as PingPong
    // after the end would take 2.5 to 1.5.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 0.8125f, 1e-5f);
    // These are all well-formed JSON, so the throw must come from reading the curve: a key of
    // three numbers, unknown mode names, and a value, a time and a slope that fit a double but not
    // a float.
    for (const char* bad : {R"({"keys": [[0, 0, 1]]})", R"({"keys": [[0, 0]], "postWrapMode": "Around"})",
                            R"({"keys": [[0, 0]], "interpolation": "bendy"})", R"({"keys": [[0, 1e39]]})",
                            R"({"keys": [[-1e300, 0]]})", R"({"keys": [[0, 0, 1e40, 0]]})"})
        EXPECT_THROW(AnimationClip::ParseCurve(nlohmann::json::parse(bad)), std::exception) << bad;
}

TEST(AnimationCurveHermite, ANotedSegmentGivesTheSameValueAsASearch) {
    // Keys with a step, a repeated time and uneven gaps; looped on both sides.
    AnimationCurve curve({{0, 0}, {0.5f, 2}, {0.5f, 3}, {1, 1}, {2.5f, -1}, {3, 4}, {3.1f, 0}},
                         CurveInterpolation::Smooth);
    // Different modes on the two sides make the folded time jump at the start and turn round at
    // the end, so a noted segment goes stale in both ways.
    curve.SetPreWrapMode(WrapMode::Loop);
    curve.SetPostWrapMode(WrapMode::PingPong);
    struct Track {
        const char* what;
        std::size_t startNote;
        float from, step;
        int count;
    };
    // Adding 1 to this largest value wraps round to 0, so a range check that adds to the note
    // before comparing would let it through.
    const std::size_t kFar = std::numeric_limits<std::size_t>::max();
    const Track tracks[] = {
        {"frame by frame forwards, through the loop's end", 0, -0.2f, 1.0f / 60, 300},
        {"frame by frame backwards", 6, 3.2f, -1.0f / 30, 120},
        {"jumps of more than a segment", 3, -4, 0.77f, 20},
        {"a note past the keys", kFar, 0.25f, 0.5f, 12},
        {"a note of a key that is no segment's end", 0, 0.5f, 0.25f, 10},
        {"a note far beyond the keys", 1000, 0.1f, 0.3f, 12},
    };
    for (const Track& track : tracks) {
        // Declared outside the frame loop, so whatever one call leaves in the note is what the
        // next one starts from, as when a clip plays.
        std::size_t note = track.startNote;
        for (int i = 0; i < track.count; ++i) {
            // Computed from the index instead of added up, so rounding does not build up over 300
            // frames.
            const float t = track.from + track.step * static_cast<float>(i);
            // Compared exactly: the note may only spare the search, so both calls must pick the
            // same segment and do the same arithmetic on it.
            EXPECT_EQ(curve.Evaluate(t, note), curve.Evaluate(t)) << track.what << ", t " << t;
        }
    }
    // Times exactly on keys, including the two at 0.5 s, read each from any note.
    for (const Keyframe& k : curve.keys())
        for (std::size_t note : {std::size_t{0}, std::size_t{2}, std::size_t{3}, kFar})
            EXPECT_EQ(curve.Evaluate(k.time, note), curve.Evaluate(k.time)) << "on the key at " << k.time;
}
