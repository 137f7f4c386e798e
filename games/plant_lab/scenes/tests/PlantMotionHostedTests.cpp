// The walking plant in the lab as a child meets it, in from the home menu's tile: a tap on the
// floor walks the lily there, a finger drags it along the floor, lifting it high carries it (the
// pick-up heard) and letting go at once flings it to a landing (heard); the touch's mapping onto the
// floor's screen band; and, on the lab's real plant, floors and shelves, the rules of its landings,
// its releases (the release force and pending footsteps), the hop down off a shelf and the bumps
// into walls; and its body sounds after their delays, one for landings close together, bumps by force.
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/LabLocomotion.h"
#include "games/plant_lab/character/LabStateSoundController.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace Gruvio {
namespace {

using engine::Vector2;
using engine::Vector3;
using MoveState = CharacterPlant::State;

class PlantMotionHosted : public PlantHostedFixture {
protected:
    void Enter() {
        engine::AudioTrace::Start();
        ASSERT_NO_FATAL_FAILURE(EnterUntilPlantIsSetUp());
        plant = CurrentPlant();
        locomotion = std::dynamic_pointer_cast<LabLocomotion>(plant->locomotion);
        ASSERT_TRUE(locomotion) << "the lab's plant walks with the lab's locomotion";
    }
    Vector3 Middle() const { return plant->GetCenterPosition(); }
    static Vector2 Screen() {
        return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    // A touch record as the library hands one out, pressed `since` seconds ago at `from`.
    static STTouchRef Touch(Vector2 from, Vector2 to, Vector2 delta, float since) {
        auto touch = std::make_shared<STTouch>();
        touch->StartPosition = from;
        touch->Position = to;
        touch->DeltaPosition = delta;
        touch->StartTime = engine::Time::time() - since;
        touch->DeltaTime = 1.0f / 60.0f;
        touch->State = STTouchState::Release;
        return touch;
    }
    static std::shared_ptr<PanState> Pan(const STTouchRef& touch, const Vector3& fingerAt) {
        auto pan = std::make_shared<PanState>();
        pan->Touch = touch;
        pan->StartTransformedPosition = pan->PreviousTransformedPosition = pan->CurrentTransformedPosition = fingerAt;
        return pan;
    }
    // Holds the plant's own frame still while a case sets its state by hand.
    void HoldStill(bool still) { plant->ignoreMovementAndCollision = still; }

    engine::Ref<CharacterPlant> plant;
    std::shared_ptr<LabLocomotion> locomotion;
};

TEST_F(PlantMotionHosted, ATapWalksTheLilyThereAFingerDragsItLiftingCarriesItAndLettingGoFlingsIt) {
    Enter();
    const Vector2 screen = Screen();
    // A tap on the floor to the left, near the front: the lily walks there. (Near the screen's left
    // edge: a quarter of an upright screen's width is less than a unit of floor.)
    const Vector3 start = plant->transform()->position();
    const Vector2 tap{screen.x * 0.08f, screen.y * 0.15f};
    Tap(tap);
    ASSERT_TRUE(locomotion->_followingTarget) << "a floor tap is a walk";
    const Vector3 target = locomotion->_targetPos;
    EXPECT_LT(target.x, start.x - 1.0f) << "to the left, where the finger tapped";
    EXPECT_LT(target.z, start.z - 0.5f) << "and nearer";
    EXPECT_NEAR(target.y, 0.0f, 0.01f) << "on the floor";
    EXPECT_TRUE(FramesUntil([&] { return !locomotion->_followingTarget; }, 20.0)) << "it arrives";
    EXPECT_LT(glm::distance(plant->transform()->position(), target), 1.0f);
    EXPECT_LT(plant->transform()->position().x, start.x - 0.5f) << "it walked";
    Frames(60);
    EXPECT_EQ(plant->state, MoveState::Idle) << "and stands";

    // A finger on the plant dragging it slowly further left: it walks after the finger and, let go
    // after a slow drag, stops there (only a flick sends it walking on).
    const float before = plant->transform()->position().x;
    const Vector2 to{screen.x * 0.08f, screen.y * 0.2f};
    const Vector2 from = OnScreen(Middle());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Frames(2);
    ASSERT_TRUE(locomotion->HasTouch()) << "the finger is on the plant";
    bool walked = false;
    for (int i = 1; i <= 40; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / 40.0f));
        Frames(1);
        walked = walked || plant->state == MoveState::Walking;
    }
    Frames(30);
    EXPECT_TRUE(walked);
    EXPECT_NE(plant->state, MoveState::Flying) << "along the floor it stays on the floor";
    EXPECT_LT(plant->transform()->position().x, before - 1.0f) << "it followed the finger";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
    Frames(2);
    EXPECT_EQ(plant->_releaseForce, Vector3(0.0f));
    // No walk is owed; the legs' settling steps after the stop count on below it.
    EXPECT_LE(plant->_pendingFootsteps, 0);
    Frames(30);

    // Lifted above 40 % of the screen it is carried; let go at once it is flung and lands.
    EXPECT_FALSE(pipkin_test::Heard("plantPickUp[0-9]*"));
    const float floorY = plant->transform()->position().y;
    const Vector2 lift = OnScreen(Middle());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, lift);
    Frames(2);
    bool carried = false;
    float highest = floorY;
    for (int i = 1; i <= 20 && !carried; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   {lift.x, lift.y + (screen.y * 0.9f - lift.y) * i / 20.0f});
        Frames(1);
        carried = plant->state == MoveState::Flying;
    }
    ASSERT_TRUE(carried) << "lifted above 40 % of the screen it flies";
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        highest = std::max(highest, plant->transform()->position().y);
    }
    EXPECT_GT(highest, floorY + 0.05f) << "it goes up after the finger";
    const float carriedTo = highest;
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {lift.x, screen.y * 0.9f});
    Frames(2);
    EXPECT_EQ(plant->state, MoveState::Jumping) << "let go at once, it is flung";
    EXPECT_TRUE(FramesUntil(
        [&] {
            highest = std::max(highest, plant->transform()->position().y);
            return plant->state == MoveState::Walking || plant->state == MoveState::Idle;
        },
        10.0))
        << "and lands";
    EXPECT_GT(highest, carriedTo) << "flung on upward";
    Frames(30);
    EXPECT_NEAR(plant->transform()->position().y, floorY, 0.01f) << "on the floor";
    for (const char* sound : {"plantPickUp[0-9]*", "plantJump[0-9]*", "plantLands(Soft|Hard)[0-9]*"})
        EXPECT_TRUE(pipkin_test::Heard(sound)) << sound << "; heard: " << pipkin_test::HeardClips();
}

TEST_F(PlantMotionHosted, ATouchMapsOntoTheFloorsScreenBandFromItsNearEdgeToItsFarOne) {
    Enter();
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    const Vector2 screen = Screen();
    const Vector2 farNear = manager->ComputeFloorDepthBoundsToScreenPos();
    ASSERT_GT(farNear.x, farNear.y) << "the far edge shows above the near one";
    struct Case {
        float height;  // share of the screen's height
        float mappedY; // screen y of the floor point it maps to
    };
    const float nearY = farNear.y, farY = farNear.x;
    const Case cases[] = {
        {0.1f, nearY},
        {0.2f, 0.5f * (nearY + farY)},
        {0.3f, farY},
    };
    ASSERT_TRUE(plant->OverMainFloor());
    auto mapAt = [&](float height) {
        const Vector2 at{screen.x * 0.5f, screen.y * height};
        return locomotion->TouchToPosition(*Touch(at, at, {0.0f, 0.0f}, 0.0f));
    };
    for (const Case& c : cases) {
        const Vector3 mapped = mapAt(c.height);
        EXPECT_NEAR(mapped.y, plant->floorInfo.point.y, 1e-3f) << c.height << ": on the floor";
        EXPECT_NEAR(OnScreen(mapped).y, c.mappedY, 2.0f) << c.height;
        EXPECT_NEAR(OnScreen(mapped).x, screen.x * 0.5f, 2.0f) << c.height;
    }
    // Beyond the band, unclamped: past the floor's far edge, or (above the horizon) off the floor
    // onto the upright plane the finger lifts the plant on.
    const Vector3 beyond = mapAt(0.4f);
    const float farZ = manager->sceneBounds.max().z;
    EXPECT_TRUE(beyond.z > farZ || (beyond.y > plant->floorInfo.point.y + 0.2f && std::fabs(beyond.z) < 1e-3f))
        << beyond.x << ", " << beyond.y << ", " << beyond.z;
    // In the air the finger's own point on the plane z = 0.
    HoldStill(true);
    plant->state = MoveState::Flying;
    const Vector2 high{screen.x * 0.5f, screen.y * 0.7f};
    const Vector3 carried = locomotion->TouchToPosition(*Touch(high, high, {0.0f, 0.0f}, 0.0f));
    EXPECT_NEAR(carried.z, 0.0f, 1e-3f);
    EXPECT_NEAR(OnScreen(carried).y, high.y, 2.0f);
    plant->state = MoveState::Idle;
    HoldStill(false);
}

TEST_F(PlantMotionHosted, LandingsReleasesAndShelfHopsFollowTheirRules) {
    Enter();
    ASSERT_TRUE(AudioHub::general);
    HoldStill(true);
    const Vector3 home = plant->transform()->position();
    const float w = plant->weight;

    // Landings: a = the vertical speed; hard above 12 (a grunt), loud above 20 by weight.
    struct Landing {
        MoveState from;
        Vector3 velocity;
        bool hurt;
    };
    const Landing landings[] = {
        {MoveState::Jumping, {2.0f, -12.5f, 0.0f}, true},
        {MoveState::Jumping, {2.0f, -6.0f, 0.0f}, false},
        {MoveState::Flying, {1.0f, -3.0f, 0.0f}, false},
    };
    for (const Landing& c : landings) {
        auto sounds = std::make_shared<LabStateSoundController>(plant);
        plant->_stateSoundController = sounds;
        plant->transform()->SetPosition(home);
        plant->floorInfo.point = home;
        plant->floorInfo.isMainFloor = true;
        plant->state = c.from;
        plant->velocity = c.velocity;
        plant->jumpState.isFalling = plant->jumpState.isJumping = c.from == MoveState::Jumping;
        plant->flyingState.startedTime = engine::Time::time() - 1.0f;
        plant->flyingState.simmulatingSwimming = false;
        plant->_locomotionTarget.followingTarget = c.from == MoveState::Flying;
        plant->CheckForStateChange();
        EXPECT_EQ(plant->state, MoveState::Walking) << "landed from " << static_cast<int>(c.from);
        const float a =
            c.from == MoveState::Jumping ? std::fabs(c.velocity.y) : std::max(std::fabs(c.velocity.y) * w, w);
        const float magnitude = c.from == MoveState::Jumping ? a * w : a;
        EXPECT_EQ(sounds->pendingSFX(), magnitude > LabStateSoundController::MIN_FORCE_FOR_HARD_IMPACT
                                            ? AudioHub::general->plantLandsHard
                                            : AudioHub::general->plantLandsSoft)
            << c.velocity.y;
        EXPECT_EQ(sounds->pendingVoice(),
                  c.hurt ? CharacterVoice::VoiceEffect::hurtGrunt : CharacterVoice::VoiceEffect::none);
        if (c.from == MoveState::Jumping) {
            const float kept = (0.5f + 0.5f * engine::Mathf::Clamp01(plant->legLengthModifier)) *
                               (1.0f - 0.8f * engine::Mathf::Clamp01(plant->weightModifier));
            EXPECT_NEAR(plant->velocity.y, c.velocity.y * kept, 1e-4f) << "the landing keeps a share of the speed";
        }
    }
    plant->_locomotionTarget.followingTarget = false;

    // Releases: the release force reaches for the finger, and the steps still to walk count
    // (1 + 3 min(d / 6, 1)) times 1 to 3 by the top speed, halves to the even neighbour.
    struct Release {
        float distance, maxSpeed;
        bool slid;
        int steps;
    };
    const Release releases[] = {
        {6.0f, 5.0f, true, 12}, {8.0f, 5.0f, true, 12}, {6.0f, 0.0f, true, 4},
        {1.0f, 5.0f, true, 4},  {3.0f, 0.0f, true, 2},  {3.0f, 5.0f, false, 0},
    };
    const float topSpeed = plant->maxSpeed;
    plant->state = MoveState::Idle;
    const Vector2 mid = Screen() * 0.5f;
    for (const Release& c : releases) {
        plant->transform()->SetPosition(home);
        plant->_releaseForce = Vector3(0.0f);
        plant->jumpState.shouldStart = false;
        plant->maxSpeed = c.maxSpeed;
        const Vector2 end = c.slid ? mid + Vector2(200.0f, 0.0f) : mid;
        plant->OnTouchEnd(Pan(Touch(mid, end, {20.0f, 0.0f}, 0.1f), home + Vector3(c.distance, 0.0f, 0.0f)));
        EXPECT_EQ(plant->_pendingFootsteps, c.steps) << c.distance << " at top speed " << c.maxSpeed;
        EXPECT_NEAR(plant->_releaseForce.x, c.slid ? c.distance : 0.0f, 1e-4f);
    }
    plant->maxSpeed = topSpeed;
    plant->OnTouchEnd(nullptr);
    EXPECT_EQ(plant->_releaseForce, Vector3(0.0f)) << "a release without a pan lets go of everything";

    // A downward swipe on a shelf hops off it, ignoring that shelf while the jump lasts: from a
    // bottom shelf forward by 4 per unit behind its front, from any other (0, 10, 2).
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_GE(manager->shelfs.size(), 6u);
    struct Hop {
        int shelf;
        float down; // the swipe's last step (screen pixels up)
        bool hops;
        Vector3 velocity;
    };
    const Hop hops[] = {
        {2, -20.0f, true, {0.0f, 20.0f, 4.0f}},
        {5, -20.0f, true, {0.0f, 20.0f, 4.0f}},
        {0, -20.0f, true, {0.0f, 10.0f, 2.0f}},
        {2, 20.0f, false, {}},
    };
    for (const Hop& c : hops) {
        const auto& shelf = manager->shelfs[static_cast<size_t>(c.shelf)];
        const engine::Bounds b = shelf->bounds();
        const Vector3 on{b.center.x, b.max().y, b.max().z - 1.0f};
        plant->transform()->SetPosition(on);
        plant->floorInfo.collider = shelf;
        plant->floorInfo.point = on;
        plant->floorInfo.isMainFloor = false;
        plant->jumpState = CharacterPlant::JumpState{};
        plant->jumpState.ignoreFloorID = -1;
        plant->lockedByLedgeTimeZ = 0.0f;
        plant->OnTouchEnd(Pan(Touch(mid, mid + Vector2(0.0f, -200.0f), {0.0f, c.down}, 0.1f), on));
        EXPECT_EQ(plant->jumpState.shouldStart, c.hops) << "shelf " << c.shelf;
        if (!c.hops) continue;
        EXPECT_NEAR(glm::distance(plant->jumpState.jumpStartVelocity, c.velocity), 0.0f, 1e-4f) << "shelf " << c.shelf;
        EXPECT_EQ(plant->jumpState.ignoreFloorID, shelf->GetInstanceID());
        EXPECT_EQ(plant->lockedByLedgeTimeZ, 10.0f);
    }

    // Back on the floor, a jump sideways into the left wall bounces back, lighter plants more.
    plant->floorInfo = manager->GetFloorInfoOnMainFloor(home + Vector3(0.0f, 0.5f, 0.0f));
    const float wall = manager->wallBounds.min().x + plant->bodyBounds.extents.x;
    plant->transform()->SetPosition({wall + 0.01f, 1.0f, home.z});
    plant->jumpState = CharacterPlant::JumpState{};
    plant->jumpState.isJumping = true;
    plant->state = MoveState::Jumping;
    plant->velocity = {-30.0f, 2.0f, 0.0f};
    plant->UpdateCollisions();
    EXPECT_GT(plant->velocity.x, 0.0f) << "bounced off the wall";
    EXPECT_LT(plant->velocity.x, 30.0f * 0.5f + 1e-3f) << "at most half its speed";
    EXPECT_GE(plant->transform()->position().x, wall - 1e-3f);
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard("plantCollision(Hard|Soft)[0-9]*")) << "heard: " << pipkin_test::HeardClips();

    plant->transform()->SetPosition(home);
    plant->jumpState = CharacterPlant::JumpState{};
    plant->floorInfo = manager->GetFloorInfoOnMainFloor(home + Vector3(0.0f, 0.5f, 0.0f));
    plant->velocity = Vector3(0.0f);
    plant->state = MoveState::Idle;
    HoldStill(false);
    Frames(30);
    EXPECT_EQ(plant->state, MoveState::Idle) << "and stands again where it was";
}

TEST_F(PlantMotionHosted, BodySoundsComeAfterTheirDelaysAndLandingsCloseTogetherMakeOne) {
    Enter();
    ASSERT_TRUE(AudioHub::general);
    HoldStill(true);
    auto sounds = std::make_shared<LabStateSoundController>(plant);
    plant->_stateSoundController = sounds;
    const auto& hub = *AudioHub::general;

    // A hard landing: its thump and grunt wait 0.06 s.
    sounds->Landed(25.0f, true, false);
    EXPECT_EQ(sounds->pendingSFX(), hub.plantLandsHard);
    EXPECT_EQ(sounds->pendingVoice(), CharacterVoice::VoiceEffect::hurtGrunt);
    Frames(1);
    EXPECT_FALSE(sounds->hasPlayedSFX()) << "not before its delay";
    Frames(6);
    EXPECT_TRUE(sounds->hasPlayedSFX() && sounds->hasPlayedVoice());
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard("plantLandsHard[0-9]*")) << "heard: " << pipkin_test::HeardClips();
    // Landings closer than 0.24 s to the last make no second sound; later ones do.
    Frames(3); // 12 frames: 0.2 s after the first
    sounds->Landed(5.0f, false, false);
    EXPECT_TRUE(sounds->hasPlayedSFX()) << "a landing 0.2 s after the last is one with it";
    Frames(6); // 0.3 s after the first
    sounds->Landed(5.0f, false, false);
    EXPECT_EQ(sounds->pendingSFX(), hub.plantLandsSoft) << "0.3 s after the last: a landing of its own";
    EXPECT_FALSE(sounds->hasPlayedSFX());
    // The pick-up, the throw and the jump, each with its own sound.
    Frames(10);
    for (auto [event, sound] : {std::pair{&LabStateSoundController::PickedUp, hub.plantPickUp},
                                std::pair{&LabStateSoundController::Thrown, hub.plantThrown},
                                std::pair{&LabStateSoundController::Jumped, hub.plantJump}}) {
        ((*sounds).*event)();
        EXPECT_EQ(sounds->pendingSFX(), sound);
        Frames(10);
        EXPECT_TRUE(sounds->hasPlayedSFX());
    }
    // Bumps play at once, by force: none at 0, soft below 20, hard above.
    engine::AudioTrace::Start();
    sounds->Impacted(0.0f, false);
    Frames(2);
    EXPECT_FALSE(pipkin_test::Heard("plantCollision(Soft|Hard)[0-9]*")) << "a bump of 0 is silent";
    sounds->Impacted(10.0f, false);
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard("plantCollisionSoft[0-9]*"));
    EXPECT_FALSE(pipkin_test::Heard("plantCollisionHard[0-9]*"));
    sounds->Impacted(25.0f, true);
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard("plantCollisionHard[0-9]*"));
    HoldStill(false);
}

} // namespace
} // namespace Gruvio
