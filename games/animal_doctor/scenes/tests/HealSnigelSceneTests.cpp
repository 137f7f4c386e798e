// The snail's garden built from the real content and played by a scripted finger: each worm carried
// on its spring to its hole, where it drops in (held or not), the snail reacts, and a second later
// the worm crawls off to the left; the feeding comes 3.5 s after the last worm; a worm let go near
// its hole slides in by itself; and home in the middle leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Snigel.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Pawlo {
namespace {

class HealSnigelScene : public testing::HealSceneHosting {
protected:
    static int Springs() {
        int n = 0;
        for (auto& j : engine::Object::FindObjectsOfType<engine::SpringJoint2D>())
            if (j->gameObject()->name() == Snailworm::kSpringName) ++n;
        return n;
    }
};

TEST_F(HealSnigelScene, EveryWormCarriedHomeDropsCrawlsAwayAndTheFeedingFollows3Point5SecondsAfterTheLast) {
    IntoTreatment("Snigel");
    auto controller = engine::Object::FindObjectOfType<Heal_Snigel>();
    ASSERT_TRUE(controller);
    std::vector<engine::Ref<Snailworm>> worms = controller->worms;
    ASSERT_EQ(worms.size(), 4u);
    EXPECT_EQ(controller->snailworms, 4);
    auto snail = VumoNavigation::SceneObjectUtil::Find(Snailworm::kSnailName);
    ASSERT_TRUE(snail) << "the worms find the snail by its name";
    auto reactions = snail->GetComponent<engine::Animation>();
    ASSERT_TRUE(reactions);
    EXPECT_TRUE(reactions->GetClip(Snailworm::kSnailInteract) && reactions->GetClip(Snailworm::kSnailIdle));
    for (const auto& worm : worms) {
        SCOPED_TRACE(worm->gameObject()->name());
        ASSERT_TRUE(worm->MyAnim && worm->myRB2D && worm->MyAudio && worm->CanGoHome());
        EXPECT_EQ(worm->animal, snail);
        for (const char* name : {"Blink", "Idle0", "Idle1", "Turn", "TurnBlink", "Fall", "Crawl"})
            EXPECT_TRUE(worm->MyAnim->FindAnimation(name)) << name;
        EXPECT_FLOAT_EQ(worm->myRB2D->drag(), worm->freeDrag);
        EXPECT_EQ(worm->PickAudioClips.size(), 2u);
        EXPECT_EQ(worm->CorrectAudioClips.size(), 2u);
        EXPECT_FALSE(worm->hasTurned);
    }
    EXPECT_EQ(Springs(), 0) << "a spring is made on a worm's first grab";

    // Worm 0 is carried part way and let go: it turned, is free again, and its spring stays.
    Drag(At(worms[0]->transform()), At(worms[0]->transform()) + engine::Vector3{-0.8f, -0.8f, 0}, 10);
    EXPECT_TRUE(worms[0]->hasTurned);
    EXPECT_FALSE(worms[0]->isPicked);
    EXPECT_FLOAT_EQ(worms[0]->myRB2D->drag(), worms[0]->freeDrag);
    EXPECT_EQ(Springs(), 1);
    Frames(30);

    // Each worm carried to its hole: it drops in while still held (no release needed), is counted,
    // and the snail reacts.
    float lastHome = 0.0f;
    for (size_t i = 0; i < worms.size(); ++i) {
        SCOPED_TRACE(i);
        auto& worm = worms[i];
        const engine::Vector3 goal = At(worm->MoveToTransform);
        Finger(engine::TouchPhase::Began, At(worm->transform()), 1);
        Frames(1);
        EXPECT_TRUE(worm->isPicked);
        const engine::Vector3 from = At(worm->transform());
        for (int k = 1; k <= 40 && !worm->busy; ++k) {
            Finger(engine::TouchPhase::Moved, from + (goal - from) * std::min(1.0f, k / 30.0f), 1);
            Frames(1);
        }
        ASSERT_TRUE(FramesUntil([&] { return worm->busy; }, 3.0)) << "within reach of its goal it drops";
        EXPECT_FALSE(worm->isPicked) << "the drop takes it from the finger";
        EXPECT_TRUE(worm->myRB2D->isKinematic());
        Finger(engine::TouchPhase::Ended, goal, 1);
        Frames(1);
        ASSERT_TRUE(FramesUntil([&] { return controller->snailworms == static_cast<int>(worms.size() - i - 1); }, 3.0));
        lastHome = engine::Time::time();
        EXPECT_LT(glm::distance(At(worm->transform()), At(worm->FinishTransform)), 0.02f) << "in its end place";
        EXPECT_TRUE(reactions->IsPlaying(Snailworm::kSnailInteract) || reactions->IsPlaying(Snailworm::kSnailIdle));
        EXPECT_EQ(Springs(), static_cast<int>(i == 0 ? 1 : i + 1)) << "one spring per worm, reused";
    }
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the finish takes no more touches";

    // A second after its drop the worm crawls left at 1.25 units a second.
    ASSERT_TRUE(FramesUntil([&] { return worms.back()->crawling(); }, 2.0));
    const float x0 = worms.back()->transform()->position().x;
    Frames(30);
    EXPECT_NEAR(worms.back()->transform()->position().x, x0 - Snailworm::kCrawlSpeed * 0.5f, 0.03f);

    ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 5.0));
    EXPECT_NEAR(engine::Time::time() - lastHome, worms.back()->correctDelay + Heal_Snigel::kFinishWait, 0.05f);
    OnThroughTheFeeding("Snigel");
    Home();
}

TEST_F(HealSnigelScene, AWormLetGoWithinReachOfItsHoleSlidesInByItselfAndHomeLeavesNothingBehind) {
    IntoTreatment("Snigel");
    auto controller = engine::Object::FindObjectOfType<Heal_Snigel>();
    ASSERT_TRUE(controller && controller->worms.size() == 4u);
    auto worm = controller->worms[1];
    // Carried to just outside its reach and pushed on: it drifts into reach and drops in.
    const engine::Vector3 goal = At(worm->MoveToTransform);
    worm->transform()->SetPosition(goal + engine::Vector3{0.0f, worm->sizeToPick + 0.3f, 0.0f});
    worm->myRB2D->SetVelocity({0.0f, -3.0f});
    ASSERT_TRUE(FramesUntil([&] { return worm->busy; }, 3.0));
    ASSERT_TRUE(FramesUntil([&] { return controller->snailworms == 3; }, 3.0));
    EXPECT_FALSE(VirtualTouch::inputBusy);
    const engine::WeakRef<Heal_Snigel> weakController = controller;
    const engine::WeakRef<Snailworm> weakWorm = worm;
    controller = nullptr;
    worm = nullptr;
    Home();
    EXPECT_TRUE(weakController.Expired());
    EXPECT_TRUE(weakWorm.Expired());
}

} // namespace
} // namespace Pawlo
