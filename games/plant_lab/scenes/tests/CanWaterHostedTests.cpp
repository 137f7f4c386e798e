// The water in the lab's watering can as the lab shows it: a surface in the can's opening drawn by
// the liquid shader, standing with the can's level; carried, it sloshes (its material gets the slosh
// and a quicker clock) and stays level while the can tips to pour; let go, it calms down.
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Gruvio {
namespace {

using CanWaterHosted = PlantHostedFixture;

float TiltDegrees(const engine::Transform& t) { return glm::degrees(std::acos(std::clamp(t.up().y, -1.0f, 1.0f))); }

TEST_F(CanWaterHosted, TheWaterStandsWithTheLevelSloshesWhileCarriedStaysLevelAndCalmsWhenLetGo) {
    // (the first visit's tour takes every touch: in again)
    Enter();
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    Enter();
    auto go = engine::GameObject::Find("LabWateringCan");
    auto can = go ? go->GetComponent<WateringCan>() : nullptr;
    ASSERT_TRUE(can && can->liquid);
    auto water = can->liquid;
    EXPECT_EQ(water->transform()->parent().get(), can->transform().get()) << "placed in the can";
    auto renderer = water->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && water->GetComponent<engine::MeshFilter>()->sharedMesh()) << "the Blender model";
    ASSERT_TRUE(renderer->sharedMaterial() && renderer->sharedMaterial()->shader());
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), LiquidCondiment::kShader);
    Frames(30);
    const auto standing = can->liquidLow + (can->liquidHigh - can->liquidLow) * can->level();
    EXPECT_LT(glm::length(water->transform()->localPosition() - standing), 1e-3f) << "with the level";
    EXPECT_LT(water->magnitude(), 0.01f) << "calm at rest";
    EXPECT_GT(water->timer(), 30.0f * 6.0f / 60.0f - 0.1f) << "its waves run";

    // Carried up and across: it sloshes and its material hears of it; the waves' clock runs faster.
    const auto home = can->transform()->position();
    const auto grip = OnScreen(home + engine::Vector3(0.0f, 0.25f, 0.0f));
    const auto away = grip + engine::Vector2(-420.0f, 160.0f);
    Press(grip);
    float most = 0.0f;
    for (int i = 1; i <= 20; ++i) {
        Move(grip + (away - grip) * (float(i) / 20.0f));
        most = std::max(most, water->magnitude());
    }
    EXPECT_TRUE(water->isHeld());
    EXPECT_GT(most, 0.01f) << "calm (0) at rest";
    EXPECT_LE(most, water->maxMagnitude);
    auto material = renderer->material();
    EXPECT_NEAR(material->GetFloat("_Magnitude"), water->magnitude(), 1e-5f);
    EXPECT_NEAR(material->GetFloat("_Timer"), water->timer(), 1e-3f);
    // Held still, the surface lies level whatever the can's tilt.
    for (int i = 0; i < 60; ++i) Move(away);
    EXPECT_LT(TiltDegrees(*water->transform()), 2.0f) << "the can at " << TiltDegrees(*can->transform());

    Release(away);
    EXPECT_FALSE(water->isHeld());
    ASSERT_TRUE(FramesUntil([&] { return can->idle(); }, 3.0));
    ASSERT_TRUE(FramesUntil([&] { return water->magnitude() < 0.01f; }, 4.0)) << "it calms down";
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
