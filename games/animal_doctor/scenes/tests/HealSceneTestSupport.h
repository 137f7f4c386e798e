// A hosted visit to the animal doctor that goes straight to one animal's treatment, as a child
// gets there: the tile, Play, the animal picked in the waiting room, the curtain's switch to its
// "_Heal_<name>" scene; then a scripted finger at world points of the scene's camera, and the way
// on to the feeding or home.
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
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo::testing {

class HealSceneFixture : public pipkin_test::HostedGameFixture {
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
    // In from the tile to the animal's treatment, settled (touch free again).
    void EnterTreatment(const std::string& animal) {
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
        ASSERT_TRUE(SettledOn(SceneNames::HealPrefix + animal));
        ASSERT_FALSE(VirtualTouch::inputBusy);
    }

    // A finger at a world point of the scene's camera, one frame.
    void Touch(engine::TouchPhase phase, engine::Vector3 at) {
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
        engine::Input::InjectTouch(1, phase, {s.x, s.y});
        Frames(1);
    }
    // Down at `from`, along to `to` in `steps` moves, held there `hold` frames, up there.
    void Drag(engine::Vector3 from, engine::Vector3 to, int steps = 12, int hold = 0) {
        Touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) Touch(engine::TouchPhase::Moved, from + (to - from) * (float(i) / steps));
        for (int i = 0; i < hold; ++i) Touch(engine::TouchPhase::Stationary, to);
        Touch(engine::TouchPhase::Ended, to);
    }
    static engine::Vector3 At(const engine::Ref<engine::Transform>& t) { return t ? t->position() : engine::Vector3{}; }
    // Frames until the treatment's end switches to the feeding and the feeding has settled.
    bool OnToTheFeeding(double seconds) {
        if (!FramesUntil([] { return GUI_Controller::GUIController->switching(); }, seconds)) return false;
        RunSwitch();
        return SettledOn(SceneNames::Feeding);
    }
};

} // namespace Pawlo::testing
