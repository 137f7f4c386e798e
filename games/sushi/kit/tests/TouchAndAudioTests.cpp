// The restaurant's touch and audio policies on the shared core: taps and slides in
// density-independent units, the mouse and the screen's fingers through one proxy, the player's
// source rotation and refusal, and the music markers with their reader.
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

// The fixture for both policies. Input keeps its state in statics, so it is reset before and after
// each test; otherwise a button or finger still down in one test would appear as a touch in the
// next.
class TouchAndAudioTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        engine::AudioEngine::SetManualRender(true);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // The events go in before the frame runs, so the frame sees all of them together. Without
    // events it is simply a frame in which nothing changes.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

TEST_F(TouchAndAudioTest, TapsAndSlidesAreJudgedInDensityIndependentUnits) {
    Frames(30); // some game time has passed
    // A tap lasts under 0.2 s and moves under 30 units; a slide moves over 60. Units are pixels *
    // 160 / dpi, so 100 pixels at 320 dpi are 50 units, too far for a tap and too short for a
    // slide.
    struct Case {
        float dpi, age, movedPixels;
        bool tapped, slid;
    } cases[] = {
        {160, 0.19f, 29, true, false},  {160, 0.21f, 29, false, false},
        {160, 0.19f, 61, false, true},  {320, 0.19f, 100, false, false}, // 50 units: neither
        {0, 0.19f, 29, true, false},                                     // no dpi reported: pixels as they are
        {160, 0.19f, 30, false, false}, {160, 0.19f, 60, false, false},  // both tests are strict
    };
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        STTouch t;
        // The age is set by counting back from the current game time, so no frames have to run
        // between the rows.
        t.StartTime = engine::Time::time() - c.age;
        t.StartPosition = {100, 100};
        t.Position = {100 + c.movedPixels, 100};
        EXPECT_EQ(t.Tapped(), c.tapped) << c.dpi << " dpi, " << c.age << " s, " << c.movedPixels << " px";
        EXPECT_EQ(t.Slided(), c.slid) << c.dpi << " dpi, " << c.age << " s, " << c.movedPixels << " px";
    }
}

TEST_F(TouchAndAudioTest, TheTouchProxyTakesFingersAndTheMouseAsOneMoreFinger) {
    auto go = engine::GameObject::Create("touch");
    // The object stays off while the library is added, so its components wake only once everything
    // is in place.
    go->SetActive(false);
    auto st = AddTouchLibrary(*go, nullptr);
    go->SetActive(true);
    // Starting may take more than one frame. The loop stops as soon as it has started and gives up
    // after four, so a library that never starts fails the ASSERT and does not hang the test.
    for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
    ASSERT_TRUE(st->IsStarted());
    EXPECT_EQ(st->policy, MarokiTouchPolicy());

    std::vector<std::vector<STTouchState>> frames;
    // The states are copied out because the list holds pointers to touches, whose state can change
    // in a later frame.
    auto record = [&](const STTouchList& list) {
        std::vector<STTouchState> states;
        for (const auto& t : list) states.push_back(t->State);
        frames.push_back(states);
    };
    // The delegate is bound to an object and a member function, so the lambda is wrapped in a
    // small struct to give it both.
    struct Recorder {
        std::function<void(const STTouchList&)> fn;
        void On(const STTouchList& l) { fn(l); }
    } rec{record};
    st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(&rec, &Recorder::On), STTouchPriority::GUI);

    Frame({engine::testing::MouseDown(50, 50)});
    Frame({engine::testing::FingerDown(3, 0.5f, 0.5f)});
    // Both releases arrive in the same frame, so the mouse and the finger must end together in one
    // list.
    Frame({engine::testing::MouseUp(50, 50), engine::testing::FingerUp(3, 0.5f, 0.5f)});
    Frame();
    // The mouse presses, then holds beside a new finger, then both end in the list of their last frame.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], (std::vector<STTouchState>{STTouchState::Press}));
    EXPECT_EQ(frames[1].size(), 2u);
    EXPECT_EQ(std::count(frames[2].begin(), frames[2].end(), STTouchState::Release), 2);
}

TEST_F(TouchAndAudioTest, ElevenPlaysTurnOverTheWholePoolAndNoEffectSourceIsRefused) {
    auto go = engine::GameObject::Create("audio");
    go->SetActive(false);
    auto player = AddSoundPlayer(*go);
    ASSERT_TRUE(player);
    go->SetActive(true);
    Frames(1);
    auto effect = engine::MakeRef<SAEffect>();
    // A clip of kAudioMixerRate samples at that same rate lasts one second. No frame runs between
    // the plays below, so the choice of source comes from the rotation and not from sounds that
    // have ended.
    effect->Clips = {engine::AudioClip::Create("tone", 1, engine::kAudioMixerRate,
                                               std::vector<float>(size_t(engine::kAudioMixerRate), 0.25f))};
    std::vector<int> used;
    for (int i = 0; i < 11; ++i) {
        auto s = player->PlayEffect(effect, 1.0f, -1.0f);
        for (size_t k = 0; k < player->EffectSources().size(); ++k)
            if (s && player->EffectSources()[k].get() == s.get()) used.push_back(int(k));
    }
    // The cursor moves on before a source is taken, so the first play uses source 1. Source 0
    // comes tenth, and the eleventh play is back at 1.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(player->PlayIDCount(), 11);

    auto empty = engine::GameObject::Create("silent");
    // Zero and a negative count are both refused before a component is added, so the object stays
    // bare and each attempt logs one error.
    for (int sources : {0, -3}) {
        EXPECT_FALSE(AddSoundPlayer(*empty, sources));
        EXPECT_FALSE(empty->GetComponent<VovadiDudov>());
    }
    EXPECT_EQ(CountLogs(engine::LogType::Error, "needs at least one effect source"), 2);
}

TEST_F(TouchAndAudioTest, MarkersFireOncePerPassAndAgainAfterAWrap) {
    auto data = ReadAudioMarkersText(
        R"({"bpm": 96, "markers": [{"sample": 3000, "type": 2}, {"sample": 1000}, {"sample": -5},
             {"sample": 2000, "type": 3}, "x"]})",
        "test");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->markers.size(), 2u); // the negative sample, type 3 and "x" are left out
    // The text lists 3000 before 1000, so the reader sorts the markers by sample. The marker at
    // 1000 also shows that an entry without a type is accepted.
    EXPECT_EQ(data->markers[0].sample, 1000);
    EXPECT_FLOAT_EQ(data->bpm, 96.0f);
    int fired = 0;
    data->OnMarkerTrigger += engine::Event<>::Handler([&] { ++fired; });
    // A marker fires when the position passes it: 1001 passes 1000 and 4000 passes 3000, while
    // 1500 passes nothing new. The drop from 4000 to 200 is a wrap, which fires nothing by itself
    // but lets the marker at 1000 fire again at 1200.
    struct Step {
        int sample, firedAfter;
    } steps[] = {{500, 0}, {1001, 1}, {1500, 1}, {4000, 2}, {200, 2}, {1200, 3}};
    for (const auto& s : steps) {
        data->AudioMarkerUpdate(s.sample);
        EXPECT_EQ(fired, s.firedAfter) << s.sample;
    }
    // Text that does not parse, a top level that is not an object and markers that are not a list
    // all give an empty result.
    for (const char* bad : {"", "[]", "{\"markers\": 3}", "{"}) EXPECT_FALSE(ReadAudioMarkersText(bad, "bad")) << bad;
}

} // namespace
} // namespace Maroki
