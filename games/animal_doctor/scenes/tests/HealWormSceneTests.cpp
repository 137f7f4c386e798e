// The worm's treatment scene built from the real content and played in the hosted app by a scripted finger stroking up
// and down the screen: a push of a tenth of the screen's height towards the middle loosens the knot a step, 9 % ends
// angry; a stretch of a quarter of the height tightens it to frame 0 and step 0, a little stretch leaves steps below 3
// alone, the cry comes once past 80 %; the third push shows the knot untied at once but frees the worm only as the
// finger lifts; then the full body, the kiss, the hearts and the stars on to the feeding with the worm healed.
#include "engine/render/ParticleSystem.h"
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Worm.h"

#include "engine/core/Debug.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

// The two lengths a stroke is measured by: a loosening push and a full stretch.
enum class WormUnit { Push, Pull };

class HealWormScene : public testing::HealSceneHosting {
protected:
    Ref<Heal_Worm> Enter() {
        IntoTreatment("Worm");
        auto worm = engine::Object::FindObjectOfType<Heal_Worm>();
        EXPECT_TRUE(worm);
        return worm;
    }
    static float Height() { return static_cast<float>(engine::Screen::height()); }
    // A finger at a pixel of the window, a frame.
    void At(TouchPhase phase, float y) {
        engine::Input::InjectTouch(2, phase, {0.5f * static_cast<float>(engine::Screen::width()), y});
        Frames(1);
    }
    // The pixel row at that share of the screen's height, in whole pixels.
    static float Row(float share) { return std::round(share * Height()); }
    // The unit's length in pixels.
    static float Length(const Ref<Heal_Worm>& worm, WormUnit unit) {
        return unit == WormUnit::Push ? worm->fingerMoveDistForStep : worm->fingerMoveDistForInverse;
    }
    // A stroke from the share `from` of the screen's height by each of `by` (in lengths of `unit`, up positive), one
    // move a frame; lifted at the end when `lift`.
    void Stroke(const Ref<Heal_Worm>& worm, float from, WormUnit unit, const std::vector<float>& by, bool lift = true) {
        const float start = Row(from);
        float last = start;
        At(TouchPhase::Began, start);
        for (float share : by) At(TouchPhase::Moved, last = start + share * Length(worm, unit));
        if (lift) At(TouchPhase::Ended, last);
    }
    // Waits until the worm takes touches again.
    void Settle(const Ref<Heal_Worm>& worm) {
        ASSERT_TRUE(FramesUntil([&] { return !worm->wormBusy; }, 3.0));
    }
    // One full push from the head towards the middle, and the spring-back.
    void Loosen(const Ref<Heal_Worm>& worm) {
        Stroke(worm, 0.7f, WormUnit::Push, {-0.5f, -1.05f});
        Settle(worm);
    }
};

TEST_F(HealWormScene, EveryPartIsThere) {
    auto worm = Enter();
    ASSERT_TRUE(worm);
    ASSERT_EQ(worm->BasicParts.size(), 2u);
    ASSERT_TRUE(worm->Knot && worm->Fullbody && worm->Eyes && worm->Hearticles && worm->OuchSource);
    for (const auto& part : worm->BasicParts)
        for (const char* name : {"Squash", "Stretch", "Standard", "Happy", "VeryHappy", "Idle1", "Idle2", "Idle3",
                                 "Idle4", "Angry", "FullBody", "Kiss"})
            EXPECT_TRUE(part->FindAnimation(name)) << part->gameObject()->name() << " " << name;
    EXPECT_TRUE(worm->Eyes->FindAnimation("Blink"));
    EXPECT_TRUE(worm->Fullbody->FindAnimation("FullBody") && worm->Fullbody->FindAnimation("Kiss"));
    EXPECT_FALSE(worm->Fullbody->gameObject()->activeSelf());
    EXPECT_EQ(worm->Knot->GetLengthFrames("Knot"), 4) << "five knot frames";
    EXPECT_EQ(worm->Knot->currentFrame, 1) << "no step yet";
    EXPECT_EQ(worm->Open.size(), 3u);
    EXPECT_FLOAT_EQ(worm->fingerMoveDistForStep, 0.1f * Height());
    EXPECT_FLOAT_EQ(worm->fingerMoveDistForInverse, 0.25f * Height());
    EXPECT_FLOAT_EQ(worm->knotMidHeight, 0.5f * Height());
    Home();
}

// Strokes from a worm at a given step: where it began, where it went, and what it leaves.
struct WormStroke {
    const char* what;
    int stepsBefore;
    float from;
    WormUnit unit;
    std::vector<float> by;
    int step, knotFrame;
    bool angry, head;
    int ouches;
};

TEST_F(HealWormScene, StrokesLoosenOrTightenTheKnot) {
    // (the boundaries fall on whole pixels: from the screen's bottom edge a push of exactly the loosening length, and
    // the full stretch and its quarter on the design screens' heights)
    using U = WormUnit;
    const WormStroke rows[] = {
        {"a push of exactly 10 % from the tail counts", 0, 0.0f, U::Push, {0.5f, 1.0f}, 1, 2, false, false, 0},
        {"a push of 10 % from the head counts", 0, 0.7f, U::Push, {-0.5f, -1.02f}, 1, 2, false, true, 0},
        {"9 % released ends angry", 0, 0.7f, U::Push, {-0.5f, -0.9f}, 0, 1, true, true, 0},
        {"a stretch of 25 % gives frame 0 and step 0", 2, 0.7f, U::Pull, {0.4f, 0.8f, 1.0f}, 0, 0, true, true, 1},
        {"a stretch of a sixteenth leaves step 2", 2, 0.3f, U::Pull, {-0.1f, -0.2f, -0.25f}, 2, 3, true, false, 0},
        {"a stretch of 79 % does not cry", 1, 0.7f, U::Pull, {0.4f, 0.79f}, 0, 1, true, true, 0},
        {"a stretch past 80 % cries once", 1, 0.7f, U::Pull, {0.4f, 0.81f, 1.0f, 0.8f, 1.04f}, 0, 0, true, true, 1},
    };
    for (const WormStroke& row : rows) {
        SCOPED_TRACE(row.what);
        auto worm = Enter();
        ASSERT_TRUE(worm);
        for (int i = 0; i < row.stepsBefore; ++i) Loosen(worm);
        ASSERT_EQ(worm->currentStep, row.stepsBefore);
        const int angryBefore = worm->angrySpells(), ouchesBefore = worm->ouches();
        Stroke(worm, row.from, row.unit, row.by);
        EXPECT_EQ(worm->headMoves(), row.head);
        EXPECT_EQ(worm->currentStep, row.step);
        EXPECT_EQ(worm->Knot->currentFrame, row.knotFrame);
        Settle(worm);
        EXPECT_EQ(worm->angrySpells() - angryBefore, row.angry ? 1 : 0);
        EXPECT_EQ(worm->ouches() - ouchesBefore, row.ouches);
        EXPECT_FALSE(worm->finishing());
        Home();
    }
}

TEST_F(HealWormScene, TheMovingEndShowsTheStrokesShare) {
    auto worm = Enter();
    ASSERT_TRUE(worm);
    auto head = worm->HeadParts.front();
    // 60 % of a loosening push from the head: "Squash" at 60 %; then back past the start, away from the middle:
    // "Stretch" at the stretch's share.
    Stroke(worm, 0.7f, WormUnit::Push, {-0.6f}, false);
    EXPECT_EQ(head->currentAnimName, "Squash");
    EXPECT_EQ(head->currentFrame - head->startFrame, static_cast<int>(0.6f * head->GetLengthFrames("Squash")));
    At(TouchPhase::Moved, Row(0.7f) + 0.6f * worm->fingerMoveDistForInverse);
    EXPECT_EQ(head->currentAnimName, "Stretch");
    EXPECT_EQ(head->currentFrame - head->startFrame, static_cast<int>(0.6f * head->GetLengthFrames("Stretch")));
    At(TouchPhase::Ended, Row(0.7f) + 0.6f * worm->fingerMoveDistForInverse);
    Settle(worm);
    Home();
}

TEST_F(HealWormScene, ThreePushesFreeTheWormAsTheLastFingerLifts) {
    auto worm = Enter();
    ASSERT_TRUE(worm);
    Loosen(worm);
    Loosen(worm);
    ASSERT_EQ(worm->currentStep, 2);
    EXPECT_EQ(worm->Knot->currentFrame, 3);

    // The third push: untied at once, but pulled back up past the start it ties again.
    Stroke(worm, 0.7f, WormUnit::Push, {-0.5f, -1.05f}, false);
    EXPECT_EQ(worm->currentStep, 3);
    EXPECT_EQ(worm->Knot->currentFrame, 4);
    EXPECT_FALSE(worm->finishing()) << "freed only when the finger lifts";
    At(TouchPhase::Moved, Row(0.7f) + 0.08f * worm->fingerMoveDistForInverse);
    EXPECT_EQ(worm->currentStep, 2);
    EXPECT_EQ(worm->Knot->currentFrame, 3);
    At(TouchPhase::Ended, Row(0.7f) + 0.08f * worm->fingerMoveDistForInverse);
    Settle(worm);
    EXPECT_FALSE(worm->finishing());

    // Again, lifted this time.
    Stroke(worm, 0.3f, WormUnit::Push, {0.5f, 1.1f});
    EXPECT_EQ(worm->currentStep, 4);
    EXPECT_TRUE(worm->finishing());
    EXPECT_TRUE(VirtualTouch::inputBusy);
    EXPECT_FALSE(worm->Knot->gameObject()->activeSelf()) << "the knot is gone";
    EXPECT_TRUE(worm->Fullbody->gameObject()->activeSelf());
    EXPECT_EQ(worm->Fullbody->currentAnimName, "FullBody");
    ASSERT_TRUE(FramesUntil([&] { return worm->Fullbody->currentAnimName == "Kiss"; }, 5.0));
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Worm"));
    ASSERT_TRUE(OnToTheFeeding(6.0));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Worm"));
}

TEST_F(HealWormScene, AShortListOfLooseningSoundsIsLoggedOnceAndSkipped) {
    auto worm = Enter();
    ASSERT_TRUE(worm);
    // (the scene as content might give it: one loosening sound of the three)
    worm->Open.resize(1);
    int logged = 0;
    const int hook = engine::Debug::AddHook([&](engine::LogType type, const std::string& message, const std::string&) {
        logged += type == engine::LogType::Error && message.find("loosening sound") != std::string::npos;
    });
    Loosen(worm);
    Loosen(worm);
    Stroke(worm, 0.7f, WormUnit::Push, {-0.5f, -1.05f});
    engine::Debug::RemoveHook(hook);
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(worm->finishing()) << "freed all the same";
    ASSERT_TRUE(OnToTheFeeding(8.0));
}

} // namespace
} // namespace Pawlo
