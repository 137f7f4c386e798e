// The tween runner on a real scene object and the engine's frames: the progress of each form frame
// by frame, the extra frame a step that answers false asks for, the delay of the curve form, a zero
// duration, and the exact 1 of the last step whatever the curve ends on.
#include "games/nature/base/SimplyTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Feldra {
namespace {

// Starts its tween from its own Update, as the game's components do: the first step runs in
// that frame's update, the next at that frame's end.
class TweenStarter : public engine::Component {
public:
    std::function<void()> start;
    void Update() override {
        if (start) std::exchange(start, nullptr)();
    }
};

class FeldraSimplyTween : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runner = engine::GameObject::Create("SimplyTween")->AddComponent<SimplyTween>();
        Frames(1);
    }
    // A step noting (frames since the start, progress); answers false on the listed calls.
    SimplyTween::TweenUpdate Noting(std::vector<int> falseOnCalls = {}) {
        start = engine::Time::frameCount() + 1; // the frame the starter runs in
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
        {"linear over 0.2 s", 0, 0.2f, 0, {}, {{0, 0.0f}, {0, 0.25f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f}}},
        // A step run in a frame's update that answers false waits for the next frame; one run at a
        // frame's end waits for the next frame's end either way.
        {"a false first step waits one more frame",
         0,
         0.2f,
         0,
         {0},
         {{0, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1.0f}}},
        {"a false later step costs nothing",
         0,
         0.2f,
         0,
         {1, 2},
         {{0, 0.0f}, {0, 0.25f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f}}},
        {"zero duration: 1 at once", 0, 0.0f, 0, {}, {{0, 1.0f}}},
        {"zero duration, false: 1 at once all the same", 0, 0.0f, 0, {0}, {{0, 1.0f}}},
        {"eased (quad in)", 1, 0.2f, 0, {}, {{0, 0.0f}, {0, 0.0625f}, {1, 0.25f}, {2, 0.5625f}, {3, 1.0f}}},
        {"a curve ending on 0.3 still ends on 1",
         2,
         0.2f,
         0,
         {},
         {{0, 0.0f}, {0, 0.075f}, {1, 0.15f}, {2, 0.225f}, {3, 1.0f}}},
        // 0.12 s: the first frame at or past it is the third after the start.
        {"a curve after a 0.12 s delay", 2, 0.1f, 0.12f, {}, {{3, 0.0f}, {3, 0.15f}, {4, 1.0f}}},
        {"a curve, zero duration, after its delay", 2, 0.0f, 0.12f, {}, {{3, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        auto update = Noting(c.falseOn);
        auto starter = engine::GameObject::Create("Starter")->AddComponent<TweenStarter>();
        starter->start = [&, update] {
            if (c.form == 0) runner->StartTween(update, c.duration);
            else if (c.form == 1) runner->StartTween(update, c.duration, &Ease::QuadEaseIn);
            else runner->StartTween(update, c.duration, curve, c.delay);
        };
        for (int f = 0; f < 8; ++f) Frames(1, 0.05);
        engine::Object::DestroyImmediate(starter->gameObject());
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
