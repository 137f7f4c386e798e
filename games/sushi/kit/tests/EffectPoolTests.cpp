// The restaurant's own effect pools as the scene gets them: a pool for every effect type, each a
// soft warm disc look (never a plain white square); a pool fired past its size hands out its
// oldest system again, moved to the new place and not restarted, and makes no new one; the tools'
// templates are shared between tools; a food's mess reports each particle once as it ends.
#include "games/sushi/kit/EffectTemplates.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace Maroki {
namespace {

// Steps the masters, as the restaurant's game root does.
class MessTestRoot : public RootBehaviour<MessTestRoot> {};

// Gives each test a restaurant root, a camera and the effect parts that AddParticleEffects builds,
// with the pools already set up. The tests reach the pools through effects.manager, so they all
// depend on the frame that SetUp runs.
class EffectPoolTest : public engine::testing::EngineFixture {
protected:
    // The base SetUp comes first because the objects below are made through the engine. The
    // closing ASSERT is fatal, and a fatal failure in SetUp makes gtest skip the test body, so no
    // test goes on with a null manager.
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("Restaurant");
        auto cam = engine::GameObject::Create("camera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        effects = AddParticleEffects(root, cam->AddComponent<engine::Camera>());
        Frames(1);
        ASSERT_TRUE(effects.manager && effects.manager->IsSetUp());
    }
    // Passing true counts inactive systems as well, so a system that was made but left switched
    // off would still change the number.
    int SystemsUnderTheManager() const {
        return static_cast<int>(
            effects.manager->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true).size());
    }
    engine::Ref<engine::GameObject> root;
    EffectParts effects;
};

TEST_F(EffectPoolTest, EveryTypeHasASoftWarmPool) {
    EXPECT_EQ(CountLogs(engine::LogType::Error, "restaurant effects"), 0) << "no pool refused";
    EXPECT_EQ(ParticleEffectsManager::Current().get(), effects.manager.get());
    // Value 0 is left out; the loop runs from 1 to kEffectTypeCount - 1, and the trace names the
    // type when a check fails.
    for (int i = 1; i < kEffectTypeCount; ++i) {
        SCOPED_TRACE("effect type " + std::to_string(i));
        auto* fx = effects.manager->GetParticleFx(static_cast<EffectType>(i));
        ASSERT_TRUE(fx);
        for (const auto& ps : fx->Pool()) {
            ASSERT_TRUE(ps && ps->gameObject()->activeInHierarchy()) << "the copies are live";
            EXPECT_EQ(ps->renderMode(), engine::ParticleSystemRenderMode::Disc);
            EXPECT_GE(ps->discSoftness(), 0.8f) << "a soft rim";
            const engine::Color c = ps->main().startColor.colorMax;
            EXPECT_FALSE(c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) << "tinted, not plain white";
            // Sweat alone may be bluer than it is red. It still has to pass the disc, softness and
            // tint checks above.
            if (i != static_cast<int>(EffectType::CharacterSweat)) {
                EXPECT_GE(c.r, c.b) << "warm";
            }
        }
    }
}

TEST_F(EffectPoolTest, APoolFiredPastItsSizeReusesItsOldestAndMakesNoNewSystem) {
    auto* bubbles = effects.manager->GetParticleFx(EffectType::FoodHeatOilBubbles);
    ASSERT_TRUE(bubbles);
    const int size = static_cast<int>(bubbles->Pool().size());
    // With a single system, the next fire would always take the same one, and "each fire its own"
    // could not be told from reuse.
    ASSERT_GE(size, 2);
    const int systems = SystemsUnderTheManager();
    // The pool moves its index on before it hands a system out, so after a Play the index names
    // the system just used. Read before the Play, it would name the previous one.
    auto current = [&] { return bubbles->Pool()[static_cast<size_t>(bubbles->Index())].get(); };
    std::vector<engine::ParticleSystem*> played;
    // One fire for each system goes once round the pool. With three systems the order is 1, 2, 0,
    // so the fourth fire comes back to 1, which is played[0]. The frame after each fire gives the
    // systems different ages.
    for (int i = 0; i < size; ++i) {
        bubbles->Play(engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        played.push_back(current());
        Frames(1);
    }
    for (int i = 1; i < size; ++i) EXPECT_NE(played[static_cast<size_t>(i)], played[0]) << "each fire its own";
    // These frames age the first system further, so that its clock is past zero and a restart
    // would show as a smaller time.
    Frames(3);
    engine::ParticleSystem* oldest = played[0];
    ASSERT_TRUE(oldest->isPlaying() && oldest->particleCount() > 0) << "the first is still in the air";
    const float time = oldest->time();
    const int alive = oldest->particleCount();

    // No frame runs between the readings above and this Play, so the particle count can be
    // compared for equality: neither ageing nor emission has had time to alter it.
    bubbles->Play(engine::Vector3(9.0f, 2.0f, 0.0f));
    EXPECT_EQ(current(), oldest) << "one fire past its size takes the oldest";
    EXPECT_EQ(oldest->transform()->position(), engine::Vector3(9.0f, 2.0f, 0.0f)) << "moved to the new place";
    EXPECT_GE(oldest->time(), time) << "not restarted while it plays";
    EXPECT_EQ(oldest->particleCount(), alive) << "its particles fly on";
    EXPECT_EQ(SystemsUnderTheManager(), systems) << "no system made";
}

TEST_F(EffectPoolTest, ToolsShareTheirTemplatesSystems) {
    auto a = effects.manager->InstantiateToolParticles(effects.toolLoopTemplate);
    auto b = effects.manager->InstantiateToolParticles(effects.toolLoopTemplate);
    auto puff = effects.manager->InstantiateToolParticles(effects.toolActionTemplate);
    ASSERT_TRUE(a && puff);
    // Both calls pass the same template and must return the very same object, so stopping or
    // tinting it through one tool acts on the other tool too.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), puff.get());
    a->Play();
    Frames(10);
    EXPECT_GT(a->Systems()[0]->particleCount(), 0) << "the sparkles stream while a gesture lasts";
    a->Stop();
    // Emit adds its particle at once, so the count is read without a frame between. The looping
    // system above needs frames to stream.
    puff->Emit(1);
    EXPECT_EQ(puff->Systems()[0]->particleCount(), 1);
}

TEST_F(EffectPoolTest, MessesAreReportedOnceEachJustBeforeTheirParticlesEnd) {
    engine::GameObject::Create("root")->AddComponent<MessTestRoot>();
    auto tmpl = engine::GameObject::Create("mess");
    auto ps = tmpl->AddComponent<engine::ParticleSystem>();
    // Nothing may be emitted except by the Emit call below, or the count of exactly five would not
    // hold. Zero speed keeps the particles where they are put.
    ps->main().playOnAwake = false;
    ps->main().startLifetime = engine::MinMaxCurve(0.5f);
    ps->main().startSpeed = engine::MinMaxCurve(0.0f);
    tmpl->AddComponent<MessyParticles>();
    tmpl->SetActive(false);
    // Blueprints are matched by identity only: two keys stand for two foods' blueprints.
    auto keys = std::make_shared<std::array<int, 2>>();
    // The aliasing constructor shares ownership of the array while pointing at its first int. No
    // blueprint lives there, so the pointer may only be compared, never read through.
    const std::shared_ptr<const FoodBlueprint> tuna(keys, reinterpret_cast<const FoodBlueprint*>(&(*keys)[0]));
    const auto* salmon = reinterpret_cast<const FoodBlueprint*>(&(*keys)[1]);
    auto holder = engine::GameObject::Create("messes");
    // The holder is switched off before the manager is added, so that the list is filled by the
    // time the component wakes.
    holder->SetActive(false);
    auto messes = holder->AddComponent<MessyParticleManager>();
    messes->messyParticles.push_back({tmpl, tuna, nullptr});
    holder->SetActive(true);
    Frames(2);
    EXPECT_FALSE(messes->BlueprintToMessyParticles(salmon));
    MessyParticles* mess = messes->BlueprintToMessyParticles(tuna.get());
    ASSERT_TRUE(mess) << "the item's copy, found by its blueprint";
    mess->Emit(5, engine::Vector3(1.0f, 2.0f, 0.0f), engine::Quat::identity);
    auto own = mess->GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(own->particleCount(), 5);
    int frames = 0;
    // The cap of 120 frames turns particles that never end into a failed check instead of an
    // endless loop.
    while (own->particleCount() > 0 && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(mess->messesReported(), 5) << "each particle once";
    // Half a second is 30 frames at 60 a second, so fewer than 30 means that the particles were
    // ended before their lifetime ran out.
    EXPECT_LT(frames, 30) << "ended a moment before their half second";
    EXPECT_EQ(CountLogs(engine::LogType::Log, "a mess at ("), 5);
}

} // namespace
} // namespace Maroki
