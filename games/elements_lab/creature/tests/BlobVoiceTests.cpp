// The creature's voice over clips made in code: its groups become full names and are preloaded,
// each play cuts only its own last sound, the name clip by the scoped keys (never for a symbol
// that is no plain name), and the mini creatures' name volume by distance.
#include "games/elements_lab/creature/BlobVoice.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/tests/SoundFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using engine::Ref;

class CreatureVoice : public testing::SoundFixture {
protected:
    // The object stays inactive while the groups are filled, so that the voice finds them when it
    // is activated. Activation is the point where the short names become full ones and the clips
    // are preloaded; groups set later would miss both.
    Ref<BlobVoice> MakeVoice() {
        auto go = engine::GameObject::Create("Small");
        go->SetActive(false);
        auto v = go->AddComponent<BlobVoice>();
        v->happy = {"happy1"};
        v->hit = {"hit1", "hit2"};
        v->pickedUp = {"lift1"};
        go->SetActive(true);
        return v;
    }
};

TEST_F(CreatureVoice, GroupsBecomeFullNamesAndPlaysCutOnlyTheirOwnLastSound) {
    AddClip("Audio/voices/name/hit1.wav");
    AddClip("Audio/voices/name/hit2.wav");
    AddClip("Audio/voices/name/lift1.wav");
    AddClip("Audio/splash.wav");
    auto voice = MakeVoice();
    EXPECT_EQ(voice->gameObject()->name(), "Voice Small");
    EXPECT_EQ(voice->hit, (std::vector<std::string>{"voices/name/hit1", "voices/name/hit2"}));
    // The clip exists as .wav, so a lookup of the .aiff key shows that another extension was tried
    // for the same name. The count of one is taken before anything has been played.
    EXPECT_EQ(LookupsOf("Audio/voices/name/lift1.aiff"), 1) << "preloaded when the voice is made";
    EXPECT_EQ(BlobVoice::Instance().get(), voice.get());
    ASSERT_TRUE(voice->symbolSource);

    voice->mainPitch = 1.5f;
    voice->Hit();
    auto first = voice->lastSource;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->volume(), 0.5f);
    // The pitch varies by up to 0.1 either way around mainPitch, hence a range and not one value.
    EXPECT_GE(first->pitch(), 1.4f);
    EXPECT_LE(first->pitch(), 1.6f);
    voice->PickedUp();
    EXPECT_FALSE(first->isPlaying()) << "the voice's previous sound is cut";
    // A player the rotation gave to another sound is left alone.
    auto lifted = voice->lastSource;
    // These plays turn the rotation of players so that the one that held the voice's last sound
    // goes to the splash. The voice still remembers that player in lastSource and must notice that
    // the sound on it is no longer its own.
    for (int i = 0; i < 8; ++i) AudioManager::Play("splash", 1.0f, 1.0f);
    ASSERT_TRUE(lifted->isPlaying());
    voice->Happy(); // a missing clip: plays silently
    EXPECT_TRUE(lifted->isPlaying());
}

TEST_F(CreatureVoice, TheNameClipComesOnlyFromAPlainSymbol) {
    AddClip("Audio/voices/symbolNames/H.aif", 0.6f);
    AddClip("Audio/voices/name/lift1.wav", 0.3f);
    struct Case {
        const char* symbol;
        bool noNameSound;
        const char* path; // the voice's symbol afterwards
        const char* key;  // of its clip, or null
    } cases[] = {
        {"H", false, "voices/symbolNames/H", "Audio/voices/symbolNames/H.aif"},
        {"He", false, "voices/symbolNames/He", nullptr},
        {"H", true, "voices/name/lift1", "Audio/voices/name/lift1.wav"},
        {"../H", false, "", nullptr},
        {"x/H", false, "", nullptr},
        {"x\\H", false, "", nullptr},
        {"", false, "", nullptr},
    };
    auto voice = MakeVoice();
    // One voice goes through all cases in order, so a refused symbol must also clear what the case
    // before it left: "../H" comes right after a case that set both a path and a clip. "He" keeps
    // its path but has no clip, and with noNameSound the pickedUp sound stands in for the name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // Cleared for each case, so that the check for no lookups sees this symbol's alone.
        lookups.clear();
        voice->SetSymbol(c.symbol, c.noNameSound);
        EXPECT_EQ(voice->GetSymbolPath(), c.path);
        EXPECT_EQ(voice->symbolClip, c.key ? clips[c.key] : nullptr);
        EXPECT_EQ(voice->symbolSource->clip(), voice->symbolClip);
        if (!*c.path) {
            EXPECT_TRUE(lookups.empty()) << "a symbol that is no plain name is never looked up";
        }
    }
    // The last case left the voice without a symbol, so it is set again before the name is spoken.
    voice->SetSymbol("H", false);
    voice->mainPitch = 0.9f;
    EXPECT_EQ(voice->SayName(), clips["Audio/voices/symbolNames/H.aif"]);
    EXPECT_FALSE(voice->symbolSource->isPlaying()) << "the name starts a frame later";
    Frames(1);
    EXPECT_TRUE(voice->symbolSource->isPlaying());
    EXPECT_FLOAT_EQ(voice->symbolSource->pitch(), 0.9f);
}

TEST_F(CreatureVoice, AMiniNameFadesOutBetween31And33UnitsFromTheCamera) {
    struct Case {
        float distance, volume;
    } cases[] = {{10, 0.5f}, {31, 0.5f}, {32, 0.25f}, {33, 0.0f}, {40, 0.0f}};
    // Between 31 and 33 units the volume falls in a straight line from 0.5 to 0: at 32 it is 0.5 *
    // (33 - 32) / 2 = 0.25.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(BlobVoice::MiniNameVolume(c.distance), c.volume) << c.distance;
    AddClip("Audio/voices/symbolNames/O.wav");
    auto voice = MakeVoice();
    voice->SetSymbol("O", false);
    voice->SayMiniName(32.0f, 1.6f);
    ASSERT_TRUE(voice->lastSource);
    EXPECT_FLOAT_EQ(voice->lastSource->volume(), 0.25f);
    // A mini creature speaks its name well above the pitch of 1.6 passed in, with a random spread
    // of 0.4 in all.
    EXPECT_GE(voice->lastSource->pitch(), 2.5f);
    EXPECT_LE(voice->lastSource->pitch(), 2.9f);
    EXPECT_EQ(voice->lastSource->clip(), clips["Audio/voices/symbolNames/O.wav"]);
}

} // namespace
} // namespace Zintra
