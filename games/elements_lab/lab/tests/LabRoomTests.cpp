// The lab's room parts over the engine's real camera, input and physics: the lab camera held inside
// its wall markers (following and free), still while the scene fades; the background drag's start
// distance, its following of the finger, its time-out and its end on a new target; the shelf that
// moves out of the creature's way; and the gravity fix.
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/lab/BodyGravityScale.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/lab/LabShelfCollider.h"
#include "games/elements_lab/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// The fixture holds no state of its own: a test builds its camera, touch dispatcher and components
// from code. It then either feeds finger events through Frame and lets the frame loop carry them
// to the components, or calls the camera's Follow itself with a chosen time step. Positions are
// read back from the transforms, and a wall's place on the screen comes through Viewport.
class LabRoom : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        // 160 dots per inch is the density at which the drag's dpiScale is 1, so pixel distances
        // in the tests count as they stand. A test for another density sets its own value after
        // this one.
        engine::Screen::SetDpi(160.0f);
    }
    void TearDown() override {
        // Input is process-wide state, so it is cleared here as well; a finger left down by one
        // test would otherwise reach the next.
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // A perspective camera 10 units in front of the creature's plane, with the lab camera on it
    // and, when asked, the room's four wall markers at x = +-12 and y = -4, +6.
    Ref<LabCamera> MakeCamera(bool walls) {
        // At this distance and a 40 degree view the camera sees 10 x tan(20) = 3.64 units up and
        // down and 6.47 to each side. Between the wall markers its centre can therefore run from
        // about -5.53 to 5.53 in x and from -0.36 to 2.36 in y.
        auto go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto camera = go->AddComponent<engine::Camera>();
        camera->SetFieldOfView(40.0f);
        camera->SetAspect(16.0f / 9.0f);
        // The lab camera shares its object with the engine camera, because Viewport and
        // MakeDispatcher find the engine camera through GetComponent on it.
        auto lab = go->AddComponent<LabCamera>();
        // Without walls the marker fields are left alone, so the drag tests measure a movement
        // that no wall cuts short.
        if (walls) {
            auto marker = [](const char* name, Vector3 at) {
                auto m = GameObject::Create(name);
                m->transform()->SetPosition(at);
                return m->transform();
            };
            lab->LeftWall = marker("LeftWall", {-12.0f, 0.0f, 0.0f});
            lab->RightWall = marker("RightWall", {12.0f, 0.0f, 0.0f});
            lab->TopWall = marker("TopWall", {0.0f, 6.0f, 0.0f});
            lab->BottomWall = marker("BottomWall", {0.0f, -4.0f, 0.0f});
        }
        return lab;
    }
    // Viewport coordinates run from 0 to 1, left to right and bottom to top. A wall that lies
    // exactly on the left edge of the picture gives x = 0, and one on the top edge gives y = 1.
    static Vector3 Viewport(const Ref<LabCamera>& lab, Vector3 world) {
        return lab->GetComponent<engine::Camera>()->WorldToViewportPoint(world);
    }
    Ref<DedozaZazad> MakeDispatcher(const Ref<LabCamera>& lab) {
        auto go = GameObject::Create("Touches");
        // The object stays inactive while the dispatcher is added and given its camera, and is
        // switched on once it is complete. Up to four frames are then allowed for it to report
        // that it has started.
        go->SetActive(false);
        auto st = AddTouchDispatcher(*go, lab->GetComponent<engine::Camera>());
        go->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
        return st;
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // All events are handed over before the frame runs, so the components see them within that
        // same frame. A test that wants one movement per frame calls this once per movement.
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

TEST_F(LabRoom, TheCameraFollowsItsTargetButNeverShowsBeyondAWall) {
    auto lab = MakeCamera(true);
    auto target = GameObject::Create("Target");
    Frames(1);
    lab->SetTarget(target->transform());
    // (where the target stands, which walls hold the camera, and where their edges then are)
    const struct Case {
        Vector3 target;
        bool left, right, top, bottom;
    } cases[] = {
        {{0.0f, 1.0f, 0.0f}, false, false, false, false}, // the middle of the room: no wall in sight
        {{-20.0f, 1.0f, 0.0f}, true, false, false, false}, {{20.0f, 1.0f, 0.0f}, false, true, false, false},
        {{0.0f, 20.0f, 0.0f}, false, false, true, false},  {{-20.0f, -20.0f, 0.0f}, true, false, false, true},
    };
    // The camera is not put back between the cases: each one starts from where the last left it,
    // so the long settling has to carry it across the room as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << ", " << c.target.y);
        target->transform()->SetPosition(c.target);
        // Four seconds of following. Each step closes 5/60 of the gap, and (11/12) to the power
        // 240 is about 1e-9, so even a gap of tens of units is gone well within the tolerance.
        for (int i = 0; i < 240; ++i) lab->Follow(1.0f / 60.0f);
        const Vector3 at = lab->transform()->position();
        EXPECT_FLOAT_EQ(at.z, -10.0f) << "its own depth";
        if (c.left) {
            EXPECT_NEAR(Viewport(lab, lab->LeftWall->position()).x, 0.0f, 1e-3f) << "the wall on the edge";
        }
        if (c.right) {
            EXPECT_NEAR(Viewport(lab, lab->RightWall->position()).x, 1.0f, 1e-3f);
        }
        if (c.top) {
            EXPECT_NEAR(Viewport(lab, lab->TopWall->position()).y, 1.0f, 1e-3f);
        }
        if (c.bottom) {
            EXPECT_NEAR(Viewport(lab, lab->BottomWall->position()).y, 0.0f, 1e-3f);
        }
        // The two axes are held separately. With the target at (-20, 1) the left wall stops x
        // while y still has to arrive at 1.
        if (!c.left && !c.right) {
            EXPECT_NEAR(at.x, c.target.x, 1e-3f) << "on the target";
        }
        if (!c.top && !c.bottom) {
            EXPECT_NEAR(at.y, c.target.y, 1e-3f);
        }
    }

    // Halfway there after a few frames: 5 x the frame's time of the gap each frame.
    target->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    lab->transform()->SetPosition({2.0f, 1.0f, -10.0f});
    // The gap is 2 units and 5 x 0.1 closes half of it, which leaves the camera at x = 1.
    lab->Follow(0.1f);
    EXPECT_NEAR(lab->transform()->position().x, 1.0f, 1e-4f);

    // While the scene's switch fades the camera holds still.
    bool fading = true;
    // The callback captures the flag by reference, so changing the local variable below is enough
    // to end the fade for the camera.
    lab->sceneSwitchFaiding = [&fading] { return fading; };
    lab->Follow(0.1f);
    EXPECT_NEAR(lab->transform()->position().x, 1.0f, 1e-4f);
    fading = false;
    // Following resumes from the held place: the gap of 1 is halved to 0.5, with nothing made up
    // for the time spent fading.
    lab->Follow(0.1f);
    EXPECT_NEAR(lab->transform()->position().x, 0.5f, 1e-4f);

    // Without a target and out of free mode it stays put.
    lab->SetTarget(nullptr);
    lab->transform()->SetPosition({3.0f, 1.0f, -10.0f});
    lab->Follow(0.1f);
    EXPECT_EQ(lab->transform()->position(), Vector3(3.0f, 1.0f, -10.0f));
}

TEST_F(LabRoom, AFreePointPushedAtAWallStopsThere) {
    auto lab = MakeCamera(true);
    Frames(1);
    lab->StartFreeMode();
    EXPECT_TRUE(lab->freeMode);
    // Free mode takes the camera's present position as its held point, so entering it causes no
    // jump.
    EXPECT_EQ(lab->freeModePos, lab->transform()->position());
    // The pushes add up to 120 units to the left, while the wall stops the camera after about 5.5.
    for (int i = 0; i < 120; ++i) {
        lab->FreeMove({-1.0f, 0.0f, 0.0f});
        lab->Follow(1.0f / 60.0f);
    }
    EXPECT_NEAR(Viewport(lab, lab->LeftWall->position()).x, 0.0f, 1e-3f);
    EXPECT_NEAR(lab->freeModePos.x, lab->transform()->position().x, 1e-4f)
        << "the held point is kept, so the drag cannot wind it up beyond the wall";
    const float held = lab->transform()->position().x;
    // This shows why the held point must be brought back to the wall. Had it run on to -120, a
    // push of 3 would leave it at -117 and the camera would not move at all.
    lab->FreeMove({3.0f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i) lab->Follow(1.0f / 60.0f);
    EXPECT_NEAR(lab->transform()->position().x, held + 3.0f, 1e-2f) << "back out at once";
    lab->StopFreeMode();
    EXPECT_FALSE(lab->freeMode);
}

TEST_F(LabRoom, TheRoomFollowsAFingerThatTravelledPastThirtyPixelsUntilASecondAfterItLifts) {
    auto lab = MakeCamera(false);
    auto target = GameObject::Create("Creature");
    target->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto st = MakeDispatcher(lab);
    auto dragGo = GameObject::Create("LabDrag");
    auto drag = dragGo->AddComponent<LabDrag>();
    drag->Cam = lab;
    Frames(2);
    lab->SetTarget(target->transform());
    EXPECT_FLOAT_EQ(drag->dpiScale, 1.0f);

    // 29 pixels: nothing moves.
    Frame({FingerDown(1, 500.0f, 300.0f)});
    // One pixel per frame, so the distance has to add up over the whole touch; no single movement
    // comes near the start distance.
    for (int i = 1; i <= 29; ++i) Frame({FingerMove(1, 500.0f + i, 300.0f)});
    EXPECT_FALSE(drag->draging);
    EXPECT_FALSE(lab->freeMode);
    EXPECT_NEAR(lab->transform()->position().x, 0.0f, 1e-4f);
    // Two more: the drag starts, and from then each pixel is 0.03 units the other way.
    Frame({FingerMove(1, 531.0f, 300.0f)});
    EXPECT_TRUE(drag->draging);
    EXPECT_TRUE(lab->freeMode);
    const float before = lab->freeModePos.x;
    // The reference was read after the drag had started, so only these 100 pixels count: 100 x
    // 0.03 = 3 units, to the left for a finger moving right.
    Frame({FingerMove(1, 631.0f, 300.0f)});
    EXPECT_NEAR(lab->freeModePos.x, before - 3.0f, 1e-3f) << "100 pixels right: the room 3 units along";
    // Lifted: free for a second more, then back to the target.
    Frame({FingerUp(1, 631.0f, 300.0f)});
    Frames(2);
    EXPECT_TRUE(lab->freeMode);
    // With the frame of the lift and the two after it this makes 53 frames, about 0.88 s, still
    // short of the second.
    Frames(50);
    EXPECT_TRUE(lab->freeMode);
    // 68 frames after the lift, about 1.13 s, the second has passed and both the drag and the free
    // mode have ended.
    Frames(15);
    EXPECT_FALSE(drag->draging);
    EXPECT_FALSE(lab->freeMode);

    // A new target (the child grabs the creature) ends a drag at once.
    Frame({FingerDown(2, 500.0f, 300.0f)});
    // The finger travels 80 pixels to the left, well past the start distance, so this also covers
    // a drag in the other direction.
    for (int i = 1; i <= 8; ++i) Frame({FingerMove(2, 500.0f - 10.0f * i, 300.0f)});
    ASSERT_TRUE(drag->draging);
    // The target is the same transform as before. The call itself ends the drag, whether or not
    // the target differs from the last one.
    lab->SetTarget(target->transform());
    EXPECT_FALSE(drag->draging);
    EXPECT_FALSE(lab->freeMode);
    Frame({FingerUp(2, 420.0f, 300.0f)});

    // Switched off, it lets fingers be.
    drag->SetEnabled(false);
    Frame({FingerDown(3, 500.0f, 300.0f)});
    // The same 80 pixels that started a drag above, now with the component disabled.
    for (int i = 1; i <= 8; ++i) Frame({FingerMove(3, 500.0f + 10.0f * i, 300.0f)});
    EXPECT_FALSE(drag->draging);
    Frame({FingerUp(3, 580.0f, 300.0f)});
    (void)st;
}

TEST_F(LabRoom, ADenserScreenAsksForMorePixelsBeforeTheRoomMoves) {
    // The density replaces the one from SetUp before the drag component exists, so the component
    // finds 320 when it works out its scale: 320 / 160 = 2.
    engine::Screen::SetDpi(320.0f);
    auto lab = MakeCamera(false);
    auto st = MakeDispatcher(lab);
    auto drag = GameObject::Create("LabDrag")->AddComponent<LabDrag>();
    drag->Cam = lab;
    Frames(2);
    EXPECT_FLOAT_EQ(drag->dpiScale, 2.0f);
    Frame({FingerDown(1, 500.0f, 300.0f)});
    for (int i = 1; i <= 14; ++i) Frame({FingerMove(1, 500.0f + i, 300.0f)});
    EXPECT_FALSE(drag->draging) << "14 pixels at 320 dpi are 7 at 160";
    // At a scale of 2 the drag starts between 14 and 16 pixels of travel, where at a scale of 1 it
    // starts between 29 and 31.
    Frame({FingerMove(1, 516.0f, 300.0f)});
    EXPECT_TRUE(drag->draging);
    Frame({FingerUp(1, 516.0f, 300.0f)});
    (void)st;
}

TEST_F(LabRoom, TheShelfRisesAboveACreatureBelowItAndSinksBelowOneAbove) {
    ApplyPhysicsPolicy();
    auto worldGo = GameObject::Create("Physics");
    worldGo->AddComponent<B2DWorld>();
    auto creature = GameObject::Create("Blob");
    auto shelf = GameObject::Create("Shelf");
    shelf->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // Body, shape and collider are put together on an inactive object, so that none of them starts
    // before the others are there and their fields are set.
    shelf->SetActive(false);
    auto body = shelf->AddComponent<B2DBody>();
    body->type = B2_KINEMATIC_BODY;
    auto box = shelf->AddComponent<B2DBoxShape>();
    box->width = 3.0f;
    box->height = 0.2f;
    auto collider = shelf->AddComponent<LabShelfCollider>();
    shelf->SetActive(true);
    Frames(1);
    ASSERT_TRUE(collider->body) << "the shape started the body";
    collider->bct = creature->transform();
    // The two resting places lie one unit above and one unit below the height of 2 at which the
    // shelf was placed.
    EXPECT_EQ(collider->upPos, Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(collider->downPos, Vector3(0.0f, 1.0f, 0.0f));
    // In the last case the shelf stands at 1 from the case before, so a creature at 1.5 is above
    // it and yet it must rise to 3. Its present height therefore cannot be what decides; 1.5 is
    // below the height of 2 it was placed at.
    const struct { float creatureY, shelfY; } cases[] = {{-1.0f, 3.0f}, {5.0f, 1.0f}, {1.5f, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.creatureY);
        creature->transform()->SetPosition({0.0f, c.creatureY, 0.0f});
        // A second and a half for the body to travel, at most 2 units here, before its place is
        // read from the transform.
        Frames(90);
        EXPECT_NEAR(shelf->transform()->position().y, c.shelfY, 0.05f);
    }
}

TEST_F(LabRoom, AGravityFixGivesItsBodyTheWorldsPull) {
    ApplyPhysicsPolicy();
    GameObject::Create("Physics")->AddComponent<B2DWorld>();
    auto go = GameObject::Create("Jar");
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    // The body itself asks for no gravity, so a scale of 1 after the first frame can only come
    // from the gravity fix on the same object.
    body->GravityScale = 0.0f;
    go->AddComponent<B2DCircleShape>();
    go->AddComponent<BodyGravityScale>();
    go->SetActive(true);
    Frames(1);
    ASSERT_TRUE(body->body);
    // The scale is read from the physics body and not from the component's field, because the
    // simulation uses the former.
    EXPECT_FLOAT_EQ(API::GetGravityScale(body->body), 1.0f);
    const float y = go->transform()->position().y;
    // Half a second of falling must show in the transform too, which proves that the pull acts and
    // is not merely stored.
    Frames(30);
    EXPECT_LT(go->transform()->position().y, y - 0.1f) << "it falls";
}

} // namespace
} // namespace Zintra
