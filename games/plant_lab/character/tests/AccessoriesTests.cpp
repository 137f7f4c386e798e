// The plants' accessories on the game's real content (the built "gruvio" bundle: the accessory
// hub, the accessory templates over the Blender models, the hub's materials): each accessory made
// from its template at a point of its type, with its kind, renderers, materials by name and the
// plant layer; points that refuse an accessory of another type, a second id, or an id the hub does
// not know (logged, left empty); the look-at choice of a face; floaty blobs' orbit and bob by
// weight and jiggly ones' spring by stiffness; the free points handed out by type.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/character/AccessoryManager.h"
#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Ref;
using engine::Vector3;

// Checks accessories and their attachment points against the game's built content. SetUp brings up
// the content, the game manager with its hubs, the loaded materials and the accessory manager, in
// that order, and MakePoint gives each test bare points to work on. Some tests go through Attach
// or AttachAll and so cover the path from id to blueprint to template; others build an accessory
// by hand and call OnAttach, to choose its weight or stiffness freely. Plant-wide tests parent the
// points first and then call Setup on CharacterAttachmentPoints.
class PlantLabAccessories : public GameBundleFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function; the macro stops this
        // one as well, before it builds on content that did not load.
        ASSERT_NO_FATAL_FAILURE(GameBundleFixture::SetUp());
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The tests read blueprints through this hub without checking it again, so a missing one
        // has to end the test here.
        ASSERT_TRUE(game->accessoryHub);
        auto managers = engine::GameObject::Create("SceneManagers");
        materials = managers->AddComponent<MaterialHub>();
        // Loaded before any accessory is made, since the first test looks for these materials on
        // the renderers. The count is kept for that test to compare.
        loadedMaterials = materials->LoadMaterials();
        accessories = managers->AddComponent<AccessoryManager>();
    }

    // Builds a point of the wanted class on a new object. The type and plant are set after
    // AddComponent, so whatever a point does on waking cannot depend on them.
    template <class Point = AttachmentPoint>
    static Ref<Point> MakePoint(AttachmentPointType type, Vector3 at = Vector3(0.0f),
                                const Ref<engine::Transform>& parent = nullptr) {
        auto go = engine::GameObject::Create("point");
        if (parent) go->transform()->SetParent(parent, false);
        // Placed after parenting, so `at` is the point's position in the world and not an offset
        // that the parent would still move.
        go->transform()->SetPosition(at);
        auto point = go->AddComponent<Point>();
        point->type = type;
        // The lily is the default because the material cases rely on it: its own blob and branch
        // are expected in the colour-swapped material, and the alga's in the plain one. Tests that
        // need another plant overwrite this.
        point->plantTypeID = PlantTypeID::FlowerLily;
        return point;
    }

    Ref<GameManager> game;
    Ref<MaterialHub> materials;
    int loadedMaterials = 0;
    Ref<AccessoryManager> accessories;
};

TEST_F(PlantLabAccessories, EachAccessoryComesFromItsTemplateAtAPointOfItsType) {
    EXPECT_EQ(loadedMaterials, MaterialHub::kMaterialCount) << "every hub material is in the content";
    struct Case {
        AccessoryID id;
        AttachmentPointType type;
        const char* kind; // Accessory, Eye or Mouth
        const char* material;
    };
    const Case cases[] = {
        // The lily's own blob and branch take the colour-swapped accessory material.
        {AccessoryID::FlowerLilyBlob, AttachmentPointType::Blob, "Accessory", "colorSwapAccessoryMaterial"},
        {AccessoryID::FlowerLilyBranch, AttachmentPointType::Branch, "Accessory", "colorSwapAccessoryMaterial"},
        // The alga's are not the lily's own: they keep the plain accessory material.
        {AccessoryID::AlgaeWaterMelonSnowBlob, AttachmentPointType::Blob, "Accessory", "accessoryMaterial"},
        {AccessoryID::AlgaeWaterMelonSnowBranch, AttachmentPointType::Branch, "Accessory", "accessoryMaterial"},
        {AccessoryID::Eye01, AttachmentPointType::Eye, "Eye", "eyeMaterial"},
        {AccessoryID::AlgaeEye01, AttachmentPointType::Eye, "Eye", "eyeMaterial"},
        {AccessoryID::Mouth01, AttachmentPointType::Mouth, "Mouth", "mouthMaterial"},
        {AccessoryID::Mouth02, AttachmentPointType::Mouth, "Mouth", "mouthMaterial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)));
        // The wrong type is the eye, except for the eye cases, which get the mouth, so it can
        // never match the case's own type.
        const auto other = c.type == AttachmentPointType::Eye ? AttachmentPointType::Mouth : AttachmentPointType::Eye;
        EXPECT_FALSE(MakePoint(other)->InterestedIn(c.id)) << "a point of another type";
        auto point = MakePoint(c.type);
        ASSERT_TRUE(point->InterestedIn(c.id));
        auto accessory = point->Attach(c.id);
        ASSERT_TRUE(accessory) << "made from its template";
        EXPECT_EQ(point->accessoryID, c.id);
        // The link has to hold both ways: the point knows its accessory, and the accessory knows
        // its point.
        EXPECT_EQ(point->accessory().get(), accessory.get());
        EXPECT_EQ(accessory->_attachmentPoint.get(), point.get());
        ASSERT_TRUE(accessory->blueprint);
        EXPECT_EQ(accessory->blueprint->id, c.id);
        EXPECT_EQ(accessory->transform()->parent().get(), point->transform().get());
        EXPECT_EQ(accessory->transform()->localPosition(), Vector3(0.0f));
        EXPECT_EQ(accessory->gameObject()->layer(), PlantManager::PLANT_LAYER());
        // Comparing both sides as booleans also proves the negative: a blob or branch must be
        // neither an eye nor a mouth.
        EXPECT_EQ(std::string(c.kind) == "Eye", static_cast<bool>(accessory.As<EyeAccessory>()));
        EXPECT_EQ(std::string(c.kind) == "Mouth", static_cast<bool>(accessory.As<MouthAccessory>()));
        if (auto animated = accessory.As<AnimatedAccessory>()) {
            ASSERT_TRUE(animated->animator) << "a face animator";
            // The content's face animator, on this model's clips.
            const char* state = std::string(c.kind) == "Eye" ? "EyeSadLoop" : "MouthReactTasty";
            EXPECT_TRUE(animated->animator->HasState(0, engine::Animator::StringToHash(state))) << state;
        }
        // The checks on emptiness are fatal because front() on an empty list is undefined.
        ASSERT_FALSE(accessory->colorSwapRenderers.empty()) << "the model's renderers";
        const auto& slots = accessory->colorSwapRenderers.front()->sharedMaterials();
        ASSERT_FALSE(slots.empty());
        ASSERT_TRUE(slots.front());
        EXPECT_EQ(slots.front()->name(), c.material);
        // A point that took an id takes no other, even once its accessory is picked away.
        point->_accessory = nullptr;
        EXPECT_FALSE(point->InterestedIn(c.id));
    }
    // Eight cases, one successful Attach each; the points of the wrong type were only asked for
    // their interest and added nothing.
    EXPECT_EQ(accessories->_accessories.size(), 8u) << "the manager keeps what it made";
}

TEST_F(PlantLabAccessories, AnIdWithoutBlueprintOrTemplateLeavesThePointEmpty) {
    auto point = MakePoint(AttachmentPointType::Eye);
    EXPECT_FALSE(point->InterestedIn(AccessoryID::Eye02)) << "not in the hub";
    EXPECT_FALSE(point->InterestedIn(AccessoryID::None));
    // Attach is called although InterestedIn has just refused the id, so it must cope with an
    // unknown id by itself and must not leave that id on the point.
    EXPECT_FALSE(point->Attach(AccessoryID::Eye02));
    EXPECT_FALSE(point->HasAccessory());
    EXPECT_EQ(point->accessoryID, AccessoryID::None) << "free for another";
    // A blueprint whose template is missing.
    auto ghost = engine::MakeRef<AccessoryBlueprint>();
    ghost->id = AccessoryID::Eye03;
    ghost->attachmentPointType = AttachmentPointType::Eye;
    ghost->basePrefab = "Accessories/Nowhere.prefab";
    // The ghost goes straight into the hub's list, so the hub knows Eye03 from here on. The id and
    // type then pass, and only the making from the template can fail.
    game->accessoryHub->GetBlueprints().push_back(ghost);
    EXPECT_TRUE(point->InterestedIn(AccessoryID::Eye03));
    EXPECT_FALSE(point->Attach(AccessoryID::Eye03));
    EXPECT_FALSE(point->HasAccessory());
    // Eye01 has a working template, as the first test shows, so a refusal here would mean that one
    // of the failed attempts had claimed the point.
    EXPECT_TRUE(point->Attach(AccessoryID::Eye01)) << "still free";
}

TEST_F(PlantLabAccessories, EyesStartTheirAnimationAtThePhaseTheirPlantsPlaybackGives) {
    auto plantObject = engine::GameObject::Create("plant");
    auto plant = plantObject->AddComponent<CharacterPlant>();
    // A copy of the blueprint, because the playback mode is changed below and the hub's own lily
    // must keep its value.
    plant->blueprint = engine::MakeRef<PlantBlueprint>(*game->plantHub->IDToBlueprint(PlantTypeID::FlowerLily, false));
    // Eyes 3.5 and 12.5 above the plant: the vertical offset gives 1 - 0.35 and 1 - 0.25.
    auto low = MakePoint<EyeAttachmentPoint>(AttachmentPointType::Eye, {0, 3.5f, 0}, plant->transform());
    auto high = MakePoint<EyeAttachmentPoint>(AttachmentPointType::Eye, {1, 12.5f, 0}, plant->transform());
    auto points = plantObject->AddComponent<CharacterAttachmentPoints>();
    points->Setup(plant);
    points->AttachAll(AccessoryID::Eye01);
    ASSERT_TRUE(low->eyeAccessory && high->eyeAccessory);
    Frames(1);
    auto phase = [](const EyeAttachmentPoint& p) {
        // Keeps the fraction of the normalised time, so whole loops already played do not count
        // towards the phase.
        return std::fmod(p.eyeAccessory->animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    };
    plant->blueprint->eyePlayback = EyePlaybacksMode::VerticalOffset;
    points->SetGlobalConfigurations(plant->blueprint);
    // A tenth of the height, without its whole part, is taken from 1: 3.5 gives 0.35 and so 0.65,
    // while 12.5 gives 1.25, then 0.25 and so 0.75. No frame runs between the configuration and
    // the reading, so the animation has no time to drift.
    EXPECT_NEAR(phase(*low), 0.65f, 0.02f);
    EXPECT_NEAR(phase(*high), 0.75f, 0.02f);
    plant->blueprint->eyePlayback = EyePlaybacksMode::Synced;
    points->SetGlobalConfigurations(plant->blueprint);
    // The two phases were 0.1 apart a moment ago, so agreement within 0.0001 shows that the new
    // mode was applied. Which phase they share is left open.
    EXPECT_NEAR(phase(*low), phase(*high), 1e-4f) << "synced: one phase";
}

TEST_F(PlantLabAccessories, AWillowsEyeSitsFurtherOutThanOtherPlantsEyes) {
    auto plant = engine::GameObject::Create("plant")->AddComponent<CharacterPlant>();
    struct Case {
        PlantTypeID type;
        AccessoryID id;
        float z;
    };
    // The cases change one thing at a time: the same eye on another plant, then a mouth on the
    // same willow. The offset of 0.1 must need both the willow and the eye.
    for (const Case& c : {Case{PlantTypeID::TreeWillow, AccessoryID::Eye01, 0.1f},
                          Case{PlantTypeID::FlowerLily, AccessoryID::Eye01, 0.0f},
                          Case{PlantTypeID::TreeWillow, AccessoryID::Mouth01, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto point = MakePoint(c.id == AccessoryID::Eye01 ? AttachmentPointType::Eye : AttachmentPointType::Mouth);
        // No CharacterAttachmentPoints runs here to hand the point its plant, so it is set by
        // hand, and the plant type replaces the lily that MakePoint gave.
        point->character = plant;
        point->plantTypeID = c.type;
        auto accessory = point->Attach(c.id);
        ASSERT_TRUE(accessory);
        EXPECT_FLOAT_EQ(accessory->transform()->localPosition().z, c.z);
    }
}

TEST_F(PlantLabAccessories, TheFaceIsLookedAtThroughTheMouthOrTheEyeNearestTheEyesMiddle) {
    struct Case {
        const char* name;
        std::vector<Vector3> eyes;
        bool mouth;
        int expected; // index of the eye, -1 the mouth, -2 the plant itself
    };
    const Case cases[] = {
        {"two eyes and a mouth: the mouth", {{-1, 2, 0}, {1, 2, 0}}, true, -1},
        {"three eyes and a mouth: the middle eye", {{-1, 2, 0}, {0.1f, 2.2f, 0}, {1.2f, 2, 0}}, true, 1},
        {"one eye: that eye", {{0.3f, 2, 0}}, false, 0},
        {"nothing on the face: the plant", {}, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plantObject = engine::GameObject::Create("plant");
        auto plant = plantObject->AddComponent<CharacterPlant>();
        plant->blueprint = game->plantHub->IDToBlueprint(PlantTypeID::FlowerLily, false);
        std::vector<Ref<AttachmentPoint>> eyes;
        // The points must hang under the plant before Setup is called below, as the count and the
        // look-at choice are read straight after it.
        for (const auto& at : c.eyes) eyes.push_back(MakePoint(AttachmentPointType::Eye, at, plant->transform()));
        auto mouth = c.mouth ? MakePoint(AttachmentPointType::Mouth, {0, 1.5f, 0}, plant->transform()) : nullptr;
        auto points = plantObject->AddComponent<CharacterAttachmentPoints>();
        points->Setup(plant);
        EXPECT_EQ(points->AttachmentPointsCount(), static_cast<int>(c.eyes.size()) + (c.mouth ? 1 : 0));
        // The sign is tested before the cast to an index, since -1 and -2 would turn into huge
        // values. The mouth is used only for -1, and the one case with that value has a mouth.
        const auto expected = c.expected >= 0    ? eyes[static_cast<std::size_t>(c.expected)]->transform()
                              : c.expected == -1 ? mouth->transform()
                                                 : plant->transform();
        EXPECT_EQ(points->GetLookAtTransform().get(), expected.get());
        for (const auto& point : points->GetAttachmentPoints()) EXPECT_EQ(point->character.get(), plant.get());
    }
}

TEST_F(PlantLabAccessories, FloatyBlobsOrbitFasterAndBobSlowerWithWeightAndSoftOnesJiggle) {
    struct Floaty {
        float weight, orbit, bob; // orbit and bob before the random factor q
    };
    // The orbit speed rises from 0.2 at weight 0 to 2.0 at 100, and the bob falls from 1.1 to 0.8.
    // Weight 50 lands halfway, at 1.1 and 0.95, and 250 gives the same as 100, so the weight is
    // capped.
    const Floaty floaty[] = {{100, 2.0f, 0.8f}, {0, 0.2f, 1.1f}, {250, 2.0f, 0.8f}, {50, 1.1f, 0.95f}};
    for (const Floaty& f : floaty) {
        SCOPED_TRACE("weight " + std::to_string(f.weight));
        auto parent = engine::GameObject::Create("segment");
        auto point = MakePoint<FloatyAttachmentPoint>(AttachmentPointType::Blob, Vector3(0, 1, 0), parent->transform());
        ASSERT_TRUE(point->_accessoryRotationPivot) << "its pivot made as it woke";
        // The accessory is made by hand instead of through Attach, so its weight can be any value
        // and no template is needed. Parenting it and setting _accessory stand in for what must be
        // in place before OnAttach.
        auto accessory = engine::GameObject::Create("blob")->AddComponent<Accessory>();
        accessory->blueprint = engine::MakeRef<AccessoryBlueprint>();
        accessory->blueprint->weight = f.weight;
        accessory->transform()->SetParent(point->transform(), false);
        point->_accessory = accessory;
        point->OnAttach();
        // The random factor is not fixed, so it is worked back from the orbit speed. It must lie
        // between 0.8 and 1, and the bob must have been scaled by the same factor.
        const float q = point->_rotationSpeed / f.orbit;
        EXPECT_GE(q, 0.8f - 1e-5f);
        EXPECT_LE(q, 1.0f + 1e-5f);
        EXPECT_NEAR(point->_upAndDownAnimationSpeed, q * f.bob, 1e-5f);
        EXPECT_NEAR(accessory->transform()->lossyScale().x, 0.5f, 1e-5f) << "halved";
        EXPECT_EQ(accessory->transform()->parent().get(), point->_accessoryRotationPivot.get());
    }
    struct Jiggly {
        float stiffness;
        bool jiggles;
        float target;
    };
    // The bone starts with distance 2.0 on a point scaled by 2 in x. Stiffness 0 and -1 both
    // expect 2.0 * 2 = 4.0, stiffness 0.5 expects 3.0, and stiffness 1 is fully stiff and does not
    // jiggle.
    const Jiggly jiggly[] = {{1.0f, false, 4.0f}, {0.5f, true, 3.0f}, {-1.0f, true, 4.0f}, {0.0f, true, 4.0f}};
    for (const Jiggly& j : jiggly) {
        SCOPED_TRACE("stiffness " + std::to_string(j.stiffness));
        auto point = MakePoint<JigglyAttachmentPoint>(AttachmentPointType::Branch);
        point->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
        // The point's spring bone takes what the accessory asks of it.
        auto bone = point->gameObject()->AddComponent<JiggleBone>();
        bone->bMass = 0.9f;
        bone->targetDistance = 2.0f;
        point->jiggleBone = bone;
        auto accessory = engine::GameObject::Create("branch")->AddComponent<Accessory>();
        accessory->blueprint = engine::MakeRef<AccessoryBlueprint>();
        accessory->blueprint->stiffness = j.stiffness;
        accessory->blueprint->weight = 3.0f;
        point->_accessory = accessory;
        point->OnAttach();
        EXPECT_EQ(point->_jiggleEnabled, j.jiggles);
        // A stiff accessory leaves nothing more to compare, so the target of 4.0 in its row is
        // never read.
        if (!j.jiggles) continue;
        EXPECT_FLOAT_EQ(point->_targetDistance, j.target);
        // Weight 3.0 times the x scale 2.0 gives 6.0, which replaces the bone's earlier mass of
        // 0.9.
        EXPECT_FLOAT_EQ(point->_boneMass, 6.0f) << "weight times the point's local x scale";
        EXPECT_EQ(point->_axisStiffness, Vector3(j.stiffness));
        EXPECT_FLOAT_EQ(bone->bMass, 6.0f) << "the bone's mass";
        EXPECT_FLOAT_EQ(bone->targetDistance, j.target) << "the bone's target distance";
        EXPECT_EQ(bone->axisStiffness, Vector3(j.stiffness));
        const auto t = point->transform();
        // The rest point lies along the bone's axis, turned with the point, at the new distance.
        // The bone must start there with no velocity, or the change of distance would itself set
        // it swinging.
        const Vector3 rest = t->position() + t->rotation() * (bone->boneAxis * j.target);
        EXPECT_NEAR(glm::length(bone->dynamicPos - rest), 0.0f, 1e-4f) << "restarted at the new distance";
        EXPECT_EQ(bone->vel, Vector3(0.0f));
    }
}

TEST_F(PlantLabAccessories, FreePointsOfATypeAreHandedOutUntilTakenAndPrefilledOnesFillFromTheBlueprint) {
    auto plantObject = engine::GameObject::Create("plant");
    auto plant = plantObject->AddComponent<CharacterPlant>();
    plant->blueprint = game->plantHub->IDToBlueprint(PlantTypeID::FlowerLily, false);
    ASSERT_TRUE(plant->blueprint);
    auto blob = MakePoint(AttachmentPointType::Blob, {0.3f, 2, 0}, plant->transform());
    auto branch = MakePoint(AttachmentPointType::Branch, {-0.3f, 2.5f, 0}, plant->transform());
    auto eyeA = MakePoint<EyeAttachmentPoint>(AttachmentPointType::Eye, {-0.1f, 1.8f, -0.2f}, plant->transform());
    auto eyeB = MakePoint<EyeAttachmentPoint>(AttachmentPointType::Eye, {0.1f, 1.8f, -0.2f}, plant->transform());
    auto mouth = MakePoint<MouthAttachmentPoint>(AttachmentPointType::Mouth, {0, 1.6f, -0.2f}, plant->transform());
    // All points but the blob's are prefilled, which leaves the blob's as the single candidate for
    // picked accessories.
    for (const Ref<AttachmentPoint>& p : std::vector<Ref<AttachmentPoint>>{branch, eyeA, eyeB, mouth})
        p->prefilled = true;
    auto points = plantObject->AddComponent<CharacterAttachmentPoints>();
    points->Setup(plant);
    EXPECT_FALSE(points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::None, false));
    // The highest free transform takes picked accessories: the branch point is prefilled, so the
    // blob's point is it.
    EXPECT_EQ(points->_pickedAccessoryAttachmentPointInfo.attachmentPoint.get(), blob.get());
    // The branch sits at height 2.5 and the blob at 2, so the top particles go to the branch
    // although it is prefilled; being free does not count for them.
    EXPECT_EQ(points->topParticleSystemAttachmentTransform.get(), branch->transform().get()) << "the highest";
    EXPECT_EQ(points->mainParticleSystemAttachTransform.get(), mouth->transform().get());

    // Each call fills the points of its accessory's type, so Eye01 lands on both eyes. The branch
    // is left for AttachPrefilled, which takes its accessory from the plant's blueprint.
    points->AttachAll(AccessoryID::Mouth01);
    points->AttachAll(AccessoryID::Eye01);
    points->AttachPrefilled(plant->blueprint);
    // The blob's point is not prefilled and received nothing, so it is the one of the five that
    // does not count as active.
    EXPECT_EQ(points->GetActiveAttachmentPoints().size(), 4u) << "mouth, two eyes and the branch";
    EXPECT_EQ(eyeA->accessoryID, AccessoryID::Eye01);
    EXPECT_TRUE(eyeB->eyeAccessory) << "the eye point keeps its eye";
    EXPECT_TRUE(mouth->mouthAccessory);
    EXPECT_EQ(branch->accessoryID, plant->blueprint->branchAccessory);
    EXPECT_EQ(points->GetAccessories<EyeAccessory>().size(), 2u);
    EXPECT_EQ(points->GetMouthTransform().get(), mouth->transform().get());
    EXPECT_EQ(points->GetActiveColorSwapRenderers().size(), 4u);
    // The blob point was picked for hand-placed accessories; no free blob point is left.
    EXPECT_FALSE(points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::Blob, false));
    // Only the last argument differs from the call above: with true, the point set aside for
    // picked accessories is handed out as well.
    EXPECT_EQ(points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::Blob, true).get(), blob.get());
    std::vector<AccessoryID> carried;
    for (const auto& view : points->PointViews()) carried.push_back(view.accessoryId);
    // The views come in the order in which the points were put under the plant: the empty blob
    // first, then the branch, the two eyes and the mouth.
    EXPECT_EQ(carried, (std::vector<AccessoryID>{AccessoryID::None, plant->blueprint->branchAccessory,
                                                 AccessoryID::Eye01, AccessoryID::Eye01, AccessoryID::Mouth01}));
}

TEST_F(PlantLabAccessories, AMouthChewsOnceWithTheScenesCrumbsAndTakesFoodOnlyWhenNotChewing) {
    // The scene's particle hub is made before the mouth, because chewing with crumbs borrows the
    // hub's particles.
    auto hub = ParticleSystemHub::MakeForScene(nullptr);
    ASSERT_TRUE(hub);
    Frames(1);
    auto point = MakePoint<MouthAttachmentPoint>(AttachmentPointType::Mouth, {1, 1, 0});
    ASSERT_TRUE(point->Attach(AccessoryID::Mouth01));
    auto mouth = point->mouthAccessory;
    ASSERT_TRUE(mouth && mouth->animator);
    Frames(2);
    EXPECT_FALSE(mouth->IsChewing());
    // Tasting ends a chew, so without one it must not start anything. The frames that follow give
    // a wrong transition time to show.
    mouth->AnimateTaste(); // outside chewing: nothing
    Frames(3);
    EXPECT_FALSE(mouth->IsChewing());

    // Chewing on hangs the crumbs under the mouth, in front of it; a second "on" changes nothing.
    mouth->AnimateChewing(true, true);
    // These are the hub's own particles and not a copy, which is why the same transform can be
    // looked for under the hub again at the end.
    auto crumbs = hub->chewingParticles->transform();
    EXPECT_EQ(crumbs->parent().get(), mouth->transform().get());
    const Vector3 first = crumbs->position();
    // The crumbs are expected half a unit from the mouth along its forward direction, measured
    // from the mouth's own transform rather than from the point.
    EXPECT_NEAR(glm::length(first - (mouth->transform()->position() + mouth->transform()->forward() * 0.5f)), 0.0f,
                1e-4f);
    // The crumbs hang under the mouth, so moving the point carries them along; their position is
    // read again to serve as the reference for the second call.
    point->transform()->SetPosition({3, 1, 0});
    const Vector3 moved = crumbs->position();
    mouth->AnimateChewing(true, true);
    EXPECT_EQ(crumbs->position(), moved) << "not looped again";
    EXPECT_TRUE(mouth->animator->GetBool(MouthAccessory::CHEWING_ID()));

    // Fed, it chews; fed again while chewing changes nothing; tasting ends the chewing.
    mouth->AnimateFed();
    // The animator needs some frames to change state, so the test polls up to a limit. The check
    // is fatal because the one after the taste would pass at once if chewing had never begun.
    ASSERT_TRUE(FramesUntil([&] { return mouth->IsChewing(); }, 2.0)) << "fed: chewing";
    mouth->AnimateTaste();
    EXPECT_TRUE(FramesUntil([&] { return !mouth->IsChewing(); }, 2.0)) << "tasted: done";
    // Chewing off hands the crumbs back to the hub.
    mouth->AnimateChewing(false, true);
    // Turning chewing off must undo the borrowing and leave the crumbs under the hub, not under a
    // mouth that no longer uses them.
    EXPECT_EQ(crumbs->parent().get(), hub->transform().get());
}

} // namespace
} // namespace Gruvio
