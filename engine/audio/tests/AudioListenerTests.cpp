// The listener: the master volume and pause of the whole mix, and which listener is heard.
#include "engine/audio/AudioListener.h"

#include "engine/audio/tests/AudioEngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using audio_test::RampValue;

class AudioListenerTest : public audio_test::AudioEngineFixture {};

TEST_F(AudioListenerTest, MasterVolumeScalesTheWholeMix) {
    auto a = MakeSource(ConstantAsset(48000, 0.4f));
    auto b = MakeSource(ConstantAsset(48000, 0.2f));
    // Panned fully right, b adds nothing to the left side, which carries a alone at 0.4. The right
    // side carries 0.4 + 0.2 = 0.6, so at half volume the two sides are 0.2 and 0.3.
    b->SetPanStereo(1.0f);
    a->Play();
    b->Play();
    EXPECT_NEAR(Settled().first, 0.4f, 1e-6f);

    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    const auto [left, right] = Settled();
    EXPECT_NEAR(left, 0.2f, 1e-6f);
    EXPECT_NEAR(right, 0.3f, 1e-6f);

    AudioListener::SetVolume(0.0f);
    Render(Mixer::kBlockFrames); // the change is ramped over one block
    EXPECT_TRUE(Silent(100));
    EXPECT_TRUE(a->isPlaying()) << "silent is not stopped";

    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // NaN fails every ordered comparison and can slip through a plain range clamp. If it were
    // stored, each sample scaled by it would become NaN.
    AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioListenerTest, PauseHoldsEverySoundWhereItIs) {
    auto source = MakeSource(RampAsset(48000));
    source->Play();
    Render(700);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    Frames(2);
    EXPECT_TRUE(Silent(300));
    EXPECT_EQ(source->timeSamples(), 700);
    AudioListener::SetPause(false);
    EXPECT_TRUE(source->isPlaying());
    // The first frame after the pause must be frame 700, right after the 700 rendered before it,
    // so none is lost or repeated.
    EXPECT_NEAR(Render(1)[0], RampValue(700), 1e-6f);
}

TEST_F(AudioListenerTest, TheFirstEnabledListenerIsHeardAndASecondOneIsReported) {
    auto first = GameObject::Create("First")->AddComponent<AudioListener>();
    auto second = GameObject::Create("Second")->AddComponent<AudioListener>();
    EXPECT_EQ(CountLogs(LogType::Warning, "audio listeners are enabled"), 1);
    // The source below stands at z = 1, so it is 1 away from the first listener at the origin and
    // 99 away from this one, far beyond the maximum distance of 10.
    second->transform()->SetPosition(Vector3(0, 0, 100));

    auto source = MakeSource(ConstantAsset(48000, 0.5f), Vector3(0, 0, 1));
    // Fully spatial, as otherwise the distance would not decide the level and both listeners would
    // hear the same.
    source->SetSpatialBlend(1.0f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMaxDistance(10.0f);
    source->Play();
    Frames(1);
    EXPECT_NEAR(Settled().first, 0.5f, 1e-6f) << "heard by the first listener, near the source";

    first->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(Settled().first, 0.0f, 1e-6f) << "now heard by the second, beyond the maximum distance";
}

} // namespace
} // namespace engine
