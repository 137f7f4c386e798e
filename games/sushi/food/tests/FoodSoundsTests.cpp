// How a food sounds, as tables: which hit sound a food of a size and make-up plays and how loud and
// high; how a cut, a put-back and a throw sound; and that no sound goes above full volume.
#include "games/sushi/food/FoodFeedback.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Maroki {
namespace {

// A food whose bounds' diagonal is `size` (its display mesh spans it along x).
std::unique_ptr<FoodInstance> FoodOfSize(float size) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    // Two vertices lie half the size to either side of the origin and the third between them, so
    // the bounds are `size` long and have no height or depth. The diagonal is then exactly `size`.
    mesh->SetVertices({{-0.5f * size, 0.0f, 0.0f}, {0.5f * size, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    // The triangle has no area, which does not matter here because only the bounds are used.
    mesh->SetTriangles({0, 1, 2});
    auto food = std::make_unique<FoodInstance>();
    food->displayMesh = mesh;
    return food;
}

// Holds the last sound only; the count tells whether there was any sound at all, since the
// defaults look like a real collision sound.
struct Heard {
    FoodSound sound = FoodSound::Collision;
    float pan = 0.0f, volume = 0.0f, pitch = 0.0f, delay = 0.0f;
    int count = 0;
};

// A controller whose sounds are caught, with these settings for every food, a second past its making.
struct Listening {
    FoodAudioController audio;
    Heard heard;
    // Set from the controller's own start time, so `audio` has to be declared before it. One
    // second is well past the half second that must lie between two hits, so the first hit is
    // never refused as too soon.
    FoodAudioController::Clock::time_point later = audio.collisionTime + std::chrono::seconds(1);
    explicit Listening(FoodSoundSettings settings) {
        audio.settingsOf = [settings](const FoodInstance&) { return settings; };
        // The hook keeps the address of this object, so a Listening must stay where it was made; a
        // copy would go on reporting to the first one.
        audio.play = [this](FoodSound s, float pan, float volume, float pitch, float delay) {
            // The new record is built in full before it replaces the old, so the count goes up
            // from its former value.
            heard = {s, pan, volume, pitch, delay, heard.count + 1};
        };
    }
};

// Volume is size times speed times the settings' volume, at most 1: 0.31 * 2 = 0.62, and 0.8 * 6 =
// 4.8 becomes 1. A firm food of up to 0.3 plays the common sound at the settings' pitch. Bigger or
// softer ones play their own at 1 - size + pitch, at least 0.5: 1 - 0.31 + 0.1 = 0.79, while 1 -
// 2.5 is raised to 0.5.
TEST(FoodSounds, AHitPlaysBySizeAndMakeUpAndNeverAboveFullVolume) {
    struct Case {
        const char* what;
        float size;
        bool firm;
        float pitch, velocity;
        FoodSound sound;
        float volume, expectPitch;
    } cases[] = {
        {"small and hard", 0.3f, true, 0.1f, 1.0f, FoodSound::Collision, 0.3f, 0.1f},
        {"just bigger", 0.31f, true, 0.1f, 1.0f, FoodSound::OwnCollision, 0.31f, 0.79f},
        {"no settings pitch", 0.31f, true, 0.0f, 2.0f, FoodSound::OwnCollision, 0.62f, 0.69f},
        {"small but squishy", 0.2f, false, 0.0f, 1.0f, FoodSound::OwnCollision, 0.2f, 0.8f},
        {"a hard hit", 0.8f, true, 0.0f, 6.0f, FoodSound::OwnCollision, 1.0f, 0.5f},
        {"very big", 2.5f, true, 0.0f, 0.1f, FoodSound::OwnCollision, 0.25f, 0.5f},
    };
    for (const auto& c : cases) {
        // A new controller for each case, so the time of the last hit cannot silence the next one.
        Listening l({.volume = 1.0f, .pitch = c.pitch, .firm = c.firm});
        // `made` owns the food and has to live as long as the reference taken from it.
        const auto made = FoodOfSize(c.size);
        const FoodInstance& food = *made;
        EXPECT_NEAR(FoodAudioController::Size(food), c.size, 1e-5f) << c.what;
        ASSERT_TRUE(l.audio.PlayCollisionEffect(&food, l.later, c.velocity, 0.25f)) << c.what;
        EXPECT_EQ(l.heard.sound, c.sound) << c.what;
        EXPECT_NEAR(l.heard.volume, c.volume, 1e-5f) << c.what;
        EXPECT_NEAR(l.heard.pitch, c.expectPitch, 1e-5f) << c.what;
        EXPECT_FLOAT_EQ(l.heard.delay, 0.25f) << c.what;
        EXPECT_FLOAT_EQ(l.heard.pan, 0.0f) << "no camera, no pan";
    }
}

// Layered is asked before squishy, so a food that is both plays the layered cut. A tiny squishy
// food of 0.1 is still heard at 0.4, and a dry one of size 1 with a settings volume of 2 stays at
// 1.
TEST(FoodSounds, ACutSoundsByMakeUpWithAFloorToItsVolume) {
    struct Case {
        const char* what;
        FoodSoundSettings settings;
        float size;
        FoodSound sound;
        float volume;
    } cases[] = {
        {"squishy and small", {.squishy = true}, 0.1f, FoodSound::CutSquishy, 0.4f},
        {"layered", {.squishy = true, .layered = true}, 0.65f, FoodSound::CutLayered, 0.5f},
        {"dry and big", {.volume = 2.0f}, 1.0f, FoodSound::CutDry, 1.0f},
    };
    for (const auto& c : cases) {
        Listening l(c.settings);
        const auto made = FoodOfSize(c.size);
        const FoodInstance& food = *made;
        ASSERT_TRUE(l.audio.PlayCutEffects(&food));
        EXPECT_EQ(l.heard.sound, c.sound) << c.what;
        EXPECT_NEAR(l.heard.volume, c.volume, 1e-5f) << c.what;
    }
    // A cut of nothing returns false and never reaches the play hook, so the count stays 0.
    Listening l({});
    EXPECT_FALSE(l.audio.PlayCutEffects(nullptr));
    EXPECT_EQ(l.heard.count, 0);
}

// The volume follows the size but does not fall below 0.3: size 0.2 plays at 0.3 and size 0.4 at
// 0.4. The sound changes from small to middle between 0.4 and 0.5, and is the large one at 0.71.
TEST(FoodSounds, APutBackSoundsBySizeAndThrowsClimbInPitchAndStartOver) {
    struct Case {
        float size;
        FoodSound sound;
        float volume;
    } cases[] = {{0.2f, FoodSound::PutBackSmall, 0.3f},
                 {0.4f, FoodSound::PutBackSmall, 0.4f},
                 {0.5f, FoodSound::PutBack, 0.5f},
                 {0.71f, FoodSound::PutBackLarge, 0.71f}};
    for (const auto& c : cases) {
        Listening l({});
        const auto made = FoodOfSize(c.size);
        const FoodInstance& food = *made;
        ASSERT_TRUE(l.audio.PlayFoodPutBackInFridge(&food, {}));
        EXPECT_EQ(l.heard.sound, c.sound) << c.size;
        EXPECT_NEAR(l.heard.volume, c.volume, 1e-5f) << c.size;
        EXPECT_FLOAT_EQ(l.heard.pitch, -1.0f) << "the effect's own pitch";
    }
    // One controller serves all the throws, since the place in the climb is kept there.
    Listening l({});
    const auto made = FoodOfSize(0.5f);
    const FoodInstance& food = *made;
    // There are three steps, 1, 1.1 and 1.2, and the fourth throw begins again at 1.
    for (float pitch : {1.0f, 1.1f, 1.2f, 1.0f, 1.1f}) {
        ASSERT_TRUE(l.audio.PlayFoodThrown(&food));
        EXPECT_EQ(l.heard.sound, FoodSound::Thrown);
        EXPECT_NEAR(l.heard.pitch, pitch, 1e-5f);
    }
    EXPECT_FALSE(l.audio.PlayFoodThrown(nullptr));
    // Five throws leave the index at 5 modulo 3 = 2, and the null throw has to keep it there.
    EXPECT_EQ(l.audio.thrownIndex(), 2) << "a throw of nothing does not advance the climb";
}

} // namespace
} // namespace Maroki
