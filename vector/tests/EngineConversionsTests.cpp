// The toolkit's meshes, textures, sprites and vector images as engine assets: what crosses over,
// in which layout, and what is refused.
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "vector/AtlasBuilder.h"
#include "vector/EngineConversions.h"
#include "vector/EngineVectorLog.h"
#include "vector/EngineVectorRenderer.h"
#include "vector/VectorImageUtils.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using vectortest::Near;
using vectortest::Str;
using VumoPolygon::Meshes::VectorMesh;

namespace {

class EngineConversionsTest : public vectortest::EngineRenderTest {
protected:
    // The engine and its window come up first and the log bridge is connected on top; TearDown
    // undoes this in reverse. Without the bridge the toolkit's errors would not reach the engine
    // log that CountLogs searches.
    void SetUp() override {
        EngineRenderTest::SetUp();
        EngineVectorLog::Connect();
    }
    void TearDown() override {
        EngineVectorLog::Disconnect();
        EngineRenderTest::TearDown();
    }
};

// Each vertex has its own position, colour and uv, so swapped or dropped entries show up in a
// comparison. The x of uv3 is the setting row, which ToMesh carries in the normal.
VectorMesh Triangle() {
    VectorMesh m;
    m.name = "Leaf";
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
    m.triangles = {0, 1, 2};
    m.colors32 = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    m.uv = {{0, 0}, {1, 0}, {0, 1}};
    m.uv3 = {{0, 0}, {2, 0}, {2, 0}};
    return m;
}

} // namespace

TEST_F(EngineConversionsTest, MeshesCrossOverWithTheirChannels) {
    VectorMesh source = Triangle();
    auto mesh = EngineConversions::ToMesh(source);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), "Leaf");
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt16);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->colors32()[2], engine::Color32(0, 0, 255, 128));
    EXPECT_EQ(mesh->normals()[1], engine::Vector3(2, 0, 0)) << "the setting row rides in the normal";
    // Extents are half the size: the triangle spans 1 x 2 units, hence 0.5 and 1.
    EXPECT_EQ(mesh->bounds().extents, engine::Vector3(0.5f, 1, 0));

    // The way back is compared for positions, triangles, colours and the first uv channel; the
    // setting rows in uv3 are not part of the comparison.
    VectorMesh back = EngineConversions::FromMesh(*mesh);
    EXPECT_EQ(back.vertices, source.vertices);
    EXPECT_EQ(back.triangles, source.triangles);
    EXPECT_EQ(back.colors32, source.colors32);
    EXPECT_EQ(back.uv, source.uv);

    VectorMesh big;
    // 70000 vertices are more than 16-bit indices can address (65536), which forces the wide index
    // format.
    for (int i = 0; i < 70000; ++i) big.vertices.push_back({float(i % 300), float(i / 300), 0});
    // The last index is the telling one: cut to 16 bits, 69999 would turn into 69999 - 65536 =
    // 4463.
    big.triangles = {0, 1, 69999};
    auto wide = EngineConversions::ToMesh(big);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->indexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(wide->GetIndices(0).back(), 69999u);

    VectorMesh broken = Triangle();
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range. The conversion then
    // returns null and logs one error.
    broken.triangles = {0, 1, 3};
    // Printing is off just around the expected error to keep the test output quiet; the message is
    // still recorded and counted below.
    engine::Debug::SetPrintEnabled(false);
    EXPECT_FALSE(EngineConversions::ToMesh(broken));
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[VectorGraphics] Vector mesh: the triangles address vertices"), 1);
}

TEST_F(EngineConversionsTest, RawTexturesBecomeClampedLinearTexturesRowForRow) {
    // Six different texels in a 3 x 2 picture: width and height differ, so a transposed or flipped
    // copy cannot pass. Index 5 is row 1, column 2.
    RawTexture raw{
        {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 9}, {1, 2, 3, 4}, {200, 100, 50, 25}}, 3, 2};
    auto tex = EngineConversions::ToTexture2D(raw);
    EXPECT_EQ(tex->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(tex->mipmapCount(), 1);
    EXPECT_EQ(tex->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->GetPixels32()[0], engine::Color32(255, 0, 0, 255)) << "row 0 is the texture's bottom row";
    EXPECT_EQ(tex->GetPixels32()[5], engine::Color32(200, 100, 50, 25));

    RawTexture back = EngineConversions::ToRawTexture(*tex);
    EXPECT_EQ(back.Width, 3);
    EXPECT_EQ(back.Height, 2);
    EXPECT_EQ(back.Rgba, raw.Rgba);

    // Once the CPU copy is gone there are no pixels to convert, and ToRawTexture answers with an
    // empty texture of width 0 instead of stale data.
    tex->Apply(false, true); // uploads and drops the CPU copy
    engine::Debug::SetPrintEnabled(false);
    RawTexture gone = EngineConversions::ToRawTexture(*tex);
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(gone.Width, 0);
    EXPECT_TRUE(gone.Rgba.empty());
}

TEST_F(EngineConversionsTest, VectorSpritesBecomeEngineSpritesOverTheirRenderedPicture) {
    auto geoms = vectortest::TessellateSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect width="20" height="10" fill="#f59e42"/></svg>)svg");
    // At 10 SVG pixels per unit the 20 x 10 document becomes a sprite of 2 x 1 units, with its
    // pivot in the middle of the bottom edge.
    auto sprite = BuildSprite(geoms, 10.0f, Alignment::BottomCenter, {0, 0}, 16, true);
    ASSERT_TRUE(sprite);
    EngineVectorRenderer renderer;
    // The factor 2 doubles the picture to 40 x 20 texels and the density to 10 * 2 = 20 per unit,
    // so the size in units stays 40 / 20 = 2. The pivot is given in texels: half of 40, and 0.
    auto engineSprite = EngineConversions::ToSprite(renderer, *sprite, 2.0f, 1);
    ASSERT_TRUE(engineSprite);
    ASSERT_TRUE(engineSprite->texture());
    EXPECT_EQ(engineSprite->texture()->width(), 40);
    EXPECT_EQ(engineSprite->texture()->height(), 20);
    EXPECT_EQ(engineSprite->pivot(), engine::Vector2(20, 0));
    EXPECT_FLOAT_EQ(engineSprite->pixelsPerUnit(), 20.0f);
    EXPECT_FLOAT_EQ(engineSprite->bounds().size().x, 2.0f) << "20 SVG pixels at 10 per unit";
    // Row 10, column 20 of the 40 texel wide picture, well inside the rectangle and away from its
    // edges.
    engine::Color32 centre = engineSprite->texture()->GetPixels32()[10 * 40 + 20];
    EXPECT_TRUE(Near({centre.r, centre.g, centre.b, centre.a}, {0xf5, 0x9e, 0x42, 255}, 1)) << int(centre.r);

    auto mesh = EngineConversions::ToMesh(*sprite);
    ASSERT_TRUE(mesh);
    const auto units = sprite->UnitVertices();
    ASSERT_EQ(mesh->vertexCount(), static_cast<int>(units.size()));
    // The engine mesh must keep the order of the sprite's vertices, since they are compared index
    // by index in units.
    for (size_t i = 0; i < units.size(); ++i) EXPECT_EQ(engine::Vector2(mesh->vertices()[i]), units[i]);
    EXPECT_FLOAT_EQ(mesh->bounds().center.y, 0.5f) << "the pivot sits at the bottom centre";

    EXPECT_FALSE(EngineConversions::ToSprite(renderer, *sprite, 0.0f)) << "no size, no sprite";
}

TEST_F(EngineConversionsTest, VectorImagesDrawAsAMeshWithTheirSettingsTexture) {
    auto geoms = vectortest::TessellateSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <defs><linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>
        </linearGradient></defs><rect width="40" height="20" fill="url(#g)"/></svg>)svg");
    InternalBridge::VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    ASSERT_TRUE(VectorImageUtils::MakeVectorImageAsset(geoms, 64, asset, atlas));
    auto image = EngineConversions::ToVectorImageMesh(asset.get(), 10.0f);
    ASSERT_TRUE(image.mesh && image.texture && image.material);
    EXPECT_EQ(image.texture->width(), atlas->Width + 3) << "the settings table sits left of the atlas";
    EXPECT_EQ(image.material->mainTexture().get(), image.texture.get());
    EXPECT_FALSE(image.mesh->isReadable()) << "kept out of batching, which would renormalise the rows";
    // A null asset and a size of zero pixels per unit are both answered with a result that has no
    // mesh.
    EXPECT_FALSE(EngineConversions::ToVectorImageMesh(nullptr, 10.0f).mesh);
    EXPECT_FALSE(EngineConversions::ToVectorImageMesh(asset.get(), 0.0f).mesh);

    // Drawn by a camera: 4 x 2 units, red at the left end, blue at the right.
    auto go = engine::GameObject::Create("Image");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(image.mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(image.material);
    auto target = engine::MakeRef<engine::RenderTexture>(40, 20, 24);
    auto camObject = engine::GameObject::Create("Camera");
    // The camera looks at the middle of the 4 x 2 image. An orthographic size of 1 is half the
    // visible height, and the 40 x 20 target has an aspect of 2, so the view is exactly 4 x 2
    // units, at 10 texels per unit.
    camObject->transform()->SetPosition({2, 1, -10});
    auto cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(1);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    cam->SetTargetTexture(target);
    cam->Render();
    // ReadPixels copies from the active render texture, so the target has to be made active first;
    // it is unset again once the pixels are in the picture.
    engine::RenderTexture::SetActive(target);
    engine::Texture2D picture(40, 20, engine::TextureFormat::RGBA32, false);
    picture.ReadPixels(engine::Rect(0, 0, 40, 20), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    // Texel centres sit half a texel in: column 1 is at 1.5 / 40 = 0.0375 of the gradient, which
    // gives red 255 * 0.9625 = 245 and blue 10. Column 38 mirrors this at 0.9625.
    auto left = picture.GetPixels32()[10 * 40 + 1], right = picture.GetPixels32()[10 * 40 + 38];
    EXPECT_TRUE(Near({left.r, left.g, left.b, left.a}, {245, 0, 10, 255}, 12)) << Str({left.r, left.g, left.b, left.a});
    EXPECT_TRUE(Near({right.r, right.g, right.b, right.a}, {10, 0, 245, 255}, 12))
        << Str({right.r, right.g, right.b, right.a});
}
