// The block carrier built as the main scene holds it, with its model and the game's templates, on
// the real world: its animator's states and parameters, the field's edge and the other machines
// that stop a step, a stack stomped from the top into pooled shards, blocks laid behind it only with
// its switch on, a released step ending on the cell's middle, quarter turns; and the two companions
// that lay and sink blocks.
#include "games/inventions/characters/BlockCharacter2.h"
#include "games/inventions/characters/BlockCharacterDropBlock.h"

#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/tests/FreeBlocksFixture.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::BlockCharacter2;
using Tinkra::Scripts::Items::BlockExplosion;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Utilities::ObjectPool;
using Tinkra::Scripts::Voxels::VoxelChunks;

// Sets up one block carrier on the real world, with the game's bundle and the pool of free blocks
// ready before it is built. The tests steer it through the button and the wheel direction, then
// run frames until its animator is back in idle, because stomps, steps and turns finish over many
// frames after the input is gone. They judge the outcome by the carrier's position, its animator
// and the block types in the world. Laid blocks carry the current colour plus one, so with colour
// 8 they read 9.
class BlockCarrierTests : public Tinkra::testing::FreeBlocksFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameBundle());
        BuildFreeBlocksPool();
        carrier = BlockCharacter2::Build(nullptr);
        // The list holds the machines that can block a step. With the carrier alone in it, no cell
        // is taken by another machine.
        carrier->allCharacters = {carrier};
        Frames(1);
        carrier->willBecomeActive();
        world->SetCurrentColor(8);
    }

    void Place(Vector3 at, float yaw) {
        carrier->transform()->SetPosition(at);
        // The yaw goes to the model, not to the carrier's own object: the model's facing picks the
        // cell that is stepped into or stomped.
        carrier->characterModel->transform()->SetEulerAngles({0, yaw, 0});
        // The target moves along with the carrier, or it would still point at the cell of an
        // earlier step.
        carrier->targetPosition = at;
    }
    // The state index alone is not enough. A step or stomp may be pending, or the animator may
    // still be blending, and the position is final only when none of these holds.
    bool Idle() const {
        return !carrier->shouldWalk && !carrier->isStomping &&
               carrier->currentAnimationIndex() == BlockCharacter2::idleAnimation &&
               !carrier->animator->IsInTransition(0);
    }
    float Yaw() const { return engine::Mathf::Repeat(carrier->characterModel->transform()->eulerAngles().y, 360.0f); }

    Ref<BlockCharacter2> carrier;
};

TEST_F(BlockCarrierTests, TheBuiltCarrierHasItsModelsStatesAndParameters) {
    EXPECT_EQ(carrier->gameObject()->name(), "BlockCharacter2");
    EXPECT_EQ(carrier->toolSet, 0);
    EXPECT_EQ(carrier->musicTrack, 1);
    EXPECT_EQ(carrier->bounds.extents, Vector3(0.475f, 1.5f, 0.475f));
    EXPECT_TRUE(carrier->SwitchValue()) << "lays blocks from the start";
    ASSERT_TRUE(carrier->animator);
    auto clips = carrier->characterModel->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips) << "the model's clips";
    for (const char* clip : {"Idle", "Walk", "TurnLeft", "TurnRight", "Stomp1", "Stomp2", "Stomp3"})
        EXPECT_TRUE(clips->GetClip(clip)) << clip;
    for (int state :
         {BlockCharacter2::idleAnimation, BlockCharacter2::turnLeftAnimation, BlockCharacter2::turnRightAnimation,
          BlockCharacter2::walkAnimation, BlockCharacter2::stompAnimation1, BlockCharacter2::stompAnimation2,
          BlockCharacter2::stompAnimation3})
        EXPECT_TRUE(carrier->animator->HasState(0, state));
    EXPECT_EQ(carrier->currentAnimationIndex(), BlockCharacter2::idleAnimation);
    EXPECT_EQ(carrier->animator->GetInteger("StompMagnitude"), 0);
    // A state whose clip is missing is reported by a warning in the log, so the log is searched as
    // well as the states.
    EXPECT_EQ(0, CountLogs(engine::LogType::Warning, "has no clip"));
}

TEST_F(BlockCarrierTests, TheFieldsEdgeAndAnotherMachineStopAStep) {
    auto other = BlockCharacter2::Build(nullptr);
    other->transform()->SetPosition({-5, 0, 6});
    Frames(1);
    carrier->allCharacters = {carrier, other};
    struct Case {
        Vector3 at;
        float yaw;
    };
    // The cells run from -29 to 30 on both axes, so three cases face outwards from a border cell.
    // In the third the carrier at z = 5 faces +z, where the other machine stands at z = 6.
    for (const Case c : {Case{{30, 0, 0}, 90}, Case{{0, 0, -29}, 180}, Case{{-5, 0, 5}, 0}, Case{{-29, 0, 3}, 270}}) {
        Place(c.at, c.yaw);
        carrier->ButtonPressed(true);
        EXPECT_FALSE(carrier->shouldWalk) << c.at.x << "," << c.at.z;
        // The button stays down for these frames, so a refused step must stay refused while it is
        // held. The position is compared exactly, which rules out even a small creep.
        Frames(20);
        carrier->ButtonPressed(false);
        EXPECT_EQ(carrier->transform()->position(), c.at);
    }
}

TEST_F(BlockCarrierTests, AStackIsStompedFromTheTopIntoShardsBeforeTheCarrierStepsIn) {
    Place({2, 0, 0}, 0);
    for (int layer = 0; layer < 3; ++layer) world->addBlockAtPosition({2, 0, 1}, 5, layer);
    carrier->ButtonPressed(true);
    // The magnitude is the height of the stack, one more than its top layer: blocks on layers 0 to
    // 2 give 3. It is set by the press itself, before a frame runs, and is back to 0 once the
    // block is gone.
    EXPECT_EQ(carrier->animator->GetInteger("StompMagnitude"), 3) << "the top of a three-block stack";
    EXPECT_TRUE(carrier->isStomping);
    EXPECT_FALSE(carrier->shouldWalk);
    // The arguments are x, z and layer, so the block added at (2, 0, 1) is read as (2, 1, layer).
    // Type 0 is an empty place.
    ASSERT_TRUE(FramesUntil([&] { return TypeAt(2, 1, 2) == 0; })) << "the top block goes";
    EXPECT_EQ(TypeAt(2, 1, 1), 5) << "one block a stomp";
    auto shards = engine::Object::FindObjectOfType<BlockExplosion>();
    ASSERT_TRUE(shards && shards->gameObject()->activeSelf());
    EXPECT_EQ(shards->transform()->position(), Vector3(2, 2, 1)) << "shattered at height 2";
    EXPECT_EQ(shards->block.type, 5);
    EXPECT_EQ(carrier->animator->GetInteger("StompMagnitude"), 0);

    // Held on, it stomps the next two, then steps into the emptied cell.
    ASSERT_TRUE(FramesUntil([&] { return TypeAt(2, 1, 0) == 0; }));
    EXPECT_EQ(TypeAt(2, 1, 1), 0);
    ASSERT_TRUE(FramesUntil([&] { return carrier->shouldWalk; }));
    // Released only once the step has begun, so the carrier still finishes this one and stops in
    // the emptied cell.
    carrier->ButtonPressed(false);
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    EXPECT_NEAR(glm::distance(carrier->transform()->position(), Vector3(2, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(BlockCarrierTests, AReleasedStepEndsOnTheCellsMiddleLayingABlockBehindOnlyWithTheSwitchOn) {
    struct Case {
        bool lays;
        Vector3 from;
    };
    // The two walks use cells well apart, so the block laid in the first case cannot stand in the
    // way of the second or be counted in it.
    for (const Case c : {Case{true, {6, 0, 4}}, Case{false, {10, 0, 4}}}) {
        Place(c.from, 90);
        carrier->ToggleSwitch(c.lays);
        carrier->ButtonPressed(true);
        ASSERT_TRUE(carrier->shouldWalk);
        EXPECT_EQ(carrier->targetPosition, c.from + Vector3(1, 0, 0));
        // A few frames leave the carrier between two cells when the button goes up. It must
        // neither stop there nor turn back.
        Frames(6);
        carrier->ButtonPressed(false);
        ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
        EXPECT_NEAR(glm::distance(carrier->transform()->position(), c.from + Vector3(1, 0, 0)), 0.0f, 1e-4f)
            << "exactly on the cell's middle";
        Frames(40); // the laid block's slide and pop
        EXPECT_EQ(TypeAt(c.from.x, c.from.z, 0), c.lays ? 9 : 0) << "the cell it left, in the current colour";
        EXPECT_EQ(TypeAt(c.from.x + 1, c.from.z, 0), 0);
    }
}

TEST_F(BlockCarrierTests, ATurnAlwaysEndsOnAWholeQuarter) {
    struct Case {
        int wheel;
        float from, to;
    };
    // Wheel 1 turns left and 2 turns right, and the yaw wraps: 270 to the right ends at 0. The
    // last case starts 3 degrees off, and 93 - 90 = 3 must still end on 0.
    for (const Case c : {Case{1, 0, 270}, Case{2, 0, 90}, Case{2, 270, 0}, Case{1, 93, 0}}) {
        Place({-10, 0, -10}, c.from);
        carrier->wheelDirection = c.wheel;
        Frames(2);
        carrier->wheelDirection = 0;
        ASSERT_TRUE(FramesUntil([&] {
            // The idle check does not look at the turn parameters, so it can hold while a turn is
            // asked for but has not begun. Both must be cleared as well.
            return Idle() && !carrier->animator->GetBool("TurnLeft") && !carrier->animator->GetBool("TurnRight");
        }));
        Frames(3);
        // Adding 360 before the remainder keeps the value from going negative: 0 - 270 + 360 gives
        // 90, a plain miss.
        EXPECT_NEAR(std::fmod(Yaw() - c.to + 360.0f, 360.0f), 0.0f, 1e-3f) << c.wheel << " from " << c.from;
        EXPECT_EQ(carrier->transform()->position(), Vector3(-10, 0, -10)) << "turning in place";
    }
}

TEST_F(BlockCarrierTests, ADroppedCarriedBlockSettlesIntoItsCellAtFullSize) {
    auto go = GameObject::Create("Carried");
    auto look = GameObject::Create("Look");
    look->transform()->SetParent(go->transform(), false);
    auto drop = go->AddComponent<Tinkra::Scripts::Characters::BlockCharacterDropBlock>();
    drop->blockRenderer = look;
    drop->SetBlock({3, 0, 0, 0, 0});
    // The block is dropped off the grid, shrunk and at an odd angle. Its x of -3.2 and z of 7.4
    // belong to cell (-3, 7).
    go->transform()->SetPosition({-3.2f, 1.5f, 7.4f});
    go->transform()->SetLocalScale(Vector3(0.4f));
    go->transform()->SetEulerAngles({0, 200, 0});
    drop->Drop();
    // Either end will do: the carried object may be destroyed or only switched off. Destruction is
    // asked first, so a destroyed object is not asked whether it is active.
    ASSERT_TRUE(FramesUntil([&] { return go->IsDestroyed() || !go->activeInHierarchy(); }, 5.0));
    // The block was given type 3 but the world shows 9, so the colour comes from the world at the
    // drop and not from the carried block.
    EXPECT_EQ(TypeAt(-3, 7, 0), 9) << "on the ground, in the current colour";
}

} // namespace
