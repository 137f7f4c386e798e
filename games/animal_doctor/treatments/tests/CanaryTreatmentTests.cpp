// The canary's treatment on pieces built in code: the ice bag dragged onto the bump by a scripted
// finger, the bird coming to its senses and the bump going down with the bag on it, then the
// band-aid rubbed on (half on: the bird looks up) and the switch to the feeding scene.
#include "games/animal_doctor/treatments/Heal_Kanarie.h"
#include "games/animal_doctor/treatments/tests/TreatmentTestSupport.h"

#include "engine/input/Screen.h"

#include <gtest/gtest.h>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

class CanaryTreatment : public testing::TreatmentFixture {
protected:
    void SetUp() override {
        TreatmentFixture::SetUp();
        engine::Screen::SetDpi(0.0f); // (a display that reports no density still lets the rub finish)
        eyes = Figure(
            "eyes",
            {{"Icebag", 0, 7}, {"Blink", 8, 10}, {"LookUp", 11, 14}, {"BlinkLookUp", 15, 17}, {"Finish", 18, 21}},
            false);
        mouth = Figure("beak", {{"Dizzy", 0, 3, true}, {"Icebag", 4, 7}, {"LookUp", 8, 10}, {"Finish", 11, 13}});
        dizzyEyes = engine::GameObject::Create("dizzy eyes");

        auto body = engine::GameObject::Create("body");
        sway = body->AddComponent<engine::Animation>();
        sway->AddClip(Clip("Sway", 1.0f), "Sway");
        sway->AddClip(Clip("BodyStill", 1.0f), "BodyStill");
        auto bump = engine::GameObject::Create("bump");
        bump->transform()->SetPosition({0, 2, 0});
        bula = bump->AddComponent<engine::Animation>();
        bula->SetPlayAutomatically(false);
        bula->SetClip(Clip("Bula", 0.5f));
        bula->AddClip(bula->clip(), "Bula");
        auto prickObject = engine::GameObject::Create("prick");
        prick = prickObject->AddComponent<engine::Animation>();
        prick->SetPlayAutomatically(false);
        prick->SetClip(Clip("Prick", 0.3f));
        prick->AddClip(prick->clip(), "Prick");

        auto bag = engine::GameObject::Create("ice bag");
        bag->SetActive(false);
        bag->transform()->SetPosition({2, -6, 0});
        iceBag = bag->AddComponent<DragDropObject>();
        iceBag->InTransform = Point("ice bag in", 0, -3);
        iceBag->MoveToTransform = bump->transform();
        iceBag->inTime = 0.1f;
        iceBag->followSpeed = 1000.0f;
        bag->SetActive(true);

        // The band-aid: an arriving object, then "Start" (3 frames) and "Full" (15 frames).
        auto aid = engine::GameObject::Create("band-aid");
        aid->SetActive(false);
        auto figure = Figure("band-aid figure", {{"Start", 0, 2}, {"Full", 3, 18}});
        figure->transform()->SetParent(aid->transform(), false);
        bandAid = aid->AddComponent<ScrubObject_SpriteAnim>();
        bandAid->InObject = Point("arriving", 0, 5);
        bandAid->InTransform = Point("in place", 0, 0);
        bandAid->inTime = 0.1f;
        bandAid->scrubMultiplier = 4.5f; // 160 dpi over 720 pixels, times 4.5: one frame a pixel

        auto controller = engine::GameObject::Create("Heal_Kanarie");
        controller->SetActive(false);
        auto voice = controller->AddComponent<engine::AudioSource>();
        voice->SetPlayOnAwake(false);
        voice->SetClip(Sound("chirp", 1.0f));
        bird = controller->AddComponent<Heal_Kanarie>();
        bird->IceBag = iceBag;
        bird->BandAid = bandAid;
        bird->EyesAnim = eyes;
        bird->MouthAnim = mouth;
        bird->DizzyEyes = dizzyEyes;
        bird->BodySwayAnim = sway;
        bird->BulaAnim = bula;
        bird->PrickAnim = prick;
        controller->SetActive(true);
        Frames(12);
    }
    void Pixels(TouchPhase phase, float x, float y) {
        engine::Input::InjectTouch(1, phase, {x, y});
        Frames(1);
    }
    // Drags the bag onto the bump; the frames until the bird takes notice.
    int IceBagOn() {
        Drag({{0, -3}, {0, 0}, {0, 2}});
        for (int n = 1; n <= 60; ++n) {
            if (!dizzyEyes->activeSelf()) return n;
            Frames(1);
        }
        return -1;
    }
    // Frames until the band-aid is ready to be rubbed.
    void BandAidReady() {
        for (int i = 0; i < 6 * 60 && !(bandAid->gameObject()->activeSelf() && !bandAid->busy); ++i) Frames(1);
        ASSERT_TRUE(bandAid->gameObject()->activeSelf());
        Frames(30);
        ASSERT_FALSE(bandAid->busy);
        ASSERT_EQ(bandAid->frames, 15);
    }

    Ref<SpriteAnimsHelper> eyes, mouth;
    Ref<engine::GameObject> dizzyEyes;
    Ref<engine::Animation> sway, bula, prick;
    Ref<DragDropObject> iceBag;
    Ref<ScrubObject_SpriteAnim> bandAid;
    Ref<Heal_Kanarie> bird;
};

TEST_F(CanaryTreatment, IceBagThenBandAidWithTheLookUpAtHalfThenTheFeedingScene) {
    EXPECT_EQ(mouth->currentAnimName, "Dizzy");
    EXPECT_FALSE(eyes->gameObject()->activeSelf());
    ASSERT_GT(IceBagOn(), 0);
    EXPECT_TRUE(eyes->gameObject()->activeSelf());
    EXPECT_EQ(eyes->currentAnimName, "Icebag");
    EXPECT_EQ(mouth->currentAnimName, "Icebag");
    EXPECT_TRUE(sway->IsPlaying("BodyStill"));
    EXPECT_EQ(iceBag->transform()->parent(), bula->transform()) << "the bag follows the bump";
    // The voice 0.2 s after the bag settled, the bump its reported 0.5 s after.
    struct Moment {
        int frame;
        bool voice, bump;
    };
    const Moment moments[] = {
        {0, false, false}, {10, false, false}, {13, true, false}, {28, true, false}, {32, true, true}};
    int at = 0;
    for (const Moment& m : moments) {
        Frames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(bird->MyAudio->isPlaying(), m.voice) << m.frame;
        EXPECT_EQ(bula->IsPlaying("Bula"), m.bump) << m.frame;
        EXPECT_EQ(prick->IsPlaying("Prick"), m.bump) << m.frame;
    }
    // The bump's 0.5 s plus 1 s: the bag goes and the band-aid comes.
    Frames(80);
    EXPECT_TRUE(iceBag) << "the bag still sits on the bump";
    EXPECT_FALSE(bandAid->gameObject()->activeSelf());
    Frames(15);
    EXPECT_FALSE(iceBag);
    BandAidReady();

    Pixels(TouchPhase::Began, 100, 100);
    Pixels(TouchPhase::Moved, 108, 100); // frame 8 of 15: past half
    Frames(2);
    EXPECT_EQ(eyes->currentAnimName, "LookUp");
    EXPECT_EQ(mouth->currentAnimName, "LookUp");
    bool blinkedUp = false, blinkedPlain = false;
    for (int i = 0; i < 4 * 60; ++i) {
        Pixels(TouchPhase::Stationary, 108, 100);
        blinkedUp = blinkedUp || eyes->currentAnimName == "BlinkLookUp";
        blinkedPlain = blinkedPlain || eyes->currentAnimName == "Blink";
    }
    EXPECT_TRUE(blinkedUp);
    EXPECT_FALSE(blinkedPlain) << "looking up ends the plain blinking";
    Pixels(TouchPhase::Moved, 130, 100);
    Pixels(TouchPhase::Ended, 130, 100);
    EXPECT_TRUE(VirtualTouch::inputBusy) << "no input from the band-aid's completion on";
    Frames(55);
    EXPECT_NE(eyes->currentAnimName, "Finish") << "the band-aid's 1 s first";
    Frames(10);
    EXPECT_EQ(eyes->currentAnimName, "Finish");
    EXPECT_EQ(mouth->currentAnimName, "Finish");
    // 1 s, then 0.5 s to the voice and 1 s more: 2.5 s from the completion
    EXPECT_NEAR(65 + FramesUntilFeeding(200), 150, 2);
    for (int i = 0; i < 4 * 60; ++i) {
        Frames(1);
        ASSERT_EQ(eyes->currentAnimName, "Finish") << "no blinking upwards over the finished face";
    }
}

TEST_F(CanaryTreatment, ARubPastHalfAndEndAtOnceSkipsTheLookUpAndPlainBlinkingGoesOn) {
    ASSERT_GT(IceBagOn(), 0);
    BandAidReady();
    Pixels(TouchPhase::Began, 100, 100);
    Pixels(TouchPhase::Moved, 140, 100);
    Pixels(TouchPhase::Ended, 140, 100);
    bool lookedUp = false, finished = false, blinkedAfter = false;
    for (int i = 0; i < 5 * 60; ++i) {
        Frames(1);
        lookedUp = lookedUp || eyes->currentAnimName == "LookUp";
        blinkedAfter = blinkedAfter || (finished && eyes->currentAnimName == "Blink");
        finished = finished || eyes->currentAnimName == "Finish";
    }
    EXPECT_FALSE(lookedUp);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(blinkedAfter) << "the plain blinking goes on after the finish";
    EXPECT_EQ(feedingSwitches(), 1);
}

TEST_F(CanaryTreatment, ASceneWithoutItsToolsRegistersNothingAndNeverEnds) {
    auto controller = engine::GameObject::Create("bare");
    auto bare = controller->AddComponent<Heal_Kanarie>();
    bare->MouthAnim = Figure("bare beak", {{"Dizzy", 0, 3, true}});
    Frames(2);
    EXPECT_EQ(bare->MouthAnim->currentAnimName, "Dizzy");
    Frames(10 * 60);
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_EQ(feedingSwitches(), 0);
}

} // namespace
} // namespace Pawlo
