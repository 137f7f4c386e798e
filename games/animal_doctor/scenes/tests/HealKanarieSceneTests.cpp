// The canary's treatment scene built from the real content and played in the hosted app by a
// scripted finger: the ice bag laid on the bump (the bird comes round, the bump goes down with the
// bag on it), the band-aid rubbed on with strokes across the screen (half on, the bird looks up),
// and the stars on to the feeding with the bird healed; and a visit left by the home button half
// way, which leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/ScrubObject.h"
#include "games/animal_doctor/treatments/Heal_Kanarie.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealKanarieScene : public testing::HealSceneHosting {};

TEST_F(HealKanarieScene, EveryPieceIsThereAndThePlayedTreatmentEndsInTheFeedingWithTheBirdHealed) {
    IntoTreatment("Kanarie");
    auto bird = engine::Object::FindObjectOfType<Heal_Kanarie>();
    ASSERT_TRUE(bird);
    ASSERT_TRUE(bird->IceBag && bird->BandAid && bird->EyesAnim && bird->MouthAnim && bird->DizzyEyes);
    ASSERT_TRUE(bird->BodySwayAnim && bird->BulaAnim && bird->PrickAnim);
    for (const char* range : {"Icebag", "Blink", "LookUp", "BlinkLookUp", "Finish"})
        EXPECT_TRUE(bird->EyesAnim->FindAnimation(range)) << range;
    for (const char* range : {"Dizzy", "Icebag", "LookUp", "Finish"})
        EXPECT_TRUE(bird->MouthAnim->FindAnimation(range)) << range;
    EXPECT_FALSE(bird->EyesAnim->gameObject()->activeSelf());
    EXPECT_TRUE(bird->DizzyEyes->activeSelf());
    EXPECT_FALSE(bird->BandAid->gameObject()->activeSelf());
    EXPECT_EQ(bird->MouthAnim->currentAnimName, "Dizzy");
    EXPECT_TRUE(bird->BodySwayAnim->IsPlaying("Sway")) << "it sways, dazed";
    EXPECT_TRUE(bird->BodySwayAnim->GetClip(Heal_Kanarie::kBodyStill));
    EXPECT_TRUE(bird->BulaAnim->clip() && bird->PrickAnim->clip());
    ASSERT_TRUE(bird->MyAudio && bird->MyAudio->clip()) << "the bird's voice";
    auto aid = bird->BandAid;
    ASSERT_TRUE(aid->InObject && aid->InTransform && aid->ScrubSource);
    auto figure = aid->GetComponentInChildren<SpriteAnimsHelper>(true);
    ASSERT_TRUE(figure && figure->FindAnimation("Start") && figure->FindAnimation("Full"));

    // The ice bag, from its resting place onto the bump.
    auto bag = bird->IceBag;
    ASSERT_TRUE(FramesUntil([&] { return glm::length(At(bag->transform()) - At(bag->InTransform)) < 1e-3f; }, 8.0));
    Drag(At(bag->transform()), At(bag->MoveToTransform), 16, 10);
    ASSERT_TRUE(FramesUntil([&] { return !bird->DizzyEyes->activeSelf(); }, 3.0)) << "the bird comes round";
    EXPECT_TRUE(bird->EyesAnim->gameObject()->activeSelf());
    EXPECT_EQ(bag->transform()->parent(), bag->MoveToTransform) << "the bag rides on the bump";
    ASSERT_TRUE(FramesUntil([&] { return bird->BulaAnim->isPlaying(); }, 3.0)) << "the bump goes down";

    // The band-aid arrives once the bag has gone, and is rubbed on anywhere.
    ASSERT_TRUE(FramesUntil([&] { return aid->gameObject()->activeSelf() && !aid->busy && aid->frames > 0; }, 10.0));
    EXPECT_FALSE(bag) << "the bag has gone";
    bool lookedUp = false;
    for (int stroke = 0; stroke < 40 && !VirtualTouch::inputBusy; ++stroke) {
        const float from = stroke % 2 ? 2.2f : -2.2f;
        Drag({from, -1.0f, 0.0f}, {-from, -0.8f, 0.0f}, 12);
        lookedUp = lookedUp || bird->EyesAnim->currentAnimName == "LookUp";
    }
    ASSERT_TRUE(VirtualTouch::inputBusy) << "the band-aid is on: no touch any more";
    EXPECT_TRUE(lookedUp) << "half on, the bird looks up";
    ASSERT_TRUE(FramesUntil([&] { return bird->EyesAnim->currentAnimName == "Finish"; }, 3.0));
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Kanarie"));
    ASSERT_TRUE(OnToTheFeeding(5.0));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Kanarie"));
}

TEST_F(HealKanarieScene, HomeHalfWayLeavesNothingOfTheSceneBehind) {
    IntoTreatment("Kanarie");
    auto bird = engine::Object::FindObjectOfType<Heal_Kanarie>();
    ASSERT_TRUE(bird);
    const engine::WeakRef<Heal_Kanarie> controller(bird);
    const engine::WeakRef<DragDropObject> bag(bird->IceBag);
    const engine::WeakRef<ScrubObject_SpriteAnim> aid(bird->BandAid);
    const engine::WeakRef<engine::Animation> sway(bird->BodySwayAnim);
    auto bagObject = bird->IceBag;
    ASSERT_TRUE(
        FramesUntil([&] { return glm::length(At(bagObject->transform()) - At(bagObject->InTransform)) < 1e-3f; }, 8.0));
    Touch(TouchPhase::Began, At(bagObject->transform()));
    Touch(TouchPhase::Moved, At(bagObject->transform()) + Vector3{-0.5f, 1.0f, 0.0f});
    bird = nullptr;
    bagObject = nullptr;
    Home();
    EXPECT_TRUE(controller.Expired());
    EXPECT_TRUE(bag.Expired()) << "the bag held by the finger";
    EXPECT_TRUE(aid.Expired()) << "the band-aid that never came";
    EXPECT_TRUE(sway.Expired());
}

} // namespace
} // namespace Pawlo
