// ScreenCapture: PNG files of the screen, and captures inside a frame reading the frame just
// drawn.
#include "RenderFixture.h"

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

class ScreenCaptureTest : public RenderFixture {
protected:
    // Needs a running fixture, since it uploads a texture and adds to the live scene. In these
    // tests two units span 32 pixels, so a unit is 16 pixels and the square at the origin covers
    // columns 40 to 56.
    Ref<SpriteRenderer> WhiteSquare(Vector3 pos) {
        auto tex = MakeRef<Texture2D>(2, 2, TextureFormat::RGBA32, false);
        tex->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255)));
        tex->Apply(false);
        auto go = GameObject::Create("Square");
        go->transform()->SetPosition(pos);
        auto r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 2.0f)); // 1 x 1 unit
        return r;
    }
};

// Run uses target without a null check, so it has to be set before the routine resumes; shot stays
// null until the end-of-frame step is reached.
class EndOfFrameCapturer : public Component {
public:
    Ref<Transform> target;
    Ref<Texture2D> shot;
    Routine Run() {
        co_await NextFrame();
        target->SetPosition({2, 0, 0}); // moved in this frame's update
        co_await WaitForEndOfFrame();
        shot = ScreenCapture::CaptureScreenshotAsTexture();
    }
};

} // namespace

TEST_F(ScreenCaptureTest, WritesWhatTheScreenShowsAsPng) {
    MakeCamera("Camera", 2.0f, Color(0, 0, 1, 1));
    WhiteSquare({0, 0, 0});
    Frames(1);
    TempDir dir;
    auto path = dir / "shots" / "screen.png";
    // The test does not make the shots folder itself, so the capture has to create it for this to
    // pass.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    Image img;
    ASSERT_TRUE(LoadPng(path, img));
    EXPECT_EQ(img.width, kWidth);
    EXPECT_EQ(img.height, kHeight);
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(img, 2, 2), Color32(0, 0, 255, 255));
    // A path ending in a separator names no file to write, and the capture answers with false.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot((dir / "missing-dir-is-a-file").string() + "/x/../"));
}

TEST_F(ScreenCaptureTest, ACaptureAtTheEndOfTheFrameSeesThatFrame) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto square = WhiteSquare({0, 0, 0});
    auto host = GameObject::Create("Host")->AddComponent<EndOfFrameCapturer>();
    host->target = square->transform();
    host->StartCoroutine(host->Run());
    // The routine waits a frame before it moves the square, so one frame would be too few to fill
    // shot.
    Frames(2);
    ASSERT_TRUE(host->shot);
    Image img = ToImage(*host->shot);
    EXPECT_EQ(PixelAt(img, 48 + 32, 32), Color32(255, 255, 255, 255)) << "the square at its new place";
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(0, 0, 0, 255));
}

TEST_F(ScreenCaptureTest, ACaptureOutsideAFrameDrawsTheSceneAsItIsNow) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto square = WhiteSquare({0, 0, 0});
    Frames(1);
    // No frame runs after this move, so the last drawn frame still has the square in the middle.
    // White at column 48 - 32 = 16 proves that ScreenImage drew the scene again.
    square->transform()->SetPosition({-2, 0, 0});
    Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 48 - 32, 32), Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(0, 0, 0, 255));
}
