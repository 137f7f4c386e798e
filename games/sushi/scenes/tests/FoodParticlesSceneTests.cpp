// A food's bits scattered by the restaurant's effects (as a customer's chewing asks): the effect's
// next pooled system draws small copies of the food with its table food's material at the place
// given; a system still playing, or a food without a look, gives nothing.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Runs one pooled effect through a full round on the built restaurant: fill each place in the
// pool, be refused while it is busy, then reuse a place once it falls idle. SetUp opens the scene
// and finds the food manager and the effects, and the test compares what each started system draws
// with the table food spawned from the same instance. The order matters, since the refusal depends
// on the earlier bursts still playing.
class FoodParticlesSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        // A fatal failure inside a helper only leaves that helper, so the wrapper is what stops
        // SetUp here. GoogleTest then skips the test body, which can use both pointers unchecked.
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        effects = game->particleEffectsManager.Lock();
        ASSERT_TRUE(foods && effects);
    }
    FoodManager* foods = nullptr;
    engine::Ref<ParticleEffectsManager> effects;
};

TEST_F(FoodParticlesSceneTest, TheNextIdleSystemScattersTheFoodsBitsWithItsMaterialWhereAsked) {
    auto* fx = effects->GetParticleFx(EffectType::CharacterEatingFood);
    // The pool size must match the three rounds of the loop below: with a larger pool, the fourth
    // request would still find an idle system.
    ASSERT_TRUE(fx && fx->Pool().size() == 3u);
    auto tuna = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    auto table = foods->SpawnSceneFood(tuna, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(table && table->renderer);
    auto look = table->GetComponentInChildren<engine::MeshFilter>();
    ASSERT_TRUE(look && look->sharedMesh());
    const engine::Vector3 mouth{1.0f, 2.0f, -3.0f};
    const engine::Quaternion turn = engine::Quat::Euler(0.0f, 90.0f, 0.0f);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(foods->SpawnFoodParticlesAt(tuna, mouth, turn, EffectType::CharacterEatingFood)) << i;
        // Read after the call, the index names the system just started, so each round checks its
        // own burst.
        const auto& system = fx->Pool()[static_cast<size_t>(fx->Index())];
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->renderMode(), engine::ParticleSystemRenderMode::Mesh);
        ASSERT_EQ(system->meshes().size(), 1u);
        EXPECT_EQ(system->meshes()[0], look->sharedMesh()) << "copies of it";
        EXPECT_EQ(system->sharedMaterial(), table->renderer->sharedMaterial());
        EXPECT_LT(glm::distance(system->transform()->position(), mouth), 1e-4f);
    }
    EXPECT_FALSE(foods->SpawnFoodParticlesAt(tuna, mouth, turn, EffectType::CharacterEatingFood))
        << "the next system still plays";
    EXPECT_FALSE(foods->SpawnFoodParticlesAt(nullptr, mouth, turn, EffectType::CharacterEatingFood));
    // The place after the current one, wrapping at the end: with three systems, index 2 gives (2 +
    // 1) % 3 = 0. Only this system has to finish, even if others still play.
    const size_t next = static_cast<size_t>(fx->Index() + 1) % fx->Pool().size();
    ASSERT_TRUE(FramesUntil([&] { return !fx->Pool()[next]->isPlaying(); }, 5.0));
    EXPECT_TRUE(foods->SpawnFoodParticlesAt(tuna, mouth, turn, EffectType::CharacterEatingFood)) << "done: again";
}

} // namespace
} // namespace Maroki
