// Artwork by language and family app: the localized mesh following the language (and only the
// latest of two quick switches), the store platform's mesh loaded at repaint (at once on an
// inactive object, hidden without a reference), and the product-line multiplexer's choice, with
// the sprite's 0.3 scale taken from the authored size however often the view repaints.
#include "FormsTestSupport.h"

#include "screens/core/IStoreModel.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/graphics/ProductLineGraphics.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Resources.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

using namespace VumoStore;
using namespace screens_test;

namespace {

constexpr const char* kDe = "de000000000000000000000000000001";
constexpr const char* kEn = "e0000000000000000000000000000001";
constexpr const char* kJa = "a0000000000000000000000000000001";

// A mesh with `n` vertices in a row, so each language's mesh is told apart by its count.
std::string MeshBytes(int n, const std::string& name) {
    engine::Mesh mesh;
    std::vector<engine::Vector3> v;
    for (int i = 0; i < n; ++i) v.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
    mesh.SetVertices(v);
    std::vector<int> tris;
    for (int i = 0; i + 2 < n; ++i) tris.insert(tris.end(), {i, i + 1, i + 2});
    mesh.SetTriangles(tris);
    mesh.SetName(name);
    auto bytes = mesh.Serialize();
    return {bytes.begin(), bytes.end()};
}

class GraphicsTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        engine::BundleWriter writer;
        writer.SetHasResourceIndex(true);
        nlohmann::json rows = nlohmann::json::array();
        struct Row {
            const char* path;
            const char* guid;
            int vertices;
        } meshes[] = {{"Title/de", kDe, 4}, {"Title/en", kEn, 3}, {"Title/ja", kJa, 5}};
        for (const auto& m : meshes) {
            const std::string asset = std::string("Assets/Test/_Resources_/") + m.path + ".mesh";
            ASSERT_TRUE(writer.Add(asset, "mesh", MeshBytes(m.vertices, m.path), engine::BundleEntry::kMainAsset).ok());
            ASSERT_TRUE(writer.AddResource(m.path, asset, "mesh").ok());
            rows.push_back({{"AssetPath", asset}, {"Guid", m.guid}, {"AssetBundleName", ""}, {"ResourcePath", m.path}});
        }
        const nlohmann::json map = {{"$type", "VumoCore.Resources.ResourceMap"}, {"m_Values", rows}};
        ASSERT_TRUE(
            writer.Add("Generated/ResourceMap.asset", "object", map.dump(), engine::BundleEntry::kMainAsset).ok());
        ASSERT_TRUE(writer.AddResource("ResourceMap", "Generated/ResourceMap.asset", "object").ok());
        ASSERT_TRUE(writer.WriteTo(home() / "Meshes.bundle").ok());
        engine::Resources::SetBuiltinFile(home() / "Meshes.bundle");
        reference = engine::MakeRef<VumoLocalization::LocalizedMeshReference>();
        reference->SetRows({"de", "en", "ja"}, {kDe, kEn, kJa});
    }
    engine::Ref<VumoUI::MeshGraphic> MakeMeshGraphic() {
        auto go = engine::GameObject::Create("Mesh");
        go->AddComponent<engine::RectTransform>()->SetParent(content, false);
        return go->AddComponent<VumoUI::MeshGraphic>();
    }
    static int Vertices(const engine::Ref<VumoUI::MeshGraphic>& g) {
        return g && g->Mesh() ? g->Mesh()->vertexCount() : 0;
    }
    engine::Ref<VumoLocalization::LocalizedMeshReference> reference;
};

TEST_F(GraphicsTest, LocalizedMeshFollowsTheLanguageAndOnlyTheLatestSwitchCounts) {
    SetLanguages({"de"});
    auto graphic = MakeMeshGraphic();
    auto loader = graphic->gameObject()->AddComponent<LocalizedMeshGraphicLoader>();
    loader->m_LocalizedMeshReference = reference;
    loader->Reload();
    ASSERT_TRUE(FramesUntil([&] { return Vertices(graphic) == 4; }, 5.0));
    struct Case {
        std::vector<std::string> switches;
        int vertices;
    } cases[] = {{{"en"}, 3}, {{"ja"}, 5}, {{"de", "en"}, 3}, {{"fr"}, 3}, {{"ar", "ja"}, 5}};
    for (const auto& c : cases) {
        for (const auto& language : c.switches) SetLanguages({language});
        ASSERT_TRUE(FramesUntil([&] { return Vertices(graphic) == c.vertices; }, 5.0)) << c.switches.back();
        Frames(5);
        EXPECT_EQ(Vertices(graphic), c.vertices) << "an earlier load never lands afterwards";
    }
    engine::Object::DestroyImmediate(loader);
    SetLanguages({"de"});
    Frames(5);
    EXPECT_EQ(Vertices(graphic), 5) << "a destroyed loader no longer follows the language";
}

TEST_F(GraphicsTest, PlatformMeshLoadsAtRepaintAtOnceWhenInactiveAndHidesWithoutAReference) {
    SetLanguages({"ja"});
    auto graphic = MakeMeshGraphic();
    auto holder = engine::GameObject::Create("Holder");
    auto platform = holder->AddComponent<PlatformLocalizedMeshComponent>();
    platform->m_MeshGraphic = graphic;
    platform->m_GooglePlayLocalizedMeshReference = reference;
    holder->SetActive(false);
    platform->OnViewRepaint(view);
    EXPECT_EQ(Vertices(graphic), 5) << "loaded synchronously";
    holder->SetActive(true);
    SetLanguages({"de"});
    platform->OnViewRepaint(view);
    ASSERT_TRUE(FramesUntil([&] { return Vertices(graphic) == 4; }, 5.0));
    platform->m_GooglePlayLocalizedMeshReference = nullptr;
    platform->OnViewRepaint(view);
    EXPECT_FALSE(graphic->gameObject()->activeSelf());
}

class ProductLineTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        auto app = [](const char* name, const char* line) {
            return nlohmann::json{{"m_AppName", name}, {"m_ProductLine", line}};
        };
        auto prefs = engine::MakeRef<StorePrefs>();
        prefs->Deserialize(
            {{"m_BundlesAppsPrefs", {{"m_BundlesAppPrefsList", {app("Pipkin", "P1"), app("Bramble", "B1")}}}},
             {"m_WebServiceProductionPrefs", {{"m_ProductLine", "P1"}}}});
        StorePrefs::SetInstanceForTesting(prefs);
        StoreServices::Register<IStoreModel>(engine::MakeRef<StoreModel>());
        auto go = engine::GameObject::Create("Multiplexer");
        go->AddComponent<engine::RectTransform>()->SetParent(content, false);
        multiplexer = go->AddComponent<GraphicMultiplexerComponent>();
        auto imageObject = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
        imageObject->transform()->SetParent(go->transform(), false);
        imageObject->transform().As<engine::RectTransform>()->SetSizeDelta({200, 100});
        multiplexer->m_Image = imageObject->GetComponent<engine::Image>();
        auto meshObject = engine::GameObject::Create("Mesh");
        meshObject->AddComponent<engine::RectTransform>()->SetParent(go->transform(), false);
        multiplexer->m_MeshGraphic = meshObject->AddComponent<VumoUI::MeshGraphic>();
        chooser = go->AddComponent<ProductLineMeshGraphicMultiplexer>();
        chooser->m_GraphicMultiplexer = multiplexer;
        auto texture = engine::MakeRef<engine::Texture2D>(8, 8);
        sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
        mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
    }
    engine::Ref<GraphicMultiplexerComponent> multiplexer;
    engine::Ref<ProductLineMeshGraphicMultiplexer> chooser;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Mesh> mesh;
};

TEST_F(ProductLineTest, TheSpriteShowsAtThreeTenthsOfItsAuthoredSizeHoweverOftenTheViewRepaints) {
    chooser->m_GraphicToBundleProductLinesList = {{nullptr, sprite, {StoreBundlesAppName::Pipkin}}};
    auto rect = multiplexer->m_Image->transform().As<engine::RectTransform>();
    for (int repaint = 0; repaint < 4; ++repaint) {
        chooser->OnViewRepaint(view);
        EXPECT_EQ(multiplexer->m_Image->sprite(), sprite);
        EXPECT_NEAR(rect->sizeDelta().x, 60, 1e-4f) << "repaint " << repaint;
        EXPECT_NEAR(rect->sizeDelta().y, 30, 1e-4f);
    }
}

TEST_F(ProductLineTest, TheEntryOfTheConfiguredFamilyAppChoosesAndAMeshWinsOverASprite) {
    chooser->m_GraphicToBundleProductLinesList = {{mesh, sprite, {StoreBundlesAppName::Bramble}}};
    chooser->OnViewRepaint(view);
    EXPECT_FALSE(multiplexer->m_MeshGraphic->Mesh()) << "other family apps leave the graphic as it is";
    EXPECT_FALSE(multiplexer->m_Image->sprite());
    chooser->m_GraphicToBundleProductLinesList.push_back(
        {mesh, sprite, {StoreBundlesAppName::Curlix, StoreBundlesAppName::Pipkin}});
    chooser->OnViewRepaint(view);
    EXPECT_EQ(multiplexer->m_MeshGraphic->Mesh(), mesh);
    EXPECT_FALSE(multiplexer->m_Image->gameObject()->activeSelf());
    EXPECT_NEAR(multiplexer->m_MeshGraphic->transform().As<engine::RectTransform>()->sizeDelta().x, 200, 1e-3f)
        << "100 pixels per unit";
}

} // namespace
