// The seed bags' rope without a scene: a free mass falls and its springs pull it back toward its
// neighbours, a mass let go springs back to its rest place and then takes the springs in again, a
// pinned one follows its transform; the intro piles the bags at the first end and slides the
// carousel in from 30 to the left; looping moves the last bag next to the left end (or the first
// next to the right end) and re-anchors both ends one rest length beyond.
#include "games/plant_lab/stations/CrossBreedRope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Gruvio {
namespace {

using engine::GameObject;
using engine::Vector3;

class SeedRope : public ::testing::Test {
protected:
    // n bags 5 apart along -x from the origin, the ends one step beyond each.
    void Make(int n) {
        root = GameObject::Create("Boxes");
        const auto child = [&](const std::string& name, float x) {
            auto go = GameObject::Create(name);
            go->transform()->SetParent(root->transform(), false);
            go->transform()->SetLocalPosition({x, 0.0f, 0.0f});
            return go->transform();
        };
        left = child("LeftEnd", 5.0f);
        for (int i = 0; i < n; ++i) bags.push_back(child("Bag" + std::to_string(i), -5.0f * static_cast<float>(i)));
        right = child("RightEnd", -5.0f * static_cast<float>(n));
        rope.stiffness = 12.0f;
        rope.releaseToTarget = 240.0f;
        rope.introDelay = 1.0f;
        rope.introductionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        rope.Init(root->transform(), bags, left, right, 0.0f);
    }
    void TearDown() override {
        rope.Clear();
        if (root) GameObject::DestroyImmediate(root);
    }
    // Frames of 1/60 s from `from` seconds on; returns the time after them.
    float Run(float from, int frames) {
        float t = from;
        for (int i = 0; i < frames; ++i) {
            t += 1.0f / 60.0f;
            rope.LateTick(t, 1.0f / 60.0f, 0.02f, {0.0f, -9.81f, 0.0f});
        }
        return t;
    }
    engine::Ref<GameObject> root;
    engine::Ref<engine::Transform> left, right;
    std::vector<engine::Ref<engine::Transform>> bags;
    CrossBreedSelectorRope rope;
};

TEST(SeedVerlet, AFreeMassFallsAPinnedOneFollowsItsTransformAndALetGoOneSpringsBackToRest) {
    auto go = GameObject::Create("Mass");
    SeedVerletPoint p;
    p.trans = go->transform();
    p.MoveTo({0.0f, 0.0f, 0.0f});
    RopeStep step;
    step.dt = 1.0f / 60.0f;
    step.releaseToTarget = 240.0f;
    for (int i = 0; i < 30; ++i) p.Update(step);
    EXPECT_LT(go->transform()->localPosition().y, -0.3f) << "free: it falls";
    EXPECT_NEAR(go->transform()->localPosition().x, 0.0f, 1e-6f);

    p.pinned = true;
    go->transform()->SetLocalPosition({2.0f, -1.0f, 0.0f});
    p.Update(step);
    EXPECT_EQ(p.pos, Vector3(2.0f, -1.0f, 0.0f)) << "pinned: it is where its transform is";

    // Let go: it springs back to its rest place, then stops springing back.
    p.pinned = false;
    float t = 0.0f;
    for (int i = 0; i < 240 && (i == 0 || p.goingToIdle); ++i) {
        step.now = t += step.dt;
        p.Update(step);
        if (i == 0) {
            EXPECT_TRUE(p.goingToIdle);
        }
    }
    EXPECT_FALSE(p.goingToIdle) << "back at rest within four seconds";
    EXPECT_LT(glm::length(go->transform()->localPosition() - p.origPos), 0.06f);
    EXPECT_NEAR(p.stopGoingToIdleTime, t, 1e-6f);

    // A step that runs away (a broken number) puts it back at rest instead of losing it.
    go->transform()->SetLocalPosition({std::nanf(""), 0.0f, 0.0f});
    p.Update(step);
    EXPECT_EQ(go->transform()->localPosition(), p.origPos);
    GameObject::DestroyImmediate(go);
}

TEST_F(SeedRope, TheIntroPilesTheBagsSlidesTheCarouselInAndTheBagsHangBelowTheirRestPlaces) {
    Make(3);
    ASSERT_EQ(rope.points().size(), 5u);
    ASSERT_EQ(rope.edges().size(), 4u);
    EXPECT_FLOAT_EQ(rope.edges()[1].origDistance, 5.0f);
    EXPECT_TRUE(rope.points().front().pinned && rope.points().back().pinned);
    EXPECT_NEAR(root->transform()->position().x, -30.0f, 1e-5f) << "it starts 30 to the left";
    rope.LateSetup();
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(rope.points()[i].pinned) << i;
        EXPECT_NEAR(bags[i - 1]->localPosition().x, 5.0f - 0.25f * static_cast<float>(i), 1e-5f) << "piled at the end";
    }
    float t = Run(0.0f, 50);
    EXPECT_TRUE(rope.introRunning());
    EXPECT_TRUE(rope.points()[2].pinned) << "still piled during the first second";
    t = Run(t, 90);
    EXPECT_FALSE(rope.introRunning()) << "slid in";
    EXPECT_NEAR(root->transform()->position().x, 0.0f, 0.011f);
    EXPECT_TRUE(rope.IsStationary());
    t = Run(t, 600);
    for (std::size_t i = 0; i < bags.size(); ++i) {
        const Vector3 rest = rope.points()[i + 1].origPos;
        const Vector3 at = bags[i]->localPosition();
        EXPECT_FALSE(rope.points()[i + 1].pinned);
        EXPECT_LT(at.y, rest.y - 0.05f) << "bag " << i << " hangs on the rope, a little below its line";
        EXPECT_GT(at.y, rest.y - 4.5f) << "bag " << i << " (its mass is drawn at random, 4 to 5)";
        EXPECT_NEAR(at.x, rest.x, 0.6f) << "bag " << i;
    }
}

TEST_F(SeedRope, ABagHeldByAFingerIsPinnedAndSpringsBackWhenLetGo) {
    Make(2);
    rope.LateSetup();
    float t = Run(0.0f, 900);
    ASSERT_FALSE(rope.introRunning());
    // The finger by the second bag takes it (the nearest).
    EXPECT_EQ(rope.OnTouchStart(bags[1]->position() + Vector3(0.3f, 0.2f, 0.0f), t), 1);
    EXPECT_TRUE(rope.points()[2].pinned);
    bags[1]->SetLocalPosition(bags[1]->localPosition() + Vector3(0.0f, -2.0f, 0.0f));
    t = Run(t, 10);
    EXPECT_NEAR(bags[1]->localPosition().y, rope.points()[2].pos.y, 1e-5f) << "held where the finger put it";
    const auto end = rope.OnTouchEnd(nullptr, true);
    EXPECT_EQ(end.bag, 1);
    EXPECT_TRUE(end.pullDown);
    EXPECT_EQ(rope.pressedBag(), -1);
    t = Run(t, 1);
    EXPECT_TRUE(rope.points()[2].goingToIdle) << "let go: it springs back";
    t = Run(t, 300);
    EXPECT_FALSE(rope.points()[2].goingToIdle);
    EXPECT_GT(bags[1]->localPosition().y, rope.points()[2].origPos.y - 3.0f) << "back up on the rope";
}

TEST_F(SeedRope, LoopingMovesAnEndBagToTheOtherSideAndReanchorsBothEnds) {
    Make(5);
    const Vector3 lastRest = rope.points()[5].origPos;
    const Vector3 firstRest = rope.points()[1].origPos;
    // The last bag goes next to the left end, at the left end's old place; the end moves on.
    const Vector3 former = rope.LoopLeft({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(former, lastRest);
    EXPECT_EQ(rope.points()[1].trans, bags[4]);
    EXPECT_EQ(rope.points()[2].trans, bags[0]);
    EXPECT_EQ(rope.points()[1].origPos, Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(rope.points().front().origPos, Vector3(10.0f, 0.0f, 0.0f)) << "one rest length beyond";
    EXPECT_EQ(rope.points().back().origPos, rope.points()[5].origPos - Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(left->localPosition(), Vector3(10.0f, 0.0f, 0.0f));
    // And back: the first bag goes to the right end.
    EXPECT_EQ(rope.LoopRight(lastRest), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(rope.points()[5].trans, bags[4]);
    EXPECT_EQ(rope.points()[1].trans, bags[0]);
    EXPECT_EQ(rope.points()[1].origPos, firstRest);
    EXPECT_EQ(left->localPosition(), firstRest + Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(right->localPosition(), lastRest - Vector3(5.0f, 0.0f, 0.0f));
    // Too short a rope to loop: nothing moves.
    SeedRope::TearDown();
    root = nullptr;
    bags.clear();
    Make(1);
    EXPECT_EQ(rope.LoopLeft({9.0f, 0.0f, 0.0f}), Vector3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(rope.points()[1].trans, bags[0]);
}

} // namespace
} // namespace Gruvio
