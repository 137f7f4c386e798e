// The nature game's policy for the shared touch and audio library, on the real dispatcher, input
// and sound player: 100 touch records, effects through the framework's audio manager, and the
// effect pool walked over all but its last source (1 to 8, then 0, with ten sources).
#include "games/nature/base/Zuduze.h"

#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace Feldra {
namespace {

namespace Zuduze = External::Zuduze;

class FeldraZuduzePolicy : public engine::testing::EngineFixture {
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
    template <class T>
    engine::Ref<T> Make(const char* name) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto c = go->AddComponent<T>();
        c->policy = kNaturePolicy;
        go->SetActive(true);
        return c;
    }
};

TEST_F(FeldraZuduzePolicy, TheGamesPolicyAsTheLibraryPlaysIt) {
    EXPECT_EQ(kNaturePolicy.touchRecords, 100);
    EXPECT_EQ(kNaturePolicy.effectOutput, Zuduze::ZuduzePolicy::EffectOutput::FrameworkAudioManager);
    EXPECT_EQ(kNaturePolicy.effectRotation, Zuduze::ZuduzePolicy::EffectRotation::AllButLast);

    // 101 fingers down: the first 100 are dispatched, the last is ignored.
    auto st = Make<Zuduze::DedozaZazad>("DedozaZazad");
    st->proxyKind = Zuduze::DedozaZazad::ProxyKind::Touch;
    Frames(3);
    ASSERT_TRUE(st->IsStarted());
    for (int f = 0; f < 101; ++f) engine::Input::ProcessEvent(engine::testing::FingerDown(f + 1, 5.0f + float(f), 50));
    Frames(1);
    EXPECT_EQ(st->ActiveTouches().size(), 100u);

    // Ten effect sources, turned 1..8, 0; each effect sounds on a framework player.
    auto player = Make<Zuduze::VovadiDudov>("VovadiDudov");
    Frames(1);
    auto effect = engine::MakeRef<Zuduze::SAEffect>();
    effect->Clips = {engine::AudioClip::Create("tone", 1, engine::kAudioMixerRate,
                                               std::vector<float>(size_t(engine::kAudioMixerRate), 0.1f))};
    std::vector<int> turns;
    for (int i = 0; i < 10; ++i) {
        player->PlayEffect(effect);
        turns.push_back(player->EffectSourceIndex());
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    int sounding = 0;
    for (auto& p : engine::Object::FindObjectsOfType<VumoAudio::AudioPlayer>()) sounding += p->IsPlaying();
    EXPECT_EQ(sounding, 10);
}

} // namespace
} // namespace Feldra
