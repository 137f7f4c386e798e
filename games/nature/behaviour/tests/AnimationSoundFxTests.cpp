// The clips' named events on a model as the clip player sends them, heard through the game's real
// audio player and sound table: a footstep by gait and by height (snow above the mountains whatever
// the gait), a swim stroke only while swimming and never from a diving beaver, and the strokes'
// paws going round their order; each case a row of one table.
#include "games/nature/behaviour/AnimationSoundFx.h"

#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Feldra::Runtime::Nature {
namespace {

// The effect holds a single clip of kAudioMixerRate / 4 samples, a quarter of a second at the
// mixer's rate. The clip carries the given name, which is what Sounding later reports.
engine::Ref<GamesKit::Zuduze::SAEffect> Effect(const char* name) {
    auto effect = engine::MakeRef<GamesKit::Zuduze::SAEffect>();
    effect->Clips = {engine::AudioClip::Create(name, 1, engine::kAudioMixerRate,
                                               std::vector<float>(size_t(engine::kAudioMixerRate / 4), 0.1f))};
    return effect;
}

class ClipSounds : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = engine::GameObject::Create("VovadiDudov")->AddComponent<GamesKit::Zuduze::VovadiDudov>();
        hub = engine::GameObject::Create("AudioHub")->AddComponent<AudioHub>();
        hub->FootStepLight = Effect("light");
        hub->FootStepHeavy = Effect("heavy");
        hub->FootStepSnow = Effect("snow");
        hub->AnimalSwim = Effect("swim");
        // The world's levels without a world: its root is never started.
        auto world = engine::GameObject::Create("World");
        // Deactivated before the component is added, so the controller serves only as a holder of
        // the levels set on it.
        world->SetActive(false);
        nature = world->AddComponent<NatureController>();
        // The table's heights lie on either side of this level: 2 is below it and 7 above.
        nature->MountainLevel = 6;
        // The handlers must be registered before a row sends its event by name.
        AnimationSoundFx::RegisterEvents();
        Frames(1);
    }
    // A model's root with its sounds, beside an animal's behaviour that is never started.
    engine::Ref<AnimationSoundFx> Model(const engine::Ref<AnimalBehaviour>& behaviour, float height) {
        auto model = engine::GameObject::Create("ZoomModel");
        model->transform()->SetPosition({0, height, 0});
        auto fx = model->AddComponent<AnimationSoundFx>();
        fx->behaviour = behaviour;
        Frames(1);
        // Assigned after the frame has run, so the test's controller stands whatever the
        // component's first frame leaves in this field.
        fx->natureController = nature.get();
        return fx;
    }
    // The clip names the player's sources sound now.
    std::string Sounding() const {
        // Names are joined by a space in the order of the sources, and silence gives an empty
        // string. Two sounds at once would read "light heavy" and fail a row that expects one.
        std::string names;
        for (const auto& source : player->EffectSources())
            if (source && source->Source && source->Source->isPlaying() && source->Source->clip())
                names += (names.empty() ? "" : " ") + source->Source->clip()->name();
        return names;
    }
    // The animal is made inactive first, so the blends a test writes stay as written and no update
    // recomputes them.
    template <class B>
    engine::Ref<B> Behaviour() {
        auto animal = engine::GameObject::Create("Animal");
        animal->SetActive(false);
        return animal->AddComponent<B>();
    }

    engine::Ref<GamesKit::Zuduze::VovadiDudov> player;
    engine::Ref<AudioHub> hub;
    engine::Ref<NatureController> nature;
};

TEST_F(ClipSounds, FootstepsFollowTheGaitAndTurnToSnowAboveTheMountains) {
    struct Case {
        const char* what;
        float walk, run, swim;
        float height;
        const char* event;
        bool diving;
        const char* heard;
    };
    // A step sounds only when its clip fits the gait: at walk 0.1 and run 0.9 the light step is
    // silent, while at 0.5 and 0.5 the heavy one still sounds. On the snow both kinds of step give
    // the same clip.
    const Case cases[] = {
        {"a walking step", 1, 0, 0, 2, "LightFootStep", false, "light"},
        {"a running step", 0, 1, 0, 2, "HeavyFootStep", false, "heavy"},
        {"a walking step on the snow", 1, 0, 0, 7, "LightFootStep", false, "snow"},
        {"a running step on the snow", 0.5f, 0.5f, 0, 7, "HeavyFootStep", false, "snow"},
        {"a running clip's step while walking", 1, 0, 0, 2, "HeavyFootStep", false, ""},
        {"a walking clip's step at full run", 0.1f, 0.9f, 0, 2, "LightFootStep", false, ""},
        {"a swim stroke", 0, 0, 1, -1, "WaterFootStep", false, "swim"},
        {"a stroke out of the water", 1, 0, 0, 2, "WaterFootStep", false, ""},
        {"a diving beaver's stroke", 0, 0, 1, -3, "WaterFootStep", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<AnimalBehaviour> behaviour;
        if (c.diving) {
            auto beaver = Behaviour<BeaverBehaviour>();
            // This value alone puts the beaver in its dive, since the inactive animal never starts
            // one itself.
            beaver->timeBellowWater = 0.5f;
            behaviour = beaver;
        } else {
            behaviour = Behaviour<TerrestrialBehaviour>();
        }
        behaviour->walkBlend = c.walk;
        behaviour->runBlend = c.run;
        behaviour->swimingBlend = c.swim;
        auto fx = Model(behaviour, c.height);
        // The previous row's clip may still be playing, as only a frame has passed since. Without
        // the stop, the second row would also hear "light".
        for (const auto& source : player->EffectSources())
            if (source && source->Source) source->Source->Stop();
        engine::AnimationEvent e;
        e.functionName = c.event;
        // The result is 1 for the silent rows too, so their silence is the handler's choice and
        // not an event that nobody took.
        EXPECT_EQ(engine::AnimationEventHandlers::Send(*fx->gameObject(), e), 1);
        // Checked with no frame in between, while a clip just started is still sounding.
        EXPECT_EQ(Sounding(), c.heard);
        engine::Object::DestroyImmediate(fx->gameObject());
    }
}

TEST_F(ClipSounds, SwimStrokesGoRoundTheirPaws) {
    auto behaviour = Behaviour<TerrestrialBehaviour>();
    behaviour->swimingBlend = 1;
    auto fx = Model(behaviour, -1);
    // Three paws, so the index that the strokes advance runs from 0 to 2.
    fx->SwimPawOrder = {PawBones::FrontLeft, PawBones::BackRight, PawBones::FrontRight};
    std::vector<int> paws;
    // Five strokes pass the end of the order once and carry on: the index reads 1 after the first
    // stroke, returns to 0 at the third and ends at 2.
    for (int i = 0; i < 5; ++i) {
        fx->WaterFootStep();
        paws.push_back(fx->currentPaw);
    }
    EXPECT_EQ(paws, (std::vector<int>{1, 2, 0, 1, 2}));
}

} // namespace
} // namespace Feldra::Runtime::Nature
