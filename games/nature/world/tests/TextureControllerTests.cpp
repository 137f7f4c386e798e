// The texture controller over the game's real bundle: the paths by device tier, every texture of
// the lower tiers found and handed to the shared materials with the map's levels, the sky textures
// in light-set order, and what a missing texture leaves alone.
#include "games/nature/world/TextureController.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

using engine::Ref;
using GamesKit::Zuduze::DeviceLockFilter;

// androidPass is set before Evaluate runs, so the verdict the filter holds afterwards belongs to
// the value asked for here and not to the field's default.
Ref<DeviceLockFilter> Filter(bool pass) {
    auto filter = engine::MakeRef<DeviceLockFilter>();
    filter->androidPass = pass;
    filter->Evaluate();
    return filter;
}

// The base SetUp runs first because it belongs to the bundle fixture whose textures the controller
// loads. Each test then gets a new controller on which Init has not yet been called, so a test can
// still assign locks, materials or sky names beforehand.
class FeldraTextures : public testing::FeldraBundleFixture {
protected:
    void SetUp() override {
        FeldraBundleFixture::SetUp();
        tc = engine::GameObject::Create("Textures")->AddComponent<TextureController>();
    }
    static Ref<engine::Material> NewMaterial() {
        return engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    }
    Ref<TextureController> tc;
};

// The three locks work independently: the high one moves the ground from _1024 to _2048, the super
// high one moves the details from _2048 to _4096, and the sky one does the same for the skybox.
// The rows that pass a single filter would catch a path that consulted the wrong lock.
TEST_F(FeldraTextures, EachTierTakesItsResolutionByItsOwnFilter) {
    const struct {
        const char* name;
        // A null lock counts as one that does not pass, so the first two rows expect the same
        // three sizes.
        Ref<DeviceLockFilter> high, sky, superHigh;
        const char *ground, *detail, *skybox;
    } cases[] = {
        {"no filters", nullptr, nullptr, nullptr, "_1024", "_2048", "_2048"},
        {"none passes", Filter(false), Filter(false), Filter(false), "_1024", "_2048", "_2048"},
        {"high-res only", Filter(true), Filter(false), Filter(false), "_2048", "_2048", "_2048"},
        {"sky only", Filter(false), Filter(true), Filter(false), "_1024", "_2048", "_4096"},
        {"super high only", Filter(false), Filter(false), Filter(true), "_1024", "_4096", "_2048"},
        {"all pass", Filter(true), Filter(true), Filter(true), "_2048", "_4096", "_4096"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tc->HighResTextureLock = c.high;
        tc->HighResSkyboxTextureLock = c.sky;
        tc->SuperHighResTextureLock = c.superHigh;
        EXPECT_EQ(tc->GroundTexturePath("grassTexture01"),
                  std::string("Textures/Nature/grassTexture01") + c.ground + ".png");
        EXPECT_EQ(tc->DetailTexturePath("treeTexture01"),
                  std::string("Textures/Nature/treeTexture01") + c.detail + ".png");
        EXPECT_EQ(tc->SkyTexturePath("skyDay"), std::string("Textures/Skybox/skyDay") + c.skybox + ".png");
        // Every tier's textures are in the bundle.
        tc->GroundMaterial = NewMaterial();
        // Both materials are new in each case, so a texture set for the previous tier cannot
        // satisfy the checks below.
        tc->TreeMaterial = NewMaterial();
        tc->Init({});
        EXPECT_TRUE(tc->GroundMaterial->GetTexture("_MainTex"));
        EXPECT_TRUE(tc->TreeMaterial->GetTexture("_MainTex"));
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(tc->GetSkyBoxTexture(i)) << i;
    }
    // Counted after the loop, so the zero covers the Init calls of all six cases together.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "World texture missing"), 0);
}

TEST_F(FeldraTextures, InitHandsTheTexturesAndTheMapsLevelsToTheSharedMaterials) {
    EXPECT_EQ(TextureController::Instance(), nullptr) << "published by Init only";
    // These are pointers to the controller's own fields, so the loop below fills the fields
    // themselves and not copies of them.
    Ref<engine::Material>* all[] = {&tc->TreeMaterial,       &tc->FadeTreeMaterial, &tc->EdgeMaterial,
                                    &tc->SubFoilageMaterial, &tc->GroundMaterial,   &tc->GroundSand,
                                    &tc->GroundSnow,         &tc->GroundSnowSand};
    for (auto* m : all) *m = NewMaterial();
    // The three levels differ so that the checks can tell them apart. The 6 reaches the snow edge
    // unchanged, while the sand edge of 0.75 is none of the three numbers and so has to be worked
    // out by Init.
    tc->Init({0.5f, 0.25f, 6.0f});
    EXPECT_EQ(TextureController::Instance(), tc.get());

    auto grass = tc->GroundMaterial->GetTexture("_MainTex");
    ASSERT_TRUE(grass);
    for (auto* m : {&tc->GroundSand, &tc->GroundSnow, &tc->GroundSnowSand})
        EXPECT_EQ((*m)->GetTexture("_MainTex"), grass);
    EXPECT_TRUE(tc->GroundSand->GetTexture("_SandTex"));
    EXPECT_FLOAT_EQ(tc->GroundSand->GetFloat("_EdgeLevel"), 0.75f);
    EXPECT_TRUE(tc->GroundSnow->GetTexture("_SnowTex"));
    EXPECT_FLOAT_EQ(tc->GroundSnow->GetFloat("_EdgeLevel"), 6.0f);
    EXPECT_EQ(tc->GroundSnowSand->GetTexture("_SnowTex"), tc->GroundSnow->GetTexture("_SnowTex"));
    EXPECT_EQ(tc->GroundSnowSand->GetTexture("_SandTex"), tc->GroundSand->GetTexture("_SandTex"));
    EXPECT_FLOAT_EQ(tc->GroundSnowSand->GetFloat("_EdgeLevel"), 6.0f);
    // With both layers in one material, snow takes _EdgeLevel and sand moves to _EdgeLevel2,
    // although sand alone uses _EdgeLevel. Swapping the two would exchange the 6 and the 0.75.
    EXPECT_FLOAT_EQ(tc->GroundSnowSand->GetFloat("_EdgeLevel2"), 0.75f);
    EXPECT_TRUE(tc->EdgeMaterial->GetTexture("_MainTex"));
    EXPECT_NE(tc->EdgeMaterial->GetTexture("_MainTex"), grass);
    EXPECT_EQ(tc->TreeMaterial->GetTexture("_MainTex"), tc->FadeTreeMaterial->GetTexture("_MainTex"));
    EXPECT_TRUE(tc->SubFoilageMaterial->GetTexture("_MainTex"));
    EXPECT_NE(tc->GetSkyBoxTexture(0), tc->GetSkyBoxTexture(2));
    // The valid indexes of the default list include 0 to 3, and one step past either end gives
    // null instead of reading outside it.
    EXPECT_EQ(tc->GetSkyBoxTexture(-1), nullptr);
    EXPECT_EQ(tc->GetSkyBoxTexture(4), nullptr);
}

TEST_F(FeldraTextures, AMissingTextureLeavesTheMaterialAsItWasAndIsLogged) {
    // The names are replaced before Init, which turns them into textures. The failed name keeps
    // its slot as a null, so index 1 still means the second name and a later entry would not move
    // up.
    tc->SkyboxTextures = {"skyDay", "noSuchSky"};
    tc->Init({});
    EXPECT_TRUE(tc->GetSkyBoxTexture(0));
    EXPECT_EQ(tc->GetSkyBoxTexture(1), nullptr);
    // No lock is set in this test, so the logged path carries the lower sky size, _2048.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "World texture missing: Textures/Skybox/noSuchSky_2048.png"), 1);
}

} // namespace
} // namespace Feldra
