// Canvases on the screen (headless GL on Mesa): overlays over the cameras, draw order and
// blending, masks, camera canvases, text, and no drawing at all when nothing changed.
#include "UIRenderFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/CanvasBatches.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Draws whole frames into a 160 by 120 window and compares single pixels with the colours that
// blending, clipping and draw order should give. Boxes and pixel reads use the same coordinates,
// so a box at (10, 10) covers pixel (20, 20). Colours are compared with a tolerance, and failures
// print the colour found. The last test instead watches the draw counter and batch version to see
// that an unchanged scene costs no drawing.
bool Near(Color32 a, Color32 b, int tol = 4) {
    // Alpha is not compared. The tolerance absorbs rounding: half of 255 is 127.5, so the blending
    // checks expect 128 and allow 6 either way.
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class CanvasDrawingTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the window opens, and the window exists before a test
        // builds its scene.
        UIRenderFixture::SetUp();
        OpenWindow(160, 120);
    }
    Ref<Camera> MakeCamera(Color background) {
        auto go = GameObject::Create("camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(6);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        // The solid background gives pixels that no canvas covers a known colour to check.
        cam->SetBackgroundColor(background);
        return cam;
    }
    Ref<Image> Box(const Ref<GameObject>& parent, Vector2 pos, Vector2 size, Color c) {
        auto img = MakeRect("box", parent, pos, size)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }
};

TEST_F(CanvasDrawingTest, OverlayDrawsOverTheCamerasInHierarchyOrder) {
    MakeCamera(Color(0, 0, 1, 1));
    auto canvas = MakeCanvas();
    Box(canvas, Vector2(10, 10), Vector2(60, 60), Color(1, 0, 0, 1));
    // The boxes overlap from 40 to 70 on both axes: (50, 50) lies in both, (90, 90) only in this
    // one and (150, 110) in neither.
    Box(canvas, Vector2(40, 40), Vector2(60, 60), Color(0, 1, 0, 0.5f));
    auto img = CaptureFrame();
    // Stops here on a wrong capture size, since the pixel positions below assume this window.
    ASSERT_EQ(img.width, 160);
    EXPECT_TRUE(Near(PixelAt(img, 20, 20), Color32(255, 0, 0))) << Str(PixelAt(img, 20, 20));
    // Half-transparent green over red, and over the blue background.
    EXPECT_TRUE(Near(PixelAt(img, 50, 50), Color32(128, 128, 0), 6)) << Str(PixelAt(img, 50, 50));
    EXPECT_TRUE(Near(PixelAt(img, 90, 90), Color32(0, 128, 128), 6)) << Str(PixelAt(img, 90, 90));
    EXPECT_TRUE(Near(PixelAt(img, 150, 110), Color32(0, 0, 255))) << Str(PixelAt(img, 150, 110));
}

// A camera that covers the overlays (a transition's) draws after them; others draw before.
TEST_F(CanvasDrawingTest, CamerasThatCoverOverlaysDrawOverThem) {
    MakeCamera(Color(0, 0, 1, 1));
    auto canvas = MakeCanvas();
    Box(canvas, Vector2(10, 10), Vector2(60, 60), Color(1, 0, 0, 1));
    auto cover = MakeCamera(Color(0, 1, 0, 1));
    // The greater depth draws this camera after the blue one, so its green clear hides the blue in
    // both rounds.
    cover->SetDepth(50);
    for (bool covers : {false, true}) {
        // Only this flag differs between the rounds, so it alone decides whether the red box or
        // the green clear wins at (20, 20).
        cover->SetCoversScreenOverlays(covers);
        auto img = CaptureFrame();
        EXPECT_TRUE(Near(PixelAt(img, 20, 20), covers ? Color32(0, 255, 0) : Color32(255, 0, 0)))
            << "covers " << covers << ": " << Str(PixelAt(img, 20, 20));
        // Outside the box the picture is green whichever way the flag is set.
        EXPECT_TRUE(Near(PixelAt(img, 150, 110), Color32(0, 255, 0))) << Str(PixelAt(img, 150, 110));
    }
}

TEST_F(CanvasDrawingTest, MasksClipAndGroupsFade) {
    auto canvas = MakeCanvas();
    // This test makes no camera, so a white box over the whole window serves as the known
    // backdrop.
    Box(canvas, Vector2(0), Vector2(160, 120), Color(1, 1, 1, 1));
    auto mask = MakeRect("mask", canvas, Vector2(20, 20), Vector2(40, 40));
    mask->AddComponent<RectMask2D>();
    // Placed relative to the mask at (20, 20), this box spans 0 to 200 on the canvas and would
    // cover the window. Only 20 to 60 may show, so (30, 30) is red while (70, 70) keeps the white
    // backdrop.
    Box(mask, Vector2(-20, -20), Vector2(200, 200), Color(1, 0, 0, 1));
    auto faded = MakeRect("faded", canvas, Vector2(100, 20), Vector2(40, 40));
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Opaque black at group alpha 0.5 over white gives 255 x 0.5, about 128.
    Box(faded, Vector2(0), Vector2(40, 40), Color(0, 0, 0, 1));
    auto img = CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(img, 30, 30), Color32(255, 0, 0))) << Str(PixelAt(img, 30, 30));
    EXPECT_TRUE(Near(PixelAt(img, 70, 70), Color32(255, 255, 255))) << Str(PixelAt(img, 70, 70));
    EXPECT_TRUE(Near(PixelAt(img, 120, 40), Color32(128, 128, 128), 6)) << Str(PixelAt(img, 120, 40));
}

TEST_F(CanvasDrawingTest, CameraCanvasIsDrawnByItsCamera) {
    auto cam = MakeCamera(Color(0, 0, 0, 1));
    auto go = GameObject::Create("camera canvas");
    go->AddComponent<RectTransform>();
    auto c = go->AddComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(cam);
    c->SetPlaneDistance(5);
    // Covers x from 80 to 160, the right half of the window; the left half keeps the camera's
    // black.
    Box(go, Vector2(80, 0), Vector2(80, 120), Color(1, 1, 0, 1));
    auto img = CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(img, 120, 60), Color32(255, 255, 0))) << Str(PixelAt(img, 120, 60));
    EXPECT_TRUE(Near(PixelAt(img, 40, 60), Color32(0, 0, 0))) << Str(PixelAt(img, 40, 60));
}

TEST_F(CanvasDrawingTest, TextIsDrawnInItsColour) {
    auto canvas = MakeCanvas();
    Box(canvas, Vector2(0), Vector2(160, 120), Color(1, 1, 1, 1));
    auto label = MakeRect("label", canvas, Vector2(0), Vector2(160, 120));
    auto text = label->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetFontSize(60);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color(1, 0, 0, 1));
    text->SetText("HH");
    auto img = CaptureFrame();
    // Glyph shapes depend on the font, so red pixels are counted instead of testing fixed points.
    // Softened edge pixels mix with white and mostly fall outside the tolerance; 300 is a low bar
    // among 19200 pixels.
    int red = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Near(PixelAt(img, x, y), Color32(255, 0, 0), 10)) ++red;
    EXPECT_GT(red, 300);
    // The label spans the whole window, so a white corner shows that its empty area leaves the
    // backdrop alone.
    EXPECT_TRUE(Near(PixelAt(img, 2, 2), Color32(255, 255, 255)));
}

TEST_F(CanvasDrawingTest, NothingChangedMeansNothingIsDrawn) {
    auto canvas = MakeCanvas();
    auto box = Box(canvas, Vector2(10, 10), Vector2(60, 60), Color(1, 0, 0, 1));
    // Lets the first layout and drawing settle before the counters are read.
    Frames(3);
    uint64_t drawn = RenderStats::Get().framesDrawn;
    uint64_t version = canvas->GetComponent<Canvas>()->batches().version;
    Frames(5);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn);
    // Stricter than the draw count: the batches must not even be rebuilt while nothing changes.
    EXPECT_EQ(canvas->GetComponent<Canvas>()->batches().version, version);
    box->SetColor(Color(0, 1, 0, 1));
    auto img = CaptureFrame();
    // One colour change costs exactly one drawn frame, and capturing must not add another.
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 1);
    EXPECT_TRUE(Near(PixelAt(img, 20, 20), Color32(0, 255, 0))) << Str(PixelAt(img, 20, 20));
}

} // namespace
