// The exit reset as a visit leaves it: the log hook's flags, the k-d tree's visit counter, the
// segments' fade property, the collision references and the world root's instance all put back,
// while the island's objects themselves stay for their scene to unload.
#include "games/nature/base/GameController.h"

#include "FakeTerrain.h"

#include "games/nature/kit/KdTree.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/NatureSegment.h"

#include "games/kit/scene/LogHandler.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Feldra::Runtime::Nature::CollisionRefObject;
using Feldra::Runtime::Nature::NatureController;
using Feldra::Runtime::Nature::NatureSegment;

class GameControllerTests : public engine::testing::EngineFixture {};

TEST_F(GameControllerTests, LeavingPutsBackEveryStaticOfTheVisitAndLeavesTheSceneAlone) {
    auto root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
    auto terrain = std::make_shared<Feldra::Runtime::Nature::testing::FakeTerrain>();
    root->SetTerrain(terrain);
    Frames(1);
    ASSERT_TRUE(root->HasMap());
    CollisionRefObject record(nullptr, 77, 1, {5, 5});
    Feldra::KdTreeTest::nodesCount = 12;
    ASSERT_TRUE(GamesKit::LogHandler::isInited()) << "the world root installs the log hook";
    ASSERT_NE(NatureSegment::FadePropertyId(), 0);
    ASSERT_EQ(CollisionRefObject::GetByPtr(77), &record);
    ASSERT_EQ(NatureController::Instance(), root.get());

    Feldra::GameController::UnloadStaticObjects();

    EXPECT_FALSE(GamesKit::LogHandler::isInited());
    EXPECT_FALSE(GamesKit::LogHandler::isBuildingAdditionalAppDataString());
    EXPECT_EQ(Feldra::KdTreeTest::nodesCount, 0);
    EXPECT_EQ(NatureSegment::FadePropertyId(), 0);
    EXPECT_EQ(CollisionRefObject::GetByPtr(77), nullptr);
    EXPECT_EQ(CollisionRefObject::RegisteredCount(), 0u);
    EXPECT_EQ(NatureController::Instance(), nullptr);
    EXPECT_EQ(terrain->destroys, 0) << "the map goes with the world root, when its scene unloads";
    EXPECT_TRUE(root->gameObject()) << "the scene's objects stay";
    engine::Object::DestroyImmediate(root->gameObject());
    EXPECT_EQ(terrain->destroys, 1);
}

} // namespace
