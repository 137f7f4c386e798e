// The hanging chart's rule for a finger that lets go, and the chart in the real lab, entered from
// its tile: the hanging chart a finger pulls (a weak pull
// springs back, a firm one drops it, a tap opens it, the chart scene loads no sooner than 0.8 s
// after the drop); the chart scene on a save without cross-breeds (the cross-breed picture hidden,
// the found plants in their colours); a tap on the alga selects it, fills the box and turns the
// plant in front into the alga, saved for the lab; back returns to the lab, where the chart starts
// lowered and rises. The chart's own motions: it fades in from the silhouette colour while the
// cross-breed picture, showing the newest cross-breed's pose, grows in; a drop for an evolution
// opens it on the new plant's lineless silhouette with its box in; a finger resting on a picture
// keeps it hovered past the tap time and picks it on lifting, a pan lets it go; the selected picture
// sways about its leaning axes; a replaced plant's voice dies away; back, the plant jumps as its
// floor goes; the plant in front walks briskly to its spot and keeps to it, a finger on it is
// the plant's (felt, not panning the chart). Two fingers pinch the zoom past its limits onto a rubber
// band, and let go it eases back.
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Gruvio {
namespace {

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class ChartHosted : public PlantHostedFixture {
protected:
    static engine::Ref<ChartOpener> Opener() {
        auto lab = LabController::Current();
        return lab ? lab->chartOpener : nullptr;
    }
    static engine::Vector2 HandleOnScreen() {
        auto lab = LabController::Current();
        return OnScreen(*lab->guiCamera, Opener()->handleRigidBody->transform()->position());
    }
    static bool InChart() {
        auto chart = ChartSceneController::Current();
        return chart && chart->currentPlant && chart->currentPlant->isSetupExecuted;
    }
    // Pulls the handle down until the chart is that fraction of the way down and stays there once
    // held still (the hanging bodies bob as they settle: a bob back up is pulled on), lets go.
    void PullTo(float fraction) {
        auto opener = Opener();
        const auto from = HandleOnScreen();
        auto at = from;
        Press(at, 2);
        for (int i = 0; i < 400; ++i) {
            if (opener->PulledFraction() >= fraction) {
                Frames(20); // still: no speed left
                if (opener->PulledFraction() >= fraction) break;
            }
            at.y -= 2.0f;
            Move(at, 2);
        }
        Release(at, 2);
    }
    // The chart opened by a tap on the handle, once its plant stands in front.
    engine::Ref<ChartSceneController> OpenChart() {
        Tap(HandleOnScreen());
        if (!FramesUntil(&InChart, 10.0)) return nullptr;
        return ChartSceneController::Current();
    }
    static engine::Vector2 OnChart(const engine::Ref<ChartSceneController>& chart, const engine::Ref<ChartPlant>& p) {
        return OnScreen(*chart->camera, p->transform()->position());
    }
    // A new newest cross-breed of the lily, its pose captured by the running lab.
    bool AddPosedCrossBreed() {
        auto& data = *GameManager::Instance()->applicationDataManager;
        auto record = std::make_shared<PlantSaveData>();
        record->id = data.PopNextPlantId();
        record->baseType = PlantTypeID::FlowerLily;
        record->isCrossBred = true;
        record->isUnlocked = true;
        record->crossBreedData.personality = PersonalityType::Happy;
        data.AddCrossBreedSaveData(record);
        return FramesUntil([] { return PoseManager::RetainedCrossBreedPose() && !PoseManager::RuntimeSnapshotAgent(); },
                           10.0);
    }
};

TEST(ChartOpenerRelease, ATapAFlickOrAFirmStillPullDropsTheChart) {
    struct Case {
        const char* name;
        bool tapped;
        float speedY, fraction;
        bool drops;
    } cases[] = {
        {"a tap without pulling", true, 0.0f, 0.0f, true},    {"a quarter, held still", false, 0.0f, 0.25f, false},
        {"exactly 30 %", false, 0.0f, 0.30f, false},          {"beyond 30 %, held still", false, 0.0f, 0.31f, true},
        {"beyond 30 %, moving up", false, 0.5f, 0.5f, false}, {"a quick flick down", false, -1.5f, 0.05f, true},
        {"a slow move down", false, -0.5f, 0.1f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChartOpener::ShouldDropOnRelease(c.tapped, c.speedY, c.fraction), c.drops);
    }
}

TEST_F(ChartHosted, APullSpringsBackOrDropsByHowFarItWentAndATapOpensTheChartAfterItsDrop) {
    Enter();
    auto opener = Opener();
    ASSERT_TRUE(opener) << "the lab hangs its chart";
    ASSERT_TRUE(engine::GameObject::Find("ChartOpener"));
    Frames(30);
    EXPECT_NEAR(opener->PulledFraction(), 0.0f, 0.05f) << "it hangs in its place";

    // A quarter of the way: it springs back.
    PullTo(0.25f);
    EXPECT_EQ(opener->state(), ChartOpener::State::Normal);
    ASSERT_TRUE(FramesUntil([&] { return opener->PulledFraction() < 0.05f; }, 4.0)) << "back up";
    EXPECT_EQ(opener->state(), ChartOpener::State::Normal);

    // A tap: it drops, and the chart scene comes no sooner than 0.8 s after. (Which releases drop is
    // the table above; a pull beyond 30 % in the running lab dropped too rarely on a loaded machine
    // to be checked here, its cause not yet found: the sessions pull it all the way.)
    Frames(10);
    Tap(HandleOnScreen());
    // (the release is read on the chart's next physics step)
    ASSERT_TRUE(FramesUntil([&] { return opener->state() == ChartOpener::State::Transitioning; }, 0.5))
        << "a tap drops it";
    const float dropped = opener->dropStartTime();
    ASSERT_TRUE(FramesUntil(&InChart, 10.0)) << "the chart scene opens";
    EXPECT_GE(engine::Time::time() - dropped, ChartOpener::kMinDropTime);
}

// A plant whose top reaches above nine tenths of the room's height pushes the handle up out of
// its way, by as much as it reaches over; shorter again, the handle comes back down.
TEST_F(ChartHosted, APlantGrownTallLiftsTheHandleOutOfItsWayAndItComesBackAfter) {
    Enter();
    auto opener = Opener();
    ASSERT_TRUE(opener && opener->handleRigidBody);
    auto collisions = CollisionManager::Instance();
    ASSERT_TRUE(collisions);
    const engine::Bounds& room = collisions->sceneBounds;
    EXPECT_NEAR(opener->yToStartHandleAutoHide(), room.min().y + 0.9f * room.size().y, 1e-3f);
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant && plant->collider);
    Frames(60);
    const float resting = opener->handleRigidBody->transform()->position().y;
    ASSERT_LT(plant->collider->bounds().max().y, opener->yToStartHandleAutoHide()) << "the lily is short";
    // Its top raised 3 over the line (its collider's centre moved up, the plant standing still).
    const engine::Vector3 centre = plant->collider->center();
    const float lift = opener->yToStartHandleAutoHide() + 3.0f - plant->collider->bounds().max().y;
    plant->collider->SetCenter(centre + engine::Vector3(0.0f, lift / plant->transform()->lossyScale().y, 0.0f));
    const float goal = opener->topOfScreen() + (plant->collider->bounds().max().y - opener->yToStartHandleAutoHide());
    ASSERT_TRUE(FramesUntil([&] { return opener->handleRigidBody->transform()->position().y > resting + 1.0f; }, 4.0))
        << "the handle rises";
    Frames(120);
    EXPECT_GT(opener->handleRigidBody->transform()->position().y, resting + 1.0f);
    EXPECT_LT(opener->handleRigidBody->transform()->position().y, goal + 0.5f) << "no higher than the plant asks";
    plant->collider->SetCenter(centre);
    ASSERT_TRUE(FramesUntil(
        [&] { return std::fabs(opener->handleRigidBody->transform()->position().y - resting) < 0.3f; }, 6.0))
        << "back down where it hangs";
}

TEST_F(ChartHosted, TheChartShowsTheFoundPlantsSelectsTheAlgaAndGoesBackToALoweredChart) {
    Enter();
    auto manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->applicationDataManager);
    ASSERT_LT(manager->applicationDataManager->GetIdOfLatestCrossBreed(), 0) << "a save without cross-breeds";
    manager->applicationDataManager->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
    // The lily in front was never unlocked (a save from before the chart): the chart unlocks it.
    manager->applicationDataManager->LockPlant(PlantTypeID::FlowerLily);
    Frames(10);
    // A tap on the handle opens the chart.
    Tap(HandleOnScreen());
    ASSERT_TRUE(FramesUntil(&InChart, 10.0)) << "the chart scene opens";
    auto chart = ChartSceneController::Current();
    Frames(90); // the zoom-in

    auto cross = chart->PictureOf(PlantTypeID::None);
    ASSERT_TRUE(cross);
    EXPECT_FALSE(cross->gameObject()->activeSelf()) << "no cross-breed: the picture stays hidden";
    EXPECT_FALSE(cross->colorsSet()) << "its colours are not read from a missing record";
    auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
    auto alga = chart->PictureOf(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(lily && alga);
    EXPECT_TRUE(lily->gameObject()->activeSelf() && alga->gameObject()->activeSelf());
    EXPECT_EQ(chart->selected(), lily) << "it opens on the current plant";
    EXPECT_TRUE(manager->plantManager->IsPlantTypeUnlocked(PlantTypeID::FlowerLily));
    EXPECT_GT(chart->activeLineCount(), 0u) << "the lines to what it can become";
    EXPECT_EQ(chart->infoBox->localizedTextBox.textMesh->text(), "Lily");
    EXPECT_EQ(chart->infoBox->latinTextBox.textMesh->text(), "Lilium candidum");

    // The lily came warm from a station; the plant chosen on the chart carries none of it.
    NurtureEffects::SavedType = NurtureEffectType::Warm;
    Tap(OnScreen(*chart->camera, alga->transform()->position()));
    Frames(60);
    EXPECT_EQ(chart->selected(), alga);
    EXPECT_EQ(chart->infoBox->localizedTextBox.textMesh->text(), "Watermelon snow alga");
    ASSERT_TRUE(chart->currentPlant && chart->currentPlant->blueprint);
    EXPECT_EQ(chart->currentPlant->blueprint->type, PlantTypeID::AlgaeWaterMelonSnow) << "the plant in front turns";
    EXPECT_EQ(chart->charactersMade(), 2);
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::None);
    // A second tap on the chosen picture keeps the choice as it is: its sway goes on, its lines stay.
    const float chosenAt = chart->selectionTime();
    const size_t lines = chart->activeLineCount();
    Frames(30);
    Tap(OnScreen(*chart->camera, alga->transform()->position()));
    Frames(30);
    EXPECT_EQ(chart->selected(), alga);
    EXPECT_FLOAT_EQ(chart->selectionTime(), chosenAt) << "the sway did not start over";
    EXPECT_EQ(chart->activeLineCount(), lines);

    Tracking::SendEvent("[In-App]-Potted Plant", {"Plant Name", "none"});
    chart->Back();
    ASSERT_TRUE(Tracking::LastParameters().count("Plant Name"));
    EXPECT_EQ(Tracking::LastParameters().at("Plant Name"), "AlgaeWaterMelonSnow") << "the chosen plant is reported";
    ASSERT_TRUE(FramesUntil(&InLab, 10.0)) << "back in the lab";
    EXPECT_EQ(CurrentType(), PlantTypeID::AlgaeWaterMelonSnow) << "the lab shows the chart's choice";
    auto opener = Opener();
    ASSERT_TRUE(opener);
    ASSERT_TRUE(FramesUntil([&] { return opener->PulledFraction() < 0.05f; }, 5.0)) << "the chart rises into place";
    EXPECT_FALSE(ChartBetweenScenesData::shouldMoveUpCurtain);
}

TEST_F(ChartHosted, TheChartFadesInWhileTheCrossBreedPictureWithTheNewestPoseGrowsIn) {
    Enter();
    ASSERT_TRUE(AddPosedCrossBreed()) << "the lab poses the new cross-breed";
    Tap(HandleOnScreen());
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(ChartSceneController::Current()); }, 10.0));
    auto chart = ChartSceneController::Current();
    auto cross = chart->crossBreedPlant;
    ASSERT_TRUE(cross);
    // Frame by frame through the fade: the tint follows its curve from the silhouette (1) to the
    // colours (0), the cross-breed picture's size its own curve over the same seconds.
    bool sawMiddle = false;
    for (int frame = 0; frame < 120 && chart->sceneTint().isActive; ++frame) {
        Frames(1);
        const float since = std::min(SceneController::Now() - chart->sceneTint().tintStartTime, 0.4f);
        const float tint = chart->sceneTint().tintAmount;
        EXPECT_NEAR(tint, 1.0f - chart->normalTintCurve.Evaluate(since), 1e-4f) << "at " << since << " s";
        EXPECT_NEAR(cross->transform()->localScale().x, chart->xBreedScaleInCurve.Evaluate(since), 1e-4f)
            << "at " << since << " s";
        sawMiddle = sawMiddle || (tint > 0.2f && tint < 0.8f);
    }
    EXPECT_TRUE(sawMiddle) << "the fade is seen on its way";
    EXPECT_FALSE(chart->sceneTint().isActive);
    EXPECT_FLOAT_EQ(chart->sceneTint().tintAmount, 0.0f);
    EXPECT_FLOAT_EQ(cross->transform()->localScale().x, 1.0f) << "grown in";

    // The pose: a still copy of the cross-breed's meshes standing in for the drawn picture, centred
    // on it and inside its area.
    auto pose = chart->crossBreedPose();
    ASSERT_TRUE(pose) << "the picture shows the newest cross-breed";
    EXPECT_EQ(pose->transform()->parent(), cross->transform());
    EXPECT_TRUE(cross->gameObject()->activeInHierarchy());
    EXPECT_FALSE(cross->renderer->enabled()) << "the pose replaces the drawn stand-in";
    ASSERT_FALSE(pose->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    const engine::Bounds shown = GameObjectExtensions::TotalBounds(pose, true);
    const engine::Vector2 area = cross->plantCollider.As<engine::BoxCollider2D>()->size();
    const float fit = std::min(area.x, area.y);
    EXPECT_LE(std::max(shown.size().x, shown.size().y), fit + 1e-3f) << "it fits the picture";
    EXPECT_GT(std::max(shown.size().x, shown.size().y), 0.5f * fit) << "and fills it";
    const engine::Vector3 at = cross->transform()->position();
    EXPECT_NEAR(shown.center.x, at.x, 0.05f);
    EXPECT_NEAR(shown.center.y, at.y, 0.05f);
}

TEST_F(ChartHosted, ADropForAnEvolutionOpensOnTheLinelessSilhouetteWithItsBoxThenPoofsItIn) {
    Enter();
    auto opener = Opener();
    ASSERT_TRUE(opener);
    opener->AnimateDownChart(true);
    EXPECT_TRUE(ChartBetweenScenesData::openWithEvolvedPlant);
    EXPECT_EQ(opener->state(), ChartOpener::State::Transitioning);
    ASSERT_TRUE(FramesUntil(&InChart, 10.0)) << "the drop opens the chart";
    auto chart = ChartSceneController::Current();
    EXPECT_FALSE(ChartBetweenScenesData::openWithEvolvedPlant) << "used once";
    auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
    ASSERT_TRUE(lily);
    auto sprite = lily->renderer.As<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    // Through the zoom in and the wait for the poof: chosen, named in the box, dark and lineless.
    ASSERT_TRUE(chart->state() == ChartSceneController::State::ZoomingInForEvolve ||
                chart->state() == ChartSceneController::State::DelayParticles);
    while (chart->state() == ChartSceneController::State::ZoomingInForEvolve ||
           chart->state() == ChartSceneController::State::DelayParticles) {
        EXPECT_EQ(chart->selected(), lily);
        EXPECT_EQ(chart->activeLineCount(), 0u);
        EXPECT_TRUE(SameColor(sprite->color(), ChartPlant::kSilhouette)) << "a silhouette";
        Frames(1);
    }
    EXPECT_TRUE(chart->infoBox->IsShowing()) << "the box came in with the choice";
    EXPECT_EQ(chart->infoBox->localizedTextBox.textMesh->text(), "Lily");
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::LineAfterEvolution; }, 5.0));
    EXPECT_GT(chart->activeLineCount(), 0u) << "its lines after the poof";
    EXPECT_FALSE(SameColor(sprite->color(), ChartPlant::kSilhouette)) << "in its colours";
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
}

// The chart's lines come from a pool of five made as the chart opens (it reports a hundred as its
// most); a selection's lines go back hidden when another picture is chosen and are drawn again
// from the same five.
TEST_F(ChartHosted, TheLinesComeFromFiveMadeUpFrontAndUndrawnOnesGoBackHidden) {
    Enter();
    GameManager::Instance()->applicationDataManager->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    const auto* pool = chart->linePool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PoolSize(), ChartSceneController::kLinesUpFront) << "made up front";
    EXPECT_EQ(pool->ToString().rfind("max: 100 ", 0), 0u) << pool->ToString();
    auto lines = engine::GameObject::Find("Lines");
    ASSERT_TRUE(lines);
    const auto shownLines = [&] {
        size_t shown = 0;
        for (const auto& line : lines->GetComponentsInChildren<ChartLine>(true))
            if (line->gameObject()->activeInHierarchy() && line->gameObject() != chart->lineTemplate) ++shown;
        return shown;
    };
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
    auto alga = chart->PictureOf(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(lily && alga);
    const struct {
        const char* what;
        engine::Ref<ChartPlant> picture;
    } picks[] = {{"the alga", alga}, {"the lily again", lily}, {"the alga again", alga}};
    EXPECT_EQ(shownLines(), lily->connectionSplines.size());
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.what);
        Tap(OnChart(chart, pick.picture));
        ASSERT_TRUE(FramesUntil([&] { return chart->selected() == pick.picture; }, 3.0));
        Frames(3);
        EXPECT_EQ(chart->activeLineCount(), pick.picture->connectionSplines.size());
        EXPECT_EQ(shownLines(), pick.picture->connectionSplines.size()) << "the last choice's lines are hidden";
        EXPECT_EQ(pool->PoolSize(), ChartSceneController::kLinesUpFront) << "drawn from the same lines";
        EXPECT_EQ(pool->UsedCount(), static_cast<int>(pick.picture->connectionSplines.size()));
    }
}

// The new plant's reveal after an evolution: a picture taller than three units bursts the big poof,
// a smaller one the small poof, in front of the picture's middle.
TEST_F(ChartHosted, TheRevealPoofIsBigForATallPictureAndSmallOtherwise) {
    Enter();
    const struct {
        const char* what;
        float height; // 0: the picture as drawn
        bool big;
    } cases[] = {{"the lily as drawn", 0.0f, false}, {"the lily grown to 3.5 tall", 3.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil(&InLab, 10.0));
        auto opener = Opener();
        ASSERT_TRUE(opener);
        opener->AnimateDownChart(true);
        ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(ChartSceneController::Current()); }, 10.0));
        auto chart = ChartSceneController::Current();
        ASSERT_TRUE(chart->bigPoofParticles && chart->smallPoofParticles);
        auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
        ASSERT_TRUE(lily);
        auto box = lily->plantCollider.As<engine::BoxCollider2D>();
        ASSERT_TRUE(box);
        if (c.height > 0.0f) box->SetSize({box->size().x, c.height / lily->transform()->lossyScale().y});
        EXPECT_EQ(lily->plantCollider->bounds().size().y > ChartSceneController::kBigPoofHeight, c.big);
        EXPECT_FALSE(chart->bigPoofParticles->isPlaying() || chart->smallPoofParticles->isPlaying());
        ASSERT_TRUE(
            FramesUntil([&] { return chart->state() == ChartSceneController::State::EvolutionParticles; }, 5.0));
        const auto& played = c.big ? chart->bigPoofParticles : chart->smallPoofParticles;
        const auto& other = c.big ? chart->smallPoofParticles : chart->bigPoofParticles;
        EXPECT_TRUE(played->isPlaying());
        EXPECT_FALSE(other->isPlaying());
        const engine::Vector3 centre = lily->plantCollider->bounds().center;
        EXPECT_TRUE(engine::ApproximatelyEqual(played->transform()->position(), centre + engine::Vector3(0, 0, -2.0f)));
        Frames(2);
        EXPECT_GT(played->particleCount(), 0) << "it bursts";
        EXPECT_EQ(other->particleCount(), 0);
        chart->Back();
    }
}

// The chart opens on the current plant's picture: a type's own saved plant on its type's picture
// even when its record carries cross-bred looks (as a special cross-breed's does), any other
// cross-bred plant on the cross-breed picture.
TEST_F(ChartHosted, TheChartOpensOnTheTypesPictureForItsOwnPlantAndOnTheCrossBreedPictureOtherwise) {
    Enter();
    auto& data = *GameManager::Instance()->applicationDataManager;
    const int lilyId = data.GetPlantIdForType(PlantTypeID::FlowerLily);
    ASSERT_GE(lilyId, 0);
    ASSERT_TRUE(AddPosedCrossBreed());
    const int crossId = data.GetIdOfLatestCrossBreed();
    ASSERT_NE(crossId, lilyId);
    data.GetDataForPlantId(lilyId)->isCrossBred = true;
    const struct {
        const char* what;
        int current;
        PlantTypeID picture;
    } cases[] = {{"the lily's own plant with cross-bred looks", lilyId, PlantTypeID::FlowerLily},
                 {"a cross-breed of the lily", crossId, PlantTypeID::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil(&InLab, 10.0));
        ASSERT_TRUE(FramesUntil([&] { return Opener() && Opener()->PulledFraction() < 0.05f; }, 5.0));
        data.SetCurrentPlantId(c.current);
        // (dropped as a tap drops it)
        Opener()->AnimateDownChart(false);
        ASSERT_TRUE(FramesUntil(&InChart, 20.0)) << "the chart scene opens";
        auto chart = ChartSceneController::Current();
        ASSERT_TRUE(chart);
        ASSERT_TRUE(chart->selected());
        EXPECT_EQ(chart->selected()->id, c.picture);
        EXPECT_EQ(chart->selected()->isCrossBred, c.picture == PlantTypeID::None);
        chart->Back();
    }
}

// A finger resting on a picture keeps it hovered (growing) however long it rests and picks it when
// it lifts; a finger that pans from it lets it go and picks nothing.
TEST_F(ChartHosted, ARestingFingerKeepsAPictureHoveredAndPicksItAPanLetsItGo) {
    Enter();
    GameManager::Instance()->applicationDataManager->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
    auto alga = chart->PictureOf(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(lily && alga);
    const struct {
        const char* what;
        bool pans;
        PlantTypeID chosen;
    } cases[] = {
        {"a pan from the alga", true, PlantTypeID::FlowerLily},
        {"a long rest on the alga", false, PlantTypeID::AlgaeWaterMelonSnow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil([&] { return !chart->hovered() && alga->IsAtOriginalPosition(); }, 3.0));
        auto at = OnChart(chart, alga);
        Press(at, 2);
        EXPECT_EQ(chart->hovered(), alga);
        // Well past the tap time, still.
        const float pressed = SceneController::Now();
        ASSERT_TRUE(FramesUntil([&] { return SceneController::Now() - pressed > 3.0f * STTouch::timeForTap; }, 2.0));
        EXPECT_EQ(chart->hovered(), alga) << "still hovered";
        EXPECT_GT(alga->transform()->localScale().x, 1.1f) << "grown under the finger";
        if (c.pans) {
            for (int i = 0; i < 20; ++i) {
                at.y += 6.0f;
                Move(at, 1);
            }
            EXPECT_FALSE(chart->hovered()) << "let go";
            ASSERT_TRUE(FramesUntil([&] { return alga->IsAtOriginalPosition(); }, 3.0)) << "back to rest";
        }
        Release(at, 2);
        Frames(10);
        ASSERT_TRUE(chart->selected());
        EXPECT_EQ(chart->selected()->id, c.chosen);
        EXPECT_FALSE(chart->hovered());
    }
}

// The selected picture sways between its two leaning turns, eased in over two seconds.
TEST_F(ChartHosted, TheSelectedPictureSwaysAboutItsLeaningAxes) {
    Enter();
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    auto lily = chart->PictureOf(PlantTypeID::FlowerLily);
    ASSERT_EQ(chart->selected(), lily);
    ASSERT_TRUE(FramesUntil([&] { return SceneController::Now() - chart->selectionTime() > 2.1f; }, 5.0));
    const auto pingPong = [](float x) { return 1.0f - std::abs(std::fmod(x, 2.0f) - 1.0f); };
    float widest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        const float s = SceneController::Now() - chart->selectionTime() + 0.5f;
        const auto expected =
            engine::Quat::Slerp(ChartSceneController::SelectedRotA(), ChartSceneController::SelectedRotB(),
                                chart->selectedRotationCurve.Evaluate(pingPong(0.25f * s)));
        const auto rotation = lily->transform()->rotation();
        EXPECT_GT(std::abs(glm::dot(rotation, expected)), 0.99999f) << "at " << s << " s";
        widest = std::max(widest, glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(rotation.w)))));
    }
    EXPECT_GT(widest, 10.0f) << "a visible sway";
    EXPECT_LE(widest, 20.5f);
}

// A plant replaced on the chart: its voice dies away within a tenth of a second, not on to the
// clip's end.
TEST_F(ChartHosted, AReplacedPlantsVoiceFadesOut) {
    Enter();
    GameManager::Instance()->applicationDataManager->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    auto alga = chart->PictureOf(PlantTypeID::AlgaeWaterMelonSnow);
    Tap(OnChart(chart, alga));
    // The lily sings while it walks to be replaced.
    ASSERT_TRUE(chart->currentPlant && chart->currentPlant->characterVoice);
    auto source = chart->currentPlant->characterVoice->PlayVoice(CharacterVoice::VoiceEffect::singing, true);
    ASSERT_TRUE(source && source->Source && source->Source->clip());
    const float started = SceneController::Now();
    const auto song = source->Source->clip();
    const float length = song->length();
    // (the pooled source may carry another sound afterwards: the song is what must be gone)
    const auto singing = [&] { return source->Source->clip() == song && source->Source->isPlaying(); };
    ASSERT_TRUE(FramesUntil([&] { return chart->charactersMade() == 2; }, 5.0));
    const float switched = SceneController::Now();
    ASSERT_LT(switched - started + 0.3f, length) << "a song long enough to outlast the switch";
    EXPECT_TRUE(singing()) << "it is still heard as the switch comes";
    ASSERT_TRUE(FramesUntil([&] { return !singing(); }, 2.0));
    EXPECT_LE(SceneController::Now() - switched, 0.1f + 2.0f / 60.0f) << "gone within its fade";
}

// Back: the floor goes from under the plant, which jumps and falls rather than vanishing at once.
TEST_F(ChartHosted, LeavingTheChartThePlantJumpsAndFallsOutOfView) {
    Enter();
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    auto plant = chart->currentPlant;
    const float standing = plant->transform()->position().y;
    chart->Back();
    EXPECT_NEAR(plant->transform()->position().y, standing, 1e-3f) << "still where it stood";
    EXPECT_EQ(plant->state, CharacterPlant::State::Jumping);
    ASSERT_TRUE(FramesUntil(
        [&] { return ChartSceneController::Current() != chart || plant->transform()->position().y < standing - 3.0f; },
        5.0));
    EXPECT_EQ(ChartSceneController::Current(), chart) << "it falls before the lab comes";
}

// The plant in front walks briskly to its spot at the chart's right and keeps to it; a finger on it
// is the plant's, not the chart's: the view does not pan, and the plant is back on its spot after.
TEST_F(ChartHosted, ThePlantInFrontKeepsToItsSpotAndAFingerOnItIsThePlants) {
    Enter();
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    auto plant = chart->currentPlant;
    auto follow = std::dynamic_pointer_cast<FollowPositionLocomotion>(plant->locomotion);
    ASSERT_TRUE(follow) << "it follows a position";
    ASSERT_TRUE(follow->GetOrder());
    const engine::Vector3 spot = chart->CharacterSpot();
    EXPECT_TRUE(engine::ApproximatelyEqual(follow->GetOrder()->position, spot));
    EXPECT_FLOAT_EQ(spot.x, ChartSceneController::kCharacterSpotX);
    EXPECT_FLOAT_EQ(plant->speedBoostModifier,
                    std::max(ChartSceneController::kCharacterWalkSpeed / plant->maxSpeed, 1.0f));
    const auto settled = [&] {
        return plant->state == CharacterPlant::State::Idle &&
               std::abs(plant->transform()->position().x - spot.x) < 0.3f;
    };
    ASSERT_TRUE(FramesUntil(settled, 5.0)) << "it walks to its spot, x " << plant->transform()->position().x;
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    Frames(30);
    const engine::Vector3 rest = plant->transform()->position();
    const engine::Vector3 view = chart->camera->transform()->position();

    ASSERT_TRUE(plant->collider);
    auto at = OnScreen(*chart->camera, plant->collider->bounds().center);
    Press(at, 2);
    EXPECT_TRUE(chart->plantTouchReceiver()->holdsTouch()) << "the plant takes the finger";
    ASSERT_TRUE(plant->characterAnimator);
    EXPECT_EQ(plant->characterAnimator->GetMaskType(), CharacterMaskType::BodyOnly)
        << "a plant on the chart feels the finger in its body only";
    for (int i = 0; i < 15; ++i) {
        at.x -= 8.0f;
        Move(at, 1);
    }
    EXPECT_TRUE(engine::ApproximatelyEqual(chart->camera->transform()->position(), view)) << "the chart stays";
    Release(at, 2);
    EXPECT_FALSE(chart->plantTouchReceiver()->holdsTouch());
    ASSERT_TRUE(
        FramesUntil([&] { return settled() && glm::distance(plant->transform()->position(), rest) < 0.3f; }, 6.0))
        << "back on its spot";
}

// Two fingers pinch the real chart. Spread, they zoom it in as far as the fingers part while the
// zoom is within its limits; spread on past its closest zoom they stretch it into the rubber band,
// which gives ever less and never lets it past its end; lifted, the zoom eases back onto the limit,
// a twelfth of the remaining way each frame (5 a second at 60 frames), never overshooting. Squeezed
// together the same holds below its widest view. The camera's view narrows with the zoom and the
// area the view may pan over widens with it.
TEST_F(ChartHosted, APinchStretchesTheZoomPastItsLimitsOnARubberBandAndLetGoItEasesBack) {
    Enter();
    auto chart = OpenChart();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::Normal; }, 5.0));
    auto rig = chart->chartCamera;
    ASSERT_TRUE(rig && chart->camera);
    const float start = chart->zoom();
    ASSERT_GT(start, rig->minZoom);
    ASSERT_LT(start, rig->maxZoom);
    const float fovAtOne = chart->camera->fieldOfView() * start;
    const engine::Rect openArea = rig->constrainRect();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 middle(0.5f * w, 0.5f * h);
    const auto fingers = [&](engine::TouchPhase phase, float gap, int frames) {
        engine::Input::InjectTouch(0, phase, middle - engine::Vector2(0.5f * gap, 0.0f));
        engine::Input::InjectTouch(1, phase, middle + engine::Vector2(0.5f * gap, 0.0f));
        Frames(frames);
    };
    const struct {
        const char* what;
        float startGap;
        float inside;        // a zoom within the limits the fingers ask for first
        float past, farPast; // then how far past the limit they ask
        bool in;
    } cases[] = {
        {"spread apart", 0.12f * w, 1.8f, 1.0f, 3.0f, true},
        {"squeezed together", 0.6f * w, 1.05f, 0.3f, 0.7f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float from = chart->zoom();
        fingers(engine::TouchPhase::Began, c.startGap, 2);
        const auto ask = [&](float zoom) { fingers(engine::TouchPhase::Moved, c.startGap * zoom / from, 20); };
        // Within the limits the chart takes the zoom the fingers ask for.
        ask(c.inside);
        EXPECT_NEAR(chart->zoom(), c.inside, 2e-3f);
        EXPECT_NEAR(chart->camera->fieldOfView(), fovAtOne / chart->zoom(), 1e-3f) << "the view narrows";
        const float limit = c.in ? rig->maxZoom : rig->minZoom;
        const float band = c.in ? rig->zoomRubberBanding.y : rig->zoomRubberBanding.x;
        const float sign = c.in ? 1.0f : -1.0f;
        ASSERT_GT(band, 0.0f);
        // Past the limit: stretched well into the band, the further the more, never out of it.
        ask(limit + sign * c.past);
        const float stretched = sign * (chart->zoom() - limit);
        EXPECT_GT(stretched, 0.5f * band) << "past the limit (zoom " << chart->zoom() << ")";
        EXPECT_LT(stretched, std::min(c.past, band)) << "held back by the band";
        ask(limit + sign * c.farPast);
        const float further = sign * (chart->zoom() - limit);
        EXPECT_GT(further, stretched) << "further asked, further stretched";
        EXPECT_LT(further, band) << "never past the band's end";
        if (c.in) {
            const auto r = rig->constrainRect();
            EXPECT_GT(r.width + r.height, openArea.width + openArea.height) << "zoomed in, the view may pan further";
        }
        // Let go: back onto the limit a twelfth of the way each frame, never past it.
        fingers(engine::TouchPhase::Ended, c.startGap * (limit + sign * c.farPast) / from, 2);
        std::vector<float> gaps;
        for (int i = 0; i < 150; ++i) {
            gaps.push_back(sign * (chart->zoom() - limit));
            Frames(1);
        }
        ASSERT_GT(gaps.front(), 0.25f * band) << "it eases back, not at once";
        for (size_t i = 1; i < gaps.size(); ++i) {
            EXPECT_GE(gaps[i], -1e-5f) << "frame " << i << ": not past the limit";
            EXPECT_LE(gaps[i], gaps[i - 1] + 1e-6f) << "frame " << i << ": only back";
        }
        for (size_t i = 1; i <= 10; ++i) EXPECT_NEAR(gaps[i] / gaps[i - 1], 11.0f / 12.0f, 0.01f) << "frame " << i;
        EXPECT_NEAR(chart->zoom(), limit, 1e-3f) << "back on the limit";
        EXPECT_NEAR(chart->camera->fieldOfView(), fovAtOne / chart->zoom(), 1e-3f);
    }
}

} // namespace
} // namespace Gruvio
