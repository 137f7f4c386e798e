// Collider touch areas: the rectangle first, then 3D colliders by the camera ray and 2D colliders
// by the point under the finger; disabled colliders take part and keep their flag; destroyed ones
// are skipped; the lists are kept unless IsDirty; the ray reaches twice the far clip distance.
#include "framework/presentation/Touch/ColliderTouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace pipkin_test;
using namespace VumoTouch;

namespace {

class ColliderTouchAreaTest : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        camera = MakeCamera();
    }
    // An area at the origin whose rectangle spans x and y -2..2.
    Ref<ColliderTouchArea> MakeArea() {
        auto go = GameObject::Create("area");
        auto area = go->AddComponent<ColliderTouchArea>();
        area->Camera = camera;
        area->Extents = {2, 2};
        return area;
    }
    template <class C>
    Ref<C> Child(const Ref<ColliderTouchArea>& area, const char* name, Vector3 localPosition) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(area->transform(), false);
        go->transform()->SetLocalPosition(localPosition);
        return go->AddComponent<C>();
    }
    // Screen pixels (bottom-left origin) of a world point on the z = 0 plane.
    static Vector3 Screen(float x, float y) { return {568.0f + x * 64.0f, 320.0f + y * 64.0f, 0.0f}; }

    Ref<Camera> camera;
};

TEST_F(ColliderTouchAreaTest, TheRectangleComesFirstThenThe3DColliders) {
    auto area = MakeArea();
    auto box = Child<BoxCollider>(area, "box", {1, 1, 0}); // x and y 0.5..1.5
    EXPECT_TRUE(area->HitTest(Screen(1.2f, 1.2f)));
    EXPECT_FALSE(area->HitTest(Screen(-1.0f, -1.0f))) << "in the rectangle, off the collider";
    area->Extents = {0.5f, 0.5f};
    EXPECT_FALSE(area->HitTest(Screen(1.2f, 1.2f))) << "the collider is not asked outside the rectangle";
    area->Extents = {2, 2};
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(area->HitTest(Screen(1.2f, 1.2f))) << "inactive";
}

TEST_F(ColliderTouchAreaTest, The2DCollidersAnswerWhenNo3DColliderIsHit) {
    auto area = MakeArea();
    Child<BoxCollider>(area, "box", {1, 1, 0});
    auto circle = Child<CircleCollider2D>(area, "circle", {-1, -1, 0});
    EXPECT_TRUE(area->HitTest(Screen(-1.2f, -1.1f)));
    EXPECT_TRUE(area->HitTest(Screen(1.2f, 1.2f)));
    EXPECT_FALSE(area->HitTest(Screen(1.2f, -1.2f)));
    circle->SetRadius(0.1f);
    EXPECT_FALSE(area->HitTest(Screen(-1.2f, -1.1f)));
}

TEST_F(ColliderTouchAreaTest, DisabledCollidersTakePartAndKeepTheirFlag) {
    auto area = MakeArea();
    auto box = Child<BoxCollider>(area, "box", {1, 1, 0});
    auto circle = Child<CircleCollider2D>(area, "circle", {-1, -1, 0});
    box->SetEnabled(false);
    circle->SetEnabled(false);
    EXPECT_TRUE(area->HitTest(Screen(1.2f, 1.2f)));
    EXPECT_TRUE(area->HitTest(Screen(-1.0f, -1.0f)));
    EXPECT_FALSE(area->HitTest(Screen(1.2f, -1.2f)));
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(circle->enabled());
    // The world never sees them between tests.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({1, 1, -5}, {0, 0, 1}), hit));
    EXPECT_FALSE(Physics2D::OverlapPoint({-1, -1}));
}

TEST_F(ColliderTouchAreaTest, ListsAreKeptUnlessDirtyAndDestroyedCollidersAreSkipped) {
    auto area = MakeArea();
    auto first = Child<SphereCollider>(area, "first", {1, 1, 0});
    EXPECT_TRUE(area->HitTest(Screen(1, 1)));
    auto later = Child<SphereCollider>(area, "later", {-1, 1, 0});
    EXPECT_FALSE(area->HitTest(Screen(-1, 1))) << "gathered at the first test";
    area->IsDirty = true;
    EXPECT_TRUE(area->HitTest(Screen(-1, 1)));
    area->IsDirty = false;
    Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(area->HitTest(Screen(1, 1)));
    EXPECT_TRUE(area->HitTest(Screen(-1, 1)));
}

TEST_F(ColliderTouchAreaTest, TheRayReachesTwiceTheFarClipDistance) {
    auto area = MakeArea();
    auto box = Child<BoxCollider>(area, "box", {1, 1, 150}); // beyond the far plane, within twice it
    EXPECT_TRUE(area->HitTest(Screen(1, 1)));
    box->transform()->SetLocalPosition({1, 1, 250});
    EXPECT_FALSE(area->HitTest(Screen(1, 1)));
}

TEST_F(ColliderTouchAreaTest, AFingerOnTheColliderGivesDownAndUp) {
    auto area = MakeArea();
    Child<BoxCollider>(area, "box", {1, 1, 0});
    std::vector<std::string> events;
    auto observer = area->gameObject()->AddComponent<TouchAreaObserver>();
    observer->TouchDownDelegate = [&](Ref<TouchArea>, TouchPtr) { events.push_back("down"); };
    observer->TouchUpDelegate = [&](Ref<TouchArea>, TouchPtr) { events.push_back("up"); };
    // SDL window pixels have their origin at the top left.
    auto px = [](float x, float y) { return Vector2(568.0f + x * 64.0f, 320.0f - y * 64.0f); };
    for (auto p : {px(-1, -1), px(1, 1)}) {
        Input::ProcessEvent(FingerDown(1, p.x, p.y));
        Frames(1);
        Input::ProcessEvent(FingerUp(1, p.x, p.y));
        Frames(1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

} // namespace
