// The effect loader's table (each status gives exactly one effect, the first rule that holds), its
// copies of the real templates, and the freeze again of a frozen creature.
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"

#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using EffectLoader = engine::testing::EngineFixture;

// The arguments run cold, motion, hot, effect voltage, exploded, frozen; frozen comes last here
// although it is the first rule to be tried. The plain voltage is not taken and keeps its default,
// since the rows turn on effectVoltage.
EffectStatus With(float cold, float motion, float hot, float effectVoltage, bool exploded, bool frozen) {
    EffectStatus s;
    s.coldness = cold;
    s.motion = motion;
    s.hotness = hot;
    s.effectVoltage = effectVoltage;
    s.exploded = exploded;
    s.frozen = frozen;
    return s;
}

// The rows pin the limits as inclusive: 20 for cold, motion and hot, 0.2 for the effect voltage.
// They also fix part of the order: cold 20 wins over motion 50, while 19.99 lets motion 20
// through, and a charge of 0.2 wins over exploded, which gets its turn at 0.19.
TEST_F(EffectLoader, EachStatusGivesTheFirstRuleThatHoldsAndOnlyItsTemplates) {
    using R = BlobEffectRule;
    using S = EffectShape;
    const struct {
        const char* what;
        EffectStatus status;
        EffectShape shape;
        // Checked apart from the templates because an empty list is ambiguous: a calm creature
        // (None), a frozen one and a cold solid one all show nothing, each for a different rule.
        R rule;
        // Compared as a whole vector, so the order counts too: a hot solid creature must give the
        // idle smoke before the trail.
        std::vector<std::string> templates;
    } cases[] = {
        {"calm", With(0, 0, 0, 0, false, false), S::BLOB, R::None, {}},
        {"frozen beats everything", With(99, 99, 99, 1, true, true), S::GAS, R::Frozen, {}},
        {"cold gas snows", With(20, 50, 0, 0, false, false), S::GAS, R::Cold, {"Blob/BlobSnow"}},
        {"cold solid shows nothing, even moving", With(20, 50, 50, 1, true, false), S::BLOB, R::Cold, {}},
        {"just under the cold limit",
         With(19.99f, 20, 0, 0, false, false),
         S::MESH,
         R::Motion,
         {"Blob/BlobSplatController"}},
        {"moving gas rains", With(0, 20, 0, 0, false, false), S::GAS, R::Motion, {"Blob/BlobRain"}},
        {"hot gas", With(0, 0, 20, 0, false, false), S::GAS, R::Hot, {"Blob/BlobGasSmokeTrail"}},
        {"hot solid", With(0, 0, 20, 0, false, false), S::BLOB, R::Hot, {"Blob/BlobSmokeIdle", "Blob/BlobSmokeTrail"}},
        {"charged gas", With(0, 0, 0, 0.2f, true, false), S::GAS, R::Voltage, {"Blob/BlobGasLightning"}},
        {"charged solid", With(0, 0, 0, 0.2f, false, false), S::MESH, R::Voltage, {"Blob/BlobElectricity"}},
        {"under the voltage limit, exploded",
         With(0, 0, 0, 0.19f, true, false),
         S::BLOB,
         R::Exploded,
         {"Blob/MiniBlobController"}},
    };
    for (const auto& c : cases) {
        auto choice = BlobEffectLoader::Choose(c.status, c.shape);
        EXPECT_EQ(choice.rule, c.rule) << c.what;
        EXPECT_EQ(choice.templates, c.templates) << c.what;
    }
}

TEST_F(EffectLoader, AMovingSolidCreatureGetsTheSplatControllerAndFullMotion) {
    testing::EffectTestCreature creature;
    creature.status.motion = 30.0f;
    creature.Install();
    // The source is set before the loader is added, so the loader builds from the real templates
    // when its first frame comes.
    BlobEffectLoader::SetTemplateSource(BuildEffectTemplateForPath);
    auto loaderObject = engine::GameObject::Create("Loader");
    auto loader = loaderObject->AddComponent<BlobEffectLoader>();
    Frames(1);
    ASSERT_EQ(loader->Effects().size(), 1u);
    EXPECT_TRUE(loader->Effects()[0]->GetComponent<BlobSplatController>());
    // The loader writes through the setMotion hook, which lands in the creature's own status: 30
    // is over the limit of 20 and is raised to 100.
    EXPECT_EQ(creature.status.motion, 100.0f);
}

TEST_F(EffectLoader, ATemplateThatDoesNotLoadIsLeftOutAndAFrozenCreatureFreezesAfterTwoSteps) {
    testing::EffectTestCreature creature;
    creature.status.hotness = 25.0f;
    creature.Install();
    // Hotness 25 on a solid creature picks two templates, the idle smoke and the trail. This
    // source gives null for the idle smoke, so one choice covers both the failed load and the one
    // that must still go on.
    BlobEffectLoader::SetTemplateSource([](const std::string& path) -> engine::Ref<engine::GameObject> {
        return path == "Blob/BlobSmokeTrail" ? BuildEffectTemplateForPath(path) : nullptr;
    });
    auto loader = engine::GameObject::Create("Loader")->AddComponent<BlobEffectLoader>();
    Frames(1);
    ASSERT_EQ(loader->Effects().size(), 1u) << "the idle smoke does not load; the trail still shows";
    // rfind with start 0 can match at the front only, so this is a prefix test and a suffix on the
    // copy's name does not matter.
    EXPECT_EQ(loader->Effects()[0]->name().rfind("BlobSmokeTrail", 0), 0u);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Blob/BlobSmokeIdle does not load"), 1);

    // The status is replaced whole, which also clears the heat, and a second loader is made
    // because the first has already chosen its effects.
    creature.status = With(0, 0, 0, 0, false, true);
    engine::GameObject::Create("Loader2")->AddComponent<BlobEffectLoader>();
    // No frame has run yet, so this shows that adding the loader does not freeze the creature on
    // the spot.
    EXPECT_EQ(creature.freezes, 0);
    FramesUntil([&] { return creature.freezes > 0; }, 1.0);
    EXPECT_EQ(creature.freezes, 1);
    // Ten more frames would catch a loader that freezes again on a later step.
    Frames(10);
    EXPECT_EQ(creature.freezes, 1) << "once";
}

} // namespace
} // namespace Zintra
