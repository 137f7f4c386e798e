// The ball on the real world and the real capsule mover: camera-relative rolling, the move limit,
// painting each ground cell once with its splash, the paint switch, bumps and coasting, and the
// slow-down after it is deselected.
#include "games/inventions/characters/BallCharacter.h"

#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::BallCharacter;
using Tinkra::Scripts::Map::World;

// The length of one simulated frame, and the unit the expected moves are worked out in: a drive of
// 2 should give 0.9 * 2 / 60 = 0.03 units a frame.
constexpr float kDt = 1.0f / 60.0f;

// The ball with its effects written down instead of played.
class RecordingBall : public BallCharacter {
public:
    // Clip names in the order they were asked for. The list keeps growing until a test clears it,
    // so a count covers the time since the last clear.
    std::vector<std::string> effects;
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : effects) n += e == name;
        return n;
    }

protected:
    // The pitch range is checked here, so a test that makes the ball sound also checks that the
    // pitch stays within 0.8 to 1.1.
    void PlayEffect(const std::string& clipName, float pitch) override {
        effects.push_back(clipName);
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.1f);
    }
};

// Puts a ball together by hand from a bare mover and four empty parts, so the rolling tests need
// none of the game's assets. The parts are handed over before the first frame runs, and the ball
// is made active after it.
class BallCharacterTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world = World::Instance();
        auto go = GameObject::Create("BallCharacter");
        auto mover = go->AddComponent<engine::CharacterController>();
        mover->SetRadius(0.5f);
        mover->SetHeight(1.0f);
        // A height of twice the radius makes the capsule a sphere. Its centre is 0.5 up, so its
        // lowest point is the object's origin and a ball resting on the ground reads y = 0.
        mover->SetCenter({0, 0.5f, 0});
        // The order matters: the parts are picked out of the list by index below.
        for (const char* part : {"Ball", "Rider", "FurBall", "Splatter"}) {
            auto child = GameObject::Create(part);
            child->transform()->SetParent(go->transform(), false);
            children.push_back(child);
        }
        ball = go->AddComponent<RecordingBall>();
        ball->ball = children[0];
        ball->character = children[1];
        ball->furBall = children[2];
        ball->splatter = children[3]->AddComponent<engine::ParticleSystem>();
        Frames(1);
        ball->willBecomeActive();
        // Not idling means that the drive is held. Left idling, the drive would die away from
        // frame to frame.
        ball->isIdling = false;
    }

    // Rolls with the drive input held for n frames.
    void Roll(engine::Vector2 drive, int n) {
        // The drive is written again before each frame because the ball changes it while it
        // updates. What one frame takes off therefore does not add up over the roll.
        for (int i = 0; i < n; ++i) {
            ball->ballRotationSpeed = drive;
            Frames(1, kDt);
        }
    }
    Vector3 Position() const { return ball->transform()->position(); }
    // The ground is stored in rows of 60 cells along x, with both coordinates shifted by 29 so
    // that -29 becomes index 0. Cell (0, 3) is at 32 * 60 + 29 = 1949. An unpainted cell reads 0.
    int Ground(int x, int z) const { return world->chunks->groundColors[(z + 29) * 60 + (x + 29)]; }
    float EmissionRate() const { return ball->splatter->emission().rateOverTime.constantMax; }

    Ref<World> world;
    Ref<RecordingBall> ball;
    std::vector<Ref<GameObject>> children;
};

// The box is centred 1.5 up and reaches 1.5 either way, so it spans y 0 to 3, from the ball's foot
// to well above the rider.
TEST_F(BallCharacterTests, StartingSetsTheBallsPickBoxAndPaintsFromTheStart) {
    EXPECT_EQ(ball->bounds.center, Vector3(0, 1.5f, 0));
    EXPECT_EQ(ball->bounds.extents, Vector3(0.75f, 1.5f, 0.75f));
    EXPECT_TRUE(ball->SwitchValue());
    ball->ToggleSwitch(false);
    EXPECT_FALSE(ball->SwitchValue());
}

TEST_F(BallCharacterTests, UpTheScreenRollsAwayFromTheCamera) {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    ball->ToggleSwitch(false);
    struct Case {
        float yaw;
        Vector3 direction;
    };
    // Yaw turns +z towards +x, so at 90 degrees "up" on the drive input must roll the ball along
    // +x. The cases run on from one another's end position, which is why the start is read anew
    // each time.
    for (const Case& c : {Case{0, {0, 0, 1}}, Case{90, {1, 0, 0}}, Case{180, {0, 0, -1}}, Case{-90, {-1, 0, 0}}}) {
        // The camera also looks down by 30 degrees. That pitch must not leak into the move, or the
        // ball would leave the ground or stray from the expected direction.
        cameraObject->transform()->SetEulerAngles({30, c.yaw, 0});
        const Vector3 before = Position();
        Roll({0, 2}, 10);
        const Vector3 moved = Position() - before;
        EXPECT_NEAR(glm::dot(glm::normalize(moved), c.direction), 1.0f, 1e-3f) << "camera yaw " << c.yaw;
        EXPECT_NEAR(Position().y, 0.0f, 1e-4f) << "the ball stays on the ground";
    }
}

TEST_F(BallCharacterTests, TheMoveIsLimitedToTenUnitsASecond) {
    ball->ToggleSwitch(false);
    struct Case {
        float drive;
        float perFrame; // expected move per frame
    };
    // The drive counts for 0.9 of its value, so 11 gives 9.9 units a second, just under the limit,
    // and 12 would give 10.8 and is cut to 10. The pair brackets the limit closely, and 400 shows
    // that it holds far beyond.
    for (const Case& c :
         {Case{2, 0.9f * 2 * kDt}, Case{11, 0.9f * 11 * kDt}, Case{12, 10 * kDt}, Case{400, 10 * kDt}}) {
        ball->transform()->SetPosition({-20, 0, -20});
        Roll({c.drive, 0}, 3);
        EXPECT_NEAR(glm::length(ball->m), c.perFrame, 1e-4f) << "drive " << c.drive;
    }
}

TEST_F(BallCharacterTests, EachGroundCellIsPaintedOnceAndSplashesOnlyWhenSlow) {
    world->SetCurrentColor(4);
    struct Case {
        float drive;   // along +x
        bool splashes; // below 3 units a second
    };
    int row = 0;
    // After the 0.9 factor the two drives come to about 1.6 and 5.4 units a second, one on each
    // side of the splash limit of 3.
    for (const Case& c : {Case{1.8f, true}, Case{6.0f, false}}) {
        // Start in the cell last painted, rolling inside it: nothing is painted.
        const int z = row += 3;
        ball->transform()->SetPosition({0.1f, 0, static_cast<float>(z)});
        // The last painted cell is set by hand to the one the ball stands in, so the ball takes it
        // as done and leaves its ground at 0.
        ball->lastX = 0;
        ball->lastZ = z;
        Frames(1);
        // Drops whatever the frame after the jump may have sounded, so that the counts below
        // belong to the rolling alone.
        ball->effects.clear();
        // Five frames at 0.9 * 0.2 / 60 = 0.003 units take x from 0.1 to about 0.115, still well
        // inside cell 0, which ends at 0.5.
        Roll({0.2f, 0}, 5);
        EXPECT_EQ(Ground(0, z), 0) << c.drive;
        EXPECT_EQ(ball->Count("ballSplash"), 0) << c.drive;

        // Roll on until just past the middle of the next cell.
        while (Position().x < 1.2f) Roll({c.drive, 0}, 1);
        EXPECT_EQ(Ground(1, z), 5) << "the world's colour + 1, drive " << c.drive;
        EXPECT_EQ(Ground(2, z), 0) << c.drive;
        EXPECT_EQ(ball->lastX, 1);
        EXPECT_EQ(ball->Count("ballSplash"), c.splashes ? 1 : 0) << "drive " << c.drive;
        EXPECT_GT(EmissionRate(), 0.0f) << "painting sprays";
    }
}

TEST_F(BallCharacterTests, WithThePaintSwitchOffTheBallRollsAtFullDriveAndLeavesNoPaint) {
    struct Case {
        bool painting;
        float perFrame;
    };
    // Painting takes 2 x frame time off the drive: 0.045 a frame becomes 0.045 * (1 - 1/30) =
    // 0.0435. The gap of 0.0015 is far wider than the tolerance, so neither case could pass for
    // the other.
    for (const Case& c : {Case{true, 0.9f * 3 * kDt * (1 - 2 * kDt)}, Case{false, 0.9f * 3 * kDt}}) {
        ball->ToggleSwitch(c.painting);
        // Each case rolls along its own row, so the paint left by the first is not under the ball
        // in the second.
        ball->transform()->SetPosition({0, 0, c.painting ? -10.0f : 10.0f});
        const auto groundBefore = world->chunks->groundColors;
        ball->effects.clear();
        // Ninety frames carry the ball about 4 units, across several cell borders, and at under 3
        // units a second, so with painting on it must both paint and splash.
        Roll({3, 0}, 90);
        EXPECT_NEAR(glm::length(ball->m), c.perFrame, 1e-4f) << "painting " << c.painting;
        EXPECT_EQ(world->chunks->groundColors != groundBefore, c.painting);
        EXPECT_EQ(ball->Count("ballSplash") > 0, c.painting);
        if (c.painting) EXPECT_GT(EmissionRate(), 0.0f);
        else EXPECT_EQ(EmissionRate(), 0.0f);
    }
}

TEST_F(BallCharacterTests, BumpsSoundOnlyWhenFastAndNotTwiceInASecond) {
    // A block standing on the ground, and a tall collider of the world's over it.
    const Vector3 blockAt{4, 0, 0};
    world->addBlockAtPosition(blockAt, 3, 1);
    // Without this block the sounding case would fail for a reason that has nothing to do with the
    // bump rules.
    ASSERT_TRUE(world->hasBlockAtPosition(blockAt, 1));
    auto holder = GameObject::Create("ColliderHolder test");
    holder->SetTag("BlockCollider");
    holder->transform()->SetPosition(blockAt);
    // The wall stands where the tagged holder does, so the missing tag is the one thing that can
    // keep it silent. The empty holder below is the reverse: tagged, but with no block where it
    // stands.
    auto untagged = GameObject::Create("Wall");
    untagged->transform()->SetPosition(blockAt);
    auto empty = GameObject::Create("ColliderHolder empty");
    empty->SetTag("BlockCollider");
    empty->transform()->SetPosition({8, 0, 8});

    struct Case {
        const char* name;
        Ref<GameObject> hit;
        float speed;
        float sinceLast;
        bool sounds;
    };
    // Each silent case breaks one condition and meets the others. Speed 0.5 is the limit itself
    // and must stay silent, so the comparison is a strict one.
    const Case cases[] = {
        {"fast into a block", holder, 0.6f, 1.5f, true},
        {"again within a second", holder, 0.6f, 0.4f, false},
        {"at speed 0.5", holder, 0.5f, 2.0f, false},
        {"slow", holder, 0.2f, 2.0f, false},
        {"not a block collider", untagged, 0.9f, 2.0f, false},
        {"no block under the collider", empty, 0.9f, 2.0f, false},
    };
    for (const Case& c : cases) {
        ball->effects.clear();
        // Speed and timer are set by hand and the hit is reported directly. No frame runs in
        // between, so the ball meets exactly these values.
        ball->speed = c.speed;
        ball->collisionSoundTimer = c.sinceLast;
        engine::ControllerColliderHit hit;
        hit.collider = c.hit->AddComponent<engine::BoxCollider>();
        ball->OnControllerColliderHit(hit);
        EXPECT_EQ(ball->Count("ballCollided"), c.sounds ? 1 : 0) << c.name;
        if (c.sounds) {
            // A bump that sounds starts the timer again. It may start anywhere up to 0.5, not just
            // at zero.
            EXPECT_GE(ball->collisionSoundTimer, 0.0f) << c.name;
            EXPECT_LE(ball->collisionSoundTimer, 0.5f) << c.name;
        }
    }
}

TEST_F(BallCharacterTests, RollingIntoABlockBumpsOnceAndTheBlockHoldsTheBall) {
    world->addBlockAtPosition({3, 0, 0}, 3, 1);
    ball->ToggleSwitch(false);
    ball->transform()->SetPosition({0, 0, 0});
    // Long enough since the last bump for the first touch to sound.
    ball->collisionSoundTimer = 2.0f;
    // At 0.9 * 9 = 8.1 units a second the ball would be past x = 8 after a second. It reaches the
    // block's near side in about 15 frames and is pushed against it for the rest.
    Roll({9, 0}, 60);
    EXPECT_LT(Position().x, 2.6f) << "the world's colliders stand where the ball goes";
    EXPECT_EQ(ball->Count("ballCollided"), 1) << "pressed against the block for a second";
}

TEST_F(BallCharacterTests, ReleasedTheBallCoastsToRest) {
    ball->ToggleSwitch(false);
    Roll({6, 0}, 5);
    // This stands for letting go of the input. The drive is no longer written from here on, so
    // each frame works on what the last one left.
    ball->isIdling = true;
    std::vector<float> moves;
    for (int i = 0; i < 30; ++i) {
        Frames(1, kDt);
        moves.push_back(glm::length(ball->m));
    }
    // The drive dies away by 4 x frame time a frame: after 15 frames (1 - 1/15)^15 of it is left.
    EXPECT_NEAR(moves[14], 0.9f * 6 * kDt * std::pow(1.0f - 4 * kDt, 15.0f), 1e-4f);
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_LT(moves[i], moves[i - 1]);
    EXPECT_GT(moves.back(), 0.0f) << "still rolling, only slower";
}

TEST_F(BallCharacterTests, DeselectedTheBallStopsAtOnceAndTheRiderLevelsOut) {
    Roll({6, 0}, 30);
    ASSERT_GT(ball->speed, 0.1f);
    ASSERT_GT(ball->character->transform()->eulerAngles().x, 2.0f) << "the rider leans while rolling";

    // Speed, spray and drive must be zero as soon as this returns, with no frame run in between.
    ball->willDeactivateCharacter();
    EXPECT_EQ(ball->speed, 0.0f);
    EXPECT_EQ(EmissionRate(), 0.0f);
    EXPECT_EQ(ball->ballRotationSpeed, engine::Vector2(0.0f));
    ball->didDeactivacteCharacter();
    const Vector3 stoppedAt = Position();
    const float lean0 = ball->character->transform()->eulerAngles().x;
    Frames(10, kDt);
    const float lean10 = ball->character->transform()->eulerAngles().x;
    EXPECT_LT(lean10, lean0);
    EXPECT_GT(lean10, 1.0f) << "levels out over the frames, not at once";
    Frames(240, kDt);
    // An angle slightly below zero, say -0.5, repeats to 359.5 and fails here, so the rider must
    // come to rest from the side it leaned to and not swing past level.
    EXPECT_LE(engine::Mathf::Repeat(ball->character->transform()->eulerAngles().x, 360.0f), 1.0f);
    EXPECT_TRUE(engine::ApproximatelyEqual(Position(), stoppedAt)) << "the ball keeps its place";
}

TEST_F(BallCharacterTests, TheSceneBuildsTheBallWithItsToolSetAndParts) {
    auto holder = GameObject::Create("Characters");
    auto built = BallCharacter::Build(holder->transform());
    // The animator is found and the pick box set when the ball starts, so they can be checked only
    // after a frame. Building does not make the ball active; that takes the separate call made in
    // the fixture's set-up.
    Frames(1);
    EXPECT_EQ(built->gameObject()->name(), "Ball") << "the name saved levels place";
    EXPECT_EQ(built->toolSet, 5);
    ASSERT_TRUE(built->characterController);
    EXPECT_FLOAT_EQ(built->characterController->radius(), 0.75f);
    EXPECT_TRUE(built->ball && built->character && built->furBall && built->splatter);
    EXPECT_TRUE(built->animator) << "the rider's animator, found when the ball starts";
    EXPECT_EQ(built->bounds.extents, Vector3(0.75f, 1.5f, 0.75f));
    EXPECT_FALSE(built->isActive);
    EXPECT_EQ(built->splatter->emission().rateOverTime.constantMax, 0.0f) << "no spray until it rolls and paints";
}

} // namespace
