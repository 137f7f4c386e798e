// The camera's target point closing on the selected character: the fraction of the way it goes
// each frame, when it counts as still, and a missing target.
#include "games/inventions/controls/MoveToTargetPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tinkra::Scripts::TouchControl {
namespace {

class CameraTargetFollow : public engine::testing::EngineFixture {};

TEST_F(CameraTargetFollow, ItClosesThreeTimesTheFrameTimeOfTheWayAndIsStillWithinHalfAUnit) {
    auto point = engine::GameObject::Create("CameraTarget");
    auto follow = point->AddComponent<MoveToTargetPosition>();
    Frames(1);
    EXPECT_TRUE(follow->isKindOfStill) << "no target";
    auto character = engine::GameObject::Create("Ball");
    character->transform()->SetPosition({10, 0, 0});
    follow->target = character;
    const struct {
        int frames;
        bool still;
    } steps[] = {{1, false}, {30, false}, {200, true}};
    int total = 0;
    for (const auto& step : steps) {
        Frames(step.frames);
        total += step.frames;
        // Each frame keeps 1 - 3 x 1/60 of what was left.
        const float left = 10.0f * std::pow(1.0f - 3.0f * engine::Time::smoothDeltaTime(), static_cast<float>(total));
        EXPECT_NEAR(10.0f - point->transform()->position().x, left, 0.05f) << total << " frames";
        EXPECT_EQ(follow->isKindOfStill, step.still) << total << " frames";
    }
    follow->target = nullptr;
    character->transform()->SetPosition({-20, 0, 0});
    Frames(5);
    EXPECT_NEAR(point->transform()->position().x, 10.0f, 0.05f) << "without a target it stays";
    EXPECT_TRUE(follow->isKindOfStill);
}

} // namespace
} // namespace Tinkra::Scripts::TouchControl
