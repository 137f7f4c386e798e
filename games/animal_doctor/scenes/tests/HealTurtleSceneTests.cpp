// The turtle's meadow built from the real content (the Blender model with its clips, the face, the
// two handles and four legs) and played by a scripted finger: a leg taken and dragged 10 units away
// keeps its handle 2.5 from the grip while the legs stretch after it and the turtle is pulled along;
// let go, the spring lets go and the legs go back; turned over but held in the air it does not
// finish; laid turned over on the ground it comes to rest, wins, glides to the middle, jumps and goes
// on to the feeding; and home in the middle leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Turtle.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Pawlo {
namespace {

// Every test starts from a turtle already settled on its back, with the two handles found. The
// fixture holds strong references to the scene's objects, so a test that checks they are gone has
// to drop these first.
class HealTurtleScene : public testing::HealSceneHosting {
protected:
    // The base set-up must come first, as it hosts the game that the visit runs in. A failed
    // ASSERT in here keeps the test body from running, so the tests use `turtle` without checking
    // it again.
    void SetUp() override {
        HealSceneHosting::SetUp();
        IntoTreatment("Turtle");
        turtle = engine::Object::FindObjectOfType<Heal_Turtle>();
        ASSERT_TRUE(turtle);
        for (auto& h : engine::Object::FindObjectsOfType<GrabJoint>()) handles.push_back(h);
        ASSERT_EQ(handles.size(), 2u);
        // Let it come to rest on its back first.
        Frames(90);
    }
    // Looks the handle up by name, so the order in which the search returned the handles does not
    // matter. Gives a null reference if no handle has that name, so check the result before using
    // it.
    engine::Ref<GrabJoint> Front() const {
        for (const auto& h : handles)
            if (h->gameObject()->name() == "HandleFront") return h;
        return nullptr;
    }
    engine::Ref<Heal_Turtle> turtle;
    std::vector<engine::Ref<GrabJoint>> handles;
};

TEST_F(HealTurtleScene, TheTurtleIsTheModelOnItsBackWithItsClipsFaceHandlesAndLegs) {
    EXPECT_TRUE(turtle->rigidBody && turtle->audioSource && turtle->OtherAudio && turtle->mainCamera);
    ASSERT_TRUE(turtle->MyAnim && turtle->MySpriteAnim);
    for (const char* clip : {Heal_Turtle::kShellTurn, Heal_Turtle::kBounche})
        EXPECT_TRUE(turtle->MyAnim->GetClip(clip)) << clip;
    auto* shell = turtle->MyAnim->GetState(Heal_Turtle::kShellTurn);
    ASSERT_NE(shell, nullptr);
    // Enabled at speed 0, the state still poses the model, but its time does not advance by
    // itself; the pose changes only when code sets the time.
    EXPECT_TRUE(shell->enabled()) << "scrubbed, never played";
    EXPECT_EQ(shell->speed(), 0.0f);
    auto skin = turtle->MyAnim->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin && skin->sharedMesh()) << "the Blender model";
    for (const char* face : {"Idle0", "Idle1", "Idle2", "Happy", "PickUp", "HappyTurnAround"})
        EXPECT_TRUE(turtle->MySpriteAnim->FindAnimation(face)) << face;
    // The reading is close to 1 on its back and close to 0 once turned over by 180 degrees; the
    // tests below rely on both ends.
    EXPECT_GT(turtle->myCurAngDot, 0.97f) << "on its back";
    EXPECT_LT(turtle->transform()->position().y, -1.0f) << "on the ground";
    for (const auto& h : handles) {
        SCOPED_TRACE(h->gameObject()->name());
        EXPECT_EQ(h->MyRagdollTurtle, turtle);
        ASSERT_TRUE(h->MyJoint && h->grabPos);
        EXPECT_EQ(h->MyFeetObjects.size(), 2u);
        for (const auto& foot : h->MyFeetObjects) EXPECT_TRUE(foot.EndTransform && foot.RootTransform && foot.FootAnim);
        EXPECT_FALSE(h->busy);
    }
    EXPECT_EQ(turtle->CorrectCallback.size(), 2u) << "each handle lets go at the finish";
}

TEST_F(HealTurtleScene, ALegDragged10AwayKeepsItsHandle2Point5FromTheGripAndTheLegsStretchAfterIt) {
    auto front = Front();
    ASSERT_TRUE(front);
    const engine::Vector3 grip = At(front->grabPos);
    // Taken before the touch, as a world position, to measure later how far the foot has gone.
    const engine::Vector3 restFoot = At(front->MyFeetObjects.front().EndTransform);
    Finger(engine::TouchPhase::Began, grip, 1);
    Frames(1);
    ASSERT_TRUE(front->grabbed);
    EXPECT_EQ(turtle->grabbed, 1);
    EXPECT_EQ(front->MyJoint->connectedBody(), turtle->rigidBody);
    struct Case {
        engine::Vector3 by;
    };
    // Each offset is 10 units long, the slanting one too: the root of 36 + 64 is 10. That is far
    // beyond the reach, so the handle has to stop at its limit in each direction.
    const Case cases[] = {{{10.0f, 0.0f, 0.0f}}, {{0.0f, 10.0f, 0.0f}}, {{-6.0f, 8.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.by.x << "," << c.by.y);
        // Measured from the grip's present place, because the spring has been pulling the turtle
        // since the last case and the grip moves with it.
        const engine::Vector3 at = At(front->grabPos) + c.by;
        Finger(engine::TouchPhase::Moved, at, 1);
        Frames(1);
        EXPECT_NEAR(glm::distance(At(front->transform()), At(front->grabPos)), GrabJoint::kReach, 0.02f);
        // The body can move under a finger that stays still, so the limit has to be kept on a
        // stationary touch as well as on a moving one.
        Finger(engine::TouchPhase::Stationary, at, 1);
        Frames(1);
        EXPECT_NEAR(glm::distance(At(front->transform()), At(front->grabPos)), GrabJoint::kReach, 0.02f)
            << "held, as when moved";
    }
    // The legs follow the handle, the turtle is pulled towards it.
    Finger(engine::TouchPhase::Moved, grip + engine::Vector3{1.5f, 1.5f, 0.0f}, 1);
    Frames(30);
    EXPECT_GT(glm::distance(At(front->MyFeetObjects.front().EndTransform), restFoot), 0.3f) << "the leg stretched";
    EXPECT_GT(turtle->transform()->position().y, -1.6f) << "pulled up";
    Finger(engine::TouchPhase::Ended, grip + engine::Vector3{1.5f, 1.5f, 0.0f}, 1);
    Frames(1);
    EXPECT_FALSE(front->grabbed);
    EXPECT_EQ(turtle->grabbed, 0);
    EXPECT_FALSE(front->MyJoint->connectedBody()) << "the spring lets go";
    // At 60 frames a second, 20 frames are about 0.33 s, which leaves some room beyond the quarter
    // second the legs take.
    Frames(20);
    EXPECT_FLOAT_EQ(front->legsSmoothedT, 1.0f) << "the legs went back within a quarter second";
    EXPECT_FALSE(turtle->isBusy);
}

TEST_F(HealTurtleScene, LetGoTheLegRootsGoBackToTheirRestingTurnAndTheFeetToTheirPlaces) {
    auto front = Front();
    ASSERT_TRUE(front);
    // Turned over and held still in the air, where the legs do not wiggle: a leg let go shows where
    // it rests.
    turtle->rigidBody->SetIsKinematic(true);
    turtle->transform()->SetPositionAndRotation({0.0f, 0.0f, 0.0f}, engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    Frames(2);
    ASSERT_LT(turtle->myCurAngDot, 0.01f);
    // The foot's place is kept in the frame of the root's parent: there a turn of the root shows
    // up in it, while a movement of the whole body does not.
    struct Rest {
        engine::Quaternion root;
        engine::Vector3 foot;
    };
    std::vector<Rest> rest;
    for (const auto& foot : front->MyFeetObjects)
        rest.push_back({foot.RootTransform->localRotation(),
                        foot.RootTransform->parent()->InverseTransformPoint(foot.EndTransform->position())});
    const engine::Vector3 grip = At(front->grabPos);
    // About 2.16 units from the grip (the root of 1.8² + 1.2²), so this pull stays within the 2.5
    // reach and the handle can follow the finger all the way.
    const engine::Vector3 pulled = grip + engine::Vector3{1.8f, -1.2f, 0.0f};
    Finger(engine::TouchPhase::Began, grip, 1);
    Frames(1);
    ASSERT_TRUE(front->grabbed);
    Finger(engine::TouchPhase::Moved, pulled, 1);
    Frames(20);
    // Keeps the larger turn of the legs on this handle, so one leg turning far enough satisfies
    // the check; the way back is checked for each leg.
    float turned = 0.0f;
    for (size_t i = 0; i < rest.size(); ++i)
        turned =
            std::max(turned, engine::Quat::Angle(front->MyFeetObjects[i].RootTransform->localRotation(), rest[i].root));
    EXPECT_GT(turned, 25.0f) << "held, the legs turn after the handle";
    Finger(engine::TouchPhase::Ended, pulled, 1);
    Frames(30);
    // The way back must have run to its end before the poses are compared, or a leg still on its
    // way would be taken for one that rests wrongly.
    ASSERT_FLOAT_EQ(front->legsSmoothedT, 1.0f);
    for (size_t i = 0; i < rest.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& foot = front->MyFeetObjects[i];
        EXPECT_LT(engine::Quat::Angle(foot.RootTransform->localRotation(), rest[i].root), 1.0f)
            << "the root turned back";
        EXPECT_LT(glm::distance(foot.RootTransform->parent()->InverseTransformPoint(foot.EndTransform->position()),
                                rest[i].foot),
                  0.02f)
            << "the foot back at its place on the body";
    }
}

TEST_F(HealTurtleScene, TheHeadTurnsAboutItsOwnMiddleSoTheFaceStaysOnItAsTheShellTurns) {
    auto head = turtle->MyAnim->transform()->Find("Body/Head");
    ASSERT_TRUE(head);
    auto face = head->Find("Face");
    ASSERT_TRUE(face);
    const auto body = turtle->transform();
    // Both points are read in the body's own frame, so turning the whole turtle over later does
    // not count as a movement of the face. The comparisons drop z and so ignore depth.
    const engine::Vector3 onBack = body->InverseTransformPoint(face->position());
    const engine::Vector3 headOnBack = body->InverseTransformPoint(head->position());
    EXPECT_LT(glm::distance(engine::Vector2(onBack), engine::Vector2(headOnBack)), 0.1f)
        << "the face on the head's middle, where the head turns";
    // Turned over, the shell's clip turns the head back the whole way: the face stays put on the body
    // and the right way up.
    turtle->transform()->SetPositionAndRotation({0.0f, -0.5f, 0.0f}, engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    // Setting a new pose does not clear the speeds, and any left over would carry the turtle out
    // of it during the next frames.
    turtle->rigidBody->SetVelocity({0, 0, 0});
    turtle->rigidBody->SetAngularVelocity({0, 0, 0});
    Frames(2);
    // Looser than the 0.01 asked of the kinematic turtle above, since this body is still moved by
    // physics and may tilt a little in two frames.
    ASSERT_LT(turtle->myCurAngDot, 0.05f);
    const engine::Vector3 turned = body->InverseTransformPoint(face->position());
    EXPECT_LT(glm::distance(engine::Vector2(turned), engine::Vector2(onBack)), 0.1f) << "not swung about a far pivot";
    // This is the world's up: with the body upside down, it is near 1 only if the head has turned
    // back against the body.
    EXPECT_GT(face->up().y, 0.9f) << "the face the right way up";
}

TEST_F(HealTurtleScene, TheTurtleIsDrawnBigAndTheWallsKeepAHardThrowOnTheScreen) {
    EXPECT_NEAR(turtle->transform()->lossyScale().x, 1.25f, 1e-4f);
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        turtle->transform()->SetPositionAndRotation({0.0f, -1.0f, 0.0f}, engine::Quat::identity);
        turtle->rigidBody->SetVelocity({40.0f * side, 6.0f, 0.0f});
        turtle->rigidBody->SetAngularVelocity({0, 0, 0});
        // Viewport x runs from 0 at the left edge to 1 at the right, so 0.5 is the middle. A left
        // throw keeps the smallest value and a right throw the largest: 0.4, 0.1, 0.2 on the way
        // left gives 0.1. Keeping the extreme catches a turtle that leaves the screen and comes
        // back, which its last position would miss.
        float furthest = 0.5f;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            const float x = camera->WorldToViewportPoint(turtle->transform()->position()).x;
            furthest = side < 0.0f ? std::min(furthest, x) : std::max(furthest, x);
        }
        EXPECT_GT(furthest, 0.0f) << "thrown left, its middle stays on the screen";
        EXPECT_LT(furthest, 1.0f) << "thrown right, its middle stays on the screen";
    }
}

// The same turned pose is tried twice, first gripped in the air and then loose near the ground, so
// being turned over is shown not to be enough for the win.
TEST_F(HealTurtleScene, TurnedOverButHeldInTheAirItDoesNotFinishLaidOnTheGroundItDoes) {
    auto front = Front();
    ASSERT_TRUE(front);
    turtle->transform()->SetPositionAndRotation({0.0f, -0.2f, 0.0f}, engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    turtle->rigidBody->SetVelocity({0, 0, 0});
    turtle->rigidBody->SetAngularVelocity({0, 0, 0});
    Frames(1);
    const engine::Vector3 grip = At(front->grabPos);
    Finger(engine::TouchPhase::Began, grip, 1);
    Frames(1);
    ASSERT_TRUE(front->grabbed);
    // Two seconds of holding, with the touch sent again each frame, give a wrongly early finish
    // time to show.
    for (int i = 0; i < 120; ++i) {
        Finger(engine::TouchPhase::Stationary, grip, 1);
        Frames(1);
    }
    EXPECT_FALSE(turtle->isBusy) << "held in the air";
    // The happy face depends on the turn alone and comes without the win, so `isHappy` must not be
    // read as finished.
    EXPECT_TRUE(turtle->isHappy) << "more than half turned";
    // The grip is given up before the turtle is laid down, so the win that follows comes with no
    // finger on it.
    Finger(engine::TouchPhase::Ended, grip, 1);
    Frames(1);

    // Laid turned over just above the ground, it comes to rest and wins.
    turtle->transform()->SetPositionAndRotation({-0.6f, -1.4f, 0.0f}, engine::Quat::Euler(0.0f, 0.0f, 180.0f));
    turtle->rigidBody->SetVelocity({0, 0, 0});
    turtle->rigidBody->SetAngularVelocity({0, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return turtle->isBusy; }, 4.0));
    EXPECT_LT(turtle->transform()->position().y, Heal_Turtle::kWinHeight);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    for (const auto& h : handles) EXPECT_TRUE(h->busy && !h->grabbed) << "every handle let go and is busy";
    // Kinematic from here on, so gravity and contacts no longer disturb the slide and the jump.
    EXPECT_TRUE(turtle->rigidBody->isKinematic());
    // It was laid down at x -0.6, away from the middle, so the slide has a real distance to cover.
    // After these 40 frames, about 0.67 s, the slide must be over while the jump clip is still
    // playing.
    Frames(40);
    EXPECT_NEAR(turtle->transform()->position().x, Heal_Turtle::kFinishX, 1e-3f) << "slid to the middle";
    EXPECT_TRUE(turtle->MyAnim->IsPlaying(Heal_Turtle::kBounche));
    EXPECT_EQ(turtle->MySpriteAnim->currentAnimName, Heal_Turtle::kHappyTurnAround);
    EXPECT_EQ(turtle->audioSource->clip(), turtle->JumpClip);
    ASSERT_TRUE(OnToTheFeeding(4.0));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Turtle"));
    BackToTheRoomAndHome();
}

// Leaves with the finger still down and the spring attached, the moment when a handle and the
// turtle are most closely tied together.
TEST_F(HealTurtleScene, HomeMidTurnLeavesNothingOfTheSceneBehind) {
    auto front = Front();
    Finger(engine::TouchPhase::Began, At(front->grabPos), 1);
    Frames(1);
    ASSERT_TRUE(front->grabbed);
    // The weak references are taken while the objects are still held. Then the fixture's own
    // references go, the `handles` list included, since a single one left would keep its object
    // alive and `Expired` would report false even after a clean exit.
    const engine::WeakRef<Heal_Turtle> weakTurtle = turtle;
    const engine::WeakRef<GrabJoint> weakHandle = front;
    turtle = nullptr;
    front = nullptr;
    handles.clear();
    Home();
    EXPECT_TRUE(weakTurtle.Expired());
    EXPECT_TRUE(weakHandle.Expired());
}

} // namespace
} // namespace Pawlo
