// The pigeon's treatment in the app: its bones dragged into the wing (one dropped short first,
// which glides back and keeps its broken bit), the wing cracking into place and the bandage coming
// up, the bandage rubbed on with one finger, then the stars on to the feeding with the pigeon
// healed. And both bone treatments left by the home button half done: nothing of them stays alive.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"

#include "games/animal_doctor/tools/ScrubObject.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "engine/core/Transform.h"

#include <vector>

namespace Pawlo::testing {
namespace {

TEST_F(BoneSceneHosted, ThePigeonsBonesGoIntoItsWingTheBandageIsRubbedOnAndTheStarsLeadToTheFeeding) {
    IntoTreatment("Duva");
    auto heal = engine::Object::FindObjectOfType<Heal_Duva>();
    ASSERT_TRUE(heal);
    ASSERT_TRUE(heal->WingAnim && heal->WingFinishAnim && heal->crackBones && heal->wingMove);
    ASSERT_TRUE(heal->Bandage);
    EXPECT_FALSE(heal->Bandage->gameObject()->activeSelf()) << "the bandage waits hidden";
    ASSERT_EQ(heal->bonesAmount, 3) << "every piece of the scene counted";
    for (auto& bone : heal->myBones) {
        ASSERT_TRUE(bone->MoveToTransform && bone->brokenBone && bone->CorrectAudioClip);
        EXPECT_TRUE(bone->brokenBone->activeInHierarchy());
    }

    // Dropped short: it glides back to its rest and its broken bit stays.
    auto first = heal->myBones[0];
    const engine::Vector3 rest = first->transform()->position();
    Carry(rest, (rest + first->MoveToTransform->position()) * 0.5f);
    Frames(30);
    EXPECT_NEAR(glm::distance(first->transform()->position(), rest), 0.0f, 1e-3f);
    EXPECT_TRUE(first->brokenBone->activeSelf());
    EXPECT_EQ(heal->bonesAmount, 3);

    for (auto& bone : heal->myBones) {
        Carry(bone->transform()->position(), bone->MoveToTransform->position(), 40);
        ASSERT_TRUE(FramesUntil([&] { return bone->placed(); }, 2.0));
        EXPECT_FALSE(bone->brokenBone->activeSelf()) << "the broken bit goes";
        EXPECT_EQ(bone->transform()->parent(), bone->MoveToTransform);
    }
    EXPECT_EQ(heal->bonesAmount, 0);
    ASSERT_TRUE(FramesUntil([&] { return heal->bandageShown(); }, 4.0));
    auto scrub = heal->Bandage.As<ScrubObject_SpriteAnim>();
    ASSERT_TRUE(scrub);
    ASSERT_TRUE(FramesUntil([&] { return scrub->frames > 0 && !scrub->busy; }, 4.0)) << "flown in and unrolled";

    // One finger rubs back and forth across the wing until the bandage is snug, then lifts.
    const engine::Vector3 wing = scrub->transform()->position();
    const engine::Vector3 a = wing + engine::Vector3{0.4f, 0.0f, 0.0f}, b = wing + engine::Vector3{2.0f, 0.0f, 0.0f};
    engine::Input::InjectTouch(3, engine::TouchPhase::Began, Pixel(a));
    Frames(1);
    int strokes = 0;
    for (; !scrub->wentAllTheWay && strokes < 40; ++strokes)
        for (int i = 1; i <= 10; ++i) {
            const float t = float(i) / 10.0f;
            engine::Input::InjectTouch(3, engine::TouchPhase::Moved,
                                       Pixel(strokes % 2 ? b + (a - b) * t : a + (b - a) * t));
            Frames(1);
        }
    EXPECT_GE(strokes, 2) << "more than one stroke to rub it on";
    EXPECT_FALSE(heal->finishing()) << "nothing ends before the finger lifts";
    engine::Input::InjectTouch(3, engine::TouchPhase::Ended, Pixel(strokes % 2 ? b : a));
    Frames(1);
    EXPECT_TRUE(heal->finishing());
    EXPECT_TRUE(VirtualTouch::inputBusy);
    ASSERT_TRUE(FramesUntil([&] { return heal && heal->WingFinishAnim->isPlaying(); }, 2.0)) << "the wing flaps";

    auto* gui = GUI_Controller::GUIController;
    ASSERT_TRUE(FramesUntil([&] { return gui->switching(); }, 4.0));
    EXPECT_EQ(gui->UseTransitionType, GUI_Controller::TransitionType::Stars);
    RunSwitch();
    EXPECT_TRUE(SettledOn(SceneNames::Feeding));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Duva"));
    BackToTheRoomAndHome();
}

TEST_F(BoneSceneHosted, LeavingEitherBoneTreatmentHalfDoneLeavesNothingOfItAlive) {
    for (const char* animal : {"Duva", "Kanin"}) {
        SCOPED_TRACE(animal);
        IntoTreatment(animal);
        std::vector<engine::Ref<Bone>> pieces = engine::Object::FindObjectsOfType<Bone>();
        ASSERT_GE(pieces.size(), 3u);
        Carry(pieces[0]->transform()->position(), pieces[0]->MoveToTransform->position(), 40);
        ASSERT_TRUE(FramesUntil([&] { return pieces[0]->placed(); }, 2.0));
        engine::WeakRef<engine::Component> controller =
            std::string(animal) == "Duva"
                ? engine::Ref<engine::Component>(engine::Object::FindObjectOfType<Heal_Duva>())
                : engine::Ref<engine::Component>(engine::Object::FindObjectOfType<Heal_Kanin>());
        ASSERT_FALSE(controller.Expired());
        engine::WeakRef<Bone> placed = pieces[0], waiting = pieces[1];
        pieces.clear();
        Home();
        EXPECT_TRUE(controller.Expired()) << "the treatment is freed";
        EXPECT_TRUE(placed.Expired() && waiting.Expired()) << "its pieces too";
        EXPECT_FALSE(VirtualTouch::inputBusy);
    }
}

} // namespace
} // namespace Pawlo::testing
