// What a visit to the animal doctor leaves behind: nothing. The healed table lives for one visit,
// so the game writes no file: the data folder (and the external and pictures folders) read the same
// before and after a visit that plays a treatment to the feeding and goes home. And the game's
// layer-name map carries the layers the treatments move their pieces to (the same through the game's
// own map as through the engine's names), and its tag list the bubbles' tag.
#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo {
namespace {

class DoctorVisit : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterDoctorScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool SettledOn(const std::string& scene) {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        return nav && nav->IsReady() && engine::SceneManager::GetActiveScene().name() == scene;
    }
    bool SwitchDone() {
        return FramesUntil([] { return !GUI_Controller::GUIController || !GUI_Controller::GUIController->switching(); },
                           20.0);
    }
};

TEST_F(DoctorVisit, AVisitWritesNothingAndTheLayerMapHoldsTheTreatmentsLayers) {
    // (the shell's own first writes, made as the app starts, are in the snapshot)
    Frames(10);
    const auto before = WritableFolders();

    EnterGame("Pawlo");
    ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
    for (const char* layer : {"PickedObjects", "GUIObjects"}) {
        SCOPED_TRACE(layer);
        const int number = engine::LayerMask::NameToLayer(layer);
        EXPECT_GE(number, 8) << "a layer of the game's own";
        EXPECT_EQ(engine::LayerMask::LayerToName(number), layer);
    }
    // The game's own map (from its content description) says the same as the engine's names while
    // the game runs: the layers the dog and the iguana ask for by name.
    ASSERT_EQ(PipkinContent::LayerMask::Map().size(), 32u);
    int mask = 0;
    for (const char* layer : {"PickedObjects", "GUIObjects", "Default", "Ignore Raycast"}) {
        SCOPED_TRACE(layer);
        const int number = PipkinContent::LayerMask::NameToLayer(layer);
        ASSERT_GE(number, 0);
        EXPECT_EQ(number, engine::LayerMask::NameToLayer(layer));
        EXPECT_EQ(PipkinContent::LayerMask::LayerToName(number), layer);
        mask |= 1 << number;
    }
    EXPECT_EQ(PipkinContent::LayerMask::GetMask({"PickedObjects", "GUIObjects", "Default", "Ignore Raycast", "Nope"}),
              mask)
        << "an absent name adds nothing";
    EXPECT_EQ(PipkinContent::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(PipkinContent::LayerMask::LayerToName(40), "");
    EXPECT_EQ(PipkinContent::LayerMask::LayerToName(-1), "");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Layer index is out of bounds"), 2);

    auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
    ASSERT_TRUE(play);
    play->NotifyTouchFinish();
    ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::CharacterSelect); }, 20.0));
    ASSERT_TRUE(SwitchDone());
    // An animal picked: its treatment's scene comes up; the feeding marks it healed.
    CharacterSelect_Character* cat = nullptr;
    for (auto& place : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
        if (place->animalName() == "Cat") cat = place.get();
    ASSERT_TRUE(cat);
    cat->StartCoroutine(cat->GoToHealScene());
    ASSERT_TRUE(FramesUntil([] { return SettledOn("_Heal_Cat"); }, 20.0));
    ASSERT_TRUE(SwitchDone());
    GUI_Controller::SwitchScene(SceneNames::Feeding, GUI_Controller::TransitionType::Stars, false, false);
    ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::CharacterSelect); }, 30.0)) << "the feeding leads back";
    ASSERT_TRUE(SwitchDone());
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Cat"));

    auto home = GUI_Button_Home::Instance;
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->GoHome());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(10);

    ExpectUnchanged(before);
}

} // namespace
} // namespace Pawlo
