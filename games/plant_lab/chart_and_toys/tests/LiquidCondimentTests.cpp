// The sloshing surface on its own: a still container keeps it calm with the waves at their slow
// speed; a shove or a tip raises the slosh quickly (never past its most, which runs the waves at
// their fast speed) and it dies away more slowly; the surface eases to where the liquid stands and
// turns back toward level; a frame without a finite time changes nothing.
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gruvio {
namespace {

using LiquidAlone = engine::testing::EngineFixture;

// The surface in a container, which the cases move and tip.
engine::Ref<LiquidCondiment> Liquid() {
    auto can = engine::GameObject::Create("Can");
    auto go = engine::GameObject::Create("Water");
    go->transform()->SetParent(can->transform(), false);
    auto liquid = go->AddComponent<LiquidCondiment>();
    liquid->Setup();
    liquid->Step(0.1f); // the first frame only notes where it is
    return liquid;
}

TEST_F(LiquidAlone, AShoveOrATipRaisesTheSloshQuicklyUpToItsMostAndItDiesAwaySlowly) {
    const struct {
        const char* what;
        engine::Vector3 move;
        float turn; // degrees about the view axis
        float magnitude;
    } cases[] = {
        {"still", engine::Vector3(0.0f), 0.0f, 0.0f},
        // 1 unit moved: 0.4, reached at once by a 0.1 s frame (10 x 0.1 = 1).
        {"a shove of one unit", {1.0f, 0.0f, 0.0f}, 0.0f, 0.4f},
        {"a move toward the camera only", {0.0f, 0.0f, 5.0f}, 0.0f, 0.0f},
        {"a hard fling", {10.0f, 0.0f, 0.0f}, 0.0f, 0.6f},
        // Tipped 120 degrees and turned half way back in the frame: 2 x |1 - cos 60| = 1, capped.
        {"tipped over", engine::Vector3(0.0f), 120.0f, 0.6f},
        // 30 degrees, half way back: 2 x (1 - cos 15).
        {"tipped a little", engine::Vector3(0.0f), 30.0f, 2.0f * (1.0f - std::cos(glm::radians(15.0f)))},
    };
    for (const auto& c : cases) {
        auto liquid = Liquid();
        const float timer = liquid->timer();
        auto can = liquid->transform()->parent();
        can->SetPosition(can->position() + c.move);
        liquid->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, c.turn));
        liquid->Step(0.1f);
        EXPECT_NEAR(liquid->magnitude(), c.magnitude, 1e-4f) << c.what;
        // The waves' clock runs 6 a second calm, 12 at the most slosh.
        EXPECT_NEAR(liquid->timer() - timer, 0.1f * (6.0f + 6.0f * c.magnitude / 0.6f), 1e-4f) << c.what;
    }
    // From the most, a still frame of 0.1 s takes away 0.3 of it.
    auto liquid = Liquid();
    liquid->SetMagnitude(5.0f);
    EXPECT_FLOAT_EQ(liquid->magnitude(), 0.6f) << "set, and capped";
    liquid->Step(0.1f);
    EXPECT_NEAR(liquid->magnitude(), 0.42f, 1e-4f);
}

TEST_F(LiquidAlone, TheSurfaceEasesToWhereTheLiquidStandsAndBackTowardLevel) {
    auto liquid = Liquid();
    liquid->nonHeldPosition = {0.0f, 0.3f, 0.0f};
    liquid->heldPosition = {0.0f, 0.1f, 0.0f};
    liquid->Step(0.05f);
    EXPECT_NEAR(liquid->transform()->localPosition().y, 0.3f * 0.4f, 1e-4f) << "8 x 0.05 of the way";
    for (int i = 0; i < 60; ++i) liquid->Step(0.05f);
    EXPECT_NEAR(liquid->transform()->localPosition().y, 0.3f, 1e-4f);
    liquid->SetHeld(true);
    for (int i = 0; i < 60; ++i) liquid->Step(0.05f);
    EXPECT_NEAR(liquid->transform()->localPosition().y, 0.1f, 1e-4f);

    // Tipped 40 degrees, a frame of 0.1 s turns half way back; a second later it lies level.
    liquid->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, 40.0f));
    liquid->Step(0.1f);
    const auto tilt = [&] { return glm::degrees(std::acos(std::clamp(liquid->transform()->up().y, -1.0f, 1.0f))); };
    EXPECT_NEAR(tilt(), 20.0f, 0.1f);
    for (int i = 0; i < 20; ++i) liquid->Step(0.05f);
    EXPECT_LT(tilt(), 0.5f);

    // Frames without a finite positive time change nothing.
    const float timer = liquid->timer(), magnitude = liquid->magnitude();
    for (float dt : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        liquid->Step(dt);
    EXPECT_EQ(liquid->timer(), timer);
    EXPECT_EQ(liquid->magnitude(), magnitude);
    EXPECT_TRUE(std::isfinite(liquid->transform()->position().y));
}

} // namespace
} // namespace Gruvio
