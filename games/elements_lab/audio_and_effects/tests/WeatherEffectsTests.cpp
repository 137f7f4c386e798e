// Rain, snow and the radiation sizer over their real templates: every other drop leaves a wet
// splat and the pool comes round, the snow's hold on the gas, and the big/small line of radiation.
#include "games/elements_lab/audio_and_effects/BlobRain.h"

#include "games/elements_lab/audio_and_effects/BlobSnow.h"
#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/KillTimer.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using WeatherEffects = engine::testing::EngineFixture;

// Drops are fed by hand through OnDrop, so the counts do not depend on when particles land. Each
// drop's x tells it apart, which lets a splat's position name the drop that made it.
TEST_F(WeatherEffects, OddDropsLeaveSmallWetSplatsAndTheTwentyFirstReusesTheFirst) {
    testing::EffectTestCreature creature;
    creature.look.shape = EffectShape::GAS;
    creature.look.gasColor = engine::Color(0.2f, 0.4f, 1.0f, 1.0f);
    creature.Install();
    auto rain = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobRain"))->GetComponent<BlobRain>();
    ASSERT_EQ(rain->Splats().size(), 20u);
    EXPECT_EQ(rain->transform()->parent(), creature.object->transform());
    for (int drop = 1; drop <= 5; ++drop) rain->OnDrop({static_cast<float>(drop), 0.0f, 0.0f});
    EXPECT_EQ(rain->RainCount(), 5);
    EXPECT_EQ(rain->SplatsDrawn(), 3) << "drops 1, 3 and 5";
    // Splat number k lands on slot k % 20, so the third splat is in slot 3. It came from drop 5,
    // hence x = 5 below.
    auto third = rain->Splats()[3]->GetComponent<BlobSplat>();
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(third->transform()->position().x, 5.0f);
    EXPECT_TRUE(third->Wet);
    EXPECT_FLOAT_EQ(third->Size, 0.2f);
    // The blue comes from the creature's gas colour set above.
    EXPECT_FLOAT_EQ(third->Color.b, 1.0f);
    // Drops 7 to 39 add 17 odd ones to the three before, making 20. The last of them is drop 39 at
    // x = 139, and 20 % 20 puts it on slot 0.
    for (int drop = 6; drop <= 40; ++drop) rain->OnDrop({100.0f + drop, 0.0f, 0.0f});
    EXPECT_EQ(rain->SplatsDrawn(), 20);
    EXPECT_FLOAT_EQ(rain->Splats()[0]->transform()->position().x, 139.0f) << "the 20th splat lands on slot 0";
    rain->OnDrop({1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(rain->Splats()[1]->transform()->position().x, 1.0f) << "the 21st comes round to the first";
    // Twenty seconds at sixty frames a second, with two frames to spare for the end to be noticed.
    Frames(20 * 60 + 2);
    EXPECT_TRUE(rain->Dead());
}

TEST_F(WeatherEffects, SnowReportsNoSnowFirstThenAllOfItFallingToNothingOverItsLife) {
    testing::EffectTestCreature creature;
    creature.look.shape = EffectShape::GAS;
    creature.Install();
    auto snow = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobSnow"))->GetComponent<BlobSnow>();
    // The first report is made during instantiation, before any frame; the full value of 1 follows
    // with the first frame.
    ASSERT_EQ(creature.snowness.size(), 1u);
    EXPECT_EQ(creature.snowness[0], 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(creature.snowness[1], 1.0f);
    // Together with the frame above this makes 600 frames, or 10 s of a 20 s life.
    Frames(10 * 60 - 1);
    EXPECT_NEAR(creature.snowness.back(), 0.5f, 0.01f) << "half-way after 10 s";
    Frames(10 * 60 + 2);
    EXPECT_TRUE(snow->Dead());
    // Counted after the snow is dead, so a single further report in the next five frames would
    // show.
    const auto reports = creature.snowness.size();
    Frames(5);
    EXPECT_EQ(creature.snowness.size(), reports) << "silent once the snow stopped";
}

TEST_F(WeatherEffects, RadiationIsBigFromHeightOneNineOrMeshScaleOneAndNeverForGas) {
    // The first two rows sit on either side of the height limit, and the second has a mesh scale
    // of 5 to show that it does not count for a blob. The mesh rows do the same with height. Gas
    // stays at 15 with both values large.
    const struct {
        EffectShape shape;
        float height, meshScale, size;
    } cases[] = {{EffectShape::BLOB, 1.9f, 0.5f, 20.0f},
                 {EffectShape::BLOB, 1.89f, 5.0f, 15.0f},
                 {EffectShape::MESH, 0.1f, 1.0f, 20.0f},
                 {EffectShape::MESH, 5.0f, 0.99f, 15.0f},
                 {EffectShape::GAS, 5.0f, 5.0f, 15.0f}};
    for (const auto& c : cases) {
        // Declared inside the loop, so every case gets a fresh creature and the previous one is
        // gone before it.
        testing::EffectTestCreature creature;
        creature.look.shape = c.shape;
        creature.look.height = c.height;
        creature.look.meshScale = c.meshScale;
        creature.Install();
        auto system = engine::GameObject::Create("Radiation");
        // Starts switched off so that the last check proves the sizer turned it on.
        system->SetActive(false);
        auto ps = system->AddComponent<engine::ParticleSystem>();
        auto sizer = engine::GameObject::Create("Sizer");
        // The sizer stays inactive while its component is added, so that systemToChange is already
        // set when SetActive(true) wakes it.
        sizer->SetActive(false);
        sizer->AddComponent<RadiationSizeController>()->systemToChange = ps;
        sizer->SetActive(true);
        EXPECT_EQ(ps->main().startSize.constantMax, c.size) << c.height << " " << c.meshScale;
        EXPECT_TRUE(system->activeSelf());
    }
}

} // namespace
} // namespace Zintra
