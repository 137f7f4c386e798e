// The frog's treatment scene built from the real content and played in the hosted app by a scripted
// finger: the tube sliding in to rest on the right edge, tapped and squeezed for a dab, the dab
// rubbed over every spot (a stroke that empties it over a spot takes nothing from the spot; the
// tube comes back for another), the rubbing sound silent for small steps, and the frog's happy end
// on through the feeding; and home half way leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Grodilainen.h"

#include "engine/anim/Animation.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealGrodilainenScene : public testing::HealSceneHosting {
protected:
    void SetUpScene() {
        IntoTreatment("Grodilainen");
        frog = engine::Object::FindObjectOfType<Heal_Grodilainen>();
        tube = engine::Object::FindObjectOfType<CreamTube>();
        ASSERT_TRUE(frog && tube);
    }
    // Frames until the tube has slid in and takes a tap; then the tap, and the dab it makes.
    Ref<FrogCream> Squeeze() {
        if (!FramesUntil([&] { return !tube->busy; }, 6.0)) return nullptr;
        Tap(At(tube->transform()));
        auto cream = tube->lastCream.Lock();
        if (!cream ||
            !FramesUntil([&] { return glm::distance(At(cream->transform()), At(tube->CreamGoTo)) < 1e-3f; }, 2.0))
            return nullptr;
        return cream;
    }
    // Finger 1 put on the dab and moved to `to` in one step, then held still until the dab is there
    // (a held finger moves the dab without rubbing).
    void HoldDabAt(const Ref<FrogCream>& cream, Vector3 to) {
        Touch(TouchPhase::Began, At(cream->transform()));
        Touch(TouchPhase::Moved, to);
        FramesUntil(
            [&] {
                Finger(TouchPhase::Stationary, {to.x, to.y, 0.0f}, 1);
                return glm::distance(Vector3(At(cream->transform()).x, At(cream->transform()).y, 0), to) < 1e-3f;
            },
            3.0);
    }
    std::vector<Ref<FrogSpot>> Spots() const {
        std::vector<Ref<FrogSpot>> out;
        for (auto& s : engine::Object::FindObjectsOfType<FrogSpot>())
            if (!s->busy) out.push_back(s);
        return out;
    }

    Ref<Heal_Grodilainen> frog;
    Ref<CreamTube> tube;
};

TEST_F(HealGrodilainenScene, EveryPieceIsThereAndTheRubbedSpotsEndInTheFeedingWithTheFrogHealed) {
    SetUpScene();
    ASSERT_TRUE(frog->mouthAnim && frog->eyesAnim && frog->stomachAnim && frog->MyAudio);
    for (const char* range : {Heal_Grodilainen::kAnnoyed, Heal_Grodilainen::kHappy, Heal_Grodilainen::kHappyToAnnoyed,
                              Heal_Grodilainen::kVeryHappy})
        EXPECT_TRUE(frog->mouthAnim->FindAnimation(range)) << range;
    for (const char* clip : {Heal_Grodilainen::kBlinkOpen, Heal_Grodilainen::kBlinkSatisfaction,
                             Heal_Grodilainen::kOpenToSatisfaction, Heal_Grodilainen::kSatisfactionToOpen})
        EXPECT_TRUE(frog->eyesAnim->GetClip(clip)) << clip;
    EXPECT_FALSE(frog->stomachAnim->gameObject()->activeSelf());
    ASSERT_TRUE(frog->stomachAnim->clip());
    EXPECT_TRUE(frog->croakSmall && frog->croakFinal);
    EXPECT_EQ(Heal_Grodilainen::grodilainen, frog.get());
    const auto spots = Spots();
    ASSERT_EQ(spots.size(), 6u) << "every spot lies on this screen";
    for (const auto& spot : spots) {
        ASSERT_TRUE(spot->MySpotAnim && spot->MySpotAnim->clip());
        EXPECT_TRUE(spot->GetComponentInChildren<engine::SpriteRenderer>()->sprite());
    }
    ASSERT_TRUE(tube->CreamObj && tube->CreamObj->GetComponent<FrogCream>());
    ASSERT_TRUE(tube->SqueezedMesh && tube->CreamSpawnPos && tube->CreamGoTo && tube->OutTransform);
    EXPECT_TRUE(tube->InAudioClip && tube->PickAudioClip && tube->OutAudioClip);

    // The tube slides in to rest with its box at the screen's right edge; the tap squeezes it.
    auto cream = Squeeze();
    ASSERT_TRUE(cream);
    ASSERT_TRUE(tube->MyMF && tube->saveMesh);
    const float rightEdge =
        engine::Camera::main()->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0}).x;
    EXPECT_NEAR(tube->inPos.x, rightEdge - 2.5f / 2.0f, 0.02f) << "half the tube's 2.5-unit box left of the edge";
    EXPECT_EQ(tube->MyMF->sharedMesh(), tube->SqueezedMesh) << "squeezed as the dab comes out";
    EXPECT_TRUE(tube->busy);
    ASSERT_TRUE(cream->MyPS && cream->BrushAudioSource && cream->BrushAudioSource->clip() && cream->MainAudioSource);
    EXPECT_EQ(cream->BrushAudioSource->gameObject(), cream->gameObject()) << "the copy's own sources";
    EXPECT_EQ(cream->MainAudioSource->gameObject(), cream->gameObject());
    EXPECT_EQ(cream->amountOfSpots, 6);

    // Every spot rubbed in turn; a dab that runs out shrinks away and the tube comes back for another.
    int dabs = 1;
    bool sawHeldLook = false;
    for (int round = 0; round < 12 && !Spots().empty(); ++round) {
        Touch(TouchPhase::Began, At(cream->transform()));
        ASSERT_TRUE(cream->isPicked);
        EXPECT_TRUE(frog->isGrabbed);
        EXPECT_EQ(frog->mouthAnim->currentAnimName, Heal_Grodilainen::kHappy);
        for (const auto& spot : Spots()) {
            const Vector3 c = At(spot->transform());
            for (int i = 0; i < 120 && spot && !spot->busy && !cream->leaving(); ++i)
                Touch(TouchPhase::Moved, c + Vector3{i % 2 ? 0.35f : -0.35f, 0.0f, 0.0f});
            if (cream->leaving()) break;
        }
        Touch(TouchPhase::Ended, At(cream->transform()));
        if (frog->finishing()) {
            sawHeldLook = frog->isGrabbed;
            break;
        }
        ASSERT_TRUE(cream->leaving()) << "the dab ran out";
        ASSERT_TRUE(FramesUntil([&] { return !cream; }, 2.0)) << "and shrank away";
        EXPECT_FALSE(frog->isGrabbed);
        cream = Squeeze();
        ASSERT_TRUE(cream) << "the tube came back";
        ++dabs;
        EXPECT_EQ(cream->amountOfSpots, static_cast<int>(Spots().size())) << "only the spots left";
    }
    EXPECT_TRUE(Spots().empty());
    EXPECT_GE(dabs, 2) << "a dab does not last the whole frog";
    EXPECT_TRUE(sawHeldLook) << "no release is raised after the last spot";
    EXPECT_TRUE(VirtualTouch::inputBusy);
    ASSERT_TRUE(FramesUntil([&] { return frog->mouthAnim->currentAnimName == Heal_Grodilainen::kVeryHappy; }, 3.0));
    EXPECT_EQ(frog->MyAudio->clip(), frog->croakFinal);
    const engine::WeakRef<engine::GameObject> pouch(frog->stomachAnim->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return pouch.Lock() && pouch.Lock()->activeSelf(); }, 1.0)) << "the belly puffs";
    EXPECT_TRUE(FramesUntil([&] { return pouch.Expired() || !pouch.Lock(); }, 3.0)) << "and goes after its clip";
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Grodilainen"));
    OnThroughTheFeeding("Grodilainen");
}

TEST_F(HealGrodilainenScene, AStrokeThatEmptiesTheDabOverASpotTakesNothingAndASmallStepIsSilent) {
    SetUpScene();
    auto cream = Squeeze();
    ASSERT_TRUE(cream);
    // Small steps: the dab follows a sixth of the finger's way a frame; a dab step under 0.1 units
    // sets the rubbing sound's volume target to 0, a larger one 10 times its square.
    Touch(TouchPhase::Began, At(cream->transform()));
    struct Step {
        float finger; // how far the finger moves right this frame, units
    };
    for (const Step& s : {Step{0.3f}, Step{0.55f}, Step{0.9f}, Step{1.5f}, Step{0.1f}}) {
        const Vector3 before = At(cream->transform());
        Touch(TouchPhase::Moved, before + Vector3{s.finger, 0.0f, 0.0f});
        const Vector3 d = At(cream->transform()) - before;
        const float moved = glm::length(d);
        const float expected = moved < 0.1f ? 0.0f : std::min(10.0f * moved * moved, 1.0f);
        EXPECT_NEAR(cream->targVolume, expected, 1e-3f) << "a step of " << moved;
        Touch(TouchPhase::Moved, before);
    }
    Touch(TouchPhase::Ended, At(cream->transform()));
    ASSERT_EQ(cream->Power, cream->MaxPower) << "no spot was under those steps";

    // Two strokes over two spots: the first takes all but one pixel of the dab and clears its
    // spot; the second, of that last pixel, empties the dab and leaves its spot as it was.
    // (the two spots nearest the dab's place, so that its way there passes no other)
    Ref<FrogSpot> first, second;
    for (const auto& spot : Spots()) {
        if (spot->gameObject()->name() == "Spot5") first = spot;
        if (spot->gameObject()->name() == "Spot4") second = spot;
    }
    ASSERT_TRUE(first && second);
    struct Stroke {
        Ref<FrogSpot> spot;
        float pixels; // the dab's cream left then, less this
        bool spotCleared, dabEmpty;
    };
    for (const Stroke& s : {Stroke{first, 1.0f, true, false}, Stroke{second, 0.0f, false, true}}) {
        const float before = s.spot->POWERRR;
        HoldDabAt(cream, At(s.spot->transform()));
        ASSERT_FLOAT_EQ(s.spot->POWERRR, before) << "a held dab rubs nothing";
        const float stroke = cream->Power - s.pixels;
        const Vector3 c = At(s.spot->transform());
        // (the dab goes a sixth of the finger's way: it stays over the spot)
        const engine::Vector2 at = Pixel(c);
        engine::Input::InjectTouch(1, TouchPhase::Moved, {at.x, at.y + stroke});
        Frames(1);
        EXPECT_EQ(s.spot->busy, s.spotCleared);
        if (!s.spotCleared) {
            EXPECT_FLOAT_EQ(s.spot->POWERRR, before) << "the emptying stroke wears nothing";
        }
        EXPECT_EQ(cream->leaving(), s.dabEmpty);
        EXPECT_NEAR(cream->Power, s.pixels, 1e-2f);
        engine::Input::InjectTouch(1, TouchPhase::Ended, {at.x, at.y + stroke});
        Frames(1);
    }
    EXPECT_FALSE(frog->isGrabbed) << "the empty dab let go";
    ASSERT_TRUE(FramesUntil([&] { return !tube->busy; }, 3.0)) << "the tube came back";
    EXPECT_EQ(tube->MyMF->sharedMesh(), tube->saveMesh) << "whole again";
    Home();
}

TEST_F(HealGrodilainenScene, HomeHalfWayLeavesNothingOfTheSceneBehind) {
    SetUpScene();
    auto cream = Squeeze();
    ASSERT_TRUE(cream);
    const engine::WeakRef<Heal_Grodilainen> controller(frog);
    const engine::WeakRef<CreamTube> weakTube(tube);
    const engine::WeakRef<FrogCream> weakCream(cream);
    const engine::WeakRef<engine::GameObject> dabTemplate(tube->CreamObj);
    Touch(TouchPhase::Began, At(cream->transform()));
    Touch(TouchPhase::Moved, At(cream->transform()) + Vector3{0.3f, 1.5f, 0.0f});
    frog = nullptr;
    tube = nullptr;
    cream = nullptr;
    Home();
    EXPECT_TRUE(controller.Expired());
    EXPECT_TRUE(weakTube.Expired());
    EXPECT_TRUE(weakCream.Expired());
    EXPECT_TRUE(dabTemplate.Expired()) << "the dab's template goes with the tube";
    EXPECT_EQ(Heal_Grodilainen::grodilainen, nullptr);
}

} // namespace
} // namespace Pawlo
