// The work stations as the app enters them: each of the lab's five places opens its station's scene
// (the shared parts, the saved plant at the attach point, the camera coming in from behind), and the
// station's back button brings the child back to the lab.
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/StationScene.h"
#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

class StationsHosted : public PlantHostedFixture {
protected:
    static bool InStation(const std::string& name) {
        auto station = WorkStationController::Current();
        return station && station->gameObject()->scene().name() == name && station->currentPlant &&
               station->backButtonShown() && CoverIsAway();
    }
    void TapBackButton() {
        auto station = WorkStationController::Current();
        ASSERT_TRUE(station && station->guiCamera);
        Tap(OnScreen(*station->guiCamera, engine::GameObject::Find("BackButton")->transform()->position()));
    }
};

TEST_F(StationsHosted, EachPlaceOfTheLabOpensItsStationAndTheBackButtonReturnsToTheLab) {
    Enter();
    for (int i = 0; i < LabScenes::kStationPlaces; ++i) {
        const std::string name = LabScenes::kStationScenes[i];
        SCOPED_TRACE(name);
        auto lab = LabController::Current();
        ASSERT_TRUE(lab);
        ASSERT_TRUE(FramesUntil(&CoverIsAway, 5.0));
        const PlantTypeID type = CurrentType();
        // The place opens its scene as a finger let go over it does (a tap on a place: FlowHostedTests.cpp).
        ASSERT_TRUE(lab->workStations[static_cast<size_t>(i)]->LoadScene());
        ASSERT_TRUE(FramesUntil([&] { return InStation(name); }, 20.0)) << "the place opened its station";
        auto station = WorkStationController::Current();
        EXPECT_EQ(station->currentPlant->GetPlantType(), type) << "the saved current plant";
        EXPECT_EQ(station->currentPlant->transform()->parent(), station->currentCharacterAttachPoint);
        // The camera came in from behind its start and has settled there.
        ASSERT_TRUE(FramesUntil([&] { return !station->cameraController->isZooming(); }, 5.0));
        EXPECT_NEAR(station->camera->transform()->position().z, station->cameraController->RestZ(), 0.05f);
        TapBackButton();
        ASSERT_TRUE(FramesUntil(&InLab, 20.0)) << "back in the lab";
        EXPECT_EQ(SceneController::previousLoadedSceneName, name);
    }
}

} // namespace
} // namespace Gruvio
