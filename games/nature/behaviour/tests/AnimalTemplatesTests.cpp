// The animal templates built from small hand-made assets over the content build's real models
// (the hare and the bird in both views): what a template carries, what a copy of it leads to, and
// a table of bad fields, each logged and leaving its default.
#include "games/nature/behaviour/AnimalTemplates.h"

#include "games/kit/sound/AnimalAudioHub.h"
#include "games/nature/behaviour/AnimationSoundFx.h"
#include "games/nature/behaviour/Bones.h"
#include "games/nature/behaviour/FlyerBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/world/SceneComponents.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Feldra::Runtime::Nature {
namespace {

using nlohmann::json;

// The well-formed asset that the hare tests parse; the table of bad fields patches one part of it
// per case. Its bone names and numbers are repeated in the expectations below, so a change here
// needs the same change there.
const char* kHare = R"({
  "AnimalCategory": "Hare", "model": "Models/hare", "lodModel": "Models/hare_lod", "behaviour": "Terrestrial",
  "look": { "Radius": 0.5, "OverViewScale": 2, "ZoomViewScale": 1, "Incandescent": 0.1,
            "AnimalTintColor": {"keys": [[0, 0.8, 0.6, 0.4], [1, 0.9, 0.7, 0.5]]},
            "HeadScaleRange": [0.9, 1.1], "minAmbinenceSoundTime": 4, "maxAmbinenceSoundTime": 8 },
  "bones": { "HeadBone": "Head", "TopHeadBone": "TopHead", "TailBone": "Tail", "MouthBone": "Mouth",
             "NoseBone": "Nose", "ThinkBubbleBone": "ThinkBubble",
             "Paws": ["PawFL", "PawFR", "PawBL", "PawBR"], "extremities": ["LegFL", "LegFR", "LegBL", "LegBR"],
             "MaxVerticalHeadRotation": 50, "HeadBoneClamping": [-10, 15] },
  "soundFx": { "SwimPawOrder": ["FrontLeft", "BackRight"] }
})";

// Loads the real content bundle for each case and keeps track of the templates built by hand.
// Cases should build through the fixture's own helper, since a template made by calling the
// builder directly is not in the list that teardown releases.
class AnimalTemplateBuild : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        // Loading is asynchronous, so frames are run until the request stops waiting. A failure
        // here is fatal in SetUp, and GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
        RegisterAnimalTemplateTypes();
    }
    void TearDown() override {
        // Templates never wake: each case's are released as the template cache releases its own.
        for (const auto& made : built) AnimalTemplates::Release(made);
        built.clear();
        // The list above holds only templates from Build; those a case got by path through Get
        // belong to the cache and go here. Both go before the bundle request is dropped and the
        // engine is torn down.
        AnimalTemplates::Unload();
        bundle.reset();
        EngineFixture::TearDown();
    }
    // Only a template that was really made is remembered, so the release loop never meets a null.
    // The caller still gets the null and must assert on it before use.
    engine::Ref<engine::GameObject> Build(const json& asset, std::vector<std::string>& problems) {
        auto made = AnimalTemplates::Build(asset, AnimalTemplateSources::GameContent(), problems);
        if (made) built.push_back(made);
        return made;
    }
    // Puts each problem on its own line for a failure message; GoogleTest evaluates the streamed
    // text only when the expectation fails.
    static std::string Joined(const std::vector<std::string>& problems) {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    std::vector<engine::Ref<engine::GameObject>> built;
};

TEST_F(AnimalTemplateBuild, AHareTemplateCarriesItsBehaviourBothModelsAndTheirBones) {
    std::vector<std::string> problems;
    auto hare = Build(json::parse(kHare), problems);
    ASSERT_TRUE(hare);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_EQ(hare->name(), "Hare");
    auto look = hare->GetComponent<AnimalGameObject>();
    ASSERT_TRUE(look);
    EXPECT_TRUE(hare->GetComponent<TerrestrialBehaviour>());
    EXPECT_TRUE(hare->GetComponent<Movement>());
    // Compares addresses, not values: the look must point at the very fade component that sits on
    // the template, and a second one would fail.
    EXPECT_EQ(hare->GetComponent<AnimalFade>().get(), look->AnimalFade.get());
    EXPECT_FLOAT_EQ(look->Radius, 0.5f);
    EXPECT_FLOAT_EQ(look->OverViewScale, 2.0f);
    EXPECT_FLOAT_EQ(look->minAmbinenceSoundTime, 4.0f);
    EXPECT_EQ(look->HeadScaleRange, engine::Vector2(0.9f, 1.1f));

    // Gathers one model's object, bones and renderer from the look's separate fields, so that both
    // models go through the same checks.
    struct View {
        const char* name;
        engine::Ref<engine::GameObject> object;
        engine::Ref<AnimalBones> bones;
        engine::Ref<engine::SkinnedMeshRenderer> renderer;
    };
    // The close model sits in the plain fields and the distant one in the LOD fields; the names
    // are those their child objects must carry.
    const View views[] = {{"ZoomModel", look->AnimalGO, look->Bones, look->AnimalRender},
                          {"OverviewModel", look->LODAnimalGO, look->LODBones, look->LODAnimalRender}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        ASSERT_TRUE(v.object);
        EXPECT_EQ(v.object->name(), v.name);
        EXPECT_EQ(v.object->transform()->parent().get(), hare->transform().get());
        EXPECT_EQ(v.renderer.get(), v.object->GetComponent<engine::SkinnedMeshRenderer>().get());
        auto clips = v.object->GetComponent<engine::Animation>();
        ASSERT_TRUE(clips);
        // The asset names no clips, so these have to be found without its help, and on both
        // models.
        for (const char* clip : {"hare_idle", "hare_walk", "hare_run", "hare_lookAround", "hare_sleep", "hare_swim"})
            EXPECT_TRUE(clips->HasClip(clip)) << clip;
        // The look holds its bones by the base type; the cast reaches the derived component, whose
        // fields are checked next.
        auto bones = v.bones.As<Bones>();
        ASSERT_TRUE(bones);
        EXPECT_EQ(bones->gameObject().get(), v.object.get());
        // Each bone field is paired with the name the asset gave it, so two swapped fields would
        // show up by name. The null check in the loop is fatal because the next line follows the
        // pointer.
        const std::pair<engine::Ref<engine::Transform>, const char*> named[] = {
            {bones->HeadBone, "Head"},   {bones->TopHeadBone, "TopHead"}, {bones->TailBone, "Tail"},
            {bones->MouthBone, "Mouth"}, {bones->NoseBone, "Nose"},       {bones->ThinkBubbleBone, "ThinkBubble"}};
        for (const auto& [bone, name] : named) {
            ASSERT_TRUE(bone) << name;
            EXPECT_EQ(bone->gameObject()->name(), name);
        }
        // The size is asserted first because the next line indexes the list. The asset lists
        // PawFL, PawFR, PawBL, PawBR, so PawBL stands at index 2 and the check holds only while
        // PawBones::BackLeft is 2: the asset's order must follow the enum's.
        ASSERT_EQ(bones->Paws.size(), 4u);
        EXPECT_EQ(bones->Paws[static_cast<size_t>(PawBones::BackLeft)]->gameObject()->name(), "PawBL");
        EXPECT_EQ(bones->extremities.size(), 4u);
        EXPECT_FLOAT_EQ(bones->MaxVerticalHeadRotation, 50.0f);
        EXPECT_EQ(bones->HeadBoneClamping, engine::Vector2(-10, 15));
        EXPECT_EQ(bones->meshRenderer.get(), v.renderer.get());
        auto fx = v.object->GetComponent<AnimationSoundFx>();
        ASSERT_TRUE(fx);
        // The asset's strings become enum values in the order written, with no entries added for
        // the two paws it leaves out.
        EXPECT_EQ(fx->SwimPawOrder, (std::vector<PawBones>{PawBones::FrontLeft, PawBones::BackRight}));
        // Every body part of the quadruped rig has its scale applier.
        EXPECT_EQ(v.object->GetComponents<TransformScaleRandomizer>().size(), 6u);
    }
}

// Instantiating must redirect references inside the hierarchy to the copy. One left pointing at
// the template would still be non-null, so the checks compare parents, roots and addresses rather
// than only testing for null.
TEST_F(AnimalTemplateBuild, ACopyLeadsToItsOwnModelsAndBones) {
    std::vector<std::string> problems;
    auto hare = Build(json::parse(kHare), problems);
    ASSERT_TRUE(hare);
    auto copy = engine::Object::Instantiate(hare);
    auto look = copy->GetComponent<AnimalGameObject>();
    ASSERT_TRUE(look && look->AnimalGO && look->Bones);
    EXPECT_EQ(look->AnimalGO->transform()->parent().get(), copy->transform().get());
    EXPECT_EQ(look->Bones->gameObject().get(), look->AnimalGO.get());
    auto head = look->Bones->HeadBone;
    ASSERT_TRUE(head);
    // A bone's root tells whose hierarchy it is in: a head still belonging to the template would
    // give the template's transform here.
    EXPECT_EQ(head->root().get(), copy->transform().get());
    for (const auto& applier : look->AnimalGO->GetComponents<TransformScaleRandomizer>())
        for (const auto& bone : applier->Transforms) EXPECT_EQ(bone->root().get(), copy->transform().get());
    auto behaviour = copy->GetComponent<TerrestrialBehaviour>();
    EXPECT_EQ(behaviour->AnimationComponent.get(), look->AnimalGO->GetComponent<engine::Animation>().get());
    // The cast to the base class gives both sides the same pointer type, so the comparison is of
    // one object's identity.
    EXPECT_EQ(look->Bones.As<Bones>()->behaviour.get(), static_cast<AnimalBehaviour*>(behaviour.get()));
    // It lives a few seconds without a world around it.
    Frames(180);
    EXPECT_TRUE(copy);
}

TEST_F(AnimalTemplateBuild, TheBirdFliesOnItsOwnRig) {
    std::vector<std::string> problems;
    // This asset has no "behaviour", "look" or "Paws", and the empty problem list expected below
    // shows that leaving them out is not an error. The flyer must therefore follow from the
    // category alone.
    auto bird = Build(json::parse(R"({"AnimalCategory": "Bird", "model": "Models/bird", "lodModel": "Models/bird_lod",
        "bones": {"HeadBone": "Head", "TopHeadBone": "TopHead", "extremities": ["LegL", "LegR"]},
        "flyer": {"FlyToTreeProbability": 0.5}})"),
                      problems);
    ASSERT_TRUE(bird);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_TRUE(bird->GetComponent<FlyerBehaviour>()) << "a bird flies without being told";
    auto look = bird->GetComponent<AnimalGameObject>();
    ASSERT_TRUE(look && look->AnimalGO);
    EXPECT_EQ(look->AnimalCategory, Feldra::AnimalCategory::Bird);
    // No ears and no neck on a bird: four scale appliers.
    EXPECT_EQ(look->AnimalGO->GetComponents<TransformScaleRandomizer>().size(), 4u);
}

// Each case spoils one part of a good asset and expects three things: a template all the same, a
// problem naming the culprit, and usable values in the look.
TEST_F(AnimalTemplateBuild, ABadFieldIsReportedAndKeepsItsDefault) {
    struct Case {
        const char* what;
        const char* patch; // merged into the hare's asset
        const char* problem;
    };
    // The patches follow JSON merge rules: objects merge key by key, anything else replaces what
    // was there. So {"look": {"Radius": -1}} changes the radius alone, [1] replaces the whole
    // two-number range, and "look": 3 wipes out every look field. 1e39 is a valid double but
    // beyond a float's largest value, about 3.4e38.
    const Case cases[] = {
        {"a negative radius", R"({"look": {"Radius": -1}})", "Radius"},
        {"a huge number", R"({"look": {"Incandescent": 1e39}})", "Incandescent"},
        {"a range of one", R"({"look": {"HeadScaleRange": [1]}})", "HeadScaleRange"},
        {"a tint out of [0, 1]", R"({"look": {"AnimalTintColor": {"keys": [[0, 2, 0, 0]]}}})", "AnimalTintColor"},
        {"a bone the model lacks", R"({"bones": {"HeadBone": "Horn"}})", "Horn"},
        {"a paw that is not one", R"({"soundFx": {"SwimPawOrder": ["Middle"]}})", "SwimPawOrder"},
        {"an unknown behaviour", R"({"behaviour": "Dragon"})", "behaviour"},
        {"an unknown kind", R"({"AnimalCategory": "Unicorn"})", "AnimalCategory"},
        {"a missing model", R"({"model": "Models/unicorn"})", "no model"},
        {"a look that is not an object", R"({"look": 3})", "look"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, because merge_patch changes the object in place and one
        // case's damage would otherwise carry into the next.
        json asset = json::parse(kHare);
        asset.merge_patch(json::parse(c.patch));
        std::vector<std::string> problems;
        auto hare = Build(asset, problems);
        ASSERT_TRUE(hare) << "a template is made all the same";
        // One problem containing the text is enough, so a patch may cause further reports without
        // failing its case.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.problem) != std::string::npos;
        })) << Joined(problems);
        auto look = hare->GetComponent<AnimalGameObject>();
        // Checked in every case, though it bites mainly for the radius and the wiped look: the
        // hare's 0.5 is overwritten by then, so a positive value has to come from the default. The
        // next line does the same for the 1e39 case.
        EXPECT_GT(look->Radius, 0.0f);
        EXPECT_LT(look->Incandescent, 10.0f);
    }
    std::vector<std::string> problems;
    // Text that does not parse gives no template and exactly one problem. The count is checked
    // before the next build, which is handed the same list.
    EXPECT_FALSE(AnimalTemplates::BuildText("[1, 2", AnimalTemplateSources::GameContent(), problems));
    EXPECT_EQ(problems.size(), 1u);
    // Valid JSON whose top level is an array is refused outright, unlike a bad field inside an
    // object.
    EXPECT_FALSE(Build(json::array(), problems));
}

} // namespace
} // namespace Feldra::Runtime::Nature

namespace Feldra::Runtime::Nature {
namespace {

// Goes through the path lookup instead of the builder, so there is no problem list to inspect;
// complaints are looked for in the fixture's captured log.
TEST_F(AnimalTemplateBuild, EveryKindOfTheGamesContentMakesItsTemplateWithoutAWord) {
    struct Kind {
        const char* name;
        bool flies;
        // A plain function pointer, which lambdas without captures convert to. They must return
        // exactly bool, hence the explicit casts in their bodies.
        bool (*isBehaviour)(const engine::Ref<engine::GameObject>&);
    };
    const auto ground = [](const engine::Ref<engine::GameObject>& a) {
        return static_cast<bool>(a->GetComponent<TerrestrialBehaviour>());
    };
    const Kind kinds[] = {{"Hare", false, ground},
                          {"Bear", false, ground},
                          {"Fox", false, ground},
                          {"Deer", false, ground},
                          {"Beaver", false, ground},
                          {"Wolf", false, ground},
                          {"Bird", true, [](const engine::Ref<engine::GameObject>& a) {
                               return static_cast<bool>(a->GetComponent<FlyerBehaviour>());
                           }}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The log also holds what setup and the earlier kinds wrote, so only entries from this
        // index on are blamed on the current animal.
        const size_t before = logs.size();
        auto animal = AnimalTemplates::Get(std::string("Animals/") + k.name);
        // Fatal for the whole loop: if one kind yields nothing, the kinds after it are not checked
        // in that run.
        ASSERT_TRUE(animal);
        for (size_t i = before; i < logs.size(); ++i)
            EXPECT_EQ(logs[i].message.find("[Animals]"), std::string::npos) << logs[i].message;
        EXPECT_EQ(animal->name(), k.name);
        EXPECT_TRUE(k.isBehaviour(animal));
        auto look = animal->GetComponent<AnimalGameObject>();
        ASSERT_TRUE(look && look->AnimalGO && look->LODAnimalGO && look->Bones && look->LODBones);
        EXPECT_TRUE(look->AnimalAudioHub) << "its sound set";
        EXPECT_TRUE(look->PolarTexture) << "its polar look";
        EXPECT_TRUE(look->Bones->HeadBone && look->Bones->TopHeadBone);
        // The flag also decides the paw count: none for the flying kind, four for each ground
        // animal.
        EXPECT_EQ(look->Bones->Paws.size(), k.flies ? 0u : 4u);
        // Made once a visit.
        EXPECT_EQ(AnimalTemplates::Get(std::string("Animals/") + k.name).get(), animal.get());
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
