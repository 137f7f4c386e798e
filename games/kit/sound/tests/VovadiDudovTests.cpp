// The sound player over the engine's mixer (manual render) and the framework's audio manager:
// the effect pool's rotation by policy (a pool of one included), effects through the manager,
// delays, placed sounds and the listener, loops fading in, renewed and dying away, and the reader
// of authored sound sets; the developer's audition of one set, gone after its clip on the wall clock.
// Then what a game playing on its pooled sources relies on: volume, pitch and pan per one-shot,
// effects that must not be overridden, play ids and what stops or fades by them, a source's own
// stop, fade and delayed play, the shuffle bag, the space a source plays in, and loops with a
// caller's multiplier and pitch, a listener's refusal and a remembered position.
#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/SABase.h"
#include "games/kit/sound/SAEditorTestEffect.h"
#include "games/kit/sound/VovadiDudov.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

using Rotation = ZuduzePolicy::EffectRotation;
using Output = ZuduzePolicy::EffectOutput;

// Sounds are played through the kit's player here and then checked frame by frame on the engine's
// sources. With the framework's audio manager as output, a test looks for the result in
// Sounding(), because the pooled source stays quiet. With the default policy the one-shots and
// loops sound on the pooled source that the play call returns, and the test reads its volume,
// pitch and position there. Time moves through Frames, whose second argument is the length of a
// frame in seconds, so fades and delays can be worked out exactly.
class ZuduzeAudio : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        engine::Application::SetTargetFrameRate(60);
        // A fixed seed makes random pitches and shuffled clips come out the same on each run.
        engine::Random::InitState(7);
    }
    // A long mono clip (1 s at the mixer's rate), so it still plays when a test looks.
    static engine::Ref<engine::AudioClip> Clip(const std::string& name = "tone") {
        return engine::AudioClip::Create(name, 1, engine::kAudioMixerRate,
                                         std::vector<float>(size_t(engine::kAudioMixerRate), 0.25f));
    }
    // The object stays inactive until the policy and the pool sizes are set, because activation is
    // what wakes the component. Set any of them after SetActive(true) and the pools may already be
    // built from the defaults.
    engine::Ref<VovadiDudov> MakePlayer(ZuduzePolicy policy, int effects = 10, int loops = 5) {
        auto go = engine::GameObject::Create("VovadiDudov");
        go->SetActive(false);
        auto p = go->AddComponent<VovadiDudov>();
        p->policy = policy;
        p->EffectSrcCount = effects;
        p->LoopSrcCount = loops;
        go->SetActive(true);
        Frames(1);
        return p;
    }
    // T is SAEffect or SALoop. The set holds one clip, so whatever way a clip is chosen, the
    // choice is known, and all other fields keep their defaults.
    template <class T>
    engine::Ref<T> Set(float volume = 1.0f) {
        auto s = engine::MakeRef<T>();
        s->Clips = {Clip()};
        s->BaseVolume = volume;
        return s;
    }
    // The framework's players now sounding.
    static std::vector<engine::Ref<VumoAudio::AudioPlayer>> Sounding() {
        std::vector<engine::Ref<VumoAudio::AudioPlayer>> out;
        for (auto& p : engine::Object::FindObjectsOfType<VumoAudio::AudioPlayer>()) {
            if (p->IsPlaying()) out.push_back(p);
        }
        return out;
    }
};

// Each case compares sources by identity with the pool and records their indices, so an order that
// merely gives working sources is not enough.
TEST_F(ZuduzeAudio, TheEffectPoolTurnsByThePolicyAndAPoolOfOneHandsOutItsOnlySource) {
    struct Case {
        Rotation rotation;
        int sources;
        std::vector<int> indices; // of the sources handed out, in turn; -1: none
    };
    // The turn advances before it hands out, so the first index is 1. AllButLast wraps at the
    // count less one: of ten sources, 8 is followed by 0 and source 9 is never given; of three, 1
    // and 0 alternate; of two, 0 repeats. With one source that wrap would be over zero, so it has
    // to be answered with index 0, and an empty pool with none.
    const Case cases[] = {
        {Rotation::AllButLast, 10, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2}},
        {Rotation::WholePool, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
        {Rotation::AllButLast, 3, {1, 0, 1, 0}},
        {Rotation::AllButLast, 2, {0, 0, 0}},
        {Rotation::AllButLast, 1, {0, 0, 0}},
        {Rotation::WholePool, 1, {0, 0}},
        {Rotation::AllButLast, 0, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.rotation)) + " of " + std::to_string(c.sources));
        ZuduzePolicy policy;
        policy.effectRotation = c.rotation;
        auto player = MakePlayer(policy, c.sources);
        ASSERT_EQ(player->EffectSources().size(), size_t(c.sources));
        std::vector<int> got;
        for (size_t i = 0; i < c.indices.size(); ++i) {
            auto s = player->GetSrc();
            // Stays at -1 when GetSrc gives no source, which is what the empty pool expects.
            int index = -1;
            for (size_t k = 0; k < player->EffectSources().size(); ++k)
                if (s && player->EffectSources()[k].get() == s.get()) index = int(k);
            got.push_back(index);
            if (s) {
                EXPECT_EQ(s->gameObject()->name(), "Effect Source");
                EXPECT_TRUE(s->Source);
            }
        }
        EXPECT_EQ(got, c.indices);
        // And an effect on such a pool plays (or, with no source, does nothing) without failing.
        player->PlayEffect(Set<SAEffect>());
        // The player goes before the next case makes its own, since a player also claims the
        // single instance slot.
        engine::Object::DestroyImmediate(player->gameObject());
    }
}

// One player serves all cases, so each case sets every field it depends on and starts from
// silence.
TEST_F(ZuduzeAudio, EffectsPlayThroughTheAudioManagerWithTheirVolumeAndPitchAfterTheirDelay) {
    ZuduzePolicy policy;
    policy.effectOutput = Output::FrameworkAudioManager;
    policy.effectRotation = Rotation::AllButLast;
    auto player = MakePlayer(policy);
    struct Case {
        const char* name;
        float delay;
        bool randomPitch;
        engine::Vector2 pitchRange;
        float pitchOffset;
        float framesToStart; // frames of 0.05 s before it sounds
        float pitchLow, pitchHigh;
    };
    // A pitch starts from 1 and the offset is added, so 0.25 gives 1.25. The range only matters
    // with randomPitch set, and its default of 1 to 1 then still yields 1.
    const Case cases[] = {
        {"at once, pitch exactly 1", 0.0f, false, {1, 1}, 0.0f, 0, 1.0f, 1.0f},
        {"random pitch over the default range is 1", 0.0f, true, {1, 1}, 0.0f, 0, 1.0f, 1.0f},
        {"an offset adds", 0.0f, false, {1, 1}, 0.25f, 0, 1.25f, 1.25f},
        {"a random range", 0.0f, true, {0.8f, 0.9f}, 0.0f, 0, 0.8f, 0.9f},
        {"half a second late", 0.5f, false, {1, 1}, 0.0f, 10, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& p : Sounding()) p->Stop();
        auto effect = Set<SAEffect>(0.6f);
        effect->Delay = c.delay;
        effect->RandomPitch = c.randomPitch;
        effect->PitchRange = c.pitchRange;
        effect->PitchOffset = c.pitchOffset;
        player->PlayEffect(effect);
        // The check comes before each frame, so for the delay of 0.5 s the ten rounds cover 0 to
        // 0.45 s. Cases without a delay skip the loop and must sound straight after the call.
        for (int f = 0; f < int(c.framesToStart); ++f) {
            EXPECT_TRUE(Sounding().empty()) << "frame " << f;
            Frames(1, 0.05);
        }
        // By now 0.55 s have passed, a frame beyond the delay, so the result does not hang on
        // which frame rounding makes the first to reach 0.5 s.
        if (c.framesToStart > 0) Frames(1, 0.05);
        const auto sounding = Sounding();
        ASSERT_EQ(sounding.size(), 1u);
        auto src = sounding[0]->Source();
        EXPECT_FLOAT_EQ(src->volume(), 0.6f);
        // Where low and high are equal, the two bounds together demand that exact pitch; only the
        // random range leaves room.
        EXPECT_GE(src->pitch(), c.pitchLow);
        EXPECT_LE(src->pitch(), c.pitchHigh);
        EXPECT_FALSE(src->loop());
        // The pooled source only worked it out: it does not sound itself.
        for (const auto& s : player->EffectSources()) EXPECT_FALSE(s->Source->isPlaying());
    }
}

// Effects and loops share the reach rule, so each case tries both at the same place.
TEST_F(ZuduzeAudio, PlacedSoundsAreCulledBeyondTheirReachOnlyOnceAListenerIsSet) {
    ZuduzePolicy policy;
    policy.effectOutput = Output::FrameworkAudioManager;
    auto player = MakePlayer(policy);
    auto listenerGo = engine::GameObject::Create("Listener");
    struct Case {
        bool listener;
        engine::Vector3 at;
        bool plays;
    };
    // The reach is the far end of the set's Distance, 500 by default, measured from a listener at
    // the origin. The point (0, 300, 400) lies exactly 500 away and still plays, so the limit is
    // inclusive and is taken over all axes, while 501 is out.
    const Case cases[] = {
        {false, {0, 0, 5000}, true},
        {true, {0, 0, 499}, true},
        {true, {0, 300, 400}, true},
        {true, {0, 0, 501}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.z) + (c.listener ? " with a listener" : " without one"));
        for (auto& p : Sounding()) p->Stop();
        // The listener stays on the shared player between cases, so it is set each time; null
        // takes it away again.
        player->SetListener(c.listener ? listenerGo->transform() : nullptr);
        auto effect = Set<SAEffect>();
        player->PlayEffect(effect, c.at);
        const auto sounding = Sounding();
        ASSERT_EQ(sounding.size(), c.plays ? 1u : 0u);
        if (c.plays) {
            EXPECT_EQ(sounding[0]->transform()->position(), c.at);
        }
        auto loop = Set<SALoop>();
        // A culled loop returns no source. At most three loops start here and the pool has five,
        // so an empty result cannot come from a pool that ran out.
        EXPECT_EQ(static_cast<bool>(player->PlayLoop(loop, c.at, nullptr)), c.plays);
    }
}

// A loop lives only as long as its caller keeps calling PlayLoop with the source it was given.
// Nothing stops it explicitly in this test: it ends because the calls cease.
TEST_F(ZuduzeAudio, ALoopFadesInRenewedAndDiesAwayAfterItsLastRenewal) {
    auto player = MakePlayer(ZuduzePolicy{}, 10, 2);
    auto loop = Set<SALoop>(0.8f);
    ASSERT_FLOAT_EQ(loop->LoopFallIn, 0.2f);
    ASSERT_FLOAT_EQ(loop->LoopFallOff, 0.2f);
    // Frames of 0.05 s; renewed after the frame while `renew`; the volume after the frame: the fade
    // in times the fade out, which stands a frame (0.75) behind a renewal made after the frame.
    struct Step {
        bool renew;
        float volume;
        bool playing;
    };
    const float v = 0.8f;
    // After the first frame the fade in stands at 0.05 / 0.2 = 0.25, so the volume is 0.8 * 0.25 *
    // 0.75 = 0.15. From the fourth frame the fade in is full and the volume holds at 0.6. The last
    // renewal follows the fifth frame, so the sixth to ninth give 0.6, 0.4, 0.2 and 0, and
    // reaching 0 ends the loop.
    const Step steps[] = {
        {true, v * 0.25f * 0.75f, true},
        {true, v * 0.5f * 0.75f, true},
        {true, v * 0.75f * 0.75f, true},
        {true, v * 0.75f, true},
        {true, v * 0.75f, true},
        {false, v * 0.75f, true},
        {false, v * 0.5f, true},
        {false, v * 0.25f, true},
        {false, 0.0f, false},
        {false, 0.0f, false},
    };
    engine::Ref<SASource> src = player->PlayLoop(loop, {1, 2, 3}, nullptr);
    ASSERT_TRUE(src);
    EXPECT_EQ(player->FreeLoopSources(), 1u);
    EXPECT_EQ(src->gameObject()->name(), "Loop Source");
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(i++));
        Frames(1, 0.05);
        if (s.playing) {
            EXPECT_NEAR(src->Source->volume(), s.volume, 1e-4f);
        }
        EXPECT_EQ(src->PlayingLoop, s.playing);
        // The counter has already moved on, so the place differs in each frame and a renewal that
        // kept the old position would show.
        if (s.renew) {
            // The same loop with the source it gave: kept, moved and renewed.
            auto again = player->PlayLoop(loop, {1, 2, float(i)}, src);
            EXPECT_EQ(again.get(), src.get());
            EXPECT_EQ(src->transform()->position(), engine::Vector3(1, 2, float(i)));
        }
    }
    EXPECT_FALSE(src->Source->isPlaying());
    // The ended loop gave its source back by itself, so both are free again.
    EXPECT_EQ(player->FreeLoopSources(), 2u);

    // Another loop takes another source; an exhausted pool gives none.
    auto a = player->PlayLoop(loop, {}, nullptr);
    // The source passed in is playing a different loop, so it is not taken over. This call uses
    // the second and last source, which leaves none for the next loop.
    auto b = player->PlayLoop(Set<SALoop>(), {}, a);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(player->PlayLoop(Set<SALoop>(), {}, nullptr), nullptr);
    EXPECT_EQ(player->PlayLoop(nullptr, {}, nullptr), nullptr);
}

// A bad field costs one warning and the rest of the set is still read; a set without a usable
// clip, or of an unknown kind, gives null.
TEST_F(ZuduzeAudio, SoundSetsAreReadWithEachBadFieldLoggedAndKeptAtItsDefault) {
    const auto clips = [](std::string_view path) -> engine::Ref<engine::AudioClip> {
        return path == "Audio/Missing.wav" ? nullptr : Clip(std::string(path));
    };
    struct Case {
        const char* json;
        bool read;
        bool loop;
        int warnings;
        float volume;
        float delay;
        size_t clipCount;
    };
    // Warnings add up per fault. A missing clip and a volume that is text make two; a volume of 7,
    // a negative delay, a range of one number and an unknown field make four. A set whose only
    // clip is missing also logs two, one for the clip and one for having none left, whereas an
    // empty list logs one.
    const Case cases[] = {
        {R"({"kind":"effect","clips":["Audio/A.wav","Audio/B.wav"],"baseVolume":0.5,"delay":0.25})", true, false, 0,
         0.5f, 0.25f, 2},
        {R"({"clips":["Audio/A.wav"]})", true, false, 0, 1.0f, 0.0f, 1},
        {R"({"kind":"loop","clips":["Audio/A.wav"],"loopFallIn":0.5})", true, true, 0, 1.0f, 0.0f, 1},
        {R"({"clips":["Audio/A.wav","Audio/Missing.wav"],"baseVolume":"loud"})", true, false, 2, 1.0f, 0.0f, 1},
        {R"({"clips":["Audio/A.wav"],"baseVolume":7,"delay":-1,"pitchRange":[1],"colour":1})", true, false, 4, 1.0f,
         0.0f, 1},
        {R"({"clips":["Audio/A.wav"],"distance":[9,3],"rolloffMode":"wavy"})", true, false, 2, 1.0f, 0.0f, 1},
        {R"({"clips":["Audio/Missing.wav"]})", false, false, 2, 0, 0, 0},
        {R"({"clips":[]})", false, false, 1, 0, 0, 0},
        {R"({"kind":"song","clips":["Audio/A.wav"]})", false, false, 1, 0, 0, 0},
        {R"([1,2])", false, false, 1, 0, 0, 0},
        {R"({"clips":)", false, false, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared for each case, because the count below takes in everything logged since.
        logs.clear();
        auto set = ReadSoundSetText(c.json, clips, "test");
        EXPECT_EQ(static_cast<bool>(set), c.read);
        EXPECT_EQ(int(logs.size()), c.warnings);
        for (const auto& l : logs) EXPECT_EQ(l.type, engine::LogType::Warning);
        // The cases that are not read end here, so the zeros in their volume, delay and clip
        // columns are never compared.
        if (!set) continue;
        EXPECT_EQ(set->IsLoop(), c.loop);
        EXPECT_FLOAT_EQ(set->BaseVolume, c.volume);
        EXPECT_EQ(set->Clips.size(), c.clipCount);
        // This holds for the reversed pair [9,3] as well: it is refused whole, not swapped or half
        // taken.
        EXPECT_EQ(set->Distance, engine::Vector2(1, 500));
        // Only effects have a Delay, so loops pass without this check.
        if (auto* e = dynamic_cast<SAEffect*>(set.get())) {
            EXPECT_FLOAT_EQ(e->Delay, c.delay);
        }
    }
}

// The slots hold effects, so a set of the wrong kind leaves its slot null just as a missing clip
// does, and neither spoils the slots beside it.
TEST_F(ZuduzeAudio, AnAnimalsSoundsAreReadSlotBySlotAndABadSlotStaysSilent) {
    const auto clips = [](std::string_view path) -> engine::Ref<engine::AudioClip> {
        return path == "Audio/Missing.wav" ? nullptr : Clip(std::string(path));
    };
    const auto hub = ReadAnimalAudioHub(nlohmann::json::parse(R"({
        "eat": {"clips": ["Audio/Munch.wav"]},
        "eatIntense": {"clips": ["Audio/Missing.wav"]},
        "appear": {"clips": ["Audio/Hop.wav"], "delay": 0.1},
        "flyOff": {"kind": "loop", "clips": ["Audio/Flap.wav"]},
        "roar": {"clips": ["Audio/Roar.wav"]}
    })"),
                                        clips, "hare");
    struct Case {
        const char* slot;
        engine::Ref<SAEffect> effect;
        bool present;
    };
    // Two slots are empty because they are not in the JSON (eatSniff and ambientSounds), and two
    // because what is there cannot be used: eatIntense has no clip left and flyOff is a loop.
    const Case cases[] = {
        {"eat", hub->Eat, true},       {"eatIntense", hub->EatIntense, false},       {"eatSniff", hub->EatSniff, false},
        {"appear", hub->Appear, true}, {"ambientSounds", hub->AmbientSounds, false}, {"flyOff", hub->FlyOff, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(static_cast<bool>(c.effect), c.present);
    }
    EXPECT_FLOAT_EQ(hub->Appear->Delay, 0.1f);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Animal sounds hare"), 2); // the loop and "roar"
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "hare.eatIntense"), 2);    // its clip, then no clip left
    // A silent slot is played as nothing.
    auto player = MakePlayer(ZuduzePolicy{});
    player->PlayEffect(hub->EatSniff);
    EXPECT_TRUE(Sounding().empty());
    // JSON that is not an object still gives a hub and not null, so a caller can go on to read its
    // slots.
    EXPECT_TRUE(ReadAnimalAudioHub(nlohmann::json::array(), clips, "fox"));
}

// The audition removes its own object after a single play, while a looping one stays until someone
// destroys it.
TEST_F(ZuduzeAudio, AnAuditionPlaysItsSetAndGoesAfterItsClipEvenWithTimeStandingStill) {
    const struct {
        const char* name;
        bool loop;
        bool gone;
    } cases[] = {{"an effect", false, true}, {"a loop", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Audition");
        auto audition = go->AddComponent<SAEditorTestEffect>();
        ASSERT_EQ(SAEditorTestEffect::Instances().size(), 1u);
        auto set = Set<SAEffect>(0.5f);
        set->PitchOffset = 0.25f;
        audition->PlayEffect(set.get(), c.loop);
        ASSERT_TRUE(audition->src);
        EXPECT_TRUE(audition->src->isPlaying());
        EXPECT_FLOAT_EQ(audition->src->volume(), 0.5f);
        EXPECT_FLOAT_EQ(audition->src->pitch(), 1.25f);
        // The 1 s clip in milliseconds. The pitch of 1.25 does not shorten it.
        EXPECT_DOUBLE_EQ(audition->duration, 1000.0);
        // Scaled time stands still; the wall clock goes on.
        engine::Time::SetTimeScale(0);
        // At 60 frames a second 55 frames are about 0.92 s, just short of the duration; the ten
        // that follow bring it to about 1.08 s, just past it.
        Frames(55);
        EXPECT_FALSE(go->IsDestroyed()) << "still sounding";
        Frames(10);
        EXPECT_EQ(go->IsDestroyed(), c.gone);
        // Set back before the next case, which would otherwise begin with time already standing
        // still.
        engine::Time::SetTimeScale(1);
        // The loop is removed by hand so that the instance list is empty again, as the next case
        // expects exactly one.
        if (!c.gone) engine::Object::DestroyImmediate(go);
        EXPECT_TRUE(SAEditorTestEffect::Instances().empty());
    }
    // Nothing to play keeps the object and plays nothing.
    auto go = engine::GameObject::Create("Audition");
    auto audition = go->AddComponent<SAEditorTestEffect>();
    audition->PlayEffect(nullptr, false);
    // A set without clips counts as nothing to play, the same as null. The temporary set lives
    // until the call returns, which is long enough for the raw pointer.
    audition->PlayEffect(engine::MakeRef<SAEffect>().get(), false);
    // Two seconds, twice the length of the clips used here, so a removal timed by a clip would
    // have happened by now.
    Frames(120);
    EXPECT_FALSE(go->IsDestroyed());
    EXPECT_FALSE(audition->src);
}

// The play calls used here return the pooled source that sounds, so the values are read from it
// directly.
TEST_F(ZuduzeAudio, AOneShotOnItsSourceTakesTheCallersVolumePitchAndPanAndAHeldEffectIsPassedOver) {
    auto player = MakePlayer(ZuduzePolicy{}, 3);
    // Takes the player by reference, so the copy named index further down searches the new pool
    // once player has been replaced.
    auto source = [&](const engine::Ref<SASource>& s) {
        for (size_t k = 0; k < player->EffectSources().size(); ++k)
            if (player->EffectSources()[k].get() == s.get()) return int(k);
        return -1;
    };
    struct Case {
        const char* name;
        float baseVolume, volume, pitch, pitchOffset;
        float heardVolume, heardPitch;
    };
    // The caller's volume multiplies the set's: 0.5 * 0.5 = 0.25. A pitch of -1 asks for the set's
    // own, 1 + 0.2 = 1.2, while any other value shown replaces it with the offset left out, so 1.5
    // stays 1.5 and does not become 1.7.
    const Case cases[] = {
        {"the set's own", 0.5f, 1.0f, -1.0f, 0.0f, 0.5f, 1.0f},
        {"half of it", 0.5f, 0.5f, -1.0f, 0.0f, 0.25f, 1.0f},
        {"the set's offset for -1", 1.0f, 1.0f, -1.0f, 0.2f, 1.0f, 1.2f},
        {"the caller's pitch over the set's", 1.0f, 1.0f, 1.5f, 0.2f, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = Set<SAEffect>(c.baseVolume);
        effect->PitchOffset = c.pitchOffset;
        auto s = player->PlayEffectSetPan(effect, c.volume, -0.3f, c.pitch);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Source->isPlaying());
        EXPECT_FLOAT_EQ(s->Source->volume(), c.heardVolume);
        EXPECT_FLOAT_EQ(s->Source->pitch(), c.heardPitch);
        EXPECT_FLOAT_EQ(s->Source->panStereo(), -0.3f);
    }
    EXPECT_EQ(player->PlayEffect(nullptr, 1.0f, -1.0f), nullptr);
    EXPECT_EQ(player->PlayEffectSetPan(nullptr, 1.0f, 0.2f, -1.0f), nullptr);

    // Three fresh sources; a held effect keeps its source while it sounds, until every one is held.
    engine::Object::DestroyImmediate(player->gameObject());
    // A new player starts its turn from the beginning; the four plays above had already moved the
    // old one on.
    player = MakePlayer(ZuduzePolicy{}, 3);
    const auto index = source;
    auto held = Set<SAEffect>();
    held->DontOverride = true;
    auto free = Set<SAEffect>();
    std::vector<int> got;
    got.push_back(index(player->PlayEffect(held, 1.0f, -1.0f)));
    for (int i = 0; i < 3; ++i) got.push_back(index(player->PlayEffect(free, 1.0f, -1.0f)));
    // The held effect takes 1 and the free ones 2 and 0. The next in turn would be 1, which still
    // sounds and is held, so the turn goes on to 2, although a free effect is sounding there.
    EXPECT_EQ(got, (std::vector<int>{1, 2, 0, 2})) << "the held source 1 is passed over";
    // Stopping ends the hold, since a source is held only while it sounds. The turn itself is not
    // reset: it stands at 2, so the next play gets 0.
    for (auto& s : player->EffectSources()) s->Source->Stop();
    got.clear();
    for (int i = 0; i < 4; ++i) got.push_back(index(player->PlayEffect(held, 1.0f, -1.0f)));
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 0})) << "all held: the next in turn anyway";
}

// Ids count up over the player's plays, and each source carries the id of its latest one.
TEST_F(ZuduzeAudio, PlayIdsRunToNinetyNineThousandNineHundredNinetyNineThenZeroAndStopOrFadeTheirPlay) {
    auto player = MakePlayer(ZuduzePolicy{}, 4);
    auto a = player->PlayEffect(Set<SAEffect>(), 1.0f, -1.0f);
    auto b = player->PlayEffect(Set<SAEffect>(), 1.0f, -1.0f);
    auto c = player->PlayEffect(Set<SAEffect>(), 1.0f, -1.0f);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->PlayID, 1);
    EXPECT_EQ(b->PlayID, 2);
    EXPECT_EQ(c->PlayID, 3);
    // The turn starts at index 1, so three plays on four sources leave index 0 untouched. The mark
    // for that is -1, because 0 is a real id after the wrap.
    EXPECT_EQ(player->EffectSources()[0]->PlayID, -1) << "never used";

    // Stopping by id only mutes the play; the source goes on running and is not done until its
    // clip ends.
    player->StopEffectByPlayId(2);
    EXPECT_FLOAT_EQ(b->Source->volume(), 0.0f);
    EXPECT_FALSE(b->IsDone()) << "it runs on unheard to its end";
    EXPECT_FLOAT_EQ(a->Source->volume(), 1.0f);

    // A fade over 0.2 s at 0.05 s a frame (its first step at once): three quarters, half, a
    // quarter, then stopped and empty.
    Frames(1, 0.05);
    // The first step is taken inside this call with the length of the last frame, 0.05 s: 1 - 0.05
    // / 0.2 = 0.75. The frame run just before is what sets that length.
    player->FadeOutEffectByPlayId(3, 0.2f);
    EXPECT_NEAR(c->Source->volume(), 0.75f, 1e-4f);
    for (float v : {0.5f, 0.25f}) {
        Frames(1, 0.05);
        EXPECT_NEAR(c->Source->volume(), v, 1e-4f);
    }
    Frames(3, 0.05);
    EXPECT_FALSE(c->Source->isPlaying());
    EXPECT_FALSE(c->Source->clip());
    EXPECT_TRUE(c->IsDone());

    a->KeepPlaying = true;
    player->StopAllEffects();
    EXPECT_FLOAT_EQ(a->Source->volume(), 1.0f) << "kept playing";
    // KeepPlaying holds back StopAllEffects only; a stop that names the source still ends it.
    player->StopSource(a, 0.5f);
    EXPECT_FALSE(a->Source->isPlaying());

    while (player->PlayIDCount() != 99998) player->getPlayID();
    // Ids drawn without a play count too, which is how the counter was brought to 99998. The last
    // id is still handed out, then a play gets 0 and the count goes on from 1, so an id comes
    // round again after 100000.
    EXPECT_EQ(player->getPlayID(), 99999);
    EXPECT_EQ(player->PlayEffect(Set<SAEffect>(), 1.0f, -1.0f)->PlayID, 0);
    EXPECT_EQ(player->getPlayID(), 1);
}

// With a pool of one, each play must land on the same source, including one that is still waiting.
TEST_F(ZuduzeAudio, ADelayedOneShotWaitsOnItsSourceAndAnotherPlayThereCancelsIt) {
    auto player = MakePlayer(ZuduzePolicy{}, 1);
    auto late = Set<SAEffect>(0.4f);
    late->Delay = 0.2f;
    auto s = player->PlayEffect(late, 1.0f, -1.0f);
    ASSERT_TRUE(s);
    // 0.15 s of the 0.2 s delay; the two frames that follow make it 0.25 s.
    Frames(3, 0.05);
    EXPECT_FALSE(s->Source->isPlaying()) << "still waiting";
    Frames(2, 0.05);
    EXPECT_TRUE(s->Source->isPlaying());

    // Waiting again, then its only source is handed to a play at once: the wait never ends in a play.
    s->Source->Stop();
    player->PlayEffect(late, 1.0f, -1.0f);
    Frames(1, 0.05);
    auto now = Set<SAEffect>(0.9f);
    EXPECT_EQ(player->PlayEffect(now, 1.0f, -1.0f).get(), s.get());
    s->Source->Stop();
    // Half a second, well past the rest of the delay. The clip lasts 1 s, so a delayed play that
    // had started after all would still be sounding at the check.
    Frames(10, 0.05);
    EXPECT_FALSE(s->Source->isPlaying()) << "the delayed play was cancelled";
}

// An empty set gives null, and a single clip is allowed to repeat because there is no other.
TEST_F(ZuduzeAudio, TheShuffleBagPlaysEveryClipOnceBeforeAnyRepeats) {
    auto set = engine::MakeRef<SAEffect>();
    EXPECT_EQ(set->GetShuffledClip(), nullptr);
    set->Clips = {Clip("a")};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(set->GetShuffledClip(), set->Clips[0]);
    // The list is replaced after draws from the old one, and the very first round must already
    // cover the three new clips.
    set->Clips = {Clip("a"), Clip("b"), Clip("c")};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Pointers to distinct clips, so three entries after three draws mean that none came
        // twice. Each round has to begin on a bag that was filled afresh.
        std::set<const engine::AudioClip*> seen;
        for (int i = 0; i < 3; ++i) seen.insert(set->DrawClip(ZuduzePolicy::ClipChoice::ShuffleBag).get());
        EXPECT_EQ(seen.size(), 3u);
    }
}

TEST_F(ZuduzeAudio, TheGamesPolicyPlacesASourceInSpaceOrFlat) {
    using Space = ZuduzePolicy::SourceSpace;
    struct Case {
        Space space;
        bool is3d;
        float blend, doppler;
    };
    // PanLevel takes the set's pan level and doppler and pays no heed to Is3dSound. FlatUnless3d
    // uses SpatialBlend for a 3-D sound and 0 for others, and turns doppler off in both.
    const Case cases[] = {
        {Space::PanLevel, false, 0.7f, 2.0f},
        {Space::PanLevel, true, 0.7f, 2.0f},
        {Space::FlatUnless3d, false, 0.0f, 0.0f},
        {Space::FlatUnless3d, true, 0.4f, 0.0f},
    };
    auto go = engine::GameObject::Create("Source");
    auto src = go->AddComponent<engine::AudioSource>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.space)) + (c.is3d ? ", 3-D" : ", flat"));
        auto set = Set<SAEffect>();
        set->PanLevel = 0.7f;
        set->SpatialBlend = 0.4f;
        set->Is3dSound = c.is3d;
        set->DopplerLevel = 2.0f;
        ZuduzePolicy policy;
        policy.sourceSpace = c.space;
        // Called without a player. The one source is configured again and again, so each call must
        // write both values or the previous case would show through.
        VovadiDudov::ConfigSource(*src, *set, false, 1.0f, -1.0f, policy);
        EXPECT_FLOAT_EQ(src->spatialBlend(), c.blend);
        EXPECT_FLOAT_EQ(src->dopplerLevel(), c.doppler);
    }
}

// The pool has a single loop source, so what one loop leaves on it would reach the next.
TEST_F(ZuduzeAudio, ALoopTakesItsCallersMultiplierAndPitchAndAFreshStartForgetsThem) {
    auto player = MakePlayer(ZuduzePolicy{}, 10, 1);
    auto loop = Set<SALoop>(0.8f);
    auto src = player->PlayLoop(loop, nullptr, 0.5f, 1.3f);
    ASSERT_TRUE(src);
    EXPECT_FLOAT_EQ(src->Source->volume(), 0.0f) << "it starts silent";
    EXPECT_FLOAT_EQ(src->Source->pitch(), 1.3f);
    // Six renewed frames are 0.3 s, more than the 0.2 s fade in. After one further frame the
    // volume is the multiplier, the base volume and one frame of fade out: 0.5 * 0.8 * 0.75 = 0.3.
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.05);
        player->PlayLoop(loop, src, {4, 5, 6}, 0.5f, -1.0f);
    }
    Frames(1, 0.05);
    EXPECT_NEAR(src->Source->volume(), 0.5f * 0.8f * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(src->Source->pitch(), 1.0f) << "-1: the set's own, not backwards";
    EXPECT_EQ(src->transform()->position(), engine::Vector3(4, 5, 6));

    // Faded to nothing by its caller, then ended: the next loop on that source is at full.
    player->PlayLoop(loop, src, 0.0f, 1.0f);
    // 0.3 s without renewal outlasts the fade out of 0.2 s, so the loop ends and its source is
    // free again.
    Frames(6, 0.05);
    ASSERT_FALSE(src->PlayingLoop);
    auto other = Set<SALoop>(0.8f);
    auto again = player->PlayLoop(other, nullptr);
    ASSERT_EQ(again.get(), src.get());
    // The multiplier of 0 from the last loop must not stay on the source, or this one would run
    // without being heard.
    EXPECT_FLOAT_EQ(again->VolumeMultiplier, 1.0f);
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.05);
        EXPECT_EQ(player->PlayLoop(other, again).get(), again.get());
    }
    Frames(1, 0.05);
    EXPECT_NEAR(again->Source->volume(), 0.8f * 0.75f, 1e-4f);

    // A listener refuses the loop that has no place; the loops with a multiplier have no such rule.
    auto listener = engine::GameObject::Create("Listener");
    player->SetListener(listener->transform());
    EXPECT_EQ(player->PlayLoop(loop, nullptr), nullptr);
    // A renewal needs no free source, so the null comes from the listener rule alone, and it
    // applies even to a loop that is already playing.
    EXPECT_EQ(player->PlayLoop(other, again).get(), nullptr);
    EXPECT_EQ(player->PlayLoop(other, again, 1.0f, 1.0f).get(), again.get());
}

// The slot is what Instance() returns, and the policy decides both who survives a second player
// and what the slot holds once the first is gone.
TEST_F(ZuduzeAudio, ASecondPlayerTakesTheSlotAsTheGamesPolicySays) {
    struct Case {
        SinglePolicy policy;
        bool firstDestroyed;
        bool secondPublishedAfterFirstGoes;
    };
    // With LastEnabled both players live on, and destroying the first empties the slot although
    // the second still exists. With DestroyEarlier the first is destroyed when the second comes,
    // and removing its object later leaves the second in the slot.
    const Case cases[] = {{SinglePolicy::LastEnabled, false, false}, {SinglePolicy::DestroyEarlier, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy == SinglePolicy::DestroyEarlier ? "destroy the earlier" : "the last enabled");
        auto make = [&] {
            auto go = engine::GameObject::Create("VovadiDudov");
            go->SetActive(false);
            auto p = go->AddComponent<VovadiDudov>();
            // Set while the object is inactive, because the player claims the slot on activation
            // and needs its policy by then.
            p->instancePolicy = c.policy;
            go->SetActive(true);
            return p;
        };
        auto first = make();
        auto second = make();
        Frames(1);
        EXPECT_EQ(VovadiDudov::Instance().get(), second.get());
        EXPECT_EQ(first->IsDestroyed(), c.firstDestroyed);
        // The first scene goes after the second has come.
        engine::Object::DestroyImmediate(first->gameObject());
        EXPECT_EQ(VovadiDudov::Instance().get(), c.secondPublishedAfterFirstGoes ? second.get() : nullptr);
        engine::Object::DestroyImmediate(second->gameObject());
        EXPECT_FALSE(VovadiDudov::Instance());
    }
}

// The ending position is kept on the source, not on the loop set, so the pool of one makes sure
// the second play meets the same source.
TEST_F(ZuduzeAudio, ALoopThatContinuesStartsWhereItsSourceLastEnded) {
    auto player = MakePlayer(ZuduzePolicy{}, 10, 1);
    for (bool continues : {false, true}) {
        SCOPED_TRACE(continues ? "continues" : "from the start");
        auto loop = Set<SALoop>();
        loop->ContinueFromLastPosition = continues;
        auto src = player->PlayLoop(loop, nullptr);
        ASSERT_TRUE(src);
        // Starting at 0.4 s leaves room in the 1 s clip for the fade out, so the position does not
        // run past the end and wrap to the start.
        src->Source->SetTime(0.4f);
        Frames(6, 0.05); // not renewed: it ends and remembers where it was
        ASSERT_FALSE(src->PlayingLoop);
        // The position is recorded in both passes; ContinueFromLastPosition only decides whether
        // the next play uses it.
        EXPECT_GT(src->LastEndingPosition(), 0.3f);
        auto again = player->PlayLoop(loop, nullptr);
        ASSERT_EQ(again.get(), src.get());
        if (continues) EXPECT_NEAR(again->Source->time(), src->LastEndingPosition(), 0.01f);
        else EXPECT_NEAR(again->Source->time(), 0.0f, 0.01f);
        // Lets the second loop die away too, so the only source is free for the next pass.
        Frames(6, 0.05);
    }
}

} // namespace
} // namespace GamesKit::Zuduze
