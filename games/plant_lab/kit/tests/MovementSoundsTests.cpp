// The walking plant's body sounds as the game's bundle holds them: every movement set the general
// hub reads (footsteps by weight, damp steps, jump, landings, splash, pick-up, throw, bumps) loads
// as an effect of one or two short, mono, audible clips under full scale, the heavier footsteps
// longer than the tiny one and the hard landing longer than the soft.
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/tests/SoundClipChecks.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Gruvio {
namespace {

using GruvioMovementSounds = SoundBundleFixture;

TEST_F(GruvioMovementSounds, EveryBodySoundLoadsShortMonoAudibleAndUnderFullScale) {
    struct Case {
        const char* set;
        size_t takes;
    };
    const Case cases[] = {
        {"plantFootstepTiny", 2},   {"plantFootstepLight", 2}, {"plantFootstepsMedium", 2},
        {"plantFootstepsHeavy", 2}, {"plantFootstepMoist", 1}, {"plantFootstepWet", 1},
        {"plantJump", 1},           {"plantLandsSoft", 1},     {"plantLandsHard", 1},
        {"plantLandsSplash", 1},    {"plantPickUp", 1},        {"plantThrown", 1},
        {"plantCollisionSoft", 1},  {"plantCollisionHard", 1},
    };
    std::map<std::string, float> lengths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(HasSoundSet(c.set));
        auto effect = LoadSoundEffect(c.set);
        ASSERT_TRUE(effect) << "an effect";
        ASSERT_EQ(effect->Clips.size(), c.takes);
        for (const auto& clip : effect->Clips) {
            ASSERT_NO_FATAL_FAILURE(ExpectGameClip(*clip, 0.04f, 0.6f, "a body sound is over quickly"));
        }
        lengths[c.set] = effect->Clips[0]->length();
    }
    EXPECT_LT(lengths["plantFootstepTiny"], lengths["plantFootstepsHeavy"]) << "a heavy plant's step is longer";
    EXPECT_LT(lengths["plantLandsSoft"], lengths["plantLandsHard"]);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0);
}

} // namespace
} // namespace Gruvio
