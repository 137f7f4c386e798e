// The walking crane on the real world, pool and capsule mover: the block it starts with, lifting a
// column's top block, setting the carried block down on columns of each height up to the refusal
// at six, the field's edge at 30.5, a column another character stands on, a carried block that
// vanishes, the legs and their solvers, and a crane without four legs.
#include "games/inventions/characters/CraneCharacter.h"

#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/items/ItemTemplates.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/IKLimb_Tolvane.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::Character;
using Tinkra::Scripts::Characters::CraneCharacter;
using Tinkra::Scripts::Map::World;

// Sixty steps to the second, so the frame counts below can be read as times: 120 frames are 2 s.
constexpr float kCraneDt = 1.0f / 60.0f;

// Keeps the names of the clips in the order they were asked for, so a test can tell a grab, a
// placement or a refusal by its sound.
class RecordingCrane : public CraneCharacter {
public:
    std::vector<std::string> effects;
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), name));
    }
    static Ref<RecordingCrane> Make() {
        auto root = GameObject::Create(kObjectName);
        auto crane = root->AddComponent<RecordingCrane>();
        Dress(crane);
        return crane;
    }

protected:
    void PlayEffect(const std::string& clipName, float) override { effects.push_back(clipName); }
};

class CraneCharacterTests : public engine::testing::EngineFixture {
protected:
    // The order matters. The colour is chosen first because the crane's starting block takes it,
    // and the pool must be working before the crane starts and asks for that block. The single
    // frame lets the crane start before it is selected.
    void SetUp() override {
        EngineFixture::SetUp();
        world = World::Instance();
        world->SetCurrentColor(9);
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        auto poolObject = GameObject::Create("ObjectPool");
        // Kept inactive while it is put together, so the pool does not wake before objectPrefabs
        // is filled.
        poolObject->SetActive(false);
        auto templates = GameObject::Create("Templates");
        templates->transform()->SetParent(poolObject->transform(), false);
        // Switched off on its own account as well, so the templates stay off when the pool object
        // above them is activated.
        templates->SetActive(false);
        auto pool = poolObject->AddComponent<Tinkra::Scripts::Utilities::ObjectPool>();
        pool->objectPrefabs = {Tinkra::Scripts::Items::BuildCraneBlock(templates)};
        poolObject->SetActive(true);
        crane = RecordingCrane::Make();
        crane->allCharacters = {crane};
        Frames(1);
        crane->willBecomeActive();
    }
    // Puts the crane so that its aim (2.5 along its +x at angle 0) stands on cell (x, z).
    void AimAt(int x, int z) {
        crane->aimAngle = 0.0f;
        // The crane stands 2.5 short of the cell: for x = 8 it goes to 5.5. The angle is set back
        // to 0 first, because the sum holds only while the arm points along +x.
        crane->transform()->SetPosition({static_cast<float>(x) - 2.5f, 0.0f, static_cast<float>(z)});
        Frames(2, kCraneDt);
    }
    // Presses the button and runs the frames until the sequence is over.
    void PressAndWait() {
        crane->ButtonPressed(true);
        // At least three frames run even if the lifting flag is not up yet, then the loop goes on
        // until it drops. The limit of 600 frames is 10 s, so a sequence that never ends fails the
        // check below and does not hang the test.
        for (int i = 0; i < 600 && (crane->isLiftingBlock || i < 3); ++i) Frames(1, kCraneDt);
        ASSERT_FALSE(crane->isLiftingBlock);
    }
    // Layers count from 0, so a height of 3 fills 0, 1 and 2, and a height of 0 leaves the cell
    // empty.
    void Column(int x, int z, int height, int type = 3) {
        for (int layer = 0; layer < height; ++layer)
            world->addBlockAtPosition({static_cast<float>(x), 0, static_cast<float>(z)}, type, layer);
    }
    int Height(int x, int z) const {
        return world->blockHeightForPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    }
    // Gives null both for an empty claw and for a carried object without a CraneBlock. The pointer
    // is borrowed from the carried object, so it should be fetched again after each press.
    Tinkra::Scripts::Items::CraneBlock* Carried() const {
        return crane->carriedBlock ? crane->carriedBlock->GetComponent<Tinkra::Scripts::Items::CraneBlock>().get()
                                   : nullptr;
    }

    Ref<World> world;
    Ref<RecordingCrane> crane;
};

TEST_F(CraneCharacterTests, ItStartsHoldingABlockOfTheColour13BelowTheClaw) {
    ASSERT_NE(Carried(), nullptr);
    EXPECT_EQ(Carried()->block().type, 10) << "the world's colour + 1";
    EXPECT_EQ(Carried()->height, 8);
    const float below = crane->claw->transform()->position().y - crane->carriedBlock->transform()->position().y;
    EXPECT_NEAR(below, CraneCharacter::kBlockBelowClaw, 1e-4f);
    EXPECT_EQ(crane->carriedBlock->transform()->parentPtr(), crane->claw->transformPtr());
    EXPECT_EQ(crane->bounds.center, Vector3(0, 4.5f, 0));
    // With the centre at 4.5 and half the height also 4.5, the box reaches from the ground to 9.
    EXPECT_EQ(crane->bounds.extents, Vector3(1, 4.5f, 1));
}

TEST_F(CraneCharacterTests, TheCarriedBlockGoesOnColumnsUpToFiveAndSixRefuses) {
    struct Case {
        int column;
        bool placed;
    };
    // Each case moves on by 4, giving z = -8, -4, 0 and 4, with the supply column 2 before it at x
    // = 8. No case meets blocks left by another.
    int z = -12;
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{5, true}, Case{6, false}}) {
        z += 4;
        // The first case uses the block the crane starts with. A successful placement empties the
        // claw, so each later case first lifts a block from a column of one.
        if (!crane->carriedBlock) {
            Column(8, z - 2, 1, 7);
            AimAt(8, z - 2);
            PressAndWait(); // takes a block to carry
            ASSERT_TRUE(crane->carriedBlock) << c.column;
        }
        Column(4, z, c.column);
        AimAt(4, z);
        // Forgets the sounds of fetching the block, so that only the placement is counted.
        crane->effects.clear();
        PressAndWait();
        // Heights 0, 3 and 5 become 1, 4 and 6. The column of 6 stays as it is, and the refused
        // block remains in the claw.
        EXPECT_EQ(Height(4, z), c.column + (c.placed ? 1 : 0)) << "column of " << c.column;
        EXPECT_EQ(crane->Count("blockPlaced1"), c.placed ? 1 : 0) << c.column;
        EXPECT_EQ(crane->Count("minorError"), c.placed ? 0 : 1) << c.column;
        EXPECT_EQ(static_cast<bool>(crane->carriedBlock), !c.placed) << c.column;
        EXPECT_NEAR(crane->claw->transform()->position().y, crane->clawYPosition, 0.2f) << "back up, " << c.column;
    }
}

TEST_F(CraneCharacterTests, TheClawTakesAColumnsTopBlockAndComesUpEmptyFromTheGround) {
    // Set the starting block down first.
    AimAt(-6, 4);
    // The claw has to be empty here, as a press while carrying sets a block down and does not take
    // one.
    PressAndWait();
    ASSERT_FALSE(crane->carriedBlock);
    Column(0, 0, 3, 12);
    AimAt(0, 0);
    crane->effects.clear();
    PressAndWait();
    // The column of 3 loses only its top block, and the carried one keeps that column's type, 12,
    // not the world's current colour.
    EXPECT_EQ(Height(0, 0), 2);
    ASSERT_NE(Carried(), nullptr);
    EXPECT_EQ(Carried()->block().type, 12);
    EXPECT_EQ(crane->Count("craneGrab"), 1);
    EXPECT_EQ(crane->Count("craneLower"), 1);
    EXPECT_EQ(crane->Count("craneRise"), 1);
    // Back down on it: the block goes back where it was.
    PressAndWait();
    EXPECT_EQ(Height(0, 0), 3);
    // An empty column: the claw goes down and up with nothing.
    AimAt(10, 10);
    crane->effects.clear();
    PressAndWait();
    EXPECT_FALSE(crane->carriedBlock);
    EXPECT_EQ(crane->Count("craneGrab"), 0);
}

// The field is half open on both axes: -29.5 belongs to it and 30.5 does not. That is 60 units,
// the cells centred on -29 up to 30.
TEST_F(CraneCharacterTests, TheFieldEndsBefore305AndAColumnWithACharacterOnItIsRefused) {
    struct Case {
        Vector3 p;
        bool valid;
    };
    for (const Case& c : {Case{{30.49f, 0, 0}, true}, Case{{30.5f, 0, 0}, false}, Case{{0, 0, 30.5f}, false},
                          Case{{0, 0, 30.49f}, true}, Case{{-29.5f, 0, -29.5f}, true}, Case{{-29.51f, 0, 0}, false},
                          Case{{0, 0, -29.51f}, false}, Case{{31, 0, 31}, false}}) {
        EXPECT_EQ(crane->positionIsValid(c.p), c.valid) << c.p.x << ", " << c.p.z;
    }
    // Pressed at the edge, the claw dips and rises with an error and nothing changes.
    const int blocks = static_cast<int>(crane->carriedBlock ? 1 : 0);
    crane->aimAngle = 0.0f;
    crane->transform()->SetPosition({28.0f, 0.0f, 0.0f}); // the aim at 30.5
    Frames(2, kCraneDt);
    crane->effects.clear();
    PressAndWait();
    EXPECT_EQ(crane->Count("minorError"), 1);
    EXPECT_EQ(static_cast<int>(crane->carriedBlock ? 1 : 0), blocks) << "the block stays in the claw";
    // Much tighter than the 0.2 allowed after a normal placement: after this refusal the claw must
    // be back at its resting height.
    EXPECT_NEAR(crane->claw->transform()->position().y, crane->clawYPosition, 1e-4f);

    // Another character standing on the aimed cell: its head stops the claw.
    auto other = GameObject::Create("Other");
    auto stander = other->AddComponent<Character>();
    Frames(1);
    // Set after the frame in which the character starts, because starting gives it the base box
    // and would overwrite these values.
    stander->bounds.extents = Vector3(0.6f, 1.5f, 0.6f);
    stander->headHeight = 3.0f;
    other->transform()->SetPosition({-3, 0, 6});
    // The fixture listed the crane alone. The stander has to be on this list as well for its cell
    // to be refused.
    crane->allCharacters = {crane, stander};
    AimAt(-3, 6);
    EXPECT_FALSE(crane->positionIsValid(crane->aim->transform()->position()));
    EXPECT_FLOAT_EQ(crane->characterHeightAtPosition(world->blockCoordinatesForWorldPosition({-3, 0, 6})), 3.0f);
    crane->effects.clear();
    // Pressed by hand and not through PressAndWait, since the lowest point of the claw can only be
    // found by looking at it after each frame.
    crane->ButtonPressed(true);
    float lowest = crane->clawYPosition;
    for (int i = 0; i < 300 && crane->isLiftingBlock; ++i) {
        Frames(1, kCraneDt);
        lowest = std::min(lowest, crane->claw->transform()->position().y);
    }
    // The head is at 3 and the carried block needs 1 more beneath the claw, so it turns back near
    // 4.
    EXPECT_NEAR(lowest, 3.0f + 1.0f, 0.25f) << "down to the head, a block's height higher while carrying";
    EXPECT_EQ(crane->Count("minorError"), 1);
}

TEST_F(CraneCharacterTests, ACarriedBlockThatGoesIsForgottenAndTheNextPressLowers) {
    ASSERT_TRUE(crane->carriedBlock);
    struct Case {
        const char* how;
        bool destroy;
    };
    // The block lifted at the end of the first case is the one handed to the pool in the second. A
    // destroyed object is gone, whereas a pooled one still exists, so the crane has to notice both
    // kinds of loss.
    for (const Case& c : {Case{"destroyed", true}, Case{"taken back by the pool", false}}) {
        if (!crane->carriedBlock) {
            Column(5, 5, 1);
            AimAt(5, 5);
            PressAndWait();
            ASSERT_TRUE(crane->carriedBlock) << c.how;
        }
        if (c.destroy) engine::Object::Destroy(crane->carriedBlock);
        else Tinkra::Scripts::Utilities::ObjectPool::instance->PoolObject(crane->carriedBlock);
        // Gives the destruction time to take effect and the crane a frame in which to notice it.
        Frames(2, kCraneDt);
        EXPECT_EQ(crane->carriedBlock.get(), nullptr) << c.how;
        Column(-5, -5, 2);
        AimAt(-5, -5);
        crane->effects.clear();
        PressAndWait();
        // A crane that still believed it was carrying would try to set a block down, and there
        // would be no grab.
        EXPECT_EQ(crane->Count("craneGrab"), 1) << c.how << ": the claw went down to take a block";
        EXPECT_EQ(Height(-5, -5), 1) << c.how;
        // Clears the one block left of the two, so the next case again starts from a column of
        // exactly 2.
        world->removeBlockAtPosition({-5, 0, -5});
    }
}

TEST_F(CraneCharacterTests, TheLegsFollowTheWalkAndTheirSolversRestFourSecondsAfter) {
    ASSERT_TRUE(crane->legsAreSound());
    const Vector3 footBefore = crane->legTargets[0]->transform()->position();
    // Without a parent the foot stays where it was put while the body moves on. It changes place
    // only when the crane takes a step.
    EXPECT_EQ(crane->legTargets[0]->transform()->parentPtr(), nullptr) << "planted in the world";
    for (int i = 0; i < 120; ++i) {
        // Written again before each frame, as a control held down would do, for 2 s of walking.
        crane->ballRotationSpeed = {6, 0};
        Frames(1, kCraneDt);
    }
    const Vector3 moved = crane->transform()->position();
    EXPECT_GT(moved.x, 2.0f);
    for (size_t i = 0; i < crane->legTargets.size(); ++i) {
        const Vector3 foot = crane->legTargets[i]->transform()->position();
        // Height is left out of the distance, so a foot caught in mid step does not count as
        // further away.
        EXPECT_LT(glm::length(Vector3(foot.x - moved.x, 0, foot.z - moved.z)), 3.0f) << "leg " << i << " kept up";
    }
    EXPECT_NE(crane->legTargets[0]->transform()->position(), footBefore);
    // The four sounds are added up because the test does not care which leg stepped, only that one
    // did.
    EXPECT_GT(crane->Count("craneStep0") + crane->Count("craneStep1") + crane->Count("craneStep2") +
                  crane->Count("craneStep3"),
              0);

    crane->willDeactivateCharacter();
    Frames(3 * 60, kCraneDt);
    EXPECT_TRUE(crane->IKScripts->activeSelf());
    // With the 180 frames before, this makes 250 frames or about 4.17 s, just past the 4 s limit.
    // The first check, at 3 s, shows the solvers are not switched off early.
    Frames(70, kCraneDt);
    EXPECT_FALSE(crane->IKScripts->activeSelf()) << "off 4 s after the crane was left";
    crane->willBecomeActive();
    // Checked without a frame in between: selecting the crane must bring the solvers back at once.
    EXPECT_TRUE(crane->IKScripts->activeSelf());
}

TEST_F(CraneCharacterTests, ACraneWithoutFourLegsAndNodesSaysSoOnceAndDoesNotStep) {
    struct Case {
        const char* what;
        size_t legs, nodes;
    };
    // The middle case has all its legs and lacks only a node, which shows that both lists must be
    // complete and not just the legs.
    for (const Case& c : {Case{"three legs", 3, 3}, Case{"four legs, three nodes", 4, 3}, Case{"no legs", 0, 0}}) {
        auto odd = RecordingCrane::Make();
        // The lists are cut before the crane's first frame, so it starts with the wrong counts and
        // does not lose legs while running.
        odd->legTargets.resize(c.legs);
        odd->IKNodes.resize(c.nodes);
        int warnings = 0;
        // Adds 1 for each message that mentions four legs and ignores other log output. The hook
        // refers to a local counter, so it must be removed before this pass of the loop ends.
        const int hook = engine::Debug::AddHook([&](engine::LogType, const std::string& text, const std::string&) {
            warnings += text.find("four legs") != std::string::npos;
        });
        Frames(1);
        odd->willBecomeActive();
        std::vector<Vector3> feet;
        // An empty entry gets a zero place so that feet and legTargets keep the same indexes.
        for (const auto& t : odd->legTargets) feet.push_back(t ? t->transform()->position() : Vector3(0));
        for (int i = 0; i < 90; ++i) {
            odd->ballRotationSpeed = {6, 0};
            Frames(1, kCraneDt);
        }
        engine::Debug::RemoveHook(hook);
        // Exactly one over start, selection and 90 frames of walking: the warning must not be
        // repeated each frame.
        EXPECT_EQ(warnings, 1) << c.what;
        EXPECT_FALSE(odd->legsAreSound()) << c.what;
        for (size_t i = 0; i < odd->legTargets.size(); ++i)
            if (odd->legTargets[i]) {
                EXPECT_EQ(odd->legTargets[i]->transform()->position(), feet[i]) << c.what;
            }
        EXPECT_EQ(odd->Count("craneStep0") + odd->Count("craneStep1") + odd->Count("craneStep2") +
                      odd->Count("craneStep3"),
                  0)
            << c.what;
        // Takes this crane out of the running frames before the next odd one is made.
        odd->gameObject()->SetActive(false);
        odd->willDeactivateCharacter();
    }
}

TEST_F(CraneCharacterTests, TheAimKeepsOffAJumpManStandingHighAndTheIndicatorMarksTheCell) {
    // A jump man on a pillar higher than 3, half a unit from the aim: the aim goes round the crane
    // until it is 1 from him.
    auto jumper = GameObject::Create("JumpMan");
    crane->jumpMan = jumper;
    struct Case {
        float height;
        bool pushed;
    };
    for (const Case& c : {Case{2.0f, false}, Case{4.0f, true}}) {
        AimAt(0, 0);
        // The offset of 0.3 and 0.4 puts him exactly 0.5 from the aim on the ground plane. The low
        // case must keep that distance, and the high one must widen it to 1.
        jumper->transform()->SetPosition({0.3f, c.height, 0.4f});
        // Half a second, enough for the aim to finish moving round. AimAt puts the angle back to 0
        // for the next case.
        Frames(30, kCraneDt);
        const Vector3 aim = crane->aim->transform()->position();
        const float apart = glm::length(Vector3(aim.x - 0.3f, 0, aim.z - 0.4f));
        if (c.pushed) {
            EXPECT_NEAR(apart, 1.0f, 0.05f) << "standing at " << c.height;
        } else {
            EXPECT_NEAR(apart, 0.5f, 0.05f) << "standing at " << c.height;
        }
    }
    // With no jump man to avoid, the aim stays on the cells chosen below.
    crane->jumpMan = nullptr;
    jumper->transform()->SetPosition({20, 0, 20});

    // The landing mark over a column beside blocks; gone at the field's edge.
    ASSERT_TRUE(crane->indicator);
    Column(3, 5, 2);
    AimAt(3, 5);
    Frames(2, kCraneDt);
    EXPECT_TRUE(crane->indicator->gameObject()->activeSelf());
    EXPECT_TRUE(crane->indicator->isShowing) << "blocks around the cell";
    crane->aimAngle = 0.0f;
    crane->transform()->SetPosition({28.0f, 0.0f, 0.0f}); // the aim at 30.5
    Frames(2, kCraneDt);
    EXPECT_FALSE(crane->indicator->gameObject()->activeSelf()) << "no cell at 30.5";

    // A press while the claw is on its way does nothing more.
    AimAt(3, 5);
    crane->ButtonPressed(true);
    Frames(3, kCraneDt);
    // The second press means something only while the first is under way; after the end it would
    // rightly start a new sequence. The first press's sounds are cleared next, so any craneLower
    // found afterwards belongs to the second.
    ASSERT_TRUE(crane->isLiftingBlock);
    crane->effects.clear();
    crane->ButtonPressed(true);
    Frames(1, kCraneDt);
    EXPECT_EQ(crane->Count("craneLower"), 0);
}

} // namespace
