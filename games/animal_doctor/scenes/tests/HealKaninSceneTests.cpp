// The rabbit's treatment in the app: found by its name, sniffing and blinking while it waits; each
// patch dragged onto a sore spot covers it and makes the rabbit hop and beam; after the last one
// the rabbit is very happy, the flying saucer crosses and the stars lead on to the feeding with
// the rabbit healed.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"

#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"

namespace Pawlo::testing {
namespace {

TEST_F(BoneSceneHosted, TheRabbitsSoreSpotsGetPatchesASaucerPassesAndTheStarsLeadToTheFeeding) {
    IntoTreatment("Kanin");
    auto heal = engine::Object::FindObjectOfType<Heal_Kanin>();
    ASSERT_TRUE(heal);
    ASSERT_TRUE(heal->animal) << "the rabbit found by its name";
    ASSERT_TRUE(heal->LeftEyeAnim && heal->RightEyeAnim && heal->MouthAnim && heal->UfoAnim);
    ASSERT_TRUE(heal->UfoSound && heal->HappySound);
    auto body = heal->animal->GetComponent<engine::Animation>();
    ASSERT_TRUE(body && body->GetClip("kaninMinigameInteract") && body->GetClip("kaninMinigameIdle"));
    for (auto* face : {heal->LeftEyeAnim.get(), heal->RightEyeAnim.get(), heal->MouthAnim.get()})
        for (const char* range : {"Sniff", "Blink", "Happy", "HappyToIdle", "VeryHappy"})
            EXPECT_TRUE(face->FindAnimation(range)) << range;
    EXPECT_TRUE(heal->UfoAnim->FindAnimation("Ufo"));
    ASSERT_EQ(heal->patchesAmount, 4);

    // While it waits it sniffs or blinks now and then (every 0.25 to 4 s).
    ASSERT_TRUE(FramesUntil(
        [&] { return heal->LeftEyeAnim->currentAnimName == "Sniff" || heal->LeftEyeAnim->currentAnimName == "Blink"; },
        5.0));

    const auto patches = heal->MyPatches;
    for (size_t i = 0; i < patches.size(); ++i) {
        SCOPED_TRACE(i);
        auto patch = patches[i];
        ASSERT_TRUE(patch->brokenBone && patch->brokenBone->activeSelf()) << "a sore spot to cover";
        Carry(patch->transform()->position(), patch->MoveToTransform->position(), 40);
        ASSERT_TRUE(FramesUntil([&] { return patch->placed(); }, 2.0));
        EXPECT_FALSE(patch->brokenBone->activeSelf());
        if (i + 1 < patches.size()) {
            EXPECT_TRUE(body->IsPlaying("kaninMinigameInteract")) << "a hop";
            ASSERT_TRUE(FramesUntil([&] { return heal->LeftEyeAnim->currentAnimName == "Happy"; }, 2.0));
            EXPECT_FALSE(VirtualTouch::inputBusy);
        }
    }
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the last patch ends the touches";
    ASSERT_TRUE(FramesUntil([&] { return heal->LeftEyeAnim->currentAnimName == "VeryHappy"; }, 2.0));
    ASSERT_TRUE(FramesUntil([&] { return heal->UfoAnim->currentAnimName == "Ufo"; }, 3.0)) << "the saucer";
    auto* gui = GUI_Controller::GUIController;
    ASSERT_TRUE(FramesUntil([&] { return gui->switching(); }, 5.0));
    EXPECT_EQ(gui->UseTransitionType, GUI_Controller::TransitionType::Stars);
    RunSwitch();
    EXPECT_TRUE(SettledOn(SceneNames::Feeding));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Kanin"));
    BackToTheRoomAndHome();
}

} // namespace
} // namespace Pawlo::testing
