// The face's animator on the real face parts: the templates the content build delivers in the
// game's bundle, loaded through its scoped asset map, placed under a small rig and played by a
// catalogue row. The eye blinks with its own clip "Eye_7_Blink_1" and opens with its reverse; the
// mouth takes no blink.
#include "games/character_maker/character/AnimControl.h"

#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/tests/SmallRig.h"
#include "games/character_maker/kit/ArtTemplates.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Dolbo;

namespace {

class RealFaceParts : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterArtTemplates();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
        anim_testing::EnterEditorScene();
        rig = anim_testing::BuildSmallRig({"Standby"}, 2.0f);
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    // An instance of the face part's template under the character, as the editor places one.
    engine::Ref<engine::SpriteAnimator> Place(const std::string& name) {
        const auto key = std::string(kFacePartTemplatesFolder) + "/" + name + kTemplateExtension;
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key);
        if (!reference) return nullptr;
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
        auto original = request ? request->assetAs<engine::GameObject>() : nullptr;
        if (!original) return nullptr;
        auto part = engine::Object::Instantiate(original, rig.character->transform());
        part->SetName(name);
        part->AddComponent<FaceStampPaint>();
        return part->GetComponent<engine::SpriteAnimator>();
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    anim_testing::SmallRig rig;
};

TEST_F(RealFaceParts, TheStandbyRowBlinksTheEyeWithItsOwnClipAndOpensItAgain) {
    auto eye = Place("Eye_7");
    auto brow = Place("Eyebrow_3");
    auto mouth = Place("Mouth_2");
    ASSERT_TRUE(eye && brow && mouth);
    rig.character->AddComponent<Animation3D>();
    auto control = rig.character->AddComponent<AnimControl>();
    Frames(1);
    // BLINK at 0.2 s, NEUTRAL at 0.4 s.
    control->Play3D(Animation3D::Standby.at(0), false);
    const std::string browBefore = brow->currentClipName();
    Frames(15, 1.0 / 60);
    EXPECT_EQ(eye->currentClipName(), "Eye_7_Blink_1");
    EXPECT_EQ(brow->currentClipName(), browBefore) << "eyebrows do not blink";
    Frames(15, 1.0 / 60);
    EXPECT_EQ(eye->currentClipName(), "Eye_7_BlinkReverse_1");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "SpriteAnimator"), 0);

    control->AnimateMouth("Happy_1");
    EXPECT_EQ(mouth->currentClipName(), "Mouth_2_Happy_1");
    control->Reset2DAnim();
    EXPECT_EQ(mouth->currentClipName(), "Mouth_2_HappyReverse_1");
}

} // namespace
