// The elements lab's physics facade: the game's type names, its policy in place, and the
// application configuration acting once per process (logged, shaders warmed a frame later).
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Type.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using PhysicsFacade = engine::testing::EngineFixture;

TEST_F(PhysicsFacade, TheGamesNamesFindTheSharedComponentsAndThePolicyIsInPlace) {
    B2DWorld::Policy().reportEqualUserValues = true;
    B2DWorld::Policy().filterUsesGroups = true;
    RegisterPhysics();
    for (const char* name : {"Zintra.B2DWorld", "Zintra.B2DBody", "Zintra.B2DMeshShape", "Zintra.B2DMouseJoint",
                             "Zintra.B2DIK", "Zintra.DebugDraw", "Zintra.ApplicationConfig"}) {
        const engine::Type* t = engine::TypeRegistry::Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->IsComponent()) << name;
    }
    EXPECT_FALSE(B2DWorld::Policy().reportEqualUserValues);
    EXPECT_FALSE(B2DWorld::Policy().filterUsesGroups);
    EXPECT_FALSE(B2DWorld::Policy().stepSeconds);
}

TEST_F(PhysicsFacade, ApplicationConfigActsOncePerProcess) {
    auto first = engine::GameObject::Create("config");
    first->AddComponent<ApplicationConfig>();
    EXPECT_TRUE(ApplicationConfig::hasRun());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "MSAA filter passed"), 1);
    EXPECT_EQ(ApplicationConfig::warmedUp(), -1) << "the warm-up waits a frame";
    Frames(2);
    EXPECT_GE(ApplicationConfig::warmedUp(), 0);
    engine::Object::DestroyImmediate(first);
    // A later scene's configuration neither logs nor warms up again.
    auto second = engine::GameObject::Create("config again");
    second->AddComponent<ApplicationConfig>();
    Frames(2);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "MSAA filter"), 1);
}

} // namespace
} // namespace Zintra
