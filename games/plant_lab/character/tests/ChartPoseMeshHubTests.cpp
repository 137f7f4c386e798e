// The chart's ready-made poses made from real plant templates through the game's bundle: one per
// type with a template named "<type>_pose", made inactive under the scene, drawn with copies of
// their materials at render queue 1994 in their plant's colour set; an alga's eyes pushed 2.5
// times as far, a lily's not; no pose for a type without a template or a value outside the types.
#include "games/plant_lab/character/ChartPoseMeshHub.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/game/tests/GameManagerFixture.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/MaterialHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

class ChartPoses : public GameManagerFixture {
protected:
    // A pose template: the type's plant as its template makes it, renamed, with an eye beside.
    engine::Ref<engine::GameObject> PoseTemplate(PlantTypeID type, const engine::Ref<engine::Material>& eye) {
        auto& plants = *manager->plantManager;
        auto made = plants.MakePlant(plants.GetPlantIdForType(type));
        EXPECT_TRUE(made.root);
        made.root->SetName(std::string(ToString(type)) + "_pose");
        auto eyeObject = engine::GameObject::Create("Eye");
        eyeObject->transform()->SetParent(made.root->transform(), false);
        eyeObject->AddComponent<engine::MeshFilter>();
        eyeObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({eye});
        made.root->SetActive(false);
        return made.root;
    }
};

TEST_F(ChartPoses, EachTypeWithATemplateGetsItsStillPoseInItsColours) {
    ASSERT_TRUE(manager && manager->plantManager);
    auto materials = engine::GameObject::Create("Materials")->AddComponent<MaterialHub>();
    ASSERT_GT(materials->LoadMaterials(), 0);
    ASSERT_TRUE(materials->eyeMaterial);
    materials->eyeMaterial->SetFloat("_PushZ", 0.4f);

    auto hubObject = engine::GameObject::Create("ChartPoseMeshHub");
    hubObject->SetActive(false);
    auto hub = hubObject->AddComponent<ChartPoseMeshHub>();
    auto lilyTemplate = PoseTemplate(PlantTypeID::FlowerLily, materials->eyeMaterial);
    auto algaTemplate = PoseTemplate(PlantTypeID::AlgaeWaterMelonSnow, materials->eyeMaterial);
    hub->posesPrefabs = {nullptr, lilyTemplate, algaTemplate};
    hubObject->SetActive(true);

    EXPECT_EQ(hub->GetPosePrefab(PlantTypeID::FlowerLily), lilyTemplate);
    EXPECT_FALSE(hub->GetPosePrefab(PlantTypeID::TreeOak));
    EXPECT_FALSE(hub->GetPoseFromId(PlantTypeID::TreeOak)) << "no template, no pose";
    EXPECT_FALSE(hub->GetPoseFromId(static_cast<PlantTypeID>(-1)));
    EXPECT_FALSE(hub->GetPoseFromId(static_cast<PlantTypeID>(59)));

    const struct {
        PlantTypeID type;
        float eyePush;
    } cases[] = {{PlantTypeID::FlowerLily, 0.4f}, {PlantTypeID::AlgaeWaterMelonSnow, 1.0f}};
    for (const auto& c : cases) {
        auto pose = hub->GetPoseFromId(c.type);
        ASSERT_TRUE(pose) << ToString(c.type);
        EXPECT_FALSE(pose->activeSelf()) << "kept until a box places it";
        EXPECT_NE(pose, hub->GetPosePrefab(c.type)) << "a copy of its template";
        ASSERT_TRUE(hub->CacheOf(c.type));
        auto blueprint = manager->plantManager->GetBlueprintFromPlantType(c.type);
        const ColorSet* set = PlantManager::ColorSetAt(blueprint->GetColorSetIndex());
        ASSERT_TRUE(set);
        int drawn = 0;
        for (const auto& renderer : pose->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& material : renderer->sharedMaterials()) {
                ASSERT_TRUE(material);
                ++drawn;
                EXPECT_EQ(material->renderQueue(), 1994) << renderer->gameObject()->name();
                EXPECT_TRUE(hub->CacheOf(c.type)->GetShared(material)) << "the pose's own copy";
                if (renderer->gameObject()->name() == "Eye") {
                    EXPECT_NEAR(material->GetFloat("_PushZ"), c.eyePush, 1e-5f) << ToString(c.type);
                } else if (material->HasProperty("_Color1")) {
                    EXPECT_EQ(material->GetColor("_Color1"), MaterialCache::ToShaderColor((*set)[0]))
                        << ToString(c.type);
                }
            }
        EXPECT_GE(drawn, 2) << ToString(c.type);
    }
    EXPECT_NEAR(materials->eyeMaterial->GetFloat("_PushZ"), 0.4f, 1e-6f) << "the hub's own material untouched";
}

} // namespace
} // namespace Gruvio
