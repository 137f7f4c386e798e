// The effect player over the game's real sounds (the content build's clips in the game's asset
// scope) and the framework's pooled players: templates in rotation, the positional carriers, the
// music template, the sound preference, and every effect the game names found under "Audio/".
// Also the single-source music and the preference keys.
#include "games/inventions/kit/AudioManager.h"

#include "games/inventions/kit/GamePreferences.h"
#include "games/inventions/kit/MusicPlayer.h"
#include "games/inventions/kit/MusicSync.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Tinkra::Scripts {
namespace {

using engine::Ref;

// Tests the audio code against the game's real bundle. SetUp loads the bundle and then the asset
// scope, on which the clip lookups by name rest. MakeManager builds a manager on a new object, and
// the static calls are checked through the manager that woke last. The turn counters,
// currentSource and current3DSource, show which template or carrier comes next, so many checks
// read them after a known number of plays. Loudness checks share RmsDb.
class TinkraAudio : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        // As the shell does when it opens the game: its bundle, then its asset scope.
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // Loading runs over several frames, so frames are run until it is done. A failed assertion
        // here ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle());
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
    }
    // The placed sources go on before the manager, because it looks for them as it wakes. Their
    // volume of 0.5 differs from the 0.8 expected of the music source, so the two cannot be
    // confused.
    static Ref<AudioManager> MakeManager(int placedSources = 0) {
        auto go = engine::GameObject::Create("AudioManager");
        for (int i = 0; i < placedSources; ++i) go->AddComponent<engine::AudioSource>()->SetVolume(0.5f);
        return go->AddComponent<AudioManager>();
    }
    void TearDown() override {
        // TearDown runs even after a SetUp that failed, hence the check. The bundle is disposed of
        // while the engine fixture is still up.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    // The loudness of a clip in dB below full scale, and its highest sample.
    static double RmsDb(const Ref<engine::AudioClip>& clip, float* peak = nullptr) {
        double sum = 0.0;
        float high = 0.0f;
        const auto samples = clip->data()->mixerData();
        // The squares are summed in double, so that small samples are not lost against a large
        // running sum in a long clip.
        for (float v : samples) sum += static_cast<double>(v) * v, high = std::max(high, std::abs(v));
        if (peak) *peak = high;
        // The mean square is a power, hence the factor 10 and no square root: a steady 0.1 gives
        // 0.01, or -20 dB. The tiny term keeps silence finite at -300 dB. The clip must hold at
        // least one sample, since an empty one would divide zero by zero.
        return 10.0 * std::log10(sum / static_cast<double>(samples.size()) + 1e-30);
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(TinkraAudio, WakingMakesTheTemplatesTheMusicSourceAndTheCarriers) {
    // With no placed source the manager makes eight templates of its own; with two placed it uses
    // just those two.
    struct Case {
        int placed;    // sources already on the manager's object
        int templates; // templates the manager uses
    } cases[] = {{0, 8}, {2, 2}};
    // The first case's manager is still alive when the second wakes, so the instance check shows
    // that the newer one takes over.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.placed << " placed");
        auto manager = MakeManager(c.placed);
        EXPECT_EQ(AudioManager::instance.get(), manager.get()) << "the one that woke last";
        ASSERT_EQ(static_cast<int>(manager->sources.size()), c.templates);
        // The music source must stay out of the rotation, or an effect taking its turn would
        // change the music's settings.
        for (auto& source : manager->sources) EXPECT_NE(source.get(), manager->musicSource.get());
        ASSERT_TRUE(manager->musicSource);
        EXPECT_TRUE(manager->musicSource->loop());
        EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.8f);
        ASSERT_EQ(manager->sources3D.size(), 5u);
        for (auto& carrier : manager->sources3D) {
            EXPECT_EQ(carrier->name(), "3D audio");
            // A carrier without an object to follow waits under the manager.
            EXPECT_EQ(carrier->transform()->parent().get(), manager->transform().get());
            auto source = carrier->GetComponent<engine::AudioSource>();
            ASSERT_TRUE(source);
            EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear);
            EXPECT_FLOAT_EQ(source->maxDistance(), 60.0f);
        }
    }
}

TEST_F(TinkraAudio, EffectsTakeTheTemplatesInTurnAndTheNinthReusesTheFirst) {
    auto manager = MakeManager();
    std::vector<Ref<VumoAudio::AudioPlayer>> players;
    // Eight templates take nine plays: k from 0 to 7 fills them with pitches 1.0 to 1.7, then k =
    // 8 comes back to template 0 with 1.8 and leaves the turn at 1.
    for (int k = 0; k < 9; ++k) AudioManager::Play("select", 1.0f + 0.1f * static_cast<float>(k));
    EXPECT_EQ(manager->currentSource, 1);
    EXPECT_FLOAT_EQ(manager->sources[0]->pitch(), 1.8f) << "the ninth effect's pitch";
    EXPECT_FLOAT_EQ(manager->sources[1]->pitch(), 1.1f);
    EXPECT_FLOAT_EQ(manager->sources[7]->pitch(), 1.7f);
    // The framework player carries the template's settings and plays the clip.
    manager->sources[1]->SetVolume(0.25f);
    // The turn stands at 1, so this effect uses the template whose volume was just set to 0.25,
    // and 0.9 replaces its earlier pitch of 1.1.
    auto player = manager->PlayAndForget("buttonPressed", 0.9f);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->Source()->isPlaying());
    EXPECT_FLOAT_EQ(player->Source()->pitch(), 0.9f);
    EXPECT_FLOAT_EQ(player->Source()->volume(), 0.25f);
    EXPECT_FALSE(player->Source()->loop());
    EXPECT_EQ(player->Source()->clip()->frequency(), engine::Mixer::kSampleRate);
}

TEST_F(TinkraAudio, MusicThroughTheEffectPlayerLoopsAtTheMusicVolume) {
    auto manager = MakeManager();
    auto player = manager->PlayMusic("ballRolling");
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->Source()->loop());
    EXPECT_FLOAT_EQ(player->Source()->volume(), 0.8f);
    // A false taken as a number would mean pitch 0, so the expected pitch of 1 shows that it is
    // read as a switch. The turn at 1 afterwards also shows that the music before it used up no
    // effect template.
    AudioManager::Play("ballRolling", false);
    EXPECT_EQ(manager->currentSource, 1) << "false plays an effect at pitch 1";
    EXPECT_FLOAT_EQ(manager->sources[0]->pitch(), 1.0f);
}

TEST_F(TinkraAudio, APositionalEffectsCarrierFollowsItsObjectAndOutlivesIt) {
    auto manager = MakeManager();
    auto ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({3, 0, 4});
    ASSERT_TRUE(manager->PlayAndForget3D("ballSplash", ball));
    auto carrier = manager->sources3D[0];
    EXPECT_EQ(carrier->transform()->parent().get(), ball->transform().get());
    // The ball moves after the effect has started, which tells a carrier that follows its object
    // from one that was merely placed there once.
    ball->transform()->SetPosition({-2, 1, 7});
    const engine::Vector3 at = carrier->transform()->position();
    EXPECT_NEAR(at.x, -2.0f, 1e-5f);
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    EXPECT_NEAR(at.z, 7.0f, 1e-5f);
    // Four more plays, with the first one, use all five carriers and bring the turn back to 0, the
    // slot whose carrier still hangs under the ball.
    for (int k = 1; k < 5; ++k) AudioManager::Play3D("ballSplash", nullptr);
    EXPECT_EQ(manager->current3DSource, 0) << "five carriers in turn";
    // The followed object goes, and its carrier with it: the next positional effect still plays.
    engine::Object::DestroyImmediate(ball);
    // Destroying the ball destroys its child as well, and a reference to a destroyed object tests
    // as false.
    EXPECT_FALSE(manager->sources3D[0]);
    // The turn points at the emptied slot, so this play succeeds only if the manager makes a new
    // carrier for it. With no object to follow, that carrier belongs under the manager again.
    auto player = manager->PlayAndForget3D("ballCollided", nullptr);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->Source()->isPlaying());
    ASSERT_TRUE(manager->sources3D[0]);
    EXPECT_EQ(manager->sources3D[0]->transform()->parent().get(), manager->transform().get());
}

TEST_F(TinkraAudio, TheSoundPreferenceBelowOneStartsNoEffect) {
    // Values from 1 up play and those below are silent; 2 and -3 show that the rule is a threshold
    // and not a comparison with 1 or 0.
    const struct {
        int preference;
        bool plays;
    } cases[] = {{1, true}, {0, false}, {-3, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tinkra_sound_enabled " << c.preference);
        engine::PlayerPrefs::SetInt(GamePreferences::kSoundEnabled, c.preference);
        auto manager = MakeManager();
        EXPECT_EQ(static_cast<bool>(manager->PlayAndForget("select", 1.0f)), c.plays);
        // Music started through the effect player obeys the sound preference too, as the music
        // preference is not touched here.
        EXPECT_EQ(static_cast<bool>(manager->PlayMusic("ballRolling")), c.plays);
        EXPECT_EQ(static_cast<bool>(manager->PlayAndForget3D("ballSplash", nullptr)), c.plays);
        // Each case ends by removing its manager, so the next starts with new templates and
        // carriers.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(TinkraAudio, EveryEffectTheGameNamesIsAmongItsSounds) {
    // The names are written out by hand, so a new effect is checked only once it is added here.
    const char* names[] = {"select",
                           "buttonPressed",
                           "switchToggle",
                           "rotateWheel",
                           "wheelRelease",
                           "colorwheelSpin",
                           "colorwheelWin",
                           "colorSelect",
                           "minorError",
                           "ballPainting",
                           "ballRolling",
                           "controlBallRolling",
                           "ballSplash",
                           "ballCollided",
                           "footstep1",
                           "footstep2",
                           "rotate",
                           "jumping",
                           "falling",
                           "landing",
                           "paintShot0",
                           "paintShot1",
                           "paintSplash0",
                           "paintSplash1",
                           "blockBreak0",
                           "blockBreak1",
                           "blockBreak2",
                           "blockPlaced0",
                           "blockPlaced1",
                           "blockPlaced2",
                           "blockPlaced3",
                           "blockPlacedVertical",
                           "blockPlacedStretch",
                           "craneTurn",
                           "craneStep0",
                           "craneStep1",
                           "craneStep2",
                           "craneStep3",
                           "craneLower",
                           "craneRise",
                           "craneGrab",
                           "stretchOneStep",
                           "stretchDrive",
                           "stretchUp",
                           "stretchDown"};
    for (const char* name : names) {
        auto clip = AudioManager::FindClip(name);
        // A missing clip has to end the test here, since the lines below dereference it.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.03f) << name;
        EXPECT_LT(clip->length(), 1.5f) << name;
        float peak = 0.0f;
        // The window runs from -22.5 to -19.5 dB. This call also fills peak, so the check of the
        // highest sample must come after it.
        EXPECT_NEAR(RmsDb(clip, &peak), -21.0, 1.5) << name << ": every effect at one loudness";
        EXPECT_LT(peak, 0.95f) << name;
    }
    // The loops join without a click: the last sample leads back into the first.
    for (const char* name :
         {"ballPainting", "ballRolling", "controlBallRolling", "stretchDrive", "stretchUp", "stretchDown"}) {
        // These names are all in the list above and passed its null check, so the lookup is used
        // directly.
        const auto samples = AudioManager::FindClip(name)->data()->mixerData();
        // The step across the seam may be at most a twentieth of full scale.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.05f) << name;
    }
    EXPECT_FALSE(AudioManager::FindClip("noSuchSound"));
    auto manager = MakeManager();
    EXPECT_FALSE(manager->PlayAndForget("noSuchSound", 1.0f)) << "a missing clip starts nothing";
    // An effect whose clip is missing still takes its turn, moving the counter from 0 to 1; the
    // FindClip calls do not count.
    EXPECT_EQ(manager->currentSource, 1);
}

TEST_F(TinkraAudio, TheTracksShareOneLengthAndTheMenuHasItsOwnMusic) {
    auto tracks = MusicSync::LoadTracks();
    ASSERT_EQ(tracks.size(), 8u);
    for (size_t i = 0; i < tracks.size(); ++i) {
        ASSERT_TRUE(tracks[i]) << MusicSync::TrackPath(static_cast<int>(i));
        // Equal sample counts at an equal rate mean that tracks started together also come round
        // together. Track 0 passes the null check in the first round, so comparing with it is
        // valid in every later one.
        EXPECT_EQ(tracks[i]->samples(), tracks[0]->samples()) << "track " << i;
        EXPECT_EQ(tracks[i]->frequency(), tracks[0]->frequency()) << "track " << i;
    }
    // Eight bars of four are 32 beats, and at 100 a minute a beat lasts 0.6 seconds: 32 times 0.6
    // is 19.2.
    EXPECT_NEAR(tracks[0]->length(), 19.2f, 0.01f) << "eight bars of four at 100 a minute";
    for (size_t i = 0; i < tracks.size(); ++i) {
        float peak = 0.0f;
        const double db = RmsDb(tracks[i], &peak);
        // The tracks may differ in loudness far more than the effects do: anything between -30 and
        // -14 dB passes.
        EXPECT_GT(db, -30.0) << "track " << i;
        EXPECT_LT(db, -14.0) << "track " << i;
        EXPECT_LT(peak, 1.0f) << "track " << i;
    }
    // Only the reference is looked up; the menu music itself is not loaded.
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(StartScene::MusicPlayer::kMenuMusicPath);
    EXPECT_TRUE(reference);
}

TEST_F(TinkraAudio, TheSingleSourceMusicFollowsThePreferenceWhenEnabledAndOnResume) {
    auto go = engine::GameObject::Create("Menu music");
    // The object stays inactive while it is put together, so the player is first enabled with its
    // source assigned and the preference stored.
    go->SetActive(false);
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(AudioManager::FindClip("ballRolling"));
    auto player = go->AddComponent<StartScene::MusicPlayer>();
    player->audioSource = source;
    // The repeated 1 checks that a resume leaves playing music playing; 0 must then stop it, and 5
    // must start it again.
    const struct {
        int preference;
        bool plays;
    } steps[] = {{1, true}, {1, true}, {0, false}, {5, true}};
    // With the preference at 0, activating the object must stay silent, so the first step really
    // tests a start on resume.
    engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, 0);
    go->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << "tinkra_music_enabled " << s.preference);
        engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, s.preference);
        // Pausing and resuming makes the player read the changed preference; storing the value
        // alone is not what the test relies on.
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
        EXPECT_EQ(source->isPlaying(), s.plays);
    }
}

TEST_F(TinkraAudio, ThePreferencesDefaultsAndTheNewLevelCount) {
    // These checks come before the test stores any preference, so they read the defaults.
    EXPECT_TRUE(GamePreferences::MusicEnabled());
    EXPECT_TRUE(GamePreferences::SoundEnabled());
    EXPECT_TRUE(GamePreferences::InterfaceSoundsEnabled());
    EXPECT_EQ(GamePreferences::NewLevelsStarted(), 0);
    EXPECT_FALSE(GamePreferences::HasPlayedTutorial());
    // The count rises by one up to 9999 and then starts again at 0. Stored values outside that
    // range, such as -4 and 123456, give 0 as well.
    const struct { int stored, next; } counts[] = {{0, 1}, {3, 4}, {9998, 9999}, {9999, 0}, {-4, 0}, {123456, 0}};
    for (const auto& c : counts) {
        engine::PlayerPrefs::SetInt(GamePreferences::kNewLevelsStarted, c.stored);
        EXPECT_EQ(GamePreferences::CountNewLevel(), c.next) << c.stored;
        // The new count must be stored as well as returned, or the next call would start from the
        // old one.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePreferences::kNewLevelsStarted), c.next);
    }
    GamePreferences::SetHasPlayedTutorial();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePreferences::kHasPlayedTutorial), 1);
    // The value 2 tells the rules apart: music and sound take it as on, while interface sounds, on
    // at 1, take it as off. Both 0 and -1 switch off all three.
    const struct {
        int value;
        bool music, sound, interface;
    } switches[] = {{1, true, true, true}, {0, false, false, false}, {2, true, true, false}, {-1, false, false, false}};
    for (const auto& s : switches) {
        engine::PlayerPrefs::SetInt(GamePreferences::kMusicEnabled, s.value);
        engine::PlayerPrefs::SetInt(GamePreferences::kSoundEnabled, s.value);
        EXPECT_EQ(GamePreferences::MusicEnabled(), s.music) << s.value;
        EXPECT_EQ(GamePreferences::SoundEnabled(), s.sound) << s.value;
        EXPECT_EQ(GamePreferences::InterfaceSoundsEnabled(), s.interface) << s.value;
    }
}

} // namespace
} // namespace Tinkra::Scripts
