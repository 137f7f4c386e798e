// Pictures drawn headless on Mesa, compared with small reference images (tests/data) and, where
// the expected colour follows from the rules, checked pixel by pixel as well.
#include "RenderFixture.h"

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

// 4x4 texture: lower half red (left) and green (right), upper half blue (left) and white (right).
Ref<Texture2D> QuadrantTexture() {
    auto tex = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    std::vector<Color32> px(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Color32 c = y < 2 ? (x < 2 ? Color32(255, 0, 0) : Color32(0, 255, 0))
                              : (x < 2 ? Color32(0, 0, 255) : Color32(255, 255, 255));
            px[static_cast<size_t>(y * 4 + x)] = c;
        }
    tex->SetPixels32(px);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply(false);
    return tex;
}

Ref<GameObject> MakeQuad(const std::string& name, const Ref<Material>& mat, Vector3 pos, float size, int layer = 0) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale({size, size, 1});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return go;
}

Ref<Material> ColorMaterial(const char* shader, Color c) {
    auto m = MakeRef<Material>(Shader::Find(shader));
    m->SetColor(c);
    return m;
}

bool Near(Color32 a, Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class RenderImageTest : public RenderFixture {
protected:
    // An object at pos drawing the sprite.
    static Ref<SpriteRenderer> MakeSprite(const char* name, Vector3 pos, const Ref<Sprite>& sprite) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        return sr;
    }
};

} // namespace

TEST_F(RenderImageTest, SpritesDrawWithPivotFlipAndTint) {
    MakeCamera("Camera", 2.0f, Color(0.1f, 0.1f, 0.1f, 1));
    auto sprite = Sprite::Create(QuadrantTexture(), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f); // 1 x 1 unit
    ASSERT_TRUE(sprite);
    auto make = [&](const char* name, Vector3 pos) { return MakeSprite(name, pos, sprite); };
    make("Plain", {-1.5f, 0.5f, 0});
    make("FlipX", {0.0f, 0.5f, 0})->SetFlipX(true);
    make("Tinted", {1.5f, 0.5f, 0})->SetColor(Color(1, 1, 0, 1));
    auto big = make("Big", {0, -1.2f, 0});
    big->transform()->SetLocalScale({2, 1, 1});
    Frames(1);
    Image img = ScreenImage();
    ASSERT_EQ(img.width, kWidth);
    // 16 pixels per unit: the plain sprite covers x 16..32, y 32..48; its red quadrant 16..24, 32..40.
    EXPECT_TRUE(Near(PixelAt(img, 20, 36), Color32(255, 0, 0))) << Str(PixelAt(img, 20, 36));
    EXPECT_TRUE(Near(PixelAt(img, 28, 44), Color32(255, 255, 255)));
    // Flipped: the red quadrant is on the right.
    EXPECT_TRUE(Near(PixelAt(img, 48 + 4, 36), Color32(255, 0, 0))) << Str(PixelAt(img, 52, 36));
    EXPECT_TRUE(Near(PixelAt(img, 48 - 4, 36), Color32(0, 255, 0)));
    // Tinted yellow: white becomes yellow, blue becomes black.
    EXPECT_TRUE(Near(PixelAt(img, 72 + 4, 44), Color32(255, 255, 0))) << Str(PixelAt(img, 76, 44));
    EXPECT_TRUE(Near(PixelAt(img, 72 - 4, 44), Color32(0, 0, 0)));
    EXPECT_TRUE(MatchesReference(img, Reference("sprites.png")));
}

TEST_F(RenderImageTest, SpritesChangedAfterADrawnFrameDrawAsIfMadeThatWay) {
    MakeCamera("Camera", 2.0f, Color(0.1f, 0.1f, 0.1f, 1));
    auto sprite = Sprite::Create(QuadrantTexture(), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
    auto other = Sprite::Create(QuadrantTexture(), Rect(0, 0, 2, 2), {0.0f, 0.0f}, 4.0f);
    ASSERT_TRUE(sprite && other);
    auto make = [&](const char* name, Vector3 pos) { return MakeSprite(name, pos, sprite); };
    // First drawn otherwise: another sprite, other places, turned, flipped the other way, tinted.
    auto plain = make("Plain", {1.0f, -1.0f, 0});
    plain->SetFlipY(true);
    auto flip = make("FlipX", {0.3f, 0.2f, 0});
    flip->transform()->SetRotation(Quaternion(glm::radians(Vector3(0, 0, 30.0f))));
    auto tinted = make("Tinted", {-1.0f, 0.5f, 0});
    tinted->SetColor(Color(0, 1, 1, 1));
    auto big = make("Big", {0, -1.2f, 0});
    big->SetSprite(other);
    Frames(1);
    big->SetSprite(sprite);
    plain->SetFlipY(false);
    plain->transform()->SetPosition({-1.5f, 0.5f, 0});
    flip->transform()->SetRotation(Quaternion(1, 0, 0, 0));
    flip->transform()->SetPosition({0.0f, 0.5f, 0});
    flip->SetFlipX(true);
    tinted->transform()->SetPosition({1.5f, 0.5f, 0});
    tinted->SetColor(Color(1, 1, 0, 1));
    big->transform()->SetLocalScale({2, 1, 1});
    Frames(1);
    EXPECT_TRUE(MatchesReference(ScreenImage(), Reference("sprites.png")));
}

TEST_F(RenderImageTest, AMeshFileWithoutVerticesUploadsAndDrawsNothing) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto bytes = MakeRef<Mesh>()->Serialize();
    std::string error;
    auto mesh = Mesh::Deserialize(bytes.data(), bytes.size(), error);
    ASSERT_TRUE(mesh) << error;
    auto go = GameObject::Create("Empty");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(
        MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    Frames(2);
    Image img = ScreenImage();
    EXPECT_TRUE(Near(PixelAt(img, 48, 32), Color32(0, 0, 0))) << Str(PixelAt(img, 48, 32));
    EXPECT_EQ(CountLogs(LogType::Error, ""), 0);
}

TEST_F(RenderImageTest, VertexColouredMeshBlendsColoursAcrossTriangles) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-2.5f, -1.8f, 0}, {0, 1.8f, 0}, {2.5f, -1.8f, 0}});
    mesh->SetColors32({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
    mesh->SetTriangles({0, 1, 2});
    auto go = GameObject::Create("Triangle");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(
        MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    Frames(1);
    Image img = ScreenImage();
    // Near the apex: green; near the lower corners: red and blue.
    EXPECT_GT(PixelAt(img, 48, 55).g, 200);
    EXPECT_GT(PixelAt(img, 10, 5).r, 180);
    EXPECT_GT(PixelAt(img, 85, 5).b, 180);
    EXPECT_TRUE(MatchesReference(img, Reference("vertex_colors.png")));
}

TEST_F(RenderImageTest, TransparentStackDrawsBackToFrontWhateverTheCreationOrder) {
    MakeCamera("Camera", 2.0f, Color::black());
    // Made nearest first, so drawing in creation order would be wrong.
    MakeQuad("Near", ColorMaterial("Vumo/Transparent Color", {0, 0, 1, 0.5f}), {0.5f, 0, -1}, 2.0f);
    MakeQuad("Middle", ColorMaterial("Vumo/Transparent Color", {0, 1, 0, 0.5f}), {0, 0, 0}, 2.0f);
    MakeQuad("Far", ColorMaterial("Vumo/Transparent Color", {1, 0, 0, 0.5f}), {-0.5f, 0, 1}, 2.0f);
    Frames(1);
    Image img = ScreenImage();
    // Where all three overlap: ((red/2)/2 + green/2)/2 + blue/2 over black.
    Color32 all = PixelAt(img, 48, 32);
    EXPECT_TRUE(Near(all, Color32(32, 64, 128), 3)) << Str(all);
    // Far and middle only.
    EXPECT_TRUE(Near(PixelAt(img, 36, 32), Color32(64, 128, 0), 3)) << Str(PixelAt(img, 36, 32));
    EXPECT_TRUE(MatchesReference(img, Reference("transparent_stack.png")));
}

TEST_F(RenderImageTest, TwoCamerasHonourCullingMasksDepthAndViewport) {
    auto back = MakeCamera("Back", 2.0f, Color(0, 0, 0.5f, 1));
    back->SetCullingMask(1 << 0);
    back->SetDepth(0);
    auto front = MakeCamera("Front", 2.0f, Color::black());
    front->SetCullingMask(1 << 8);
    front->SetClearFlags(CameraClearFlags::Depth);
    front->SetDepth(1);
    front->SetRect(Rect(0.5f, 0, 0.5f, 1));
    auto opaque = [](Color c) { return ColorMaterial("Unlit/Color", c); };
    MakeQuad("Red", opaque(Color::red()), {0, 0, 0}, 2.0f, 0);
    MakeQuad("Green", opaque(Color::green()), {0, 0, 0}, 1.0f, 8);
    Frames(1);
    Image img = ScreenImage();
    // Left half: only the back camera: red quad on navy.
    EXPECT_TRUE(Near(PixelAt(img, 40, 32), Color32(255, 0, 0))) << Str(PixelAt(img, 40, 32));
    EXPECT_TRUE(Near(PixelAt(img, 4, 4), Color32(0, 0, 128)));
    // Right half: the front camera (its own aspect, centred on its viewport) draws the green
    // quad over the back camera's picture, and not the red one.
    EXPECT_TRUE(Near(PixelAt(img, 72, 32), Color32(0, 255, 0))) << Str(PixelAt(img, 72, 32));
    EXPECT_TRUE(Near(PixelAt(img, 52, 32), Color32(255, 0, 0))) << Str(PixelAt(img, 52, 32));
    EXPECT_TRUE(MatchesReference(img, Reference("two_cameras.png")));

    // With the orders swapped the back camera's solid clear covers the front one's picture.
    front->SetDepth(-1);
    Frames(1);
    Image swapped = ScreenImage();
    EXPECT_TRUE(Near(PixelAt(swapped, 72, 32), Color32(0, 0, 128))) << Str(PixelAt(swapped, 72, 32));
}

TEST_F(RenderImageTest, RenderTextureIsReadBackWithSamplesResolved) {
    auto rt = MakeRef<RenderTexture>(32, 32, 24);
    rt->SetAntiAliasing(4);
    auto cam = MakeCamera("Photo", 1.0f, Color(1, 1, 1, 1));
    cam->SetTargetTexture(rt);
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-0.8f, -0.8f, 0}, {0, 0.8f, 0}, {0.8f, -0.8f, 0}});
    mesh->SetColors32({{255, 0, 0}, {255, 0, 0}, {255, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    auto go = GameObject::Create("Triangle");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(
        MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    Frames(1);

    RenderTexture::SetActive(rt);
    auto tex = MakeRef<Texture2D>(32, 32, TextureFormat::RGBA32, false);
    tex->ReadPixels(Rect(0, 0, 32, 32), 0, 0);
    tex->Apply();
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(Color32(tex->GetPixel(16, 10)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(tex->GetPixel(1, 30)), Color32(255, 255, 255, 255));
    // Multisampling leaves partly covered pixels between the two colours along the edges.
    int mixed = 0;
    for (auto& c : tex->GetPixels32())
        if (c.g > 10 && c.g < 245) ++mixed;
    EXPECT_GT(mixed, 0);
    EXPECT_TRUE(MatchesReference(ToImage(*tex), Reference("render_texture.png")));
    // The camera drew into its texture only: the screen was cleared to black.
    EXPECT_TRUE(Near(PixelAt(ScreenImage(), 48, 32), Color32(0, 0, 0)));
}

TEST_F(RenderImageTest, ImmediateDrawingWithThePixelMatrixLandsOnExactPixels) {
    auto rt = MakeRef<RenderTexture>(48, 32, 0);
    Graphics::Blit(Texture2D::blackTexture(), rt); // start from black
    auto mat = ColorMaterial("Unlit/Color", Color(1, 0.5f, 0, 1));
    RenderTexture::SetActive(rt);
    GL::PushMatrix();
    ASSERT_TRUE(mat->SetPass(0));
    GL::LoadPixelMatrix();
    // The unit quad scaled to 16 x 8 pixels centred at (24, 12).
    Graphics::DrawMeshNow(Primitives::GetMesh(PrimitiveType::Quad), TRS({24, 12, -10}, Quat::identity, {16, 8, 1}));
    GL::PopMatrix();
    auto tex = MakeRef<Texture2D>(48, 32, TextureFormat::RGBA32, false);
    tex->ReadPixels(Rect(0, 0, 48, 32), 0, 0);
    RenderTexture::SetActive(nullptr);
    int lit = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            bool inside = x >= 16 && x < 32 && y >= 8 && y < 16;
            Color32 c = tex->GetPixel(x, y);
            if (c.r > 200) ++lit;
            EXPECT_EQ(c.r > 200, inside) << "pixel " << x << "," << y;
        }
    EXPECT_EQ(lit, 16 * 8);
    EXPECT_TRUE(MatchesReference(ToImage(*tex), Reference("immediate_pixels.png")));
}
