// The resource loader on real content built by the content build tool: the error text of each
// kind of bad reference, loads from the built-in resources and from bundles (at once and over
// frames), a real texture from a bundle, component types taken from templates, and the rules of
// what is a built-in resource.
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/Resources/ResourceAssetUtility.h"
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/TextAsset.h"
#include "engine/io/Hash128.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

using namespace VumoCore::Resources;
using VumoCore::AssetBundles::AssetBundleReference;

namespace LoaderTest {
// The component that the test template puts on its object; its value shows that the template's
// JSON was read.
class Marker : public engine::Component {
public:
    int value = 0;
};
// No template adds this component, so asking for it from the Marker prefab brings out the
// missing-component error.
class Absent : public engine::Component {};
} // namespace LoaderTest

namespace {

const char* kLoadedBundled = "Assets/Games/A/_Resources_/Textures/Dot.txt";
// The asset path of the template. The file written in SetUp has ".json" after this name, but
// references and error texts use the path without it.
const char* kTemplate = "Assets/Games/A/_Resources_/Marker.prefab";
const char* kLoadedBuiltIn = "Assets/Framework/X/Resources/X/Settings.txt";
// Differs from the text asset beside it only in its extension. GUIDs are hashed from the whole
// path, so the two still get different ones.
const char* kTexture = "Assets/Games/A/_Resources_/Textures/Dot.png";

// A 4 x 2 PNG: red on the bottom row, blue on the top row.
std::string DotPng() {
    // The rows have different colours so that the texture test notices an image that comes back
    // upside down.
    engine::Texture2D pixels(4, 2, engine::TextureFormat::RGBA32, false);
    for (int x = 0; x < 4; ++x) {
        pixels.SetPixel(x, 0, engine::Color(1, 0, 0, 1));
        pixels.SetPixel(x, 1, engine::Color(0, 0, 1, 1));
    }
    auto png = pixels.EncodeToPNG();
    // Copied by range because PNG data contains zero bytes, at which a copy from a C string would
    // stop.
    return std::string(png.begin(), png.end());
}

// Hashes the path in the same way as the content build, so the GUID is the one in the package's
// resource map. The path must match the written asset exactly.
engine::Ref<IResourceReference> ReferenceTo(const char* assetPath) {
    return ResourceReferenceGuidUtil::GetResourceReference(engine::Md5Hex(assetPath));
}

// A reference that says what the test tells it.
class FixedReference : public IResourceReference {
public:
    // Takes four strings in a row, so the compiler does not notice a swapped pair: GUID, bundle
    // name, asset path, resource path. They are returned as given, which allows mixtures such as a
    // bundle name together with a resource path.
    FixedReference(std::string guid, std::string bundle, std::string path, std::string resource)
        : m_Guid(std::move(guid)), m_Bundle(std::move(bundle)), m_Path(std::move(path)),
          m_Resource(std::move(resource)) {}
    std::string Guid() const override { return m_Guid; }
    std::string AssetBundleName() const override { return m_Bundle; }
    std::string AssetPath() const override { return m_Path; }
    std::string ResourcePath() const override { return m_Resource; }

private:
    std::string m_Guid, m_Bundle, m_Path, m_Resource;
};

class ResourceReferenceLoaderTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Registered under the name that the prefab's "$template" field gives, which is how the
        // JSON finds this factory.
        engine::TemplateRegistry::Register("LoaderTest.Marker",
                                           [](const nlohmann::json& p, engine::AssetImportContext&) {
                                               auto go = engine::GameObject::Create("Marker");
                                               // Falls back to 0, the field's own default, when the
                                               // JSON has no "value"; the template written below
                                               // gives 42.
                                               go->AddComponent<LoaderTest::Marker>()->value = p.value("value", 0);
                                               return go;
                                           });
        content.Write(std::string(kLoadedBundled).c_str(), "a dot");
        content.Write("Assets/Games/A/_Resources_/Marker.prefab.json",
                      R"({"$template":"LoaderTest.Marker","value":42})");
        content.Write(kLoadedBuiltIn, "settings");
        content.Write(kTexture, DotPng());
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "a"},
                               {"folders", {"Assets/Games/A"}},
                               {"adaptorTypes", {"StreamingAssets"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        package = content.Build();
        UsePackage(package);
    }
    // Runs frames until the request is done. It uses EXPECT because the ASSERT macros return
    // without a value and so do not compile in a function that returns one. The request comes back
    // even if it never finished.
    template <class T>
    std::shared_ptr<ResourceReferenceLoaderRequest> LoadAsync(const engine::Ref<IResourceReference>& reference) {
        auto request = ResourceReferenceLoader::LoadAsync<T>(reference);
        EXPECT_TRUE(FramesUntil([&] { return request->isDone(); }));
        return request;
    }
    std::filesystem::path package;
};

TEST_F(ResourceReferenceLoaderTest, BadReferencesEndWithTheirErrorText) {
    // The first two texts differ on purpose: a null reference has no GUID to show, while an empty
    // GUID is shown as nothing after "guid = ". The last case names no bundle, so the loader goes
    // to the built-in resources with the path "Nowhere/X".
    struct Case {
        const char* what;
        engine::Ref<IResourceReference> reference;
        std::string error;
    } cases[] = {
        {"null", {}, "Invalid resource reference: "},
        {"empty GUID", ResourceReferenceGuidUtil::GetResourceReference(""), "Invalid resource reference: guid = "},
        {"unknown GUID", ResourceReferenceGuidUtil::GetResourceReference("0123456789abcdef0123456789abcdef"),
         "The referenced asset is not in an asset bundle or resources folder."},
        {"missing built-in", engine::MakeRef<FixedReference>("g", "", "Assets/X.txt", "Nowhere/X"),
         "Could not load asset from resources: resource path = Nowhere/X, resource type = engine.TextAsset"},
    };
    for (const Case& c : cases) {
        // Both ways of loading must end with the same text. Only the asynchronous one is given
        // frames; the synchronous request has to be done on return.
        for (bool async : {false, true}) {
            auto request = async ? ResourceReferenceLoader::LoadAsync<engine::TextAsset>(c.reference)
                                 : ResourceReferenceLoader::Load<engine::TextAsset>(c.reference);
            if (async) {
                ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
            }
            EXPECT_TRUE(request->isDone()) << c.what;
            EXPECT_FALSE(request->asset()) << c.what;
            EXPECT_EQ(request->error(), c.error) << c.what << (async ? " (async)" : "");
        }
    }
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Could not load asset"), 0) << "resource failures are not logged";

    engine::Resources::SetBuiltinFile(home() / "none");
    engine::Debug::SetPrintEnabled(false);
    // The reference is made when the map can no longer be loaded. The map's exception does not
    // reach the caller: its message ends up in the request's error, behind the adaptor prefix.
    auto noMap = ResourceReferenceLoader::Load<engine::TextAsset>(ReferenceTo(kLoadedBuiltIn));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(noMap->error(), "Could not create adaptor: Could not load resource map.");
}

TEST_F(ResourceReferenceLoaderTest, BuiltInResourcesLoadAtOnceOrOverFrames) {
    auto sync = ResourceReferenceLoader::Load<engine::TextAsset>(ReferenceTo(kLoadedBuiltIn));
    ASSERT_TRUE(sync->isDone());
    ASSERT_EQ(sync->error(), "");
    EXPECT_EQ(sync->assetAs<engine::TextAsset>()->text(), "settings");
    auto async = ResourceReferenceLoader::LoadAsync<engine::TextAsset>(ReferenceTo(kLoadedBuiltIn));
    // Even a built-in resource is not ready in the call itself; it takes a frame.
    EXPECT_TRUE(async->keepWaiting());
    Frames(1);
    ASSERT_TRUE(async->isDone());
    EXPECT_EQ(async->asset(), sync->asset()) << "one object per asset";
}

TEST_F(ResourceReferenceLoaderTest, ABundledAssetLoadsByGuidAndItsBundleGoesWithItsLastHolder) {
    // At once, before anyone loaded the bundle: refused without a log line.
    auto early = ResourceReferenceLoader::Load<engine::TextAsset>(ReferenceTo(kLoadedBundled));
    EXPECT_EQ(early->error(), "Could not load asset from asset bundle: asset bundle not loaded: a");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "asset bundle not loaded"), 0);

    // Unlike the synchronous load above, this one brings in the bundle by itself.
    auto async = LoadAsync<engine::TextAsset>(ReferenceTo(kLoadedBundled));
    ASSERT_EQ(async->error(), "");
    auto dot = async->assetAs<engine::TextAsset>();
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->text(), "a dot");
    // The finished request is still held here, so this also shows that a request keeps no bundle
    // reference after its asset has arrived.
    ASSERT_TRUE(FramesUntil([&] { return AssetBundleReference::References().empty(); }))
        << "the request gave its reference back once the asset was loaded, so the bundle went";
    EXPECT_EQ(dot->text(), "a dot") << "the asset stays for its holder";

    // While a holder keeps the bundle loaded, the synchronous load finds it.
    auto holder = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("a");
    ASSERT_TRUE(FramesUntil([&] { return holder->isDone(); }));
    auto sync = ResourceReferenceLoader::Load<engine::TextAsset>(ReferenceTo(kLoadedBundled));
    ASSERT_EQ(sync->error(), "");
    EXPECT_EQ(sync->assetAs<engine::TextAsset>()->text(), "a dot");
    // Taken before Dispose, because the bundle is needed afterwards to see that it was unloaded.
    auto bundle = holder->assetBundle();
    // Gives back the last reference. The synchronous request is still alive but does not hold the
    // bundle, so the list of references empties within some frames.
    holder->Dispose();
    ASSERT_TRUE(FramesUntil([&] { return AssetBundleReference::References().empty(); }));
    EXPECT_FALSE(bundle->isLoaded());
}

TEST_F(ResourceReferenceLoaderTest, ATextureLoadsByGuidFromABundleOverFramesAndAtOnce) {
    auto async = LoadAsync<engine::Texture2D>(ReferenceTo(kTexture));
    ASSERT_EQ(async->error(), "");
    auto texture = async->assetAs<engine::Texture2D>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // Row 0 is the bottom row, so red here and blue in row 1 mean that encoding, building and
    // loading kept the row order.
    EXPECT_EQ(texture->GetPixel(1, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(2, 1), engine::Color(0, 0, 1, 1));

    // A synchronous load only finds bundles that are already loaded, so a holder has to keep "a"
    // loaded during the call.
    auto holder = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("a");
    ASSERT_TRUE(FramesUntil([&] { return holder->isDone(); }));
    auto sync = ResourceReferenceLoader::Load<engine::Texture2D>(ReferenceTo(kTexture));
    ASSERT_TRUE(sync->isDone()) << "finished when Load returns";
    ASSERT_EQ(sync->error(), "");
    EXPECT_EQ(sync->assetAs<engine::Texture2D>()->GetPixel(0, 0), engine::Color(1, 0, 0, 1));
    holder->Dispose();
}

TEST_F(ResourceReferenceLoaderTest, ComponentTypesComeFromTemplatesAndAMissingComponentIsAnError) {
    // The reference names a template but the requested type is a component, so the result is the
    // component on the template's object and not the object itself.
    auto marker = LoadAsync<LoaderTest::Marker>(ReferenceTo(kTemplate));
    ASSERT_EQ(marker->error(), "");
    ASSERT_TRUE(marker->assetAs<LoaderTest::Marker>());
    EXPECT_EQ(marker->assetAs<LoaderTest::Marker>()->value, 42);

    // Keeps the expected error out of the test output. The log is still recorded, as the count
    // below relies on it.
    engine::Debug::SetPrintEnabled(false);
    auto absent = LoadAsync<LoaderTest::Absent>(ReferenceTo(kTemplate));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_FALSE(absent->asset());
    EXPECT_EQ(absent->error(), std::string("Could not load asset from asset bundle: the template has no component of "
                                           "the asset type: asset bundle name = a, "
                                           "asset path = ") +
                                   kTemplate + ", asset type = LoaderTest.Absent");
    EXPECT_EQ(CountLogs(engine::LogType::Error, "the template has no component"), 1);

    engine::Debug::SetPrintEnabled(false);
    // A text asset is no template, so the error has the general form, without the sentence about a
    // missing component.
    auto wrongType = LoadAsync<LoaderTest::Marker>(ReferenceTo(kLoadedBundled));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(wrongType->error(),
              std::string("Could not load asset from asset bundle: asset bundle name = a, asset path = ") +
                  kLoadedBundled + ", asset type = LoaderTest.Marker");
}

TEST_F(ResourceReferenceLoaderTest, BundleFailuresPassThroughAndABundleBeatsTheBuiltInResources) {
    engine::Debug::SetPrintEnabled(false);
    // "X/Settings" does exist among the built-in resources. The load still fails, which shows that
    // a reference with a bundle name does not fall back to its resource path.
    auto missing =
        LoadAsync<engine::TextAsset>(engine::MakeRef<FixedReference>("g", "zzz", "Assets/Z.txt", "X/Settings"));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(missing->error(), "Could not create adaptor for asset bundle: zzz")
        << "the bundle layer's text, unchanged";
    EXPECT_EQ(CountLogs(engine::LogType::Error,
                        "Failed to load AssetBundle zzz: Could not create adaptor for asset bundle: zzz"),
              1);
    ASSERT_TRUE(FramesUntil([&] { return AssetBundleReference::References().empty(); }))
        << "and its handle is released";

    // The GUID "g" is no asset's hash, so the asset is found by the bundle name and path that the
    // reference gives. Taken from the built-in resources, the text would be "settings".
    auto both = LoadAsync<engine::TextAsset>(engine::MakeRef<FixedReference>("g", "a", kLoadedBundled, "X/Settings"));
    ASSERT_EQ(both->error(), "");
    EXPECT_EQ(both->assetAs<engine::TextAsset>()->text(), "a dot") << "from the bundle, not the built-in resources";
}

TEST_F(ResourceReferenceLoaderTest, WhileTheAppQuitsRequestsFinishEmpty) {
    engine::Engine::Quit();
    // This asset loads without trouble in the tests above. After Quit the request is done at once
    // with neither asset nor error, so an empty error alone does not mean that an asset was
    // loaded.
    auto request = ResourceReferenceLoader::LoadAsync<engine::TextAsset>(ReferenceTo(kLoadedBuiltIn));
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
    EXPECT_EQ(request->error(), "");
}

TEST_F(ResourceReferenceLoaderTest, WhatCountsAsABuiltInResource) {
    // The rule judges the path alone: no Ghost.prefab is ever written, yet it counts. Refused are
    // a path with an Editor folder, a file named like a GUID, a script, a path without a resource
    // folder, and one that starts with "Resources/" with no folder before it.
    struct Case {
        const char* path;
        bool valid;
    } cases[] = {
        {"Assets/Games/A/_Resources_/Ghost.prefab", true},
        {"Assets/Framework/X/Resources/X/Settings.asset", true},
        {"Assets/Games/A/_Resources_/Editor/Tool.asset", false},
        {"Assets/Games/A/_Resources_/0123456789abcdef0123456789abcdef.asset", false},
        {"Assets/Games/A/_Resources_/Script.cs", false},
        {"Assets/Games/A/Textures/Dot.png", false},
        {"Resources/Top.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourceAssetUtility::IsValidResourceAsset(c.path), c.valid) << c.path;
    EXPECT_TRUE(ResourceAssetUtility::IsCustomResourcePath("Assets/A/_Resources_/x"));
    // "_Resources_" contains the word "Resources", but the folder name has to match as a whole.
    EXPECT_FALSE(ResourceAssetUtility::IsEngineResourcePath("Assets/A/_Resources_/x"));
    // An installed function replaces the path rule, so even "anything" passes.
    ResourceAssetUtility::IsValidResourceAssetFunc() = [](const std::string&) { return true; };
    EXPECT_TRUE(ResourceAssetUtility::IsValidResourceAsset("anything"));
    // The function is shared and outlives this test, so it is cleared or later tests would get the
    // replaced rule.
    ResourceAssetUtility::IsValidResourceAssetFunc() = nullptr;
}

} // namespace
