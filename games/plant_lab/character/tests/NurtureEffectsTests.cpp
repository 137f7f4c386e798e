// A plant's nurture effects on the game's real content (the particle hub's template and the nurture
// tuning from the built "gruvio" bundle): each effect switched on once with its effects hung on the
// plant, its tint in the plant's own materials and its speed; the carried state; the soaking's
// weight; and without the tuning or the hub, the tint or the effects skipped while the type holds.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using engine::Ref;

class PlantLabNurture : public GameBundleFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameBundleFixture::SetUp());
        RegisterPlantShaders();
    }
    // A plant with one material of its own and its nurture effects set up (with or without the
    // scene's hub and the tuning).
    void MakePlant(bool withHub, bool withConfiguration) {
        if (withHub) {
            hub = ParticleSystemHub::MakeForScene(nullptr);
            ASSERT_TRUE(hub) << "the hub's template";
            ASSERT_EQ(ParticleSystemHub::Instance().get(), hub.get());
        }
        auto go = engine::GameObject::Create("plant");
        plant = go->AddComponent<CharacterPlant>();
        plant->_materialCache = std::make_shared<MaterialCache>();
        body = plant->_materialCache->Get(engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader)));
        effects = go->AddComponent<CharacterNurtureEffects>();
        effects->Setup(plant);
        if (!withConfiguration) effects->nurtureConfiguration = nullptr;
    }

    Ref<ParticleSystemHub> hub;
    Ref<CharacterPlant> plant;
    Ref<engine::Material> body;
    Ref<CharacterNurtureEffects> effects;
};

TEST_F(PlantLabNurture, EachEffectSwitchesOnOnceWithItsEffectsTintAndSpeed) {
    struct Case {
        NurtureEffectType type;
        std::size_t hungOnPlant;
        float tintAmount, tintStart, green, speedBoost;
        bool warmColour;
    };
    const Case cases[] = {
        {NurtureEffectType::Wet, 2, 0.35f, 1.5f, 0.0f, 1.0f, false},
        {NurtureEffectType::Warm, 0, 0.55f, 10.0f, 0.35f, 1.0f, true},
        {NurtureEffectType::Fast, 1, 0.0f, 0.0f, 1.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MakePlant(true, true);
        ASSERT_TRUE(effects->nurtureConfiguration) << "the tuning is in the content";
        effects->Add(c.type);
        effects->Add(c.type);
        EXPECT_TRUE(effects->HasNurtureEffect(c.type));
        EXPECT_EQ(NurtureEffects::SavedType, c.type);
        EXPECT_EQ(effects->_characterParentedParticles.size(), c.hungOnPlant) << "set up once";
        for (const auto& effect : effects->_characterParentedParticles)
            EXPECT_TRUE(effect->transform()->IsChildOf(plant->transform().get()));
        EXPECT_NEAR(body->GetFloat("_TintAmount"), c.tintAmount, 1e-5f);
        EXPECT_NEAR(body->GetFloat("_TintStart"), c.tintStart, 1e-5f);
        EXPECT_NEAR(body->GetFloat("_GreenTintAmountMultiplier"), c.green, 1e-5f);
        if (c.warmColour) {
            EXPECT_NEAR(body->GetColor("_TintColor").g, 0.55f, 1e-5f);
            EXPECT_TRUE(hub->warmParticleSystem->HasBeenInstantiated());
            EXPECT_TRUE(hub->warmTrailParticleSystem->HasBeenInstantiated());
        }
        EXPECT_FLOAT_EQ(plant->speedBoostModifier, c.speedBoost);
        // Going, the plant frees what hangs on it.
        auto hung = effects->_characterParentedParticles;
        effects->Unsetup();
        for (const auto& effect : hung) EXPECT_FALSE(effect->transform()->gameObject()->activeSelf());
        engine::Object::DestroyImmediate(plant->gameObject());
        engine::Object::DestroyImmediate(hub->gameObject());
        NurtureEffects::Reset();
    }
}

TEST_F(PlantLabNurture, ASoakingPlantGetsHeavierWithTheCarriedWetness) {
    MakePlant(true, true);
    effects->Add(NurtureEffectType::Wet);
    struct Step {
        float factor, weight;
    };
    for (const Step& s : {Step{0.0f, 0.0f}, Step{0.5f, 0.35f}, Step{1.0f, 0.7f}}) {
        NurtureEffects::factor = s.factor;
        effects->Tick();
        EXPECT_FLOAT_EQ(plant->wetnessWeightModifier, s.weight) << s.factor;
        EXPECT_FLOAT_EQ(effects->_nurtureFactor, s.factor);
    }
}

TEST_F(PlantLabNurture, WithoutTheTuningOrTheHubTheTintOrTheEffectsAreSkipped) {
    MakePlant(true, false);
    effects->Add(NurtureEffectType::Warm);
    EXPECT_TRUE(effects->HasNurtureEffect(NurtureEffectType::Warm));
    EXPECT_FLOAT_EQ(body->GetFloat("_TintAmount"), 0.0f) << "no tuning, no tint";
    EXPECT_TRUE(hub->warmParticleSystem->HasBeenInstantiated()) << "the glow still shows";
    engine::Object::DestroyImmediate(plant->gameObject());
    engine::Object::DestroyImmediate(hub->gameObject());

    hub = nullptr;
    MakePlant(false, true);
    EXPECT_FALSE(effects->_hub);
    effects->Add(NurtureEffectType::Wet);
    effects->Tick();
    EXPECT_TRUE(effects->_characterParentedParticles.empty()) << "no hub, no effects";
    EXPECT_NEAR(body->GetFloat("_TintAmount"), 0.35f, 1e-5f) << "the tint still comes";
}

} // namespace
} // namespace Gruvio
