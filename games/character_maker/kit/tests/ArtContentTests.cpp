// The game's 2-D art as the content build delivers it, loaded from the real bundle through the
// game's scoped asset map as the editor loads it, checked against the lists the generators write
// beside it (Manifests/*.json): every face-part template with its kind, tag and expression clips by
// the naming rule (reverses playing the same frames backwards, blinks on eyes only, none on noses),
// a blink that plays and opens again, every sticker key, every atlas with its sprites, the face-part
// menu's sheets and material, and every sound list's clips.
#include "games/character_maker/kit/ArtTemplates.h"

#include "games/kit/sprite_ui/UIAtlas.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::Ref;

// Loads the built art by key and holds it against both the manifests and rules written out here,
// so that a fault in the generators' own lists is noticed too. The fixture registers the template
// builders, waits for the bundle and opens the asset scope; after that each test reads a manifest
// and loads assets through the same helper. Fixed counts and keys one past the end catch missing
// and surplus content. The order of the expressions has no effect, since clip names are compared
// as sets.
const char* const kExpressions[] = {"Happy", "Disappointed", "Blink", "Surprised", "Proud", "Pleased"};

class ArtContent : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The builders must be registered before a template is loaded, because content refers to
        // them by name.
        RegisterArtTemplates();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        // The bundle loads over several frames, so the fixture runs frames until the request is
        // done. Being done does not mean success, which is why the bundle itself is tested next.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, so the request may be
        // missing here. It is disposed while the engine fixture is still up.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    // The asset under a key of the game's map, as the editor loads it; null when it does not load.
    template <typename T>
    static Ref<T> Load(const std::string& key) {
        // Loading takes two steps, key to reference and reference to asset. A key without a
        // reference ends as null instead of a failure, which lets the tests also ask for keys that
        // must not exist.
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key);
        if (!reference) return nullptr;
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference);
        return request ? request->template assetAs<T>() : nullptr;
    }
    static nlohmann::json Manifest(const std::string& name) {
        auto text = Load<engine::TextAsset>("Manifests/" + name + ".json");
        if (!text) {
            // The ASSERT macros return without a value and so cannot stand in a function that
            // returns JSON. The failure is recorded here and the caller goes on with an empty
            // object.
            ADD_FAILURE() << "no manifest " << name;
            return nlohmann::json::object();
        }
        return nlohmann::json::parse(text->text());
    }

    // Kept as a member so that the request lasts for the whole test body.
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

// The clips a face part of that kind must carry: each expression and its reverse, eyebrows and
// mouths without the blink, noses none.
std::set<std::string> ClipsByRule(const std::string& name, const std::string& kind) {
    // An eye gets 6 x 2 = 12 names, such as Eye_7_Blink_1 and Eye_7_BlinkReverse_1; an eyebrow or
    // a mouth gets 5 x 2 = 10, and a nose the empty set.
    std::set<std::string> clips;
    if (kind == "Nose") return clips;
    for (const char* e : kExpressions) {
        if (std::string(e) == "Blink" && kind != "Eye") continue;
        clips.insert(name + "_" + e + "_1");
        clips.insert(name + "_" + e + "Reverse_1");
    }
    return clips;
}

TEST_F(ArtContent, EveryFacePartTemplateCarriesItsKindAndTheClipsOfTheNamingRule) {
    const nlohmann::json manifest = Manifest("FaceParts");
    // The generators and the game each hold this folder name; were they to differ, the keys built
    // below would miss the templates.
    ASSERT_EQ(manifest.value("templatesFolder", std::string()), kFacePartTemplatesFolder);
    struct Kind {
        const char* kind;
        int count;
    };
    // These counts add up to 12 + 12 + 12 + 11 = 47 parts, numbered from 1 within each kind.
    const Kind kinds[] = {{"Eye", 12}, {"Eyebrow", 12}, {"Mouth", 12}, {"Nose", 11}};
    int listed = 0;
    for (const Kind& k : kinds) {
        for (int i = 1; i <= k.count; ++i, ++listed) {
            const std::string name = std::string(k.kind) + "_" + std::to_string(i);
            SCOPED_TRACE(name);
            auto part =
                Load<engine::GameObject>(std::string(kFacePartTemplatesFolder) + "/" + name + kTemplateExtension);
            ASSERT_TRUE(part) << "the template loads";
            EXPECT_EQ(part->name(), name);
            EXPECT_EQ(part->tag(), k.kind);
            auto renderer = part->GetComponent<engine::SpriteRenderer>();
            auto animator = part->GetComponent<engine::SpriteAnimator>();
            ASSERT_TRUE(renderer && renderer->sprite());
            ASSERT_TRUE(animator && animator->atlas());
            std::set<std::string> clips;
            for (const engine::SpriteClip& clip : animator->atlas()->clips()) clips.insert(clip.name);
            // Comparing whole sets finds a surplus clip as well as a missing one, for instance a
            // blink on a mouth.
            EXPECT_EQ(clips, ClipsByRule(name, k.kind));
            for (const std::string& clip : clips) {
                // A reverse is checked together with its forward clip, so it is passed over here.
                if (clip.find("Reverse") != std::string::npos) continue;
                const engine::SpriteClip* forward = animator->atlas()->GetClip(clip);
                // The last "_1" is the one to cut. Eye_1_Happy_1 becomes Eye_1_Happy and then
                // Eye_1_HappyReverse_1; searching from the front would cut at Eye_1.
                const std::string reverseName = clip.substr(0, clip.rfind("_1")) + "Reverse_1";
                const engine::SpriteClip* reverse = animator->atlas()->GetClip(reverseName);
                ASSERT_TRUE(forward && reverse) << clip;
                EXPECT_GE(forward->frames.size(), 2u) << clip << ": opens in steps";
                EXPECT_EQ(forward->frames.front(), renderer->sprite()) << clip << ": starts at rest";
                // Since the forward clip starts at rest, equality with the reversed list also
                // means that the reverse ends at rest.
                EXPECT_EQ(std::vector<Ref<engine::Sprite>>(forward->frames.rbegin(), forward->frames.rend()),
                          reverse->frames)
                    << reverseName << ": the same frames backwards";
            }
            EXPECT_TRUE(manifest["templates"].contains(name));
        }
    }
    // With every name found above, an equal size leaves no room for a template that the loops did
    // not visit.
    EXPECT_EQ(manifest["templates"].size(), static_cast<size_t>(listed)) << "nothing made that is not checked";
    EXPECT_FALSE(Load<engine::GameObject>(std::string(kFacePartTemplatesFolder) + "/Eye_13" + kTemplateExtension));
}

TEST_F(ArtContent, Eye7BlinksShut_AndItsReverseOpensItAgain) {
    auto original = Load<engine::GameObject>(std::string(kFacePartTemplatesFolder) + "/Eye_7" + kTemplateExtension);
    ASSERT_TRUE(original);
    // The clips are played on an instance, not on the loaded template itself.
    auto eye = engine::Object::Instantiate(original);
    auto animator = eye->GetComponent<engine::SpriteAnimator>();
    auto renderer = eye->GetComponent<engine::SpriteRenderer>();
    // Taken before anything plays, because playing a clip changes the renderer's sprite.
    const Ref<engine::Sprite> rest = renderer->sprite();
    const engine::SpriteClip* blink = animator->atlas()->GetClip("Eye_7_Blink_1");
    ASSERT_TRUE(blink);
    ASSERT_TRUE(animator->Play("Eye_7_Blink_1"));
    EXPECT_EQ(animator->currentClipName(), "Eye_7_Blink_1");
    Frames(30); // half a second at the fixture's 60 frames a second: past the clip's end
    EXPECT_EQ(renderer->sprite(), blink->frames.back()) << "shut and held there";
    // Without this a blink whose last frame is the rest picture would pass the check above.
    EXPECT_NE(renderer->sprite(), rest);
    ASSERT_TRUE(animator->Play("Eye_7_BlinkReverse_1"));
    Frames(30);
    EXPECT_EQ(renderer->sprite(), rest) << "open again";
    EXPECT_FALSE(animator->HasClip("Eye_7_BlinkReverseReverse_1")) << "a reverse of a reverse is no clip";
}

// A sprite's picture at a fraction of its rectangle, read from the atlas texture it was packed into.
engine::Color At(const Ref<engine::Sprite>& sprite, float fx, float fy) {
    // The rectangle's corner must be added because several sprites share one texture. With x = 100
    // and width = 200, fx = 0.5 reads column 200. Fractions stay below 1, as 1 would read just
    // past the rectangle.
    const engine::Rect& r = sprite->rect();
    return sprite->texture()->GetPixel(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
}

TEST_F(ArtContent, AFacePartsFramesLineUpInItsAtlas_OpenShowingThePupil_ShutShowingNone) {
    auto eye = Load<engine::GameObject>(std::string(kFacePartTemplatesFolder) + "/Eye_7" + kTemplateExtension);
    ASSERT_TRUE(eye);
    const engine::SpriteAtlas& atlas = *eye->GetComponent<engine::SpriteAnimator>()->atlas();
    const Ref<engine::Sprite> rest = atlas.GetSprite("Eye_7_Rest"), shut = atlas.GetSprite("Eye_7_Blink_b");
    ASSERT_TRUE(rest && shut);
    // The pixel checks below read the texture from the CPU, which needs a readable one.
    ASSERT_TRUE(rest->texture()->isReadable());
    for (const std::string& name : atlas.spriteNames()) {
        // Equal canvases make the same fraction mean the same place in each frame; the pupil and
        // lid checks below depend on it.
        EXPECT_EQ(atlas.GetSprite(name)->rect().width, rest->rect().width) << name << ": one canvas for every frame";
        EXPECT_EQ(atlas.GetSprite(name)->rect().height, rest->rect().height) << name;
    }
    const engine::Color pupil = At(rest, 0.5f, 0.5f), lid = At(shut, 0.5f, 0.5f), corner = At(rest, 0.02f, 0.02f);
    EXPECT_GT(pupil.a, 0.9f) << "the open eye shows its dark pupil in the middle";
    // The three channels together stay under 1.0 out of 3.0, so their average is below a third.
    EXPECT_LT(pupil.r + pupil.g + pupil.b, 1.0f);
    EXPECT_LT(lid.a, 0.1f) << "the shut eye is a band below the middle";
    EXPECT_LT(corner.a, 0.1f) << "the canvas around the eye is clear";
}

TEST_F(ArtContent, EveryStickerKeyGivesItsPicture) {
    const nlohmann::json manifest = Manifest("Stickers");
    // Stops the test before the loop if the count is off, so that the index n - 1, from 0 to 39,
    // stays inside the list.
    ASSERT_EQ(manifest["stickers"].size(), 40u);
    for (int n = 1; n <= 40; ++n) {
        const std::string key = "Textures/Stamps/Stamp" + std::to_string(n) + ".psd";
        SCOPED_TRACE(key);
        // The list counts from 0 and the keys from 1: Stamp1 is entry 0. The order in the manifest
        // therefore matters too.
        EXPECT_EQ(manifest["stickers"][n - 1], key);
        auto picture = Load<engine::Texture2D>(key);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 256);
        EXPECT_EQ(picture->height(), 256);
    }
    EXPECT_FALSE(Load<engine::Texture2D>("Textures/Stamps/Stamp41.psd"));
}

TEST_F(ArtContent, EveryAtlasLoadsWithItsSprites) {
    // The atlases the editor asks for by path, each with the sprites the generators list for it.
    const char* const paths[] = {"Textures/GUI/GUI_Panel",         "Textures/GUI/GUI_Panel_Small",
                                 "Textures/GUI/GUI_Panel_NoAlpha", "Textures/GUI/GUI_Panel_NoAlpha_Small",
                                 "Textures/Stamps/StampAtlas1",    "Textures/Stamps_Small/StampAtlas1_Small",
                                 "Textures/Stamps/StampAtlas2",    "Textures/Stamps_Small/StampAtlas2_Small",
                                 "Textures/GUI/FacePartsAtlas",    "Textures/GUI/FacePartsAtlas_Small",
                                 "Textures/GUI/EmptyAtlas"};
    // The three manifests are merged by path. A path listed in two of them would take up one
    // entry, and the size check below would come out short.
    nlohmann::json listed = nlohmann::json::object();
    for (const char* name : {"Gui", "Stickers", "FaceParts"}) {
        const nlohmann::json manifest = Manifest(name);
        for (const auto& [path, sprites] : manifest["atlases"].items()) listed[path] = sprites;
    }
    EXPECT_EQ(listed.size(), std::size(paths));
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(listed.contains(path));
        auto object = Load<engine::GameObject>(std::string(path) + kTemplateExtension);
        ASSERT_TRUE(object);
        auto atlas = object->GetComponent<GamesKit::UIAtlas>();
        ASSERT_TRUE(atlas);
        // For Textures/GUI/GUI_Panel the last slash is at 12, so the name starts at 13 and is
        // GUI_Panel.
        const std::string shortName = std::string(path).substr(std::string(path).rfind('/') + 1);
        EXPECT_EQ(object->name(), shortName) << "an atlas carries its path's short name";
        std::vector<std::string> names;
        // The atlas builder sets no sprite atlas when there are no sprites. The names then stay
        // empty and must match an empty list in the manifest.
        if (atlas->spriteAtlas()) names = atlas->spriteAtlas()->spriteNames();
        // Only the loaded names are sorted; the manifest's list is compared as written and so has
        // to be in this order already.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, listed[path].get<std::vector<std::string>>());
        for (const std::string& name : names) EXPECT_TRUE(atlas->GetSprite(name)) << name;
        // An atlas without sprites may have no sprite atlas to ask for a texture.
        if (!names.empty()) {
            EXPECT_LE(atlas->spriteAtlas()->texture()->width(), 2048) << "one texture, kept small";
        }
    }
    // The buttons the editor's panels show, and an icon and a disc for every face part.
    auto panel = Load<engine::GameObject>(std::string("Textures/GUI/GUI_Panel") + kTemplateExtension);
    ASSERT_TRUE(panel);
    for (const char* button : {"Button_Photo", "Button_Pattern", "Button_Clear", "Button_Stamps", "Button_Paint",
                               "Button_Faceparts", "Button_Back", "Button_Home"})
        EXPECT_TRUE(panel->GetComponent<GamesKit::UIAtlas>()->GetSprite(button)) << button;
    auto faceParts = Load<engine::GameObject>(std::string("Textures/GUI/FacePartsAtlas") + kTemplateExtension);
    ASSERT_TRUE(faceParts);
    for (const std::string name : {"Background", "Eye_1", "Eyebrow_12", "Mouth_12", "Nose_11"})
        EXPECT_TRUE(faceParts->GetComponent<GamesKit::UIAtlas>()->GetSprite(name)) << name;
}

TEST_F(ArtContent, TheFacePartMenuHasItsSheetsAndMaterial) {
    const nlohmann::json manifest = Manifest("FaceParts");
    for (const char* sheet : {"Textures/ToolTab_FaceParts.tiff", "Textures/ToolTab_FaceParts_Small.tiff"}) {
        SCOPED_TRACE(sheet);
        auto texture = Load<engine::Texture2D>(sheet);
        ASSERT_TRUE(texture);
        const nlohmann::json& grid = manifest["textures"][sheet];
        // One cell for each face part: 12 + 12 + 12 + 11 = 47.
        EXPECT_EQ(grid["cells"].size(), 47u);
        // Says that width / columns equals height / rows, multiplied out so that no integer
        // division can hide a remainder. A 512 x 256 sheet of 4 columns and 2 rows gives 1024 on
        // both sides.
        EXPECT_EQ(texture->width() * grid["rows"].get<int>(), texture->height() * grid["columns"].get<int>())
            << "square cells";
    }
    auto material = Load<engine::Material>("Materials/FacePartSheets.mat");
    ASSERT_TRUE(material);
    EXPECT_FALSE(material->mainTexture()) << "the editor gives it the sheet of the device's size";
    // Only the key is looked up here; the material itself is not loaded.
    EXPECT_TRUE(VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Materials/StampPaintMaterial.mat"));
}

// The loudest sample of a clip, 0 for none.
float Peak(const Ref<engine::AudioClip>& clip) {
    float peak = 0.0f;
    // A null clip and a clip without data both leave the peak at 0. Samples swing both ways, so
    // the size counts: 0.2 and -0.7 give 0.7.
    if (auto data = clip ? clip->data() : nullptr)
        for (float v : data->mixerData()) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST_F(ArtContent, EverySoundListHasClipsThatPlay) {
    const nlohmann::json manifest = Manifest("Sounds");
    ASSERT_EQ(manifest["lists"].size(), 55u);
    for (const auto& [name, keys] : manifest["lists"].items()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(keys.empty());
        for (const auto& key : keys) {
            auto clip = Load<engine::AudioClip>(key.get<std::string>());
            // Stops at a clip that did not load, since the length is read from it next.
            ASSERT_TRUE(clip) << key;
            EXPECT_GT(clip->length(), 0.1f);
            EXPECT_LT(clip->length(), 4.0f) << "a short sound";
            EXPECT_GT(Peak(clip), 0.1f) << key << ": heard";
        }
    }
    // Scratching and the box's sounds are no voices; every other list is.
    std::set<std::string> voices(manifest["voices"].begin(), manifest["voices"].end());
    // The set drops repeats, so a voice listed twice would bring the count below 39.
    EXPECT_EQ(voices.size(), 55u - 16u);
    for (const char* notVoice :
         {"characterIdle2ScratchClip", "characterIdle4LegScratchClip", "boxEndingHandClip", "boxIntroWaveFingerClip"})
        EXPECT_FALSE(voices.count(notVoice)) << notVoice;
    EXPECT_EQ(manifest["userInteraction"].size(), 18u);
    // A clip that does not load has peak 0, so this one check covers both loading and being heard.
    for (const auto& [field, key] : manifest["userInteraction"].items())
        EXPECT_GT(Peak(Load<engine::AudioClip>(key.get<std::string>())), 0.1f) << field;
    EXPECT_TRUE(Load<engine::AudioClip>(manifest["music"].get<std::string>())) << "the editor's music";
}

} // namespace
} // namespace Dolbo
