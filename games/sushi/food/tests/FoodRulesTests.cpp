// The food's own rules, as tables: a food's tastes (whole or cut, with condiments, unchanged by
// asking), when a hit sounds, how a grab sounds for a food's size, and which pan drop sound a
// food's mass makes.
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FryingPan.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Maroki {
namespace {

TEST(FoodRules, TastesAddTheBlueprintsAmountsToTheCondimentsWholeOrCutAndAskingChangesNothing) {
    auto blueprint = std::make_shared<FoodBlueprint>();
    blueprint->foodAffectanceWhole = {{FoodEffect::Sour, 3.0f}, {FoodEffect::Sour, 1.0f}};
    blueprint->foodAffectancePiece = {{FoodEffect::Salt, 2.0f}};
    FoodInstance food;
    food.blueprint = blueprint;
    food.condimentsAffectances[static_cast<int>(FoodEffect::Salt)].amount = 5.0f;
    struct Case {
        bool cut;
        float sour, salt;
    } cases[] = {{false, 4.0f, 5.0f}, {true, 0.0f, 7.0f}};
    for (const auto& c : cases) {
        food.isWhole = !c.cut;
        for (int ask = 0; ask < 2; ++ask) {
            const auto tastes = food.GetFoodAffectances();
            ASSERT_EQ(tastes.size(), 6u);
            for (int e = 0; e < 6; ++e) EXPECT_EQ(tastes[e].foodEffect, static_cast<FoodEffect>(e));
            EXPECT_FLOAT_EQ(tastes[static_cast<int>(FoodEffect::Sour)].amount, c.sour) << c.cut;
            EXPECT_FLOAT_EQ(tastes[static_cast<int>(FoodEffect::Salt)].amount, c.salt) << c.cut;
        }
    }
}

TEST(FoodRules, AHitSoundsWhenHardEnoughAndNotTooSoonAfterTheLast) {
    FoodAudioController audio;
    int played = 0;
    audio.play = [&](FoodSound, float, float, float, float) { ++played; };
    FoodInstance food;
    // Milliseconds on the monotonic clock from when the controller was made.
    const auto made = audio.collisionTime;
    const auto at = [&](double ms) {
        return made + std::chrono::duration_cast<FoodAudioController::Clock::duration>(
                          std::chrono::duration<double, std::milli>(ms));
    };
    struct Case {
        double ms;
        float speed;
        bool sounds;
    } cases[] = {
        {1000.0, 0.05f, false},                        // too soft
        {1000.0, 1.0f, true},   {1499.0, 3.0f, false}, // within the interval, from any food
        {1500.0, 3.0f, false},  {1501.0, 0.5f, true},  // only past it
        {2100.0, 0.0f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(audio.PlayCollisionEffect(&food, at(c.ms), c.speed, 0.0f), c.sounds) << c.ms;
    EXPECT_EQ(played, 2);
    EXPECT_FALSE(audio.PlayCollisionEffect(nullptr, at(9000.0), 2.0f, 0.0f));
    EXPECT_FALSE(audio.PlayFoodGrab(nullptr, {})) << "no food, no sound";
    EXPECT_EQ(audio.nullGrabs, 1);
}

TEST(FoodRules, AGrabIsLouderAndLowerForABiggerFoodWithinItsLimits) {
    struct Case {
        float size, volume, pitch, expectVolume, expectPitch;
    } cases[] = {
        {0.1f, 1.0f, 0.0f, 0.3f, 0.9f}, // quiet foods are heard still
        {0.6f, 1.0f, 0.1f, 0.6f, 0.5f},
        {0.6f, 2.0f, 0.0f, 1.0f, 0.5f},
        {1.8f, 1.0f, 0.0f, 1.0f, 0.5f}, // a very big food keeps an audible pitch
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FoodAudioController::GrabVolume(c.size, c.volume), c.expectVolume) << c.size;
        EXPECT_FLOAT_EQ(FoodAudioController::GrabPitch(c.size, c.pitch), c.expectPitch) << c.size;
    }
}

TEST(FoodRules, APanDropIsHeavyAboveAFifthOfTheReferenceMass) {
    struct Case {
        float mass;
        bool heavy;
        float volume;
    } cases[] = {{0.02f, false, 0.2f}, {0.08f, false, 0.3f}, {0.1f, true, 0.375f}, {0.4f, true, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(FryingPanAudioController::IsHeavy(c.mass), c.heavy) << c.mass;
        EXPECT_NEAR(FryingPanAudioController::Volume(c.mass), c.volume, 1e-5f) << c.mass;
    }
}

} // namespace
} // namespace Maroki
