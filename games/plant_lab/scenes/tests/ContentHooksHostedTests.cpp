// The game's content description as the shell drives it: entered from the tile the game's texts
// are read, the screen stands upright (when the game turns it) and plants skin with four bones;
// left for home, all three are put back, on each of two visits; a game that does not turn the
// screen leaves it as it was.
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/tests/PlantTitleFixture.h"

#include "menu/scene/MenuScene.h"

#include "framework/core/WexoLocale/LocaleService.h"

#include "engine/core/QualitySettings.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

class ContentHooksHosted : public PlantTitleFixture {
protected:
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
};

TEST_F(ContentHooksHosted, EnteringSetsTextsPortraitAndFourBonesAndLeavingPutsThemBack) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    const auto orientation = engine::Screen::orientation();
    const bool rotatesToLandscape = engine::Screen::autorotateToLandscapeLeft();
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
    auto& locale = Wexo::Locale::LocaleService::Instance();
    locale.Cleanup();
    // (put back however the case ends)
    struct KeepUpright {
        bool was = ShellBridge::turnsUpright;
        ~KeepUpright() { ShellBridge::turnsUpright = was; }
    } keep;
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        ShellBridge::turnsUpright = visit < 2;
        EnterTitle();
        if (visit < 2) {
            EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
            EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
        } else {
            EXPECT_EQ(engine::Screen::orientation(), orientation) << "not turned";
        }
        EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::FourBones);
        EXPECT_TRUE(locale.LocalizationForLanguage(Wexo::Locale::LocaleService::defaultLanguage))
            << "the game's texts are read";

        ASSERT_TRUE(ShellBridge::LeaveGame());
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_EQ(engine::Screen::orientation(), orientation);
        EXPECT_EQ(engine::Screen::autorotateToLandscapeLeft(), rotatesToLandscape);
        EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::TwoBones);
        EXPECT_FALSE(locale.LocalizationForLanguage(Wexo::Locale::LocaleService::defaultLanguage))
            << "the tables are dropped";
    }
}

} // namespace
} // namespace Gruvio
