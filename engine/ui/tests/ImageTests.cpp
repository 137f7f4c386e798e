// Images: the vertices of simple, sliced, tiled and filled images, aspect fitting and the
// layout answers of sprites.
#include "UITestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Reads back the mesh that an image builds for each of its types and compares positions, texture
// coordinates and covered area with values derived from one shared sprite. MakeImage places that
// sprite on a rect at the canvas origin, and Area reduces a mesh to a number, so filled shapes can
// be checked without fixing their vertex order. Mesh checks need a frame between the last setting
// and the read, whereas preferred sizes are asked for directly.
class ImageTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<Sprite> sprite; // 64 x 32 of a 128 x 64 texture, from (32, 16)
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        // The sprite's rect starts away from the texture's corner, so the offset shows in the
        // coordinates: u runs from 32/128 = 0.25 to 96/128 = 0.75, and v from 16/64 to 48/64, the
        // same range.
        sprite = Sprite::Create(MakeRef<Texture2D>(128, 64), Rect(32, 16, 64, 32), Vector2(0.5f), 100);
    }
    Ref<Image> MakeImage(Vector2 size) {
        auto img = MakeRect("img", canvas, Vector2(0), size)->AddComponent<Image>();
        img->SetSprite(sprite);
        return img;
    }
    // Total area of the triangles.
    static float Area(const Image& img) {
        const auto& v = img.meshVertices();
        const auto& idx = img.meshIndices();
        float a = 0;
        // Comparing i + 2 with the size lets an empty index list give an area of 0.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vector3 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
            // Half the cross product of two edges is the triangle's area. The absolute value makes
            // the winding irrelevant, but overlapping triangles would be counted twice.
            a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    }
};

TEST_F(ImageTest, SimpleImageMapsTheSpritesPartOfTheTexture) {
    auto img = MakeImage(Vector2(200, 100));
    Frames(1);
    const auto& v = img->meshVertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad, lower left and upper right, so these two
    // pin down the whole range.
    EXPECT_EQ(v[0].uv0, Vector4(0.25f, 0.25f, 0, 0));
    EXPECT_EQ(v[2].uv0, Vector4(0.75f, 0.75f, 0, 0));
    EXPECT_EQ(v[2].position, Vector3(200, 100, 0));
    EXPECT_EQ(img->mainTexture().get(), sprite->texture().get());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideAroundThePivot) {
    auto img = MakeImage(Vector2(200, 200));
    img->SetPreserveAspect(true);
    Frames(1);
    const auto& v = img->meshVertices();
    // A 2:1 sprite in a square: full width, half height, at the bottom (pivot at the lower left).
    EXPECT_EQ(v[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(v[2].position, Vector3(200, 100, 0));
}

TEST_F(ImageTest, SlicedImageKeepsItsCorners) {
    auto img = MakeImage(Vector2(300, 100));
    img->SetType(Image::Type::Sliced);
    img->SetSpriteBorder(Vector4(8, 8, 8, 8));
    Frames(1);
    const auto& v = img->meshVertices();
    ASSERT_EQ(v.size(), 36u); // nine quads
    // The first quad is the lower-left corner: 8 x 8 units over 8 x 8 sprite pixels.
    EXPECT_EQ(v[2].position, Vector3(8, 8, 0));
    EXPECT_NEAR(v[2].uv0.x, (32 + 8) / 128.0f, 1e-6f);
    EXPECT_NEAR(Area(*img), 300 * 100, 1e-2f);
    // Without the centre eight quads remain, and the hole measures 300 - 16 by 100 - 16.
    img->SetFillCenter(false);
    Frames(1);
    EXPECT_EQ(img->meshVertices().size(), 32u);
    EXPECT_NEAR(Area(*img), 300 * 100 - 284 * 84, 1e-2f);
    // Borders wider than the image shrink together.
    RT(img->gameObject())->SetSizeDelta(Vector2(10, 100));
    Frames(1);
    // The two borders need 16 units but only 10 are there, so each is scaled by 10/16, from 8 to
    // 5.
    EXPECT_NEAR(img->meshVertices()[2].position.x, 5, 1e-4f);
    // A sliced image asks for the sum of its left and right borders, 8 + 8, rather than the
    // sprite's 64.
    EXPECT_NEAR(img->preferredWidth(), 16, 1e-4f);
}

// What origin selects depends on the method, hence the plain int. The areaShare is the covered
// part of the whole rect.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float areaShare;
};

TEST_F(ImageTest, FilledImagesCoverTheirShare) {
    const FillCase cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.6f, 0.6f},
        {"radial 90", Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f},
        {"radial 180", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {"radial 360 quarter", Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {"radial 360 counter-clockwise", Image::FillMethod::Radial360, 2, false, 0.75f, 0.75f},
        {"empty", Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
        {"full", Image::FillMethod::Radial360, 0, true, 1.0f, 1.0f},
        // Origins past the corners are held to the nearest one.
        {"radial 90 origin too high", Image::FillMethod::Radial90, 7, true, 0.5f, 0.5f},
        {"radial 360 origin negative", Image::FillMethod::Radial360, -5, false, 0.25f, 0.25f},
    };
    // The radial amounts are ones whose cut through a square covers exactly that share, such as a
    // quarter turn covering one quadrant. Other amounts need not: a quarter of Radial90 cuts at
    // 22.5 degrees and covers about 0.21 of the square, not 0.25.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto img = MakeImage(Vector2(100, 100));
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(tc.method);
        img->SetFillOrigin(tc.origin);
        img->SetFillClockwise(tc.clockwise);
        img->SetFillAmount(tc.amount);
        Frames(1);
        EXPECT_NEAR(Area(*img), 10000 * tc.areaShare, 1.0f);
        Object::DestroyImmediate(img->gameObject());
    }
}

TEST_F(ImageTest, HorizontalFillCutsTheTextureToo) {
    auto img = MakeImage(Vector2(100, 50));
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    img->SetFillAmount(0.5f);
    Frames(1);
    const auto& v = img->meshVertices();
    // Filling half from the right leaves x from 50 to 100, and u starts halfway through the
    // sprite's 0.25 to 0.75 range. The picture is cut, not squeezed.
    EXPECT_EQ(v[0].position.x, 50);
    EXPECT_NEAR(v[0].uv0.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v[2].uv0.x, 0.75f, 1e-6f);
}

TEST_F(ImageTest, TiledImageRepeatsTheSpriteAtItsSize) {
    auto img = MakeImage(Vector2(160, 32));
    img->SetType(Image::Type::Tiled);
    Frames(1);
    // Tiles of 64 x 32: two whole and one half.
    EXPECT_EQ(img->meshVertices().size(), 12u);
    EXPECT_NEAR(Area(*img), 160 * 32, 1e-2f);
    // Vertex 10 is the upper right corner of the third quad (2 x 4 + 2). That tile is cut to 32 of
    // 64 units, so its u stops halfway, at 0.5.
    EXPECT_NEAR(img->meshVertices()[10].uv0.x, 0.25f + 0.5f * 0.5f, 1e-5f);
}

TEST_F(ImageTest, NativeSizeAndLayoutAnswersComeFromTheSprite) {
    auto img = MakeImage(Vector2(10, 10));
    EXPECT_NEAR(img->preferredWidth(), 64, 1e-4f);
    EXPECT_NEAR(img->preferredHeight(), 32, 1e-4f);
    img->SetNativeSize();
    EXPECT_EQ(RT(img->gameObject())->rect().size(), Vector2(64, 32));
    img->SetSprite(nullptr);
    EXPECT_EQ(img->preferredWidth(), 0);
}

TEST_F(ImageTest, ImageWithoutSpriteIsAColouredShapeOfItsType) {
    auto img = MakeRect("plain", canvas, Vector2(0), Vector2(100, 100))->AddComponent<Image>();
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillAmount(0.5f);
    Frames(1);
    EXPECT_NEAR(Area(*img), 5000, 1.0f);
    // With no sprite u runs from 0 to 1 across the 100 wide rect, so it must equal x / 100
    // wherever the fill puts the first vertex.
    EXPECT_EQ(img->meshVertices()[0].uv0.x, img->meshVertices()[0].position.x / 100);
}

} // namespace
