// The stamp backups and the release of the body-part layers, on real render textures in a
// headless GL context: a restore brings a part's layer back exactly as it was saved, a leg uses
// the small backup, and the home exit frees the six layers and both backups.
#include "games/character_maker/editor/UserInteraction.h"

#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/character/StampBake.h"

#include "engine/core/GameObject.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

class DolboStampBackups : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 64;
        settings.height = 64;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        RegisterCharacterShaders(); // the layer copy's own shader, as the editor has it
        for (const char* part : {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"}) {
            bool large = std::string(part) == "Head" || std::string(part) == "Body";
            auto object = engine::GameObject::Create(part);
            auto renderer = object->AddComponent<engine::MeshRenderer>();
            auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
            auto layer = engine::MakeRef<engine::RenderTexture>(large ? 64 : 32, large ? 64 : 32, 0,
                                                                engine::RenderTextureFormat::ARGB32);
            layer->Create();
            material->SetTexture("_Current", layer);
            renderer->SetSharedMaterial(material);
            layers[part] = layer;
        }
        ui = engine::GameObject::Create("UI")->AddComponent<UserInteraction>();
        ui->CreateStampBackups();
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }

    static void Fill(const engine::Ref<engine::RenderTexture>& rt, engine::Color c) {
        engine::RenderTexture::SetActive(rt);
        engine::GL::Clear(false, true, c);
        engine::RenderTexture::SetActive(nullptr);
    }
    static std::vector<engine::Color> Pixels(const engine::Ref<engine::RenderTexture>& rt) {
        engine::RenderTexture::SetActive(rt);
        engine::Texture2D read(rt->width(), rt->height(), engine::TextureFormat::RGBA32, false);
        read.ReadPixels({0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())}, 0, 0, false);
        engine::RenderTexture::SetActive(nullptr);
        return read.GetPixels();
    }

    engine::Window* window = nullptr;
    std::map<std::string, engine::Ref<engine::RenderTexture>> layers;
    engine::Ref<UserInteraction> ui;
};

TEST_F(DolboStampBackups, ARestoreBringsThePartBackAsSavedWithTheBackupOfItsSize) {
    ASSERT_TRUE(ui->previousStampTexture && ui->previousStampTextureSmall);
    EXPECT_EQ(ui->previousStampTexture->width(), 64);
    EXPECT_EQ(ui->previousStampTextureSmall->width(), 32);
    ASSERT_TRUE(engine::Shader::Find(kLayerCopyShader)) << "the backup's copy shader";
    // An opaque layer, and one that is half clear (a stamp layer is clear where nothing is baked):
    // the copy keeps alpha as it is.
    const std::pair<const char*, engine::Color> cases[] = {
        {"Head", {0.2f, 0.4f, 0.6f, 1.0f}}, {"LegL", {0.2f, 0.4f, 0.6f, 1.0f}}, {"Body", {0.8f, 0.4f, 0.2f, 0.5f}}};
    for (const auto& [part, before] : cases) {
        SCOPED_TRACE(part);
        Fill(layers[part], before);
        auto saved = Pixels(layers[part]);
        ui->SavePreviousStampTexture(part);
        Fill(layers[part], {1.0f, 0.0f, 0.0f, 1.0f}); // a sticker baked over it
        ui->RestorePreviousStampTexture(part);
        EXPECT_EQ(Pixels(layers[part]), saved);
    }
    ui->ClearPreviousStampTextures();
    for (const auto& c : Pixels(ui->previousStampTexture)) ASSERT_EQ(c.a, 0.0f);
}

TEST_F(DolboStampBackups, TheHomeExitFreesTheLayersAndTheBackups) {
    int navigations = 0;
    ui->hooks.navigateToProject = [&] { ++navigations; };
    auto backup = ui->previousStampTexture;
    ui->NavigateToProject();
    EXPECT_EQ(navigations, 1);
    for (auto& [part, layer] : layers) EXPECT_FALSE(layer->IsCreated()) << part;
    EXPECT_FALSE(backup->IsCreated());
    EXPECT_FALSE(ui->previousStampTexture);
    EXPECT_FALSE(ui->previousStampTextureSmall);
}

} // namespace
} // namespace Dolbo
