// The jump man on the real world, with his real model and clips and the scene's pool of free
// blocks and shards: his build, the grid queries that choose his next move, walking cell after
// cell with its footsteps, the pillar that stops at 6, the head smash, the step up, falling down
// stairs and the quarter turns.
#include "games/inventions/characters/JumpMan.h"

#include "games/inventions/items/tests/FreeBlocksFixture.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::Character;
using Tinkra::Scripts::Characters::JumpMan;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Utilities::ObjectPool;

// The jump man with his sounds written down instead of played.
class RecordingJumpMan : public JumpMan {
public:
    std::vector<std::string> effects;
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), name));
    }

protected:
    void PlayEffect(const std::string& clipName) override { effects.push_back(clipName); }
};

class JumpManTests : public Tinkra::testing::FreeBlocksFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameBundle());
        BuildFreeBlocksPool();
        man = JumpMan::Build<RecordingJumpMan>(nullptr);
        Frames(1);
        man->allCharacters = {man};
        man->willBecomeActive();
    }
    // Puts him on column (x, z) standing at height c on a pillar of c blocks, facing +z.
    void Stand(int x, int z, int c) {
        for (int level = 0; level < c; ++level) Block(x, z, level);
        man->transform()->SetPosition({float(x), float(c), float(z)});
        man->transform()->SetRotation(engine::Quat::identity);
    }
    void Block(int x, int z, int level) { world->addBlockAtPosition({float(x), 0.0f, float(z)}, 3, level); }
    Vector3 Position() const { return man->transform()->position(); }
    bool Settled() const { return man->canUpdateState && !man->isTurning; }
    // Steps frames until he has stood still for a few frames.
    bool UntilSettled(double seconds = 20.0) {
        int still = 0;
        return FramesUntil(
            [&] {
                still = Settled() ? still + 1 : 0;
                return still > 5;
            },
            seconds);
    }
    bool ClipPlaying(const char* clip) const {
        auto a = man->characterModel->GetComponent<engine::Animation>();
        return a && a->IsPlaying(clip);
    }

    Ref<RecordingJumpMan> man;
};

TEST_F(JumpManTests, TheSceneBuildsHimWithHisToolSetTrackBoxAndFifteenClips) {
    EXPECT_EQ(man->gameObject()->name(), "JumpMan") << "the name saved levels place";
    EXPECT_EQ(man->toolSet, 6);
    EXPECT_EQ(man->musicTrack, 6);
    EXPECT_EQ(man->maxHeight, 6);
    EXPECT_EQ(man->bounds.center, Vector3(0, 1.5f, 0));
    EXPECT_EQ(man->bounds.extents, Vector3(0.475f, 1.5f, 0.475f));
    ASSERT_TRUE(man->characterController);
    ASSERT_TRUE(man->follow);
    EXPECT_EQ(man->followObject(), man->follow);
    auto clips = man->characterModel->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips) << "his model's clips";
    for (const char* name : JumpMan::kClips) {
        auto clip = clips->GetClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.1f) << name;
        // Each clip puts the figure back where the code has him, so no move lingers from the last.
        const bool keysRoot = std::any_of(clip->curves().begin(), clip->curves().end(), [](const auto& c) {
            return c.path.size() >= 4 && c.path.compare(c.path.size() - 4, 4, "Root") == 0 &&
                   c.property == "localPosition.y";
        });
        EXPECT_TRUE(keysRoot) << name;
    }
    EXPECT_TRUE(ClipPlaying("Idle")) << "he starts idle";
    EXPECT_EQ(clips->GetState("Walk")->wrapMode(), engine::WrapMode::Loop);
    EXPECT_FLOAT_EQ(clips->GetState("Walk")->speed(), 2.0f);
    EXPECT_FLOAT_EQ(clips->GetState("TurnLeft")->speed(), 1.5f);

    // The step-up's finishing clip carries him one up and one forward, which the code takes over.
    auto finish = clips->GetClip("JumpBlockFinish");
    auto end = [&](const std::string& property) {
        for (const auto& c : finish->curves())
            if (c.path.ends_with("Root") && c.property == property) return c.curve.Evaluate(finish->length());
        return -99.0f;
    };
    EXPECT_NEAR(end("localPosition.y"), 1.0f, 0.01f);
    EXPECT_NEAR(end("localPosition.z"), 1.0f, 0.01f) << "forward is the model's +z";
}

// What the queries decide for the cell ahead: each case on its own columns, he on a pillar of c,
// the column ahead filled at the given levels, another character there or not.
TEST_F(JumpManTests, TheGridQueriesChooseWalkingSteppingUpOrJumpingDown) {
    struct Case {
        const char* name;
        int c;
        std::vector<int> ahead;
        bool otherAhead;
        bool go, up, down;
    };
    const std::vector<Case> cases = {
        {"flat ground", 0, {}, false, true, false, false},
        {"a one-block step", 0, {0}, false, false, true, false},
        {"a step without headroom", 0, {0, 2}, false, false, false, false},
        {"a step two high", 0, {0, 1}, false, false, false, false},
        {"off a pillar of 3", 3, {}, false, false, false, true},
        {"off a pillar of 3 onto a block", 3, {0}, false, false, false, true},
        {"along a plateau of 2", 2, {0, 1}, false, true, false, false},
        {"onto a character on the ground", 0, {}, true, false, false, false},
        {"over a character from a plateau of 3", 3, {0, 1, 2}, true, true, false, false},
        {"into a character's box from a plateau of 2", 2, {0, 1}, true, false, false, false},
        {"down onto a character", 3, {}, true, false, false, false},
    };
    auto otherObject = GameObject::Create("Other");
    auto other = otherObject->AddComponent<Character>();
    other->bounds.extents = Vector3(0.425f, 0.975f, 0.425f);
    int x = -24;
    for (const Case& c : cases) {
        Stand(x, 0, c.c);
        for (int level : c.ahead) Block(x, 1, level);
        otherObject->transform()->SetPosition({float(x), 0.0f, 1.0f});
        man->allCharacters = c.otherAhead ? std::vector<Ref<Character>>{man, other} : std::vector<Ref<Character>>{man};
        EXPECT_EQ(man->canGoTo(), c.go) << c.name;
        EXPECT_EQ(man->canJumpUpOnBlock(), c.up) << c.name;
        EXPECT_EQ(man->canJumpDown(), c.down) << c.name;
        x += 4;
    }
}

TEST_F(JumpManTests, HoldingWalkGoesCellAfterCellWithBothFootstepsOncePerCell) {
    Stand(0, 0, 0);
    man->SecondButtonPressed(true, false);
    std::set<float> zs;
    int stops = 0;
    for (int i = 0; i < 75; ++i) {
        Frames(1);
        const float z = Position().z;
        // Between cells he never waits: from the first step on, every frame finds him moving.
        if (i > 0 && man->canUpdateState) ++stops;
        if (z == std::floor(z)) zs.insert(z);
    }
    man->SecondButtonPressed(false, false);
    ASSERT_TRUE(UntilSettled());
    const Vector3 p = Position();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, std::floor(p.z)) << "he ends on a cell";
    const int cells = static_cast<int>(p.z);
    EXPECT_GE(cells, 4) << "four cells a second";
    EXPECT_LE(cells, 6);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(man->Count("footstep1"), cells);
    EXPECT_EQ(man->Count("footstep2"), cells);
    EXPECT_TRUE(ClipPlaying("Idle") || ClipPlaying("Stop"));
}

// Deselected with his buttons held (their controls go, and no release comes), he finishes the
// motion under way and stands: no walking or building on by himself.
TEST_F(JumpManTests, DeselectedWithHisButtonsHeldHeFinishesTheMotionAndStands) {
    struct Case {
        const char* name;
        bool walk;
    };
    int x = 12;
    for (const Case& c : {Case{"walking", true}, Case{"building", false}}) {
        Stand(x, -12, 0);
        man->willBecomeActive();
        if (c.walk) man->SecondButtonPressed(true, false);
        else man->ButtonPressed(true);
        Frames(5);
        man->willDeactivateCharacter();
        ASSERT_TRUE(UntilSettled()) << c.name;
        const Vector3 stood = Position();
        Frames(120);
        EXPECT_EQ(Position(), stood) << c.name;
        EXPECT_LE(c.walk ? stood.z + 12.0f : stood.y, 1.0f) << c.name << ": one cell or one block at most";
        x += 3;
    }
}

TEST_F(JumpManTests, HoldingJumpBuildsAPillarUpToSixAndTheNextJumpOnlyPlaysTheErrorClips) {
    Stand(3, 3, 0);
    man->ButtonPressed(true);
    float highest = 0.0f;
    bool error = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            highest = std::max(highest, Position().y);
            error = error || ClipPlaying("JumpError");
            return error;
        },
        30.0))
        << "he reaches the top and tries once more";
    man->ButtonPressed(false);
    ASSERT_TRUE(UntilSettled());
    Frames(120); // the last blocks glide in and land
    EXPECT_EQ(Position().y, 6.0f);
    EXPECT_LE(highest, 6.0f) << "the error jump places no block and does not raise him";
    const Vector3 column{3, 0, 3};
    for (int h = 1; h <= 6; ++h) EXPECT_TRUE(world->hasBlockAtPosition(column, h)) << "a block with its top at " << h;
    EXPECT_FALSE(world->hasBlockAtPosition(column, 7));
    EXPECT_EQ(world->blockHeightForPosition(column), 6);
    EXPECT_EQ(man->Count("jumping"), 6);
    EXPECT_EQ(man->Count("blockPlacedVertical"), 6);
}

TEST_F(JumpManTests, AJumpShattersTheBlockOverHisHeadAndLeavesHimOnTheNewBlock) {
    Stand(-4, 5, 0);
    Block(-4, 5, 2); // its top at 3, his height + 3
    const int parked = pool->ParkedCount("ShatteredBlock");
    man->ButtonPressed(true);
    Frames(1);
    man->ButtonPressed(false);
    Frames(3);
    EXPECT_TRUE(world->hasBlockAtPosition({-4, 0, 5}, 3)) << "not yet: 0.1 s after the jump";
    Frames(6);
    EXPECT_FALSE(world->hasBlockAtPosition({-4, 0, 5}, 3));
    EXPECT_EQ(pool->ParkedCount("ShatteredBlock"), parked - 1) << "the shards of a parked copy";
    ASSERT_TRUE(UntilSettled());
    Frames(120);
    EXPECT_EQ(Position().y, 1.0f);
    EXPECT_TRUE(world->hasBlockAtPosition({-4, 0, 5}, 1)) << "his block under his feet";
}

TEST_F(JumpManTests, AOneBlockStepIsClimbedUpAndForwardAndEndsOnTheCell) {
    Stand(6, -6, 0);
    Block(6, -5, 0);
    man->SecondButtonPressed(true, false);
    Frames(2);
    man->SecondButtonPressed(false, false);
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(Position(), Vector3(6, 1, -5));
    EXPECT_EQ(man->Count("jumping"), 1);
}

TEST_F(JumpManTests, WithWalkHeldHeFallsDownEveryStairAndWalksOnAtTheBottom) {
    // A pillar of 5, then stairs of 3 and 1 and the ground.
    Stand(-10, -10, 5);
    for (int level : {0, 1, 2}) Block(-10, -9, level);
    Block(-10, -8, 0);
    man->SecondButtonPressed(true, false);
    std::vector<std::pair<int, int>> landed; // (z, height) where he stood still between falls
    ASSERT_TRUE(FramesUntil(
        [&] {
            const Vector3 p = Position();
            if (p.y == std::floor(p.y) && p.z == std::floor(p.z)) {
                const std::pair<int, int> at{int(p.z), int(p.y)};
                if (landed.empty() || landed.back() != at) landed.push_back(at);
            }
            return p.z >= -6.0f;
        },
        20.0));
    man->SecondButtonPressed(false, false);
    ASSERT_TRUE(UntilSettled());
    const std::vector<std::pair<int, int>> stairs = {{-10, 5}, {-9, 3}, {-8, 1}, {-7, 0}};
    ASSERT_GE(landed.size(), stairs.size());
    EXPECT_TRUE(std::equal(stairs.begin(), stairs.end(), landed.begin())) << "each stair in turn, none skipped";
    EXPECT_EQ(Position().y, 0.0f);
    EXPECT_EQ(man->Count("falling"), 3) << "one fall per stair";
    EXPECT_EQ(man->Count("landing"), 1) << "he lands once, at the bottom";
}

TEST_F(JumpManTests, TurnsAreExactQuartersAndTheWheelTurnsHimToo) {
    Stand(0, 8, 0);
    struct Case {
        const char* how;
        bool right;
        float yaw;
    };
    for (const Case& c : {Case{"left", false, 270.0f}, Case{"right", true, 0.0f}, Case{"right", true, 90.0f}}) {
        man->Turn(c.right);
        ASSERT_TRUE(UntilSettled()) << c.how;
        EXPECT_NEAR(engine::Mathf::Repeat(man->transform()->eulerAngles().y + 0.5f, 360.0f) - 0.5f, c.yaw, 0.01f)
            << c.how;
    }
    EXPECT_EQ(man->Count("rotate"), 3);
    man->wheelDirection = 1; // the lever pushed to the left
    Frames(1);
    man->wheelDirection = 0;
    ASSERT_TRUE(UntilSettled());
    EXPECT_NEAR(engine::Mathf::Repeat(man->transform()->eulerAngles().y, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(Position(), Vector3(0, 0, 8)) << "turning leaves him on his cell";
}

} // namespace
