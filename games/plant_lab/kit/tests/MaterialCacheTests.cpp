// The plant's material copies over the game's own colour-swap shader: one copy per shared
// material and per cache; the colour set over 255, with the keep-colours mouth copy (found by the
// hub's name) on the base set; tint, plant frame and dent written into every copy; the hub's 19
// materials in their authored order; the shader ids taken once.
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ShaderIDHub.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace Gruvio {
namespace {

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::Ref;

// The plant shaders are registered once the engine fixture is up, because Shared looks the
// colour-swap shader up by name and the tests build their materials from it.
class PlantLabMaterialCache : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterPlantShaders();
    }
    // Makes a new material on each call, so two calls with one name give two separate shared
    // materials. A test that needs the same one again has to keep the returned reference.
    Ref<Material> Shared(const std::string& name) {
        auto material = engine::MakeRef<Material>(engine::Shader::Find(kColorSwapShader));
        material->SetName(name);
        return material;
    }
};

// The tolerance of 1e-5 is far finer than one byte step (1 / 255 is about 0.0039), so a channel
// that is off by one fails. Alpha is compared too.
void ExpectCacheColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST_F(PlantLabMaterialCache, EachCacheKeepsOneCopyOfEachSharedMaterialUnderItsName) {
    auto body = Shared("colorSwapMaterial");
    MaterialCache first, second;
    auto copy = first.Get(body);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), body.get());
    EXPECT_EQ(copy->name(), "colorSwapMaterial");
    // A second Get for the same shared material has to find the first copy, and the entry count of
    // 1 shows that nothing was added on the way.
    EXPECT_EQ(first.Get(body).get(), copy.get());
    EXPECT_EQ(first.entries().size(), 1u);
    EXPECT_NE(second.Get(body).get(), copy.get());
    // The way back works from a copy only: the shared material itself is no copy, so asking for
    // its source gives null, as Get does for a null material.
    EXPECT_EQ(first.GetShared(copy).get(), body.get());
    EXPECT_FALSE(first.GetShared(body));
    EXPECT_FALSE(first.Get(nullptr));

    // A copy's values are its own.
    copy->SetFloat("_TintAmount", 0.7f);
    // The shared material still reads 0 after 0.7 went into the copy, so plants drawn with other
    // copies are not affected.
    EXPECT_FLOAT_EQ(body->GetFloat("_TintAmount"), 0.0f);

    first.Destroy();
    // Destroy both forgets the entries and destroys the materials. The reference held in the test
    // is what lets it ask the copy about that afterwards.
    EXPECT_TRUE(first.entries().empty());
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(PlantLabMaterialCache, TheColourSetGoesOver255AndTheKeepColoursMouthTakesTheBaseSet) {
    auto hubObject = engine::GameObject::Create("hubs");
    auto hub = hubObject->AddComponent<MaterialHub>();
    hub->mouthKeepOriginalColorsMaterial = Shared("mouthKeepOriginalColorsMaterial");
    // The cache is never handed the hub, so this hub has to be the current instance before the
    // mouth's copy is made and coloured.
    ASSERT_EQ(MaterialHub::Instance().get(), hub.get());

    MaterialCache cache;
    auto body = cache.Get(Shared("colorSwapMaterial"));
    auto mouth = cache.Get(hub->mouthKeepOriginalColorsMaterial);
    // Bytes with easy quotients: 51, 102 and 153 over 255 are 0.2, 0.4 and 0.6. The last colour's
    // alpha of 0 shows that alpha is carried over and not forced to 1.
    const std::array<Color32, 4> current = {Color32(255, 128, 0, 255), Color32(0, 0, 0, 255),
                                            Color32(51, 102, 153, 255), Color32(255, 255, 255, 0)};
    const std::array<Color32, 4> base = {Color32(10, 20, 30, 255), Color32(40, 50, 60, 255), Color32(70, 80, 90, 255),
                                         Color32(100, 110, 120, 255)};
    cache.SetColorSet(current, base);
    struct Row {
        const char* property;
        Color body, mouth;
    };
    // One call fills both copies: the body takes the first argument and the mouth the second. No
    // row has the same colour in both, so a mix-up of the two sets shows in each property.
    const Row rows[] = {
        {"_Color1", {1, 0.50196f, 0, 1}, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}},
        {"_Color2", {0, 0, 0, 1}, {40 / 255.0f, 50 / 255.0f, 60 / 255.0f, 1}},
        {"_Color3", {0.2f, 0.4f, 0.6f, 1}, {70 / 255.0f, 80 / 255.0f, 90 / 255.0f, 1}},
        {"_Color4", {1, 1, 1, 0}, {100 / 255.0f, 110 / 255.0f, 120 / 255.0f, 1}},
    };
    for (const Row& r : rows) {
        ExpectCacheColor(body->GetColor(r.property), r.body, r.property);
        ExpectCacheColor(mouth->GetColor(r.property), r.mouth, r.property);
    }
}

TEST_F(PlantLabMaterialCache, TintPlantFrameAndDentGoIntoEveryCopy) {
    MaterialCache cache;
    // Two copies from different shared materials, so a write that reached just the first entry
    // would fail on the other.
    auto a = cache.Get(Shared("colorSwapMaterial")), b = cache.Get(Shared("accessoryMaterial"));
    cache.SetTint(Color(0.2f, 0.4f, 1, 1), 0.6f, 1.5f, 0.25f);
    // The matrix is indexed by column: column 3 is the move, columns 0 and 2 a quarter turn about
    // y. It is not symmetric, so rows written in place of columns would fail: column 0 would read
    // (0, 0, 1, -1) and not (0, 0, -1, 0).
    engine::Matrix4x4 frame(1.0f);
    frame[3] = engine::Vector4(-1, -2, -3, 1);
    frame[0] = engine::Vector4(0, 0, -1, 0);
    frame[2] = engine::Vector4(1, 0, 0, 0);
    cache.SetTRS(frame);
    cache.SetDeformTransform({0.5f, 1, 0}, {0, -0.2f, 0});
    for (const auto& m : {a, b}) {
        SCOPED_TRACE(m->name());
        EXPECT_FLOAT_EQ(m->GetFloat("_TintAmount"), 0.6f);
        EXPECT_FLOAT_EQ(m->GetFloat("_TintStart"), 1.5f);
        EXPECT_FLOAT_EQ(m->GetFloat("_GreenTintAmountMultiplier"), 0.25f);
        ExpectCacheColor(m->GetColor("_TintColor"), Color(0.2f, 0.4f, 1, 1), "_TintColor");
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(m->GetVector("_PlantWorld2Object" + std::to_string(column)), frame[column]) << column;
        // The position goes in with w = 1, the scale with w = 0.
        EXPECT_EQ(m->GetVector("_DeformPos"), engine::Vector4(0.5f, 1, 0, 1));
        EXPECT_EQ(m->GetVector("_DeformScale"), engine::Vector4(0, -0.2f, 0, 0));
    }
    // The shaders take every value the cache writes.
    for (const char* property :
         {"_TintAmount", "_TintStart", "_GreenTintAmountMultiplier", "_TintColor", "_PlantWorld2Object0",
          "_PlantWorld2Object3", "_DeformPos", "_DeformScale", "_PushZ", "_HorizontalSwaying", "_VerticalSwayingSpeed"})
        for (const char* shader : {kColorSwapShader, kAlgaBubbleShader, kAlgaeAccessoryShader})
            EXPECT_TRUE(Material(engine::Shader::Find(shader)).HasProperty(property)) << shader << " " << property;
    // The stencil value is asked of the bubble shader alone; the properties above are asked of all
    // three shaders.
    EXPECT_TRUE(Material(engine::Shader::Find(kAlgaBubbleShader)).HasProperty("_StencilValue"));
}

TEST_F(PlantLabMaterialCache, TheHubHoldsNineteenMaterialsInTheirOrderAndTheShaderIdsAreTakenOnce) {
    auto hub = engine::GameObject::Create("hubs")->AddComponent<MaterialHub>();
    const auto& names = MaterialHub::MaterialNames();
    EXPECT_EQ(std::string(names.front()), "colorSwapMaterial");
    EXPECT_EQ(std::string(names[9]), "algaBubbleColorSwap");
    EXPECT_EQ(std::string(names[17]), "mouthKeepOriginalColorsMaterial");
    EXPECT_EQ(std::string(names.back()), "colorSwapAccessoryMaterial");
    // A name listed twice would collapse in the set and give fewer than 19.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u);
    // Collects the addresses of the hub's fields: two indices that led to one field would leave
    // the set short of 19.
    std::set<Ref<Material>*> slots;
    for (int i = 0; i < MaterialHub::kMaterialCount; ++i) slots.insert(hub->Slot(i));
    EXPECT_EQ(slots.size(), 19u);
    EXPECT_EQ(hub->Slot(0), &hub->colorSwapMaterial);
    EXPECT_EQ(hub->Slot(18), &hub->colorSwapAccessoryMaterial);
    // The valid indices are 0 to 18; one step outside at either end gives null, not a neighbouring
    // field.
    EXPECT_EQ(hub->Slot(19), nullptr);
    EXPECT_EQ(hub->Slot(-1), nullptr);

    auto& ids = ShaderIDHub::Instance();
    EXPECT_EQ(&ShaderIDHub::Instance(), &ids);
    // The ids held by the hub must equal what the shader's own lookup gives for the name, or
    // values set through them would land on another property.
    EXPECT_EQ(ids.pushZ, engine::Shader::PropertyToID("_PushZ"));
    EXPECT_EQ(ids.pottedPlant.verticalSwayingSpeedID, engine::Shader::PropertyToID("_VerticalSwayingSpeed"));
}

} // namespace
} // namespace Gruvio
