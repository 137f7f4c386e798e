// The pigeon's and the rabbit's treatments hosted by the app as a child meets them: in from the
// tile, Play, the animal picked in the waiting room, its treatment scene built from the real
// content; fingers put down, dragged and lifted at world points of the scene's camera.
#pragma once

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo::testing {

class BoneSceneHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterDoctorScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool SettledOn(const std::string& scene) {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        return nav && nav->IsReady() && engine::SceneManager::GetActiveScene().name() == scene;
    }
    void RunSwitch() {
        auto* gui = GUI_Controller::GUIController;
        for (int i = 0; gui && gui->switching() && i < 20 * 60; ++i) Frames(1);
    }
    // Into the game, Play, and the animal tapped in the waiting room: on to its treatment.
    void IntoTreatment(const std::string& animal) {
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        CharacterSelect_Character* place = nullptr;
        for (auto& p : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            if (p->animalName() == animal) place = p.get();
        ASSERT_TRUE(place);
        place->StartCoroutine(place->GoToHealScene());
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 3.0));
        RunSwitch();
        ASSERT_TRUE(SettledOn(std::string(SceneNames::HealPrefix) + animal));
        Frames(2);
    }
    engine::Vector2 Pixel(engine::Vector3 world) const {
        const auto s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {s.x, s.y};
    }
    // A finger down at `from`, drawn to `to` over `frames` frames, held there a second, lifted.
    void Drag(engine::Vector3 from, engine::Vector3 to, int frames = 30) {
        const auto a = Pixel(from), b = Pixel(to);
        engine::Input::InjectTouch(7, engine::TouchPhase::Began, a);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouch(7, engine::TouchPhase::Moved, a + (b - a) * (float(i) / float(frames)));
            Frames(1);
        }
        for (int i = 0; i < 60; ++i) {
            engine::Input::InjectTouch(7, engine::TouchPhase::Stationary, b);
            Frames(1);
        }
        engine::Input::InjectTouch(7, engine::TouchPhase::Ended, b);
        Frames(1);
    }
    // From the feeding the clouds lead back to the waiting room; home from there.
    void BackToTheRoomAndHome() {
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 4.0));
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        Home();
    }
    // Home, and back on the home menu.
    void Home() {
        auto home = GUI_Button_Home::Instance;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GoHome());
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(5);
    }
};

} // namespace Pawlo::testing
