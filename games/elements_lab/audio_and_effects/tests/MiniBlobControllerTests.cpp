// The burst into minis over the real template: the ring, merges while one is dragged (the bigger,
// or the dragged one on a tie, takes the other), and the last one popping back into the creature.
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"

#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using MiniBlobs = engine::testing::EngineFixture;

// Builds the template with the given count and returns the controller of the new instance. No
// frame runs in here, so whatever a test reads straight afterwards was set up during
// instantiation. The tests install their creature before calling it.
engine::Ref<MiniBlobController> Burst(int maxMiniBlobs) {
    auto templ = BuildEffectTemplate("MiniBlobController", {{"maxMiniBlobs", maxMiniBlobs}}, nullptr);
    return engine::Object::Instantiate(templ)->GetComponent<MiniBlobController>();
}

TEST_F(MiniBlobs, FourMinisRingTheCreatureMergeWhileDraggedAndTheLastPopsBackIntoIt) {
    testing::EffectTestCreature creature;
    creature.status.exploded = true;
    creature.object->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    creature.Install();
    auto controller = Burst(4);
    // The test keeps its own list: the controller's shrinks as minis merge, while the indices used
    // below still name the same four minis to the end.
    auto minis = controller->MiniBlobs();
    ASSERT_EQ(minis.size(), 4u);
    // The ring has radius 2.5 around the creature at (1, 2), starting at the top and going
    // clockwise: 2 + 2.5 = 4.5 for the first, 1 + 2.5 = 3.5 for the second.
    const engine::Vector3 ring[] = {{1, 4.5f, 0}, {3.5f, 2, 0}, {1, -0.5f, 0}, {-1.5f, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        // A total size of 10 is shared out, so four minis get 10 / 4 = 2.5.
        EXPECT_FLOAT_EQ(minis[i]->Size, 2.5f);
        EXPECT_NEAR(glm::distance(minis[i]->transform()->position(), ring[i]), 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(creature.suspends, 0);
    Frames(1);
    EXPECT_EQ(creature.suspends, 1) << "put away at the end of the first frame";

    // Exactly 0.51 x the sizes apart: no merge; closer: the dragged one takes the other on a tie.
    minis[0]->IsDraged = true;
    // The merge distance is 0.51 x (2.5 + 2.5) = 2.55, so this sits on the limit, and 2.4 below
    // falls inside it.
    minis[0]->transform()->SetPosition(minis[1]->transform()->position() + engine::Vector3(2.55f, 0, 0));
    Frames(1);
    EXPECT_EQ(controller->MiniBlobs().size(), 4u);
    EXPECT_EQ(minis[1]->TargetBlob.Lock(), minis[0]) << "the other drifts toward the dragged one";
    minis[0]->transform()->SetPosition(minis[1]->transform()->position() + engine::Vector3(2.4f, 0, 0));
    Frames(1);
    EXPECT_EQ(controller->MiniBlobs().size(), 3u);
    // The winner grows by 0.15 of the other's size: 2.5 + 0.375 = 2.875. The loser leaves the
    // controller's list at once but lives on while its merging plays.
    EXPECT_FLOAT_EQ(minis[0]->Size, 2.5f + 0.15f * 2.5f);
    EXPECT_TRUE(minis[1]->IsMerging());
    // At sixty frames a second, 40 frames are about 0.67 s, enough to outlast the half second.
    Frames(40);
    EXPECT_FALSE(minis[1]) << "gone after its half second of merging";

    // A dragged smaller one touching a bigger one merges into the bigger.
    minis[0]->IsDraged = false;
    // The drag moves to the smaller mini (2.5 against 2.875), so the result shows that size
    // decides before dragging does.
    minis[2]->IsDraged = true;
    minis[2]->transform()->SetPosition(minis[0]->transform()->position() + engine::Vector3(0.5f, 0, 0));
    Frames(1);
    EXPECT_TRUE(minis[2]->IsMerging());
    EXPECT_FLOAT_EQ(minis[0]->Size, 2.875f + 0.375f);
    minis[0]->IsDraged = true;
    // Two minis are left in the controller's list; putting one on top of the other leaves a single
    // one, which starts the final growth in the same frame.
    minis[3]->transform()->SetPosition(minis[0]->transform()->position());
    Frames(1);
    ASSERT_EQ(controller->MiniBlobs().size(), 1u);
    EXPECT_TRUE(minis[0]->IsGrowingToFinalSize());
    EXPECT_TRUE(controller->IsWaitingForFinalBlob());
    // Remembered now because the mini is destroyed by the end of the test, while the creature
    // should come back near this spot.
    const engine::Vector3 last = minis[0]->transform()->position();

    // 60 frames are 1 s, short of the 1.2 s; the 15 after them bring it to 1.25 s, so the pop must
    // fall between the two checks.
    Frames(60);
    EXPECT_EQ(creature.resumes, 0);
    Frames(15);
    EXPECT_EQ(creature.resumes, 1) << "1.2 s after the final growth began";
    EXPECT_NEAR(glm::distance(creature.resumedAt, last), 0.0f, 0.5f);
    EXPECT_FALSE(creature.status.exploded);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_EQ(creature.Count("elementEvolvesPop"), 1);
    Frames(1);
    EXPECT_FALSE(minis[0]) << "the last mini made way for the creature";
}

TEST_F(MiniBlobs, FewerThanOneMiniBecomesOneWhoseFinalPopStartsAtOnceAndSilencesTheShakers) {
    testing::EffectTestCreature creature;
    creature.status.exploded = true;
    creature.Install();
    auto jar = engine::GameObject::Create("Jar")->AddComponent<BlobShake>();
    // A count of 0 is raised to 1 with a warning, and that mini takes the whole size of 10. With
    // nothing to merge with, it goes straight to the final sequence.
    auto controller = Burst(0);
    EXPECT_EQ(controller->MaxMiniBlobs, 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "MaxMiniBlobs 0 is below 1"), 1);
    ASSERT_EQ(controller->MiniBlobs().size(), 1u);
    EXPECT_FLOAT_EQ(controller->MiniBlobs()[0]->Size, 10.0f);
    Frames(1);
    EXPECT_TRUE(controller->IsWaitingForFinalBlob()) << "the final sequence starts in the first frame";
    EXPECT_FALSE(jar->canShake);
    // 20 frames are about 0.33 s, just past the 0.3 s of silence. The 60 that follow carry the
    // total beyond the 1.2 s of the final growth.
    Frames(20);
    EXPECT_TRUE(jar->canShake) << "for 0.3 s";
    Frames(60);
    EXPECT_EQ(creature.resumes, 1);
}

TEST_F(MiniBlobs, InAPhysicsWorldMinisFlyOutAtSpeedTenAndAMergedOneLosesItsBody) {
    auto worldObject = engine::GameObject::Create("World");
    // The world has to exist before the burst, since the velocities are read before any frame has
    // run.
    worldObject->AddComponent<GamesKit::B2DWorld>();
    testing::EffectTestCreature creature;
    creature.status.exploded = true;
    creature.Install();
    auto controller = Burst(2);
    auto minis = controller->MiniBlobs();
    ASSERT_EQ(minis.size(), 2u);
    // The velocity is a callable that may be empty, so it is checked before the loop calls it.
    ASSERT_TRUE(minis[0]->Body().velocity);
    // Two minis stand at the top and bottom of the ring and leave in opposite directions along y.
    const engine::Vector2 out[] = {{0.0f, 10.0f}, {0.0f, -10.0f}};
    for (int i = 0; i < 2; ++i) {
        const auto v = minis[i]->Body().velocity();
        EXPECT_NEAR(v.x, out[i].x, 1e-4f) << i;
        EXPECT_NEAR(v.y, out[i].y, 1e-4f) << i;
    }
    const float startY = minis[0]->transform()->position().y;
    // Six frames are 0.1 s, about 1 unit at speed 10; asking for 0.5 leaves room for how physics
    // steps fall into frames.
    Frames(6);
    EXPECT_GT(minis[0]->transform()->position().y, startY + 0.5f) << "the body carries the mini outward";

    minis[0]->IsDraged = true;
    minis[1]->transform()->SetPosition(minis[0]->transform()->position());
    // Merge is called directly here, so the loss of the body does not depend on the controller's
    // distance check.
    minis[1]->Merge(minis[0]);
    Frames(1);
    EXPECT_FALSE(minis[1]->GetComponent<GamesKit::B2DBody>()) << "a merging mini is only a picture";
    EXPECT_FALSE(minis[1]->GetComponent<GamesKit::B2DShape>());
}

} // namespace
} // namespace Zintra
