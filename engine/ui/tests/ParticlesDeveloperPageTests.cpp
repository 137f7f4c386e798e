// The "Particles" developer page: the scene's systems with their counts and limits under each
// quality level's budget, play, stop and clear as the page's buttons do them, and the sample
// emitter on the 3-D viewer's stage keeping the viewer's picture moving while it lives.
#include "UIRenderFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/ParticlesDeveloperPage.h"
#include "engine/ui/ViewerDeveloperPage.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace engine;

namespace {

// Checks the page through its summary text and the systems themselves, without pressing the page's
// buttons.
class ParticlesDeveloperPageTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(480, 640);
        DeveloperGui::SetEnabled(true);
    }

    // A lifetime of ten seconds keeps particles alive through the short runs below, so the counts
    // come from emission, the limit and Clear. The fixed seed makes runs repeat.
    static Ref<ParticleSystem> System(const char* name, int maxParticles, float rate) {
        auto go = GameObject::Create(name);
        auto system = go->AddComponent<ParticleSystem>();
        system->main().maxParticles = maxParticles;
        system->main().startLifetime = MinMaxCurve(10.0f);
        system->emission().rateOverTime = MinMaxCurve(rate);
        system->SetRandomSeed(3);
        return system;
    }

    // Looks for a piece of the summary, so a check does not depend on what else is listed or in
    // what order.
    static bool Says(const std::string& line) {
        return ParticlesDeveloperPage::Summary().find(line) != std::string::npos;
    }
    // Builds a system's line as the page words it: "Sparks", 40, 40, "playing" becomes "Sparks: 40
    // / 40, playing".
    static std::string Line(const char* name, int count, int limit, const char* state) {
        char text[120];
        std::snprintf(text, sizeof text, "%s: %d / %d, %s", name, count, limit, state);
        return text;
    }
};

TEST_F(ParticlesDeveloperPageTest, TheScenesSystemsAreCountedUnderTheBudgetAndPlayStopAndClearAsAsked) {
    ParticlesDeveloperPage::Install();
    // Installed twice on purpose: the page must still be listed once.
    ParticlesDeveloperPage::Install();
    int listed = 0;
    for (const auto& page : DeveloperPages::pages()) listed += page.name == ParticlesDeveloperPage::kPageName;
    EXPECT_EQ(listed, 1);

    // At 600 a second the 40 places fill in about 0.07 seconds, so Sparks soon stands at its
    // limit.
    auto sparks = System("Sparks", 40, 600);
    auto smoke = System("Smoke", 500, 30);
    // Set before the first frame runs, so Smoke does not start by itself and counts 0 until Play.
    smoke->main().playOnAwake = false;
    Frames(30);
    ASSERT_EQ(ParticlesDeveloperPage::Systems().size(), 2u);
    EXPECT_TRUE(Says("2 systems, ")) << ParticlesDeveloperPage::Summary();
    EXPECT_TRUE(Says(Line("Sparks", 40, 40, "playing"))) << "a full system stops at its limit";
    EXPECT_TRUE(Says(Line("Smoke", 0, 500, "stopped")));

    // Each quality level's budget scales the limits as it scales the systems.
    const int level = QualitySettings::GetQualityLevel();
    // No frame runs inside the loop: the limits and the summary must follow a new level at once.
    // Smoke holds no particles, so in its line the limit is the one number that can change.
    for (int i = 0; i < static_cast<int>(QualitySettings::names().size()); ++i) {
        SCOPED_TRACE(QualitySettings::names()[static_cast<size_t>(i)]);
        QualitySettings::SetQualityLevel(i);
        char budget[40];
        std::snprintf(budget, sizeof budget, "budget x%.2f (quality %s)",
                      static_cast<double>(QualitySettings::maxParticlesFactor()),
                      QualitySettings::names()[static_cast<size_t>(i)].c_str());
        EXPECT_TRUE(Says(budget)) << ParticlesDeveloperPage::Summary();
        EXPECT_EQ(sparks->particleLimit(), QualitySettings::ParticleBudget(40));
        EXPECT_TRUE(Says(Line("Smoke", 0, QualitySettings::ParticleBudget(500), "stopped")));
    }
    QualitySettings::SetQualityLevel(level);

    smoke->Play();
    // Stopping ends emission but leaves living particles, which the page tells as "stopped, dying
    // out". Once Clear has removed them the line says plain "stopped".
    sparks->Stop();
    Frames(10);
    EXPECT_GT(smoke->particleCount(), 0);
    EXPECT_TRUE(Says(Line("Sparks", sparks->particleCount(), 40, "stopped, dying out")));
    sparks->Clear();
    Frames(1);
    EXPECT_TRUE(Says(Line("Sparks", 0, 40, "stopped")));
    char total[40];
    // Sparks is empty by now, so the total must equal Smoke's own count, read at the same moment.
    std::snprintf(total, sizeof total, "2 systems, %d particles", smoke->particleCount());
    EXPECT_TRUE(Says(total)) << ParticlesDeveloperPage::Summary();
}

TEST_F(ParticlesDeveloperPageTest, TheSampleEmitterPlaysOnTheViewersStageAndKeepsItsPictureMoving) {
    ParticlesDeveloperPage::Install();
    ViewerDeveloperPage::Install();
    // Lets the viewer draw its first picture before the count is taken as the baseline for an idle
    // stage.
    Frames(2);
    const uint64_t still = ViewerDeveloperPage::pictureRenders();
    Frames(3);
    EXPECT_EQ(ViewerDeveloperPage::pictureRenders(), still) << "an empty stage draws nothing more";

    auto sample = ParticlesDeveloperPage::SpawnSampleEmitter();
    ASSERT_TRUE(sample);
    // Both are needed to be seen in the viewer: the layer it keeps for its stage, and a place
    // under the stage's transform.
    EXPECT_EQ(sample->gameObject()->layer(), ViewerDeveloperPage::kStageLayer);
    EXPECT_EQ(sample->transform()->parent(), ViewerDeveloperPage::stage()->transform());
    Frames(20);
    EXPECT_GT(sample->particleCount(), 0);
    // Twenty frames ran; one is allowed for before the first particles make the picture move.
    EXPECT_GE(ViewerDeveloperPage::pictureRenders(), still + 19) << "drawn each frame while the sparks fly";
    EXPECT_TRUE(Says("Sample Emitter: "));

    // A second sample takes the first one's place.
    auto again = ParticlesDeveloperPage::SpawnSampleEmitter();
    // A frame passes so that the first sample's destruction has taken effect; after that its
    // reference tests false.
    Frames(1);
    EXPECT_FALSE(sample);
    EXPECT_EQ(ParticlesDeveloperPage::Systems().size(), 1u);
    // Clearing matters here: particles left to die out would go on moving, and the viewer would
    // have to keep drawing.
    again->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Leaves time for a last picture without the particles before the idle count is read.
    Frames(2);
    const uint64_t stopped = ViewerDeveloperPage::pictureRenders();
    Frames(3);
    EXPECT_EQ(ViewerDeveloperPage::pictureRenders(), stopped) << "nothing alive on the stage: idle again";
}

} // namespace
