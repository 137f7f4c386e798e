// Mixer descriptions: groups and exposed parameters loaded from a real bundle (the asset kind
// "mixer"), a source routed through a loaded group, output into another mixer asset, and
// descriptions refused with a reason.
#include "engine/audio/AudioMixerLoader.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/AssetBundle.h"
#include "engine/io/BundleWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A volume of -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, which keeps the expected levels
// simple. Parents stand before their children because the loader refuses the other order. "reverb"
// names no group and just carries a value of its own.
constexpr const char* kMusic = R"({
  "groups": [
    { "path": "Master", "volume": 0 },
    { "path": "Master/Music", "volume": -6.0206 },
    { "path": "Master/Music/Radio", "lowpass": 5000 },
    { "path": "Master/Effects" }
  ],
  "exposed": [
    { "name": "MusicVolume", "group": "Master/Music", "property": "volume" },
    { "name": "lowpassfreq", "group": "Master/Music/Radio", "property": "lowpass" },
    { "name": "reverb", "value": -10000 }
  ],
  "output": { "mixer": "Assets/Audio/Main.mixer", "group": "Master/Games" }
})";

// "Master" is not listed here, yet a group below it is accepted, so a mixer has that root group
// without being told.
constexpr const char* kMain = R"({ "groups": [ { "path": "Master/Games", "volume": -6.0206 } ] })";

class AudioMixerLoaderTest : public audio_test::AudioEngineFixture {
protected:
    // Both mixers go into one bundle, since Music names Main by its asset path as the place it
    // outputs to.
    Ref<AssetBundle> Bundle() {
        BundleWriter writer;
        EXPECT_TRUE(writer.Add("Assets/Audio/Music.mixer", "mixer", kMusic));
        EXPECT_TRUE(writer.Add("Assets/Audio/Main.mixer", "mixer", kMain));
        const auto path = home() / "audio";
        EXPECT_TRUE(writer.WriteTo(path));
        return AssetBundle::LoadFromFile(path);
    }
};

TEST_F(AudioMixerLoaderTest, AMixerAssetLoadsWithItsGroupsAndExposedParameters) {
    auto bundle = Bundle();
    ASSERT_TRUE(bundle);
    auto music = bundle->LoadAsset<AudioMixer>("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name(), "Music");

    const auto groups = music->FindMatchingGroups("Master/Music");
    // A full path matches the group itself and those below it, parent first. The routing test
    // relies on this order when it takes front() as "Master/Music".
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Path(), "Master/Music");
    EXPECT_EQ(groups[1]->Path(), "Master/Music/Radio");
    EXPECT_FLOAT_EQ(groups[1]->LowpassCutoff(), 5000.0f);
    EXPECT_EQ(music->FindMatchingGroups("Effects").size(), 1u);

    float value = 0.0f;
    ASSERT_TRUE(music->GetFloat("lowpassfreq", value));
    EXPECT_FLOAT_EQ(value, 5000.0f);
    ASSERT_TRUE(music->SetFloat("lowpassfreq", 11000.0f));
    // The group was fetched before SetFloat, so this shows that an exposed parameter changes the
    // live group and not a copy.
    EXPECT_FLOAT_EQ(groups[1]->LowpassCutoff(), 11000.0f);
    ASSERT_TRUE(music->GetFloat("reverb", value));
    EXPECT_FLOAT_EQ(value, -10000.0f);
    EXPECT_FALSE(music->SetFloat("echo", 1.0f)) << "not exposed";

    auto main = bundle->LoadAsset<AudioMixer>("Main");
    ASSERT_TRUE(main);
    ASSERT_TRUE(music->outputAudioMixerGroup());
    // Main is asked for only after Music has been loaded, yet it must be the very mixer that Music
    // outputs into. With a second copy, volume changes made on Main would not reach the sound of
    // Music.
    EXPECT_EQ(music->outputAudioMixerGroup(), main->FindMatchingGroups("Master/Games").front());
}

TEST_F(AudioMixerLoaderTest, ASourceRoutedThroughALoadedGroupFollowsItsExposedVolume) {
    auto bundle = Bundle();
    auto music = bundle->LoadAsset<AudioMixer>("Music");
    ASSERT_TRUE(music);
    auto source = MakeSource(ConstantAsset(48000, 0.8f));
    source->SetOutputAudioMixerGroup(music->FindMatchingGroups("Master/Music").front());
    source->Play();
    // -6 dB in the group and -6 dB where the mixer outputs into the main mixer: a quarter.
    EXPECT_NEAR(Settled().first, 0.2f, 1e-3f);
    // 0 dB makes the group's factor 1, so only the halving in the main mixer is left: 0.8 * 0.5 =
    // 0.4.
    ASSERT_TRUE(music->SetFloat("MusicVolume", 0.0f));
    EXPECT_NEAR(Settled().first, 0.4f, 1e-3f);
    ASSERT_TRUE(music->SetFloat("MusicVolume", -80.0f));
    // As a plain factor -80 dB is 0.0001, which would leave 0.00004, more than the tolerance here.
    // So -80 dB has to count as full silence.
    EXPECT_NEAR(Settled().first, 0.0f, 1e-6f);
}

TEST_F(AudioMixerLoaderTest, DescriptionsThatCannotBeBuiltAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each description is valid JSON with one thing wrong, and the reason is a part of the message
    // that tells it from the others. The "echo" case lists no groups, but its "Master" exists
    // anyway, so only the property is at fault.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{ \"groups\": {} }", "\"groups\" must be an array"},
        {R"({ "groups": [ { "path": "Master/A/B" } ] })", "after its parent"},
        {R"({ "groups": [ { "path": "Music" } ] })", "below \"Master\""},
        {R"({ "groups": [ { "path": "Master/A" }, { "path": "Master/A" } ] })", "given twice"},
        {R"({ "groups": [ { "path": "Master/A", "volume": "loud" } ] })", "\"volume\" must be a number"},
        {R"({ "exposed": [ { "name": "x", "group": "Master", "property": "echo" } ] })", "unknown property"},
        {R"({ "exposed": [ { "name": "x", "group": "Master/None", "property": "volume" } ] })", "no group"},
        {R"({ "exposed": [ { "name": "x", "value": 1 }, { "name": "x", "value": 2 } ] })", "exposed twice"},
        {R"({ "output": { "mixer": "Assets/Missing.mixer", "group": "Master" } })", "cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AudioMixerLoader::FromJson(c.json, "Broken", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }

    BundleWriter writer;
    // Text that is not JSON at all goes through the bundle this time: writing and opening the
    // bundle succeed, and only loading the asset fails.
    ASSERT_TRUE(writer.Add("Assets/Audio/Broken.mixer", "mixer", "{ not json"));
    ASSERT_TRUE(writer.WriteTo(home() / "broken"));
    auto bundle = AssetBundle::LoadFromFile(home() / "broken");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<AudioMixer>("Broken"));
}

} // namespace
} // namespace engine
