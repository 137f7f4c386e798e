// Quality levels: a level sets every knob, single knobs take only the values they allow, the
// particle budget scales a system's limit, low-memory meshes pick their simplified copies, and the
// vertical sync stays out of the levels.
#include "engine/core/QualitySettings.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

using namespace engine;

namespace {

// Sets quality levels and single knobs through static calls, then reads them back to see which
// value was really taken. The settings are shared by the whole process, and several tests expect
// the Medium defaults before they set anything, so each test depends on starting from fresh
// settings. Out-of-range requests are part of the contract: they end at a defined value instead of
// failing.
class QualitySettingsTest : public engine::testing::EngineFixture {};

TEST_F(QualitySettingsTest, EachLevelSetsEveryKnobAndRaisesChangedOnce) {
    struct Case {
        const char* name;
        int antiAliasing;
        ShadowQuality shadows;
        int shadowMapSize;
        float particles;
        bool lowMemoryMeshes;
    };
    const Case cases[] = {
        {"Very Low", 0, ShadowQuality::Disable, 512, 0.25f, true},
        {"Low", 0, ShadowQuality::HardOnly, 512, 0.5f, false},
        {"Medium", 0, ShadowQuality::All, 1024, 1.0f, false},
        {"High", 2, ShadowQuality::All, 1024, 1.0f, false},
        {"Very High", 4, ShadowQuality::All, 2048, 1.0f, false},
        {"Ultra", 8, ShadowQuality::All, 4096, 1.0f, false},
    };
    // Ties the table to the real list of levels: a level added without a row here stops the test.
    ASSERT_EQ(QualitySettings::names().size(), std::size(cases));
    int raised = 0;
    QualitySettings::changed += [&] { ++raised; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = QualitySettings::IndexOf(c.name);
        // Stops here on an unknown name, because SetQualityLevel would turn -1 into level 0 and
        // the knob checks would then compare the wrong level.
        ASSERT_GE(index, 0);
        // The handler stays subscribed for the whole loop, so the count restarts for each level;
        // several knobs change at once but must raise a single event.
        raised = 0;
        QualitySettings::SetQualityLevel(index);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), index);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows);
        EXPECT_EQ(QualitySettings::shadowMapSize(), c.shadowMapSize);
        EXPECT_FLOAT_EQ(QualitySettings::maxParticlesFactor(), c.particles);
        EXPECT_EQ(QualitySettings::lowMemoryMeshes(), c.lowMemoryMeshes);
    }
    // Lookup ignores case, and a name that is not a level gives -1.
    EXPECT_EQ(QualitySettings::IndexOf("very high"), 4);
    EXPECT_EQ(QualitySettings::IndexOf("Fantastic"), -1);
}

TEST_F(QualitySettingsTest, TheDefaultLevelLeavesTheScreenSingleSampledAndBadIndicesAreClamped) {
    EXPECT_EQ(QualitySettings::names()[QualitySettings::GetQualityLevel()], "Medium");
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    // One warning for each clamped index, -3 and 99.
    EXPECT_EQ(CountLogs(LogType::Warning, "There is no quality level"), 2);
}

TEST_F(QualitySettingsTest, KnobsTakeOnlyTheValuesTheyAllow) {
    // A request goes down to the nearest of 0, 2, 4 and 8: 3 gives 2, 7 gives 4, 64 gives 8, and
    // anything below 2 gives 0.
    const std::pair<int, int> samples[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {64, 8}};
    for (auto [asked, got] : samples) {
        QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(QualitySettings::antiAliasing(), got) << "asked " << asked;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Factors are held between 0 and 1, and a NaN ends as the full factor of 1.
    const std::pair<float, float> factors[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {nan, 1.0f}};
    for (auto [asked, got] : factors) {
        QualitySettings::SetMaxParticlesFactor(asked);
        EXPECT_FLOAT_EQ(QualitySettings::maxParticlesFactor(), got) << "asked " << asked;
    }
    // 7 is outside the enum's values, so the call must leave the setting as it was.
    QualitySettings::SetShadows(static_cast<ShadowQuality>(7));
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All) << "the default level's, kept";
    // The row before the NaN leaves the distance at 0.1, so getting 40 shows that a NaN is
    // replaced, neither kept out nor clamped to the minimum.
    const std::pair<float, float> distances[] = {{25.0f, 25.0f}, {0.0f, 0.1f}, {-3.0f, 0.1f}, {nan, 40.0f}};
    for (auto [asked, got] : distances) {
        QualitySettings::SetShadowDistance(asked);
        EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), got) << "asked " << asked;
    }
    QualitySettings::SetSkinWeights(static_cast<SkinWeights>(3));
    EXPECT_EQ(QualitySettings::skinWeights(), SkinWeights::FourBones);
    QualitySettings::SetSkinWeights(SkinWeights::TwoBones);
    EXPECT_EQ(QualitySettings::skinWeights(), SkinWeights::TwoBones);
    QualitySettings::SetMasterTextureLimit(9);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 3);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0) << "no wait unless asked";
    // Clamped to 0 through 4. The last row leaves the count at 4, which makes the first
    // SetVSyncCount(1) below a real change and the second one a repeat.
    const std::pair<int, int> syncs[] = {{1, 1}, {-2, 0}, {2, 2}, {9, 4}};
    for (auto [asked, got] : syncs) {
        QualitySettings::SetVSyncCount(asked);
        EXPECT_EQ(QualitySettings::vSyncCount(), got) << "asked " << asked;
    }
    int raised = 0;
    QualitySettings::changed += [&] { ++raised; };
    QualitySettings::SetVSyncCount(1);
    QualitySettings::SetVSyncCount(1);
    // Checked before the level is set, since a level change raises the same event.
    EXPECT_EQ(raised, 1) << "heard once, when it changes";
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1) << "no level sets it";
}

TEST_F(QualitySettingsTest, TheParticleBudgetScalesASystemsLimitAndKeepsOne) {
    struct Case {
        float factor;
        int maxParticles;
        int budget;
    };
    // The limit is multiplied by the factor, and a system that allows any particles keeps at least
    // one: 0.25 of 3 is 0.75 and gives 1, 0 of 50 also gives 1. A limit of 0 stays 0, and 0.75 of
    // 7, 5.25, gives 5.
    const Case cases[] = {{1.0f, 1000, 1000}, {0.25f, 1000, 250}, {0.25f, 3, 1},
                          {0.0f, 50, 1},      {0.5f, 0, 0},       {0.75f, 7, 5}};
    for (const Case& c : cases) {
        QualitySettings::SetMaxParticlesFactor(c.factor);
        EXPECT_EQ(QualitySettings::ParticleBudget(c.maxParticles), c.budget) << c.factor << " of " << c.maxParticles;
    }
}

TEST_F(QualitySettingsTest, LowMemoryMeshesPickTheSimplifiedCopyWhenItExists) {
    const auto withCopy = home() / "rig.mesh", alone = home() / "tree.mesh";
    // The content does not matter, as only paths are compared; tree.mesh deliberately gets no
    // ".low" partner.
    for (const auto& p : {withCopy, home() / "rig.low.mesh", alone}) std::ofstream(p) << "x";
    // The default level has low-memory meshes off, so the original is picked although its copy
    // exists.
    EXPECT_EQ(QualitySettings::MeshFileFor(withCopy), withCopy);
    QualitySettings::SetLowMemoryMeshes(true);
    EXPECT_EQ(QualitySettings::MeshFileFor(withCopy), home() / "rig.low.mesh");
    // Without a simplified copy on disk the original path comes back, so a caller still gets a
    // file that exists.
    EXPECT_EQ(QualitySettings::MeshFileFor(alone), alone);
    // A path that is not a mesh passes through unchanged, even though this file was not created.
    EXPECT_EQ(QualitySettings::MeshFileFor(home() / "notes.txt"), home() / "notes.txt");
}

} // namespace
