// Canvases: batching by material, texture and mask, group alpha, draw order with sub-canvases,
// camera placement and the scaler's factors.
#include "UITestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/CanvasBatches.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Checks what canvases compute, without reading pixels: batches, clip rectangles, vertex colours,
// depths, scale factors and world corners. A test builds a hierarchy, runs a frame so that the
// canvas update does its work, and then reads the results; a setting changed later needs another
// frame before it shows. The expected numbers rest on a screen of 1136 by 640, which one test
// turns to 640 by 1136.
class CanvasTest : public engine::testing::UIFixture {
protected:
    // The object must carry a Canvas. The reference leads to that component's own batches, so read
    // it after the frame that builds them.
    ui_internal::CanvasBatches& Batches(const Ref<GameObject>& canvas) {
        return canvas->GetComponent<Canvas>()->batches();
    }
};

TEST_F(CanvasTest, GraphicsJoinBatchesWhileMaterialAndTextureAllow) {
    auto canvas = MakeCanvas();
    MakeRect("a", canvas, Vector2(0))->AddComponent<Image>();
    MakeRect("b", canvas, Vector2(100, 0))->AddComponent<Image>();
    auto label = MakeRect("label", canvas, Vector2(200, 0), Vector2(200, 60));
    auto text = label->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetText("Hi");
    // Has the same texture as the first two images but comes after the text, so joining their
    // batch would break the hierarchy order.
    MakeRect("c", canvas, Vector2(400, 0))->AddComponent<Image>();
    auto photo = MakeRect("photo", canvas, Vector2(500, 0))->AddComponent<RawImage>();
    // A texture of its own keeps the photo out of the batch of the image before it.
    photo->SetTexture(MakeRef<Texture2D>(8, 8));
    Frames(1);
    const auto& b = Batches(canvas);
    // Two images together, the text, an image, the photo: drawn in hierarchy order.
    ASSERT_EQ(b.batches.size(), 4u);
    // Two quads of two triangles each: 2 x 6 indices.
    EXPECT_EQ(b.batches[0].indexCount, 12u);
    EXPECT_EQ(b.batches[1].texture, text->mainTexture().get());
    EXPECT_EQ(b.batches[3].texture, photo->mainTexture().get());
    EXPECT_EQ(b.batches[0].texture, b.batches[2].texture);
    for (const auto& batch : b.batches) EXPECT_TRUE(batch.drawMaterial);
}

TEST_F(CanvasTest, GroupAlphaFadesEverythingBelowIt) {
    auto canvas = MakeCanvas();
    auto panel = MakeRect("panel", canvas, Vector2(0), Vector2(300, 300));
    auto group = panel->AddComponent<CanvasGroup>();
    auto img = MakeRect("img", panel)->AddComponent<Image>();
    img->SetColor(Color(1, 1, 1, 0.8f));
    group->SetAlpha(0.5f);
    Frames(1);
    EXPECT_EQ(Batches(canvas).colors[0].a, 102); // 0.8 x 0.5
    group->SetAlpha(0);
    Frames(1);
    // Fully transparent graphics are left out altogether, not drawn invisibly.
    EXPECT_TRUE(Batches(canvas).batches.empty());
}

TEST_F(CanvasTest, MasksClipAndSkipWhatLiesOutside) {
    auto canvas = MakeCanvas();
    auto mask = MakeRect("mask", canvas, Vector2(100, 100), Vector2(200, 200));
    mask->AddComponent<RectMask2D>();
    MakeRect("inside", mask, Vector2(50, 50))->AddComponent<Image>();
    // Lands at 600 on the canvas, far beyond the mask's edge at 300, so it must add no indices to
    // the clipped batch.
    MakeRect("outside", mask, Vector2(500, 500))->AddComponent<Image>();
    auto free = MakeRect("free", canvas, Vector2(0))->AddComponent<Image>();
    Frames(1);
    const auto& b = Batches(canvas);
    ASSERT_EQ(b.batches.size(), 2u);
    EXPECT_TRUE(b.batches[0].clip);
    // Holds the minimum and maximum corners, not position and size: 100 + 200 = 300.
    EXPECT_EQ(b.batches[0].clipRect, Vector4(100, 100, 300, 300));
    EXPECT_EQ(b.batches[0].indexCount, 6u);
    // A plain image like the masked one, yet it gets its own batch because it is not clipped.
    EXPECT_FALSE(b.batches[1].clip);
    (void)free;
}

TEST_F(CanvasTest, SubCanvasWithOwnSortingDrawsApart) {
    auto canvas = MakeCanvas("root", 0);
    MakeRect("a", canvas)->AddComponent<Image>();
    auto popup = MakeRect("popup", canvas, Vector2(0), Vector2(300, 300));
    auto sub = popup->AddComponent<Canvas>();
    auto inPopup = MakeRect("b", popup)->AddComponent<Image>();
    auto after = MakeRect("c", canvas)->AddComponent<Image>();
    Frames(1);
    // Without its own sorting the sub-canvas draws inline, in hierarchy order.
    EXPECT_EQ(inPopup->depth(), 1);
    // Depth counts through both canvases here: a is 0, b is 1, c is 2.
    EXPECT_EQ(after->depth(), 2);
    EXPECT_EQ(sub->sortingOrder(), 0);
    sub->SetOverrideSorting(true);
    sub->SetSortingOrder(30);
    Frames(1);
    // Once the popup sorts for itself, each canvas counts from 0, so c closes the gap and moves
    // from 2 to 1.
    EXPECT_EQ(inPopup->depth(), 0);
    EXPECT_EQ(after->depth(), 1);
    EXPECT_EQ(sub->sortingOrder(), 30);
    EXPECT_GT(sub->renderOrder(), canvas->GetComponent<Canvas>()->renderOrder());
    // The root keeps a and c, two quads of four vertices; the popup's batches hold the remaining
    // quad.
    EXPECT_EQ(Batches(canvas).positions.size(), 8u);
    EXPECT_EQ(sub->batches().positions.size(), 4u);
}

// A match of 0 follows the width alone and 1 the height alone; values between blend the two.
struct ScaleCase {
    float match;
    float expected;
};

TEST_F(CanvasTest, ScalerFollowsTheScreenFromItsReferenceResolution) {
    auto canvas = MakeCanvas();
    auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(800, 600));
    // The ratios are 1.42 and about 1.067. The even blend is their geometric mean, about 1.231,
    // where a plain average would give 1.243.
    const float w = 1136.0f / 800, h = 640.0f / 600;
    const ScaleCase cases[] = {{0, w}, {1, h}, {0.5f, std::sqrt(w * h)}};
    for (const auto& tc : cases) {
        scaler->SetMatchWidthOrHeight(tc.match);
        Frames(1);
        float s = canvas->GetComponent<Canvas>()->scaleFactor();
        EXPECT_NEAR(s, tc.expected, 1e-4f) << "match " << tc.match;
        // The rectangle shrinks as the scale grows, so the product stays the screen width: at
        // match 0 it is 800 units x 1.42 = 1136.
        EXPECT_NEAR(RT(canvas)->rect().width * s, 1136, 1e-2f);
    }
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    Frames(1);
    // Expand takes the smaller ratio so that the whole reference area fits: about 1065 by 600
    // units.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), h, 1e-4f);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2);
    Screen::SetSize(640, 1136);
    Frames(1);
    // At a fixed scale of 2 the new height of 1136 pixels is 568 units.
    EXPECT_NEAR(RT(canvas)->rect().height, 568, 1e-3f);
}

TEST_F(CanvasTest, CameraCanvasCoversTheViewAtItsPlaneDistance) {
    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(1, 2, -10));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3.2f);
    auto go = GameObject::Create("canvas");
    go->AddComponent<RectTransform>();
    auto c = go->AddComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(cam);
    c->SetPlaneDistance(4);
    Frames(1);
    auto corners = RT(go)->GetWorldCorners();
    // Camera z plus plane distance: -10 + 4.
    EXPECT_NEAR(corners[0].z, -6, 1e-4f);
    // The orthographic size is half the view's height, so 3.2 gives 6.4; the width follows the
    // screen's aspect, 6.4 x 1136 / 640 = 11.36.
    EXPECT_NEAR(corners[2].y - corners[0].y, 6.4f, 1e-4f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 6.4f * 1136 / 640, 1e-3f);
    // The middle lies at the camera's x of 1, so the canvas follows the camera instead of staying
    // at the origin.
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, 1, 1e-4f);
}

} // namespace
