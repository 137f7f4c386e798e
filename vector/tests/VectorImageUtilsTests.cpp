// Vector image assets as plain data, their rendering and the encoded-settings texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>

#include "FakeRenderer.h"
#include "TestUtil.h"
#include "vector/VectorImageUtils.h"
#include "vector/VectorLog.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using namespace VumoVectorGraphics::InternalBridge;

namespace {
// The type and the addressing are both set explicitly so that tests can follow them into the
// asset's settings.
std::shared_ptr<GradientFill> Radial() {
    auto g = std::make_shared<GradientFill>();
    g->SetType(GradientFillType::Radial);
    g->SetAddressing(AddressMode::Mirror);
    g->SetStops({{Color(1, 1, 0, 1), 0}, {Color(1, 0.5f, 0, 1), 1}});
    return g;
}
} // namespace

TEST(VectorImageUtils, SolidRectangleNeedsNoAtlas) {
    // The square sits away from the origin on purpose: the asset's size must come out as 5 by 5
    // and its lowest corner must move to (0, 0).
    auto g = vectortest::SquareGeometry(10, 20, 5, Color(1, 0, 0, 1));
    VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    ASSERT_TRUE(VectorImageUtils::MakeVectorImageAsset({g}, 16, asset, atlas));
    ASSERT_TRUE(asset);
    // A solid colour travels in the vertex tint, so there is nothing to put in a texture: no
    // atlas, no settings and zero texture coordinates.
    EXPECT_EQ(atlas, nullptr);
    EXPECT_TRUE(asset->settings.empty());
    EXPECT_EQ(asset->size, glm::vec2(5, 5));
    glm::vec2 mn(1e9f);
    for (const auto& v : asset->vertices) {
        EXPECT_EQ(v.uv, glm::vec2(0));
        EXPECT_EQ(v.tint, (Color32{255, 0, 0, 255}));
        mn = glm::min(mn, glm::vec2(v.position));
    }
    EXPECT_EQ(mn, glm::vec2(0, 0));
    EXPECT_EQ(asset->indices.size(), 6u);
}

TEST(VectorImageUtils, SharedGradientAddsOneSetting) {
    auto fill = Radial();
    auto a = vectortest::SquareGeometry(0, 0, 2, Color(1, 1, 1, 1)),
         b = vectortest::SquareGeometry(4, 0, 2, Color(1, 1, 1, 1));
    // Both squares point at the same fill object, so the atlas needs one stripe and one setting
    // for the two of them.
    a->Fill = b->Fill = fill;
    auto solid = vectortest::SquareGeometry(8, 0, 2, Color(0, 1, 0, 1));
    VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    ASSERT_TRUE(VectorImageUtils::MakeVectorImageAsset({a, b, solid}, 8, asset, atlas));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(asset->settings.size(), 2u);       // row 0 points at the last entry, then the gradient
    EXPECT_EQ(asset->settings[0].location.y, 1); // the white block under the stripe
    EXPECT_EQ(asset->settings[1].gradientType, GradientTypeBridge::Radial);
    EXPECT_EQ(asset->settings[1].addressMode, AddressModeBridge::Mirror);
    // The stripe is as wide as the gradient resolution passed in, here 8.
    EXPECT_EQ(asset->settings[1].location.width, 8);
    // Vertices follow the order of the input list: the first belongs to a gradient square and uses
    // setting 1, the last to the solid square and uses setting 0.
    EXPECT_EQ(asset->vertices[0].settingIndex, 1u);
    EXPECT_EQ(asset->vertices.back().settingIndex, 0u);
}

TEST(VectorImageUtils, SecondCallMovesTheVerticesAgain) {
    auto g = vectortest::SquareGeometry(0, 0, 1, Color(1, 1, 1, 1));
    g->SetWorldTransform(Matrix2D::Scale({2, 2}));
    VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    VectorImageUtils::MakeVectorImageAsset({g}, 8, asset, atlas);
    EXPECT_EQ(asset->size, glm::vec2(2, 2));
    // The first call leaves the transformed vertices in the geometry and its transform in place,
    // so the scale applies again and the side goes from 1 to 2 to 4. Callers that need an asset
    // twice must tessellate afresh or keep the first one.
    VectorImageUtils::MakeVectorImageAsset({g}, 8, asset, atlas);
    EXPECT_EQ(asset->size, glm::vec2(4, 4));
}

TEST(VectorImageUtils, RefusesMoreVerticesThan16BitIndicesReach) {
    // At four vertices a square, 16384 squares fill the 65536 values of a 16-bit index exactly,
    // and one more brings the count to 65540. The list repeats one pointer, since only the total
    // matters.
    GeometryList many(16385, vectortest::SquareGeometry(0, 0, 1, Color(1, 1, 1, 1)));
    // The asset starts out non-null so that the last check can tell a result cleared on failure
    // from one left alone.
    VectorImageAssetPtr asset = std::make_shared<VectorImageAsset>();
    std::shared_ptr<const RawTexture> atlas;
    auto previous = VectorLog::SetHandler([](LogLevel, const std::string&) {});
    EXPECT_FALSE(VectorImageUtils::MakeVectorImageAsset(many, 8, asset, atlas));
    VectorLog::SetHandler(previous);
    EXPECT_EQ(asset, nullptr);
}

TEST(VectorImageUtils, EncodedSettingsTexels) {
    RawTexture atlas{std::vector<Color32>(4, Color32{9, 9, 9, 9}), 2, 2};
    GradientSettingsBridge radial{GradientTypeBridge::Radial, AddressModeBridge::Clamp, {0, 0}, {10, 20, 30, 40}};
    GradientSettingsBridge linear{GradientTypeBridge::Linear, AddressModeBridge::Mirror, {0, 0}, {0, 0, 2, 2}};
    RawTexture t = VectorImageUtils::BuildAtlasWithEncodedSettings({radial, linear, linear}, atlas);
    // One column for each of the three texels of a setting plus the atlas width of 2 makes 5. The
    // height is the larger of three settings and two atlas rows.
    EXPECT_EQ(t.Width, 5);
    EXPECT_EQ(t.Height, 3);
    EXPECT_EQ(t.At(0, 0), (Color32{1, 1, 128, 128}));
    // The rectangle is stored as it lies in the combined texture: x of 10 moves three columns
    // right to 13, and y stays 20. Each number takes two channels.
    EXPECT_EQ(t.At(1, 0), (Color32{0, 13, 0, 20}));
    // The size is stored less one, so 30 by 40 becomes 29 and 39.
    EXPECT_EQ(t.At(2, 0), (Color32{0, 29, 0, 39}));
    // A linear setting leaves the last two channels at 0, while the radial one above encodes its
    // zero pair as 128, the middle of the byte range.
    EXPECT_EQ(t.At(0, 1), (Color32{0, 2, 0, 0}));
    EXPECT_EQ(t.At(3, 1), (Color32{9, 9, 9, 9})); // the atlas, three columns over
    // The atlas has only two rows, so the third row beside the settings is padding and stays
    // clear.
    EXPECT_EQ(t.At(3, 2), (Color32{0, 0, 0, 0}));
}

TEST(VectorImageUtils, RenderingMapsToTheUnitSquareAndRestoresTheTarget) {
    vectortest::FakeRenderer r;
    // A target other than the default is active beforehand, so that a render which forgot to
    // restore it would show.
    r.active = 5;
    VectorMaterial mat{"Vumo/VectorGraphics/Vector", {}};
    EXPECT_EQ(VectorImageUtils::RenderVectorImageToTexture2D(r, nullptr, 8, 8, mat, 1), nullptr);
    auto g = vectortest::SquareGeometry(0, 0, 4, Color(1, 1, 1, 1));
    g->Fill = Radial();
    VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    VectorImageUtils::MakeVectorImageAsset({g}, 8, asset, atlas);
    EXPECT_EQ(VectorImageUtils::RenderVectorImageToTexture2D(r, asset.get(), 0, 10, mat, 1), nullptr);
    // The null asset and the zero width must both be turned down before the renderer is touched,
    // or a refusal could leave a target behind.
    EXPECT_TRUE(r.calls.empty());
    auto tex = VectorImageUtils::RenderVectorImageToTexture2D(r, asset.get(), 16, 8, mat, 4);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width, 16);
    EXPECT_EQ(r.active, 5);
    // Whatever the call created on the renderer for its own use has to be released by the time it
    // returns.
    EXPECT_TRUE(r.live.empty());
    ASSERT_EQ(r.drawnVertices.size(), 1u);
    for (auto v : r.drawnVertices[0]) EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1);
    // The gradient fill gave the asset an atlas, and that is what selects the textured draw.
    EXPECT_NE(std::find(r.calls.begin(), r.calls.end(), "draw textured"), r.calls.end());
}
