// The interface camera's loaders as a visit shows them: in from the tile, Play, and the switch to the
// waiting room through the loader, on a plain screen and on a phone whose safe area is inset at the
// bottom. The loader shown is lifted by that inset, measured through the interface camera, and
// its frames were gathered and played as it first showed.
#include "games/animal_doctor/kit/SceneComponents.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/systems/GuiNotchPositioner.h"

#include "engine/input/Screen.h"

namespace Pawlo::testing {
namespace {

class LoaderHosted : public HealSceneHosting {
protected:
    void TearDown() override {
        engine::Screen::SetSimulatePhoneSafeArea(false);
        HealSceneHosting::TearDown();
    }
};

TEST_F(LoaderHosted, TheLoaderShownOnTheWayToTheWaitingRoomSitsAboveTheBottomInsetAndPlaysItsFrames) {
    struct Case {
        const char* name;
        bool phone;
    };
    const Case cases[] = {{"plain screen", false}, {"phone with a bottom inset", true}};
    float plainHeight = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSimulatePhoneSafeArea(c.phone);
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
        Frames(10);
        auto* gui = GUI_Controller::GUIController;
        ASSERT_TRUE(gui);
        auto notch = gui->gameObject()->GetComponent<GuiNotchPositioner>();
        ASSERT_TRUE(notch);
        EXPECT_FALSE(notch->isInitialized) << "measured only when a loader first asks";
        // Both loaders carry the lift and the start of their frames; Play's fade shows the coloured one.
        for (const auto& loader : {gui->LoaderNoColor, gui->LoaderColor}) {
            ASSERT_TRUE(loader);
            EXPECT_TRUE(loader->GetComponent<GUI_Notch_Movable>()) << loader->name();
            EXPECT_TRUE(loader->GetComponent<LoaderAnim>()) << loader->name();
        }
        const auto loader = gui->LoaderColor;
        const auto helpers = loader->GetComponentsInChildren<SpriteAnimsHelper>(true);
        ASSERT_FALSE(helpers.empty());

        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        bool shown = false, playing = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (loader->activeInHierarchy()) {
                    shown = true;
                    playing = playing || helpers.front()->isPlaying;
                }
                return !gui->switching();
            },
            20.0));
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        EXPECT_TRUE(shown);
        EXPECT_TRUE(playing);
        EXPECT_FALSE(loader->activeSelf()) << "put away once the animals are out";

        // The lift: the safe area's bottom edge in the interface camera's world units.
        auto movable = loader->GetComponent<GUI_Notch_Movable>();
        EXPECT_EQ(movable->notchPositioner.get(), notch.get());
        EXPECT_TRUE(notch->isInitialized);
        EXPECT_FALSE(notch->debug);
        auto camera = gui->gameObject()->GetComponent<engine::Camera>();
        ASSERT_TRUE(camera);
        const float perPixel = 2.0f * camera->orthographicSize() / static_cast<float>(engine::Screen::height());
        const float inset = engine::Screen::safeArea().yMin() * perPixel;
        if (c.phone) {
            EXPECT_GT(inset, 0.1f);
            EXPECT_NEAR(loader->transform()->localPosition().y, plainHeight + inset, 1e-3f);
        } else {
            EXPECT_NEAR(inset, 0.0f, 1e-6f);
            plainHeight = loader->transform()->localPosition().y;
            EXPECT_NEAR(plainHeight, -3.2f, 1e-4f);
        }
        EXPECT_NEAR(notch->GetOffsetBottom(), inset, 1e-3f);

        // The frames the loader gathered as it first showed are its own.
        ASSERT_EQ(loader->GetComponent<LoaderAnim>()->LoaderAnims.size(), helpers.size());
        for (size_t i = 0; i < helpers.size(); ++i)
            EXPECT_EQ(loader->GetComponent<LoaderAnim>()->LoaderAnims[i].get(), helpers[i].get());
        EXPECT_TRUE(gui->LoaderNoColor->GetComponent<LoaderAnim>()->LoaderAnims.empty())
            << "the loader not shown never started";
        Home();
    }
}

} // namespace
} // namespace Pawlo::testing
