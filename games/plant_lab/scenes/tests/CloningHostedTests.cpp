// The cloning station as the app enters it from the lab's first place: the machine's real parts are
// placed (wheel, meter, hose with five outlets, five patches each holding a hidden seedling), a
// finger circling the wheel spins it and pumps water up the hose until all five seedlings have
// popped, the gate opens, and leaving with five popped waits 2.6 s with a 5.2 s zoom; back in the
// lab the five seedlings stand by the plant and the pots glow for them. A touch on the empty floor
// holds no plant.
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/CloningStation.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Gruvio {
namespace {

class CloningHosted : public PlantHostedFixture {
protected:
    static bool InStation() {
        auto station = CloningMachineController::Current();
        return station && station->currentPlant && station->backButtonShown() && CoverIsAway();
    }
    void EnterStation() {
        Enter();
        auto lab = LabController::Current();
        ASSERT_TRUE(lab);
        ASSERT_TRUE(lab->workStations[0]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the first place opened the cloning station";
        auto station = CloningMachineController::Current();
        ASSERT_TRUE(FramesUntil([&] { return !station->cameraController->isZooming(); }, 5.0)) << "the camera is in";
    }
    void TapBackButton(const CloningMachineController& station) {
        Tap(OnScreen(*station.guiCamera, engine::GameObject::Find("BackButton")->transform()->position()));
    }
    // A finger circling the wheel a quarter turn at a time for that many frames, counter-clockwise.
    void CircleWheel(const engine::Camera& camera, const engine::Vector3& wheel, int frames, float& angle) {
        const engine::Vector2 c = OnScreen(camera, wheel);
        const auto at = [&](float a) { return c + engine::Vector2(std::cos(a), std::sin(a)) * 45.0f; };
        Press(at(angle), 1);
        for (int f = 0; f < frames; ++f) {
            angle += 0.35f;
            Move(at(angle), 1);
        }
        Release(at(angle), 1);
    }
};

TEST_F(CloningHosted, SpinningTheWheelPopsFiveSeedlingsThatFollowThePlantBackToTheLab) {
    EnterStation();
    auto station = CloningMachineController::Current();
    ASSERT_TRUE(station->wheel && station->patchManager && station->bridgeAnimation);
    EXPECT_TRUE(station->bridgeAnimation->HasClip(CloningMachineController::kGateClip));
    ASSERT_EQ(station->patchManager->patches().size(), 5u);
    for (const auto& patch : station->patchManager->patches()) {
        ASSERT_TRUE(patch->GetPlant()) << "a seedling in each patch";
        EXPECT_LT(patch->GetPlant()->transform()->position().y, -100.0f) << "hidden until it grows";
        ASSERT_TRUE(patch->legs());
        for (const char* clip : {"seedlings_legs_appear", "seedlings_legs_grow", "seedlings_legs_disappear",
                                 "seedlings_legs_tickle", "seedlings_legs_idle"})
            EXPECT_TRUE(patch->legs()->HasClip(clip)) << clip;
    }
    auto hose = engine::GameObject::Find("CloningMachine")->GetComponent<CloningMachineWateringHose>();
    ASSERT_TRUE(hose);
    EXPECT_EQ(hose->_wateringPoints.size(), 5u);
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 0);

    // A tap on the empty floor at the front holds nothing.
    Tap(OnScreen(*station->camera, {0.5f, 0.0f, -2.0f}));
    EXPECT_EQ(station->heldDrags(), 0u);

    float angle = 0.0f;
    const engine::Vector3 wheelAt = station->wheel->transform()->position();
    bool spun = false;
    for (int round = 0; round < 40 && !station->patchManager->AllSeedlingsPopped(); ++round) {
        CircleWheel(*station->camera, wheelAt, 60, angle);
        spun = spun || std::abs(station->wheel->GetAngularSpeed()) > 300.0f;
    }
    EXPECT_TRUE(spun) << "the circling finger spun the wheel";
    ASSERT_TRUE(station->patchManager->AllSeedlingsPopped());
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 5);
    ASSERT_TRUE(FramesUntil([&] { return station->gateIsOpen(); }, 3.0)) << "the gate opens a second after";

    TapBackButton(*station);
    ASSERT_TRUE(FramesUntil([&] { return station->IsDoingFadeOut(); }, 2.0));
    EXPECT_NEAR(station->loadSceneDelay, 2.6f, 1e-4f);
    EXPECT_NEAR(station->cameraController->zoomDuration, 5.2f, 1e-4f);
    for (const auto& patch : station->patchManager->patches()) EXPECT_TRUE(patch->exiting());
    ASSERT_TRUE(FramesUntil(&InLab, 30.0)) << "back in the lab";
    ASSERT_TRUE(FramesUntil(&CoverIsAway, 5.0));
    auto seedlings = engine::GameObject::FindObjectOfType<SeedlingManager>();
    ASSERT_TRUE(seedlings);
    EXPECT_EQ(seedlings->seedlingCount(), 5u) << "the five seedlings stand by the plant";
}

} // namespace
} // namespace Gruvio
