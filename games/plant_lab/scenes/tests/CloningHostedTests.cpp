// The cloning station as the app enters it from the lab's first place: the machine's real parts are
// placed (wheel, meter, hose with five outlets, five patches each holding a hidden seedling), a
// finger circling the wheel spins it and pumps water up the hose until all five seedlings have
// popped, the gate opens, and leaving with five popped waits 2.6 s with a 5.2 s zoom; back in the
// lab the five seedlings stand by the plant and the pots glow for them. A touch on the empty floor
// holds no plant. The water pumped runs along the hose as bulges its wall swells round: the hose's
// own material, in the hose's own space, emptied once the wheel has run down; spun fast, the wheel's see-through blur
// fades in. Every pump stroke lets bubbles out from under the pump's water, and the drive band from
// the wheel to the cog strains with the speed and goes slack again as the wheel runs down.
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/BackButton.h"
#include "games/plant_lab/scenes/CloningStation.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    // As the gate opens the back button's picture turns once round (mirrored halfway), and is the
    // right way round again after.
    ASSERT_TRUE(station->backButton);
    auto pictures = station->backButton->GetComponentInChildren<BackButton>();
    ASSERT_TRUE(pictures && pictures->goBackButton);
    auto picture = pictures->goBackButton->transform();
    EXPECT_FLOAT_EQ(picture->localScale().x, 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return station->gateIsOpen(); }, 3.0)) << "the gate opens a second after";
    const float opened = engine::Time::time();
    float narrowest = 1.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            narrowest = std::min(narrowest, picture->localScale().x);
            return engine::Time::time() - opened > BackButton::kFlipTime + 0.1f;
        },
        3.0));
    EXPECT_LT(narrowest, -0.9f) << "it turned";
    EXPECT_NEAR(picture->localScale().x, 1.0f, 1e-4f) << "and is back the right way round";
    // The plant cheers its seedlings with its seed-spitting reaction; no evolution seed comes of it,
    // nor of the clips' seed moments themselves.
    auto evolution = EvolutionManager::Current();
    ASSERT_TRUE(evolution);
    EXPECT_FALSE(evolution->canSpawnSeed());
    EXPECT_FALSE(EvolutionManager::CanSpawnSeed());
    auto clips = station->currentPlant->gameObject()->GetComponentInChildren<CharacterEventReceiver>(true);
    ASSERT_TRUE(clips);
    clips->SeedSpit();
    clips->SeedFart();
    Frames(30);
    EXPECT_FALSE(evolution->seedShown());
    EXPECT_FALSE(evolution->flow.HasSpawnedSeed());
    EXPECT_EQ(evolution->flow.state(), EvolutionFlow::FlowState::None);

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

TEST_F(CloningHosted, SpinningTheWheelRunsBulgesAlongTheHosesOwnMeshAndTheyEmptyWhenItStops) {
    EnterStation();
    auto station = CloningMachineController::Current();
    auto hose = engine::GameObject::Find("CloningMachine")->GetComponent<CloningMachineWateringHose>();
    ASSERT_TRUE(hose && hose->hosePath.hose && hose->hosePath.hoseMaterial);
    auto renderer = hose->hosePath.hose->GetComponent<engine::MeshRenderer>();
    auto filter = hose->hosePath.hose->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(renderer && filter && filter->sharedMesh()) << "the bulges are in the hose renderer's own space";
    EXPECT_EQ(renderer->sharedMaterial(), hose->hosePath.hoseMaterial) << "the hose draws the material it writes";
    ASSERT_TRUE(renderer->sharedMaterial()->shader());
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), kHoseShader);
    const engine::Ref<engine::Material> material = hose->hosePath.hoseMaterial;
    const auto values = [&] { return material->GetVectorArray("_DeformLocalPosArray"); };
    ASSERT_EQ(values().size(), static_cast<size_t>(kHoseBulges));
    for (const auto& v : values()) EXPECT_EQ(v.w, 0.0f) << "no bulge before the wheel turns";

    // Spinning until at least three bulges run at once, each on the tube: within a wall's width of
    // the hose mesh's own vertices, where the swell reaches them. A bulge in world space, off the
    // tube, or between rings too far apart to swell fails here.
    const std::vector<engine::Vector3>& wall = filter->sharedMesh()->vertices();
    ASSERT_FALSE(wall.empty());
    const auto nearestWall = [&](const engine::Vector3& p) {
        float d = 1e9f;
        for (const auto& w : wall) d = std::min(d, glm::length(w - p));
        return d;
    };
    const auto running = [&] {
        int n = 0;
        for (const auto& v : values()) n += v.w > 0.0f ? 1 : 0;
        return n;
    };
    float angle = 0.0f;
    const engine::Vector3 wheelAt = station->wheel->transform()->position();
    int most = 0;
    for (int round = 0; round < 12 && most < 3; ++round) {
        CircleWheel(*station->camera, wheelAt, 40, angle);
        most = std::max(most, running());
        for (const auto& v : values()) {
            if (v.w <= 0.0f) continue;
            const engine::Vector3 p(v.x, v.y, v.z);
            EXPECT_LT(nearestWall(p), 0.2f) << "a bulge at " << p.x << ", " << p.y << ", " << p.z;
        }
    }
    EXPECT_GE(most, 3) << "a spinning wheel sends bulge after bulge";
    // Spun that fast the wheel blurs: the blur shows through, fading in, in the see-through look.
    ASSERT_EQ(station->wheel->blurredRenderers.size(), 3u);
    ASSERT_TRUE(FramesUntil(
        [&] {
            CircleWheel(*station->camera, wheelAt, 4, angle);
            return station->wheel->blurring() &&
                   station->wheel->blurredRenderers[0]->sharedMaterial()->GetFloat("_Alpha") > 0.05f;
        },
        10.0))
        << "the blur fades in";
    const auto blurLook = station->wheel->blurredRenderers[0]->sharedMaterial();
    EXPECT_EQ(blurLook->shader()->name(), kSeeThroughPropsShader);
    EXPECT_GE(blurLook->renderQueue(), engine::RenderQueue::Transparent);
    EXPECT_TRUE(station->wheel->blurredRenderers[0]->enabled());
    EXPECT_NE(station->wheel->blurredRenderers[1]->enabled(), station->wheel->blurredRenderers[2]->enabled())
        << "the blur of the way it turns";

    // Left alone the wheel runs down, the water drains and every bulge runs out of the hose.
    ASSERT_TRUE(
        FramesUntil([&] { return std::abs(station->wheel->GetAngularSpeed()) < 1.0f && running() == 0; }, 60.0));
    for (const auto& v : values()) EXPECT_LT(v.y, -40.0f) << "a free slot is moved out of the hose";
    EXPECT_FALSE(station->wheel->blurredRenderers[0]->enabled()) << "the blur is gone with the speed";
}

TEST_F(CloningHosted, PumpStrokesBubbleUnderThePumpAndTheBandStrainsWithTheSpeed) {
    EnterStation();
    auto station = CloningMachineController::Current();
    auto wheel = station->wheel;
    ASSERT_TRUE(wheel->waterBubblesParticles && wheel->waterbubblesPivot);
    auto holder = wheel->waterBubblesParticles->transform();
    EXPECT_EQ(holder->parentPtr(), wheel->waterbubblesPivot.get()) << "the bubbles sit under the pump's water";
    EXPECT_EQ(glm::length(holder->localPosition()), 0.0f);
    ASSERT_EQ(wheel->rubberRenderers.size(), 1u);
    const auto band = wheel->rubberMaterial();
    ASSERT_TRUE(band);
    EXPECT_EQ(wheel->rubberRenderers[0]->sharedMaterial(), band) << "the band draws the copy the wheel writes";
    EXPECT_EQ(band->shader()->name(), kRubberBandShader);
    EXPECT_GT(wheel->maxRubberBandIntensity(), 0.0f);
    EXPECT_EQ(band->GetFloat("_Intensity"), 0.0f) << "slack while the wheel turns slowly";

    const auto bubbles = [&] {
        int n = 0;
        for (const auto& w : wheel->waterBubblesParticles->particleSystems()) n += w->particleSystem->particleCount();
        return n;
    };
    const int strokes = wheel->pumpStrokes;
    float angle = 0.0f;
    const engine::Vector3 wheelAt = wheel->transform()->position();
    ASSERT_TRUE(FramesUntil(
        [&] {
            CircleWheel(*station->camera, wheelAt, 6, angle);
            return wheel->GetNormalizedAngularSpeed() > 0.5f;
        },
        20.0))
        << "the finger spins the wheel up";
    ASSERT_TRUE(FramesUntil([&] { return wheel->pumpStrokes > strokes; }, 3.0)) << "the pump strokes";
    ASSERT_TRUE(FramesUntil([&] { return bubbles() > 0; }, 1.0)) << "a stroke lets bubbles out";
    EXPECT_NEAR(band->GetFloat("_Intensity"), wheel->maxRubberBandIntensity(), 1e-4f) << "fast: fully strained";

    // Running down, the band's strain follows the speed through the middle of its range.
    int middle = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float strain = band->GetFloat("_Intensity") / wheel->maxRubberBandIntensity();
            const float expected = CloningMachineWheel::RubberBandStrain(wheel->GetAngularSpeed(), wheel->maxSpeed);
            EXPECT_NEAR(strain, expected, 0.03f) << "at " << wheel->GetAngularSpeed() << " degrees a second";
            if (strain > 0.2f && strain < 0.8f) ++middle;
            return std::abs(wheel->GetAngularSpeed()) < 0.05f * wheel->maxSpeed;
        },
        60.0));
    EXPECT_GT(middle, 5) << "the strain eases off, not all at once";
    EXPECT_EQ(band->GetFloat("_Intensity"), 0.0f) << "slack again";
}

} // namespace
} // namespace Gruvio
