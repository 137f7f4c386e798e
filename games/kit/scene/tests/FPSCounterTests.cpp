// The shared frame-rate readout under each game's policy: the first readout, before any frame,
// reads 0 or not-a-number; after frames of 20 ms it reads 50.0 FPS and 20.0 ms in green; lines
// turn white with updateColor off; a counter with an overlay window draws there only while enabled.
#include "games/kit/scene/FPSCounter.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

namespace GamesKit {
namespace {

using FPSCounterTests = engine::testing::EngineFixture;

TEST_F(FPSCounterTests, EachPolicyReadsItsFirstReadoutThenTheRateOfTheFrames) {
    engine::DeveloperGui::ResetForTesting();
    const struct {
        const char* name;
        FPSCounterPolicy policy;
        const char* first;
        int windows;
    } cases[] = {{"zero without frames", {true, nullptr}, "0.0 FPS 0.0 ms", 0},
                 {"not-a-number, on the overlay", {false, "Counter test"}, "NaN FPS NaN ms", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int windows = engine::DeveloperGui::windowCount();
        auto go = engine::GameObject::Create("Counter");
        go->SetActive(false);
        auto counter = go->AddComponent<FPSCounter>();
        counter->policy = c.policy;
        go->SetActive(true);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows + c.windows);
        Frames(1, 0.02);
        EXPECT_EQ(counter->FirstLine(), c.first) << "the readout at start, nothing counted";
        EXPECT_EQ(counter->Lines()[0].color, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
        Frames(40, 0.02);
        EXPECT_EQ(counter->FirstLine(), "50.0 FPS 20.0 ms");
        EXPECT_EQ(counter->Lines()[0].color, (engine::Color{0, 1, 0, 1}));
        EXPECT_EQ(counter->Lines()[1].rect.y, counter->startRect.y + 20);
        counter->updateColor = false;
        EXPECT_EQ(counter->Lines()[0].color, (engine::Color{1, 1, 1, 1}));
        go->SetActive(false);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows) << "no drawing while disabled";
        engine::Object::Destroy(go);
        Frames(1);
    }
}

} // namespace
} // namespace GamesKit
