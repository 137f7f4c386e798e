// The scene's particle hub from the game's real content (the built "gruvio" bundle): its
// eighteen effects each with a particle template, the footstep dust set up as "FloorFx" when the
// hub starts, its bursts growing with the step's strength, and the hub's copy keeping effects of
// its own.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

class PlantLabParticleHub : public GameBundleFixture {};

int HubLiving(const StrengthBasedParticleSystem& effect) {
    int count = 0;
    for (const auto& wrapper : effect.particleSystems()) count += wrapper->particleSystem->particleCount();
    return count;
}

TEST_F(PlantLabParticleHub, TheContentsHubHasItsEighteenEffectsAndTheFootstepDustIsFloorFx) {
    auto hub = ParticleSystemHub::MakeForScene(nullptr);
    ASSERT_TRUE(hub);
    for (int i = 0; i < ParticleSystemHub::kEffectCount; ++i) {
        SCOPED_TRACE(ParticleSystemHub::EffectNames()[static_cast<std::size_t>(i)]);
        auto* slot = hub->Slot(i);
        ASSERT_TRUE(slot && *slot);
        ASSERT_FALSE((*slot)->particleConfigurations.empty()) << "the content gives it a particle system";
        EXPECT_TRUE((*slot)->particleConfigurations.front().particleSystemPrefab);
    }
    auto templateHub = ParticleSystemHub::LoadTemplate()->GetComponent<ParticleSystemHub>();
    EXPECT_NE(templateHub->floorParticleSystem.get(), hub->floorParticleSystem.get()) << "a copy's own effects";

    Frames(1); // the hub starts
    auto& dust = *hub->floorParticleSystem;
    ASSERT_TRUE(dust.HasBeenInstantiated());
    EXPECT_EQ(dust.transform()->gameObject()->name(), "FloorFx");
    // A first burst of 3 to 6 bursts 4 at the rate modifier 1 of strength 1, and 2.5 times that at 4.
    struct Step {
        float strength;
        int added;
    };
    int before = 0;
    for (const Step& s : {Step{1.0f, 4}, Step{4.0f, 10}, Step{0.0f, 2}}) {
        dust.Play(engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), s.strength);
        const int now = HubLiving(dust);
        EXPECT_EQ(now - before, s.added) << "strength " << s.strength;
        before = now;
    }
}

} // namespace
} // namespace Gruvio
