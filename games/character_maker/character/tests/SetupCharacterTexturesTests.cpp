// The stamp layers on headless GL: their sizes by the machine's memory (699 MB against 700), one
// per body part bound as "_Current" on the part's own material, each transparent before any
// sticker is baked.
#include "games/character_maker/character/SetupCharacterTextures.h"

#include "games/character_maker/character/tests/SyntheticPart.h"

#include "engine/input/SystemInfo.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace Dolbo {
namespace {

using StampLayers = testing::SyntheticPartFixture;

// Each memory case builds six fresh parts, hands them to a new component, calls
// CreateRenderTextures once, then checks sizes, material bindings and pixels before tearing
// everything down. A failed ASSERT leaves the whole test, so later cases and the teardown are
// skipped.
TEST_F(StampLayers, AreSizedByMemoryBoundToEachPartAndClear) {
    // Rows two and three share 500 MB of system memory yet expect different sizes, so the sum
    // decides: 199 + 500 = 699 stays small, 200 + 500 = 700 goes large.
    const struct {
        int graphicsMb, systemMb;
        int small, large;
    } cases[] = {
        {0, 699, 512, 1024},
        {199, 500, 512, 1024},
        {200, 500, 1024, 2048},
        {0, 700, 1024, 2048},
    };
    const char* names[6] = {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.graphicsMb) + " + " + std::to_string(c.systemMb) + " MB");
        engine::SystemInfo::SetGraphicsMemorySize(c.graphicsMb);
        engine::SystemInfo::SetSystemMemorySize(c.systemMb);
        engine::Ref<engine::GameObject> parts[6];
        for (int i = 0; i < 6; ++i) {
            testing::PartSpec spec;
            spec.name = names[i];
            // Layers 8 to 13 keep the parts apart for the ray MakePart casts, which is masked to
            // the part's own layer.
            spec.layer = 8 + i;
            // Centres run from x = -5 to 5 in steps of 2, so cylinders of the default radius 0.3
            // never overlap.
            spec.position = {static_cast<float>(i) * 2.0f - 5.0f, 0.0f, 0.0f};
            parts[i] = MakePart(spec);
        }
        auto setup = engine::GameObject::Create("SetupCharacterTextures")->AddComponent<SetupCharacterTextures>();
        setup->head = parts[0];
        setup->body = parts[1];
        setup->leftArm = parts[2];
        setup->rightArm = parts[3];
        setup->leftFoot = parts[4];
        setup->rightFoot = parts[5];
        setup->CreateRenderTextures();
        EXPECT_EQ(setup->smallTexWidth, c.small);
        EXPECT_EQ(setup->largeTexWidth, c.large);
        // The order must match parts and names, because one index picks all three below.
        const engine::Ref<engine::RenderTexture> layers[6] = {setup->rt1, setup->rt2, setup->rt3,
                                                              setup->rt4, setup->rt5, setup->rt6};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(names[i]);
            ASSERT_TRUE(layers[i]);
            // Head and body, the first two, take the large size; the four limbs take the small
            // one.
            const int side = i < 2 ? c.large : c.small;
            EXPECT_EQ(layers[i]->width(), side);
            EXPECT_EQ(layers[i]->height(), side);
            EXPECT_EQ(layers[i]->depth(), 0);
            EXPECT_EQ(layers[i]->format(), engine::RenderTextureFormat::ARGB32);
            auto material = parts[i]->GetComponent<engine::Renderer>()->material();
            // Comparing pointers proves the material holds this very layer, not merely one of
            // equal size.
            EXPECT_EQ(material->GetTexture(SetupCharacterTextures::kStampLayerProperty).get(), layers[i].get());
        }
        // Every texel of a layer is transparent black (the smallest layer read whole, the head's
        // first and last texels and one between).
        for (const engine::Color32& t : ReadLayer(setup->rt3)) {
            // The channels are unsigned, so their sum is zero only when all four are.
            ASSERT_EQ(t.r + t.g + t.b + t.a, 0);
        }
        const std::vector<engine::Color32> head = ReadLayer(setup->rt1);
        // With a side of 1024 the middle index is 349525 + 17 = 349542, which is column 358 of row
        // 341.
        for (const int at : {0, c.large * c.large - 1, c.large * c.large / 3 + 17}) {
            const engine::Color32 t = head[static_cast<size_t>(at)];
            EXPECT_EQ(t.r + t.g + t.b + t.a, 0);
        }
        // The next case reuses the same names, layers and positions, so these objects go first and
        // a frame runs.
        for (auto& p : parts) engine::Object::Destroy(p);
        engine::Object::Destroy(setup->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Dolbo
