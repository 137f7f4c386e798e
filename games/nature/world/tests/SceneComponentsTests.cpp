// The small scene components on real objects: the shadow switch by its device filter, and the
// scatterer on a small test island (nothing for no copies, copies inside the box on the ground,
// a box past the map's edge putting them on the edge).
#include "games/nature/world/SceneComponents.h"

#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Feldra {
namespace {

using engine::Ref;
using GamesKit::Zuduze::DeviceLockFilter;
using Runtime::Nature::testing::VegetationIsland;

class FeldraSceneComponents : public engine::testing::EngineFixture {};

TEST_F(FeldraSceneComponents, AShadowFilterSwitchesShadowsOffOnlyWhereItsFilterFails) {
    const struct {
        const char* name;
        bool hasFilter, passes;
        engine::LightShadows expected;
    } cases[] = {
        {"failing filter", true, false, engine::LightShadows::None},
        {"passing filter", true, true, engine::LightShadows::Soft},
        {"no filter", false, false, engine::LightShadows::Soft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Key");
        auto light = go->AddComponent<engine::Light>();
        light->SetShadows(engine::LightShadows::Soft);
        auto filter = go->AddComponent<ShadowFilter>();
        if (c.hasFilter) {
            filter->ShadowDeviceLockFilter = engine::MakeRef<DeviceLockFilter>();
            filter->ShadowDeviceLockFilter->androidPass = c.passes;
            filter->ShadowDeviceLockFilter->Evaluate();
        }
        Frames(1);
        EXPECT_EQ(light->shadows(), c.expected);
    }
}

TEST_F(FeldraSceneComponents, ASpawnerScattersItsCopiesOverItsBoxOnTheGroundInsideTheMap) {
    VegetationIsland island;
    island.height = [](float x, float z) { return 0.5f + 0.1f * x + 0.05f * z; };
    auto stone = engine::GameObject::Create("Stone");
    const struct {
        const char* name;
        engine::Vector3 at;
        engine::Vector3 size;
        int copies;
    } cases[] = {
        {"no copies", {30, 0, 30}, {4, 1, 4}, 0},
        {"a box inside the map", {30, 0, 30}, {4, 1, 6}, 20},
        {"a box past the corner", {62, 0, 1}, {10, 1, 10}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(5);
        auto go = engine::GameObject::Create("Spawner");
        go->transform()->SetPosition(c.at);
        auto spawner = go->AddComponent<Spawner>();
        spawner->Template = stone;
        spawner->Copies = c.copies;
        spawner->Size = c.size;
        spawner->World = &island;
        Frames(1);
        ASSERT_EQ(go->transform()->childCount(), c.copies);
        int onEdge = 0;
        for (int i = 0; i < c.copies; ++i) {
            const engine::Vector3 p = go->transform()->GetChild(i)->position();
            EXPECT_GE(p.x, std::max(0.0f, c.at.x - c.size.x));
            EXPECT_LE(p.x, std::min(island.size, c.at.x + c.size.x));
            EXPECT_GE(p.z, std::max(0.0f, c.at.z - c.size.z));
            EXPECT_LE(p.z, std::min(island.size, c.at.z + c.size.z));
            EXPECT_NEAR(p.y, island.height(p.x, p.z), 1e-4f);
            onEdge += p.x == island.size || p.z == 0.0f;
            const float turn = engine::Quat::ToEuler(go->transform()->GetChild(i)->rotation()).y;
            EXPECT_NEAR(turn, std::round(turn), 0.01f) << "whole degrees";
        }
        if (std::string(c.name) == "a box past the corner") {
            EXPECT_GT(onEdge, 10);
        }
    }
}

} // namespace
} // namespace Feldra
