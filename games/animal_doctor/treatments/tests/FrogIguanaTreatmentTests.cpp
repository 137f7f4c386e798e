// The frog's and the iguana's treatments on small pieces built in code, each with the defaults of a
// new component unless a case says otherwise: a dab of cream rubbed over spots (what one step takes
// from the dab and the spot, the sound's targets, the reach, the count of spots a dab starts with, a
// dab with nothing left to clear or without cream), a spot whose circle leaves the screen, and the
// iguana's count of flies (a short spit, menu flies, missing scene objects).
#include "games/animal_doctor/treatments/Heal_Grodilainen.h"
#include "games/animal_doctor/treatments/Heal_Leguan.h"
#include "games/animal_doctor/treatments/tests/TreatmentTestSupport.h"

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::Vector3;

class FrogPieces : public testing::TreatmentFixture {
protected:
    // A spot at (x, y) with the defaults, or with that strength and radius.
    Ref<FrogSpot> Spot(float x, float y, float power = 5.0f, float radius = 2.0f, float vanish = 0.0f) {
        auto go = engine::GameObject::Create("spot");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        if (vanish > 0.0f) {
            auto anim = go->AddComponent<engine::Animation>();
            anim->AddClip(Clip("SpotVanish", vanish), "SpotVanish");
            anim->SetClip(anim->GetClip("SpotVanish"));
            anim->SetPlayAutomatically(false);
        }
        auto spot = go->AddComponent<FrogSpot>();
        spot->POWERRR = power;
        spot->radius = radius;
        go->SetActive(true);
        return spot;
    }
    // A dab at (x, y) made after the spots it counts (no glide-in), with that cream.
    Ref<FrogCream> Dab(float x, float y, float power = 5000.0f) {
        auto go = engine::GameObject::Create("cream");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        auto cream = go->AddComponent<FrogCream>();
        cream->Power = power;
        cream->CorrectCallback.push_back([this](float w) {
            ++finished;
            finishWait = w;
        });
        cream->GrabCallback.push_back([this](bool g) { grabs.push_back(g); });
        go->SetActive(true);
        Frames(1);
        return cream;
    }

    int finished = 0;
    float finishWait = -1.0f;
    std::vector<bool> grabs;
};

TEST_F(FrogPieces, ASpotTakesItsStrengthInPixelsAndADabItsCreamThenRunsOut) {
    // (defaults: a spot goes at 5 px of rubbing, a dab runs out at 5000 px over spots)
    struct Spent {
        std::vector<float> strokes;
        bool cleared;
    };
    for (const Spent& c :
         {Spent{{4.9f}, false}, Spent{{4.9f, 0.1f}, true}, Spent{{5.0f}, true}, Spent{{2.0f, 2.0f, 0.5f}, false}}) {
        Fresh();
        finished = 0;
        auto spot = Spot(0, 0);
        auto dab = Dab(0, 0);
        for (float s : c.strokes) dab->brushSpots(s);
        EXPECT_EQ(spot->busy, c.cleared) << c.strokes.size() << " strokes";
        EXPECT_EQ(finished, c.cleared ? 1 : 0) << "the only spot gone finishes the treatment";
    }
    struct Cream {
        float stroke;
        int strokes;
        bool empty;
    };
    for (const Cream& c :
         {Cream{100.0f, 49, false}, Cream{100.0f, 50, true}, Cream{4999.0f, 1, false}, Cream{5000.0f, 1, true}}) {
        Fresh();
        grabs.clear();
        finished = 0;
        Spot(0, 0, 1e9f);
        auto dab = Dab(0, 0);
        for (int i = 0; i < c.strokes; ++i) dab->brushSpots(c.stroke);
        EXPECT_EQ(dab->leaving(), c.empty) << c.stroke << " x " << c.strokes;
        EXPECT_EQ(!grabs.empty() && !grabs.back(), c.empty) << "the frog hears the dab is empty";
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(FrogPieces, AStrokeThatEmptiesTheDabOverASpotTakesNothingFromIt) {
    struct Case {
        float cream, stroke, spotLeft;
        bool empty;
    };
    for (const Case& c :
         {Case{100.0f, 100.0f, 300.0f, true}, Case{100.0f, 150.0f, 300.0f, true}, Case{100.0f, 60.0f, 240.0f, false}}) {
        Fresh();
        auto spot = Spot(0, 0, 300.0f);
        auto dab = Dab(0, 0, c.cream);
        dab->brushSpots(c.stroke);
        EXPECT_FLOAT_EQ(spot->POWERRR, c.spotLeft) << c.stroke;
        EXPECT_EQ(dab->leaving(), c.empty);
        EXPECT_FALSE(spot->busy);
    }
}

TEST_F(FrogPieces, TheRubbingSoundFollowsTheSquareOfTheStepAndASmallStepIsSilent) {
    struct Case {
        float step, volume, pitch;
    };
    // (volume 10 s² to at most 1, 0 below 0.1; pitch 12 s² within 0.8..1.25: a step under 0.1 units is silent)
    const Case cases[] = {{0.05f, 0.0f, 0.8f}, {0.099f, 0.0f, 0.8f}, {0.2f, 0.4f, 0.8f},
                          {0.3f, 0.9f, 1.08f}, {0.5f, 1.0f, 1.25f},  {2.0f, 1.0f, 1.25f}};
    for (const Case& c : cases) {
        Fresh();
        Spot(2.0f, 4.0f, 5.0f, 0.2f); // (a spot to clear, far from the dab)
        auto dab = Dab(0, 0);
        dab->prevTouchPos = {-c.step, 0, 0};
        dab->brushSpots(0.0f);
        EXPECT_NEAR(dab->targVolume, c.volume, 1e-4f) << c.step;
        EXPECT_NEAR(dab->targPitch, c.pitch, 1e-4f) << c.step;
    }
}

TEST_F(FrogPieces, ASpotIsUnderTheDabWithinTheSumOfTheSquaresOfItsRadiusAndTheDabsReach) {
    // (radius 2 and reach 1: under within √5 ≈ 2.236, not within the 3 of their sum; x and y only)
    struct Case {
        Vector3 dab;
        bool worn;
    };
    const Case cases[] = {{{2.2f, 0, 0}, true},     {{2.25f, 0, 0}, false}, {{1.6f, 1.5f, 0}, true},
                          {{1.6f, 1.6f, 0}, false}, {{2.2f, 0, -5}, true},  {{2.9f, 0, 0}, false}};
    for (const Case& c : cases) {
        Fresh();
        auto spot = Spot(0, 0, 100.0f);
        auto dab = Dab(c.dab.x, c.dab.y);
        dab->transform()->SetPosition(c.dab);
        dab->brushSpots(10.0f);
        EXPECT_EQ(spot->POWERRR < 100.0f, c.worn) << c.dab.x << ", " << c.dab.y;
        EXPECT_EQ(dab->Power < 5000.0f, c.worn) << "a stroke off every spot costs nothing";
    }
}

TEST_F(FrogPieces, ANewDabCountsOnlyTheSpotsStillToClearAndTheLastOfThemFinishes) {
    auto gone = Spot(-2, 0, 5.0f, 0.5f, 3.0f); // vanishing for 3 s once cleared
    auto left = Spot(2, 0, 5.0f, 0.5f);
    auto first = Dab(-2, 0);
    ASSERT_EQ(first->amountOfSpots, 2);
    first->transform()->SetPosition({5, 5, 0});
    first->brushSpots(0.0f);
    first->transform()->SetPosition({-2, 0, 0});
    first->brushSpots(10.0f);
    ASSERT_TRUE(gone->busy);
    EXPECT_EQ(first->amountOfSpots, 1);
    Frames(2);
    ASSERT_TRUE(gone) << "still vanishing";
    // A second dab while the cleared spot still plays its clip: one spot to clear, not two.
    auto second = Dab(2, 0);
    EXPECT_EQ(second->amountOfSpots, 1);
    second->brushSpots(10.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(finishWait, 1.0f) << "correctDelay + 0.5";
    EXPECT_TRUE(second->leaving());
    EXPECT_TRUE(grabs.empty()) << "the last spot raises no release";
}

TEST_F(FrogPieces, ADabWithNothingToClearFinishesWhenItHasGlidedInAndOneWithoutCreamIsEmpty) {
    // No spot at all (every one off this screen): the first dab finishes as soon as it settles.
    auto goal = Point("goal", 0, -2);
    auto go = engine::GameObject::Create("cream");
    go->SetActive(false);
    auto cream = go->AddComponent<FrogCream>();
    cream->InTransform = goal;
    cream->CorrectCallback.push_back([this](float) { ++finished; });
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(cream->amountOfSpots, 0);
    EXPECT_EQ(finished, 0) << "not before it has glided in";
    for (int i = 0; i < 60 && finished == 0; ++i) Frames(1);
    EXPECT_EQ(finished, 1);

    // MaxPower 0: the first stroke over a spot finds the dab empty, divides by nothing, wears nothing.
    Fresh();
    finished = 0;
    auto spot = Spot(0, 0, 50.0f);
    auto empty = Dab(0, 0, 0.0f);
    EXPECT_FLOAT_EQ(empty->MaxPower, 0.0f);
    empty->brushSpots(0.0f);
    EXPECT_TRUE(empty->leaving());
    EXPECT_FLOAT_EQ(spot->POWERRR, 50.0f);
    EXPECT_EQ(finished, 0);
}

TEST_F(FrogPieces, ASpotWhoseCircleLeavesTheScreenRemovesItself) {
    // (the screen shows x within ±2.8125 and y within ±5)
    struct Case {
        float x, y, radius;
        bool kept;
    };
    const Case cases[] = {
        {0, 0, 2, true},     {0.8f, 0, 2, true},         {0.9f, 0, 2, false},        {0, 2.9f, 2, true},
        {0, 3.1f, 2, false}, {-2.3f, -4.5f, 0.4f, true}, {-2.5f, -4.5f, 0.4f, false}};
    for (const Case& c : cases) {
        Fresh();
        auto spot = Spot(c.x, c.y, 5.0f, c.radius);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(spot), c.kept) << c.x << ", " << c.y << " r " << c.radius;
    }
}

// [SECTION] The iguana ----------------------------------------------------------------------------

class IguanaPieces : public testing::TreatmentFixture {
protected:
    // The controller with a face whose "Spit" lasts `spitFrames` frames (16 a second).
    Ref<Heal_Leguan> Iguana(int spitFrames, bool withPieces = true) {
        if (withPieces) {
            auto body = engine::GameObject::Create(Heal_Leguan::kAnimalName);
            body->AddComponent<engine::Animation>();
            engine::GameObject::Create(Heal_Leguan::kFlyTrigger)
                ->AddComponent<engine::BoxCollider2D>()
                ->SetIsTrigger(true);
            engine::GameObject::Create(Heal_Leguan::kBlocker);
        }
        auto face = Figure("face", {{"Idle", 0, 1, true},
                                    {"Open", 2, 3},
                                    {"OpenToIdle", 4, 5},
                                    {"Spit", 6, 6 + spitFrames - 1},
                                    {"SpitToIdle", 20, 21},
                                    {"Smile", 22, 23}});
        auto go = engine::GameObject::Create("Heal_Leguan");
        go->SetActive(false);
        auto heal = go->AddComponent<Heal_Leguan>();
        heal->FaceAnim = face;
        go->SetActive(true);
        return heal;
    }
    Ref<LeguanFly> Fly(float x, float y, bool menu = false) {
        auto go = engine::GameObject::Create("fly");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        auto fly = go->AddComponent<LeguanFly>();
        fly->isMenuFly = menu;
        fly->MoveToTransform = mouth;
        go->SetActive(true);
        return fly;
    }
    void SetUp() override {
        TreatmentFixture::SetUp();
        mouth = Point("mouth", 0, -3);
    }
    Ref<engine::Transform> mouth;
};

TEST_F(IguanaPieces, EveryFlyEatenEndsOnTheFeedingWhateverTheSpitsLengthAndMenuFliesDoNotCount) {
    struct Case {
        int spitFrames; // "Spit" at 16 frames a second: 1 frame is far shorter than the 0.25 s eat
        int menuFlies;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{12, 0}, Case{12, 2}}) {
        Fresh();
        mouth = Point("mouth", 0, -3);
        std::vector<Ref<LeguanFly>> flies = {Fly(-2, 3), Fly(2, 3)};
        for (int m = 0; m < c.menuFlies; ++m) Fly(0, -3.2f, true); // (on the mouth: never eaten)
        auto heal = Iguana(c.spitFrames);
        Frames(2);
        ASSERT_EQ(heal->fliesAmount, 2) << "menu flies are no part of the count";
        for (auto& fly : flies) {
            fly->transform()->SetPosition(mouth->position());
            ASSERT_GT(FramesUntil([&] { return fly->eaten(); }, 1.0), 0);
            Frames(40);
        }
        EXPECT_EQ(heal->fliesAmount, 0);
        EXPECT_GT(FramesUntilFeeding(60 * 6), 0) << "spit of " << c.spitFrames << " frames";
        EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kSmile);
        EXPECT_TRUE(VirtualTouch::inputBusy);
    }
}

TEST_F(IguanaPieces, AMissingBodyTriggerOrBlockerIsLoggedOnceAndTheFliesDoWithout) {
    auto fly = Fly(2, 3);
    auto second = Fly(-2, 3);
    auto heal = Iguana(8, false);
    Frames(3);
    for (const char* name : {"\"leguan\"", "\"flytrigger\"", "\"blocker\""})
        EXPECT_EQ(CountLogs(engine::LogType::Error, name), 1) << name;
    EXPECT_FALSE(heal->animal);
    EXPECT_FALSE(fly->flytrigger || fly->blockerGO);
    fly->transform()->SetPosition(mouth->position());
    EXPECT_GT(FramesUntil([&] { return fly->eaten(); }, 1.0), 0) << "eaten all the same";
    Frames(30);
    EXPECT_EQ(heal->fliesAmount, 1);
}

} // namespace
} // namespace Pawlo
