// Touch areas fed by scripted SDL events through the dispatcher: the events a finger produces,
// swallowing and passing through, unbound fingers, inactive areas, boxes, mesh tests, and
// priorities that follow depth-layer ranks.
#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Touch/LayerRankedTouchPriority.h"
#include "framework/presentation/Touch/MeshTouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace pipkin_test;
using namespace VumoTouch;
using VumoCore::Depth::Layer;

namespace {

class TouchAreaTest : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        camera = MakeCamera("MainCamera");
    }
    // An area at a world position with a rectangle of the given half size, logging its events.
    template <class Area = TouchArea>
    Ref<Area> MakeArea(const std::string& name, Vector3 position, Vector2 extents, bool observed = true) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto area = go->AddComponent<Area>();
        area->Camera = camera;
        area->Extents = extents;
        if (observed) {
            auto observer = go->AddComponent<TouchAreaObserver>();
            auto log = [this, name](const char* what) {
                return [this, name, what](Ref<TouchArea>, TouchPtr) { events.push_back(name + " " + what); };
            };
            observer->TouchDownDelegate = log("down");
            observer->TouchEnterDelegate = log("enter");
            observer->TouchExitDelegate = log("exit");
            observer->TouchUpDelegate = log("up");
            observer->TouchCancelledDelegate = log("cancelled");
        }
        return area;
    }
    // SDL window pixels (top left) of a world point on the z = 0 plane.
    static Vector2 Px(float x, float y) { return {568.0f + x * 64.0f, 320.0f - y * 64.0f}; }
    static SDL_Event Down(int id, float x, float y) {
        auto p = Px(x, y);
        return FingerDown(id, p.x, p.y);
    }
    static SDL_Event Move(int id, float x, float y) {
        auto p = Px(x, y);
        return FingerMove(id, p.x, p.y);
    }
    static SDL_Event Up(int id, float x, float y) {
        auto p = Px(x, y);
        return FingerUp(id, p.x, p.y);
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Ref<Camera> camera;
    std::vector<std::string> events;
};

TEST_F(TouchAreaTest, AFingerThatLeavesGivesDownExitAndUpWhereverItLifts) {
    auto area = MakeArea("button", {0, 0, 0}, {1, 1});
    area->DetectTouchExit = true;
    Frame({Down(1, 0.5f, 0.5f)});
    Frame({Move(1, 0.9f, 0.5f)});
    Frame({Move(1, 3.0f, 0.5f)});
    Frame({Move(1, 4.0f, 0.5f)});
    Frame({Move(1, 0.0f, 0.0f)}); // coming back gives no enter
    Frame({Up(1, 0.0f, 0.0f)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"button down", "button exit", "button up"}));

    area->DetectTouchExit = false;
    Frame({Down(2, 0.5f, 0.5f)});
    Frame({Move(2, 3.0f, 0.5f)});
    Frame({Up(2, 3.0f, 0.5f)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"button down", "button up"}));
    Frame({Down(3, 5.0f, 0.5f)});
    Frame({Up(3, 5.0f, 0.5f)});
    EXPECT_TRUE(Take().empty()) << "a touch beside the area";
}

TEST_F(TouchAreaTest, SwallowingPassingThroughAndAreasWithoutObservers) {
    auto top = MakeArea("top", {0, 0, 0}, {1, 1}, false); // no observer, still takes the touch
    auto below = MakeArea("below", {0, 0, 0}, {2, 2});
    top->SetPriority(10);
    below->SetPriority(5);
    Frame({Down(1, 0, 0)});
    Frame({Up(1, 0, 0)});
    EXPECT_TRUE(Take().empty()) << "the top area swallowed the touch";

    auto top2 = MakeArea("top2", {0, 0, 0}, {1, 1});
    top2->SetPriority(20);
    top2->SetPassTouchesThrough(true);
    top->gameObject()->SetActive(false); // an inactive area is neither hit nor asked
    EXPECT_FALSE(top->HitTest(Vector3{568, 320, 0}));
    Frame({Down(2, 0, 0)});
    Frame({Up(2, 0, 0)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"top2 down", "below down", "top2 up", "below up"}));

    // Changing a priority takes effect at the next dispatch; below now comes first and swallows.
    below->SetPriority(30);
    Frame({Down(3, 0, 0)});
    Frame({Up(3, 0, 0)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"below down", "below up"}));
}

TEST_F(TouchAreaTest, AnUnboundFingerEntersAnAreaThatUsesUnboundTouches) {
    auto area = MakeArea("catcher", {0, 0, 0}, {1, 1});
    area->UseUnboundTouches = true;
    Frame({Down(1, 5, 0)}); // nobody takes it
    Frame({Move(1, 3, 0)});
    Frame({Move(1, 0.5f, 0)});
    Frame({Move(1, 0.2f, 0)});
    Frame({Up(1, 0.2f, 0)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"catcher enter", "catcher up"}));
}

TEST_F(TouchAreaTest, TouchAnywhereHitsWithoutACamera) {
    auto area = MakeArea("anywhere", {0, 0, 0}, {0, 0});
    area->Camera = nullptr;
    EXPECT_FALSE(area->HitTest(Vector3{10, 10, 0}));
    area->TouchAnywhere = true;
    EXPECT_TRUE(area->HitTest(Vector3{10, 10, 0}));
    area->SetEnabled(false);
    EXPECT_FALSE(area->HitTest(Vector3{10, 10, 0}));
}

TEST_F(TouchAreaTest, BoundsOfARotatedAreaAreTheBoxAroundIt) {
    auto area = MakeArea("rotated", {2, 1, 3}, {2, 1}, false);
    area->transform()->SetRotation(Quat::Euler(0, 0, 90));
    Bounds b = area->Bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5);
    EXPECT_NEAR(b.center.y, 1, 1e-5);
    EXPECT_NEAR(b.center.z, 3, 1e-5);
    EXPECT_NEAR(b.extents.x, 1, 1e-5);
    EXPECT_NEAR(b.extents.y, 2, 1e-5);
    EXPECT_EQ(b.extents.z, 0.0f);

    area->SetBounds(Bounds({2, 1, 3}, {4, 6, 0})); // back through the area's own space
    EXPECT_NEAR(area->Extents.x, 3, 1e-5);
    EXPECT_NEAR(std::fabs(area->Extents.y), 2, 1e-5);
}

TEST_F(TouchAreaTest, AMeshAreaNeedsTheRectangleAndThenTheMesh) {
    auto area = MakeArea<MeshTouchArea>("mesh", {0, 0, 0}, {2, 2});
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}); // a triangle in the upper right quarter
    mesh->SetTriangles({0, 1, 2});
    area->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto screen = [](float x, float y) { return Vector3{568.0f + x * 64.0f, 320.0f + y * 64.0f, 0}; };
    EXPECT_TRUE(area->HitTest(screen(0.2f, 0.2f)));
    EXPECT_FALSE(area->HitTest(screen(-0.5f, -0.5f))) << "inside the rectangle, off the mesh";
    area->Extents = {0.1f, 0.1f};
    EXPECT_FALSE(area->HitTest(screen(0.5f, 0.3f))) << "the rectangle is tested first";
}

TEST_F(TouchAreaTest, ACopyOfAUsedAreaTestsItsOwnRectangleAndMeshes) {
    // As a pool copies a live button: the original has been hit-tested, so its caches are full.
    auto area = MakeArea<MeshTouchArea>("original", {0, 0, 0}, {2, 2});
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    area->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto screen = [](float x, float y) { return Vector3{568.0f + x * 64.0f, 320.0f + y * 64.0f, 0}; };
    ASSERT_TRUE(area->HitTest(screen(0, 0)));

    auto copyObject = Object::Instantiate(area->gameObject());
    copyObject->transform()->SetPosition({5, 0, 0});
    auto copy = copyObject->GetComponent<MeshTouchArea>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Camera, camera) << "a camera outside the copied tree stays";
    EXPECT_NEAR(copy->Bounds().center.x, 5, 1e-5);
    EXPECT_TRUE(copy->HitTest(screen(5, 0)));
    EXPECT_FALSE(copy->HitTest(screen(0, 0))) << "the original's place is not the copy's";
    EXPECT_TRUE(area->HitTest(screen(0, 0)));

    auto copyObserver = copyObject->GetComponent<TouchAreaObserver>();
    ASSERT_TRUE(copyObserver);
    EXPECT_FALSE(copyObserver->TouchDownDelegate) << "the original's callbacks stay with the original";
    EXPECT_FALSE(copyObserver->TouchUpDelegate);
}

TEST_F(TouchAreaTest, PrioritiesFollowTheRanksOfDepthLayers) {
    // A root layer with two children; the later child lies deeper, nearer the viewer.
    auto root = GameObject::Create("Layers")->AddComponent<Layer>();
    auto makeLayered = [&](const std::string& name) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        auto layer = go->AddComponent<Layer>();
        auto area = MakeArea(name + "-area", {0, 0, 0}, {1, 1});
        area->transform()->SetParent(go->transform(), false);
        area->gameObject()->AddComponent<LayerRankedTouchPriority>();
        return std::make_pair(layer, area);
    };
    auto [backLayer, back] = makeLayered("back");
    auto [frontLayer, front] = makeLayered("front");
    EXPECT_EQ(back->Priority(), 1);
    EXPECT_EQ(front->Priority(), 2);
    Frame({Down(1, 0, 0)});
    Frame({Up(1, 0, 0)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"front-area down", "front-area up"}));

    // Moving the back layer to the end of the tree ranks it first.
    root->Add(backLayer);
    EXPECT_EQ(back->Priority(), 2);
    EXPECT_EQ(front->Priority(), 1);

    // A rank that changes while the component is disabled is applied when it is enabled again.
    auto ranked = front->GetComponent<LayerRankedTouchPriority>();
    ranked->SetEnabled(false);
    root->Insert(5, frontLayer);
    EXPECT_EQ(front->Priority(), 1);
    ranked->SetEnabled(true);
    EXPECT_EQ(front->Priority(), 2);
}

} // namespace
