// The box's and the dish's models as the game loads them from its bundle (Models/root_box.mesh and
// Models/box_dish.mesh, made by art/models/root_box.py and box_dish.py): a box clip for each of
// the character's climb-outs and goodbyes, as long as the character's own (Models/friends_rig.json
// lists those), the door shut at the start of a climb-out and open at its end and the other way
// round for a goodbye, the four materials the box's parts are found by, a low-memory copy that is
// still the same box, and the dish under the character's feet.
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Dolbo {
namespace {

using engine::Ref;

// By its scoped path, or by its path in the loaded bundle.
template <class T>
Ref<T> Art(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        asset = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
    for (const auto& b : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && b && b->isLoaded())
            asset = b->LoadAsset<T>("Assets/Games/Dolbo/Content/_Resources_/" + scopedPath);
    return asset;
}

class BoxModelTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        box = Art<engine::SkinnedModel>("Models/root_box.mesh");
        ASSERT_TRUE(box) << "the box's model";
        auto text = Art<engine::TextAsset>("Models/friends_rig.json");
        ASSERT_TRUE(text);
        const auto table = nlohmann::json::parse(text->text());
        for (const auto& clip : table.at("clips"))
            characterClips[clip.at("name").get<std::string>()] = clip.at("length").get<float>();
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Ref<engine::SkinnedModel> box;
    std::map<std::string, float> characterClips;
};

TEST_F(BoxModelTest, EveryClimbOutAndGoodbyeHasItsBoxClipAsLongAsTheCharacters) {
    std::set<std::string> boxClips;
    for (const auto& clip : box->clips()) boxClips.insert(clip->name());
    int matched = 0;
    for (const auto& [name, length] : characterClips) {
        if (name.rfind("Intro_", 0) != 0 && name.rfind("Ending_", 0) != 0) continue;
        if (name.rfind("Intro_Pointing", 0) == 0 || name.find("_Falling") != std::string::npos) continue;
        SCOPED_TRACE(name);
        auto clip = box->GetClip("Box_" + name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), length, 1e-3f);
        ++matched;
    }
    EXPECT_EQ(matched, 14);
    EXPECT_EQ(boxClips.size(), 14u) << "no others";
    EXPECT_TRUE(box->GetClip("Box_Intro_WaveFinger")) << "the clip the box holds before its first intro";
}

TEST_F(BoxModelTest, TheDoorIsShutAtAClimbOutsStartAndAGoodbyesEndAndOpenBetween) {
    auto tree = box->Instantiate(nullptr);
    EXPECT_EQ(tree->name(), "root_box");
    auto door = tree->transform()->Find("box_JNT/door_JNT");
    ASSERT_TRUE(door);
    auto clips = tree->GetComponent<engine::Animation>();
    // The door's up: +y standing shut, towards the camera (-z) lying open.
    auto doorAt = [&](const std::string& clip, float t) {
        clips->Stop();
        auto state = clips->GetState(clip);
        state->SetEnabled(true);
        state->SetWeight(1.0f);
        state->SetTime(t);
        clips->Sample();
        return door->up();
    };
    for (const auto& clip : box->clips()) {
        const std::string name = clip->name();
        SCOPED_TRACE(name);
        const bool intro = name.rfind("Box_Intro_", 0) == 0;
        const float length = clip->length();
        const auto start = doorAt(name, 0.0f), middle = doorAt(name, length * 0.5f), end = doorAt(name, length);
        EXPECT_GT((intro ? start : end).y, 0.99f) << "shut";
        EXPECT_LT((intro ? end : start).z, -0.99f) << "open on the floor";
        EXPECT_LT(middle.z, -0.9f) << "open while the character plays";
    }
}

TEST_F(BoxModelTest, TheBoxsPartsAreFoundByTheirMaterialsAlsoInItsLowMemoryCopy) {
    const std::set<std::string> parts = {"boxInside", "boxOutsideColour", "boxOutsideWhite", "doorLogo"};
    auto low = Art<engine::SkinnedModel>("Models/root_box.low.mesh");
    ASSERT_TRUE(low) << "the low-memory copy";
    for (const auto* model : {box.get(), low.get()}) {
        SCOPED_TRACE(model == box.get() ? "full" : "low");
        const auto& names = model->subMeshMaterials();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), parts);
        for (const auto& name : parts) {
            const int sub = model->FindSubMesh(name);
            ASSERT_GE(sub, 0) << name;
            EXPECT_GE(model->mesh()->GetIndices(sub).size(), 6u) << name << " keeps its faces";
        }
        // Open to the camera, the floor just below the character's feet, the walls round it.
        const engine::Bounds bounds = model->mesh()->bounds();
        EXPECT_NEAR(bounds.center.y - bounds.extents.y, -0.05f, 0.005f);
        EXPECT_NEAR(bounds.center.y + bounds.extents.y, 1.02f, 0.005f);
        EXPECT_NEAR(bounds.extents.x, 0.42f, 0.005f);
    }
    EXPECT_LE(low->mesh()->GetIndices(low->FindSubMesh("boxInside")).size(),
              box->mesh()->GetIndices(box->FindSubMesh("boxInside")).size() / 2);
}

TEST_F(BoxModelTest, TheDishLiesUnderTheCharactersFeet) {
    auto dish = Art<engine::Mesh>("Models/box_dish.mesh");
    ASSERT_TRUE(dish);
    const engine::Bounds bounds = dish->bounds();
    EXPECT_NEAR(bounds.center.y + bounds.extents.y, 0.0f, 1e-3f) << "its top where the feet stand";
    EXPECT_NEAR(bounds.extents.x, 0.19f, 1e-3f);
    EXPECT_NEAR(bounds.extents.z, 0.19f, 1e-3f);
}

} // namespace
} // namespace Dolbo
