// The legacy block man built as the main scene holds it, with its model's nine clips and the
// scene's pool, on the real world: walking cell after cell at 4 units a second and dropping a crane
// block behind at each step, stopping on the next cell's middle with "Stop", turns that wait for a
// step and end on whole coordinates, a stack smashed top first, and the backpack with the switch.
#include "games/inventions/characters/BlockManLegacy.h"

#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/tests/FreeBlocksFixture.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::BlockManLegacy;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Utilities::ObjectPool;
using Tinkra::Scripts::Voxels::VoxelChunks;

// Sets up the legacy block man on the real world, with the bundle and the pool of free blocks
// ready before he is built. Tests press and release the button or set the wheel direction, then
// wait for the state he reports and for his clips, since a step, turn or smash runs on after the
// input ends. Results are read from his position and from the block types in the world, where a
// dropped block is the current colour plus one, here 11.
class BlockManTests : public Tinkra::testing::FreeBlocksFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameBundle());
        BuildFreeBlocksPool();
        man = BlockManLegacy::Build(nullptr);
        man->allCharacters = {man};
        Frames(1);
        man->willBecomeActive();
        world->SetCurrentColor(10);
        clips = man->characterModel->GetComponent<engine::Animation>();
    }
    void Place(Vector3 at, float yaw) {
        man->transform()->SetPosition(at);
        // Here the whole object is turned, not the model alone, and its forward direction picks
        // the next cell.
        man->transform()->SetEulerAngles({0, yaw, 0});
    }
    // Being free to take a new order is not yet rest: the Walk or Stop clip may still be running,
    // and the final position is read after both.
    bool AtRest() const { return man->canUpdateState && !clips->IsPlaying("Walk") && !clips->IsPlaying("Stop"); }

    Ref<BlockManLegacy> man;
    Ref<engine::Animation> clips;
};

TEST_F(BlockManTests, TheBuiltBlockManHasItsNineClipsAtTheirSpeeds) {
    EXPECT_EQ(man->gameObject()->name(), "BlockManLegacy");
    EXPECT_EQ(man->toolSet, 0);
    EXPECT_EQ(man->musicTrack, 2);
    EXPECT_TRUE(man->SwitchValue());
    EXPECT_TRUE(man->followObject() == man->gameObject());
    EXPECT_EQ(man->bounds.extents, Vector3(0.475f, 1.5f, 0.475f));
    ASSERT_TRUE(clips);
    for (const char* clip : {"Idle", "Toggle", "Walk", "Stop", "TurnLeft", "TurnRight", "Stomp1", "Stomp2", "Stomp3"})
        EXPECT_TRUE(clips->GetClip(clip)) << clip;
    EXPECT_FLOAT_EQ(clips->GetState("Walk")->speed(), 2.0f);
    EXPECT_FLOAT_EQ(clips->GetState("TurnLeft")->speed(), 1.5f);
    EXPECT_FLOAT_EQ(clips->GetState("TurnRight")->speed(), 1.5f);
    EXPECT_EQ(clips->GetState("Walk")->wrapMode(), engine::WrapMode::Loop) << "a held walk goes on";
    // The set-up runs one frame and makes him active, and the greeting is still playing when the
    // test begins.
    EXPECT_TRUE(clips->IsPlaying("Toggle")) << "it greets the child when it starts";
}

TEST_F(BlockManTests, HeldWalkGoesCellAfterCellDroppingCraneBlocksAndStopsOnTheNextCell) {
    Place({5, 0, 5}, 0);
    man->ButtonPressed(true);
    EXPECT_TRUE(man->isWalking);
    EXPECT_EQ(man->targetPosition, Vector3(5, 0, 6));
    Frames(15); // a quarter second at 4 units a second
    // 15 frames at 4 units a second make 1 unit, from z = 5 to 6. The tolerance is about one
    // frame's move, 4 / 60 = 0.067.
    EXPECT_NEAR(man->transform()->position().z, 6.0f, 0.07f);
    // At 7.5 he is midway between two cells, so the release cannot stop him at 7 and he has to go
    // on to 8.
    ASSERT_TRUE(FramesUntil([&] { return man->transform()->position().z >= 7.5f; }));
    man->ButtonPressed(false);
    ASSERT_TRUE(FramesUntil([&] { return clips->IsPlaying("Stop"); })) << "a walk ends with Stop";
    ASSERT_TRUE(FramesUntil([&] { return AtRest(); }));
    EXPECT_EQ(man->transform()->position(), Vector3(5, 0, 8)) << "on the next cell's middle";
    Frames(90); // the crane blocks glide and land
    // He left three cells, at z 5, 6 and 7, and each holds a block. The cell he stops in must stay
    // empty, as checked at the end.
    for (float z : {5.0f, 6.0f, 7.0f}) EXPECT_EQ(TypeAt(5, z, 0), 11) << "a block behind at each step, z " << z;
    if (auto renderer = man->blockInBackpack->GetComponent<engine::MeshRenderer>()) {
        EXPECT_EQ(renderer->sharedMaterial()->color(), world->colorForBlockType(10)) << "the pack shows the colour";
    }
    EXPECT_EQ(TypeAt(5, 8, 0), 0);
}

TEST_F(BlockManTests, ATurnWaitsForTheStepAndEndsOnWholeCoordinatesFacingAQuarter) {
    man->ToggleSwitch(false);
    Place({-6, 0, -6}, 0);
    man->ButtonPressed(true);
    Frames(5);
    man->ButtonPressed(false);
    // The turn is asked for in the middle of the step, after the button is up. It stays asked for
    // until the turn begins, because the step has to end first.
    man->wheelDirection = 2;
    Frames(2);
    EXPECT_TRUE(clips->IsPlaying("Walk")) << "the step goes on";
    ASSERT_TRUE(FramesUntil([&] { return clips->IsPlaying("TurnRight"); }));
    // The wheel is let go as soon as the turn shows, since a single quarter is expected: from yaw
    // 0 to 90, which makes +x the forward direction.
    man->wheelDirection = 0;
    ASSERT_TRUE(FramesUntil([&] { return man->canUpdateState && clips->IsPlaying("Idle"); }));
    EXPECT_EQ(man->transform()->position(), Vector3(-6, 0, -5));
    EXPECT_NEAR(engine::Mathf::Repeat(man->transform()->eulerAngles().y, 360.0f), 90.0f, 1e-3f);
    EXPECT_EQ(man->directionVector(Tinkra::Scripts::Characters::CharacterDirection::forward).x, 1.0f);
}

TEST_F(BlockManTests, EachPressSmashesTheTopOfTheStackThenStepsIn) {
    man->ToggleSwitch(false);
    // Yaw 180 faces -z, so from z = 12 he looks at the stack at z = 11.
    Place({12, 0, 12}, 180);
    for (int layer = 0; layer < 3; ++layer) world->addBlockAtPosition({12, 0, 11}, 4, layer);
    // The loop runs from the top layer down, and the clip is numbered by the stack's height: top
    // layer 2 needs Stomp3, layer 0 needs Stomp1.
    for (int top = 2; top >= 0; --top) {
        man->ButtonPressed(true);
        // Released at once, so one press must smash one block by itself. The wait below lets him
        // finish before the next press.
        man->ButtonPressed(false);
        EXPECT_TRUE(clips->IsPlaying(("Stomp" + std::to_string(top + 1)).c_str()));
        ASSERT_TRUE(FramesUntil([&] { return man->canUpdateState; }));
        EXPECT_EQ(TypeAt(12, 11, top), 0) << "layer " << top + 1 << " smashed";
        // The layer beneath must be untouched. Under layer 0 there is none to look at.
        if (top > 0) {
            EXPECT_EQ(TypeAt(12, 11, top - 1), 4);
        }
    }
    man->ButtonPressed(true);
    EXPECT_TRUE(man->isWalking) << "an empty cell: it steps in";
    man->ButtonPressed(false);
    ASSERT_TRUE(FramesUntil([&] { return AtRest(); }));
    EXPECT_EQ(man->transform()->position(), Vector3(12, 0, 11));
}

TEST_F(BlockManTests, TheBackpackEmptiesWithTheSwitchOffAndRefillsAfterEachDrop) {
    const auto pack = man->blockInBackpack->transform();
    struct Case {
        bool on;
        float z;
    };
    // The pack's fill is the block's local z: kEmptyPack with the switch off, 0 when full. The
    // second case leaves the switch on, which the drop below needs.
    for (const Case c : {Case{false, BlockManLegacy::kEmptyPack}, Case{true, 0.0f}}) {
        man->ToggleSwitch(c.on);
        Frames(60);
        // The block slides over the frames and need only come close to its end, hence the loose
        // tolerance.
        EXPECT_NEAR(pack->localPosition().z, c.z, 0.011f) << c.on;
    }
    Place({-12, 0, 8}, 90);
    man->ButtonPressed(true);
    // Read straight after the press with no frame in between, so the drop moves the block out at
    // once and the refill then slides it back.
    EXPECT_GT(pack->localPosition().z, 0.25f) << "just dropped: the block sits out of the pack";
    man->ButtonPressed(false);
    Frames(60);
    EXPECT_NEAR(pack->localPosition().z, 0.0f, 0.011f) << "refilled";
}

} // namespace
