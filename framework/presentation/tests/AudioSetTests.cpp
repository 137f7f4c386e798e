// Sound sets over the audio manager: channel limits with the oldest sound cut off, fades, the
// collections' choice of element, lookups by name, and audio animations' frame index.
#include "framework/presentation/Audio/AudioAnimation.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioSet.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

using namespace engine;
using namespace VumoAudio;

namespace {

// Builds a set with child objects that carry the elements, then plays them directly or by name
// through the set. Names resolve through an index made at the first lookup, so Add has to run
// before any call by name that should find its object. An element keeps the players it made and
// hands them out again, so tests compare returned references to tell a reused player from a new
// one.
class AudioSetTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::SetManualRender(true);
        Application::SetTargetFrameRate(60);
        set = GameObject::Create("Sounds")->AddComponent<AudioSet>();
    }
    static Ref<AudioClip> Clip(const std::string& name, int frames = 48000) {
        return AudioClip::Create(name, 1, kAudioMixerRate, std::vector<float>(static_cast<size_t>(frames), 0.1f));
    }
    // An object under the set carrying one element per clip.
    std::vector<Ref<AudioSetElement>> Add(const std::string& name, const std::vector<Ref<AudioClip>>& clips,
                                          int maxChannels = 1) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(set->transform(), false);
        std::vector<Ref<AudioSetElement>> out;
        // The batch lives until Add returns, so it spans the creation of the elements and the
        // writes to their clip and channel limit.
        AwakeBatch batch;
        for (auto& clip : clips) {
            auto e = go->AddComponent<AudioSetElement>();
            e->AudioClip = clip;
            e->MaxChannels = maxChannels;
            out.push_back(e);
        }
        return out;
    }

    Ref<AudioSet> set;
};

TEST_F(AudioSetTest, ChannelLimitsCutOffTheOldestSound) {
    struct Case {
        int maxChannels;
        int plays;
        int players; // kept by the element afterwards
        int warnings;
        const char* lastWarning;
    };
    // A limit of 0 still leaves one player, as a limit of 1 would. The warning counts the new
    // sound too: with a limit of 3 the fourth play reports 4, and 3 players remain after the
    // oldest is cut off.
    for (Case c : {Case{0, 2, 1, 1, "Max Channels: 0. AudioPlayers: 2"},
                   Case{3, 4, 3, 1, "Max Channels: 3. AudioPlayers: 4"}, Case{2, 2, 2, 0, ""}}) {
        SCOPED_TRACE(c.maxChannels);
        // Cleared for each case, so the counts below cover that case alone.
        logs.clear();
        auto element = Add("Beep" + std::to_string(c.maxChannels), {Clip("beep")}, c.maxChannels)[0];
        std::vector<Ref<AudioPlayer>> used;
        for (int i = 0; i < c.plays; ++i) used.push_back(element->Play());
        EXPECT_EQ(static_cast<int>(element->AudioPlayers().size()), c.players);
        EXPECT_EQ(CountLogs(LogType::Warning, "Exceeding MaxChannels for AudioSetElement: Beep"), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(CountLogs(LogType::Warning, c.lastWarning), 1);
        }
        // The player taken back is the oldest, and it moves to the end of the list.
        if (c.plays > std::max(c.maxChannels, 1)) {
            // With a limit of 3 the plays return p1, p2, p3, p1, and the list ends as p2, p3, p1.
            EXPECT_EQ(used.back(), used.front());
            EXPECT_EQ(element->AudioPlayers().back(), used.front());
        }
        for (auto& p : element->AudioPlayers()) {
            // These players stay with their element instead of going to the manager's pool, ready
            // for its next play.
            EXPECT_TRUE(p->DontPool);
            EXPECT_EQ(p->transform()->parent(), element->transform());
        }
    }
}

TEST_F(AudioSetTest, FadeOutStopsAndTheNextPlayReusesThePlayerAtFullVolume) {
    auto element = Add("Music", {Clip("music", 48000 * 5)})[0];
    element->Volume = 0.7f;
    auto player = element->FadeIn(0.5f);
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
    // 0.5 s is 30 steps at 60 frames per second, and the fade ends at the element's own Volume of
    // 0.7, not at 1.
    Frames(30);
    EXPECT_FLOAT_EQ(player->Volume(), 0.7f);
    EXPECT_TRUE(set->IsPlaying("Music"));

    set->FadeOut("Music", 0.25f);
    // 0.25 s is 15 steps, with one frame to spare.
    Frames(16);
    EXPECT_FALSE(player->IsPlaying()) << "stopped when its fade completed";
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
    // The fade left this player at 0, so Play has to apply the element's volume again or the sound
    // would be silent.
    auto again = set->Play("Music");
    EXPECT_EQ(again, player);
    EXPECT_FLOAT_EQ(again->Volume(), 0.7f);
    EXPECT_EQ(element->AudioPlayers().size(), 1u);
    set->Stop("Music");
    EXPECT_FALSE(set->IsPlaying("Music"));
}

TEST_F(AudioSetTest, CollectionsCycleOrKeepARandomElement) {
    auto a = Clip("a"), b = Clip("b"), c = Clip("c");
    auto elements = Add("Pop", {a, b, c});
    auto collection = set->CollectionByName("Pop");
    ASSERT_TRUE(collection) << "several elements on one object make a collection";
    EXPECT_EQ(collection->Mode, AudioSetElementCollection::Modes::Cycle);

    std::vector<Ref<AudioClip>> heard;
    for (int i = 0; i < 6; ++i) heard.push_back(set->Play("Pop")->Source()->clip());
    // Fixes the period of three but not which clip comes first. The count of distinct clips then
    // rules out one clip repeated six times.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(heard[i], heard[i + 3]) << "in turn, wrapping around";
    EXPECT_EQ(std::unordered_set<Ref<AudioClip>>(heard.begin(), heard.end()).size(), 3u);

    collection->Mode = AudioSetElementCollection::Modes::RandomOnEnable;
    // The test cannot know which element is picked, so later plays are compared with the first.
    // Picking evenly afresh each time would still match five times in about 1 of 243 runs.
    auto first = set->Play("Pop")->Source()->clip();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(set->Play("Pop")->Source()->clip(), first);
    EXPECT_TRUE(collection->IsPlaying());
    collection->Stop();
    EXPECT_FALSE(set->IsPlaying("Pop"));
}

TEST_F(AudioSetTest, UnknownNamesAndMissingClipsPlayNothing) {
    // Must come before the first lookup; otherwise Play("Silent") would fail because the name is
    // unknown, not because the clip is missing.
    Add("Silent", {Ref<AudioClip>()});
    EXPECT_FALSE(set->Play("Nothing"));
    EXPECT_FALSE(set->FadeIn("Nothing", 1));
    EXPECT_FALSE(set->IsPlaying("Nothing"));
    set->Stop("Nothing");
    EXPECT_FALSE(set->Play("Silent"));

    // The index is made once: an element added later is not found.
    Add("Late", {Clip("late")});
    EXPECT_FALSE(set->Play("Late"));
}

TEST_F(AudioSetTest, TemplateSourcesLendTheirSettings) {
    auto templ = GameObject::Create("Template");
    auto source = templ->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(Clip("template"));
    source->SetLoop(true);
    source->SetVolume(0.3f);
    // Its own clip differs from the template's, so the check on the playing clip tells which of
    // the two was taken.
    auto element = Add("FromTemplate", {Clip("own")})[0];
    element->Type = AudioSetElementType::AudioSource;
    element->AudioSource = source;
    element->UseSourceClip = element->UseSourceLoop = element->UseSourceVolume = true;
    auto player = element->Play();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Source()->clip(), source->clip());
    EXPECT_TRUE(player->Source()->loop());
    EXPECT_FLOAT_EQ(player->Volume(), 0.3f);
    EXPECT_NE(player->Source(), source) << "a copy plays, not the template";
}

TEST_F(AudioSetTest, AudioAnimationIndexesElementsByFrame) {
    auto animation = ScriptableObject::CreateInstance<AudioAnimation>();
    animation->SetFrameCount(3);
    // With three frames the valid indices are 0 to 2, so the element at 5 is out of range. The two
    // at frame 1 keep their listed order.
    animation->SetElements({{nullptr, 1, "a"}, {nullptr, 5, "out of range"}, {nullptr, 1, "b"}, {nullptr, 0, "c"}});
    auto at1 = animation->ElementsAt(1);
    ASSERT_EQ(at1.size(), 2u);
    EXPECT_EQ(at1[0].GUID, "a");
    EXPECT_EQ(at1[1].GUID, "b");
    EXPECT_TRUE(animation->ElementsAt(3).empty());
    EXPECT_TRUE(animation->ElementsAt(-1).empty());
    // The setters clamp instead of refusing: the rate to 1..60, the frame count to at least 1.
    animation->SetFramesPerSecond(0);
    EXPECT_EQ(animation->FramesPerSecond(), 1);
    animation->SetFramesPerSecond(120);
    EXPECT_EQ(animation->FramesPerSecond(), 60);
    animation->SetFrameCount(0);
    EXPECT_EQ(animation->FrameCount(), 1);
}

} // namespace
