// The potted plants' sway written into a real material of the plants' shader: a segment the sway
// covers takes its strength, offset and speed, one it does not cover takes 0 for all three.
#include "games/plant_lab/catalogue/PottedPlantMaterialBlueprint.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using PlantLabPottedMaterial = engine::testing::EngineFixture;

TEST_F(PlantLabPottedMaterial, ASegmentTakesOnlyTheSwaysThatCoverIt) {
    RegisterPlantShaders();
    PottedPlantBlueprint pot;
    pot.swayModifier.horizontal = {0b011, 0.4f, 1.5f, 2.0f};
    pot.swayModifier.vertical = {0b100, 0.1f, 0.2f, 0.3f};
    struct Case {
        std::uint32_t segment;
        float h[3], v[3];
    };
    const Case cases[] = {
        {0b001, {0.4f, 1.5f, 2.0f}, {0, 0, 0}},
        {0b100, {0, 0, 0}, {0.1f, 0.2f, 0.3f}},
        {0b110, {0.4f, 1.5f, 2.0f}, {0.1f, 0.2f, 0.3f}},
        {0b1000, {0, 0, 0}, {0, 0, 0}},
    };
    VertexColorPottedPlantMaterialConfig config;
    config.horizontalSway = 9.0f; // authored, not read
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        engine::Material material(engine::Shader::Find(kColorSwapShader));
        config.Apply(material, {c.segment, &pot});
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(material.GetFloat(kSwayProperties[i]), c.h[i]) << kSwayProperties[i];
            EXPECT_FLOAT_EQ(material.GetFloat(kSwayProperties[3 + i]), c.v[i]) << kSwayProperties[3 + i];
        }
    }
    auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader));
    config.targetMaterials = {shared};
    EXPECT_TRUE(config.AppliesTo(shared));
    EXPECT_FALSE(config.AppliesTo(engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader))));
}

} // namespace
} // namespace Gruvio
