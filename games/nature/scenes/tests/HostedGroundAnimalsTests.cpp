// The six ground kinds in the hosted game, entered from the home menu's tile: copies of the
// content's templates spawned by the registry on the island's land live twelve seconds of the
// visit (each starts idle, the inner machine pairs with the outer one every frame, none leaves the
// map or turns NaN, and they move about), and going home mid-visit takes every one of them along.
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Feldra {
namespace {

namespace Nat = Runtime::Nature;

using GroundAnimalsHosted = NatureHostedFixture;

TEST_F(GroundAnimalsHosted, TheSixKindsLiveOnTheIslandAndGoHomeWithTheVisit) {
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    Frames(6 * 60);
    auto* world = Nat::NatureController::Instance();
    auto animals = Nat::AnimalController::Instance();
    ASSERT_TRUE(world && animals);
    // Land a little above the water, away from the border, one spot a kind.
    std::vector<engine::Vector2> spots;
    for (float x = 20; x < 80 && spots.size() < 6; x += 3)
        for (float z = 20; z < 80 && spots.size() < 6; z += 7) {
            const float h = NatureLib::GetDepth(x, z);
            if (h > world->WaterLevel + 0.5f && !animals->TestCollision({x, z}, 2, false)) spots.push_back({x, z});
        }
    ASSERT_EQ(spots.size(), 6u) << "the island has land";
    const char* kinds[] = {"Hare", "Bear", "Fox", "Deer", "Wolf", "Beaver"};
    std::vector<engine::Ref<Nat::TerrestrialBehaviour>> ground;
    std::vector<engine::Vector3> starts;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kinds[i]);
        auto templ = Nat::AnimalTemplates::Get(std::string("Animals/") + kinds[i]);
        ASSERT_TRUE(templ) << "the content's template";
        Nat::AnimalObjectInstance* record =
            animals->SpawnAnimal(spots[static_cast<size_t>(i)], templ, nullptr, nullptr, {});
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(record->animalGameObject);
        auto b = record->animalGameObject->GetComponent<Nat::TerrestrialBehaviour>();
        ASSERT_TRUE(b);
        ground.push_back(b);
    }
    Frames(2);
    for (const auto& b : ground) {
        EXPECT_EQ(b->terrestrialState(), Nat::TerrestrialState::IDLE);
        starts.push_back(b->movement->position);
    }
    // Twelve seconds of the visit.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Frames(1);
        for (size_t i = 0; i < ground.size(); ++i) {
            const auto& b = ground[i];
            if (!b) continue; // an animal may die off at the border; it is never followed
            SCOPED_TRACE(kinds[i]);
            const engine::Vector3 p = b->movement->position;
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << frame;
            ASSERT_GE(p.x, 0);
            ASSERT_LE(p.x, world->Size);
            ASSERT_GE(p.z, 0);
            ASSERT_LE(p.z, world->Size);
            ASSERT_TRUE(std::isfinite(b->speed) && std::isfinite(b->movement->fatigueCoeficient)) << frame;
            // The inner state pairs with the outer one (a death ordered by the look takes the outer
            // machine over whatever the inner state).
            const Nat::TerrestrialState inner = b->terrestrialState();
            const Nat::AnimationState outer = b->state();
            if (inner == Nat::TerrestrialState::WALK || inner == Nat::TerrestrialState::RUN) {
                ASSERT_TRUE(outer == Nat::AnimationState::MOVE || outer == Nat::AnimationState::DIE)
                    << frame << " " << Nat::ToString(outer);
            }
            if (inner == Nat::TerrestrialState::EAT) {
                ASSERT_TRUE(outer == Nat::AnimationState::NONE || outer == Nat::AnimationState::DIE)
                    << frame << " " << Nat::ToString(outer);
            }
        }
    }
    int moved = 0;
    for (size_t i = 0; i < ground.size(); ++i)
        if (ground[i] && glm::distance(ground[i]->movement->position, starts[i]) > 1) ++moved;
    EXPECT_GE(moved, 4) << "in twelve seconds most of them have been somewhere";

    auto cameras = Runtime::Camera::CameraController::Instance();
    ASSERT_TRUE(cameras);
    cameras->SwitchToHomeFromOverview();
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(60);
    for (const auto& b : ground) EXPECT_FALSE(b) << "no animal outlives the visit";
    EXPECT_EQ(Nat::CollisionRefObject::RegisteredCount(), 0u);
}

} // namespace
} // namespace Feldra
