// The plant character's own rules, on real objects: the capsule fitted round the drawn parts by
// its table (empty renderers skipped, width and depth capped, the plant's scale taken out), a
// cross-breed's weight by its new height (a starting height of 0 keeps it; a second set-up
// neither shapes nor scales again), a seedling's voice (1.75 times its parent's pitch, at volume
// 0.15), a plant that does not update (its own material instances, it never moves), the plain
// queries (normalised weight and speed, the camera shake's amount, the distance lerp), and a plant
// template dressed as a character: the capsule, the kinematic body, the five parts in order with
// two legs, each copy holding its own parts. (The lab's real plants, with their models' leaf tips
// and clips, are looked at in the lab: scenes/tests/CharacterHostedTests.cpp.)
#include "games/plant_lab/character/CharacterPlant.h"

#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MaterialCache.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/ShaderIDHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Gruvio {
namespace {

using engine::Ref;
using engine::Vector3;

// A drawn box of the given world size and centre under parent.
Ref<engine::GameObject> AddBox(const Ref<engine::GameObject>& parent, Vector3 centre, Vector3 size) {
    auto go = engine::GameObject::Create("Box");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetPosition(centre);
    auto mesh = engine::MakeRef<engine::Mesh>();
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    mesh->SetVertices(v);
    mesh->SetTriangles(
        {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

class CharacterPlantTest : public engine::testing::EngineFixture {
protected:
    static Ref<CharacterPlant> MakePlant(const char* name = "Plant") {
        auto root = engine::GameObject::Create(name);
        auto plant = root->AddComponent<CharacterPlant>();
        plant->collider = root->AddComponent<engine::CapsuleCollider>();
        plant->blueprint = engine::MakeRef<PlantBlueprint>();
        plant->blueprint->type = PlantTypeID::FlowerLily;
        plant->blueprint->weight = 2;
        return plant;
    }
};

TEST_F(CharacterPlantTest, TheCapsuleIsFittedRoundTheDrawnPartsByItsTable) {
    const struct {
        const char* what;
        float scale;
        Vector3 centre, size;
        int direction;
        float length, radius;
        Vector3 capsuleCentre;
    } cases[] = {
        // Nothing drawn: a zero union, the upright row with length and radius 0.
        {"nothing drawn", 1, {0, 0, 0}, {0, 0, 0}, 1, 0, 0, {0, 0, 0}},
        {"upright", 1, {0.2f, 1, 0.1f}, {1, 2, 0.5f}, 1, 2, 0.5f, {0.2f, 1, 0.1f}},
        {"wide", 1, {0, 0.5f, 0}, {3, 1, 2}, 0, 3, 1, {0, 1, 0}},
        {"deep", 1, {0, 0.5f, 0}, {1.5f, 1, 2}, 2, 2, 0.75f, {0, 0.75f, 0}},
        // Taller than wide but deeper than tall: the capsule keeps its shape, centred on the floor.
        {"deeper than tall", 1, {0.3f, 0.75f, -0.2f}, {1, 1.5f, 2}, 1, 2, 0.5f, {0.3f, 0, -0.2f}},
        // Width and depth are capped at 4 (no collision manager); height is not.
        {"wider than the cap", 1, {0, 0.5f, 0}, {6, 1, 1}, 0, 4, 0.5f, {0, 0.5f, 0}},
        // Measured in the plant's own units: a box (1, 2, 0.5) under a plant scaled 2 draws
        // (2, 4, 1) in the world and is fitted as (1, 2, 0.5).
        {"a plant at twice its size", 2, {0, 2, 0}, {1, 2, 0.5f}, 1, 2, 0.5f, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        auto plant = MakePlant();
        auto root = plant->gameObject();
        root->transform()->SetLocalScale(Vector3(c.scale));
        if (c.size != Vector3(0.0f)) AddBox(root, c.centre, c.size);
        // A renderer that draws nothing is left out of the union, wherever it stands.
        auto empty = engine::GameObject::Create("Empty");
        empty->transform()->SetParent(root->transform(), false);
        empty->transform()->SetPosition({30, 30, 30});
        empty->AddComponent<engine::MeshRenderer>();
        plant->SetupCollider();
        const auto& capsule = *plant->collider;
        EXPECT_EQ(capsule.direction(), c.direction) << c.what;
        EXPECT_NEAR(capsule.height(), c.length, 1e-4f) << c.what;
        EXPECT_NEAR(capsule.radius(), c.radius, 1e-4f) << c.what;
        const Vector3 centre = capsule.center();
        EXPECT_NEAR(centre.x, c.capsuleCentre.x, 1e-4f) << c.what;
        EXPECT_NEAR(centre.y, c.capsuleCentre.y, 1e-4f) << c.what;
        EXPECT_NEAR(centre.z, c.capsuleCentre.z, 1e-4f) << c.what;
        engine::Object::Destroy(root);
    }
}

TEST_F(CharacterPlantTest, ACrossBreedsWeightFollowsItsNewHeightOnItsFirstSetupOnly) {
    // The capsule starts 2 tall (radius 0.5); the drawn body decides the new height.
    const struct {
        const char* what;
        bool capsuleOn;
        float drawnHeight;
        float weight;
    } cases[] = {
        {"as tall as it started", true, 2, 2},
        {"half again as tall: f = 2", true, 3, 4},
        {"half as tall: f = 0, at least 0.3", true, 1, 0.6f},
        {"far taller: at most 3", true, 5, 6},
        // A capsule switched off measures no height: nothing to compare with, the weight stays
        // (no division by zero).
        {"no starting height", false, 3, 2},
    };
    for (const auto& c : cases) {
        auto plant = MakePlant();
        plant->collider->SetRadius(0.5f);
        plant->collider->SetHeight(2.0f);
        plant->collider->SetCenter({0, 1, 0});
        plant->collider->SetEnabled(c.capsuleOn);
        AddBox(plant->gameObject(), {0, c.drawnHeight * 0.5f, 0}, {0.6f, c.drawnHeight, 0.6f});
        plant->saveData = std::make_shared<PlantSaveData>();
        plant->saveData->isCrossBred = true;
        plant->Setup();
        EXPECT_NEAR(plant->weight, c.weight, 1e-4f) << c.what;
        EXPECT_TRUE(std::isfinite(plant->weight)) << c.what;
        // A second set-up takes the blueprint's weight again and scales nothing.
        plant->Setup();
        EXPECT_FLOAT_EQ(plant->weight, 2.0f) << c.what << ": set up again";
        engine::Object::Destroy(plant->gameObject());
    }
}

TEST_F(CharacterPlantTest, ASeedlingSpeaksWithItsParentsCallHigherAndQuieter) {
    auto parent = MakePlant("Parent");
    parent->blueprint->voicePitch = 1.2f;
    const struct {
        const char* what;
        bool seedling;
        float pitch, volume;
    } cases[] = {
        {"a grown plant", false, 0.9f, 1.0f},
        {"a seedling", true, 1.2f * 1.75f, 0.15f},
    };
    for (const auto& c : cases) {
        auto plant = MakePlant();
        plant->blueprint->voicePitch = 0.9f;
        if (c.seedling) plant->parentPlant = parent;
        plant->Setup();
        ASSERT_TRUE(plant->characterVoice) << c.what;
        EXPECT_FLOAT_EQ(plant->voiceHolder.pitch, c.pitch) << c.what;
        EXPECT_FLOAT_EQ(plant->characterVoice->GetPitch(), c.pitch) << c.what;
        EXPECT_FLOAT_EQ(plant->characterVoice->Volume, c.volume) << c.what;
        EXPECT_EQ(plant->characterVoice->IsSeedling, c.seedling) << c.what;
        EXPECT_EQ(plant->IsSeedling(), c.seedling) << c.what;
        // As a parent of a cross-breed it brings the pitch it speaks at.
        EXPECT_FLOAT_EQ(plant->AsCrossBreedParent().voicePitch, c.pitch) << c.what;
        engine::Object::Destroy(plant->gameObject());
    }
}

TEST_F(CharacterPlantTest, APlantThatDoesNotUpdateKeepsItsMaterialsOnItsBodyAndNeverMoves) {
    auto plant = MakePlant();
    auto root = plant->gameObject();
    auto bodyObject = engine::GameObject::Create("Body");
    bodyObject->transform()->SetParent(root->transform(), false);
    auto body = bodyObject->AddComponent<CharacterBody>();
    plant->subcomponentsExecutionOrder = {body};
    auto box = AddBox(root, {0, 0.5f, 0}, {1, 1, 1});
    auto shader = engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque");
    auto shared = engine::MakeRef<engine::Material>(shader);
    auto renderer = box->GetComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    plant->colorSwappingRenderers = {renderer};
    plant->shouldUpdate = false;
    plant->Setup();
    // The renderer draws with the plant's own instance of the shared material.
    ASSERT_TRUE(plant->GetMaterialCache());
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_FALSE(renderer->sharedMaterial() == shared);
    EXPECT_TRUE(plant->GetMaterialCache()->Get(shared) == renderer->sharedMaterial());

    auto follow = std::make_shared<FollowPositionLocomotion>();
    plant->SetLocomotion(follow);
    follow->SetTarget({3, 0, 0});
    plant->velocity = {1, 0, 0};
    const Vector3 before = root->transform()->position();
    for (int i = 0; i < 10; ++i) plant->Tick();
    EXPECT_EQ(root->transform()->position(), before) << "a plant that does not update stays put";
    EXPECT_EQ(plant->state, CharacterPlant::State::Idle);
}

TEST_F(CharacterPlantTest, TheAlgasBubbleAndTheWillowsFaceAreDrawnWithoutTheirDepthPush) {
    // The scene's hub, its materials on two shaders.
    auto hubObject = engine::GameObject::Create("MaterialHub");
    auto hub = hubObject->AddComponent<MaterialHub>();
    auto bubbleShader = engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque");
    auto faceShader = engine::Shader::Find(PlantManager::kColorOnlyShader);
    ASSERT_TRUE(bubbleShader && faceShader && !(bubbleShader == faceShader));
    hub->algaeAccessoryMaterial = engine::MakeRef<engine::Material>(bubbleShader);
    hub->eyeMaterial = engine::MakeRef<engine::Material>(faceShader);
    const int pushZ = ShaderIDHub::Instance().pushZ;
    const struct {
        const char* what;
        PlantTypeID type;
        bool bubble;
        float pushZ;
    } cases[] = {
        {"the alga's bubble", PlantTypeID::AlgaeWaterMelonSnow, true, 0},
        {"the willow's eyes", PlantTypeID::TreeWillow, false, 0},
        {"another plant's eyes keep theirs", PlantTypeID::FlowerLily, false, 0.3f},
    };
    for (const auto& c : cases) {
        auto plant = MakePlant();
        plant->blueprint->type = c.type;
        auto box = AddBox(plant->gameObject(), {0, 0.5f, 0}, {1, 1, 1});
        auto shared = engine::MakeRef<engine::Material>(*(c.bubble ? hub->algaeAccessoryMaterial : hub->eyeMaterial));
        shared->SetFloat(pushZ, 0.3f);
        auto renderer = box->GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        plant->colorSwappingRenderers = {renderer};
        plant->Setup();
        EXPECT_NEAR(renderer->sharedMaterial()->GetFloat(pushZ), c.pushZ, 1e-6f) << c.what;
        EXPECT_NEAR(shared->GetFloat(pushZ), 0.3f, 1e-6f) << c.what << ": the shared material is left alone";
        EXPECT_FALSE(plant->_bubbleInstanceMaterial) << c.what << ": outside the lab no bubble is lifted";
        engine::Object::Destroy(plant->gameObject());
    }
}

TEST_F(CharacterPlantTest, ThePlainQueriesAnswerByTheirFormulas) {
    auto plant = MakePlant();
    const struct {
        float weight, speed, maxSpeed, boost;
        float normalizedWeight, normalizedSpeed, shake;
    } cases[] = {
        {1, 0, 5, 1, 0, 0, 0},
        {2.5f, 2.5f, 5, 1, 0.5f, 0.5f, 0},
        {4, 5, 5, 2, 1, 0.5f, 0.5f},
        {5, 10, 5, 1, 1, 2, 0.75f},
        {7, 1, 5, 1, 1, 0.2f, 1},
        // A top speed of 0 gives 0, not a division by zero.
        {3, 1, 0, 1, 2.0f / 3.0f, 0, 0},
    };
    for (const auto& c : cases) {
        plant->weight = c.weight;
        plant->speed = c.speed;
        plant->maxSpeed = c.maxSpeed;
        plant->speedBoostModifier = c.boost;
        EXPECT_NEAR(plant->NormalizedWeight(), c.normalizedWeight, 1e-5f) << "weight " << c.weight;
        EXPECT_NEAR(plant->NormalizedSpeed(), c.normalizedSpeed, 1e-5f) << "speed " << c.speed;
        EXPECT_NEAR(plant->GetCameraShakeAmount(), c.shake, 1e-5f) << "weight " << c.weight;
    }
    // The distance lerp: remembered while nothing is followed.
    plant->Setup();
    plant->_locomotionTarget.order = std::make_shared<LocomotionOrder>();
    plant->_locomotionTarget.followingTarget = true;
    const struct {
        float distance, maxLength, lerp;
    } lerps[] = {{0, 2, 0}, {1, 2, 0}, {1.9f, 2, 0.5f}, {2.8f, 2, 1}, {10, 2, 1}};
    for (const auto& c : lerps) {
        plant->_locomotionTarget.order->position = plant->transform()->position() + Vector3(c.distance, 0, 0);
        EXPECT_NEAR(plant->GetDistanceToTargetLerp(c.maxLength), c.lerp, 1e-4f) << c.distance;
    }
    plant->_locomotionTarget.followingTarget = false;
    EXPECT_NEAR(plant->GetDistanceToTargetLerp(2), 1.0f, 1e-4f) << "the last value, while nothing is followed";
}

TEST_F(CharacterPlantTest, ThePlantTemplateCarriesTheCharacterAndItsParts) {
    RegisterCharacter();
    // A template over the rig's bone names, built as the content loader builds it.
    nlohmann::json params = {{"name", "FlowerLily"}};
    auto root = BuildPlantTemplate(params, nullptr);
    ASSERT_TRUE(root);
    auto plant = root->GetComponent<CharacterPlant>();
    ASSERT_TRUE(plant);
    EXPECT_TRUE(plant->collider == root->GetComponent<engine::CapsuleCollider>());
    ASSERT_TRUE(plant->rigidbody);
    EXPECT_TRUE(plant->rigidbody->isKinematic());
    ASSERT_EQ(plant->subcomponentsExecutionOrder.size(), 5u);
    EXPECT_TRUE(plant->subcomponentsExecutionOrder[0].As<CharacterAnimator>());
    EXPECT_TRUE(plant->subcomponentsExecutionOrder[1].As<CharacterBody>());
    auto legs = plant->subcomponentsExecutionOrder[2].As<CharacterProceduralLegs>();
    ASSERT_TRUE(legs);
    EXPECT_EQ(legs->legs.size(), 2u);
    EXPECT_TRUE(plant->subcomponentsExecutionOrder[3].As<CharacterLookAt>());
    EXPECT_TRUE(plant->subcomponentsExecutionOrder[4].As<CharacterEye>());
    EXPECT_TRUE(plant->attachmentPoints);
    EXPECT_TRUE(plant->nurtureEffects);

    // A copy holds its own parts, not the template's.
    auto copy = engine::Object::Instantiate(root);
    auto copied = copy->GetComponent<CharacterPlant>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->subcomponentsExecutionOrder.size(), 5u);
    for (const auto& part : copied->subcomponentsExecutionOrder)
        EXPECT_TRUE(part->gameObject() == copy) << "a copied part lives on the copy";
    EXPECT_TRUE(copied->collider->gameObject() == copy);
    auto copiedLegs = copied->subcomponentsExecutionOrder[2].As<CharacterProceduralLegs>();
    for (const auto& leg : copiedLegs->legs) EXPECT_TRUE(leg->gameObject() == copy);
}

} // namespace
} // namespace Gruvio
