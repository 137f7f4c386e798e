// The audio trace: one record for each thing a sound does (played, paused, held by the mixer's
// pause, muted, stopped, ended by itself), each with the clip, where the source sits, and the
// volume after the mixer groups and the master volume; fades written where they start and where
// they come to rest, not every frame; nothing kept while it is off; the file's lines.
#include "engine/audio/AudioTrace.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using Event = AudioTraceEvent;

class AudioTraceTest : public audio_test::AudioEngineFixture {
protected:
    static std::vector<Event> Events() {
        std::vector<Event> events;
        for (const AudioTraceRecord& r : AudioTrace::Records()) events.push_back(r.event);
        return events;
    }
    // A source named `name` under "Room/Shelf", with a clip of that name.
    static Ref<AudioSource> Shelved(const std::string& name, int frames = 48000) {
        auto room = GameObject::Create("Room");
        auto shelf = GameObject::Create("Shelf");
        shelf->transform()->SetParent(room->transform());
        auto source = MakeSource(
            AudioClip::Create(name, 1, kAudioMixerRate, std::vector<float>(static_cast<std::size_t>(frames), 0.25f)),
            Vector3(0), name + " player");
        source->transform()->SetParent(shelf->transform());
        return source;
    }
};

TEST_F(AudioTraceTest, EachThingASoundDoesIsOneRecordWithWhatTheListenerGets) {
    auto mixer = AudioEngine::mixer().CreateAudioMixer("Game");
    auto music = mixer->AddGroup("Music");
    music->SetVolume(-6.0f);
    AudioListener::SetVolume(0.5f);
    auto source = Shelved("Tune");
    source->SetOutputAudioMixerGroup(music);
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    source->SetPanStereo(-0.5f);
    source->SetLoop(true);
    AudioTrace::Start();

    source->Play();
    Frames(1);
    source->Pause();
    Frames(1);
    source->UnPause();
    Frames(1);
    AudioListener::SetPause(true);
    Frames(1);
    AudioListener::SetPause(false);
    Frames(1);
    source->SetMute(true);
    Frames(1);
    source->SetMute(false);
    Frames(1);
    source->Stop();
    Frames(1);

    const std::vector<Event> want = {Event::Start,   Event::Pause, Event::Resume, Event::Hold,
                                     Event::Release, Event::Mute,  Event::Unmute, Event::Stop};
    ASSERT_EQ(Events(), want);
    const float heard = 0.8f * std::pow(10.0f, -6.0f / 20.0f) * 0.5f;
    const auto& records = AudioTrace::Records();
    for (const AudioTraceRecord& r : records) {
        SCOPED_TRACE(ToString(r.event));
        EXPECT_EQ(r.clip, "Tune");
        EXPECT_EQ(r.path, "Room/Shelf/Tune player");
        EXPECT_FALSE(r.positioned);
        EXPECT_FLOAT_EQ(r.pitch, 1.5f);
        EXPECT_FLOAT_EQ(r.pan, -0.5f);
        EXPECT_TRUE(r.loop);
        const bool silent = r.event == Event::Pause || r.event == Event::Hold || r.event == Event::Mute;
        EXPECT_NEAR(r.volume, silent ? 0.0f : heard, 1e-5f);
    }
    for (std::size_t i = 1; i < records.size(); ++i) EXPECT_GE(records[i].frame, records[i - 1].frame);
    EXPECT_GT(records.back().frame, records.front().frame);

    // A group's pitch carries into the voice's.
    music->SetPitch(2.0f);
    source->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(AudioTrace::Records().back().pitch, 3.0f);
}

TEST_F(AudioTraceTest, OneShotsEndingByThemselvesDisabledAndDestroyedSourcesAreEachTraced) {
    auto source = Shelved("Bell", 4800); // a tenth of a second
    auto chime = AudioClip::Create("Chime", 1, kAudioMixerRate, std::vector<float>(2400, 0.25f));
    AudioTrace::Start();

    source->PlayOneShot(chime, 0.5f);
    source->Play();
    Render(Mixer::kSampleRate / 60);
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<Event>{Event::Start, Event::Start}));
    Render(Mixer::kSampleRate / 10);
    Frames(1);
    ASSERT_EQ(Events(), (std::vector<Event>{Event::Start, Event::Start, Event::End, Event::End}));
    const auto& r = AudioTrace::Records();
    EXPECT_EQ(r[0].clip, "Chime");
    EXPECT_NEAR(r[0].volume, 0.5f, 1e-6f);
    EXPECT_EQ(r[1].clip, "Bell");
    EXPECT_FALSE(r[2].loop);
    EXPECT_GT(r[2].volume, 0.0f) << "an end gives the volume it was heard at";

    // A source taken out of play stops its sounds; one already ended writes nothing more.
    AudioTrace::ClearRecords();
    source->Play();
    source->gameObject()->SetActive(false);
    auto other = Shelved("Drum");
    other->Play();
    Object::Destroy(other->gameObject());
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<Event>{Event::Start, Event::Stop, Event::Start, Event::Stop}));
}

TEST_F(AudioTraceTest, AStartIsWrittenWithWhatItsFrameSetAfterThePlay) {
    auto source = Shelved("Song");
    auto blip = AudioClip::Create("Blip", 1, kAudioMixerRate, std::vector<float>(48, 0.25f)); // 1 ms
    AudioTrace::Start();
    const int frame = Time::frameCount();
    source->Play();
    source->SetVolume(0.3f); // as a caller sets up a player it was handed
    source->SetLoop(true);
    source->Play(); // and plays it again in the same frame
    source->PlayOneShot(blip);
    Render(480); // the blip is over before the frame's look
    Frames(1);
    Frames(1);

    ASSERT_EQ(Events(), (std::vector<Event>{Event::Start, Event::End, Event::Start}));
    const auto& r = AudioTrace::Records();
    EXPECT_EQ(r[0].clip, "Blip");
    EXPECT_EQ(r[1].clip, "Blip");
    EXPECT_EQ(r[2].clip, "Song");
    for (const AudioTraceRecord& record : r) EXPECT_NEAR(record.volume, 0.3f, 1e-6f);
    EXPECT_EQ(r[0].frame, frame);
    EXPECT_EQ(r[2].frame, frame) << "at the frame of the play";
    EXPECT_GT(r[1].frame, frame);
    EXPECT_TRUE(r[2].loop);
}

TEST_F(AudioTraceTest, AFadeIsWrittenWhereItStartsAndWhereItRestsNotEveryFrame) {
    auto mixer = AudioEngine::mixer().CreateAudioMixer("Game");
    auto effects = mixer->AddGroup("Effects");
    auto source = Shelved("Wind");
    source->SetOutputAudioMixerGroup(effects);
    AudioTrace::Start();
    source->Play();
    Frames(1);

    // Down over 30 frames in the source, then held: two records, the fade's first step and its rest.
    for (int i = 1; i <= 30; ++i) {
        source->SetVolume(1.0f - i / 30.0f);
        Frames(1);
    }
    Frames(3);
    ASSERT_EQ(Events(), (std::vector<Event>{Event::Start, Event::Fade, Event::Faded}));
    EXPECT_NEAR(AudioTrace::Records()[1].volume, 29.0f / 30.0f, 1e-5f);
    EXPECT_EQ(AudioTrace::Records()[2].volume, 0.0f);
    EXPECT_EQ(AudioTrace::Records()[2].frame, AudioTrace::Records()[1].frame + 30);

    // A single step is one record; moves smaller than the fade step are none, until they add up.
    AudioTrace::ClearRecords();
    source->SetVolume(0.5f);
    Frames(3);
    for (int i = 1; i <= 4; ++i) {
        source->SetVolume(0.5f + 0.003f * i);
        Frames(3);
    }
    ASSERT_EQ(Events(), (std::vector<Event>{Event::Fade, Event::Fade}));
    EXPECT_FLOAT_EQ(AudioTrace::Records()[0].volume, 0.5f);
    EXPECT_NEAR(AudioTrace::Records()[1].volume, 0.512f, 1e-5f);

    // The group and the master volume move what the listener gets, so they fade the sound too.
    AudioTrace::ClearRecords();
    for (int i = 1; i <= 10; ++i) {
        effects->SetVolume(-8.0f * i);
        Frames(1);
    }
    Frames(1);
    AudioListener::SetVolume(0.0f);
    Frames(2);
    ASSERT_EQ(Events(), (std::vector<Event>{Event::Fade, Event::Faded}));
    EXPECT_EQ(AudioTrace::Records()[1].volume, 0.0f) << "-80 dB is silence";
    AudioListener::SetVolume(1.0f);
    effects->SetVolume(0.0f);
    Frames(2);
    ASSERT_EQ(AudioTrace::Records().size(), 3u);
    EXPECT_NEAR(AudioTrace::Records()[2].volume, 0.512f, 1e-5f);
}

TEST_F(AudioTraceTest, APositionedSoundIsMarkedAndFadesAsItMovesAway) {
    auto ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    auto source = Shelved("Engine");
    source->SetSpatialBlend(1.0f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(1.0f);
    source->SetMaxDistance(11.0f);
    AudioTrace::Start();
    source->Play();
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        source->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        Frames(1);
    }
    Frames(2);
    ASSERT_EQ(Events(), (std::vector<Event>{Event::Start, Event::Fade, Event::Faded}));
    for (const AudioTraceRecord& r : AudioTrace::Records()) EXPECT_TRUE(r.positioned);
    EXPECT_FLOAT_EQ(AudioTrace::Records()[0].volume, 1.0f);
    EXPECT_NEAR(AudioTrace::Records()[2].volume, 0.1f, 1e-4f) << "one tenth of the way from 11 m";
    EXPECT_NEAR(AudioTrace::Records()[2].pan, 1.0f, 1e-4f) << "straight to the right";
}

TEST_F(AudioTraceTest, OffItKeepsNothingAndItsFileHasAHeaderAndOneLinePerRecord) {
    auto source = Shelved("Tick");
    source->Play();
    source->Stop();
    Frames(1);
    EXPECT_FALSE(AudioTrace::IsOn());
    EXPECT_TRUE(AudioTrace::Records().empty());

    testing::TempDir dir("audio-trace");
    std::string error;
    EXPECT_FALSE(AudioTrace::StartFile((dir / "no-such-folder" / "trace.txt").string(), error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    EXPECT_FALSE(AudioTrace::IsOn());

    ASSERT_TRUE(AudioTrace::StartFile((dir / "trace.txt").string(), error)) << error;
    source->SetLoop(true);
    source->SetPanStereo(0.25f);
    source->SetVolume(0.5f);
    source->Play();
    Frames(1);
    source->Stop();
    AudioTrace::Stop();
    EXPECT_TRUE(AudioTrace::Records().empty()) << "a file trace keeps nothing in the process";
    source->Play();
    EXPECT_FALSE(AudioTrace::IsOn());

    const std::string text = testing::ReadFile(dir / "trace.txt");
    const std::string header = AudioTrace::FileHeader();
    ASSERT_EQ(text.rfind(header, 0), 0u) << text;
    std::vector<std::string> lines;
    for (std::size_t at = header.size(); at < text.size();) {
        const std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "every line ends";
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << text;
    const std::string frame = std::to_string(Time::frameCount());
    EXPECT_NE(lines[0].find("\tstart\tTick\t2-D\tRoom/Shelf/Tick player\t0.500\t1.000\t+0.25\tloop"), std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[1].rfind(frame + "\t", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("\tstop\tTick\t"), std::string::npos) << lines[1];

    // A name's tabs and line breaks cannot break the columns; the reset puts the trace back.
    AudioTrace::Start();
    auto strange = MakeSource(AudioClip::Create("two\twords\n", 1, kAudioMixerRate, std::vector<float>(480, 0.1f)));
    strange->Play();
    Frames(1);
    ASSERT_EQ(AudioTrace::Records().size(), 1u);
    EXPECT_EQ(AudioTrace::Records()[0].clip, "two words ");
    ProcessState::ResetAll();
    EXPECT_FALSE(AudioTrace::IsOn());
    EXPECT_TRUE(AudioTrace::Records().empty());
}

} // namespace
} // namespace engine
