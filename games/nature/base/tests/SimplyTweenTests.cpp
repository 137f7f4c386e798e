// The tween runner on a real scene object and the engine's frames: the progress of each form frame
// by frame, the extra frame a step that answers false asks for, the delay of the curve form, a zero
// duration, and the exact 1 of the last step whatever the curve ends on.
#include "games/nature/base/SimplyTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Feldra {
namespace {

class FeldraSimplyTween : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runner = engine::GameObject::Create("SimplyTween")->AddComponent<SimplyTween>();
        Frames(1);
    }
    // A step noting (frames since the start, progress); answers false on the listed calls.
    SimplyTween::TweenUpdate Noting(std::vector<int> falseOnCalls = {}) {
        start = engine::Time::frameCount();
        return [this, falseOnCalls = std::move(falseOnCalls)](float p) {
            const int call = int(seen.size());
            seen.emplace_back(engine::Time::frameCount() - start, p);
            for (int f : falseOnCalls)
                if (f == call) return false;
            return true;
        };
    }
    engine::Ref<SimplyTween> runner;
    std::vector<std::pair<int, float>> seen;
    int start = 0;
};

using Steps = std::vector<std::pair<int, float>>;

TEST_F(FeldraSimplyTween, EachFormStepsOncePerFrameAndEndsOnExactlyOne) {
    const auto curve = engine::AnimationCurve::Linear(0, 0, 1, 0.3f); // ends on 0.3, not 1
    struct Case {
        const char* name;
        int form; // 0 linear, 1 ease, 2 curve
        float duration;
        float delay;
        std::vector<int> falseOn;
        Steps expected; // frames of 0.05 s
    };
    const std::vector<Case> cases = {
        {"linear over 0.2 s", 0, 0.2f, 0, {}, {{0, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1.0f}}},
        {"a false step waits one more frame", 0, 0.2f, 0, {1}, {{0, 0.0f}, {1, 0.25f}, {3, 0.5f}, {4, 0.75f}, {5, 1.0f}}},
        {"every step false", 0, 0.1f, 0, {0, 1, 2}, {{0, 0.0f}, {2, 0.5f}, {4, 1.0f}}},
        {"zero duration: 1 at once", 0, 0.0f, 0, {}, {{0, 1.0f}}},
        {"eased (quad in)", 1, 0.2f, 0, {}, {{0, 0.0f}, {1, 0.0625f}, {2, 0.25f}, {3, 0.5625f}, {4, 1.0f}}},
        {"a curve ending on 0.3 still ends on 1", 2, 0.2f, 0, {},
         {{0, 0.0f}, {1, 0.075f}, {2, 0.15f}, {3, 0.225f}, {4, 1.0f}}},
        {"a curve after a 0.1 s delay", 2, 0.1f, 0.1f, {}, {{2, 0.0f}, {3, 0.15f}, {4, 1.0f}}},
        {"a curve, zero duration, after its delay", 2, 0.0f, 0.1f, {}, {{2, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        auto update = Noting(c.falseOn);
        if (c.form == 0) runner->StartTween(update, c.duration);
        else if (c.form == 1) runner->StartTween(update, c.duration, &Ease::QuadEaseIn);
        else runner->StartTween(update, c.duration, curve, c.delay);
        for (int f = 0; f < 8; ++f) Frames(1, 0.05);
        ASSERT_EQ(seen.size(), c.expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE("call " + std::to_string(i));
            EXPECT_EQ(seen[i].first, c.expected[i].first);
            EXPECT_NEAR(seen[i].second, c.expected[i].second, 1e-5f);
        }
        EXPECT_EQ(seen.back().second, 1.0f);
    }
}

TEST_F(FeldraSimplyTween, TweensRunSideBySideAndNeedTheRunner) {
    std::vector<float> a, b;
    runner->StartTween([&](float p) { return a.push_back(p), true; }, 0.1f);
    runner->StartTween([&](float p) { return b.push_back(p), true; }, 0.2f);
    Frames(6, 0.05);
    EXPECT_EQ(a, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(b.size(), 5u);
    EXPECT_EQ(b.back(), 1.0f);

    std::vector<float> c;
    EXPECT_TRUE(SimplyTween::Start([&](float p) { return c.push_back(p), true; }, 0.0f, engine::AnimationCurve(), 0));
    EXPECT_EQ(c, (std::vector<float>{1.0f}));
    engine::Object::DestroyImmediate(runner->gameObject());
    EXPECT_FALSE(SimplyTween::Start([&](float p) { return c.push_back(p), true; }, 0.0f, engine::AnimationCurve(), 0));
    EXPECT_EQ(c.size(), 1u);
}

} // namespace
} // namespace Feldra
