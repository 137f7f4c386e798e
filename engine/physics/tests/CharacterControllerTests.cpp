// The capsule mover: ledges against the step offset, slopes against the slope limit, the sides
// that touched, colliders ignored by pair and by layer, the hit messages and SimpleMove's fall.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class CharacterControllerTest : public PhysicsFixture {
protected:
    // A 40 x 40 floor with its top at y = 0.
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    }
    // A fresh world with only the floor, between the rows of a table.
    void ResetForCase() {
        TearDown();
        SetUp();
    }
    Ref<BoxCollider> Box(const std::string& name, Vector3 position, Vector3 size, Vector3 euler = {0, 0, 0}) {
        auto box = Make<BoxCollider>(name, position, euler);
        box->SetSize(size);
        return box;
    }
    // A capsule 2 high with radius 0.5 whose object stands at its foot.
    Ref<CharacterController> Character(Vector3 foot) {
        auto cc = Make<CharacterController>("character", foot);
        cc->SetCenter({0, 1, 0});
        return cc;
    }
    // Walks along +x, 0.05 a move with 0.1 of gravity, and gives the highest foot reached.
    static float Walk(CharacterController& cc, int moves) {
        float top = -Mathf::Infinity;
        for (int i = 0; i < moves; ++i) {
            cc.Move({0.05f, -0.1f, 0});
            top = std::max(top, cc.transform()->position().y);
        }
        return top;
    }
};

TEST_F(CharacterControllerTest, LedgesUpToTheStepOffsetAreClimbedAndHigherOnesStopTheCapsule) {
    struct Case {
        float ledge, stepOffset;
        bool climbs;
    };
    const Case cases[] = {
        {0.10f, 0.3f, true},  {0.25f, 0.3f, true}, {0.35f, 0.3f, false},
        {0.60f, 0.3f, false}, {0.45f, 0.5f, true}, {0.25f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ledge " << c.ledge << ", step offset " << c.stepOffset);
        ResetForCase();
        Box("ledge", {7, c.ledge * 0.5f, 0}, {10, c.ledge, 4}); // its face at x = 2
        auto cc = Character({0, 0.1f, 0});
        cc->SetStepOffset(c.stepOffset);
        const float top = Walk(*cc, 80); // 4 units along +x
        const Vector3 end = cc->transform()->position();
        if (c.climbs) {
            EXPECT_GT(end.x, 3.9f);
            EXPECT_NEAR(end.y, c.ledge + cc->skinWidth(), 0.02f);
        } else {
            EXPECT_LT(end.x, 2.0f - cc->skinWidth()) << "stopped at the ledge";
            EXPECT_GT(end.x, 1.3f);
            EXPECT_LT(top, 0.12f);
        }
        EXPECT_TRUE(cc->isGrounded());
    }
}

TEST_F(CharacterControllerTest, SlopesUpToTheSlopeLimitAreWalkedUpAndSteeperOnesAreNot) {
    struct Case {
        float degrees;
        bool climbs;
    };
    const Case cases[] = {{15, true}, {30, true}, {40, true}, {50, false}, {60, false}, {75, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees");
        ResetForCase();
        // A ramp 10 long whose top face rises from (2, 0) at the angle.
        const float a = c.degrees * Mathf::Deg2Rad;
        Box("ramp", {2 + 5 * std::cos(a) + 0.5f * std::sin(a), 5 * std::sin(a) - 0.5f * std::cos(a), 0}, {10, 1, 4},
            {0, 0, c.degrees});
        auto cc = Character({0, 0.1f, 0});
        cc->SetSlopeLimit(45);
        const float top = Walk(*cc, 100); // 5 units along +x when nothing stops it
        const Vector3 end = cc->transform()->position();
        if (c.climbs) {
            // Standing on the ramp: the foot is near the surface's height under the capsule's axis.
            EXPECT_GT(end.x, 4.0f);
            EXPECT_GT(top, (end.x - 2.0f) * std::tan(a) - 0.1f);
        } else {
            EXPECT_LT(end.x, 2.0f);
            EXPECT_LT(top, 0.5f);
        }
    }
}

TEST_F(CharacterControllerTest, FlagsTellWhichSidesTouched) {
    struct Case {
        const char* name;
        Vector3 foot, motion;
        CollisionFlags flags;
    };
    const Case cases[] = {
        {"on the floor, falling", {0, 0.1f, 0}, {0, -0.2f, 0}, CollisionFlags::Below},
        {"in the air", {0, 5, 0}, {0, -0.2f, 0}, CollisionFlags::None},
        {"walking into the wall", {-4, 0.1f, 0}, {1, -0.2f, 0}, CollisionFlags::Sides | CollisionFlags::Below},
        {"jumping into the ceiling", {8, 0.1f, 0}, {0, 1, 0}, CollisionFlags::Above},
        {"walking in the open", {0, 0.1f, 0}, {0.5f, -0.2f, 0}, CollisionFlags::Below},
    };
    Box("wall", {-2, 2, 0}, {1, 4, 4});         // faces +x... and -x at x = -2.5
    Box("ceiling", {8, 3.0f, 0}, {4, 0.5f, 4}); // underside at 2.75
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cc = Character(c.foot);
        EXPECT_EQ(cc->Move(c.motion), c.flags);
        EXPECT_EQ(cc->collisionFlags(), c.flags);
        EXPECT_EQ(cc->isGrounded(), HasFlag(c.flags, CollisionFlags::Below));
        Object::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(CharacterControllerTest, IgnoredPairsAndLayersLetTheCapsulePass) {
    struct Case {
        const char* name;
        bool ignorePair, ignoreLayers;
        bool passes;
    };
    const Case cases[] = {
        {"both collide", false, false, false},
        {"pair ignored", true, false, true},
        {"layers ignored", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetForCase();
        auto wall = Box("wall", {2, 2, 0}, {1, 4, 4});
        wall->gameObject()->SetLayer(9);
        auto cc = Character({0, 0.1f, 0});
        cc->gameObject()->SetLayer(8);
        if (c.ignorePair) Physics::IgnoreCollision(cc.get(), wall.get());
        if (c.ignoreLayers) Physics::IgnoreLayerCollision(8, 9);
        EXPECT_EQ(Physics::GetIgnoreCollision(wall.get(), cc.get()), c.ignorePair);
        Walk(*cc, 80);
        EXPECT_EQ(cc->transform()->position().x > 3.9f, c.passes);
    }
}

TEST_F(CharacterControllerTest, AnIgnoredPairLetsABodyFallThroughAndIsForgottenWhenAColliderLeaves) {
    auto shelf = Box("shelf", {0, 2, 0}, {4, 0.2f, 4});
    auto ball = Make<SphereCollider>("ball", {0, 3, 0});
    ball->SetRadius(0.25f);
    ball->gameObject()->AddComponent<Rigidbody>();
    Steps(1);
    Physics::IgnoreCollision(ball.get(), shelf.get());
    Steps(60);
    EXPECT_LT(ball->transform()->position().y, 1.0f) << "fell through the shelf";
    EXPECT_GT(ball->transform()->position().y, 0.0f) << "the floor still holds it";

    shelf->SetEnabled(false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ball.get(), shelf.get()));
}

class HitLog : public Component {
public:
    std::vector<std::string> names;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        names.push_back(hit.gameObject() ? hit.gameObject()->name() : "?");
        EXPECT_TRUE(hit.controller != nullptr);
    }
};

TEST_F(CharacterControllerTest, EachColliderTouchedInAMoveIsReportedOnce) {
    Box("wall", {2, 2, 0}, {1, 4, 4});
    auto cc = Character({0, 0.1f, 0});
    auto log = cc->gameObject()->AddComponent<HitLog>();
    cc->Move({0.5f, -0.2f, 0});
    EXPECT_EQ(log->names, std::vector<std::string>{"floor"});
    log->names.clear();
    cc->Move({3, -0.2f, 0});
    auto names = log->names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"floor", "wall"}));
}

// Makes one move in its frame and keeps the tags of the objects the move touched.
class TaggedMover : public Component {
public:
    Vector3 motion{0.0f};
    std::vector<std::string> tags;
    void Update() override {
        if (motion == Vector3(0.0f)) return;
        GetComponent<CharacterController>()->Move(motion);
        motion = Vector3(0.0f);
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        tags.push_back(hit.gameObject() ? hit.gameObject()->tag() : "?");
    }
};

TEST_F(CharacterControllerTest, AMoveGivesTheSpeedItMadeAndEachHitNamesItsObjectsTag) {
    // The ball spins and sprays by the speed of its last move and rings when it meets a block.
    const struct {
        const char* name;
        bool wall;
        Vector3 motion;
        std::vector<std::string> tags;
    } cases[] = {
        {"open ground", false, {0.1f, -0.2f, 0.05f}, {"Ground"}},
        {"into a block", true, {1.0f, -0.2f, 0.0f}, {"BlockCollider", "Ground"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetForCase();
        GameObject::Find("floor")->SetTag("Ground");
        if (c.wall) Box("block", {2, 1, 0}, {1, 2, 4})->gameObject()->SetTag("BlockCollider");
        auto cc = Character({0.6f, 0.1f, 0});
        auto mover = cc->gameObject()->AddComponent<TaggedMover>();
        mover->motion = c.motion;
        const Vector3 before = cc->transform()->position();
        Frames(1, 0.02);
        const Vector3 moved = cc->transform()->position() - before;
        EXPECT_NEAR(cc->velocity().x, moved.x / 0.02f, 1e-3f);
        EXPECT_NEAR(cc->velocity().z, moved.z / 0.02f, 1e-3f);
        if (c.wall) {
            EXPECT_LT(moved.x, 0.5f) << "the block stops the capsule";
            EXPECT_GT(moved.x, 0.2f) << "up to the block's face";
        } else {
            EXPECT_NEAR(moved.x, c.motion.x, 1e-4f);
            EXPECT_NEAR(cc->velocity().z, c.motion.z / 0.02f, 1e-2f);
        }
        auto tags = mover->tags;
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, c.tags);
    }
}

class Walker : public Component {
public:
    Vector3 speed{0.0f};
    void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

TEST_F(CharacterControllerTest, SimpleMoveFallsUnderGravityLandsAndWalksAtItsSpeed) {
    auto cc = Character({0, 3, 0});
    auto walker = cc->gameObject()->AddComponent<Walker>();
    Frames(10, 0.02);
    EXPECT_FALSE(cc->isGrounded());
    // After 0.2 s of free fall (about 0.2 units under -9.81 gravity, one frame's speed behind).
    EXPECT_NEAR(cc->transform()->position().y, 3.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
    Frames(60, 0.02);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, cc->skinWidth(), 0.02f);
    walker->speed = {2, 0, 0};
    const float x = cc->transform()->position().x;
    Frames(50, 0.02);
    EXPECT_NEAR(cc->transform()->position().x - x, 2.0f, 0.05f);
    EXPECT_NEAR(cc->velocity().x, 2.0f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
}

// A capsule whose size is changed between moves (a stretching character does so every frame)
// meets the world with its new size at once: grown taller it stops at a bar it passed under, made
// thinner it passes a gap that stopped it.
TEST_F(CharacterControllerTest, ACapsuleResizedAtRunTimeMovesWithItsNewSize) {
    struct Case {
        const char* what;
        float height, radius; // set after the first move
        bool passes;
    };
    const Case cases[] = {
        {"as built, under the bar", 2.0f, 0.5f, true},
        {"grown taller than the bar's underside", 3.0f, 0.5f, false},
        {"grown wider than the gap", 2.0f, 0.9f, false},
        {"made thinner again", 2.0f, 0.3f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetForCase();
        Box("bar", {3, 2.4f + 0.5f, 0}, {1, 1, 4}); // its underside at 2.4
        Box("wall left", {3, 1, 1.35f}, {1, 2, 1}); // a gap from z -0.85 to 0.85
        Box("wall right", {3, 1, -1.35f}, {1, 2, 1});
        auto cc = Character({0, 0.1f, 0});
        cc->Move({0.0f, -0.1f, 0.0f});
        cc->SetHeight(c.height);
        cc->SetRadius(c.radius);
        cc->SetCenter({0, c.height / 2, 0});
        Walk(*cc, 100); // 5 units along +x
        EXPECT_EQ(cc->transform()->position().x > 4.0f, c.passes) << cc->transform()->position().x;
    }
}

} // namespace
