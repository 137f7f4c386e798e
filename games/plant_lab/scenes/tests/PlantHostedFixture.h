// The plant lab hosted by the app, entered from its tile on the home menu as a child enters it:
// the shared fixture of the game's hosted tests. Enter() waits for the lab, its plant and its back
// button; the helpers tap, press, move, release and drag a finger in screen pixels, find the
// lab's plant, its type and its middle on screen, and change the plant: the child's way, on the
// chart, or straight through the save where the chart is not the test's subject.
#pragma once

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "games/plant_lab/scenes/tests/PlantTitleFixture.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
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

    // The child's way to another plant: a tap on the lab's hanging chart drops it and opens the
    // chart, a tap on the picture of the unlocked plant after the lab's (in the hub's order, round to
    // the first) chooses it, and back in the lab, with the chart risen into place, the lab shows it.
    // The type chosen, or None, the failure said, when there is no other plant or a step failed.
    PlantTypeID ChooseNextPlantOnChart() {
        auto lab = LabController::Current();
        auto manager = GameManager::Instance();
        if (!lab || !lab->chartOpener || !manager || !manager->plantManager) {
            ADD_FAILURE() << "no lab with its chart";
            return PlantTypeID::None;
        }
        const auto unlocked = manager->plantManager->GetBlueprintsOfUnlockedPlants();
        if (unlocked.size() < 2) {
            ADD_FAILURE() << "no other plant to choose";
            return PlantTypeID::None;
        }
        const PlantTypeID now = CurrentType();
        size_t at = 0;
        for (size_t i = 0; i < unlocked.size(); ++i)
            if (unlocked[i]->type == now) at = i;
        const PlantTypeID next = unlocked[(at + 1) % unlocked.size()]->type;

        Tap(OnScreen(*lab->guiCamera, lab->chartOpener->handleRigidBody->transform()->position()));
        const auto chartIsUp = [] {
            auto chart = ChartSceneController::Current();
            return chart && chart->currentPlant && chart->currentPlant->isSetupExecuted;
        };
        if (!FramesUntil(chartIsUp, 10.0)) {
            ADD_FAILURE() << "the chart did not open";
            return PlantTypeID::None;
        }
        auto chart = ChartSceneController::Current();
        // Its zoom in on the lab's plant ends first.
        FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0);
        Frames(30);
        auto picture = chart->PictureOf(next);
        if (!picture || !picture->gameObject()->activeInHierarchy()) {
            ADD_FAILURE() << "no picture of " << ToString(next);
            return PlantTypeID::None;
        }
        Tap(OnScreen(*chart->camera, picture->transform()->position()));
        const auto inFront = [&] {
            return chart->currentPlant && chart->currentPlant->blueprint &&
                   chart->currentPlant->blueprint->type == next;
        };
        if (!FramesUntil(inFront, 5.0)) {
            ADD_FAILURE() << "the tap on its picture did not turn the plant in front";
            return PlantTypeID::None;
        }
        chart->Back();
        const auto backWithIt = [&] { return InLab() && CurrentType() == next; };
        if (!FramesUntil(backWithIt, 10.0)) {
            ADD_FAILURE() << "the lab did not come back on " << ToString(next);
            return PlantTypeID::None;
        }
        auto opener = LabController::Current()->chartOpener;
        FramesUntil([&] { return opener && opener->PulledFraction() < 0.05f && CoverIsAway(); }, 5.0);
        Frames(30);
        return next;
    }
    // Where the chart is not the test's subject: that plant made the save's current one and shown
    // in the lab, the one before destroyed.
    static void ShowPlant(PlantTypeID type) {
        auto lab = LabController::Current();
        auto manager = GameManager::Instance();
        if (!lab || !manager || !manager->applicationDataManager) {
            ADD_FAILURE() << "no lab to show " << ToString(type) << " in";
            return;
        }
        auto& data = *manager->applicationDataManager;
        data.SetCurrentPlantId(data.GetOrCreatePlantIDForType(type));
        lab->ShowCurrentPlant();
    }
};

} // namespace Gruvio
