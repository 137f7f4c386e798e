// The stomper on the real capsule mover: a jump at about 24.5 units a second, a dive on the second
// press and nothing on the third until it lands; the dive ending on a block; the heading and speed
// it takes from the ball's drive; and its fall to the ground when not selected.
#include "games/inventions/characters/StompCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::StompCharacter;

// Presses the button, feeds drives or hands in a hit, then compares the stomper's public state and
// position before and after a counted number of frames. The fixture stands a capsule on the
// ground, selects the stomper and lets it settle, so every test begins from rest at height 0.
// State set by a press is checked before the next frame, because the following update already
// changes the vertical speed. The camera is kept by the fixture since headings are relative to it.
constexpr float kStompDt = 1.0f / 60.0f;

class StompCharacterTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        auto go = GameObject::Create("StompCharacter");
        auto mover = go->AddComponent<engine::CharacterController>();
        mover->SetRadius(0.5f);
        mover->SetHeight(1.6f);
        // Half of the 1.6 height, which puts the capsule's lowest point at the object's origin.
        // That is why a height of 0 means standing on the ground.
        mover->SetCenter({0, 0.8f, 0});
        auto model = GameObject::Create("Model");
        model->transform()->SetParent(go->transform(), false);
        stomper = go->AddComponent<StompCharacter>();
        stomper->characterModel = model;
        Frames(1);
        stomper->willBecomeActive();
        Frames(10, kStompDt); // settles on the ground
    }
    float Height() const { return stomper->transform()->position().y; }

    Ref<GameObject> camera;
    Ref<StompCharacter> stomper;
};

TEST_F(StompCharacterTests, ThreePressesInAJumpMakeOneJumpAndOneDive) {
    ASSERT_NEAR(Height(), 0.0f, 1e-3f) << "standing on the ground";
    stomper->ButtonPressed(false);
    EXPECT_FALSE(stomper->jumping) << "a release does nothing";

    stomper->ButtonPressed(true);
    EXPECT_TRUE(stomper->jumping);
    EXPECT_NEAR(stomper->verticalSpeed, 24.495f, 1e-3f) << "sqrt(2 x 5 x 60)";
    // Twelve frames are 0.2 seconds. On the formula's figures the climb is about 24.5 x 0.2 - 30 x
    // 0.04 = 3.7, so the second press comes well above the 3.0 checked here.
    Frames(12, kStompDt);
    const float top = Height();
    EXPECT_GT(top, 3.0f) << "in the air";

    stomper->ButtonPressed(true);
    EXPECT_TRUE(stomper->stomping);
    // The press sets -30 at once, and the limit of 20 is applied only by the next update, so this
    // check has to come before any frame runs.
    EXPECT_FLOAT_EQ(stomper->verticalSpeed, -30.0f);
    Frames(1, kStompDt);
    EXPECT_FLOAT_EQ(stomper->verticalSpeed, -20.0f) << "no fall is faster than 20 a second";

    const float speedBefore = stomper->verticalSpeed;
    stomper->ButtonPressed(true);
    EXPECT_EQ(stomper->verticalSpeed, speedBefore) << "the third press does nothing";
    EXPECT_TRUE(stomper->jumping);

    // The loop gives up after 120 frames, two seconds, so a stomper that never lands fails the
    // checks below instead of hanging the test.
    int frames = 0;
    while (stomper->jumping && frames++ < 120) Frames(1, kStompDt);
    EXPECT_FALSE(stomper->jumping) << "landed";
    EXPECT_FALSE(stomper->stomping);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    stomper->ButtonPressed(true);
    EXPECT_TRUE(stomper->jumping) << "on the ground again, a press jumps";
}

TEST_F(StompCharacterTests, ADiveEndsOnTheFirstBlockItMeets) {
    stomper->ButtonPressed(true);
    Frames(5, kStompDt);
    stomper->ButtonPressed(true);
    ASSERT_TRUE(stomper->stomping);
    auto wall = GameObject::Create("Wall");
    // The hit is passed straight to the callback and no frame runs in between, so only the
    // collider's tag can decide whether the dive ends.
    engine::ControllerColliderHit hit;
    hit.collider = wall->AddComponent<engine::BoxCollider>();
    stomper->OnControllerColliderHit(hit);
    EXPECT_TRUE(stomper->stomping) << "not a block";
    auto block = GameObject::Create("ColliderHolder");
    block->SetTag("BlockCollider");
    hit.collider = block->AddComponent<engine::BoxCollider>();
    stomper->OnControllerColliderHit(hit);
    EXPECT_FALSE(stomper->stomping);
    EXPECT_TRUE(stomper->jumping) << "still in the air until it lands";
}

TEST_F(StompCharacterTests, TheBallsDriveGivesTheHeadingAndTheSpeedTheJoystickWould) {
    struct Case {
        float cameraYaw;
        engine::Vector2 drive;
        Vector3 direction;
        float speed; // units a second
    };
    // The last case shows the cap: 0.2 gives 4 units a second, and at that rate a drive of 9 would
    // give 180, yet 6 is expected.
    const Case cases[] = {
        {0, {0, 0.2f}, {0, 0, 1}, 4.0f},  // up the screen: away from the camera
        {0, {0.2f, 0}, {1, 0, 0}, 4.0f},  // to the right
        {90, {0, 0.2f}, {1, 0, 0}, 4.0f}, // the camera turned: away from it still
        {0, {-9, 0}, {-1, 0, 0}, 6.0f},   // a long drive goes at the joystick's rim
    };
    for (const auto& c : cases) {
        camera->transform()->SetEulerAngles({30, c.cameraYaw, 0});
        // The cases share one stomper, which still carries the heading and speed of the case
        // before. A second of steady drive lets both settle before the single measured frame.
        for (int i = 0; i < 60; ++i) {
            stomper->ballRotationSpeed = c.drive;
            Frames(1, kStompDt);
        }
        const Vector3 before = stomper->transform()->position();
        stomper->ballRotationSpeed = c.drive;
        Frames(1, kStompDt);
        const Vector3 moved = stomper->transform()->position() - before;
        // Vertical movement is dropped so that only travel along the ground counts. If the stomper
        // stood still, normalizing a zero vector would give NaN, and the direction check would
        // fail rather than pass by accident.
        const Vector3 flat(moved.x, 0, moved.z);
        EXPECT_NEAR(glm::dot(glm::normalize(flat), c.direction), 1.0f, 1e-3f) << c.cameraYaw << " " << c.drive.x;
        // Distance over one frame divided by its length gives units a second: 4 a second is about
        // 0.067 per frame.
        EXPECT_NEAR(glm::length(flat) / kStompDt, c.speed, 0.05f) << c.cameraYaw << " " << c.drive.x;
    }
}

TEST_F(StompCharacterTests, NotSelectedItStillFallsToTheGround) {
    stomper->willDeactivateCharacter();
    stomper->transform()->SetPosition({2, 4, 2});
    // At no more than 20 units a second a drop of 4 takes at least 0.2 seconds, so one second
    // leaves ample time to land.
    Frames(60, kStompDt);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    // The speed stays at the fall limit while the stomper rests on the ground, so a negative value
    // alone does not mean that it is falling.
    EXPECT_FLOAT_EQ(stomper->verticalSpeed, -20.0f);
}

} // namespace
