// The animal doctor hosted by the app for the treatment scenes' tests: in from the tile, Play, the
// animal picked at its place in the waiting room as a child's tap does, and the stars up to its
// treatment scene, built from the real content; a scripted finger on the main camera's world
// points; and the way on through the feeding back to the waiting room.
#pragma once

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo::testing {

class HealSceneHosting : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterDoctorScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool SettledOn(const std::string& scene) {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        return nav && nav->IsReady() && engine::SceneManager::GetActiveScene().name() == scene &&
               !(GUI_Controller::GUIController && GUI_Controller::GUIController->switching());
    }
    // Steps until the running switch ends.
    void RunSwitch() {
        auto* gui = GUI_Controller::GUIController;
        ASSERT_TRUE(gui);
        FramesUntil([gui] { return !gui->switching(); }, 20.0);
    }
    // In from the tile, Play, and the animal's place tapped: on to its treatment scene.
    void IntoTreatment(const std::string& animal) {
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
        Frames(10);
        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        CharacterSelect_Character* place = nullptr;
        for (auto& p : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            if (p->animalName() == animal) place = p.get();
        ASSERT_TRUE(place) << animal;
        place->StartCoroutine(place->GoToHealScene());
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 3.0));
        RunSwitch();
        ASSERT_TRUE(SettledOn(std::string(SceneNames::HealPrefix) + animal));
        EXPECT_FALSE(VirtualTouch::inputBusy);
    }
    // A finger at a world point of the scene's main camera.
    static void Finger(engine::TouchPhase phase, engine::Vector3 world, int finger = 0) {
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        engine::Input::InjectTouch(finger, phase, {s.x, s.y});
    }
    void Tap(engine::Vector3 world) {
        Finger(engine::TouchPhase::Began, world);
        Frames(1);
        Finger(engine::TouchPhase::Ended, world);
        Frames(1);
    }
    // The treatment's happy end: the feeding (the animal healed), then the clouds to the waiting room.
    void OnThroughTheFeeding(const std::string& animal) {
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Feeding); }, 12.0)) << "on to the feeding";
        EXPECT_EQ(GUI_Controller::GUIController->UseTransitionType, GUI_Controller::TransitionType::Stars);
        EXPECT_TRUE(Game_Controller::HealedAnimal.at(animal));
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::CharacterSelect); }, 10.0));
        bool healedThere = false;
        for (auto& p : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            if (p->animalName() == animal && p->animal) healedThere = p->animal->name().rfind("Healed", 0) == 0;
        EXPECT_TRUE(healedThere) << "back in the waiting room, healed";
    }
    // Home from the treatment, whatever it is doing.
    void Home() {
        auto home = GUI_Button_Home::Instance;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GoHome());
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(5);
    }
};

} // namespace Pawlo::testing
