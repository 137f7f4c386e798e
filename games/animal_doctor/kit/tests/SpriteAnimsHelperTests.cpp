// Named sprite animations on a real figure: an atlas of 16 numbered frames, the kit's frame
// component on a sprite renderer, an audio source and frame sounds counted as they reach the
// audio manager. Frames are stepped by hand.
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using Range = SpriteAnimsHelper::AnimationFrameRange;

// Checks how named ranges of atlas frames are selected, advanced, drawn and heard, and how their
// JSON tables are read. Figure() builds an object whose helper picks frame numbers, whose frame
// component turns them into sprites on the renderer, and whose onSound callback notes the trigger
// frames in order. AdvanceAnimation steps frames directly, while Frames() lets the clock decide
// how many are due. The fixture's members point at the latest figure, so tests that build several
// destroy each one before the next. The silent hold and AtlasLibrary are static state, emptied by
// ResetStatics. The table tests at the end need no engine.
constexpr int kFrames = 16;

// One texture of 64 x 4 pixels cut into 4 x 4 cells, so frame 3 starts at x = 12. Each call makes
// new sprites, so tests compare against the ones held by the figure's own frame component.
Ref<engine::SpriteAtlas> NumberedAtlas() {
    auto texture = engine::MakeRef<engine::Texture2D>(kFrames * 4, 4);
    auto atlas = engine::MakeRef<engine::SpriteAtlas>(texture);
    for (int i = 0; i < kFrames; ++i)
        atlas->AddSprite(
            "frame" + std::to_string(i),
            engine::Sprite::Create(texture, engine::Rect(static_cast<float>(i * 4), 0, 4, 4), {0.5f, 0.5f}));
    return atlas;
}

Ref<engine::AudioClip> Beep(const std::string& name) {
    // 441 samples at 44100 a second last 10 ms.
    std::vector<float> samples(441, 0.1f);
    return engine::AudioClip::Create(name, 1, 44100, samples);
}

// Start and end are both drawn: 10 to 12 is three drawings and two steps. At the default 16 frames
// a second a drawing lasts 62.5 ms.
Range MakeRange(std::string name, int start, int end, bool loop, int fps = 16) {
    Range r;
    r.AnimationName = std::move(name);
    r.AnimStartFrame = start;
    r.AnimEndFrame = end;
    r.AnimLoop = loop;
    r.AnimFPS = fps;
    return r;
}

class SpriteAnimsHelperTest : public engine::testing::EngineFixture {
protected:
    // A figure with these ranges, created inactive, set up, then woken.
    Ref<SpriteAnimsHelper> Figure(std::vector<Range> ranges, bool withFrames = true) {
        figure = engine::GameObject::Create("Figure");
        figure->SetActive(false);
        renderer = figure->AddComponent<engine::SpriteRenderer>();
        if (withFrames) {
            frames = figure->AddComponent<AtlasSpriteAnimation>();
            frames->UseAtlas(NumberedAtlas());
        }
        figure->AddComponent<engine::AudioSource>();
        auto helper = figure->AddComponent<SpriteAnimsHelper>();
        helper->AtlasAnimations = std::move(ranges);
        // Notes the trigger frame and not the clip, so tests can compare the order and the number
        // of sounds. It captures the fixture, which outlives the figure's use in a test.
        helper->onSound = [this](const SpriteAnimsHelper::AudioEvent& e, const Ref<engine::AudioClip>&) {
            sounds.push_back(e.TriggerFrame);
        };
        figure->SetActive(true);
        return helper;
    }

    // The frames shown after each of `n` hand steps.
    std::vector<int> Steps(SpriteAnimsHelper& h, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            h.AdvanceAnimation(1);
            out.push_back(h.GetCurrentFrame());
            // Holds only for frames 0 to 15. Past the atlas frameSprite() gives null while the
            // renderer keeps its last sprite, so ranges stepped here must fit the atlas.
            EXPECT_EQ(renderer->sprite(), frames->frameSprite(h.GetCurrentFrame())) << "frame drawn";
        }
        return out;
    }

    Ref<engine::GameObject> figure;
    Ref<engine::SpriteRenderer> renderer;
    Ref<AtlasSpriteAnimation> frames;
    std::vector<int> sounds;
};

// One sound on each of the given frames of the first range.
void SoundsOn(SpriteAnimsHelper& h, std::initializer_list<int> triggerFrames) {
    // Changes the helper's own copy of the ranges, so it is called after Figure() and needs at
    // least one range.
    for (int f : triggerFrames) {
        SpriteAnimsHelper::AudioEvent e;
        e.TriggerFrame = f;
        e.SoundClips = {Beep("tick" + std::to_string(f))};
        // Set by hand because a missing source is filled in at creation, and these events are
        // added after that.
        e.CustomAudioSource = h.GetComponent<engine::AudioSource>();
        h.AtlasAnimations.front().AudioEvents.push_back(e);
    }
}

TEST_F(SpriteAnimsHelperTest, RangesRunInOrderLoopReverseAndStartWhereTold) {
    struct Case {
        const char* what;
        Range range;
        int startFrom;
        bool reverse;
        int first;
        std::vector<int> then;
    };
    // A start of -1 means none is told: play begins at the range's start, or at its end when
    // reversed. A told start applies to the first pass only, so 5 of 0..9 wraps to 0 and not to 5.
    // A start of 6 for a range ending at 3 steps down through 5 and 4 and stays on 3.
    const Case cases[] = {
        {"a loop from 10 to 12", MakeRange("A", 10, 12, true), -1, false, 10, {11, 12, 10, 11}},
        {"once from 10 to 12 stays on 12", MakeRange("A", 10, 12, false), -1, false, 10, {11, 12, 12, 12}},
        {"from frame 5 of a loop 0..9, then from 0", MakeRange("A", 0, 9, true), 5, false, 5, {6, 7, 8, 9, 0, 1}},
        {"reversed 0..9 runs down", MakeRange("A", 0, 9, false), -1, true, 9, {8, 7, 6, 5, 4, 3, 2, 1, 0, 0}},
        {"a start past the end walks back to it", MakeRange("A", 0, 3, false), 6, false, 6, {5, 4, 3, 3}},
    };
    for (const Case& c : cases) {
        auto h = Figure({c.range});
        ASSERT_TRUE(h->Play("A", c.startFrom, c.reverse)) << c.what;
        EXPECT_EQ(h->GetCurrentFrame(), c.first) << c.what;
        EXPECT_EQ(Steps(*h, static_cast<int>(c.then.size())), c.then) << c.what;
        engine::Object::DestroyImmediate(figure);
    }
}

TEST_F(SpriteAnimsHelperTest, TheClockCatchesUpALongFrameWithEverySoundAndStopsAtTheEnd) {
    auto h = Figure({MakeRange("Walk", 0, 9, false)});
    SoundsOn(*h, {0, 1, 2, 3, 9});
    ASSERT_TRUE(h->Play("Walk"));
    // Selecting the range sounds frame 0 at once, and the clock sounds it again on leaving it,
    // which is why 0 appears in both lists.
    EXPECT_EQ(sounds, std::vector<int>({0})) << "the first frame's sound when selected";
    sounds.clear();
    Frames(1, 0.2); // 16 frames a second: three are due
    // 0.2 s at 16 frames a second is 3.2 frames; only whole ones are stepped.
    EXPECT_EQ(h->GetCurrentFrame(), 3);
    EXPECT_EQ(renderer->sprite(), frames->frameSprite(3));
    EXPECT_EQ(sounds, std::vector<int>({0, 1, 2})) << "each frame's sound as the clock leaves it";
    sounds.clear();
    // Another second is worth 16 frames, more than the six left, so the range ends within it.
    // Frame 3 sounds as it is left, and the last frame sounds although it is never left.
    Frames(5, 0.2);
    EXPECT_EQ(h->GetCurrentFrame(), 9);
    EXPECT_FALSE(h->isPlaying) << "a range played once stops on its last frame";
    EXPECT_EQ(sounds, std::vector<int>({3, 9}));
    // More time after the end must neither move the frame nor start the range again.
    Frames(3, 0.2);
    EXPECT_EQ(h->GetCurrentFrame(), 9);
}

TEST_F(SpriteAnimsHelperTest, ALongPauseOnTheWidestLoopStepsEveryFrameItOwes) {
    // Ranges set by code are not read from content: the clock's pass count holds any two frames.
    auto h = Figure({MakeRange("Wide", 0, std::numeric_limits<int>::max(), true)});
    // From 0 to the largest int there are 2147483648 drawings, one more than an int can count, so
    // the length of this loop must not be worked out in int.
    ASSERT_TRUE(h->Play("Wide"));
    // A frame's time is cut to this maximum, so it has to be above 10 for the whole pause to reach
    // the clock.
    engine::Time::SetMaximumDeltaTime(20.0f); // one frame of a whole 10 s pause
    Frames(1, 10.0);                          // 16 frames a second: 159 due before the 160th at 10 s
    // One frame either way allows for rounding on whether the 160th, due at exactly 10 s, is
    // counted.
    EXPECT_NEAR(h->GetCurrentFrame(), 159, 1) << "every frame owed, not a few passes and a fresh start";
    EXPECT_TRUE(h->isPlaying);
}

TEST_F(SpriteAnimsHelperTest, FramesAdvanceSilentlyWhileTheGameHoldsSounds) {
    bool picking = true;
    // The hold is static and reads a local by reference, so it must be dropped before this test
    // returns; the ResetStatics() below does that.
    SpriteAnimsHelper::SetSilentWhile([&] { return picking; });
    auto h = Figure({MakeRange("Idle", 0, 5, true)});
    SoundsOn(*h, {0, 1, 2});
    h->Play("Idle");
    Frames(1, 0.2);
    // Frames 0, 1 and 2 were left on the way and each has a sound, so the empty list is the hold's
    // doing and not a lack of sounds.
    EXPECT_EQ(h->GetCurrentFrame(), 3);
    EXPECT_TRUE(sounds.empty());
    picking = false;
    h->SetFrame(1);
    // A hand step sounds the frame it arrives at, here 2, whereas the clock sounds the frame it
    // leaves. SetFrame(1) adds nothing, although frame 1 has a sound.
    h->AdvanceAnimation(1);
    EXPECT_EQ(sounds, std::vector<int>({2}));
    ResetStatics();
    EXPECT_FALSE(SpriteAnimsHelper::SoundsSilenced()) << "the hold goes with the game's statics";
}

TEST_F(SpriteAnimsHelperTest, PercentScrubAndLengths) {
    // Two ranges share the name Rub so that the lookups can be told apart: selecting takes the
    // first, 0..9 at 10 a second, while the length by name takes the last, 0..4 at 2 a second.
    auto h =
        Figure({MakeRange("Rub", 0, 9, false, 10), MakeRange("Rub", 0, 4, false, 2), MakeRange("Still", 3, 3, false)});
    h->SetAnimation("Rub");
    // Half of nine steps is 4.5, which shows frame 4. The result is true only when the last frame
    // is reached.
    EXPECT_FALSE(h->ShowFramePercent(0.5f, true));
    EXPECT_EQ(h->GetCurrentFrame(), 4);
    EXPECT_TRUE(h->ShowFramePercent(1.0f, false));
    EXPECT_TRUE(h->ShowFramePercent(7.0f, false)) << "clamped";
    EXPECT_FALSE(h->ShowFramePercent(-1.0f, false));
    EXPECT_EQ(h->GetCurrentFrame(), 0);
    // Lengths count steps and not drawings: 9 steps at 10 a second are 0.9 s, and for the other
    // Rub 4 steps at 2 a second are 2 s.
    EXPECT_FLOAT_EQ(h->GetLengthSeconds(), 0.9f) << "the current range";
    EXPECT_FLOAT_EQ(h->GetLengthSeconds("Rub"), 2.0f) << "the last of that name";
    // A missing name differs by unit: its seconds are 0, while its frames are those of the current
    // range.
    EXPECT_FLOAT_EQ(h->GetLengthSeconds("Missing"), 0.0f);
    EXPECT_EQ(h->GetLengthFrames("Missing"), 9) << "frames fall back to the current range";
    EXPECT_EQ(h->GetLengthFrames(""), 9) << "an empty name: the current range (ten drawings, nine steps)";
    EXPECT_EQ(h->GetLengthFrames("Still"), 0);
    EXPECT_TRUE(h->FindAnimation("Still"));
    // Names match by exact case.
    EXPECT_FALSE(h->FindAnimation("still"));
}

TEST_F(SpriteAnimsHelperTest, BadListsAreLoggedOnceAndStayInert) {
    struct Case {
        const char* what;
        std::vector<Range> ranges;
        std::string play;
        const char* logged;
        bool staysActive;
    };
    // Two outcomes: a range that cannot run, or an empty list, logs one error and leaves the
    // figure active; a name that is not in the list logs a warning and switches the figure off.
    const Case cases[] = {
        {"a range at 0 fps", {MakeRange("Zero", 2, 8, true, 0)}, "Zero", "has no frame rate", true},
        {"a range at a negative rate", {MakeRange("Neg", 2, 8, true, -4)}, "Neg", "has no frame rate", true},
        {"no ranges at all", {}, "Any", "has no sprite animations", true},
        {"a name not in the list", {MakeRange("Idle", 0, 3, true)}, "Gone", "No sprite animation 'Gone'", false},
    };
    for (const Case& c : cases) {
        // Cleared before the figure is built, so anything logged during its creation is counted
        // too.
        logs.clear();
        auto h = Figure(c.ranges);
        // With no ranges there is no start frame to expect, so the frame shown before playing is
        // kept for the comparison.
        const int shown = h->GetCurrentFrame();
        // Played three times so that the count of one error below means logged once and not once a
        // call.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(h->Play(c.play)) << c.what;
        Frames(4, 0.2);
        EXPECT_FALSE(h->isPlaying) << c.what;
        if (c.staysActive) {
            EXPECT_FLOAT_EQ(h->GetLengthSeconds(), 0.0f) << c.what << ": no division by a rate of 0";
            EXPECT_EQ(CountLogs(engine::LogType::Error, c.logged), 1) << c.what;
            EXPECT_TRUE(figure->activeSelf()) << c.what;
            // A range without a usable rate still shows its start frame, 2, even though Play
            // returned false.
            EXPECT_EQ(h->GetCurrentFrame(), c.ranges.empty() ? shown : c.ranges.front().AnimStartFrame) << c.what;
        } else {
            EXPECT_GE(CountLogs(engine::LogType::Warning, c.logged), 1) << c.what;
            EXPECT_FALSE(figure->activeSelf()) << c.what << ": the figure goes";
        }
        engine::Object::DestroyImmediate(figure);
    }
}

TEST_F(SpriteAnimsHelperTest, CreationScalesPlaysAutomaticallyAndLogsAMissingFrameComponent) {
    Range blink = MakeRange("Blink", 4, 6, true);
    // One event with default values, so it has no audio source of its own.
    blink.AudioEvents.resize(1);
    auto h = Figure({blink});
    EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 10.0f / 1136.0f);
    // Creation makes the first range current without playing it and without moving to its start
    // frame, 4.
    EXPECT_EQ(h->currentAnimName, "Blink");
    EXPECT_EQ(h->AtlasAnimations[0].AudioEvents[0].CustomAudioSource, h->GetComponent<engine::AudioSource>())
        << "a sound without a source takes the figure's";
    EXPECT_FALSE(h->isPlaying);
    EXPECT_EQ(h->GetCurrentFrame(), 0) << "the figure keeps the frame it shows";
    engine::Object::DestroyImmediate(figure);

    figure = engine::GameObject::Create("Auto");
    figure->SetActive(false);
    // No renderer and no frame component here, so the helper can only keep count of its frames.
    auto a = figure->AddComponent<SpriteAnimsHelper>();
    a->AtlasAnimations = {MakeRange("Wave", 1, 3, true)};
    a->PlayAutomaticAnim = "Wave";
    a->PlayAutomaticAnimBool = true;
    a->makePixelPerfect = false;
    figure->SetActive(true);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No sprite animation component!"), 1);
    EXPECT_TRUE(a->isPlaying);
    EXPECT_EQ(a->GetCurrentFrame(), 1);
    // 0.1 s at 16 a second is 1.6 frames, so one step, from 1 to 2.
    Frames(1, 0.1);
    EXPECT_EQ(a->GetCurrentFrame(), 2) << "runs without a frame component to draw on";

    EXPECT_EQ(SpriteAnimsHelper::MaterialPathFor("Cat", 1280), "Cat_HD");
    EXPECT_EQ(SpriteAnimsHelper::MaterialPathFor("Cat", 1024), "Cat");
}

TEST_F(SpriteAnimsHelperTest, TheRandomPlayerWaitsThenPlaysFromTheList) {
    // Both entries are alike, so the outcome is the same whichever one the random choice takes.
    auto h = Figure({MakeRange("Look", 2, 4, false), MakeRange("Look", 2, 4, false)});
    h->playRandomAnimations = true;
    // Equal ends leave no spread in the random wait: it is half a second.
    h->randomAnimTimings = {0.5f, 0.5f};
    h->StartCoroutine(h->RandomAnims());
    // The coroutine runs up to its first wait as soon as it is started, so the range's first frame
    // is shown before play begins.
    EXPECT_EQ(h->GetCurrentFrame(), 2);
    EXPECT_FALSE(h->isPlaying);
    // 0.3 s is short of the wait; the second step brings it to 0.6 s.
    Frames(1, 0.3);
    EXPECT_FALSE(h->isPlaying);
    Frames(1, 0.3);
    EXPECT_TRUE(h->isPlaying) << "after half a second";
}

TEST_F(SpriteAnimsHelperTest, TheKitShowsOnlyItsOwnFramesAndItsRegistersEmpty) {
    auto h = Figure({MakeRange("Far", 14, 20, false)});
    h->Play("Far");
    // Four steps from 14 pass through 15, the last sprite there is, and on to 18. The count goes
    // on while the drawing stays at 15, and the three missing frames give a single warning.
    h->AdvanceAnimation(4);
    EXPECT_EQ(h->GetCurrentFrame(), 18);
    EXPECT_EQ(renderer->sprite(), frames->frameSprite(15)) << "a frame past the atlas draws nothing";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "is not among its 16 frames"), 1);
    EXPECT_FALSE(frames->ShowFrame(-1));
    EXPECT_EQ(frames->frameSprite(99), nullptr);
    // An atlas without the wanted clip is refused as a whole, so the frames already in use stay.
    EXPECT_FALSE(frames->UseAtlas(NumberedAtlas(), "NoSuchClip"));
    EXPECT_EQ(frames->frameCount(), kFrames) << "a refused clip keeps the frames";

    AtlasLibrary::SetPath("Cat", "Assets/Pawlo/Atlases/Cat.atlas");
    AtlasLibrary::Add("Cat", NumberedAtlas());
    EXPECT_EQ(AtlasLibrary::PathOf("Cat"), "Assets/Pawlo/Atlases/Cat.atlas");
    // A name with no path set stands for its own path.
    EXPECT_EQ(AtlasLibrary::PathOf("Dog"), "Dog");
    EXPECT_NE(AtlasLibrary::Get("Cat"), nullptr);
    // Drops the loaded atlases but keeps the paths, so they can be loaded again by name.
    AtlasLibrary::ForgetLoadedAtlases();
    EXPECT_EQ(AtlasLibrary::loadedCount(), 0);
    EXPECT_EQ(AtlasLibrary::pathCount(), 1);
    AtlasLibrary::ClearAtlasPaths();
    EXPECT_EQ(AtlasLibrary::PathOf("Cat"), "Cat");
    EXPECT_EQ(AtlasLibrary::Get("Cat"), nullptr) << "nothing loads at a path that holds nothing";
    // Both registers are filled again, so the zero after ResetStatics() is not left over from the
    // calls above.
    AtlasLibrary::SetPath("Cat", "x");
    AtlasLibrary::Add("Cat", NumberedAtlas());
    ResetStatics();
    EXPECT_EQ(AtlasLibrary::pathCount() + AtlasLibrary::loadedCount(), 0) << "leaving the game empties both";
}

TEST(SpriteRangeTable, ReadsWhatTheSceneGivesAndRefusesTheMalformed) {
    std::vector<Range> ranges;
    std::string error;
    // The first entry gives most fields, the second only a name and a rate, and the third nothing,
    // so the later checks can tell a value that was read from a default.
    ASSERT_TRUE(ReadFrameRanges(std::string_view(R"([
        {"AnimationName": "Blink", "AnimStartFrame": 3, "AnimEndFrame": 7, "AnimLoop": true, "AnimFPS": 12,
         "AudioEvents": [{"SoundClips": ["Meow", "Purr"], "TriggerFrame": 5, "CustomVolume": 0.5}]},
        {"AnimationName": "Zero", "AnimFPS": 0},
        {}])"),
                                ranges, error))
        << error;
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].AnimEndFrame, 7);
    EXPECT_TRUE(ranges[0].AnimLoop);
    EXPECT_EQ(ranges[0].AudioEvents.at(0).SoundClipNames, std::vector<std::string>({"Meow", "Purr"}));
    EXPECT_FLOAT_EQ(ranges[0].AudioEvents[0].CustomVolume, 0.5f);
    EXPECT_FLOAT_EQ(ranges[0].AudioEvents[0].CustomPitch, 1.0f);
    EXPECT_EQ(ranges[1].AnimFPS, 0) << "kept, refused when played";
    EXPECT_EQ(ranges[2].AnimFPS, 16);

    // Values of the wrong type are refused and not converted: 1 is no bool and 1.5 no frame rate.
    // Numbers are checked before they are narrowed: 18446744073709551615 would become -1 in a
    // signed 64-bit integer, and 1e300 does not fit a float. 1500000000 fits an int but is still
    // over the limit of 9999.
    const char* refused[] = {
        "{}",
        "not json",
        R"([1])",
        R"([{"AnimStartFrame": -1}])",
        R"([{"AnimEndFrame": 3000000000}])",
        R"([{"AnimEndFrame": 1500000000, "AudioEvents+": {}}])",
        R"([{"AnimStartFrame": 10000}])",
        R"([{"AnimEndFrame": 18446744073709551615}])",
        R"([{"AnimFPS": 1001}])",
        R"([{"AudioEvents": [{"TriggerFrame": 10000}]}])",
        R"([{"AnimFPS": 1.5}])",
        R"([{"AnimLoop": 1}])",
        R"([{"AnimationName": 4}])",
        R"([{"AudioEvents": {}}])",
        R"([{"AudioEvents": [{"SoundClips": [3]}]}])",
        R"([{"AudioEvents": [{"CustomPitch": 1e300}]}])",
        R"([{"AudioEvents": [{"TriggerFrame": -2}]}])",
    };
    for (const char* text : refused) {
        error.clear();
        EXPECT_FALSE(ReadFrameRanges(std::string_view(text), ranges, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The list still holds three ranges from the good read when the first of these is tried,
        // so a refusal must empty it and not just leave it alone.
        EXPECT_TRUE(ranges.empty()) << text;
    }
    // Ranges are counted from 0, so the second entry is range 1. The good entry before it does not
    // save the list.
    ASSERT_FALSE(ReadFrameRanges(std::string_view(R"([{}, {"AnimEndFrame": 1500000000}])"), ranges, error));
    EXPECT_EQ(error, "sprite range 1: \"AnimEndFrame\" 1500000000 is outside 0 to 9999")
        << "the range, the field and the number, for the log";
}

// Lists as long as a figure holds, and the frame and rate at their limits, are read; one more is
// refused.
TEST(SpriteRangeTable, CountsFramesAndRatesStopAtWhatAFigureHolds) {
    // Joins n copies of an entry into a JSON array: "{}" twice gives [{},{}].
    const auto repeat = [](const std::string& entry, int n) {
        std::string list;
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + entry;
        return "[" + list + "]";
    };
    const auto clips = [&](int n) { return R"([{"AudioEvents": [{"SoundClips": )" + repeat(R"("Meow")", n) + "}]}]"; };
    const auto sounds = [&](int n) { return R"([{"AudioEvents": )" + repeat("{}", n) + "}]"; };
    struct Case {
        const char* what;
        std::string text;
        bool read;
    };
    // The limits themselves are accepted, and so is a range whose start lies after its end. Each
    // count is tried at its limit and one above it, built from the helper's constants so the cases
    // follow if a limit changes.
    const Case cases[] = {
        {"the last frame and the fastest rate",
         R"([{"AnimStartFrame": 9999, "AnimEndFrame": 0, "AnimFPS": 1000,
              "AudioEvents": [{"TriggerFrame": 9999}]}])",
         true},
        {"as many ranges as a figure holds", repeat("{}", SpriteAnimsHelper::kMostRanges), true},
        {"one range more", repeat("{}", SpriteAnimsHelper::kMostRanges + 1), false},
        {"as many sounds as a range holds", sounds(SpriteAnimsHelper::kMostSounds), true},
        {"one sound more", sounds(SpriteAnimsHelper::kMostSounds + 1), false},
        {"as many clips as a sound holds", clips(SpriteAnimsHelper::kMostClips), true},
        {"one clip more", clips(SpriteAnimsHelper::kMostClips + 1), false},
    };
    for (const Case& c : cases) {
        std::vector<Range> ranges;
        std::string error;
        EXPECT_EQ(ReadFrameRanges(std::string_view(c.text), ranges, error), c.read) << c.what << ": " << error;
        if (!c.read) {
            // Ties the refusal to the count; an entry refused for a bad field would carry another
            // message.
            EXPECT_NE(error.find("more than"), std::string::npos) << c.what << ": " << error;
        }
    }
}

} // namespace
} // namespace Pawlo
