// The developer gauges on real scene objects stepped by the engine's frames: the frame-rate
// needle at steady rates (rest at 30 with its 3-degree tremble, 71 degrees either way at 60 and
// at 15's share), still until its first measurement; the heap needle toward its share of 180
// degrees; and the dials placed in developer mode only.
#include "games/plant_lab/kit/DebugDraw.h"
#include "games/plant_lab/kit/DeveloperMeters.h"
#include "games/plant_lab/kit/FPSMeter.h"
#include "games/plant_lab/kit/MemoryMeter.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Gruvio {
namespace {

using PlantLabMeters = engine::testing::EngineFixture;
// The dials draw on the overlay of a real (headless) window.
using PlantLabMeterDials = pipkin_test::RenderTest;

constexpr float kStart = 10.0f; // the needles' start angle

// How far the object's z angle stands from `angle`, in (-180, 180].
float Off(const engine::Ref<engine::GameObject>& go, float angle) {
    return FPSMeter::WrapDegrees(go->transform()->eulerAngles().z - angle);
}

engine::Ref<engine::GameObject> Needle(const char* name) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetEulerAngles({0.0f, 0.0f, kStart});
    return go;
}

TEST_F(PlantLabMeters, TheFrameRateNeedleSettlesByTheRateAndTremblesWithIt) {
    struct Case {
        float fps;
        float offset;    // from the start angle
        float amplitude; // the tremble's
    };
    for (const Case c : {Case{30, 0, 3}, Case{60, 71, 5}, Case{15, -35.5f, 2}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " frames a second");
        auto go = Needle("fps");
        auto meter = go->AddComponent<FPSMeter>();
        Frames(1, 1.0 / c.fps);
        EXPECT_TRUE(std::isnan(meter->fps)) << "no frames measured yet";
        EXPECT_NEAR(Off(go, kStart), 0.0f, 1e-3f) << "still until the first measurement";
        Frames(static_cast<int>(2 * c.fps), 1.0 / c.fps);
        EXPECT_NEAR(meter->fps, c.fps, 0.01f);
        float widest = 0.0f;
        for (int i = 0; i < static_cast<int>(c.fps); ++i) {
            Frames(1, 1.0 / c.fps);
            const float off = Off(go, kStart + c.offset);
            EXPECT_LE(std::fabs(off), c.amplitude + 0.01f);
            widest = std::max(widest, std::fabs(off));
        }
        EXPECT_GT(widest, 0.1f * c.amplitude) << "it trembles";
        EXPECT_FLOAT_EQ(go->transform()->eulerAngles().x, 0.0f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(PlantLabMeters, TheHeapNeedleTurnsTowardItsShareOfHalfATurnAndReadsTheRealHeap) {
    auto go = Needle("memory");
    auto meter = go->AddComponent<MemoryMeter>();
    meter->frequency = 1000.0f; // one measurement, at the start
    meter->readShare = [] { return 0.25f; };
    Frames(120, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(meter->memoryPercent, 0.25f);
    for (int i = 0; i < 30; ++i) {
        Frames(1, 1.0 / 60.0);
        EXPECT_LE(std::fabs(Off(go, kStart + 45.0f)), 5.01f);
    }
    // Falling back it goes at half the pace it rises at.
    auto stepToward = [&](float share) {
        meter->memoryPercent = share;
        const float before = Off(go, kStart);
        Frames(1, 1.0 / 60.0);
        return std::fabs(Off(go, kStart) - before);
    };
    const float fall = stepToward(0.0f);
    Frames(120, 1.0 / 60.0);
    EXPECT_LE(std::fabs(Off(go, kStart)), 5.01f);
    const float rise = stepToward(0.25f);
    EXPECT_GT(fall, 0.35f * rise);
    EXPECT_LT(fall, 0.7f * rise);

    auto real = Needle("heap")->AddComponent<MemoryMeter>();
    Frames(1);
    EXPECT_GT(real->memoryPercent, 0.0f);
    EXPECT_LE(real->memoryPercent, 1.0f);
}

TEST_F(PlantLabMeterDials, TheDialsArePlacedInDeveloperModeOnlyAndDrawOnlyWhileTheyLive) {
    engine::DeveloperGui::ResetForTesting();
    auto camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camGo->AddComponent<engine::Camera>();
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "a developer's run" : "a child's run");
        engine::DeveloperGui::SetEnabled(developer);
        const int windows = engine::DeveloperGui::windowCount();
        auto root = engine::GameObject::Create("Lab");
        EXPECT_EQ(PlaceDeveloperMeters(*root), developer);
        EXPECT_EQ(root->transform()->childCount(), developer ? 2 : 0);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows + (developer ? 1 : 0));
        const long long drawn = engine::DeveloperGui::framesDrawn();
        for (int i = 0; i < 3; ++i) {
            DebugDraw::Rect({-1.0f, -1.0f, 2.0f, 2.0f}, engine::Color{1, 0, 0, 1});
            engine::Display::RequestRedraw();
            Frames(1);
        }
        if (developer) {
            EXPECT_GT(engine::DeveloperGui::framesDrawn(), drawn) << "the dials were drawn";
        }
        engine::Object::DestroyImmediate(root);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows);
    }
    engine::DeveloperGui::ResetForTesting();
    // Straight up at 0 degrees, to the left at 90 (turning about the view axis), y down on screen.
    const engine::Vector2 up = DeveloperMeters::NeedleTip(0.0f, 10.0f);
    const engine::Vector2 left = DeveloperMeters::NeedleTip(90.0f, 10.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-4f);
    EXPECT_NEAR(up.y, -10.0f, 1e-4f);
    EXPECT_NEAR(left.x, -10.0f, 1e-4f);
    EXPECT_NEAR(left.y, 0.0f, 1e-4f);
}

} // namespace
} // namespace Gruvio
