// The animal doctor hosted by the app for the treatment scenes' tests: in from the tile, Play, the
// animal picked at its place in the waiting room as a child's tap does, and the curtain's switch to
// its "_Heal_<name>" scene, built from the real content; scripted fingers put down, dragged, held
// and lifted at world points of the scene's main camera; and the way on through the feeding back to
// the waiting room, or home.
#pragma once

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/tests/FeedingPlay.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo::testing {

class HealSceneHosting : public pipkin_test::HostedGameFixture {
protected:
    using TransitionType = GUI_Controller::TransitionType;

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
    // Finger 1 at a world point (its depth aside), then a frame.
    void Touch(engine::TouchPhase phase, engine::Vector3 at) {
        Finger(phase, {at.x, at.y, 0.0f}, 1);
        Frames(1);
    }
    // Down at `from`, along to `to` in `steps` moves (a frame each), held there `hold` frames, up
    // there; with that finger.
    void Drag(engine::Vector3 from, engine::Vector3 to, int steps = 12, int hold = 0, int finger = 1) {
        const auto step = [&](engine::TouchPhase phase, engine::Vector3 at) {
            Finger(phase, {at.x, at.y, 0.0f}, finger);
            Frames(1);
        };
        step(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) step(engine::TouchPhase::Moved, from + (to - from) * (float(i) / steps));
        for (int i = 0; i < hold; ++i) step(engine::TouchPhase::Stationary, to);
        step(engine::TouchPhase::Ended, to);
    }
    // A piece carried: drawn from `from` to `to` over `frames` frames, held there a second, lifted.
    void Carry(engine::Vector3 from, engine::Vector3 to, int frames = 30) { Drag(from, to, frames, 60, 7); }
    static engine::Vector3 At(const engine::Ref<engine::Transform>& t) { return t ? t->position() : engine::Vector3{}; }
    // The window pixel of a world point of the scene's main camera.
    static engine::Vector2 Pixel(engine::Vector3 world) {
        const auto s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {s.x, s.y};
    }
    // The treatment's happy end: the feeding (the animal healed), then the clouds to the waiting room.
    void OnThroughTheFeeding(const std::string& animal) {
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Feeding); }, 12.0)) << "on to the feeding";
        EXPECT_EQ(GUI_Controller::GUIController->UseTransitionType, GUI_Controller::TransitionType::Stars);
        EXPECT_TRUE(Game_Controller::HealedAnimal.at(animal));
        EatTheMeal();
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::CharacterSelect); }, 10.0));
        bool healedThere = false;
        for (auto& p : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            if (p->animalName() == animal && p->animal) healedThere = p->animal->name().rfind("Healed", 0) == 0;
        EXPECT_TRUE(healedThere) << "back in the waiting room, healed";
    }
    // Frames until the treatment's end switches to the feeding and the feeding has settled.
    bool OnToTheFeeding(double seconds) {
        if (!FramesUntil([] { return GUI_Controller::GUIController->switching(); }, seconds)) return false;
        RunSwitch();
        return SettledOn(SceneNames::Feeding);
    }
    // The feeding's meal, every food carried to the mouth and eaten (FeedingPlay.h).
    void EatTheMeal() {
        ASSERT_TRUE(PlayTheMeal([this](int n) { Frames(n); })) << "every food eaten";
    }
    // The switch the feeding starts once the meal is eaten (within `seconds`), run to its end: the
    // clouds bring back the waiting room.
    void IntoWaitingRoom(double seconds = 4.0) {
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, seconds));
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
    }
    // From the feeding, the meal eaten, the clouds lead back to the waiting room; home from there.
    void BackToTheRoomAndHome() {
        EatTheMeal();
        IntoWaitingRoom();
        Home();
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

// The pigeon's and the rabbit's tests, one suite.
class BoneSceneHosted : public HealSceneHosting {};

} // namespace Pawlo::testing
