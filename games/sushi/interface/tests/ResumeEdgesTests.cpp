// Coming back to the app: the music player stops and frees a playing track when the app resumes
// outside the restaurant and keeps it inside, and the radio, told that music was switched off in
// the meantime, stops the music and hides itself a moment after the resume, not at once.
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Maroki {
namespace {

namespace fs = std::filesystem;

// A sound of the built content, kept as its bytes so that its samples can be freed.
engine::Ref<engine::AudioClip> ResumeContentClip(const std::string& key) {
    const fs::path rel = fs::path("generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_") / key;
    // Two walks go up the directory tree, one from the working directory and one from the folder
    // of the running binary, so the content is found wherever the test is started. Both starting
    // points are worked out before the first lookup, and read_symlink throws if /proc/self/exe
    // can't be read.
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            // At each level the content may lie directly below or inside a build folder; the first
            // hit wins.
            for (const fs::path& at : {p / rel, p / "build" / rel})
                if (fs::exists(at)) {
                    std::ifstream in(at, std::ios::binary);
                    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
                    return engine::AudioClip::LoadFromMemory(std::move(bytes), key);
                }
            // The parent of the root directory is the root itself, so the path never becomes empty
            // and the loop would not end without this check.
            if (p == p.parent_path()) break;
        }
    // Null means that neither walk met the file; the caller asserts on it.
    return nullptr;
}

engine::Ref<engine::AudioClip> ResumeTone(const std::string& name) {
    // 96,000 mono samples at 8000 Hz make 12 seconds of a constant level.
    std::vector<float> samples(8000 * 12, 0.1f);
    return engine::AudioClip::Create(name, 1, 8000, samples);
}

// The root that steps the radio each frame, as the restaurant's does.
class ResumeTestRoot : public RootBehaviour<ResumeTestRoot> {};

// The music preference and the hub references are static, so they outlive a test. TearDown resets
// both after either test, whichever of them was set.
class ResumeEdgesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
    }
    void TearDown() override {
        MusicPlayer::SetMusicPreference(nullptr);
        AudioHub::UnsetRefs();
        EngineFixture::TearDown();
    }
    // Calls both halves of the pause on one component with no frame between them. The radio test
    // makes the two calls itself because it needs frames while paused.
    static void Resume(engine::Component& c) {
        c.OnApplicationPause(true);
        c.OnApplicationPause(false);
    }
};

TEST_F(ResumeEdgesTest, TheMusicPlayerStopsAndFreesItsTrackOnlyWhenResumedOutsideTheRestaurant) {
    // Rows two and four both have music off but end differently, so the scene decides whether the
    // track survives and the switch only its level. levelAfter is read only in rows that play on.
    struct Case {
        const char* what;
        const char* scene;
        bool musicOn;
        bool playsOn;
        float levelAfter;
    } cases[] = {
        {"resumed in the loader: stopped, samples freed", "MarokiLoader", true, false, 1.0f},
        {"resumed in another scene with music off: stopped too", "Elsewhere", false, false, 1.0f},
        {"resumed in the restaurant with music on: plays on, full level", "Restaurant", true, true, 1.0f},
        {"resumed in the restaurant with music off: plays on at the floor", "Restaurant", false, true,
         MusicPlayer::kVolumeMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied so that the stored callback owns its value and does not refer to the loop's row.
        const bool on = c.musicOn;
        MusicPlayer::SetMusicPreference([on] { return on; });
        auto scene = engine::SceneManager::CreateScene(c.scene);
        ASSERT_TRUE(engine::SceneManager::SetActiveScene(scene));
        auto go = engine::GameObject::Create("music");
        auto player = go->AddComponent<MusicPlayer>();
        Frames(1);
        // Loaded anew on each pass, since a stopping pass frees the samples of its clip.
        auto clip = ResumeContentClip("Audio/Restaurant/tray/TrashingMusicality_effects_3.wav");
        ASSERT_TRUE(clip) << "the sushi content is not built";
        auto loop = player->SetMusicTrack(clip, true);
        ASSERT_TRUE(loop);
        Frames(1);
        ASSERT_TRUE(player->IsPlaying());
        // Without this, a clip that never loaded would pass the freed check below.
        ASSERT_EQ(clip->loadState(), engine::AudioDataLoadState::Loaded);

        Resume(*player);
        EXPECT_EQ(player->IsPlaying(), c.playsOn);
        EXPECT_EQ(clip->loadState() == engine::AudioDataLoadState::Loaded, c.playsOn)
            << "a stopped track's samples are freed, a playing one's kept";
        // The test still holds the loop after a stop, so it can see that the loop has let go of
        // the clip.
        EXPECT_EQ(loop->clip == clip, c.playsOn);
        if (c.playsOn) {
            EXPECT_FLOAT_EQ(player->MusicLevelMultiplier(), c.levelAfter);
            if (!c.musicOn) {
                EXPECT_FLOAT_EQ(loop->source->volume(), MusicPlayer::kVolumeMin);
            }
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ResumeEdgesTest, TheRadioFollowsAMusicSwitchMadeWhileAwayAMomentAfterTheResume) {
    auto hub = engine::ScriptableObject::CreateInstance<AudioHubRestaurant>();
    hub->musicList.music = {{ResumeTone("one"), nullptr}, {ResumeTone("two"), nullptr}};
    AudioHub::SetRefs(hub, nullptr);
    struct Case {
        const char* what;
        bool musicOnAfter;
    } cases[] = {{"music still on: plays on, shown", true}, {"music switched off: stopped and hidden", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The radio's callback captures this by reference, so flipping it later acts as the
        // switch. The radio is destroyed before it leaves scope.
        bool musicOn = true;
        auto rootGo = engine::GameObject::Create("root");
        rootGo->AddComponent<ResumeTestRoot>();
        auto musicGo = engine::GameObject::Create("music");
        auto player = musicGo->AddComponent<MusicPlayer>();
        auto group = engine::GameObject::Create("radio group");
        auto radioGo = engine::GameObject::Create("radio");
        auto radio = radioGo->AddComponent<RadioGUI>();
        radio->radioGroupObject = group;
        radio->musicEnabled = [&musicOn] { return musicOn; };
        // The radio starts the music by itself; this waits at most 60 frames for it and leaves at
        // the first frame that plays.
        for (int i = 0; i < 60 && !player->IsPlaying(); ++i) Frames(1);
        ASSERT_TRUE(player->IsPlaying());
        ASSERT_TRUE(group->activeSelf());

        radio->OnApplicationPause(true);
        musicOn = c.musicOnAfter;
        Frames(3); // paused: nothing follows the switch yet
        EXPECT_TRUE(player->IsPlaying());
        radio->OnApplicationPause(false);
        // The two frame lengths straddle the 0.01 s delay: after 0.004 s nothing may have changed,
        // and after 0.004 + 0.008 = 0.012 s the switch must have been followed.
        Frames(1, 0.004);
        EXPECT_TRUE(player->IsPlaying()) << "not at once";
        EXPECT_TRUE(group->activeSelf());
        Frames(1, 0.008);
        EXPECT_EQ(player->IsPlaying(), c.musicOnAfter) << "0.01 s after the resume";
        EXPECT_EQ(group->activeSelf(), c.musicOnAfter);
        // Ten more frames catch a stopped track starting again, or a kept one stopping late.
        Frames(10);
        EXPECT_EQ(player->IsPlaying(), c.musicOnAfter) << "and it stays so";

        // The radio goes first, as it refers to the group and the flag.
        engine::Object::DestroyImmediate(radioGo);
        engine::Object::DestroyImmediate(group);
        engine::Object::DestroyImmediate(musicGo);
        engine::Object::DestroyImmediate(rootGo);
    }
}

} // namespace
} // namespace Maroki
