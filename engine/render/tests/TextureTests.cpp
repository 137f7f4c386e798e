// Texture2D: pixels on the CPU, row order, PNG in and out, bad input, the importer, and the GPU
// copy made lazily and released with the asset.
#include "RenderFixture.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/AssetImporters.h"
#include "engine/io/BundleWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {

// Sends pixels into Texture2D and reads them back through GetPixel after a trip through PNG bytes,
// a file, the importer or a bundle. A failed load is judged twice: by its result or logged error,
// and, where a texture already existed, by the old pixels still being there. Cases that only need
// CPU pixels run on EngineFixture; those that ask GL about texture ids or draw frames run on
// RenderFixture. Pixel arrays here run row by row from the bottom, so index i is the pixel (i %
// width, i / width).
class TextureTest : public EngineFixture {};
class TextureGpuTest : public RenderFixture {};

// Builds the vector from the string's full range, so zero bytes inside a PNG do not cut it short.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::string s = ReadFile(p);
    return std::vector<uint8_t>(s.begin(), s.end());
}

} // namespace

TEST_F(TextureTest, PngRoundTripKeepsPixelsForEveryFormat) {
    struct Case {
        TextureFormat format;
        Color32 pixel; // what a pixel reads back as
    };
    // Each format loses something different: RGB24 has no alpha and reads back opaque, while
    // Alpha8 keeps nothing but alpha and reads back white.
    const Case cases[] = {
        {TextureFormat::RGBA32, {10, 200, 30, 77}},
        {TextureFormat::RGB24, {10, 200, 30, 255}},
        {TextureFormat::Alpha8, {255, 255, 255, 77}},
    };
    for (const auto& c : cases) {
        Texture2D tex(5, 3, c.format, false);
        std::vector<Color32> px(15, Color32(10, 200, 30, 77));
        // One odd pixel in the corner shows up a flipped row order: it would come back at (0, 2)
        // instead of (0, 0).
        px[0] = Color32(1, 2, 3, 4);
        tex.SetPixels32(px);
        auto png = tex.EncodeToPNG();
        ASSERT_FALSE(png.empty());
        // Starts at another size on purpose, since LoadImage has to replace the width and height
        // as well as the pixels.
        Texture2D back(1, 1);
        ASSERT_TRUE(back.LoadImage(png));
        EXPECT_EQ(back.width(), 5);
        EXPECT_EQ(back.height(), 3);
        EXPECT_EQ(back.format(), TextureFormat::RGBA32);
        EXPECT_EQ(Color32(back.GetPixel(2, 1)), c.pixel);
        // Compared with the source texture because the stored corner depends on the format: RGB24,
        // for one, turns its alpha of 4 into 255.
        EXPECT_EQ(Color32(back.GetPixel(0, 0)), Color32(tex.GetPixel(0, 0)));
    }
}

TEST_F(TextureTest, PixelZeroIsTheLowerLeftOfTheImage) {
    Image img;
    img.width = 2;
    img.height = 2;
    // Top row first: red, green over blue, white.
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    TempDir dir;
    ASSERT_TRUE(SavePng(dir / "a.png", img));
    Texture2D tex(1, 1);
    ASSERT_TRUE(tex.LoadImage(ReadBytes(dir / "a.png")));
    // Blue is the third pixel in the file, the first of the bottom row, so it has to land at (0,
    // 0).
    EXPECT_EQ(Color32(tex.GetPixel(0, 0)), Color32(0, 0, 255, 255));
    EXPECT_EQ(Color32(tex.GetPixel(0, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(tex.GetPixel(1, 1)), Color32(0, 255, 0, 255));
    // And EncodeToPNG writes the top row first again.
    ASSERT_TRUE(tex.LoadImage(tex.EncodeToPNG()));
    EXPECT_EQ(Color32(tex.GetPixel(0, 1)), Color32(255, 0, 0, 255));
}

TEST_F(TextureTest, BadImageDataFailsAndLeavesTheTexture) {
    Texture2D tex(2, 2);
    tex.SetPixels32(std::vector<Color32>(4, Color32(9, 8, 7, 6)));
    auto png = tex.EncodeToPNG();
    // An empty buffer, bytes without a PNG signature, and a real PNG cut in half. The last starts
    // out valid and fails later than the others, so the texture may not be resized or overwritten
    // before decoding has succeeded.
    const std::vector<uint8_t> bad[] = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
    };
    for (const auto& bytes : bad) {
        EXPECT_FALSE(tex.LoadImage(bytes));
        EXPECT_EQ(tex.width(), 2);
        EXPECT_EQ(Color32(tex.GetPixel(1, 1)), Color32(9, 8, 7, 6));
    }
    // One error for each bad input, the empty one included.
    EXPECT_EQ(CountLogs(LogType::Error, "LoadImage"), 3);
}

TEST_F(TextureTest, AnImageLoadsFromAFileByPathAndABadOrMissingFileLeavesTheTexture) {
    TempDir dir;
    Texture2D shot(512, 512, TextureFormat::RGB24, false);
    std::vector<Color32> px(512 * 512, Color32(40, 90, 200, 255));
    // Index 511 is the last pixel of row 0, read back below as (511, 0); with the rows flipped it
    // would turn up at (511, 511).
    px[511] = Color32(250, 10, 20, 255); // the lower right corner
    shot.SetPixels32(px);
    const auto png = shot.EncodeToPNG();
    WriteFile(dir / "level.json.png", std::string(png.begin(), png.end()));
    WriteFile(dir / "level.json", "{}");
    std::filesystem::create_directories(dir / "folder.png");
    // The failures differ in kind: no such file, a file that is no picture, and a directory whose
    // name ends like a picture's.
    const struct {
        const char* file;
        bool loads;
    } cases[] = {{"level.json.png", true}, {"missing.png", false}, {"level.json", false}, {"folder.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Texture2D tex(2, 2);
        // A fresh marked texture for each case, so that what a failed load leaves behind cannot
        // come from an earlier case.
        tex.SetPixels32(std::vector<Color32>(4, Color32(9, 8, 7, 6)));
        EXPECT_EQ(tex.LoadImageFromFile(dir / c.file), c.loads);
        if (c.loads) {
            EXPECT_EQ(tex.width(), 512);
            EXPECT_EQ(tex.height(), 512);
            EXPECT_EQ(Color32(tex.GetPixel(511, 0)), Color32(250, 10, 20, 255));
            EXPECT_EQ(Color32(tex.GetPixel(100, 300)), Color32(40, 90, 200, 255));
        } else {
            EXPECT_EQ(tex.width(), 2);
            EXPECT_EQ(Color32(tex.GetPixel(1, 1)), Color32(9, 8, 7, 6));
        }
    }
    // The errors name the file alone, never the folder it lies in.
    EXPECT_EQ(CountLogs(LogType::Error, "LoadImage"), 3);
    EXPECT_EQ(CountLogs(LogType::Error, dir.path().string()), 0);
}

TEST_F(TextureTest, PixelBlocksMustFitAndCoordinatesFollowTheWrapMode) {
    Texture2D tex(4, 4, TextureFormat::RGBA32, false);
    // Columns and rows 2 to 4 are asked for, but the last index is 3.
    tex.SetPixels(2, 2, 3, 3, std::vector<Color>(9, Color::red())); // leaves the texture
    tex.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::red())); // wrong length
    EXPECT_EQ(CountLogs(LogType::Error, "SetPixels"), 2);
    // A refused block writes nothing at all: the second one starts at this pixel, so even a
    // partial write would have left red here.
    EXPECT_EQ(Color32(tex.GetPixel(0, 0)), Color32(0, 0, 0, 0));
    tex.SetPixel(3, 0, Color::green());
    tex.SetWrapMode(TextureWrapMode::Clamp);
    // Clamp takes each axis to its nearest edge: 9 becomes 3 and -3 becomes 0, the green pixel.
    EXPECT_EQ(Color32(tex.GetPixel(9, -3)), Color32(0, 255, 0, 255));
    tex.SetWrapMode(TextureWrapMode::Repeat);
    // Repeat wraps by the size of 4: -1 becomes 3 and 4 becomes 0, the same green pixel.
    EXPECT_EQ(Color32(tex.GetPixel(-1, 4)), Color32(0, 255, 0, 255));
    // Bilinear lookup halfway between a green and a clear pixel.
    Color c = tex.GetPixelBilinear(0.75f, 0.125f);
    // Pixel centres lie at half steps: 0.75 * 4 - 0.5 = 2.5, midway between columns 2 and 3, and
    // 0.125 * 4 - 0.5 = 0, exactly row 0. Half clear and half green gives 0.5.
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
}

TEST_F(TextureTest, TheTextureImporterTakesPngBytes) {
    Texture2D src(3, 2);
    src.SetPixels32(std::vector<Color32>(6, Color32(1, 2, 3, 255)));
    AssetImportContext ctx;
    ctx.kind = "texture";
    ctx.path = "Assets/Art/Dot.png";
    auto tex = AssetImporters::Import(src.EncodeToPNG(), ctx).As<Texture2D>();
    ASSERT_TRUE(tex) << ctx.error;
    EXPECT_EQ(tex->width(), 3);
    // The name comes from the context's path, without folder and extension.
    EXPECT_EQ(tex->name(), "Dot");
    EXPECT_EQ(Color32(tex->GetPixel(2, 1)), Color32(1, 2, 3, 255));
    // A refused import returns an empty reference and leaves its reason in the same context.
    EXPECT_FALSE(AssetImporters::Import(std::vector<uint8_t>{'x'}, ctx));
    EXPECT_NE(ctx.error.find("not a PNG"), std::string::npos) << ctx.error;
}

TEST_F(TextureTest, APictureFetchedAheadFromABundleLoadsAsTheSamePixelsAndABadOneStillFailsWithItsReason) {
    Texture2D src(5, 3);
    std::vector<Color32> pixels;
    // Red runs from 0 to 140 in tens, so every pixel is distinct and any swap or shift is caught.
    for (int i = 0; i < 15; ++i) pixels.emplace_back(static_cast<uint8_t>(i * 10), 20, 30, 255);
    src.SetPixels32(pixels);
    const std::vector<uint8_t> png = src.EncodeToPNG();
    BundleWriter w;
    // The extension is not a picture's, yet Prefetch accepts this entry below.
    ASSERT_TRUE(w.Add("Assets/Art/Sheet.atlas", "texture", std::string(png.begin(), png.end())));
    ASSERT_TRUE(w.Add("Assets/Art/Broken.png", "texture", "not a picture"));
    ASSERT_TRUE(w.Add("Assets/Art/Late.png", "texture", std::string(png.begin(), png.end())));
    ASSERT_TRUE(w.Add("Assets/Art/Notes.txt", "text", "hello"));
    ASSERT_TRUE(w.WriteTo(home() / "art_bundle"));
    auto bundle = AssetBundle::LoadFromFile(home() / "art_bundle");
    ASSERT_TRUE(bundle);

    struct Case {
        const char* path;
        bool started;
    };
    // (a second start of the same picture, a text and an unknown name start nothing)
    for (const Case& c : {Case{"Assets/Art/Sheet.atlas", true}, Case{"Assets/Art/Sheet.atlas", false},
                          Case{"Assets/Art/Broken.png", true}, Case{"Assets/Art/Notes.txt", false},
                          Case{"Assets/Art/Missing.png", false}})
        EXPECT_EQ(bundle->Prefetch(c.path), c.started) << c.path;

    auto sheet = bundle->LoadAsset<Texture2D>("Assets/Art/Sheet.atlas");
    ASSERT_TRUE(sheet) << bundle->lastError();
    ASSERT_EQ(sheet->width(), 5);
    ASSERT_EQ(sheet->height(), 3);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Color32(sheet->GetPixel(i % 5, i / 5)), pixels[i]) << i;
    EXPECT_FALSE(bundle->Prefetch("Assets/Art/Sheet.atlas")) << "a loaded picture is not fetched again";
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Assets/Art/Sheet.atlas"), sheet) << "one object while loaded";

    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("Assets/Art/Broken.png"));
    EXPECT_NE(bundle->lastError().find("not a PNG"), std::string::npos) << bundle->lastError();
    // A picture fetched ahead and never asked for: the bundle unloads, waiting for its worker.
    EXPECT_TRUE(bundle->Prefetch("Assets/Art/Late.png"));
    bundle->Unload(true);
    EXPECT_FALSE(bundle->Prefetch("Assets/Art/Late.png")) << "an unloaded bundle starts nothing";
}

TEST_F(TextureGpuTest, GpuCopyIsMadeOnFirstUseAndFreedWithTheAsset) {
    auto tex = MakeRef<Texture2D>(8, 8);
    uint32_t id = tex->GetNativeTextureID();
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(glIsTexture(id));
    // The reference is still held here, so it is the destroy call, not the last release, that
    // frees the GL texture, and at once.
    Object::DestroyImmediate(tex);
    EXPECT_FALSE(glIsTexture(id));
}

TEST_F(TextureGpuTest, AReadOnlyTextureDropsItsPixelsAfterTheUpload) {
    auto tex = MakeRef<Texture2D>(2, 2);
    // The second argument gives up the CPU pixels; after that GetPixel logs an error and returns
    // clear, while the GPU copy stays usable.
    tex->Apply(false, true);
    EXPECT_FALSE(tex->isReadable());
    EXPECT_NE(tex->GetNativeTextureID(), 0u);
    EXPECT_EQ(Color32(tex->GetPixel(0, 0)), Color32(0, 0, 0, 0));
    EXPECT_EQ(CountLogs(LogType::Error, "not readable"), 1);
}

TEST_F(TextureGpuTest, TexturesAndMeshesWorkWithoutAContextAndUploadWhenOneComes) {
    // The fixture's window goes first, taking its GL context along, so everything below is built
    // without one.
    Window::Destroy();
    auto tex = MakeRef<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<Color32>(4, Color32(0, 255, 0, 255)));
    tex->Apply();
    // Zero means there is no GPU copy yet; encoding still works because it reads the CPU pixels.
    EXPECT_EQ(tex->GetNativeTextureID(), 0u);
    EXPECT_FALSE(tex->EncodeToPNG().empty());
    // Two pixels at one pixel per unit, pivot in the middle: the sprite covers -1 to 1, clear of
    // the mesh at x from 2 to 3.
    auto sprite = Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 1.0f);
    MakeCamera("Camera", 2.0f);
    auto go = GameObject::Create("Sprite");
    go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{2, -1, 0}, {2, 1, 0}, {3, 1, 0}, {3, -1, 0}});
    mesh->SetColors32(std::vector<Color32>(4, Color32(255, 0, 0, 255)));
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->UploadMeshData(false); // no context: kept for later
    auto quad = GameObject::Create("Mesh");
    quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(
        MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    Frames(1); // no window: nothing is drawn and nothing fails

    WindowSettings s;
    s.width = kWidth;
    s.height = kHeight;
    s.headless = true;
    window = Window::Create(s);
    ASSERT_NE(window, nullptr);
    // Neither Apply nor UploadMeshData is called again: drawing has to upload what was kept.
    Frames(1);
    Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(0, 255, 0, 255));
    // At 16 pixels per unit, 40 pixels right of the centre is x = 2.5, the middle of the mesh.
    EXPECT_EQ(PixelAt(img, 48 + 40, 32), Color32(255, 0, 0, 255));
    EXPECT_NE(tex->GetNativeTextureID(), 0u);
}

TEST_F(TextureGpuTest, ATextureFreedOnAnotherThreadIsReleasedByTheNextFrame) {
    auto tex = MakeRef<Texture2D>(4, 4);
    const uint32_t id = tex->GetNativeTextureID();
    ASSERT_TRUE(glIsTexture(id));
    // The reference is moved, not copied, so the reset on the other thread is the last release.
    // Joining makes sure it has happened before the checks.
    std::thread([t = std::move(tex)]() mutable { t.reset(); }).join();
    EXPECT_TRUE(glIsTexture(id)) << "GL calls are for the main thread";
    // The frame runs on the main thread, where the waiting GL texture can be deleted.
    Frames(1);
    EXPECT_FALSE(glIsTexture(id));
}
