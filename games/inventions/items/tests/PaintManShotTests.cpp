// The paint shot: its arc through the three points, a flight of about 0.7 s in its trail's colour,
// the paint it gives the column it lands on, and its end 5 s after landing; and the two templates
// its builders make.
#include "games/inventions/items/PaintManShot.h"

#include "games/inventions/kit/PaintSplatter.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Items::PaintManShot;
using Tinkra::Scripts::Map::World;

// Tests the arc as plain arithmetic, then flies a shot in fixed steps of 1/60 s over a real stack
// of blocks, and last builds both templates through the registry. The flight case depends on its
// order: the stack and the trail exist before StartShot, landed() ends the stepping, and the
// blocks are then taken off from the top. Timing is counted in frames times the step, so it does
// not depend on how fast the machine runs.
constexpr float kShotDt = 1.0f / 60.0f;

// Overrides the virtual PlayEffect to keep the clip names in the order they were asked for, so a
// case can count the sounds without playing them.
class RecordingShot : public PaintManShot {
public:
    std::vector<std::string> effects;

protected:
    void PlayEffect(const std::string& clipName) override { effects.push_back(clipName); }
};

class PaintManShotTests : public engine::testing::EngineFixture {};

TEST_F(PaintManShotTests, TheArcPassesItsThreePointsAndRisesShotHeightOverTheMiddle) {
    const Vector3 from{-2, 1, 0}, to{6, 0, 4};
    const auto pts = PaintManShot::ArcPoints(from, to);
    // The midpoint is {2, 0.5, 2}, so the arc's middle point is {2, 8.5, 2}.
    EXPECT_EQ(pts[1], (from + to) * 0.5f + Vector3(0, 8, 0));
    struct Case {
        float t;
        Vector3 at;
    };
    // The weights of the three points are 2(t - 0.5)(t - 1), 4t(1 - t) and 2t(t - 0.5), and they
    // add up to 1. At t 1.5 they are 1, -3 and 3.
    for (const Case& c : {Case{0.0f, from}, Case{0.5f, pts[1]}, Case{1.0f, to},
                          // A quadratic: a quarter of the way is 3/8 start, 3/4 middle, -1/8 end.
                          Case{0.25f, 0.375f * from + 0.75f * pts[1] - 0.125f * to},
                          // It goes on past the target when asked.
                          Case{1.5f, from * 1.0f - 3.0f * pts[1] + 3.0f * to}}) {
        const Vector3 p = PaintManShot::CatmullRomStep(c.t, pts);
        EXPECT_NEAR(glm::length(p - c.at), 0.0f, 1e-4f) << "t " << c.t;
    }
}

TEST_F(PaintManShotTests, AShotFliesSevenTenthsOfASecondPaintsWhereItLandsAndGoesFiveSecondsLater) {
    auto world = World::Instance();
    Frames(1);
    const Vector3 stack{4, 0, 2};
    for (int layer = 0; layer < 3; ++layer) world->addBlockAtPosition(stack, 5, layer);
    auto go = GameObject::Create("PaintManShot");
    auto trail = go->AddComponent<engine::TrailRenderer>();
    auto shot = go->AddComponent<RecordingShot>();
    const engine::Color red(0.9f, 0.2f, 0.1f, 1.0f);
    shot->StartShot({0, 2, 0}, {stack.x, 3.0f, stack.z}, red, 8);
    EXPECT_EQ(trail->material()->color(), red) << "the trail takes the paint's colour";

    int frames = 0;
    float highest = 0.0f;
    // The cap of 200 frames makes a shot that never lands fail the checks below and not hang the
    // run.
    while (!shot->landed() && frames < 200) {
        Frames(1, kShotDt);
        ++frames;
        highest = std::max(highest, go->transform()->position().y);
    }
    // 1.4 of the way a second: 43 frames of 1/60 s.
    EXPECT_NEAR(frames * kShotDt, 1.0f / 1.4f, 2 * kShotDt);
    // The middle point is at (2 + 3) / 2 + 8 = 10.5; the check asks for 9.7, since the steps may
    // pass either side of the peak.
    EXPECT_GT(highest, 2.5f + 8.0f * 0.9f) << "the arc rises about shotHeight over the middle";
    ASSERT_EQ(shot->effects.size(), 1u);
    // Either clip is accepted, so the case does not depend on which one is picked.
    EXPECT_TRUE(shot->effects[0] == "paintSplash0" || shot->effects[0] == "paintSplash1") << shot->effects[0];
    // The stack was laid on layers 0 to 2 and is taken off from the top, with 3 and then 2. Colour
    // 8 gives type 9 there, and the 5 beneath shows that the paint goes one block deep.
    EXPECT_EQ(world->removeBlockAtPosition(stack, 3).type, 9) << "the stack's top takes blockColor + 1";
    EXPECT_EQ(world->removeBlockAtPosition(stack, 2).type, 5);

    Frames(4 * 60, kShotDt);
    EXPECT_TRUE(go) << "still there 4 s after landing";
    // 240 + 70 frames are about 5.17 s, just past the end; the Ref then tests false because the
    // object is gone.
    Frames(70, kShotDt);
    EXPECT_FALSE(go) << "gone 5 s after landing";
}

TEST_F(PaintManShotTests, TheBuildersMakeTheShotWithItsTrailAndTheThreeBursts) {
    // Build finds a builder by its registered name, so registration has to come first.
    PaintManShot::RegisterTemplates();
    engine::AssetImportContext context;
    auto shot = engine::TemplateRegistry::Build(PaintManShot::kShotBuilder, {{"name", "PaintManShot"}}, context);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->GetComponent<engine::TrailRenderer>());
    EXPECT_TRUE(shot->GetComponent<PaintManShot>());
    auto burst = engine::TemplateRegistry::Build(PaintManShot::kTouchDownBuilder, nlohmann::json::object(), context);
    ASSERT_TRUE(burst);
    auto splatter = burst->GetComponent<Tinkra::Scripts::Effects::PaintSplatter>();
    ASSERT_TRUE(splatter);
    for (const auto& system : {splatter->particleSystem1, splatter->particleSystem2, splatter->particleSystem3}) {
        ASSERT_TRUE(system);
        EXPECT_TRUE(system->GetComponent<engine::ParticleSystem>());
    }
    burst->transform()->SetPosition({0, 0.2f, 0});
    // The burst stands just 0.2 above the ground, yet false keeps the third system still: the
    // argument decides, not the height.
    splatter->PlayParticles(false);
    EXPECT_TRUE(splatter->particleSystem1->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(splatter->particleSystem3->GetComponent<engine::ParticleSystem>()->isPlaying())
        << "a shot landing on blocks does not splash the ground";
}

} // namespace
