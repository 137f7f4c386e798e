// The plants' looks in the lab a child enters from the home menu's tile: the lily wears its own
// blob and branch, two eyes and a mouth, each from the accessory hub, on its head and face, in its
// own material copies with its colour set; the scene's particle hub is up with the footstep dust
// "FloorFx"; the material hub holds its nineteen materials; the alga shown in the lily's place
// wears the alga's.
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace Gruvio {
namespace {

class PlantLabLooksHosted : public PlantHostedFixture {
protected:
    // A second visit: the first visit's tour is not played.
    PlantLabLooksHosted() { TutorialManager::skipForTesting = true; }
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static engine::Ref<CharacterPlant> Plant() {
        auto lab = LabController::Current();
        return lab ? lab->currentPlant : nullptr;
    }
    static bool InLab() { return Plant() && Plant()->isSetupExecuted && engine::GameObject::Find("BackButton"); }

    // What the plant wears, by id, in the order the points took them.
    static std::multiset<AccessoryID> Worn(const CharacterPlant& plant) {
        std::multiset<AccessoryID> worn;
        for (const auto& point : plant.attachmentPoints->GetActiveAttachmentPoints())
            if (point && point->accessory() && point->accessory()->blueprint)
                worn.insert(point->accessory()->blueprint->id);
        return worn;
    }
};

TEST_F(PlantLabLooksHosted, TheLilyAndThenTheAlgaWearTheirOwnAccessoriesInTheirOwnMaterials) {
    EnterPastTitle();
    ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab and its plant are up";
    Frames(5);
    auto plant = Plant();
    ASSERT_TRUE(plant->attachmentPoints);
    ASSERT_EQ(plant->blueprint->type, PlantTypeID::FlowerLily);
    EXPECT_EQ(plant->attachmentPoints->AttachmentPointsCount(), 5) << "branch, blob, two eyes, mouth";
    const std::multiset<AccessoryID> lily = {AccessoryID::FlowerLilyBlob, AccessoryID::FlowerLilyBranch,
                                             AccessoryID::Eye01, AccessoryID::Eye01, AccessoryID::Mouth01};
    EXPECT_EQ(Worn(*plant), lily);
    // Each hangs on the plant (it follows the head) and is drawn in the plant's own copies.
    const auto cache = plant->GetMaterialCache();
    ASSERT_TRUE(cache);
    for (const auto& point : plant->attachmentPoints->GetActiveAttachmentPoints()) {
        SCOPED_TRACE(point->gameObject()->name());
        ASSERT_TRUE(point->accessory());
        EXPECT_TRUE(point->accessory()->transform()->IsChildOf(plant->transform().get()));
        ASSERT_FALSE(point->accessory()->colorSwapRenderers.empty());
        for (const auto& renderer : point->accessory()->colorSwapRenderers) {
            EXPECT_TRUE(renderer->transform()->IsChildOf(point->accessory()->transform().get())) << "its own";
            for (const auto& material : renderer->sharedMaterials())
                EXPECT_TRUE(cache->GetShared(material)) << "a copy of the plant's own";
        }
        if (auto animated = point->accessory().As<AnimatedAccessory>()) {
            ASSERT_TRUE(animated->animator);
            EXPECT_TRUE(animated->animator->transform()->IsChildOf(animated->transform().get())) << "its own";
        }
    }
    ASSERT_EQ(plant->attachmentPoints->GetAccessories<EyeAccessory>().size(), 2u);
    EXPECT_TRUE(plant->attachmentPoints->GetMouthTransform());
    // The eyes and mouth face the camera: in front of the body, towards it.
    auto camera = LabController::Current()->camera;
    ASSERT_TRUE(camera);
    for (const auto& eye : plant->attachmentPoints->GetAccessories<EyeAccessory>()) {
        const auto toCamera = camera->transform()->position() - eye->transform()->position();
        EXPECT_LT(glm::length(toCamera), glm::length(camera->transform()->position() - plant->GetCenterPosition()));
    }

    // The scene's hubs.
    auto hub = ParticleSystemHub::Instance();
    ASSERT_TRUE(hub) << "the scene controller made it";
    ASSERT_TRUE(hub->floorParticleSystem->HasBeenInstantiated());
    EXPECT_EQ(hub->floorParticleSystem->transform()->gameObject()->name(), "FloorFx");
    auto materials = MaterialHub::Instance();
    ASSERT_TRUE(materials);
    for (int i = 0; i < MaterialHub::kMaterialCount; ++i) EXPECT_TRUE(*materials->Slot(i)) << i;

    // The alga shown in its place wears the alga's own.
    ShowPlant(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(FramesUntil(
        [] {
            return Plant() && Plant()->blueprint->type == PlantTypeID::AlgaeWaterMelonSnow && Plant()->isSetupExecuted;
        },
        20.0));
    Frames(3);
    const std::multiset<AccessoryID> alga = {AccessoryID::AlgaeWaterMelonSnowBlob,
                                             AccessoryID::AlgaeWaterMelonSnowBranch, AccessoryID::AlgaeEye01,
                                             AccessoryID::AlgaeEye01, AccessoryID::Mouth02};
    EXPECT_EQ(Worn(*Plant()), alga);
}

// The lily's worn eyes turn their own pupils toward what the plant looks at, and no other part of
// the plant moves those pupils as well: two look-ats on one bone fight over it every frame.
TEST_F(PlantLabLooksHosted, EachWornEyeTurnsItsOwnPupilAndNothingElseMovesIt) {
    EnterPastTitle();
    ASSERT_TRUE(FramesUntil(&InLab, 60.0));
    Frames(30);
    auto plant = Plant();
    ASSERT_TRUE(plant->eye);
    const auto eyes = plant->attachmentPoints->GetAccessories<EyeAccessory>();
    ASSERT_EQ(eyes.size(), 2u);
    std::set<const engine::Transform*> worn;
    for (const auto& eye : eyes) {
        ASSERT_FALSE(eye->lookAtTransforms.empty());
        for (const auto& look : eye->lookAtTransforms) {
            ASSERT_TRUE(look.transform);
            EXPECT_EQ(look.transform->gameObject()->name(), "eye_pupil_jnt_anim") << "the eye turns its pupil";
            worn.insert(look.transform.get());
        }
    }
    EXPECT_EQ(worn.size(), 2u);
    for (const auto& solver : plant->eye->lookAtTransforms)
        EXPECT_EQ(worn.count(solver->transform.get()), 0u)
            << solver->transform->gameObject()->name() << " has a second owner";

    // Looking aside turns the pupils toward the point.
    std::vector<engine::Quaternion> before;
    for (const auto& eye : eyes) before.push_back(eye->lookAtTransforms.front().transform->localRotation());
    const engine::Vector3 aside = plant->transform()->position() + engine::Vector3(3.0f, 1.0f, -2.0f);
    for (int i = 0; i < 60; ++i) {
        plant->lookAt->LookAtPosition(aside, 1.0f, -1.0f);
        Frames(1);
    }
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        const engine::Quaternion now = eyes[i]->lookAtTransforms.front().transform->localRotation();
        EXPECT_LT(std::fabs(glm::dot(now, before[i])), 0.9999f) << "eye " << i << " turned";
    }
}

} // namespace
} // namespace Gruvio
