// The event system with the standalone input module: clicks against drags, what a raycast hits
// (canvas groups, masks, sorting order, overlays over camera canvases), enter and exit,
// selection, several fingers and the wheel.
#include "UITestSupport.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts what reaches it.
class Probe : public Component,
              public IPointerClickHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IInitializePotentialDragHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The counters only go up and are never reset, so a test either compares running totals or
    // makes a new probe for each case.
    int clicks = 0, downs = 0, ups = 0, enters = 0, exits = 0, potentials = 0, begins = 0, drags = 0, ends = 0;
    // Copied from the event at the moment of the click. It stays false when no click arrives, so
    // it says something only together with the click count.
    bool draggingAtClick = false;
    void OnPointerClick(PointerEventData& e) override {
        ++clicks;
        draggingAtClick = e.dragging();
    }
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
    void OnInitializePotentialDrag(PointerEventData&) override { ++potentials; }
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

// Unlike Probe it handles no drags, so a finger moving far across it starts none. Used where the
// only question is which object gets the click.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Fetches the event system before each test, so that it is there before any canvas or input. Tests
// build canvases from Target objects, run a frame so the layout is in force, then inject touches
// or mouse moves and read the counters.
class EventSystemTest : public engine::testing::UIFixture {
protected:
    // Not owned here; set again for each test, after the base fixture is up.
    EventSystem* es = nullptr;
    void SetUp() override {
        UIFixture::SetUp();
        es = EventSystem::current();
    }
    // The Image is what makes the rectangle something a raycast can hit; objects made with
    // MakeRect alone serve as containers. The position is the lower-left corner within the parent:
    // a target at (600, 0) is tapped at (650, 50).
    Ref<GameObject> Target(const Ref<GameObject>& parent, Vector2 pos, Vector2 size) {
        auto go = MakeRect("target", parent, pos, size);
        go->AddComponent<Image>();
        return go;
    }
};

// The distance in pixels between press and release, and whether that still counts as a click.
// Where it does not, exactly one drag must begin and end instead.
struct DragCase {
    float move;
    bool clicks;
};

TEST_F(EventSystemTest, ReleaseWithinTheDragThresholdClicksAndBeyondItDrags) {
    // The cases lie on both sides of a threshold of 10 pixels: 9 still clicks, 12 drags.
    const DragCase cases[] = {{0, true}, {6, true}, {9, true}, {12, false}, {40, false}};
    for (const auto& tc : cases) {
        SCOPED_TRACE("moved " + std::to_string(tc.move));
        auto canvas = MakeCanvas();
        auto target = Target(canvas, Vector2(100, 100), Vector2(200, 200));
        auto probe = target->AddComponent<Probe>();
        Frames(1);
        TouchDown(Vector2(150, 150));
        EXPECT_EQ(probe->downs, 1);
        // The potential drag is announced with the press itself, before the finger has moved, so
        // it is counted in the clicking cases too.
        EXPECT_EQ(probe->potentials, 1);
        TouchMove(Vector2(150 + tc.move, 150));
        TouchUp(Vector2(150 + tc.move, 150));
        EXPECT_EQ(probe->ups, 1);
        EXPECT_EQ(probe->clicks, tc.clicks ? 1 : 0);
        EXPECT_EQ(probe->begins, tc.clicks ? 0 : 1);
        EXPECT_EQ(probe->ends, tc.clicks ? 0 : 1);
        EXPECT_FALSE(probe->draggingAtClick);
        // Without this the next case's target would lie on top of this one at the same place. The
        // frame lets the removal settle before a new canvas is made.
        Object::DestroyImmediate(canvas);
        Frames(1);
    }
}

TEST_F(EventSystemTest, DragThresholdGrowsOnDenseScreens) {
    Screen::SetDpi(480); // three times the medium density
    EXPECT_FLOAT_EQ(es->scaledDragThreshold(), 30);
    auto canvas = MakeCanvas();
    auto probe = Target(canvas, Vector2(0), Vector2(400, 400))->AddComponent<Probe>();
    Frames(1);
    TouchDown(Vector2(100, 100));
    // A move of 20 pixels would be a drag at the ordinary threshold of 10, but stays below the 30
    // in force here, so the release still clicks.
    TouchMove(Vector2(120, 100));
    TouchUp(Vector2(120, 100));
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectDoesNotClick) {
    auto canvas = MakeCanvas();
    auto a = Target(canvas, Vector2(0), Vector2(100, 100))->AddComponent<ClickOnly>();
    auto b = Target(canvas, Vector2(200, 0), Vector2(100, 100))->AddComponent<ClickOnly>();
    Frames(1);
    // No drag handler: moving far is no drag, but the release is over another object.
    TouchDown(Vector2(50, 50));
    TouchMove(Vector2(250, 50));
    TouchUp(Vector2(250, 50));
    // A click needs press and release on the same object, so neither the one pressed nor the one
    // released over gets it.
    EXPECT_EQ(a->clicks, 0);
    EXPECT_EQ(b->clicks, 0);
}

TEST_F(EventSystemTest, ButtonInAScrollViewScrollsInsteadOfClicking) {
    auto canvas = MakeCanvas();
    auto view = Target(canvas, Vector2(0), Vector2(400, 300));
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // Without inertia the content stays where the finger left it, which makes the exact distance
    // at the end checkable.
    scroll->SetInertia(false);
    auto content = MakeRect("content", view, Vector2(0), Vector2(400, 900));
    auto crt = RT(content);
    // The content hangs from the top edge of the view and takes its width. Its anchored y is
    // therefore the distance scrolled: 0 at the top, growing as the content moves up.
    crt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    crt->SetPivot(Vector2(0, 1));
    crt->SetSizeDelta(Vector2(0, 900));
    crt->SetAnchoredPosition(Vector2(0));
    scroll->SetContent(crt);
    // Placed at the top of the content, the button covers y 200 to 300 of the 300-high view, so
    // touches at 250 meet its middle.
    auto buttonGo = Target(content, Vector2(0), Vector2(400, 100));
    RT(buttonGo)->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    RT(buttonGo)->SetPivot(Vector2(0, 1));
    RT(buttonGo)->SetAnchoredPosition(Vector2(0, 0));
    auto button = buttonGo->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Frames(2);

    Tap(Vector2(200, 250));
    EXPECT_EQ(clicks, 1);

    TouchDown(Vector2(200, 250));
    // Two moves are needed. The first, of 20 pixels, crosses the threshold and only starts the
    // drag; the second, of 30, is what scrolls.
    TouchMove(Vector2(200, 270));
    TouchMove(Vector2(200, 300));
    TouchUp(Vector2(200, 300));
    // The content followed the finger, so the button now spans 230 to 330 and the release at 300
    // is still within it. It is the drag that takes the click away, not the place of the release.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    // The drag starts where the threshold was crossed (270) and follows to 300.
    EXPECT_NEAR(crt->anchoredPosition().y, 30, 1e-3f);
}

TEST_F(EventSystemTest, CanvasGroupDecidesWhetherAnOverlayBlocksTheButtonBelow) {
    auto canvas = MakeCanvas();
    auto below = Target(canvas, Vector2(100, 100), Vector2(200, 200))->AddComponent<ClickOnly>();
    // Covers the whole 1136 x 640 screen and, as the later sibling, lies above the first target.
    auto cover = Target(canvas, Vector2(0), Vector2(1136, 640));
    auto coverClicks = cover->AddComponent<ClickOnly>();
    auto group = cover->AddComponent<CanvasGroup>();
    Frames(1);

    Tap(Vector2(150, 150));
    EXPECT_EQ(coverClicks->clicks, 1);
    EXPECT_EQ(below->clicks, 0);

    // The cover is still there and active, but the raycast passes through it: its count stays at 1
    // while the object below gets its first click.
    group->SetBlocksRaycasts(false);
    Tap(Vector2(150, 150));
    EXPECT_EQ(coverClicks->clicks, 1);
    EXPECT_EQ(below->clicks, 1);

    // A group further down that ignores its parents is not let through by them.
    group->SetBlocksRaycasts(true);
    auto inner = Target(cover, Vector2(100, 100), Vector2(50, 50));
    auto innerClicks = inner->AddComponent<ClickOnly>();
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    group->SetBlocksRaycasts(false);
    Frames(1);
    // This point is inside the inner target (100 to 150 both ways) and also over the cover and the
    // lowest object. The inner one gets the click although its parent group blocks nothing.
    Tap(Vector2(120, 120));
    EXPECT_EQ(innerClicks->clicks, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderGetsTheHit) {
    auto low = MakeCanvas("low", 0);
    auto high = MakeCanvas("high", 5);
    // Both targets cover the same area, so the sorting order alone decides between them.
    auto lowProbe = Target(low, Vector2(0), Vector2(300, 300))->AddComponent<ClickOnly>();
    auto highProbe = Target(high, Vector2(0), Vector2(300, 300))->AddComponent<ClickOnly>();
    Frames(1);
    Tap(Vector2(100, 100));
    EXPECT_EQ(highProbe->clicks, 1);
    EXPECT_EQ(lowProbe->clicks, 0);

    // Raising the order from 0 to 10 passes the other canvas at 5. The order is changed on a live
    // canvas, so the hit order must follow it and not the order of creation.
    low->GetComponent<Canvas>()->SetSortingOrder(10);
    Frames(1);
    Tap(Vector2(100, 100));
    EXPECT_EQ(lowProbe->clicks, 1);
    EXPECT_EQ(highProbe->clicks, 1);
}

TEST_F(EventSystemTest, OverlayCanvasIsHitBeforeACameraCanvas) {
    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);

    auto worldUi = GameObject::Create("camera canvas");
    worldUi->AddComponent<RectTransform>();
    auto wc = worldUi->AddComponent<Canvas>();
    wc->SetRenderMode(RenderMode::ScreenSpaceCamera);
    wc->SetWorldCamera(cam);
    wc->SetPlaneDistance(5);
    // Far above the overlay's -5 further down, to show that the render mode counts before the
    // sorting order.
    wc->SetSortingOrder(100);
    worldUi->AddComponent<GraphicRaycaster>();
    auto camTarget = Target(worldUi, Vector2(0), Vector2(1136, 640));
    auto camProbe = camTarget->AddComponent<ClickOnly>();
    Frames(1);
    Tap(Vector2(568, 320));
    // Asserted first, because the later check that the count stays at 1 means nothing unless the
    // camera canvas can be hit at all.
    ASSERT_EQ(camProbe->clicks, 1);

    auto overlay = MakeCanvas("overlay", -5);
    auto overlayProbe = Target(overlay, Vector2(500, 250), Vector2(200, 200))->AddComponent<ClickOnly>();
    Frames(1);
    // The screen's centre lies inside the overlay's image, which spans 500 to 700 by 250 to 450,
    // and inside the camera canvas's full-screen one.
    Tap(Vector2(568, 320));
    EXPECT_EQ(overlayProbe->clicks, 1);
    EXPECT_EQ(camProbe->clicks, 1);
    // Outside the overlay's image the camera canvas still takes it.
    Tap(Vector2(100, 100));
    EXPECT_EQ(camProbe->clicks, 2);
}

TEST_F(EventSystemTest, LaterSiblingsAndMasksDecideWithinACanvas) {
    auto canvas = MakeCanvas();
    auto first = Target(canvas, Vector2(0), Vector2(200, 200))->AddComponent<ClickOnly>();
    // Overlaps the first target between x 100 and 200.
    auto second = Target(canvas, Vector2(100, 0), Vector2(200, 200))->AddComponent<ClickOnly>();
    auto mask = MakeRect("mask", canvas, Vector2(400, 0), Vector2(100, 100));
    mask->AddComponent<RectMask2D>();
    // The image reaches to (700, 300), while its mask ends at (500, 100).
    auto masked = Target(mask, Vector2(0), Vector2(300, 300))->AddComponent<ClickOnly>();
    Frames(1);
    Tap(Vector2(150, 50)); // both overlap here; the later sibling is on top
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(first->clicks, 0);
    Tap(Vector2(450, 50)); // inside the mask
    EXPECT_EQ(masked->clicks, 1);
    Tap(Vector2(450, 250)); // the masked image reaches here, the mask does not
    EXPECT_EQ(masked->clicks, 1);
}

TEST_F(EventSystemTest, NonTargetsAndInactiveGraphicsAreNotHit) {
    auto canvas = MakeCanvas();
    auto below = Target(canvas, Vector2(0), Vector2(200, 200))->AddComponent<ClickOnly>();
    // This and the next target both lie over the one below, and each is passed over for its own
    // reason: one is no raycast target, the other is inactive.
    auto glass = Target(canvas, Vector2(0), Vector2(200, 200));
    glass->GetComponent<Image>()->SetRaycastTarget(false);
    auto hidden = Target(canvas, Vector2(0), Vector2(200, 200));
    auto hiddenProbe = hidden->AddComponent<ClickOnly>();
    hidden->SetActive(false);
    Frames(1);
    Tap(Vector2(50, 50));
    EXPECT_EQ(below->clicks, 1);
    EXPECT_EQ(hiddenProbe->clicks, 0);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseThroughTheHierarchy) {
    auto canvas = MakeCanvas();
    auto parent = Target(canvas, Vector2(0), Vector2(400, 400));
    auto parentProbe = parent->AddComponent<Probe>();
    auto child = Target(parent, Vector2(0), Vector2(100, 100));
    auto childProbe = child->AddComponent<Probe>();
    Frames(1);
    MouseMove(Vector2(50, 50));
    Frames(1);
    EXPECT_EQ(childProbe->enters, 1);
    // The child is on top and takes the hit; the parent is entered along with it because it is an
    // ancestor.
    EXPECT_EQ(parentProbe->enters, 1);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // Outside the 100-unit child but still inside the 400-unit parent, so only the child is
    // exited.
    MouseMove(Vector2(300, 300));
    Frames(1);
    EXPECT_EQ(childProbe->exits, 1);
    EXPECT_EQ(parentProbe->exits, 0);
    MouseMove(Vector2(900, 600));
    Frames(1);
    EXPECT_EQ(parentProbe->exits, 1);
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    auto canvas = MakeCanvas();
    auto left = Target(canvas, Vector2(0), Vector2(200, 200))->AddComponent<ClickOnly>();
    auto right = Target(canvas, Vector2(600, 0), Vector2(200, 200))->AddComponent<ClickOnly>();
    Frames(1);
    // Both presses arrive in the same frame and both releases in a later one, so each finger must
    // keep its own pressed object for both clicks to come through.
    Input::InjectTouch(0, TouchPhase::Began, Vector2(50, 50));
    Input::InjectTouch(1, TouchPhase::Began, Vector2(650, 50));
    Frames(1);
    // The query takes the finger's id, read from the touch, and not its index in the touch list.
    EXPECT_TRUE(es->IsPointerOverGameObject(Input::GetTouch(0).fingerId()));
    Input::InjectTouch(0, TouchPhase::Ended, Vector2(50, 50));
    Input::InjectTouch(1, TouchPhase::Ended, Vector2(650, 50));
    Frames(1);
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->clicks, 1);
}

TEST_F(EventSystemTest, PressingAControlSelectsItAndPressingElsewhereDeselects) {
    auto canvas = MakeCanvas();
    auto buttonGo = Target(canvas, Vector2(0), Vector2(200, 100));
    buttonGo->AddComponent<Button>();
    // An image without a control: it takes the press but cannot be selected, so pressing it clears
    // the selection.
    Target(canvas, Vector2(400, 0), Vector2(200, 100));
    Frames(1);
    Tap(Vector2(50, 50));
    ASSERT_TRUE(es->currentSelectedGameObject());
    EXPECT_EQ(es->currentSelectedGameObject().get(), buttonGo.get());
    Tap(Vector2(450, 50));
    EXPECT_FALSE(es->currentSelectedGameObject());
}

TEST_F(EventSystemTest, WheelScrollsTheViewUnderTheMouse) {
    auto canvas = MakeCanvas();
    auto view = Target(canvas, Vector2(0), Vector2(400, 300));
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // One wheel step moves the content by 20 units. The scrollable range is 900 - 300 = 600, so
    // the normalized position drops from 1 at the top to about 0.967.
    scroll->SetScrollSensitivity(20);
    auto content = MakeRect("content", view);
    auto crt = RT(content);
    crt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    crt->SetPivot(Vector2(0, 1));
    crt->SetSizeDelta(Vector2(0, 900));
    crt->SetAnchoredPosition(Vector2(0));
    scroll->SetContent(crt);
    Frames(1);
    // The wheel acts on whatever is under the mouse, so the pointer has to be over the view first.
    MouseMove(Vector2(100, 100));
    MouseWheel(-1); // towards the user: show what is below
    Frames(1);
    EXPECT_NEAR(crt->anchoredPosition().y, 20, 1e-3f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(EventSystemTest, TheEventSystemIsMadeOnceAndKept) {
    EventSystem* again = EventSystem::current();
    EXPECT_EQ(again, es);
    EXPECT_EQ(Object::FindObjectsOfType<EventSystem>().size(), 1u);
    EXPECT_EQ(es->gameObject()->name(), "EventSystem");
    // Either is enough: a module already chosen as current, or one that is merely present on the
    // object.
    EXPECT_TRUE(es->currentInputModule() || es->GetComponent<BaseInputModule>());
}

} // namespace

namespace {

// Has no SetUp that fetches the event system, unlike the fixture above, so here it first comes
// from the install call.
class EventSystemStartupTest : public engine::testing::UIFixture {};

TEST_F(EventSystemStartupTest, MadeBeforeTheFirstSceneAndKeptAcrossLoads) {
    bool seenInScene = false;
    // Runs while the scene is being built and uses the lookup that may return null, so that
    // looking does not itself bring an event system into being.
    SceneManager::RegisterScene("Assets/First.scene",
                                [&](Scene) { seenInScene = EventSystem::currentOrNull() != nullptr; });
    SceneManager::RegisterScene("Assets/Second.scene", [](Scene) {});
    // Has to come before Startup, which loads the first scene.
    EventSystem::InstallBeforeFirstScene();
    Engine::Startup("First");
    EXPECT_TRUE(seenInScene);
    EventSystem* es = EventSystem::currentOrNull();
    SceneManager::LoadScene("Second");
    Frames(2);
    // The same object must survive the change of scene, not an equal one made anew. The next check
    // shows what keeps it: it belongs to the scene that is not unloaded.
    EXPECT_EQ(EventSystem::currentOrNull(), es);
    EXPECT_EQ(es->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
}

} // namespace
