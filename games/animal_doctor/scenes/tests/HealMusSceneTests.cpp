// The mouse's bubble bath built from the real content and played by a scripted finger: the
// bubbles drifting on the 2-D physics with their soft meshes and wobbles, a tap beside the mouse
// that misses, every bubble tapped where it has drifted to, the mouse eating, and on through the
// feeding; and home in the middle leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Mus.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Pawlo {
namespace {

// Adds nothing to the hosting fixture but a suite name; unlike a fixture with its own SetUp, each
// test here has to call IntoTreatment first.
class HealMusScene : public testing::HealSceneHosting {};

TEST_F(HealMusScene, EveryBubbleTappedWhereItDriftedThenTheMouseEatsAndGoesOnToTheFeeding) {
    IntoTreatment("Mus");
    auto controller = engine::Object::FindObjectOfType<Heal_Mus>();
    // A failed ASSERT inside IntoTreatment returns only from that helper, so this check is what
    // stops the test before a null controller is used.
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->missPS && controller->ostAnim && controller->MyAudio);
    ASSERT_TRUE(controller->ostAnim->clip());
    EXPECT_GT(controller->ostAnim->clip()->length(), 0.5f);
    EXPECT_TRUE(controller->MissBubbleClip && controller->OstClip && controller->EatCrisp);
    EXPECT_EQ(controller->HitBubbleClips.size(), 3u);
    auto mouse = VumoNavigation::SceneObjectUtil::Find(Bubble::kMouseName);
    ASSERT_TRUE(mouse) << "the bubbles find the mouse by its name";
    auto reactions = mouse->GetComponent<engine::Animation>();
    ASSERT_TRUE(reactions);
    EXPECT_TRUE(reactions->GetClip(Bubble::kMouseInteract) && reactions->GetClip(Bubble::kMouseIdle));

    // A copy of the list, so the loops below keep their own indices whatever the controller does
    // with its list during the bursts.
    std::vector<engine::Ref<Bubble>> bubbles = controller->bubbles;
    ASSERT_EQ(bubbles.size(), 6u);
    EXPECT_EQ(controller->bubblesAmount, 6);
    std::vector<engine::Vector3> starts;
    for (const auto& bubble : bubbles) {
        SCOPED_TRACE(bubble->gameObject()->name());
        EXPECT_TRUE(bubble->gameObject()->CompareTag(Bubble::kTag));
        ASSERT_TRUE(bubble->myRB2D && bubble->mySMR && bubble->burstPS);
        ASSERT_TRUE(bubble->mySMR->sharedMesh()) << "the soft mesh is the model's";
        EXPECT_GT(bubble->mySMR->sharedMesh()->vertices().size(), 100u);
        auto wobble = bubble->mySMR->GetComponent<engine::Animation>();
        ASSERT_TRUE(wobble);
        // The clip's name is the mesh object's name plus the suffix, so renaming that object in
        // the content without its clip fails here.
        EXPECT_TRUE(wobble->GetClip(bubble->mySMR->gameObject()->name() + Bubble::kBounceSuffix));
        starts.push_back(bubble->transform()->position());
    }
    Frames(60);
    EXPECT_GT(glm::distance(bubbles[0]->transform()->position(), starts[0]), 0.01f) << "the bubbles drift";

    // A tap beside the mouse, far from every bubble, misses.
    const engine::Vector3 beside = controller->transform()->position() + engine::Vector3(-1.6f, -1.2f, 0.0f);
    // Measured after the drifting, right before the tap, because the starting places no longer
    // tell where the bubbles are.
    for (const auto& bubble : bubbles)
        ASSERT_GT(glm::distance(bubble->transform()->position(), beside), 1.2f) << "the miss's place is clear";
    Tap(beside);
    EXPECT_EQ(controller->MyAudio->clip(), controller->MissBubbleClip);
    EXPECT_TRUE(controller->missPS->isPlaying());
    EXPECT_EQ(controller->bubblesAmount, 6);

    // Each position is read just before its tap, since the remaining bubbles drift on during the
    // frames the earlier taps take.
    for (size_t i = 0; i < bubbles.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(bubbles[i]);
        Tap(bubbles[i]->transform()->position());
        // The entry stays in the copied list, but its Ref tests false once the bubble is
        // destroyed.
        EXPECT_FALSE(bubbles[i]) << "burst";
        // With six bubbles the count goes from 5 after the first tap (6 - 0 - 1) to 0 after the
        // last (6 - 5 - 1).
        EXPECT_EQ(controller->bubblesAmount, static_cast<int>(bubbles.size() - i - 1));
        // The last burst is left out because it starts the finish, checked after the loop.
        if (i + 1 < bubbles.size()) {
            EXPECT_TRUE(reactions->IsPlaying(Bubble::kMouseInteract));
        }
    }
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the finish takes no more taps";
    ASSERT_TRUE(FramesUntil([&] { return controller->ostAnim->isPlaying(); }, 2.0)) << "the mouse eats";
    OnThroughTheFeeding("Mus");
    Home();
}

TEST_F(HealMusScene, HomeMidBathLeavesNothingOfTheSceneBehind) {
    IntoTreatment("Mus");
    auto controller = engine::Object::FindObjectOfType<Heal_Mus>();
    ASSERT_TRUE(controller && !controller->bubbles.empty());
    const engine::WeakRef<Heal_Mus> weakController = controller;
    // The last bubble, because the first is burst by the tap below and would expire without Home.
    const engine::WeakRef<Bubble> bubble = controller->bubbles.back();
    Tap(controller->bubbles.front()->transform()->position());
    // The list keeps its length after a burst; only the count drops.
    EXPECT_EQ(controller->bubblesAmount, static_cast<int>(controller->bubbles.size()) - 1);
    // The test's own Ref is dropped first, so that Expired tells only whether something else still
    // holds the controller.
    controller = nullptr;
    Home();
    EXPECT_TRUE(weakController.Expired());
    EXPECT_TRUE(bubble.Expired());
}

} // namespace
} // namespace Pawlo
