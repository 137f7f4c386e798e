// The six ground kinds as the game builds them from the content build's assets
// ("Animals/<Kind>", JSON, through the animal templates): each carries the ground behaviour its
// asset names, read without a problem, and once a copy has started every clip its meals and its
// swimming name is on its models, with the chew windows and the disliked reaction's second inside
// their clips (a window past its clip's end would never finish chewing); the beaver's dive clip
// gives it its pre-dive time.
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/WolfBehaviour.h"
#include "games/nature/behaviour/tests/GroundAnimalScene.h"

#include "games/nature/base/SimplyTween.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/TextAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

class GroundKinds : public GroundAnimalScene {
protected:
    void SetUp() override {
        GroundAnimalScene::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
        engine::GameObject::Create("SimplyTween")->AddComponent<SimplyTween>();
        ZoomView();
    }
    void TearDown() override {
        bundle.reset();
        GroundAnimalScene::TearDown();
    }
    // The asset's text as the game finds it in its scope.
    static std::string AssetText(const std::string& path) {
        for (const char* ext : {".json", ".asset"}) {
            auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path + ext);
            if (!reference) continue;
            std::string error;
            auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>();
            if (asset && !asset->bytesString().empty()) return asset->bytesString();
        }
        return {};
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(GroundKinds, EachKindCarriesItsBehaviourAndItsMealAndSwimmingClips) {
    enum class Kind { Terrestrial, Wolf, Beaver };
    struct Case {
        const char* name;
        Kind behaviour;
    };
    const Case cases[] = {{"Hare", Kind::Terrestrial}, {"Bear", Kind::Terrestrial}, {"Fox", Kind::Terrestrial},
                          {"Deer", Kind::Terrestrial}, {"Wolf", Kind::Wolf},        {"Beaver", Kind::Beaver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = AssetText(std::string("Animals/") + c.name);
        ASSERT_FALSE(text.empty()) << "the content build's asset";
        std::vector<std::string> problems;
        auto templ = AnimalTemplates::BuildText(text, AnimalTemplateSources::GameContent(), problems);
        ASSERT_TRUE(templ);
        // The template never wakes: released at the end of its case, as the template cache does.
        struct Released {
            engine::Ref<engine::GameObject> made;
            ~Released() { AnimalTemplates::Release(made); }
        } released{templ};
        for (const std::string& p : problems) {
            EXPECT_EQ(p.find("terrestrial"), std::string::npos) << p;
            EXPECT_EQ(p.find("beaver"), std::string::npos) << p;
        }
        auto ground = templ->GetComponent<TerrestrialBehaviour>();
        ASSERT_TRUE(ground);
        EXPECT_EQ(static_cast<bool>(templ->GetComponent<WolfBehaviour>()), c.behaviour == Kind::Wolf);
        EXPECT_EQ(static_cast<bool>(templ->GetComponent<BeaverBehaviour>()), c.behaviour == Kind::Beaver);

        auto copy = engine::Object::Instantiate(templ);
        copy->transform()->SetPosition({50, GroundHeight(), 50});
        copy->SetActive(true);
        Frames(2);
        auto b = copy->GetComponent<TerrestrialBehaviour>();
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->SwimAnimation) << b->swimAnimationName;
        const auto window = [&](const engine::Ref<engine::AnimationClip>& clip, engine::Vector2 w, const char* what) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(clip);
            EXPECT_GE(w.x, 0);
            EXPECT_LE(w.x, w.y);
            EXPECT_LT(w.y, clip->length()) << "the chewing ends inside the clip";
        };
        window(b->EatHappyAnimation, b->EatHappyChewRange, "eat happy");
        window(b->EatVeryHappyAnimation, b->EatVeryHappyChewRange, "eat very happy");
        window(b->EatSadAnimation, {b->EatSadReactionTime, b->EatSadReactionTime}, "eat sad");
        EXPECT_TRUE(b->lookAroundAnimation) << "the surprise's clip";
        EXPECT_EQ(b->terrestrialState(), TerrestrialState::IDLE);
        if (auto beaver = copy->GetComponent<BeaverBehaviour>()) {
            ASSERT_TRUE(beaver->DiveAnimation);
            EXPECT_FLOAT_EQ(beaver->preDiveDuration, beaver->DiveAnimation->length() / 2);
            EXPECT_GT(beaver->TimeBellowWaterInterval.x, 0);
        }
        engine::Object::Destroy(copy);
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
