// The guinea pig's tooth brushing built from the real content and played by a scripted finger:
// the toothpaste pressed and the brush handed over from the tray, every bit of junk rubbed away,
// the brush let go and the sparkles on to the feeding; the face, the eyes and the brushing sound
// against where the paste end and the finger are; the wear of the junk (a pop puts the others back
// to full, one stroke pops at most one); a button without its paste still hands the brush over;
// and home in the middle leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Marsvin.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealMarsvinScene : public testing::HealSceneHosting {
protected:
    Ref<Heal_Marsvin> controller;
    Ref<ToothPasteButton> button;
    Ref<Toothbrush> brush;

    void SetUp() override {
        HealSceneHosting::SetUp();
        IntoTreatment("Marsvin");
        controller = engine::Object::FindObjectOfType<Heal_Marsvin>();
        button = engine::Object::FindObjectOfType<ToothPasteButton>();
        brush = engine::Object::FindObjectOfType<Toothbrush>(true);
        ASSERT_TRUE(controller && button && brush);
        Frames(20);
    }
    void TearDown() override {
        controller = nullptr;
        button = nullptr;
        brush = nullptr;
        HealSceneHosting::TearDown();
    }
    // A finger at a window pixel.
    void AtPixel(TouchPhase phase, engine::Vector2 at, int finger = 2) {
        engine::Input::InjectTouch(finger, phase, at);
        Frames(1);
    }
    // The tray pressed and let go; frames until the real brush has come.
    void TakeTheBrush() {
        ASSERT_TRUE(button);
        const engine::Vector2 at{button->onScreenPos.x, button->onScreenPos.y};
        AtPixel(TouchPhase::Began, at);
        AtPixel(TouchPhase::Ended, at);
        ASSERT_TRUE(FramesUntil([&] { return brush->gameObject()->activeInHierarchy(); }, 4.0)) << "the brush comes";
        Frames(2);
    }
    // Finger 1 down on the brush and held until it has straightened; the bristles' offset from
    // the finger then.
    Vector3 HoldTheBrush() {
        Touch(TouchPhase::Began, brush->transform()->position());
        for (int i = 0; i < 30; ++i) Touch(TouchPhase::Stationary, brush->transform()->position());
        return brush->Tip->position() - brush->transform()->position();
    }
    // The finger (holding the brush) moved so that the paste end is at `paste`, then a pixel on:
    // the controller, which sees a move before the brush follows it, reads the brush there. The
    // finger's last world point.
    Vector3 PasteAt(Vector3 paste) {
        const Vector3 offset = controller->ToothPaste->position() - brush->transform()->position();
        const Vector3 finger = paste - offset;
        Touch(TouchPhase::Moved, finger);
        const Vector3 nudged = finger + Vector3{1.0f / 128.0f, 0.0f, 0.0f};
        Touch(TouchPhase::Moved, nudged);
        return nudged;
    }
};

TEST_F(HealMarsvinScene, ThePastePressedEveryBitBrushedAwayAndTheBrushLetGoEndInTheFeeding) {
    // Every piece the treatment names is there.
    EXPECT_TRUE(controller->GetComponent<engine::Camera>()) << "the controller is on the camera";
    ASSERT_TRUE(controller->EyesTransform && controller->CheekLeft && controller->CheekRight && controller->Mouth);
    ASSERT_TRUE(controller->ToothPaste && controller->toothPastParticles);
    auto brushing = controller->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(brushing && brushing->clip() && brushing->loop());
    ASSERT_TRUE(button->MySpriteAnim && button->MySpriteAnim->FindAnimation(ToothPasteButton::kToothpaste));
    ASSERT_TRUE(button->ToothPasteMF && button->SqueezedMesh && button->GUIToothBrush && button->AwayAudioClip);
    EXPECT_NE(button->ToothPasteMF->sharedMesh(), button->SqueezedMesh);
    EXPECT_FALSE(brush->gameObject()->activeSelf()) << "the real brush waits";
    ASSERT_TRUE(brush->Tip && brush->GoOutPos && brush->JunkAway);
    EXPECT_EQ(brush->particles.size(), 5u);
    EXPECT_EQ(brush->PickToothbrush.size(), 2u);
    EXPECT_EQ(brush->Twinkle.size(), 3u);
    auto poses = brush->GetComponent<engine::Animation>();
    ASSERT_TRUE(poses && poses->GetClip(Toothbrush::kStraighten) && poses->GetClip(Toothbrush::kGoBack));
    const auto junk = engine::Object::FindObjectsOfType<JunkBetweenTeeth>();
    ASSERT_EQ(junk.size(), 4u);
    for (const auto& j : junk) {
        EXPECT_GT(j->POWERRR, 5.0f);
        EXPECT_FLOAT_EQ(j->savedPower, j->POWERRR);
        EXPECT_TRUE(j->GetComponent<engine::Animation>() && j->GetComponent<engine::Animation>()->clip());
    }
    // The untouched guinea pig keeps its face pinched.
    EXPECT_NEAR(controller->CheekLeft->localPosition().x, controller->cheekLeftRootPos.x + Heal_Marsvin::kCheekPinch,
                1e-4f);
    EXPECT_NEAR(controller->CheekRight->localPosition().x, controller->cheekRightRootPos.x - Heal_Marsvin::kCheekPinch,
                1e-4f);
    EXPECT_NEAR(controller->Mouth->localScale().y, controller->mouthSaveScale.y * 0.9f, 1e-4f);

    // The press: the tube squeezed, the paste coming out; the brush a moment after it.
    const float pressed = engine::Time::time();
    const float pasteLength = button->MySpriteAnim->GetLengthSeconds(ToothPasteButton::kToothpaste);
    const engine::Vector2 at{button->onScreenPos.x, button->onScreenPos.y};
    const Vector3 gui = button->GUIToothBrush->position();
    AtPixel(TouchPhase::Began, at);
    EXPECT_EQ(button->ToothPasteMF->sharedMesh(), button->SqueezedMesh);
    EXPECT_EQ(button->MySpriteAnim->currentAnimName, ToothPasteButton::kToothpaste);
    AtPixel(TouchPhase::Ended, at);
    ASSERT_TRUE(FramesUntil([&] { return brush->gameObject()->activeInHierarchy(); }, 4.0));
    EXPECT_NEAR(engine::Time::time() - pressed, pasteLength + ToothPasteButton::kBrushAfter, 0.1f);
    Frames(1);
    EXPECT_FALSE(button) << "the tray is gone";
    const auto guiCam = GUI_Element::InterfaceCamera();
    const Vector3 s = guiCam->WorldToScreenPoint(gui);
    const Vector3 w = engine::Camera::main()->ScreenToWorldPoint({s.x, s.y, 0.0f});
    EXPECT_NEAR(brush->transform()->position().x, w.x, 1e-3f);
    EXPECT_NEAR(brush->transform()->position().y, w.y, 1e-3f);
    EXPECT_FLOAT_EQ(brush->transform()->position().z, ToothPasteButton::kBrushDepth);
    EXPECT_EQ(brush->amountOfJunk, 4);
    EXPECT_GT(brush->TestDistSqr, 60.0f * 60.0f) << "a big brush to take";

    // Brushing: the bristles rubbed over each bit in turn until it pops.
    const Vector3 tip = HoldTheBrush();
    EXPECT_TRUE(poses->IsPlaying(Toothbrush::kStraighten));
    for (const auto& j : std::vector<Ref<JunkBetweenTeeth>>(junk)) {
        const Vector3 over = j->transform()->position() - tip;
        for (int i = 0; i < 200 && !j->popped; ++i)
            Touch(TouchPhase::Moved, over + Vector3{i % 2 ? 0.15f : -0.15f, 0.0f, 0.0f});
        EXPECT_TRUE(j->popped);
        EXPECT_TRUE(j) << "still popping";
        EXPECT_TRUE(FramesUntil([&] { return !j; }, 1.0)) << "gone after its popping";
    }
    EXPECT_EQ(brush->amountOfJunk, 0);
    EXPECT_FALSE(controller->isDone) << "the last pop waits for the brush to be let go";
    EXPECT_FALSE(VirtualTouch::inputBusy);

    Touch(TouchPhase::Ended, brush->transform()->position());
    EXPECT_TRUE(controller->isDone && brush->busy);
    EXPECT_TRUE(VirtualTouch::inputBusy) << "no more touches after the finish";
    EXPECT_TRUE(poses->IsPlaying(Toothbrush::kGoBack));
    ASSERT_TRUE(FramesUntil([&] { return brush->particles.front()->isPlaying(); }, 2.0)) << "the sparkles";
    EXPECT_NEAR(glm::distance(brush->transform()->position(), brush->GoOutPos->position()), 0.0f, 1e-3f)
        << "the brush has flown off";
    EXPECT_NEAR(controller->CheekLeft->localPosition().x, controller->cheekLeftRootPos.x, 1e-4f)
        << "the face relaxes for good";
    OnThroughTheFeeding("Marsvin");
    Home();
}

TEST_F(HealMarsvinScene, TheFaceOpensNearTheMouthTheEyesFollowTheFingerAndTheSoundFollowsTheStrokes) {
    TakeTheBrush();
    HoldTheBrush();
    const Vector3 mouth = controller->Mouth->position();
    // The face: 0 (open) within √5 units of the mouth's centre, 1 (pinched) from 5 on.
    struct FaceCase {
        float distance, pinch;
    };
    for (const FaceCase& c : {FaceCase{0.0f, 0.0f}, FaceCase{1.5f, 0.0f}, FaceCase{2.2f, 0.0f}, FaceCase{3.0f, 0.2f},
                              FaceCase{4.0f, 0.55f}, FaceCase{5.0f, 1.0f}, FaceCase{6.5f, 1.0f}}) {
        SCOPED_TRACE(c.distance);
        const Vector3 finger = PasteAt(mouth + Vector3{0.0f, c.distance, 0.0f});
        EXPECT_NEAR(controller->CheekLeft->localPosition().x,
                    controller->cheekLeftRootPos.x + Heal_Marsvin::kCheekPinch * c.pinch, 2e-3f);
        EXPECT_NEAR(controller->CheekRight->localPosition().x,
                    controller->cheekRightRootPos.x - Heal_Marsvin::kCheekPinch * c.pinch, 2e-3f);
        EXPECT_NEAR(controller->Mouth->localScale().y, controller->mouthSaveScale.y * (1.0f - 0.1f * c.pinch), 2e-4f);
        // The eyes: 2.5 % of the way from rest toward the finger.
        const Vector3 eyes = controller->EyesTransform->position(), rest = controller->eyesRootPos;
        const Vector3 w = engine::Camera::main()->ScreenToWorldPoint(
            engine::Camera::main()->WorldToScreenPoint({finger.x, finger.y, 0.0f}));
        EXPECT_NEAR(eyes.x, rest.x + 0.025f * (w.x - rest.x), 1e-3f);
        EXPECT_NEAR(eyes.y, rest.y + 0.025f * (w.y - rest.y), 1e-3f);
        // Foam only while the paste end is within the mouth's reach.
        const bool inMouth = c.distance < controller->MouthRadius;
        EXPECT_FLOAT_EQ(controller->toothPastParticles->emission().rateOverDistance.constantMax,
                        inMouth ? Heal_Marsvin::kFoamRate : 0.0f);
    }

    // The brushing sound's targets for one step of the finger with the paste in the mouth: silent
    // up to a tenth of a unit, 10 m (m the squared step) up to 1; the pitch 15 m within 0.75..1.25.
    const Vector3 start = PasteAt(mouth);
    struct StepCase {
        float step, volume, pitch;
    };
    Vector3 finger = start;
    for (const StepCase& c : {StepCase{0.05f, 0.0f, 0.75f}, StepCase{0.1f, 0.0f, 0.75f}, StepCase{0.2f, 0.4f, 0.75f},
                              StepCase{0.25f, 0.625f, 0.9375f}, StepCase{0.5f, 1.0f, 1.25f}}) {
        SCOPED_TRACE(c.step);
        finger.x += (finger.x > start.x ? -1.0f : 1.0f) * c.step;
        Touch(TouchPhase::Moved, finger);
        EXPECT_NEAR(controller->targVolume, c.volume, 2e-3f);
        EXPECT_NEAR(controller->targPitch, c.pitch, 2e-3f);
    }
    auto brushing = controller->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(brushing->isPlaying());
    EXPECT_GT(brushing->volume(), 0.0f) << "the volume follows its target";
    Touch(TouchPhase::Ended, finger);
    EXPECT_FLOAT_EQ(controller->targVolume, 0.0f);
    EXPECT_FLOAT_EQ(controller->toothPastParticles->emission().rateOverDistance.constantMax, 0.0f);
    Frames(30);
    EXPECT_NEAR(controller->CheekLeft->localPosition().x, controller->cheekLeftRootPos.x + Heal_Marsvin::kCheekPinch,
                1e-4f)
        << "let go, the face is back to its pinched rest";
    EXPECT_FLOAT_EQ(brushing->volume(), 0.0f);
    EXPECT_TRUE(brush->GetComponent<engine::Animation>()->IsPlaying(Toothbrush::kGoBack)) << "some bits are left";
}

TEST_F(HealMarsvinScene, APopPutsTheOthersBackToFullAndOneStrokePopsAtMostOne) {
    TakeTheBrush();
    const Vector3 tip = HoldTheBrush();
    auto& junk = brush->Junks;
    ASSERT_EQ(junk.size(), 4u);
    // Two bits side by side (the first and the third), the bristles between them reach both.
    const Vector3 a = junk[0]->transform()->position(), b = junk[2]->transform()->position();
    ASSERT_LT(glm::distance(a, b), junk[0]->radius + junk[2]->radius);
    const Vector3 between = (a + b) * 0.5f - tip;
    // The brush carried to just below them (out of reach of every bit), let go, and taken again
    // with the bristles between the two: a beginning touch rubs nothing.
    Touch(TouchPhase::Moved, between - Vector3{0.0f, 1.0f, 0.0f});
    Touch(TouchPhase::Ended, between - Vector3{0.0f, 1.0f, 0.0f});
    const float full = junk[0]->savedPower;
    ASSERT_FLOAT_EQ(full, 140.0f);
    for (const auto& j : junk) ASSERT_FLOAT_EQ(j->POWERRR, j->savedPower) << "nothing rubbed yet";
    // Strokes of a quarter of a bit's strength, back and forth across the point between them (the
    // bristles stay within reach of both).
    const float stroke = full / 4.0f;
    const engine::Vector2 mid = Pixel({between.x, between.y, 0.0f});
    const float y = std::round(mid.y), left = std::round(mid.x) - stroke / 2.0f;
    engine::Input::InjectTouch(1, TouchPhase::Began, {left, y});
    Frames(1);
    for (int i = 0; i < 30; ++i) {
        engine::Input::InjectTouch(1, TouchPhase::Stationary, {left, y});
        Frames(1);
    }
    struct Row {
        int strokes;
        int left;           // bits left after them
        float first, third; // what is left of the two bits (-1: popped)
    };
    const Row rows[] = {
        {1, 4, full - stroke, full - stroke}, // both worn
        {3, 4, 0.0f, 0.0f},                   // nothing left of either, and neither has popped
        {1, 3, -1.0f, full},                  // the first pops, the other is back to full
        {2, 3, -1.0f, full - 2 * stroke},     // the popped one takes nothing more
        {3, 2, -1.0f, -1.0f},                 // the third pops on the last of these
    };
    bool atLeft = true;
    ASSERT_EQ(brush->amountOfJunk, 4);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.strokes);
        for (int i = 0; i < r.strokes; ++i) {
            atLeft = !atLeft;
            engine::Input::InjectTouch(1, TouchPhase::Moved, {atLeft ? left : left + stroke, y});
            Frames(1);
        }
        EXPECT_EQ(brush->amountOfJunk, r.left);
        EXPECT_EQ(junk[0]->popped, r.first < 0.0f);
        if (r.first >= 0.0f) {
            EXPECT_FLOAT_EQ(junk[0]->POWERRR, r.first);
        }
        EXPECT_EQ(junk[2]->popped, r.third < 0.0f);
        if (r.third >= 0.0f) {
            EXPECT_FLOAT_EQ(junk[2]->POWERRR, r.third);
        }
        EXPECT_FLOAT_EQ(junk[1]->POWERRR, junk[1]->savedPower) << "out of reach";
    }
    Touch(TouchPhase::Ended, brush->transform()->position());
    EXPECT_FALSE(controller->isDone);
    EXPECT_FALSE(brush->busy);
}

TEST_F(HealMarsvinScene, AButtonWithoutItsPasteLogsItAndStillHandsTheBrushOverAMomentLater) {
    // A second tray without the paste's figure, in the scene's own interface.
    auto go = engine::GameObject::Create("BareTray");
    go->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
    auto bare = go->AddComponent<ToothPasteButton>();
    bare->interactiveToothbrush = brush->gameObject();
    bare->GUIToothBrush = button->GUIToothBrush;
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No toothpaste!"), 1);
    EXPECT_FALSE(bare->MySpriteAnim);
    const float pressed = engine::Time::time();
    bare->NotifyTouchBegin();
    bare->NotifyTouchBegin(); // (once pressed, pressed)
    EXPECT_TRUE(bare->pasteBusy);
    ASSERT_TRUE(FramesUntil([&] { return brush->gameObject()->activeInHierarchy(); }, 3.0));
    EXPECT_NEAR(engine::Time::time() - pressed, ToothPasteButton::kBrushAfter, 0.05f);
    Frames(1);
    EXPECT_FALSE(bare) << "the tray goes";
    Home();
}

TEST_F(HealMarsvinScene, HomeWhileBrushingLeavesNothingOfTheSceneBehind) {
    TakeTheBrush();
    const Vector3 tip = HoldTheBrush();
    Touch(TouchPhase::Moved, brush->Junks.front()->transform()->position() - tip);
    const engine::WeakRef<Heal_Marsvin> weakController = controller;
    const engine::WeakRef<Toothbrush> weakBrush = brush;
    const engine::WeakRef<JunkBetweenTeeth> bit = brush->Junks.back();
    controller = nullptr;
    brush = nullptr;
    Touch(TouchPhase::Ended, {0.0f, 0.0f, 0.0f});
    Home();
    EXPECT_TRUE(weakController.Expired());
    EXPECT_TRUE(weakBrush.Expired());
    EXPECT_TRUE(bit.Expired());
}

} // namespace
} // namespace Pawlo
