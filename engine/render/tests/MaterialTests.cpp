// Material: property lookups against the shader's declarations, copies and instances, render
// queues, property blocks, and the JSON material asset.
#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Exercises material values in memory and materials read from JSON, with no drawing. The JSON
// tests go through Import, which runs the asset importer with a stand-alone context whose
// dependency callback knows a single texture. That callback notes each path in a list, so a test
// can check both the finished material and exactly what was asked for while it was built.
class MaterialTest : public engine::testing::EngineFixture {
protected:
    Ref<Object> Import(const std::string& json, std::string& error) {
        AssetImportContext ctx;
        ctx.kind = "material";
        ctx.path = "Assets/Art/Veil.mat";
        // Answers texture requests from the fixture: the ramp for its one path and null for any
        // other, which is how a missing texture is produced. The path is noted before it is looked
        // up, so failed requests are listed too.
        ctx.loadDependency = [this](std::string_view path, const Type&) -> Ref<Object> {
            requested.emplace_back(path);
            if (path == "Assets/Art/Ramp.png") return ramp;
            return nullptr;
        };
        auto obj = AssetImporters::Import(std::vector<uint8_t>(json.begin(), json.end()), ctx);
        // The importer leaves its reason in the context, so it is copied out after the call,
        // whether or not an object came back.
        error = ctx.error;
        return obj;
    }
    Ref<Texture2D> ramp = MakeRef<Texture2D>(2, 128);
    std::vector<std::string> requested;
};

} // namespace

TEST_F(MaterialTest, ValuesComeFromTheMaterialThenTheShaderDefaults) {
    auto m = MakeRef<Material>(Shader::Find("Sprites/Default"));
    EXPECT_EQ(m->color(), Color::white()) << "the shader's default";
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_TRUE(m->HasProperty("_MainTex"));
    EXPECT_FALSE(m->HasProperty("_Progress"));
    // A property that neither the material nor the shader knows reads as zero, and a colour as
    // clear, without failing.
    EXPECT_EQ(m->GetFloat("_Progress"), 0.0f);
    EXPECT_EQ(m->GetColor("_ColorMin"), Color::clear());
    EXPECT_FALSE(m->mainTexture());
    m->SetColor({0.5f, 0.25f, 1, 0.75f});
    m->SetFloat("_Progress", 0.3f); // kept even though the shader does not read it
    m->SetVector("_Position", {1, 2, 3, 4});
    m->SetMainTexture(ramp);
    m->SetMainTextureScale({2, 3});
    m->SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(m->GetColor("_Color"), Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_FLOAT_EQ(m->GetFloat("_Progress"), 0.3f);
    EXPECT_EQ(m->GetVector("_Position"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m->mainTexture(), ramp);
    EXPECT_EQ(m->mainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
    // Looking up by numeric ID and by name must reach the same stored value.
    EXPECT_EQ(m->GetFloat(Shader::PropertyToID("_Progress")), m->GetFloat("_Progress"));
}

TEST_F(MaterialTest, RenderQueueFollowsTheShaderUntilSet) {
    auto opaque = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    auto veil = MakeRef<Material>(Shader::Find("Vumo/Transparent Color"));
    EXPECT_EQ(opaque->renderQueue(), 2000);
    EXPECT_EQ(veil->renderQueue(), 3000);
    veil->SetRenderQueue(3010);
    EXPECT_EQ(veil->renderQueue(), 3010);
    // -1 is not a queue of its own: it drops the override, and the shader's 3000 shows through
    // again.
    veil->SetRenderQueue(-1);
    EXPECT_EQ(veil->renderQueue(), 3000);
}

TEST_F(MaterialTest, CopiesAndRendererInstancesAreIndependent) {
    auto shared = MakeRef<Material>(Shader::Find("Vumo/Transparent Color"));
    shared->SetName("Veil");
    shared->SetColor(Color::red());
    // The copy has its own values but points at the same shader, so turning it blue leaves the
    // source red.
    auto copy = Object::Instantiate(shared);
    ASSERT_TRUE(copy);
    copy->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(copy->shader(), shared->shader());

    auto go = GameObject::Create("Veil");
    auto r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    // The first call to material() makes a copy for this renderer and puts it in the shared slot
    // as well. From then on sharedMaterial() returns the copy, and edits through it no longer
    // reach the material that was assigned.
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Veil (Instance)");
    EXPECT_EQ(r->material(), own) << "made once";
    EXPECT_EQ(r->sharedMaterial(), own);
    own->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::red());
}

TEST_F(MaterialTest, PropertyBlocksHoldTheirOwnValues) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", Color::green());
    block.SetFloat("_Progress", 0.5f);
    block.SetTexture("_MainTex", ramp);
    EXPECT_EQ(block.GetColor("_Color"), Color::green());
    EXPECT_EQ(block.GetFloat("_Progress"), 0.5f);
    EXPECT_EQ(block.GetTexture("_MainTex"), ramp);
    // A value never set in the block reads as zero.
    EXPECT_EQ(block.GetVector("_Position"), Vector4(0));
    auto go = GameObject::Create("R");
    auto r = go->AddComponent<MeshRenderer>();
    r->SetPropertyBlock(block);
    // Clearing the caller's block shows that the renderer holds its own values, and also provides
    // the empty block used further down.
    block.Clear();
    MaterialPropertyBlock out;
    r->GetPropertyBlock(out);
    EXPECT_EQ(out.GetColor("_Color"), Color::green()) << "the renderer keeps a copy";
    // Setting an empty block removes the renderer's block, so HasPropertyBlock turns false.
    r->SetPropertyBlock(block);
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(MaterialTest, MaterialAssetsReadShaderValuesAndTextures) {
    std::string error;
    auto obj = Import(R"({
        "shader": "Vumo/Transparent Color",
        "color": "#FF000080",
        "renderQueue": 3005,
        "floats": { "_Progress": 0.25 },
        "colors": { "_ColorMin": [0, 1, 0] },
        "vectors": { "_Position": [1, 2] },
        "textures": { "_Ramp": "Assets/Art/Ramp.png" },
        "keywords": ["PUSH_Z", "SPLATING_ON", "PUSH_Z"]
    })",
                      error);
    auto m = obj.As<Material>();
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->shader()->name(), "Vumo/Transparent Color");
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(m->renderQueue(), 3005);
    EXPECT_FLOAT_EQ(m->GetFloat("_Progress"), 0.25f);
    // Three numbers make an opaque colour: the missing alpha becomes 1. In the vector below,
    // missing components become 0.
    EXPECT_EQ(m->GetColor("_ColorMin"), Color(0, 1, 0, 1));
    EXPECT_EQ(m->GetVector("_Position"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(m->GetTexture("_Ramp"), ramp);
    // The repeated PUSH_Z is dropped, and the rest keep the order of their first appearance.
    EXPECT_EQ(m->shaderKeywords(), (std::vector<std::string>{"PUSH_Z", "SPLATING_ON"}));
    // The JSON gives no name, so the material takes the file name without its extension.
    EXPECT_EQ(m->name(), "Veil");
    EXPECT_EQ(requested, std::vector<std::string>{"Assets/Art/Ramp.png"});
}

TEST_F(MaterialTest, BadMaterialAssetsFailWithAReason) {
    // Each pair is a JSON text and a part of the message it must cause. An unknown field such as
    // "colour" is an error and is not skipped, so a misspelt key cannot pass unnoticed.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not a JSON object"},
        {R"({"color": "#fff"})", "missing \"shader\""},
        {R"({"shader": "Nope/Missing"})", "unknown shader 'Nope/Missing'"},
        {R"({"shader": "Unlit/Color", "color": "red"})", "\"color\" is not a colour"},
        {R"({"shader": "Unlit/Texture", "mainTexture": "Assets/Art/None.png"})",
         "main texture \"Assets/Art/None.png\" not found"},
        {R"({"shader": "Unlit/Color", "floats": {"_X": "1"}})", "float _X is not a number"},
        {R"({"shader": "Unlit/Color", "colour": "#fff"})", "unknown field \"colour\""},
        {R"({"shader": "Unlit/Color", "keywords": "PUSH_Z"})", "\"keywords\" must be a list of names"},
        {R"({"shader": "Unlit/Color", "keywords": [1]})", "keyword 1 is not a name"},
    };
    for (auto& [json, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Import(json, error)) << json;
        // The reason is searched for inside the message, not compared whole, because the message
        // also carries the asset's path, checked next.
        EXPECT_NE(error.find(reason), std::string::npos) << json << " -> " << error;
        EXPECT_NE(error.find("Assets/Art/Veil.mat"), std::string::npos);
    }
}
