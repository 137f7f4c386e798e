// Canvas helpers: the safe-area anchors of a canvas root, the screen rectangle of an element,
// the layout-group bounce, and the layered animator's canvas layers.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorCanvasLayer.h"
#include "framework/presentation/UI/CanvasExtentions.h"
#include "framework/presentation/UI/LayoutGroupAnimationBehaviour.h"
#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace VumoUI;

namespace {

// Exercises small canvas components by building a real object tree and reading back what they
// leave on it. Each test makes a canvas root with MakeCanvas, hangs rect transforms under it with
// Child, adds the component in question and then checks anchors, spacing, rectangles or layers.
// Screen size, safe area, log counts and the clock are engine state reached through the fixture,
// so a test that needs its own screen sets it before making the canvas. Time moves only where a
// test calls Frames.
class UICanvasHelperTest : public engine::testing::EngineFixture {
protected:
    // UpdateRootRect is called by hand because no frame runs between making the canvas and using
    // it, and the children's rectangles are worked out from the root's.
    Ref<GameObject> MakeCanvas() {
        auto go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->UpdateRootRect();
        return go;
    }
    static Ref<RectTransform> Child(const Ref<GameObject>& parent, const std::string& name) {
        auto go = GameObject::Create(name);
        auto rt = go->AddComponent<RectTransform>();
        // The false keeps the local values instead of the world position, so the anchors and
        // offsets a test sets are relative to the canvas.
        rt->SetParent(parent->transform(), false);
        return rt;
    }
};

TEST_F(UICanvasHelperTest, TheRootIsAnchoredToTheSafeAreaAndCanBePutBack) {
    Screen::SetSize(1080, 2400);
    // The area runs from y = 80 to 80 + 2240 = 2320, which leaves 80 pixels free at both ends. As
    // fractions of 2400 the anchors become about 0.0333 and 0.9667; x covers the full width and
    // stays 0 to 1.
    Screen::SetSafeArea(Rect(0, 80, 1080, 2240));
    auto canvas = MakeCanvas();
    auto root = Child(canvas, "Root");
    root->SetAnchors({0, 0}, {1, 1});
    auto resizer = canvas->AddComponent<SafeAreaCanvasResizer>();
    resizer->Root = root;
    resizer->ResizeRootToSafeArea();
    EXPECT_NEAR(root->anchorMin().x, 0.0f, 1e-5f);
    EXPECT_NEAR(root->anchorMin().y, 80.0f / 2400.0f, 1e-5f);
    EXPECT_NEAR(root->anchorMax().x, 1.0f, 1e-5f);
    EXPECT_NEAR(root->anchorMax().y, 2320.0f / 2400.0f, 1e-5f);
    // The resize has overwritten the anchors, so getting 0 and 1 back depends on the resizer
    // having kept the values from before it.
    resizer->ResetRootToNotUseSafeArea();
    EXPECT_EQ(root->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(root->anchorMax(), Vector2(1, 1));
}

TEST_F(UICanvasHelperTest, ResettingBeforeAnyResizeKeepsTheCurrentAnchors) {
    auto canvas = MakeCanvas();
    auto root = Child(canvas, "Root");
    root->SetAnchors({0.1f, 0.2f}, {0.8f, 0.9f});
    auto resizer = canvas->AddComponent<SafeAreaCanvasResizer>();
    resizer->Root = root;
    // With no resize before it, the reset has to take the anchors found on the root as the
    // starting ones; starting values left at a default would move the root here.
    resizer->ResetRootToNotUseSafeArea();
    EXPECT_EQ(root->anchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(resizer->StartingAnchorMax(), Vector2(0.8f, 0.9f));
}

TEST_F(UICanvasHelperTest, WithoutACanvasAboveTheResizerLogsAndDoesNothing) {
    auto lonely = GameObject::Create("Lonely");
    auto resizer = lonely->AddComponent<SafeAreaCanvasResizer>();
    // The root is an object of its own, so neither it nor the resizer has a canvas above it. Its
    // anchors of 0.5 are those it was created with, which shows that nothing was written.
    auto root = GameObject::Create("Root")->AddComponent<RectTransform>();
    resizer->Root = root;
    resizer->ResizeRootToSafeArea();
    EXPECT_EQ(CountLogs(LogType::Error, "Failed to find Canvas that was attached or attached to the parent."), 1);
    EXPECT_EQ(root->anchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(UICanvasHelperTest, AnElementsScreenRectangleHasItsOriginAtTheTopLeft) {
    auto canvas = MakeCanvas(); // an overlay on the 1136 x 640 screen
    auto element = Child(canvas, "Element");
    // With anchors and pivot at the lower left, the anchored position is the element's lower left
    // corner. It covers y from 50 to 150 measured upwards, so its top edge lies 640 - 150 = 490
    // below the top of the screen.
    element->SetAnchors({0, 0}, {0, 0});
    element->SetPivot({0, 0});
    element->SetSizeDelta({200, 100});
    element->SetAnchoredPosition({100, 50});
    Rect r = CanvasExtentions::GetScreenRect(canvas->GetComponent<Canvas>().get(), element.get());
    EXPECT_FLOAT_EQ(r.x, 100.0f);
    EXPECT_FLOAT_EQ(r.y, 640.0f - 150.0f);
    EXPECT_FLOAT_EQ(r.width, 200.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
}

TEST_F(UICanvasHelperTest, TheRowBouncesAfterItsWaitAndReturnsExactlyToItsSpacing) {
    auto canvas = MakeCanvas();
    auto row = Child(canvas, "Row")->gameObject();
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(12.0f);
    auto bounce = row->AddComponent<LayoutGroupAnimationBehaviour>();
    // Half a sine wave: 0 at both ends and 1 at t = 0.5, so the spacing should peak in the middle
    // of the bounce and nowhere else.
    bounce->m_AnimationCurve = [](float t) { return std::sin(t * 3.14159265f); };
    float highest = 0.0f;
    for (int i = 0; i < 66; ++i) { // 6.6 s: half way through the bounce
        // One step at a time, so that the spacing is sampled after every frame.
        Frames(1, 0.1);
        highest = std::max(highest, group->spacing());
    }
    EXPECT_FLOAT_EQ(bounce->StartingWidth(), 12.0f);
    EXPECT_GT(highest, 12.0f + 8.0f);
    EXPECT_LE(highest, 12.0f + 10.0f);
    Frames(6, 0.1);
    // Exact equality on purpose: in float the curve ends at about -9e-8 and not at 0, so the
    // starting value itself has to be put back.
    EXPECT_EQ(group->spacing(), 12.0f);
    Frames(60, 0.1); // the next cycle has begun and is waiting
    EXPECT_EQ(group->spacing(), 12.0f);
}

// The layered animator on a rect transform draws through mesh graphics, on a sub-canvas of its
// own when optimised.
TEST_F(UICanvasHelperTest, ALayeredAnimatorUnderACanvasBuildsMeshGraphicLayers) {
    auto canvas = MakeCanvas();
    auto holder = Child(canvas, "Spinner")->gameObject();
    // Set before the animator is added, since the layer objects it makes are expected to carry the
    // same number.
    holder->SetLayer(5);
    auto animation = ScriptableObject::CreateInstance<VumoMesh::MeshAnimation>();
    VumoMesh::MeshAnimationFrame frame;
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    // One mesh slot for each of the two layers below; the second is empty to show that a layer is
    // still made for it, with no mesh on its renderer.
    frame.SetMeshes({mesh, nullptr});
    animation->SetFrames({frame});
    animation->SetLayers({VumoMesh::MeshAnimationLayer(), VumoMesh::MeshAnimationLayer()});
    animation->SetFramesPerSecond(10);
    animation->ResetVersion();
    holder->AddComponent<VumoMesh::MeshAnimationSource>(animation);
    // Setting the options in a constructor makes sure they hold before the engine can call
    // anything on the new component.
    struct Optimised : VumoMesh::MeshAnimator {
        Optimised() {
            m_EnableCanvasOptimization = true;
            m_RaycastTarget = true;
        }
    };
    auto animator = holder->AddComponent<Optimised>();
    ASSERT_EQ(animator->Layers().size(), 2u);
    auto layer = animator->Layers()[0].As<VumoMesh::MeshAnimatorCanvasLayer>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->gameObject()->layer(), 5);
    EXPECT_EQ(layer->Renderer()->Mesh(), mesh);
    EXPECT_EQ(layer->Bounds(), mesh->bounds());
    EXPECT_FALSE(animator->Layers()[1].As<VumoMesh::MeshAnimatorCanvasLayer>()->Renderer()->Mesh());
    // GetComponent is asked on the holder, which was given no canvas here, so a hit is the
    // sub-canvas and not the root one.
    auto subCanvas = holder->GetComponent<Canvas>();
    ASSERT_TRUE(subCanvas);
    EXPECT_TRUE(subCanvas->overridePixelPerfect());
    EXPECT_FALSE(subCanvas->pixelPerfect());
    EXPECT_TRUE(holder->GetComponent<GraphicRaycaster>());
}

} // namespace
