// The lab's blob shadows, entered from its tile: the current plant's shadow follows it and is drawn
// in two passes after the main camera's picture; a freed shadow keeps its size while its target
// stands still and vanishes as the target travels 2 units; a gone target's shadow returns to the
// pool and comes back out at its set-up size; without a manager no shadow is given.
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/plants/ShadowManager.h"
#include "games/plant_lab/scenes/LabPlantShadow.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

class BlobShadowsHosted : public PlantHostedFixture {};

TEST_F(BlobShadowsHosted, ThePlantsShadowFollowsItAndIsDrawnInTwoPasses) {
    EnterUntilPlantIsSetUp();
    auto manager = ShadowManager::Instance();
    ASSERT_TRUE(manager);
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant);
    ASSERT_EQ(manager->activeShadows().size(), 2u) << "the current plant's and the potato ball's";
    std::shared_ptr<Shadow> shadow;
    for (const auto& s : manager->activeShadows())
        if (s->target.Lock() == plant->gameObject()) shadow = s;
    ASSERT_TRUE(shadow) << "the current plant's";
    EXPECT_FALSE(shadow->isFreeing());
    plant->transform()->SetPosition({1.5f, 0.0f, 0.4f});
    Frames(2);
    const engine::Vector3 at = shadow->shadow->transform()->position();
    EXPECT_NEAR(glm::distance(at, plant->transform()->position()), 0.0f, 0.05f) << "under the plant";
    EXPECT_EQ(shadow->shadow->transform()->parent()->gameObject()->name(), "BlobShadows");
    EXPECT_EQ(manager->drawsLastRender(), 4) << "two shadows, two passes each";
    EXPECT_GT(shadow->shadow->transform()->localScale().x, LabPlantShadow::kMinWidth) << "as wide as the body and more";
    EXPECT_FLOAT_EQ(shadow->shadowOffset.y, ShadowManager::kLift);
}

TEST_F(BlobShadowsHosted, FreedShadowsShrinkAwayAndGoneTargetsReturnThemToThePool) {
    Enter();
    auto manager = ShadowManager::Instance();
    ASSERT_TRUE(manager);
    auto ball = engine::GameObject::Create("ShadowTarget");
    ball->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    const engine::Vector3 size{1.0f, 0.02f, 0.6f};
    auto shadow = ShadowManager::DoShadowFor(ball, size);
    ASSERT_TRUE(shadow);
    Frames(2);
    const engine::Vector3 full = shadow->shadow->transform()->localScale();
    EXPECT_NEAR(glm::distance(full, engine::Vector3(1.0f, 1.0f, 0.6f)), 0.0f, 1e-4f) << "the blob is 1 x 0.02 x 1";

    // Freed: full size while the target stands; each step away shrinks it by half the distance,
    // and 2 units at once takes it all.
    shadow->Free();
    Frames(5);
    EXPECT_NEAR(glm::distance(shadow->shadow->transform()->localScale(), full), 0.0f, 1e-4f);
    const struct {
        float x;
        float left; // of the full scale, after one frame there
    } steps[] = {{-0.6f, 0.8f}, {1.0f, 0.0f}};
    for (const auto& c : steps) {
        const float before = shadow->shadow->transform()->localScale().x;
        ball->transform()->SetPosition({c.x, 0.0f, 0.0f});
        manager->LateUpdate();
        EXPECT_NEAR(shadow->shadow->transform()->localScale().x, before * c.left, 1e-4f) << c.x;
    }
    EXPECT_EQ(manager->activeShadows().size(), 3u) << "freed but still active while the target lives (with the "
                                                      "plant's and the ball's)";

    // The target gone: back to the pool, and out again at its set-up size, not freeing.
    const std::size_t pooled = manager->pooledCount();
    engine::Object::Destroy(ball);
    Frames(2);
    EXPECT_EQ(manager->pooledCount(), pooled + 1);
    EXPECT_EQ(manager->activeShadows().size(), 2u);
    EXPECT_FALSE(shadow->shadow->activeSelf());
    auto other = engine::GameObject::Create("OtherTarget");
    auto again = ShadowManager::DoShadowFor(other, size);
    EXPECT_EQ(again, shadow) << "reused";
    EXPECT_FALSE(again->isFreeing());
    EXPECT_NEAR(glm::distance(again->shadow->transform()->localScale(), full), 0.0f, 1e-4f);
    EXPECT_TRUE(again->shadow->activeSelf());

    // No manager: no shadow, and nothing breaks.
    manager->SetEnabled(false);
    EXPECT_FALSE(ShadowManager::Instance());
    EXPECT_FALSE(ShadowManager::DoShadowFor(other, size));
    manager->SetEnabled(true);
    EXPECT_TRUE(ShadowManager::Instance());
    EXPECT_FALSE(ShadowManager::DoShadowFor(nullptr, size)) << "no target";
    engine::Object::Destroy(other);
}

} // namespace
} // namespace Gruvio
