// The painter, the stomper and the crane in the main scene as the hosted workshop opens a new
// level: each found by its object name with its control set and track, standing apart where the
// level puts them, drawn with its model, and driven through the touch layer: the painter's shot
// lands in its burst and paints, the stomper jumps, the crane holds its first block in the claw and
// walks with a shadow under each foot.
#include "games/inventions/characters/CraneCharacter.h"
#include "games/inventions/characters/PaintCharacter.h"
#include "games/inventions/characters/StompCharacter.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/kit/IKLimb_Tolvane.h"
#include "games/inventions/kit/PaintSplatter.h"
#include "games/inventions/kit/SpiderLegShadows.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/tests/HostedWorkshopFixture.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/BlobShadow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Tinkra {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Both tests take the same way in: OpenNewLevel plays from the home menu to the end of the camera
// pan and fills start and touch. Machine then fetches a character by its object name, and Select
// makes it the active one through the touch controller. After that a test either presses the
// character's button or writes its drive fields, runs frames and reads the scene back.
// OpenNewLevel has to come first, since touch is null until then and Select uses it unchecked.
class MachinesHosted : public testing::HostedWorkshopFixture {
protected:
    // Into a new level, its opening over.
    void OpenNewLevel() {
        Enter();
        // A fatal assertion returns only from the function it stands in, so a failure inside Enter
        // would otherwise let this helper run on. The tests make the same check after calling
        // OpenNewLevel.
        if (HasFatalFailure()) return;
        auto* grid = GridAtRest();
        ASSERT_TRUE(grid);
        auto tile = grid->currentPageObject->items.at(0)->GetComponent<Scripts::GUI::MenuScene::LevelButton>();
        ASSERT_TRUE(tile);
        tile->OnClick();
        ASSERT_TRUE(SettledOn<Scripts::MainSceneController>());
        start = Scripts::LevelStart::Find();
        ASSERT_TRUE(start);
        // The pan gets up to 30 seconds, and the machines are looked up only after it is done.
        ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
        touch = GameObject::Find(std::string(SceneNames::Main) + "/TouchController")
                    ->GetComponent<Scripts::TouchControl::TouchController>();
        ASSERT_TRUE(touch);
    }
    template <class T>
    Ref<T> Machine(const char* name) {
        // A name that is not in the scene gives null instead of a dereference, so callers must
        // assert the result before using it.
        auto go = GameObject::Find(std::string(SceneNames::Main) + "/" + name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Select(const Ref<Scripts::Characters::Character>& c) {
        touch->SelectCharacter(c->gameObject(), true);
        // The choice is given five frames to take effect before a test reads the active character.
        Frames(5);
    }

    Scripts::LevelStart* start = nullptr;
    Ref<Scripts::TouchControl::TouchController> touch;
};

TEST_F(MachinesHosted, ThePainterTheStomperAndTheCraneStandInTheLevelAndAnswerTheirControls) {
    OpenNewLevel();
    if (HasFatalFailure()) return;
    using namespace Scripts::Characters;
    auto painter = Machine<PaintCharacter>("PaintCharacter");
    auto stomper = Machine<StompCharacter>("StompCharacter");
    auto crane = Machine<CraneCharacter>("CraneCharacter");
    ASSERT_TRUE(painter && stomper && crane);
    // What the level should give each machine: the control set, the music track and the name of
    // the model.
    struct Row {
        Ref<Character> machine;
        int toolSet, track;
        const char* model;
    };
    // The painter and the stomper share control set 1 and the crane has set 2, while the tracks 3,
    // 4 and 5 are each machine's own.
    const Row rows[] = {
        {painter, 1, 3, "PaintCharacter"}, {stomper, 1, 4, "StompCharacter"}, {crane, 2, 5, "CraneCharacter"}};
    auto ball = GameObject::Find(std::string(SceneNames::Main) + "/Ball");
    ASSERT_TRUE(ball);
    for (const Row& r : rows) {
        const std::string name = r.machine->gameObject()->name();
        EXPECT_EQ(r.machine->toolSet, r.toolSet) << name;
        EXPECT_EQ(r.machine->musicTrack, r.track) << name;
        EXPECT_TRUE(r.machine->characterModel->GetComponent<engine::SkinnedMeshRenderer>()) << name << ": its model";
        const Vector3 p = r.machine->transform()->position();
        // The field runs from -29 to 30 on both axes, 60 cells a side, which is the same range the
        // cell index below is built on.
        EXPECT_TRUE(p.x >= -29 && p.x <= 30 && p.z >= -29 && p.z <= 30) << name;
        EXPECT_GT(glm::length(p - ball->transform()->position()), 2.5f) << name << " stands apart from the ball";
        EXPECT_NE(std::find(touch->characters.begin(), touch->characters.end(), r.machine->gameObject()),
                  touch->characters.end())
            << name << " is one of the touch layer's characters";
    }
    EXPECT_TRUE(painter->face->GetComponent<engine::Animation>()->GetClip("Shoot")) << "the painter's clip";
    EXPECT_EQ(crane->claws.size(), 3u);
    EXPECT_EQ(crane->IKScripts->GetComponentsInChildren<IK::Scripts::ik::IKLimb_Tolvane>(true).size(), 4u);
    EXPECT_TRUE(crane->legsAreSound());

    // The crane holds its first block, 1.3 under the claw.
    ASSERT_TRUE(crane->carriedBlock);
    // Only the height is compared, and before the crane is selected, so the block must be in the
    // claw from the start.
    EXPECT_NEAR(crane->claw->transform()->position().y - crane->carriedBlock->transform()->position().y, 1.3f, 1e-3f);

    // The painter fires: the shot lands in its burst and paints the cell under the mark.
    Select(painter);
    ASSERT_EQ(touch->toolController->activeCharacter(), painter);
    EXPECT_EQ(touch->toolController->tools.size(), 2u) << "the paint button and the ball";
    Frames(10);
    auto* world = Scripts::Map::World::Current();
    ASSERT_TRUE(world);
    // The colour has to be set before the shot. The ground stores it one higher, so 13 is read
    // back as 14 below.
    world->SetCurrentColor(13);
    const Vector3 mark = painter->aim->transform()->position();
    // Height 0 means no block stands at the mark. The check matters because the result is read
    // from the ground colours, not from a block.
    ASSERT_EQ(world->blockHeightForPosition(mark), 0) << "the mark starts on open ground";
    // Cells run along x within rows of 60 along z, and adding 29 turns -29..30 into 0..59. A mark
    // at x 4, z -3 would give (26 * 60) + 33 = 1593. The mark is taken before firing, so later
    // movement of the aim cannot change the cell.
    const int cell = (engine::Mathf::RoundToInt(mark.z) + 29) * 60 + (engine::Mathf::RoundToInt(mark.x) + 29);
    painter->ButtonPressed(true);
    bool burst = false;
    // The scene is looked at after every frame for up to 120 frames, so a short burst is not
    // missed. Either the particle clone or a splatter counts, and the loop ends on the first sight
    // of one.
    for (int i = 0; i < 120 && !burst; ++i) {
        Frames(1);
        burst =
            static_cast<bool>(GameObject::Find(std::string(SceneNames::Main) + "/PaintTouchDownParticles(Clone)")) ||
            static_cast<bool>(engine::Object::FindObjectOfType<Scripts::Effects::PaintSplatter>());
    }
    EXPECT_TRUE(burst) << "the touch-down burst";
    // No frame runs between seeing the burst and this line, so the paint must already be down when
    // the burst appears.
    EXPECT_EQ(world->chunks->groundColors.at(static_cast<size_t>(cell)), 14) << "the ground under the mark painted";
    Shot("main-scene-painter");

    // The stomper jumps.
    Select(stomper);
    ASSERT_EQ(touch->toolController->activeCharacter(), stomper);
    // The standing height is taken before the press, so the jump is measured from wherever the
    // level put the stomper.
    const float ground = stomper->transform()->position().y;
    stomper->ButtonPressed(true);
    Frames(10);
    EXPECT_GT(stomper->transform()->position().y, ground + 2.0f);
    ASSERT_TRUE(FramesUntil([&] { return !stomper->jumping; }, 5.0)) << "it lands";
    // The clip is checked right after the wait ends, before more frames could let it run out.
    EXPECT_TRUE(stomper->characterModel->GetComponent<engine::Animation>()->IsPlaying("Squash")) << "with a squash";
    Shot("main-scene-stomper");

    Select(crane);
    ASSERT_EQ(touch->toolController->activeCharacter(), crane);
    EXPECT_TRUE(crane->aim->activeSelf());
    Frames(30);
    Shot("main-scene-crane");
}

TEST_F(MachinesHosted, TheCranesFootShadowsLieUnderItsFeetAsItWalks) {
    OpenNewLevel();
    if (HasFatalFailure()) return;
    auto crane = Machine<Scripts::Characters::CraneCharacter>("CraneCharacter");
    ASSERT_TRUE(crane);
    auto follow = crane->GetComponentInChildren<Scripts::SpiderLegShadows>();
    ASSERT_TRUE(follow) << "the crane carries its leg shadows";
    // Legs and shadows are paired by index, so leg 2 must be the object Leg2Foot and shadow 2 must
    // be its disc.
    for (size_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(follow->legs[k] && follow->shadows[k]) << k;
        EXPECT_EQ(follow->legs[k]->gameObject()->name(), "Leg" + std::to_string(k) + "Foot") << k;
        EXPECT_TRUE(follow->shadows[k]->gameObject()->GetComponent<GamesKit::BlobShadow>()) << k << ": a round disc";
    }
    // A shadow takes x and z from its foot but keeps the height 0.5, so a lifted foot does not
    // lift it. A foot at (3, 1.2, -4) wants its shadow at (3, 0.5, -4).
    auto underFeet = [&](const char* when) {
        for (size_t k = 0; k < 4; ++k) {
            const Vector3 foot = follow->legs[k]->position(), shadow = follow->shadows[k]->position();
            EXPECT_NEAR(shadow.x, foot.x, 1e-4f) << when << " " << k;
            EXPECT_NEAR(shadow.y, 0.5f, 1e-4f) << when << " " << k;
            EXPECT_NEAR(shadow.z, foot.z, 1e-4f) << when << " " << k;
        }
    };
    underFeet("standing");

    // Driven along the field: the feet step and the shadows stay under them every frame.
    Select(crane);
    // From here on start is the first foot's position and hides the fixture's level start of the
    // same name.
    const Vector3 start = follow->legs[0]->position();
    for (int i = 0; i < 90; ++i) {
        // The idle flag and the speed are written again before each frame, so whatever the crane's
        // own update does to them, the next frame begins driven.
        crane->isIdling = false;
        crane->ballRotationSpeed = {30.0f, 0.0f};
        Frames(1);
        // True after frames 15, 30 and so on up to 90, which gives six checks spread over the
        // walk.
        if (i % 15 == 14) underFeet("walking");
    }
    const Vector3 now = follow->legs[0]->position();
    // Only the distance over the ground counts, so a foot that was merely raised would not pass
    // for a step.
    EXPECT_GT(std::hypot(now.x - start.x, now.z - start.z), 1.0f) << "the first foot stepped";
    underFeet("after the walk");
    Shot("main-scene-crane-feet");
}

} // namespace
} // namespace Tinkra
