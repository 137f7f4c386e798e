// The developer's walking test on real scene objects: the lane's loop of waypoints reached on the
// ground plane whatever the height, and a plant walked along it at its speed by the simulator,
// with or without a locomotion handed in.
#include "games/plant_lab/kit/Lane.h"
#include "games/plant_lab/kit/RunSimmulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

using PlantLabLane = engine::testing::EngineFixture;

// A lane of waypoints at the given points.
engine::Ref<Lane> MakeLane(engine::GameObject& host, const std::vector<engine::Vector3>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        auto w = engine::GameObject::Create("waypoint " + std::to_string(i));
        w->transform()->SetParent(host.transform(), false);
        w->transform()->SetPosition(points[i]);
    }
    return host.AddComponent<Lane>();
}

TEST_F(PlantLabLane, ALaneCyclesItsWaypointsAsTheHeaderReachesEachOnTheGround) {
    auto host = engine::GameObject::Create("lane");
    auto lane = MakeLane(*host, {{0, 0, 0}, {10, 5, 0}, {10, 0, 10}});
    auto header = engine::GameObject::Create("header");
    struct Step {
        engine::Vector3 at;
        int expected;
    };
    const Step steps[] = {
        {{5, 0, 5}, 0},       // far from waypoint 0: stays
        {{0.9f, 0, 0}, 1},    // within a unit: on to 1
        {{10, -40, 0.5f}, 2}, // 1 reached far below it
        {{10, 0, 8.9f}, 2},   // 1.1 short of 2
        {{10, 0, 9.5f}, 0},   // 2 reached: back to 0
    };
    for (const Step& s : steps) {
        header->transform()->SetPosition(s.at);
        const auto w = lane->Play(*header->transform());
        ASSERT_TRUE(w);
        EXPECT_EQ(lane->_child, s.expected) << s.at.x << "," << s.at.y << "," << s.at.z;
        EXPECT_EQ(w.get(), host->transform()->GetChild(s.expected).get());
    }
    auto empty = engine::GameObject::Create("empty")->AddComponent<Lane>();
    EXPECT_FALSE(empty->Play(*header->transform()));
}

TEST_F(PlantLabLane, TheSimulatorWalksAPlantAlongTheLaneAtItsSpeed) {
    for (const bool locomotion : {false, true}) {
        SCOPED_TRACE(locomotion ? "a locomotion handed in" : "no locomotion yet");
        auto plant = engine::GameObject::Create("plant");
        plant->transform()->SetPosition({50, 0, 50}); // made far from the lane
        RunSimmulator::SetMakePlant([plant] { return plant; });
        std::vector<engine::Vector3> targets;
        if (locomotion) {
            RunSimmulator::SetFollowPosition([&](engine::GameObject& walker, const engine::Vector3& target) {
                targets.push_back(target);
                walker.transform()->SetPosition(target);
            });
        } else {
            RunSimmulator::SetFollowPosition(nullptr);
        }
        auto host = engine::GameObject::Create("simulator");
        host->SetActive(false);
        MakeLane(*host, {{0, 0, 0}, {10, 0, 0}});
        auto sim = host->AddComponent<RunSimmulator>();
        sim->maxSpeed = 6.0f;
        host->SetActive(true);
        Frames(3, 0.1);
        EXPECT_EQ(sim->_plant.get(), plant.get());
        // Set at waypoint 0, so it heads for waypoint 1 at 6 units a second.
        Frames(10, 0.1);
        EXPECT_NEAR(sim->_target.x, 6.6f, 0.61f);
        EXPECT_NEAR(sim->_target.z, 0.0f, 1e-4f);
        if (locomotion) {
            ASSERT_FALSE(targets.empty());
            EXPECT_EQ(targets.back(), sim->_target);
        }
        EXPECT_EQ(plant->transform()->position(), sim->_target);
        engine::Object::DestroyImmediate(host);
        engine::Object::DestroyImmediate(plant);
    }
    // Nothing to make plants: logged, no walk.
    RunSimmulator::SetMakePlant(nullptr);
    logs.clear();
    auto host = engine::GameObject::Create("simulator");
    host->AddComponent<RunSimmulator>();
    Frames(3);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, RunSimmulator::kNoPlantLog), 1);
}

} // namespace
} // namespace Gruvio
