// The plant lab's sound front over the real player, mixer (manual render) and a main camera: the
// game's policy as a scene plays it (ten effect sources in turn from the pool's second, a stack of
// five loops that fade in and out over 0.2 s, play ids wrapping to 0), the pan across the screen
// from a pixel, a touch and a world position, one-shots refused while a scene load is pending, and
// the one volume rule (a set's base volume applied once, a volume of 0 silent).
#include "games/plant_lab/kit/AudioManager.h"

#include "games/kit/touch/STTouch.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class GruvioSoundFront : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        engine::Random::InitState(11);
        engine::Screen::SetSize(800, 600);
        auto host = engine::GameObject::Create("Audio");
        host->SetActive(false);
        player = AddSoundPlayer(*host);
        host->SetActive(true);
        Frames(1);
    }
    template <class T>
    static engine::Ref<T> Sound(float baseVolume = 1.0f) {
        auto s = engine::MakeRef<T>();
        s->Clips = {engine::AudioClip::Create("tone", 1, engine::kAudioMixerRate,
                                              std::vector<float>(size_t(engine::kAudioMixerRate), 0.2f))};
        s->BaseVolume = baseVolume;
        return s;
    }
    int IndexOf(const engine::Ref<SASource>& s) const {
        const auto& pool = player->EffectSources();
        for (size_t k = 0; k < pool.size(); ++k)
            if (pool[k].get() == s.get()) return int(k);
        return -1;
    }
    // A main camera looking down +z from the origin.
    static engine::Ref<engine::Camera> MainCamera() {
        auto go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    }
    engine::Ref<VovadiDudov> player;
};

TEST_F(GruvioSoundFront, TenOneShotsTakeTenSourcesFromThePoolsSecondPlayIdsWrapToZeroAndTheNextScenesPlayerTakesOver) {
    ASSERT_EQ(player->EffectSources().size(), 10u);
    EXPECT_EQ(player->FreeLoopSources(), 5u);
    std::vector<int> used;
    std::set<int> ids;
    for (int i = 0; i < 11; ++i) {
        auto s = AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Source->isPlaying());
        used.push_back(IndexOf(s));
        ids.insert(s->PlayID);
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    while (player->PlayIDCount() != 99998) player->getPlayID();
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f)->PlayID, 99999);
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f)->PlayID, 0);

    // The next scene's player takes over at once; the first is destroyed, not shared.
    auto next = engine::GameObject::Create("Audio");
    next->SetActive(false);
    auto second = AddSoundPlayer(*next);
    next->SetActive(true);
    Frames(1);
    EXPECT_TRUE(player->IsDestroyed());
    EXPECT_EQ(VovadiDudov::Instance().get(), second.get());
}

TEST_F(GruvioSoundFront, ALoopFadesInOverAFifthOfASecondAndOutAFifthAfterItsLastRequestAndASixthGetsNone) {
    auto loop = Sound<SALoop>(0.8f);
    // Frames of 0.05 s, requested after the frame while `request`; the volume after each frame is
    // the fade in times the fade out, which stands one frame (0.75) behind the request.
    struct Step {
        bool request;
        float volume;
        bool playing;
    };
    const float v = 0.8f;
    const Step steps[] = {
        {true, v * 0.25f * 0.75f, true}, {true, v * 0.5f * 0.75f, true}, {true, v * 0.75f * 0.75f, true},
        {true, v * 0.75f, true},         {false, v * 0.75f, true},       {false, v * 0.5f, true},
        {false, v * 0.25f, true},        {false, 0.0f, false},
    };
    auto src = AudioManager::PlayLoop(loop, nullptr, 0.2f);
    ASSERT_TRUE(src);
    EXPECT_FLOAT_EQ(src->Source->panStereo(), 0.2f);
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        Frames(1, 0.05);
        if (s.playing) {
            EXPECT_NEAR(src->Source->volume(), s.volume, 1e-4f);
        }
        EXPECT_EQ(src->PlayingLoop, s.playing);
        if (s.request) {
            EXPECT_EQ(AudioManager::PlayLoop(loop, src, 0.2f).get(), src.get());
        }
    }
    EXPECT_EQ(player->FreeLoopSources(), 5u) << "back on the stack";

    // Five sources: six loops asked for in one frame, the sixth gets none; a continued one goes on.
    std::vector<engine::Ref<SASource>> held;
    for (int i = 0; i < 6; ++i) held.push_back(AudioManager::PlayLoop(Sound<SALoop>(), nullptr, 0.0f));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(held[size_t(i)]) << i;
    EXPECT_FALSE(held[5]);
    EXPECT_EQ(AudioManager::PlayLoop(held[0]->CurrentLoop, held[0], 0.0f).get(), held[0].get());
}

TEST_F(GruvioSoundFront, ThePanRunsFromMinusToPlusFourTenthsAcrossTheScreenFromPixelTouchAndWorld) {
    struct Case {
        float x;
        float pan;
    };
    const Case cases[] = {{0.0f, -0.4f}, {200.0f, -0.2f}, {400.0f, 0.0f}, {800.0f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(AudioManager::GetPan(c.x), c.pan, 1e-5f);
        GamesKit::Zuduze::STTouch touch;
        touch.Position = {c.x, 300.0f};
        auto effect = AudioManager::PlayEffect(Sound<SAEffect>(), touch, -1.0f, -1.0f);
        ASSERT_TRUE(effect);
        EXPECT_NEAR(effect->Source->panStereo(), c.pan, 1e-5f);
    }

    // A world point the main camera sees at the right edge pans a one-shot and a loop alike.
    EXPECT_EQ(AudioManager::PlayLoop(Sound<SALoop>(), nullptr, engine::Vector3(0, 0, 5)), nullptr)
        << "a loop placed in the world needs a main camera";
    auto camera = MainCamera();
    const engine::Vector3 right = camera->ScreenToWorldPoint({800.0f, 300.0f, 10.0f});
    auto effect = AudioManager::PlayEffect(Sound<SAEffect>(), right, -1.0f, -1.0f);
    auto loop = AudioManager::PlayLoop(Sound<SALoop>(), nullptr, right);
    ASSERT_TRUE(effect && loop);
    EXPECT_NEAR(effect->Source->panStereo(), 0.4f, 1e-3f);
    EXPECT_NEAR(loop->Source->panStereo(), 0.4f, 1e-3f);
    auto centre =
        AudioManager::PlayLoop(Sound<SALoop>(), nullptr, camera->ScreenToWorldPoint({400, 300, 10}), 0.5f, 1.1f);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->Source->panStereo(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(centre->VolumeMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(centre->Source->pitch(), 1.1f);
}

TEST_F(GruvioSoundFront, OneShotsAreDroppedWhileASceneLoadIsPendingAndLoopsGoOn) {
    bool loading = false;
    AudioManager::SetSceneLoadingHook([&] { return loading; });
    auto loop = Sound<SALoop>();
    auto src = AudioManager::PlayLoop(loop, nullptr, 0.0f);
    ASSERT_TRUE(src);
    loading = true;
    EXPECT_TRUE(AudioManager::IsLoadingScene());
    GamesKit::Zuduze::STTouch touch;
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f), nullptr);
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), touch, -1.0f, -1.0f), nullptr);
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), engine::Vector3(0.0f), -1.0f, -1.0f), nullptr);
    for (const auto& s : player->EffectSources()) EXPECT_EQ(s->PlayID, -1) << "no source was touched";
    Frames(1, 0.05);
    EXPECT_EQ(AudioManager::PlayLoop(loop, src, 0.0f).get(), src.get());
    loading = false;
    EXPECT_TRUE(AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f));
    // The statics reset takes the hook away: never loading.
    AudioManager::SetSceneLoadingHook(nullptr);
    EXPECT_FALSE(AudioManager::IsLoadingScene());
}

TEST_F(GruvioSoundFront, ASetsBaseVolumeIsAppliedOnceAndAVolumeOfZeroIsSilent) {
    struct Case {
        const char* name;
        float baseVolume, volume;
        bool plays;
        float heard;
    };
    const Case cases[] = {
        {"-1: the set's own", 0.5f, -1.0f, true, 0.5f},        {"1: the same", 0.5f, 1.0f, true, 0.5f},
        {"a soft impact (10 of 20)", 0.5f, 0.5f, true, 0.25f}, {"an impact of 0", 0.5f, 0.0f, false, 0.0f},
        {"a seedling's voice", 1.0f, 0.15f, true, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = AudioManager::PlayEffect(Sound<SAEffect>(c.baseVolume), 0.0f, c.volume, -1.0f);
        EXPECT_EQ(static_cast<bool>(s), c.plays);
        if (s) {
            EXPECT_FLOAT_EQ(s->Source->volume(), c.heard);
        }
    }
    EXPECT_EQ(AudioManager::PlayEffect(nullptr, 0.0f, -1.0f, -1.0f), nullptr);
    EXPECT_EQ(AudioManager::PlayLoop(nullptr, nullptr, 0.0f), nullptr);
    EXPECT_EQ(AudioManager::EditorNullrefWarning(), nullptr);
    // Without a player in the scene nothing plays.
    engine::Object::DestroyImmediate(player->gameObject());
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), 0.0f, -1.0f, -1.0f), nullptr);
    EXPECT_EQ(AudioManager::PlayEffect(Sound<SAEffect>(), engine::Vector3(0.0f), -1.0f, -1.0f), nullptr);
    EXPECT_EQ(AudioManager::PlayLoop(Sound<SALoop>(), nullptr, 0.0f), nullptr);
}

} // namespace
} // namespace Gruvio
