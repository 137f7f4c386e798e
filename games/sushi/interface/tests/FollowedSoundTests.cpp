// Sounds that follow a moving object, on a real sound player (dummy audio driver): the pan is set
// from the object's place on the screen at once and keeps up as it moves, for a one-shot, a delayed
// one-shot (already while it waits) and a loop; once the object is destroyed mid-sound the source
// lets go of it, keeps its last pan and holds nothing of it.
#include "games/sushi/interface/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maroki {
namespace {

engine::Ref<engine::AudioClip> FollowedTone(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
    return engine::AudioClip::Create("tone", 1, 8000, samples);
}

class FollowedSoundTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        engine::Screen::SetSize(800, 600);
        auto camObject = engine::GameObject::Create("camera");
        camera = camObject->AddComponent<engine::Camera>();
        camObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        playerObject = engine::GameObject::Create("sound");
        playerObject->SetActive(false);
        player = AddSoundPlayer(*playerObject);
        player->mainCamera = camera;
        playerObject->SetActive(true);
        Frames(2);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(playerObject);
        EngineFixture::TearDown();
    }
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<VovadiDudov> player;
};

TEST_F(FollowedSoundTest, TheFollowedFormsKeepThePanOnTheObjectAndLetGoOfItWhenItIsDestroyed) {
    auto effect = engine::ScriptableObject::CreateInstance<SAEffect>();
    effect->Clips.push_back(FollowedTone(3.0f));
    auto loop = engine::ScriptableObject::CreateInstance<SALoop>();
    loop->Clips.push_back(FollowedTone(3.0f));
    loop->LoopFallIn = 0.1f;
    loop->LoopFallOff = 0.5f;

    enum class Form { Effect, Delayed, Loop };
    struct Case {
        const char* name;
        Form form;
    } cases[] = {{"one-shot", Form::Effect}, {"delayed one-shot", Form::Delayed}, {"loop", Form::Loop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto food = engine::GameObject::Create("food");
        food->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
        engine::WeakRef<engine::GameObject> gone = food;
        engine::Ref<SASource> source;
        auto play = [&] {
            switch (c.form) {
            case Form::Effect: source = AudioManager::PlayEffect(effect, food->transform(), -1.0f, -1.0f); break;
            case Form::Delayed:
                source = AudioManager::PlayEffectDelayed(effect, food->transform(), -1.0f, -1.0f, 0.25f);
                break;
            case Form::Loop: source = AudioManager::PlayLoop(loop, source, food->transform(), 1.0f, -1.0f); break;
            }
        };
        play();
        ASSERT_TRUE(source && source->Source);
        const float left = player->TrackedPan(food->transform()->position());
        ASSERT_LT(left, -0.05f) << "the object stands left of the screen's middle";
        EXPECT_NEAR(source->Source->panStereo(), left, 1e-4f) << "panned at once";

        // It moves across while the sound sounds (a delayed one is still waiting).
        food->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        Frames(2);
        if (c.form == Form::Loop) play();
        if (c.form == Form::Delayed) {
            EXPECT_FALSE(source->Source->isPlaying()) << "still waiting";
        }
        const float right = player->TrackedPan(food->transform()->position());
        ASSERT_GT(right, 0.05f);
        EXPECT_NEAR(source->Source->panStereo(), right, 1e-4f) << "the pan keeps up";
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            if (c.form == Form::Loop) play();
        }
        ASSERT_TRUE(source->Source->isPlaying()) << "sounding now";
        EXPECT_EQ(source->PanTrackingTransform().get(), food->transform().get());

        // Destroyed mid-sound: the source lets go, keeps its last pan and holds nothing of it.
        engine::Object::Destroy(food);
        food = nullptr;
        Frames(2); // a loop is not renewed now: it fades out, still sounding
        EXPECT_FALSE(source->IsTrackingPan());
        EXPECT_FALSE(source->PanTrackingTransform());
        EXPECT_NEAR(source->Source->panStereo(), right, 1e-4f);
        EXPECT_TRUE(gone.Expired()) << "nothing keeps the destroyed object";
        Frames(60); // the loop fades out and goes back to its pool
        source = nullptr;
    }

    // A source that followed something and is handed out again for a plain sound follows nothing.
    auto cup = engine::GameObject::Create("cup");
    auto followed = player->PlayEffectSetTrackingTransform(effect, cup->transform(), 1.0f, -1.0f);
    ASSERT_TRUE(followed && followed->IsTrackingPan());
    for (size_t i = 0; i < player->EffectSources().size(); ++i) AudioManager::PlayEffect(effect, 0.25f, -1.0f, -1.0f);
    EXPECT_FALSE(followed->IsTrackingPan()) << "the pool came round to it again";
    cup->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(followed->Source->panStereo(), 0.25f, 1e-4f);
    engine::Object::Destroy(cup);
}

} // namespace
} // namespace Maroki
