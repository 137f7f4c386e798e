// The kitchen's sound player: effect sources in turn 1 ... 9, 0, play ids past 99999 back to 0,
// and a loop renewed with its caller's volume playing without its fade, whose source fades again
// once it is back on the stack.
#include "games/cooking/kit/SoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasko {
namespace {

class CookingSound : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        engine::Application::SetTargetFrameRate(60);
        engine::Random::InitState(3);
    }
    engine::Ref<VovadiDudov> MakePlayer() {
        auto go = engine::GameObject::Create("SoundPlayer");
        auto p = AddSoundPlayer(*go);
        Frames(1);
        return p;
    }
    template <class T>
    static engine::Ref<T> Set(float volume = 1.0f) {
        auto s = engine::MakeRef<T>();
        s->Clips = {engine::AudioClip::Create("tone", 1, engine::kAudioMixerRate,
                                              std::vector<float>(size_t(engine::kAudioMixerRate), 0.25f))};
        s->BaseVolume = volume;
        return s;
    }
};

TEST_F(CookingSound, EffectSourcesGoOneToNineThenZeroAndPlayIdsWrapToZero) {
    auto player = MakePlayer();
    ASSERT_EQ(player->EffectSources().size(), 10u);
    EXPECT_EQ(player->FreeLoopSources(), 5u);
    auto effect = Set<SAEffect>();
    std::vector<int> order;
    for (int i = 0; i < 11; ++i) {
        auto s = player->PlayEffect(effect, 1.0f, -1.0f);
        ASSERT_TRUE(s);
        order.push_back(player->EffectSourceIndex());
        EXPECT_EQ(s.get(), player->EffectSources()[size_t(order.back())].get());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(player->PlayEffect(nullptr, 1.0f, -1.0f), nullptr);

    while (player->PlayIDCount() != 99998) player->getPlayID();
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(player->PlayEffect(effect, 1.0f, -1.0f)->PlayID);
    EXPECT_EQ(ids, (std::vector<int>{99999, 0, 1}));
}

TEST_F(CookingSound, ALoopWithItsOwnVolumeSkipsTheFadeUntilItsSourceIsBackOnTheStack) {
    auto player = MakePlayer();
    auto boiling = Set<SALoop>(0.8f);
    auto src = player->PlayLoop(boiling, nullptr, 0.3f, 1.2f);
    ASSERT_TRUE(src);
    EXPECT_FALSE(src->UseFallOff);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(src->Source->volume(), 0.3f) << "no fade in, the caller's volume as it is";
        EXPECT_FLOAT_EQ(src->Source->pitch(), 1.2f);
        Frames(1, 0.05);
        player->PlayLoop(boiling, src, 0.3f, 1.2f);
    }
    // Not asked for any more: back on the stack after the fall-off, with its fade on again.
    Frames(6, 0.05);
    EXPECT_FALSE(src->PlayingLoop);
    EXPECT_TRUE(src->UseFallOff);
    EXPECT_EQ(player->FreeLoopSources(), 5u);

    // The next loop on that source fades in again: a quarter of its fall-in after one frame of
    // 0.05 s, times the fall-off since its request.
    auto fridge = Set<SALoop>(1.0f);
    auto again = player->PlayLoop(fridge, nullptr);
    ASSERT_EQ(again.get(), src.get());
    Frames(1, 0.05);
    EXPECT_NEAR(again->Source->volume(), 0.25f * 0.75f, 1e-3f);
}

} // namespace
} // namespace Brasko
