// The newest cross-breed's still pose, made in the real lab entered from its tile: the eye clips
// chosen for neighbouring eyes; a new cross-breed captured once however often the lab asks, kept as
// a still copy of drawn meshes (inactive, on layer 0, surviving scene loads) that the chart copies
// afresh each time; the lab's own plant untouched; and a capture that fails (no pose for the type)
// taking its host and plant with it, the chart then getting no cross-breed.
#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

engine::Ref<engine::AnimationClip> NamedClip(const char* name) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    return clip;
}

TEST(PoseEyes, NeighbouringEyesTakeDifferentOpenClips) {
    const auto a = NamedClip("lily_eye01_happy"), b = NamedClip("lily_eye01_happy_wide"),
               c = NamedClip("lily_eye01_happy_squint"), d = NamedClip("lily_eye01_sleepy_squint");
    const struct {
        const char* what;
        std::vector<engine::Ref<engine::AnimationClip>> clips;
        int eyes;
        std::vector<int> picked;
    } cases[] = {
        {"open A, open B, squint C", {a, b, c}, 3, {1, 0, 1}},
        {"every clip squints", {c, d}, 3, {0, 0, 0}},
        {"one open clip", {a}, 2, {0, 0}},
        {"squint first", {c, a, b}, 4, {1, 2, 1, 2}},
        {"no clips", {}, 2, {-1, -1}},
        {"no eyes", {a, b}, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PoseManager::EyeClipsForEyes(c.clips, c.eyes), c.picked) << c.what;
}

class PoseCapture : public PlantHostedFixture {
protected:
    // A new newest cross-breed of the type.
    static int AddCrossBreed(PlantTypeID type) {
        auto& data = *GameManager::Instance()->applicationDataManager;
        auto record = std::make_shared<PlantSaveData>();
        record->id = data.PopNextPlantId();
        record->baseType = type;
        record->isCrossBred = true;
        record->isUnlocked = true;
        record->crossBreedData.breedAttributes.headSize = 0.8f;
        record->crossBreedData.personality = PersonalityType::Happy;
        data.AddCrossBreedSaveData(record);
        return record->id;
    }
    // Live objects carrying a component of the type (inactive ones too).
    template <class T>
    static int CountLive() {
        return static_cast<int>(engine::Object::FindObjectsOfType<T>(true).size());
    }
};

TEST_F(PoseCapture, TheNewestCrossBreedIsPosedOnceKeptStillAndCopiedForTheChart) {
    Enter();
    auto lab = LabController::Current();
    const auto plantBefore = lab->currentPlant;
    const engine::Vector3 plantAt = plantBefore->transform()->position();
    EXPECT_FALSE(PoseManager::GetPoseForCrossBreed()) << "no cross-breed yet";
    EXPECT_FALSE(PoseManager::RuntimeSnapshotAgent());

    const int id = AddCrossBreed(PlantTypeID::FlowerLily);
    // The lab asks every frame; asked twice more in this frame, still one capture.
    PoseManager::CachePoseForCrossBreed();
    PoseManager::CachePoseForCrossBreed();
    EXPECT_TRUE(PoseManager::RuntimeSnapshotAgent()) << "started at once";
    EXPECT_EQ(PoseManager::RetainedCrossBreedId(), id);
    EXPECT_EQ(CountLive<PoseManager>(), 1);
    ASSERT_TRUE(FramesUntil(
        [] { return PoseManager::RetainedCrossBreedPose() && !PoseManager::RuntimeSnapshotAgent(); }, 10.0));
    Frames(2);
    EXPECT_EQ(CountLive<PoseManager>(), 0) << "the host went";

    const auto kept = PoseManager::RetainedCrossBreedPose();
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_FALSE(kept->transform()->parent()) << "detached, surviving scene loads";
    EXPECT_EQ(kept->name().find("(Clone)"), std::string::npos);
    EXPECT_NE(kept->name().find("_pose"), std::string::npos) << kept->name();
    EXPECT_EQ(kept->layer(), 0);
    auto meshes = kept->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(meshes.empty()) << "a still copy of the drawn meshes";
    for (const auto& m : meshes) {
        EXPECT_EQ(m->gameObject()->layer(), 0);
        auto filter = m->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh());
        EXPECT_GT(filter->sharedMesh()->vertexCount(), 0) << m->gameObject()->name();
    }
    EXPECT_FALSE(kept->GetComponentInChildren<CharacterPlant>(true)) << "still: no plant at play in it";
    EXPECT_EQ(lab->currentPlant, plantBefore) << "the lab's plant is its own";
    EXPECT_TRUE(engine::ApproximatelyEqual(plantBefore->transform()->position(), plantAt));

    // The chart's copies: each new, active, the kept one left as it is.
    auto first = PoseManager::GetPoseForCrossBreed();
    auto second = PoseManager::GetPoseForCrossBreed();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(first->GetComponentsInChildren<engine::MeshRenderer>(true).size(), meshes.size());
    Frames(3);
    EXPECT_EQ(PoseManager::RetainedCrossBreedPose(), kept) << "the same cross-breed is not captured again";

    // A newer cross-breed whose type has no pose: the capture fails, its host and plant go, and
    // the chart gets nothing (the failed one is not tried again).
    auto hub = ScopedAssets::Load<ChartPoseHub>("ChartPoseHub.asset");
    ASSERT_TRUE(hub);
    const auto poses = hub->GetBlueprints();
    hub->GetBlueprints().clear();
    ASSERT_TRUE(ScopedAssets::Load<ChartPoseHub>("ChartPoseHub.asset")->GetBlueprints().empty())
        << "the hub is the game's one";
    const int failing = AddCrossBreed(PlantTypeID::AlgaeWaterMelonSnow);
    const int plantsBefore = CountLive<CharacterPlant>();
    ASSERT_TRUE(FramesUntil([] { return PoseManager::RuntimeSnapshotAgent() != nullptr; }, 2.0));
    ASSERT_TRUE(FramesUntil([] { return !PoseManager::RuntimeSnapshotAgent(); }, 10.0));
    Frames(2);
    EXPECT_EQ(CountLive<PoseManager>(), 0) << "a failed capture takes its host";
    EXPECT_EQ(CountLive<CharacterPlant>(), plantsBefore) << "and its plant";
    EXPECT_GE(CountLogs(engine::LogType::Error, "[PoseManager] The cross-breed's pose failed: no pose for"), 1);
    EXPECT_EQ(PoseManager::RetainedCrossBreedId(), failing);
    EXPECT_FALSE(PoseManager::GetPoseForCrossBreed()) << "the chart shows no cross-breed";
    Frames(3);
    EXPECT_FALSE(PoseManager::RuntimeSnapshotAgent()) << "not tried again";
    hub->GetBlueprints() = poses;

    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_FALSE(PoseManager::RetainedCrossBreedPose()) << "leaving the game lets it go";
    EXPECT_EQ(PoseManager::RetainedCrossBreedId(), -1);
}

} // namespace
} // namespace Gruvio
