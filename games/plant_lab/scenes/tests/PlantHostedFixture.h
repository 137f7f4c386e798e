// The plant lab hosted by the app, entered from its tile on the home menu as a child enters it:
// the shared fixture of the game's hosted tests. Enter() waits for the lab, its plant and its back
// button; the helpers tap, press, move, release and drag a finger in screen pixels, and find the
// lab's plant, its type and its middle on screen.
#pragma once

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "games/plant_lab/scenes/tests/PlantTitleFixture.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Gruvio {

class PlantHostedFixture : public PlantTitleFixture {
protected:
    // A child's second visit: the first visit's tour is its own tests' (FlowHostedTests.cpp).
    PlantHostedFixture() { TutorialManager::skipForTesting = true; }
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool InLab() {
        auto lab = LabController::Current();
        return lab && lab->currentPlant && engine::GameObject::Find("BackButton");
    }
    void Enter() {
        EnterPastTitle();
        ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab and its plant are up";
        Frames(30); // the back button has grown in
        ASSERT_TRUE(FramesUntil(&CoverIsAway, 5.0)) << "the lab's white cover has faded away";
    }
    static bool CoverIsAway() {
        auto* cover = FadeQuad::Instance();
        return !cover || !cover->IsFading();
    }
    static bool PlantIsSetUp() {
        auto lab = LabController::Current();
        return lab && lab->currentPlant && lab->currentPlant->isSetupExecuted;
    }
    // Enters the lab for the plant's own tests: waits until the plant has set itself up.
    void EnterUntilPlantIsSetUp() {
        EnterPastTitle();
        ASSERT_TRUE(FramesUntil(&PlantIsSetUp, 60.0)) << "the lab and its plant are up";
        Frames(30);
    }
    static engine::Ref<CharacterPlant> CurrentPlant() {
        auto lab = LabController::Current();
        return lab ? lab->currentPlant : nullptr;
    }
    static PlantTypeID CurrentType() {
        auto plant = CurrentPlant();
        return plant && plant->blueprint ? plant->blueprint->type : PlantTypeID::None;
    }
    static engine::Vector2 OnScreen(const engine::Camera& camera, engine::Vector3 world) {
        const auto p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Where a world point shows through the lab's camera.
    static engine::Vector2 OnScreen(engine::Vector3 world) { return OnScreen(*engine::Camera::main(), world); }
    void Press(engine::Vector2 at, int frames = 2) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(frames);
    }
    void Move(engine::Vector2 to, int frames = 1) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, to);
        Frames(frames);
    }
    void Release(engine::Vector2 at, int frames = 2) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(frames);
    }
    void Tap(engine::Vector2 at) {
        Press(at, 3);
        Release(at, 3);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }
    // The plant's middle, where a child's finger lands on it.
    static engine::Vector3 PlantMiddle() {
        return CurrentPlant()->transform()->position() + engine::Vector3(0.0f, 0.8f, 0.0f);
    }
};

} // namespace Gruvio
