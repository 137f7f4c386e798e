// The splat controller's contact budget (400 contacts, 200 for a mesh-shaped creature: the last
// one ends the effect), its draw block and the contacts that cost nothing, over the real template.
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"

#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using SplatController = engine::testing::EngineFixture;

// One counted contact takes one from the budget. The loop makes one such contact a frame and runs
// five frames past the end, so it also shows that contacts on a dead effect do nothing.
TEST_F(SplatController, TheBudgetEndsTheEffectAtTheLastContactFourHundredOrTwoHundredForMeshes) {
    const struct {
        EffectShape shape;
        int budget;
    } cases[] = {{EffectShape::BLOB, 400}, {EffectShape::MESH, 200}};
    for (const auto& c : cases) {
        testing::EffectTestCreature creature;
        creature.look.shape = c.shape;
        creature.Install();
        auto copy = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobSplatController"));
        auto splats = copy->GetComponent<BlobSplatController>();
        ASSERT_TRUE(splats);
        EXPECT_EQ(splats->Splats().size(), 20u);
        // Sweat is null for other shapes, so code that uses it has to check.
        EXPECT_EQ(static_cast<bool>(splats->Sweat()), c.shape == EffectShape::MESH) << "only mesh shapes sweat";

        splats->OnCollsion({1.0f, 0.0f}, {0.0f, 1.0f}, 0.5f);
        EXPECT_EQ(splats->LifeLeft(), c.budget) << "the draw block holds until the end of the first frame";
        Frames(1);
        // Only the normal is filled in, so the contact point stays at the origin. The draw block
        // is over by now, which leaves the origin as the one reason for the contact to cost
        // nothing.
        GamesKit::B2DCollisionData atOrigin;
        atOrigin.WorldManifold.normal = {0.0f, 1.0f};
        splats->OnCollsion(atOrigin, 0.5f);
        EXPECT_EQ(splats->LifeLeft(), c.budget) << "a contact at the origin costs nothing";

        int drawn = 0;
        for (int i = 0; i < c.budget + 5; ++i) {
            splats->OnCollsion({1.0f, 2.0f}, {0.0f, 1.0f}, 0.05f);
            // It must cost no budget either; if it did, the effect would end after half the frames
            // and the count of splats would be wrong.
            splats->OnCollsion({1.0f, 2.0f}, {0.0f, 1.0f}, 0.05f); // a second in the same frame is blocked
            Frames(1);
            drawn = splats->SplatsDrawn();
        }
        // The last contact ends the effect in place of drawing, so 400 contacts give 399 splats
        // and 200 give 199, all from the same pool of 20.
        EXPECT_EQ(drawn, c.budget - 1);
        EXPECT_TRUE(splats->Dead());
        // The effect switches itself off but does not destroy itself, so the test has to remove
        // the copy.
        EXPECT_FALSE(copy->activeSelf());
        engine::Object::Destroy(copy);
        Frames(1);
    }
}

TEST_F(SplatController, ASplatTakesTheCreaturesColourSizeAndWetnessAndFadesAway) {
    testing::EffectTestCreature creature;
    creature.look.blobColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    creature.look.wet = false;
    creature.Install();
    auto copy = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobSplatController"));
    auto splats = copy->GetComponent<BlobSplatController>();
    // Lets the draw block of the first frame run out; without it the contact below would draw
    // nothing.
    Frames(1);
    splats->OnCollsion({3.0f, 1.0f}, {1.0f, 0.0f}, 0.5f);
    // The first splat goes to slot 1 and not to slot 0, as the index moves on before it is used.
    auto shown = splats->Splats()[1];
    ASSERT_TRUE(shown->activeSelf());
    auto splat = shown->GetComponent<BlobSplat>();
    EXPECT_EQ(splat->Color.r, 1.0f);
    EXPECT_EQ(splat->Color.g, 0.0f);
    EXPECT_FALSE(splat->Wet);
    // The size is a random 1.0 to 1.2 plus 0.8 times the strength, so a strength of 0.5 gives 1.4
    // to 1.6.
    EXPECT_GE(splat->FullScale(), 1.0f + 0.8f * 0.5f);
    EXPECT_LE(splat->FullScale(), 1.2f + 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(shown->transform()->position().x, 3.0f);
    // The normal (1, 0) has an angle of 0, so the turn is 90.
    EXPECT_NEAR(shown->transform()->eulerAngles().z, 90.0f, 0.01f) << "atan2 of the normal + 90 degrees";
    // 130 frames are about 2.17 s, just past the splat's life.
    Frames(130);
    EXPECT_FALSE(shown->activeSelf()) << "gone after its two seconds";
}

} // namespace
} // namespace Zintra
