// An animal's look on the game's real hare (both views from the content build's model), copied from
// a template as the registry copies it, with a small mind standing in for the behaviour: the stages
// and proportions, growth and the grown-up pulse, the swimming tint over time, the view switch,
// the polar look, the touch call once a second, the fade's shaders and the once-only removal.
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalShaders.h"

#include "games/nature/base/SimplyTween.h"
#include "games/nature/world/SceneComponents.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature {
namespace {

using engine::Ref;

// The behaviour as the look sees it: a swimming time, a sleep flag and what it was asked.
class StandInMind : public engine::Component, public AnimalMind {
public:
    float swiming = 0;
    bool sleeping = false;
    int switches = 0;
    bool lastToLOD = false;
    int dies = 0;
    float TimeSwiming() const override { return swiming; }
    bool IsSleeping() const override { return sleeping; }
    bool Eating() const override { return false; }
    void SwitchAnimationComponent(bool toLOD) override {
        ++switches;
        lastToLOD = toLOD;
    }
    void GoDie() override { ++dies; }
    void EmigrateTo(engine::Vector2, float) override {}
    void OnFleeFrom(engine::Vector3, float) override {}
    engine::Vector3 MovementPosition() const override { return {0, 0, 0}; }
};

// The game's content open as the shell opens it: its scope and its bundle.
class AnimalLook : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
        model = GamesKit::LoadScopedAsset<engine::SkinnedModel>("Models/hare.mesh");
        ASSERT_TRUE(model) << "the content build's hare";
        engine::GameObject::Create("SimplyTween")->AddComponent<SimplyTween>();
        Frames(1);
    }

    // A template as the builder makes it: both views of the hare with their bones, a scale
    // applier on the whole body, the look, the fade and the mind; `set` fills the look's fields.
    Ref<engine::GameObject> Template(const std::function<void(AnimalGameObject&)>& set = {}) {
        engine::TemplateScope scope;
        auto root = engine::GameObject::Create("Hare");
        root->AddComponent<StandInMind>();
        auto look = root->AddComponent<AnimalGameObject>();
        auto fade = root->AddComponent<AnimalFade>();
        fade->animalGameObject = look;
        RegisterAnimalShaders();
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kAnimalShader));
        for (const char* name : {"ZoomModel", "OverviewModel"}) {
            auto go = model->Instantiate(material);
            go->SetName(name);
            go->transform()->SetParent(root->transform(), false);
            go->SetActive(false);
            auto bones = go->AddComponent<AnimalBones>();
            auto applier = go->AddComponent<TransformScaleRandomizer>();
            applier->type = TransformType::Overall;
            applier->Transforms = {go->transform()->GetChild(0)};
            const bool zoom = std::string(name) == "ZoomModel";
            (zoom ? look->AnimalGO : look->LODAnimalGO) = go;
            (zoom ? look->Bones : look->LODBones) = bones;
            (zoom ? look->AnimalRender : look->LODAnimalRender) = go->GetComponent<engine::SkinnedMeshRenderer>();
        }
        look->AnimalTintColor = engine::Gradient::Between({0.8f, 0.6f, 0.4f, 1}, {0.8f, 0.6f, 0.4f, 1});
        if (set) set(*look);
        return root;
    }
    Ref<AnimalGameObject> Spawn(const std::function<void(AnimalGameObject&)>& set = {}) {
        auto animal = engine::Object::Instantiate(Template(set));
        return animal->GetComponent<AnimalGameObject>();
    }
    static StandInMind& Mind(const Ref<AnimalGameObject>& a) { return *a->GetComponent<StandInMind>(); }
    static engine::Color MaterialTint(const Ref<engine::SkinnedMeshRenderer>& r) {
        return r->sharedMaterial()->GetColor("_Color");
    }

    void TearDown() override {
        bundle.reset();
        EngineFixture::TearDown();
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Ref<engine::SkinnedModel> model;
};

TEST_F(AnimalLook, ANewAnimalIsAKidOrATeenagerScaledByItsProportionsTimesItsStage) {
    struct Case {
        GrowthState stage;
        BodyScales factors;
    };
    const Case cases[] = {{GrowthState::Kid, {0.7f, 1.1f, 1, 0.7f, 0.5f, 1.05f}},
                          {GrowthState::Teenager, {0.9f, 1, 1, 0.8f, 0.6f, 1}},
                          {GrowthState::Adult, {1, 1, 1, 1, 1, 1}}};
    bool seen[2] = {false, false};
    for (int i = 0; i < 40; ++i) {
        auto a = Spawn([](AnimalGameObject& g) {
            g.Radius = 2;
            g.OverallScaleRange = {1.5f, 1.5f};
            g.HeadScaleRange = {0.8f, 0.8f};
        });
        ASSERT_NE(a->Growth, GrowthState::Adult);
        seen[static_cast<int>(a->Growth)] = true;
        engine::Object::Destroy(a->gameObject());
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both first stages in 40 animals";
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.stage));
        auto a = Spawn([](AnimalGameObject& g) {
            g.Radius = 2;
            g.OverallScaleRange = {1.5f, 1.5f};
            g.HeadScaleRange = {0.8f, 0.8f};
        });
        a->Growth = c.stage;
        a->ComputeStageTargets();
        const BodyScales base{1.5f, 0.8f, 1, 1, 1, 1};
        for (size_t p = 0; p < base.size(); ++p) EXPECT_FLOAT_EQ(a->boneTargetScaling[p], base[p] * c.factors[p]) << p;
        // The size radius follows the proportions only, the collision circle neither.
        EXPECT_FLOAT_EQ(a->Radius, 3.0f);
        AnimalObjectInstance record(nullptr, a, nullptr, nullptr, 0, {0, 0});
        EXPECT_FLOAT_EQ(a->CollisionRadius, 0.6f);
        EXPECT_EQ(a->AnimalInstance, &record);
    }
}

TEST_F(AnimalLook, TwoGrowthsMakeAKidAnAdultAndAThirdOnlyPulsesByATenthAndBack) {
    auto a = Spawn([](AnimalGameObject& g) { g.OverallScaleRange = {1.2f, 1.2f}; });
    Frames(2); // the animal and then its shown model's scale applier have started
    // The bone's own scale, before the applier's factor (of the stage the animal was born in).
    const auto bone = a->LODAnimalGO->transform()->GetChild(0);
    const engine::Vector3 rest = bone->localScale() / a->BoneScaleFor(TransformType::Overall);
    a->Growth = GrowthState::Kid;
    a->ComputeStageTargets();
    a->boneScaling = a->boneTargetScaling;
    a->GetComponentInChildren<TransformScaleRandomizer>(true)->UpdateScale();
    const auto overall = [&] { return a->BoneScaleFor(TransformType::Overall); };

    struct Step {
        int frames;
        GrowthState stage;
        float overall; // expected, times the proportion 1.2
        float tolerance;
    };
    // 1.48 s of growth at 60 frames a second; the curve eases in and out, so its middle is half.
    a->Grow();
    EXPECT_EQ(a->Growth, GrowthState::Teenager);
    const Step first[] = {{44, GrowthState::Teenager, 0.8f, 0.02f}, {60, GrowthState::Teenager, 0.9f, 1e-5f}};
    for (const Step& s : first) {
        Frames(s.frames);
        EXPECT_NEAR(overall(), 1.2f * s.overall, 1.2f * s.tolerance);
        EXPECT_NEAR(bone->localScale().x, rest.x * overall(), 1e-4f) << "the applier follows";
    }
    a->Grow();
    EXPECT_EQ(a->Growth, GrowthState::Adult);
    Frames(44);
    EXPECT_NEAR(overall(), 1.2f * 0.95f, 1.2f * 0.02f);
    Frames(60);
    for (size_t p = 0; p < a->boneScaling.size(); ++p) EXPECT_FLOAT_EQ(a->boneScaling[p], a->baseRandomd[p]) << p;

    // Grown up: a pulse of a tenth on every part, at its height halfway, and back.
    a->Grow();
    EXPECT_EQ(a->Growth, GrowthState::Adult);
    Frames(44);
    for (size_t p = 0; p < a->boneScaling.size(); ++p)
        EXPECT_NEAR(a->boneScaling[p], a->baseRandomd[p] + 0.1f, 0.01f) << p;
    Frames(60);
    for (size_t p = 0; p < a->boneScaling.size(); ++p) EXPECT_FLOAT_EQ(a->boneScaling[p], a->baseRandomd[p]) << p;
    EXPECT_NEAR(bone->localScale().x, rest.x * 1.2f, 1e-4f);
}

TEST_F(AnimalLook, TheSwimmingTintDarkensAtFivePerSecondAndRecoversAtAHalf) {
    auto a = Spawn();
    Frames(1);
    const engine::Color normal = a->finalColor;
    const engine::Color under = a->underwaterColor;
    // The darker tint is the normal one times 0.5 to 0.6, half transparent.
    const float k = 1 - under.r / normal.r;
    EXPECT_GE(k, 0.4f - 1e-4f);
    EXPECT_LE(k, 0.5f + 1e-4f);
    EXPECT_NEAR(under.g, normal.g * (1 - k), 1e-4f);
    EXPECT_FLOAT_EQ(under.a, 0.5f);

    struct Step {
        float swiming;
        int frames;
        float blend;
    };
    // 60 frames a second: 6 frames at 5/s move 0.5, 60 frames at 0.5/s move 0.5.
    const Step steps[] = {{1, 6, 0.5f}, {1, 6, 1.0f}, {3, 6, 1.0f}, {0, 60, 0.5f}, {0, 60, 0.0f}};
    for (const Step& s : steps) {
        Mind(a).swiming = s.swiming;
        Frames(s.frames);
        EXPECT_NEAR(a->colorBlend, s.blend, 1e-3f);
        if (s.blend > 0.1f && s.blend < 0.9f) {
            // Halfway the smooth step is halfway too: both models carry the mixed tint.
            for (const auto& r : {a->AnimalRender, a->LODAnimalRender})
                EXPECT_NEAR(MaterialTint(r).r, normal.r + (under.r - normal.r) * 0.5f, 2e-2f);
        }
    }
}

TEST_F(AnimalLook, TheViewDecidesModelRendererAndBones) {
    auto a = Spawn();
    Frames(1);
    // Without a world root the animal starts in the overview.
    EXPECT_TRUE(a->LODAnimalGO->activeSelf());
    EXPECT_FALSE(a->AnimalGO->activeSelf());
    EXPECT_EQ(a->ActiveMeshRenderer.get(), a->LODAnimalRender.get());
    EXPECT_EQ(a->ActiveBones.get(), a->LODBones.get());
    EXPECT_TRUE(Mind(a).lastToLOD);
    // The copy's fields lead to its own models, not the template's.
    EXPECT_EQ(a->AnimalGO->transform()->parent().get(), a->transform().get());

    a->ShowZoomViewVersion();
    EXPECT_TRUE(a->AnimalGO->activeSelf());
    EXPECT_FALSE(a->LODAnimalGO->activeSelf());
    EXPECT_EQ(a->ActiveMeshRenderer.get(), a->AnimalRender.get());
    EXPECT_EQ(a->ActiveBones.get(), a->Bones.get());
    a->ShowOverViewVersion();
    EXPECT_EQ(a->ActiveBones.get(), a->LODBones.get());
}

TEST_F(AnimalLook, ThePolarLookNeedsItsTexture) {
    auto plain = Spawn([](AnimalGameObject& g) {
        g.Incandescent = 0.1f;
        g.PolarIncandescent = 0.7f;
    });
    plain->MakePolar(); // without its texture nothing changes, not even the start
    EXPECT_FALSE(plain->started);
    EXPECT_FLOAT_EQ(plain->AnimalRender->sharedMaterial()->GetFloat("_Incandescent"), 0.0f);

    auto white = engine::MakeRef<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    auto polar = Spawn([&](AnimalGameObject& g) {
        g.Incandescent = 0.1f;
        g.PolarIncandescent = 0.7f;
        g.PolarTexture = white;
    });
    polar->MakePolar(); // before the engine starts it: the start step runs first
    EXPECT_TRUE(polar->started);
    for (const auto& r : {polar->AnimalRender, polar->LODAnimalRender}) {
        EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat("_Incandescent"), 0.7f);
        EXPECT_EQ(r->sharedMaterial()->mainTexture().get(), white.get());
    }
}

TEST_F(AnimalLook, ATouchCallsOnceASecondAndNotInSleep) {
    auto a = Spawn();
    Frames(1);
    struct Touch {
        int framesBefore;
        bool sleeping;
        bool calls;
    };
    const Touch touches[] = {
        {0, false, true}, {30, false, false}, {31, false, true}, {70, true, false}, {1, false, true}};
    for (const Touch& t : touches) {
        Frames(t.framesBefore);
        Mind(a).sleeping = t.sleeping;
        const float before = a->lastTimePlayedTargetSound;
        a->Targeted();
        EXPECT_EQ(a->lastTimePlayedTargetSound != before, t.calls) << engine::Time::time();
    }
}

TEST_F(AnimalLook, TheAmbientStepCallsAfterItsPauseAndASleeperSnoresEveryFiveSeconds) {
    auto a = Spawn([](AnimalGameObject& g) {
        g.minAmbinenceSoundTime = 3;
        g.maxAmbinenceSoundTime = 4;
    });
    Frames(1);
    EXPECT_GE(a->ambienceSoundTimer, 3.0f);
    EXPECT_LE(a->ambienceSoundTimer, 4.0f);
    struct Step {
        bool sleeping;
        float timer;       // before the step
        float after, upTo; // the new pause's range
    };
    const Step steps[] = {{false, 0.5f, 0.5f - 1 / 60.0f, 0.5f - 1 / 60.0f}, // still waiting
                          {false, 0.001f, 3, 4},
                          {true, 0.001f, 5, 5}};
    for (const Step& s : steps) {
        Mind(a).sleeping = s.sleeping;
        a->ambienceSoundTimer = s.timer;
        a->UpdateAudio();
        EXPECT_GE(a->ambienceSoundTimer, s.after - 1e-4f);
        EXPECT_LE(a->ambienceSoundTimer, s.upTo + 1e-4f);
    }
}

TEST_F(AnimalLook, TheFadeHidesTheNewAnimalForASecondThenFadesItInAndGivesTheNormalShaderBack) {
    auto a = Spawn();
    const auto fadeShader = engine::Shader::Find(kFadeAnimalShader);
    const auto normalShader = engine::Shader::Find(kAnimalShader);
    Frames(1);
    auto renderer = a->LODAnimalRender;
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->sharedMaterial()->shader(), fadeShader);
    Frames(55); // still within its first second
    EXPECT_FALSE(renderer->enabled());
    Frames(35); // half a second into the fade
    EXPECT_TRUE(renderer->enabled());
    const float mid = renderer->sharedMaterial()->GetFloat("_Fade");
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.7f);
    Frames(40);
    EXPECT_TRUE(a->AnimalFade->finished);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), normalShader);
}

TEST_F(AnimalLook, RemovalStartsOnceAndFadesTheModelOut) {
    auto a = Spawn();
    Frames(130); // faded in
    const auto fadeShader = engine::Shader::Find(kFadeAnimalShader);
    a->RemoveMe();
    a->RemoveMe();
    EXPECT_TRUE(a->destroyed);
    EXPECT_FALSE(a->AnimalFade->fadeIn);
    EXPECT_EQ(a->LODAnimalRender->sharedMaterial()->shader(), fadeShader);
    Frames(15);
    const float mid = a->LODAnimalRender->sharedMaterial()->GetFloat("_Fade");
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.7f);
    Frames(30);
    // Faded out it stays hidden under the fading shader.
    EXPECT_EQ(a->LODAnimalRender->sharedMaterial()->shader(), fadeShader);
    EXPECT_LT(a->LODAnimalRender->sharedMaterial()->GetFloat("_Fade"), 0.05f);
}

} // namespace
} // namespace Feldra::Runtime::Nature
