// The lab's flowers, ball and storm as the app shows them: a first visit lays two flowers and one
// ball; the plant's footstep by a flower sends it flying onto the plant, where it stays on the
// plant (heard as it lifts and lands) and a later lab scene of the visit lays no flower where it
// lay; a second flower landing on the same place pushes the first off; a finger drags the ball and
// throws it; the plant walking into the ball kicks it; the storm flashes and thunders.
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"
#include "games/plant_lab/chart_and_toys/PotatoBall.h"
#include "games/plant_lab/chart_and_toys/Storm.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/plants/ShadowManager.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Gruvio {
namespace {

class FlowersAndBallHosted : public PlantHostedFixture {
protected:
    static engine::Ref<ToyManager> Toys() {
        auto go = engine::GameObject::Find("ToyManager");
        return go ? go->GetComponent<ToyManager>() : nullptr;
    }
    // The mushrooms out of the foot's way, so a footstep meets only flowers.
    static void ClearMushrooms(const engine::Ref<ToyManager>& toys, engine::Vector3 away) {
        for (const auto& m : toys->mushrooms()) m->transform()->SetPosition(away);
    }
};

TEST_F(FlowersAndBallHosted, AFlowerFliesOntoThePlantStaysThereHeardAndALaterLabLaysNoneWhereItLay) {
    engine::AudioTrace::Start();
    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant);
    ASSERT_EQ(toys->flowers().size(), 2u);
    ASSERT_EQ(toys->availableFlowers().size(), 2u);
    ASSERT_EQ(ToyManager::flowerPositions.size(), 2u);
    EXPECT_EQ(toys->flowerPoolSize(), 3u) << "three made up front";
    // Two successive flowers show successive looks of the shared order.
    const int n = static_cast<int>(toys->flowers()[0]->branchMeshes.size());
    ASSERT_GE(n, 2);
    EXPECT_EQ(toys->flowers()[1]->meshIndex(), (toys->flowers()[0]->meshIndex() + 1) % n);
    for (const auto& f : toys->flowers()) {
        EXPECT_TRUE(f->Available());
        EXPECT_NEAR(f->transform()->position().y, 0.0f, 1e-4f) << "on the floor";
        ASSERT_TRUE(f->renderer());
        EXPECT_EQ(f->meshType(), AttachmentPointType::Branch);
    }
    ASSERT_TRUE(toys->ball()) << "one ball";
    EXPECT_TRUE(toys->ball()->GetComponent<PotatoBall>());

    Frames(5);
    const auto at = plant->transform()->position();
    ClearMushrooms(toys, at + engine::Vector3(0.0f, 0.0f, 3.0f));
    auto flower = toys->availableFlowers()[0];
    auto other = toys->availableFlowers()[1];
    other->transform()->SetPosition(at + engine::Vector3(4.0f, 0.0f, 0.0f));
    flower->transform()->SetPosition(at + engine::Vector3(0.5f, 0.0f, 0.0f));
    flower->Setup();
    // A footstep beyond its reach (1.4 in this room) does nothing.
    toys->OnCharacterFootstep(at + engine::Vector3(-1.0f, 0.0f, 0.0f), plant);
    EXPECT_EQ(flower->state(), AttachingFlower::State::Idle);
    toys->OnCharacterFootstep(at, plant);
    EXPECT_EQ(flower->state(), AttachingFlower::State::Attaching);
    EXPECT_EQ(toys->availableFlowers().size(), 1u);
    EXPECT_EQ(ToyManager::flowerPositions.size(), 1u);
    ASSERT_TRUE(flower->targetTransform()) << "the lily has a place for it";
    // It rises first, then lands on the place within the 1.4 s flight (a frame's step allowed).
    Frames(10);
    EXPECT_GT(flower->transform()->position().y, 0.1f);
    ASSERT_TRUE(FramesUntil([&] { return flower->state() == AttachingFlower::State::Attached; }, 1.6));
    EXPECT_EQ(flower->transform()->parent(), flower->targetTransform());
    EXPECT_TRUE(flower->transform()->IsChildOf(plant->transform().get())) << "it rides on the plant";
    EXPECT_EQ(flower->meshType(), flower->targetType());
    Frames(40);
    // The squash is over: its world size is its own, whatever the plant's scale.
    const auto scale = flower->transform()->lossyScale();
    EXPECT_NEAR(scale.x, 1.0f, 0.02f);
    EXPECT_NEAR(scale.y, 1.0f, 0.02f);
    EXPECT_TRUE(pipkin_test::Heard("labToyFlowerPicked")) << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("labToyFlowerAttached")) << pipkin_test::HeardClips();

    // A later lab scene of the visit: the other flower where it lay and a new one, none at the
    // picked flower's place.
    const auto kept = ToyManager::flowerPositions;
    LabController::Current()->TransitionTo(LabScenes::kLab);
    const engine::WeakRef<ToyManager> earlier = toys;
    toys = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return InLab() && Toys() && Toys() != earlier.Lock() && Toys()->flowers().size() == 2; }, 60.0));
    ASSERT_EQ(ToyManager::flowerPositions.size(), 2u);
    EXPECT_EQ(ToyManager::flowerPositions[0], kept[0]);
    EXPECT_EQ(Toys()->availableFlowers()[0]->transform()->position(), kept[0]);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_TRUE(ToyManager::flowerPositions.empty()) << "the places are the visit's";
    EXPECT_EQ(AttachingFlower::_meshIterator, -1) << "the shared order is the visit's";
}

TEST_F(FlowersAndBallHosted, ASecondFlowerOnTheSamePlacePushesTheFirstOffAndAFlowerWithoutAPlaceDrops) {
    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant);
    Frames(5);
    const auto at = plant->transform()->position();
    ClearMushrooms(toys, at + engine::Vector3(0.0f, 0.0f, 3.0f));
    auto first = toys->availableFlowers()[0];
    auto second = toys->availableFlowers()[1];
    first->TryAttachToPlant(plant);
    ASSERT_TRUE(FramesUntil([&] { return first->state() == AttachingFlower::State::Attached; }, 1.6));
    second->TryAttachToPlant(plant);
    if (second->targetTransform() == first->targetTransform()) {
        EXPECT_TRUE(first->isDettaching());
        ASSERT_TRUE(FramesUntil([&] { return second->state() == AttachingFlower::State::Attached; }, 1.6));
        EXPECT_FALSE(first->gameObject()->activeSelf()) << "pushed off and freed";
        EXPECT_EQ(first->state(), AttachingFlower::State::Idle);
    }
    // A flower sent to nothing (no plant) drops 2, shrinks to nothing and is freed.
    auto lone = toys->AddFlowerAtPosition(at + engine::Vector3(3.0f, 0.0f, 0.5f), false);
    ASSERT_TRUE(lone);
    lone->TryAttachToPlant(nullptr);
    Frames(2);
    ASSERT_TRUE(FramesUntil([&] { return lone->attachmentLerp() >= 0.75f; }, 1.5));
    const float top = lone->restPosition().y + 1.6f;
    EXPECT_LT(lone->transform()->position().y, top - 0.2f) << "dropping";
    EXPECT_LT(lone->transform()->localScale().x, 1.0f) << "shrinking";
    ASSERT_TRUE(FramesUntil([&] { return !lone->gameObject()->activeSelf(); }, 1.0));
    for (const auto& f : toys->flowers()) EXPECT_NE(f, lone) << "forgotten by the manager";
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowersAndBallHosted, AFingerDragsTheBallAndThrowsItThePlantKicksItAndItIsHeardWithItsShadow) {
    engine::AudioTrace::Start();
    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant && toys->ball());
    auto ball = toys->ball()->GetComponent<PotatoBall>();
    ASSERT_TRUE(ball && ball->body());
    Frames(60);
    // It lies on the floor, its shadow under it.
    EXPECT_NEAR(ball->transform()->position().y, ball->radius, 0.08f);
    ASSERT_TRUE(ball->shadow() && ball->shadow()->shadow);
    EXPECT_TRUE(ball->shadow()->shadow->activeSelf());

    // A finger takes it and lifts it; it follows without going under the floor, then is let go.
    // (the plant is set aside first: standing in front of the ball it would take the finger)
    const auto start = ball->transform()->position();
    plant->transform()->SetPosition(start + engine::Vector3(-2.5f, -start.y, 0.0f));
    Frames(2);
    const auto grip = OnScreen(start);
    const auto up = OnScreen(start + engine::Vector3(0.6f, 1.5f, 0.0f));
    Press(grip);
    ASSERT_TRUE(ball->dragged());
    EXPECT_FALSE(ball->body()->useGravity());
    for (int i = 1; i <= 30; ++i) Move(grip + (up - grip) * (float(i) / 30.0f));
    Frames(20);
    for (int i = 0; i < 20; ++i) Move(up);
    EXPECT_GT(ball->transform()->position().y, start.y + 0.8f) << "lifted with the finger";
    EXPECT_NEAR(ball->transform()->position().z, ball->dragDepth(), 0.05f) << "on its own depth";
    Release(up);
    Frames(3);
    EXPECT_FALSE(ball->dragged());
    EXPECT_TRUE(ball->body()->useGravity());
    ASSERT_TRUE(FramesUntil([&] { return ball->transform()->position().y < ball->radius + 0.1f; }, 4.0))
        << "it falls back to the floor";
    Frames(30);

    // The plant walking into it kicks it away from itself.
    const auto before = ball->transform()->position();
    plant->transform()->SetPosition(before + engine::Vector3(-0.4f, -before.y, 0.0f));
    ball->Collided(plant->gameObject(), engine::Vector3(3.0f, 0.0f, 0.0f), before);
    EXPECT_EQ(ball->volley(), 1);
    Frames(5);
    EXPECT_GT(ball->transform()->position().x, before.x) << "kicked away from the plant";
    EXPECT_TRUE(pipkin_test::Heard("labToyCollision")) << pipkin_test::HeardClips();
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowersAndBallHosted, TheBallLiesWhereThePlantDoesNotStandBeforeIt) {
    // Lab after lab of one visit, each laying its ball afresh: it shows in the view round the plant
    // on its spot, and the line from the camera to the ball's middle does not pass the plant, so a
    // finger on the ball takes the ball.
    Enter();
    for (int lab = 0; lab < 4; ++lab) {
        SCOPED_TRACE(lab);
        if (lab > 0) {
            LabController::Current()->TransitionTo(LabScenes::kLab);
            ASSERT_TRUE(FramesUntil([] { return !InLab(); }, 10.0));
            ASSERT_TRUE(FramesUntil([] { return InLab() && Toys() && Toys()->ball(); }, 60.0));
            Frames(30);
        }
        auto toys = Toys();
        ASSERT_TRUE(toys && toys->ball() && CurrentPlant());
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        const engine::Vector3 ball = toys->ball()->transform()->position();
        const auto v = engine::Camera::main()->WorldToViewportPoint(ball);
        EXPECT_TRUE(v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f)
            << "in view, at " << ball.x << ", " << ball.z;
        const engine::Ray toBall(eye, glm::normalize(ball - eye));
        const float reach = glm::distance(eye, ball) - 0.3f;
        for (const auto& c : CurrentPlant()->gameObject()->GetComponentsInChildren<engine::Collider>()) {
            engine::RaycastHit hit;
            EXPECT_FALSE(c->Raycast(toBall, hit, reach)) << c->gameObject()->name() << " before the ball at " << ball.x
                                                         << ", " << ball.z << " seen from " << eye.x << ", " << eye.z;
        }
    }
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowersAndBallHosted, TheStormFlashesItsPaneAndThunders) {
    engine::AudioTrace::Start();
    Enter();
    auto go = engine::GameObject::Find("Storm");
    ASSERT_TRUE(go);
    auto storm = go->GetComponent<Storm>();
    ASSERT_TRUE(storm);
    EXPECT_EQ(Storm::Instance(), storm);
    auto renderer = go->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer);
    Frames(2);
    EXPECT_FALSE(renderer->enabled()) << "dark between flashes";
    EXPECT_GE(storm->nextThunderTimer(), 0.0f);
    EXPECT_LE(storm->nextThunderTimer(), 30.0f);
    storm->StartLighting();
    EXPECT_TRUE(storm->IsAnimating());
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(storm->durationFactor(), 1.5f - 0.5f * storm->thunderStrength(), 1e-5f);
    ASSERT_TRUE(FramesUntil([&] { return !storm->IsAnimating(); }, 3.0));
    EXPECT_FALSE(renderer->enabled());
    Frames(10);
    EXPECT_TRUE(pipkin_test::Heard("labThunder")) << pipkin_test::HeardClips();
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
